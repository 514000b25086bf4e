// EN 1993 print tables of the national-annex set: rule flags per application
// and the exact text of the tables.
#include <cstring>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "nad/nadapp.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace prt_test { namespace {

namespace {

// Adds nothing to NadWorldTest but a suite name of its own; GoogleTest builds a new fixture object
// for each test.
class NadPrintTest : public NadWorldTest {
protected:
};

// Builds the opening that the expected tables share: a title block with norm and set name, the
// position code, then the column heads. It leaves the table open, so the caller appends the rows
// and the closing "#END_OF_TEXT\n".
std::string Header(const std::string &norm, const std::string &set)
{
    // The position code comes from OLI_setYPositionCM itself, so the expectation does not spell
    // out how that call encodes its values.
    return "#SHOWTABLE\n0 0 1\n " + norm + ", NA " + set + "\n0 0 -1 -1\n#END_OF_TEXT\n" +
           Written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.5f); }) +
           "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";
}

const std::string EC3_1 = "DIN EN 1993-1-1 (EC 3, Hochbau)";
const std::string EC3_8 = "DIN EN 1993-1-8 (EC 3, Anschlüsse)";
// Two openings of clause 6.1(1): this one leaves the middle column blank, Head_Situation names the
// design situation there. In both the meaning starts after 44 printed characters, as do the
// continuation lines in Bolts.
const std::string Head_Joint = " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n";
const std::string Head_Situation = " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n";
const std::string Bolts = "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
                          "                                            Schweißnähten, Blechen auf Lochleibung\n";
const std::string Accidental = "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n";

} // namespace

// The symbol "M3,ser" fills its 11 bytes exactly.
TEST(NadPrint, FactorRow)
{
    // The printed widths add up to 44 before the meaning: 14 blanks, 7 for the symbol without its
    // mark-up, 7 for " = 1.10" and 16 blanks. The meaning has 28 characters and is padded with 12
    // blanks to 40.
    std::string row = Written([](FILE *f) { Print_NAD_Factor_Row(f, "M3,ser", 1.1, "Gleitfestigkeit (Kat.B, GZG)"); });
    EXPECT_EQ(row, "              \xC0\xCE\\M3,ser\xCEr = 1.10                Gleitfestigkeit (Kat.B, GZG)"
                   "            \n");
    // Ties the helper Row to the real output for a short symbol, since the tests below build most
    // of their factor rows with it.
    EXPECT_EQ(Written([](FILE *f) { Print_NAD_Factor_Row(f, "M0", 1.0, "Querschnittsversagen"); }),
              Row("M0", "1.00", "Querschnittsversagen"));
}

TEST_F(NadPrintTest, RuleFlagsPerApplication)
{
    // With "8" the flags follow from the application number, and 99 gets none although it has an
    // entry. With "-1" the fourth field of the next line is the rule word: its digits are flags 0,
    // 1, 2 and so on from the left, and flags beyond its end stay 0. So "1101" sets rules 0, 1 and
    // 3.
    struct {
        int number;
        const char *nads;
        const char *flags;
    } cases[] = {
        {34, "8", "1000100000"},  {242, "8", "1000100000"}, {150, "8", "1111000000"},
        {151, "8", "1100110000"}, {152, "8", "1110000000"}, {154, "8", "1110001000"},
        {99, "8", "0000000000"},  {150, "-1\n0 0 0 1101 0 0 0 0 0 0", "1101000000"},
        {150, "-1\n0 0 0 1 0 0 0 0 0 0", "1000000000"}, // "1" is a word of one rule
        {150, "-1\n0 0 0 1111111111 0 0 0 0 0 0", "1111111111"},
    };
    for (const auto &c : cases) {
        // Each case needs both steps: forgetting clears the registry held in memory, removing the
        // folder clears the definition files on disk. Otherwise entries of an earlier case could
        // still decide the flags, as several cases use number 150.
        Forget_App_Registry();
        std::filesystem::remove_all(exec.File("prog"));
        Registry(c.number, c.nads);
        Read_App_Registry();
        Set_NAD_EC3_Rule_Flags();
        std::string got;
        for (int flag : NadEC3RuleFlags)
            got += (char)('0' + flag);
        EXPECT_EQ(got, c.flags) << c.number << " " << c.nads;
    }
    // No registry entry: every rule.
    Forget_App_Registry();
    // An application without an entry is not the same as number 99 above: there the entry exists
    // and yields no rule, here its absence switches on all of them.
    Host_Set_Application_Number(777);
    Read_App_Registry();
    Set_NAD_EC3_Rule_Flags();
    for (int flag : NadEC3RuleFlags)
        EXPECT_EQ(flag, 1);
}

