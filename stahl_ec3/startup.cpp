// Start-up, command line and batch refresh.
#include "stahl_ec3/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "host/hostcairoapi.h"
#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hoststream.h"
#include "host/pdf/hostpdf.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "host/hostwin.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubro.h"
#include "nad/nadedit.h"
#include "nad/nadleg.h"
#include "nad/nadseldlg.h"
#include "nad/nadset.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/olihead.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "stahl_ec3/typverb/typpage.h"
#include "vyrlib/vyrerror.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

namespace {

struct StartupState {
    char code[STAHL_CODE_MAX + 1];
    int icon;
    int file_number;
    int position;
    int refresh;
    char suffix[3][32];
    char exec[FILE_NAME_MAX + 1];
    char private_path[FILE_NAME_MAX + 1];
    char read_error[400];
    int unreadable_kept; // 1: the unreadable input file is kept as a backup before it is saved over
    char saved_set[100]; // the national-annex set of the input file as read at the sheet's start
};

StartupState state;
TypverbRecord typed; // the one typed record of the run

// What a refresh that runs out of memory, or cannot load a library it needs,
// removes and says, made before the run needs it: the stop has no memory to
// make it with.
struct NoMemoryStop {
    char list[FILE_NAME_MAX + 1]; // the print list as the system names it; empty once written
    char pdf[FILE_NAME_MAX + 1];  // the PDF beside it
    char text[1200];              // the message, UTF-8, with its line end
    char library_text[1200];      // the same when a library could not be loaded
    int library;                  // 1: the stop is for a library, not for memory
};
NoMemoryStop no_memory;

} // namespace

void Reset_Startup_State(void)
{
    Free_Typverb(&typed);
    std::memset(&typed, 0, sizeof typed);
    std::memset(&state, 0, sizeof state);
    std::memset(&no_memory, 0, sizeof no_memory);
    std::set_new_handler(nullptr);
    Host_Set_Library_Stop(nullptr);
}

TypverbRecord *Get_Typverb_Record(void) { return &typed; }
const char *Get_Component_Code(void) { return state.code; }
int Get_File_Number(void) { return state.file_number; }
int Get_Position_Number_Arg(void) { return state.position; }
int Get_Refresh_Flag(void) { return state.refresh; }
const char *Get_Exec_Path(void) { return state.exec; }
const char *Get_Private_Data_Path(void) { return state.private_path; }
const char *Get_Input_Read_Error(void) { return state.read_error; }

const char *Get_File_Suffix(int which)
{
    return which >= 0 && which < 3 ? state.suffix[which] : "";
}

const char *Get_Plot_File_Name(int which)
{
    const PositionPlotFileNames &p = Position_Plot_File_Names;
    switch (which) {
    case 0: return p.sketch;
    case 1: return p.section_a;
    case 2: return p.section_b;
    case 3: return p.section_c;
    default: return "";
    }
}

// A CP850 text on standard error, in UTF-8, after the program's name.
static void report(const char *text)
{
    char utf8[1024];
    Host_CP850_To_UTF8(text, -1, utf8, sizeof utf8);
    std::fprintf(stderr, "stahl_ec3: %s\n", utf8);
}

// Whether a folder named by the environment is there.
static bool folder_exists(const char *path)
{
    char native[FILE_NAME_MAX + 1];
    if (!Host_Resolve_Path(path, native, (int)sizeof native))
        return false;
    struct stat st;
    return stat(native, &st) == 0 && S_ISDIR(st.st_mode);
}

// A file or position number: decimal digits only, 0 to STAHL_NUMBER_MAX.
static int read_number(const char *text, int *value)
{
    if (!text || !*text)
        return 0;
    for (const char *p = text; *p; ++p)
        if (*p < '0' || *p > '9')
            return 0;
    errno = 0;
    long v = std::strtol(text, nullptr, 10);
    if (errno || v > STAHL_NUMBER_MAX)
        return 0;
    *value = (int)v;
    return 1;
}

