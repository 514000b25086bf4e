// The section-values driver.
#include "kvixextr/seccheck/secvals.h"

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/qimport/qimpsolv.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/seclmod.h"
#include "kvixextr/seccheck/secparam.h"
#include "vyrlib/vyrstdio.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// Computes the values of a section and leaves them in shared state: DWQB_Header, DWQB_Values and
// the section values buffer. Calc_Section_Values turns the request into a key and answers from the
// last computation when key and options are unchanged. Otherwise it resets the model and takes one
// of three paths: values given directly, an imported block read from the store, or a line model
// built from a profile or dimensions. The line models are placed, given known values that replace
// computed ones, and solved. The other Calc_ functions declared at the end prepare arguments for
// it, and some turn its 0 for success into 1.
int GivenValuesOptions = GIVEN_VALUES_DEFAULT;

// The last computation of the stored key succeeded (a mode 0 leaves the
// buffer kind 0, which alone cannot tell).
static int last_ok = 0;
// The driver's options the stored key was computed under: a key asked for
// under other options is computed anew.
static int stored_options = GIVEN_VALUES_DEFAULT;

// The two 99s are unrelated: IMPORT_FAILED is a return code, KIND_IMPORTED a section kind.
enum { FAILED = 1, IMPORT_FAILED = 99, KEY_KIND_VALUES = -1, KIND_IMPORTED = 99, KIND_TURNED_I = 14 };
// Bounds of the imported-section store: one block and its lines.
enum { STORE_LINE = 100, STORE_LONG_LINE = 200, STORE_BLOCK_MAX = 1 << 18, STORE_NAME_MAX = 27 };

void Reset_Section_Values_State(void)
{
    GivenValuesOptions = GIVEN_VALUES_DEFAULT;
    stored_options = GIVEN_VALUES_DEFAULT;
    last_ok = 0;
    (void)Clear_Section_Values_Buffer();
    Invalidate_Section_Values_Cache(); // the buffer no longer holds the stored section
}

// Without a stream the message is dropped; Calc_Request_Section_Values relies on this to run
// silently.
static void message(FILE *print, const char *text)
{
    if (print)
        std::fprintf(print, " %s\n", text);
}

// Writes the dimensions of a shape into the key parameters and returns how many slots were copied,
// 0 without p. Missing dimensions count as zeros. A kind without a case copies four values and
// leaves the name as it was.
int Set_Section_Key_Dimensions(int kind, float *p, const SectionCheckDimensions *dims, char *name)
{
    if (!p)
        return 0;
    for (int i = 0; i < DWQB_KEY_PARAMS; ++i)
        p[i] = 0.0f;
    const float *k = dims ? dims->k : nullptr;
    static const float zero[8] = {};
    if (!k)
        k = zero;
    const char *label = nullptr;
    int n = 4;
    switch (kind) {
    case 1:
    case KIND_TURNED_I: label = "I-Querschnitt  "; break;
    case 2: label = "T-Querschnitt  "; break;
    case 3: label = "U-Querschnitt  "; break;
    case 4: label = "M-Querschnitt  "; break;
    case 5: label = "L-Querschnitt  "; break;
    case 6: label = "Z-Querschnitt  "; break;
    case 7: label = "R-Querschnitt  "; break;
    case 8: label = "Q31", n = 8; break;
    case 9: label = "Q23", n = 8; break;
    case 10: label = "Q24", n = 8; break;
    case 13: label = "Q22", n = 6; break;
    case 15: label = "Hohlkasten", n = 8; break;
    case 16: label = "Trapez", n = 5; break;
    default: break;
    }
    for (int i = 0; i < n; ++i)
        p[i] = k[i];
    // Kind 6 replaces its second dimension by a derived one: k[1] = 10 and k[2] = 1 give 2 · 10 −
    // 1 = 19.
    if (kind == 6)
        p[1] = 2.0f * k[1] - k[2];
    if (label && name) {
        // Key names are compared over their full length in build_key, so the bytes behind the
        // label must be zero, not leftovers.
        std::memset(name, 0, DWQB_KEY_NAME);
        std::strncpy(name, label, DWQB_KEY_NAME - 1);
    }
    return n;
}

// The 17 closed-form values of a bar in the key's order.
static void bar_values(int shape, double a, double b, float *p)
{
    const float q[2] = {static_cast<float>(a), static_cast<float>(b)};
    double v[PARAM_VALUE_COUNT];
    (void)Calc_Parametric_Section_Values(shape, q, v, PARAM_VALUE_COUNT);
    // The extremes are measured from the centroid: a depth of 20 with PARAM_HC = 8 gives −8 and
    // 12.
    const double z_min = -v[PARAM_HC], z_max = v[PARAM_G] - v[PARAM_HC];
    // The order is a contract with given_values, which reads these slots by number: 0 the area, 2
    // and 3 the moduli, 13 to 16 the extremes in y and z. Slots 11 and 12 become SV_YS and SV_ZS,
    // so the zeros put the bar's centroid at the origin.
    const double key[17] = {v[PARAM_A],   v[PARAM_IY],      v[PARAM_WY_U],   v[PARAM_WY_V], v[PARAM_SHEAR_F],
                            v[PARAM_IZ],  v[PARAM_WZ_T],    v[PARAM_WZ_R],   v[PARAM_SHEAR_E], v[PARAM_WT],
                            v[PARAM_IT],  0.0,              0.0,             v[PARAM_HALF_E_NEG], v[PARAM_HALF_E],
                            z_min,        z_max};
    for (int i = 0; i < DWQB_KEY_PARAMS; ++i)
        p[i] = i < 17 ? static_cast<float>(key[i]) : 0.0f;
}

