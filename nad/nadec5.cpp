// The EN 1995 part of a national-annex set: defaults, the German values,
// and its block written, read, compared and copied.
#include "nad/nadec5.h"

#include <initializer_list>

#include "nad/nadfmt.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"

// Holds the timber design values of a set as one flat record and moves them to and from a
// versioned text block. Reading starts from the recommended values in a scratch record, takes the
// fields that the block's version holds, derives some German rules from the national code and
// hands the record over only when all went well. Writing puts out the newest version, whatever
// version the record came from. The order of values in the writer and in the reader must match,
// because the block has no field names. Comparison is exact and passes over records of old
// versions.
static const int NAD_EC5_VERSION = 17;

// Clears the record before setting values, so a switch not named below, such as use_na1 or na21,
// starts at 0. Returns p even when it is null, which lets Init_NAD_EC5_DE test the result.
NadEC5Params *Init_NAD_EC5(NadEC5Params *p)
{
    if (!p)
        return p;
    *p = NadEC5Params{};
    p->national_code = 0;
    p->version = NAD_EC5_VERSION;
    p->gamma_M_lvl = 1.20;
    p->gamma_M_particle = 1.30;
    p->gamma_M_hard_fibre = 1.30;
    p->gamma_M_medium_fibre = 1.30;
    p->gamma_M_mdf = 1.30;
    p->gamma_M_soft_fibre = 1.30;
    p->gamma_M_connections = 1.30;
    p->gamma_M_punched_plates = 1.25;
    p->gamma_M_steel = 1.30;
    p->gamma_M_gypsum = 1.30;
    p->aux_flag_2 = 1;
    p->gamma_M_solid = 1.30;
    p->gamma_M_glulam = 1.25; // Table 2.3
    p->gamma_M_accidental = 1.00;
    p->gamma_M_fire = 1.00;
    // The first index runs over five rows, the second over three columns. The file holds the table
    // the other way round, one line per column: k_mod[4][2] = 0.90 is the last number of the third
    // line.
    static const double k_mod[5][3] = {
        {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65},
        {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
    for (int i = 0; i < 5; i++)
        for (int k = 0; k < 3; k++)
            p->k_mod[i][k] = k_mod[i][k];
    p->k_def[0] = 0.60;
    p->k_def[1] = 0.80;
    p->k_def[2] = 2.00;
    // First index the kind of limit, second the span, as in the loops of read_block. The second
    // span has half the value of the first: 300 and 150, 200 and 100.
    p->deflection_limit[0][0] = 300;
    p->deflection_limit[0][1] = 150;
    p->deflection_limit[1][0] = 200;
    p->deflection_limit[1][1] = 100;
    p->deflection_limit[2][0] = 300;
    p->deflection_limit[2][1] = 150;
    p->kcr_option = 1;
    p->wnet_option = 1;
    p->kcr_timber = 0.67;
    p->kcr_other = 1.00;
    p->k_shape_factor = 0.15;
    p->k_shape_max = 2.0;
    p->ltb_factor = 1.0;
    p->gamma_M_clt = 1.30;
    return p;
}

// Overrides only what differs from the recommended values. gamma_M_solid, for instance, is already
// 1.30, and gamma_M_punched_plates stays 1.25.
NadEC5Params *Init_NAD_EC5_DE(NadEC5Params *p)
{
    if (!Init_NAD_EC5(p))
        return p;
    p->national_code = 1;
    // DIN EN 1995-1-1/NA 2.4.1: 1.3 for timber, every wood-based product and
    // connections.
    p->gamma_M_glulam = 1.30;
    p->gamma_M_lvl = 1.30;
    // read_block gives these four switches and the two shape values below to older blocks with a
    // nonzero national code. A change here has to be repeated there.
    p->na21 = p->na20 = p->na8_1_6 = p->na7 = 1;
    p->k_shape_factor = 0.05;
    p->k_shape_max = 1.3;
    return p;
}

void Set_NAD_EC5_Code(NadEC5Params *p, int national_code)
{
    if (p)
        p->national_code = national_code;
}

// A failed write clears ok, and the remaining output is then skipped, so nothing is written behind
// a gap. Values are grouped by the version that introduced them, and a new value belongs at the
// end, with a higher version number.
WriteResult Write_NAD_EC5(FILE *f, const NadEC5Params *p)
{
    if (!f || !p)
        return WRITE_FAILED;
    int ok = 1;
    auto put = [&](int n) {
        if (n < 0)
            ok = 0;
    };
    put(std::fprintf(f, " %d\n", NAD_EC5_VERSION));
    if (ok) put(std::fprintf(f, " %d\n", p->national_code));
    if (ok) put(std::fprintf(f, " %d\n", p->use_na1));
    // Place kept for the version 1 fields, which read_block skips. The flag is the inverse of
    // kcr_option: with option 1 and factors 0.67 and 1.00 the line is 0, 0.67, 0.67, 1.00. The
    // values read back are those written further down.
    if (ok) put(std::fprintf(f, " %d %lf %lf %lf\n", p->kcr_option == 0 ? 1 : 0, p->kcr_timber,
                             p->kcr_timber, p->kcr_other));
    if (ok) put(std::fprintf(f, " %d\n", p->use_na11));
    // gamma_M_solid and gamma_M_glulam fill their old places here; read_block takes them from the
    // version 7 line below, where they have two decimals.
    if (ok) put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", p->gamma_M_solid, p->gamma_M_glulam,
                             p->gamma_M_lvl, p->gamma_M_particle, p->gamma_M_hard_fibre,
                             p->gamma_M_medium_fibre));
    if (ok) put(std::fprintf(f, " %lf %lf %lf %lf %lf\n", p->gamma_M_mdf, p->gamma_M_soft_fibre,
                             p->gamma_M_connections, p->gamma_M_punched_plates,
                             p->gamma_M_accidental));
    if (ok) put(std::fprintf(f, " %lf %lf\n", p->gamma_M_steel, p->gamma_M_gypsum));
    if (ok) put(std::fprintf(f, " %d\n", p->use_na4));
    if (ok) put(std::fprintf(f, " %d\n", p->use_na15));
    if (ok) put(std::fprintf(f, " %d\n", p->threaded_rods_na));
    if (ok) put(std::fprintf(f, " %d %d\n", p->ltb_na, p->fastener_simplified_na));
    if (ok) put(std::fprintf(f, " %d %.2f %.2f %.2f\n", p->aux_flag_1, p->gamma_M_solid,
                             p->gamma_M_glulam, p->gamma_M_accidental));
    // One line per column of k_mod with its five rows, the order in which read_block loops.
    for (int sc = 0; sc < 3 && ok; sc++)
        put(std::fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", p->k_mod[0][sc], p->k_mod[1][sc],
                         p->k_mod[2][sc], p->k_mod[3][sc], p->k_mod[4][sc]));
    if (ok) put(std::fprintf(f, " %.2f %.2f %.2f\n", p->k_def[0], p->k_def[1], p->k_def[2]));
    // No line end here: the line runs on through the kcr values and ends after gamma_M_fire. With
    // the recommended values it reads 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00.
    for (int span = 0; span < 2 && ok; span++)
        put(std::fprintf(f, " %.0f %.0f %.0f", p->deflection_limit[0][span],
                         p->deflection_limit[1][span], p->deflection_limit[2][span]));
    if (ok) put(std::fprintf(f, " %d %.2f %.2f", p->kcr_option, p->kcr_timber, p->kcr_other));
    if (ok) put(std::fprintf(f, " %d", p->wnet_option));
    if (ok) put(std::fprintf(f, " %d %.2f\n", p->aux_flag_2, p->gamma_M_fire));
    // The order is that of versions 11, 12, 13 and 14, one switch each.
    for (int sw : {p->na21, p->na20, p->na8_1_6, p->na7})
        if (ok)
            put(std::fprintf(f, " %d  \n", sw));
    // Two values of version 15 and one of version 16 share this line.
    if (ok) put(std::fprintf(f, " %f %f %f\n", p->k_shape_factor, p->k_shape_max, p->ltb_factor));
    if (ok) put(std::fprintf(f, " %lf \n", p->gamma_M_clt));
    return Write_Ok_If(ok && !std::ferror(f));
}

