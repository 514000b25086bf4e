// Imported sections: keyword search in their texts, the saved-import store,
// the import through the sibling program (a stand-in tool in a temporary EXEC
// folder), the exchange-file writers and the section store of the solver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/consts.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/qimport/qimpoutl.h"
#include "kvixextr/qimport/qimppic.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/qimport/qimprun.h"
#include "kvixextr/qimport/qimpsolv.h"
#include "kvixextr/qimport/qimpstore.h"
#include "kvixextr/seccheck/secdef.h"
#include "kvixextr/seccheck/secvals.h"
#include "tests/testutil.h"
#include "tests/vyrlib/standin.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace qimport_test { namespace {

namespace {

using testutil::EnvGuard;
using testutil::File_Text;
using testutil::TempDir;

// An I-section 20 high with flanges 15 wide, 1 thick, and a web 0.5 thick,
// as the sibling program writes it (name 24 characters between the quotes).
std::string Exchange_Text(const char *name = "I-Test                  ")
{
    return std::string("\nOBJECT\n1 0 1\n«") + name +
           "»\n"
           "\nNODES 6\n1 0 0\n2 -7.5 0\n3 -15 0\n4 0 20\n5 -7.5 20\n6 -15 20\n"
           "\nLINES 5\n1 1 2 1\n2 3 2 1\n3 2 5 0.5\n4 4 5 1\n5 6 5 1\n"
           "\nVALUES\n.A__ 40\n.EY_ -7.5\n.EZ_ 10\n";
}

QimportSection *Section_Of(const std::string &text, const char *name = "I-Test                  ", int kind = 1)
{
    QimportSection *s = New_Qimport_Section();
    s->kind = kind;
    std::snprintf(s->name, sizeof s->name, "%s", name);
    s->size = (int)text.size() + 1;
    s->text = Strdup_Block("test", __LINE__, "text", text.c_str());
    return s;
}

// A project folder as the file prefix ("TYP1" in it) and an EXEC folder.
struct Project {
    TempDir dir{"qimp"}, exec{"qimpexec"};
    EnvGuard exec_env{"EXEC", exec.path.c_str()};
    EnvGuard temp_env{"TEMP", dir.path.c_str()};
    Project()
    {
        Set_File_Prefix((dir.path + "/TYP1").c_str());
        Host_Set_Message_Echo(0);
    }
    // The stand-in sibling program with the body, and its modeller.
    void Sibling(const std::string &body, bool modeller = false) const
    {
        std::filesystem::create_directories(exec.File("7K-VANO"));
        Tool(exec.File("7K-VANO/V.EXE"), body);
        if (modeller)
            Tool(exec.File("7K-VANO/Orvanel.exe"), "exit 0\n");
    }
};

} // namespace

TEST(QimportText, KeywordsCursorAndValues)
{
    QimportSection *s = Section_Of(Exchange_Text() + "NODES_IN_TEXT 3\n");
    int n = -1;
    ASSERT_EQ(Find_Qimport_Keyword(s, "LINES", &n), 1);
    EXPECT_EQ(n, 5);
    char line[64];
    ASSERT_EQ(Next_Qimport_Line_Copy(line, sizeof line), 1);
    EXPECT_STREQ(line, "1 1 2 1");
    EXPECT_EQ(std::strncmp(Next_Qimport_Line(), "2 3 2 1\n", 8), 0);
    // A keyword without a number on its line leaves the value alone; the
    // number on the next line is not taken for it.
    n = -1;
    ASSERT_EQ(Find_Qimport_Keyword(s, "VALUES", &n), 1);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(Find_Qimport_Keyword(s, "POLYS", &n), 0);
    EXPECT_EQ(Next_Qimport_Line(), nullptr);
    double v = 0;
    ASSERT_EQ(Get_Qimport_Value(s, ".EY_", &v), 1);
    EXPECT_DOUBLE_EQ(v, -7.5);
    EXPECT_EQ(Get_Qimport_Value(s, ".IT_", &v), 0);
    // The cursor never points into a freed text.
    ASSERT_EQ(Find_Qimport_Keyword(s, "NODES", &n), 1);
    Free_Qimport_Section(s);
    EXPECT_EQ(Next_Qimport_Line(), nullptr);
}

