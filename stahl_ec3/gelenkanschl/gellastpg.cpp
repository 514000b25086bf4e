// The load-table editor of the register page "Schnittgrößen im Gelenk".
#include "stahl_ec3/gelenkanschl/gellastpg.h"

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelimport.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int NORMAL_FONT = 0x1000;
const int HEADER_HEIGHT = 65;
const int LIST_BELOW_HEADER = 70;
const int LIST_INDENT = 5;

struct PageState {
    int list_a = -1;
    int list_b = -1;
    int active = -1;
    // The layout and place of list B when it was built.
    int sides = 0, hide_n = 0, hide_v = 0, vy = 0;
    int area = -1, left = 0, top = 0, right = 0;
    int enable = 1; // enables every field of the lists
    GelenklastenRequests requests{};
};

PageState page;

} // namespace

GelenklastenRequests *Get_Gelenklasten_Requests(void)
{
    return &page.requests;
}

int Get_Gelenklasten_Active_List(void) { return page.active; }
int Get_Gelenklasten_List_A(void) { return page.list_a; }
int Get_Gelenklasten_List_B(void) { return page.list_b; }

void Pad_Gelenklasten_Name(char *dst, const char *src)
{
    std::snprintf(dst, GELENKLASTEN_NAME_SIZE, "%-*.*s", GELENKLASTEN_NAME_WIDTH, GELENKLASTEN_NAME_WIDTH,
                  src ? src : "");
}

static int shows_vy(void)
{
    return !Get_Gelenklasten_Hide_Vy();
}

int Gelenklasten_Value_Columns_Width(int sides, int hide_n, int hide_v)
{
    int per_side = (hide_n ? 0 : 1) + (hide_v ? 0 : 1 + shows_vy());
    int shown = (sides == GELENKLASTEN_SIDES_BOTH) ? 2 : (sides == GELENKLASTEN_SIDES_RIGHT || sides == GELENKLASTEN_SIDES_LEFT);
    return GELENKLASTEN_NUMBER_COLUMN + GELENKLASTEN_VALUE_COLUMN * per_side * shown;
}

const char *Gelenklasten_Header_Picture(int sides, int hide_n, int hide_v, int *width)
{
    const int vy = shows_vy();
    const char *name = "";
    int w = vy ? 875 : 715; // the transverse-force columns widen the head
    switch (sides) {
    case GELENKLASTEN_SIDES_BOTH:
        name = vy ? "EC3_gelenkiglasten_x.bmp" : "EC3_gelenkiglasten.bmp";
        break;
    case GELENKLASTEN_SIDES_RIGHT:
        if (hide_n && !hide_v) {
            name = "EC3_gelenkiglasten_1a.bmp";
            w = 715;
        } else if (!hide_n && hide_v) {
            name = "EC3_gelenkiglasten_1b.bmp";
            w = 715;
        } else {
            name = vy ? "EC3_gelenkiglasten_1x.bmp" : "EC3_gelenkiglasten_1.bmp";
        }
        break;
    case GELENKLASTEN_SIDES_LEFT:
        name = vy ? "EC3_gelenkiglasten_2x.bmp" : "EC3_gelenkiglasten_2.bmp";
        break;
    default:
        w = 0;
        break;
    }
    if (width)
        *width = w;
    return name;
}

const char *Gelenklasten_Sketch_Picture(int sides, int picture_kind, int hide_n, int hide_v)
{
    static char name[64];
    const char *f = picture_kind == 3 ? "f" : "s";
    const char *x = shows_vy() ? "x" : "";
    switch (sides) {
    case GELENKLASTEN_SIDES_BOTH:
        std::snprintf(name, sizeof name, "EC3_gelenkiglasten_%s%s_pic.bmp", f, x);
        break;
    case GELENKLASTEN_SIDES_RIGHT:
        if (hide_n && !hide_v)
            std::snprintf(name, sizeof name, "EC3_gelenkiglasten_1a_pic.bmp");
        else if (!hide_n && hide_v)
            std::snprintf(name, sizeof name, "EC3_gelenkiglasten_1b_pic.bmp");
        else
            std::snprintf(name, sizeof name, "EC3_gelenkiglasten_%s1%s_pic.bmp", f, x);
        break;
    case GELENKLASTEN_SIDES_LEFT:
        std::snprintf(name, sizeof name, "EC3_gelenkiglasten_%s2%s_pic.bmp", f, x);
        break;
    default:
        name[0] = 0;
        break;
    }
    return name;
}

