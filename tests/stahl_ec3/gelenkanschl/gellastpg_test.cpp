// The load-table editor page: the list built from a table (kN on the screen,
// N in the table) and written back, rows edited, appended, duplicated,
// deleted and cleared through the mouse and keys, the pictures and columns of
// each layout, and a picture of the page for a reviewer.
#include "stahl_ec3/gelenkanschl/gellastpg.h"

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/keysheet.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gellastpg_test { namespace {

namespace {

const int ESCAPE = 100;
// The view area of the page on the screen and the editor's place in it.
const int AX = 20, AY = 60, AX2 = 1000, AY2 = 700;
const int X = 10, Y = 10;
const int LEFT = X + 5, TOP = Y + 70;

std::string Trimmed(const char *s)
{
    std::string t(s);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

struct LoadPage : ::testing::Test {
    int area = -1;
    GelenklastenTable table{};
    void SetUp() override
    {
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "", 10, 1), 0);
        (void)Add_Escape_Area_to_PS(AX, AY, AX2, AY2, 1, ESCAPE);
        area = Add_View_Area_to_PS(AX, AY, AX2, AY2, 0, 1);
        ASSERT_GE(area, 0);
        // Forces at the hinge: two combinations.
        Alloc_Gelenklasten(&table, 2, GELENKLASTEN_MODE_HINGE);
        std::snprintf(table.rows_b[0].name, GELENKLASTEN_NAME_SIZE, "LK 1");
        table.rows_b[0].V1z = 12500.0;
        table.rows_b[0].N1 = 4000.0; // not shown in this layout, kept all the same
        std::snprintf(table.rows_b[1].name, GELENKLASTEN_NAME_SIZE, "Wind");
        table.rows_b[1].V1z = -3250.0;
    }
    void TearDown() override
    {
        Free_Gelenklasten(&table);
        Exit_Prop_Sheets();
    }
    // One pass of the main loop over the page in this program's layout.
    void Pass(int sides = GELENKLASTEN_SIDES_RIGHT, int hide_n = 1, int hide_v = 0)
    {
        Clear_View_Area(area);
        int y = Y;
        Draw_Gelenklasten_Editor(&table, sides, 0, hide_n, hide_v, area, X, &y, 900);
        Activate_Gelenklasten_List();
        Update_View_Area(area);
    }
    // A click at a content point of the area as the page's loop sees it.
    int Click(int x, int y)
    {
        Host_Script_Click(AX + x, AY + y);
        EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE);
        return Handle_Gelenklasten_Event();
    }
    std::vector<GelenklastenListRow *> Rows()
    {
        std::vector<GelenklastenListRow *> rows;
        const int list = Get_Gelenklasten_Active_List();
        for (void *r = Get_First_Table_Row(list); r; r = Get_Next_Table_Row(list))
            rows.push_back(static_cast<GelenklastenListRow *>(r));
        return rows;
    }
    std::vector<const ViewAreaItem *> Items(int kind)
    {
        std::vector<const ViewAreaItem *> items;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == kind)
                items.push_back(it);
        return items;
    }
};