// Reads the block of the key name from the store into text (none found: empty).
static int read_store_block(FILE *store, const char *key_name, std::string *text)
{
    text->clear();
    if (!store || !key_name[0] || !Find_Keyword_Line(store, key_name, 1))
        return 0;
    int c;
    int at_line_start = 1;
    while ((c = std::fgetc(store)) != EOF) {
        if (at_line_start && c == '#') {
            // Only '#' followed by 'Q' at the start of a line ends the block. For other '#' lines
            // both characters are kept, and the second takes the place of c so that a '#' directly
            // followed by a newline still counts as a finished line.
            const int d = std::fgetc(store);
            if (d == 'Q')
                break;
            text->push_back(static_cast<char>(c));
            if (d == EOF)
                break;
            c = d;
        }
        text->push_back(static_cast<char>(c));
        at_line_start = c == '\n';
        // A store without an end mark would otherwise be read whole into memory. The text read so
        // far stays in place, and build_key clears it on −1.
        if (text->size() > STORE_BLOCK_MAX)
            return -1;
    }
    return 1;
}

// Line reader over a store block: each line at most size - 1 characters.
struct BlockReader {
    // Borrowed, not copied: the block must outlive the reader.
    const std::string *text;
    // Offset of the next unread character; a line that is too long does not advance it.
    size_t at;
    FILE *print;
};

// 1 and the line; 0 at the end; -1 for a line too long for its buffer.
static int next_line(BlockReader *r, char *buf, int size)
{
    buf[0] = '\0';
    if (r->at >= r->text->size())
        return 0;
    size_t end = r->text->find('\n', r->at);
    if (end == std::string::npos)
        end = r->text->size();
    size_t n = end - r->at;
    if (n > 0 && (*r->text)[r->at + n - 1] == '\r')
        --n;
    // One place is kept for the terminator, so a buffer of 100 takes 99 characters.
    if (n >= static_cast<size_t>(size)) {
        message(r->print, "Zeile zu lang im 7K-VANO-Profil.");
        return -1;
    }
    std::memcpy(buf, r->text->data() + r->at, n);
    buf[n] = '\0';
    // Steps over the newline. When the last line has none, this lands one past the end of the
    // text, which the test at the top reads as the end.
    r->at = end + 1;
    return 1;
}

// Needed because sscanf accepts "nan" and "inf" as numbers, and these would otherwise travel on
// into the model.
static int all_finite(const double *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return 0;
    return 1;
}

// Values of an imported section taken over from the store.
struct ImportedValues {
    int settings;
    double it, iw, iw_c, ym, zm, w9, sect1, sect2;
};

// Returns 0 so that read_imported can report and fail in one statement.
static int bad_number(FILE *print)
{
    message(print, "Ungültige Zahl im 7K-VANO-Profil.");
    return 0;
}

// A count of nodes or lines: the count, or -1 for a line that does not hold
// one, a negative count or one above the export arrays (with its message).
static int read_count(BlockReader *r, const char *too_many)
{
    char line[STORE_LINE];
    int n = 0;
    if (next_line(r, line, STORE_LINE) != 1 || std::sscanf(line, " %d", &n) != 1 || n < 0)
        return -1;
    if (n > DWQB_MAX_EXPORT) {
        message(r->print, too_many);
        return -1;
    }
    return n;
}