TEST(QimportText, RenameCutsPadsAndRefusesUnreadableNames)
{
    QimportSection *s = Section_Of(Exchange_Text());
    ASSERT_EQ(Rename_Qimport_Section(s, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"), 1);
    EXPECT_STREQ(s->name, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_NE(std::string(s->text).find("«ABCDEFGHIJKLMNOPQRSTUVWX»"), std::string::npos);
    ASSERT_EQ(Rename_Qimport_Section(s, "O'Neil"), 1);
    EXPECT_STREQ(s->name, "O'Neil                  ");
    EXPECT_NE(std::string(s->text).find("«O'Neil                  »"), std::string::npos);
    for (const char *bad : {"two\nlines", "quote»", "tab\there"}) {
        EXPECT_EQ(Rename_Qimport_Section(s, bad), 0) << bad;
        EXPECT_STREQ(s->name, "O'Neil                  ");
    }
    QimportSection *bare = Section_Of("\nNODES 0\n");
    EXPECT_EQ(Rename_Qimport_Section(bare, "x"), 0); // no OBJECT line
    EXPECT_STREQ(bare->name, "x                       ");
}

TEST(QimportStore, SurvivesSaveAndLoad)
{
    Project p;
    QimportSection *a = Section_Of(Exchange_Text("O'Neil «Träger          "), "O'Neil «Träger          ");
    Section_Of("\nOBJECT\n2 0 1\n«Dick                    »\n\n@SYNC2@ in the text\nPOLYS 0\n",
               "Dick                    ", 2);
    a->references = 3;
    ASSERT_EQ(Save_Qimport_Sections(-1), WRITE_OK);
    const std::string stored = File_Text(p.dir.File("TYP1.ZRC"));
    EXPECT_EQ(stored.rfind("TALVO-VANO-ConversionFile V.1\n\n@SYNC1@\n1 ", 0), 0u);
    Reset_Qimport_State();
    ASSERT_EQ(Load_Qimport_Sections(-1), QIMPORT_LOAD_OK);
    ASSERT_EQ(Count_Qimport_Sections(), 2);
    const QimportSection *b = Get_Qimport_Section_By_Index(1);
    EXPECT_STREQ(b->name, "O'Neil «Träger          ");
    EXPECT_STREQ(b->text, Exchange_Text("O'Neil «Träger          ").c_str());
    EXPECT_EQ(b->size, (int)Exchange_Text().size() + 1);
    EXPECT_EQ(b->kind, 1);
    EXPECT_EQ(b->references, 0);
    const QimportSection *c = Get_Qimport_Section_By_Index(2);
    EXPECT_EQ(c->kind, 2);
    EXPECT_NE(std::string(c->text).find("@SYNC2@ in the text"), std::string::npos);
    // Saved again, the file is the same; positions carry the number.
    ASSERT_EQ(Save_Qimport_Sections(-1), WRITE_OK);
    EXPECT_EQ(File_Text(p.dir.File("TYP1.ZRC")), stored);
    ASSERT_EQ(Save_Qimport_Sections(7), WRITE_OK);
    EXPECT_TRUE(std::filesystem::exists(p.dir.File("TYP17.ZRC")));
    // An empty list deletes the store and writes none.
    Reset_Qimport_State();
    ASSERT_EQ(Save_Qimport_Sections(-1), WRITE_OK);
    EXPECT_FALSE(std::filesystem::exists(p.dir.File("TYP1.ZRC")));
    ASSERT_EQ(Load_Qimport_Sections(-1), QIMPORT_LOAD_OK); // no store: an empty list
    EXPECT_EQ(Count_Qimport_Sections(), 0);
}

TEST(QimportStore, DamagedStoreIsRefusedWithoutLoss)
{
    Project p;
    const std::string head = "TALVO-VANO-ConversionFile V.1\n";
    auto entry = [](int k, const std::string &count_and_name, const std::string &text) {
        return "\n@SYNC" + std::to_string(k) + "@\n" + count_and_name + text + "\n";
    };
    const std::string good1 = entry(1, "1 6 «" + std::string(24, 'a') + "»", "\nabcd");
    const std::string good2 = entry(2, "1 6 «" + std::string(24, 'b') + "»", "\nefgh");
    const struct {
        const char *what;
        std::string store;
    } damaged[] = {
        {"a name of 23 characters", good1 + good2 + entry(3, "1 6 «" + std::string(23, 'c') + "»", "\nijkl")},
        {"a text cut short", good1 + "\n@SYNC2@\n1 600 «" + std::string(24, 'b') + "»\nshort"},
        {"a size below 0", good1 + entry(2, "1 -5 «" + std::string(24, 'b') + "»", "")},
        {"a size beyond any text", good1 + entry(2, "1 2000000000 «" + std::string(24, 'b') + "»", "")},
        {"a kind that is none", good1 + entry(2, "7 6 «" + std::string(24, 'b') + "»", "\nefgh")},
        {"a lost marker", good1 + entry(3, "1 6 «" + std::string(24, 'c') + "»", "\nijkl")},
        {"a line break in the name", good1 + entry(2, "1 6 «" + std::string(23, 'b') + "\n»", "\nefgh")},
    };
    for (const auto &d : damaged) {
        Reset_Qimport_State();
        QimportSection *kept = Section_Of(Exchange_Text());
        Write_All(p.dir.File("TYP1.ZRC"), head + d.store);
        EXPECT_EQ(Load_Qimport_Sections(-1), QIMPORT_LOAD_DAMAGED) << d.what;
        EXPECT_EQ(Count_Qimport_Sections(), 1) << d.what;
        EXPECT_EQ(Get_Qimport_Section_By_Index(1), kept) << d.what;
        EXPECT_EQ(File_Text(p.dir.File("TYP1.ZRC")), head + d.store) << d.what;
    }
    // The two good sections alone load.
    Write_All(p.dir.File("TYP1.ZRC"), head + good1 + good2);
    ASSERT_EQ(Load_Qimport_Sections(-1), QIMPORT_LOAD_OK);
    ASSERT_EQ(Count_Qimport_Sections(), 2);
    EXPECT_STREQ(Get_Qimport_Section_By_Index(2)->text, "\nefgh");
}

TEST(QimportStore, FailedSaveKeepsTheOldStore)
{
    Project p;
    Section_Of(Exchange_Text());
    ASSERT_EQ(Save_Qimport_Sections(-1), WRITE_OK);
    const std::string old = File_Text(p.dir.File("TYP1.ZRC"));
    // A name that could not be read back is not written: the save fails.
    QimportSection *bad = Section_Of(Exchange_Text());
    std::memcpy(bad->name, "bad\nname", 9);
    Host_Clear_Messages();
    EXPECT_EQ(Save_Qimport_Sections(-1), WRITE_FAILED);
    EXPECT_EQ(File_Text(p.dir.File("TYP1.ZRC")), old);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "Dateieröffnungsfehler:\nDie aus 7K-VANO importierten\nQuerschnitte können nicht\ngesichert werden!");
    for (const auto &e : std::filesystem::directory_iterator(p.dir.path))
        EXPECT_EQ(e.path().filename().string().find("ZRC."), std::string::npos) << "temporary file left";
}

// The stand-in sibling program: it writes its arguments to $TEMP/args.txt,
// keeps what it found in the exchange file ($1) in $TEMP/seen.txt and writes
// the file $TEMP/answer.txt into the exchange file when there is one.
static const char SIBLING[] = "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/args.txt\"\n"
                              "if [ -f \"$1\" ]; then cp \"$1\" \"$TEMP/seen.txt\"; fi\n"
                              "if [ -f \"$TEMP/answer.txt\" ]; then cp \"$TEMP/answer.txt\" \"$1\"; fi\n";

TEST(QimportRun, ImportThroughTheSiblingProgramArrives)
{
    Project p;
    p.Sibling(SIBLING);
    Write_All(p.dir.File("answer.txt"), Exchange_Text("Neu                     "));
    QimportSection *s = Import_VANO_Section(3, nullptr);
    ASSERT_NE(s, nullptr) << Get_Qimport_Run_Status();
    EXPECT_EQ(Get_Qimport_Run_Status(), QIMPORT_RUN_OK);
    EXPECT_EQ(Get_Qimport_Section_Index(s), 1);
    EXPECT_EQ(s->kind, 1);
    EXPECT_STREQ(s->name, "Neu                     ");
    EXPECT_STREQ(s->text, Exchange_Text("Neu                     ").c_str());
    const auto args = Lines(p.dir.File("args.txt"));
    ASSERT_EQ(args.size(), 4u); // $0 is not listed: exchange file, caller, mask, modeller
    EXPECT_EQ(args[0], p.dir.File("TYP1XPRT.TMP"));
    EXPECT_EQ(args[1], "7K-TARV");
    EXPECT_EQ(args[2], "3");
    EXPECT_EQ(args[3], "0"); // the extended exchange is off
    EXPECT_FALSE(std::filesystem::exists(p.dir.File("seen.txt"))); // nothing to edit went along

    // A given section of a kind in the mask goes along and receives the result.
    Section_Of("\nOBJECT\n2 0 1\n«Dick                    »\n", "Dick                    ", 2);
    QimportSection *given = Copy_Qimport_Section(s);
    std::remove(p.dir.File("answer.txt").c_str());
    Write_All(p.dir.File("answer.txt"), Exchange_Text("Geändert                "));
    Set_Qimport_Caller_Name("7K-ANDERS");
    Enable_Qimport_Extensions();
    p.Sibling(SIBLING, true);
    EXPECT_EQ(Import_VANO_Section(1, given), given);
    EXPECT_EQ(File_Text(p.dir.File("seen.txt")), Exchange_Text("Neu                     "));
    EXPECT_STREQ(given->name, "Geändert                ");
    EXPECT_EQ(Count_Qimport_Sections(), 3);
    const auto args2 = Lines(p.dir.File("args.txt"));
    EXPECT_EQ(args2[1], "7K-ANDERS");
    EXPECT_EQ(args2[3], "1");
    // A kind outside the mask does not go along, but receives the result.
    std::remove(p.dir.File("seen.txt").c_str());
    QimportSection *thick = Get_Qimport_Section_By_Index(2);
    EXPECT_EQ(Import_VANO_Section(1, thick), thick);
    EXPECT_FALSE(std::filesystem::exists(p.dir.File("seen.txt")));
    EXPECT_EQ(thick->kind, 1);
}

TEST(QimportRun, AProgramThatWritesNothingIsAFailedImport)
{
    Project p;
    p.Sibling(SIBLING);
    QimportSection *given = Section_Of(Exchange_Text());
    const std::string before = given->text;
    // An exchange file of an earlier run is removed before the start.
    Write_All(p.dir.File("TYP1XPRT.TMP"), Exchange_Text("Alt                     "));
    EXPECT_EQ(Import_VANO_Section(1, given), nullptr);
    EXPECT_EQ(Get_Qimport_Run_Status(), QIMPORT_RUN_NO_RESULT);
    EXPECT_EQ(File_Text(p.dir.File("seen.txt")), before); // the section went along instead
    EXPECT_EQ(given->text, before);
    EXPECT_STREQ(given->name, "I-Test                  ");
    EXPECT_EQ(Import_VANO_Section(1, nullptr), nullptr);
    EXPECT_EQ(Count_Qimport_Sections(), 1);

    // An answer that cannot be read (a name of 23 characters) fails as well.
    Write_All(p.dir.File("answer.txt"), Exchange_Text("Kurz                   "));
    EXPECT_EQ(Import_VANO_Section(1, given), nullptr);
    EXPECT_EQ(Get_Qimport_Run_Status(), QIMPORT_RUN_BAD_RESULT);
    EXPECT_EQ(given->text, before);
    // Read on its own, such a file empties the section.
    EXPECT_EQ(Read_Qimport_Exchange_File(given), 0);
    EXPECT_EQ(given->kind, 0);
    EXPECT_EQ(given->text, nullptr);
    EXPECT_STREQ(given->name, "");
}

TEST(QimportRun, MissingProgramAndRefreshModeStartNothing)
{
    Project p;
    Host_Clear_Messages();
    EXPECT_EQ(Import_VANO_Section(1, nullptr), nullptr);
    EXPECT_EQ(Get_Qimport_Run_Status(), QIMPORT_RUN_NO_PROGRAM);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "INSTALLATIONSFEHLER ?\n▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀\nDas Programm 7K-VANO\n"
                                             "ist nicht verfügbar.");
    p.Sibling(SIBLING);
    Write_All(p.dir.File("answer.txt"), Exchange_Text());
    Host_Set_Refresh_Mode(1); // refresh mode never waits for a person
    EXPECT_EQ(Import_VANO_Section(1, nullptr), nullptr);
    EXPECT_EQ(Get_Qimport_Run_Status(), QIMPORT_RUN_REFRESH);
    EXPECT_FALSE(std::filesystem::exists(p.dir.File("args.txt")));
    Host_Set_Refresh_Mode(0);
}

namespace {

const QimportNode STRIP_NODES[] = {{1, 0.0, 0.0}, {2, 10.0, 0.0}};
const QimportLine STRIP_LINES[] = {{1, 1, 2, 0, 0.8, 1.2, 0.5, 90.0, 45.0, {0.1, 0.2, 0.3, 0.4}}};

int Plain_Node(int index, int *number, double *y, double *z, void *)
{
    *number = STRIP_NODES[index].number, *y = STRIP_NODES[index].y, *z = STRIP_NODES[index].z;
    return 1;
}

int Plain_Line(int index, int *number, int *a, int *b, double *t, void *user)
{
    const QimportLine &l = STRIP_LINES[index];
    *number = l.number, *a = l.node_a, *b = l.node_b, *t = user ? *static_cast<double *>(user) : l.t_a;
    return 1;
}

} // namespace

TEST(QimportWriters, PlainAndExtendedExchangeFiles)
{
    Project p;
    Host_Set_CurOb_Text(HOST_CUROB_BASICNAME, "Pos 12");
    QimportSource src{nullptr, 0, 2, 1, Plain_Node, Plain_Line, nullptr};
    QimportSection *s = Write_Qimport_Exchange_File(&src);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->text, "\nOBJECT\n1 1000 1001\n«Pos 12                  »\n"
                          "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 0.8\n");
    EXPECT_STREQ(s->name, "Pos 12                  ");
    // Refused: no lines, a missing function, a number that is not finite.
    src.line_count = 0;
    EXPECT_EQ(Write_Qimport_Exchange_File(&src), nullptr);
    src.line_count = 1;
    double nan = std::nan("");
    src.user = &nan;
    EXPECT_EQ(Write_Qimport_Exchange_File(&src), nullptr);
    EXPECT_FALSE(std::filesystem::exists(p.dir.File("TYP1XPRT.TMP")));
    EXPECT_EQ(Count_Qimport_Sections(), 1);

    QimportValues values{12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    QimportModel model{"Streifen", 7, 2, 1, STRIP_NODES, STRIP_LINES, &values};
    QimportSection *e = Write_Qimport_Exchange_File_From_Model(&model);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->text, "\nOBJECT\n1 6 7\n«Streifen                »\n"
                          "\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n"
                          "\nNEWLINES\n1 1 2 0 0 0.8 1.2 0.5 0 0.1 0.2 0.3 0.4 1 90 45 0\n -1\n"
                          "10 1 2 3 4 5 6 7 8 9 10\n");
    model.values = nullptr;
    model.name = "line\nbreak";
    EXPECT_EQ(Write_Qimport_Exchange_File_From_Model(&model), nullptr);
}

