// Row tables: descriptors, rows and their order after delete, duplicate and
// append requests, sorting and filling a column.
#include "kvixextr/widgets/rowtab.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/viewarea.h"
#include "vyrlib/vyrmem.h"
#include "tests/testutil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace rowtab_test { namespace {

namespace {

struct Row {
    char name[8];
    double value;
    double other;
};

struct RowTableTest : ::testing::Test {
    int t = -1;
    void SetUp() override
    {
        t = Create_Row_Table(0, 30, 10, 400, 22, sizeof(Row), nullptr);
        ASSERT_GE(t, 0);
    }
    void Fill(std::initializer_list<const char *> names)
    {
        double v = 1.0;
        for (const char *n : names) {
            Row r{};
            std::snprintf(r.name, sizeof r.name, "%s", n);
            r.value = v++;
            Append_Table_Row(t, &r);
        }
    }
    // The rows' names in table order, joined by blanks.
    std::string Names()
    {
        std::string s;
        for (Row *r = (Row *)Get_First_Table_Row(t); r; r = (Row *)Get_Next_Table_Row(t))
            s.append(s.empty() ? "" : " ").append(r->name);
        return s;
    }
    std::vector<double> Values()
    {
        std::vector<double> v;
        for (Row *r = (Row *)Get_First_Table_Row(t); r; r = (Row *)Get_Next_Table_Row(t))
            v.push_back(r->value);
        return v;
    }
};

TEST(RowTableSlots, FiftyFiveTablesThenNoneUntilOneIsDeleted)
{
    std::vector<int> handles;
    for (int i = 0; i < ROW_TABLE_SLOTS; i++)
        handles.push_back(Create_Row_Table(i % 3, 0, 0, 100, 20, 8, nullptr));
    for (int i = 0; i < ROW_TABLE_SLOTS; i++)
        EXPECT_EQ(handles[i], i);
    EXPECT_EQ(Create_Row_Table(0, 0, 0, 100, 20, 8, nullptr), -1);
    Delete_Row_Table(17);
    EXPECT_EQ(Create_Row_Table(0, 0, 0, 100, 20, 8, nullptr), 17);
    // Deleting the tables of view area 1 frees every third one.
    Delete_Row_Tables_of_View_Area(1);
    EXPECT_EQ(Get_Row_Table(1), nullptr);
    EXPECT_NE(Get_Row_Table(0), nullptr);
    EXPECT_EQ(Create_Row_Table(0, 0, 0, 100, 20, 8, nullptr), 1);
    // Values that cannot make a table.
    EXPECT_EQ(Create_Row_Table(-1, 0, 0, 100, 20, 8, nullptr), -1);
    EXPECT_EQ(Create_Row_Table(0, 0, 0, 100, 20, 0, nullptr), -1);
}

TEST(RowTableSlots, BadHandlesAreIgnored)
{
    const double d = 1.0;
    for (int h : {-1, 0, (int)ROW_TABLE_SLOTS, 1000}) {
        Append_Table_Row(h, &d);
        EXPECT_EQ(Get_Table_Row_Count(h), 0) << h;
        EXPECT_EQ(Get_First_Table_Row(h), nullptr) << h;
        EXPECT_EQ(Get_Table_Row_Number(h, &d), 0) << h;
        EXPECT_EQ(Add_Row_Table_Column(h, 0, 0, 0, 3, nullptr, 0), 0) << h;
        EXPECT_EQ(Edit_Row_Table(h), ROW_EDIT_NOTHING) << h;
        EXPECT_EQ(Handle_Row_Table_Requests(h), -1) << h;
        Show_Row_Table(h);
        Delete_Row_Table(h);
    }
}

TEST_F(RowTableTest, RequestsOfTheRowButtonsChangeTheRows)
{
    struct Case {
        const char *what;
        int kind; // button kind whose request is set
        int row;  // its row (delete, duplicate), or 1 (append)
        const char *before, *after;
        int result;
    };
    const Case cases[] = {
        {"delete the first", ROW_BUTTON_DELETE, 1, "a b c", "b c", ROW_EDIT_ROWS},
        {"delete the middle", ROW_BUTTON_DELETE, 2, "a b c", "a c", ROW_EDIT_ROWS},
        {"delete the last", ROW_BUTTON_DELETE, 3, "a b c", "a b", ROW_EDIT_ROWS},
        {"delete the only row", ROW_BUTTON_DELETE, 1, "a", "", ROW_EDIT_ROWS},
        {"duplicate the first", ROW_BUTTON_DUPLICATE, 1, "a b c", "a a b c", ROW_EDIT_ROWS},
        {"duplicate the last", ROW_BUTTON_DUPLICATE, 3, "a b c", "a b c c", ROW_EDIT_ROWS},
        {"append after the last", ROW_BUTTON_APPEND, 1, "a b", "a b T", ROW_EDIT_ROWS},
        {"append to an empty table", ROW_BUTTON_APPEND, 1, "", "T", ROW_EDIT_ROWS},
    };
    Row tmpl{};
    std::snprintf(tmpl.name, sizeof tmpl.name, "T");
    tmpl.value = 99.0;
    for (const Case &c : cases) {
        Clear_Table_Rows(t);
        std::vector<std::string> names;
        std::istringstream words(c.before);
        for (std::string w; words >> w;)
            names.push_back(w);
        for (const std::string &n : names) {
            Row r{};
            std::snprintf(r.name, sizeof r.name, "%s", n.c_str());
            Append_Table_Row(t, &r);
        }
        RowTable *d = Get_Row_Table(t);
        Set_Row_Table_Button(t, c.kind, 2, 3);
        Set_Row_Table_Template(t, &tmpl);
        if (c.kind == ROW_BUTTON_DELETE)
            d->row_to_delete = c.row;
        else if (c.kind == ROW_BUTTON_DUPLICATE)
            d->row_to_duplicate = c.row;
        else
            d->append_request = 1;
        EXPECT_EQ(Handle_Row_Table_Requests(t), c.result) << c.what;
        EXPECT_EQ(Names(), c.after) << c.what;
        EXPECT_EQ(Get_Table_Row_Count(t), (int)std::count(c.after, c.after + std::strlen(c.after), ' ') +
                                              (*c.after ? 1 : 0))
            << c.what;
        EXPECT_EQ(d->row_to_delete + d->row_to_duplicate + d->append_request, 0) << c.what << ": cleared";
        EXPECT_EQ(Handle_Row_Table_Requests(t), -1) << c.what << ": nothing left";
    }
}

TEST_F(RowTableTest, RequestsOfDisabledKindsWaitAndTheOrderHolds)
{
    Fill({"a", "b"});
    RowTable *d = Get_Row_Table(t);
    d->row_to_delete = 1;
    d->row_to_duplicate = 2;
    EXPECT_EQ(Handle_Row_Table_Requests(t), -1) << "no button kind enabled";
    Set_Row_Table_Button(t, ROW_BUTTON_DUPLICATE, 0, 0);
    Set_Row_Table_Button(t, ROW_BUTTON_DELETE, 0, 0);
    EXPECT_EQ(Handle_Row_Table_Requests(t), ROW_EDIT_ROWS);
    EXPECT_EQ(Names(), "b") << "delete comes first";
    EXPECT_EQ(Handle_Row_Table_Requests(t), ROW_EDIT_ROWS);
    EXPECT_EQ(Names(), "b") << "row 2 is gone: nothing to duplicate";
    Set_Row_Table_Button(t, 7, 0, 0); // not a kind: ignored
}

TEST_F(RowTableTest, RowNumbersAndTheCursor)
{
    Fill({"a", "b", "c"});
    Row *first = (Row *)Get_First_Table_Row(t);
    Row *second = (Row *)Get_Next_Table_Row(t);
    EXPECT_EQ(Get_Table_Row_Number(t, first), 1);
    EXPECT_EQ(Get_Table_Row_Number(t, second), 2);
    Row outside{};
    EXPECT_EQ(Get_Table_Row_Number(t, &outside), 0);
    EXPECT_EQ(Get_Table_Row_Number(t, nullptr), 0);
    // Records are copies: changing the caller's record changes no row.
    Row r{};
    std::snprintf(r.name, sizeof r.name, "d");
    Append_Table_Row(t, &r);
    std::snprintf(r.name, sizeof r.name, "x");
    EXPECT_EQ(Names(), "a b c d");
    EXPECT_EQ(Get_Next_Table_Row(t), nullptr) << "past the end";
    Clear_Table_Rows(t);
    EXPECT_EQ(Get_First_Table_Row(t), nullptr);
    EXPECT_EQ(Get_Table_Row_Count(t), 0);
}

TEST_F(RowTableTest, SortingExchangesWholeRecords)
{
    Fill({"a", "b", "c", "d"});
    const int col = Add_Row_Table_Column(t, 100, 10, 7, ROW_COLUMN_SORTABLE, nullptr, offsetof(Row, value));
    ASSERT_EQ(col, 1);
    Row *r = (Row *)Get_First_Table_Row(t);
    const double values[] = {3.0, NAN, -1.0, 3.0};
    for (double v : values) {
        r->value = v;
        r = (Row *)Get_Next_Table_Row(t);
    }
    Sort_Row_Table_Column(t, col, 1);
    EXPECT_EQ(Names(), "c a d b") << "ascending, equal values keep their order, NaN last";
    Sort_Row_Table_Column(t, col, 0);
    EXPECT_EQ(Names(), "a d c b") << "descending, NaN still last";
    Sort_Row_Table_Column(t, 2, 1); // no such column
    EXPECT_EQ(Names(), "a d c b");
    // A failed exchange buffer sorts nothing.
    Vyr_Set_Alloc_Failure(0);
    Sort_Row_Table_Column(t, col, 1);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(Names(), "a d c b");
}

TEST_F(RowTableTest, FillingAColumnWithASeries)
{
    Fill({"a", "b", "c", "d"});
    const int col = Add_Row_Table_Column(t, 100, 10, 0, ROW_COLUMN_FILLABLE, "%6.2f", offsetof(Row, value));
    const int other = Add_Row_Table_Column(t, 200, 10, 0, 3, nullptr, offsetof(Row, other));
    ASSERT_EQ(other, 2);
    EXPECT_STREQ(Get_Row_Table(t)->first_column->format, "%6.2f");
    EXPECT_STREQ(Get_Row_Table(t)->last_column->format, "%14.8f");
    EXPECT_EQ(Get_Row_Table(t)->first_column->fillable, ROW_COLUMN_FILLABLE);
    EXPECT_EQ(Get_Row_Table(t)->first_column->sortable, 0);

    Fill_Row_Table_Column(t, col, 0, 2, 3, 10.0, 5.0);
    EXPECT_EQ(Values(), (std::vector<double>{1.0, 10.0, 15.0, 4.0}));
    Fill_Row_Table_Column(t, col, 1, 0, 0, 0.5, 0.25);
    EXPECT_EQ(Values(), (std::vector<double>{0.5, 0.75, 1.0, 1.25}));
    Fill_Row_Table_Column(t, col, 0, 3, 1000, -1.0, -1.0); // stops at the end of the list
    EXPECT_EQ(Values(), (std::vector<double>{0.5, 0.75, -1.0, -2.0}));
    Fill_Row_Table_Column(t, col, 0, 5, 1000, 7.0, 0.0); // no row in the range
    EXPECT_EQ(Values(), (std::vector<double>{0.5, 0.75, -1.0, -2.0}));
    // The other column is untouched.
    for (Row *r = (Row *)Get_First_Table_Row(t); r; r = (Row *)Get_Next_Table_Row(t))
        EXPECT_EQ(r->other, 0.0);
}

TEST_F(RowTableTest, ColumnsMustFitIntoTheRow)
{
    EXPECT_EQ(Add_Row_Table_Column(t, 0, 0, 0, 1, nullptr, -1), 0);
    EXPECT_EQ(Add_Row_Table_Column(t, 0, 0, 0, 1, nullptr, sizeof(Row) - sizeof(double) + 1), 0);
    EXPECT_EQ(Add_Row_Table_Column(t, 0, 0, 0, 1, nullptr, sizeof(Row) - sizeof(double)), 1);
    // A format longer than the field is cut, terminated.
    const std::string longer(60, 'f');
    EXPECT_EQ(Add_Row_Table_Column(t, 0, 0, 0, 1, longer.c_str(), 0), 2);
    EXPECT_EQ(std::strlen(Get_Row_Table(t)->last_column->format), 35u);
}

TEST_F(RowTableTest, MovingTheTableMovesItsColumnButtons)
{
    Add_Row_Table_Column(t, 100, 10, 0, 1, nullptr, 8);
    Move_Row_Table(t, 50, 30);
    const RowTable *d = Get_Row_Table(t);
    EXPECT_EQ(d->top_y, 50);
    EXPECT_EQ(d->left_x, 30);
    EXPECT_EQ(d->right_x, 420);
    EXPECT_EQ(d->first_column->x, 120);
    EXPECT_EQ(d->first_column->y, 30);
}

TEST_F(RowTableTest, FailedAllocationsLeaveTheTableAsItWas)
{
    Fill({"a", "b"});
    Row r{};
    for (int n : {0, 1}) { // the node, then its record
        Vyr_Set_Alloc_Failure(n);
        Append_Table_Row(t, &r);
        Vyr_Set_Alloc_Failure(-1);
        EXPECT_EQ(Names(), "a b") << n;
    }
    Vyr_Set_Alloc_Failure(1);
    Set_Row_Table_Template(t, &r);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(Get_Row_Table(t)->template_row, nullptr) << "no half-made template";
    Set_Row_Table_Button(t, ROW_BUTTON_DUPLICATE, 0, 0);
    Get_Row_Table(t)->row_to_duplicate = 2;
    Vyr_Set_Alloc_Failure(0);
    EXPECT_EQ(Handle_Row_Table_Requests(t), ROW_EDIT_ROWS);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(Names(), "a b");
    Vyr_Set_Alloc_Failure(0);
    EXPECT_EQ(Add_Row_Table_Column(t, 0, 0, 0, 1, nullptr, 8), 0);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(Get_Row_Table(t)->first_column, nullptr);
}

} // namespace