// Takes the command line apart; 0 when it cannot be used.
static int take_command_line(int argc, char **argv)
{
    const char *code = argv[1];
    if (!code || !*code || std::strlen(code) > STAHL_CODE_MAX) {
        report("Die Bauteilkennung muss 1 bis 35 Zeichen lang sein.");
        return 0;
    }
    std::snprintf(state.code, sizeof state.code, "%s", code);
    state.icon = std::atoi(argv[2]); // read, not used further
    if (!read_number(argv[3], &state.file_number) || !read_number(argv[4], &state.position)) {
        report("File-Id und Pos-Id müssen Zahlen von 0 bis 99999 sein.");
        return 0;
    }
    // Only a fifth argument that is exactly "-refresh" refreshes; further
    // arguments are ignored.
    state.refresh = argc > 5 && std::strcmp(argv[5], "-refresh") == 0;
    return 1;
}

static void compose_file_names(void)
{
    static const char *const suffixes[3] = {"_%02d.INP", "_%02d.OLI", "_%02d.TXT"};
    for (int i = 0; i < 3; ++i)
        std::snprintf(state.suffix[i], sizeof state.suffix[i], suffixes[i], state.file_number);
    // The drawings of the hinged connection write their plot files under
    // these names.
    Set_Position_Plot_File_Names(state.code, state.position);
}

// Reads the input file into the record and the national-annex selection.
static int read_input_file(void)
{
    state.read_error[0] = '\0';
    FILE *f = Open_Prefixed_File(state.suffix[0], "r");
    if (!f) {
        // A new component: the selection page chooses from the catalogue,
        // which the block reader would otherwise have read, and starts on
        // its default entry (with that entry's bolt grade).
        if (!state.refresh && Read_Typverb_Catalog() != 0)
            Show_Typverb_Catalog_Error();
        Reset_Typverb(&typed);
        return STAHL_INPUT_MISSING;
    }
    // Read into memory once: a file of many load combinations (2 MB at
    // 10000) is scanned for its blocks and searched twice more for the
    // national-annex keywords without another read of the file.
    f = Host_Memory_Input(f);
    // An old file's own national-annex values that cannot be read whole
    // refuse the file as its other data would: no other set calculates in
    // their place.
    const bool read = Read_Typverb(f, &typed) == IO_OK;
    const bool annex = read && Read_NAD_Selection(f) == READ_OK;
    if (!annex) {
        std::fclose(f);
        const char *why = read ? "die Werte des nationalen Anhangs der Datei (ACTIV_NAD_EC2) sind unvollständig"
                               : Get_Typverb_Read_Error();
        std::snprintf(state.read_error, sizeof state.read_error, "Die Eingabedaten können nicht gelesen werden%s%s",
                      *why ? ": " : "!", why);
        if (state.refresh)
            return STAHL_INPUT_UNREADABLE;
        // The file itself is never replaced unseen: it stays until the user
        // saves, and is then kept beside the new one.
        char backup[FILE_NAME_MAX + 80];
        std::snprintf(backup, sizeof backup, "dann wird sie als %s%s aufbewahrt.",
                      Get_Prefixed_File_Name(state.suffix[0]), STAHL_UNREADABLE_BACKUP_SUFFIX);
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die Eingabedaten können nicht gelesen werden!");
        if (*why)
            Fill_Message(why);
        Fill_Message("Der Datenzustand wird auf");
        Fill_Message("voreingestellte Werte gesetzt!");
        Fill_Message("Die Eingabedatei bleibt unverändert, bis Sie speichern;");
        Fill_Message(backup);
        (void)Draw_Message();
        Reset_Typverb(&typed);
        state.unreadable_kept = 1;
        return STAHL_INPUT_UNREADABLE;
    }
    std::fclose(f);
    return STAHL_INPUT_READ;
}