namespace {

// The lines of the solver's store.
std::vector<std::string> Store_Lines()
{
    return Lines(Get_Prefixed_File_Name("VANO.EIN"));
}

} // namespace

TEST(QimportSolverStore, BlocksOfThinAndThickSections)
{
    Project p;
    p.Sibling("exit 0\n", true);
    Section_Of(Exchange_Text("It's mine               ") +
               "\nNEWLINES\n3 2 5 0 0 0.5 0.7 0 0 0 0 0 0 1 90 180 0\n -1\n"
               "\nFEMVALUES\n12 1 2 3 4 5 6 7 8 9 10\n",
               "It's mine               ");
    Section_Of("\nOBJECT\n2 0 1\n«Dick                    »\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0.5\n3 0 1 0\n",
               "Dick                    ", 2);
    ASSERT_EQ(Write_VANO_EIN(), WRITE_OK);
    const auto l = Store_Lines();
    const std::vector<std::string> expected = {
        "", "#Q000001", " 1 1 /", " 'It's mine               ' /", " 6 /", " 1 0.000000 0.000000 /",
        " 2 -7.500000 0.000000 /", " 3 -15.000000 0.000000 /", " 4 0.000000 20.000000 /",
        " 5 -7.500000 20.000000 /", " 6 -15.000000 20.000000 /", " 5 /", " 1 1 2 1.000000 /",
        " 2 3 2 1.000000 /", " 3 2 5 0.500000 /", " 4 4 5 1.000000 /", " 5 6 5 1.000000 /",
        // one NEWLINES row: the count is the rows there are (at most the lines)
        " 1 /", " 0 3 2 5 0.500000 0.700000 0.000000 0.000000 0.000000 0.000000 0.000000 1.570796 3.141593 /",
        // n = 12 with ten numbers: code 44, the third and fourth dropped
        " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /",
        "", "#Q000002", " 2 1 /", " 'Dick                    ' /", " 0 /", " 3 /", " 1 0.000000 0.000000 0.000000 /",
        " 2 1.000000 0.000000 0.500000 /", " 3 0.000000 1.000000 0.000000 /"};
    EXPECT_EQ(l, expected);
}