// --- the rows of a list ---

int Draw_Gelenklasten_Row(int area, int x, int y, GelenklastenListRow *row)
{
    if (!row)
        return 1;
    const int blue = Nearest_RGB_Color(0, 0, 255);
    const int grey = Nearest_RGB_Color(192, 192, 192);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int vy = shows_vy();
    const int fy = y + 10;
    int fx = x + GELENKLASTEN_NUMBER_COLUMN;
    auto field = [&](double *value, int colour) {
        // A force wider than the column's eight places (the file holds up to
        // ±1e7 kN, "-10000000" at most) is shown whole to the kN, never as
        // stars; it still fits its column. A force of whole newtons that
        // has a third decimal (from the file or an import) shows it where
        // it fits, so that the field shows the force the list prints.
        const bool third = Gelenkanschl_Load_Decimals(*value, 2) > 2 && std::snprintf(nullptr, 0, "%.3f", *value) <= 8;
        const char *format = third ? "%8.3f" : std::snprintf(nullptr, 0, "%.2f", *value) > 8 ? "%9.0f" : "%8.2f";
        (void)Add_Float_to_View_Area(area, fx, fy, value, format, NORMAL_FONT, colour, &page.enable);
        fx += GELENKLASTEN_VALUE_COLUMN;
    };
    auto side = [&](double *n, double *vz, double *vyv) {
        if (!row->hide_n)
            field(n, blue);
        if (!row->hide_v) {
            field(vz, blue);
            if (vy)
                field(vyv, std::fabs(*vz) < 0.01 ? grey : blue);
        }
    };
    if (row->sides == GELENKLASTEN_SIDES_BOTH || row->sides == GELENKLASTEN_SIDES_LEFT)
        side(&row->N2, &row->V2z, &row->V2y);
    if (row->sides == GELENKLASTEN_SIDES_BOTH || row->sides == GELENKLASTEN_SIDES_RIGHT)
        side(&row->N1, &row->V1z, &row->V1y);
    (void)Add_Text_Field_to_View_Area(area, fx, fy, row->name, NORMAL_FONT, black, &page.enable);
    return 1;
}

static void list_cell(int, int area, int left_x, int row_y, void *record)
{
    (void)Draw_Gelenklasten_Row(area, left_x, row_y, static_cast<GelenklastenListRow *>(record));
}

void Append_Gelenklasten_List_Row(int list, const GelenklastenListRow *row)
{
    const int before = Get_Table_Row_Count(list);
    Append_Table_Row(list, row);
    if (Get_Table_Row_Count(list) != before + 1)
        Abort_Session_No_Memory();
}

// The length of the row's name without its trailing blanks.
static int name_length(const GelenklastenListRow *r)
{
    int length = (int)strnlen(r->name, GELENKLASTEN_NAME_SIZE);
    while (length > 0 && r->name[length - 1] == ' ')
        length--;
    return length;
}

// A row without a name or a force.
static bool blank_row(const GelenklastenListRow *r)
{
    return name_length(r) == 0 && r->N1 == 0.0 && r->N2 == 0.0 && r->V1z == 0.0 && r->V2z == 0.0 && r->V1y == 0.0 &&
           r->V2y == 0.0;
}

// A row is deleted by one click on its small button, and there is no undo: a
// row that holds a force or a name is asked for first, "Nein" by default. A
// blank row goes at once: nothing is lost with it.
static int ask_delete_row(int, int number, const void *record)
{
    const auto *r = static_cast<const GelenklastenListRow *>(record);
    const int length = name_length(r);
    if (blank_row(r))
        return 1;
    char line[GELENKLASTEN_NAME_SIZE + 64];
    if (length > 0)
        std::snprintf(line, sizeof line, "Lastkombination %d «%.*s» löschen?", number, length, r->name);
    else
        std::snprintf(line, sizeof line, "Lastkombination %d löschen?", number);
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message(line);
    return Answer_is_Yes(0);
}

// The table holds one row at least (a table without rows is kept as one
// blank row, the row the imports fill first): its one row, while it is
// blank, has no delete button, which could only bring the same row back.
static int offer_delete_row(int table, int, const void *record)
{
    return Get_Table_Row_Count(table) > 1 || !blank_row(static_cast<const GelenklastenListRow *>(record));
}

