// Profile manager: database switch, installed tests, default and filter,
// starting the manager and reading the user's choice.
#include "kvixextr/profil/profilman.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/dwqb/dwqb.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

#include <cstdio>
#include <cstring>

namespace {

// Runs an external profile manager as a separate process and brings back the name picked there.
// Select_Profile_With_Manager ties the steps together: it builds the arguments from the stored
// default and filter, clears the transfer file, starts the program, shows a waiting box while its
// window is open and then reads the file. The database switch and the Palvenor test decide which
// program is started for a choice and which window title is searched for. The state is static to
// the module, so the switch, default and filter must be set before the selection.
const char SRC[] = "profilman";

int database_switch;
int palvenor_installed = -1;
int orvanel_installed = -1;
char *default_name;
char *filter_text;
char result_buffer[104];

const char TITLE_NEW[] = "VYR - Profilmanager 2.0";
const char TITLE_OLD[] = "VYR - Profilmanager";
const int ANIMATION_FRAMES = 18;
const int FRAME_SIZE = 63;

// Composes the variable's value and tail into out; 0 without the variable or
// when the path does not fit.
int Compose_Env_Path(const char *var, const char *tail, char *out, size_t size)
{
    const char *dir = VYRGetEnv(var);
    if (!dir)
        return 0;
    // snprintf returns the length it needed, so a result equal to size already means a cut path:
    // 1023 characters fit a buffer of 1024 bytes, 1024 do not.
    int n = std::snprintf(out, size, "%s%s", dir, tail);
    return n >= 0 && (size_t)n < size;
}

// 1 when the file passes the run-time's access test in the given mode.
int File_Present(const char *var, const char *tail, int mode)
{
    char path[1024];
    return Compose_Env_Path(var, tail, path, sizeof path) && _access(path, mode) == 0;
}

int Newer_Manager_In_Use(void)
{
    // The switch comes first, so no file is tested while it is off. Once tested, the answer 0 or 1
    // is reused without going back to the disk.
    if (!database_switch)
        return 0;
    if (palvenor_installed < 0)
        (void)Check_Palvenor_Installed();   // the test keeps its answer in palvenor_installed
    return palvenor_installed;
}

int Find_Manager_Window(void)
{
    if (Newer_Manager_In_Use())
        return FindVYRWindow(TITLE_NEW, (int)sizeof TITLE_NEW - 1);
    // sizeof counts the closing NUL, hence the - 1: the old title takes 20 bytes and is passed
    // with length 19.
    return FindVYRWindow(TITLE_OLD, (int)sizeof TITLE_OLD - 1);
}

// Reads the user's choice from the transfer file and removes the file.
const char *Read_Transfer_File(void)
{
    char path[1024];
    if (!Compose_Env_Path("TEMP", "\\PROFIL", path, sizeof path))
        return nullptr;
    FILE *file = Stdio_Fopen(path, "r");
    if (!file)
        return nullptr;
    // fgets stores at most 100 characters and a NUL, which fits the 104 bytes of result_buffer.
    char line[101];
    // An empty file gives an empty name; nullptr is kept for a path that cannot be composed or a
    // file that does not open.
    if (!std::fgets(line, sizeof line, file))
        line[0] = 0;
    line[std::strcspn(line, "\r\n")] = 0;
    std::snprintf(result_buffer, sizeof result_buffer, "%s", Trim_Blanks(line));
    // Closed before the removal, because Windows normally refuses to delete a file that is still
    // open.
    std::fclose(file);
    char resolved[1024];
    if (Stdio_Resolve_Path(path, resolved, sizeof resolved) == 1)
        _unlink(resolved);
    return result_buffer;
}

void Remove_Transfer_File(void)
{
    char path[1024], resolved[1024];
    if (Compose_Env_Path("TEMP", "\\PROFIL", path, sizeof path) &&
        Stdio_Resolve_Path(path, resolved, sizeof resolved) == 1)
        _unlink(resolved);
}

// The small box "Warte auf Antwort des Profilmanagers" with its animation,
// shown while the manager's window is open.
// 1 when the manager ended or closed its window, 0 when it outlasted the
// wait limit for its user (it is then stopped).
int Wait_For_Manager(int pid)
{
    const long deadline = Host_Clock_Ms() + Host_Get_Person_Wait_Limit();
    int answered = 1;
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The saved area reaches 10 pixels past the box on the right and below. The restore at the end
    // must name the same rectangle, and the timeout leaves by break so that it passes there too.
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();

    int misses = 0;
    // Up to 30 looks, 100 ms apart, give the window about 3 s to appear. If it is never seen, the
    // loop below is skipped and 1 is returned.
    for (int i = 0; i < 30 && !Find_Manager_Window(); i++) {
        misses++;
        VYRSleep(100);
    }
    // Five misses start the animation at frame 5; 18 or more start it at frame 0, as the valid
    // frames are 0 to 17.
    int frame = misses < ANIMATION_FRAMES ? misses : 0;
    while (Find_Manager_Window()) {
        // The deadline was set before the start-up looks, so their time counts towards the limit
        // as well.
        if (Host_Clock_Ms() >= deadline) {
            Host_Stop_Tool(pid);
            answered = 0;
            break;
        }
        // The frames lie side by side in the bitmap: frame 2 covers the columns 126 to 188.
        int sx = FRAME_SIZE * frame;
        pxDrawPartialTransparentDIB("Anima1.bmp", sx, 0, sx + FRAME_SIZE - 1, FRAME_SIZE - 1, cx - 100, cy - 30,
                                    cx - 38, cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        VYRSleep(60);
        frame = (frame + 1) % ANIMATION_FRAMES;
    }
    Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    return answered;
}

// The old text is freed before the new one is copied, so text must not point into *slot. A nullptr
// only empties the slot.
void Replace_Text(char **slot, const char *text)
{
    Free_Block(SRC, __LINE__, "profile manager text", *slot);
    *slot = text ? Strdup_Block(SRC, __LINE__, "profile manager text", text) : nullptr;
}

} // namespace

void Enable_Profile_Manager(void)
{
    database_switch = 1;
    DWQB_Force_Outline = 1;
}

int Check_Palvenor_Installed(void)
{
    // Tested afresh on every call, which also refreshes the answer that Newer_Manager_In_Use
    // reuses.
    palvenor_installed = File_Present("EXEC", "\\Palvenor.exe", 1);
    return palvenor_installed;
}

int Check_Profile_Manager_Active(void)
{
    return Newer_Manager_In_Use();
}

int Check_Orvanel_Installed(void)
{
    if (orvanel_installed < 0)
        orvanel_installed = File_Present("EXEC", "\\7K-Vano\\Orvanel.exe", 0);
    return orvanel_installed;
}

void Set_Profile_Manager_Default(const char *name)
{
    Replace_Text(&default_name, name);
    // Works on the module's own copy, so the caller's string stays as it is: "A 10" is stored as
    // "A~10".
    for (char *c = default_name; c && *c; c++)
        if (*c == ' ')
            *c = '~';
}

void Set_Profile_Manager_Filter(const char *text)
{
    Replace_Text(&filter_text, text);
}

const char *Select_Profile_With_Manager(int wait)
{
    char exec_path[1024];
    if (!VYRGetEnv("EXEC"))
        return nullptr;
    // Managers leave their choice in the same transfer file, so a second one is not started beside
    // an open window.
    if (Find_Manager_Window()) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        Fill_Message("Bitte schließen Sie das Fenster");
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    if (!wait) {
        if (Compose_Env_Path("EXEC", "\\PROFILE", exec_path, sizeof exec_path)) {
            const char *argv[] = {exec_path, nullptr};
            VYRSpawnv(VYR_SPAWN_NOWAIT, exec_path, argv);
        }
        return nullptr;
    }

    char default_arg[1100], filter_arg[1100];
    // argv[0] points at exec_path, which is filled below before the start. With both options set,
    // the entries 2 and 3 are used and entry 4 stays the closing nullptr.
    const char *argv[5] = {exec_path, "TRANSFER", nullptr, nullptr, nullptr};
    if (Newer_Manager_In_Use()) {
        if (!Compose_Env_Path("EXEC", "\\Palvenor", exec_path, sizeof exec_path))
            return nullptr;
        int n = 2;
        // An argument that does not fit is left out rather than sent cut. Since n moves only on
        // success, a filter without a default takes entry 2 and no gap ends the list early.
        if (default_name && std::snprintf(default_arg, sizeof default_arg, "DEFAULT=%s", default_name) <
                                (int)sizeof default_arg)
            argv[n++] = default_arg;
        if (filter_text &&
            std::snprintf(filter_arg, sizeof filter_arg, "FILTER=%s", filter_text) < (int)sizeof filter_arg)
            argv[n++] = filter_arg;
    } else if (!Compose_Env_Path("EXEC", "\\PROFILE", exec_path, sizeof exec_path)) {
        return nullptr;
    }
    // Refresh mode never waits for a person: the manager is not started.
    if (Host_Get_Person_Wait_Limit() <= 0) {
        PrintMessage("Profilmanager: Auswahl im Aktualisierungslauf nicht möglich");
        return nullptr;
    }
    // A choice left from an earlier run must never count as this one.
    Remove_Transfer_File();
    int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, exec_path, argv);
    if (pid < 0)
        return nullptr;
    if (!Wait_For_Manager(pid)) {
        // Drops whatever the stopped manager may have written, so the timeout leaves no choice
        // behind.
        Remove_Transfer_File();
        PrintMessage("Der Profilmanager hat nach %d min nicht geantwortet und wurde beendet.",
                     Host_Get_Person_Wait_Limit() / 60000);
        return nullptr;
    }
    return Read_Transfer_File();
}

void Reset_Profile_Manager_State(void)
{
    // With both answers back at -1, the next checks look at the disk again.
    database_switch = 0;
    palvenor_installed = -1;
    orvanel_installed = -1;
    Replace_Text(&default_name, nullptr);
    Replace_Text(&filter_text, nullptr);
    result_buffer[0] = 0;
}
