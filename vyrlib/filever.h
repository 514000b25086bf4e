// Version check of the data blocks: every block reader calls it before it
// reads a block.
#pragma once

// Answer of the version check: unlike the checks of the records, 1 is the
// good answer here (the block may be read).
enum [[nodiscard]] VersionResult : int { VERSION_REFUSED = 0, VERSION_ACCEPTED = 1 };

enum { FILE_VERSION_INPUT = 0, FILE_VERSION_IMPORT = 1, FILE_VERSION_SILENT = 2 };

// VERSION_ACCEPTED when the program's version of the block is not below the
// stored one; otherwise VERSION_REFUSED, after a message box for an input or
// import file (never in refresh mode).
[[nodiscard]] VersionResult Check_File_Version(int stored, int program, int kind);
