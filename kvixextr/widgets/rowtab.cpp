// Row tables: records shown one row each in a view area, with their row
// and column buttons, edits, sorting and series.
#include "kvixextr/widgets/rowtab.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "vyrlib/vyrmem.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// A table's handle is its index here. A slot whose in_use is 0 is free, and Create_Row_Table hands
// out the lowest free one.
RowTable tables[ROW_TABLE_SLOTS];
// While this is 0, the next Create_Row_Table wipes the slots and looks up the icon colours.
int tables_cleared = 0;

// The table and column whose menu is open (for the menu handlers).
int menu_table = -1;
// Columns count from 1, so 0 stands for none. With menu_table at -1 the handlers find no table and
// do nothing.
int menu_column = 0;

// Centre of the fill dialog (0, 0: not yet placed).
int fill_cx = 0, fill_cy = 0, fill_placed = 0;

// Where the last click on an append button ("+") was released (screen): the
// row it appended now lies there, so the second click of a double click on
// "+" lands on that row's buttons; it is taken as "+" once more.
struct AppendClick {
    // Set when Handle_Row_Table_Requests serves an append click, cleared by the next press in
    // Edit_Row_Table that does not repeat it.
    int valid = 0;
    int x = 0, y = 0;
};
AppendClick last_append;

// Taken by Add_Row_Table_Column when the caller gives no format.
const char *DEFAULT_FORMAT = "%14.8f";
const int BUTTON_CURSOR = 18;
const int TOOLTIP_FONT = 0x41006;

// Built-in icons: one character a pixel, a digit is a palette entry, any
// other character is not drawn.
struct RowIcon {
    // rows must hold height strings. A string shorter than width is allowed, as draw_icon stops at
    // its end.
    int width, height;
    const char *const *rows;
    int palette_size;
    int rgb[7][3];
    int palette[7]; // looked up at the first Create_Row_Table
    int by_rgb;     // Nearest_RGB_Color (1) or Nearest_Color_Index (0)
};

const char *const DELETE_ROWS[] = {
    "..............", ".000000000000.", ".022222222230.", ".020222222030.", ".022022220230.", ".022202202230.",
    ".022220022230.", ".022220022230.", ".022202202230.", ".022022220230.", ".020222222030.", ".022222222230.",
    ".033333333340.", ".000000000000.", "..............", "..............",
};
const char *const DUPLICATE_ROWS[] = {
    "..................", ".2222222222.......", ".2444444442.......", ".2444444442.......",
    ".2444444442.......", ".244422222222222..", ".244423333333332..", ".244423333533332..",
    ".244423335553332..", ".244423333533332..", ".222223333333332..", ".....23333333332..",
    ".....23333333332..", ".....23333333332..", ".....22222222222..", "..................",
};
const char *const APPEND_ROWS[] = {
    "...................................", "...................................",
    "......222..........................", "......222...0000000000000000000000.",
    "......222...0111111111111111111110.", "......222...0111111111111111111110.",
    "..22222222220111111111111111111110.", "..22222222220111111111111111111110.",
    "..22222222220111111111111111111110.", "......222...0111111111111111111110.",
    "......222...0111111111111111111110.", "......222...0111111111111111111110.",
    "......222...0000000000000000000000.", "...................................",
    "...................................", "...................................",
};
const char *const MENU_ROWS[] = {
    "4444444444444444444444444444", "4555555555555555555555555550", "4555555555555555555555555550",
    "4555555555555555555555555550", "4555555555555555555555555550", "4555555555000000005555555550",
    "4555555555500000055555555550", "4555555555550000555555555550", "4555555555555005555555555550",
    "4555555555555555555555555550", "4555555555555555555555555550", "4566666666666666666666666650",
    "4555555555555555555555555550", "4555555555555555555555555550", "4555555555555555555555555550",
    "0000000000000000000000000000",
};

RowIcon delete_icon = {14, 16, DELETE_ROWS, 5, {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}},
                       {0}, 0};
RowIcon duplicate_icon = {18, 16, DUPLICATE_ROWS, 6,
                          {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
                          {0}, 1};
// At the row limit: the same picture in the greys of a disabled button (the
// red of the plus takes the frame's colour).
RowIcon duplicate_grey_icon = {
    18, 16, DUPLICATE_ROWS, 6,
    {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}, {64, 160, 192}}, {0}, 0};
RowIcon append_icon = {35, 16, APPEND_ROWS, 3, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}, {0}, 0};
RowIcon menu_icon = {28, 16, MENU_ROWS, 7,
                     {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170},
                      {0, 160, 192}},
                     {0}, 0};

int light_grey = 0, dark_grey = 0, black = 0;

} // namespace

static void look_up_palettes(void)
{
    // An icon needs its palette filled before it is drawn, so a new icon has to be added to this
    // list as well.
    for (RowIcon *icon : {&delete_icon, &duplicate_icon, &duplicate_grey_icon, &append_icon, &menu_icon})
        for (int i = 0; i < icon->palette_size; i++) {
            const int *c = icon->rgb[i];
            icon->palette[i] = icon->by_rgb ? Nearest_RGB_Color(c[0], c[1], c[2]) : Nearest_Color_Index(c[0], c[1], c[2]);
        }
    light_grey = Nearest_RGB_Color(232, 232, 232);
    dark_grey = Nearest_RGB_Color(130, 130, 130);
    black = Nearest_RGB_Color(0, 0, 0);
}

