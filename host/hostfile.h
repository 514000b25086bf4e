// Files and the run-time library calls of the original platform, on POSIX.
//
// Paths may use '\' or '/' as separators. Every call here that opens, tests
// or removes a file goes through Host_Resolve_Path, which turns '\' into '/'
// and, when the name does not exist with its exact case, looks for a
// case-insensitive match folder by folder.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

enum {
    MAX_DRIVE = 3,
    MAX_DIR = 256,
    MAX_FNAME = 256,
    MAX_EXT = 256,
    MAX_PATH = 260,
};

// Writes the native form of path into out (size bytes). Returns 1 when it
// names an existing file or folder (exactly or case-blind), else 0; out then
// holds the path with '/' separators and the case found for the part that
// exists, so that a new file can be created under it.
int Host_Resolve_Path(const char *path, char *out, int size);

// --- Windows calls ---
// Makes a unique name "<dir>/<first 3 characters of prefix><4 hex digits>.TMP"
// in buffer (at least MAX_PATH bytes). With unique 0 the file is created
// empty and the number used is returned; otherwise the name is only formed
// with that number. 0 on failure.
unsigned GetTempFileNameA(const char *dir, const char *prefix, unsigned unique, char *buffer);
int DeleteFileA(const char *name); // non-zero on success

// --- run-time library ---
int _access(const char *path, int mode); // 0 exists, 1 executable, 2 write, 4 read, 6 both; 0 or -1
int _unlink(const char *path);
// Absolute, normalised path of path (need not exist) into buffer (size
// bytes; a null buffer is allocated with malloc). null on failure.
char *_fullpath(char *buffer, const char *path, size_t size);
// Splits a path into drive ("C:" or empty), folder (with its trailing
// separator), name and extension (with its dot); any part may be null;
// each is cut at MAX_DRIVE, MAX_DIR, MAX_FNAME, MAX_EXT bytes.
void _splitpath(const char *path, char *drive, char *dir, char *fname, char *ext);
char *_getcwd(char *buffer, int size);
int _stricmp(const char *a, const char *b);
int _strnicmp(const char *a, const char *b, size_t n);
char *_strdup(const char *s);
int _flushall(void);
// As vsnprintf, but -1 when the text did not fit; the buffer is then filled
// to its size without a terminator, as the original run-time does.
int _vsnprintf(char *buffer, size_t size, const char *format, va_list ap);
int _snprintf(char *buffer, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
// A unique file name in dir (or TMP/TEMP) beginning with prefix, allocated
// with malloc; the file is not created. null on failure.
char *_tempnam(const char *dir, const char *prefix);

// --- directory search ---
// Find record: the first field points to the name found (the bare name).
struct DOSFindRecord {
    const char *name;
    char found[MAX_PATH + 1];
    char **list; // matches in name order
    int count;
    int next;
};
// 0 when a first file (DOSFindFirstFile) or folder (DOSFindFirstDirectory,
// "." and ".." left out) matching the pattern exists; wildcards '*' and '?',
// case-blind, "*.*" matches every name. DOSFindNext: 0 while there is another.
// DOSFindClose releases the record and may be called whatever the results.
int DOSFindFirstFile(const char *pattern, DOSFindRecord *rec);
int DOSFindFirstDirectory(const char *pattern, DOSFindRecord *rec);
int DOSFindNext(DOSFindRecord *rec);
void DOSFindClose(DOSFindRecord *rec);

// --- host file services ---
// Copies source to target (through a temporary name in the target's folder
// and a rename). Mode 1 refuses to replace an existing target; other modes
// replace it. Non-zero on success.
int VYRCopyFile(const char *source, const char *target, int mode);
// Removes the file; 1 on success, 0 when it could not be removed.
int VYRRemoveFile(const char *name, int mode);
