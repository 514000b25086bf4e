// Host tools started from the programs folder.
#include "vyrlib/vyrtool.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

static const char PICKER_TITLE[] = "VYR - Bauteilauswahl";
static const char PLAN_TITLE[] = "VYR - Planbearbeitung";
enum { WAIT_TRIES = 30, WAIT_FIND_MS = 100, WAIT_STEP_MS = 120, WAIT_SQUARES = 10, CURSOR_BUSY = 6 };

static HostComponentInfo component;
static int viewer_pid = -1;

void Reset_Host_Tools(void)
{
    component = HostComponentInfo{};
    viewer_pid = -1;
}

static void show_lines(const char *title, const char *const *lines, int n)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (int k = 0; k < n; k++)
        Fill_Message(lines[k]);
    (void)Draw_Message(); // an information only: no answer is asked for
}

void Show_Tool_Missing(const char *tool, const char *program)
{
    char name[80], where[HOST_COMPONENT_PATH + 32];
    snprintf(name, sizeof name, "- %s -", tool ? tool : "");
    // The path as the system writes it: with '/' where the host resolves '\\' so.
    char native[HOST_COMPONENT_PATH];
    (void)Host_Resolve_Path(program, native, (int)sizeof native); // a missing tool is the case here
    if (!native[0])
        snprintf(native, sizeof native, "%s", program ? program : "");
    snprintf(where, sizeof where, "Gesucht als: %s", native);
    const char *const lines[] = {"Das VYR-Werkzeug", name, "ist nicht installiert!", where};
    show_lines("Installationsproblem", lines, 4);
}

static void draw_square(int x, int y, int fill, int frame)
{
    pxFgc(fill);
    pxRect(x, y, x + 15, y + 15);
    pxFgc(frame);
    pxLine(x, y, x + 15, y);
    pxLine(x + 15, y, x + 15, y + 15);
    pxLine(x + 15, y + 15, x, y + 15);
    pxLine(x, y + 15, x, y);
}

// Waits ms while an outside tool runs. In a window, the window goes on
// showing the screen (a part uncovered is drawn again) instead of standing
// still; what the user clicks or types in it meanwhile is dropped, as the
// sheet does not wait for it, and a close request is kept for the sheet.
static void wait_showing(int ms)
{
    if (!Host_Window_Is_Open() || Host_Script_Pending() != 0) {
        VYRSleep(ms);
        return;
    }
    const long end = Host_Clock_Ms() + ms;
    for (long left = ms; left > 0; left = end - Host_Clock_Ms())
        (void)Host_Window_Pump((int)left);
    // A close taken here leaves its request behind for the sheet.
    HostEvent ev;
    while (Host_Next_Event(&ev)) {
    }
}

static int tool_ended(int pid)
{
    return pid >= 0 && CheckVYRProcess(pid, nullptr) == 1;
}

