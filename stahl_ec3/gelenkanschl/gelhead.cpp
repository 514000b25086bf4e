// Header, input echo and notes of the hinged connection's print list.
#include "stahl_ec3/gelenkanschl/gelhead.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

void Print_Gelenkanschl_Header(GelenkanschlRecord *record, FILE *file)
{
    (void)record;
    (void)file;
}

void Print_Gelenkanschl_Echo(GelenkanschlRecord *record, FILE *file)
{
    (void)record;
    (void)file;
}

void Print_Gelenkanschl_Notes(GelenkanschlRecord *record, FILE *file)
{
    (void)record;
    (void)file;
}