namespace {

// Reads a value and drops it, so that the next reading starts at the right place.
void skip_int(NadIn *in)
{
    int x;
    Nad_Get_Int(in, &x);
}

void skip_double(NadIn *in)
{
    double x;
    Nad_Get_Double(in, &x);
}

// Reads the block into s (reset values); NAD_READ_*.
NadReadResult read_block(FILE *f, NadEC5Params *s)
{
    // The second member is the ok flag. The readings below are not checked singly; the flag is
    // tested once, after the last of them.
    NadIn in = {f, 1};
    int v = 0;
    // Gets the version and the national code, with the newest version allowed as the limit. Any
    // result but NAD_READ_OK goes straight to the caller.
    NadReadResult opened = Nad_Get_Opening(&in, &v, &s->national_code, NAD_EC5_VERSION);
    if (opened != NAD_READ_OK)
        return opened;
    s->version = v;
    // A version 0 block holds one number here that has no field in the record.
    if (v == 0)
        skip_double(&in);
    if (v >= 1) {
        Nad_Get_Int(&in, &s->use_na1);
        skip_int(&in); // kcr flag and factors, also held further on
        skip_double(&in);
        skip_double(&in);
        skip_double(&in);
    }
    if (v >= 2)
        Nad_Get_Int(&in, &s->use_na11);
    if (v >= 3) {
        skip_double(&in); // solid and glulam, also held further on
        skip_double(&in);
        Nad_Get_Double(&in, &s->gamma_M_lvl);
        Nad_Get_Double(&in, &s->gamma_M_particle);
        Nad_Get_Double(&in, &s->gamma_M_hard_fibre);
        Nad_Get_Double(&in, &s->gamma_M_medium_fibre);
        Nad_Get_Double(&in, &s->gamma_M_mdf);
        Nad_Get_Double(&in, &s->gamma_M_soft_fibre);
        Nad_Get_Double(&in, &s->gamma_M_connections);
        Nad_Get_Double(&in, &s->gamma_M_punched_plates);
        skip_double(&in); // accidental, also held further on
        Nad_Get_Double(&in, &s->gamma_M_steel);
        Nad_Get_Double(&in, &s->gamma_M_gypsum);
        Nad_Get_Int(&in, &s->use_na4);
    }
    if (v >= 4)
        Nad_Get_Int(&in, &s->use_na15);
    if (v >= 5)
        Nad_Get_Int(&in, &s->threaded_rods_na);
    if (v >= 6) {
        Nad_Get_Int(&in, &s->ltb_na);
        Nad_Get_Int(&in, &s->fastener_simplified_na);
    }
    // The largest step: 1 flag, 3 factors, 15 k_mod, 3 k_def and 6 deflection values, 28 in all.
    // One too few or too many would shift everything read after it.
    if (v >= 7) {
        Nad_Get_Int(&in, &s->aux_flag_1);
        Nad_Get_Double(&in, &s->gamma_M_solid);
        Nad_Get_Double(&in, &s->gamma_M_glulam);
        Nad_Get_Double(&in, &s->gamma_M_accidental);
        for (int sc = 0; sc < 3; sc++)
            for (int ld = 0; ld < 5; ld++)
                Nad_Get_Double(&in, &s->k_mod[ld][sc]);
        Nad_Get_Doubles(&in, s->k_def, 3);
        // The span is the outer loop, so the three kinds for the first span come before those for
        // the second.
        for (int span = 0; span < 2; span++)
            for (int kind = 0; kind < 3; kind++)
                Nad_Get_Double(&in, &s->deflection_limit[kind][span]);
    }
    if (v >= 8) {
        Nad_Get_Int(&in, &s->kcr_option);
        Nad_Get_Double(&in, &s->kcr_timber);
        Nad_Get_Double(&in, &s->kcr_other);
    }
    if (v >= 9)
        Nad_Get_Int(&in, &s->wnet_option);
    if (v >= 10) {
        Nad_Get_Int(&in, &s->aux_flag_2);
        Nad_Get_Double(&in, &s->gamma_M_fire);
    }
    if (v >= 11)
        Nad_Get_Int(&in, &s->na21);
    if (v >= 12)
        Nad_Get_Int(&in, &s->na20);
    if (v >= 13)
        Nad_Get_Int(&in, &s->na8_1_6);
    if (v >= 14)
        Nad_Get_Int(&in, &s->na7);
    if (v >= 15) {
        Nad_Get_Double(&in, &s->k_shape_factor);
        Nad_Get_Double(&in, &s->k_shape_max);
    }
    if (v >= 16)
        Nad_Get_Double(&in, &s->ltb_factor);
    if (v >= 17)
        Nad_Get_Double(&in, &s->gamma_M_clt);
    // Must come before the rules below, which rely on a version and a national code that were
    // really read.
    if (!in.ok)
        return NAD_READ_FAILED;

    // Rules of the German annex that older blocks do not hold follow from
    // the national code.
    const int german = s->national_code != 0;
    // Any nonzero national code counts as German here. A version 12 block with code 1 keeps the
    // na21 and na20 it holds, and gets na8_1_6 and na7 as 1, k_shape_factor 0.05 and k_shape_max
    // 1.3. ltb_factor and gamma_M_clt do not depend on the code and keep their recommended values.
    if (v < 11)
        s->na21 = german;
    if (v < 12)
        s->na20 = german;
    if (v < 13)
        s->na8_1_6 = german;
    if (v < 14)
        s->na7 = german;
    if (v < 15) {
        s->k_shape_factor = german ? 0.05 : 0.15;
        s->k_shape_max = german ? 1.3 : 2.0;
    }
    return NAD_READ_OK;
}

} // namespace