TEST(QimportSolverStore, ValuesCodesAndMissingBlocks)
{
    Project p;
    p.Sibling("exit 0\n", true);
    const struct {
        const char *fem;
        const char *line;
    } cases[] = {
        {"", " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /"},
        {"\nFEMVALUES\n2 1.5 2.5\n", " 12 1.500000 2.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /"},
        {"\nFEMVALUES\n1 1.5 2.5\n", " 4 1.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /"},
        {"\nFEMVALUES\n5 1.5\n", " 4 1.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /"},
        {"\nFEMVALUES\n0 1.5 2.5\n", " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /"},
    };
    for (const auto &c : cases) {
        Reset_Qimport_State();
        Section_Of(Exchange_Text() + c.fem);
        ASSERT_EQ(Write_VANO_EIN(), WRITE_OK);
        const auto l = Store_Lines();
        ASSERT_EQ(l.size(), 19u) << c.fem;
        EXPECT_EQ(l[17], " -1") << c.fem; // no NEWLINES block
        EXPECT_EQ(l[18], c.line) << c.fem;
    }
    // Without the modeller neither the rows nor the values line are written.
    std::filesystem::remove(p.exec.File("7K-VANO/Orvanel.exe"));
    ASSERT_EQ(Write_VANO_EIN(), WRITE_OK);
    auto l = Store_Lines();
    EXPECT_EQ(l[2], " 1 0 /");
    EXPECT_EQ(l.size(), 17u);
    // A missing LINES block ends the section's data.
    Reset_Qimport_State();
    Section_Of("\nOBJECT\n1 0 1\n«x                       »\nNODES 1\n1 0 0\n");
    ASSERT_EQ(Write_VANO_EIN(), WRITE_OK);
    l = Store_Lines();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[6], " -1");
}

