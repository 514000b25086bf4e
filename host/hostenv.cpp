// Host services around the current component: environment, the current
// object's texts, frame title, close handler, user settings, clipboard, help.
#include "host/hostenv.h"

#include "host/hostfile.h"
#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "host/hostwin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Keeps the state a component shares with its host in process-wide statics: setters store a value,
// getters hand back the value or a pointer into the static storage, and Host_Reset_Env_State
// returns it to its start. A returned text therefore holds only until the next call that writes
// the same storage. Host_Write_Text picks the registered stdio table or the plain stream, and
// Helpview goes to the registered viewer. Clipboard texts are CP850 on this side and UTF-8 on the
// desktop's.
static int application_number = HOST_DEFAULT_APPLICATION_NUMBER;
static int object_id = 0;
static std::string curob_text[HOST_CUROB_TEXTS];
// Tells a text set to "" from one not set: the string is empty in both cases, but only the second
// is reported as null.
static int curob_set[HOST_CUROB_TEXTS];
static char frame_title[512];
static VYRCloseFct close_fct = nullptr;
static std::map<std::string, std::string> user_strings;
static std::string clipboard;
static char help_file[1024];
static char help_topic[256];
static HostHelpViewerFct help_viewer = nullptr;
static char private_path[4096];

const StdioFctTable *VYR_STDIO_FCT = nullptr;

// The pointer goes straight into the process environment: the caller must neither free nor change
// it, and a later setenv of the same name may invalidate it.
const char *VYRGetEnv(const char *name)
{
    if (!name)
        return nullptr;
    const char *v = getenv(name);
    if (!v || !*v)
        return nullptr;
    return v;
}

int CurOb_Application_Number(void) { return application_number; }
int CurOb_Object_Id(void) { return object_id; }
void Host_Set_Application_Number(int number) { application_number = number; }
void Host_Set_Object_Id(int id) { object_id = id; }

const char *CurOb_Privat_Datapath(void)
{
    const char *p = VYRGetEnv("STAHL_EC3_PRIVATE");
    if (p) {
        Host_Copy_Text(private_path, p, (int)sizeof private_path);
        return private_path;
    }
    const char *exec = VYRGetEnv("EXEC");
    if (!exec)
        return nullptr;
    size_t n = strlen(exec);
    // Avoids a doubled separator: "/opt/x" and "/opt/x/" both give "/opt/x/data". A trailing
    // backslash counts as a separator too.
    const char *sep = (n > 0 && (exec[n - 1] == '/' || exec[n - 1] == '\\')) ? "" : "/";
    // snprintf returns the length it needed without the null byte, so a result equal to the buffer
    // size already means a cut path; null is better than a wrong directory.
    if (snprintf(private_path, sizeof private_path, "%s%sdata", exec, sep) >= (int)sizeof private_path)
        return nullptr;
    return private_path;
}

static const char *curob(int which) { return curob_set[which] ? curob_text[which].c_str() : nullptr; }
const char *CurOb_Filername(void) { return curob(HOST_CUROB_FILERNAME); }
const char *CurOb_Basicname(void) { return curob(HOST_CUROB_BASICNAME); }
const char *CurOb_Suffixname(void) { return curob(HOST_CUROB_SUFFIXNAME); }
const char *CurOb_Programname(void) { return curob(HOST_CUROB_PROGRAMNAME); }
const char *CurOb_Programstring(void) { return curob(HOST_CUROB_PROGRAMSTRING); }
const char *CurOb_Versionstring(void) { return curob(HOST_CUROB_VERSIONSTRING); }

void Host_Set_CurOb_Text(int which, const char *text)
{
    if (which < 0 || which >= HOST_CUROB_TEXTS)
        return;
    curob_set[which] = text != nullptr;
    curob_text[which] = text ? text : "";
}

void VYRSetFrameTitle(const char *title) { Host_Copy_Text(frame_title, title, (int)sizeof frame_title); }
const char *Host_Get_Frame_Title(void) { return frame_title; }
void VYRSetMinMaxSize(int, int, int, int) {}
void VYRSetCloseFct(VYRCloseFct fct) { close_fct = fct; }
VYRCloseFct Host_Get_Close_Fct(void) { return close_fct; }

int Host_Request_Close(void)
{
    if (!close_fct)
        return 1;
    // Just the exact value 0x8000 is consent; another non-zero result, such as 1, keeps the window
    // open.
    return close_fct() == 0x8000;
}

void VYRSetStdioFctPtr(const StdioFctTable *table) { VYR_STDIO_FCT = table; }

