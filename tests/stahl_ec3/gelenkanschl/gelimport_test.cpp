// Section forces for the load-table editor from outside: the conversion of a
// host tool's forces with its refusals and messages, the placing of imported
// rows, the '#S' text file as outside input, the component import through
// stand-in picker and selection tools with its record in the import
// information file, and the question boxes (answered from the script, never
// waiting in refresh mode).
#include "stahl_ec3/gelenkanschl/gelimport.h"

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/keyfile.h"
#include "material/keysheet.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/shelldlg.h"
#include "tests/testutil.h"
#include "tests/vyrlib/standin.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrtext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelimport_test { namespace {

using testutil::EnvGuard;
using testutil::TempDir;

namespace {

std::string Trimmed(const char *s)
{
    std::string t(s);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// The OK (or cancel) button of a question box with content of w x h pixels,
// centred on the screen.
void Answer_Box(int w, int h, bool ok)
{
    const int sw = w + 20, sh = h + 85;
    const int x1 = NPIXEL_X / 2 - sw / 2, y1 = NPIXEL_Y / 2 - sh / 2;
    const int x2 = x1 + sw - 1, y2 = y1 + sh - 1;
    Host_Script_Click(ok ? x2 - 50 + 5 : x1 + 30 + 5, y2 - 28 + 5);
}

// Names the file on the keyword file sheet and presses its OK button.
void Pick_File(const std::string &path)
{
    Set_Keyword_File_Path(path.c_str());
    Host_Script_Click(NPIXEL_X / 2 - 215 + 394 + 4, NPIXEL_Y / 2 - 62 + 95 + 4);
}

std::string Last_Message()
{
    const int n = Host_Message_Count();
    return n ? Host_Get_Message(n - 1)->text : "";
}

// A page with the load list of this program (side 1, shear forces only)
// built from a table whose rows are given in kN.
struct ImportPage : ::testing::Test {
    TempDir dir{"gelimport"};
    int area = -1;
    GelenklastenTable table{};
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "", 10, 1), 0);
        area = Add_View_Area_to_PS(20, 60, 1000, 700, 0, 1);
        ASSERT_GE(area, 0);
        Set_File_Prefix((dir.path + "/EC3").c_str());
    }
    void TearDown() override
    {
        Free_Gelenklasten(&table);
        Exit_Prop_Sheets();
        Host_Set_Message_Echo(1);
    }
    void Page(std::vector<double> shear_kn, int sides = GELENKLASTEN_SIDES_RIGHT, int hide_n = 1, int hide_v = 0)
    {
        Alloc_Gelenklasten(&table, (int)shear_kn.size(), GELENKLASTEN_MODE_HINGE);
        for (size_t i = 0; i < shear_kn.size(); i++) {
            std::snprintf(table.rows_b[i].name, GELENKLASTEN_NAME_SIZE, "Z%zu", i + 1);
            table.rows_b[i].V1z = shear_kn[i] * 1000.0;
        }
        int y = 10;
        Draw_Gelenklasten_Editor(&table, sides, 0, hide_n, hide_v, area, 10, &y, 900);
        Activate_Gelenklasten_List();
        ASSERT_GE(Get_Gelenklasten_Active_List(), 0);
    }
    std::vector<GelenklastenListRow> Rows()
    {
        std::vector<GelenklastenListRow> rows;
        const int list = Get_Gelenklasten_Active_List();
        for (void *r = Get_First_Table_Row(list); r; r = Get_Next_Table_Row(list))
            rows.push_back(*static_cast<GelenklastenListRow *>(r));
        return rows;
    }
    std::string Write(const char *name, const std::string &text)
    {
        std::string path = dir.File(name);
        Write_All(path, text);
        return path;
    }
    // The text import as the page's button starts it: the question box
    // confirmed, the file picked.
    int Text_Import(const std::string &path)
    {
        Answer_Box(GELENKLASTEN_TEXT_BOX_W, GELENKLASTEN_TEXT_BOX_H, true);
        Pick_File(path);
        Get_Gelenklasten_Requests()->import_text = 1;
        return Handle_Gelenklasten_Event();
    }
};

// --- conversion of the host tool's forces ---