// With in_section nonzero no title is searched, so the stream must already stand at the block's
// version number. After NAD_READ_ABSENT the record has been replaced, while after a failure or a
// newer version it is as before.
NadReadResult Read_NAD_EC5(FILE *f, NadEC5Params *p, int in_section)
{
    if (!f || !p)
        return NAD_READ_FAILED;
    NadEC5Params s;
    Init_NAD_EC5(&s);
    if (!in_section &&
        Find_NAD_Section(f, " EC5 Parameter", "#NAD", nullptr) != NAD_SECTION_FOUND) {
        // An entry without EC5 part gets the recommended values.
        *p = s;
        // The record handed over has the newest version and code 0, so unlike an absent EC3 part
        // it does take part in comparisons.
        return NAD_READ_ABSENT;
    }
    NadReadResult r = read_block(f, &s);
    if (nad_verbose) {
        if (r == NAD_READ_OK)
            std::printf(" EC5: version=%2d  (ok)\n", s.version);
        else
            std::printf(" EC5:              (failed)\n");
    }
    if (r == NAD_READ_OK)
        *p = s;
    return r;
}

DiffResult Compare_NAD_EC5(const NadEC5Params *a, const NadEC5Params *b)
{
    if (!a || !b)
        return DIFF_FOUND;
    // Tested before anything else: with one record older than version 10, even different national
    // codes give no difference.
    if (a->version < 10 || b->version < 10)
        return DIFF_NONE;
    // Everything but the version, aux_flag_2 and the fire factor, exactly.
    const NadEC5Params &x = *a, &y = *b;
    // The two lists are compared by position, so a new field must go into both at the same place.
    // The same holds for the lists of doubles below.
    const int ints_x[] = {x.national_code, x.use_na1, x.use_na11, x.use_na4, x.use_na15,
                          x.threaded_rods_na, x.ltb_na, x.fastener_simplified_na,
                          x.aux_flag_1, x.kcr_option, x.wnet_option, x.na20, x.na21,
                          x.na8_1_6, x.na7};
    const int ints_y[] = {y.national_code, y.use_na1, y.use_na11, y.use_na4, y.use_na15,
                          y.threaded_rods_na, y.ltb_na, y.fastener_simplified_na,
                          y.aux_flag_1, y.kcr_option, y.wnet_option, y.na20, y.na21,
                          y.na8_1_6, y.na7};
    for (unsigned i = 0; i < sizeof ints_x / sizeof ints_x[0]; i++)
        if (ints_x[i] != ints_y[i])
            return DIFF_FOUND;
    const double dx[] = {x.gamma_M_lvl, x.gamma_M_particle, x.gamma_M_hard_fibre,
                         x.gamma_M_medium_fibre, x.gamma_M_mdf, x.gamma_M_soft_fibre,
                         x.gamma_M_connections, x.gamma_M_punched_plates, x.gamma_M_steel,
                         x.gamma_M_gypsum, x.gamma_M_solid, x.gamma_M_glulam,
                         x.gamma_M_accidental, x.kcr_timber, x.kcr_other, x.k_shape_factor,
                         x.k_shape_max, x.ltb_factor, x.gamma_M_clt};
    const double dy[] = {y.gamma_M_lvl, y.gamma_M_particle, y.gamma_M_hard_fibre,
                         y.gamma_M_medium_fibre, y.gamma_M_mdf, y.gamma_M_soft_fibre,
                         y.gamma_M_connections, y.gamma_M_punched_plates, y.gamma_M_steel,
                         y.gamma_M_gypsum, y.gamma_M_solid, y.gamma_M_glulam,
                         y.gamma_M_accidental, y.kcr_timber, y.kcr_other, y.k_shape_factor,
                         y.k_shape_max, y.ltb_factor, y.gamma_M_clt};
    // No tolerance, unlike the EC3 comparison: 1.30 against 1.30001 is a difference here.
    for (unsigned i = 0; i < sizeof dx / sizeof dx[0]; i++)
        if (dx[i] != dy[i])
            return DIFF_FOUND;
    for (int i = 0; i < 5; i++)
        for (int k = 0; k < 3; k++)
            if (x.k_mod[i][k] != y.k_mod[i][k])
                return DIFF_FOUND;
    // k_def and the first index of deflection_limit both have three entries, so one loop serves
    // both.
    for (int i = 0; i < 3; i++) {
        if (x.k_def[i] != y.k_def[i])
            return DIFF_FOUND;
        for (int k = 0; k < 2; k++)
            if (x.deflection_limit[i][k] != y.deflection_limit[i][k])
                return DIFF_FOUND;
    }
    return DIFF_NONE;
}

// The version of dst stays, so a copy into a record older than version 10 is still passed over by
// Compare_NAD_EC5.
void Copy_NAD_EC5(NadEC5Params *dst, const NadEC5Params *src)
{
    Nad_Copy_Keeping_Version(dst, src);
}
