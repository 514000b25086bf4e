// The file-name sheet of the keyword files: the user types the path of a
// file or picks it with the browse button. Open_Keyword_File (keyfile.h) is
// its entry; the sheet keeps its position, the last path and the browse
// dialog's folder from one use to the next.
#pragma once
#include <cstdio>

// Shows the sheet; mode 0 opens the named file for reading, 1 for writing.
// OK is framed as the default: Enter takes it, also from the open name
// field; Esc cancels (in the open field it first brings the old text back);
// Tab and Shift+Tab go round the field, the browse button, cancel and OK,
// framing the button they stand on (Enter and Space press it) and opening
// the field.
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
    KEYSHEET_BROWSE = 17,
    KEYSHEET_KEYS = 18 // a key no element takes (Tab, Space)
};

// The path the sheet shows (without the padding) and its centre; for tests
// and for a caller that proposes a name.
const char *Get_Keyword_File_Path(void);
void Set_Keyword_File_Path(const char *path);
// The start of a run: no path, no browse folder, the sheet centred again.
void Reset_Keyword_Sheet_State(void);
void Get_Keyword_Sheet_Centre(int *x, int *y);
