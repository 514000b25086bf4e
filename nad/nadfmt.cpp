// The number lines of the national-annex blocks written and read, failing
// once for the whole block.
#include "nad/nadfmt.h"

#include "nad/nadio.h"

// One ok flag runs through the calls of a block: the caller starts it at 1, the first failure
// clears it, and nothing here sets it again. Composite functions therefore chain single puts or
// gets without checks in between. A writer ends with Nad_Out_Done; a reader looks at ok itself.
void Nad_Put(NadOut *o, const char *text)
{
    if (o->ok && (!o->f || std::fputs(text, o->f) < 0))
        o->ok = 0;
}

void Nad_Put_Int(NadOut *o, int value)
{
    if (o->ok && (!o->f || std::fprintf(o->f, " %d", value) < 0))
        o->ok = 0;
}

void Nad_Put_Double(NadOut *o, double value)
{
    if (o->ok && (!o->f || std::fprintf(o->f, " %lf", value) < 0))
        o->ok = 0;
}

void Nad_Put_Doubles_Line(NadOut *o, const double *values, int count)
{
    for (int i = 0; i < count; i++)
        Nad_Put_Double(o, values[i]);
    Nad_Put(o, "\n");
}

void Nad_Put_Opening(NadOut *o, int version, int national_code)
{
    Nad_Put_Int(o, version);
    Nad_Put(o, "\n");
    Nad_Put_Int(o, national_code);
    Nad_Put(o, "\n");
}

NadReadResult Nad_Get_Opening(NadIn *in, int *version, int *national_code, int newest)
{
    *version = 0;
    Nad_Get_Int(in, version);
    Nad_Get_Int(in, national_code);
    if (!in->ok)
        return NAD_READ_FAILED;
    // The code is read before the version is judged, so on NAD_READ_NEWER the file already stands
    // behind both numbers.
    return *version > newest ? NAD_READ_NEWER : NAD_READ_OK;
}

WriteResult Nad_Out_Done(NadOut *o)
{
    // Asks the stream too, for errors no put reported; a null file fails even if nothing was put.
    if (o->ok && (!o->f || std::ferror(o->f)))
        o->ok = 0;
    return Write_Ok_If(o->ok);
}

void Nad_Get_Int(NadIn *in, int *value)
{
    if (in->ok && Nad_Scan_Int(in->f, value) != NAD_SCAN_OK)
        in->ok = 0;
}

void Nad_Get_Double(NadIn *in, double *value)
{
    if (in->ok && Nad_Scan_Double(in->f, value) != NAD_SCAN_OK)
        in->ok = 0;
}

void Nad_Get_Doubles(NadIn *in, double *values, int count)
{
    for (int i = 0; i < count; i++)
        Nad_Get_Double(in, &values[i]);
}
