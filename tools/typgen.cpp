// typgen: writes the sample catalogue of typed connections (data/EC3_TypVIS.dat)
// in the catalogue's file format.
//
//     typgen <library folder> <catalogue file> [--full]
//
// The library folder holds the generated profile library (build/data). For
// every beam of the list below (IPE, HE A and HE B of the usual heights; with
// --full every I and H section of the library: IPE, IPE A, IPE O, HE AA,
// HE A, HE B and HE M of all heights, a full-size catalogue for timing the
// capacity search over a thousand and more entries) the
// tool makes the connections whose bolt group fits the beam's straight web
// (h - 2 t_f - 2 r): end plates (IS) and angle cleats (IW, subtypes 1 and 2)
// with M16, M20 and M24 bolts of the grades 4.6 and 10.9, cleats with a large
// gap (IG, subtype 1), and notched beams (IK). The bolt layouts are the
// catalogue's own (Calc_Typverb_Bolt_Layout); each group has as many rows as
// the web takes, at most eight; plate and cleat lengths are 2 e_z + (n - 1)
// p_z, so that the end distances are the layout's; the IW gauge is the one
// the program derives from the beam and the cleat. Every layout of the tables
// keeps the limits of EN 1993-1-8 Table 3.3 for the plate and cleat
// thicknesses they are used with (the tests check each entry). A connection
// is made only where its bolts are ductile against the plate or cleat they
// pass (ECCS: d/t_p >= 2.8 (f_y/f_ub)^1/2 with S235 and the bolt grade's f_ub):
// the tables fix the thicknesses, so the end plates of 4.6 bolts take only
// M24, the cleats only 10.9 bolts, the gap cleats (12 mm) only M20 and M24.
// A connection is also made only where the program can verify it, as the
// catalogue lists only connections that carry a load:
// - an end plate of one row is made only where the plate, 2 e_z long, is at
//   least 0.6 h long (the plates of more rows are as long as the web takes
//   them, most of them longer, some shorter, and stay so): the small
//   beams whose web takes one row of the layout (IPE 160 to 240, HE 160 to
//   260 A, HE 160 to 240 B; with --full also IPE 140 and the other series);
// - the leg at the secondary beam holds at least two bolts: one bolt cannot
//   take the moment of the shear force about the bolt line at the main beam;
// - the first row of an end plate clears the beam flange: the tension check
//   takes the flanges at the plate's ends and wants the washer of the first
//   row below the flange (e_z > t_f + d_p/2);
// - the weld of an end plate to the beam web keeps a <= 0.7 t_min (t_min the
//   thinner of plate and web): the program sizes it to the web's strength,
//   a = beta_w/2^1/2 f_y/f_u gamma_M2/gamma_M0 t_w, at least 3 mm, with the
//   S235 of the generator's other rules and the partial factors of the
//   German annex; a heavier web (with --full: HE 900 A and up, HE 600 B and
//   up, HE 1000 AA, HE 340 M and up) has no end plate.
// The program's default connection, running number 123, is the end plate of
// HE300A with M24 4.6 bolts: the generator puts it at that place.
// Reports and input files name entries by their running numbers, so the
// numbers stay as the catalogue has them: the end plates of one row follow
// the last entry of the other connections (the notched beams), and an end
// plate the weld rule leaves out keeps its place as an empty one (type code
// "--", no profile, no bolts): the catalogue reads it, the selection page
// never lists it, and an input file that names it is refused by the data
// check, as the entry there differs from the catalogue's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "material/material.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprof.h"
#include "nad/nadec3.h"
#include "stahl_ec3/typverb/typcat.h"

