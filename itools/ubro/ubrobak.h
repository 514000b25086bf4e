// Tools library: backup files.
//
// While the user edits, the program's state is written now and then into a
// backup file beside the project file ("%s%s.bak"); a clean end removes it.
// At start-up a backup that differs from the saved state is offered for
// loading (Check_Backup_Restore). A second backup ("%s%s.clcbak") holds the
// state of the last calculation, and a comparison file ("%s%s.cmp") tells
// whether a state has changed. The library does not know the data: the
// program hands it a writer and a reader that write or read its whole state
// to or from an open file (0: success).
//
// Contracts beyond the plain behaviour:
// - Every backup and comparison file is written to a temporary file in the
//   same folder, flushed, closed with its result checked and renamed over
//   the old one only when the writer succeeded: a failed write keeps the
//   last good file and answers IO_FAILED.
// - The library opens and closes every file it hands to a reader; a reader
//   never closes it.
// - Check_Backup_Restore keeps a backup that cannot be read, and puts the
//   live state back from the comparison file when a reader failed half way.
#pragma once
#include "host/results.h"

#include <cstdio>

enum { BACKUP_NAME_SIZE = 288 };

// Writes or reads the program's whole state; 0 means success. The file
// belongs to the caller of the callback.
typedef int (*BackupIoFct)(FILE *f);

enum BackupFile { BACKUP_FILE = 0, BACKUP_CALC_FILE = 1, BACKUP_COMPARE_FILE = 2 };

// Stores the callbacks and forms the three names from directory and name;
// copies the current and the second file names when given (Init_Backup_In_Dir:
// directory + file). IO_FAILED, with no names set, when a name does not fit.
[[nodiscard]] IoResult Init_Backup(BackupIoFct reader, BackupIoFct writer, const char *dir, const char *name,
                                   const char *current, const char *second);
[[nodiscard]] IoResult Init_Backup_In_Dir(BackupIoFct reader, BackupIoFct writer, const char *dir, const char *name,
                                          const char *current, const char *second);
// The name of one of the three files (BackupFile); empty before Init_Backup.
const char *Get_Backup_File_Name(int which);
// Switches every function that reads, writes, compares or removes backups
// off for the rest of the run.
void Disable_Backups(void);
void Disable_Backups_Twin(void);
// 1 when the backup file exists (whatever the switch).
int Backup_Exists(void);
// Writes the state with the writer into the file (see above).
[[nodiscard]] IoResult Write_Backup_To(const char *name);
[[nodiscard]] IoResult Write_Backup(void);
[[nodiscard]] IoResult Write_Calc_Backup(void);
// The backup opened for reading ("r"); null when the switch is off or there
// is none. The caller closes it.
FILE *Open_Backup(void);
// Opens the file, hands it to the reader, closes it and answers the reader's
// result; IO_FAILED when the file cannot be opened. The backup forms answer
// IO_FAILED while the switch is off.
[[nodiscard]] IoResult Read_File_With(BackupIoFct reader, const char *name);
[[nodiscard]] IoResult Read_Backup_With(BackupIoFct reader);
[[nodiscard]] IoResult Read_Calc_Backup_With(BackupIoFct reader);
// DIFF_NONE only when both files open and are the same byte for byte (and the
// switch is on).
[[nodiscard]] DiffResult Files_Differ(const char *a, const char *b);
// Writes the current state into the comparison file and compares it with the
// file; DIFF_FOUND when the switch is off or the state cannot be written.
[[nodiscard]] DiffResult Differs_From_File(const char *name);
[[nodiscard]] DiffResult Differs_From_Backup(void);
[[nodiscard]] DiffResult Differs_From_Current_File(void);
// Also DIFF_FOUND when a second file name is set and that file is missing.
[[nodiscard]] DiffResult Differs_From_Calc_Backup(void);
// Remove the files while the switch is on; return 0.
int Remove_Backup(void);
int Remove_Calc_Backup(void);
int Remove_All_Backups(void);
// The start-up check: 0 when there was no backup, the user declined, or the
// backup was loaded; 1 when loading it failed (after the message).
[[nodiscard]] int Check_Backup_Restore(void);
// 1 when the file exists.
int File_Exists(const char *name);
// Copies the source into the destination (through a temporary file and a
// rename); IO_FAILED when either cannot be opened or the copy fails. The
// prefixed form is Copy_Prefixed_File of vyrlib/vyrfile.h.
[[nodiscard]] IoResult Copy_Text_File(const char *destination, const char *source);

// The start of a run: backups on, no callbacks, no names.
void Reset_Backup_State(void);
