// Header, input echo and notes of the print list of a hinged connection.
#include "stahl_ec3/gelenkanschl/gelhead.h"

#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "tests/stahl_ec3/gelenkanschl/gelprintfix.h"

#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelhead_test { namespace {

namespace {

// Header and echo go into one text because they share the global heading level: the header leaves
// it at 2 and the echo brings it back to 1. Tests of the echo go through this helper, so the level
// is open when the echo starts.
std::string Header_And_Echo(PrintRecord &p)
{
    // Derived here and not at construction, so the fields a test has set by hand are already in
    // place.
    p.derive();
    return Printed([&](FILE *f) {
        Print_Gelenkanschl_Header(&p.r, f);
        Print_Gelenkanschl_Echo(&p.r, f);
    });
}

// The notes alone, split into lines and with no header before them, so a test can compare the
// whole result with a list.
std::vector<std::string> Notes(PrintRecord &p)
{
    p.derive();
    return Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Notes(&p.r, f); }));
}

// The right side copied to the left, both present.
void Both_Sides(PrintRecord &p)
{
    // The destination comes first: side[0] is the right side, side[1] the left. What a test sets
    // on side[0] reaches the left side only if it is set before this call.
    Copy_Gelenkanschl_Side(&p.m().side[0], &p.m().side[1]);
    p.m().side[1].present = 1;
}

TEST(GelHead, HeaderNamesTheStandardAndTheNationalAnnex)
{
    PrintRecord p;
    const auto lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Header(&p.r, f); }));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Gelenkiger Trägeranschluss  \xCESEC 3-1-8 (12.10), NA: Deutschland");
    EXPECT_TRUE(Has_Line(lines, "Eingabeprotokoll"));
    EXPECT_EQ(Gelenkanschl_Heading_Level, 2); // the echo's texts stand one level deeper
}

TEST(GelHead, DinHeaderEndsWithAnEmptyLineAndTypedConnectionsHaveNone)
{
    PrintRecord p;
    p.r.design_code = GELENKANSCHL_DESIGN_DIN18800;
    auto lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Header(&p.r, f); }));
    // Stops the test before lines[1] is read from a list that is too short.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Gelenkiger Trägeranschluss  \xCESDIN 18800 (11.08)");
    EXPECT_EQ(lines[1], "");

    p.r.design_code = GELENKANSCHL_DESIGN_EC3;
    // With this mode the title line disappears, and the heading of the input echo carries the
    // marker instead. The same record is used again, so the design code has to go back to EC 3
    // first.
    p.m().required_thickness_mode = 1;
    const std::string oli = Printed([&](FILE *f) { Print_Gelenkanschl_Header(&p.r, f); });
    EXPECT_EQ(oli.find("Gelenkiger"), std::string::npos);
    EXPECT_NE(oli.find("Eingabeprotokoll \xCES(7K-ORSEL)"), std::string::npos);
}

TEST(GelHead, EchoOfBoltedCleats)
{
    // No field is set: the record as constructed already describes cleats bolted to the main
    // beam's web.
    PrintRecord p;
    const std::string oli = Header_And_Echo(p);
    // The golden file holds the complete text. The single lines checked below repeat what matters
    // most, so a failure there names the missing statement directly.
    EXPECT_GOLDEN("gel/echo_cleats.oli", oli);
    EXPECT_EQ(Gelenkanschl_Heading_Level, 1); // the echo closed its level
    const auto lines = Para_Lines(oli);
    EXPECT_TRUE(Has_Line(lines, "Trägeranschluss mit zwei angeschraubten Winkelprofilen, Anschluss an den Steg des "
                                "Hauptträgers"));
    EXPECT_TRUE(Has_Line(lines, "Gelenk im Anschnitt von Winkelschenkel und Hauptträger"));
}

TEST(GelHead, EchoOfATwoSidedEndPlateShowsTheLeftSideFirst)
{
    PrintRecord p;
    p.m().kind = GELENKANSCHL_END_PLATE;
    // Called after the kind is set and before the loads, which belong to the record and not to a
    // side.
    Both_Sides(p);
    p.r.loads.rows_a[0].V1z = 80000;
    p.r.loads.rows_a[0].V2z = 60000;
    const std::string oli = Header_And_Echo(p);
    EXPECT_GOLDEN("gel/echo_end_plate_two_sides.oli", oli);
    const auto lines = Para_Lines(oli);
    // Index 0 stands for "not found". That is unambiguous because the first line of the print is
    // the title, never a side heading.
    size_t left = 0, right = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "\xCE_Nebenträger links\xCEr")
            left = i;
        if (lines[i] == "\xCE_Nebenträger rechts\xCEr")
            right = i;
    }
    // These two checks also prove that both headings exist: a missing left heading leaves 0 and
    // fails here, a missing right one leaves 0 and fails the next comparison.
    EXPECT_GT(left, 0u);
    EXPECT_GT(right, left);
    EXPECT_TRUE(Has_Line(lines, "Gelenk im Anschnitt von Stirnblech und Hauptträger"));
}