// The imported section of the store block into the model: 1, or 0 on a failure.
static int read_imported(const std::string &block, FILE *print, ImportedValues *iv)
{
    DwqbSectionHeader &hd = DWQB_Header;
    std::memset(hd.name, 0, sizeof hd.name);
    // Placeholder that stays when the block is empty or its name line holds no apostrophe.
    std::strcpy(hd.name, " ?????");
    hd.driver[0] = 1, hd.driver[1] = hd.driver[2] = -1;
    hd.settings = 0;
    // The counts stay 0 until the whole block has been read and checked, so a block rejected
    // halfway leaves a header without nodes or lines, although the export arrays may already be
    // partly overwritten.
    hd.n_nodes = hd.n_lines = 0;
    *iv = ImportedValues{};
    if (block.empty())
        return 0;
    BlockReader r{&block, 0, print};
    char line[STORE_LONG_LINE];
    if (next_line(&r, line, STORE_LINE) != 1)
        return 0;
    int source = 0, ext = 0;
    // The second number may be absent and then counts as 0. The extended records after the lines
    // are read only when it is at least 1 and Get_Orvanel_Available agrees; otherwise reading
    // stops after the plain lines.
    const int got = std::sscanf(line, " %i %i", &source, &ext);
    if (got == 1)
        ext = 0;
    else if (got != 2)
        return 0;
    hd.driver[0] = source, hd.driver[1] = hd.driver[2] = 0;
    const int extended = ext >= 1 && Get_Orvanel_Available();
    if (next_line(&r, line, STORE_LINE) != 1)
        return 0;
    // The name stands between the first and the last apostrophe of its line,
    // so that a name holding one is read back whole.
    const char *q = std::strchr(line, '\'');
    if (q) {
        ++q;
        // Searching from behind the opening apostrophe keeps it from being taken for the closing
        // one. 'A'B' yields A'B; without a closing apostrophe the rest of the line is the name,
        // cut to 27 characters.
        const char *close = std::strrchr(q, '\'');
        size_t n = close ? (size_t)(close - q) : std::strlen(q);
        if (n > STORE_NAME_MAX)
            n = STORE_NAME_MAX;
        std::memset(hd.name, 0, sizeof hd.name);
        std::memcpy(hd.name, q, n);
    }
    const int n = read_count(&r, "Es sind zuviele Knoten im 7K-VANO-Profil vorhanden.");
    if (n < 0)
        return 0;
    DwqbExportArrays &a = hd.arrays;
    for (int i = 0; i < n; ++i) {
        float y, z;
        if (next_line(&r, line, STORE_LINE) != 1 || std::sscanf(line, " %d%f%f", &a.node_id[i], &y, &z) != 3)
            return 0;
        if (!std::isfinite(y) || !std::isfinite(z))
            return bad_number(print);
        a.node_y[i] = y, a.node_z[i] = z;
    }
    const int m = read_count(&r, "Es sind zuviele Kanten im 7K-VANO-Profil vorhanden.");
    if (m < 0)
        return 0;
    // Static to keep a large array off the stack, which makes the function unfit for concurrent
    // calls. Old contents do no harm, since each line read below sets its own entry first.
    static DwqbLineGeometry geo[DWQB_MAX_EXPORT];
    int type[DWQB_MAX_EXPORT] = {};
    for (int i = 0; i < m; ++i) {
        int ida, idb;
        float t;
        if (next_line(&r, line, STORE_LINE) != 1 ||
            std::sscanf(line, " %d%d%d%f", &a.line_id[i], &ida, &idb, &t) != 4)
            return 0;
        if (!std::isfinite(t))
            return bad_number(print);
        // Negated so that zero and negative thicknesses are both refused.
        if (!(t > 0.0f)) {
            message(print, "Wanddicke nicht positiv im 7K-VANO-Profil.");
            return 0;
        }
        // The file names nodes by id, the export arrays by index. With node ids 10 and 20, a line
        // from 20 to 10 gets the indices 1 and 0. The first node wins when an id occurs twice, and
        // an id not found rejects the section.
        a.line_node_a[i] = a.line_node_b[i] = -1;
        for (int k = 0; k < n && (a.line_node_a[i] < 0 || a.line_node_b[i] < 0); ++k) {
            if (a.line_node_a[i] < 0 && a.node_id[k] == ida)
                a.line_node_a[i] = k;
            if (a.line_node_b[i] < 0 && a.node_id[k] == idb)
                a.line_node_b[i] = k;
        }
        if (a.line_node_a[i] < 0 || a.line_node_b[i] < 0)
            return 0;
        a.line_t[i] = t;
        // Constant thickness is the default; an extended record may replace it below.
        geo[i] = DwqbLineGeometry{t, t, 0.0, 0.0, 0.0, {0.0, 0.0, 0.0, 0.0}};
    }
    if (extended) {
        int k = 0;
        if (next_line(&r, line, STORE_LINE) != 1 || std::sscanf(line, " %d", &k) != 1)
            return 0;
        if (k > m)
            k = m;
        // Lines beyond the k extended records keep type 0 and their constant thickness.
        for (int i = 0; i < k; ++i) {
            int t0, t1, t2, t3;
            double d[9];
            if (next_line(&r, line, STORE_LONG_LINE) != 1 ||
                std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &t0, &t1, &t2, &t3, &d[0], &d[1],
                            &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8]) != 13)
                return 0;
            if (!all_finite(d, 9))
                return bad_number(print);
            if (!(d[0] > 0.0) || !(d[1] > 0.0)) {
                message(print, "Wanddicke nicht positiv im 7K-VANO-Profil.");
                return 0;
            }
            type[i] = t0;
            // The record's order differs from the structure's: the last two numbers come before
            // the group of four.
            geo[i] = DwqbLineGeometry{d[0], d[1], d[2], d[7], d[8], {d[3], d[4], d[5], d[6]}};
            // The export array holds one thickness per line, so a line tapering from 1.0 to 0.6 is
            // listed with 0.8.
            a.line_t[i] = static_cast<float>((d[0] + d[1]) * 0.5);
        }
        int code = 0;
        double v[8] = {};
        if (next_line(&r, line, STORE_LONG_LINE) != 1)
            return 0;
        const int f = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &code, &v[0], &v[1], &v[2], &v[3], &v[4],
                                  &v[5], &v[6], &v[7]);
        if (f < 1)
            return 0;
        // f counts the code as well, so only the f − 1 numbers actually read are checked.
        if (!all_finite(v, f - 1))
            return bad_number(print);
        // A value is taken only when its bit is set and its number was present. A code of 44 (0x20
        // + 0x8 + 0x4) with two numbers gives f = 3: it and iw are taken, while the 0x20 group is
        // skipped because it needs all nine fields.
        if ((code & 0x4) && f >= 2)
            iv->it = v[0], iv->settings |= 0x4;
        if ((code & 0x8) && f >= 3)
            iv->iw = v[1], iv->settings |= 0x8;
        if ((code & 0x20) && f == 9) {
            iv->iw_c = v[2], iv->ym = v[3], iv->zm = v[4];
            iv->w9 = v[5], iv->sect1 = v[6], iv->sect2 = v[7];
            iv->settings |= 0x20;
        }
    }
    hd.n_nodes = n;
    hd.n_lines = m;
    // Nodes go in before lines, because the lines refer to them by id.
    for (int i = 0; i < n; ++i)
        (void)Add_DWQB_Node(a.node_id[i], a.node_y[i], a.node_z[i]);
    for (int i = 0; i < m; ++i)
        Add_DWQB_Line(a.line_id[i], type[i], a.node_id[a.line_node_a[i]], a.node_id[a.line_node_b[i]], &geo[i]);
    return 1;
}

