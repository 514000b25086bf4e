// typinp: writes input files of the typed connection for timing runs and for
// comparing print lists (bench/refresh_process.sh).
//
//     typinp loads <input file> <n> [k]
//         the default connection (catalogue entry 123, or entry k) with n load
//         combinations at the hinge, the full print list (standard results,
//         sketches and input echo as the sample project has them); the forces
//         vary from row to row (shear, normal and transverse forces of both
//         signs), so that every number format of the list is used;
//     typinp entry <input file> <k> [results mode]
//         catalogue entry k without loads: its capacity search, with the
//         bolt grade that the selection page sets with the entry, at the
//         results mode given (0 to 4) or the default one.
//
// The catalogue is read from the component's private data folder (EXEC or
// STAHL_EC3_PRIVATE, as the program reads it). Exit code 0 when the file was
// written, 1 when it could not be, 2 for a wrong command line, 3 when the
// entry is an empty place of the catalogue (type code "--", an entry left
// out that keeps the numbers of those after it): no file is written.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: typinp loads <input file> <n> [catalogue entry] | typinp entry <input file> "
                         "<catalogue entry> [results mode 0-4]\n");
    return 2;
}

void set_loads(TypverbRecord *rec, int n)
{
    Alloc_Gelenklasten(&rec->loads, n, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < n; ++i) {
        GelenklastenRow &r = rec->loads.rows_b[i];
        if (i % 7 != 3)
            std::snprintf(r.name, sizeof r.name, "LK %d", i + 1);
        r.V1z = 20000.0 + 10.0 * (i % 5000) + 0.37 * (i % 11);
        if (i % 13 == 5)
            r.V1z = -r.V1z;
        r.N1 = (i % 4 == 1) ? 1500.0 * (i % 9) : 0.0; // tension
        r.V1y = (i % 6 == 2) ? 250.0 * (i % 5) : 0.0;
    }
    rec->props.results_mode = 1;        // every combination with its checks
    rec->props.graphics = 1;
    rec->props.partial_factors = 1;
    rec->props.input_data = 1;
    rec->props.regulations = 1;
    rec->props.design_values = 1;
    rec->props.explanatory_sketches = 1;
    rec->props.tabular_detail = 1;
}

bool set_entry(TypverbRecord *rec, int k)
{
    rec->entry.number = k;
    if (Fill_Typverb_Entry(&rec->entry) != 0)
        return false;
    Set_Typverb_Entry_Cleat(&rec->entry);
    rec->type = Get_Typverb_Type_Code(&rec->entry);
    rec->entry.chosen = 100.0;
    rec->bolt_class = Get_Typverb_Grade_Class(rec->entry.bolt_grade);
    return true;
}

// A number of 1 to 100000, or 0 when the text is none.
long positive(const char *text)
{
    char *end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end && !*end && n >= 1 && n <= 100000 ? n : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return usage();
    const bool loads = std::strcmp(argv[1], "loads") == 0;
    if (!loads && std::strcmp(argv[1], "entry") != 0)
        return usage();
    if (argc != 4 && argc != 5)
        return usage();
    const long number = positive(argv[3]);
    const long entry = loads && argc == 5 ? positive(argv[4]) : 0;
    if (number < 1 || (loads && argc == 5 && entry < 1))
        return usage();
    // the results mode of an entry's list: 0 to 4 (positive() takes no 0)
    int mode = -1;
    if (!loads && argc == 5) {
        if (std::strlen(argv[4]) != 1 || argv[4][0] < '0' || argv[4][0] > '4')
            return usage();
        mode = argv[4][0] - '0';
    }
    if (Read_Typverb_Catalog() != 0) {
        std::fprintf(stderr, "typinp: no catalogue: %s\n", Get_Typverb_Catalog_Error());
        return 1;
    }
    TypverbRecord rec{};
    Reset_Typverb(&rec);
    bool ok = true;
    if (loads) {
        if (number > GELENKLASTEN_MAX_ROWS)
            return usage();
        if (entry > 0 && !set_entry(&rec, (int)entry)) {
            std::fprintf(stderr, "typinp: no catalogue entry %ld\n", entry);
            ok = false;
        }
        set_loads(&rec, (int)number);
    } else if (!set_entry(&rec, (int)number)) {
        std::fprintf(stderr, "typinp: no catalogue entry %ld\n", number);
        ok = false;
    } else if (mode >= 0) {
        rec.props.results_mode = mode;
    }
    if (ok && rec.type < 0) {
        std::fprintf(stderr, "typinp: catalogue entry %d is an empty place (type code %s)\n", rec.entry.number,
                     rec.entry.type_code);
        Free_Typverb(&rec);
        return 3;
    }
    FILE *f = ok ? std::fopen(argv[2], "w") : nullptr;
    ok = f && Write_Typverb(f, &rec) == IO_OK;
    if (f)
        ok = std::fclose(f) == 0 && ok;
    Free_Typverb(&rec);
    if (!ok)
        std::fprintf(stderr, "typinp: %s not written\n", argv[2]);
    return ok ? 0 : 1;
}