int Create_Empty_Gelenklasten_List(int area, int top_y, int left_x, int right_x, int sides, int hide_n, int hide_v)
{
    const int list = Create_Row_Table(area, top_y, left_x, right_x, GELENKLASTEN_LIST_ROW_HEIGHT,
                                      (int)sizeof(GelenklastenListRow), list_cell);
    if (list < 0)
        return -1;
    GelenklastenListRow blank{};
    Pad_Gelenklasten_Name(blank.name, "");
    blank.sides = sides;
    blank.hide_n = hide_n;
    blank.hide_v = hide_v;
    Set_Row_Table_Template(list, &blank);
    if (!Get_Row_Table(list)->template_row)
        Abort_Session_No_Memory();
    Set_Row_Table_Button(list, ROW_BUTTON_NUMBERS, -3, 10);
    Set_Row_Table_Button(list, ROW_BUTTON_DELETE, 0, -2);
    Set_Row_Table_Delete_Question(list, ask_delete_row);
    Set_Row_Table_Delete_Offered(list, offer_delete_row);
    Set_Row_Table_Button(list, ROW_BUTTON_DUPLICATE, 19, -2);
    Set_Row_Table_Button(list, ROW_BUTTON_APPEND, 3, -2);
    return list;
}

// The page shows a force in kN, the table holds it in N. The quotient is the
// double nearest to the newtons' decimal shifted by three places (a factor of
// 0.001, which no double holds, gave 50.300000000000004 for 50300 N).
static double kilonewtons(double newtons)
{
    return newtons / 1000.0;
}

// The table's force of a page value: the stored force where the page still
// shows what was shown of it (a file opened and saved keeps its bytes, also
// where the product of the quotient does not give the stored value back), the
// whole newtons where the value is a decimal of three places (-8213.093 kN
// gives -8213093 N, where the product gave -8213093.000000001), else the
// product.
static double newtons(double kn, const double *stored)
{
    if (stored && kilonewtons(*stored) == kn)
        return *stored;
    const double product = kn * 1000.0;
    const double whole = std::nearbyint(product);
    if (whole != product && kilonewtons(whole) == kn)
        return whole;
    return product;
}

int Create_Gelenklasten_List(int area, int top_y, int left_x, int right_x, int count, const GelenklastenRow *rows,
                             int sides, int hide_n, int hide_v)
{
    const int list = Create_Empty_Gelenklasten_List(area, top_y, left_x, right_x, sides, hide_n, hide_v);
    if (list < 0 || !rows)
        return list;
    const GelenklastenListRow *blank = static_cast<const GelenklastenListRow *>(Get_Row_Table(list)->template_row->record);
    for (int i = 0; i < count; i++) {
        GelenklastenListRow row = *blank;
        Pad_Gelenklasten_Name(row.name, rows[i].name);
        row.N1 = kilonewtons(rows[i].N1);
        row.N2 = kilonewtons(rows[i].N2);
        row.V1z = kilonewtons(rows[i].V1z);
        row.V2z = kilonewtons(rows[i].V2z);
        row.V1y = kilonewtons(rows[i].V1y);
        row.V2y = kilonewtons(rows[i].V2y);
        Append_Gelenklasten_List_Row(list, &row);
    }
    return list;
}

static GelenklastenRow *alloc_rows(int n, int name_width)
{
    auto *rows = static_cast<GelenklastenRow *>(
        Alloc_Zeroed_Block(__FILE__, __LINE__, "GelenklastenRow", static_cast<size_t>(n), sizeof(GelenklastenRow)));
    if (!rows)
        Abort_Session_No_Memory();
    for (int i = 0; i < n; i++)
        Pad_Gelenklasten_Name(rows[i].name, "");
    if (name_width < GELENKLASTEN_NAME_WIDTH)
        for (int i = 0; i < n; i++)
            rows[i].name[name_width] = 0;
    return rows;
}

static void free_rows(GelenklastenRow *rows)
{
    if (rows)
        Free_Block(__FILE__, __LINE__, "GelenklastenRow", rows);
}