namespace {

const int MAX_ROWS = 8;
// Yield strength of the plates (S235, t <= 40 mm) and tensile strengths of the
// bolt grades (N/mm²).
const double PLATE_FY = 235.0;
const double FUB_46 = 400.0, FUB_109 = 1000.0;
const int DEFAULT_NUMBER = 123;

struct Beam {
    std::string name;
    double h, t_f, r, t_w;
    double web() const
    {
        return h - 2.0 * t_f - 2.0 * r;
    }
};

std::vector<Beam> beams;
int default_line = -1;

// Outer diameter d_p of the washers (EN ISO 7089) of the bolt size.
double washer(const char *size)
{
    const int d = std::atoi(size + 1);
    return d == 16 ? 30.0 : d == 20 ? 37.0 : d == 24 ? 44.0 : 0.0;
}

// The ECCS ductility of bolts of the size and grade through a plate of thickness t.
bool ductile(const char *size, const char *grade, double t)
{
    const double d = std::atof(size + 1);
    const double f_ub = std::strcmp(grade, "10.9") == 0 ? FUB_109 : FUB_46;
    return t > 0.0 && d / t >= 2.8 * std::sqrt(PLATE_FY / f_ub);
}

bool look_up(const std::string &name, Beam *beam)
{
    ProfileLookup look;
    (void)Init_Profile_Library(&look);
    Find_Profile_In_Library(&look, name.c_str());
    if (!look.record)
        return false;
    SteelProfile p;
    Reset_Profile(&p);
    Fill_Profile_From_Library(&look, &p);
    *beam = Beam{name, p.h, p.t_fo, p.r, p.t_w};
    return true;
}

// Rows of pitch p with end distances e that the length takes (0: not one).
int rows_in(double length, double e, double p)
{
    if (2.0 * e > length)
        return 0;
    if (p <= 0.0)
        return 1;
    int n = 1 + (int)std::floor((length - 2.0 * e) / p + 1e-9);
    return n > MAX_ROWS ? MAX_ROWS : n;
}

// One line of the catalogue without its catalogue number ("laufende Nr."),
// which is the line's place in the file: the catalogue numbers its
// connections through all types, so that the number and the running number
// of an entry agree.
struct Line {
    std::string text;
};
std::vector<Line> lines;

void add_line(int type, const char *profile, int subtype, const char *size, const char *grade, int rows_word,
              double dim1, double dim2)
{
    static const char *const codes[] = {"IS", "IW", "IG", "IK"};
    char line[200];
    std::snprintf(line, sizeof line, " %-8s %d %-3s %-4s %2d %6.1f %6.1f %s 0 0", profile, subtype, size, grade,
                  rows_word, dim1, dim2, codes[type]);
    lines.push_back(Line{line});
}

// The place of an entry left out: the catalogue reads it (type code "--",
// which no search matches), and it keeps the running numbers of the entries
// after it.
void add_empty_place()
{
    lines.push_back(Line{" -        0 -   -     0    0.0    0.0 -- 0 0"});
}

TypverbEntry layout_of(int type, const Beam &b, int subtype, const char *size, const char *grade, int rows)
{
    static const char *const codes[] = {"IS", "IW", "IG", "IK"};
    TypverbEntry e{};
    std::snprintf(e.type_code, sizeof e.type_code, "%s", codes[type]);
    std::snprintf(e.profile, sizeof e.profile, "%s", b.name.c_str());
    std::snprintf(e.bolt_size, sizeof e.bolt_size, "%s", size);
    std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "%s", grade);
    e.subtype = subtype;
    e.bolt_rows = rows;
    if (Calc_Typverb_Bolt_Layout(&e) != 0) {
        std::fprintf(stderr, "typgen: %s %s %s: rows would coincide\n", codes[type], b.name.c_str(), size);
        std::exit(1);
    }
    return e;
}

// The leg thickness of the cleat of the type, subtype and bolt size.
double cleat_thickness(int type, int subtype, const char *size)
{
    const char *name = Get_Typverb_Cleat_Name(type, subtype, size);
    Beam cleat;
    if (!look_up(name, &cleat)) {
        std::fprintf(stderr, "typgen: cleat %s not in the library\n", name);
        std::exit(1);
    }
    return cleat.t_w;
}