// Draw callback for the box made by add_icon, which passes the RowIcon as user. The box's far
// corner is not needed because the icon carries its own size.
static void draw_icon(int x1, int y1, int, int, void *user)
{
    const RowIcon *icon = (const RowIcon *)user;
    // Kept so that the foreground colour can be put back at the end. The loop changes it for every
    // pixel drawn.
    const int colour = pxQFgc();
    for (int r = 0; r < icon->height; r++) {
        const char *row = icon->rows[r];
        for (int c = 0; c < icon->width && row[c]; c++) {
            // '.' lies two below '0' in ASCII, so it gives k = -2 and is skipped. A '3' gives
            // palette entry 3. A digit at or past palette_size is skipped too.
            const int k = row[c] - '0';
            if (k < 0 || k >= icon->palette_size)
                continue;
            pxFgc(icon->palette[k]);
            pxDot(x1 + c, y1 + r);
        }
    }
    pxFgc(colour);
}

// The far corner is inclusive: a 14 pixel wide icon at x = 10 covers 10 to 23. The icon is passed
// by address, so it has to outlive the area's item.
static void add_icon(int area, RowIcon *icon, int x, int y)
{
    (void)Add_Drawn_Box_to_View_Area(area, x, y, x + icon->width - 1, y + icon->height - 1, icon, draw_icon);
}

// A hot zone over the box that stores value into target, with the button
// cursor and, when given, a tooltip.
static void add_zone(int area, int x1, int y1, int x2, int y2, int value, int *target, const char *tooltip)
{
    // Without a new zone the "last item" would be an earlier one, which would then wrongly get the
    // cursor and tooltip.
    if (!Add_Hot_Zone_to_View_Area(area, x1, y1, x2, y2, value, target))
        return;
    Set_Last_Item_Cursor(area, BUTTON_CURSOR);
    if (tooltip)
        Set_Last_Item_Tooltip(area, tooltip, TOOLTIP_FONT, black, 0);
}

// Gate for the handles callers pass in: out of range or free slots give null, so the public
// functions do nothing on a stale handle.
RowTable *Get_Row_Table(int table)
{
    if (table < 0 || table >= ROW_TABLE_SLOTS || !tables[table].in_use)
        return nullptr;
    return &tables[table];
}

// Node and record are two allocations. The result is not yet linked, so the caller must pass it to
// link_after or free_row. Null if either allocation fails.
static RowTableRow *new_row(const RowTable *t, const void *record)
{
    RowTableRow *row = (RowTableRow *)Alloc_Zeroed_Block(__FILE__, __LINE__, "RowTableRow", 1, sizeof(RowTableRow));
    if (!row)
        return nullptr;
    row->record = Alloc_Zeroed_Block(__FILE__, __LINE__, "RowTableRecord", 1, (size_t)t->row_size);
    if (!row->record) {
        // The node must not leak when only its record could not be allocated.
        Free_Block(__FILE__, __LINE__, "RowTableRow", row);
        return nullptr;
    }
    // Without a source record the new one stays zeroed.
    if (record)
        std::memcpy(row->record, record, (size_t)t->row_size);
    return row;
}

static void free_row(RowTableRow *row)
{
    // Delete_Row_Table relies on this for a table that never got a template.
    if (!row)
        return;
    Free_Block(__FILE__, __LINE__, "RowTableRecord", row->record);
    Free_Block(__FILE__, __LINE__, "RowTableRow", row);
}

// Links the row in after the node (at the front for none).
static void link_after(RowTable *t, RowTableRow *after, RowTableRow *row)
{
    // The row's own links are set first: after->next is still needed here and is overwritten
    // further down.
    row->prev = after;
    row->next = after ? after->next : t->first;
    if (row->next)
        row->next->prev = row;
    else
        t->last = row;
    if (after)
        after->next = row;
    else
        t->first = row;
    t->count++;
}

// Takes the row out of the list without freeing it; the caller does that afterwards.
static void unlink_row(RowTable *t, RowTableRow *row)
{
    if (row->prev)
        row->prev->next = row->next;
    else
        t->first = row->next;
    if (row->next)
        row->next->prev = row->prev;
    else
        t->last = row->prev;
    // The iteration cursor must not be left on a node about to be freed, so it moves to the next
    // row, or to null at the end.
    if (t->cursor == row)
        t->cursor = row->next;
    t->count--;
}

// Rows count from 1. Zero, negative numbers and numbers past the end give null: asking for row 3
// of 2 walks off the list and returns the null it ends on.
static RowTableRow *row_at(const RowTable *t, int number)
{
    RowTableRow *row = t->first;
    for (int n = 1; row && n < number; n++)
        row = row->next;
    return number >= 1 ? row : nullptr;
}

