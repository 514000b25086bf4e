// The print-options dialog "Ausdrucksteuerung" and its preface editor.
#include "stahl_ec3/oliprdlg.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vacomment.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/shelldlg.h"
#include "vyrlib/vyrtxb.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// The dialog's state while it runs.
OliProps *current = nullptr;
int dialog_area = -1;
int remarks_request = 0; // set by the "Vorbemerkungen" button
int preface_lines = 0;
int detail_mode = 0;
double detail_number = 0.0;
double scale_before = 0.0; // the sketch scale as the dialog last showed it

int centre_x = 0, centre_y = 0, placed = 0;
OlipropsCommentFct comment_editor = nullptr;

// What the keys go over, in the order Tab goes: the page's button, boxes,
// options and fields as drawn, then cancel and OK. A stop is known by its
// kind, the value it sets and the value an option gives it, so that it
// keeps its place when the page is built anew.
enum StopKind { STOP_BUTTON, STOP_TOGGLE, STOP_OPTION, STOP_FIELD, STOP_CANCEL, STOP_OK };
struct KeyStop {
    int kind;
    const void *target;
    int value;
    int x1, y1, x2, y2; // the frame round it on the page (content pixels)
};
std::vector<KeyStop> stops;
// The stop the keys' frame stands on: none (kind -1) until a key moves it.
KeyStop marked{-1, nullptr, 0, 0, 0, 0, 0};

enum { CODE_OK = 8, CODE_CANCEL = 9 };

const int NORMAL_FONT = 0x1000;
const int BOLD_FONT = 0x1000 | 0x10000;

} // namespace

void Set_Oliprops_Comment_Editor(OlipropsCommentFct editor)
{
    comment_editor = editor;
}

void Split_Oliprops_Detail(int detail, int *mode, double *number)
{
    if (detail < 0) {
        *mode = 2;
        *number = -(double)detail;
        return;
    }
    *mode = detail ? 1 : 0;
    if (*number < 0.1)
        *number = 1.0;
}

int Join_Oliprops_Detail(int mode, double number)
{
    if (mode == 1)
        return 1;
    if (mode == 2)
        return -(int)(number + 0.1);
    return 0;
}

int Wrap_Oliprops_Preface(char *text)
{
    if (!text)
        return 0;
    char *start = text;
    for (char *end; (end = std::strchr(start, '\n'));) {
        if (end - start > OLIPROPS_PREFACE_LINE) {
            char *p = start + OLIPROPS_PREFACE_LINE - 1;
            while (p > start && *p != ' ')
                p--;
            if (*p == ' ') {
                *p = '\n';
                start = p + 1;
                continue;
            }
        }
        start = end + 1;
    }
    int n = 0;
    for (const char *p = text; *p; p++)
        n += *p == '\n';
    return n;
}

static int has_content(const char *text)
{
    for (const char *p = text; p && *p; p++)
        if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t')
            return 1;
    return 0;
}

int Edit_Oliprops_Preface(OliProps *props)
{
    if (!props)
        return 0;
    char *start = nullptr;
    const int length = props->preface ? (int)std::strlen(props->preface) : 0;
    if (length > 0 && !(start = Alloc_Text_Copy(props->preface, length)))
        return 0; // without memory for the copy the preface stays as it is
    Free_Oliprops(props);
    OlipropsCommentFct editor = comment_editor ? comment_editor : Edit_User_Comment;
    char *text = editor(start, "Vorbemerkungen");
    if (has_content(text))
        Set_Oliprops_Preface(props, text);
    Free_Text(text);
    return 1;
}

int Edit_Oliprops_Remarks(void)
{
    if (!current)
        return 0;
    int edited = 0;
    if (remarks_request) {
        remarks_request = 0;
        current->tabular_detail = Join_Oliprops_Detail(detail_mode, detail_number);
        edited = Edit_Oliprops_Preface(current);
        Split_Oliprops_Detail(current->tabular_detail, &detail_mode, &detail_number);
    }
    preface_lines = Wrap_Oliprops_Preface(current->preface);
    return edited;
}