TEST(ImportForces, ConversionAndRefusals)
{
    struct Case {
        const char *what;
        int sides, hide_n, hide_v, vy_hidden, cuts;
        std::vector<float> f; // N Vy Vz Mx My Mz per cut
        double n1, v1z, v1y, n2, v2z, v2y;
        int moments, ignored, negative, ignored_vy;
    } cases[] = {
        // This program: normal forces hidden, one cut, no transverse forces.
        {"hidden compression ignored, not refused", 2, 1, 0, 1, 1, {-5, 0, 20, 0, 3, 0}, 0, 20, 0, 0, 0, 0, 1, 1, 0, 0},
        {"tiny hidden N dropped", 2, 1, 0, 1, 1, {0.8f, 0.5f, 7.5f, 0, 0, 1}, 0, 7.5, 0, 0, 0, 0, 0, 0, 0, 0},
        {"V_y dropped, flag on: said", 2, 1, 0, 1, 1, {0, 4, -6, 0, 0, 0}, 0, -6, 0, 0, 0, 0, 0, 0, 0, 1},
        {"V_y of 1 kN dropped without a word", 2, 1, 0, 1, 1, {0, -1, 6, 0, 0, 0}, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0},
        {"normal forces shown: tension kept", 2, 0, 0, 1, 1, {12, 0, 3, 0, 0, 0}, 12, 3, 0, 0, 0, 0, 0, 0, 0, 0},
        {"slight compression: 0 without a word", 2, 0, 0, 1, 1, {-0.5f, 0, 3, 0, 0, 0}, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
        {"compression: 0 and noted", 2, 0, 0, 1, 1, {-2, 0, 3, 0, 0, 0}, 0, 3, 0, 0, 0, 0, 0, 0, 1, 0},
        {"shear hidden: both shear forces 0", 2, 0, 1, 0, 1, {3, 5, 0.5f, -1.5f, 0, 0}, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"transverse forces shown", 2, 0, 0, 0, 1, {0, 4, 6, 0, 0, 0}, 0, 6, 4, 0, 0, 0, 0, 0, 0, 0},
        {"one cut to side 2", 3, 1, 0, 1, 1, {0, 0, 9, 0, 0, 0}, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0},
        {"two cuts: right, left", 1, 1, 0, 1, 2, {0, 0, 9, 0, 0, 0, -3, 0, 4, 0, 0, 2}, 0, 9, 0, 0, 4, 0, 1, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Gelenklasten_Hide_Vy(c.vy_hidden);
        GelenklastenListRow row{};
        row.sides = c.sides;
        row.hide_n = c.hide_n;
        row.hide_v = c.hide_v;
        GelenklastenImportCheck check{};
        Convert_Imported_Forces(c.f.data(), c.cuts, 7, &row, &check);
        EXPECT_DOUBLE_EQ(row.N1, c.n1);
        EXPECT_DOUBLE_EQ(row.V1z, c.v1z);
        EXPECT_DOUBLE_EQ(row.V1y, c.v1y);
        EXPECT_DOUBLE_EQ(row.N2, c.n2);
        EXPECT_DOUBLE_EQ(row.V2z, c.v2z);
        EXPECT_DOUBLE_EQ(row.V2y, c.v2y);
        EXPECT_EQ(check.moments, c.moments);
        EXPECT_EQ(check.ignored_n, c.ignored);
        EXPECT_EQ(check.negative_n, c.negative);
        EXPECT_EQ(check.ignored_vy, c.ignored_vy);
        EXPECT_STREQ(check.moment_list, c.moments ? " 7," : "");
    }
}

// The list of combinations with moments stays within its 240 characters.
TEST(ImportForces, MomentListIsBounded)
{
    GelenklastenListRow row{};
    row.sides = GELENKLASTEN_SIDES_RIGHT;
    GelenklastenImportCheck check{};
    const float f[6] = {0, 0, 1, 0, 0, -2};
    for (int i = 1; i <= 10000; i++)
        Convert_Imported_Forces(f, 1, i, &row, &check);
    EXPECT_LE(std::strlen(check.moment_list), (size_t)GELENKLASTEN_MOMENT_LIST);
    EXPECT_EQ(std::string(check.moment_list).substr(0, 12), " 1, 2, 3, 4,");
    EXPECT_EQ(check.moment_list[std::strlen(check.moment_list) - 1], ',');
}

TEST(ImportForces, MessagesOfTheRefusals)
{
    Host_Set_Message_Echo(0);
    struct Case {
        int moments, ignored, negative, ignored_vy;
        const char *text; // null: no box
    } cases[] = {
        {0, 0, 0, 0, nullptr},
        {0, 0, 0, 1, "Querkräfte V_y werden ignoriert."},
        {1, 0, 0, 1,
         "Lk  1, 4,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
         "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\nQuerkräfte V_y werden ignoriert."},
        {1, 1, 0, 0,
         "Lk  1, 4,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
         "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\nNormalkräfte werden ignoriert."},
        {1, 0, 1, 0,
         "Lk  1, 4,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
         "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\n"
         "Negative Normalkräfte (Druckkräfte) werden ignoriert."},
        {0, 1, 1, 1,
         "Normalkräfte werden ignoriert.\nNegative Normalkräfte (Druckkräfte) werden ignoriert.\nQuerkräfte V_y werden "
         "ignoriert."},
        {0, 0, 1, 0, "Negative Normalkräfte (Druckkräfte) werden ignoriert."},
    };
    for (const Case &c : cases) {
        Host_Clear_Messages();
        GelenklastenImportCheck check{};
        check.moments = c.moments;
        check.ignored_n = c.ignored;
        check.negative_n = c.negative;
        check.ignored_vy = c.ignored_vy;
        std::snprintf(check.moment_list, sizeof check.moment_list, " 1, 4,");
        Show_Import_Refusals(&check);
        if (!c.text) {
            EXPECT_EQ(Host_Message_Count(), 0);
            continue;
        }
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_EQ(Host_Get_Message(0)->kind, HOST_MSG_DRAW);
        EXPECT_STREQ(Host_Get_Message(0)->text, c.text);
    }
    Host_Set_Message_Echo(1);
}

// --- the question boxes ---

struct Line {
    std::string text;
    int y;
    bool bold;
};

std::vector<Line> Box_Lines(void (*draw)(int, int, int *, void *), GelenklastenImportInfo *info, int *end_y)
{
    const int area = Add_View_Area_to_PS(0, 0, 600, 400, 0, 0);
    int y = 20;
    draw(area, 20, &y, info);
    *end_y = y;
    std::vector<Line> lines;
    for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
        if (it->kind == VA_TEXT)
            lines.push_back({it->text, it->y1, it->x2 == VA_STYLE_BOLD});
    Delete_View_Area(area);
    return lines;
}

TEST(ImportBoxes, LinesOfTheTwoQuestionBoxes)
{
    ASSERT_EQ(Init_Prop_Sheets(), 1);
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 700, 500, 1, 0, "", 10, 1), 0);
    int end = 0;
    GelenklastenImportInfo one = {1, 2, 10000, 0, nullptr, nullptr};
    std::vector<Line> want = {
        {"Es werden die am Gelenkknoten wirkenden", 20, false},
        {"Schnittgrößen importiert.", 38, false},
        {"Dazu muss im exportierenden 7K-Programm", 61, false},
        {"ein Schnitt festgelegt sein.", 79, true},
        {"Es können maximal 10000 Lastkombinationen", 97, false},
        {"mit je 2 Werten in die Tabelle übernommen werden.", 115, true},
    };
    auto got = Box_Lines(Draw_Force_Import_Info, &one, &end);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].y, want[i].y) << want[i].text;
        EXPECT_EQ(got[i].bold, want[i].bold) << want[i].text;
    }
    EXPECT_EQ(end, 133);

    GelenklastenImportInfo two = {2, 1, 10000, 0, nullptr, nullptr};
    got = Box_Lines(Draw_Force_Import_Info, &two, &end);
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[2].text, "Dazu müssen im exportierenden 7K-Programm");
    EXPECT_EQ(got[3].text, "zwei Schnitte (links und rechts des Gelenkknotens)");
    EXPECT_TRUE(got[3].bold);
    EXPECT_EQ(got[4].text, "festgelegt sein.");
    EXPECT_EQ(got[6].text, "mit je 1 Wert in die Tabelle übernommen werden.");
    EXPECT_EQ(end, 20 + 23 + 6 * 18);

    // The text import: the layout without V_y and the one with it, each
    // line within the box (its content starts at x 20, as Show_Question_Box
    // draws it), the last line above its bottom.
    GelenklastenImportInfo text = {1, 2, 10000, 3, "N, Vz", "N, Vz, Vy"};
    got = Box_Lines(Draw_Text_Import_Info, &text, &end);
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[0].text, "Es werden die am Gelenkknoten wirkenden Schnittgrößen");
    EXPECT_EQ(got[2].y, 20 + 18 + 23);
    EXPECT_EQ(got[2].text, "Die Schnittgrößen werden von einer Textdatei im Ascii-Format");
    EXPECT_EQ(got[4].text, "Die Datei muss zunächst das Steuerwort '#S' enthalten,");
    EXPECT_TRUE(got[4].bold);
    EXPECT_EQ(got[6].text, "Es können maximal 10000 Lastkombinationen eingelesen werden,");
    EXPECT_EQ(got[7].text, "mit je 2 Werten (N, Vz) in einer Zeile");
    EXPECT_EQ(got[7].y, got[6].y + 23);
    EXPECT_TRUE(got[7].bold);
    EXPECT_EQ(got[8].text, "oder mit je 3 Werten (N, Vz, Vy),");
    EXPECT_TRUE(got[8].bold);
    EXPECT_EQ(got[9].text, "danach der Name der Kombination.");
    EXPECT_EQ(got[11].text, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.");
    EXPECT_EQ(end, got[11].y + 18);
    EXPECT_LE(end, GELENKLASTEN_TEXT_BOX_H);
    for (const Line &l : got)
        EXPECT_LE(20 + Get_Text_Width_In_Font(l.text.c_str(), l.bold ? 0x1000 | VA_FONT_BOLD : 0x1000),
                  GELENKLASTEN_TEXT_BOX_W - 10)
            << l.text;
    // A layout without transverse forces: one line of values.
    GelenklastenImportInfo v_only = {1, 1, 10000, 0, "Vz", nullptr};
    got = Box_Lines(Draw_Text_Import_Info, &v_only, &end);
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[7].text, "mit je 1 Wert (Vz) in einer Zeile,");
    EXPECT_EQ(got[8].text, "danach der Name der Kombination.");

    // no parameters or no cut: nothing, y unchanged
    GelenklastenImportInfo none = {0, 1, 10000, 0, nullptr, nullptr};
    EXPECT_TRUE(Box_Lines(Draw_Force_Import_Info, nullptr, &end).empty());
    EXPECT_EQ(end, 20);
    EXPECT_TRUE(Box_Lines(Draw_Text_Import_Info, &none, &end).empty());
    EXPECT_EQ(end, 20);
    Exit_Prop_Sheets();
}

