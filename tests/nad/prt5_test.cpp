// EN 1995 print table of the national-annex set: rule flags per application
// and the exact text of its blocks.
#include "host/hostoli.h"
#include "nad/nadapp.h"
#include "nad/nadprt.h"
#include "nad/nadprt0.h"
#include "nad/nadprt2.h"
#include "nad/nadprt5.h"
#include "nad/nadprt69.h"
#include "nad/nadset.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace prt5_test { namespace {

namespace {

// Checks the rule flags of the EN 1995 table and compares the printed blocks with texts put
// together from shared constants. The fixture adds nothing to its base, so a test starts with the
// German set and no registry entry, which means every rule. Set_NAD_By_Name changes the set,
// Registry narrows the rules, and fields changed through Get_NAD_EC5_Params show in the next
// Print. The last test goes beyond EN 1995 and scans the output of five print functions for blocks
// that are not closed.
class NadEC5PrintTest : public NadWorldTest {};

// Takes no set or rule argument: the text depends on the current set, its parameters and the
// registry entry, so these have to be in place before the call.
std::string Print() { return Written([](FILE *f) { Print_NAD_EC5_Table(f); }); }

// Gives one digit per rule, so the position in the string is the rule number: "000000010" means
// rule 7 alone. The conversion by adding to '0' relies on flags being 0 or 1.
std::string Flags()
{
    Set_NAD_EC5_Rule_Flags();
    std::string s;
    for (int flag : NadEC5RuleFlags)
        s += (char)('0' + flag);
    return s;
}

// The word for EN 1995 is the sixth, at index 5, with five zeros before it and four after it, ten
// in all.
std::string Ten_Words(const std::string &part5) { return "-1\n0 0 0 0 0 " + part5 + " 0 0 0 0"; }

// The layout records that open every EN 1995 print, even one without a heading block. They are
// written once during static initialization, before a fixture exists, so nothing that depends on
// the chosen set may go in here.
const std::string Start = Written([](FILE *f) {
    OLI_setFlags(f, 896);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 6.0f);
});

// The heading block with the name of the set, followed by the position record that belongs to it.
// It is a function because the name differs from test to test, while the rest stays fixed.
std::string Heading(const std::string &set)
{
    return "#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n " + set +
           "\n \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#END_OF_TEXT\n" +
           Written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.5f); });
}

// Shared by both places where crack factors can appear, in a block of their own and at the end of
// the table. The rows and the end line are left out because they differ.
const std::string Crack_Head = "#SHOWTABLE\n0 1 2\n Rissfaktor\n"
                               " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"
                               " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n";
// The German rows are fixed text with a strength in the formula, unlike the recommended ones,
// which print kcr_timber and kcr_other.
const std::string Crack_DE = " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n k╬\\cr╬r = 0.67       für Laubholz\n"
                             " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n k╬\\cr╬r = 1.0        sonst\n";
// Column heads of the main table. The block stays open here; whoever appends the rows also has to
// append the end line.
const std::string Body_Start = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                               " Kapitel      Wert                          Bedeutung\n";

// The gamma_M rows of EN 1995-1-1 up to "Nagelplatten", recommended values.
const std::string Basic_Factors =
    " 2.4.1                                      Teilsicherheitsbeiwerte\n"
    " Tab. 2.3     └╬\\M╬r = 1.30                     Vollholz\n"
    "              └╬\\M╬r = 1.25                     Brettschichtholz\n"
    "              └╬\\M╬r = 1.30                     Brettsperrholz\n"
    "              └╬\\M╬r = 1.20                     LVL, Sperrholz, OSB\n"
    "              └╬\\M╬r = 1.30                     Spanplatten\n"
    "              └╬\\M╬r = 1.30                     Harte Faserplatten\n"
    "              └╬\\M╬r = 1.30                     Mittelharte Faserplatten\n"
    "              └╬\\M╬r = 1.30                     MDF-Faserplatten\n"
    "              └╬\\M╬r = 1.30                     Weiche Faserplatten\n"
    "              └╬\\M╬r = 1.30                     Verbindungen\n"
    "              └╬\\M╬r = 1.25                     Nagelplatten\n";

} // namespace