// Same numbering as row_at: the first column is 1, and a number without a column gives null.
static RowTableColumn *column_at(const RowTable *t, int number)
{
    RowTableColumn *c = t->first_column;
    for (int n = 1; c && n < number; n++)
        c = c->next;
    return number >= 1 ? c : nullptr;
}

// Returns the new table's handle, or -1 for a negative area, a row size or height below 1, or when
// no slot is free. Nothing is drawn until Show_Row_Table.
int Create_Row_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                     RowTableCellFct cell)
{
    if (!tables_cleared) {
        std::memset(tables, 0, sizeof tables);
        // Done here rather than at program start, so the colours are looked up only once a table
        // is really wanted.
        look_up_palettes();
        tables_cleared = 1;
    }
    if (area < 0 || row_size < 1 || row_height < 1)
        return -1;
    for (int i = 0; i < ROW_TABLE_SLOTS; i++) {
        RowTable *t = &tables[i];
        if (t->in_use)
            continue;
        // Starts the slot with empty lists, all buttons off, no row limit and no pending requests.
        std::memset(t, 0, sizeof *t);
        t->in_use = 1;
        t->area = area;
        t->top_y = top_y;
        t->left_x = left_x;
        t->right_x = right_x;
        t->row_height = row_height;
        t->row_size = row_size;
        t->cell = cell;
        return i;
    }
    return -1;
}

// Rows get their places from top_y and left_x at each Show_Row_Table, but columns hold absolute
// places and must be shifted along. Items already in the area stay put until the table is shown
// again.
void Move_Row_Table(int table, int top_y, int left_x)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return;
    // Taken before the old corner is overwritten. Moving left_x from 20 to 50 gives dx = 30, so a
    // right_x of 400 becomes 430 and the width is kept.
    const int dx = left_x - t->left_x, dy = top_y - t->top_y;
    t->left_x = left_x;
    t->top_y = top_y;
    t->right_x += dx;
    for (RowTableColumn *c = t->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

// x and y are relative to the left edge and top of a row, as Show_Row_Table adds them to each
// row's corner. An unknown kind is ignored.
void Set_Row_Table_Button(int table, int kind, int x, int y)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return;
    RowTableButton *b = nullptr;
    switch (kind) {
    case ROW_BUTTON_DELETE:
        b = &t->delete_button;
        break;
    case ROW_BUTTON_DUPLICATE:
        b = &t->duplicate_button;
        break;
    case ROW_BUTTON_APPEND:
        b = &t->append_button;
        break;
    case ROW_BUTTON_NUMBERS:
        b = &t->numbers;
        break;
    default:
        return;
    }
    b->enabled = 1;
    b->x = x;
    b->y = y;
}

// The table keeps its own copy of the record, row_size bytes long. Later calls overwrite that copy
// in place; rows already appended do not change.
void Set_Row_Table_Template(int table, const void *record)
{
    RowTable *t = Get_Row_Table(table);
    if (!t || !record)
        return;
    if (!t->template_row) {
        t->template_row = new_row(t, record); // none when it cannot be allocated
        return;
    }
    std::memcpy(t->template_row->record, record, (size_t)t->row_size);
}

// 0 means no limit, and negative values count as 0. The limit decides whether the duplicate and
// append buttons are offered; Append_Table_Row does not look at it.
void Set_Table_Row_Limit(int table, int limit)
{
    RowTable *t = Get_Row_Table(table);
    if (t)
        t->row_limit = limit > 0 ? limit : 0;
}

// The callback is asked after a click on the delete button. If it returns 0 the row stays.
void Set_Row_Table_Delete_Question(int table, RowTableDeleteFct ask)
{
    RowTable *t = Get_Row_Table(table);
    if (t)
        t->ask_delete = ask;
}

// Unlike the delete question, this callback is asked for every row while the table is being shown,
// and again when a delete click is served.
void Set_Row_Table_Delete_Offered(int table, RowTableDeleteFct offer)
{
    RowTable *t = Get_Row_Table(table);
    if (t)
        t->offer_delete = offer;
}

// Whether the row (1-based number n) has its delete button.
static int delete_offered(int table, const RowTable *t, int n, const RowTableRow *row)
{
    return t->delete_button.enabled && (!t->offer_delete || t->offer_delete(table, n, row->record));
}

// Returns the 1-based number of the new column, or 0 on failure. That number is what sorting and
// filling expect.
int Add_Row_Table_Column(int table, int x, int y, int user, int flags, const char *format, int offset)
{
    RowTable *t = Get_Row_Table(table);
    // A whole double must fit in the record at offset. With row_size 24 the largest offset is 16;
    // a record smaller than a double takes no column at all.
    if (!t || offset < 0 || offset > t->row_size - (int)sizeof(double))
        return 0;
    RowTableColumn *c =
        (RowTableColumn *)Alloc_Zeroed_Block(__FILE__, __LINE__, "RowTableColumn", 1, sizeof(RowTableColumn));
    if (!c)
        return 0;
    // A format too long for the field is cut off rather than written past its end.
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : DEFAULT_FORMAT);
    c->x = x;
    c->y = y;
    c->user = user;
    c->offset = offset;
    c->sortable = flags & ROW_COLUMN_SORTABLE;
    c->fillable = flags & ROW_COLUMN_FILLABLE;
    // Works out the column's number by walking the list. With two columns present, n starts at 1,
    // the loop makes it 2 and the last step 3.
    int n = 1;
    if (t->last_column) {
        t->last_column->next = c;
        for (RowTableColumn *p = t->first_column; p != t->last_column; p = p->next)
            n++;
        n++;
    } else {
        t->first_column = c;
    }
    t->last_column = c;
    return n;
}

