// The declared tolerance in every line that judges a utilisation, the weld
// its plates cannot take in the final result, and a check that cannot be
// calculated naming its reason: whole batch refreshes of catalogue entries,
// the lines read back from the print list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "host/consts.h"
#include "itools/screen/scrpal.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typverb.h"
#include "nad/nadset.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typtol_test { namespace {

// Steel grades by their index in the grade table.
enum { S235 = 0, S275 = 1, S450 = 3, S420_N = 6, S460_N = 7, S460_Q = 14 };

class TypedTolerance : public typsession::Project_Run {
protected:
    TypedTolerance() : Project_Run("typtol")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // One refresh of the entry in the grade with the combinations (N, V) in
    // kN at the hinge, detailed with the intermediate results, and the
    // tolerance in %; no combination: the capacity search. The exit code.
    int Refresh(int entry, int steel, const std::vector<std::pair<double, double>> &loads, double tolerance,
                int mode = OLI_RESULTS_DETAILED)
    {
        TypverbRecord rec{};
        Entry_Record(&rec, entry, steel, loads, mode, mode >= OLI_RESULTS_DETAILED, 100.0);
        rec.props.tolerance = tolerance;
        return Refresh_Record(&rec, &list);
    }
    bool Has(const std::string &text) const { return list.find(text) != std::string::npos; }

    std::string list;
};

// A line that judges a utilisation: the U, the sign, the limit it is judged
// against and the verdict, with the tolerance note where it passes by it.
struct Judged {
    std::string line;
    std::string u_text;
    double u, limit;
    std::string sign;
    bool ok;
    std::string note;
};

// Every such line of the list: "1.005  ¾  1.01  ╬{C ...}╬Hok╬{C 768}╬r  (1%
// Toleranz)" or "1.0101  >  1.01  ╬{C ...}╬Hnicht ok !!".
std::vector<Judged> judged_lines(const std::string &list)
{
    static const std::regex judged("(-?[0-9]+\\.[0-9]+)  (<|>|=|¾|‗)  (1(\\.[0-9]+)?)(╬r)?  "
                                   "╬\\{C [0-9 ]+\\}╬H(ok|nicht ok !!)╬\\{C 768\\}(╬r  \\(([0-9.]+)% Toleranz\\))?");
    std::vector<Judged> out;
    size_t from = 0;
    while (from < list.size()) {
        size_t end = list.find('\n', from);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(from, end - from);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), judged); it != std::sregex_iterator(); ++it)
            out.push_back({line, (*it)[1], std::strtod((*it)[1].str().c_str(), nullptr),
                           std::strtod((*it)[3].str().c_str(), nullptr), (*it)[2], (*it)[6] == "ok", (*it)[8]});
        from = end + 1;
    }
    return out;
}

// The limit a tolerance in % gives a U above 1, as printed ("1.01", "1.005").
double limit_of(double percent)
{
    return 1.0 + percent * 0.01;
}

