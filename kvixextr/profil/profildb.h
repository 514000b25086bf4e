// Profile database of the profile manager, DATA\ProfilData.bin (read only).
//
// No header; records of 200 bytes sorted by name in the order of a
// case-insensitive comparison that folds ASCII letters to lower case:
//     0   1 byte   high nibble: letter code 0..9 (D U T L R K Z E F O),
//                  low nibble n: rotation count of the texts (0..8)
//     1   1 byte   name length
//     2   1 byte   alias length (0: none)
//     3   1 byte   series code (1..60)
//     4   1 byte   flags (bit 7, bit 6, bits 3..5, bits 0..2)
//     5   39 bytes name followed by the alias, each byte rotated left by n
//     44  39 floats, little-endian
// Values 12 and 13 are stored tenfold; for Z sections value 1 holds the flange
// width b and is read as 2 b - t_w.
#pragma once
#include <cstdio>

#include "kvixextr/profil/profil.h"

#define PROFILDATA_RECORD_SIZE 200
#define PROFILDATA_TEXT_SIZE 39
#define PROFILDATA_VALUE_COUNT 39
#define PROFIL_ENTRY_VALUE_COUNT 27

enum ProfilDataValueIndex {
    PDV_H = 0, PDV_B = 1, PDV_TW = 2, PDV_TF = 3, PDV_A = 4,
    PDV_R = 26, PDV_R2 = 27, PDV_R3 = 28, PDV_FLANGE_SLOPE = 37, PDV_WEB_TAPER = 38,
};

struct ProfilDataRecord {
    char *name;              // owned, none when the name length is 0
    char *alias;             // owned, none when the alias length is 0
    int letter;              // 'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'
    int series;              // series code, byte 3
    int flag_bit7;
    int flag_bit6;
    int flag_bits3_5;
    int flag_bits0_2;
    float values[PROFILDATA_VALUE_COUNT];
    ProfilDataRecord *next;  // link of the lookup cache
};

// The common profile entry of both profile sources.
struct ProfilLibraryEntry {
    char code;
    char name[19];
    float values[PROFIL_ENTRY_VALUE_COUNT];
};

// Reads the next record; 1 on success, 0 when the header or the texts cannot be
// read or the record's lengths or rotation count are out of range. The record
// must have been zeroed before its first read; texts it holds are released.
[[nodiscard]] ReadResult Read_ProfilData_Record(FILE *file, ProfilDataRecord *rec);
// Releases a record allocated by this module (and its texts).
void Free_ProfilData_Record(ProfilDataRecord *rec);
// Releases the texts a record holds; the record itself stays.
void Free_ProfilData_Texts(ProfilDataRecord *rec);
// Opens the database and finds the record of the name, else of the alias
// (case-insensitive); the record is the caller's (Free_ProfilData_Record).
ProfilDataRecord *Search_ProfilData_File(const char *key);
// The cached lookup; the record stays the cache's.
const ProfilDataRecord *Find_ProfilData_Record(const char *key);
// 1 and the entry filled, 0 when the key is not found.
int Copy_ProfilData_Values(const char *key, ProfilLibraryEntry *entry);
// The profile lookup of the member code: the static entry, or none. A name is
// looked for in the library file once: the first few names each in the file
// read from its start up to the name's first record, later ones in the file
// read whole once and indexed. The answers are kept while the file is the
// same and unchanged (device, inode, size and modification time), checked
// at every lookup, or once in a span (Begin_Profil_Library_Span).
[[nodiscard]] const ProfilLibraryEntry *Read_Profil_Record_By_Name(const char *name);
// A span of lookups that belong together (the profiles of one calculation):
// within it the library file is checked (found, the same and unchanged) by
// the first lookup only, and the later ones trust that check; a name not yet
// asked for still opens the file and is read anew when the file has changed.
// A file changed within the span is seen by the next span. Spans nest: the
// outermost one counts. Every Begin has its End.
void Begin_Profil_Library_Span(void);
void End_Profil_Library_Span(void);
// Web area and shear areas (cm²) by the record's series code; 1 when the code is known.
int Calc_ProfilData_Shear_Areas(const ProfilDataRecord *rec, double *web_area, double *a_vy, double *a_vz);

// The 35 table values of a database record's 39 values.
void Map_ProfilData_To_Profil_Values(const float db[PROFILDATA_VALUE_COUNT], float values[PROFIL_VALUE_COUNT]);
// The stored database values for 35 table values (values 12 and 13 tenfold;
// 9, 28 and 35 to 38 are 0).
void Map_Profil_To_ProfilData_Values(const float values[PROFIL_VALUE_COUNT], float db[PROFILDATA_VALUE_COUNT]);
// The 200 bytes of a record with the given letter, series code, rotation count
// (0..8) and stored values; 1 on success, 0 when the texts do not fit.
int Encode_ProfilData_Record(int letter, int series, int rotation, const char *name, const char *alias,
                             const float stored[PROFILDATA_VALUE_COUNT], unsigned char out[PROFILDATA_RECORD_SIZE]);
// Case-insensitive comparison that folds ASCII letters to lower case.
int Stricmp_Ascii(const char *a, const char *b);
// Empties the lookup cache (the records are released) and forgets the
// library file's records (Read_Profil_Record_By_Name).
void Clear_ProfilData_Cache(void);