// Without registry every EN 1993 table, German annex.
TEST_F(NadPrintTest, NoRegistryPrintsEverything)
{
    // With an entry of "8" this number would get only rules 0 to 3, so the full output below is
    // due to the missing entry and not to the number.
    Host_Set_Application_Number(150);
    // One call writes two complete tables, EN 1993-1-1 and then EN 1993-1-2, each with its own
    // header and end mark. In the accidental block gamma_M1 drops from 1.10 to 1.00 and gamma_M2
    // from 1.25 to 1.15.
    std::string expected =
        Header(EC3_1, "Deutschland") + Head_Joint + Row("M0", "1.00", "Querschnittsversagen") +
        Row("M1", "1.10", "Stabilitätsversagen") + Row("M2", "1.25", "Bruchversagen infolge Zug") + Bolts +
        Accidental + Row("M0", "1.00", "Querschnittsversagen") + Row("M1", "1.00", "Stabilitätsversagen") +
        Row("M2", "1.15", "Bruchversagen infolge Zug") +
        " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
        "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"
        " 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
        "              \xBB = 0.75                      Korrekturfaktor Gl. (6.57)\n"
        " 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"
        "#END_OF_TEXT\n" +
        Header("DIN EN 1993-1-2 (EC 3, Brandfall)", "Deutschland") +
        " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n" +
        Row("M,fi", "1.00", "mechanisches Versagen") + "#END_OF_TEXT\n";
    EXPECT_EQ(Written(Print_NAD_EC3_1_Table), expected);
    std::string joints = Header(EC3_8, "Deutschland") +
                         " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n" +
                         Row("M3", "1.25", "Gleitfestigkeit (Kat.C, GZT)") +
                         Row("M3,ser", "1.10", "Gleitfestigkeit (Kat.B, GZG)") + Row("M4", "1.00", "Injektionsschrauben") +
                         Row("M6,ser", "1.00", "Bolzen (GZG)") + Row("M7", "1.10", "Vorspannung hochfester Schrauben") +
                         Row("M5", "1.00", "Hohlprofile in Fachwerken") + "#END_OF_TEXT\n";
    EXPECT_EQ(Written(Print_NAD_EC3_8_Table), joints);
    EXPECT_EQ(Written(Print_NAD_EC3_1_5_Table),
              Header("DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "Deutschland") +
                  " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"
                  " 5.1(2)       \xC1 = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"
                  "#END_OF_TEXT\n");
    EXPECT_EQ(Written(Print_NAD_EC3_1_9_Table),
              Header("DIN EN 1993-1-9 (EC 3, Ermüdung)", "Deutschland") +
                  " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"
                  "              niedrig        hoch           \n"
                  "              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     Schadenstoleranz\n"
                  "              \xC0\xCE\\Mf\xCEr = 1.15     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne Vorankündigung\n"
                  "#END_OF_TEXT\n");
    // Row cannot build this line because the clause number stands in its first column. The symbol
    // is one byte shorter than "M3,ser", hence two blanks before the equals sign.
    EXPECT_EQ(Written(Print_NAD_EC3_6_Table),
              Header("DIN EN 1993-6 (EC 3, Kranbahnen)", "Deutschland") +
                  " 7.5(1)       \xC0\xCE\\M,ser\xCEr  = 1.00                Teilsicherheitsbeiwert (GZG)\n"
                  "#END_OF_TEXT\n");

    // The driver: the heading block, then the five tables.
    std::string heading = Written([](FILE *f) {
                              // The text is compared byte for byte, so these layout calls must
                              // stay in the order in which the driver makes them.
                              OLI_setFlags(f, 896);
                              OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
                              OLI_reserveSpaceCM(f, 6.0f);
                          }) +
                          "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
                          " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n" +
                          Written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.5f); });
    std::string all = Written(Print_NAD_EC3_Tables);
    // rfind with start position 0 can match only at the very beginning, so this fixes the order of
    // heading, EN 1993-1-1, EN 1993-1-2 and EN 1993-1-8. The line below asks only that the EN
    // 1993-6 table occurs somewhere.
    EXPECT_EQ(all.rfind(heading + expected + joints, 0), 0u);
    EXPECT_NE(all.find("DIN EN 1993-6 (EC 3, Kranbahnen)"), std::string::npos);
}