// The record is copied in, so the caller keeps its own. If memory runs out the row is silently
// left out and the count does not change.
void Append_Table_Row(int table, const void *record)
{
    RowTable *t = Get_Row_Table(table);
    if (!t || !record)
        return;
    RowTableRow *row = new_row(t, record);
    if (row)
        link_after(t, t->last, row);
}

// Empties the table but keeps its columns, buttons, template and limit, so it can be filled anew.
void Clear_Table_Rows(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return;
    for (RowTableRow *row = t->first; row;) {
        // Read before the node is freed, since its next pointer is gone afterwards.
        RowTableRow *next = row->next;
        free_row(row);
        row = next;
    }
    t->first = t->last = t->cursor = nullptr;
    t->count = 0;
    // Pending requests hold row numbers, which would otherwise hit whatever rows are added next.
    t->row_to_delete = t->row_to_duplicate = 0;
}

int Get_Table_Row_Count(int table)
{
    const RowTable *t = Get_Row_Table(table);
    return t ? t->count : 0;
}

// Starts the walk that Get_Next_Table_Row continues. There is one cursor per table, so two nested
// walks over the same table would disturb each other. The result is the table's own record, not a
// copy, and ends with its row.
void *Get_First_Table_Row(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return nullptr;
    t->cursor = t->first;
    return t->cursor ? t->cursor->record : nullptr;
}

// Past the last row the cursor becomes null, and further calls keep returning null until
// Get_First_Table_Row starts over.
void *Get_Next_Table_Row(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t || !t->cursor)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->record : nullptr;
}

// Compares addresses, not contents: only a pointer got from this table is found, and a copy of a
// record gives 0.
int Get_Table_Row_Number(int table, const void *record)
{
    const RowTable *t = Get_Row_Table(table);
    if (!t || !record)
        return 0;
    int n = 1;
    for (const RowTableRow *row = t->first; row; row = row->next, n++)
        if (row->record == record)
            return n;
    return 0;
}

// Whether one more row may be offered; used for the append button as well. With a limit of 3, two
// rows give 1 and three rows give 0.
static int duplicates_offered(const RowTable *t)
{
    return !t->row_limit || t->count < t->row_limit;
}

// Adds the table's items to its area from the current rows. It does not clear the area first, so a
// caller showing the table again has to do that. The hot zones write into the table's request
// fields, which Handle_Row_Table_Requests reads.
void Show_Row_Table(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return;
    const int area = t->area, left = t->left_x;
    int y = t->top_y, n = 1;
    // With top_y 100 and row_height 30 the rows start at 100, 130, 160 and so on. The first row's
    // background begins 6 pixels higher.
    for (RowTableRow *row = t->first; row; row = row->next, n++, y += t->row_height) {
        (void)Add_Filled_Rect_to_View_Area(area, left, n == 1 ? y - 6 : y, t->right_x, y + t->row_height,
                                           light_grey);
        if (t->cell)
            t->cell(1, area, left, y, row->record);
        if (delete_offered(table, t, n, row)) {
            const int x1 = left + t->delete_button.x, y1 = y + t->delete_button.y;
            add_icon(area, &delete_icon, x1, y1);
            // A click stores the row number n in row_to_delete. Numbers start at 1, so 0 can mean
            // that nothing was clicked.
            add_zone(area, x1, y1, x1 + delete_icon.width - 1, y1 + delete_icon.height - 1, n, &t->row_to_delete,
                     "Zeile löschen");
        }
        if (t->duplicate_button.enabled) {
            const int x1 = left + t->duplicate_button.x, y1 = y + t->duplicate_button.y;
            // At the limit the icon stays visible in grey but gets no hot zone, so clicking it
            // requests nothing.
            if (!duplicates_offered(t)) {
                add_icon(area, &duplicate_grey_icon, x1, y1);
            } else {
                add_icon(area, &duplicate_icon, x1, y1);
                add_zone(area, x1, y1, x1 + duplicate_icon.width - 1, y1 + duplicate_icon.height - 1, n,
                         &t->row_to_duplicate, "Zeile duplizieren");
            }
        }
        if (t->numbers.enabled) {
            // Room for the longest int with its sign, the colon and the terminator.
            char text[16];
            std::snprintf(text, sizeof text, "%d:", n);
            (void)Add_Text_to_View_Area(area, left + t->numbers.x, y + t->numbers.y, text, 0x1000, dark_grey, 1);
        }
    }
    // The loop has left y just below the last row, or at top_y when there are no rows, so the
    // append strip takes the place of the next row.
    if (t->append_button.enabled && duplicates_offered(t)) {
        (void)Add_Filled_Rect_to_View_Area(area, left, y, t->right_x, y + t->row_height - 5, light_grey);
        const int x1 = left + t->append_button.x, y1 = y + t->append_button.y;
        add_icon(area, &append_icon, x1, y1);
        add_zone(area, x1, y1, x1 + append_icon.width - 1, y1 + append_icon.height - 1, 1, &t->append_request,
                 "neue Zeile anfügen");
    }
    int c = 1;
    for (RowTableColumn *col = t->first_column; col; col = col->next, c++) {
        // A column's place is the centre of its menu icon: at 28 by 16 pixels the icon starts 14
        // left of and 8 above it.
        const int x1 = col->x - menu_icon.width / 2, y1 = col->y - menu_icon.height / 2;
        add_icon(area, &menu_icon, x1, y1);
        add_zone(area, x1, y1, x1 + menu_icon.width - 1, y1 + menu_icon.height - 1, c, &t->clicked_column, nullptr);
    }
}

