// The small interactive pieces the pages and dialogs share: latched
// buttons, clamps, the end dialog, question boxes, the import notes.
#include "stahl_ec3/shelldlg.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"
#include "host/hostmsg.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/numeric.h"
#include "stahl_ec3/startup.h"
#include "vyrlib/vyrfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace {

// Addresses of the latched buttons' flags; a hot zone carries the place of
// its flag here (from 1) as its value.
enum { LATCH_SLOTS = 512 };
int *latch_flags[LATCH_SLOTS];
int latch_count = 0;
// The clicked cells, one per button kind.
int clicked_action = 0, clicked_work = 0, clicked_updown = 0, clicked_zone = 0;

const int BUTTON_CURSOR = 18;
const int NORMAL_FONT = 0x1000;
const int BOLD_FONT = 0x1000 | 0x10000;
const int SMALL_FONT = 4098;

// Remembered centres of the end dialog and the question box.
int end_cx = 0, end_cy = 0, end_placed = 0;
int box_cx = 0, box_cy = 0, box_placed = 0;
// The last question box was answered by a button or Enter.
int question_answered = 0;

int bar_colours_made = 0;
int bar_grey_light, bar_grey, bar_red, bar_green[10];

char import_help[128];
char exp_prefix[16];

} // namespace

static int black_colour(void)
{
    return Nearest_RGB_Color(0, 0, 0);
}

// The place of the flag in the latch table (from 1), 0 when the table is full.
static int latch_id(int *flag)
{
    for (int i = 0; i < latch_count; i++)
        if (latch_flags[i] == flag)
            return i + 1;
    if (latch_count >= LATCH_SLOTS)
        return 0;
    latch_flags[latch_count++] = flag;
    return latch_count;
}

static void zone_with_tooltip(int area, int x1, int y1, int x2, int y2, int value, int *cell, const char *tooltip)
{
    if (!Add_Hot_Zone_to_View_Area(area, x1, y1, x2, y2, value, cell))
        return;
    Set_Last_Item_Cursor(area, BUTTON_CURSOR);
    if (tooltip && *tooltip)
        Set_Last_Item_Tooltip(area, tooltip, NORMAL_FONT, black_colour(), 0);
}

// The picture, label and zone of an action or work button.
static void add_picture_button(int area, int x, int y, const char *bitmap, const char *label, int draw_label,
                               int *cell, int *flag)
{
    const int id = flag ? latch_id(flag) : 0;
    if (!id)
        return;
    if (*cell == id) {
        *flag = 1;
        *cell = 0;
    }
    const int white = Nearest_RGB_Color(255, 255, 255);
    (void)Add_Filled_Rect_to_View_Area(area, x - 20, y - 9, x - 7, y + 4, white);
    (void)Add_Bitmap_to_View_Area(area, bitmap, x - 20, y - 9, x - 7, y + 4, white);
    int right = x - 7;
    if (label && *label && draw_label) {
        (void)Add_Text_to_View_Area(area, x, y, label, NORMAL_FONT, black_colour(), 0);
        right += 6 * (int)std::strlen(label);
    }
    zone_with_tooltip(area, x - 20, y - 9, right, y + 4, id, cell, label);
}

void Add_Action_Button(int area, int x, int y, const char *label, int no_text, int *flag)
{
    add_picture_button(area, x, y, "act_but.bmp", label, !no_text, &clicked_action, flag);
}

void Add_Work_Button(int area, int x, int y, const char *label, int *flag)
{
    add_picture_button(area, x, y, "work_but.bmp", label, 1, &clicked_work, flag);
}

