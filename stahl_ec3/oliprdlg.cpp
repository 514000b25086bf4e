// The print-options dialog "Ausdrucksteuerung" and its preface editor.
#include "stahl_ec3/oliprdlg.h"

#include "host/hostenv.h"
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
    Add_Action_Button(area, 55, 47, "Vorbemerkungen", 0, &remarks_request);
    char lines[32];
    std::snprintf(lines, sizeof lines, preface_lines == 1 ? "(%d Zeile)" : "(%d Zeilen)", preface_lines);
    (void)Add_Text_to_View_Area(area, 175, 47, lines, NORMAL_FONT, black, 0);

    const auto toggle = [&](int y, const char *label, int *value) {
        (void)Add_Toggle_to_View_Area(area, 55, y, label, NORMAL_FONT, black, value, nullptr);
    };
    const auto option = [&](int x, int y, const char *label, int value, int *target) {
        (void)Add_Option_to_View_Area(area, x, y, label, NORMAL_FONT, black, value, target, nullptr);
    };
    toggle(69, "Grafik", &p->graphics);
    if (p->graphics) {
        (void)Add_Text_to_View_Area(area, 95, 69, "im Maßstab  1 :", NORMAL_FONT, black, 0);
        scale_before = p->sketch_scale;
        if (Add_Float_to_View_Area(area, 195, 69, &p->sketch_scale, "%5.1f", NORMAL_FONT, black, nullptr))
            Set_Last_Item_Callback(area, check_scale);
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
            if (detail_mode == 2 &&
                Add_Float_to_View_Area(area, 265, y, &detail_number, "%4.0f", NORMAL_FONT, black, nullptr))
                Set_Last_Item_Callback(area, clamp_number);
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
        if (Add_Float_to_View_Area(area, 190, y, &p->tolerance, "%4.1f", NORMAL_FONT, black, nullptr))
            Set_Last_Item_Callback(area, clamp_tolerance);
        (void)Add_Text_to_View_Area(area, 235, y, "%", NORMAL_FONT, black, 0);
    }
    Update_View_Area(area);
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
    const int cancel = Add_Single_Button_to_PS(x1 + 14, y2 - 29, 0, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    (void)Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, 0, 0, 0, "mv407_ausdruck");
    (void)Add_Single_Button_to_PS(x2 - 40, y2 - 29, 0, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(9);
    Set_Windows_OK_Button(8); // Enter takes the changes, as the OK button does
    const int area = Add_View_Area_to_PS(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);

    current = props;
    dialog_area = area;
    remarks_request = 0;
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
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            (void)Edit_View_Area(area); // the page is built anew either way
        } else if (code == 8) {
            confirmed = 1;
            break;
        } else if (code == 9 || code == 0) {
            break;
        }
    }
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
    centre_x = centre_y = placed = 0;
    comment_editor = nullptr;
}