// 0 lets each sketch choose its scale; a scale of its own goes from 1:1 to
// 1:50: a larger one draws a connection smaller than its labels (the field
// would show stars from 1:1000 on), a smaller one wider than the page. One
// outside is refused, and the value shown before stays.
static void check_scale(int, double *value)
{
    if (*value == 0.0 || (*value >= OLI_SKETCH_SCALE_MIN && *value <= OLI_SKETCH_SCALE_MAX))
        return;
    Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
    PrintMessage("Der Maßstab 1:%g ist für die Skizzen nicht verwendbar: erlaubt sind 1:%.0f bis 1:%.0f,\n"
                 "0 wählt den Maßstab jeder Skizze selbst. Der bisherige Wert bleibt.",
                 *value, OLI_SKETCH_SCALE_MIN, OLI_SKETCH_SCALE_MAX);
    *value = scale_before;
}

// The limit a field of the dialog names when it refuses a text that is no
// number: each its own.
static int field_limit_text(const ViewAreaItem *it, char *text, int size)
{
    if (!current || !it)
        return 0;
    if (it->number == &current->sketch_scale)
        std::snprintf(text, (size_t)size,
                      "der Maßstab ist 0 (jede Skizze wählt ihren eigenen) oder 1:%.0f bis 1:%.0f",
                      OLI_SKETCH_SCALE_MIN, OLI_SKETCH_SCALE_MAX);
    else if (it->number == &current->tolerance)
        std::snprintf(text, (size_t)size, "die Toleranz liegt zwischen 0 und 10 %%");
    else if (it->number == &detail_number)
        std::snprintf(text, (size_t)size, "die Nummer einer Lastkombination ist 1 oder mehr");
    else
        return 0;
    return 1;
}

static void clamp_number(int, double *value)
{
    (void)Clamp_Min_One(value); // changed in place
}

static void clamp_tolerance(int, double *value)
{
    (void)Clamp_Zero_Ten(value); // changed in place
}

static int in_list(int value, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == value)
            return 1;
    return 0;
}