void Add_UpDown_Button(int area, int x, int y, int *flag)
{
    const int id = flag ? latch_id(flag) : 0;
    if (!id)
        return;
    // The upper half stores 2 id, the lower 2 id + 1.
    if (clicked_updown == 2 * id || clicked_updown == 2 * id + 1) {
        *flag = clicked_updown == 2 * id ? 1 : 2;
        clicked_updown = 0;
    }
    (void)Add_Bitmap_to_View_Area(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    zone_with_tooltip(area, x, y - 12, x + 15, y - 3, 2 * id, &clicked_updown, nullptr);
    zone_with_tooltip(area, x, y - 3, x + 15, y + 5, 2 * id + 1, &clicked_updown, nullptr);
}

void Add_Hot_Zone_Button(int area, int x1, int y1, int x2, int y2, const char *tooltip, int *flag)
{
    const int id = flag ? latch_id(flag) : 0;
    if (!id)
        return;
    if (clicked_zone == id) {
        *flag = 1;
        clicked_zone = 0;
    }
    zone_with_tooltip(area, x1, y1, x2, y2, id, &clicked_zone, tooltip);
}

// --- clamps ---

static double *clamp(double *value, double low, double high)
{
    if (!value)
        return value;
    if (std::isnan(*value) || *value < low)
        *value = low;
    else if (*value > high)
        *value = high;
    return value;
}

double *Clamp_Min_Zero(double *value)
{
    return clamp(value, 0.0, HUGE_VAL);
}

double *Clamp_Min_One(double *value)
{
    return clamp(value, 1.0, HUGE_VAL);
}

double *Clamp_Zero_One(double *value)
{
    return clamp(value, 0.0, 1.0);
}

double *Clamp_Absolute(double *value)
{
    if (value && std::isnan(*value))
        *value = 0.0;
    else if (value && *value < 0.0)
        *value = -*value;
    return value;
}

double *Clamp_Zero_Ten(double *value)
{
    return clamp(value, 0.0, 10.0);
}

// --- the end dialog and the question box ---

namespace {

// A dialog's sheet with its content view area, placed around a remembered
// centre.
struct DialogFrame {
    int x1, y1, x2, y2;
    int area;
};

} // namespace

// Defines the sheet of width x height whose top lies `above` pixels above the
// centre, kept on screen; the centre is placed at the screen's first.
static int define_dialog(DialogFrame *f, int *cx, int *cy, int *placed, int width, int height, int above,
                         const char *title)
{
    if (!*placed) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
        *placed = 1;
    }
    f->x1 = *cx - width / 2;
    f->y1 = *cy - above;
    f->x2 = f->x1 + width - 1;
    f->y2 = f->y1 + height - 1;
    Check_Prop_Sheet_Frames(&f->x1, &f->y1, &f->x2, &f->y2);
    f->area = -1;
    return Define_Prop_Sheet(f->x1, f->y1, f->x2, f->y2, 1, 1, title, 10, 1) >= 0;
}

// Remembers the centre moved by the user, frees the view area and removes
// the sheet.
static void close_dialog(const DialogFrame *f, int *cx, int *cy, int above)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *cx = (f->x1 + f->x2 + 1) / 2 + dx;
    *cy = f->y1 + above + dy;
    if (f->area >= 0)
        Delete_View_Area(f->area);
    Undefine_Prop_Sheet();
}

// The escape area (code 20; its handle) and the view area of the content.
static int add_content_area(DialogFrame *f, int width, int height, int slider)
{
    const int x1 = f->x1 + 10, y1 = f->y1 + 40;
    const int escape = Add_Escape_Area_to_PS(x1, y1, x1 + width + slider, y1 + height, 1, 20);
    f->area = Add_View_Area_to_PS(x1, y1, x1 + width + slider, y1 + height, 0, slider ? 1 : 0);
    return escape;
}

// The end dialog's options in their order on the page.
struct EndOption {
    int y;
    const char *label;
    const char *note; // the small line under it, or none
    int value;
};

