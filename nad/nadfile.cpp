#include "nad/nadfile.h"

// The set files are not read yet: no set file is found, and every caller keeps
// the built-in values it has.
int Read_NAD_Set_File(int file_number, const char *name, NadParamSet *set)
{
    (void)file_number;
    (void)name;
    (void)set;
    return 0;
}
