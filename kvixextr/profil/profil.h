// Rolled-profile library: the profile table file DATA\PROFIL, the lookup of a
// profile's 35 section values by name (from the table, or from the profile
// manager's database when that is in use), profile classes and the registry
// of profiles in use.
//
// The table file has no header: records of 160 bytes sorted by name (byte
// order of the upper-case names), each
//     0   16 bytes  name, ended by the first blank or NUL (else 15 characters)
//     16  35 floats section values, IEEE single precision, little-endian
//     156 4 bytes   code, no terminator
// The number of records is the file size divided by 160.
//
// The 35 values (lengths cm, areas cm², second moments cm⁴, moduli cm³,
// warping constant cm⁶), y the axis parallel to the flanges:
//     0 h   height (angles: vertical leg; tubes: outside diameter)
//     1 b   width (angles: horizontal leg; tubes: outside diameter)
//     2 t_w web thickness (angles: leg thickness; hollow sections: wall)
//     3 t_f flange thickness (the same for angles and hollow sections)
//     4 A   area
//     5 G   mass, kg/m
//     6 e_z centroid above the bottom edge (tees: the tip of the stem)
//     7 e_y centroid right of the left edge (back of a channel's web or of
//           an angle's vertical leg)
//     8     tangent of the major principal axis' angle (0 but for angles)
//     9 I_y   10 I_z
//     11 i_y  12 i_z  radii of gyration
//     13 I_xi (major principal moment)
//     14 I_xi / |eta_min|   15 I_xi / eta_max   (elastic moduli)
//     16 W_pl,y   17 W_pl,y again (the section-values driver reads it there)
//     18 I_eta (minor principal moment)
//     19 I_eta / |xi_min|   20 I_eta / xi_max
//     21 W_pl,z   22 W_pl,z again
//     23 I_T   24 I_w
//     25 r    root radius (hollow sections: outer corner radius)
//     26 r2   toe radius (hollow sections: inner corner radius)
//     27 to 34  0
// The code is "000" followed by the family letter (D I and H, T tee, U
// channel, L angle, K tube, R rectangular hollow section).
// The principal axes: xi = y cos a + z sin a, eta = z cos a - y sin a about the
// centroid, with y positive to the left and z downward.
#pragma once
#include "host/results.h"

#include <cstdio>

#define PROFIL_RECORD_SIZE 160
#define PROFIL_NAME_SIZE 16
#define PROFIL_VALUE_COUNT 35
#define PROFIL_CODE_SIZE 4
#define PROFIL_DATABASE_RESULT 65536     // result of a lookup answered by the database
#define PROFIL_REGISTRY_ID_BASE 0x20000

enum ProfilValueIndex {
    PV_H = 0, PV_B = 1, PV_TW = 2, PV_TF = 3, PV_A = 4, PV_MASS = 5,
    PV_E_Z = 6, PV_E_Y = 7, PV_TAN_ALPHA = 8, PV_I_Y = 9, PV_I_Z = 10,
    PV_I_RAD_Y = 11, PV_I_RAD_Z = 12,
    PV_I_XI = 13, PV_W_XI_MIN = 14, PV_W_XI_MAX = 15, PV_W_PL_Y = 16, PV_W_PL_Y2 = 17,
    PV_I_ETA = 18, PV_W_ETA_MIN = 19, PV_W_ETA_MAX = 20, PV_W_PL_Z = 21, PV_W_PL_Z2 = 22,
    PV_I_T = 23, PV_I_W = 24, PV_R = 25, PV_R2 = 26,
};