// The table's rows appear in kN with their names padded to 40 characters; an
// edit of the shear force goes back as N, and the normal force the list does
// not show survives the round trip.
TEST_F(LoadPage, ListShowsKilonewtonsAndStoresNewtons)
{
    // A row at the reference point, as a file may hold one.
    std::snprintf(table.rows_a[1].name, GELENKLASTEN_NAME_SIZE, "Bezug");
    table.rows_a[1].V1z = 8000.0;
    Pass();
    const int list = Get_Gelenklasten_List_B();
    ASSERT_GE(list, 0);
    EXPECT_EQ(Get_Gelenklasten_Active_List(), list);
    EXPECT_EQ(Get_Gelenklasten_List_A(), -1);
    EXPECT_EQ(Get_Row_Table(list)->row_limit, GELENKLASTEN_MAX_ROWS);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->V1z, 12.5);
    EXPECT_EQ(rows[0]->N1, 4.0);
    EXPECT_EQ(rows[1]->V1z, -3.25);
    EXPECT_EQ(std::strlen(rows[0]->name), 40u);
    EXPECT_EQ(Trimmed(rows[0]->name), "LK 1");

    // The shear force of the first row is the first field: x + 47, row top + 10.
    Host_Script_Click(AX + LEFT + 47 + 5, AY + TOP + 10 - 4);
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("7.25");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Handle_Gelenklasten_Event(), -1) << "a changed cell is answered with -1";
    EXPECT_EQ(Rows()[0]->V1z, 7.25);

    Store_Gelenklasten_Lists(&table);
    EXPECT_EQ(Get_Gelenklasten_Active_List(), -1);
    EXPECT_EQ(Get_Gelenklasten_List_B(), -1);
    EXPECT_EQ(Get_Row_Table(list), nullptr) << "the list is deleted after storing";
    ASSERT_EQ(table.count, 2);
    EXPECT_EQ(table.rows_b[0].V1z, 7250.0);
    EXPECT_EQ(table.rows_b[0].N1, 4000.0);
    EXPECT_EQ(table.rows_b[1].V1z, -3250.0);
    EXPECT_EQ(Trimmed(table.rows_b[1].name), "Wind");
    // list A does not exist in this layout: rows_a keeps its rows as they
    // were, never blanked unseen
    EXPECT_EQ(Trimmed(table.rows_a[0].name), "");
    EXPECT_EQ(table.rows_a[0].V1z, 0.0);
    EXPECT_EQ(Trimmed(table.rows_a[1].name), "Bezug");
    EXPECT_EQ(table.rows_a[1].V1z, 8000.0);
    // The stored table writes and reads back as it is.
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Gelenklasten(f, &table), IO_OK);
    std::rewind(f);
    GelenklastenTable back{};
    ASSERT_EQ(Read_Gelenklasten(f, &back), IO_OK);
    std::fclose(f);
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(back.rows_b[0].V1z, 7250.0);
    EXPECT_STREQ(back.rows_b[1].name, "Wind");
    Free_Gelenklasten(&back);

    // The next pass builds the list anew from the table.
    Pass();
    EXPECT_EQ(Rows()[0]->V1z, 7.25);
}

// A page visited and left keeps every force of the table to the bit: newtons
// whose kN a factor of 0.001 did not give back (50300 N showed as
// 50.300000000000004 and went back as 50300.00000000001), newtons whose
// quotient and product do not meet (1234567 N), fractions of a newton; a
// value typed with three decimals is stored as its whole newtons.
TEST_F(LoadPage, AVisitedPageKeepsEveryForceToTheBit)
{
    const double stored[][2] = {{50300.0, 50.3},     {-12700.0, -12.7},     {1234567.0, 1234.567},
                                {1234.5678, 1.2345678}, {-8213093.0, -8213.093}, {0.1, 0.0001}};
    const int n = static_cast<int>(sizeof stored / sizeof stored[0]);
    Free_Gelenklasten(&table);
    Alloc_Gelenklasten(&table, n, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < n; i++) {
        table.rows_b[i].V1z = stored[i][0];
        table.rows_b[i].N1 = -stored[i][0];
    }
    Pass();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; i++)
        EXPECT_EQ(rows[i]->V1z, stored[i][1]) << "the page shows the decimal of " << stored[i][0] << " N";
    Store_Gelenklasten_Lists(&table);
    ASSERT_EQ(table.count, n);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(table.rows_b[i].V1z, stored[i][0]) << "row " << i;
        EXPECT_EQ(table.rows_b[i].N1, -stored[i][0]) << "row " << i;
    }

    // Typed on the page: -8213.093 kN is -8213093 N (the product gives
    // -8213093.000000001), 0.0005 kN half a newton.
    Pass();
    Host_Script_Click(AX + LEFT + 47 + 5, AY + TOP + 10 - 4);
    Host_Script_Key(1);
    Host_Script_Text("-8213.093");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Handle_Gelenklasten_Event(), -1);
    Store_Gelenklasten_Lists(&table);
    EXPECT_EQ(table.rows_b[0].V1z, -8213093.0);
    EXPECT_NE(-8213.093 * 1000.0, -8213093.0) << "the case shows the product's fault";
}