// Shifts first, then rotates about the origin by pl[2] in radians; the order matters. The point
// (1, 0) with the placement {1, 0, π/2} moves to (2, 0) and then to (0, 2).
static void place_point(const double *pl, double *y, double *z)
{
    const double c = std::cos(pl[2]), s = std::sin(pl[2]);
    const double yy = *y + pl[0], zz = *z + pl[1];
    *y = c * yy - s * zz;
    *z = s * yy + c * zz;
}

// Sections given by their values (key kind below 0): SectionValues and the
// buffer's two or four stress points.
static void given_values(const DwqbInputKey &key, int mode)
{
    const float *p = key.params;
    double *sv = DWQB_Values.v;
    sv[SV_A] = p[0];
    sv[SV_IY0] = sv[SV_IY] = sv[SV_I1] = p[1];
    sv[SV_IZ0] = sv[SV_IZ] = sv[SV_I2] = p[5];
    sv[SV_YS] = p[11], sv[SV_ZS] = p[12];
    sv[SV_ZMIN] = p[15], sv[SV_ZMAX] = p[16];
    // The smaller of depth and width stands for the thickness: z from −10 to 10 and y from −5 to 5
    // give 10.
    sv[SV_TMAX] = std::fmin(double(p[16]) - p[15], double(p[14]) - p[13]);
    sv[SV_W1MAX] = p[2], sv[SV_W1MIN] = p[3];
    SectionValuesBuffer *b = Get_Section_Values_Buffer();
    const int four = mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7;
    // A zero modulus or area gives the factor 0, so that a value not supplied adds no stress
    // instead of an infinite one.
    auto inv = [](double v) { return v != 0.0 ? 1.0 / v : 0.0; };
    b->row_count = 0;
    b->position_count = 1;
    if (four) {
        sv[SV_IT] = p[10], sv[SV_YMIN] = p[13], sv[SV_YMAX] = p[14];
        sv[SV_W2MAX] = p[6], sv[SV_W2MIN] = p[7];
        // The corner order decides the moduli below: points 0 and 1 lie at the upper z and use
        // p[2], points 2 and 3 use p[3]; even points lie at the upper y and use p[6], odd ones
        // p[7].
        const double ys[4] = {p[14], p[13], p[14], p[13]}, zs[4] = {p[16], p[16], p[15], p[15]};
        const int sheared = mode == 1 || mode == 2;
        for (int i = 0; i < 4; ++i) {
            b->y[i] = ys[i], b->z[i] = zs[i];
            b->c_my[i] = inv(i < 2 ? p[2] : p[3]);
            b->c_mz[i] = inv(i % 2 == 0 ? p[6] : p[7]);
            // Modes 1 and 2 have their own shear values. The others use 1.5/A, the peak of the
            // parabolic shear stress in a solid rectangle: A = 200 gives 0.0075.
            b->c_vy[i] = sheared ? inv(p[8]) : 1.5 * inv(p[0]);
            b->c_vz[i] = sheared ? inv(p[4]) : 1.5 * inv(p[0]);
            b->c_tt[i] = inv(p[9]);
        }
        b->point_count = 4;
    } else {
        // Only the two z extremes are known here. The factors for c_mz, c_vy and c_tt are not
        // written, so they keep what clearing the buffer left.
        b->y[0] = b->y[1] = 0.0;
        b->z[0] = p[16], b->z[1] = p[15];
        b->c_my[0] = inv(p[2]), b->c_my[1] = inv(p[3]);
        b->c_vz[0] = b->c_vz[1] = inv(p[4]);
        b->point_count = 2;
    }
    for (int i = 0; i < b->point_count; ++i) {
        b->t[i] = sv[SV_TMAX];
        b->c_n[i] = inv(p[0]);
    }
    if (key.placement_flag) {
        double y = sv[SV_YS], z = sv[SV_ZS];
        place_point(key.placement, &y, &z);
        sv[SV_YS] = y, sv[SV_ZS] = z;
        y = sv[SV_YM], z = sv[SV_ZM];
        place_point(key.placement, &y, &z);
        sv[SV_YM] = y, sv[SV_ZM] = z;
        Transform_DWQB_Model(key.placement);
        for (int i = 0; i < b->point_count; ++i) {
            place_point(key.placement, &b->y[i], &b->z[i]);
            // After a rotation the old extremes no longer bound the section, so they are rebuilt
            // from the moved points, starting with the first. A quarter turn takes y ±5, z ±10 to
            // y ±10, z ±5.
            if (i == 0) {
                sv[SV_YMIN] = sv[SV_YMAX] = b->y[i];
                sv[SV_ZMIN] = sv[SV_ZMAX] = b->z[i];
            }
            sv[SV_YMIN] = std::fmin(sv[SV_YMIN], b->y[i]), sv[SV_YMAX] = std::fmax(sv[SV_YMAX], b->y[i]);
            sv[SV_ZMIN] = std::fmin(sv[SV_ZMIN], b->z[i]), sv[SV_ZMAX] = std::fmax(sv[SV_ZMAX], b->z[i]);
        }
    }
    b->kind = mode;
}

