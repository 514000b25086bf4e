// Version check of the data blocks: every block reader calls it before it
// reads a block.
#pragma once

enum { FILE_VERSION_INPUT = 0, FILE_VERSION_IMPORT = 1, FILE_VERSION_SILENT = 2 };

// 1 when the program's version of the block is not below the stored one;
// otherwise 0, after a message box for an input or import file (never in
// refresh mode).
int Check_File_Version(int stored, int program, int kind);
