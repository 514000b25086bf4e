// Plate model of a section for the partial-internal-forces method (not yet built: no model).
#include "kvixextr/tsvparts.h"

int Set_TSV_Section_Parts(int, const SectionRequest *, SectionCheckData *, const char *, int)
{
    return TSV_PARTS_NONE;
}

int Set_TSV_Section_Parts_Flags(int, const SectionRequest *, SectionCheckData *, const char *, int)
{
    return TSV_PARTS_NONE;
}

int Set_TSV_Section_Parts_Checked(int, const SectionRequest *, SectionCheckData *, const char *)
{
    return TSV_PARTS_NONE;
}

int Check_TSV_Section_Parts(const SectionRequest *, int, const char *, int)
{
    return 0;
}

int Check_TSV_Section_Parts_Unturned(const SectionRequest *, int, const char *)
{
    return 0;
}