// The row buttons: duplicate, delete and append change the rows (result 2);
// the list keeps its rows between passes of the loop.
TEST_F(LoadPage, RowsAreDuplicatedDeletedAndAppended)
{
    Pass();
    auto names = [&] {
        std::string s;
        for (auto *r : Rows())
            s.append(s.empty() ? "" : "|").append(Trimmed(r->name));
        return s;
    };
    // duplicate row 1 (button at 19, -2 from the row's top left)
    EXPECT_EQ(Click(LEFT + 19 + 3, TOP - 2 + 3), ROW_EDIT_ROWS);
    Pass();
    EXPECT_EQ(names(), "LK 1|LK 1|Wind");
    // delete row 2 (button at 0, -2): a row with a force is asked for, no
    // by default, and goes only on yes
    Host_Clear_Messages();
    EXPECT_EQ(Click(LEFT + 3, TOP + 22 - 2 + 3), -1) << "handled, no row changed";
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(Host_Get_Message(0)->kind, HOST_MSG_QUESTION);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Lastkombination 2 «LK 1» löschen?");
    EXPECT_STREQ(Host_Get_Message(0)->title, "Nachfrage");
    Pass();
    EXPECT_EQ(names(), "LK 1|LK 1|Wind") << "nobody said yes: the row stays";
    Host_Script_Answer(1);
    EXPECT_EQ(Click(LEFT + 3, TOP + 22 - 2 + 3), ROW_EDIT_ROWS);
    Pass();
    EXPECT_EQ(names(), "LK 1|Wind");
    // append below the last row (button at 3, -2 of the row after it): a blank row
    EXPECT_EQ(Click(LEFT + 3 + 3, TOP + 2 * 22 - 2 + 3), ROW_EDIT_ROWS);
    Pass();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::string(rows[2]->name), std::string(40, ' '));
    EXPECT_EQ(rows[2]->V1z, 0.0);
    EXPECT_EQ(rows[2]->sides, GELENKLASTEN_SIDES_RIGHT);
    // the blank row goes without a question: nothing is lost with it
    Host_Clear_Messages();
    EXPECT_EQ(Click(LEFT + 3, TOP + 2 * 22 - 2 + 3), ROW_EDIT_ROWS);
    EXPECT_EQ(Host_Message_Count(), 0);
    Pass();
    EXPECT_EQ(names(), "LK 1|Wind");
    // a click beside the list changes nothing
    EXPECT_EQ(Click(LEFT + 600, TOP + 300), ROW_EDIT_NOTHING);

    Store_Gelenklasten_Lists(&table);
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(table.rows_b[1].V1z, -3250.0);
}

// "Tabelle löschen" asks first, no by default: answered no (or not at all)
// the rows stay.
TEST_F(LoadPage, ClearingTheTableIsAskedFirst)
{
    const int answers[] = {0, -1}; // no; nobody answers: the default
    for (int answer : answers) {
        SCOPED_TRACE(answer);
        Host_Clear_Messages();
        Host_Clear_Answers();
        Pass();
        Get_Gelenklasten_Requests()->clear_table = 1;
        if (answer >= 0)
            Host_Script_Answer(answer);
        EXPECT_EQ(Handle_Gelenklasten_Event(), -1);
        EXPECT_EQ(Get_Gelenklasten_Requests()->clear_table, 0) << "the request is cleared";
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_EQ(Host_Get_Message(0)->kind, HOST_MSG_QUESTION);
        EXPECT_STREQ(Host_Get_Message(0)->text, "Alle Lastkombinationen löschen?");
        EXPECT_STREQ(Host_Get_Message(0)->title, "Nachfrage");
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 2) << "the rows stay";
    }
}