void Draw_Oliprops_Dialog(void)
{
    if (!current || dialog_area < 0)
        return;
    const int area = dialog_area;
    OliProps *p = current;
    const int app = CurOb_Application_Number();
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int band = Nearest_RGB_Color(203, 248, 235);
    Clear_View_Area(area);
    Set_View_Area_Number_Limit(area, field_limit_text);

    (void)Add_Filled_Rect_to_View_Area(area, 10, 5, 340, 25, band);
    (void)Add_Text_to_View_Area(area, 35, 20, "Eingabeprotokoll", BOLD_FONT, black, 0);
    (void)Add_Filled_Rect_to_View_Area(area, 30, 33, 50, 52, Nearest_RGB_Color(255, 255, 196));
    stops.clear();
    Add_Action_Button(area, 55, 47, "Vorbemerkungen", 0, &remarks_request);
    stops.push_back({STOP_BUTTON, &remarks_request, 1, 55 - 23, 47 - 12,
                     55 + View_Area_Text_Width_In_Font("Vorbemerkungen", NORMAL_FONT) + 3, 47 + 6});
    char lines[32];
    std::snprintf(lines, sizeof lines, preface_lines == 1 ? "(%d Zeile)" : "(%d Zeilen)", preface_lines);
    (void)Add_Text_to_View_Area(area, 175, 47, lines, NORMAL_FONT, black, 0);

    const auto mark_stop = [&](int kind, const void *target, int value, int x, int y, const char *label) {
        stops.push_back({kind, target, value, x - 23, y - 13, x + View_Area_Text_Width_In_Font(label, NORMAL_FONT) + 3,
                         y + 5});
    };
    const auto toggle = [&](int y, const char *label, int *value) {
        if (Add_Toggle_to_View_Area(area, 55, y, label, NORMAL_FONT, black, value, nullptr))
            mark_stop(STOP_TOGGLE, value, 0, 55, y, label);
    };
    const auto option = [&](int x, int y, const char *label, int value, int *target) {
        if (Add_Option_to_View_Area(area, x, y, label, NORMAL_FONT, black, value, target, nullptr))
            mark_stop(STOP_OPTION, target, value, x, y, label);
    };
    const auto field = [&](int x, int y, double *value, const char *format, ViewAreaChangeFct check) {
        if (!Add_Float_to_View_Area(area, x, y, value, format, NORMAL_FONT, black, nullptr))
            return;
        Set_Last_Item_Callback(area, check);
        char shown[64];
        std::snprintf(shown, sizeof shown, format, *value);
        stops.push_back({STOP_FIELD, value, 0, x - 10, y - 16,
                         x + View_Area_Text_Width_In_Font(shown, NORMAL_FONT) + 10, y + 8});
    };
    toggle(69, "Grafik", &p->graphics);
    if (p->graphics) {
        (void)Add_Text_to_View_Area(area, 95, 69, "im Maßstab  1 :", NORMAL_FONT, black, 0);
        scale_before = p->sketch_scale;
        field(195, 69, &p->sketch_scale, "%5.1f", check_scale);
    }
    toggle(91, "Eingabeparameter", &p->input_data);
    if (app == 152)
        toggle(113, "Bemessungskräfte", &p->design_values);
    else
        toggle(113, "Materialsicherheitsbeiwerte", &p->partial_factors);
    toggle(135, "zusätzliche Informationen", &p->extra_info);
    toggle(157, "Parameter des nationalen Anhangs", &p->nad_parameters);
    toggle(179, "Vorschriften", &p->regulations);

    (void)Add_Filled_Rect_to_View_Area(area, 10, 196, 340, 216, band);
    (void)Add_Text_to_View_Area(area, 35, 211, "Ergebnisse", BOLD_FONT, black, 0);
    option(55, 238, "ausführlich", OLI_RESULTS_DETAILED, &p->results_mode);
    option(55, 256, "standard", OLI_RESULTS_STANDARD, &p->results_mode);
    option(55, 274, "minimal", OLI_RESULTS_MINIMAL, &p->results_mode);
    int y = 274;
    if (app == 162) {
        y += 18;
        option(55, y, "maßgebender Kerbpunkt", OLI_RESULTS_GOVERNING, &p->results_mode);
    } else if (app == 150) {
        // The typed connections start with the governing combination: the
        // choice is offered, so that one of the results options is selected.
        y += 18;
        option(55, y, "maßgebende Lastkombination", OLI_RESULTS_GOVERNING, &p->results_mode);
    } else if (!in_list(app, {150, 152})) {
        y += 18;
        option(55, y, "tabellarisch", OLI_RESULTS_TABULAR, &p->results_mode);
        if (p->results_mode == OLI_RESULTS_TABULAR) {
            y += 18;
            option(75, y, "maßgebende Lastkombination detailliert", 1, &detail_mode);
            y += 18;
            option(75, y, "Lastkombination detailliert: Nr.", 2, &detail_mode);
            if (detail_mode == 2)
                field(265, y, &detail_number, "%4.0f", clamp_number);
            y += 18;
            option(75, y, "keine detaillierte Ausgabe", 0, &detail_mode);
        }
        y += 18;
        option(55, y, "maßgebende Lastkombination", OLI_RESULTS_GOVERNING, &p->results_mode);
    }

    y += 27;
    if (in_list(app, {164, 166, 180})) {
        toggle(y, "optimierte Tabelle (FEM-Ergebnisse)", &p->design_values);
        y += 22;
    } else if (in_list(app, {153, 154, 155, 157, 158, 161, 168})) {
        toggle(y, "Bemessungsgrößen", &p->design_values);
        y += 22;
    }
    toggle(y, "Zwischenergebnisse", &p->intermediate_results);
    y += 22;
    toggle(y, "Erläuterungsskizzen", &p->explanatory_sketches);
    y += 22;
    toggle(y, "Abschnittsnummerierung unterdrücken", &p->no_numbering);
    y += 22;
    if (!in_list(app, {150, 152})) {
        y += 5;
        (void)Add_Text_to_View_Area(area, 35, y, "Toleranz im Endergebnis", NORMAL_FONT, black, 0);
        field(190, y, &p->tolerance, "%4.1f", clamp_tolerance);
        (void)Add_Text_to_View_Area(area, 235, y, "%", NORMAL_FONT, black, 0);
    }
    stops.push_back({STOP_CANCEL, nullptr, 0, 0, 0, 0, 0});
    stops.push_back({STOP_OK, nullptr, 0, 0, 0, 0, 0});
    // The keys' frame round the stop it stands on (the sheet frames its own
    // buttons).
    for (const KeyStop &k : stops)
        if (k.kind == marked.kind && k.target == marked.target && k.value == marked.value && k.x2 > k.x1) {
            (void)Add_Line_to_View_Area(area, k.x1, k.y1, k.x2, k.y1, black);
            (void)Add_Line_to_View_Area(area, k.x1, k.y2, k.x2, k.y2, black);
            (void)Add_Line_to_View_Area(area, k.x1, k.y1, k.x1, k.y2, black);
            (void)Add_Line_to_View_Area(area, k.x2, k.y1, k.x2, k.y2, black);
        }
    Update_View_Area(area);
}