// What the solver reads back from the store is the imported section: an
// I-section of two flanges 15 x 1 and a web 19 x 0.5 (centre lines 20 apart)
// has the area 2 * 15 + 20 * 0.5 = 40 cm² in the thin-walled model, and the
// name with its apostrophe comes back whole.
TEST(QimportSolverStore, TheSolverReadsTheImportedSection)
{
    Project p;
    QimportSection *s = Section_Of(Exchange_Text("It's mine               "), "It's mine               ");
    SectionDefinition def{};
    Init_Section_Definition(&def);
    ASSERT_EQ(Set_Section_Definition_Imported(&def, 5, 110, s), 1);
    ASSERT_EQ(Write_VANO_EIN(), WRITE_OK);
    ASSERT_EQ(Calc_Section_Definition_Values(&def, 0.0, nullptr, 1), 1);
    EXPECT_NEAR(DWQB_Values.v[SV_A], 40.0, 1e-9);
    EXPECT_STREQ(DWQB_Header.name, "It's mine               ");
    Release_Section_Definition(&def);
}

TEST(QimportDefinition, SaveLoadAndEditTheImportedSection)
{
    Project p;
    p.Sibling(SIBLING);
    QimportSection *s = Section_Of(Exchange_Text());
    Section_Of(Exchange_Text("Unbenutzt               ")); // no user: not saved
    SectionDefinition def{};
    Init_Section_Definition(&def);
    ASSERT_EQ(Set_Section_Definition_Imported(&def, 5, 110, s), 1);
    ASSERT_EQ(Save_Imported_Sections(), 1);
    EXPECT_EQ(Count_Qimport_Sections(), 1);
    EXPECT_EQ(Store_Lines()[1], "#Q000001");
    Release_Section_Definition(&def);
    Reset_Qimport_State();
    ASSERT_EQ(Load_Imported_Sections(), 1);
    ASSERT_EQ(Count_Qimport_Sections(), 1);
    s = Get_Qimport_Section_By_Index(1);
    EXPECT_STREQ(s->text, Exchange_Text().c_str());
    ASSERT_EQ(Set_Section_Definition_Imported(&def, 5, 110, s), 1);

    // The program answers with the section as it went along: no answer.
    Write_All(p.dir.File("answer.txt"), Exchange_Text());
    EXPECT_EQ(Edit_Imported_Section(&def), 0);
    EXPECT_EQ(def.imported, s);
    EXPECT_EQ(Count_Qimport_Sections(), 1);
    EXPECT_EQ(s->references, 1);
    // An answer equal to a section in the list: the definition takes that one.
    QimportSection *other = Section_Of(Exchange_Text("Zweiter                 "), "Zweiter                 ");
    SectionDefinition def2{};
    ASSERT_EQ(Set_Section_Definition_Imported(&def2, 5, 110, other), 1);
    Write_All(p.dir.File("answer.txt"), Exchange_Text("Zweiter                 "));
    ASSERT_EQ(Edit_Imported_Section(&def), 1);
    EXPECT_EQ(def.imported, other);
    EXPECT_EQ(other->references, 2);
    EXPECT_EQ(Count_Qimport_Sections(), 1); // the first, unused now, is gone
    Release_Section_Definition(&def2);
    // Changed: the definition takes the new section; the old one, unused, goes.
    Write_All(p.dir.File("answer.txt"), Exchange_Text("Geändert                "));
    ASSERT_EQ(Edit_Imported_Section(&def), 1);
    ASSERT_NE(def.imported, nullptr);
    EXPECT_STREQ(def.imported->name, "Geändert                ");
    EXPECT_EQ(Count_Qimport_Sections(), 1);
    EXPECT_EQ(def.imported->references, 1);
    // Nothing written back: the definition and the list stay as they were.
    QimportSection *before = def.imported;
    std::remove(p.dir.File("answer.txt").c_str());
    EXPECT_EQ(Edit_Imported_Section(&def), 0);
    EXPECT_EQ(def.imported, before);
    EXPECT_EQ(Count_Qimport_Sections(), 1);
    Release_Section_Definition(&def);

    // A damaged saved store is refused: the list stays.
    Write_All(p.dir.File("TYP1.ZRC"), "TALVO-VANO-ConversionFile V.1\n\n@SYNC1@\n1 99 «x»\n");
    EXPECT_EQ(Load_Imported_Sections(), 0);
    EXPECT_EQ(Get_Qimport_Section_By_Index(1), before);
}