// "Tabelle löschen", answered yes, leaves a list without rows at the same
// place; stored it is one empty row. No active list: no event is handled and
// nothing stored.
TEST_F(LoadPage, ClearingTheTableAndNoActiveList)
{
    EXPECT_EQ(Handle_Gelenklasten_Event(), 0);
    Store_Gelenklasten_Lists(&table);
    EXPECT_EQ(table.count, 2) << "nothing stored without an active list";
    EXPECT_EQ(table.rows_b[0].V1z, 12500.0);

    Pass();
    Get_Gelenklasten_Requests()->clear_table = 1;
    Host_Script_Answer(1);
    EXPECT_EQ(Handle_Gelenklasten_Event(), -1);
    EXPECT_EQ(Get_Gelenklasten_Requests()->clear_table, 0) << "the request is cleared";
    const int list = Get_Gelenklasten_Active_List();
    ASSERT_GE(list, 0);
    EXPECT_EQ(Get_Gelenklasten_List_B(), list);
    const RowTable *t = Get_Row_Table(list);
    EXPECT_EQ(t->count, 0);
    EXPECT_EQ(t->top_y, TOP);
    EXPECT_EQ(t->left_x, LEFT);
    EXPECT_EQ(t->row_limit, GELENKLASTEN_MAX_ROWS);
    Store_Gelenklasten_Lists(&table);
    ASSERT_EQ(table.count, 1);
    EXPECT_EQ(std::string(table.rows_b[0].name), std::string(40, ' '));
    EXPECT_EQ(table.rows_b[0].V1z, 0.0);
    EXPECT_EQ(table.rows_b[0].N1, 0.0);
}

// Every box the text import shows, whoever raises it (the file dialog's
// file that cannot be opened, the import's refusals and counts), carries
// the import's title; a box after the import has none of it.
TEST_F(LoadPage, TheTextImportsBoxesCarryItsTitle)
{
    testutil::TempDir dir("gellastpg");
    const std::string good = dir.File("lasten.txt");
    {
        FILE *f = std::fopen(good.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("#S\n0 40 LK 9\n0 1e400 Riesig\n", f);
        std::fclose(f);
    }
    const std::string files[] = {dir.File("fehlt.txt"), good};
    for (const std::string &file : files) {
        SCOPED_TRACE(file);
        Pass();
        Host_Clear_Messages();
        Set_Keyword_File_Path(file.c_str());
        Host_Script_Key(HOST_KEY_ENTER); // the info box's ✓
        Host_Script_Key(HOST_KEY_ENTER); // the file dialog's ✓
        Get_Gelenklasten_Requests()->import_text = 1;
        (void)Handle_Gelenklasten_Event();
        ASSERT_GE(Host_Message_Count(), 1);
        for (int i = 0; i < Host_Message_Count(); ++i)
            EXPECT_STREQ(Host_Get_Message(i)->title, GELENKLASTEN_IMPORT_TEXT_TITLE) << Host_Get_Message(i)->text;
        Host_Clear_Script();
    }
    PrintMessage("danach");
    EXPECT_STREQ(Host_Get_Message(Host_Message_Count() - 1)->title, "");
}

// Another layout takes the list's rows back first: no edit is lost, and both
// arrays of the table keep the same length.
TEST_F(LoadPage, ALayoutChangeKeepsTheEdits)
{
    Pass();
    Rows()[1]->V1z = 8.0;
    Get_Row_Table(Get_Gelenklasten_List_B())->append_request = 1;
    ASSERT_EQ(Handle_Row_Table_Requests(Get_Gelenklasten_List_B()), ROW_EDIT_ROWS);
    Pass(GELENKLASTEN_SIDES_BOTH, 0, 0);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(table.rows_b[1].V1z, 8000.0);
    EXPECT_STREQ(table.rows_a[2].name, " ");
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->sides, GELENKLASTEN_SIDES_BOTH);
    EXPECT_EQ(rows[1]->V1z, 8.0);
    // Copy_Gelenklasten reads every row of both arrays.
    GelenklastenTable copy{};
    Copy_Gelenklasten(&table, &copy);
    EXPECT_EQ(copy.rows_b[1].V1z, 8000.0);
    Free_Gelenklasten(&copy);
}

