// The file-name sheet of the keyword files.
#include "material/keysheet.h"

#include "host/hostevent.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/ioli/ioliwrtpic.h"
#include "nad/nadio.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrstdio.h"

#include <cstring>

namespace {

enum { PATH_SIZE = 261, HALF_WIDTH = 215, HALF_HEIGHT_UP = 62, HALF_HEIGHT_DOWN = 61 };

struct KeywordSheetState {
    char path[PATH_SIZE];       // up to 260 characters, shown and edited without trailing blanks
    int cx, cy;                 // centre of the sheet
    int centre_set;
    NadReplace replace;         // a file opened for writing goes to a temporary file first
};

KeywordSheetState State;

void Copy_Path(char *dst, const char *src)
{
    Host_Copy_Text(dst, src, PATH_SIZE); // cut to the field; none: empty
}

// Trailing blanks of the path removed.
void Trim_Path(char *path)
{
    size_t n = std::strlen(path);
    while (n > 0 && path[n - 1] == ' ')
        path[--n] = '\0';
}

// The sheet's prompt, drawn onto the activated sheet (which paints its face
// first) with its corner at x1, y1.
void Draw_Sheet_Face(int x1, int y1)
{
    Draw_Funny_Text_to_PS(x1 + 11, y1 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 4096, 2);
}

// What the keys go over, in the order Tab goes: the name field, cancel and
// OK (and round to the field). The host's file dialog answers nobody in the
// window, so the sheet offers no browse button: the path is typed.
enum { KEY_FIELD, KEY_CANCEL, KEY_OK, KEY_STOPS };
const int Stop_Code[KEY_STOPS] = {KEYSHEET_TEXT, KEYSHEET_CANCEL, KEYSHEET_OK};

// The keys' place on the sheet: a button there is framed in black and
// answers Enter; on the field, the field is open and Enter takes OK.
struct KeyStop {
    int at = KEY_OK;
    int opening = 1;                        // the field as the sheet opened it, not left yet
    int text = -1;                          // the field's handle
    int x1 = 0, y1 = 0;                     // the sheet's corner as defined
    const int *dx = nullptr, *dy = nullptr; // and the user's displacement of it
};

// Frames the button at the stop (OK while the field is open) and shows the
// sheet again with the frame moved.
void Mark_Stop(KeyStop *k, int stop)
{
    k->at = stop;
    Set_Windows_OK_Button(stop == KEY_FIELD ? KEYSHEET_OK : Stop_Code[stop]);
    Activate_Prop_Sheet();
    Draw_Sheet_Face(k->x1 + *k->dx, k->y1 + *k->dy);
}

// The next code of the sheet: the one a key chose, or the editor's. Tab and
// Shift+Tab move to the next and the previous stop (the field opens there),
// Space presses the framed button; a field left with Enter takes OK, with
// Tab or Shift+Tab moves on from it. Esc in the field as the sheet opened
// it cancels the sheet (the old path back), as Esc does on the sheet.
int Next_Code(KeyStop *k, int code)
{
    for (;;) {
        if (code == KEYSHEET_TEXT) {
            const int opening = k->opening;
            k->opening = 0;
            switch (Host_Field_Exit_Key()) {
            case HOST_KEY_ENTER:
                return KEYSHEET_OK;
            case HOST_KEY_ESC:
                if (opening)
                    return KEYSHEET_CANCEL;
                return KEYSHEET_TEXT;
            case HOST_KEY_TAB:
                Mark_Stop(k, KEY_CANCEL);
                break;
            case HOST_KEY_SHIFT_TAB:
                Mark_Stop(k, KEY_OK);
                break;
            default: // Esc brought the old text back; a click elsewhere acts by itself
                return KEYSHEET_TEXT;
            }
            code = Edit_Prop_Sheet();
            continue;
        }
        if (code != KEYSHEET_KEYS)
            return code;
        const int key = M_LEFT ? -1 : hitkey(); // a click beside the elements, or a key
        if (key == HOST_KEY_TAB || key == HOST_KEY_SHIFT_TAB) {
            (void)getkey();
            const int stop = (k->at + (key == HOST_KEY_TAB ? 1 : KEY_STOPS - 1)) % KEY_STOPS;
            Mark_Stop(k, stop);
            code = stop == KEY_FIELD ? Host_Open_Text_Field(k->text) : Edit_Prop_Sheet();
            continue;
        }
        if (key == ' ' && k->at != KEY_FIELD) {
            (void)getkey();
            return Stop_Code[k->at];
        }
        if (key != -1)
            (void)getkey(); // nothing else of the sheet takes it
        code = Edit_Prop_Sheet();
    }
}

} // namespace