// Waits out the current press so that it is not taken for a new one. The loop depends on
// Get_Mouse_Event keeping M_LEFT up to date.
static void wait_release(void)
{
    while (M_LEFT)
        Get_Mouse_Event();
}

// The table must be a valid handle, as the slot is used unchecked; Handle_Row_Table_Requests has
// tested it before calling.
static void open_column_menu(int table, int column)
{
    const RowTableColumn *c = column_at(&tables[table], column);
    if (!c)
        return;
    static const HostMenuEntry sort_entries[2] = {
        {"aufsteigend", 1, Sort_Table_Column_Ascending, nullptr, 0},
        {"absteigend", 1, Sort_Table_Column_Descending, nullptr, 0},
    };
    // Built for each call because the enabled state depends on the column, while the sort submenu
    // is the same for all.
    const HostMenuEntry entries[2] = {
        {"Spalte sortieren", c->sortable ? 1 : 0, nullptr, sort_entries, 2},
        {"Spalte belegen", c->fillable ? 1 : 0, Fill_Table_Column, nullptr, 0},
    };
    const HostMenu menu = {2, entries};
    // The handlers take no arguments, so they learn their column from these two. They must be set
    // before the menu runs.
    menu_table = table;
    menu_column = column;
    (void)Menue_Manager(&menu); // a menu closed without a choice changes nothing
    menu_table = -1;
    menu_column = 0;
}

// A new row, a copy of the template (without one, zeroed), after the last.
static void append_template_row(RowTable *t)
{
    // When the allocation fails the table simply stays as it was.
    RowTableRow *row = new_row(t, t->template_row ? t->template_row->record : nullptr);
    if (row)
        link_after(t, t->last, row);
}

// The press is the second of a double click on the table's "+" (see
// last_append).
static int repeats_append(const RowTable *t)
{
    // The append conditions are tested again because the first click may have added the last row
    // the limit allows.
    return last_append.valid && Host_Press_Is_Double_Click() &&
           std::abs(M_XPOS - last_append.x) <= HOST_DOUBLE_CLICK_PIXELS &&
           std::abs(M_YPOS - last_append.y) <= HOST_DOUBLE_CLICK_PIXELS && t->append_button.enabled &&
           duplicates_offered(t);
}

// Serves at most one pending request, in the order delete, duplicate, append, column menu. Returns
// ROW_EDIT_ROWS when the set of rows may have changed, ROW_EDIT_CELL for a refused delete or a
// column menu, and -1 when nothing was pending or the handle is bad.
int Handle_Row_Table_Requests(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return -1;
    if (t->row_to_delete && t->delete_button.enabled) {
        const int number = t->row_to_delete;
        RowTableRow *row = row_at(t, number);
        // Cleared before the callbacks run, so that a refused delete is not asked again on the
        // next call.
        t->row_to_delete = 0;
        // The offer is checked once more because the record may have changed since the button was
        // shown.
        if (row && (!delete_offered(table, t, number, row) ||
                    (t->ask_delete && !t->ask_delete(table, number, row->record))))
            return ROW_EDIT_CELL;
        if (row) {
            unlink_row(t, row);
            free_row(row);
        }
        return ROW_EDIT_ROWS;
    }
    if (t->row_to_duplicate && t->duplicate_button.enabled) {
        RowTableRow *row = row_at(t, t->row_to_duplicate);
        t->row_to_duplicate = 0;
        // The copy goes directly below its original: duplicating row 2 makes a new row 3, and the
        // rows after it move up by one number.
        RowTableRow *copy = row ? new_row(t, row->record) : nullptr;
        if (copy)
            link_after(t, row, copy);
        return ROW_EDIT_ROWS;
    }
    if (t->append_request && t->append_button.enabled) {
        t->append_request = 0;
        append_template_row(t);
        last_append = AppendClick{1, M_XPOS, M_YPOS};
        return ROW_EDIT_ROWS;
    }
    if (t->clicked_column && t->first_column) {
        const int column = t->clicked_column;
        t->clicked_column = 0;
        open_column_menu(table, column);
        // Sorting or filling changes the records behind the cells, so the area is refreshed once
        // the menu has closed.
        Update_View_Area(t->area);
        return ROW_EDIT_CELL;
    }
    return -1;
}