TEST_F(NadEC5PrintTest, RuleFlagsPerApplication)
{
    // Has to come before the first Registry call, since it checks the state without an entry.
    EXPECT_EQ(Flags(), "111111111"); // no registry entry
    // With a plain "32" the application number decides: 73 and 76 get rule 7 alone, 220 lacks the
    // last two rules. Rule words take precedence over that, as 73 shows when its word moves the
    // single flag from rule 7 to rule 8. A word shorter than nine characters leaves the rest off,
    // so "101" becomes "101000000".
    struct {
        int number;
        std::string nads;
        const char *flags;
    } cases[] = {
        {73, "32", "000000010"},  {76, "32", "000000010"},  {77, "32", "111111111"},
        {220, "32", "111111100"}, {242, "32", "111111101"}, {150, "32", "111111111"},
        {150, Ten_Words("101"), "101000000"}, {73, Ten_Words("000000001"), "000000001"},
    };
    for (const auto &c : cases) {
        Registry(c.number, c.nads);
        EXPECT_EQ(Flags(), c.flags) << c.number << " " << c.nads;
    }
}

// The recommended set with every rule: all blocks, the EN 1995-1-1 rows end
// after "Nagelplatten" with the crack factors of the set.
TEST_F(NadEC5PrintTest, RecommendedSetEveryBlock)
{
    // The fixture starts with the German set, whose option lines would otherwise follow the
    // "Nagelplatten" row.
    Set_NAD_By_Name("EC-Standardparameter");
    // Listed in print order, since the comparison covers the whole output. The crack factors come
    // twice: in their own block the rows start without a blank, and in the block that closes the
    // table they start with one.
    std::string expected =
        Start + Heading("EC-Standardparameter") + Written([](FILE *f) { OLI_storeYPosition(f, 4); }) +
        "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
        " Bemessungssituation         Holzart            Wert\n"
        " ständig und vorübergehend   Vollholz           1.30\n"
        "                             Brettschichtholz   1.25\n"
        " außergewöhnlich             alle Arten         1.00\n"
        " Brandschutz                 alle Arten         1.00\n#END_OF_TEXT\n" +
        Written([](FILE *f) {
            // Goes back to the height stored under the same number 4 before the safety factors,
            // then moves the left margin to 11 cm. The next three tables thus stand beside the
            // first one and not below it.
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, 1, 11.0f, 0.0f);
        }) +
        "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
        " KLED        1     2     3\n"
        " ständig    0.60  0.60  0.50\n lange      0.70  0.70  0.55\n mittel     0.80  0.80  0.65\n"
        " kurz       0.90  0.90  0.70\n sehr kurz  1.10  1.10  0.90\n#END_OF_TEXT\n"
        "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
        " KLED        1     2     3\n k╬\\def╬r =     0.60  0.80  2.00\n#END_OF_TEXT\n"
        "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"
        "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n"
        " w╬\\inst╬r         l/300    l/150\n w╬\\fin╬r          l/200    l/100\n"
        " w╬\\net,fin╬r      l/300    l/150\n#END_OF_TEXT\n" +
        Written([](FILE *f) {
            // Ends the right-hand column: without the margin reset, the crack factors and all
            // later blocks would stay indented by 11 cm.
            OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(f, 1, -6.2f);
        }) +
        Crack_Head + "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\nk╬\\cr╬r = 1.00   sonst" +
        std::string(25, ' ') + "\n#END_OF_TEXT\n" +
        "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
        " k╬\\shape╬r = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n#END_OF_TEXT\n"
        "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
        " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"
        " charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n0 0 0 0 0\n#END_OF_TEXT\n"
        "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
        "Brettschichtholz):\n Faktor gemäß NCI Zu 6.3.3(2) = 1.00\n0 0 0 0 0\n#END_OF_TEXT\n" +
        Body_Start +
        " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der "
        "Lasteinwirkungsdauer\n\n" +
        Basic_Factors + "\n\n#END_OF_TEXT\n" + Crack_Head +
        " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n k╬\\cr╬r = 1.00   sonst" + std::string(25, ' ') +
        "\n\n#END_OF_TEXT\n";
    EXPECT_EQ(Print(), expected);

    // The crack factors printed are those of the set, not fixed texts.
    NadEC5Params *p = Get_NAD_EC5_Params();
    // Both values differ from the 0.67 and 1.00 of the set, so the two searches below fail if
    // either block prints fixed text.
    p->kcr_timber = 0.5;
    p->kcr_other = 0.9;
    std::string t = Print();
    // The line break in front keeps the two searches apart: "\nk" matches the separate block and
    // "\n k" the closing one, so neither can stand in for the other.
    EXPECT_NE(t.find("\nk╬\\cr╬r = 0.50   für Voll- und Brettschichtholz\nk╬\\cr╬r = 0.90   sonst"), std::string::npos);
    EXPECT_NE(t.find("\n k╬\\cr╬r = 0.50   für Voll- und Brettschichtholz\n k╬\\cr╬r = 0.90   sonst"),
              std::string::npos);
}