// The fields of a row in the order of the columns, 82 pixels apart from x +
// 47, each bound to its force; then the name. A transverse force whose shear
// force is below 0.01 kN is grey.
TEST_F(LoadPage, ColumnsOfEachLayout)
{
    GelenklastenListRow row{};
    std::snprintf(row.name, sizeof row.name, "%-40s", "r");
    row.V1z = 5.0;
    row.V2z = 0.005;
    struct Case {
        int sides, hide_n, hide_v, vy_shown;
        std::vector<double *> fields;
    } cases[] = {
        {GELENKLASTEN_SIDES_RIGHT, 1, 0, 0, {&row.V1z}},
        {GELENKLASTEN_SIDES_RIGHT, 0, 1, 0, {&row.N1}},
        {GELENKLASTEN_SIDES_RIGHT, 0, 0, 1, {&row.N1, &row.V1z, &row.V1y}},
        {GELENKLASTEN_SIDES_LEFT, 0, 0, 0, {&row.N2, &row.V2z}},
        {GELENKLASTEN_SIDES_BOTH, 0, 0, 0, {&row.N2, &row.V2z, &row.N1, &row.V1z}},
        {GELENKLASTEN_SIDES_BOTH, 0, 0, 1, {&row.N2, &row.V2z, &row.V2y, &row.N1, &row.V1z, &row.V1y}},
        {GELENKLASTEN_SIDES_BOTH, 1, 1, 1, {}},
    };
    const int blue = Nearest_RGB_Color(0, 0, 255), grey = Nearest_RGB_Color(192, 192, 192);
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sides << c.hide_n << c.hide_v << c.vy_shown);
        Set_Gelenklasten_Hide_Vy(!c.vy_shown);
        row.sides = c.sides;
        row.hide_n = c.hide_n;
        row.hide_v = c.hide_v;
        Clear_View_Area(area);
        EXPECT_EQ(Draw_Gelenklasten_Row(area, 100, 200, &row), 1);
        auto fields = Items(VA_NUMBER_FIELD);
        ASSERT_EQ(fields.size(), c.fields.size());
        for (size_t i = 0; i < fields.size(); i++) {
            EXPECT_EQ(fields[i]->number, c.fields[i]) << i;
            EXPECT_EQ(fields[i]->x1, 100 + 47 + 82 * (int)i) << i;
            EXPECT_EQ(fields[i]->y1, 210) << i;
            // two decimals, three for a force that has them (5 N)
            EXPECT_STREQ(fields[i]->text, fields[i]->number == &row.V2z ? "%8.3f" : "%8.2f");
            EXPECT_EQ(fields[i]->colour, fields[i]->number == &row.V2y ? grey : blue) << i;
        }
        auto names = Items(VA_TEXT_FIELD);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0]->text, row.name);
        EXPECT_EQ(names[0]->x1, 100 + 47 + 82 * (int)c.fields.size());
        EXPECT_EQ(Gelenklasten_Value_Columns_Width(c.sides, c.hide_n, c.hide_v), 47 + 82 * (int)c.fields.size());
    }
}

