// EN 1996 and EN 1999 print tables, and the print entries of the set that
// choose the tables by the parts the application uses.
#include <set>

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
namespace prt69_test { namespace {

namespace {

// Compares the EN 1996 and EN 1999 tables with texts built from row groups, then checks the
// entries that join the tables of several parts. The constants hold one group per rule or pair of
// rules, so a case simply adds up the groups it expects. Rule words come from Words through
// Registry, and parameters changed through the Get functions show in the next print. For the
// joined output, an answer function tells the print which uses are present, and the expected text
// is the sum of the tables printed singly.
class NadEC69PrintTest : public NadWorldTest {};

const std::string Body_Start = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                               " Kapitel      Wert                          Bedeutung\n";

// Names the standard above the main table. Both tables use it, EN 1996 after a title block and EN
// 1999 as its first block.
std::string Norm_Block(const std::string &norm)
{
    return "#SHOWTABLE\n0 0 1\n " + norm + "\n0 0 -1 -1\n#END_OF_TEXT\n" +
           Written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.5f); });
}

// Everything before the first row, with the German set as the fixture leaves it. It is built
// during static initialization from Body_Start, so it has to stay below that constant: within one
// source file such objects are initialized in the order of their definition.
const std::string EC6_Head =
    Written([](FILE *f) {
        OLI_setFlags(f, 896);
        OLI_reserveSpaceCM(f, 6.0f);
    }) +
    "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n" +
    Written([](FILE *f) { OLI_setYPositionCM(f, 1, -0.5f); }) + Norm_Block("DIN EN 1996-1-1 (EC 6)") +
    Written([](FILE *f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); }) + Body_Start;

const std::string EC6_Persistent =
    " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
    "                                            im Grenzzustand der Tragfähigkeit für die\n"
    "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n";
// Stands apart because a separate rule switches it; when printed, it goes between the persistent
// and the serviceability rows.
const std::string EC6_Exceptional = "              └╬\\M╬r = 1.30                     - außergewöhnliche Bemessungssituation\n"
                                    "              └╬\\M╬r = 1.20                     - Erdbeben-Bemessungssituation\n";
const std::string EC6_Service =
    " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n";

// Unlike the EN 1996 head it has no title block with the name of the set and no margin record.
const std::string EC9_Head = Written([](FILE *f) {
                                 OLI_setFlags(f, 896);
                                 OLI_reserveSpaceCM(f, 6.0f);
                             }) +
                             Norm_Block("DIN EN 1999-1-1 (EC 9)") + Body_Start;

// Both rows carry the label M1, although the first one prints gamma_M0 and the second gamma_M1.
const std::string EC9_Sections = " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n" +
                                 Row("M1", "1.10", "Querschnittsversagen (Fließen)") + Row("M1", "1.10", "Stabilitätsversagen");
const std::string EC9_M2 = Row("M2", "1.25", "Bruchversagen infolge Zug");
// Printed in every case below, even when the rule word is "00".
const std::string EC9_C = " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
                          "              C       = 1.20                Konstante, ANMERKUNG 2                  \n";
const std::string EC9_Joints =
    " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n" + Row("Mp", "1.25", "Bolzenverbindungen") +
    Row("Mw", "1.25", "Schweißverbindungen") + Row("M3,ser", "1.10", "Gleitwiderstand im GZ d. Gebrauchst.") +
    Row("M3,ult", "1.25", "Gleitwiderstand im GZ d. Tragf.") + Row("Ma", "3.00", "Geklebte Verbindungen") +
    Row("Mp,ser", "1.00", "Bolzen im GZ d. Gebrauchst.");

// Puts the word at index part among ten and fills the others with zeros: Words(6, "01") gives
// "-1", a line break and "0 0 0 0 0 0 01 0 0 0". The "0" is wrapped in std::string so that both
// branches of the choice have the same type.
std::string Words(int part, const std::string &word)
{
    std::string s = "-1\n";
    for (int i = 0; i < 10; i++)
        s += (i ? " " : "") + (i == part ? word : std::string("0"));
    return s;
}

std::string Print6() { return Written([](FILE *f) { Print_NAD_EC6_Table(f); }); }
std::string Print9() { return Written([](FILE *f) { Print_NAD_EC9_Table(f); }); }

// The use identifiers that the application answers as present.
std::set<int> used_ids;
// Reads the set above at each call, so a test changes the answer by assigning used_ids and need
// not install the function again.
int Answer_Used(int id) { return used_ids.count(id) ? 1 : 0; }

} // namespace

