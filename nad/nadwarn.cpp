// The warning sheet for a set named by the input file that is not in the
// list, with the set brought into force instead.
#include "nad/nadwarn.h"

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"

#include <cstdio>

// Centre of the sheet, kept between calls; the screen centre the first time.
static int warn_cx = -1, warn_cy = -1;

void Reset_NAD_Warning_Position(void)
{
    warn_cx = warn_cy = -1;
}

// Codes of the sheet's elements.
enum { WARN_CODE_AREA = 1, WARN_CODE_OK = 2, WARN_CODE_SELECT = 3 };

static void draw_content(int x0, int y0, const char *requested, const char *in_force)
{
    static const struct {
        int y;
        const char *text;
    } lines[] = {
        {20, "Das mit dem Programm verknüpfte NAD"},
        {56, "kann nicht gefunden werden."},
        {79, "Um die Stabilität des Programms zu"},
        {95, "gewährleisten, wird auf das NAD"},
        {131, "umgeschaltet. Wenn Sie dies"},
        {147, "nicht wünschen, wählen Sie"},
        {163, "bitte ein anderes NAD aus."},
    };
    pxFgc(Nearest_RGB_Color(232, 232, 0));
    pxRect(x0 + 10, y0 + 27, x0 + 230, y0 + 42);
    pxRect(x0 + 10, y0 + 102, x0 + 230, y0 + 117);
    pxFgc(BLACK_CI);
    for (const auto &l : lines)
        Draw_Funny_Text_to_PS(x0 + 10, y0 + l.y, l.text, 0x41003, 0);
    Draw_Funny_Text_to_PS(x0 + 14, y0 + 38, requested, 0x11003, 0);
    Draw_Funny_Text_to_PS(x0 + 14, y0 + 113, in_force, 0x11003, 0);
}

int Show_NAD_Name_Warning(const char *requested, const char *in_force)
{
    if (!requested)
        requested = "";
    if (!in_force)
        in_force = "";
    if (Host_Get_Refresh_Mode()) {
        // no sheet, and nobody to choose: the switch is told in a box that
        // does not wait (logged and echoed on stderr)
        char line[2][200];
        std::snprintf(line[0], sizeof line[0], "Das mit dem Programm verknüpfte NAD «%.100s»", requested);
        std::snprintf(line[1], sizeof line[1], "kann nicht gefunden werden: gerechnet wird mit dem NAD «%.100s».",
                      in_force);
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message(line[0]);
        Fill_Message(line[1]);
        (void)Draw_Message();
        return 0;
    }
    if (warn_cx < 0) {
        warn_cx = NPIXEL_X / 2;
        warn_cy = NPIXEL_Y / 2;
    }
    int x1 = warn_cx - NAD_WARN_WIDTH / 2, x2 = x1 + NAD_WARN_WIDTH - 1;
    int y1 = warn_cy - 112, y2 = y1 + NAD_WARN_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    warn_cx = x1 + NAD_WARN_WIDTH / 2;
    warn_cy = y1 + 112;

    int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    int area = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y1 + NAD_WARN_TEXT_BOTTOM, 0, WARN_CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    // The content stands in the inner area (inset 10 px at the sides, 40 px
    // at the top); the buttons below it: "NAD" opens the selection dialog,
    // OK (also Enter and Esc) keeps the set now in force.
    int button =
        Add_Single_Button_to_PS(x1 + NAD_WARN_SELECT_X, y1 + NAD_WARN_BUTTON_Y, 0, WARN_CODE_SELECT, "NAD", nullptr, 0);
    Set_Comment_to_Button_PS(button, "Anwendungs-\ndokument\nauswählen");
    const int ok =
        Add_Single_Button_to_PS(x1 + NAD_WARN_OK_X, y1 + NAD_WARN_BUTTON_Y, 0, WARN_CODE_OK, "OK", nullptr, 0);
    Set_Windows_OK_Button(WARN_CODE_OK);
    Set_Windows_Break_Button(WARN_CODE_OK);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    draw_content(x1 + 10, y1 + 40, requested, in_force);

    // Events over the content area (code 1) change nothing; the button ends
    // the sheet and asks for the selection dialog, OK ends it.
    int pressed = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == WARN_CODE_OK || code == 0)
            break;
        if (code == WARN_CODE_SELECT) {
            pressed = 1;
            break;
        }
    }
    Undefine_Prop_Sheet();
    return pressed;
}