// --- the table in a view area, driven by the mouse and keys ---

namespace {

const int ESCAPE = 100;

void cell(int, int area, int left, int y, void *record)
{
    Row *r = (Row *)record;
    (void)Add_Float_to_View_Area(area, left + 60, y + 15, &r->value, "%8.2f", 0, BLACK_CI, nullptr);
}

// A sheet with a view area (vertical slider) from (100, 100) to (500, 300)
// and a table of rows 22 high from y 30 on, left at 10.
struct RowTableSheet : ::testing::Test {
    int area = -1, t = -1;
    void SetUp() override
    {
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "", 10, 1), 0);
        (void)Add_Escape_Area_to_PS(100, 100, 500, 317, 1, ESCAPE);
        area = Add_View_Area_to_PS(100, 100, 500 + 17, 300, 0, 1);
        ASSERT_GE(area, 0);
        t = Create_Row_Table(area, 30, 10, 380, 22, sizeof(Row), cell);
        ASSERT_GE(t, 0);
        Set_Row_Table_Button(t, ROW_BUTTON_DELETE, 5, 3);
        Set_Row_Table_Button(t, ROW_BUTTON_DUPLICATE, 25, 3);
        Set_Row_Table_Button(t, ROW_BUTTON_APPEND, 5, 3);
        Set_Row_Table_Button(t, ROW_BUTTON_NUMBERS, 55, 15);
        Row tmpl{};
        std::snprintf(tmpl.name, sizeof tmpl.name, "T");
        tmpl.value = -1.0;
        Set_Row_Table_Template(t, &tmpl);
    }
    void TearDown() override { Exit_Prop_Sheets(); }
    void Rows(int n)
    {
        for (int i = 1; i <= n; i++) {
            Row r{};
            std::snprintf(r.name, sizeof r.name, "r%d", i % 100);
            r.value = i;
            Append_Table_Row(t, &r);
        }
    }
    void Show()
    {
        Clear_View_Area(area);
        Show_Row_Table(t);
        Update_View_Area(area);
    }
    // A click at the content point as the page's loop sees it.
    int Click(int x, int y)
    {
        int ox = 0, oy = 0;
        Get_View_Area_Origin(area, &ox, &oy);
        Host_Script_Click(100 + x - ox, 100 + y - oy);
        EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE);
        return Edit_Row_Table(t);
    }
    std::string Names()
    {
        std::string s;
        for (Row *r = (Row *)Get_First_Table_Row(t); r; r = (Row *)Get_Next_Table_Row(t))
            s.append(s.empty() ? "" : " ").append(r->name);
        return s;
    }
    int Zones(const int *target)
    {
        int n = 0;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            n += it->kind == VA_HOT_ZONE && it->data_target == target;
        return n;
    }
};

