// Print-list format version: from 335 on the text writers write paragraphs,
// below it one-line table or drawing blocks. The program's own is 338.
#pragma once

enum { OLI_FORMAT_VERSION = 338, OLI_FIRST_PARA_VERSION = 335 };

void Set_OLI_Format_Version(int version);
int Get_OLI_Format_Version(void);
