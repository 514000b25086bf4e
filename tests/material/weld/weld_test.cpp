// Weld record and the detailing rules of EN 1993-1-8 4.3 to 4.5 (with the
// German bands of the minimum throat).
#include "material/weld/weld.h"
#include "tests/material/weld/weldfix.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace weld_test { namespace {

namespace {

struct WeldTest : WeldJointFixture {
    WeldRecord w;
    void SetUp() override
    {
        WeldJointFixture::SetUp();
        Init_Weld(&w);
    }
    WeldRecord Fillet(double a)
    {
        WeldRecord r;
        Init_Weld(&r);
        r.a = a;
        return r;
    }
};

bool Has(const std::string &line, const char *part)
{
    return line.find(part) != std::string::npos;
}

TEST_F(WeldTest, EffectiveLengthByType)
{
    struct {
        int type, full_length;
        double a, l_w, d, l, l_eff;
        const char *line;
    } cases[] = {
        {WELD_FILLET, 0, 4, 100, 0, 0, 92, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 92.0 mm"},
        {WELD_FILLET, 1, 4, 100, 0, 0, 100, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm"},
        {WELD_BUTT, 0, 4, 100, 0, 0, 100, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm"},
        {WELD_SLOT, 0, 4, 0, 20, 60, 80, "wirksame Nahtlänge l╬\\eff╬r = 2╬/.╬r(l-d) = 80.0 mm"},
        {WELD_PLUG, 0, 10, 0, 20, 40, 40, "wirksame Nahtlänge l╬\\eff╬r = l = 40.0 mm"},
        {WELD_FILLET, 0, 4, 0.001, 0, 0, 0, nullptr},   // no length: 0 and no line
    };
    for (auto &c : cases) {
        w.type = c.type;
        w.full_length = c.full_length;
        w.a = c.a;
        w.l_w = c.l_w;
        w.d = c.d;
        w.l = c.l;
        EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, out.f), c.l_eff) << c.type;
        auto lines = Para_Lines(out);
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// EN 1993-1-8 4.5.4(1): a fillet weld shorter than 30 mm or 6 a is not
// effective.
TEST_F(WeldTest, EffectiveLengthRule)
{
    // 29 mm, a = 4 (6a = 24): only the 30-mm line.
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 4, 29, out.f, "", 0), 1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("wirksame Nahtlänge l╬\\eff╬r = 29.0 mm < 30 mm  ê  statisch nicht wirksam ")
                        + Get_OLI_Alert_Blue());
    // a = 5 (6a = 30): both lines fail.
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 5, 29, out.f, "N1: ", 0), 1);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(Has(l[0], "N1: wirksame Nahtlänge") && Has(l[0], "statisch nicht wirksam"));
    EXPECT_EQ(l[1].rfind("N1: wirksame Nahtlänge l╬\\eff╬r = 29.0 mm < 6╬/.╬ra = 30.0 mm  ê  statisch nicht wirksam", 0),
              0u);
    // 40 mm with a = 8 (6a = 48): the 30-mm rule holds and is not written.
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 8, 40, out.f, "", 0), 1);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_TRUE(Has(l[0], "6╬/.╬ra = 48.0 mm"));
    // Verbose: both lines with "ok".
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 4, 100, out.f, "", 1), 0);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], std::string("wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 30 mm  ") + Get_OLI_Ok());
    EXPECT_EQ(l[1], std::string("wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 6╬/.╬ra = 24.0 mm  ") + Get_OLI_Ok());
    // Without a file the result alone; fully penetrated butt welds and slot
    // welds are not judged, nor is a length of 0.
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_BUTT, 0, 4, 20, nullptr, "", 0), 1);
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_BUTT, 1, 4, 20, out.f, "", 1), 0);
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_SLOT, 0, 4, 20, out.f, "", 1), 0);
    EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 4, 0.0, out.f, "", 1), 0);
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(WeldTest, PlateThicknessRule)
{
    w = Fillet(3);
    // A 2 mm plate counts as not given; a 3 mm plate 1 fails.
    EXPECT_EQ(Check_Weld_Thickness(&w, 2, 10, 0, 0, out.f, 1, "", 0), 0);
    EXPECT_EQ(Host_Message_Count(), 0);
    Para_Lines(out);
    EXPECT_EQ(Check_Weld_Thickness(&w, 3, 10, 0, 0, out.f, 1, "", 0), 1);
    auto l = Para_Lines(out);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], std::string("Blechdicke t╬\\1╬r = 3.0 mm < 4 mm  ") + Get_OLI_Not_Ok());
    ASSERT_GE(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Blechdicke t1 = 3.0 mm < 4 mm");
    // A hollow-section wall of 3 mm passes the 2.5-mm rule.
    Host_Clear_Messages();
    EXPECT_EQ(Check_Weld_Thickness(&w, 3, 10, 0, 1, out.f, 1, "", 1), 0);
    l = Para_Lines(out);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], std::string("Hohlprofil: Blechdicke t╬\\1╬r = 3.0 mm > 2.5 mm  ") + Get_OLI_Ok());
    EXPECT_TRUE(Has(l[1], "Hohlprofil: Blechdicke t╬\\2╬r = 10.0 mm"));
}