// A key on the end dialog's options (the options in order, *choice the
// chosen one's value, *marked the index the keys' frame stands on): the
// arrows choose the next or the previous option, Tab and Shift+Tab move the
// frame, Space chooses the option it stands on; 0 for any other key (left
// to the sheet).
static int end_dialog_key(int key, const EndOption *options, int n, int *choice, int *marked)
{
    int at = *marked;
    if (at < 0)
        for (int i = 0; i < n; i++)
            if (options[i].value == *choice)
                at = i;
    switch (key) {
    case HOST_KEY_DOWN:
    case HOST_KEY_RIGHT:
    case HOST_KEY_UP:
    case HOST_KEY_LEFT: {
        const int step = key == HOST_KEY_DOWN || key == HOST_KEY_RIGHT ? 1 : n - 1;
        *marked = (at + step) % n;
        *choice = options[*marked].value;
        return 1;
    }
    case HOST_KEY_TAB:
    case HOST_KEY_SHIFT_TAB:
        *marked = (at + (key == HOST_KEY_TAB ? 1 : n - 1)) % n;
        return 1;
    case ' ':
        *marked = at;
        *choice = options[at].value;
        return 1;
    default:
        return 0;
    }
}

int Show_End_Dialog(void)
{
    const int wide = CurOb_Application_Number() == 166;
    int width = std::min(NPIXEL_X, 280) - 40;
    int height = wide ? 110 : 70;
    int sheet = wide ? 195 : 155;
    const int above = wide ? 97 : 77;
    int slider = 0;
    if (!(NPIXEL_Y - 104 > height)) {
        slider = 17;
        width -= 17;
        height = NPIXEL_Y - 105;
        sheet = NPIXEL_Y - 20;
    }
    DialogFrame f;
    if (!define_dialog(&f, &end_cx, &end_cy, &end_placed, width + slider + 20, sheet, above, "BEARBEITUNG BEENDEN"))
        return -1;
    (void)Add_Single_Button_to_PS(f.x1 + 30, f.y2 - 28, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    const int ok = Add_Single_Button_to_PS(f.x2 - 50, f.y2 - 28, 0, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    (void)Add_Help_to_PS((f.x1 + f.x2) / 2 - 10, f.y2 - 28, 0, 0, 0, "FINISH_BTN_000");
    Set_Windows_Break_Button(1);
    Set_Windows_OK_Button(2); // Enter confirms the choice, as OK does
    Move_Mouse_Cursor_to_Button_of_PS(ok, 10, 10);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    // The options are chosen by keys too, wherever the mouse is.
    Set_Escape_Area_to_KeyEvent(add_content_area(&f, width, height, slider), 1);
    static const EndOption wide_options[3] = {
        {38, "berechnen und speichern", "(Aktualisierung der Druckliste)", 1},
        {68, "speichern ohne zu rechnen", "(Druckliste wird nicht neu erstellt)", 2},
        {98, "nicht speichern", nullptr, 0}};
    static const EndOption options_of_two[2] = {{38, "speichern und beenden", nullptr, 1},
                                                {56, "beenden ohne zu speichern", nullptr, 0}};
    const EndOption *options = wide ? wide_options : options_of_two;
    const int n = wide ? 3 : 2;
    int choice = 1, marked = -1; // no frame until a key moves it
    Activate_Prop_Sheet();
    const int black = black_colour();
    int result = -1;
    for (;;) {
        Clear_View_Area(f.area);
        (void)Add_Text_to_View_Area(f.area, 20, 20, "Bearbeitungszustand", BOLD_FONT, black, 0);
        for (int i = 0; i < n; i++) {
            const EndOption &o = options[i];
            (void)Add_Option_to_View_Area(f.area, 40, o.y, o.label, NORMAL_FONT, black, o.value, &choice, nullptr);
            if (o.note)
                (void)Add_Text_to_View_Area(f.area, 40, o.y + 12, o.note, SMALL_FONT, black, 0);
            if (i == marked) { // the keys' frame round the label
                const int x1 = 37, x2 = 40 + View_Area_Text_Width_In_Font(o.label, NORMAL_FONT) + 2;
                const int y1 = o.y - 12, y2 = o.y + 4;
                (void)Add_Line_to_View_Area(f.area, x1, y1, x2, y1, black);
                (void)Add_Line_to_View_Area(f.area, x1, y2, x2, y2, black);
                (void)Add_Line_to_View_Area(f.area, x1, y1, x1, y2, black);
                (void)Add_Line_to_View_Area(f.area, x2, y1, x2, y2, black);
            }
        }
        Update_View_Area(f.area);
        const int code = Edit_Prop_Sheet();
        if (code == 2) {
            result = choice;
            break;
        }
        if (code == 1 || code == 0) // 0: the host has nobody to ask
            break;
        if (code != 20)
            continue;
        const int key = M_LEFT ? -1 : hitkey();
        if (key != -1) {
            (void)getkey(); // the dialog's, whatever it does
            (void)end_dialog_key(key, options, n, &choice, &marked);
        } else {
            (void)Edit_View_Area(f.area); // the page is built anew either way
            marked = -1; // a click chose: the keys start from its choice
        }
    }
    close_dialog(&f, &end_cx, &end_cy, above);
    return result;
}

int Question_Box_Answered(void)
{
    return question_answered;
}

int Show_Question_Box(int kind, int width, int height, const char *topic, void *user, QuestionBoxFct content)
{
    // The box fits what the window shows at once (a window lower than the
    // screen too): a content taller than that scrolls, and the box's buttons
    // stay within reach.
    int shown_w = 0, room_y = NPIXEL_Y;
    if (!Host_Window_Shown_Size(&shown_w, &room_y))
        room_y = NPIXEL_Y;
    width = std::min(width, NPIXEL_X - 40);
    int slider = 0;
    if (!(height < room_y - 104)) {
        slider = 17;
        width -= 17;
        height = room_y - 105;
    }
    const int sheet = height + 85;
    DialogFrame f;
    if (!define_dialog(&f, &box_cx, &box_cy, &box_placed, width + slider + 20, sheet, sheet / 2,
                       kind < 0 ? "Info" : "Nachfrage"))
        return 0;
    const int y = f.y2 - 28;
    const int cancel = Add_Single_Button_to_PS(f.x1 + 30, y, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = -1;
    if (kind == 0 || kind == 1)
        ok = Add_Single_Button_to_PS(f.x2 - 50, y, 0, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (topic)
        (void)Add_Help_to_PS((f.x1 + f.x2) / 2 - 10, y, 0, 0, 0, topic);
    // Esc leaves the box unanswered (3), as a click on cancel does not.
    Set_Windows_Break_Button(3);
    // Enter answers the default, the button the mouse goes onto (marked).
    Set_Windows_OK_Button(kind == 1 ? 2 : 1);
    Move_Mouse_Cursor_to_Button_of_PS(kind == 1 ? ok : cancel, 10, 10);
    (void)add_content_area(&f, width, height, slider); // the escape area needs no more
    Activate_Prop_Sheet();
    int result = 0;
    question_answered = 0;
    for (;;) {
        Clear_View_Area(f.area);
        int running = 20;
        if (content)
            content(f.area, 20, &running, user);
        Update_View_Area(f.area);
        const int code = Edit_Prop_Sheet();
        question_answered = code == 1 || code == 2;
        if (code == 2) {
            result = 1;
            break;
        }
        if (code == 1 || code == 0 || code == 3)
            break;
        if (code == 20)
            (void)Edit_View_Area(f.area); // the content is built anew either way
    }
    close_dialog(&f, &box_cx, &box_cy, sheet / 2);
    return result;
}

void Draw_Utilisation_Bar(int area, int x, int y, double value)
{
    if (!bar_colours_made) {
        static const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        bar_grey_light = Nearest_RGB_Color(220, 220, 220);
        bar_grey = Nearest_RGB_Color(120, 120, 120);
        bar_red = Nearest_RGB_Color(255, 0, 0);
        for (int i = 0; i < 10; i++)
            bar_green[i] = Nearest_RGB_Color(0, greens[i], 0);
        bar_colours_made = 1;
    }
    (void)Add_Filled_Rect_to_View_Area(area, x, y - 9, x + 100, y, bar_grey_light);
    (void)Add_Line_to_View_Area(area, x - 1, y - 10, x + 101, y - 10, bar_grey);
    (void)Add_Line_to_View_Area(area, x - 1, y + 1, x + 101, y + 1, bar_grey);
    (void)Add_Line_to_View_Area(area, x - 1, y - 10, x - 1, y + 1, bar_grey);
    (void)Add_Line_to_View_Area(area, x + 101, y - 10, x + 101, y + 1, bar_grey);
    if (!(value >= 0.0 && value <= 1.0)) {
        (void)Add_Filled_Rect_to_View_Area(area, x, y - 8, x + 100, y - 1, bar_red);
        (void)Add_Text_to_View_Area(area, x + 2, y - 2, "xxxxxxxxxxxx", NORMAL_FONT, WHITE_CI, 0);
        return;
    }
    const int end = x + Round_To_Int(100.0 * value);
    for (int i = 0; i < 10; i++)
        (void)Add_Line_to_View_Area(area, x, y - 9 + i, end, y - 9 + i, bar_green[i]);
}

const char *Get_Force_Import_Help(void)
{
    std::snprintf(import_help, sizeof import_help, "%s",
                  "Schnittgrößenimport aus\n7K-PELO² (2D-Rahmen)\n7K-TARV² (3D-Stabtragwerk)\n7K-BENTA "
                  "(Durchlaufträger)");
    return import_help;
}

// --- the import information file ---

const char *Get_EXP_Prefix(void)
{
    std::snprintf(exp_prefix, sizeof exp_prefix, "_%02d", Get_File_Number());
    return exp_prefix;
}

static const char *exp_suffix(void)
{
    static char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%s.EXP", Get_EXP_Prefix());
    return suffix;
}

FILE *Open_EXP_File(void)
{
    return Open_Prefixed_File(exp_suffix(), "r");
}

FILE *Open_Or_Delete_EXP_File(int del, int read)
{
    if (del) {
        (void)Remove_Prefixed_File(exp_suffix()); // a missing file is already gone
        return nullptr;
    }
    return Open_Prefixed_File(exp_suffix(), read ? "r" : "a+");
}

int Count_EXP_Lines(void)
{
    FILE *f = Open_EXP_File();
    if (!f)
        return 0;
    char piece[EXP_LINE_PIECE + 1];
    int n = 0;
    while (n < 0x7fffffff && std::fgets(piece, sizeof piece, f))
        n++;
    std::fclose(f);
    return n;
}

void Draw_EXP_Info(int area, int x, int *y, void *)
{
    if (!y)
        return;
    FILE *f = Open_EXP_File();
    if (!f)
        return;
    const int black = black_colour();
    (void)Add_Text_to_View_Area(area, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:",
                                NORMAL_FONT, black, 0);
    *y += 22;
    char piece[EXP_LINE_PIECE + 1];
    int n = 0;
    while (std::fgets(piece, sizeof piece, f)) {
        if (n == EXP_INFO_MAX_LINES) {
            (void)Add_Text_to_View_Area(area, x, *y, "(weitere Zeilen nicht angezeigt)", NORMAL_FONT, black, 0);
            *y += 18;
            break;
        }
        // Only the line break goes: a piece cut at its length keeps its end.
        size_t len = std::strlen(piece);
        while (len > 0 && (piece[len - 1] == '\n' || piece[len - 1] == '\r'))
            piece[--len] = 0;
        if (len > 0)
            (void)Add_Text_to_View_Area(area, x, *y, piece, NORMAL_FONT, black, 0);
        *y += 18;
        n++;
    }
    if (std::ferror(f)) {
        (void)Add_Text_to_View_Area(area, x, *y, "Lesefehler", NORMAL_FONT, black, 0);
        *y += 18;
    }
    std::fclose(f);
}

WriteResult Append_EXP_Import_Info(const char *component, const char *last_action, int cut_count,
                                   const char *const *labels, const char *const *texts, time_t when)
{
    FILE *f = Open_Or_Delete_EXP_File(0, 0);
    if (!f)
        return WRITE_FAILED;
    const auto text = [](const char *const *list, int i) { return list && list[i] ? list[i] : ""; };
    const int w = EXP_LINE_PIECE;
    int bad = std::fprintf(f, "VYR-Export-Bauteil: %.*s", w, component ? component : "") < 0;
    bad |= std::fprintf(f, " (letzte Aktion: %.*s)\n", w, last_action ? last_action : "") < 0;
    if (cut_count == 1) {
        bad |= std::fprintf(f, "Kontrollpunkt: %.*s\n", w, text(texts, 0)) < 0;
    } else if (cut_count > 1) {
        bad |= std::fprintf(f, "Kontrollpunkte:\n") < 0;
        for (int i = 0; i < cut_count; i++)
            bad |= std::fprintf(f, "%.*s: %.*s\n", w, text(labels, i), w, text(texts, i)) < 0;
    }
    struct tm t;
    if (!localtime_r(&when, &t))
        std::memset(&t, 0, sizeof t);
    bad |= std::fprintf(f, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.tm_mday, t.tm_mon + 1,
                        t.tm_year % 100, t.tm_hour, t.tm_min) < 0;
    bad |= std::fprintf(f, "----------------------\n") < 0;
    bad |= std::fclose(f) != 0;
    return bad ? WRITE_FAILED : WRITE_OK;
}

void Reset_Shell_Dialog_State(void)
{
    std::memset(latch_flags, 0, sizeof latch_flags);
    latch_count = 0;
    clicked_action = clicked_work = clicked_updown = clicked_zone = 0;
    end_cx = end_cy = end_placed = 0;
    box_cx = box_cy = box_placed = 0;
    question_answered = 0;
    bar_colours_made = 0;
}

std::vector<std::string> Read_Help_Topic(const char *file, const char *topic)
{
    std::vector<std::string> lines;
    if (!file || !topic || !*topic)
        return lines;
    std::ifstream in(file);
    const std::string head = std::string("[") + topic + "]";
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            if (inside)
                break;
            inside = line == head;
            continue;
        }
        if (!inside || (!line.empty() && line[0] == ';'))
            continue;
        std::string cp(line.size() + 1, '\0');
        cp.resize((size_t)Host_UTF8_To_CP850(line.c_str(), &cp[0], (int)cp.size()));
        lines.push_back(cp);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

namespace {

enum { HELP_LINE = 16, HELP_WIDTH = 640 };

void draw_help(int area, int x, int *y, void *user)
{
    const auto &lines = *static_cast<const std::vector<std::string> *>(user);
    const int black = black_colour();
    for (const std::string &line : lines) {
        const bool heading = line.rfind("# ", 0) == 0;
        if (!line.empty())
            (void)Add_Text_to_View_Area(area, x, *y, heading ? line.c_str() + 2 : line.c_str(),
                                        heading ? BOLD_FONT : NORMAL_FONT, black, 0);
        *y += HELP_LINE;
    }
}

} // namespace

int Show_Help_Topic(const char *file, const char *topic)
{
    std::vector<std::string> lines = Read_Help_Topic(file, topic);
    if (lines.empty())
        return 0;
    if (!Host_Window_Is_Open()) {
        // Headless nobody reads it: a box that waits for no one, its topic
        // in the log.
        Init_Message();
        Set_Message_Title("Hilfe");
        for (const std::string &line : lines)
            Fill_Message(line.rfind("# ", 0) == 0 ? line.c_str() + 2 : line.c_str());
        (void)Draw_Message();
        return 1;
    }
    int width = 0;
    for (const std::string &line : lines)
        width = std::max(width, View_Area_Text_Width_In_Font(line.c_str(), BOLD_FONT));
    (void)Show_Question_Box(-1, std::max((int)HELP_WIDTH, width + 40), (int)lines.size() * HELP_LINE + 20, nullptr, &lines,
                            draw_help);
    return 1;
}
