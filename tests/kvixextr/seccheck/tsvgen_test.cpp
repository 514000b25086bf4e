// The general partial-internal-forces method: what goes to the evaluator of
// the solver's callback table, what comes back, and the print texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/kvixextr/dwqb/dwqbfix.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/seccheck/tsvgen.h"
#include "tests/testutil.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tsvgen_test { namespace {

using namespace dwqbfix;

namespace {

// A stand-in evaluator: it keeps what it was handed and answers with a fixed
// result and two line rows.
struct Seen {
    // Counts refused calls too, since evaluate raises it before it looks at the handle or the
    // answer.
    int calls = 0;
    // Held as a copy, so the tests can look at the record after the call without relying on the
    // caller's memory.
    TsvExSection section = {};
    double f_y_d = 0.0;
    double n = 0.0;
    // Set to 0, it makes evaluate refuse after it has noted its input, leaving result and lines
    // untouched.
    int answer = 1;
};

// Gives the fixed handle 7 for a positive first key value; evaluate accepts no other handle, so an
// answer of 1 also shows that this handle was passed on.
int compute(const double *key, void *)
{
    return *key > 0.0 ? 7 : 0;
}

int evaluate(int handle, const void *section, const void *forces, double *strength, void *result, const void *lines,
             void *user)
{
    Seen *s = static_cast<Seen *>(user);
    s->calls++;
    s->section = *static_cast<const TsvExSection *>(section);
    // The second strength value is the one noted: for {23.5, 21.36} this is 21.36.
    s->f_y_d = strength[1];
    s->n = static_cast<const TsvForces *>(forces)->n;
    if (handle != 7 || !s->answer) return 0;
    TsvExResult *r = static_cast<TsvExResult *>(result);
    // The bits are added to the state handed in, so whatever the caller has already set there
    // survives.
    r->state |= TSV_EX_STATE_VALID | TSV_EX_STATE_WARPING;
    r->f_pl = 2.5;
    r->u_pl = 0.4;
    r->b = 1000.0;
    r->m_y = 12345.0;
    r->v_z = 50.0;
    // Behind the const void pointer lies the address of the caller's list pointer; it is null when
    // the caller wants no rows.
    TsvExLines **out = static_cast<TsvExLines **>(const_cast<void *>(lines));
    if (out) {
        // The list may still be null here, and Ensure then creates it, which is why the pointer is
        // written back after the rows are filled.
        TsvExLines *l = Ensure_TSV_Ex_Lines(*out, 2);
        if (!l) return 0;
        // Ensure is asked only for room; the number of valid rows is set here.
        l->count = 2;
        // Cleared first, so that the values not set below print as 0.00.
        l->rows[0] = TsvExLineRow{};
        l->rows[0].id = 3;
        l->rows[0].letter = 1;
        l->rows[0].y_s = 1.5;
        l->rows[0].thickness = 0.8;
        // In radians; the geometry print shows it as 90.00 degrees.
        l->rows[0].angle = HALF_PI;
        l->rows[0].n = 20.0;
        l->rows[0].u_sigma = 0.25;
        l->rows[0].u = 0.3;
        l->rows[1] = TsvExLineRow{};
        l->rows[1].id = 12;
        // Kind 1 prints as a weld, with Vy, Vz, T and a single utilisation. Letter -1 prints no
        // letter after the id, where letter 1 of the first row gives "3b".
        l->rows[1].kind = 1;
        l->rows[1].letter = -1;
        l->rows[1].u = 0.5;
        *out = l;
    }
    return 1;
}

struct Installed {
    Seen seen;
    DwqbOps ops = {compute, evaluate, nullptr, &seen};
    Installed() { Set_DWQB_Ops(&ops); }
    ~Installed() { Set_DWQB_Ops(nullptr); }
};

void calculate_i(void)
{
    build_i(30, 15, 0.71, 1.07, 0.0);
    DWQB_Force_Outline = 1;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(0, Update_DWQB_Results());
}

TEST(TsvEx, WithoutEvaluatorNothingIsComputed)
{
    calculate_i();
    TsvForces f = {};
    f.n = 100;
    const TsvStrength s = {23.5, 21.36};
    TsvExResult r;
    // A leftover state, to show that the result is reset even when nothing is computed.
    r.state = 0x55;
    EXPECT_EQ(0, Calc_TSV_Ex_Result(&f, &s, nullptr, &r, nullptr));
    EXPECT_EQ(0, r.state);
    EXPECT_EQ(-1.0, r.u_pl);
    EXPECT_EQ(0, Calc_TSV_Ex_Section(&f, &s, nullptr, nullptr, 0, &r, nullptr));
    EXPECT_EQ(0, Print_TSV_Ex_Section_Lines(stdout, 0, ""));
    EXPECT_EQ(0, Calc_TSV_Ex_Result(nullptr, &s, nullptr, &r, nullptr));
}

TEST(TsvEx, EvaluatorGetsTheSectionRecord)
{
    calculate_i();
    Installed ins;
    TsvForces f = {};
    f.n = 100;
    f.b = 5000.0;
    const TsvStrength s = {23.5, 21.36};
    TsvExResult r;
    TsvExLines *lines = nullptr;
    ASSERT_EQ(1, Calc_TSV_Ex_Result(&f, &s, nullptr, &r, &lines));
    EXPECT_EQ(21.36, ins.seen.f_y_d);
    EXPECT_EQ(100.0, ins.seen.n);
    // No section record was passed, so the length is the default of 100.
    EXPECT_EQ(100.0, ins.seen.section.length);
    EXPECT_EQ(DWQB_Values.v[SV_YS], ins.seen.section.y_s);
    EXPECT_EQ(DWQB_Values.v[SV_ZM], ins.seen.section.z_m);
    // An open I warps: I_T L²/240 (L = 100 cm) stays below I_w.
    ASSERT_LT(DWQB_Values.v[SV_IT] / 240.0, DWQB_Values.v[SV_IW]);
    // With L = 100 the factor L²/2.4e6 is 10000/2.4e6 = 1/240, hence the divisor above.
    EXPECT_EQ(0, ins.seen.section.code & 1);
    EXPECT_TRUE(r.state & TSV_EX_STATE_EVALUATED);
    ASSERT_NE(nullptr, lines);
    // The search goes by id, not by position: id 3 stands in row 0.
    EXPECT_EQ(3, Find_TSV_Ex_Line(lines, 3)->id);
    EXPECT_EQ(nullptr, Find_TSV_Ex_Line(lines, 4));

    // A long member makes warping negligible (I_w ≤ I_T L²/2.4e6); bit 2
    // keeps the test out.
    TsvExSection rec = {};
    // L²/2.4e6 is now 1e12/2.4e6, about 417000, in place of 1/240.
    rec.length = 1e6;
    ASSERT_EQ(1, Calc_TSV_Ex_Result(&f, &s, &rec, &r, nullptr));
    EXPECT_EQ(1, ins.seen.section.code & 1);
    rec.code = 4;
    ASSERT_EQ(1, Calc_TSV_Ex_Result(&f, &s, &rec, &r, nullptr));
    EXPECT_EQ(4, ins.seen.section.code);

    // Forces or a strength that cannot be judged never reach the evaluator.
    const int calls = ins.seen.calls;
    TsvForces nan_f = f;
    nan_f.m_z = NAN;
    const TsvStrength zero_s = {23.5, 0.0};
    // The refusal still resets the result, so u_pl reads -1 and not the 0.4 of the call before.
    EXPECT_EQ(0, Calc_TSV_Ex_Result(&nan_f, &s, nullptr, &r, nullptr));
    EXPECT_EQ(-1.0, r.u_pl);
    EXPECT_EQ(0, Calc_TSV_Ex_Section(&f, &zero_s, nullptr, nullptr, 0, &r, nullptr));
    EXPECT_EQ(calls, ins.seen.calls);

    // The check's entry takes the code word of the check data.
    SectionRequest req = {};
    SectionCheckData data = {};
    Set_TSV_Ex_Part_Code(&req, &data, 4 | 0x1000000);
    ASSERT_EQ(1, Calc_TSV_Ex_Section(&f, &s, &req, &data, 0, &r, nullptr));
    EXPECT_EQ(4 | 0x1000000, ins.seen.section.code);

    // The result's print: line forces, utilisations, load factor and the
    // warping imbalance Δ B = (B f_pl − B_limit) / 10000.
    const std::string text = testutil::Written([&](FILE *file) {
        // The rows are those of the first call, as the later calls passed no list. Moments are
        // divided by 100 (12345 gives 123.45), and the imbalance is (5000 · 2.5 − 1000) / 10000 =
        // 1.150.
        EXPECT_EQ(1, Print_TSV_Ex_Result(file, 0, "> ", &f, &r, lines));
    });
    // The literal is split after \xA3 because the B behind it would otherwise be read as a further
    // hex digit.
    const std::string expect =
        "> Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 123.45,  Mz = 0.00,  Vy = 0.00,  Vz = 50.00\n"
        "> Teilschnittgrößen der Linien des Querschnitts in kN, m:\n"
        ">   3b:  N = 20.00,  My = 0.00,  Mz = 0.00,  Vy = 0.00,  Vz = 0.00,  T = 0.00\n"
        ">  12:   Schweissnaht:  Vy = 0.00,  Vz = 0.00,  T = 0.00\n"
        "> Ausnutzungen der Linien des Querschnitts\n"
        ">   3b:  U╬\\\xCC╬r = 0.250,  U╬\\\xD6╬r = 0.000,  U = 0.300\n"
        ">  12:   Schweissnaht:  U╬\\\xD6╬r = U = 0.500\n"
        "> max. Lastfaktor (plast.): f╬\\pl╬r = 2.500\n"
        "> Verwölbungsungleichgewicht im Grenzzustand:  \xA3"
        "B = 1.150 kNm╬/2╬r\n"
        "> Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.400\n";
    EXPECT_EQ(expect, text);
    EXPECT_EQ(0, Print_TSV_Ex_Result(nullptr, 0, "", &f, &r, lines));
    const int n = lines->count;
    // Hides the rows from the print without freeing them; the count is put back before the list is
    // freed.
    lines->count = 0;
    EXPECT_EQ("Ausnutzungen der Linien des Querschnitts\n"
              "max. Lastfaktor (plast.): f╬\\pl╬r = 2.500\n"
              "Ausnutzung:  U╬\\pl╬r = 0.400\n",
              testutil::Written([&](FILE *file) {
                  r.state &= ~TSV_EX_STATE_WARPING;
                  EXPECT_EQ(1, Print_TSV_Ex_Result(file, 0, "", &f, &r, lines));
              }));
    lines->count = n;
    Free_TSV_Ex_Lines(lines);

    const std::string geo = testutil::Written([&](FILE *file) { EXPECT_EQ(1, Print_TSV_Ex_Section_Lines(file, 0, "")); });
    EXPECT_EQ(" Linien des Querschnitts:\n"
              "   3b:  y╬\\s╬r = 1.50 cm,  z╬\\s╬r = 0.00 cm,  w╬\\s╬r = 0.00 cm╬/2╬r,  t = 0.80 cm,  b = 0.00 cm,  "
              "\xBA = 90.00 °\n"
              "  12:   y╬\\s╬r = 0.00 cm,  z╬\\s╬r = 0.00 cm,  w╬\\s╬r = 0.00 cm╬/2╬r,  t = 0.00 cm,  b = 0.00 cm,  "
              "\xBA = 0.00 °\n",
              geo);
    // The print was given no forces or strength. The 23.5, where the earlier calls handed over
    // 21.36, shows that these values come from its own call.
    EXPECT_EQ(23.5, ins.seen.f_y_d);
    EXPECT_EQ(100.0, ins.seen.n);
    // An evaluator that answers 0 prints nothing.
    ins.seen.answer = 0;
    EXPECT_EQ(0, Print_TSV_Ex_Section_Lines(stdout, 0, ""));
}

TEST(TsvEx, PartsAndApplicability)
{
    SectionRequest req = {};
    SectionCheckData data = {};
    const char name[] = "    HEA200";
    req.kind = 1;
    EXPECT_EQ(2, Set_TSV_Ex_Section_Parts(nullptr, &req, &data, name)); // outline mode off
    EXPECT_EQ(0, Check_TSV_Ex_Applicable(&req, 1, name));
    DWQB_Force_Outline = 1;
    EXPECT_EQ(1, Check_TSV_Ex_Applicable(&req, 1, name));
    EXPECT_EQ(5, Set_TSV_Ex_Section_Parts(nullptr, &req, &data, name));
    EXPECT_EQ(0x1000000, Get_TSV_Ex_Part_Code(&req, &data));
    // Points into the check data and is not a copy; the loop below reads later changes through it.
    const float *b = Get_TSV_Ex_Part_Block(&req, &data);
    EXPECT_EQ(1.0f, b[0]);
    EXPECT_EQ(1.0f, b[1]);
    const int opt = 0x7FFFFF;
    EXPECT_EQ(5, Set_TSV_Ex_Section_Parts(&opt, &req, &data, name));
    // Of the options only the low 20 bits pass: 0x7FFFFF becomes 0xFFFFF, and 0x1000000 is added
    // as before.
    EXPECT_EQ(0x10FFFFF, Get_TSV_Ex_Part_Code(&req, &data));
    for (int kind : {11, 12, -1}) { // flat bar, round bar, no section model
        req.kind = kind;
        EXPECT_EQ(0, Check_TSV_Ex_Applicable(&req, 1, name));
        EXPECT_EQ(2, Set_TSV_Ex_Section_Parts(nullptr, &req, &data, name));
        // The block's first value goes back from 1 to 0 when the section does not qualify.
        EXPECT_EQ(0.0f, b[0]);
    }
    req.kind = 99;
    EXPECT_EQ(1, Check_TSV_Ex_Applicable(&req, 1, name));
    EXPECT_EQ(0, Check_TSV_Ex_Applicable(&req, 0, name));
    EXPECT_EQ(0, Check_TSV_Ex_Applicable(nullptr, 1, name));
}

TEST(TsvEx, LineList)
{
    TsvExLines *l = Ensure_TSV_Ex_Lines(nullptr, 0);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(nullptr, l->rows);
    EXPECT_EQ(0, l->capacity);
    EXPECT_EQ(nullptr, Find_TSV_Ex_Line(l, 1));
    // Growing keeps the address of the list itself, so pointers to the list stay valid.
    ASSERT_EQ(l, Ensure_TSV_Ex_Lines(l, 4));
    EXPECT_EQ(4, l->capacity);
    TsvExLineRow *rows = l->rows;
    // A request below the capacity neither shrinks the list nor moves its rows.
    EXPECT_EQ(l, Ensure_TSV_Ex_Lines(l, 3));
    EXPECT_EQ(rows, l->rows);
    // A failed allocation answers none and leaves the list as it was.
    Vyr_Set_Alloc_Failure(0);
    // Ten rows exceed the capacity of 4, so this call has to allocate and meets the forced
    // failure.
    EXPECT_EQ(nullptr, Ensure_TSV_Ex_Lines(l, 10));
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(4, l->capacity);
    EXPECT_EQ(rows, l->rows);
    Free_TSV_Ex_Lines(l);
    Free_TSV_Ex_Lines(nullptr);
}

} // namespace

} } // namespace tsvgen_test