// --- placing imported rows ---

// Empty rows from the first on take the imported rows until a row with
// values comes; everything after that is appended behind the last row.
TEST_F(ImportPage, EmptyLeadingRowsAreFilledTheRestAppended)
{
    Page({0, 0.005, 4, 0});
    std::vector<GelenklastenListRow> in(4);
    for (int i = 0; i < 4; i++) {
        std::snprintf(in[i].name, sizeof in[i].name, "%-40s", std::string("I").append(std::to_string(i + 1)).c_str());
        in[i].V1z = 10 + i;
        in[i].sides = GELENKLASTEN_SIDES_RIGHT;
    }
    EXPECT_EQ(Add_Imported_Gelenklasten_Rows(Get_Gelenklasten_Active_List(), in.data(), 4), 4);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    const char *names[] = {"I1", "I2", "Z3", "Z4", "I3", "I4"};
    const double v[] = {10, 11, 4, 0, 12, 13};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(Trimmed(rows[i].name), names[i]) << i;
        EXPECT_EQ(rows[i].V1z, v[i]) << i;
    }
}

// --- the '#S' text file ---

TEST_F(ImportPage, TextFileRowsAreAppended)
{
    Page({12.5});
    std::string path = Write("lasten.txt", "Kopf\n#S Schnittgrößen\n12,5 Lk eins\n-3;Lk zwei mit einem sehr langen Namen "
                                           "der nicht passt\r\n\n#K\n99 x\n");
    EXPECT_EQ(Text_Import(path), -1);
    EXPECT_EQ(Get_Gelenklasten_Requests()->import_text, 0);
    EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Trimmed(rows[0].name), "Z1") << "a row with values stays; the file's rows follow it";
    EXPECT_EQ(Trimmed(rows[1].name), "Lk eins");
    EXPECT_EQ(rows[1].V1z, 12.5);
    EXPECT_EQ(rows[2].V1z, -3.0) << "a negative shear force is a direction, not a refusal";
    EXPECT_EQ(std::strlen(rows[2].name), 40u);
    EXPECT_EQ(rows[2].N1, 0.0);
    EXPECT_EQ(rows[2].sides, GELENKLASTEN_SIDES_RIGHT);
    Store_Gelenklasten_Lists(&table);
    ASSERT_EQ(table.count, 3);
    EXPECT_EQ(table.rows_b[1].V1z, 12500.0);
}

