// Extended partial-internal-forces method for general thin-walled sections:
// what is handed to the evaluator of the solver's callback table, the list of
// line rows it hands back, and the print texts of its results.
#include "kvixextr/seccheck/tsvgen.h"
#include "kvixextr/seccheck/sectext.h"

#include <cmath>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/profil/profil.h"
#include "vyrlib/vyrmem.h"

namespace {

// Factor applied to I_T times length squared before comparison with I_w. At the record length of
// 100 cm it comes to 0.0041667, so with I_T = 240 cm⁴ any I_w up to 1.0 cm⁶ counts as negligible.
const double WARPING_TEST = 4.1666666666666667e-7;
const double DEGREES = 57.29577951308232;
const char SYM_ALPHA[] = "\xBA", SYM_SIGMA[] = "\xCC", SYM_TAU[] = "\xD6", SYM_DELTA[] = "\xA3";

// The first bit is also set by apply_warping_test itself; the second only blocks that test, so
// warping stays in whatever the stiffness values say.
enum { CODE_NO_WARPING = 0x1, CODE_KEEP_WARPING = 0x4 };

// Everything is zeroed, including the state bits that steer the printing; u_pl starts at -1 so
// that a result never computed differs from a utilisation of 0.
void clear_result(TsvExResult *r)
{
    std::memset(r, 0, sizeof *r);
    r->u_pl = -1.0;
}

// The section record of the current section values (length 100).
TsvExSection section_record(int code)
{
    // Reads the shared DWQB_Values, so the record describes whichever section was calculated last;
    // the wanted section must be calculated before this is called.
    const double *v = DWQB_Values.v;
    TsvExSection s = {};
    s.code = code;
    s.alpha = v[SV_ALPHA];
    s.y_s = v[SV_YS];
    s.z_s = v[SV_ZS];
    s.y_m = v[SV_YM];
    s.z_m = v[SV_ZM];
    s.length = 100.0;
    return s;
}

// Sets bit 0 when warping torsion is negligible for the record's length.
void apply_warping_test(TsvExSection *s)
{
    // Either bit means the decision has already been made, by the caller or by an earlier pass,
    // and the code is left as it is.
    if (s->code & (CODE_NO_WARPING | CODE_KEEP_WARPING)) return;
    if (WARPING_TEST * DWQB_Values.v[SV_IT] * s->length * s->length >= DWQB_Values.v[SV_IW]) s->code |= CODE_NO_WARPING;
}

// Forces and a design strength the evaluator can judge: all finite, the
// strength positive.
bool can_judge(const TsvForces *f, const TsvStrength *s)
{
    // NaN and infinity are rejected here, before any handle is requested. f_y_k only has to be
    // finite, while f_y_d must also be greater than zero.
    const double v[10] = {f->n, f->v_y, f->v_z, f->t_t, f->m_y, f->m_z, f->t_w, f->b, s->f_y_k, s->f_y_d};
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return s->f_y_d > 0.0;
}

// Hands the forces to the evaluator with the record (already tested).
int evaluate(int handle, const TsvForces *forces, const TsvStrength *strength, TsvExSection *section,
             TsvExResult *result, TsvExLines **lines)
{
    double f[2] = {strength->f_y_k, strength->f_y_d};
    // Set before the call, because Append_TSV_Ex_Result prints the line tables only for results
    // with this bit. The warping test must also come first, since the evaluator receives the
    // record with its final code.
    result->state |= TSV_EX_STATE_EVALUATED;
    apply_warping_test(section);
    return Call_DWQB_Ops_Evaluate(handle, section, forces, f, result, lines);
}

// A request without a section model (negative kind) has nothing to check.
int qualifies(const SectionRequest *request, const char *name)
{
    // Kind 99 passes without a look at the name. Kind 0 is decided by the profile class found from
    // the name, the remaining non-negative kinds by their own number.
    if (request->kind == 99) return 1;
    if (request->kind < 0) return 0;
    if (request->kind == 0) {
        const char *p = name;
        // Skips the first four characters of the name but stops at the terminator, so a name of
        // two characters yields an empty string instead of a read past its end.
        for (int i = 0; i < 4 && *p; i++) p++;
        const int cls = Get_Profil_Class(p);
        return cls != 11 && cls != 12;
    }
    return request->kind != 11 && request->kind != 12;
}

// Both formats have the same width, so the columns line up with or without a letter: id 7 with
// letter 1 gives "  7b:  ", with a negative letter "  7:   ".
void print_label(std::string *text, const char *in, const TsvExLineRow *row)
{
    if (row->letter >= 0)
        Append_Check_Text(text, "%s%3d%c:  ", in, row->id, 'a' + row->letter);
    else
        Append_Check_Text(text, "%s%3d:   ", in, row->id);
}

} // namespace