// German annex: a_min = sqrt(t_max) - 0.5 for 3 mm < t_max < 30 mm, 5 mm from
// 30 mm on; everywhere else 3 mm.
TEST_F(WeldTest, GermanMinimumThroatBands)
{
    struct {
        double t_max, a_min;
    } bands[] = {{16, 3.5}, {9, 2.5}, {25, 4.5}, {4, 1.5}};
    for (auto &b : bands) {
        // Just below a_min: the condition is missed; at a_min it holds.
        w = Fillet(b.a_min - 0.01);
        EC3_Condition_Flag = 0;
        EXPECT_EQ(Check_Weld_Thickness(&w, b.t_max, b.t_max, 0, 0, nullptr, 0, "", 0), 0);
        EXPECT_EQ(EC3_Condition_Flag, 1) << b.t_max;
        w = Fillet(b.a_min);
        EC3_Condition_Flag = 0;
        EXPECT_EQ(Check_Weld_Thickness(&w, b.t_max, 0, 0, 0, nullptr, 0, "", 0), CHECK_PASSED);
        EXPECT_EQ(EC3_Condition_Flag, b.a_min < 3.0 ? 1 : 0) << b.t_max;   // the general 3 mm still applies
    }

    // t_max = 16, a = 3: the German line fails, the general line passes.
    w = Fillet(3);
    EC3_Condition_Flag = 0;
    EXPECT_EQ(Check_Weld_Thickness(&w, 10, 16, 0, 0, out.f, 1, "", 1), 0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[2], std::string("NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 3.0 mm < a╬\\min╬r = "
                                "t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm  ")
                        + Get_OLI_EC3_Condition());
    EXPECT_EQ(l[3], std::string("Nahtdicke a = 3.0 mm < a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm  ") + Get_OLI_Ok());
    EXPECT_EQ(l[4], std::string("Nahtdicke a = 3.0 mm ‗ a╬\\min╬r = 3 mm  ") + Get_OLI_Ok());
    EXPECT_EQ(EC3_Condition_Flag, 1);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "NA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = 3.0 mm < amin = 3.50 mm");

    // t_max = 40, a = 4: red "!!" on the 30-mm line, no flag, result 0 and no
    // general 3-mm line.
    w = Fillet(4);
    EC3_Condition_Flag = 0;
    Host_Clear_Messages();
    EXPECT_EQ(Check_Weld_Thickness(&w, 40, 20, 0, 0, out.f, 1, "", 0), 0);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm  ")
                        + Get_OLI_Alert());
    EXPECT_EQ(EC3_Condition_Flag, 0);
    EXPECT_EQ(Host_Message_Count(), 1);

    // Maximum throat 0.7 t_min: a 4 mm weld on a 5 mm plate is noted in blue.
    w = Fillet(4);
    EXPECT_EQ(Check_Weld_Thickness(&w, 5, 10, 0, 0, out.f, 0, "", 0), CHECK_PASSED);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("Nahtdicke a = 4.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 3.5 mm (Schweisstechnik, s. DIN "
                                "18800)  ")
                        + Get_OLI_Alert_Blue());
}

TEST_F(WeldTest, RecommendedMinimumThroat)
{
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
    w = Fillet(2);
    EXPECT_EQ(Check_Weld_Thickness(&w, 5, 40, 0, 0, out.f, 1, "S1: ", 1), 0);
    auto l = Para_Lines(out);
    // Both plates, then the general rule; no German band and no maximum throat.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], std::string("S1: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  ") + Get_OLI_EC3_Condition());
    EXPECT_EQ(EC3_Condition_Flag, 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "S1: Nahtdicke a = 2.0 mm < amin = 3 mm");
    // Initialising the defaults (a = 4 mm) leaves the flag alone.
    EC3_Condition_Flag = 0;
    Init_Weld_Defaults(&w);
    EXPECT_EQ(EC3_Condition_Flag, 0);
    EXPECT_EQ(w.type, WELD_FILLET);
    EXPECT_EQ(w.a, 4.0);
    EXPECT_EQ(w.full_length, 1);
}

