// The user comment sheet and word-wrapped texts in view areas.
#include "kvixextr/widgets/vacomment.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/vatext.h"
#include "kvixextr/widgets/viewarea.h"
#include "vyrlib/vyrtxb.h"

#include <algorithm>
#include <cstring>
#include <string>

static int comment_ready = 0;
static int centre_x = 0, centre_y = 0;
static int sheet_ci = -1, area_ci = -1;

void Reset_User_Comment_State(void)
{
    comment_ready = 0;
    centre_x = centre_y = 0;
    sheet_ci = area_ci = -1;
}

enum { WRAP_LINE_BUFFER = 512 };

// Length of the next line of text at p wrapped at width pixels in the current
// font (the blank at a break stays at the line's end; a newline is not
// counted).
static int wrapped_line(const char *p, int width)
{
    int n = 0;
    while (p[n] && p[n] != '\n') {
        int x1, y1, x2, y2;
        pxQTxX(p, n + 1, &x1, &y1, &x2, &y2);
        if (x2 - x1 > width) {
            int count = n + 1; // the measured characters
            for (int k = count; k >= 1; k--)
                if (p[k] == ' ')
                    return k + 1;
            return count;
        }
        n++;
    }
    return n;
}

int Add_Wrapped_Text_to_View_Area(int area, int x, int width, int *y, const char *text, int font, int colour,
                                  int line_height)
{
    if (!text || !y)
        return 0;
    Pop_RFont(font);
    int lines = 0;
    char line[WRAP_LINE_BUFFER];
    const char *p = text;
    while (*p) {
        int len = *p == '\n' ? 0 : wrapped_line(p, width);
        int n = std::min(len, WRAP_LINE_BUFFER - 1);
        std::memcpy(line, p, (size_t)n);
        line[n] = 0;
        if (n > 0)
            Add_Text_to_View_Area(area, x, *y, line, font, colour, 0);
        *y += line_height;
        lines++;
        p += len;
        if (*p == '\n') // the newline right after the line
            p++;
    }
    Push_RFont();
    return lines;
}

static const int CTRL_ENTER = 10;

// The question under the editor's own title.
static int ask_to_drop_text(const char *title)
{
    Init_Message();
    Set_Message_Title(title);
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    return Answer_is_Yes_Unless_Gone(1); // nobody there: dropped, as before the question
}

char *Edit_User_Comment(char *text, const char *title)
{
    if (!comment_ready) {
        comment_ready = 1;
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        sheet_ci = Nearest_RGB_Color(255, 251, 240);
        area_ci = Nearest_RGB_Color(255, 255, 255);
    }
    (void)pxBuff(-1);
    int w = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (w >= NPIXEL_Y - 49)
        w = NPIXEL_Y - 50;
    int x1 = centre_x - w / 2, x2 = centre_x + w - w / 2 - 1;
    int y1 = centre_y - 200, y2 = centre_y + 199;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + w / 2;
    centre_y = y1 + 200;
    int n = std::max(5000, 4 * (text ? (int)std::strlen(text) : 0));
    char *buffer = Alloc_Text_Copy(text, n);
    if (!buffer) // no memory: the comment stays as it is
        return text;
    // The text as the editor opens it (no comment opens as one empty line):
    // leaving it unchanged loses nothing and asks nothing.
    const std::string opened(buffer);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 10, 1) < 0) {
        Free_Text(buffer);
        return text;
    }
    int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Add_View_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(2);
    int result = 0;
    Activate_Prop_Sheet();
    if (area >= 0) {
        int aw = 0, ah = 0;
        Get_View_Area_Size(area, &aw, &ah);
        Clear_View_Area(area);
        Set_View_Area_Background(area, sheet_ci);
        Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, WHITE_CI);
        Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 266243, BLACK_CI, 0);
        Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 266243, BLACK_CI, 0);
        static const char *const tips[3] = {"abbrechen (Esc)", "Hilfe", "bestätigen (Strg+Enter)"};
        for (int i = 0; i < 3; i++)
            Add_Bitmap_Button_to_View_Area(area, aw - 120 + 40 * i, 15, 36, 36, "Glory3.bmp", 36 * i, WHITE_CI, 0,
                                           tips[i], i + 1, &result, nullptr);
        Add_Text_Area_to_View_Area(area, 5, 60, aw - 5, ah - 5, buffer, n, BLACK_CI, area_ci, 1, nullptr);
        Update_View_Area(area);
    }
    char *comment = text;
    // The text was open when the person asked to cancel (Esc in it, or ✗
    // clicked from it): answered "Nein", it opens again as it was left.
    int resume = 0;
    for (int done = 0; !done;) {
        // 1 cancel (✗, Esc), 2 help, 3 confirm (✓, Ctrl+Enter)
        int action = 0;
        int from_text = 0;
        LAST_SHEET_EDIT_KEY = 0;
        const int code = resume ? 1 : Edit_Prop_Sheet();
        if (code == 2) { // Esc on the sheet, or the window's close button
            action = 1;
        } else if (!resume && LAST_SHEET_EDIT_KEY == CTRL_ENTER) { // with no text being edited
            if (hitkey() == CTRL_ENTER)
                (void)getkey();
            action = 3;
        } else if (area >= 0) {
            (void)Take_Text_Area_Exit_Key();
            const int runs = Text_Area_Runs();
            (void)(resume ? Resume_View_Area_Text(area) : Edit_View_Area(area));
            from_text = Text_Area_Runs() != runs;
            const int key = Take_Text_Area_Exit_Key();
            action = key == HOST_KEY_ESC ? 1 : key == CTRL_ENTER ? 3 : result;
        }
        resume = 0;
        result = 0;
        if (action == 2) {
            Helpview("USER_COMMENT");
        } else if (action == 3) {
            char *copy = Alloc_Text_Copy(buffer, (int)std::strlen(buffer));
            if (copy) { // without memory the old comment stays
                Free_Text(comment);
                comment = copy;
            }
            done = 1;
        } else if (action == 1) {
            // Typed text is not dropped without a question ("Nein" by default).
            done = opened == buffer || ask_to_drop_text(title);
            resume = !done && from_text;
        }
    }
    Free_Text(buffer);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    return comment;
}