void Copy_List_To_Gelenklasten(int list, int *count, GelenklastenRow **rows, int n)
{
    if (!count || !rows)
        return;
    if (n < 0)
        n = Get_Table_Row_Count(list);
    if (n < 1)
        n = 1;
    GelenklastenRow *fresh = alloc_rows(n, GELENKLASTEN_NAME_WIDTH);
    int i = 0;
    for (auto *r = static_cast<GelenklastenListRow *>(Get_First_Table_Row(list)); r && i < n;
         r = static_cast<GelenklastenListRow *>(Get_Next_Table_Row(list)), i++) {
        std::snprintf(fresh[i].name, sizeof fresh[i].name, "%.*s", GELENKLASTEN_NAME_WIDTH, r->name);
        const GelenklastenRow *was = *rows && i < *count ? &(*rows)[i] : nullptr;
        fresh[i].N1 = newtons(r->N1, was ? &was->N1 : nullptr);
        fresh[i].V1z = newtons(r->V1z, was ? &was->V1z : nullptr);
        fresh[i].V1y = newtons(r->V1y, was ? &was->V1y : nullptr);
        fresh[i].N2 = newtons(r->N2, was ? &was->N2 : nullptr);
        fresh[i].V2z = newtons(r->V2z, was ? &was->V2z : nullptr);
        fresh[i].V2y = newtons(r->V2y, was ? &was->V2y : nullptr);
    }
    free_rows(*rows);
    *rows = fresh;
    *count = n;
}

// The other array of the table brought to n rows: its leading rows kept,
// new rows blank as a fresh table's (" ").
static void resize_rows(GelenklastenRow **rows, int old_count, int n)
{
    GelenklastenRow *fresh = alloc_rows(n, 1);
    for (int i = 0; i < n && i < old_count && *rows; i++)
        fresh[i] = (*rows)[i];
    free_rows(*rows);
    *rows = fresh;
}

static void delete_list(int *list)
{
    if (*list >= 0) {
        Delete_Row_Table(*list);
        if (page.active == *list)
            page.active = -1;
        *list = -1;
    }
}

// The list's edits back into its array (rows), the table's other array
// (kept) brought to as many rows, keeping its leading ones; the list deleted.
static void take_back_list(GelenklastenTable *table, int *list, GelenklastenRow **rows, GelenklastenRow **kept)
{
    const int old_count = table->count;
    int n = 0;
    Separate_Gelenklasten_Arrays(table); // each array is replaced on its own
    Copy_List_To_Gelenklasten(*list, &n, rows, -1);
    resize_rows(kept, old_count, n);
    table->count = n;
    delete_list(list);
}

// The limit a force field names when it refuses a text: the input file's.
static int force_limit_text(const ViewAreaItem *, char *text, int size)
{
    std::snprintf(text, (size_t)size, "eine Schnittgröße liegt innerhalb von ±%.0f kN",
                  GELENKLASTEN_MAX_FORCE * 0.001);
    return 1;
}

void Draw_Gelenklasten_Editor(GelenklastenTable *table, int sides, int picture_kind, int hide_n, int hide_v,
                              int area, int x, int *y, int width)
{
    (void)width; // the page's width; the list's width follows from its columns
    if (!table || !y)
        return;
    Set_View_Area_Number_Limit(area, force_limit_text);
    // The pictures have no transparent parts: a colour they never use is the key.
    const int key = Nearest_RGB_Color(255, 0, 255);
    int header_width = 0;
    const char *header = Gelenklasten_Header_Picture(sides, hide_n, hide_v, &header_width);
    if (header[0])
        (void)Add_Bitmap_to_View_Area(area, header, x, *y, x + header_width - 1, *y + HEADER_HEIGHT - 1, key);
    const char *sketch = Gelenklasten_Sketch_Picture(sides, picture_kind, hide_n, hide_v);
    if (sketch[0]) {
        // Each value column beyond the first moves the sketch right by its
        // width, so that a wider list (and what the page puts right of it)
        // never runs under it.
        const int columns = (Gelenklasten_Value_Columns_Width(sides, hide_n, hide_v) - GELENKLASTEN_NUMBER_COLUMN) /
                            GELENKLASTEN_VALUE_COLUMN;
        const int sx = 590 + GELENKLASTEN_VALUE_COLUMN * (columns > 1 ? columns - 1 : 0);
        (void)Add_Bitmap_to_View_Area(area, sketch, sx, 400, sx + 340, 630, key);
    }

    const int top = *y + LIST_BELOW_HEADER, left = x + LIST_INDENT;
    const int right = x + Gelenklasten_Value_Columns_Width(sides, hide_n, hide_v) + GELENKLASTEN_NAME_COLUMN;
    // The list of the array the calculation takes: list A for forces at the
    // reference point, else list B.
    const bool reference = table->mode == GELENKLASTEN_MODE_REFERENCE;
    int *const list = reference ? &page.list_a : &page.list_b;
    int *const other = reference ? &page.list_b : &page.list_a;
    GelenklastenRow **const rows = reference ? &table->rows_a : &table->rows_b;
    GelenklastenRow **const other_rows = reference ? &table->rows_b : &table->rows_a;
    if (*other >= 0) {
        // The mode changed: the other list's edits go back into its array,
        // this array keeps its rows.
        take_back_list(table, other, other_rows, rows);
    }
    if (*list >= 0 && Get_Row_Table(*list) && page.sides == sides && page.hide_n == hide_n &&
        page.hide_v == hide_v && page.vy == shows_vy() && page.area == area) {
        if (page.top != top || page.left != left) {
            Move_Row_Table(*list, top, left);
            page.top = top;
            page.left = left;
        }
        return;
    }
    if (*list >= 0) {
        // Another layout: the edits so far go back into the table first.
        take_back_list(table, list, rows, other_rows);
    }
    *list = Create_Gelenklasten_List(area, top, left, right, table->count, *rows, sides, hide_n, hide_v);
    if (*list < 0)
        return;
    Set_Table_Row_Limit(*list, GELENKLASTEN_MAX_ROWS);
    page.sides = sides;
    page.hide_n = hide_n;
    page.hide_v = hide_v;
    page.vy = shows_vy();
    page.area = area;
    page.top = top;
    page.left = left;
    page.right = right;
}