int Check_TSV_Ex_Applicable(const SectionRequest *request, int enabled, const char *name)
{
    if (!Is_DWQB_Outline_Mode() || !request || !enabled || !name) return 0;
    return qualifies(request, name);
}

// Returns 5 when the section is prepared for the check and 2 when it is not applicable. The two
// block values are zeroed before the section is judged, so a rejected section does not keep ones
// from an earlier call.
int Set_TSV_Ex_Section_Parts(const int *options, const SectionRequest *request, SectionCheckData *data,
                             const char *name)
{
    if (!Is_DWQB_Outline_Mode() || !request || !data || !name) return 2;
    float *block = Get_TSV_Ex_Part_Block(request, data);
    block[0] = block[1] = 0.0f;
    if (!qualifies(request, name)) return 2;
    block[0] = block[1] = 1.0f;
    // Only the low 20 bits of the options are kept, e.g. 0x300001 becomes 0x00001; a null pointer
    // counts as 0. Calc_TSV_Ex_Section later takes its record code from this part code.
    Set_TSV_Ex_Part_Code(request, data, ((options ? *options : 0) & 0xFFFFF) | PART_CODE_GIVEN);
    return 5;
}

// The result is cleared before the inputs are checked, so a return of 0 for bad forces or a
// missing handle leaves u_pl at -1 and no state bits.
int Calc_TSV_Ex_Result(const TsvForces *forces, const TsvStrength *strength, const TsvExSection *section,
                       TsvExResult *result, TsvExLines **lines)
{
    if (!result) return 0;
    clear_result(result);
    if (!forces || !strength || !can_judge(forces, strength)) return 0;
    const int handle = Calc_DWQB_Ops_Result(&strength->f_y_d);
    if (!handle) return 0;
    // Works on a copy, as the warping test may set a bit in the code and the caller's record must
    // not change.
    TsvExSection s = section ? *section : section_record(0);
    return evaluate(handle, forces, strength, &s, result, lines);
}

// Differs from Calc_TSV_Ex_Result in the record alone: it is always built from the current section
// values, with the code stored for this request instead of 0.
int Calc_TSV_Ex_Section(const TsvForces *forces, const TsvStrength *strength, const SectionRequest *request,
                        SectionCheckData *data, int, TsvExResult *result, TsvExLines **lines)
{
    if (!result) return 0;
    clear_result(result);
    if (!forces || !strength || !can_judge(forces, strength)) return 0;
    const int handle = Calc_DWQB_Ops_Result(&strength->f_y_d);
    if (!handle) return 0;
    TsvExSection s = section_record(Get_TSV_Ex_Part_Code(request, data));
    return evaluate(handle, forces, strength, &s, result, lines);
}

int Print_TSV_Ex_Section_Lines(FILE *file, int, const char *indent)
{
    if (!file) return 0;
    const char *in = indent ? indent : "";
    const TsvStrength strength = {23.5, 23.5};
    const int handle = Calc_DWQB_Ops_Result(&strength.f_y_d);
    if (!handle) return 0;
    TsvExSection s = section_record(0);
    TsvForces forces = {};
    forces.n = 100.0;
    TsvExResult result;
    clear_result(&result);
    TsvExLines *lines = nullptr;
    if (!evaluate(handle, &forces, &strength, &s, &result, &lines) || !lines) {
        // The evaluator may have handed back a list even though it failed, so it is released here
        // too; a null list is accepted.
        Free_TSV_Ex_Lines(lines);
        return 0;
    }
    std::fprintf(file, " %sLinien des Querschnitts:\n", in);
    for (int i = 0; i < lines->count; i++) {
        const TsvExLineRow *r = &lines->rows[i];
        if (r->letter >= 0)
            std::fprintf(file, " %s%3d%c:  ", in, r->id, 'a' + r->letter);
        else
            std::fprintf(file, " %s%3d:   ", in, r->id);
        std::fprintf(file,
                     "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = %.2f cm,  %s = "
                     "%.2f °\n",
                     r->y_s, r->z_s, r->w_s, r->thickness, r->width, SYM_ALPHA, r->angle * DEGREES);
    }
    Free_TSV_Ex_Lines(lines);
    return 1;
}

