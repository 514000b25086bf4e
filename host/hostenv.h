// Host services around the current component: environment, the current
// object's data, frame title, close handler, stdio table, user settings,
// clipboard and help viewer.
#pragma once

#include <cstddef>
#include <cstdio>

// Application number given when no setting says otherwise.
enum { HOST_DEFAULT_APPLICATION_NUMBER = 150 };

// Texts of the current object (CurOb_*), indices for Host_Set_CurOb_Text.
enum {
    HOST_CUROB_FILERNAME = 0,
    HOST_CUROB_BASICNAME,
    HOST_CUROB_SUFFIXNAME,
    HOST_CUROB_PROGRAMNAME,
    HOST_CUROB_PROGRAMSTRING,
    HOST_CUROB_VERSIONSTRING,
    HOST_CUROB_TEXTS
};

// The value of a host environment variable (EXEC, DATA, DRAM, TEMP ...);
// null when it is not set or empty.
const char *VYRGetEnv(const char *name);

// --- current object ---
int CurOb_Application_Number(void);
int CurOb_Object_Id(void);
// The component's private data path: $STAHL_EC3_PRIVATE, else EXEC/data;
// null when neither can be formed.
const char *CurOb_Privat_Datapath(void);
// Texts of the current object; null while the host has none.
const char *CurOb_Basicname(void);
const char *CurOb_Filername(void);
const char *CurOb_Suffixname(void);
const char *CurOb_Programname(void);
const char *CurOb_Programstring(void);
const char *CurOb_Versionstring(void);

void Host_Set_Application_Number(int number);
void Host_Set_Object_Id(int id);
void Host_Set_CurOb_Text(int which, const char *text); // null clears

// --- frame, close handler, stdio table ---
void VYRSetFrameTitle(const char *title);
const char *Host_Get_Frame_Title(void);
void VYRSetMinMaxSize(int min_x, int min_y, int max_x, int max_y);
// The close handler returns 0x8000 when the window may close.
typedef int (*VYRCloseFct)(void);
void VYRSetCloseFct(VYRCloseFct fct);
VYRCloseFct Host_Get_Close_Fct(void);
// Asks the close handler as the window's close box would; 1 when it agreed
// (or when there is none).
int Host_Request_Close(void);

// The program's own stdio functions handed to the host, in the order the host
// library expects them; VYR_STDIO_FCT is the table in force (null until set).
// The table's record belongs to the program.
struct StdioFctTable {
    int count; // 18
    FILE *(*fct_fopen)(const char *name, const char *mode);
    int (*fct_fclose)(FILE *fp);
    size_t (*fct_fread)(void *buf, size_t size, size_t n, FILE *fp);
    size_t (*fct_fwrite)(const void *buf, size_t size, size_t n, FILE *fp);
    int (*fct_ferror)(FILE *fp);
    int (*fct_fscanf)(FILE *fp, const char *format, ...);
    int (*fct_fprintf)(FILE *fp, const char *format, ...);
    int (*fct_fseek)(FILE *fp, long offset, int whence);
    long (*fct_ftell)(FILE *fp);
    int (*fct_fsetpos)(FILE *fp, const fpos_t *pos);
    int (*fct_fgetpos)(FILE *fp, fpos_t *pos);
    char *(*fct_fgets)(char *buf, int n, FILE *fp);
    int (*fct_fgetc)(FILE *fp);
    int (*fct_fputs)(const char *text, FILE *fp);
    int (*fct_fputc)(int c, FILE *fp);
    int (*fct_ungetc)(int c, FILE *fp);
    int (*fct_sscanf)(const char *text, const char *format, ...);
    int (*fct_sprintf)(char *buf, const char *format, ...);
};
extern const StdioFctTable *VYR_STDIO_FCT;
void VYRSetStdioFctPtr(const StdioFctTable *table);
// The program declares an fprintf of its tables plain: it writes the text of
// "%.*s" as it stands (its formatting is the host's own, Host_Vfprintf).
// Texts that the table's fprintf would write so then go to the stream
// straight. One function at a time; null declares none.
typedef int (*HostFprintfFct)(FILE *fp, const char *format, ...);
void Host_Declare_Plain_Fprintf(HostFprintfFct fct);
// n bytes of text (no null byte among them) to the stream as
// fprintf(fp, "%.*s", n, text) of the table in force writes them, or, while
// none is registered, as fwrite writes them: straight when the table's
// fprintf is the one declared plain. The bytes written (n), negative when
// the write failed.
int Host_Write_Text(FILE *fp, const char *text, size_t n);

// --- user settings ---
// Copies the user setting named key into buffer (size bytes); returns 1 when
// the setting exists, else 0 and an empty buffer.
int VYRGetUserString(const char *key, char *buffer, int size);
void Host_Set_User_String(const char *key, const char *value); // null removes

// --- clipboard ---
// The desktop's clipboard while a window is open (texts in the print list's
// code page here, UTF-8 on the desktop), else one kept in memory. Copies the
// clipboard text into buffer (size bytes, terminated); returns the number of
// bytes copied (0: the clipboard holds no text).
int VYRGetClipboardText(char *buffer, int size);
void VYRSetClipboardText(const char *text);

// --- help viewer: calls are recorded ---
void Init_Helpview(const char *path, const char *file);
// The program's own viewer of its help file: shows the topic of the file
// (the path found) and returns 1, or 0 when the file has no such topic.
typedef int (*HostHelpViewerFct)(const char *file, const char *topic);
void Host_Set_Help_Viewer(HostHelpViewerFct fct);
// Records the topic; outside refresh mode the viewer above shows it from the
// help file; where there is none, the file is not there or lacks the topic,
// a box says that the help cannot be shown, with the topic and the help file
// (marked "(fehlt)" when it is not there).
void Helpview(const char *topic);
const char *Host_Get_Help_File(void);   // path and file of Init_Helpview, joined by '/'
const char *Host_Get_Help_Topic(void);  // last topic asked for, empty before

// Everything above back to the start of a run: the default application
// number, no object id or texts, no frame title, close handler, stdio table,
// user settings, clipboard text or help calls.
void Host_Reset_Env_State(void);