// With normal forces shown (one value per row, N): compression becomes 0,
// below -1 kN with the message.
TEST_F(ImportPage, TextFileCompressionIsRefused)
{
    struct Case {
        const char *file;
        std::vector<double> n;
        const char *message;
    } cases[] = {
        {"#S\n-0,5 a\n3.5 b\n", {0, 3.5}, nullptr},
        {"#S\n-2 a\n-0.5 b\n3,5 c\n", {0, 0, 3.5}, "Negative Normalkräfte (Druckkräfte) werden ignoriert."},
        {"#S\n10000000 a\n", {10000000}, nullptr}, // the largest force the load table takes back
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Reset_Gelenklasten_Page_State();
        Reset_Row_Table_State();
        Host_Clear_Messages();
        Page({}, GELENKLASTEN_SIDES_RIGHT, 0, 1);
        Get_Gelenklasten_Requests()->clear_table = 1;
        Host_Script_Answer(1); // "Alle Lastkombinationen löschen?"
        ASSERT_EQ(Handle_Gelenklasten_Event(), -1);
        Host_Clear_Messages();
        EXPECT_EQ(Text_Import(Write("n.txt", c.file)), -1);
        auto rows = Rows();
        ASSERT_EQ(rows.size(), c.n.size());
        for (size_t i = 0; i < rows.size(); i++) {
            EXPECT_EQ(rows[i].N1, c.n[i]) << i;
            EXPECT_EQ(rows[i].V1z, 0.0) << i;
        }
        if (c.message) {
            ASSERT_EQ(Host_Message_Count(), 1);
            EXPECT_STREQ(Host_Get_Message(0)->text, c.message);
        } else {
            EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
        }
    }
}