// Handles one press on the table, including any moves between rows by arrow keys. After
// ROW_EDIT_ROWS the items in the area still show the old rows, so the caller has to rebuild them.
int Edit_Row_Table(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return ROW_EDIT_NOTHING;
    if (!M_LEFT) {
        Track_View_Area_Hover(t->area);
        // Tested a second time because a press may arrive during the hover tracking, and it should
        // be handled at once.
        if (!M_LEFT)
            return ROW_EDIT_NOTHING;
    }
    // Has to come before Edit_View_Area, which would give this press to the new row's buttons.
    // last_append stays valid, so a further press that passes the same test appends again.
    if (repeats_append(t)) {
        wait_release();
        append_template_row(t);
        return ROW_EDIT_ROWS;
    }
    last_append.valid = 0;
    // Goes round again only after an up or down key. Position and scroll origin are read anew each
    // time, as the step may have scrolled the area.
    for (;;) {
        int ax, ay, ox = 0, oy = 0, vw = 0, vh = 0;
        Get_View_Area_Position(t->area, &ax, &ay);
        Get_View_Area_Origin(t->area, &ox, &oy);
        Get_View_Area_Size(t->area, &vw, &vh);
        // Table places are turned into screen places by adding the area's position and taking off
        // its scroll origin: 200 + 10 - 30 puts the left edge at 180.
        const int x1 = ax + t->left_x - ox, x2 = ax + t->right_x - ox;
        // The 25 pixels above the first row take in the column menu icons, which exist only when
        // there are columns.
        const int y1 = ay + t->top_y - (t->first_column ? 25 : 0) - oy;
        // The append strip counts as one more row: three rows of 30 pixels plus the strip reach
        // 120 pixels below top_y.
        const int y2 = ay + t->top_y + (t->count + (t->append_button.enabled ? 1 : 0)) * t->row_height - oy;
        if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2)
            return ROW_EDIT_NOTHING;
        // Reset so that a key left over from an earlier edit is not mistaken for the one ending
        // this edit.
        LAST_SHEET_EDIT_KEY = 0;
        if (!Edit_View_Area(t->area)) {
            wait_release();
            return ROW_EDIT_CELL;
        }
        // Hot zones have only stored a number so far; the work is done here. The test relies on
        // the ROW_EDIT codes not being negative.
        const int r = Handle_Row_Table_Requests(table);
        if (r >= 0)
            return r;
        const int key = LAST_SHEET_EDIT_KEY;
        if (key == HOST_KEY_UP || key == HOST_KEY_DOWN) {
            // The row above or below; at the area's edge the area scrolls by
            // a row (as far as it goes). A changed cell handed off is taken
            // first: the field there waits for the caller. Else it opens now.
            const bool handoff = View_Area_Field_Handoff(t->area) && View_Area_Edit_Changed();
            const int step = key == HOST_KEY_UP ? -t->row_height : t->row_height;
            const int y = M_YPOS + step;
            // Setting M_LEFT and moving M_YPOS imitates a press in the neighbouring row, which the
            // next pass then edits like a real one.
            if (!handoff) {
                Open_Next_View_Area_Field_By_Key();
                M_LEFT = 1;
                M_YPOS = y;
            }
            // Stays 0 when nothing is scrolled, so that y - dy below is then just y.
            int dy = 0;
            // Going up scrolls when the target is within 9 pixels of the area's top and content
            // lies above it. Going down, with vh 200 and row_height 30, it scrolls once the target
            // is more than 180 below the top.
            if (key == HOST_KEY_UP ? y - ay <= 9 && oy > 0 : y - ay > vh - t->row_height + 10) {
                int dx = 0;
                dy = step;
                // dx and dy are passed by address and dy is read back, since the scroll may be
                // shorter than a row. If only 12 of 30 pixels were possible, the pointer is
                // shifted by 12 and still points at the same row.
                Scroll_View_Area_By(t->area, &dx, &dy);
                if (!handoff)
                    M_YPOS -= dy;
                Update_View_Area(t->area);
            }
            if (handoff) {
                Leave_View_Area_Field_Open(t->area, M_XPOS, y - dy);
                return ROW_EDIT_CELL;
            }
            // The next pass repeats the bounds test, so a step out of the table ends with
            // ROW_EDIT_NOTHING.
            continue;
        }
        return ROW_EDIT_CELL;
    }
}

static void free_columns(RowTable *t)
{
    for (RowTableColumn *c = t->first_column; c;) {
        RowTableColumn *next = c->next;
        Free_Block(__FILE__, __LINE__, "RowTableColumn", c);
        c = next;
    }
    t->first_column = t->last_column = nullptr;
}