TEST(GelHead, EchoOfAFinPlateToDinWithItsSingleFactor)
{
    PrintRecord p;
    p.r.design_code = GELENKANSCHL_DESIGN_DIN18800;
    p.m().kind = GELENKANSCHL_FIN_PLATE;
    p.m().fin_hinge_at_face = 0; // the input check puts the hinge of DIN 18800 at the face
    p.m().side[0].notch_top = 0;
    const std::string oli = Header_And_Echo(p);
    EXPECT_GOLDEN("gel/echo_fin_plate_din.oli", oli);
    const auto lines = Para_Lines(oli);
    EXPECT_TRUE(Has_Line(lines, "Trägeranschluss mit Fahnenblech"));
    EXPECT_FALSE(Has_Line(lines, "Anschluss an")); // DIN: no support text
    // The flag above asks for the other hinge position. Under EC 3 a fin plate with 0 prints the
    // hinge at the centroid of the bolt group (see HingeLineByKind), but under DIN 18800 the face
    // has to appear.
    EXPECT_TRUE(Has_Line(lines, "Gelenk im Anschnitt von Fahnenblech und Hauptträger"));
    EXPECT_TRUE(Has_Line(lines, "\xCEHMaterialsicherheitsbeiwert\xCEr  \xC0\xCE\\M\xCEr = 1.10"));
    EXPECT_FALSE(Has_Line(lines, "\xCEHTragfähigkeit")); // no verification options under DIN
}

TEST(GelHead, HingeLineByKind)
{
    // The line field decides two checks: nullptr expects no hinge line and also no
    // "Trägeranschluss mit" line, any other value expects both.
    struct Case {
        int kind, hinge_at_face, connection_plate;
        const char *line; // none: no hinge line
    } cases[] = {
        {GELENKANSCHL_END_PLATE, 1, 0, "Gelenk im Anschnitt von Stirnblech und Hauptträger"},
        {GELENKANSCHL_CLEATS_WELDED, 1, 0, "Gelenk im Anschnitt von Winkelschenkel und Hauptträger"},
        {GELENKANSCHL_FIN_PLATE, 0, 0, "Gelenk im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers"},
        {GELENKANSCHL_FIN_PLATE, 1, 1, nullptr},
        {GELENKANSCHL_SEATED, 1, 0, nullptr},
    };
    for (const Case &c : cases) {
        PrintRecord p;
        p.m().kind = c.kind;
        p.m().fin_hinge_at_face = c.hinge_at_face;
        p.m().connection_plate = c.connection_plate;
        const auto lines = Para_Lines(Header_And_Echo(p));
        // The blank after "Gelenk " in the negative check matters: without it the title
        // "Gelenkiger Trägeranschluss" would match and the check would fail for each kind.
        if (c.line)
            EXPECT_TRUE(Has_Line(lines, c.line)) << c.line;
        else
            EXPECT_FALSE(Has_Line(lines, "Gelenk ")) << c.kind;
        // Neither a connection plate nor a seated beam names its connection.
        EXPECT_EQ(Has_Line(lines, "Trägeranschluss mit"), c.line != nullptr) << c.kind;
    }
}

TEST(GelHead, OnlyTheLeftSideCarriesNoSideName)
{
    PrintRecord p;
    Both_Sides(p);
    // Removed only after the copy, since side[0] is the source from which the left side is filled.
    p.m().side[0].present = 0;
    const auto lines = Para_Lines(Header_And_Echo(p));
    // The closing code follows the name directly, so a heading with "links" or "rechts" behind the
    // name does not match.
    EXPECT_TRUE(Has_Line(lines, "\xCE_Nebenträger\xCEr"));
    EXPECT_TRUE(Has_Line(lines, "\xCE_Anschlusskonfiguration\xCEr"));
    EXPECT_FALSE(Has_Line(lines, " links"));
}

TEST(GelHead, VerificationOptionsOfTheEcho)
{
    PrintRecord p;
    p.m().kind = GELENKANSCHL_CLEATS_WELDED;
    p.m().no_contact_pressure = 1;
    p.m().weld_method = 0;
    // This flag and the next one share a single line of the echo, the last one expected below,
    // with the restriction to notches in brackets.
    p.r.nt_section_plastic = 1;
    p.r.nt_section_notch_only = 1;
    const auto lines = Para_Lines(Header_And_Echo(p));
    EXPECT_TRUE(Has_Line(lines, "\xCEHTragfähigkeit"));
    EXPECT_TRUE(Has_Line(lines, "Nachweis ohne Kontaktpressung"));
    EXPECT_TRUE(Has_Line(lines, "Nachweis der Schweißnähte mit dem vereinfachten Verfahren"));
    EXPECT_TRUE(Has_Line(lines, "Plastischer Querschnittsnachweis des Nebenträgers (nur im Bereich von Ausklinkungen)"));
}