// A record as the library hands it out.
struct ProfilRecord {
    char name[PROFIL_NAME_SIZE];
    float values[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
};

// One profile of the registry.
struct ProfilRegistryEntry {
    int id;                 // PROFIL_REGISTRY_ID_BASE + 1-based position
    int profile_class;
    char name[36];
    float values[PROFIL_VALUE_COUNT];
};

// --- The table file -------------------------------------------------------
// Number of whole records in an open table file (the position is kept).
int Get_Profil_Record_Count(FILE *file);
// Searches the open table of count records (at most the file's own count) for
// name, which is cut at its first blank in place. A hit reads the values and
// the code (code[4] = 0) and returns the record number, 1 to count; a miss
// sets the values to 0 and the code to "ERR" and returns 0.
int Find_Profil_Record(char *name, FILE *file, int count, float values[PROFIL_VALUE_COUNT],
                       char code[PROFIL_CODE_SIZE + 1]);
// 1 when Find_Profil_Record returns 0 or less, else 0.
[[nodiscard]] int Check_Profil_Record_Missing(char *name, FILE *file, int count, float values[PROFIL_VALUE_COUNT],
                                              char code[PROFIL_CODE_SIZE + 1]);
// Reads record number (1-based) of the open table into rec; 1 on success.
[[nodiscard]] ReadResult Read_Profil_Record(FILE *file, int number, ProfilRecord *rec);
// Reads the record at the file's position; 1 on success.
[[nodiscard]] ReadResult Read_Next_Profil_Record(FILE *file, ProfilRecord *rec);
// The name of the record raw: up to its first blank or NUL, at most 15 characters.
void Cut_Record_Name(const unsigned char *raw, char name[PROFIL_NAME_SIZE]);
// The record held in the 160 bytes raw (name cut at its first blank or NUL).
void Decode_Profil_Record(const unsigned char raw[PROFIL_RECORD_SIZE], ProfilRecord *rec);
// The 160 bytes of a record: name (at most 15 characters, padded with blanks),
// values (little-endian) and the 4-character code (padded with blanks).
void Encode_Profil_Record(const char *name, const float values[PROFIL_VALUE_COUNT], const char *code,
                          unsigned char out[PROFIL_RECORD_SIZE]);

// Opens DATA + "\\" + file_name for binary reading; none without DATA, for a
// path that does not fit, or when the file cannot be opened.
FILE *Open_Profil_Data_File(const char *file_name);
// The path that Open_Profil_Data_File opens, as the file system knows it,
// into out; false without DATA or for a path that does not fit.
bool Get_Profil_Data_File_Path(const char *file_name, char *out, size_t size);

// --- Lookup ---------------------------------------------------------------
// The section values of a profile name: its record number in the table, or
// PROFIL_DATABASE_RESULT for a profile of the database, 0 when not found
// (values 0, code "ERR") or when the table cannot be read (values and code
// untouched). Keeps the last profile found.
int Get_Profil_Values(const char *name, float values[PROFIL_VALUE_COUNT], char code[PROFIL_CODE_SIZE + 1]);
// Profile class: 1 I and H, 2 T, 3 channel, 4 rectangular hollow, 5 angle,
// 6 Z, 7 circular hollow, 11 flat, 12 round bar, 0 none.
int Get_Profil_Class(const char *name);
// Empties the cache of the last profile found.
void Clear_Profil_Cache(void);
// The start of a run: the cache empty and no profile registered.
void Reset_Profil_State(void);

// --- Registry -------------------------------------------------------------
int Add_Profil_Registry_Entry(const char *name);
int Get_Profil_Registry_Values(const char *name, float *values, int n, int *profile_class);
int Get_Profil_Registry_Entry(int id, char *name, int name_size, float *values, int n, int *profile_class);
int Get_Profil_Registry_Count(void);

// By-address entries: names are character fields of the given length, of
// which at most 35 characters are used.
void Get_Profil_Values_Ref(int *result, float *values, const char *name, const int *length);
void Add_Profil_Registry_Entry_Ref(int *id, const char *name, const int *length);
void Get_Profil_Registry_Values_Ref(int *id, float *values, const int *n, int *profile_class,
                                    const char *name, const int *length);
void Get_Profil_Registry_Entry_Ref(int *id_out, const int *id_in, float *values, const int *n,
                                   int *profile_class, char *name_field, const int *field_length);
