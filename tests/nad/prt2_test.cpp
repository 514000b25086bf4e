// EN 1992 print tables: rule flags per application and the rows they choose.
#include <cstring>
#include <vector>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "nad/nadapp.h"
#include "nad/nadprt.h"
#include "nad/nadprt2.h"
#include "nad/nadset.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace prt2_test { namespace {

namespace {

// Prints the EN 1992 tables of a national-annex set and compares their text, after checking which
// rule flags are set. SetUp selects the recommended set, so a test that needs German values or a
// changed option sets them itself. Registry supplies the application number and its rule words;
// from these come the flags in NadEC2RuleFlags, and the flags choose the rows written. The
// parameters are shared state: a change made through Get_NAD_EC2_Params shows in the next print,
// so values are changed first and printed afterwards.
class NadEC2PrintTest : public NadWorldTest {
protected:
    void SetUp() override
    {
        // The base leaves the German set selected, which the EN 1995 tests rely on, so the
        // recommended set has to be chosen after this call.
        NadWorldTest::SetUp();
        Set_NAD_By_Name("EC-Standardparameter");
    }
};

// Recomputes the flags for the current application, then lists the numbers of those set. A blank
// follows every number, so expected strings end in one: rules 0, 2 and 30 give "0 2 30 ".
std::string Flags()
{
    Set_NAD_EC2_Rule_Flags();
    std::string s;
    for (int i = 0; i < NAD_EC2_RULE_COUNT; i++)
        if (NadEC2RuleFlags[i])
            s += std::to_string(i) + " ";
    return s;
}

// Registry text with ten words, of which the third, at index 2, is for EN 1992; two zeros stand
// before it and seven after it. The character at position i of the word switches rule i, so "1101"
// asks for rules 0, 1 and 3.
std::string Ten_Words(const std::string &part2) { return "-1\n0 0 " + part2 + " 0 0 0 0 0 0 0"; }

// Building and bridge tables end up in one string, so a search finds a row in whichever table
// holds it.
std::string Print_All() { return Written([](FILE *f) { Print_NAD_EC2_Table(f); }); }

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

} // namespace

TEST_F(NadEC2PrintTest, RuleFlags)
{
    // A plain "4" carries no rule words, so the application number decides; 999 gets just rules 0,
    // 2 and 30. With ten words the word decides: a 1 as its 31st character sets rule 30, a 1 as
    // its 32nd sets rule 31 and keeps 30 off.
    struct {
        int number;
        std::string nads;
        const char *flags;
    } cases[] = {
        {114, "4", "0 1 2 3 10 11 17 18 21 24 31 "},
        {84, "4", "0 1 2 3 4 10 11 12 14 17 18 24 25 27 28 30 "},
        {58, "4", "0 2 3 4 6 10 14 18 21 24 30 "},
        {999, "4", "0 2 30 "},
        // Rule words that set neither 30 nor 31 behave as 30.
        {150, Ten_Words("1101"), "0 1 3 30 "},
        {150, Ten_Words("0000000000000000000000000000001"), "30 "},
        {150, Ten_Words("00000000000000000000000000000001"), "31 "},
    };
    for (const auto &c : cases) {
        Registry(c.number, c.nads);
        EXPECT_EQ(Flags(), c.flags) << c.number << " " << c.nads;
    }
    // No entry: every rule.
    Registry(150, "4");
    // The entry for 150 must be dropped and the registry read again under another number,
    // otherwise its flags would still apply.
    Forget_App_Registry();
    Host_Set_Application_Number(1);
    Read_App_Registry();
    // Ten one-digit numbers with their blanks take 20 characters and 23 two-digit ones take 69, so
    // a length of 89 means that rules 0 to 32 are all set, 30 and 31 together.
    EXPECT_EQ(Flags().size(), std::string("0 1 2 3 4 5 6 7 8 9 ").size() + 23 * 3);
}

// One small table, byte for byte: partial factors only, recommended values.
TEST_F(NadEC2PrintTest, BuildingTableText)
{
    // The word "1" sets rule 0, and rule 30 joins it by the fallback, which leaves a table short
    // enough to compare as a whole.
    Registry(150, Ten_Words("1"));
    std::string table = Written([](FILE *f) { Print_NAD_EC2_Building_Table(f); });
    // Heading and body are two blocks, each with its own end line, and the layout record between
    // them comes from the OLI function itself, so its format is not repeated here. A hex escape in
    // a literal swallows every hex digit after it: these work because r, a backslash or a blank
    // follows the byte. Before a digit or a letter from a to f the literal would have to be split.
    std::string expected = "#SHOWTABLE\n0 0 1\n DIN EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n0 0 -1 -1\n"
                           "#END_OF_TEXT\n" +
                           Written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.5f); }) +
                           "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                           " Kapitel      Wert                          Bedeutung\n"
                           " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
                           "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         ständige und "
                           "vorübergehende Bemessungssituation\n"
                           " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = 1.00   \xC0\xCE\\s\xCEr = 1.00         Grenzzustand der "
                           "Gebrauchstauglichkeit\n"
                           "#END_OF_TEXT\n";
    EXPECT_EQ(table, expected);
}