int Gelenklasten_Rows_Hold_Vy(const GelenklastenTable *table)
{
    const bool reference = table && table->mode == GELENKLASTEN_MODE_REFERENCE;
    const int list = reference ? page.list_a : page.list_b;
    if (list >= 0 && Get_Row_Table(list)) {
        for (auto *r = static_cast<GelenklastenListRow *>(Get_First_Table_Row(list)); r;
             r = static_cast<GelenklastenListRow *>(Get_Next_Table_Row(list)))
            if (Gelenkanschl_Force_Or_None(r->V1y * 1000.0) != 0.0)
                return 1;
        return 0;
    }
    const GelenklastenRow *rows = !table ? nullptr : reference ? table->rows_a : table->rows_b;
    for (int i = 0; rows && i < table->count; ++i)
        if (Gelenkanschl_Force_Or_None(rows[i].V1y) != 0.0)
            return 1;
    return 0;
}

static void activate(int list)
{
    if (list < 0)
        return;
    Show_Row_Table(list);
    page.active = list;
}

void Activate_Gelenklasten_List(void) { activate(page.list_b >= 0 ? page.list_b : page.list_a); }
void Activate_Gelenklasten_List_A(void) { activate(page.list_a); }

void Store_Gelenklasten_Lists(GelenklastenTable *table)
{
    if (!table || page.active < 0)
        return;
    int n = 0, other = 0;
    const int old_count = table->count;
    Separate_Gelenklasten_Arrays(table); // each array is replaced on its own
    // The other array as its list has it, or, without one, with its own rows
    // (the rows a file holds there are never lost unseen).
    auto take_other = [&](int list, GelenklastenRow **rows) {
        if (list >= 0 && Get_Row_Table(list))
            Copy_List_To_Gelenklasten(list, &other, rows, n);
        else
            resize_rows(rows, old_count, n);
    };
    if (page.active == page.list_b) {
        Copy_List_To_Gelenklasten(page.list_b, &n, &table->rows_b, -1);
        take_other(page.list_a, &table->rows_a);
    } else {
        Copy_List_To_Gelenklasten(page.list_a, &n, &table->rows_a, -1);
        take_other(page.list_b, &table->rows_b);
    }
    table->count = n;
    delete_list(&page.list_a);
    delete_list(&page.list_b);
    page.active = -1;
}

// The row cursor run through all rows once, as after every change of rows.
static void run_cursor(int list)
{
    for (void *r = Get_First_Table_Row(list); r; r = Get_Next_Table_Row(list)) {
    }
}

// "Tabelle löschen": the active list replaced by an empty one of its layout.
static void clear_active_list(void)
{
    const RowTable *t = Get_Row_Table(page.active);
    if (!t || !t->template_row)
        return;
    const GelenklastenListRow layout = *static_cast<const GelenklastenListRow *>(t->template_row->record);
    const int area = t->area, top = t->top_y, left = t->left_x, right = t->right_x;
    int *slot = page.active == page.list_b ? &page.list_b : &page.list_a;
    delete_list(slot);
    *slot = Create_Empty_Gelenklasten_List(area, top, left, right, layout.sides, layout.hide_n, layout.hide_v);
    if (*slot < 0)
        return;
    Set_Table_Row_Limit(*slot, GELENKLASTEN_MAX_ROWS);
    Show_Row_Table(*slot);
    page.active = *slot;
}

