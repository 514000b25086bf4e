// Version text of a product folder under the programs directory (EXEC).
#pragma once

// The first line of "%EXEC%\folder\VERSION" (at most 255 characters) without
// its line end; every '<' in a later line replaces the text's last two
// characters by the two that follow it. A static text, or none when EXEC is
// not set or the file cannot be read.
[[nodiscard]] const char *Read_Version_File(const char *folder);