TEST(GelHead, HollowSidesPrintTheirCommonBoltsInNormalHoles)
{
    PrintRecord p;
    p.m().kind = GELENKANSCHL_CLEATS_BOLTED;
    // The hollow profile alone changes the description: the kind stays that of bolted cleats, but
    // the echo speaks of a slotted hollow section on a T-profile.
    p.m().side[0].nt_profile.type = PROFILE_RHS;
    // Gives the echo something to override: no slotted hole may be printed, yet the record must
    // still hold 2 afterwards.
    p.m().common_fastener.hole_type = 2; // slotted
    const std::string oli = Header_And_Echo(p);
    EXPECT_EQ(p.m().common_fastener.hole_type, 2); // restored after the print
    const auto lines = Para_Lines(oli);
    EXPECT_TRUE(Has_Line(lines, "Trägeranschluss mit Hohlprofil geschlitzt am T-Profil"));
    EXPECT_TRUE(Has_Line(lines, "T-Profil: "));
    EXPECT_FALSE(Has_Line(lines, "Langloch"));
}

// --- notes -------------------------------------------------------------------

TEST(GelHead, NotesOfTheConnection)
{
    const std::string main_beam = "Die Tragfähigkeit des Hauptträgers wird nicht nachgewiesen.";
    const std::string welds = "Die Schweißnähte werden nicht nachgewiesen.";
    const std::string safety = "Die Sicherheit der Modellbildung (EC 3-1-8, 4.9(6)) wird nicht überprüft.";
    const std::string nt_weld = "Der Schweißnahtnachweis für den Anschluss des Nebenträgers wird nicht geführt.";
    const std::string two_bolts = "Zur Übertragung des Exzentrizitätsmoments sind mindestens 2 Schrauben erforderlich.";
    // The setters are plain function pointers, so their lambdas cannot capture the texts above;
    // those appear only in the expected lists. Each list starts with its heading, "Hinweis" for
    // one note and "Hinweise" for several, and an empty list means that not even a heading is
    // printed.
    struct Case {
        const char *what;
        void (*set)(PrintRecord &);
        std::vector<std::string> expected;
    } cases[] = {
        {"DIN, angle cleats", [](PrintRecord &p) { p.r.design_code = GELENKANSCHL_DESIGN_DIN18800; },
         {"\xCE_Hinweis\xCEr", main_beam}},
        {"EN, welded cleats without model safety and welds",
         [](PrintRecord &p) {
             p.m().kind = GELENKANSCHL_CLEATS_WELDED;
             // The next case differs only in leaving this check on. It loses two notes, the
             // general one on welds and the one on the weld of the secondary beam.
             p.r.check_welds = 0;
             p.m().check_model_safety = 0;
         },
         {"\xCE_Hinweise\xCEr", main_beam, welds, safety, nt_weld}},
        {"EN, welded cleats, welds checked without model safety",
         [](PrintRecord &p) {
             p.m().kind = GELENKANSCHL_CLEATS_WELDED;
             p.m().check_model_safety = 0;
         },
         {"\xCE_Hinweise\xCEr", main_beam, safety}},
        {"EN, welded cleats, welds and model safety checked",
         [](PrintRecord &p) { p.m().kind = GELENKANSCHL_CLEATS_WELDED; }, {"\xCE_Hinweis\xCEr", main_beam}},
        {"fin plate, one bolt on each side",
         [](PrintRecord &p) {
             p.m().kind = GELENKANSCHL_FIN_PLATE;
             p.m().check_model_safety = 1;
             // Set before Both_Sides so that the left side gets one bolt too. The note on two
             // bolts is still expected only once, not once per side.
             p.m().side[0].nt_n_z = 1;
             Both_Sides(p);
         },
         {"\xCE_Hinweise\xCEr", two_bolts, main_beam}},
        {"DIN, fin plate with one bolt",
         [](PrintRecord &p) {
             p.r.design_code = GELENKANSCHL_DESIGN_DIN18800;
             p.m().kind = GELENKANSCHL_FIN_PLATE;
             p.m().side[0].nt_n_z = 1;
         },
         {"\xCE_Hinweise\xCEr", two_bolts, main_beam}},
        {"DIN, seated beam", [](PrintRecord &p) {
             p.r.design_code = GELENKANSCHL_DESIGN_DIN18800;
             p.m().kind = GELENKANSCHL_SEATED;
         }, {}},
        {"EN, unchecked notch, four bolts a row, ECCS ignored, spacing unchecked",
         [](PrintRecord &p) {
             p.m().kind = GELENKANSCHL_END_PLATE;
             // Switching this check off also makes the loop below put the top notch back, which
             // the note on the notched section refers to.
             p.r.check_nt_section = 0;
             p.m().side[0].ht_n_x = 4;
             p.m().eccs_design = 1;
             p.m().ignore_eccs_conditions = 1;
             p.m().check_bolt_spacing = 0;
         },
         {"\xCE_Hinweise\xCEr", main_beam, "Die Schraubenabstände werden \xCE_nicht\xCEr überprüft.",
          std::string("Der Querschnittsnachweis im Bereich der Ausklinkgungen wird nicht geführt ") + Get_OLI_Alert(),
          "4 vertikale Schraubenreihen am Hauptträger:",
          "Bei Zugbeanspruchung wird der Nachweis der Biegetragfähigkeit nur für die inneren 2 Reihen geführt.",
          "Die Voraussetzungen nach ECCS werden ignoriert."}},
        {"fin plate, one row, bearing not limited",
         [](PrintRecord &p) {
             p.m().kind = GELENKANSCHL_FIN_PLATE;
             p.m().check_model_safety = 1;
             p.m().no_bearing_limit_one_row = 1;
             p.m().side[0].nt_n_z = 1;
             // One row of two bolts gives 1 · 2 = 2 bolts, enough for the eccentricity moment, so
             // the two-bolt note stays out while the single row brings the note on bearing.
             p.m().side[0].nt_n_x = 2;
         },
         {"\xCE_Hinweise\xCEr",
          "Bei nur einer Schraubenreihe in Querkraftrichtung wird die Lochleibungstragfähigkeit am Nebenträger",
          "  nicht nach EC 3-1-8, 6.3.1(10) begrenzt. Die Verbiegung des Trägerstegs ist vernachlässigbar.",
          main_beam}},
        {"connection plate: only the notes of the plate itself",
         [](PrintRecord &p) {
             p.m().kind = GELENKANSCHL_FIN_PLATE;
             p.m().connection_plate = 1;
             // Even with the weld check off, no note on welds is expected for a connection plate,
             // nor one on the main beam.
             p.r.check_welds = 0;
             p.m().side[0].nt_n_z = 1;
         },
         {"\xCE_Hinweis\xCEr", two_bolts}},
    };
    for (const Case &c : cases) {
        // The verdict state lives outside the record, so a new PrintRecord does not clear what an
        // earlier case left behind.
        Reset_Verdict_State();
        PrintRecord p;
        p.r.check_nt_section = 1;
        p.m().side[0].notch_top = 0; // no notch unless a case asks
        // Runs after the base values so that a case can override them, and before the notch is
        // decided, which depends on the check_nt_section the case leaves.
        c.set(p);
        if (!p.r.check_nt_section)
            p.m().side[0].notch_top = 1;
        // Compares the whole list, so an extra, missing or reordered note fails as well as a wrong
        // text.
        EXPECT_EQ(Notes(p), c.expected) << c.what;
    }
}