// The index of the marked stop among the page's, -1 when it has none.
static int marked_index(void)
{
    for (size_t i = 0; i < stops.size(); i++)
        if (stops[i].kind == marked.kind && stops[i].target == marked.target && stops[i].value == marked.value)
            return (int)i;
    return -1;
}

// The frame put on stop i: a button of the sheet framed there is the one
// Enter presses (else OK), shown at once.
static void mark(int i)
{
    const int was = marked.kind;
    marked = stops[(size_t)i];
    if (was == STOP_CANCEL || marked.kind == STOP_CANCEL) {
        Set_Windows_OK_Button(marked.kind == STOP_CANCEL ? CODE_CANCEL : CODE_OK);
        Activate_Prop_Sheet();
    }
}

static void field_left(int area);

// Opens the field of the marked stop as a key opens one (its text selected,
// typing replaces it).
static void open_marked_field(int area)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, ox = 0, oy = 0;
    View_Area_Screen_Rect(area, &x1, &y1, &x2, &y2);
    Get_View_Area_Origin(area, &ox, &oy);
    M_XPOS = x1 + marked.x1 + 10 - ox + 1;
    M_YPOS = y1 + marked.y1 + 16 - oy - 4;
    Open_Next_View_Area_Field_By_Key();
    (void)Edit_View_Area(area);
    field_left(area);
}

// A key on the dialog (none of its fields open): Tab and Shift+Tab move the
// frame over the stops (a field opens there), Space presses the framed
// button, turns the framed box or chooses the framed option, the arrows
// choose the next or the previous option of the framed one's group (round);
// any other key goes nowhere. The sheet's code a key pressed (cancel, OK),
// else 0.
static int dialog_key(int area, int key)
{
    const int n = (int)stops.size();
    int at = marked_index();
    switch (key) {
    case HOST_KEY_TAB:
    case HOST_KEY_SHIFT_TAB:
        at = at < 0 ? (key == HOST_KEY_TAB ? 0 : n - 1) : (at + (key == HOST_KEY_TAB ? 1 : n - 1)) % n;
        mark(at);
        if (marked.kind == STOP_FIELD)
            open_marked_field(area);
        return 0;
    case ' ':
        if (at < 0)
            return 0;
        switch (marked.kind) {
        case STOP_BUTTON:
            *static_cast<int *>(const_cast<void *>(marked.target)) = 1;
            return 0;
        case STOP_TOGGLE: {
            int *value = static_cast<int *>(const_cast<void *>(marked.target));
            *value = *value == 0 ? 1 : 0;
            return 0;
        }
        case STOP_OPTION:
            *static_cast<int *>(const_cast<void *>(marked.target)) = marked.value;
            return 0;
        case STOP_FIELD:
            open_marked_field(area);
            return 0;
        case STOP_CANCEL:
            return CODE_CANCEL;
        default:
            return CODE_OK;
        }
    case HOST_KEY_UP:
    case HOST_KEY_DOWN:
    case HOST_KEY_LEFT:
    case HOST_KEY_RIGHT: {
        if (at < 0 || marked.kind != STOP_OPTION)
            return 0;
        const int step = key == HOST_KEY_DOWN || key == HOST_KEY_RIGHT ? 1 : n - 1;
        for (int i = (at + step) % n; i != at; i = (i + step) % n)
            if (stops[(size_t)i].kind == STOP_OPTION && stops[(size_t)i].target == marked.target) {
                mark(i);
                *static_cast<int *>(const_cast<void *>(marked.target)) = marked.value;
                break;
            }
        return 0;
    }
    default:
        return 0;
    }
}

