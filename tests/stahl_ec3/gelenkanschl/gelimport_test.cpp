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
        int moments, ignored, negative;
    } cases[] = {
        // This program: normal forces hidden, one cut, no transverse forces.
        {"hidden compression ignored, not refused", 2, 1, 0, 1, 1, {-5, 0, 20, 0, 3, 0}, 0, 20, 0, 0, 0, 0, 1, 1, 0},
        {"tiny hidden N dropped, V_y kept", 2, 1, 0, 1, 1, {0.8f, 0.5f, 7.5f, 0, 0, 1}, 0, 7.5, 0.5, 0, 0, 0, 0, 0, 0},
        // V_y stays as the component gives it, whether its column is hidden or
        // shown: the page shows it then.
        {"V_y kept, its column hidden", 2, 1, 0, 1, 1, {0, 4, -6, 0, 0, 0}, 0, -6, 4, 0, 0, 0, 0, 0, 0},
        {"V_y of -1 kN kept, its column hidden", 2, 1, 0, 1, 1, {0, -1, 6, 0, 0, 0}, 0, 6, -1, 0, 0, 0, 0, 0, 0},
        {"normal forces shown: tension kept", 2, 0, 0, 1, 1, {12, 0, 3, 0, 0, 0}, 12, 3, 0, 0, 0, 0, 0, 0, 0},
        // A compression stays as the component gives it, and is counted
        // where the calculation refuses it (beyond the no-load limit, 1e-5 kN).
        {"slight compression kept and counted", 2, 0, 0, 1, 1, {-0.5f, 0, 3, 0, 0, 0}, -0.5, 3, 0, 0, 0, 0, 0, 0, 1},
        {"compression kept and counted", 2, 0, 0, 1, 1, {-2, 0, 3, 0, 0, 0}, -2, 3, 0, 0, 0, 0, 0, 0, 1},
        // Single-precision forces read as the decimals they were written
        // with (40.1f is 40.099998 as a double; a typed 40.1 is 40.1).
        {"decimals as written", 2, 0, 0, 0, 1, {-2.3f, 0.7f, 40.1f, 0, 0, 0}, -2.3, 40.1, 0.7, 0, 0, 0, 0, 0, 1},
        {"seven digits as written", 2, 0, 0, 0, 1, {1234.567f, 0, 0.1234567f, 0, 0, 0}, 1234.567, 0.1234567, 0, 0, 0,
         0, 0, 0, 0},
        {"compression within the no-load limit: kept, not counted", 2, 0, 0, 1, 1, {-4e-6f, 0, 3, 0, 0, 0}, -4e-6, 3,
         0, 0, 0, 0, 0, 0, 0},
        {"compression at both cuts: one combination", 1, 0, 0, 1, 2, {-3, 0, 9, 0, 0, 0, -4, 0, 5, 0, 0, 0}, -3, 9, 0,
         -4, 5, 0, 0, 0, 1},
        {"compression at the second cut alone", 1, 0, 0, 1, 2, {6, 0, 9, 0, 0, 0, -4, 0, 5, 0, 0, 0}, 6, 9, 0, -4, 5,
         0, 0, 0, 1},
        {"shear hidden: both shear forces 0", 2, 0, 1, 0, 1, {3, 5, 0.5f, -1.5f, 0, 0}, 3, 0, 0, 0, 0, 0, 1, 0, 0},
        {"transverse forces shown", 2, 0, 0, 0, 1, {0, 4, 6, 0, 0, 0}, 0, 6, 4, 0, 0, 0, 0, 0, 0},
        {"one cut to side 2", 3, 1, 0, 1, 1, {0, 0, 9, 0, 0, 0}, 0, 0, 0, 0, 9, 0, 0, 0, 0},
        {"two cuts: right, left", 1, 1, 0, 1, 2, {0, 0, 9, 0, 0, 0, -3, 5, 4, 0, 0, 2}, 0, 9, 0, 0, 4, 5, 1, 1, 0},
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
        EXPECT_EQ(row.N1, c.n1);
        EXPECT_EQ(row.V1z, c.v1z);
        EXPECT_EQ(row.V1y, c.v1y);
        EXPECT_EQ(row.N2, c.n2);
        EXPECT_EQ(row.V2z, c.v2z);
        EXPECT_EQ(row.V2y, c.v2y);
        EXPECT_EQ(check.moments, c.moments);
        EXPECT_EQ(check.ignored_n, c.ignored);
        EXPECT_EQ(check.negative_n, c.negative);
        EXPECT_EQ(check.negative_first, c.negative ? 7 : 0);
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
        int moments, ignored, negative;
        const char *text; // null: no box
    } cases[] = {
        {0, 0, 0, nullptr},
        {1, 0, 0,
         "Lk  1, 4,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
         "Der Anschluss sollte biegesteif ausgeführt werden."},
        {1, 1, 0,
         "Lk  1, 4,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
         "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\nNormalkräfte werden ignoriert."},
        {1, 0, 1,
         "Lk  1, 4,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
         "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\n"
         "1 Kombination hat eine Druckkraft N < 0 (Import Lk 3): übernommen, wie das Bauteil sie liefert.\n"
         "Der Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombination nicht nach."},
        {0, 1, 2,
         "Normalkräfte werden ignoriert.\n"
         "2 Kombinationen haben eine Druckkraft N < 0 (die erste: Import Lk 3): übernommen, wie das Bauteil sie "
         "liefert.\nDer Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombinationen nicht nach."},
        {0, 0, 1,
         "1 Kombination hat eine Druckkraft N < 0 (Import Lk 3): übernommen, wie das Bauteil sie liefert.\n"
         "Der Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombination nicht nach."},
    };
    for (const Case &c : cases) {
        Host_Clear_Messages();
        GelenklastenImportCheck check{};
        check.moments = c.moments;
        check.ignored_n = c.ignored;
        check.negative_n = c.negative;
        check.negative_first = c.negative ? 3 : 0;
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
    // Each line of both boxes within its box (the bold last line lost its
    // full stop under the frame), the last above its bottom.
    for (int cuts = 1; cuts <= 2; cuts++) {
        GelenklastenImportInfo info = {cuts, 2, 10000, 0, nullptr, nullptr};
        got = Box_Lines(Draw_Force_Import_Info, &info, &end);
        EXPECT_LE(end, GELENKLASTEN_FORCE_BOX_H[cuts - 1]);
        for (const Line &l : got)
            EXPECT_LE(20 + Get_Text_Width_In_Font(l.text.c_str(), l.bold ? 0x1000 | VA_FONT_BOLD : 0x1000),
                      GELENKLASTEN_FORCE_BOX_W[cuts - 1] - 10)
                << l.text;
    }

    // The text import: the layout without V_y and the one with it, each
    // line within the box (its content starts at x 20, as Show_Question_Box
    // draws it), the last line above its bottom.
    GelenklastenImportInfo text = {1, 2, 10000, 3, "N, Vz", "N, Vz, Vy"};
    got = Box_Lines(Draw_Text_Import_Info, &text, &end);
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(got[0].text, "Es werden die am Gelenkknoten wirkenden Schnittgrößen");
    EXPECT_EQ(got[2].y, 20 + 18 + 23);
    EXPECT_EQ(got[2].text, "Die Schnittgrößen werden von einer Textdatei im Ascii-Format");
    EXPECT_EQ(got[3].text, "eingelesen und an die Tabelle angehängt; leere Zeilen am Anfang");
    EXPECT_EQ(got[4].text, "der Tabelle werden zuerst gefüllt.");
    EXPECT_EQ(got[5].text, "Die Datei muss zunächst das Steuerwort '#S' enthalten,");
    EXPECT_TRUE(got[5].bold);
    EXPECT_EQ(got[7].text, "Es können maximal 10000 Lastkombinationen eingelesen werden,");
    EXPECT_EQ(got[8].text, "mit je 2 Werten (N, Vz) in einer Zeile");
    EXPECT_EQ(got[8].y, got[7].y + 23);
    EXPECT_TRUE(got[8].bold);
    EXPECT_EQ(got[9].text, "oder mit je 3 Werten (N, Vz, Vy),");
    EXPECT_TRUE(got[9].bold);
    EXPECT_EQ(got[10].text, "danach der Name der Kombination.");
    EXPECT_EQ(got[12].text, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.");
    // What a file that does not fit gives.
    EXPECT_EQ(got[13].text, "Fasst die Tabelle (höchstens 10000 Zeilen) nicht alle Kombinationen,");
    EXPECT_EQ(got[13].y, got[12].y + 23);
    EXPECT_EQ(got[14].text, "werden die ersten übernommen und die übrigen mit ihren Zeilen genannt.");
    EXPECT_EQ(end, got[14].y + 18);
    EXPECT_LE(end, GELENKLASTEN_TEXT_BOX_H);
    for (const Line &l : got)
        EXPECT_LE(20 + Get_Text_Width_In_Font(l.text.c_str(), l.bold ? 0x1000 | VA_FONT_BOLD : 0x1000),
                  GELENKLASTEN_TEXT_BOX_W - 10)
            << l.text;
    // A layout without transverse forces: one line of values.
    GelenklastenImportInfo v_only = {1, 1, 10000, 0, "Vz", nullptr};
    got = Box_Lines(Draw_Text_Import_Info, &v_only, &end);
    ASSERT_EQ(got.size(), 14u);
    EXPECT_EQ(got[8].text, "mit je 1 Wert (Vz) in einer Zeile,");
    EXPECT_EQ(got[9].text, "danach der Name der Kombination.");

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

// A row of the list after an import: N, V_z, V_y (kN) and the name (CP850).
struct Want {
    double n, vz, vy;
    const char *name;
};

void Expect_Rows(const std::vector<GelenklastenListRow> &rows, size_t from, const std::vector<Want> &want)
{
    ASSERT_EQ(rows.size(), from + want.size());
    for (size_t i = 0; i < want.size(); i++) {
        const GelenklastenListRow &r = rows[from + i];
        EXPECT_EQ(r.N1, want[i].n) << i;
        EXPECT_EQ(r.V1z, want[i].vz) << i;
        EXPECT_EQ(r.V1y, want[i].vy) << i;
        EXPECT_EQ(Trimmed(r.name), want[i].name) << i;
    }
}

// The page of this program (N and V_z of side 1) with its own row (V 4 kN)
// and V_y hidden or shown.
void Fresh_Page(ImportPage &p, int vy_hidden)
{
    Reset_Gelenklasten_Page_State();
    Reset_Row_Table_State();
    Free_Gelenklasten(&p.table);
    Set_Gelenklasten_Hide_Vy(vy_hidden);
    p.Page({4}, GELENKLASTEN_SIDES_RIGHT, 0, 0);
    Host_Clear_Messages();
    Host_Clear_Answers();
}

// Text files as a person writes them, each imported into the page with V_y
// hidden and shown: every force as the file writes it (a compression too,
// said in the closing box), names that begin with a number asked about where
// the third number could be a V_y (the name's reading the default, and the
// one taken and said with nobody to ask), CRLF line ends, UTF-8 names
// converted to the code page and other bytes as they stand, numbers refused
// in the words of the number fields with the file's line and the
// combination. The boxes in order: the question first where there is one.
TEST_F(ImportPage, TextFilesAsWritten)
{
    const std::string og_question =
        "Jede Zeile der Datei hält eine Zahl mehr, als die Tabelle ohne Querkraft V_y nimmt:\n"
        "die letzte Zahl kann zum Namen gehören (\"1 OG\") oder eine Querkraft V_y sein.\n"
        "Die erste Kombination (Zeile 2 der Datei), gelesen\n"
        "  ohne V_y:  N 0, V_z 40, Bezeichnung «1 OG Decke»\n"
        "  mit V_y:   N 0, V_z 40, V_y 1, Bezeichnung «OG Decke»\n"
        "Soll die Zahl als Querkraft V_y gelesen werden? (Nein: sie bleibt Teil des Namens.)";
    const std::string compression_2 =
        "2 Kombinationen haben eine Druckkraft N < 0 (die erste in Zeile 2): übernommen, wie die Datei sie "
        "schreibt.\nDer Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombinationen nicht nach.";
    const std::string refused = "\nEs wurden keine Daten übernommen.";
    const std::string beyond = " liegt außerhalb des Bereichs: eine Schnittgröße liegt innerhalb von ±10000000 kN.";
    struct Case {
        const char *what;
        std::string file;
        int vy_hidden;          // -1: both ways
        int answer;             // to a question: 1 yes, 0 no, -1 nobody there
        std::vector<Want> rows; // after the page's own row; empty: refused
        std::vector<std::string> boxes;
    } cases[] = {
        {"compression as written",
         "#S\n-50 40 Druck\n-0.5 30 Klein\n12 20 Zug\n",
         -1,
         -1,
         {{-50, 40, 0, "Druck"}, {-0.5, 30, 0, "Klein"}, {12, 20, 0, "Zug"}},
         {compression_2}},
        {"a small compression alone",
         "#S\n-0.5 30 NurKlein\n",
         -1,
         -1,
         {{-0.5, 30, 0, "NurKlein"}},
         {"1 Kombination hat eine Druckkraft N < 0 (Zeile 2): übernommen, wie die Datei sie schreibt.\nDer "
          "Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombination nicht nach."}},
        {"a compression within the no-load limit: kept, refused nowhere, no box",
         "#S\n-0.000004 30 Winzig\n",
         -1,
         -1,
         {{-0.000004, 30, 0, "Winzig"}},
         {}},
        {"a floor's name, nobody to ask",
         "#S\n0 40 1 OG Decke\n0 80 2 OG Decke\n",
         1,
         -1,
         {{0, 40, 0, "1 OG Decke"}, {0, 80, 0, "2 OG Decke"}},
         {og_question, "Jede Zeile hält eine Zahl mehr, als die Tabelle ohne Querkraft V_y nimmt. Ohne Rückfrage "
                       "gelesen\nwie die Tabelle es vorsieht, die Zahl als Teil des Namens: N 0, V_z 40, "
                       "Bezeichnung «1 OG Decke»."}},
        {"a floor's name, answered no",
         "#S\n0 40 1 OG Decke\n0 80 2 OG Decke\n",
         1,
         0,
         {{0, 40, 0, "1 OG Decke"}, {0, 80, 0, "2 OG Decke"}},
         {og_question}},
        {"a floor's name, answered yes",
         "#S\n0 40 1 OG Decke\n0 80 2 OG Decke\n",
         1,
         1,
         {{0, 40, 1, "OG Decke"}, {0, 80, 2, "OG Decke"}},
         {og_question}},
        {"V_y shown: three numbers are N, V_z, V_y",
         "#S\n0 40 1 OG Decke\n0 80 2 OG Decke\n",
         0,
         -1,
         {{0, 40, 1, "OG Decke"}, {0, 80, 2, "OG Decke"}},
         {}},
        {"two numbers and a name",
         "#S\n0 40 Eigengewicht\n5;80 Schnee\n",
         -1,
         -1,
         {{0, 40, 0, "Eigengewicht"}, {5, 80, 0, "Schnee"}},
         {}},
        {"CRLF",
         "#S Lasten\r\n0 40 Eigengewicht\r\n5;80,5 Schnee\r\n\r\n#E\r\n",
         -1,
         -1,
         {{0, 40, 0, "Eigengewicht"}, {5, 80.5, 0, "Schnee"}},
         {}},
        {"CRLF with V_y", "#S\r\n0 40 20 Wind\r\n", 0, -1, {{0, 40, 20, "Wind"}}, {}},
        {"UTF-8",
         "#S\n0 40 Lk1 Gr\xC3\xBCn\n0 50 Ma\xC3\x9F\n",
         -1,
         -1,
         {{0, 40, 0, "Lk1 Gr\x81n"}, {0, 50, 0, "Ma\xE1"}},
         {}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF#S\r\n0 40 Gr\xC3\xBCn\r\n", -1, -1, {{0, 40, 0, "Gr\x81n"}}, {}},
        {"UTF-8 the code page lacks",
         "#S\n0 40 Preis \xE2\x82\xAC\n0 50 \xE4\xB8\xAD\n",
         -1,
         -1,
         {{0, 40, 0, "Preis ?"}, {0, 50, 0, "?"}},
         {"2 Zeichen der Namen haben in der Codepage 850 keine Form und wurden durch «?» ersetzt:\n"
          "U+20AC (Zeile 2), U+4E2D (Zeile 3)."}},
        {"Windows-1252 as its bytes", "#S\n0 40 Gr\xFCn\n", -1, -1, {{0, 40, 0, "Gr\xFCn"}}, {}},
        {"the smallest normal double",
         "#S\n0 1e-100 Klein\n0 2.2250738585072014e-308 Kleiner\n",
         -1,
         -1,
         {{0, 1e-100, 0, "Klein"}, {0, 2.2250738585072014e-308, 0, "Kleiner"}},
         {}},
        {"a subnormal double, 0 to the run",
         "#S\n0 40 a\n0 4e-324 Winzig\n",
         -1,
         -1,
         {},
         {"Zeile 3 (Kombination 2): «4e-324» liegt zu nahe an 0, um als Zahl gelesen zu werden.\nFür 0 bitte 0 "
          "schreiben." +
          refused}},
        {"beyond a double",
         "#S\n1 2 a\n0 1e309 Riesig\n",
         -1,
         -1,
         {},
         {"Zeile 3 (Kombination 2): «1e309»" + beyond + refused}},
        {"nearer to 0 than a double",
         "#S\n0 1e-400 Winzig\n",
         -1,
         -1,
         {},
         {"Zeile 2 (Kombination 1): «1e-400» liegt zu nahe an 0, um als Zahl gelesen zu werden.\nFür 0 bitte 0 "
          "schreiben." +
          refused}},
        {"beyond the table",
         "#S\n1 2 a\n\n0 20000000 Riesig\n",
         -1,
         -1,
         {},
         {"Zeile 4 (Kombination 2): «20000000»" + beyond + refused}},
        {"no number",
         "#S\n0 12kN a\n",
         -1,
         -1,
         {},
         {"Zeile 2 (Kombination 1): «12kN» ist keine gültige Zahl." + refused}},
        {"digit groups",
         "#S\n1 2 a\n0 1.234,5 b\n",
         -1,
         -1,
         {},
         {"Zeile 3 (Kombination 2): «1.234,5» ist keine gültige Zahl." + refused}},
    };
    for (const Case &c : cases)
        for (const int vy_hidden : {1, 0}) {
            if (c.vy_hidden >= 0 && c.vy_hidden != vy_hidden)
                continue;
            SCOPED_TRACE(testing::Message() << c.what << (vy_hidden ? " (V_y hidden)" : " (V_y shown)"));
            Fresh_Page(*this, vy_hidden);
            if (c.answer >= 0)
                Host_Script_Answer(c.answer);
            EXPECT_EQ(Text_Import(Write("lasten.txt", c.file)), -1);
            auto rows = Rows();
            EXPECT_EQ(rows[0].V1z, 4.0);
            Expect_Rows(rows, 1, c.rows);
            ASSERT_EQ(Host_Message_Count(), (int)c.boxes.size()) << Last_Message();
            for (size_t i = 0; i < c.boxes.size(); i++) {
                EXPECT_EQ(Host_Get_Message((int)i)->text, std::string(c.boxes[i])) << i;
                EXPECT_STREQ(Host_Get_Message((int)i)->title,
                             c.boxes[i] == og_question ? "Nachfrage" : "Schnittgrößen aus Text-Datei");
            }
            if (c.answer >= 0 || !c.boxes.empty()) {
                EXPECT_EQ(Host_Get_Message(0)->kind == HOST_MSG_QUESTION,
                          c.boxes.size() > 0 && c.boxes[0] == og_question);
            }
            // What was taken is written so that it reads back.
            Store_Gelenklasten_Lists(&table);
            GelenklastenTable again{};
            Alloc_Gelenklasten(&again, 1, GELENKLASTEN_MODE_HINGE);
            FILE *f = std::tmpfile();
            ASSERT_EQ(Write_Gelenklasten(f, &table), IO_OK);
            std::rewind(f);
            EXPECT_EQ(Read_Gelenklasten(f, &again), IO_OK) << Get_Gelenklasten_Read_Error();
            std::fclose(f);
            ASSERT_EQ(again.count, table.count);
            for (int i = 0; i < table.count; i++) {
                EXPECT_EQ(again.rows_b[i].N1, table.rows_b[i].N1) << i;
                EXPECT_EQ(again.rows_b[i].V1z, table.rows_b[i].V1z) << i;
            }
            Free_Gelenklasten(&again);
        }
    Set_Gelenklasten_Hide_Vy(1);
}

// A file without records, one the sheet could not open, and a cancelled
// sheet change nothing; each but the cancel says why, once.
TEST_F(ImportPage, BadTextFilesChangeNothing)
{
    Page({4});
    Host_Clear_Messages();
    for (const char *file : {"#S\n", "Lasten ohne Steuerwort\n1 a\n"}) {
        SCOPED_TRACE(file);
        Host_Clear_Messages();
        EXPECT_EQ(Text_Import(Write("bad.txt", file)), -1);
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_EQ(Last_Message(),
                  std::string("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen "
                              "Sie das Dateiformat."));
        EXPECT_EQ(Rows().size(), 1u);
    }
    Host_Clear_Messages();
    Text_Import(dir.File("fehlt.txt"));
    EXPECT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(Last_Message().find("kann nicht ge"), std::string::npos) << "the sheet names the file";
    EXPECT_EQ(Rows().size(), 1u);
    // The sheet cancelled (Esc): no box, nothing taken.
    Host_Clear_Messages();
    Answer_Box(GELENKLASTEN_TEXT_BOX_W, GELENKLASTEN_TEXT_BOX_H, true);
    Set_Keyword_File_Path(Write("gut.txt", "#S\n0 5 a\n").c_str());
    Host_Script_Key(HOST_KEY_ESC);
    Get_Gelenklasten_Requests()->import_text = 1;
    EXPECT_EQ(Handle_Gelenklasten_Event(), -1);
    EXPECT_EQ(Host_Script_Pending(), 0);
    EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
    EXPECT_EQ(Rows().size(), 1u);
}

// A file of the earlier layout, one number a line (the shear force of each
// combination), is refused naming both layouts the import takes, bare or
// named; the present layout, one combination a line, is read. With N and
// V_z shown the bare "120 80 40 60" would otherwise be two combinations with
// the shear forces as normal forces.
TEST_F(ImportPage, AFileOfTheEarlierOneValueLayoutIsRefused)
{
    const char *refusal = "Die Datei enthält je Zeile nur einen Wert (wie das frühere Format mit einer Querkraft je\n"
                          "Kombination). Erwartet werden in einer Zeile je Kombination 2 Werte (N, Vz) oder 3 Werte "
                          "(N, Vz, Vy).\nEs wurden keine Daten übernommen.";
    struct Case {
        const char *file;
        int vy_hidden;
        std::vector<double> n, vz; // the rows after the import (the page's own first)
        const char *message;       // null: the reader's own
    } cases[] = {
        {"#S\n120\n80\n40\n60\n", 1, {0}, {4}, refusal},
        {"#S\n120\n80\n40\n", 0, {0}, {4}, refusal},
        {"#S\n120 Eigengewicht\n80 Schnee\n", 1, {0}, {4}, nullptr},
        {"#S\n0 120 Eigengewicht\n5;80 Schnee\n", 1, {0, 0, 5}, {4, 120, 80}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Fresh_Page(*this, c.vy_hidden);
        EXPECT_EQ(Text_Import(Write("alt.txt", c.file)), -1);
        if (!c.message)
            EXPECT_EQ(Host_Message_Count(), 1) << "the reader says why";
        else if (!*c.message)
            EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
        else
            EXPECT_EQ(Last_Message(), std::string(c.message));
        auto rows = Rows();
        ASSERT_EQ(rows.size(), c.vz.size());
        for (size_t i = 0; i < rows.size(); i++) {
            EXPECT_EQ(rows[i].N1, c.n[i]) << i;
            EXPECT_EQ(rows[i].V1z, c.vz[i]) << i;
        }
    }
    Set_Gelenklasten_Hide_Vy(1);
}

// Files with more numbers than either layout, or with lines of both, are
// refused both ways naming the layouts: no force is lost in a name. A row
// that gets V_y makes the page show its column.
TEST_F(ImportPage, TextFilesOfNoLayoutAreRefused)
{
    struct Case {
        const char *file;
        const char *message; // the start of the one box
    } cases[] = {
        {"#S\n0 40 Eigengewicht\n0 120 20 Wind\n",
         "Kombination 2: der Name beginnt mit der Zahl «20»: die Zeile hält mehr Zahlen, als die Tabelle\n"
         "nimmt, oder die Kombinationen der Datei halten ungleich viele.\n"
         "Erwartet werden in jeder Zeile je Kombination 2 Werte (N, Vz) oder 3 Werte (N, Vz, Vy), danach der "
         "Name.\nEs wurden keine Daten übernommen."},
        {"#S\n0 40 0 7 Wind\n", "Kombination 1: der Name beginnt mit der Zahl «7»"},
        {"#S\n0 40 0 Eigengewicht\n0 80 Schnee\n", "Kombination 1: der Name beginnt mit der Zahl «0»"},
    };
    for (const Case &c : cases)
        for (const int vy_hidden : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.file << (vy_hidden ? " (V_y hidden)" : " (V_y shown)"));
            Fresh_Page(*this, vy_hidden);
            EXPECT_EQ(Text_Import(Write("vy.txt", c.file)), -1);
            ASSERT_EQ(Host_Message_Count(), 1);
            EXPECT_EQ(Last_Message().rfind(std::string(c.message), 0), 0u) << Last_Message();
            EXPECT_EQ(Rows().size(), 1u);
        }
    // Taken with V_y: the page shows its column.
    Fresh_Page(*this, 0);
    EXPECT_EQ(Text_Import(Write("vy.txt", "#S\n0 40 0 Eigengewicht\n0 120 20 Wind\n")), -1);
    Expect_Rows(Rows(), 1, {{0, 40, 0, "Eigengewicht"}, {0, 120, 20, "Wind"}});
    Store_Gelenklasten_Lists(&table);
    EXPECT_EQ(Gelenklasten_Rows_Hold_Vy(&table), 1);
    Set_Gelenklasten_Hide_Vy(1);
}

// The list holds 10000 rows: a file of exactly 10000 combinations fills a
// cleared table; of a file that does not fit, the rows that fit are taken
// and one box names the combinations left out with their lines.
TEST_F(ImportPage, TextFileRowsAreBoundedByTheTable)
{
    auto file = [](int n) {
        std::string text = "#S\n";
        for (int i = 1; i <= n; i++)
            text += std::to_string(i) + " Lk " + std::to_string(i) + "\n";
        return text;
    };
    Page({});
    Get_Gelenklasten_Requests()->clear_table = 1;
    Host_Script_Answer(1); // "Alle Lastkombinationen löschen?"
    ASSERT_EQ(Handle_Gelenklasten_Event(), -1);
    Host_Clear_Messages();
    EXPECT_EQ(Text_Import(Write("voll.txt", file(10000))), -1);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_EQ(rows[9999].V1z, 10000.0);
    EXPECT_EQ(Trimmed(rows[9999].name), "Lk 10000");
    EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
    Store_Gelenklasten_Lists(&table);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Gelenklasten(f, &table), IO_OK) << "a full table can still be saved";
    std::fclose(f);

    // 19 rows and a file of 10001: 9981 taken, the other 20 named.
    Free_Gelenklasten(&table);
    Reset_Gelenklasten_Page_State();
    Reset_Row_Table_State();
    Page(std::vector<double>(19, 1.0));
    Host_Clear_Messages();
    EXPECT_EQ(Text_Import(Write("viele.txt", file(10001))), -1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 10000u);
    EXPECT_EQ(Trimmed(rows[9999].name), "Lk 9981");
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(Last_Message(), std::string("Die Tabelle fasst höchstens 10000 Lastkombinationen: übernommen wurden 9981 "
                                          "der 10001 Kombinationen der Datei.\nNicht übernommen: Kombination 9982 bis "
                                          "10001 (Zeile 9983 bis 10002 der Datei)."));
    // A full table takes none.
    Host_Clear_Messages();
    EXPECT_EQ(Text_Import(Write("zwei.txt", "#S\n5 x\n")), -1);
    EXPECT_EQ(Rows().size(), 10000u);
    EXPECT_EQ(Last_Message(),
              std::string("Die Tabelle fasst höchstens 10000 Lastkombinationen: übernommen wurden 0 der "
                          "1 Kombinationen der Datei.\nNicht übernommen: Kombination 1 (Zeile 2 der "
                          "Datei)."));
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
    Answer_Box(GELENKLASTEN_FORCE_BOX_W[0], GELENKLASTEN_FORCE_BOX_H[0], false);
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
    Answer_Box(GELENKLASTEN_FORCE_BOX_W[0], GELENKLASTEN_FORCE_BOX_H[0], true);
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
    EXPECT_EQ(rows[2].V1y, 2.0) << "V_y as the component gives it, its column hidden";

    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "Lk  1,\nAchtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!\n"
                 "Der Anschluss sollte biegesteif ausgeführt werden.\n*****************\n"
                 "Normalkräfte werden ignoriert.");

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
    Answer_Box(GELENKLASTEN_FORCE_BOX_W[0], GELENKLASTEN_FORCE_BOX_H[0], true);
    EXPECT_EQ(Import_Gelenklasten(), 1);
    EXPECT_EQ(Lines(exp_file).size(), 8u);
    EXPECT_EQ(Rows().size(), 5u);
}

// Normal forces shown: every N stays as the component gives it, a
// compression too (-2 kN, and -0.5 kN that was once set to 0 without a
// word); one box counts the combinations with a compression and names the
// first by the name its row gets.
TEST_F(ComponentImport, ACompressionIsKeptAndCounted)
{
    Page({4}, GELENKLASTEN_SIDES_RIGHT, 0, 0);
    Write_All(temp.File("cut.res"), "V:1\n3 6\n"
                                    " 5 0 20 0 0 0 1 1 \xAELK1\xAF \xAE\xAF\n"
                                    " -2 0 30 0 0 0 2 1 \xAELK2\xAF \xAE\xAF\n"
                                    " -0.5 0 7.5 0 0 0 3 1 \xAELK3\xAF \xAE\xAF\n"
                                    "3 Info\n"
                                    "\xAEx = 0\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n"
                                    "\xAEx = 0\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n"
                                    "\xAEx = 0\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n");
    Answer_Box(GELENKLASTEN_FORCE_BOX_W[0], GELENKLASTEN_FORCE_BOX_H[0], true);
    EXPECT_EQ(Import_Gelenklasten(), 1);
    Expect_Rows(Rows(), 1, {{5, 20, 0, "Import Lk 1"}, {-2, 30, 0, "Import Lk 2"}, {-0.5, 7.5, 0, "Import Lk 3"}});
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "2 Kombinationen haben eine Druckkraft N < 0 (die erste: Import Lk 2): übernommen, wie das Bauteil "
                 "sie liefert.\nDer Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombinationen "
                 "nicht nach.");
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
        Answer_Box(GELENKLASTEN_FORCE_BOX_W[0], GELENKLASTEN_FORCE_BOX_H[0], true);
        EXPECT_EQ(Import_Gelenklasten(), 0);
        auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].V1z, 4.0);
        EXPECT_NE(access(exp_file.c_str(), F_OK), 0) << "nothing logged";
    }
}

} // namespace

} } // namespace gelimport_test