TEST(GelHead, SlottedHolesStateTheBearingPercentage)
{
    // The percentage is cut down with a small allowance, not rounded to the nearest: 49.95 still
    // reads 50, but 49.85 reads 49, where ordinary rounding would give 50.
    struct Case {
        double percent;
        const char *line; // none: the heading stands alone
    } cases[] = {
        {50.0, "eine 50%-ige Lochleibungstragfähigkeit"},
        {49.95, "eine 50%-ige Lochleibungstragfähigkeit"},
        {49.85, "eine 49%-ige Lochleibungstragfähigkeit"},
        {0.1, nullptr},
    };
    for (const Case &c : cases) {
        PrintRecord p;
        p.m().side[0].notch_top = 0;
        p.m().common_fastener.hole_type = 3;
        p.m().slot_bearing_percent = c.percent;
        const auto lines = Notes(p);
        ASSERT_FALSE(lines.empty());
        // The plural is expected for 0.1 percent as well, although no line about slotted holes
        // follows there.
        EXPECT_EQ(lines[0], "\xCE_Hinweise\xCEr") << c.percent; // main beam and slotted holes
        if (c.line)
            EXPECT_TRUE(Has_Line(lines, c.line)) << c.percent;
        else
            EXPECT_FALSE(Has_Line(lines, "Langlöchern")) << c.percent;
    }
}

TEST(GelHead, NothingWithoutAFile)
{
    PrintRecord p;
    // Each of the three prints has to accept a null file and return.
    Print_Gelenkanschl_Header(&p.r, nullptr);
    Print_Gelenkanschl_Echo(&p.r, nullptr);
    Print_Gelenkanschl_Notes(&p.r, nullptr);
    // Header and echo together must leave no heading level open, with or without a file.
    EXPECT_EQ(Gelenkanschl_Heading_Level, 1);
}

} // namespace

} } // namespace gelhead_test