namespace {

// The rows of the active list as they were before the event: a typed force
// the input file could not hold is refused and the old one put back.
std::vector<GelenklastenListRow> rows_before;

void keep_rows_before(int list)
{
    rows_before.clear();
    for (auto *r = static_cast<GelenklastenListRow *>(Get_First_Table_Row(list)); r;
         r = static_cast<GelenklastenListRow *>(Get_Next_Table_Row(list)))
        rows_before.push_back(*r);
}

// A number as a person types it: without an exponent, without trailing
// zeros ("10000001", "-2.5").
const char *plain_number(double v, char *buf, size_t size)
{
    std::snprintf(buf, size, "%.6f", v);
    if (std::strchr(buf, '.')) {
        size_t n = std::strlen(buf);
        while (n > 0 && buf[n - 1] == '0')
            buf[--n] = '\0';
        if (n > 0 && buf[n - 1] == '.')
            buf[--n] = '\0';
    }
    return buf;
}

void refuse_forces_out_of_range(int list)
{
    static double GelenklastenListRow::*const forces[6] = {&GelenklastenListRow::N1,  &GelenklastenListRow::V1z,
                                                           &GelenklastenListRow::V1y, &GelenklastenListRow::N2,
                                                           &GelenklastenListRow::V2z, &GelenklastenListRow::V2y};
    const double limit = GELENKLASTEN_MAX_FORCE * 0.001; // kN on the page
    size_t i = 0;
    for (auto *r = static_cast<GelenklastenListRow *>(Get_First_Table_Row(list)); r;
         r = static_cast<GelenklastenListRow *>(Get_Next_Table_Row(list)), ++i)
        for (double GelenklastenListRow::*f : forces) {
            const double typed = r->*f;
            if (std::isfinite(typed) && std::fabs(typed) <= limit)
                continue;
            const double old = i < rows_before.size() ? rows_before[i].*f : 0.0;
            r->*f = std::isfinite(old) && std::fabs(old) <= limit ? old : 0.0;
            char number[400];
            Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
            PrintMessage("Zeile %d: Die Schnittgröße %s kN liegt außerhalb von ±%.0f kN.\n"
                         "Der bisherige Wert %.2f kN bleibt.",
                         (int)i + 1, plain_number(typed, number, sizeof number), limit, r->*f);
        }
}

} // namespace

int Handle_Gelenklasten_Event(void)
{
    if (page.active < 0)
        return 0;
    GelenklastenRequests &q = page.requests;
    if (q.import_component) {
        q.import_component = 0;
        // Its refusals and counts, wherever they are raised, under its name.
        Set_Message_Default_Title(GELENKLASTEN_IMPORT_COMPONENT_TITLE);
        const int imported = Import_Gelenklasten();
        Set_Message_Default_Title(nullptr);
        if (imported)
            run_cursor(page.active);
        return -1;
    }
    if (q.import_info) {
        q.import_info = 0;
        Show_Gelenklasten_Import_Info();
        return -1;
    }
    if (q.import_text) {
        q.import_text = 0;
        Set_Message_Default_Title(GELENKLASTEN_IMPORT_TEXT_TITLE);
        const int imported = Import_Gelenklasten_Text_File();
        Set_Message_Default_Title(nullptr);
        if (imported)
            run_cursor(page.active);
        return -1;
    }
    if (q.clear_table) {
        q.clear_table = 0;
        // The whole table at one click, without undo: asked first, no by default.
        Init_Message();
        Set_Message_Title("Nachfrage");
        Fill_Message("Alle Lastkombinationen löschen?");
        if (Answer_is_Yes(0))
            clear_active_list();
        return -1;
    }
    keep_rows_before(page.active);
    const int result = Edit_Row_Table(page.active);
    if (result == ROW_EDIT_CELL) {
        refuse_forces_out_of_range(page.active);
        run_cursor(page.active);
        return -1;
    }
    return result;
}

void Reset_Gelenklasten_Page_State(void)
{
    // The row tables themselves go with the row-table module's reset.
    page = PageState{};
    std::vector<GelenklastenListRow>().swap(rows_before);
}