// Throat limit of a partially penetrated butt weld, EN 1993-1-8 4.7.2 with the
// unwelded depth max(0.2 t, 3 mm) of the system.
TEST_F(WeldTest, PartialPenetrationLimit)
{
    w.type = WELD_BUTT;
    struct {
        int side;
        double theta, t1, t2, a;
        int result;
        const char *line;
    } cases[] = {
        {0, 90, 10, 20, 8.0, 0, "(t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm"},
        {0, 90, 10, 20, 8.5, 1, "(t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm"},
        {1, 90, 10, 20, 16.0, 0, "t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm"},
        {1, 90, 10, 20, 16.5, 1, "t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm"},
        // Thin plate 2 on both sides: the 3-mm floor governs.
        {0, 90, 8, 10, 3.5, 0, "(t-út)/2 = 3.5 mm, t = 10.0 mm, út = 3.0 mm"},
        // In line: the thinner plate governs.
        {0, 0, 12, 20, 4.6, 1, "(t-út)/2 = 4.5 mm, t = 12.0 mm, út = 3.0 mm"},
        // Right side at 90°: plate 2 taken as it is.
        {2, 90, 10, 20, 16.0, 0, "t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm"},
    };
    for (auto &c : cases) {
        w.theta = c.theta;
        w.a = c.a;
        Host_Clear_Messages();
        EXPECT_EQ(Check_Weld_Thickness(&w, c.t1, c.t2, c.side, 0, out.f, 1, "", 1), c.result) << c.line;
        auto l = Para_Lines(out);
        ASSERT_EQ(l.size(), 3u) << c.line;
        EXPECT_TRUE(Has(l[2], c.line)) << l[2];
        EXPECT_TRUE(Has(l[2], c.result ? Get_OLI_Not_Ok() : Get_OLI_Ok())) << l[2];
        EXPECT_EQ(Host_Message_Count(), c.result);
    }
    // No throat: nothing to check.
    w.a = 0.0;
    EXPECT_EQ(Check_Weld_Thickness(&w, 10, 20, 0, 0, out.f, 0, "", 0), 0);
    EXPECT_EQ(Para_Lines(out).back(), "Nahtdicke a = 0  ê  kein Check");
}

TEST_F(WeldTest, HoleSizesAndAngles)
{
    // A plug weld's hole is at least as long as wide; no error.
    w.type = WELD_PLUG;
    w.a = 10;
    w.d = 20;
    w.l = 10;
    w.theta = 45;
    EXPECT_EQ(Check_Weld_Thickness(&w, 10, 10, 0, 0, out.f, 0, "", 0), 0);
    EXPECT_EQ(w.l, 20.0);
    EXPECT_EQ(w.theta, 90.0);
    EXPECT_EQ(Para_Lines(out).back(), "Lochlänge l = 10.0 mm < Lochdurchmesser d  ê  l = d");
    // A slot no longer than wide is an error.
    w.type = WELD_SLOT;
    w.l = 20;
    EXPECT_EQ(Check_Weld_Thickness(&w, 10, 10, 0, 0, out.f, 0, "", 0), 1);
    EXPECT_EQ(Para_Lines(out).back(), "Lochlänge l = 20.0 mm ¾ Schlitzdurchmesser d");
    // A fillet weld with no angle gets 90°, a butt weld keeps its angle.
    w = Fillet(4);
    w.theta = 0;
    EXPECT_EQ(Check_Weld_Thickness(&w, 10, 10, 0, 0, nullptr, 0, "", 0), CHECK_PASSED);
    EXPECT_EQ(w.theta, 90.0);
    w.type = WELD_BUTT;
    w.full_pen = 1;
    w.theta = 0;
    EXPECT_EQ(Check_Weld_Thickness(&w, 10, 10, 0, 0, nullptr, 0, "", 0), CHECK_PASSED);
    EXPECT_EQ(w.theta, 0.0);
}