int Show_Tool_Wait_Box(const char *text, int count, const char *title, int title_len, int pid, int x)
{
    const long deadline = Host_Clock_Ms() + Host_Get_Person_Wait_Limit();
    int answered = 1;
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255),
        blue = Nearest_RGB_Color(0, 128, 255);
    // The text keeps 10 pixels from the frame: where it would come closer
    // at x, it is centred, and the box is widened for a text too long for it.
    Pop_RFont(4096);
    int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    if (text)
        pxQTxX(text, count, &tx1, &ty1, &tx2, &ty2);
    const int text_w = text ? tx2 - tx1 + 1 : 0; // drawn twice, one pixel apart
    const int half = std::max(130, (text_w + 1) / 2 + 10);
    if (text && (x < -half + 10 || x + text_w + 1 > half - 10))
        x = -(text_w + 1) / 2;
    Save_Screen_Rectangle(cx - half, cy - 30, cx + half, cy + 30);
    pxFgc(white);
    pxRect(cx - half, cy - 30, cx + half, cy + 30);
    pxFgc(black);
    pxLine(cx - half, cy - 30, cx + half, cy - 30);
    pxLine(cx + half, cy - 30, cx + half, cy + 30);
    pxLine(cx + half, cy + 30, cx - half, cy + 30);
    pxLine(cx - half, cy + 30, cx - half, cy - 30);
    if (text) {
        pxText(cx + x, cy - 10, text, count);
        pxText(cx + x + 1, cy - 10, text, count);
    }
    Push_RFont();
    pxFgc(blue);
    for (int k = 0; k < WAIT_SQUARES; k++) {
        int left = cx - 110 + 23 * k;
        pxLine(left, cy, left + 15, cy);
        pxLine(left + 15, cy, left + 15, cy + 15);
        pxLine(left + 15, cy + 15, left, cy + 15);
        pxLine(left, cy + 15, left, cy);
    }
    setMouseCursor(CURSOR_BUSY);
    pxFlsh(); // the box shows at once
    int found = 0;
    for (int k = 0; k < WAIT_TRIES && !tool_ended(pid) && Host_Clock_Ms() < deadline; k++) {
        if ((found = FindVYRWindow(title, title_len)) != 0)
            break;
        wait_showing(WAIT_FIND_MS);
    }
    int lit = 0;
    while (found && FindVYRWindow(title, title_len)) {
        if (Host_Clock_Ms() >= deadline) {
            answered = 0;
            break;
        }
        draw_square(cx - 110 + 23 * lit, cy, white, blue);
        lit = (lit + 1) % WAIT_SQUARES;
        draw_square(cx - 110 + 23 * lit, cy, blue, black);
        pxFlsh();
        wait_showing(WAIT_STEP_MS);
    }
    // A tool still running at the limit (in refresh mode at once: it never
    // waits for a person) is stopped, and the caller is told so.
    if (pid >= 0 && !tool_ended(pid) && Host_Clock_Ms() >= deadline)
        answered = 0;
    setMouseCursor(0);
    Restore_Screen_Rectangle(cx - half, cy - 30, cx + half, cy + 30);
    if (!answered) {
        if (pid >= 0)
            Host_Stop_Tool(pid);
        PrintMessage("Das Werkzeug hat nicht rechtzeitig geantwortet und wurde beendet.");
    }
    return answered;
}

// "<folder>\<name>" into out; 0 when it does not fit.
static int compose(char *out, int size, const char *folder, const char *name)
{
    int n = snprintf(out, (size_t)size, "%s\\%s", folder, name);
    return n >= 0 && n < size;
}

static void remove_file(const char *name)
{
    char native[1024];
    if (Host_Resolve_Path(name, native, (int)sizeof native))
        remove(native);
}

// A quoted text of the picker's file into field: blanks skipped; a text that
// does not start with « consumes that one character and leaves the field
// alone. At most HOST_TOOL_TEXT_MAX characters are read up to », and what
// fits the field is kept.
static void read_field(FILE *fp, char *field, int size)
{
    if (Skip_Blanks(fp) != (unsigned char)'«')
        return;
    int n = 0;
    for (int k = 0; k < HOST_TOOL_TEXT_MAX; k++) {
        int c = fgetc(fp);
        if (c == EOF || c == (unsigned char)'»')
            break;
        if (n < size - 1)
            field[n++] = (char)c;
    }
    field[n] = '\0';
}

int Read_Host_Component_File(const char *path, HostComponentInfo *info)
{
    if (!path || !info)
        return 0;
    FILE *fp = Stdio_Fopen(path, "r");
    if (!fp)
        return 0;
    *info = HostComponentInfo{};
    if (fscanf(fp, "%d%d", &info->first_number, &info->second_number) != 2) {
        // the numbers are the picker's and are not interpreted; the texts may still follow
    }
    char *fields[6] = {info->name, info->second_text, info->last_action,
                       info->base_path, info->fifth_text, info->sixth_text};
    int sizes[6] = {HOST_COMPONENT_TEXT, HOST_COMPONENT_TEXT, HOST_COMPONENT_TEXT,
                    HOST_COMPONENT_PATH, HOST_COMPONENT_TEXT, HOST_COMPONENT_TEXT};
    for (int k = 0; k < 6; k++)
        read_field(fp, fields[k], sizes[k]);
    if (fscanf(fp, "%d", &info->packed) != 1)
        info->packed = 0;
    if (info->packed)
        read_field(fp, info->archive_path, HOST_COMPONENT_PATH);
    fclose(fp);
    return 1;
}