// A file without records, a broken file and one without numbers change
// nothing and say why, once.
TEST_F(ImportPage, BadTextFilesChangeNothing)
{
    struct Case {
        const char *file;
        const char *message; // null: the reader's own message
    } cases[] = {
        {"#S\n", "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."},
        {"Lasten ohne Steuerwort\n1 a\n", "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie "
                                          "das Dateiformat."},
        {"#S\n12kN a\n", nullptr},
        {"#S\nnan a\n", nullptr},
        {"#S\n1e999 a\n", nullptr},
        // Beyond 1e7 kN, which the stored load table could not be read back
        // with: refused, naming the record.
        {"#S\n4294967296 a\n", "Kombination 1: Eine Schnittgröße überschreitet den zulässigen Betrag von 10000000 kN."
                               "\nEs wurden keine Daten übernommen."},
        {"#S\n5 a\n-10000001 b\n", "Kombination 2: Eine Schnittgröße überschreitet den zulässigen Betrag von "
                                   "10000000 kN.\nEs wurden keine Daten übernommen."},
    };
    Page({4});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Host_Clear_Messages();
        EXPECT_EQ(Text_Import(Write("bad.txt", c.file)), -1);
        ASSERT_EQ(Host_Message_Count(), 1);
        if (c.message) {
            EXPECT_STREQ(Host_Get_Message(0)->text, c.message);
        }
        auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].V1z, 4.0);
    }
    // A file that cannot be opened.
    Host_Clear_Messages();
    Text_Import(dir.File("fehlt.txt"));
    EXPECT_EQ(Rows().size(), 1u);
}

