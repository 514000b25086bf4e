// Input print of a bolted lap joint.
#include "material/bolt/boltinp.h"
#include "tests/material/bolt/boltfix.h"

#include <algorithm>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace boltinp_test { namespace {

namespace {

using BoltInputTest = LapJointFixture;

// The lines from the one that begins with first to the end.
std::vector<std::string> From(const std::vector<std::string> &lines, const std::string &first)
{
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string &l) { return l.rfind(first, 0) == 0; });
    return std::vector<std::string>(it, lines.end());
}

// The whole "Nachweise" block of a category A / D joint with loads, block
// tearing and an angle.
TEST_F(BoltInputTest, ChecksBlockOfABoltedJoint)
{
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    j.tension_category = JOINT_TENSION_D;
    Add_Test_Group_Checks(&j);
    j.L_j = 400;
    j.F_Ed = 80000;
    j.Ft_Ed = 20000;
    j.Veff_Ed = 150000;
    j.N_Ed = 90000;
    EXPECT_EQ(Print_Bolted_Joint_Input(&j, out.f, 1), 0);
    const std::vector<std::string> expected = {
        "╬HNachweise",
        "einschnittiger Anschluss",
        "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):",
        "Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 80.0 kN",
        "Abscheren:  Gewinde der Schraube liegt in der Scherfuge",
        "Abscheren:  Langer Anschluss mit L╬\\j╬r = 400.0 mm",
        "Lochleibung in Kraftrichtung:",
        "Randabstand e╬\\1,1╬r = 40.0 mm, e╬\\1,2╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 60.0 mm",
        "Lochleibung quer zur Kraftrichtung:",
        "Randabstand e╬\\2╬r = 35.0 mm,  Lochabstand p╬\\2╬r = 70.0 mm",
        "Zugverbindung Kategorie D (Zug, Durchstanzen):",
        "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Edr╬r = 20.0 kN",
        "Blockversagen von Schraubengruppen:",
        "Bemessungswert der einwirkenden Schubkraft je Schraube V╬\\eff,Ed╬r = 150.0 kN",
        "zugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = 480.0 mm²",
        "schubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = 1340.0 mm²",
        "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung",
        "Einseitig angeschlossene Winkel unter Zugbelastung:",
        "Bemessungswert der einwirkenden Normalkraft je Schraube N╬\\Ed╬r = 90.0 kN",
        "Anzahl Schrauben je Schraubenreihe n = 2",
        "Nettofläche des Winkels A╬\\net,L╬r = 800.0 mm²",
    };
    auto l = Lines();
    EXPECT_EQ(From(l, "╬HNachweise"), expected) << Joined(l);
    EXPECT_EQ(l.front(), "╬HVerbindungsmittel");
    EXPECT_TRUE(Has(l, "╬HAnschlussbleche"));
    EXPECT_TRUE(Has(l, "Blech 1 mit Dicke t╬\\1╬r = 10.0 mm"));
    EXPECT_TRUE(Has(l, "Blech 2 mit Dicke t╬\\2╬r = 10.0 mm"));
}

// The category line names the checks the switches select, in parentheses.
TEST_F(BoltInputTest, CategoryLine)
{
    struct Case {
        int category, shear, bearing, slip, net;
        const char *line;
    } cases[] = {
        {JOINT_SHEAR_A, 0, 1, 1, 1, "Scherverbindung Kategorie A (Lochleibungsversagen):"},
        {JOINT_SHEAR_A, 0, 0, 1, 1, "Scherverbindung Kategorie A:"},
        {JOINT_SHEAR_B, 1, 1, 1, 1, "Scherverbindung Kategorie B (Abscheren, Lochleibungsversagen, Gleiten):"},
        {JOINT_SHEAR_C, 1, 1, 1, 1,
         "Scherverbindung Kategorie C (Abscheren, Lochleibungsversagen, Gleiten, Querschnittsversagen):"},
        {JOINT_SHEAR_C, 0, 0, 0, 1, "Scherverbindung Kategorie C (Querschnittsversagen):"},
    };
    for (const Case &c : cases) {
        Bolts(BoltSize::M20, BoltClass::Bc_10_9);
        j.shear_category = c.category;
        j.check_shear = c.shear;
        j.check_bearing = c.bearing;
        j.check_slip = c.slip;
        j.check_net_section = c.net;
        Print_Bolted_Joint_Input(&j, out.f, 1);
        auto l = Lines();
        EXPECT_NE(std::find(l.begin(), l.end(), c.line), l.end()) << Joined(l);
    }
}

