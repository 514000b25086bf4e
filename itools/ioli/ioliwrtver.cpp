// Print-list format version.
#include "itools/ioli/ioliwrtver.h"

// Holds one version number for the whole program, replaced without a range check.
static int Format_Version = OLI_FORMAT_VERSION;

void Set_OLI_Format_Version(int version)
{
    Format_Version = version;
}

int Get_OLI_Format_Version(void)
{
    return Format_Version;
}