// After Edit_View_Area: a field it left by Tab or Shift+Tab hands the frame
// to the stop after or before it (a field there opens in turn).
static void field_left(int area)
{
    const ViewAreaItem *it = View_Area_Last_Field();
    const int key = Host_Field_Exit_Key();
    if (!it || (key != HOST_KEY_TAB && key != HOST_KEY_SHIFT_TAB))
        return;
    marked = {STOP_FIELD, it->number, 0, 0, 0, 0, 0};
    if (marked_index() < 0)
        return;
    Draw_Oliprops_Dialog(); // the value taken, the page as it is now
    (void)dialog_key(area, key);
}

int Edit_Oliprops(OliProps *props)
{
    if (!props)
        return 0;
    OliProps before{};
    Copy_Oliprops(props, &before);
    if (!placed) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        placed = 1;
    }
    int x1 = centre_x - 185, y1 = centre_y - 292, x2 = centre_x + 184, y2 = centre_y + 292;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + 185;
    centre_y = y1 + 292;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 10, 1) < 0) {
        Free_Oliprops(&before);
        return 0;
    }
    const int cancel =
        Add_Single_Button_to_PS(x1 + 14, y2 - 29, 0, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    (void)Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, 0, 0, 0, "mv407_ausdruck");
    (void)Add_Single_Button_to_PS(x2 - 40, y2 - 29, 0, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_Windows_OK_Button(CODE_OK); // Enter takes the changes, as the OK button does
    const int area = Add_View_Area_to_PS(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    // The keys reach the dialog wherever the mouse is; its own Tab order
    // goes over the fields too.
    Set_Escape_Area_to_KeyEvent(escape, 1);
    Set_View_Area_Own_Tab_Order(area);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);

    current = props;
    dialog_area = area;
    remarks_request = 0;
    marked = {-1, nullptr, 0, 0, 0, 0, 0};
    Split_Oliprops_Detail(props->tabular_detail, &detail_mode, &detail_number);
    (void)Edit_Oliprops_Remarks(); // counts the lines; nothing was asked for yet
    Activate_Prop_Sheet();
    int confirmed = 0;
    for (;;) {
        Draw_Oliprops_Dialog();
        if (Edit_Oliprops_Remarks()) {
            // A preface confirmed in its own editor stays, whatever the
            // dialog's answer (its editor's cancel gave the old one back).
            Set_Oliprops_Preface(&before, props->preface);
            Draw_Oliprops_Dialog();
        }
        int code = Edit_Prop_Sheet();
        if (code == 1) {
            const int key = M_LEFT ? -1 : hitkey(); // a key, or the mouse on the page
            if (key != -1) {
                (void)getkey(); // the dialog's, whatever it does
                if (const int pressed = dialog_key(area, key))
                    code = pressed;
            } else {
                (void)Edit_View_Area(area); // the page is built anew either way
                field_left(area);
            }
        }
        if (code == CODE_OK) {
            confirmed = 1;
            break;
        }
        if (code == CODE_CANCEL || code == 0)
            break;
    }
    Set_View_Area_Own_Tab_Order(-1);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x += dx;
    centre_y += dy;
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    props->tabular_detail = Join_Oliprops_Detail(detail_mode, detail_number);
    if (!confirmed)
        Copy_Oliprops(&before, props);
    Free_Oliprops(&before);
    current = nullptr;
    dialog_area = -1;
    return 0;
}

void Reset_Oliprops_Dialog_State(void)
{
    current = nullptr;
    dialog_area = -1;
    remarks_request = 0;
    preface_lines = 0;
    detail_mode = 0;
    detail_number = 0.0;
    scale_before = 0.0;
    stops.clear();
    marked = {-1, nullptr, 0, 0, 0, 0, 0};
    centre_x = centre_y = placed = 0;
    comment_editor = nullptr;
}