TEST_F(RowTableSheet, ClicksOnTheRowButtons)
{
    Rows(3);
    Show();
    // Delete of row 2 (its icon at left + 5, row top + 3).
    EXPECT_EQ(Click(10 + 5 + 7, 30 + 22 + 3 + 8), ROW_EDIT_ROWS);
    EXPECT_EQ(Names(), "r1 r3");
    Show();
    // Duplicate of the last row puts the copy at the end.
    EXPECT_EQ(Click(10 + 25 + 9, 30 + 22 + 3 + 8), ROW_EDIT_ROWS);
    EXPECT_EQ(Names(), "r1 r3 r3");
    Show();
    // The append button under the last row copies the template.
    EXPECT_EQ(Click(10 + 5 + 17, 30 + 3 * 22 + 3 + 8), ROW_EDIT_ROWS);
    EXPECT_EQ(Names(), "r1 r3 r3 T");
    Show();
    // A click in a row away from every button: handled, nothing changed.
    EXPECT_EQ(Click(300, 30 + 10), ROW_EDIT_CELL);
    EXPECT_EQ(Names(), "r1 r3 r3 T");
    // Outside the table's box.
    EXPECT_EQ(Click(395, 30 + 10), ROW_EDIT_NOTHING);
    M_LEFT = 0;
    EXPECT_EQ(Edit_Row_Table(t), ROW_EDIT_NOTHING) << "no button down";
}