// Each check kind at a U just inside and just outside the declared
// tolerance, and outside it without one; the U of each by hand:
// - IS 60 (IPE 500 on HE 340 B, 4 M16 10.9), V alone: V_Ed / min V_Rd with
//   min V_Rd = 308.83 kN (the capacity): 310.37 kN gives 1.005, 312.2 kN
//   1.0109;
// - IS 123 at N 15 kN: the web beside the weld under N and V, (σ² +
//   3τ²)^1/2/(f_y/γM0) = 1.00984 at V 209.45 kN and 1.01008 at 209.50 kN;
// - IK 323 in S275, the notched section's stress σ_v/σ_v,Rd (σ_v,Rd = f_y =
//   275 N/mm²): 1.004 at 218.4 kN (capacity 217.4 kN), 1.012 at 220 kN;
// - IG 277, V alone: 178.0 / 175.4 = 1.015 and 179.5 / 175.4 = 1.023; at N
//   20 kN the leg's bearing under N and V, (U_z² + U_y²)^1/2 = 1.008.
// Every line that judges a U states the relation its verdict uses (to 1,
// or above 1 with a tolerance to 1 + tolerance), its verdict agrees with
// the relation, the tolerance and the final result, and no line reads
// "nicht ok" where the final result passes within the tolerance. The
// governing U reads the same in its own check line as in "max U".
TEST_F(TypedTolerance, EveryLineThatJudgesAUtilisationTakesTheDeclaredTolerance)
{
    const struct {
        int entry, steel;
        double n, v, tolerance;
        bool passes; // the final result, by the U above
        const char *check; // a text of the governing check's line
    } cases[] = {
        {60, S235, 0, 310.37, 1.0, true, "V╬\\Ed╬r / min V╬\\Rd╬r"},
        {60, S235, 0, 310.37, 0.0, false, "V╬\\Ed╬r / min V╬\\Rd╬r"},
        {60, S235, 0, 312.2, 1.0, false, "V╬\\Ed╬r / min V╬\\Rd╬r"},
        {123, S235, 15, 209.45, 1.0, true, "Steg mit N und V"},
        {123, S235, 15, 209.50, 1.0, false, "Steg mit N und V"},
        {323, S275, 0, 218.4, 1.0, true, "Nachweis: "},
        {323, S275, 0, 220.0, 1.0, false, "Nachweis: "},
        {277, S235, 0, 178.0, 2.0, true, "V╬\\Ed╬r / min V╬\\Rd╬r"},
        {277, S235, 0, 179.5, 2.0, false, "V╬\\Ed╬r / min V╬\\Rd╬r"},
        {277, S235, 20, 170.0, 2.0, true, "mit Lochleibung"},
        {277, S235, 20, 170.0, 0.0, false, "mit Lochleibung"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << ", N " << c.n << ", V " << c.v << " at "
                                        << c.tolerance << " %");
        ASSERT_EQ(Refresh(c.entry, c.steel, {{c.n, c.v}}, c.tolerance), STAHL_EXIT_OK) << err;
        const std::vector<Judged> lines = judged_lines(list);
        ASSERT_FALSE(lines.empty()) << list;
        bool above_one = false, governing_line = false;
        std::string max_u;
        for (const Judged &j : lines) {
            SCOPED_TRACE(j.line);
            // the relation is true of the printed numbers
            const int d = (int)(j.u_text.size() - j.u_text.find('.') - 1);
            const double printed_limit = j.limit;
            if (j.sign == "<")
                EXPECT_LT(j.u, printed_limit);
            else if (j.sign == ">")
                EXPECT_GT(j.u, printed_limit);
            else
                EXPECT_NEAR(j.u, printed_limit, 0.5 * std::pow(10.0, -d));
            // judged against 1, or above 1 with a tolerance against 1 + tolerance
            if (j.u > 1.0 && c.tolerance > 0.0) {
                EXPECT_DOUBLE_EQ(j.limit, limit_of(c.tolerance));
                above_one = true;
            } else {
                EXPECT_EQ(j.limit, 1.0);
            }
            // the verdict is the relation's, and a pass above 1 names the tolerance
            EXPECT_EQ(j.ok, j.sign != ">" && j.sign != "‗");
            EXPECT_EQ(!j.note.empty(), j.ok && j.u > 1.0);
            if (!j.note.empty()) {
                EXPECT_EQ(std::strtod(j.note.c_str(), nullptr), c.tolerance);
            }
            // the final result passes only when no line fails
            if (c.passes) {
                EXPECT_TRUE(j.ok);
            }
            if (j.line.find("max U") != std::string::npos && j.line.find("Maximale Ausnutzung") != std::string::npos)
                max_u = j.u_text;
            if (j.line.find(c.check) != std::string::npos && j.u > 1.0)
                governing_line = true;
        }
        EXPECT_TRUE(above_one || c.tolerance == 0.0);
        EXPECT_TRUE(governing_line) << c.check << "\n" << list;
        // one U, one way: the governing U reads in its own line as in "max U"
        ASSERT_FALSE(max_u.empty()) << list;
        int same = 0;
        for (const Judged &j : lines)
            same += j.u_text == max_u;
        EXPECT_GE(same, 2) << max_u;
        // the final result
        EXPECT_EQ(Has("Tragfähigkeit nicht gewährleistet"), !c.passes);
        // (every passing case passes by the tolerance, which the verdict names)
        EXPECT_EQ(Has("erbracht╬{C 768}╬r  ("), c.passes);
    }
}

