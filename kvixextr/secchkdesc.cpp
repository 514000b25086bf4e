// Description prints of a section check (not yet built: nothing is printed).
#include "kvixextr/secchkdesc.h"

// Keeps two process-wide settings, a print stream and a check callback. Their setters return the
// previous value, so a caller can install its own and put the old one back afterwards.
// Call_Check_Hook forwards to the callback, while the print functions write nothing and read
// neither setting.
static FILE *description_stream = nullptr;
static CheckHookFunction check_hook = nullptr;

FILE *Set_Section_Check_Description_Stream(FILE *file)
{
    FILE *old = description_stream;
    description_stream = file;
    return old;
}

FILE *Get_Section_Check_Description_Stream(void)
{
    return description_stream;
}

CheckHookFunction Set_Check_Hook(CheckHookFunction hook)
{
    CheckHookFunction old = check_hook;
    check_hook = hook;
    return old;
}

int Call_Check_Hook(int object, void *out_1, void *out_2, void *out_3)
{
    return check_hook ? check_hook(object, out_1, out_2, out_3) : 0;
}

void Reset_Check_Hook_Tables(void)
{
    // The stream is dropped but not closed: whoever opened the file still has to close it.
    check_hook = nullptr;
    description_stream = nullptr;
}

int Print_Check_Section(const int *, int, const SectionRequest *, const SectionCheckData *, const char *, int)
{
    return 0;
}

int Print_Check_Material_And_Section(const int *, int, int)
{
    return 0;
}

int Print_Check_Material_Diameter(const int *, int)
{
    return 0;
}

void Print_Check_Method_Description(int, const NchwdataRecord *, int, int, int, int)
{
}

int Print_Check_Elastic_Header(int, const NchwdataRecord *)
{
    return 0;
}