// Library values taken over for a library profile (c: the centring shift).
static void library_given(const DwqbInputKey &key, double cy, double cz)
{
    const float *p = key.params;
    double *sv = DWQB_Values.v;
    int &settings = DWQB_Header.settings;
    const int opt = GivenValuesOptions, turned = key.turn_mark == '-';
    // The bits of GivenValuesOptions choose which groups come from the library, and the same bits
    // in settings record which were really taken. Calc_Section_Values reads them again to decide
    // what the placement must move.
    if (opt & 0x2) {
        sv[SV_A] = p[4];
        // The model has already been moved by −cy and −cz, so the library's centroid has to follow
        // it.
        sv[SV_YS] = -p[7] - cy, sv[SV_ZS] = -p[6] - cz;
        sv[SV_ALPHA] = std::atan(p[8]);
        sv[SV_I1] = p[13], sv[SV_I2] = p[18];
        sv[SV_W1MAX] = std::fabs(p[15]), sv[SV_W1MIN] = -std::fabs(p[14]);
        sv[SV_W2MAX] = std::fabs(p[20]), sv[SV_W2MIN] = -std::fabs(p[19]);
        settings |= 0x2;
        if (turned) {
            const double ys = sv[SV_YS];
            sv[SV_YS] = -sv[SV_ZS], sv[SV_ZS] = ys;
            const double i1 = sv[SV_I1];
            sv[SV_I1] = sv[SV_I2], sv[SV_I2] = i1;
            // The turn by +90 degrees takes y to z and z to -y: the new z sides
            // are the old y sides, the new y sides the old z sides mirrored.
            const double w16 = sv[SV_W1MAX], w17 = sv[SV_W1MIN], w18 = sv[SV_W2MAX], w19 = sv[SV_W2MIN];
            // With W1 at 100 and −80 and W2 at 30 and −20, the turn gives W1 30 and −20, W2 80 and
            // −100. All four are saved first because the assignments overwrite each other's
            // sources.
            sv[SV_W1MAX] = w18, sv[SV_W1MIN] = w19, sv[SV_W2MAX] = -w17, sv[SV_W2MIN] = -w16;
        }
    }
    if ((opt & 0x10) && p[17] > 0.0f && p[22] > 0.0f) {
        sv[SV_PL34] = p[17], sv[SV_PL35] = p[22];
        settings |= 0x10;
        // A turned profile swaps the pair, unless the placement rotates it as well; then the
        // library order stays.
        if (turned && !(key.placement_flag && key.placement[2] != 0.0)) {
            sv[SV_PL34] = p[22], sv[SV_PL35] = p[17];
        }
    }
    // A library value of 0 counts as absent, and its settings bit is not set by it.
    if ((opt & 0x4) && p[23] > 0.0f)
        sv[SV_IT] = p[23], settings |= 0x4;
    if ((opt & 0x8) && p[24] > 0.0f)
        sv[SV_IW] = p[24], settings |= 0x8;
}