int Keep_Unreadable_Input_File(void)
{
    if (!state.unreadable_kept)
        return 1;
    char name[FILE_NAME_MAX + 1], native[FILE_NAME_MAX + 1], backup[FILE_NAME_MAX + 1];
    if (!Copy_Prefixed_File_Name(name, state.suffix[0], (int)sizeof name))
        return 0;
    const bool there = Host_Resolve_Path(name, native, (int)sizeof native) != 0;
    if (std::snprintf(backup, sizeof backup, "%s%s", native, STAHL_UNREADABLE_BACKUP_SUFFIX) >= (int)sizeof backup)
        return 0;
    FILE *in = there ? std::fopen(native, "rb") : nullptr;
    if (!in) {
        state.unreadable_kept = 0; // gone meanwhile: nothing to keep
        return 1;
    }
    FILE *out = std::fopen(backup, "wb");
    bool ok = out != nullptr;
    char buf[8192];
    size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        ok = std::fwrite(buf, 1, n, out) == n;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    if (out && std::fclose(out) != 0)
        ok = false;
    if (ok)
        state.unreadable_kept = 0;
    else
        (void)std::remove(backup); // no half backup beside it
    return ok ? 1 : 0;
}

int Read_Input_File(void)
{
    const int result = read_input_file();
    (void)Follow_Type_In_Position_Title(typed.type); // the title of a type changed in an earlier run
    if (!state.refresh)
        Copy_Typverb_To_Sheet(&typed);
    if (!state.refresh && result == STAHL_INPUT_READ)
        std::snprintf(state.saved_set, sizeof state.saved_set, "%s", Get_NAD_Name());
    return result;
}

// Opens the print list with its head: none when it cannot be created.
static FILE *open_print_list(void)
{
    const double space = typed.props.graphics ? 16.0 : 6.0;
    return Open_OLI_File(Get_Position_Number(), Get_Position_Title(), 1, space, typed.props.no_numbering);
}

int Write_Print_List(void)
{
    if (!state.refresh)
        Copy_Sheet_To_Typverb(&typed);
    FILE *file = open_print_list();
    int result = 1;
    if (file) {
        Calc_Typverb(&typed, file);
        result = Close_OLI_File(file) == PRINT_OK ? 0 : 1;
    }
    if (!state.refresh)
        Copy_Typverb_To_Sheet(&typed);
    return result;
}

// The print list of a refresh whose input cannot be read: its head and the
// reason in red, so that no earlier print list stands for this input.
static int write_unreadable_print_list(void)
{
    FILE *file = open_print_list();
    if (!file)
        return 1;
    (void)Print_OLI_Red_Note(file, state.read_error);
    return Close_OLI_File(file) == PRINT_OK ? 0 : 1;
}

int Follow_Print_List_With_PDF(char *line, int size)
{
    line[0] = 0;
    char list[FILE_NAME_MAX + 1], pdf[FILE_NAME_MAX + 1], native[FILE_NAME_MAX + 1];
    if (!Copy_Prefixed_File_Name(list, state.suffix[1], (int)sizeof list) ||
        !Host_OLI_PDF_Name(list, pdf, (int)sizeof pdf) || !Host_Resolve_Path(pdf, native, (int)sizeof native))
        return LIST_PDF_NONE;
    OliPdfReport report;
    if (Host_Render_OLI_PDF(list, native, &report)) {
        std::snprintf(line, (size_t)size, "%s", "\nIhr PDF wurde aus ihr neu erstellt.");
        return LIST_PDF_REMADE;
    }
    if (std::remove(native) == 0) {
        std::snprintf(line, (size_t)size, "\nIhr PDF ließ sich nicht neu erstellen (%s)\nund wurde gelöscht: die Vorschau erstellt es neu.",
                      report.error);
        return LIST_PDF_REMOVED;
    }
    std::snprintf(line, (size_t)size, "\nIhr PDF %.200s ließ sich weder neu erstellen noch löschen:\nes zeigt die alte Ausgabeliste.",
                  native);
    return LIST_PDF_STALE;
}

