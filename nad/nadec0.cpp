// The EN 1990 part of a national-annex set: its defaults, and its block
// written, read, compared and copied.
#include "nad/nadec0.h"

#include <cstring>

#include "nad/nadio.h"
#include "nad/nadsect.h"

// Holds the default partial and combination factors of a record and moves such a record to and
// from a text block. Init_NAD_EC0 fills it from the constant tables. Write_NAD_EC0 and read_block
// must agree on one order: building factors, the first three psi columns, the version number, the
// bridge values, and last the fourth psi column. Reading works on a copy that replaces the record
// only on success, so values an older block lacks keep what the record held. Comparing walks two
// records through record_values, field by field. A change of the layout needs a higher number here
// and a matching branch in read_block.
static const int NAD_EC0_VERSION = 5;

namespace {

// Partial factors per action: sup and inf for the situations 0 to 3.
const double kBuildGammaF[7][8] = {
    {1.35, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, // permanent actions
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // variable actions
    {1.35, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // liquid pressure, machine loads
    {1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // restraint
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, // prestress
    {0.00, 0.00, 1.00, 1.00, 0.00, 0.00, 0.00, 0.00}, // accidental actions
    {0.00, 0.00, 0.00, 0.00, 1.00, 1.00, 0.00, 0.00}, // earthquake
};

const double kBuildPsi[12][4] = {
    {0.70, 0.50, 0.30, 0.30}, // A, B residential and office areas
    {0.70, 0.70, 0.60, 0.60}, // C, D congregation and shopping areas
    {1.00, 0.90, 0.80, 0.80}, // E storage areas
    {0.70, 0.70, 0.60, 0.60}, // F vehicles up to 30 kN
    {0.70, 0.50, 0.30, 0.30}, // G vehicles up to 160 kN
    {0.00, 0.00, 0.00, 0.00}, // H roofs
    {0.50, 0.20, 0.00, 0.50}, // snow and ice up to 1000 m
    {0.70, 0.50, 0.20, 0.50}, // snow and ice above 1000 m
    {0.60, 0.20, 0.00, 0.00}, // wind
    {0.60, 0.50, 0.00, 0.00}, // temperature
    {1.00, 1.00, 1.00, 1.00}, // ground settlement
    {0.80, 0.70, 0.50, 0.50}, // other actions
};

// The columns are laid out as in kBuildGammaF. The row order also matters outside this table:
// kRoadRow and kPedestrianRow index the same rows in a record, so a row inserted above them means
// moving both constants.
const double kBridgeGammaF[15][8] = {
    {1.35, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, // permanent actions
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, // prestress, linear
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, // prestress, non-linear
    {1.20, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}, // prestress, local effects
    {1.20, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // settlement, linear
    {1.35, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // settlement, non-linear
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // road traffic
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // pedestrian traffic
    {1.45, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // rail traffic, groups 11 to 31
    {1.20, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // rail traffic, groups 16, 17, SW/2
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // other variable actions
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // execution
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}, // temperature
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00}, // accidental actions
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00}, // earthquake
};

// Row of the pedestrian traffic, missing in blocks up to version 3.
const int kPedestrianRow = 7;
const int kRoadRow = 6;

const double kRoadPsi[14][3] = {
    {0.75, 0.75, 0.00}, {0.40, 0.40, 0.00}, {0.40, 0.40, 0.00}, {0.00, 0.75, 0.00},
    {0.00, 0.00, 0.00}, {0.00, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00},
    {0.60, 0.20, 0.00}, {0.80, 0.00, 0.00}, {1.00, 0.00, 0.00}, {0.60, 0.60, 0.50},
    {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

const double kFootPsi[7][3] = {
    {0.40, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00}, {0.30, 0.20, 0.00},
    {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

// psi1 of rows 1, 2 and 9 is the factor a; the negative numbers mark it.
const double kRailPsi[31][3] = {
    {0.80, -0.10, 0.00}, {0.80, -0.10, 0.00}, {0.00, 1.00, 0.00}, {1.00, 0.00, 0.00},
    {1.00, 1.00, 0.00},  {1.00, 0.80, 0.00},  {0.80, 0.50, 0.00}, {1.00, 1.00, 0.00},
    {0.80, -0.20, 0.00}, {0.80, 0.50, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.70, 0.00},
    {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.60, 0.00},
    {0.80, 0.50, 0.00},  {0.80, 0.50, 0.00},  {0.75, 0.50, 0.00}, {1.00, 0.00, 0.00},
    {0.60, 0.60, 0.50},  {0.80, 0.00, 0.00},  {1.00, 0.00, 1.00},
};

const double kRailA[3] = {0.80, 0.70, 0.60};

// The 383 values in record order.
int record_values(const NadEC0Params *p, const double **v)
{
    // Ends at 56 + 48 + 120 + 42 + 21 + 93 + 3 = 383. The array v needs room for
    // NAD_EC0_VALUE_COUNT pointers, as nothing is checked here; a new field in the record means
    // raising that number too. The pointers lead into *p and are valid only as long as it is.
    int n = 0;
    for (const auto &s : p->build_gamma_F)
        for (const auto &a : s)
            for (const double &x : a)
                v[n++] = &x;
    for (const auto &r : p->build_psi)
        for (const double &x : r)
            v[n++] = &x;
    for (const auto &s : p->bridge_gamma_F)
        for (const auto &a : s)
            for (const double &x : a)
                v[n++] = &x;
    for (const auto &r : p->road_psi)
        for (const double &x : r)
            v[n++] = &x;
    for (const auto &r : p->foot_psi)
        for (const double &x : r)
            v[n++] = &x;
    for (const auto &r : p->rail_psi)
        for (const double &x : r)
            v[n++] = &x;
    for (const double &x : p->rail_a)
        v[n++] = &x;
    return n;
}

int write_rows(FILE *f, const double (*rows)[3], int count)
{
    for (int i = 0; i < count; i++)
        if (std::fprintf(f, " %.2f %.2f %.2f\n", rows[i][0], rows[i][1], rows[i][2]) < 0)
            return 0;
    return 1;
}

// Stops at the first number that cannot be read. The values before it are already overwritten by
// then, so callers pass a working copy and not the record itself.
int read_doubles(FILE *f, double *values, int count)
{
    for (int i = 0; i < count; i++)
        if (Nad_Scan_Double(f, &values[i]) != NAD_SCAN_OK)
            return 0;
    return 1;
}

int read_rows(FILE *f, double (*rows)[3], int count)
{
    for (int i = 0; i < count; i++)
        if (!read_doubles(f, rows[i], 3))
            return 0;
    return 1;
}

// Reads the block after its title or marker into s; NAD_READ_*.
NadReadResult read_block(FILE *f, NadEC0Params *s, int block_version)
{
    // With a block version of 0 or less the file holds only the pairs of situation 0. Situations 1
    // to 3 then keep what s came with.
    for (int sit = 0; sit < 4; sit++) {
        if (sit > 0 && block_version <= 0)
            break;
        for (int a = 0; a < 7; a++)
            if (!read_doubles(f, s->build_gamma_F[sit][a], 2))
                return NAD_READ_FAILED;
    }
    // Only psi0 to psi2 stand here. The fourth column follows at the very end of the block, and
    // only from version 5 on.
    for (auto &row : s->build_psi)
        if (!read_doubles(f, row, 3))
            return NAD_READ_FAILED;

    // Blocks written before the bridge values existed end here: version 2.
    int v;
    // Any failed scan counts as the end of such a block, the end of the file included. The bridge
    // values in s then stay those of the caller's record, and the read is still a success.
    if (Nad_Scan_Int(f, &v) != NAD_SCAN_OK) {
        s->version = 2;
        return NAD_READ_OK;
    }
    // The layout behind a higher number is unknown, so nothing after it is interpreted.
    if (v > NAD_EC0_VERSION)
        return NAD_READ_NEWER;
    s->version = v;
    for (int sit = 0; sit < 4; sit++) {
        // A version 3 block has 14 pairs for each situation, 56 in all; version 4 has 15 and 60.
        // Without the skip, each pair after the road row would land one row too early.
        for (int a = 0; a < 15; a++) {
            if (v < 4 && a == kPedestrianRow)
                continue;
            if (!read_doubles(f, s->bridge_gamma_F[sit][a], 2))
                return NAD_READ_FAILED;
        }
        // The pedestrian row takes over the road factors just read for the same situation. If the
        // block gives 1.35 and 0.00 for road traffic, pedestrian traffic gets 1.35 and 0.00 too,
        // and not the value the record held before.
        if (v < 4) {
            s->bridge_gamma_F[sit][kPedestrianRow][0] = s->bridge_gamma_F[sit][kRoadRow][0];
            s->bridge_gamma_F[sit][kPedestrianRow][1] = s->bridge_gamma_F[sit][kRoadRow][1];
        }
    }
    if (!read_rows(f, s->road_psi, 14) || !read_rows(f, s->foot_psi, 7) ||
        !read_rows(f, s->rail_psi, 31) || !read_doubles(f, s->rail_a, 3))
        return NAD_READ_FAILED;
    if (v >= 5)
        for (auto &row : s->build_psi)
            if (Nad_Scan_Double(f, &row[3]) != NAD_SCAN_OK)
                return NAD_READ_FAILED;
    return NAD_READ_OK;
}

} // namespace

void Init_NAD_EC0(NadEC0Params *p)
{
    if (!p)
        return;
    p->version = 0;
    for (int s = 0; s < 4; s++) {
        // The tables have one row per action, while the record has the situation as its first
        // index. For the earthquake row, a = 6, and situation s = 2 the columns are 2 * 2 + 0 = 4
        // and 5, which gives 1.00 and 1.00.
        for (int a = 0; a < 7; a++)
            for (int k = 0; k < 2; k++)
                p->build_gamma_F[s][a][k] = kBuildGammaF[a][2 * s + k];
        for (int a = 0; a < 15; a++)
            for (int k = 0; k < 2; k++)
                p->bridge_gamma_F[s][a][k] = kBridgeGammaF[a][2 * s + k];
    }
    // The sizes are those of the constant tables, so each table must have exactly the shape of its
    // field; a row added to one has to be added to the other.
    std::memcpy(p->build_psi, kBuildPsi, sizeof kBuildPsi);
    std::memcpy(p->road_psi, kRoadPsi, sizeof kRoadPsi);
    std::memcpy(p->foot_psi, kFootPsi, sizeof kFootPsi);
    // The negative markers go into the record as they are; they are not replaced by values of
    // rail_a here.
    std::memcpy(p->rail_psi, kRailPsi, sizeof kRailPsi);
    std::memcpy(p->rail_a, kRailA, sizeof kRailA);
}

WriteResult Write_NAD_EC0(FILE *f, const NadEC0Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    for (const auto &sit : p->build_gamma_F)
        for (const auto &a : sit)
            if (std::fprintf(f, " %.2f %.2f\n", a[0], a[1]) < 0)
                return WRITE_FAILED;
    for (const auto &row : p->build_psi)
        if (std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]) < 0)
            return WRITE_FAILED;
    // The constant is written and not p->version, because the layout written is the current one
    // whatever the record was read from. A record read from a version 3 block goes out as version
    // 5, with its pedestrian row filled.
    if (std::fprintf(f, " %d\n", NAD_EC0_VERSION) < 0)
        return WRITE_FAILED;
    for (const auto &sit : p->bridge_gamma_F)
        for (const auto &a : sit)
            if (std::fprintf(f, " %.2f %.2f\n", a[0], a[1]) < 0)
                return WRITE_FAILED;
    if (!write_rows(f, p->road_psi, 14) || !write_rows(f, p->foot_psi, 7) ||
        !write_rows(f, p->rail_psi, 31) ||
        std::fprintf(f, " %.2f %.2f %.2f\n", p->rail_a[0], p->rail_a[1], p->rail_a[2]) < 0)
        return WRITE_FAILED;
    // The twelve values of the fourth psi column share one line, and no line end is written after
    // them.
    for (const auto &row : p->build_psi)
        if (std::fprintf(f, " %.2f", row[3]) < 0)
            return WRITE_FAILED;
    return Write_Ok_If(!std::ferror(f));
}

NadReadResult Read_NAD_EC0(FILE *f, NadEC0Params *p, int in_section)
{
    if (!f || !p)
        return NAD_READ_FAILED;
    // This value stands when in_section is set, as no title is searched then. Being above 0, it
    // makes read_block expect all four situations.
    int block_version = 1;
    if (!in_section &&
        Find_NAD_Section(f, " Lastfaktoren", "#NAD", &block_version) != NAD_SECTION_FOUND) {
        if (nad_verbose)
            std::printf(" EC0:            (failed)\n");
        return NAD_READ_ABSENT;
    }
    if (nad_verbose)
        std::printf(" EC0: version=%2d  (ok)\n", block_version);
    // On failure only the record is protected; the position in f has moved on and is not set back.
    NadEC0Params s = *p;
    NadReadResult r = read_block(f, &s, block_version);
    if (r == NAD_READ_OK)
        *p = s;
    return r;
}

// A missing record counts as different, even when both are missing. The version takes no part in
// the comparison.
DiffResult Compare_NAD_EC0(const NadEC0Params *a, const NadEC0Params *b)
{
    if (!a || !b)
        return DIFF_FOUND;
    const double *va[NAD_EC0_VALUE_COUNT], *vb[NAD_EC0_VALUE_COUNT];
    int n = record_values(a, va);
    record_values(b, vb);
    // Equal indexes mean the same field, because both arrays were filled by the same function.
    for (int i = 0; i < n; i++)
        if (Nad_Differs(*va[i], *vb[i]))
            return DIFF_FOUND;
    return DIFF_NONE;
}

void Copy_NAD_EC0(NadEC0Params *dst, const NadEC0Params *src)
{
    Nad_Copy_Keeping_Version(dst, src);
}