// German annex: the option lines after the gamma_M rows, on and off; without
// rule 5 the German crack factors close the table.
TEST_F(NadEC5PrintTest, GermanOptionLines)
{
    NadEC5Params *p = Get_NAD_EC5_Params();
    // The option lines checked here belong to the annex. If the fixture started with another set,
    // the test stops at this point and does not report a string of mismatches.
    ASSERT_NE(p->national_code, 0);
    // Runs up to the end line, because it is compared with everything after the factor rows. The
    // first six options are each followed by an empty line; the last four carry their annex number
    // on a second line instead.
    const std::string on =
        " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n\n"
        " 8.3.2        Tabelle NA.15 anwenden        f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n\n"
        " 8.3.1.2      NA.11 anwenden                Einschlagtiefen > 4 d\n\n"
        " 8.5.3 (2)    Gewindestangen nach NAD       Gewindestangen zulassen\n\n"
        " 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n\n"
        " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n\n"
        " 9.2.4.2      Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln\n (NA.20)  \n"
        " 9.2.4.2      Erhöhung der char. Tragf.     bei Schwellenpressung um 20%\n (NA.21)  \n"
        " 6.1          Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.\n (NA.8.1.6)  \n"
        " 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen\n (NA.7)  \n\n#END_OF_TEXT\n";
    // Not a mere swap of words: when switched off, the NA.20 and NA.21 rows lose their explanation
    // and the NA.7 row becomes a single phrase, while the NA.8.1.6 row keeps its third column.
    const std::string off =
        " 3.1.3        Tabelle NA.4 nicht anwenden   Modifikationsbeiwerte\n\n"
        " 8.3.2        Tabelle NA.15 nicht anwenden  f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n\n"
        " 8.3.1.2      NA.11 nicht anwenden          Einschlagtiefen > 4 d\n\n"
        " 8.5.3 (2)    keine Gewindestangen          Gewindestangen zulassen\n\n"
        " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n\n"
        " 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n\n"
        " 9.2.4.2      Keine Abminderung der Tragf.\n (NA.20)  \n"
        " 9.2.4.2      Keine Erhöhung der char. Tragf.\n (NA.21)  \n"
        " 6.1          keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.\n (NA.8.1.6)  \n"
        " 8.6          keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen\n (NA.7)  \n\n#END_OF_TEXT\n";
    // Two more factors that the German table prints after "Nagelplatten"; the recommended table
    // ends with that row.
    const std::string steel = "              └╬\\M╬r = 1.40                     Stahl in Verbindungen\n"
                              "              └╬\\M╬r = 1.50                     Gipskarton, etc.\n\n";
    // All options are switched together, so the two passes cover each line in both forms but not
    // mixtures of them.
    for (int value : {1, 0}) {
        p->use_na1 = p->use_na4 = p->use_na15 = p->use_na11 = value;
        p->threaded_rods_na = p->ltb_na = p->fastener_simplified_na = value;
        p->na20 = p->na21 = p->na8_1_6 = p->na7 = value;
        p->gamma_M_steel = 1.4;
        p->gamma_M_gypsum = 1.5;
        p->kcr_option = 2;
        std::string t = Print();
        // Both texts are 29 characters long, 21 plus 8 blanks and 27 plus 2, so the explanation
        // starts in the same column either way.
        std::string na1 = value ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ";
        EXPECT_NE(t.find(" 2.3.1.2(2)P  " + na1 + " Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n\n"),
                  std::string::npos);
        // Every rule: the crack factors of the annex in their own block, the
        // table ends with the option lines.
        EXPECT_NE(t.find(Crack_Head + Crack_DE + "#END_OF_TEXT\n"), std::string::npos);
        size_t at = t.find("Nagelplatten\n");
        // Needed before the next line: npos + 13 wraps round to 12, and substr would then compare
        // a meaningless piece of text without any error.
        ASSERT_NE(at, std::string::npos);
        // The 13 skips the 12 letters of "Nagelplatten" and the line break. Taking everything up
        // to the end also proves that no crack block follows the option lines.
        EXPECT_EQ(t.substr(at + 13), steel + (value ? on : off)) << value;
    }
    // Rule 7 alone: the heading, the rows, then the crack factors of the annex.
    Registry(150, Ten_Words("000000010"));
    // Fetched anew after Registry, so the option is set on the parameters that the next print
    // reads.
    p = Get_NAD_EC5_Params();
    p->kcr_option = 1;
    std::string t = Print();
    // A reverse search limited to position 0 tests for the beginning of the text: the heading must
    // be followed directly by the main table, with no other block in between.
    EXPECT_EQ(t.rfind(Start + Heading("Deutschland") + Body_Start, 0), 0u);
    // The 15 characters are two line breaks, the 12 of the end line and its own line break. The
    // subtraction cuts off exactly the expected tail.
    EXPECT_EQ(t.substr(t.size() - (Crack_Head.size() + Crack_DE.size() + 15)),
              Crack_Head + Crack_DE + "\n\n#END_OF_TEXT\n");
}