const char *Get_Keyword_File_Path(void)
{
    static char shown[PATH_SIZE];
    Copy_Path(shown, State.path);
    Trim_Path(shown);
    return shown;
}

void Set_Keyword_File_Path(const char *path)
{
    Copy_Path(State.path, path);
}

void Reset_Keyword_Sheet_State(void)
{
    memset(&State, 0, sizeof State);
}

void Get_Keyword_Sheet_Centre(int *x, int *y)
{
    if (x)
        *x = State.cx;
    if (y)
        *y = State.cy;
}

FILE *Open_Keyword_File(int mode)
{
    if (!State.centre_set) {
        State.cx = NPIXEL_X / 2;
        State.cy = NPIXEL_Y / 2;
        State.centre_set = 1;
    }
    const int old_buffering = pxBuff(-1);
    int x1 = State.cx - HALF_WIDTH, y1 = State.cy - HALF_HEIGHT_UP;
    int x2 = State.cx + HALF_WIDTH, y2 = State.cy + HALF_HEIGHT_DOWN;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    State.cx = x1 + HALF_WIDTH;
    State.cy = y1 + HALF_HEIGHT_UP;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1,
                          Format_Static_Text("DATEI ÖFFNEN ZUM %s", mode ? "SCHREIBEN" : "LESEN"), 5, 1)
        < 0) {
        pxBuff(old_buffering);
        return nullptr;
    }
    // The keys that no element takes (Tab, Space), below the title band,
    // which moves the sheet; the elements added after it are on top.
    const int keys = Add_Escape_Area_to_PS(x1 + 1, y1 + 31, x2 - 1, y2 - 1, 0, KEYSHEET_KEYS);
    Set_Escape_Area_to_KeyEvent(keys, 1);
    // The field holds the path alone: padded with blanks to its 260
    // characters it would be full, and refuse the first character typed.
    Trim_Path(State.path);
    int text = Add_Text_to_PS(x1 + 12, y1 + 59, State.path, PATH_SIZE, 45, KEYSHEET_TEXT);
    Set_Text_Button_to_ScrollMode(text, PATH_SIZE - 1);
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 95, 0, KEYSHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 394, y1 + 95, 0, KEYSHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Esc, and a host that is closed while the sheet waits, cancel; OK is
    // the default, framed, and Enter takes it.
    Set_Windows_Break_Button(KEYSHEET_CANCEL);
    Set_Windows_OK_Button(KEYSHEET_OK);
    Activate_Prop_Sheet();
    Draw_Sheet_Face(x1, y1);
    pxBuff(old_buffering);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    KeyStop stops;
    stops.text = text;
    stops.x1 = x1;
    stops.y1 = y1;
    stops.dx = &dx;
    stops.dy = &dy;

    FILE *f = nullptr;
    // The field opens with the sheet, its path selected: a path typed at
    // once replaces it, Enter takes it.
    Mark_Stop(&stops, KEY_FIELD);
    int code = Host_Open_Text_Field(text);
    for (;;) {
        code = Next_Code(&stops, code);
        Trim_Path(State.path);
        if (code == KEYSHEET_OK && !State.path[0]) {
            // No name is no file: said plainly, and the field open again.
            PrintMessage("Bitte geben Sie einen Dateinamen ein: das Feld ist leer.");
            Mark_Stop(&stops, KEY_FIELD);
            stops.opening = 1;
            code = Host_Open_Text_Field(text);
            continue;
        }
        if (code == KEYSHEET_CANCEL || code == KEYSHEET_OK || code <= 0) {
            State.cx += dx;
            State.cy += dy;
            if (code == KEYSHEET_OK) {
                f = mode ? Nad_Replace_Open(&State.replace, State.path) : Stdio_Fopen(State.path, "r");
                if (!f)
                    PrintMessage("Die Datei: %s kann nicht geöffnet werden.", State.path);
            }
            break;
        }
        code = Edit_Prop_Sheet();
    }
    Undefine_Prop_Sheet();
    return f;
}

int Close_Keyword_File(FILE *f, int ok)
{
    if (!f)
        return 0;
    if (f == State.replace.f)
        return Nad_Replace_Commit(&State.replace, ok);
    return std::fclose(f) == 0 && ok;
}