// Bolts in the secondary beam's leg of n rows: one column, or two with a
// horizontal pitch.
int nt_bolts(const TypverbEntry &e, int n)
{
    return n * (e.layout[TV_PX_NT] > 0.0 ? 2 : 1);
}

const char *const sizes[] = {"M16", "M20", "M24"};
const char *const grades[] = {"4.6", "10.9"};

// Fraction of 0.7 (the largest weld a of a plate t: a <= 0.7 t) that sets
// the weld throat of the end plate to the beam web, per mm of web: the
// program's full-strength weld beta_w/2^1/2 f_y/f_u gamma_M2/gamma_M0 t_w with
// S235 (the larger f_y/f_u of the two thickness bands) and the partial
// factors of the German annex.
double weld_per_web_mm()
{
    const SteelGradeRow &s235 = Steel_Grade_Table[0];
    NadEC3_1Params nad;
    Init_NAD_EC3_1_DE(&nad);
    const double ratio = std::max(s235.fy40 / s235.fu40, s235.fy80 / s235.fu80);
    return s235.beta_w / std::sqrt(2.0) * ratio * nad.gamma_M2 / nad.gamma_M0;
}

// The end plate's weld to the web keeps a <= 0.7 t_min (the program's rule
// of welding, t_min the thinner of plate and web); the weld is at least 3 mm.
bool weld_fits(const Beam &b, double t_p)
{
    const double a = std::max(weld_per_web_mm() * b.t_w, 3.0);
    return a <= 0.7 * std::min(t_p, b.t_w);
}

// The end plates of the beam with as many rows as its web takes, the
// rows given: one (only_one_row) or two and more (otherwise). An end plate
// that fails only the weld rule leaves an empty place in the second case.
void end_plates(const Beam &b, bool only_one_row)
{
    for (const char *grade : grades)
        for (const char *size : sizes) {
            TypverbEntry e = layout_of(TYPVERB_IS, b, 1, size, grade, 2);
            const double e_z = e.layout[TV_EZ_HT];
            const int n = rows_in(b.web(), e_z, e.layout[TV_PZ_HT]);
            if (n < 1 || (n == 1) != only_one_row || !ductile(size, grade, e.plate_t) ||
                e_z <= b.t_f + washer(size) / 2.0)
                continue;
            const double length = 2.0 * e_z + (n - 1) * e.layout[TV_PZ_HT];
            if (n == 1 && length < 0.6 * b.h)
                continue;
            if (!weld_fits(b, e.plate_t)) {
                if (!only_one_row)
                    add_empty_place();
                continue;
            }
            if (b.name == "HE300A" && std::strcmp(size, "M24") == 0 && std::strcmp(grade, "4.6") == 0)
                default_line = (int)lines.size();
            add_line(TYPVERB_IS, b.name.c_str(), 1, size, grade, 2 * n, 0.0, length);
        }
}

void cleats(const Beam &b)
{
    for (int subtype = 1; subtype <= 2; ++subtype)
        for (const char *grade : grades)
            for (const char *size : sizes) {
                TypverbEntry e = layout_of(TYPVERB_IW, b, subtype, size, grade, 1);
                int n = rows_in(b.web(), e.layout[TV_EZ_HT], e.layout[TV_PZ_HT]);
                if (nt_bolts(e, n) < 2 || !ductile(size, grade, cleat_thickness(TYPVERB_IW, subtype, size)))
                    continue;
                // The gauge as the program derives it from beam and cleat (the
                // derivation of the IG gauge is the same formula).
                std::snprintf(e.cleat, sizeof e.cleat, "%s", Get_Typverb_Cleat_Name(TYPVERB_IW, subtype, size));
                if (Calc_Typverb_Entry_Gauge(&e, TYPVERB_IG) != 0) {
                    std::fprintf(stderr, "typgen: %s or %s not in the library\n", e.profile, e.cleat);
                    std::exit(1);
                }
                const double w = e.dim1;
                add_line(TYPVERB_IW, b.name.c_str(), subtype, size, grade, n, w,
                     2.0 * e.layout[TV_EZ_HT] + (n - 1) * e.layout[TV_PZ_HT]);
            }
}