TEST_F(WeldTest, FileBlock)
{
    WeldRecord a;
    Init_Weld(&a);
    a.type = WELD_FILLET;
    a.a = 5.5;
    a.e = 2;
    a.l_w = 120;
    a.theta = 75;
    a.full_length = 1;
    FILE *f = tmpfile();
    ASSERT_EQ(Write_Weld(f, &a), 0);
    rewind(f);
    WeldRecord b;
    Init_Weld(&b);
    ASSERT_EQ(Read_Weld(f, &b), 0);
    EXPECT_EQ(Compare_Weld(&a, &b), 1);
    b.theta += 0.02;
    EXPECT_EQ(Compare_Weld(&a, &b), 0);
    EXPECT_EQ(Compare_Weld(&a, nullptr), 0);
    fclose(f);

    struct {
        const char *text;
        int result;
        double l_w, e;
        int full_length;
    } blocks[] = {
        {" 0\n 2 6.000000 0.000000 0.000000 1 0 90.000000\n", 0, 0, 0, 0},
        {" 1\n 0 4.000000 0.000000 0.000000 0 0 90.000000 80.000000 1\n", 0, 80, 0, 1},
        {" 2\n 0 4.000000 0.000000 0.000000 0 0 90.000000 80.000000 1 1.5\n", 0, 80, 1.5, 1},
        {" 2\n 0 4.000000 0.000000 0.000000 0 0 90.000000 80.000000 1\n", 1, 0, 0, 0},   // short
        {" 3\n 0 4.000000 0.000000 0.000000 0 0 90.000000 80.000000 1 1.5\n", 1, 0, 0, 0}, // newer
    };
    Host_Set_Refresh_Mode(1);
    for (auto &c : blocks) {
        f = testutil::Stream_Of(c.text);
        Init_Weld(&b);
        b.l_w = 7;   // a failed read leaves the record as it was
        EXPECT_EQ(Read_Weld(f, &b), c.result) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(b.l_w, c.l_w);
            EXPECT_EQ(b.e, c.e);
            EXPECT_EQ(b.full_length, c.full_length);
        } else {
            EXPECT_EQ(b.l_w, 7.0);
        }
        fclose(f);
    }
    Host_Set_Refresh_Mode(0);
}

TEST_F(WeldTest, PrintLine)
{
    struct {
        int type, full_pen, full_length, side, form;
        double a, e, l_w, theta, d, l;
        const char *lines[2];
    } cases[] = {
        {WELD_FILLET, 0, 1, 0, 0, 4, 0, 100, 90, 0, 0,
         {"Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)", nullptr}},
        {WELD_FILLET, 0, 1, 0, 0, 4, 0, 100, 60, 0, 0,
         {"Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt),",
          "Öffnungswinkel ┌ = 60° / 120°"}},
        {WELD_FILLET, 0, 0, 1, 1, 4, 0, 0, 60, 0, 0, {"Nahtdicke a = 4.0 mm, Öffnungswinkel ┌ = 60°", nullptr}},
        {WELD_FILLET, 0, 0, 1, 3, 5, 2, 0, 90, 0, 0,
         {"Kehlnaht, wirks. Nahtdicke a = 5.0 mm", "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.6 mm"}},
        {WELD_BUTT, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, {"Stumpfnaht (nicht durchgeschweißt, beidseitig), Nahtdicke a = 6.0 mm, Stoß", nullptr}},
        {WELD_BUTT, 1, 0, 0, 0, 6, 0, 0, 90, 0, 0, {"Stumpfnaht (durchgeschweißt)", nullptr}},
        {WELD_PLUG, 0, 0, 1, 0, 10, 0, 0, 90, 20, 40,
         {"Lochschweißung, Lochdurchmesser d = 20.0 mm, Lochlänge l = 40.0 mm, Dicke der Lochschweißung a = 10.0 mm",
          nullptr}},
        {WELD_SLOT, 0, 0, 1, 2, 4, 0, 0, 90, 20, 60, {nullptr, nullptr}},   // form 2: fillet and butt only
    };
    for (auto &c : cases) {
        Init_Weld(&w);
        w.type = c.type;
        w.full_pen = c.full_pen;
        w.full_length = c.full_length;
        w.a = c.a;
        w.e = c.e;
        w.l_w = c.l_w;
        w.theta = c.theta;
        w.d = c.d;
        w.l = c.l;
        Print_Weld(&w, c.side, 0, out.f, c.form);
        auto l = Para_Lines(out);
        size_t n = c.lines[0] ? (c.lines[1] ? 2 : 1) : 0;
        ASSERT_EQ(l.size(), n) << (c.lines[0] ? c.lines[0] : "none");
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(l[i], c.lines[i]);
    }
    // Two sides at 60°: both contact throats a - e cos(30°) and a - e cos(60°).
    w = Fillet(5);
    w.e = 2;
    w.theta = 60;
    Print_Weld(&w, 0, 0, out.f, 0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.3 mm (links),  a'' = 4.0 mm (rechts)");
}

} // namespace

} } // namespace weld_test