// The header picture and the sketch of every layout, and where the page puts
// them and the list.
TEST_F(LoadPage, PicturesMatchTheLayout)
{
    struct Case {
        int sides, hide_n, hide_v, vy_shown, kind;
        const char *header;
        int width;
        const char *sketch;
    } cases[] = {
        {1, 0, 0, 0, 3, "EC3_gelenkiglasten.bmp", 715, "EC3_gelenkiglasten_f_pic.bmp"},
        {1, 0, 0, 0, 1, "EC3_gelenkiglasten.bmp", 715, "EC3_gelenkiglasten_s_pic.bmp"},
        {1, 0, 0, 1, 3, "EC3_gelenkiglasten_x.bmp", 875, "EC3_gelenkiglasten_fx_pic.bmp"},
        {2, 1, 0, 0, 3, "EC3_gelenkiglasten_1a.bmp", 715, "EC3_gelenkiglasten_1a_pic.bmp"},
        {2, 1, 0, 1, 0, "EC3_gelenkiglasten_1a.bmp", 715, "EC3_gelenkiglasten_1a_pic.bmp"},
        {2, 0, 1, 0, 0, "EC3_gelenkiglasten_1b.bmp", 715, "EC3_gelenkiglasten_1b_pic.bmp"},
        {2, 0, 0, 0, 3, "EC3_gelenkiglasten_1.bmp", 715, "EC3_gelenkiglasten_f1_pic.bmp"},
        {2, 1, 1, 0, 0, "EC3_gelenkiglasten_1.bmp", 715, "EC3_gelenkiglasten_s1_pic.bmp"},
        {2, 0, 0, 1, 0, "EC3_gelenkiglasten_1x.bmp", 875, "EC3_gelenkiglasten_s1x_pic.bmp"},
        {3, 0, 0, 0, 3, "EC3_gelenkiglasten_2.bmp", 715, "EC3_gelenkiglasten_f2_pic.bmp"},
        {3, 1, 0, 1, 0, "EC3_gelenkiglasten_2x.bmp", 875, "EC3_gelenkiglasten_s2x_pic.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sides << c.hide_n << c.hide_v << c.vy_shown << c.kind);
        Set_Gelenklasten_Hide_Vy(!c.vy_shown);
        Reset_Gelenklasten_Page_State();
        Reset_Row_Table_State();
        Clear_View_Area(area);
        int y = Y;
        Draw_Gelenklasten_Editor(&table, c.sides, c.kind, c.hide_n, c.hide_v, area, X, &y, 900);
        EXPECT_EQ(y, Y);
        auto bitmaps = Items(VA_BITMAP);
        ASSERT_EQ(bitmaps.size(), 2u);
        EXPECT_STREQ(bitmaps[0]->text, c.header);
        EXPECT_EQ(bitmaps[0]->x1, X);
        EXPECT_EQ(bitmaps[0]->y1, Y);
        EXPECT_EQ(bitmaps[0]->x2, X + c.width - 1);
        EXPECT_EQ(bitmaps[0]->y2, Y + 64);
        EXPECT_STREQ(bitmaps[1]->text, c.sketch);
        // Right of the list: moved by a column's 82 pixels for each value
        // column beyond the first.
        const int columns = (c.sides == 1 ? 2 : 1) * ((c.hide_n ? 0 : 1) + (c.hide_v ? 0 : 1 + c.vy_shown));
        const int moved = columns > 1 ? 82 * (columns - 1) : 0;
        EXPECT_EQ(bitmaps[1]->x1, 590 + moved);
        EXPECT_EQ(bitmaps[1]->y1, 400);
        EXPECT_EQ(bitmaps[1]->x2, 930 + moved);
        EXPECT_EQ(bitmaps[1]->y2, 630);
        const RowTable *t = Get_Row_Table(Get_Gelenklasten_List_B());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->left_x, LEFT);
        EXPECT_EQ(t->top_y, TOP);
        EXPECT_EQ(t->right_x, X + Gelenklasten_Value_Columns_Width(c.sides, c.hide_n, c.hide_v) + 340);
        EXPECT_EQ(t->row_height, 22);
    }
}

// The page of this program drawn for a reviewer (gallery/gellastpg.png): the
// head and the sketch come from the shipped bitmaps, the rows show their
// values.
TEST_F(LoadPage, GalleryPicture)
{
    testutil::EnvGuard exec{"EXEC", STAHL_BINARY_DIR "/data"};
    Pass();
    Redraw_View_Area(area);
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    EXPECT_EQ(Host_Save_PNG((dir + "/gellastpg.png").c_str()), 1);
    // The head picture covers its box: not the area's background.
    int r, g, b, br, bg, bb;
    pxQCR(Get_View_Area_Background(area), &br, &bg, &bb);
    int drawn = 0;
    for (int x = AX + X; x < AX + X + 715; x += 5)
        for (int y = AY + Y; y < AY + Y + 65; y += 5) {
            Host_Get_Pixel(x, y, &r, &g, &b);
            drawn += !(r == br && g == bg && b == bb);
        }
    EXPECT_GT(drawn, 143 * 13 / 2);
}

} // namespace

} } // namespace gellastpg_test