// A file of the earlier layout, one number a line (the shear force of each
// combination), is refused naming the layout the page reads, bare or named;
// the present layout, one combination a line, is read. With N and V_z shown
// the bare "120 80 40 60" would otherwise be two combinations with the shear
// forces as normal forces.
TEST_F(ImportPage, AFileOfTheEarlierOneValueLayoutIsRefused)
{
    struct Case {
        const char *file;
        int vy_hidden;
        std::vector<double> n, vz; // the rows after the import (the page's own first)
        const char *message;       // null: the reader's own
    } cases[] = {
        {"#S\n120\n80\n40\n60\n", 1, {0}, {4},
         "Die Datei enthält je Zeile nur einen Wert (wie das frühere Format mit einer Querkraft je\n"
         "Kombination). Erwartet werden je Kombination 2 Werte in einer Zeile: N, Vz.\n"
         "Es wurden keine Daten übernommen."},
        {"#S\n120\n80\n40\n", 0, {0}, {4},
         "Die Datei enthält je Zeile nur einen Wert (wie das frühere Format mit einer Querkraft je\n"
         "Kombination). Erwartet werden je Kombination 3 Werte in einer Zeile: N, Vz, Vy.\n"
         "Es wurden keine Daten übernommen."},
        {"#S\n120 Eigengewicht\n80 Schnee\n", 1, {0}, {4}, nullptr},
        {"#S\n0 120 Eigengewicht\n5;80 Schnee\n", 1, {0, 0, 5}, {4, 120, 80}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Reset_Gelenklasten_Page_State();
        Reset_Row_Table_State();
        Set_Gelenklasten_Hide_Vy(c.vy_hidden);
        Page({4}, GELENKLASTEN_SIDES_RIGHT, 0, 0);
        Host_Clear_Messages();
        EXPECT_EQ(Text_Import(Write("alt.txt", c.file)), -1);
        if (!c.message)
            EXPECT_EQ(Host_Message_Count(), 1) << "the reader says why";
        else if (!*c.message)
            EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
        else
            EXPECT_EQ(Last_Message(), c.message);
        auto rows = Rows();
        ASSERT_EQ(rows.size(), c.vz.size());
        for (size_t i = 0; i < rows.size(); i++) {
            EXPECT_EQ(rows[i].N1, c.n[i]) << i;
            EXPECT_EQ(rows[i].V1z, c.vz[i]) << i;
        }
    }
    Set_Gelenklasten_Hide_Vy(1);
}

// The file's own count of numbers a line decides whether it holds the
// transverse forces V_y, whether the page shows their column or not: each
// file gives the same rows both ways, or is refused both ways naming the
// layouts; no imported name begins with a number (a force that would be
// lost in it). A row that gets V_y makes the page show its column.
TEST_F(ImportPage, TextFilesKeepTheirTransverseForcesOrAreRefused)
{
    struct Row {
        double vz, vy;
        const char *name;
    };
    struct Case {
        const char *file;
        std::vector<Row> rows; // after the page's own first row (V 4); empty: refused
        const char *message;   // the start of the one box; null: none
    } cases[] = {
        {"#S\n0 40 0 Eigengewicht\n0 80 0 Schnee\n0 120 20 Wind\n",
         {{40, 0, "Eigengewicht"}, {80, 0, "Schnee"}, {120, 20, "Wind"}}, nullptr},
        {"#S\n0 120 5\n0 80 5\n", {{120, 5, ""}, {80, 5, ""}}, nullptr},
        {"#S\n0 40 Eigengewicht\n0;80 Schnee\n", {{40, 0, "Eigengewicht"}, {80, 0, "Schnee"}}, nullptr},
        {"#S\n0 120\n0 80\n", {{120, 0, ""}, {80, 0, ""}}, nullptr},
        {"#S\n0 40 Eigengewicht\n0 120 20 Wind\n", {},
         "Kombination 2: der Name beginnt mit der Zahl «20»: die Zeile hält mehr Zahlen, als die Tabelle\n"
         "nimmt, oder die Kombinationen der Datei halten ungleich viele.\n"
         "Erwartet werden in jeder Zeile je Kombination 2 Werte (N, Vz) oder 3 Werte (N, Vz, Vy), danach der "
         "Name.\nEs wurden keine Daten übernommen."},
        {"#S\n0 40 0 7 Wind\n", {}, "Kombination 1: der Name beginnt mit der Zahl «7»"},
        {"#S\n0 40 0 Eigengewicht\n0 80 Schnee\n", {}, "Kombination 1: der Name beginnt mit der Zahl «0»"},
    };
    for (const Case &c : cases)
        for (const int vy_hidden : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.file << (vy_hidden ? " (V_y hidden)" : " (V_y shown)"));
            Reset_Gelenklasten_Page_State();
            Reset_Row_Table_State();
            Free_Gelenklasten(&table);
            Set_Gelenklasten_Hide_Vy(vy_hidden);
            Page({4}, GELENKLASTEN_SIDES_RIGHT, 0, 0);
            Host_Clear_Messages();
            EXPECT_EQ(Text_Import(Write("vy.txt", c.file)), -1);
            if (c.message) {
                ASSERT_EQ(Host_Message_Count(), 1);
                EXPECT_EQ(Last_Message().rfind(c.message, 0), 0u) << Last_Message();
            } else {
                EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
            }
            auto rows = Rows();
            ASSERT_EQ(rows.size(), c.rows.size() + 1);
            EXPECT_EQ(rows[0].V1z, 4.0);
            double largest_vy = 0;
            for (size_t i = 0; i < c.rows.size(); i++) {
                EXPECT_EQ(rows[i + 1].V1z, c.rows[i].vz) << i;
                EXPECT_EQ(rows[i + 1].V1y, c.rows[i].vy) << i;
                EXPECT_EQ(Trimmed(rows[i + 1].name), c.rows[i].name) << i;
                largest_vy = std::max(largest_vy, c.rows[i].vy);
            }
            for (const GelenklastenListRow &r : rows)
                EXPECT_EQ(Count_Keyword_Leading_Numbers(r.name), 0) << "a name begins with a force: " << r.name;
            EXPECT_EQ(Gelenklasten_Rows_Hold_Vy(&table), largest_vy > 0 ? 1 : 0) << "the page shows V_y";
        }
    Set_Gelenklasten_Hide_Vy(1);
}

// 10001 records give 9999 rows (the reader keeps a record's room spare and
// says that it stopped); the list then takes one more row up to 10000 and
// says what it left out.
TEST_F(ImportPage, TextFileRowsAreBoundedByTheTable)
{
    Page({});
    Get_Gelenklasten_Requests()->clear_table = 1;
    Host_Script_Answer(1); // "Alle Lastkombinationen löschen?"
    ASSERT_EQ(Handle_Gelenklasten_Event(), -1);
    Host_Clear_Messages();
    std::string text = "#S\n";
    for (int i = 1; i <= 10001; i++)
        text += std::to_string(i) + " Lk " + std::to_string(i) + "\n";
    EXPECT_EQ(Text_Import(Write("viele.txt", text)), -1);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 9999u);
    EXPECT_EQ(rows[9998].V1z, 9999.0);
    EXPECT_EQ(Trimmed(rows[9998].name), "Lk 9999");
    EXPECT_EQ(Host_Message_Count(), 1) << "the reader names where it stopped";
    Host_Clear_Messages();
    EXPECT_EQ(Text_Import(Write("zwei.txt", "#S\n5 x\n6 y\n")), -1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_EQ(Trimmed(rows[9999].name), "x");
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Die Tabelle fasst höchstens 10000 Lastkombinationen.\nNicht übernommen: 1.");
    Store_Gelenklasten_Lists(&table);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Gelenklasten(f, &table), IO_OK) << "a full table can still be saved";
    std::fclose(f);
}