// Application 34 without rule words: the 6.1(1) rows gamma_M0 and gamma_M1
// and the accidental block only.
TEST_F(NadPrintTest, Application34)
{
    // The flags are 1000100000: rule 0 brings the rows for gamma_M0 and gamma_M1, rule 4 the
    // accidental block. Rule 1 is off, so gamma_M2 is missing from both blocks.
    Registry(34, "8");
    std::string expected = Header(EC3_1, "Deutschland") + Head_Situation + Row("M0", "1.00", "Querschnittsversagen") +
                           Row("M1", "1.10", "Stabilitätsversagen") + Accidental +
                           Row("M0", "1.00", "Querschnittsversagen") + Row("M1", "1.00", "Stabilitätsversagen") +
                           "#END_OF_TEXT\n";
    EXPECT_EQ(Written(Print_NAD_EC3_1_Table), expected);
    // A table that does not apply writes nothing at all, not even its header.
    EXPECT_EQ(Written(Print_NAD_EC3_8_Table), "");
    EXPECT_EQ(Written(Print_NAD_EC3_1_5_Table), "");
}

// Application 150 without rule words: the 6.1(1) block with gamma_M2 and the
// joint wording, and the EN 1993-1-8 table; recommended values.
TEST_F(NadPrintTest, Application150)
{
    Registry(150, "8");
    // The recommended set shows in two places: the name in the header and gamma_M1, which is 1.00
    // here and 1.10 in the German set.
    Set_NAD_By_Name("EC-Standardparameter");
    std::string expected = Header(EC3_1, "EC-Standardparameter") + Head_Joint +
                           Row("M0", "1.00", "Querschnittsversagen") + Row("M1", "1.00", "Stabilitätsversagen") +
                           Row("M2", "1.25", "Bruchversagen infolge Zug") + Bolts + "#END_OF_TEXT\n";
    EXPECT_EQ(Written(Print_NAD_EC3_1_Table), expected);
    std::string joints = Written(Print_NAD_EC3_8_Table);
    EXPECT_EQ(joints.rfind(Header(EC3_8, "EC-Standardparameter"), 0), 0u);
    EXPECT_NE(joints.find(Row("M3,ser", "1.10", "Gleitfestigkeit (Kat.B, GZG)")), std::string::npos);
    EXPECT_EQ(Written(Print_NAD_EC3_6_Table), "");
}

// Rule words: gamma_M2 without joint wording, no accidental block; the
// lateral-torsional buckling rows with f given win over k_c.
TEST_F(NadPrintTest, RuleWordsAndBucklingRows)
{
    // The word gives flags 1100010000: rules 0 and 1 for the three factors and rule 5 for the
    // buckling rows.
    Registry(150, "-1\n0 0 0 110001 0 0 0 0 0 0");
    // This is the live record that the print functions read, so the changes below count at the
    // next print without a reload. They stay until a set is loaded again.
    NadEC3Params *p = Get_NAD_EC3_Params();
    p->ec3_1.f_given = 1;
    p->ec3_1.f_value = 0.9;
    p->ec3_1.use_f_general_case = 0;
    std::string t = Written(Print_NAD_EC3_1_Table);
    EXPECT_NE(t.find(Head_Situation + Row("M0", "1.00", "Querschnittsversagen") +
                     Row("M1", "1.10", "Stabilitätsversagen") + Row("M2", "1.25", "Bruchversagen infolge Zug") +
                     " 6.3.2.2(2)"),
              std::string::npos);
    EXPECT_NE(t.find("              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n"), std::string::npos);
    EXPECT_NE(t.find(" 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"),
              std::string::npos);
    // f must be switched off first, because while it is given its row replaces the one for k_c.
    // The factor f prints with two decimals (0.90), k_c with three (0.940).
    p->ec3_1.f_given = 0;
    p->ec3_1.kc_from_table = 0;
    p->ec3_1.kc = 0.94;
    t = Written(Print_NAD_EC3_1_Table);
    EXPECT_NE(t.find(" 6.3.2.3(2)   Beiwert k\xCE\\c\xCEr = 0.940            Berechnung des Abminderungsfaktor \xBC\xCE\\LT\xCEr\n"),
              std::string::npos);
    // Loads the German values over the edited record.
    Set_NAD_By_Name("Deutschland");
    // Neither rule 0 nor rule 5: the header and an empty body.
    Forget_App_Registry();
    // Only rule 3 is set. The EN 1993-1-1 table still writes its header and end mark, while the EN
    // 1993-1-8 table stays empty: rule 3 alone does not bring it.
    Registry(150, "-1\n0 0 0 0001 0 0 0 0 0 0");
    EXPECT_EQ(Written(Print_NAD_EC3_1_Table), Header(EC3_1, "Deutschland") + "#END_OF_TEXT\n");
    EXPECT_EQ(Written(Print_NAD_EC3_8_Table), "");
}

