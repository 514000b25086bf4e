// The file-name sheet of the keyword files.
#include "material/keysheet.h"

#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "itools/ioli/ioliwrtpic.h"
#include "nad/nadio.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrstdio.h"

#include <cstring>

namespace {

enum { PATH_SIZE = 261, HALF_WIDTH = 215, HALF_HEIGHT_UP = 62, HALF_HEIGHT_DOWN = 61 };

struct KeywordSheetState {
    char path[PATH_SIZE];       // up to 260 characters, shown and edited without trailing blanks
    char directory[PATH_SIZE];  // drive and folder of the last file picked with the browse dialog
    VEZFileBlock dialog;
    int dialog_ready;
    int cx, cy;                 // centre of the sheet
    int centre_set;
    NadReplace replace;         // a file opened for writing goes to a temporary file first
};

KeywordSheetState State;

// The browse button is a blank raster of 21 x 19 pixels with the bitmap on it.
unsigned char Blank_Raster[3 * 19];
ButtonSymbol Blank_Button = {21, 19, 3, Blank_Raster};

const char *Dialog_Title = "Dateiname";
const char *Dialog_Filter = "alle Dateien (*.*)";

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

void Browse(int mode)
{
    const int flags = mode ? 8196 : 4105;
    if (!State.dialog_ready) {
        InitVEZGetFileNameEx(&State.dialog, flags, Dialog_Title, "C:\\", Dialog_Filter, 0, 0, 0, PATH_SIZE);
        State.dialog_ready = 1;
    }
    State.dialog.flags = flags;
    if (VEZGetFileNameEx(&State.dialog) == 0) {
        Copy_Path(State.path, State.dialog.result);
        char drive[PATH_SIZE] = "", dir[PATH_SIZE] = "", name[PATH_SIZE], ext[PATH_SIZE];
        _splitpath(State.path, drive, dir, name, ext);
        char folder[2 * PATH_SIZE];
        std::snprintf(folder, sizeof folder, "%s%s", drive, dir);
        Copy_Path(State.directory, folder);
        InitVEZGetFileNameEx(&State.dialog, flags, Dialog_Title, State.directory, Dialog_Filter, 0, 0, 0, PATH_SIZE);
    }
    Trim_Path(State.path);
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
    // The field holds the path alone: padded with blanks to its 260
    // characters it would be full, and refuse the first character typed.
    Trim_Path(State.path);
    int text = Add_Text_to_PS(x1 + 12, y1 + 59, State.path, PATH_SIZE, 45, KEYSHEET_TEXT);
    Set_Text_Button_to_ScrollMode(text, PATH_SIZE - 1);
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 95, 0, KEYSHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 394, y1 + 95, 0, KEYSHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int browse = Add_Single_Button_to_PS(x1 + 394, y1 + 59, 0, KEYSHEET_BROWSE, nullptr, &Blank_Button, 0);
    Change_Action_State_PS(browse, 0);
    Reset_Button_Frame(browse);
    Snap_Colored_Layout_of_Single_Button(browse);
    // Esc, and a host that is closed while the sheet waits, cancel.
    Set_Windows_Break_Button(KEYSHEET_CANCEL);
    Activate_Prop_Sheet();
    // Drawn onto the activated sheet, which paints its face first.
    Draw_Funny_Text_to_PS(x1 + 11, y1 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 4096, 2);
    pxDrawTransparentDIB("expl_but.bmp", x1 + 397, y1 + 61, x1 + 414, y1 + 78, 0, 0, 255, 255, 255);
    pxBuff(old_buffering);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    FILE *f = nullptr;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == KEYSHEET_TEXT) {
            Trim_Path(State.path);
        } else if (code == KEYSHEET_BROWSE) {
            Browse(mode);
        } else if (code == KEYSHEET_CANCEL || code == KEYSHEET_OK || code <= 0) {
            State.cx += dx;
            State.cy += dy;
            Trim_Path(State.path);
            if (code == KEYSHEET_OK) {
                f = mode ? Nad_Replace_Open(&State.replace, State.path) : Stdio_Fopen(State.path, "r");
                if (!f)
                    PrintMessage("Die Datei: %s kann nicht geöffnet werden.", State.path);
            }
            break;
        }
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