// Cancelled, the box ends the import before any file is asked for; in
// refresh mode no box is shown and the script is left as it is.
TEST_F(ImportPage, CancelAndRefreshModeImportNothing)
{
    Page({4});
    Answer_Box(GELENKLASTEN_TEXT_BOX_W, GELENKLASTEN_TEXT_BOX_H, false);
    int queued = Host_Script_Pending();
    EXPECT_EQ(Import_Gelenklasten_Text_File(), 0);
    EXPECT_LT(Host_Script_Pending(), queued) << "the box took its answer";
    Host_Clear_Script();
    Answer_Box(330, 140, false);
    queued = Host_Script_Pending();
    EXPECT_EQ(Import_Gelenklasten(), 0);
    EXPECT_LT(Host_Script_Pending(), queued);
    Host_Clear_Script();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();

    Host_Set_Refresh_Mode(1);
    Answer_Box(GELENKLASTEN_TEXT_BOX_W, GELENKLASTEN_TEXT_BOX_H, true);
    queued = Host_Script_Pending();
    EXPECT_EQ(Import_Gelenklasten_Text_File(), 0);
    EXPECT_EQ(Import_Gelenklasten(), 0);
    Show_Gelenklasten_Import_Info();
    EXPECT_EQ(Host_Script_Pending(), queued) << "nothing waited for the user";
    Host_Clear_Script();
    Host_Set_Refresh_Mode(0);
    EXPECT_EQ(Rows().size(), 1u);

    // Without an active list there is nothing to import into.
    Store_Gelenklasten_Lists(&table);
    Answer_Box(GELENKLASTEN_TEXT_BOX_W, GELENKLASTEN_TEXT_BOX_H, true);
    queued = Host_Script_Pending();
    EXPECT_EQ(Import_Gelenklasten(), 0);
    EXPECT_EQ(Import_Gelenklasten_Text_File(), 0);
    EXPECT_EQ(Host_Script_Pending(), queued);
    Host_Clear_Script();
}

// --- the component import through the stand-in tools ---

struct ComponentImport : ImportPage {
    TempDir exec{"gelexec"};
    TempDir temp{"geltemp"};
    EnvGuard exec_env{"EXEC", exec.path.c_str()};
    EnvGuard temp_env{"TEMP", temp.path.c_str()};
    std::string exp_file;
    void SetUp() override
    {
        ImportPage::SetUp();
        exp_file = dir.path + "/EC3" + Get_EXP_Prefix() + ".EXP";
        Write_All(temp.File("pick.src"), "7 8\n\xAEPos. 12 Rahmen\xAF \xAEzweiter\xAF\n\xAE"
                                         "Berechnung\xAF \xAE/p/Bauteil\xAF \xAE" "f\xAF \xAEs\xAF 0\n");
        Tool(exec.File("Quindar.exe"), "cp \"$TEMP/pick.src\" \"$TEMP/Quindar.tmp\"\n");
        Tool(exec.File("Kelvrin.exe"), std::string(ECHO_ARGS) + "cp \"$TEMP/cut.res\" \"$TEMP/Kelvrin.res\"\n");
    }
    // The arguments the selection tool got after the component's data file.
    std::vector<std::string> Tool_Args()
    {
        std::vector<std::string> args = Lines(temp.File("args.txt"));
        return args.empty() ? args : std::vector<std::string>(args.begin() + 1, args.end());
    }
    void TearDown() override
    {
        Host_Wait_All_Tools();
        Reset_Cut_Import();
        ImportPage::TearDown();
    }
};