void Refresh_Print_List_For_Changed_Set(void)
{
    if (state.refresh || !state.saved_set[0] || !NAD_Set_Changed_In_Run(state.saved_set))
        return;
    if (!Check_Prefixed_File_Exists(state.suffix[1]))
        return; // no saved print list stands against the set
    // As the refresh of the saved input does it: the set as it is on file
    // now (a deleted one gives way to the German set, with its warning).
    char set[100];
    std::snprintf(set, sizeof set, "%s", state.saved_set);
    state.refresh = 1;
    Host_Set_Refresh_Mode(1);
    const int written = Read_Input_File() == STAHL_INPUT_READ && Write_Print_List() == 0;
    state.refresh = 0;
    Host_Set_Refresh_Mode(0);
    char pdf_line[400];
    (void)Follow_Print_List_With_PDF(pdf_line, (int)sizeof pdf_line); // the box says how it went
    Set_Message_Title("Ausgabeliste");
    PrintMessage("Der Parametersatz «%s», mit dem die gespeicherte Ausgabeliste\n"
                 "erstellt wurde, wurde geändert oder gelöscht.\n%s%s",
                 set,
                 written ? "Die Ausgabeliste wurde aus der gespeicherten Eingabe neu berechnet."
                         : "Die Ausgabeliste konnte nicht neu berechnet werden: sie gilt nicht mehr.",
                 pdf_line);
}

int Confirm_Close_Sheet(void)
{
    if (state.refresh)
        return 0x8000;
    Init_Message();
    // Yes ends the whole program, whichever editor or dialog is open: the
    // question says so.
    Set_Message_Title("Programm beenden");
    Fill_Message("Programm ohne Speichern beenden?");
    // "Nein" is the default, the answer that loses nothing; a user who is
    // gone has left the work: it ends without saving.
    if (!Answer_is_Yes_Unless_Gone(1))
        return 0; // the editing goes on
    Restore_Sheet_Output_Files();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000; // nothing is saved
}

// The reason of a refresh without its input file: the file's name and the
// project folder it was looked for in.
static void name_missing_input(void)
{
    char folder[FILE_NAME_MAX + 1];
    if (!getcwd(folder, sizeof folder))
        std::snprintf(folder, sizeof folder, "%s", ".");
    std::snprintf(state.read_error, sizeof state.read_error,
                  "Die Eingabedatei %s fehlt im Projektordner %.250s (Bauteilkennung und File-Id prüfen)",
                  Get_Prefixed_File_Name(state.suffix[0]), folder);
}

// The refresh's end when memory runs out: the unfinished print list and plot
// files are dropped, and no older print list, nor a PDF, stays in place of
// the one the refresh did not write.
static void remove_unfinished_print_list(void)
{
    Abandon_Tracked_Files();
    Host_Remove_Unfinished_PDF();
    if (no_memory.list[0])
        (void)unlink(no_memory.list);
    if (no_memory.pdf[0])
        (void)unlink(no_memory.pdf);
    (void)std::fputs(no_memory.library ? no_memory.library_text : no_memory.text, stderr);
}

// The message of the refresh's stop for its cause, UTF-8 with its line end.
static void compose_stop_text(int list_written, const char *cause, char *out, size_t size)
{
    char text[FILE_NAME_MAX + 300], utf8[sizeof no_memory.text - 20];
    if (!list_written)
        std::snprintf(text, sizeof text,
                      "Die Ausgabeliste %s kann nicht geschrieben werden: %s. "
                      "Eine ältere Ausgabeliste und ihr PDF sind gelöscht.",
                      Get_Prefixed_File_Name(state.suffix[1]), cause);
    else
        std::snprintf(text, sizeof text,
                      "Die Ausgabeliste %s wurde neu geschrieben. Ihr PDF ließ sich nicht neu erstellen "
                      "(%s) und wurde gelöscht: die Vorschau erstellt es neu.",
                      Get_Prefixed_File_Name(state.suffix[1]), cause);
    Host_CP850_To_UTF8(text, -1, utf8, sizeof utf8);
    std::snprintf(out, size, "stahl_ec3: %s\n", utf8);
}