// A U above 1 within the declared tolerance is painted in the within-tolerance
// blue on the pages, above it red, up to 1 in the colour of the row; the
// notes of a calculation that passes within the tolerance name it.
TEST_F(TypedTolerance, TheWindowShowsTheToleranceAndItsColour)
{
    const ScreenPalette &p = Screen_Palette;
    const struct {
        double u, tolerance;
        int colour;
    } cases[] = {
        {0.95, 1.0, p.black}, {1.0, 0.0, p.black},    {1.005, 0.0, p.red},   {1.005, 1.0, p.blue},
        {1.0099, 1.0, p.blue}, {1.0101, 1.0, p.red},  {1.015, 2.0, p.blue},  {1.02, 2.0, p.red},
        {1.004, 0.5, p.blue},  {1.006, 0.5, p.red},   {NAN, 1.0, p.red},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Typverb_Utilisation_Colour(c.u, c.tolerance, p.black), c.colour) << c.u << " at " << c.tolerance;
}

// The window at IS 60 with V = 310.37 kN (U = 1.005) and a tolerance of 1 %,
// online: the U stands in the within-tolerance blue on both pages, never
// red; the Typ page's notes start with the line of the print list that
// names the tolerance, and the load page's head says the verdict with it.
// The two screens go to the gallery for a person to look at.
struct ToleranceWindow : typsession::Session {
    void Write_Tolerance_Input(int steel = S235, double v_kn = 310.37, double tolerance = 1.0)
    {
        ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
        TypverbRecord rec{};
        Init_Typverb(&rec);
        rec.entry.number = 60;
        ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
        rec.type = Get_Typverb_Type_Code(&rec.entry);
        rec.entry.chosen = 100.0;
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        rec.steel_grade = steel;
        rec.online = 1;
        rec.props.results_mode = OLI_RESULTS_STANDARD;
        rec.props.tolerance = tolerance;
        Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_HINGE);
        std::snprintf(rec.loads.rows_b[0].name, sizeof rec.loads.rows_b[0].name, "LK 1");
        rec.loads.rows_b[0].V1z = v_kn * 1000.0;
        FILE *f = std::fopen(project.File("B001_01.INP").c_str(), "w");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Write_Typverb(f, &rec), IO_OK);
        Write_NAD_Selection(f);
        std::fclose(f);
        Free_Typverb(&rec);
        Reset_Typverb_Catalog(); // the program reads it itself
    }
};

// The page's number field that shows a U of 1.005 (to 0.001), its colour; -1 without one.
int utilisation_colour()
{
    const ViewAreaItem *it = typsession::find_item([](const ViewAreaItem *i) {
        return i->kind == VA_NUMBER_FIELD && i->number && std::fabs(*i->number - 1.005) < 0.001;
    });
    return it ? it->colour : -1;
}

// The page's text that holds the words, its colour; -1 without one.
int text_colour(const char *words)
{
    const ViewAreaItem *it = typsession::find_item(
        [&](const ViewAreaItem *i) { return i->kind == VA_TEXT && i->text && std::strstr(i->text, words); });
    return it ? it->colour : -1;
}