// The table of a joint's report: the factors its checks print and nothing
// that does not apply to a joint, whatever the application's rules (all of
// them set here); with the tying rule also gamma_Mu with its use. Every row
// puts its meaning at the same printed column (mark-up takes no place).
TEST_F(NadPrintTest, JointTableListsTheFactorsOfTheChecks)
{
    Registry(150, "-1\n0 0 0 1111111111 0 0 0 0 0 0");
    // Written out because the source stands in the first column and the use takes a second line.
    // The 6 blanks pad the 34 characters of the meaning to 40, and the 44 blanks put the second
    // line under it.
    const std::string tying =
        " ECCS 126     \xC0\xCE\\Mu\xCEr     = 1.10                Beanspruchbarkeit bei Zugbelastung" +
        std::string(6, ' ') + "\n" + std::string(44, ' ') + "(N als Zuganker: \xC0\xCE\\M2\xCEr = \xC0\xCE\\Mu\xCEr)\n";
    const std::string body = Header(EC3_1, "Deutschland") + Head_Joint + Row("M0", "1.00", "Querschnittsversagen") +
                             Row("M1", "1.10", "Stabilitätsversagen") + Row("M2", "1.25", "Bruchversagen infolge Zug") +
                             Bolts;
    for (const int with_tying : {0, 1}) {
        SCOPED_TRACE(with_tying);
        const std::string table = Written([&](FILE *f) { Print_NAD_EC3_Joint_Table(f, with_tying); });
        EXPECT_EQ(table, body + (with_tying ? tying : "") + "#END_OF_TEXT\n");
        // The comparison above already excludes these words; searching for each one names the
        // unwanted part when the test fails.
        for (const char *absent : {"Biegedrillknicken", "Brandfall", "außergewöhnliche", "LT"})
            EXPECT_EQ(table.find(absent), std::string::npos) << absent;
        // the meanings, printed: each begins at column 43 of its row
        size_t at = table.find(" Kapitel");
        int rows = 0;
        // The search starts in the line of column heads, so the first line break found is the one
        // before the first row. The loop ends at the break before "#END_OF_TEXT".
        while ((at = table.find('\n', at)) != std::string::npos && table.compare(at + 1, 4, "#END") != 0) {
            // Skips the line break and the row's leading blank, so a meaning after 44 printed
            // characters is found at column 43.
            const std::string row = table.substr(at + 2, table.find('\n', at + 1) - at - 2);
            at += 1;
            // the first character printed beyond column 40
            int column = -1;
            for (size_t k = 0; k < row.size() && column < 0; ++k) {
                // Measures the text before byte k as printed, without mark-up. Starting at 40 and
                // not at 43 lets a meaning that begins slightly too early be caught. The cast is
                // needed because a signed char never equals 0xCE.
                const int printed = MT_String_Length(row.substr(0, k).c_str());
                if (printed >= 40 && row[k] != ' ' && (unsigned char)row[k] != 0xCE)
                    column = printed;
            }
            if (column < 0)
                continue;
            EXPECT_EQ(column, 43) << row;
            rows++;
        }
        // Six rows are the clause line, three factors and two bolt lines; tying adds its two
        // lines. The count also fails the test if the loop found no rows.
        EXPECT_EQ(rows, with_tying ? 8 : 6);
    }
}
} } // namespace prt_test
