// The EN 1996 part of a national-annex set: defaults, the German values,
// and its block written, read, compared and copied.
#include "nad/nadec6.h"

#include "nad/nadfmt.h"
#include "nad/nadio.h"

// Keeps the four masonry factors of a set and moves them to and from its text block. Write_NAD_EC6
// puts the opening with version and national code first, then the three ULS factors and the SLS
// factor; Read_NAD_EC6 takes them in that same order, so the two must change together. Reading
// fills a local record that replaces the caller's only at the end.
static const int NAD_EC6_VERSION = 1;

void Init_NAD_EC6(NadEC6Params *p)
{
    if (!p)
        return;
    p->national_code = 0;
    p->gamma_M_masonry[0] = 1.5;
    p->gamma_M_masonry[1] = 1.5;
    p->gamma_M_masonry[2] = 1.5;
    p->gamma_M_masonry_sls = 1.0;
}

// Sets each field itself instead of starting from Init_NAD_EC6, so a new field needs its value in
// both.
void Init_NAD_EC6_DE(NadEC6Params *p)
{
    if (!p)
        return;
    p->national_code = 1;
    p->gamma_M_masonry[0] = 1.5;
    p->gamma_M_masonry[1] = 1.3;
    p->gamma_M_masonry[2] = 1.2;
    p->gamma_M_masonry_sls = 1.0;
}

void Set_NAD_EC6_Code(NadEC6Params *p, int national_code)
{
    if (p)
        p->national_code = national_code;
}

WriteResult Write_NAD_EC6(FILE *f, const NadEC6Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    NadOut o = {f, 1};
    Nad_Put_Opening(&o, NAD_EC6_VERSION, p->national_code);
    const double factors[4] = {p->gamma_M_masonry[0], p->gamma_M_masonry[1],
                               p->gamma_M_masonry[2], p->gamma_M_masonry_sls};
    Nad_Put_Doubles_Line(&o, factors, 4);
    return Nad_Out_Done(&o);
}

NadReadResult Read_NAD_EC6(FILE *f, NadEC6Params *p)
{
    if (!f || !p)
        return NAD_READ_FAILED;
    NadEC6Params s;
    Init_NAD_EC6(&s);
    NadIn in = {f, 1};
    int v = 0;
    NadReadResult opened = Nad_Get_Opening(&in, &v, &s.national_code, NAD_EC6_VERSION);
    if (opened != NAD_READ_OK)
        return opened;
    // A version 0 block brings no factors: the 1.5, 1.5, 1.5 and 1.0 from Init_NAD_EC6 stay.
    if (v > 0) {
        Nad_Get_Doubles(&in, s.gamma_M_masonry, 3);
        Nad_Get_Double(&in, &s.gamma_M_masonry_sls);
        if (!in.ok)
            return NAD_READ_FAILED;
    }
    *p = s;
    return NAD_READ_OK;
}

// Equality gives 1 here, the reverse of Compare_NAD_EC5; two null pointers count as different.
SameResult Compare_NAD_EC6(const NadEC6Params *a, const NadEC6Params *b)
{
    if (!a || !b || a->national_code != b->national_code)
        return COMPARE_DIFFERENT;
    for (int i = 0; i < 3; i++)
        if (Nad_Differs(a->gamma_M_masonry[i], b->gamma_M_masonry[i]))
            return COMPARE_DIFFERENT;
    return Same_If(!Nad_Differs(a->gamma_M_masonry_sls, b->gamma_M_masonry_sls));
}

void Copy_NAD_EC6(NadEC6Params *dst, const NadEC6Params *src)
{
    if (dst && src)
        *dst = *src;
}