void gap_cleats(const Beam &b, int *ig_number)
{
    for (const char *grade : grades)
        for (const char *size : sizes) {
            TypverbEntry e = layout_of(TYPVERB_IG, b, 1, size, grade, 1);
            int n = rows_in(b.web(), e.layout[TV_EZ_HT], e.layout[TV_PZ_HT]);
            if (nt_bolts(e, n) >= 2 && ductile(size, grade, cleat_thickness(TYPVERB_IG, 1, size)))
                add_line(TYPVERB_IG, b.name.c_str(), 1, size, grade, ++*ig_number, (double)n,
                         2.0 * e.layout[TV_EZ_HT] + (n - 1) * e.layout[TV_PZ_HT]);
        }
}

// A notch that clears the flange and root radius of a main beam of the same
// profile, in steps of 5 mm: depth e and the remaining height h_a.
void notches(const Beam &b)
{
    double e = 5.0 * std::ceil((b.t_f + b.r) / 5.0) + 5.0;
    add_line(TYPVERB_IK, b.name.c_str(), 1, "-", "-", 0, e, b.h - e);
}

} // namespace

int main(int argc, char **argv)
{
    const bool full = argc == 4 && std::strcmp(argv[3], "--full") == 0;
    if (argc != 3 && !full) {
        std::fprintf(stderr, "usage: typgen <library folder> <catalogue file> [--full]\n");
        return 2;
    }
    setenv("DATA", argv[1], 1);
    const std::vector<int> ipe = full ? std::vector<int>{80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360,
                                                         400, 450, 500, 550, 600}
                                      : std::vector<int>{160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500,
                                                         550, 600};
    const std::vector<int> he = full ? std::vector<int>{100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
                                                        340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000}
                                     : std::vector<int>{160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400,
                                                        450, 500};
    std::vector<std::string> names;
    for (int h : ipe)
        names.push_back("IPE" + std::to_string(h));
    for (const char *series : {"A", "B"})
        for (int h : he)
            names.push_back("HE" + std::to_string(h) + series);
    if (full) {
        // The series of the library that the sample catalogue leaves out;
        // a height the library lacks is passed over.
        for (int h : ipe)
            for (const char *series : {"IPEA", "IPEO"})
                names.push_back(series + std::to_string(h));
        for (int h : he)
            for (const char *series : {"AA", "M"})
                names.push_back("HE" + std::to_string(h) + series);
    }
    for (const std::string &name : names) {
        Beam b;
        if (!look_up(name, &b)) {
            if (full && name.compare(0, 3, "IPE") == 0 && name.size() > 3 && (name[3] == 'A' || name[3] == 'O'))
                continue;
            std::fprintf(stderr, "typgen: %s not in the library under %s\n", name.c_str(), argv[1]);
            return 1;
        }
        beams.push_back(b);
    }
    for (const Beam &b : beams)
        end_plates(b, false);
    for (const Beam &b : beams)
        cleats(b);
    int ig_number = 0;
    for (const Beam &b : beams)
        gap_cleats(b, &ig_number);
    for (const Beam &b : beams)
        notches(b);
    if (default_line < 0 || (int)lines.size() < DEFAULT_NUMBER) {
        std::fprintf(stderr, "typgen: no place %d for the default connection\n", DEFAULT_NUMBER);
        return 1;
    }
    Line d = lines[default_line];
    lines.erase(lines.begin() + default_line);
    lines.insert(lines.begin() + (DEFAULT_NUMBER - 1), d);
    // The end plates of one row follow the last entry of the others.
    for (const Beam &b : beams)
        end_plates(b, true);

    FILE *out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "typgen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(out, "%d\n", (int)lines.size());
    int number = 0;
    for (const Line &line : lines)
        std::fprintf(out, "%4d%s\n", ++number, line.text.c_str());
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "typgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