TEST(QimportOutline, LineSidesAndCornersAboutTheCentroid)
{
    // One vertical line from (0, 0) to (0, 10), 2 thick; centroid (0, 5).
    QimportSection *s = Section_Of("\nOBJECT\n1 0 1\n«x                       »\nNODES 2\n1 0 0\n2 0 10\n"
                                   "LINES 1\n7 1 2 2\nVALUES\n.EY_ 0\n.EZ_ 5\n");
    QimportSection *other = Section_Of(Exchange_Text());
    double d[3] = {9, 9, 9}, pt[3];
    int flag = 0;
    EXPECT_EQ(Get_Qimport_Line_Flags(s, 0), 0); // nothing is built by a question
    ASSERT_EQ(Load_Qimport_Line_Model(s), 1);
    EXPECT_EQ(Get_Qimport_Line_Flags(s, 0), 4);
    EXPECT_EQ(Get_Qimport_Line_Flags(s, 1), 0);
    EXPECT_EQ(Get_Qimport_Line_Flags(other, 0), 0);
    const struct {
        int side;
        double y, z;
    } sides[] = {{1, 0, 1}, {2, -1, 0}, {3, 0, -1}, {0, 1, 0}, {4, 1, 0}};
    for (const auto &c : sides) {
        ASSERT_EQ(Get_Qimport_Line_Side_Normal(s, 0, c.side, 0, d), 1) << c.side;
        EXPECT_EQ(d[0], 0.0);
        EXPECT_DOUBLE_EQ(d[1], c.y) << c.side;
        EXPECT_DOUBLE_EQ(d[2], c.z) << c.side;
    }
    EXPECT_EQ(Get_Qimport_Line_Side_Normal(s, 0, 5, 0, d), 0);
    const double r = std::sqrt(0.5);
    const struct {
        int corner;
        double y, z, dy, dz;
    } corners[] = {{1, 1, 5, r, r}, {2, -1, 5, -r, r}, {3, -1, -5, -r, -r}, {0, 1, -5, r, -r}};
    for (const auto &c : corners) {
        ASSERT_EQ(Get_Qimport_Line_Corner(s, 0, c.corner, 0, &flag, pt, d), 1) << c.corner;
        EXPECT_EQ(flag, 1);
        EXPECT_DOUBLE_EQ(pt[1], c.y) << c.corner;
        EXPECT_DOUBLE_EQ(pt[2], c.z) << c.corner;
        EXPECT_NEAR(d[1], c.dy, 1e-15) << c.corner;
        EXPECT_NEAR(d[2], c.dz, 1e-15) << c.corner;
    }
    // A line naming a node that does not exist builds nothing.
    QimportSection *bad = Section_Of("\nNODES 1\n1 0 0\nLINES 1\n1 1 2 1\n");
    EXPECT_EQ(Load_Qimport_Line_Model(bad), 0);
    EXPECT_EQ(Get_Qimport_Line_Flags(s, 0), 0);
}

TEST(QimportOutline, PolygonsArcsNormalsAndBisectors)
{
    // A unit square, counter-clockwise (y right, z up).
    QimportSection *sq = Section_Of("\nPOLYS 0\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n", "sq", 2);
    ASSERT_EQ(Load_Qimport_Polygon_Model(sq), 1);
    ASSERT_EQ(Get_Qimport_Polygon_Vertex_Count(sq, 0), 4);
    EXPECT_EQ(Get_Qimport_Polygon_Vertex_Count(sq, 1), 0);
    double d[3], pt[3];
    ASSERT_EQ(Get_Qimport_Polygon_Edge_Normal(sq, 0, 0, 0, d), 1);
    EXPECT_DOUBLE_EQ(d[1], 0.0);
    EXPECT_DOUBLE_EQ(d[2], -1.0); // outward below the bottom edge
    int side = 9;
    for (int vertex : {0, 4}) {
        ASSERT_EQ(Get_Qimport_Polygon_Vertex(sq, 0, vertex, 0, &side, pt, d), 1);
        EXPECT_EQ(pt[1], 0.0);
        EXPECT_EQ(pt[2], 0.0);
        EXPECT_EQ(side, 1);
        EXPECT_NEAR(d[1], -std::sqrt(0.5), 1e-15); // away from the square
        EXPECT_NEAR(d[2], -std::sqrt(0.5), 1e-15);
    }
    EXPECT_EQ(Get_Qimport_Polygon_Vertex(sq, 0, 5, 0, &side, pt, d), 0);

    // A quarter circle of radius 1 by one bulged edge: half opening angle
    // pi/4 gives 8 arc points on the circle; a very flat arc still 3.
    const double bulge = (1 - std::cos(PI / 4)) / (2 * std::sin(PI / 4));
    char text[200];
    std::snprintf(text, sizeof text, "\nPOLYS 1\n3\n1 1 0 %.17g\n2 0 1 0\n3 0 0 0\n3\n1 0 0 1e-9\n2 1 0 0\n3 0 1 0\n",
                  bulge);
    QimportSection *q = Section_Of(text, "q", 2);
    ASSERT_EQ(Load_Qimport_Polygon_Model(q), 2);
    ASSERT_EQ(Get_Qimport_Polygon_Vertex_Count(q, 0), 3 + 8);
    for (int v = 1; v <= 8; ++v) {
        ASSERT_EQ(Get_Qimport_Polygon_Vertex(q, 0, v, 0, &side, pt, d), 1);
        EXPECT_NEAR(std::hypot(pt[1], pt[2]), 1.0, 1e-12) << v;
        EXPECT_GT(pt[1], 0.0);
        EXPECT_GT(pt[2], 0.0);
    }
    EXPECT_EQ(Get_Qimport_Polygon_Vertex_Count(q, 1), 3 + 3);
    EXPECT_EQ(Get_Qimport_Polygon_Vertex_Count(sq, 0), 0); // no longer the kept section

    // At most 100 polygons.
    std::string many = "\nPOLYS 150\n";
    for (int i = 0; i < 151; ++i)
        many += "1\n1 0 0 0\n";
    QimportSection *m = Section_Of(many, "m", 2);
    EXPECT_EQ(Load_Qimport_Polygon_Model(m), 100);
}