// One cut: a first row with compression, shear and a moment, and a second
// one; the list's empty first row takes the first combination.
TEST_F(ComponentImport, OneCutFillsTheListAndLogsTheComponent)
{
    Page({0, 1});
    Write_All(temp.File("cut.res"), "V:1\n2 6\n"
                                    " -5 0 20 0 3 0 1 1.35 \xAELK1\xAF \xAE\xAF\n"
                                    " 0.5 2 7.5 0 0 0.5 2 1.5 \xAELK2\xAF \xAE\xAF\n"
                                    "2 Info\n"
                                    "\xAEx = 2,50 m\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n"
                                    "\xAEx = 2,50 m\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n");
    Answer_Box(330, 140, true);
    Get_Gelenklasten_Requests()->import_component = 1;
    EXPECT_EQ(Handle_Gelenklasten_Event(), -1);
    EXPECT_EQ(Get_Gelenklasten_Requests()->import_component, 0);
    EXPECT_EQ(Tool_Args(), (std::vector<std::string>{"10000", "4159", "1", "58"}));

    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Trimmed(rows[0].name), "Import Lk 1");
    EXPECT_EQ(std::strlen(rows[0].name), 40u);
    EXPECT_EQ(rows[0].V1z, 20.0);
    EXPECT_EQ(rows[0].N1, 0.0);
    EXPECT_EQ(Trimmed(rows[1].name), "Z2");
    EXPECT_EQ(Trimmed(rows[2].name), "Import Lk 2");
    EXPECT_EQ(rows[2].V1z, 7.5);
    EXPECT_EQ(rows[2].N1, 0.0);
    EXPECT_EQ(rows[2].V1y, 0.0);

    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "Lk  1,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
                 "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\n"
                 "Normalkräfte werden ignoriert.\n*****************\nQuerkräfte V_y werden ignoriert.");

    std::vector<std::string> log = Lines(exp_file);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "VYR-Export-Bauteil: Pos. 12 Rahmen (letzte Aktion: Berechnung)");
    EXPECT_EQ(log[1], "Kontrollpunkt: x = 2,50 m");
    EXPECT_EQ(log[2].rfind("Import erfolgreich: ", 0), 0u);
    EXPECT_EQ(log[2].size(), std::string("Import erfolgreich: 04.03.26 09:07").size());
    EXPECT_EQ(log[3], "----------------------");
    EXPECT_EQ(Count_EXP_Lines(), 4);

    // The information box lists the file; a second import appends to it.
    Answer_Box(700, 544, false);
    int queued = Host_Script_Pending();
    Get_Gelenklasten_Requests()->import_info = 1;
    EXPECT_EQ(Handle_Gelenklasten_Event(), -1);
    EXPECT_LT(Host_Script_Pending(), queued) << "the box was shown and closed";
    Host_Clear_Script();
    Answer_Box(330, 140, true);
    EXPECT_EQ(Import_Gelenklasten(), 1);
    EXPECT_EQ(Lines(exp_file).size(), 8u);
    EXPECT_EQ(Rows().size(), 5u);
}

// Two cuts (both sides shown): the first cut goes to side 1, the second to
// side 2, the cuts' names reach the tool and the log.
TEST_F(ComponentImport, TwoCutsGoToBothSides)
{
    Page({}, GELENKLASTEN_SIDES_BOTH, 1, 0);
    std::string f = "Kelvrin 3.1\nMULTICUT 1\n2\n";
    f += "\n0x3 1 \xAEKontrollpunkt 1\xAF 0 0\n0\n0 0 0\n";
    f += "\n0x3 2 \xAEKontrollpunkt 2\xAF 0 0\n0\n0 0 0\n";
    f += "RESULTS\n1 0\n 0 0 11 0 0 0 0 0 9 0 0 0 1 1 \xAEL\xAF \xAE\xAF\n";
    Write_All(temp.File("cut.res"), f);
    Answer_Box(340, 160, true);
    EXPECT_EQ(Import_Gelenklasten(), 1);
    EXPECT_EQ(Tool_Args(),
              (std::vector<std::string>{"10000", "28735", "0", "58", "2", "Träger (rechts)", "Träger (links)"}));
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "the empty first row took the combination";
    EXPECT_EQ(rows[0].V1z, 11.0);
    EXPECT_EQ(rows[0].V2z, 9.0);
    EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
    std::vector<std::string> log = Lines(exp_file);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[1], "Kontrollpunkte:");
    EXPECT_EQ(log[2], "Träger (rechts): Kontrollpunkt 1");
    EXPECT_EQ(log[3], "Träger (links): Kontrollpunkt 2");
}

// No component, a tool that delivers nothing and forces that are not numbers
// change neither the list nor the log.
TEST_F(ComponentImport, FailedImportsLeaveListAndLogAlone)
{
    Page({4});
    struct Case {
        const char *what;
        const char *result; // null: the tool writes no file
        bool picker;
    } cases[] = {
        {"no component picked", "V:1\n1 6\n 1 2 3 4 5 6 1 1 \xAE\xAF \xAE\xAF\n", false},
        {"no result file", nullptr, true},
        {"no rows", "V:1\n0 6\n", true},
        {"not a number", "V:1\n1 6\n nan 0 3 0 0 0 1 1 \xAE\xAF \xAE\xAF\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        unlink(temp.File("cut.res").c_str());
        if (c.result)
            Write_All(temp.File("cut.res"), c.result);
        Tool(exec.File("Quindar.exe"), c.picker ? "cp \"$TEMP/pick.src\" \"$TEMP/Quindar.tmp\"\n" : "exit 0\n");
        Tool(exec.File("Kelvrin.exe"), c.result ? "cp \"$TEMP/cut.res\" \"$TEMP/Kelvrin.res\"\n" : "exit 0\n");
        Answer_Box(330, 140, true);
        EXPECT_EQ(Import_Gelenklasten(), 0);
        auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].V1z, 4.0);
        EXPECT_NE(access(exp_file.c_str(), F_OK), 0) << "nothing logged";
    }
}

} // namespace

} } // namespace gelimport_test