TEST_F(NadEC69PrintTest, MasonryTable)
{
    // No registry entry: every row.
    EXPECT_EQ(Print6(), EC6_Head + EC6_Persistent + EC6_Exceptional + EC6_Service + "#END_OF_TEXT\n");
    // Rule 0 prints the persistent and serviceability rows, and rule 1 adds the exceptional ones,
    // but only together with rule 0: the word "01" leaves an empty table with head and end line.
    // Without rule words, 94 and 100 get both rules, 150 only the first.
    struct {
        int number;
        std::string nads;
        std::string body;
    } cases[] = {
        {150, "64", EC6_Persistent + EC6_Service},
        {94, "64", EC6_Persistent + EC6_Exceptional + EC6_Service},
        {100, "64", EC6_Persistent + EC6_Exceptional + EC6_Service},
        {100, Words(6, "01"), ""},
        {150, Words(6, "11"), EC6_Persistent + EC6_Exceptional + EC6_Service},
    };
    for (const auto &c : cases) {
        Registry(c.number, c.nads);
        EXPECT_EQ(Print6(), EC6_Head + c.body + "#END_OF_TEXT\n") << c.number << " " << c.nads;
    }
    EXPECT_EQ(Written([](FILE *) { Print_NAD_EC6_Table(nullptr); }), "");
}