HostComponentInfo *Select_Host_Component(int mode)
{
    if (FindVYRWindow(PICKER_TITLE, (int)strlen(PICKER_TITLE))) {
        static const char *const lines[] = {"Das VYR-Werkzeug zur Auswahl von Bauteilen",
                                            "ist bereits aktiv. Bitte schließen Sie",
                                            "das Fenster und versuchen es erneut."};
        show_lines(nullptr, lines, 3);
        return nullptr;
    }
    const char *exec = VYRGetEnv("EXEC");
    const char *temp = VYRGetEnv("TEMP");
    char program[HOST_COMPONENT_PATH], result[HOST_COMPONENT_PATH];
    if (!exec || !temp || !compose(program, (int)sizeof program, exec, "Quindar.exe") ||
        !compose(result, (int)sizeof result, temp, "Quindar.tmp"))
        return nullptr;
    remove_file(result);
    char mode_text[16];
    snprintf(mode_text, sizeof mode_text, "%d", mode);
    const char *argv[] = {program, mode_text, nullptr};
    _flushall();
    int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, program, argv);
    if (pid < 0)
        return nullptr;
    if (!Show_Tool_Wait_Box("Bitte wählen Sie ein Bauteil aus", 32, PICKER_TITLE, (int)strlen(PICKER_TITLE), pid, -110)) {
        remove_file(result);   // what a stopped picker left is no selection
        return nullptr;
    }
    if (!Read_Host_Component_File(result, &component))
        return nullptr;
    remove_file(result);
    return &component;
}

int Run_Plan_Editor_Args(const char *first, const char *second)
{
    if (FindVYRWindow(PLAN_TITLE, (int)strlen(PLAN_TITLE))) {
        static const char *const lines[] = {"Das VYR-Werkzeug zur Planbearbeitung",
                                            "ist bereits aktiv. Bitte schließen Sie",
                                            "das Fenster und versuchen es erneut."};
        show_lines(nullptr, lines, 3);
        return 0;
    }
    const char *exec = VYRGetEnv("EXEC");
    char program[HOST_COMPONENT_PATH];
    if (!exec || !compose(program, (int)sizeof program, exec, "Torvane.exe"))
        return 0;
    const char *argv[] = {program, first ? first : "", second, nullptr};
    _flushall();
    int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, program, argv);
    if (pid < 0) {
        Show_Tool_Missing("Torvane", program);
        return 0;
    }
    return Show_Tool_Wait_Box("Warte auf Ende des Planerstellungsmoduls", 40, PLAN_TITLE, (int)strlen(PLAN_TITLE), pid,
                              -130);
}

int Run_Plan_Editor(const char *prefix)
{
    return Run_Plan_Editor_Args(prefix, nullptr);
}

int Show_Photo_Viewer(const char *file)
{
    if (viewer_pid >= 0 && CheckVYRProcess(viewer_pid, nullptr) != 1) {
        ShowVYRProcessWindow(viewer_pid, 4);
        return -1;
    }
    const char *exec = VYRGetEnv("EXEC");
    if (!exec) {
        static const char *const lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        show_lines("Installationsfehler", lines, 2);
        return -1;
    }
    char program[HOST_COMPONENT_PATH];
    if (!compose(program, (int)sizeof program, exec, "LUMOSKAP.EXE") || _access(program, 1) != 0) {
        Show_Tool_Missing("LUMOSKAP", program);
        return -1;
    }
    const char *argv[] = {program, file ? file : "", nullptr};
    viewer_pid = VYRSpawnv(VYR_SPAWN_DETACH, program, argv);
    return viewer_pid;
}

ExtractResult Extract_Archive_File(const char *archive, const char *file, const char *target)
{
    if (!archive || !file || !target)
        return EXTRACT_NO_ARCHIVE;
    if (_access(archive, 4) != 0)
        return EXTRACT_NO_ARCHIVE;
    if (_access(target, 2) != 0)
        return EXTRACT_NO_TARGET;
    const char *exec = VYRGetEnv("EXEC");
    if (!exec)
        return EXTRACT_NO_EXEC;
    if (!VYRGetEnv("TEMP"))
        return EXTRACT_NO_TEMP;
    char program[HOST_COMPONENT_PATH];
    char out_dir[HOST_COMPONENT_PATH + 3];
    if (!compose(program, (int)sizeof program, exec, "7za"))
        return EXTRACT_NO_EXEC;
    int n = snprintf(out_dir, sizeof out_dir, "-o%s", target);
    if (n < 0 || n >= (int)sizeof out_dir)
        return EXTRACT_NO_TARGET;
    const char *argv[] = {program, "e", archive, file, out_dir, "-y", nullptr};
    int cursor = currentMouseCursor();
    setMouseCursor(CURSOR_BUSY);
    _flushall();
    int status = VYRSpawnv(VYR_SPAWN_WAIT, program, argv);
    setMouseCursor(cursor);
    return status == 0 ? EXTRACT_OK : EXTRACT_TOOL_FAILED;
}