// Frees rows, template and columns and gives the slot back. The view area's own items are not
// removed here.
void Delete_Row_Table(int table)
{
    RowTable *t = Get_Row_Table(table);
    if (!t)
        return;
    // Must run while in_use is still set, because it finds the table through Get_Row_Table. The
    // memset at the end clears that mark.
    Clear_Table_Rows(table);
    free_row(t->template_row);
    free_columns(t);
    std::memset(t, 0, sizeof *t);
}

void Delete_Row_Tables_of_View_Area(int area)
{
    // in_use has to be tested too: a cleared slot has area 0 and would otherwise match area 0.
    for (int i = 0; i < ROW_TABLE_SLOTS; i++)
        if (tables[i].in_use && tables[i].area == area)
            Delete_Row_Table(i);
}

// Copied bytewise because the offset need not be aligned for a double.
static double column_value(const RowTableRow *row, const RowTableColumn *c)
{
    double v;
    std::memcpy(&v, (const char *)row->record + c->offset, sizeof v);
    return v;
}

// a before b is out of order; a value that is not a number goes last.
static int out_of_order(double a, double b, int ascending)
{
    // Holds for both directions, so NaN values end up at the bottom either way. Two of them count
    // as in order.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && !std::isnan(b);
    // Strict comparison, so equal values are not swapped with each other.
    return ascending ? a > b : a < b;
}

// Swaps the records' contents, not the nodes: a record pointer held by a caller keeps its row but
// then shows other data. Rows with equal values may change order: 2A, 2B, 1C becomes 1C, 2B, 2A,
// as the first and last are exchanged. The time grows with the square of the row count.
void Sort_Row_Table_Column(int table, int column, int ascending)
{
    RowTable *t = Get_Row_Table(table);
    const RowTableColumn *c = t ? column_at(t, column) : nullptr;
    if (!c)
        return;
    void *buffer = Alloc_Block(__FILE__, __LINE__, "RowTableSwap", (size_t)t->row_size);
    // Without the swap buffer the rows are left unsorted.
    if (!buffer)
        return;
    for (RowTableRow *a = t->first; a; a = a->next)
        for (RowTableRow *b = a->next; b; b = b->next)
            if (out_of_order(column_value(a, c), column_value(b, c), ascending)) {
                std::memcpy(buffer, a->record, (size_t)t->row_size);
                std::memcpy(a->record, b->record, (size_t)t->row_size);
                std::memcpy(b->record, buffer, (size_t)t->row_size);
            }
    Free_Block(__FILE__, __LINE__, "RowTableSwap", buffer);
}

// Writes a series into one column. first and last are inclusive 1-based row numbers, ignored when
// whole is set. Rows 2 to 4 with start 10 and increment 0.5 get 10, 10.5 and 11.
void Fill_Row_Table_Column(int table, int column, int whole, double first, double last, double start,
                           double increment)
{
    RowTable *t = Get_Row_Table(table);
    const RowTableColumn *c = t ? column_at(t, column) : nullptr;
    if (!c)
        return;
    int k = 0, n = 1;
    for (RowTableRow *row = t->first; row; row = row->next, n++) {
        // Written as a negated range test so that a bound that is not a number selects no row.
        if (!whole && !(n >= first && n <= last))
            continue;
        // k counts the rows filled, not the row number, so the first row in the range gets start
        // itself. Multiplying avoids the rounding errors a running sum would pile up.
        const double v = start + k * increment;
        std::memcpy((char *)row->record + c->offset, &v, sizeof v);
        k++;
    }
}

// Menu handler: works on the column that open_column_menu has noted, and does nothing outside an
// open menu.
void Sort_Table_Column_Ascending(void)
{
    Sort_Row_Table_Column(menu_table, menu_column, 1);
}

void Sort_Table_Column_Descending(void)
{
    Sort_Row_Table_Column(menu_table, menu_column, 0);
}

void Fill_Table_Column(void)
{
    (void)Run_Table_Column_Fill_Dialog(menu_table, menu_column); // cancelled writes nothing
}

// --- the fill dialog ---

namespace {

// The page's options and fields work directly on these members by address, so the struct must live
// until the view area is deleted.
struct FillDialog {
    int option;      // 1 whole column, 2 rows first to last
    int rows_active; // enable of the two row fields
    double first, last, start, increment;
};

} // namespace