namespace {

std::string Printed(const QimportSection *s, int mode)
{
    return testutil::Written([&](FILE *f) { Print_Qimport_Thin_Section(f, s, mode); });
}

// A section w wide and h high of thin lines: a top line and a side line,
// and a third line of length 0.
QimportSection *Frame_Section(double w, double h)
{
    char text[300];
    std::snprintf(text, sizeof text,
                  "\nOBJECT\n1 0 1\n«Rahmen                  »\nNODES 3\n1 0 0\n2 %g 0\n3 %g %g\n"
                  "LINES 3\n1 1 2 0.001\n2 2 3 0.001\n3 3 3 0.5\n",
                  w, w, h);
    return Section_Of(text, "Rahmen                  ");
}

// The picture's width in cm as the text margin gives it, and its height
// from the key number (height x width x 1710).
void Picture_Size(const std::string &out, double *width, double *height)
{
    const auto l = testutil::Lines_Of(out);
    int key = 0;
    double margin = 0;
    for (size_t i = 0; i + 1 < l.size(); ++i) {
        if (l[i] == "0 0 0" && key == 0 && i + 1 < l.size() && l[i + 1].find(' ') == std::string::npos)
            key = std::stoi(l[i + 1]);
        if (l[i] == "#SETMARGINS" && margin == 0)
            margin = std::stod(l[i + 1].substr(4));
    }
    *width = margin > 8.49 && margin < 8.51 ? 7.0 : margin - 1.5;
    *height = key / 1710.0 / *width;
}

} // namespace