// The two halves depend on separate state bits: the line tables need EVALUATED and a list, the
// load factor and utilisation need VALID. A result can therefore print either one alone.
void Append_TSV_Ex_Result(std::string *text, const char *indent, const TsvForces *forces, const TsvExResult *result,
                          const TsvExLines *lines)
{
    if (!text || !result)
        return;
    const char *in = indent ? indent : "";
    // An empty list gets only the heading of the utilisations.
    if ((result->state & TSV_EX_STATE_EVALUATED) && lines) {
        if (lines->count > 0) {
            // Moments are held in kN·cm and printed in kN·m, hence the factor 0.01: 2500 appears
            // as 25.00. Forces are printed unscaled.
            Append_Check_Text(
                text, "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n",
                in, result->m_y * 0.01, result->m_z * 0.01, result->v_y, result->v_z);
            Append_Check_Text(text, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", in);
        }
        for (int i = 0; i < lines->count; i++) {
            const TsvExLineRow *r = &lines->rows[i];
            print_label(text, in, r);
            // Rows of kind 1 are welds: they show no N, My or Mz here, and in the second table
            // only the shear utilisation, which is then also the total.
            if (r->kind == 1)
                Append_Check_Text(text, "Schweissnaht:");
            else
                Append_Check_Text(text, "N = %.2f,  My = %.2f,  Mz = %.2f,", r->n, r->m_y * 0.01, r->m_z * 0.01);
            Append_Check_Text(text, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", r->v_y, r->v_z, r->t * 0.01);
        }
        Append_Check_Text(text, "%sAusnutzungen der Linien des Querschnitts\n", in);
        for (int i = 0; i < lines->count; i++) {
            const TsvExLineRow *r = &lines->rows[i];
            print_label(text, in, r);
            if (r->kind == 1)
                Append_Check_Text(text, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n", SYM_TAU, r->u);
            else
                Append_Check_Text(text, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n", SYM_SIGMA, r->u_sigma,
                                  SYM_TAU, r->u_tau, r->u);
        }
    }
    if (result->state & TSV_EX_STATE_VALID) {
        Append_Check_Text(text, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n", in, result->f_pl);
        if (result->state & TSV_EX_STATE_WARPING) {
            // The imbalance is the applied bimoment scaled to the limit load minus the one
            // reached, converted from cm² to m². With b = 20000, f_pl = 1.5 and a result of 25000
            // it prints 0.500. Without forces b counts as 0.
            const double b = forces ? forces->b : 0.0;
            Append_Check_Text(text, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n", in,
                              SYM_DELTA, (b * result->f_pl - result->b) * 0.0001);
            Append_Check_Text(text, "%sAusnutzung", in);
            Append_Check_Text(text, " (ohne Verwölbungsgleichgewicht)");
        } else {
            Append_Check_Text(text, "%sAusnutzung", in);
        }
        Append_Check_Text(text, ":  U╬\\pl╬r = %.3f\n", result->u_pl);
    }
}

int Print_TSV_Ex_Result(FILE *file, int, const char *indent, const TsvForces *forces, const TsvExResult *result,
                        const TsvExLines *lines)
{
    if (!file || !result)
        return 0;
    std::string text;
    Append_TSV_Ex_Result(&text, indent, forces, result, lines);
    return Write_Check_Text(file, text);
}

// Makes room for count rows and creates the list if none is passed. Only the capacity changes;
// setting the row count is up to the caller. Growth is exact, not in steps, and may move the rows,
// so pointers from Find_TSV_Ex_Line must be fetched again afterwards.
TsvExLines *Ensure_TSV_Ex_Lines(TsvExLines *lines, int count)
{
    TsvExLines *l = lines;
    if (!l) {
        l = static_cast<TsvExLines *>(Alloc_Block(__FILE__, __LINE__, "tsv_ex", sizeof(TsvExLines)));
        if (!l) return nullptr;
        l->rows = nullptr;
        l->count = 0;
        l->capacity = 0;
    }
    if (l->capacity < count) {
        void *p = Realloc_Block(__FILE__, __LINE__, "tsv_ex", l->rows, static_cast<size_t>(count) * sizeof(TsvExLineRow));
        if (!p) {
            // Only a header created in this call is released. A list passed in still belongs to
            // the caller, who must keep the old pointer until the return value is known not to be
            // null.
            if (!lines) Free_Block(__FILE__, __LINE__, "tsv_ex", l);
            return nullptr;
        }
        l->rows = static_cast<TsvExLineRow *>(p);
        l->capacity = count;
    }
    return l;
}

void Free_TSV_Ex_Lines(TsvExLines *lines)
{
    if (!lines) return;
    // The rows go first, because their pointer is stored in the header.
    if (lines->rows) Free_Block(__FILE__, __LINE__, "tsv_ex", lines->rows);
    Free_Block(__FILE__, __LINE__, "tsv_ex", lines);
}

// Compares the id without the letter, so among rows that share an id the first is returned. The
// pointer leads into the list's own array and ends with it.
TsvExLineRow *Find_TSV_Ex_Line(TsvExLines *lines, int id)
{
    if (!lines || !lines->rows) return nullptr;
    for (int i = 0; i < lines->count; i++)
        if (lines->rows[i].id == id) return &lines->rows[i];
    return nullptr;
}