TEST_F(RowTableSheet, AtTheRowLimitNeitherDuplicateNorAppendIsOffered)
{
    Rows(3);
    Set_Table_Row_Limit(t, 3);
    Show();
    const RowTable *d = Get_Row_Table(t);
    EXPECT_EQ(Zones(&d->row_to_delete), 3);
    EXPECT_EQ(Zones(&d->row_to_duplicate), 0);
    EXPECT_EQ(Zones(&d->append_request), 0);
    // The grey icons are there, without zones: a click on one does nothing.
    EXPECT_EQ(Click(10 + 25 + 9, 30 + 3 + 8), ROW_EDIT_CELL);
    EXPECT_EQ(Names(), "r1 r2 r3");
    // Below the limit everything is offered again.
    Set_Table_Row_Limit(t, 4);
    Show();
    EXPECT_EQ(Zones(&d->row_to_duplicate), 3);
    EXPECT_EQ(Zones(&d->append_request), 1);
}

TEST_F(RowTableSheet, RowNumbersAreRightAlignedTexts)
{
    Rows(2);
    Show();
    std::vector<std::string> numbers;
    for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
        if (it->kind == VA_TEXT) {
            numbers.push_back(it->text);
            EXPECT_LT(it->x1, 10 + 55) << "right end at the offset";
        }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1:", "2:"}));
}