// Closed-form values taken over for a shape given by dimensions.
static void closed_form_given(const DwqbInputKey &key)
{
    const int opt = GivenValuesOptions;
    int flags = 0;
    if (opt & 0x2000) flags |= 2;
    if (opt & 0x4000) flags |= 4;
    if (opt & 0x8000) flags |= 8;
    if (opt & 0x10000) flags |= 0x10;
    if (!flags)
        return;
    double c[CLOSED_FORM_SLOTS];
    if (!Calc_Shape_Closed_Form_Values(key.kind, key.params, flags, c))
        return;
    // Slot 0 reports which groups were obtained. These may be fewer than requested, so the groups
    // below are tested against it and not against flags.
    const int got = static_cast<int>(c[0]);
    double *sv = DWQB_Values.v;
    int &settings = DWQB_Header.settings;
    if (got & 2) {
        sv[SV_PL30] = c[1], sv[SV_PL31] = c[2];
        sv[SV_A] = c[3], sv[SV_YS] = c[4], sv[SV_ZS] = c[5];
        sv[SV_ALPHA] = c[7], sv[SV_I1] = c[8], sv[SV_I2] = c[9];
        sv[SV_W1MAX] = c[10], sv[SV_W1MIN] = c[11], sv[SV_W2MAX] = c[12], sv[SV_W2MIN] = c[13];
        settings |= 0x2;
    }
    if (got & 0x10)
        sv[SV_PL34] = c[14], sv[SV_PL35] = c[15], settings |= 0x10;
    if (got & 4)
        sv[SV_IT] = c[6], settings |= 0x4;
    if (got & 8)
        sv[SV_IW] = c[16], settings |= 0x8;
}

// Step 1 and 2: the key of the request.
static void build_key(DwqbInputKey *key, const double *placement, const SectionRequest *rq, const char *name,
                      const SectionCheckDimensions *dims, FILE *store, FILE *print, std::string *block)
{
    Init_DWQB_Input(key);
    key->kind = rq->kind;
    key->profile_record = rq->record_number;
    // The first four characters of the request's name are a prefix, whose first one may be the '-'
    // of a turned section; a name of four characters or fewer leaves no profile name.
    if (name && std::strlen(name) > 4)
        (void)Copy_Trimmed_String(name + 4, key->name, DWQB_KEY_NAME, 3);
    const size_t used = std::strlen(key->name);
    std::memset(key->name + used, 0, DWQB_KEY_NAME - used);
    key->turn_mark = name && name[0] == '-' ? '-' : ' ';
    if (rq->kind == KIND_TURNED_I)
        key->turn_mark = '-';
    // A placement of three zeros is treated like none, so both give the same key.
    if (placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
        key->placement_flag = 1;
        std::memcpy(key->placement, placement, sizeof key->placement);
    }
    float *p = key->params;
    const float *k = dims ? dims->k : nullptr;
    if (rq->kind < 0) {
        if (k) {
            // The factors take metres to centimetres in the second, fourth and third power: an
            // area of 0.01 becomes 100. The moduli change places and get fixed signs: k[2] =
            // 0.0005 and k[3] = 0.0004 give p[2] = 400 and p[3] = −500.
            p[0] = k[0] * 1e4f, p[1] = k[1] * 1e8f;
            p[2] = std::fabs(k[3] * 1e6f), p[3] = -std::fabs(k[2] * 1e6f);
        }
        return;
    }
    if (rq->kind == KIND_IMPORTED) {
        if (read_store_block(store, key->name, block) < 0) {
            block->clear();
            message(print, "Zeile zu lang im 7K-VANO-Profil.");
        }
        // The section's content is part of its key: a list renumbered
        // since never answers with another section's values.
        key->data_length = static_cast<int>(block->size());
        // Points into the caller's string, which must stay alive and unchanged while the key is
        // compared and copied.
        key->data = key->data_length > 0 ? reinterpret_cast<unsigned char *>(block->data()) : nullptr;
        return;
    }
    if (rq->record_number >= 1) {
        const int cls = Get_Profil_Class(key->name);
        const DwqbInputKey *stored = Get_DWQB_Stored_Input();
        float lib[PROFIL_VALUE_COUNT] = {};
        char code[PROFIL_CODE_SIZE + 1] = {};
        // The same profile as last time takes its values from the stored key and spares the
        // library lookup. Classes 11 and 12 are left out because their key is rewritten below to
        // one given by values.
        if (cls != 11 && cls != 12 && stored->kind == 0 && stored->profile_record == key->profile_record &&
            std::memcmp(stored->name, key->name, DWQB_KEY_NAME) == 0) {
            std::memcpy(p, stored->params, sizeof key->params);
            return;
        }
        (void)Get_Profil_Values(key->name, lib, code);
        if (std::strcmp(code, "ERR") == 0)
            message(print, "Profil nicht bekannt.");
        if (cls == 11 || cls == 12) {
            if (cls == 11)
                bar_values(PARAM_SHAPE_RECTANGLE, key->turn_mark == '-' ? lib[0] : lib[1],
                           key->turn_mark == '-' ? lib[1] : lib[0], p);
            else
                bar_values(PARAM_SHAPE_CIRCLE, lib[0], 0.0, p);
            // From here on the bar is a section given by its values. Calc_Section_Values
            // recognises it by this kind together with a request of another kind.
            key->kind = KEY_KIND_VALUES;
            key->profile_record = 0;
            return;
        }
        for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
            p[i] = lib[i];
        return;
    }
    if ((rq->kind == 11 || rq->kind == 12) && k) {
        if (rq->kind == 11)
            bar_values(PARAM_SHAPE_RECTANGLE, k[1], k[0], p);
        else
            bar_values(PARAM_SHAPE_CIRCLE, k[0], k[1], p);
        key->kind = KEY_KIND_VALUES;
        key->profile_record = 0;
        return;
    }
    (void)Set_Section_Key_Dimensions(rq->kind, p, dims, key->name);
}