TEST(QimportPrint, PictureSizeTitleAndTables)
{
    double width, height;
    Picture_Size(Printed(Frame_Section(10, 20), 0), &width, &height);
    EXPECT_NEAR(height, 9.0, 1e-3); // narrow: 9 cm high
    EXPECT_LT(width, 7.0);
    Picture_Size(Printed(Frame_Section(20, 10), 0), &width, &height);
    EXPECT_NEAR(width, 7.0, 1e-9); // wide: 7 cm wide
    EXPECT_LT(height, 7.0);

    const std::string out = Printed(Frame_Section(10, 20), 0);
    EXPECT_EQ(out.rfind("#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n"
                        " Sonderquerschnitt: Rahmen                  \n"
                        " importiert aus dem Programm ╬H╬_7K-VANO╬r,  Typ: dünnwandig\n0 0 0\n",
                        0),
              0u);
    // The line of length 0 has no strip and no number in the picture, but
    // it stands in the line table.
    size_t strips = 0;
    for (size_t at = out.find("18 4\n"); at != std::string::npos; at = out.find("18 4\n", at + 1))
        ++strips;
    EXPECT_EQ(strips, 2u);
    EXPECT_EQ(out.find("210 «3 »"), std::string::npos);
    EXPECT_NE(out.find(" ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n   Nr.  PktA PktE Dicke\n"
                       "    -     -    -    mm\n ╬b   1╬r     1    2    0.0\n ╬b   2╬r     2    3    0.0\n"
                       " ╬b   3╬r     3    3    5.0\n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_NE(out.find(" ╬b   3╬r    100.0   200.0\n"), std::string::npos); // node 3 in mm
    const std::string tail = "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // Mode bit 4: no title and no name.
    const std::string bare = Printed(Frame_Section(10, 20), 4);
    EXPECT_EQ(bare.find("Rahmen"), std::string::npos);
    EXPECT_EQ(bare.find("#SETYPOS\n256 1.0\n"), std::string::npos);
    EXPECT_NE(out.find("#SETYPOS\n256 1.0\n"), std::string::npos);
    // A line naming a node that does not exist: nothing printed.
    EXPECT_EQ(Printed(Section_Of("\nNODES 1\n1 0 0\nLINES 1\n1 1 2 1\n"), 0), "");
}

TEST(QimportPrint, AxisArrowsThickTableAndMarkedSections)
{
    // From (0, 0) in the window -4..10 x -2..2 (cm): d = 2, shaft 1 cm long.
    const std::string arrow = testutil::Written(
        [](FILE *f) { Plot_Qimport_Axis_Arrow(f, 0, 0, 1000, 0, "m", -4, 10, -2, 2, 10.0, 5.0); });
    EXPECT_EQ(arrow, " 6 0.04\n 1 0.000000 0.000000 10.000000 0.000000\n 6 0.01\n 20 10\n"
                     "18 3 11.500000 0.000000 10.000000 0.500000 10.000000 -0.500000\n 7 5\n 23 0 0\n"
                     " 9 13.000000 0.000000 13.000000 0.000000 210 «m»\n");

    QimportSection *thick = Section_Of("\nVALUES\n.A__ 12.345\n.ALF 0.5\n.W1- -7\n", "Dick                    ", 2);
    const std::string t = testutil::Written([&](FILE *f) { Print_Qimport_Thick_Section(f, thick); });
    EXPECT_EQ(t, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Dick                    \n"
                 " importiert aus dem Programm ╬H╬_7K-VANO╬r,  Typ: dickwandig (ohne Abbildung)\n"
                 " 1 0 -1 -1 0\n Kennwerte\n"
                 "     Querschnittsfläche         A   =        12.35 cm╬/2╬r\n"
                 "     Hauptachsenwinkel          ║   =        28.65 °\n" // 0.5 rad
                 "     Widerstandsmoment          W┴- =         7.00 cm╬/3╬r\n#END_OF_TEXT\n");

    // The angle is stored in radians and printed in degrees, as the thin-walled print does.
    const struct {
        const char *value, *printed;
    } angles[] = {{"0", "0.00"}, {"-1.5707963267949", "-90.00"}, {"0.7853981633974", "45.00"}, {"1", "57.30"}};
    for (const auto &a : angles) {
        QimportSection *s = Section_Of(std::string("\nVALUES\n.ALF ") + a.value + "\n", "Winkel", 2);
        const std::string line = testutil::Written([&](FILE *f) { Print_Qimport_Thick_Section(f, s); });
        char want[80];
        std::snprintf(want, sizeof want, "     Hauptachsenwinkel          ║   = %12s °\n", a.printed);
        EXPECT_NE(line.find(want), std::string::npos) << a.value << "\n" << line;
    }

    QimportSection *thin = Frame_Section(10, 20);
    Mark_Qimport_Section(thin);
    Mark_Qimport_Section(thick);
    const std::string both = testutil::Written([](FILE *f) { Print_Marked_Qimport_Sections_Default(f); });
    EXPECT_EQ(both, t + Printed(thin, 0)); // in list order
    Clear_Qimport_Marks();
    EXPECT_EQ(testutil::Written([](FILE *f) { Print_Marked_Qimport_Sections(f, 0); }), "");
}

TEST(QimportPicture, FilterAndColours)
{
    const char *thin_text = "\nPICTURE 1\n-0.4 0 0.4 0 0.2\n";
    QimportSection *thin = Section_Of(thin_text);
    QimportSection *thick = Section_Of("\nPICTURE 0\n4\n-0.5 -0.5\n0.5 -0.5\n0.5 0.5\n-0.5 0.5\n", "t", 2);
    pxFgc(BLACK_CI);
    auto colour = [](int x, int y) {
        int r, g, b;
        Host_Get_Pixel(x, y, &r, &g, &b);
        return r * 65536 + g * 256 + b;
    };
    // A box of 100 x 100 pixels at (100, 100), margin 0: the unit square fills it.
    Draw_Qimport_Section_Picture(thin, 100, 100, 200, 200, 0, 3);
    const int background = colour(101, 101);
    EXPECT_NE(colour(150, 150), background); // the strip through the middle
    EXPECT_EQ(colour(150, 120), background);
    EXPECT_EQ(pxQFgc(), BLACK_CI);
    Draw_Qimport_Section_Picture(thick, 100, 100, 200, 200, 0, 1); // filtered out: the background only
    EXPECT_EQ(colour(150, 150), background);
    Draw_Qimport_Section_Picture(thick, 100, 100, 200, 200, 10, 3);
    EXPECT_NE(colour(150, 150), background);
    EXPECT_EQ(colour(102, 150), background); // in the margin
}

// An equal angle 10 x 10 cm of 1 cm plates with its NEWLINES rows and the
// values the extended print reads.
static QimportSection *Angle_Section(bool new_lines)
{
    std::string text = "\nNODES 3\n1 0 0\n2 10 0\n3 0 10\nLINES 2\n1 1 2 1\n2 1 3 1\n";
    if (new_lines)
        text += "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 1 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
                "3 2 3 0 0 1 1 0 7 0 0 0 0 1 0 0 0\n -1\n";
    text += "VALUES\n.A__ 19.0\n.EY_ 2.5\n.EZ_ 2.5\n.ALF 0.5\n.YM_ 0\n.ZM_ 0\n.YMN -2.5\n.YMX 7.5\n"
            ".ZMN -2.5\n.ZMX 7.5\n.W1- -3\n.CM_ 4\n";
    return Section_Of(text, "Winkel                  ");
}

TEST(QimportPrint, ExtendedPrintWithTheSectionModel)
{
    QimportSection *angle = Angle_Section(true);
    const std::string out = testutil::Written([&](FILE *f) { Print_Qimport_Section_Mode(f, angle, 1 | 2); });
    // Dimensions, centroid and angle in cm, the shear centre from the centroid.
    EXPECT_EQ(out.rfind("#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Winkel                  \n", 0), 0u);
    EXPECT_NE(out.find(" 0 0 -1 -1 0\n Querschnittsabmessungen:  y╬\\min╬r = -2.50 cm, y╬\\max╬r = 7.50 cm, "
                       "z╬\\min╬r = -2.50 cm, z╬\\max╬r = 7.50 cm\n"),
              std::string::npos);
    EXPECT_NE(out.find(" Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = 2.50 cm, e╬\\z╬r = 2.50 cm, ║ = 28.65 °\n"
                       " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = -2.50 cm, z╬\\SM╬r = -2.50 cm\n"
                       "#END_OF_TEXT\n"),
              std::string::npos);
    // The outline of two plates 10.5 cm long either way (the plates overlap
    // at the corner): a square box, so 4.5 cm high and as wide.
    EXPECT_NE(out.find(" Querschnittsbreite/höhe:  b = 10.50 cm, h = 10.50 cm\n"), std::string::npos);
    EXPECT_NE(out.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.000000 0.000000 4.500000 4.500000\n"), std::string::npos);
    EXPECT_NE(out.find("-1\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n"),
              std::string::npos);
    // Values present, in their order, W as its magnitude; the warping
    // constant with mode bit 2 only.
    EXPECT_NE(out.find("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n Querschnittsfläche         A   =        19.00 cm╬/2╬r\n"
                       " Widerstandsmoment          W┴- =         3.00 cm╬/3╬r\n"),
              std::string::npos);
    EXPECT_NE(out.find(" Wölbträgheitsmoment        I╬\\\xD0╬r  =         4.00 cm╬/6╬r\n#END_OF_TEXT\n"
                       "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n"),
              std::string::npos);
    const std::string plain_mode = testutil::Written([&](FILE *f) { Print_Qimport_Section_Mode(f, angle, 1); });
    EXPECT_EQ(plain_mode.find("Wölbträgheitsmoment"), std::string::npos);
    EXPECT_EQ(plain_mode.find("Schubmittelpunkt"), std::string::npos);
    // Mode bit 8: the lengths of the section table in mm.
    const std::string mm = testutil::Written([&](FILE *f) { Print_Qimport_Thin_Section_Ex(f, angle, 8); });
    EXPECT_NE(mm.find(" Querschnittsbreite/höhe:  b = 105.0 mm, h = 105.0 mm\n"), std::string::npos);

    // Without the NEWLINES block the plain print stands for it.
    QimportSection *plain = Angle_Section(false);
    EXPECT_EQ(testutil::Written([&](FILE *f) { Print_Qimport_Thin_Section_Ex(f, plain, 0); }), Printed(plain, 0));
}

} } // namespace qimport_test