// The stop of a run that needs cairo or fontconfig where they cannot be
// loaded (in a small address space, that is memory too): the reason, then
// the end set for a run without memory, with the message of this cause
// (a refresh: exit code 4 and no list before it is written, after it the
// run's own code and no PDF; an interactive run: 0, nothing saved).
[[noreturn]] static void stop_without_library(const char *reason)
{
    report(reason);
    no_memory.library = 1;
    Exit_No_Memory();
}

// Sets the refresh's end for a stop for want of memory: before the print list
// is written, exit code 4 and no list; after it, the run's own code and no PDF
// (the list stays).
static void prepare_no_memory_stop(int list_written, int code)
{
    char list[FILE_NAME_MAX + 1], pdf[FILE_NAME_MAX + 1];
    no_memory = NoMemoryStop{};
    if (Copy_Prefixed_File_Name(list, state.suffix[1], (int)sizeof list) &&
        Host_OLI_PDF_Name(list, pdf, (int)sizeof pdf)) {
        if (!list_written)
            (void)Host_Resolve_Path(list, no_memory.list, (int)sizeof no_memory.list);
        (void)Host_Resolve_Path(pdf, no_memory.pdf, (int)sizeof no_memory.pdf);
    }
    compose_stop_text(list_written, "der Speicher reicht nicht aus", no_memory.text, sizeof no_memory.text);
    compose_stop_text(list_written, "eine Bibliothek ließ sich nicht laden", no_memory.library_text,
                      sizeof no_memory.library_text);
    Set_No_Memory_Exit(code, remove_unfinished_print_list);
}

// The end of a refresh whose print list could not be written (a write, its
// flush to the disk, its close or its rename failed): no older print list,
// nor the PDF beside it, stays in place of the one the run did not write; the
// reason, with what was deleted. Exit code 4.
static int end_without_print_list(void)
{
    char list[FILE_NAME_MAX + 1], pdf[FILE_NAME_MAX + 1], native[FILE_NAME_MAX + 1];
    bool list_gone = false, pdf_gone = false;
    if (Copy_Prefixed_File_Name(list, state.suffix[1], (int)sizeof list)) {
        // the PDF's name first: the list's is resolved in place
        const bool has_pdf = Host_OLI_PDF_Name(list, pdf, (int)sizeof pdf) != 0;
        list_gone = Host_Resolve_Path(list, native, (int)sizeof native) && unlink(native) == 0;
        pdf_gone = has_pdf && Host_Resolve_Path(pdf, native, (int)sizeof native) && unlink(native) == 0;
    }
    char text[FILE_NAME_MAX + 160];
    std::snprintf(text, sizeof text, "Die Ausgabeliste %s kann nicht geschrieben werden.%s",
                  Get_Prefixed_File_Name(state.suffix[1]),
                  list_gone && pdf_gone ? " Eine ältere Ausgabeliste und ihr PDF sind gelöscht."
                  : list_gone           ? " Eine ältere Ausgabeliste ist gelöscht."
                  : pdf_gone            ? " Das PDF einer älteren Ausgabeliste ist gelöscht."
                                        : "");
    report(text);
    return STAHL_EXIT_PRINT_LIST_FAILED;
}