TEST_F(RowTableSheet, UpArrowMovesTheEditToTheRowAboveAndScrolls)
{
    Rows(20);
    Show();
    int dx = 0, dy = 66;
    Scroll_View_Area_By(area, &dx, &dy);
    Update_View_Area(area);
    ASSERT_EQ(dy, 66);
    // The field of row 3 (top 74) is the first one fully in view; typed 7,
    // then the up arrow moves to row 2, scrolled into view, typed 8.
    int ox = 0, oy = 0;
    Get_View_Area_Origin(area, &ox, &oy);
    const int x = 100 + 10 + 60 + 5 - ox, y = 100 + 30 + 2 * 22 + 15 - 4 - oy;
    Host_Script_Click(x, y);
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("7");
    Host_Script_Key(HOST_KEY_UP);
    Host_Script_Release(x, y, 1); // the user types on only after the field moved
    Host_Script_Text("8");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Edit_Row_Table(t), ROW_EDIT_CELL);
    std::vector<double> v;
    for (Row *r = (Row *)Get_First_Table_Row(t); r; r = (Row *)Get_Next_Table_Row(t))
        v.push_back(r->value);
    EXPECT_EQ(v[2], 7.0);
    EXPECT_EQ(v[1], 8.0);
    EXPECT_EQ(v[0], 1.0);
    Get_View_Area_Origin(area, &ox, &oy);
    EXPECT_EQ(oy, 66 - 22) << "scrolled up by one row";
}

