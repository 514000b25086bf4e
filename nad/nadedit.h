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
    int in_use;       // 1: the open project uses the set (the question before saving says so)
};

// Starts editing a copy of the set of that name in the list of selectable
// sets (read anew). The editor must be zero-initialised or have been used
// before; a copy it still holds is dropped first. 1 when started; 0 for a name not in the list or a user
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

// The values of the copy with limits: a partial factor of a resistance
// (EN 1992, 1993, 1995, 1996, 1999) above 0.001 and at most 10, a partial
// factor of an action (EN 1990) from 0 to 10, a combination factor psi from 0
// to 1; all finite. CHECK_FAILED with a text naming the first refused value
// in buf (when given), else CHECK_PASSED.
[[nodiscard]] CheckResult Check_NAD_Edit_Values(const NadParamSet *set, char *buf, size_t size);

// A value just typed into a field of a page of the set (the field's format
// and width in characters, 0: any): refused (CHECK_FAILED, the reason in buf)
// when it is not a number, breaks its limit (above) or is too wide for the
// field to show.
[[nodiscard]] CheckResult Check_NAD_Edit_Field(const NadParamSet *set, const double *value, const char *format,
                                               int width, char *buf, size_t size);

// Starts editing a copy of the set of that name as a new user set: as
// Begin_NAD_Edit, then the copy belongs to no file (saving takes the first
// free number) and its name is "Kopie von " and the source's name (cut to 27
// characters). The copy keeps the flag row and the national rules of its
// source.
[[nodiscard]] ReadResult Begin_NAD_Copy(NadEditor *e, const char *name);

// Deletes the user set of that name (its file). When it was the chosen set,
// "Deutschland" is chosen and brought into force. 1 when a file was deleted;
// 0 for a built-in set, a name not in the list or a file that cannot be
// deleted.
[[nodiscard]] WriteResult Delete_NAD_User_Set(const char *name);

// The user sets saved over (under the name they had) or deleted in this run:
// 1 when the set of that name is one of them, so that what was made with it
// before (a saved print list) may no longer match its file.
[[nodiscard]] int NAD_Set_Changed_In_Run(const char *name);
// The start of a run: no set changed, no editor open.
void Reset_NAD_Edit_State(void);

// Saves the copy under the name (null: the editor's name; blanks around it
// are dropped; at most 27 characters are kept): a user set keeps its file
// number, a copy of a built-in set takes the next free one. Written through a
// temporary file and renamed, read back and compared, then brought into force
// (Set_NAD_By_Name). Refusals change no file and leave the set in force.
[[nodiscard]] NadSaveResult Save_NAD_Edit(NadEditor *e, const char *name);

// Answers of Run_NAD_Editor.
enum { NAD_EDIT_CANCELLED = 0, NAD_EDIT_SAVED = 1 };

// The editor sheet over the current screen: a name field, the page in a
// scrollable view area, the buttons "Speichern" and "Abbrechen" (Esc) and one
// button per page of the set ("EN 1990" ... "EN 1999"); the page given is
// shown first. Clicks into the page edit the copy and the page is built
// again; a typed value that Check_NAD_Edit_Field refuses is said in a box and
// the old value stays. A refused save shows its reason in a message box and
// the editing goes on. "Abbrechen" or Esc with edits not saved asks
// "Aktuelle Bearbeitung abbrechen?" first, "Nein" its default (no: the
// editing goes on). A copy
// of a built-in set is saved under a new name only. When the user is gone (an
// empty script) the editor is cancelled without asking.
int Run_NAD_Editor(NadEditor *e, NadEditPageFct page);