TEST_F(ToleranceWindow, AUWithinTheToleranceIsBlueAndTheToleranceIsShown)
{
    using namespace typsession;
    Write_Tolerance_Input();
    steps.clear();
    next_step = 0;
    steps.push_back([] {
        EXPECT_NEAR(Get_Typverb_Record()->governing, 1.005, 0.0005) << Get_Typverb_Calc_Error();
        EXPECT_EQ(utilisation_colour(), Screen_Palette.blue) << "the Typ page's U";
        EXPECT_EQ(text_colour("max U = 1.005  <  1.01  (1% Toleranz)"), Screen_Palette.blue);
        Save_Gallery_Screen("typverb_tolerance_typ.png");
        Register_Click(TYPSHEET_PAGE_LOADS);
    });
    steps.push_back([] {
        EXPECT_EQ(utilisation_colour(), Screen_Palette.blue) << "the load page's U";
        EXPECT_EQ(text_colour("Nachweis erbracht  (1% Toleranz) (s. Seite Typ)"), Screen_Palette.blue);
        Save_Gallery_Screen("typverb_tolerance_loads.png");
        End_Without_Saving();
    });
    EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_NOT_SAVED) << err;
}

// A U within the tolerance beside an open check (IS 60 in S460 N/NL, whose
// weld its plates cannot take): the load page's head says both, as the
// list's verdict "Nachweis nicht vollständig erbracht  (5% Toleranz)" and
// the Typ page's blue line do, in the violet of an open check. The load is
// found from a first run: U grows with V alone (no normal force), and 1.02
// times the V of U = 1 lies within 5 %.
TEST_F(ToleranceWindow, AnOpenCheckBesideAUWithinTheToleranceKeepsTheToleranceInTheHead)
{
    using namespace typsession;
    static double u_first = 0.0;
    Write_Tolerance_Input(S460_N, 200.0, 5.0);
    steps.clear();
    next_step = 0;
    steps.push_back([] {
        u_first = Get_Typverb_Record()->governing;
        End_Without_Saving();
    });
    Set_CallSometimesFunc_to_PS(drive);
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED) << err;
    Set_CallSometimesFunc_to_PS(nullptr);
    ASSERT_GT(u_first, 0.1);

    Reset_All_For_Next_Run();
    Write_Tolerance_Input(S460_N, 200.0 * 1.02 / u_first, 5.0);
    steps.clear();
    next_step = 0;
    steps.push_back([] {
        const double u = Get_Typverb_Record()->governing;
        EXPECT_GT(u, 1.0);
        EXPECT_LT(u, 1.05);
        EXPECT_EQ(text_colour("max U = "), Screen_Palette.blue) << "the Typ page's line of the tolerance";
        EXPECT_NE(text_colour("Nachweis nicht vollständig erbracht"), -1);
        Register_Click(TYPSHEET_PAGE_LOADS);
    });
    steps.push_back([] {
        EXPECT_EQ(text_colour("Nachweis nicht vollständig erbracht  (5% Toleranz) (s. Seite Typ)"),
                  Typverb_Notes_Colour());
        const ViewAreaItem *u = typsession::find_item([](const ViewAreaItem *i) {
            return i->kind == VA_NUMBER_FIELD && i->number && *i->number > 1.0 && *i->number < 1.05;
        });
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->colour, Screen_Palette.blue) << "the U within the tolerance";
        Save_Gallery_Screen("typverb_tolerance_open_check_loads.png");
        End_Without_Saving();
    });
    EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_NOT_SAVED) << err;
}