static int refresh(void)
{
    const int input = Read_Input_File();
    if (input == STAHL_INPUT_MISSING)
        name_missing_input();
    if (input != STAHL_INPUT_READ) {
        report(state.read_error);
        if (write_unreadable_print_list())
            return end_without_print_list();
        return STAHL_EXIT_INPUT_UNREADABLE;
    }
    if (Write_Print_List())
        return end_without_print_list();
    prepare_no_memory_stop(1, typed.error != TYPVERB_CALC_OK ? STAHL_EXIT_NOT_CALCULATED : STAHL_EXIT_OK);
    // A PDF beside the list (a preview of an earlier one) follows it.
    char pdf_line[400];
    if (Follow_Print_List_With_PDF(pdf_line, (int)sizeof pdf_line) >= LIST_PDF_REMOVED) {
        char text[FILE_NAME_MAX + 500];
        std::snprintf(text, sizeof text, "Die Ausgabeliste %s wurde neu geschrieben.%s",
                      Get_Prefixed_File_Name(state.suffix[1]), pdf_line);
        report(text);
    }
    if (typed.error != TYPVERB_CALC_OK) {
        report(Get_Typverb_Calc_Error());
        return STAHL_EXIT_NOT_CALCULATED;
    }
    return STAHL_EXIT_OK;
}

int Run_Stahl_Ec3(int argc, char **argv)
{
    // Out of memory, the run time's allocations stop the run as the library's
    // do; a refresh ends with its own code, and once its print list has a
    // name, without an older list in its place.
    std::set_new_handler([] { Exit_Out_Of_Memory(); });
    Host_Set_Library_Stop(stop_without_library);
    if (argc > 5 && std::strcmp(argv[5], "-refresh") == 0)
        Set_No_Memory_Exit(STAHL_EXIT_PRINT_LIST_FAILED, nullptr);
    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argc > 0 && argv[0] ? argv[0] : "stahl_ec3");
        return STAHL_EXIT_NOT_SAVED;
    }
    if (!take_command_line(argc, argv))
        return STAHL_EXIT_BAD_COMMAND_LINE;
    Host_Set_Refresh_Mode(state.refresh);
    // An interactive run shows the screen in a window when a display is
    // there (Init_Grafik_Mode opens it); a refresh run never does.
    Host_Window_Enable(!state.refresh);
    (void)Set_File_Prefix(state.code);
    Set_OLI_File_Number(state.file_number);
    compose_file_names();
    if (state.refresh)
        prepare_no_memory_stop(0, STAHL_EXIT_PRINT_LIST_FAILED);
    (void)Read_Position_Title(state.code, state.file_number); // no file: number and title stay empty

    const char *exec = VYRGetEnv("EXEC");
    if (!exec) {
        report("Die Umgebungsvariable EXEC ist nicht gesetzt.");
        return STAHL_EXIT_NOT_SAVED;
    }
    char text[FILE_NAME_MAX + 120];
    if (!folder_exists(exec)) {
        std::snprintf(text, sizeof text, "Der Programmordner EXEC %s ist nicht vorhanden.", exec);
        report(text);
        return STAHL_EXIT_NOT_SAVED;
    }
    std::snprintf(state.exec, sizeof state.exec, "%s", exec);
    const char *private_path = CurOb_Privat_Datapath();
    if (!private_path) {
        report("Der private Datenpfad der Komponente fehlt.");
        return STAHL_EXIT_NOT_SAVED;
    }
    if (!folder_exists(private_path)) {
        std::snprintf(text, sizeof text, "Der private Datenordner der Komponente %s ist nicht vorhanden.",
                      private_path);
        report(text);
        return STAHL_EXIT_NOT_SAVED;
    }
    std::snprintf(state.private_path, sizeof state.private_path, "%s", private_path);
    Init_Host_Interface();
    Install_NAD_Selection_Dialog();
    Reset_RFont(); // the fonts are set up when something is drawn or measured
    Free_Typverb(&typed);
    std::memset(&typed, 0, sizeof typed);

    if (state.refresh)
        return refresh();
    return Run_Typverb_Sheet();
}
