// Verdict and colour texts and the verdict lines of the print list.
#include "itools/ioli/verdict.h"

#include "itools/ioli/ioliwrt.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace verdict_test { namespace {

namespace {

// Checks the coloured verdict snippets, the relation signs and the verdict lines against literal
// bytes. The snippets return text directly, while the line writers put theirs into a paragraph
// that stays open until it is ended. The verdict switch and the condition flag are shared
// settings: the first empties some snippets, the second allows one note. Tests that expect verdict
// texts need the switch on at their start, and two tests leave it off at their end.
const std::string Red = "\xCE{C 1 230 0 0}";
const std::string Blue = "\xCE{C 1 40 140 255}";
const std::string Violet = "\xCE{C 1 165 75 165}";
const std::string Grey = "\xCE{C 1 110 110 110}";
const std::string Reset = "\xCE{C 768}";

// A fresh run has the verdicts on.
struct VerdictsOn : ::testing::Test {};

} // namespace

TEST_F(VerdictsOn, SnippetTexts)
{
    struct Case {
        const char *name;
        const char *(*get)();
        std::string text;
        // Marks the snippets that turn into empty text when verdicts are off. Plain colours stay,
        // and so do the proof and capacity sentences, although they read like verdicts.
        bool is_verdict;
    } cases[] = {
        {"grey", Get_OLI_Grey, Grey, false},
        {"violet", Get_OLI_Violet, Violet, false},
        {"blue", Get_OLI_Blue, Blue, false},
        {"red", Get_OLI_Red, Red, false},
        {"reset", Get_OLI_Color_Reset, Reset, false},
        {"ok", Get_OLI_Ok, Blue + "\xCEHok" + Reset, true},
        {"not ok", Get_OLI_Not_Ok, Red + "\xCEHnicht ok !!" + Reset, true},
        {"condition", Get_OLI_EC3_Condition, Red + "EC 3-Bedingung !!" + Reset, true},
        {"alert", Get_OLI_Alert, Red + "\xCEH!!" + Reset, true},
        {"alert blue", Get_OLI_Alert_Blue, Blue + "\xCEH!!" + Reset, true},
        {"proof done", Get_OLI_Proof_Done, Blue + "Nachweis erbracht" + Reset, false},
        {"capacity failed", Get_OLI_Capacity_Failed,
         Red + "Tragf\x84higkeit nicht gew\x84hrleistet !!" + Reset, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.get(), c.text) << c.name;
    // Any value other than zero should do here: 5 switches the verdicts off and comes back as the
    // result.
    EXPECT_EQ(Set_OLI_Verdicts_Off(5), 5);
    for (const Case &c : cases)
        EXPECT_EQ(c.get(), c.is_verdict ? std::string() : c.text) << c.name << " with verdicts off";
}

TEST_F(VerdictsOn, SnippetsKeepTheirOwnBuffers)
{
    // The pointers are held across later calls and compared only at the end. If the getters shared
    // one buffer, the red and blue alerts fetched in between would overwrite the earlier texts.
    const char *ok = Get_OLI_Ok();
    const char *red = Get_OLI_Red();
    const char *reset = Get_OLI_Color_Reset();
    Get_OLI_Not_Ok();
    Get_OLI_Alert();
    EXPECT_EQ(ok, Blue + "\xCEHok" + Reset);
    EXPECT_EQ(red, Red);
    EXPECT_EQ(reset, Reset);
}

TEST_F(VerdictsOn, ColouredTextsUpToTwoHundredCharacters)
{
    // 200 characters is the last length accepted. One more and the whole text is replaced by the
    // red not-ok verdict, even for violet and grey, rather than being cut.
    std::string t200(200, 'a'), t201(201, 'a');
    EXPECT_EQ(Format_OLI_Red_Alert(t200.c_str()), Red + "\xCEH" + t200 + " !!" + Reset);
    EXPECT_EQ(Format_OLI_Red_Alert(t201.c_str()), Red + "\xCEHnicht ok !!" + Reset);
    // The text must come out unchanged, so it may not be used as a format: %s would otherwise ask
    // for an argument that is not there.
    EXPECT_EQ(Format_OLI_Violet("x%sy"), Violet + "x%sy" + Reset);
    EXPECT_EQ(Format_OLI_Violet(t201.c_str()), Red + "\xCEHnicht ok !!" + Reset);
    EXPECT_EQ(Format_OLI_Grey("grau"), Grey + "grau" + Reset);
    EXPECT_EQ(Format_OLI_Grey(t201.c_str()), Red + "\xCEHnicht ok !!" + Reset);
}

TEST_F(VerdictsOn, RelationSignsAtTheTolerance)
{
    // Red marks the broken relation only. For 1.002 against 1.0 the less-or-equal sign turns into
    // a red >, while the greater-or-equal sign is a plain >; at 0.998 it is the other way round.
    const std::string le_red = Red + "\xCEH>\xCEr" + Reset;
    const std::string ge_red = Red + "\xCEH<\xCEr" + Reset;
    struct Case {
        double a, b;
        std::string le, ge;
    } cases[] = {
        {1.0005, 1.0, "=", "="},
        {1.001, 1.0, "=", "="}, // exactly 0.001 above still counts as equal
        {0.999, 1.0, "=", "="},
        {1.002, 1.0, le_red, ">"},
        {0.998, 1.0, "<", ge_red},
        {-5.0, 3.0, "<", ge_red},
        {NAN, 1.0, le_red, ge_red}, // no number is never within the bound
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Get_OLI_Sign_Le(c.a, c.b), c.le) << c.a << " <= " << c.b;
        EXPECT_EQ(Get_OLI_Sign_Ge(c.a, c.b), c.ge) << c.a << " >= " << c.b;
    }
    // The switch must not reach the signs, because a line without its relation would lose its
    // meaning.
    Set_OLI_Verdicts_Off(1); // signs are never empty
    EXPECT_EQ(Get_OLI_Sign_Le(2.0, 1.0), le_red);
}