TEST_F(RowTableSheet, ColumnMenuSortsAndFillsThroughTheDialog)
{
    Rows(4);
    const int col = Add_Row_Table_Column(t, 300, 15, 0, ROW_COLUMN_SORTABLE | ROW_COLUMN_FILLABLE, "%8.2f",
                                         offsetof(Row, value));
    ASSERT_EQ(col, 1);
    Show();
    const auto values = [&] {
        std::vector<double> v;
        for (Row *r = (Row *)Get_First_Table_Row(t); r; r = (Row *)Get_Next_Table_Row(t))
            v.push_back(r->value);
        return v;
    };
    // "Spalte sortieren" / "absteigend".
    Host_Script_Menu_Choice(0, 1);
    EXPECT_EQ(Click(300, 15), ROW_EDIT_CELL);
    EXPECT_EQ(values(), (std::vector<double>{4, 3, 2, 1}));

    // "Spalte belegen": rows 2 to 3 from 10 by 5. The dialog (326 x 238) is
    // centred on the screen; its places count from its top left corner.
    const int x1 = NPIXEL_X / 2 - 163, y1 = NPIXEL_Y / 2 - 119;
    const auto field = [&](int x, int y, const char *typed) {
        Host_Script_Click(x1 + x + 5, y1 + y - 4);
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(typed);
        Host_Script_Key(HOST_KEY_ENTER);
    };
    // The column button is clicked first, then the dialog gets its events.
    Host_Script_Menu_Choice(1, -1);
    Host_Script_Click(100 + 300, 100 + 15);
    field(90, 104, "5"); // inactive while the whole column is chosen
    Host_Script_Click(x1 + 128 - 15, y1 + 78 - 4); // "Zeilenausschnitt"
    field(237, 104, "3");
    field(90, 104, "2");
    field(197, 146, "10");
    field(197, 178, "5");
    Host_Script_Click(x1 + 285 + 5, y1 + 210 + 5); // OK
    EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Edit_Row_Table(t), ROW_EDIT_CELL);
    EXPECT_EQ(values(), (std::vector<double>{4, 10, 15, 1}));

    // A first row beyond the last raises the last: rows 3 to 3.
    Host_Script_Menu_Choice(1, -1);
    Host_Script_Click(100 + 300, 100 + 15);
    Host_Script_Click(x1 + 128 - 15, y1 + 78 - 4);
    field(237, 104, "2");
    field(90, 104, "3");
    field(197, 146, "20");
    Host_Script_Click(x1 + 285 + 5, y1 + 210 + 5);
    EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Edit_Row_Table(t), ROW_EDIT_CELL);
    EXPECT_EQ(values(), (std::vector<double>{4, 10, 20, 1}));
    // Cancel writes nothing.
    Host_Script_Menu_Choice(1, -1);
    Host_Script_Click(100 + 300, 100 + 15);
    field(197, 146, "99");
    Host_Script_Click(x1 + 19 + 5, y1 + 210 + 5);
    EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Edit_Row_Table(t), ROW_EDIT_CELL);
    EXPECT_EQ(values(), (std::vector<double>{4, 10, 20, 1}));
    // The whole column from the dialog's start 1, by a new increment.
    Host_Script_Menu_Choice(1, -1);
    Host_Script_Click(100 + 300, 100 + 15);
    field(197, 178, "0.5");
    Host_Script_Click(x1 + 285 + 5, y1 + 210 + 5);
    EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE);
    EXPECT_EQ(Edit_Row_Table(t), ROW_EDIT_CELL);
    EXPECT_EQ(values(), (std::vector<double>{1, 1.5, 2, 2.5}));
}

} // namespace

} } // namespace rowtab_test