// Slip-resistant categories: friction class and, in category C, the net
// area; category B the serviceability force; the switch of the distances.
TEST_F(BoltInputTest, SlipCategories)
{
    j.shear_category = JOINT_SHEAR_C;
    j.friction_class = 1;
    j.A_net = 1560;
    j.sum_Fv_Ed = 240000;
    j.no_distance_check = 1;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "Summe der einwirkenden Scherkräfte je Schraube ▓F╬\\v,Ed╬r = 240.0 kN")) << Joined(l);
    EXPECT_TRUE(Has(l, "Gleiten:  Gleitflächenklasse B (Reibungszahl ã = 0.40)"));
    EXPECT_TRUE(Has(l, "Gleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = 15.600 cm²"));
    EXPECT_TRUE(Has(l, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !"));
    j.shear_category = JOINT_SHEAR_B;
    j.F_Ed_ser = 50000;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    l = Lines();
    EXPECT_TRUE(Has(l, "Bemessungswert der einwirkenden Scherkraft (GZG) je Schraube F╬\\v,Ed,ser╬r = 50.0 kN"));
    EXPECT_FALSE(Has(l, "Nettofläche längs"));
}

// Only p1 given: the spacing alone; one shear plane without p2: the note on
// a single row.
TEST_F(BoltInputTest, OnlySpacingGiven)
{
    j.e1 = j.e1_2 = j.e2 = j.p2 = 0;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    auto l = Lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "Lochabstand p╬\\1╬r = 60.0 mm"), l.end()) << Joined(l);
    EXPECT_FALSE(Has(l, "Randabstand"));
    EXPECT_FALSE(Has(l, "quer zur Kraftrichtung"));
    EXPECT_TRUE(Has(l, "Lochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung"));
}

// A riveted joint of tension category E: the tension block, neither block
// tearing nor the angle; no thread line.
TEST_F(BoltInputTest, RivetedTensionJoint)
{
    j.fastener.kind = FASTENER_RIVET;
    j.fastener.d0 = 21;
    j.tension_category = JOINT_TENSION_E;
    j.check_punching = 0;
    j.check_block_tearing = j.check_angle = 1;
    j.Ft_Ed = 20000;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "Zugverbindung Kategorie E:")) << Joined(l);
    EXPECT_TRUE(Has(l, "Bemessungswert der einwirkenden Zugkraft je Niet F╬\\t,Edr╬r = 20.0 kN"));
    EXPECT_FALSE(Has(l, "Blockversagen"));
    EXPECT_FALSE(Has(l, "Winkel"));
    EXPECT_FALSE(Has(l, "Scherfuge"));
    // Without loads the tension line stands alone.
    j.loads_given = 0;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    l = Lines();
    EXPECT_NE(std::find(l.begin(), l.end(), "Zugverbindung Kategorie E"), l.end()) << Joined(l);
}

// A pin joint: the eye bars, the gap and the geometry distances; without
// loads no "Nachweise" block.
TEST_F(BoltInputTest, PinJoint)
{
    Pin();
    j.options = JOINT_OPT_PLATE2_NO_CHECK;
    j.gap = 2;
    j.eye_bar_geometry = 2;
    j.e1 = 60;
    j.e2 = 40;
    j.loads_given = 0;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "Augenstab 1 mit Dicke t╬\\1╬r = 20.0 mm")) << Joined(l);
    EXPECT_TRUE(Has(l, "Augenstab 2 (ohne Nachweis) mit Dicke t╬\\2╬r = 10.0 mm"));
    EXPECT_TRUE(Has(l, "Biegung:  Lochspiel zwischen den Augenstäben út = 2.0 mm"));
    EXPECT_TRUE(Has(l, "Geometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = 60.0 mm"));
    EXPECT_TRUE(Has(l, "Geometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = 40.0 mm"));
    EXPECT_FALSE(Has(l, "Nachweise"));
    j.loads_given = 1;
    j.fastener.pin_replaceable = 1;
    j.F_Ed = 100000;
    j.F_Ed_ser = 60000;
    Print_Bolted_Joint_Input(&j, out.f, 1);
    const std::vector<std::string> expected = {
        "╬HNachweise",
        "Bemessungswert der einwirkenden Zugkraft im Blech je Bolzen F╬\\Ed╬r = 100.0 kN",
        "Bemessungswert der einwirkenden Zugkraft im Blech (GZG) je Bolzen F╬\\Ed,ser╬r = 60.0 kN",
        "Geometrische Anforderungen an Augenstäbe mit Möglichkeit B: Geometrie ist vorgegeben",
    };
    l = Lines();
    EXPECT_EQ(From(l, "╬HNachweise"), expected) << Joined(l);
}

// Every fastener kind, with and without loads, leaves the indent as it found it.
TEST_F(BoltInputTest, IndentRestored)
{
    for (int kind = FASTENER_BOLT; kind <= FASTENER_PIN; ++kind)
        for (int loads = 0; loads <= 1; ++loads) {
            Bolts(BoltSize::M20, BoltClass::Bc_8_8);
            j.fastener.kind = kind;
            j.fastener.pin_d = j.fastener.d0 = 20;
            j.loads_given = loads;
            j.packing = 1;
            j.common_material = 1;
            j.shear_category = JOINT_SHEAR_B;
            j.tension_category = JOINT_TENSION_E;
            j.check_block_tearing = j.check_angle = 1;
            Set_OLI_Indent(1.2);
            Print_Bolted_Joint_Input(&j, out.f, 2);
            EXPECT_DOUBLE_EQ(Get_OLI_Indent(), 1.2) << kind << " " << loads;
            EXPECT_FALSE(Lines().empty());
        }
    EXPECT_EQ(Print_Bolted_Joint_Input(&j, nullptr, 1), 0);
    EXPECT_EQ(Print_Bolted_Joint_Input(nullptr, out.f, 1), 0);
    EXPECT_TRUE(out.text().empty());
}

} // namespace

} } // namespace boltinp_test