// The weld of IS 60 (IPE 500, t_w = 10.2 mm, on an end plate of 10 mm) is
// made as strong as the web: a = β_w/√2·f_y/f_u·γM2/γM0·t_w, in S460 N/NL
// 1/√2·460/540·1.25·10.2 = 7.68 mm, S450 1/√2·440/550·1.25·10.2 = 7.2125 mm
// (printed rounded up, 7.22),
// S460 Q 1/√2·460/570·1.25·10.2 = 7.28 mm (S420 N/NL prints 7.54 mm), all
// above a_max = 0.7·t_min = 0.7·10 = 7.0 mm; in S235 a = 4.16 mm keeps it. A
// fillet weld above the limit cannot be made: the final result names it and
// reads "Nachweis nicht vollständig erbracht", with loads and in the
// capacity search, and the data check no plain "ok" beside its "!!".
TEST_F(TypedTolerance, AWeldThePlateCannotTakeIsNamedInTheFinalResult)
{
    const struct {
        int steel;
        const char *a; // as printed, mm
    } cases[] = {{S460_N, "7.68"}, {S450, "7.22"}, {S420_N, "7.54"}, {S460_Q, "7.28"}, {S235, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steel);
        for (const bool with_loads : {true, false}) {
            SCOPED_TRACE(with_loads ? "with loads" : "capacity search");
            const std::vector<std::pair<double, double>> loads =
                with_loads ? std::vector<std::pair<double, double>>{{0.0, 200.0}} : std::vector<std::pair<double, double>>{};
            ASSERT_EQ(Refresh(60, c.steel, loads, 0.0, OLI_RESULTS_STANDARD), STAHL_EXIT_OK) << err;
            const std::string named = c.a ? std::string("Schweißnaht a = ") + c.a +
                                                " mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 0.7 ╬/.╬r 10.0 = 7.0 mm: "
                                                "als Kehlnaht nicht ausführbar"
                                          : std::string("als Kehlnaht nicht ausführbar");
            EXPECT_EQ(Has(named), c.a != nullptr) << named << "\n" << list;
            EXPECT_EQ(Has("Nachweis nicht vollständig erbracht"), c.a != nullptr);
            EXPECT_EQ(Has("Nachweis erbracht"), c.a == nullptr);
            EXPECT_FALSE(Has("Tragfähigkeit nicht gewährleistet"));
            if (c.a && !with_loads) { // the capacity's weld beside its limit
                EXPECT_TRUE(Has(std::string("erf a ╬t= ") + c.a + " mm  >  a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm"))
                    << list;
            }
        }
    }
}

// IW 75 (IPE 160 at one M16 10.9 a leg): the leg at the main beam carries
// the eccentricity moment V/2·(y_0 - y_F) = V/2·50 mm with its one bolt only
// together with contact pressure over a height h_D of the leg: D =
// |M|/(50 - h_D/2) against A_D·f_yd = b_D·h_D·f_yd (b_D = 14.44 mm, f_yd =
// 235 N/mm²), whose least ratio lies at h_D = 50 mm: at 170 kN 85·50/(25·50·
// 14.44·0.235) = 1.002 > 1, at 168 kN 0.990. At 170 kN the connection cannot
// be calculated: the combination and the final result say why, and the
// exit code is 3.
TEST_F(TypedTolerance, ACheckThatCannotBeCalculatedNamesItsReason)
{
    ASSERT_EQ(Refresh(75, S235, {{0.0, 170.0}}, 0.0, OLI_RESULTS_STANDARD), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Has("Winkelschenkel am Hauptträger: das Exzentrizitätsmoment M╬\\x╬r' = -4.25 kNm ist mit "
                    "n╬\\x╬r╬/.╬rn╬\\z╬r = 1 Schraube nicht aufnehmbar"))
        << list;
    EXPECT_TRUE(Has("(kleinster Wert 1.002 > 1)")) << list;
    EXPECT_TRUE(Has("Lk 1: Das Exzentrizitätsmoment am Hauptträger ist weder von den Schrauben noch durch "
                    "Kontaktpressung aufnehmbar: die Anschlusstragfähigkeit ist nicht berechenbar"))
        << list;
    // the lowest level names it in the final result as well
    ASSERT_EQ(Refresh(75, S235, {{0.0, 170.0}}, 0.0, OLI_RESULTS_MINIMAL), STAHL_EXIT_NOT_CALCULATED) << err;
    EXPECT_TRUE(Has("Lk 1: Das Exzentrizitätsmoment am Hauptträger")) << list;
    // below the limit it is calculated
    ASSERT_EQ(Refresh(75, S235, {{0.0, 168.0}}, 0.0, OLI_RESULTS_STANDARD), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Has("Exzentrizitätsmoment am Hauptträger")) << list;
}

} } // namespace typtol_test
