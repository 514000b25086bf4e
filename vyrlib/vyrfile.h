// Position-file prefix and project files.
// Every project file is named by one path prefix (the component code) followed by
// a suffix such as "_01.INP". Names of more than 260 characters are refused
// without touching the file system. Beside the prefix: unique temporary files in
// the TEMP directory (at most five open at a time) and readers of number lines.
#pragma once
#include "host/results.h"

#include <cstdint>
#include <cstdio>

enum { FILE_NAME_MAX = 260, TEMP_FILE_SLOTS = 5 };

struct FilePrefix {
    uint32_t length;                  // 0 .. 260
    char prefix[FILE_NAME_MAX + 1];
    char directory[FILE_NAME_MAX + 1];
};

const char *Set_File_Prefix(const char *prefix);
const char *Get_File_Prefix(void);
const char *Get_File_Directory(void);
char *Copy_Prefixed_File_Name(char *buf, const char *suffix, int size);
const char *Get_Prefixed_File_Name(const char *suffix);
FILE *Open_Prefixed_File(const char *suffix, const char *mode);
// 1 when the prefixed file exists, else 0.
[[nodiscard]] int Check_Prefixed_File_Exists(const char *suffix);
int Remove_Prefixed_File(const char *suffix);
int Copy_Prefixed_File(const char *source_suffix, const char *target_suffix, int mode);
int Rename_Prefixed_File(const char *old_suffix, const char *new_suffix);
int Remove_Matching_Prefixed_Files(const char *pattern_suffix);

// A unique temporary file name in TEMP. The file is created empty under that
// name at once (so that no other process can take the name meanwhile); the
// caller writes over it and removes it.
char *Get_Temp_File_Name(char *buf);
FILE *Open_Temp_File(const char *mode);
int Close_Temp_File(FILE *fp);
// The start of a run: no prefix, and the temporary files still open closed
// and removed.
void Reset_File_Prefix_State(void);

// Writing a file over an old one: the text goes to a temporary file in the
// same folder, which is renamed over the old file only when everything was
// written, flushed to the disk and closed without error, so that a failed
// write loses nothing.
struct FileReplace {
    FILE *f;          // the temporary file while it is open
    char real[1024];  // the file to replace
    char temp[1100];  // the temporary file
    int fd;           // the temporary file's descriptor while it is open (flushed to the disk by it)
};
// Opens the temporary file for the path ('\' or '/' separators); the open
// stream, or none when the file cannot be created.
FILE *Replace_File_Open(FileReplace *r, const char *path);
// Closes the temporary file and, when ok is nonzero and everything was
// written, renames it over the old file; otherwise removes it. WRITE_OK when
// the file was replaced.
[[nodiscard]] WriteResult Replace_File_Commit(FileReplace *r, int ok);

// The same for a file whose stream is handed on as a plain FILE * and closed
// elsewhere (the print list, plot files): the module keeps the FileReplace
// of each such stream (at most REPLACE_TRACKED_MAX at once; none beyond).
// Such a stream is written by one thread only, the one that opened it (it
// takes no lock of its own), and it hands its bytes to the file in blocks of
// 64 KB (the bytes of the host's writers and of the C library's alike, see
// Host_Bind_Stream_Block), starting their way to the disk every
// REPLACE_WRITE_BACK_STEP bytes while the writing goes on: the flush to the
// disk when the file is committed then waits for little more than the last
// bytes. It has no file number (fileno answers -1); it seeks as a file does
// (after an fseek, ftell counts the host's writes again once the stream is
// flushed: until then the C library answers with the place it keeps).
enum { REPLACE_TRACKED_MAX = 8, REPLACE_WRITE_BACK_STEP = 1 << 20 };
FILE *Replace_File_Open_Tracked(const char *path);
// Closes the stream: one of Replace_File_Open_Tracked is committed as by
// Replace_File_Commit (renamed over the old file when ok is nonzero and every
// write succeeded, else removed, the old file kept); any other stream is
// closed. WRITE_OK when the file was written whole, WRITE_OK without a stream.
[[nodiscard]] WriteResult Close_Tracked_File(FILE *f, int ok);
// Closes every stream of Replace_File_Open_Tracked still open and removes its
// temporary file, the old files kept: for a run that ends before it could
// finish them. It allocates nothing.
void Abandon_Tracked_Files(void);

// Readers of number lines. Read_Double_Line and Read_Int_Line read one line
// of at most 199 bytes and convert up to count numbers from it; conversion
// stops at the first word that is not a number ("nan" and "inf" are none) and
// the values not converted are 0. READ_OK for a line read; READ_FAILED at the
// end of the file or for a line longer than the buffer (then all values are 0
// and reading goes on at the next line).
[[nodiscard]] ReadResult Read_Double_Line(FILE *fp, double *values, int count);
[[nodiscard]] ReadResult Read_Int_Line(FILE *fp, int *values, int count);
// Up to count numbers across lines, the rest set to 0: the number read,
// stopping at the first that is not a number (nor a finite one).
[[nodiscard]] int Read_Doubles(FILE *fp, double *values, int count);
[[nodiscard]] int Read_Ints(FILE *fp, int *values, int count);
