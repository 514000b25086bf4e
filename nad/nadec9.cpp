// The EN 1999 part of a national-annex set: defaults, the German values,
// and its block written, read, compared and copied.
#include "nad/nadec9.h"

#include "nad/nadfmt.h"
#include "nad/nadio.h"

// Keeps the aluminium factors and the constant C of a set, and reads blocks of older layouts as
// well as the current one. Write_NAD_EC9 knows only the newest layout, while Read_NAD_EC9 picks
// the values by the block's version and leaves the rest at the defaults of Init_NAD_EC9. A change
// of the layout therefore needs a higher version here, a new branch in the reader and the same
// order in both.
static const int NAD_EC9_VERSION = 4;

void Init_NAD_EC9(NadEC9Params *p)
{
    if (!p)
        return;
    p->national_code = 0;
    p->version = NAD_EC9_VERSION;
    p->gamma_M0 = 1.10;
    p->gamma_M1 = 1.10;
    p->gamma_M2 = 1.25;
    p->gamma_Mp = 1.25;
    p->gamma_Mw = 1.25;
    p->gamma_M3_ser = 1.10;
    p->gamma_M3_ult = 1.25;
    p->gamma_Ma = 3.0;
    p->gamma_Mp_ser = 1.0;
    p->c_constant = 1.2;
}

void Init_NAD_EC9_DE(NadEC9Params *p)
{
    if (!p)
        return;
    Init_NAD_EC9(p);
    p->national_code = 1;
}

void Set_NAD_EC9_Code(NadEC9Params *p, int national_code)
{
    if (p)
        p->national_code = national_code;
}

WriteResult Write_NAD_EC9(FILE *f, const NadEC9Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    NadOut o = {f, 1};
    Nad_Put_Opening(&o, NAD_EC9_VERSION, p->national_code);
    // The order is the one the reader expects, with gamma_M1 second, as only version 4 has it.
    const double factors[9] = {p->gamma_M0, p->gamma_M1, p->gamma_M2,
                               p->gamma_Mp, p->gamma_Mw, p->gamma_M3_ser,
                               p->gamma_M3_ult, p->gamma_Ma, p->gamma_Mp_ser};
    Nad_Put_Doubles_Line(&o, factors, 9);
    Nad_Put_Doubles_Line(&o, &p->c_constant, 1);
    return Nad_Out_Done(&o);
}

NadReadResult Read_NAD_EC9(FILE *f, NadEC9Params *p)
{
    if (!f || !p)
        return NAD_READ_FAILED;
    NadEC9Params s;
    Init_NAD_EC9(&s);
    NadIn in = {f, 1};
    int v = 0;
    NadReadResult opened = Nad_Get_Opening(&in, &v, &s.national_code, NAD_EC9_VERSION);
    if (opened != NAD_READ_OK)
        return opened;
    // The record remembers the block's version, yet writing it again gives a version 4 block.
    s.version = v;
    if (v > 0) {
        // Versions 1 to 3 hold one factor for gamma_M0 and gamma_M1.
        Nad_Get_Double(&in, &s.gamma_M0);
        // A version 2 block with 1.15 in first place gives 1.15 for both factors; without the copy
        // gamma_M1 would stay at the default 1.10.
        if (v >= 4)
            Nad_Get_Double(&in, &s.gamma_M1);
        else
            s.gamma_M1 = s.gamma_M0;
        Nad_Get_Double(&in, &s.gamma_M2);
        Nad_Get_Double(&in, &s.gamma_Mp);
        // Version 1 holds three values, version 2 eight, version 3 nine and version 4 ten.
        if (v >= 2) {
            Nad_Get_Double(&in, &s.gamma_Mw);
            Nad_Get_Double(&in, &s.gamma_M3_ser);
            Nad_Get_Double(&in, &s.gamma_M3_ult);
            Nad_Get_Double(&in, &s.gamma_Ma);
            Nad_Get_Double(&in, &s.gamma_Mp_ser);
        }
        if (v >= 3)
            Nad_Get_Double(&in, &s.c_constant);
        if (!in.ok)
            return NAD_READ_FAILED;
    }
    *p = s;
    return NAD_READ_OK;
}

SameResult Compare_NAD_EC9(const NadEC9Params *a, const NadEC9Params *b)
{
    if (!a || !b || a->national_code != b->national_code)
        return COMPARE_DIFFERENT;
    // Both arrays need the same order, and the loop bound must match their ten entries. The
    // version is left out, so an old block can equal a new one.
    const double da[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_Mp,
                         a->gamma_Mw, a->gamma_M3_ser, a->gamma_M3_ult, a->gamma_Ma,
                         a->gamma_Mp_ser, a->c_constant};
    const double db[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_Mp,
                         b->gamma_Mw, b->gamma_M3_ser, b->gamma_M3_ult, b->gamma_Ma,
                         b->gamma_Mp_ser, b->c_constant};
    for (int i = 0; i < 10; i++)
        if (Nad_Differs(da[i], db[i]))
            return COMPARE_DIFFERENT;
    return COMPARE_SAME;
}

// The version of dst stays, so dst must have been initialised before.
void Copy_NAD_EC9(NadEC9Params *dst, const NadEC9Params *src)
{
    Nad_Copy_Keeping_Version(dst, src);
}