TEST_F(VerdictsOn, VerdictLines)
{
    testutil::Capture out;
    // Cases with an empty argument check that the joining parts vanish with it, such as the comma
    // and s. before a reference or the colon after a name. The percent sign in the red note has to
    // survive as plain text.
    struct Case {
        const char *name;
        PrintResult (*print)(FILE *);
        std::string line;
    } cases[] = {
        {"proof failed with reference", [](FILE *f) { return Print_OLI_Proof_Failed(f, "Abs. 3.6"); },
         "\xCEHDer Nachweis konnte nicht erbracht werden, s. Abs. 3.6 " + Red + "\xCEH!!" + Reset},
        {"proof failed", [](FILE *f) { return Print_OLI_Proof_Failed(f, ""); },
         "\xCEHDer Nachweis konnte nicht erbracht werden " + Red + "\xCEH!!" + Reset},
        {"calc error", [](FILE *f) { return Print_OLI_Calc_Error(f, "Schraube"); },
         "\xCEH" + Red + "Fehler bei der Berechnung Schraube !!" + Reset},
        {"calc error without text", [](FILE *f) { return Print_OLI_Calc_Error(f, ""); },
         "\xCEH" + Red + "Fehler bei der Berechnung !!" + Reset},
        {"red note", [](FILE *f) { return Print_OLI_Red_Note(f, "100% zu hoch"); },
         Red + "100% zu hoch !!" + Reset},
        {"ok note", [](FILE *f) { return Print_OLI_Ok_Note(f, "Abstand"); },
         "Abstand  " + Blue + "\xCEHok" + Reset},
        {"not calculated", [](FILE *f) { return Print_OLI_Not_Calculated(f, "Lk 3"); },
         "Lk 3: Berechnung nicht durchgef\x81hrt " + Blue + "\xCEH!!" + Reset},
        {"not calculated without name", [](FILE *f) { return Print_OLI_Not_Calculated(f, ""); },
         "Berechnung nicht durchgef\x81hrt " + Blue + "\xCEH!!" + Reset},
        {"datacheck", [](FILE *f) { return Print_OLI_Datacheck_Error(f, "Blech"); },
         Red + "Fehler beim Datencheck Blech  !" + Reset},
        {"datacheck without text", [](FILE *f) { return Print_OLI_Datacheck_Error(f, ""); },
         Red + "Fehler beim Datencheck  !" + Reset},
        {"violet note", [](FILE *f) { return Print_OLI_Violet_Note(f, "Hinweis"); },
         Violet + "Hinweis !" + Reset},
    };
    for (const Case &c : cases) {
        // Ends a paragraph that may still be open, without writing. Otherwise the line could join
        // that paragraph and the expected header would be absent from the capture.
        End_OLI_Para(nullptr);
        out.clear();
        EXPECT_EQ(c.print(out.f), 0) << c.name;
        // The closing part is written only here, so the comparison has to come after it.
        End_OLI_Para(out.f);
        EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + c.line + "\n#END_OF_TEXT\n0x0\n-1\n") << c.name;
        // Without a file the result is still 0, the same as for a printed line.
        EXPECT_EQ(c.print(nullptr), 0) << c.name;
    }
}

TEST_F(VerdictsOn, ConditionNotePrintsOncePerSetting)
{
    testutil::Capture out;
    End_OLI_Para(nullptr);
    // Set by hand, since the note prints only while the flag is set. The first call with a file
    // prints and clears it, so the second adds nothing and the block holds a single line.
    EC3_Condition_Flag = 1;
    Print_OLI_EC3_Condition_Note(nullptr); // without a file the flag stays
    EXPECT_EQ(EC3_Condition_Flag, 1);
    Print_OLI_EC3_Condition_Note(out.f);
    Print_OLI_EC3_Condition_Note(out.f);
    End_OLI_Para(out.f);
    EXPECT_EQ(EC3_Condition_Flag, 0);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + Red + "Bedingung nach EC 3-1-8 sollte eingehalten werden !!" +
                              Reset + "\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(Verdict, SharedTextsAndPageSize)
{
    EXPECT_STREQ(OLI_Line_Prefix, "");
    EXPECT_EQ(std::string(OLI_Mult_Dot), "\xCE/.\xCEr");
    EXPECT_STREQ(OLI_Raised_Dot, OLI_Mult_Dot);
    // Both start at zero, so the expected 18 and 24 can only come from the call.
    double w = 0, h = 0;
    Get_Plot_Page_Size(7, &w, &h);
    EXPECT_EQ(w, 18.0);
    EXPECT_EQ(h, 24.0);
}

} } // namespace verdict_test
