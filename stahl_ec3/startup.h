// Start-up of the program for one component of a project: the command line
// ("<component code> <icon> <file number> <position number> [-refresh]"),
// the names of the project files, the environment, and the batch refresh
// that reads the input file, computes the typed connection and writes the
// print list without a window. It also owns the two shell operations the
// start-up, the main loop and the pages share: reading the input file and
// writing the print list.
//
// Exit codes of a run (Run_Stahl_Ec3):
//     0  usage line (fewer than four arguments); EXEC or the component's
//        private data folder missing; an interactive run that did not save
//     1  a good run: refreshed (the print list holds the verdicts, "ok" or
//        "nicht ok !!"), or interactively saved
//     2  refresh: the input file cannot be read (the print list says so)
//     3  refresh: the connection could not be calculated: no typed connection
//        chosen, a profile the library lacks, a refused data check or a
//        failed calculation (the print list says why); also a load table
//        without a combination with forces, which is no verification (the
//        print list and standard error say "Keine Belastung vorhanden: es
//        wird kein Nachweis geführt"), and so also an interactive run that
//        saved such an input (a box said so), as its refresh would end
//     4  refresh: the print list cannot be written
//     5  a command line that cannot be used (component code empty or longer
//        than 35 characters, file or position number not a number from 0 to
//        99999)
// In every failing case the reason goes to standard error.
#pragma once
#include "stahl_ec3/typverb/typverb.h"

enum {
    STAHL_EXIT_NOT_SAVED = 0,
    STAHL_EXIT_OK = 1,
    STAHL_EXIT_INPUT_UNREADABLE = 2,
    STAHL_EXIT_NOT_CALCULATED = 3,
    STAHL_EXIT_PRINT_LIST_FAILED = 4,
    STAHL_EXIT_BAD_COMMAND_LINE = 5
};

enum {
    STAHL_CODE_MAX = 35,         // characters of a component code
    STAHL_NUMBER_MAX = 99999,    // largest file or position number
};

// Answers of Read_Input_File.
enum { STAHL_INPUT_READ = 0, STAHL_INPUT_MISSING = 1, STAHL_INPUT_UNREADABLE = 2 };

// The whole run from the command line: the exit code above. Refresh mode
// never waits for a person; a PDF beside the print list it wrote is made
// anew from it, or removed and standard error says so
// (Follow_Print_List_With_PDF).
int Run_Stahl_Ec3(int argc, char **argv);

// Reads the input file into the typed record and the national-annex
// selection. A missing file (STAHL_INPUT_MISSING) gives a new component: the
// catalogue is read (but in refresh mode) and the record starts on the
// default connection (Reset_Typverb: a catalogue entry with its own bolt
// grade, not the initial 8.8 that the catalogue has no entry for). An
// unreadable one (STAHL_INPUT_UNREADABLE) interactively gives the "Lesefehler"
// box and the default connection; in refresh mode no box, and the record is
// left for the caller to report (Get_Input_Read_Error says why).
//
// The interactive box of an unreadable file also names the reason and says
// that the file stays untouched until the user saves, and that it is then
// kept as <input file>STAHL_UNREADABLE_BACKUP_SUFFIX
// (Keep_Unreadable_Input_File).
[[nodiscard]] int Read_Input_File(void);
const char *Get_Input_Read_Error(void);
#define STAHL_UNREADABLE_BACKUP_SUFFIX ".BAK"
// Before the input file is saved: an input file that could not be read at
// the start is copied to its backup the first time. 1 when there was nothing
// to keep or it was kept; 0 when the copy failed (the caller must not save
// over it).
[[nodiscard]] int Keep_Unreadable_Input_File(void);

// Computes the typed connection and writes the whole print list: 0 when it
// was written; 1 when it cannot be opened or a write failed (nothing is
// computed when it cannot be opened).
[[nodiscard]] int Write_Print_List(void);

// After the print list was written: a PDF beside it (a preview of a list
// before) is made anew from it or, when that cannot be done, removed (the
// preview makes it from the list when it is next asked for), so that no PDF
// of another list stands beside it. The outcome; line (size bytes) gets the
// line a box adds about it, led by a line break ("Ihr PDF ..."; empty
// without a PDF).
enum { LIST_PDF_NONE = 0, LIST_PDF_REMADE = 1, LIST_PDF_REMOVED = 2, LIST_PDF_STALE = 3 };
int Follow_Print_List_With_PDF(char *line, int size);

// Ending without saving, after the sheet's output files are back as they
// were: when the national-annex set of the saved input was saved over or
// deleted in this run and a print list of it is there, that list is written
// anew from the saved input as its refresh would write it (the set as it is
// on file now), and a box says so; nothing otherwise. A PDF beside that list
// (a preview of it) is then made anew from it, or, when that fails, removed
// (the preview makes it from the list when it is next asked for): the box
// says which, and no PDF of the list before is left.
void Refresh_Print_List_For_Changed_Set(void);

// The close handler: asks "Programm ohne Speichern beenden?" with "Nein" as
// its default; 0x8000 when the user agrees to close (or is gone), else 0.
int Confirm_Close_Sheet(void);

// The start-up state.
TypverbRecord *Get_Typverb_Record(void);
const char *Get_Component_Code(void);
int Get_File_Number(void);
int Get_Position_Number_Arg(void);
int Get_Refresh_Flag(void);
// The file-name suffixes: 0 input "_%02d.INP", 1 print list "_%02d.OLI", 2
// position text "_%02d.TXT"; an empty text for another index.
const char *Get_File_Suffix(int which);
// The plot files: 0 "%s%04d.SPF" (the calculation's), 1 to 3 "%s%03da.SPF"
// to "%s%03dc.SPF" (the section plots); an empty text for another index or
// before the start-up composed them.
const char *Get_Plot_File_Name(int which);
// The copies of EXEC and of the component's private data path.
const char *Get_Exec_Path(void);
const char *Get_Private_Data_Path(void);

// The start of a run: no command line taken, the typed record freed.
void Reset_Startup_State(void);
