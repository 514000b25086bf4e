// Result verdicts and closing sections of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelresult.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

void Print_Gelenkanschl_Combination_Result(const GelenkanschlRecord *record, const GelenkanschlResult *result,
                                           FILE *file)
{
    (void)record;
    (void)result;
    (void)file;
}

void Print_Gelenkanschl_Final_Result(const GelenkanschlRecord *record, FILE *file)
{
    (void)record;
    (void)file;
}

void Print_Gelenkanschl_Closing(const GelenkanschlRecord *record, FILE *file)
{
    (void)record;
    (void)file;
}