static HostFprintfFct plain_fprintf = nullptr;

void Host_Declare_Plain_Fprintf(HostFprintfFct fct)
{
    plain_fprintf = fct;
}

int Host_Write_Text(FILE *fp, const char *text, size_t n)
{
    const StdioFctTable *io = VYR_STDIO_FCT;
    // The precision of "%.*s" is an int, so n must fit into one. With no function declared plain,
    // plain_fprintf is null and a table's fprintf is used whenever it has one.
    if (io && io->fct_fprintf && io->fct_fprintf != plain_fprintf)
        return io->fct_fprintf(fp, "%.*s", (int)n, text);
    return Host_Fwrite(fp, text, n);
}

int VYRGetUserString(const char *key, char *buffer, int size)
{
    // Emptied before the lookup, so that a null key or an unknown setting leaves no old text
    // behind. The return value tells a setting stored as "" from a missing one.
    if (buffer && size > 0)
        buffer[0] = 0;
    if (!key)
        return 0;
    auto it = user_strings.find(key);
    if (it == user_strings.end())
        return 0;
    Host_Copy_Text(buffer, it->second.c_str(), size);
    return 1;
}

void Host_Set_User_String(const char *key, const char *value)
{
    if (!key)
        return;
    if (value)
        user_strings[key] = value;
    else
        user_strings.erase(key);
}

int VYRGetClipboardText(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    std::string desktop;
    if (Host_Window_Get_Clipboard(&desktop)) {
        std::vector<char> cp(desktop.size() + 1);
        Host_UTF8_To_CP850(desktop.c_str(), cp.data(), (int)cp.size());
        Host_Copy_Text(buffer, cp.data(), size);
    } else {
        Host_Copy_Text(buffer, clipboard.c_str(), size);
    }
    return (int)strlen(buffer);
}

void VYRSetClipboardText(const char *text)
{
    clipboard = text ? text : "";
    // A CP850 character takes at most three bytes in UTF-8 (an umlaut two, a box-drawing character
    // three): 10 characters need up to 31 bytes with the null byte.
    std::vector<char> utf8(clipboard.size() * 3 + 1);
    if (Host_CP850_To_UTF8(clipboard.c_str(), (int)clipboard.size(), utf8.data(), (int)utf8.size()) >= 0)
        (void)Host_Window_Set_Clipboard(utf8.data()); // without a window: the one in memory
}

void Init_Helpview(const char *path, const char *file)
{
    snprintf(help_file, sizeof help_file, "%s/%s", path ? path : "", file ? file : "");
}

void Host_Set_Help_Viewer(HostHelpViewerFct fct) { help_viewer = fct; }

void Helpview(const char *topic)
{
    // Stored before the refresh check, so that Host_Get_Help_Topic reports the topic in refresh
    // mode as well.
    Host_Copy_Text(help_topic, topic, (int)sizeof help_topic);
    if (Host_Get_Refresh_Mode())
        return;
    char found[sizeof help_file];
    // An empty help_file is not resolved at all; found may be read only when there is non-zero,
    // which the condition below tests first.
    const int there = help_file[0] && Host_Resolve_Path(help_file, found, (int)sizeof found);
    if (there && help_viewer && help_viewer(found, help_topic))
        return;
    // The help cannot be shown: the person learns what is missing and where
    // the help was looked for.
    PrintMessage("Die Hilfe zum Thema \"%s\" kann nicht angezeigt werden:\n"
                 "%s\nHilfedatei: %s%s",
                 help_topic, there && help_viewer ? "die Hilfedatei enthält das Thema nicht." : "es ist kein Hilfeprogramm installiert.",
                 help_file[0] ? help_file : "(keine)", there || !help_file[0] ? "" : " (fehlt)");
}
const char *Host_Get_Help_File(void) { return help_file; }
const char *Host_Get_Help_Topic(void) { return help_topic; }

void Host_Reset_Env_State(void)
{
    application_number = HOST_DEFAULT_APPLICATION_NUMBER;
    object_id = 0;
    for (int i = 0; i < HOST_CUROB_TEXTS; i++) {
        curob_text[i].clear();
        curob_set[i] = 0;
    }
    frame_title[0] = 0;
    close_fct = nullptr;
    VYR_STDIO_FCT = nullptr;
    plain_fprintf = nullptr;
    user_strings.clear();
    clipboard.clear();
    help_file[0] = 0;
    help_topic[0] = 0;
    help_viewer = nullptr;
    private_path[0] = 0;
}