// The coordinates are those of the sheet; dx and dy take off the view area's offset in it. With 4
// and 34, a text at 21, 60 lands at 17, 26 in the area.
static void build_fill_page(int area, FillDialog *d, const char *format, int dx, int dy)
{
    Clear_View_Area(area);
    const int font = 0x1000;
    const int small = 4098;
    (void)Add_Text_to_View_Area(area, 21 - dx, 60 - dy, "anwenden auf", font, black, 0);
    (void)Add_Option_to_View_Area(area, 128 - dx, 61 - dy, "gesamte Spalte", font, black, 1, &d->option, nullptr);
    (void)Add_Option_to_View_Area(area, 128 - dx, 78 - dy, "Zeilenausschnitt", font, black, 2, &d->option, nullptr);
    (void)Add_Text_to_View_Area(area, 21 - dx, 104 - dy, "erste Zeile", font, black, 0);
    (void)Add_Text_to_View_Area(area, 168 - dx, 104 - dy, "letzte Zeile", font, black, 0);
    (void)Add_Float_to_View_Area(area, 90 - dx, 104 - dy, &d->first, "%5.0f", font, black, &d->rows_active);
    (void)Add_Float_to_View_Area(area, 237 - dx, 104 - dy, &d->last, "%5.0f", font, black, &d->rows_active);
    (void)Add_Text_to_View_Area(area, 21 - dx, 141 - dy, "Startwert", font, black, 0);
    (void)Add_Text_to_View_Area(area, 22 - dx, 153 - dy, "(für erste Zeile)", small, black, 0);
    (void)Add_Float_to_View_Area(area, 197 - dx, 146 - dy, &d->start, format, font, black, nullptr);
    (void)Add_Text_to_View_Area(area, 21 - dx, 173 - dy, "Inkrement", font, black, 0);
    (void)Add_Text_to_View_Area(area, 22 - dx, 185 - dy, "(Zuwachs für jede weitere Zeile)", small, black, 0);
    (void)Add_Float_to_View_Area(area, 197 - dx, 178 - dy, &d->increment, format, font, black, nullptr);
    Update_View_Area(area);
}

// Runs the dialog until it is accepted or cancelled. Returns 1 once the column has been filled, 0
// when cancelled, when there is no such column or when the sheet cannot be opened.
int Run_Table_Column_Fill_Dialog(int table, int column)
{
    RowTable *t = Get_Row_Table(table);
    const RowTableColumn *c = t ? column_at(t, column) : nullptr;
    if (!c)
        return 0;
    const int w = 326, h = 238;
    // The first dialog opens in the middle of the screen, later ones where the last was left.
    if (!fill_placed) {
        fill_cx = NPIXEL_X / 2;
        fill_cy = NPIXEL_Y / 2;
        fill_placed = 1;
    }
    int x1 = fill_cx - w / 2, y1 = fill_cy - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    // May move the corners, so everything below is placed from x1 and y1, not from the stored
    // centre.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1) < 0)
        return 0;
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    (void)Add_Single_Button_to_PS(x1 + 19, y1 + 210, 0, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    (void)Add_Help_to_PS(x1 + 152, y1 + 210, 0, 0, 0, "");
    (void)Add_Single_Button_to_PS(x1 + 285, y1 + 210, 0, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    // The texts, options and fields live in a view area over the sheet's
    // body; their places are the sheet's.
    const int ox = 4, oy = 34;
    // The escape area covers the same rectangle as the view area and reports code 20, which is how
    // a press in the body gets to Edit_View_Area in the loop.
    const int area = Add_View_Area_to_PS(x1 + ox, y1 + oy, x2 - 4, y1 + 200, 0, 0);
    (void)Add_Escape_Area_to_PS(x1 + ox, y1 + oy, x2 - 4, y1 + 200, 1, 20); // the handle is not needed
    Set_View_Area_Frameflag(area, 0);
    // Starts with the whole column, rows 1 to 1000, start 1 and increment 0. Accepted unchanged,
    // this writes 1 into every row.
    FillDialog d = {1, 0, 1.0, 1000.0, 1.0, 0.0};
    Activate_Prop_Sheet();
    msStCu(x1 + 27, y1 + 218);
    int result = 0;
    for (;;) {
        // Derived again before each rebuild, so choosing an option enables or disables the two row
        // fields at once.
        d.rows_active = d.option == 2;
        build_fill_page(area, &d, c->format, ox, oy);
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            result = 1;
            break;
        }
        if (code == 2 || code == 0)
            break;
        if (code == 20) {
            // The old bounds show which field was edited, and the other one follows it. With rows
            // 1 to 5, entering 8 as the first row makes the last 8 too; entering 0 as the last row
            // makes the first 0.
            const double first = d.first, last = d.last;
            if (Edit_View_Area(area) && d.first > d.last) {
                if (d.first != first)
                    d.last = d.first;
                else if (d.last != last)
                    d.first = d.last;
            }
        }
    }
    // Asked while the sheet still exists, so that the next dialog opens where the user has dragged
    // this one.
    int sdx = 0, sdy = 0;
    Inquire_Prop_Sheet_Displacement(&sdx, &sdy);
    fill_cx = (x1 + x2) / 2 + sdx;
    fill_cy = (y1 + y2) / 2 + sdy;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    // The records are written only now, after the dialog is gone, so cancelling has nothing to
    // undo.
    if (result)
        Fill_Row_Table_Column(table, column, d.option != 2, d.first, d.last, d.start, d.increment);
    return result;
}

// Frees all tables and returns this code to its starting state, including the place of the fill
// dialog.
void Reset_Row_Table_State(void)
{
    // The tables must be freed before tables_cleared is reset: the next Create_Row_Table wipes the
    // slots without freeing what they point to.
    for (int i = 0; i < ROW_TABLE_SLOTS; i++)
        if (tables[i].in_use)
            Delete_Row_Table(i);
    tables_cleared = 0;
    menu_table = -1;
    menu_column = 0;
    fill_cx = fill_cy = fill_placed = 0;
    last_append = AppendClick{};
}