// Blocks that stand alone: kshape of the German set without the heading
// block, and the net final deflection after the annex.
TEST_F(NadEC5PrintTest, SingleBlocks)
{
    // Rule 8 alone prints its block straight after the opening records, whereas rule 6 alone,
    // further down, brings the heading with it. The German limits are 0.05 and 1.30, against 0.15
    // and 2.00 in the recommended set.
    Registry(150, Ten_Words("000000001"));
    EXPECT_EQ(Print(), Start +
                           "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
                           " k╬\\shape╬r = 1 + 0.05 h/b, jedoch maximal 1.30\n0 0 0 0 0\n#END_OF_TEXT\n");
    Registry(150, Ten_Words("0000001"));
    // Option 2 changes the combination and the source named in the block: quasi-permanent after
    // the German annex, where the recommended set names the characteristic one after EC5.
    Get_NAD_EC5_Params()->wnet_option = 2;
    EXPECT_EQ(Print(), Start + Heading("Deutschland") +
                           "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
                           " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n"
                           " quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n0 0 0 0 0\n#END_OF_TEXT\n");
    EXPECT_EQ(Written([](FILE *) { Print_NAD_EC5_Table(nullptr); }), "");
}

// Every table block of the annex print tables ends with its own end line
// before the next record or block: a layout record or the next block's head
// inside a block is printed as text. All rules, both built-in sets.
TEST_F(NadEC5PrintTest, EveryBlockEndsWhereItsRecordsEnd)
{
    // The print member takes functions without a result. The EN 1990 print returns a value, so a
    // lambda without captures drops it and converts to the same pointer type.
    struct {
        const char *table;
        void (*print)(FILE *);
    } const tables[] = {
        {"EN 1990", [](FILE *f) { (void)Print_NAD_EC0_Table(f); }},
        {"EN 1992", Print_NAD_EC2_Table},
        {"EN 1995", Print_NAD_EC5_Table},
        {"EN 1996", Print_NAD_EC6_Table},
        {"EN 1999", Print_NAD_EC9_Table},
    };
    for (const char *set : {"Deutschland", "EC-Standardparameter"}) {
        Set_NAD_By_Name(set);
        for (const auto &t : tables) {
            SCOPED_TRACE(std::string(t.table) + ", " + set);
            const std::string text = Written(t.print);
            // Without a single block the scan below would have nothing to check and would pass on
            // empty output.
            ASSERT_NE(text.find("#SHOWTABLE"), std::string::npos);
            // Tells whether the scan stands between a head line and its end line; it must start as
            // false for each table.
            bool in_block = false;
            size_t line_no = 0, from = 0;
            while (from < text.size()) {
                size_t end = text.find('\n', from);
                if (end == std::string::npos)
                    end = text.size();
                const std::string line = text.substr(from, end - from);
                // After a last line without a line break this is one past the size, which ends the
                // loop.
                from = end + 1;
                ++line_no;
                if (line.rfind("#", 0) != 0)
                    continue;
                // Inside a block the only line allowed to start with "#" is the end line. A second
                // head line or a layout record there is reported with its line number.
                if (in_block) {
                    EXPECT_EQ(line, "#END_OF_TEXT") << "line " << line_no << " inside a block";
                }
                // Set anew at every "#" line: a head line opens a block, while the end line or a
                // layout record leaves none open. After a failure the scan therefore carries on
                // from the line just read.
                in_block = line == "#SHOWTABLE";
            }
            EXPECT_FALSE(in_block) << "the last block has no end";
        }
    }
}

} } // namespace prt5_test