// Steps 9 and 10: centring (not imported sections) and the placement.
static void centre_and_place(const DwqbInputKey &key, double *cy, double *cz)
{
    DwqbExportArrays &a = DWQB_Header.arrays;
    const int n = DWQB_Header.n_nodes;
    *cy = *cz = 0.0;
    if (key.kind != KIND_IMPORTED) {
        double y0 = 0, z0 = 0, y1 = 0, z1 = 0;
        (void)Get_DWQB_Section_Extent(&y0, &z0, &y1, &z1);
        *cy = (y0 + y1) / 2, *cz = (z0 + z1) / 2;
        if (key.turn_mark == '-') {
            const double t[3] = {-*cy, -*cz, HALF_PI};
            Transform_DWQB_Model(t);
            for (int i = 0; i < n; ++i) {
                const double y = a.node_y[i], z = a.node_z[i];
                // The export arrays are separate from the model and must get the same movement by
                // hand: shift, then a quarter turn. With the centre at (5, 10), the corner (10,
                // 20) goes to (−10, 5).
                a.node_y[i] = static_cast<float>(-(z - *cz));
                a.node_z[i] = static_cast<float>(y - *cy);
            }
        } else if (*cy != 0.0 || *cz != 0.0) {
            const double t[3] = {-*cy, -*cz, 0.0};
            Transform_DWQB_Model(t);
            for (int i = 0; i < n; ++i) {
                a.node_y[i] = static_cast<float>(a.node_y[i] - *cy);
                a.node_z[i] = static_cast<float>(a.node_z[i] - *cz);
            }
        }
    }
    if (key.placement_flag) {
        Transform_DWQB_Model(key.placement);
        for (int i = 0; i < n; ++i) {
            double y = a.node_y[i], z = a.node_z[i];
            place_point(key.placement, &y, &z);
            a.node_y[i] = static_cast<float>(y), a.node_z[i] = static_cast<float>(z);
        }
    }
}

