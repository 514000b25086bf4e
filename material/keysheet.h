// The file-name sheet of the keyword files: the user types the path of a
// file. Open_Keyword_File (keyfile.h) is its entry; the sheet keeps its
// position and the last path from one use to the next.
#pragma once
#include <cstdio>

// Shows the sheet; mode 0 opens the named file for reading, 1 for writing.
// The name field opens with the sheet, its path selected, so that a path
// typed at once replaces it. OK is framed as the default: Enter takes it,
// also from the open name field; Esc cancels (in the field as the sheet
// opened it too; in a field opened again by Tab or a click it first brings
// the old text back); Tab and Shift+Tab go round the field, cancel and OK,
// framing the button they stand on (Enter and Space press it) and opening
// the field. OK with an empty field is no file: a box asks for a name and
// the field opens again.
// The opened file, or none when the user cancelled or the file could not be
// opened (then after a message). A file opened for writing is a temporary
// file in the same folder: Close_Keyword_File puts it in place.
FILE *Open_Keyword_File(int mode);
// Closes a file of Open_Keyword_File. A file opened for writing replaces the
// named file only when ok is nonzero and everything was written; otherwise
// the named file stays as it was. 1 when done (written and in place).
int Close_Keyword_File(FILE *f, int ok);

// Return codes of the sheet's elements.
enum {
    KEYSHEET_TEXT = 14,
    KEYSHEET_CANCEL = 15,
    KEYSHEET_OK = 16,
    KEYSHEET_KEYS = 18 // a key no element takes (Tab, Space)
};

// The path the sheet shows (without the padding) and its centre; for tests
// and for a caller that proposes a name.
const char *Get_Keyword_File_Path(void);
void Set_Keyword_File_Path(const char *path);
// The start of a run: no path, the sheet centred again.
void Reset_Keyword_Sheet_State(void);
void Get_Keyword_Sheet_Centre(int *x, int *y);