// A partial factor with a third decimal prints it, in both tables; two
// decimals stay two.
TEST_F(NadEC69PrintTest, ThirdDecimalIsPrinted)
{
    Get_NAD_EC6_Params()->gamma_M_masonry[0] = 1.125;
    Get_NAD_EC6_Params()->gamma_M_masonry_sls = 1.2;
    Get_NAD_EC9_Params()->gamma_M1 = 1.125;
    const std::string t6 = Print6(), t9 = Print9();
    // One blank fewer follows 1.125 than 1.50, so the explanation keeps its column.
    EXPECT_NE(t6.find("└╬\\M╬r = 1.125                    - ständige"), std::string::npos) << t6;
    EXPECT_NE(t6.find(" 2.4.4        └╬\\M╬r = 1.20 "), std::string::npos) << t6;
    EXPECT_NE(t9.find(Row("M1", "1.125", "Stabilitätsversagen")), std::string::npos) << t9;
    // The third decimal counts only if it survives rounding: 1.0004 becomes 1.000 and stays at two
    // decimals, while 0.667 needs three. Two is the minimum, even for 10.0.
    const struct {
        double value;
        int decimals;
    } cases[] = {{1.125, 3}, {1.1, 2}, {1.25, 2}, {1.0004, 2}, {0.667, 3}, {10.0, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(NAD_Factor_Decimals(c.value), c.decimals) << c.value;
}

TEST_F(NadEC69PrintTest, AluminiumTable)
{
    // An empty line precedes the end line here, which the EN 1996 table does not have.
    EXPECT_EQ(Print9(), EC9_Head + EC9_Sections + EC9_M2 + EC9_C + EC9_Joints + "\n#END_OF_TEXT\n");
    // Rule 0 brings the section rows, rule 1 the M2 row and rule 2 the joints, the last two only
    // together with rule 0. So "101" leaves out M2, and "011" prints nothing but the constant.
    struct {
        std::string word;
        std::string body;
    } cases[] = {
        {"101", EC9_Sections + EC9_C + EC9_Joints},
        {"11", EC9_Sections + EC9_M2 + EC9_C},
        {"011", EC9_C}, // the joints need rule 0 too
        {"00", EC9_C},
    };
    for (const auto &c : cases) {
        Registry(150, Words(9, c.word));
        EXPECT_EQ(Print9(), EC9_Head + c.body + "\n#END_OF_TEXT\n") << c.word;
    }
    // Without rule words every rule.
    Registry(150, "512");
    EXPECT_EQ(Print9(), EC9_Head + EC9_Sections + EC9_M2 + EC9_C + EC9_Joints + "\n#END_OF_TEXT\n");
}

// EN 1999-1-1 6.1.3 and Table 8.1 name gamma_M1, gamma_M2 and gamma_M3: the
// set's cross-section factor prints as gamma_M1 with its own value.
TEST_F(NadEC69PrintTest, AluminiumFactorsByTheirNames)
{
    NadEC9Params *p = Get_NAD_EC9_Params();
    // Each value differs from the one in the constants above, so a row can match only if it reads
    // its own field. gamma_M1 stays at 1.10 to tell the two M1 rows apart.
    p->gamma_M0 = 1.05;
    p->gamma_M3_ser = 1.15;
    p->gamma_M3_ult = 1.3;
    const std::string t = Print9();
    for (const std::string &row : {Row("M1", "1.05", "Querschnittsversagen (Fließen)"),
                                   Row("M1", "1.10", "Stabilitätsversagen"),
                                   Row("M3,ser", "1.15", "Gleitwiderstand im GZ d. Gebrauchst."),
                                   Row("M3,ult", "1.30", "Gleitwiderstand im GZ d. Tragf.")})
        EXPECT_NE(t.find(row), std::string::npos) << row;
    for (const char *absent : {"└╬\\M0", "└╬\\Ms,"})
        EXPECT_EQ(t.find(absent), std::string::npos) << absent;
}

// The tables of the parts the application uses, in their order; the EN 1990
// tables when any part from EN 1992 on is used.
TEST_F(NadEC69PrintTest, TablesOfTheUsedParts)
{
    // Each table is printed singly first and serves as the expected text, so the joined output is
    // checked for choice and order, not for its content.
    const std::string ec2 = Written([](FILE *f) { Print_NAD_EC2_Table(f); });
    const std::string ec3 = Written([](FILE *f) { Print_NAD_EC3_Tables(f); });
    const std::string ec5 = Written([](FILE *f) { Print_NAD_EC5_Table(f); });
    const std::string ec6 = Print6();
    const std::string ec9 = Print9();
    const std::string ec0 = Written([](FILE *f) { Print_NAD_EC0_Table(f); });
    // An empty table would vanish from the sums below and hide a missing print.
    ASSERT_FALSE(ec2.empty() || ec3.empty() || ec5.empty() || ec0.empty());

    // This program's answer: every declared use is present; EN 1996 declares none.
    EXPECT_EQ(Written([](FILE *f) { Print_NAD_Tables(f); }), ec2 + ec3 + ec5 + ec9);

    // The identifiers decide which parts count as used: 212 alone brings the EN 1993 tables, 261
    // alone the EN 1999 table. The order of the output is that of the parts, and the EN 1990
    // tables come from their own entry, not with the others.
    struct {
        std::set<int> ids;
        std::string tables;
        bool ec0_printed;
    } cases[] = {
        {{}, "", false},
        {{988, 989, 998, 999}, "", false}, // uses of EN 1990 alone
        {{212}, ec3, true},
        {{261}, ec9, true},
        {{99, 225}, ec2 + ec5, true},
        {{44, 214, 262}, ec2 + ec3 + ec9, true},
    };
    // Must follow the check above, which relies on the answer that every declared use is present.
    Set_NAD_Part_Use_Answer(Answer_Used);
    for (const auto &c : cases) {
        used_ids = c.ids;
        std::string label = std::to_string(c.ids.size()) + " ids";
        EXPECT_EQ(Written([](FILE *f) { Print_NAD_Tables(f); }), c.tables) << label;
        // A start value that the function does not return in these cases, so the check below also
        // notices if the call was never made.
        int result = -1;
        EXPECT_EQ(Written([&](FILE *f) { result = Print_NAD_EC0_If_Used(f); }), c.ec0_printed ? ec0 : "") << label;
        EXPECT_EQ(result, c.ec0_printed ? 1 : 0) << label;
        // The two forwarding entries answer alike.
        EXPECT_EQ(Written([](FILE *f) { Print_NAD_Load_Factors(f); }), c.ec0_printed ? ec0 : "") << label;
        EXPECT_EQ(Written([](FILE *f) { Print_NAD_EC0_Tables(f); }), c.ec0_printed ? ec0 : "") << label;
    }
}

// The second key writer and selection entry forward to the first ones.
TEST_F(NadEC69PrintTest, ForwardingEntries)
{
    EXPECT_EQ(Written([](FILE *f) { Write_NAD_Key(f); }), Written([](FILE *f) { Write_NAD_Selection(f); }));
    // The value 7 comes only from this callback, so getting it back shows that Select_NAD_Set
    // passes on the result of the dialog.
    Set_NAD_Selection_Dialog([]() { return 7; });
    EXPECT_EQ(Select_NAD_Set(), 7);
    EXPECT_EQ(Exit_NAD_Hook(), 0);
}

} } // namespace prt69_test