// Returns 0 on success, otherwise FAILED, IMPORT_FAILED or the code of the step that stopped. The
// results stay in the shared state until the next computation replaces them.
int Calc_Section_Values(const double *placement, const SectionRequest *request, const char *name,
                        const SectionCheckDimensions *dims, int mode, FILE *store, FILE *print)
{
    if (!request)
        return FAILED;
    DwqbInputKey key;
    std::string block;
    build_key(&key, placement, request, name, dims, store, print, &block);
    // Recognises bars turned into given values by build_key. Modes 5 and 6 make given_values use
    // the shear factor 1.5/A instead of p[4] and p[8].
    if (key.kind == KEY_KIND_VALUES && key.profile_record == 0 && request->kind != KEY_KIND_VALUES) {
        if (mode == 1)
            mode = 5;
        else if (mode == 2)
            mode = 6;
    }
    DwqbInputKey *stored = Get_DWQB_Stored_Input();
    SectionValuesBuffer *buf = Get_Section_Values_Buffer();
    // An unchanged key under unchanged options needs no new computation; only the mode is updated.
    // A key that failed before answers FAILED at once, whatever code its first failure had.
    if (stored_options == GivenValuesOptions && Compare_DWQB_Input(&key, stored) == 0) {
        if (!last_ok)
            return FAILED;
        buf->kind = mode;
        return 0;
    }
    // Cleared before any work, so that each early return below leaves the failure on record.
    last_ok = 0;
    // The model is reset first: resetting it forgets the stored key.
    Reset_DWQB_Model();
    (void)Clear_Section_Values_Buffer();
    if (!Copy_DWQB_Input(stored, &key)) {
        // A key copied only in part must not match a later request.
        stored->kind = DWQB_KEY_INVALID;
        return FAILED;
    }
    stored_options = GivenValuesOptions;

    if (key.kind < 0) {
        // Values that cannot be judged make no section.
        for (float v : key.params)
            if (!std::isfinite(v))
                return FAILED;
        // Also catches a request without dimensions, whose parameters are all zero.
        if (!(key.params[0] > 0.0f))
            return FAILED;
        given_values(key, mode);
        last_ok = 1;
        return 0;
    }
    int classified = 0;
    ImportedValues iv{};
    if (key.kind == KIND_IMPORTED) {
        if (!read_imported(block, print, &iv))
            return IMPORT_FAILED;
    } else {
        DWQB_Header.driver[0] = 0;
        (void)Build_Shape_Line_Model(key.profile_record, key.name, key.params, &classified);
        DwqbExportArrays &a = DWQB_Header.arrays;
        for (int i = 0; i < DWQB_Header.n_nodes; ++i)
            a.node_id[i] = i + 1;
        for (int i = 0; i < DWQB_Header.n_lines; ++i) {
            a.line_id[i] = i + 1;
            if (classified) {
                // Each line owns a row of SECBUF_POINTS_PER_ROW points, so line i has its end
                // points at the row's start and 30 further on.
                buf->end_points[i][0] = SECBUF_POINTS_PER_ROW * i;
                buf->end_points[i][1] = SECBUF_POINTS_PER_ROW * i + 30;
            }
        }
        std::memset(DWQB_Header.name, 0, sizeof DWQB_Header.name);
        std::memcpy(DWQB_Header.name, key.name, strnlen(key.name, STORE_NAME_MAX)); // at most 27 characters
    }
    double cy = 0.0, cz = 0.0;
    // Must precede library_given, which needs the centring shift.
    centre_and_place(key, &cy, &cz);
    double *sv = DWQB_Values.v;
    if (key.kind == 0 && key.profile_record >= 1)
        library_given(key, cy, cz);
    else if (key.kind >= 1 && key.kind != KIND_IMPORTED)
        closed_form_given(key);
    else if (key.kind == KIND_IMPORTED) {
        DWQB_Header.settings |= iv.settings;
        if (iv.settings & 0x4) sv[SV_IT] = iv.it;
        if (iv.settings & 0x8) sv[SV_IW] = iv.iw;
        if (iv.settings & 0x20) {
            sv[SV_IW_C] = iv.iw_c, sv[SV_YM] = iv.ym, sv[SV_ZM] = iv.zm;
            sv[SV_W9] = iv.w9, sv[SV_SECT1] = iv.sect1, sv[SV_SECT2] = iv.sect2;
        }
    }
    if (key.placement_flag) {
        const int settings = DWQB_Header.settings;
        // The values taken over describe the section before its placement, so they are moved along
        // with the model. Values not taken over are left alone, since the computation below finds
        // them from the model already placed.
        if (settings & 0x2)
            place_point(key.placement, &sv[SV_YS], &sv[SV_ZS]);
        if (settings & 0x20)
            place_point(key.placement, &sv[SV_YM], &sv[SV_ZM]);
        if (settings & 0x22)
            sv[SV_ALPHA] += key.placement[2];
    }
    if (const int rc = Calc_DWQB_Results(); rc > 0)
        return rc;
    if (const int rc = Fill_Section_Values_Buffer(); rc > 0)
        return rc;
    // Sections classified while their model was built skip this step. Unlike the two before it, it
    // stops on negative codes too.
    if (!classified) {
        if (const int rc = Export_DWQB_Line_Classes(); rc != 0)
            return rc;
    }
    buf->kind = mode;
    last_ok = 1;
    return 0;
}

int Calc_Section_Values_No_Offset(const SectionRequest *request, const char *name, const SectionCheckDimensions *dims,
                                  int mode, FILE *store, FILE *print)
{
    return Calc_Section_Values(nullptr, request, name, dims, mode, store, print);
}

// Here success is 1 and failure 0, the reverse of Calc_Section_Values.
int Calc_Request_Section_Values(const double *placement, const SectionRequest *request,
                                const SectionCheckDimensions *dims, const char *name, int mode)
{
    if (!request)
        return 0;
    // Only imported sections need the store. If it cannot be opened, the block stays empty and the
    // computation fails in read_imported.
    FILE *store = request->kind == KIND_IMPORTED ? Open_VANO_EIN("r") : nullptr;
    const int rc = Calc_Section_Values(placement, request, name, dims, mode, store, nullptr);
    if (store)
        std::fclose(store);
    return rc == 0 ? 1 : 0;
}

int Calc_Section_Definition_Values(const SectionDefinition *def, double x, const double *placement, int mode)
{
    if (!def)
        return 0;
    SectionRequest request{};
    SectionCheckDimensions dims{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    // The request, dimensions and name are local and are only needed until the computation
    // returns.
    if (!Make_Section_Request(def, &request, &dims, x, name))
        return 0;
    return Calc_Request_Section_Values(placement, &request, &dims, name, mode);
}