// Application 114: the other partial factors, the prestress scatter and the
// bridge table, but no 3.1.6(1)P row.
TEST_F(NadEC2PrintTest, Application114)
{
    Registry(114, "4");
    NadEC2Params *p = Get_NAD_EC2_Params();
    // The recommended factor prints as 1.50, so 1.45 in the output shows that the changed field
    // reaches the table.
    p->gamma_c_bridge[0] = 1.45;
    std::string t = Print_All();
    EXPECT_TRUE(Has(t, "\xC0\xCE\\c\xCEr = 1.45 "));
    EXPECT_TRUE(Has(t, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"));
    EXPECT_TRUE(Has(t, " DIN EN 1992-2 (EC 2, Betonbrücken)\n"));
    EXPECT_TRUE(Has(t, " 3.1.6(101)P  \xE0\xCE\\cc\xCEr = 0.85 "));
    // The search text needs its closing bracket: " 3.1.6(1)P" does not match the bridge row "
    // 3.1.6(101)P" that has just been found.
    EXPECT_FALSE(Has(t, " 3.1.6(1)P"));
    EXPECT_FALSE(Has(t, " 6.2.2(1) "));
    EXPECT_FALSE(Has(t, "(EC 2, Brandfall)"));
    EXPECT_TRUE(Has(t, " 6.2.2(6)     \xC7\xCE\\V\xCEr = "));
}

// The 9.5.2(2) continuation line only with an area factor above 0.0001; the
// "s. NA-DE" forms with a national code and option 2; option 1 wins.
TEST_F(NadEC2PrintTest, RowForms)
{
    Registry(50, "4");
    NadEC2Params *p = Get_NAD_EC2_Params();
    // Exactly 0.0001 is the limit and not above it, so the row fed by this field stays on one
    // line, while 0.002 in the next field adds the continuation line.
    p->bridge_as_min_column_lower = 0.0001;
    p->as_min_column_lower = 0.002;
    // Option 1 prints the plain value 0.15 in place of the term with N and f, which the other
    // 9.5.2(2) row still shows as 0.100.
    p->opt_as_min_column = 1;
    p->as_min_column = 0.15;
    std::string t = Print_All();
    EXPECT_TRUE(Has(t, " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.15         \n                     \xF2 0.002 A\xCE\\c\xCEr     "
                       "        Mindestbewehrung für Stützen [cm²]\n"));
    EXPECT_TRUE(Has(t, " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\Ed\xCEr/f\xCE\\yd\xCEr        Mindestbewehrung für "
                       "Stützen [cm²]\n"));
    EXPECT_FALSE(Has(t, "s. NA-DE"));
    EXPECT_TRUE(Has(t, " 12.6.3(2)    k\xCE\\p\xCEr = 1.50 "));

    // The same rows are printed again under a national code. Option 2 now gives the reference to
    // the annex for the beam and the shear reinforcement, whereas option 1 for the wall keeps its
    // own value. The 12.6.3(2) row changes from 1.50 to the reference as well.
    p->national_code = 1;
    p->opt_as_min_beam = 2;
    p->opt_rho_w_min = 2;
    p->opt_as_vmin_wall = 1;
    t = Print_All();
    EXPECT_TRUE(Has(t, " 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               Mindestbewehrung"));
    EXPECT_TRUE(Has(t, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               Mindestbewehrungsgrad"));
    EXPECT_TRUE(Has(t, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = "));
    EXPECT_TRUE(Has(t, " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE "));
    // Fire table: class X, the formula of the conductivity.
    p->steel_class_fire = 1;
    // Option 2 replaces the value by an interpolation between the lower and upper curve; the
    // factor 0.5 is printed with three decimals as 0.500.
    p->opt_lambda_c = 2;
    p->lambda_c_factor = 0.5;
    t = Print_All();
    EXPECT_TRUE(Has(t, " 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl-Klasse"));
    EXPECT_TRUE(Has(t, " 3.3.3(1)     \xC5\xCE\\c\xCEr = \xC5\xCE\\cu\xCEr + 0.500 (\xC5\xCE\\co\xCEr-\xC5\xCE\\cu\xCEr)    "
                       "thermische Leitfähigkeit des Betons\n"));
    // The lambda ignores the file it is given and passes null: the print must return without a
    // crash and leave the output empty.
    EXPECT_EQ(Written([](FILE *) { Print_NAD_EC2_Table(nullptr); }), "");
}

// The German set prints the values of DIN EN 1992-1-1/NA with their clauses,
// the recommended set those of EN 1992-1-1: every rule, row by row.
TEST_F(NadEC2PrintTest, AnnexValuesInPrint)
{
    // Rows are searched for as parts of the whole output, so each has to be long enough to be
    // distinctive. The runs of 33 blanks do this for k2 and k4, which both print 0.80: text
    // follows the first, a line end the second.
    struct {
        const char *set;
        std::vector<std::string> rows;
    } const cases[] = {
        {"Deutschland",
         {"              └╬\\c╬r = 1.30   └╬\\s╬r = 1.00         außergewöhnliche Bemessungssituation\n",
          " 3.1.6(1)P    Ó╬\\cc╬r = 0.85 ", " 3.1.6(2)P    Ó╬\\ct╬r = 0.85 ",
          "  XC1      1.00      0.00 ", "  XC2      2.00      0.00 ", "  XC4      2.50      0.00 ",
          "  XD1      4.00      1.00 ", "  XD2      4.00      0.50 ", "  XS3      4.00      0.00 ",
          "úc╬\\dev╬r     = 1.50 ",
          " 5.5(4)       k╬\\1╬r = 0.64 ", "              k╬\\2╬r = 0.80" + std::string(33, ' ') + "Umlag",
          "              k╬\\3╬r = 0.72 ", "              k╬\\4╬r = 0.80" + std::string(33, ' ') + "\n",
          " 5.8.6(3)     └╬\\cE╬r = 1.50 ", " 6.2.2(1)     C╬\\Rd,c╬r =  0.15 / └╬\\c╬r",
          "              k╬\\1╬r = 0.12 ", "              max cot ░ = 3.00 ",
          "              Ã╬\\1╬r = 0.750 Ã╬\\2╬r                 Beiwert zur Ermittlung der maximalen "
          "Querkrafttragfähigkeit\n                                            mit Ã╬\\2╬r = 1.1 - f╬\\ck╬r/500 ¾ 1.0\n",
          " 7.3.4(3)     k╬\\3╬r = 0.00 ", "              k╬\\4╬r = 0.278 ", " 9.2.1.2(1)   ╗╬\\1╬r = 0.25 ",
          " 9.5.2(2)     A╬\\s,min╬r = 0.150 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung für Stützen [cm²]\n",
          " 12.3.1(1)    Ó╬\\cc,pl╬r = 0.70 ", "              Ó╬\\ct,pl╬r = 0.70 ",
          "              r╬\\sup╬r = 1.05   r╬\\inf╬r = 0.95     Sofortiger oder ohne Verbund\n",
          "              r╬\\sup╬r = 1.10   r╬\\inf╬r = 0.90     Nachträglicher Verbund\n",
          " 7.2(5)       k╬\\3╬r = 0.80 ", " 7.2(5)       k╬\\4╬r = 1.00 ", " 7.2(5)       k╬\\5╬r = 0.65 ",
          "              Ã╬\\l,min╬r = 0.0280 k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "}},
        {"EC-Standardparameter",
         {"              └╬\\c╬r = 1.20   └╬\\s╬r = 1.00         außergewöhnliche Bemessungssituation\n",
          "              r╬\\sup╬r = 1.05   r╬\\inf╬r = 0.95     Sofortiger oder ohne Verbund\n",
          "              r╬\\sup╬r = 1.10   r╬\\inf╬r = 0.90     Nachträglicher Verbund\n",
          " 7.2(3)       k╬\\2╬r = 0.45 ", " 7.2(5)       k╬\\3╬r = 0.80 ", " 7.2(5)       k╬\\5╬r = 0.75 ",
          "              Ã╬\\1╬r = 0.600(1 - f╬\\ck╬r/250)       Beiwert",
          "              Ã╬\\l,min╬r = 0.0280 k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ",
          " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n                     ‗ 0.002 A╬\\c╬r     "}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        // Replaces the set chosen in SetUp. No registry entry is made in this test, so every rule
        // is on and no row is missing because of a flag.
        Set_NAD_By_Name(c.set);
        const std::string t = Print_All();
        for (const std::string &row : c.rows)
            EXPECT_TRUE(Has(t, row)) << row;
        // No prestress factor printed as a force, no k3 to k5 under 7.2(3).
        EXPECT_FALSE(Has(t, "P╬\\sup")) << t;
        EXPECT_FALSE(Has(t, "P╬\\inf"));
        // These factors belong to clause 7.2(5), where the lists above expect them.
        EXPECT_FALSE(Has(t, "7.2(3)       k╬\\3"));
        EXPECT_FALSE(Has(t, "7.2(3)       k╬\\5"));
    }
}

} } // namespace prt2_test
