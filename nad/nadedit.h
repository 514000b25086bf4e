// Editing a national-annex set on the editor pages.
//
// The pages are bound to a working copy of a set, never to the set in force:
// an edit changes the copy only. Saving writes the copy as a user set
// (DRAM\NADS\n.NAD, through a temporary file renamed over the old one), reads
// it back, compares it with the copy and brings it into force by its name.
// Cancelling drops the copy: the set in force stays as it was.
#pragma once
#include <cstddef>

#include "host/results.h"
#include "nad/nadset.h"

// A page of the working set on a view area (editable or not); 1 when built.
typedef int (*NadEditPageFct)(int area, NadParamSet *set, int editable);

// The EN 1992 and EN 1993 pages of a set.
int Build_NAD_Edit_EC2_Page(int area, NadParamSet *set, int editable);
int Build_NAD_Edit_EC3_Page(int area, NadParamSet *set, int editable);

struct NadEditor {
    NadParamSet set;  // the working copy
    int file_number;  // the user file it came from; 0: a built-in set, saved as a new user set
    int active;       // 1 between Begin_NAD_Edit and End_NAD_Edit
    char name[28];    // the name the set is saved under (the source's name at the start)
};

// Starts editing a copy of the set of that name in the list of selectable
// sets (read anew). 1 when started; 0 for a name not in the list or a user
// set whose file cannot be read (nothing to free then). A built-in set whose
// file cannot be read is edited with the program's own values of that set.
[[nodiscard]] ReadResult Begin_NAD_Edit(NadEditor *e, const char *name);

// Ends editing: frees the working copy. The set in force is not touched.
void End_NAD_Edit(NadEditor *e);

// Answers of Save_NAD_Edit.
enum NadSaveResult : int {
    NAD_SAVE_OK = 0,
    NAD_SAVE_BAD_NAME = 1,       // empty after trimming, or with the quote bytes of the set files
    NAD_SAVE_BUILT_IN_NAME = 2,  // the name of a built-in set (case and blanks aside)
    NAD_SAVE_NAME_TAKEN = 3,     // the name of another user set
    NAD_SAVE_BAD_VALUE = 4,      // a value the checks cannot use (Check_NAD_Edit_Values)
    NAD_SAVE_WRITE_FAILED = 5,   // no DRAM, or the file could not be written (the old one is kept)
    NAD_SAVE_READ_BACK_FAILED = 6, // the file written does not read back as the copy
    NAD_SAVE_NOT_EDITING = 7,
};
// The message of an answer (a static text).
const char *NAD_Save_Text(int result);

// The values of the copy that a design check divides by or takes as a
// partial factor: the partial factors of EN 1993 and EN 1992 must be finite
// and positive. CHECK_FAILED with a text naming the first refused value in
// buf (when given), else CHECK_PASSED.
[[nodiscard]] CheckResult Check_NAD_Edit_Values(const NadParamSet *set, char *buf, size_t size);

// Saves the copy under the name (null: the editor's name; blanks around it
// are dropped; at most 27 characters are kept): a user set keeps its file
// number, a copy of a built-in set takes the next free one. Written through a
// temporary file and renamed, read back and compared, then brought into force
// (Set_NAD_By_Name). Refusals change no file and leave the set in force.
[[nodiscard]] NadSaveResult Save_NAD_Edit(NadEditor *e, const char *name);

// Answers of Run_NAD_Editor.
enum { NAD_EDIT_CANCELLED = 0, NAD_EDIT_SAVED = 1 };

// The editor sheet over the current screen: a name field, the page in a
// scrollable view area and the buttons "Speichern" and "Abbrechen" (Esc).
// Clicks into the page edit the copy and the page is built again; a refused
// save shows its reason in a message box and the editing goes on. When the
// user is gone (an empty script) the editor is cancelled.
int Run_NAD_Editor(NadEditor *e, NadEditPageFct page);
