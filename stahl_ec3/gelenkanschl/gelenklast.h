// Load combinations of a hinged beam connection: per combination a name and
// the section forces N, V_z, V_y at the joint for the right side (1) and the
// left side (2), entered either at the reference point (the intersection of
// the beam axes, rows_a) or at the hinge (rows_b). Forces in N, tension
// positive. The table is embedded in the typed-connection record and in every
// hinged-connection record; its block is stored inside both input-file blocks.
#pragma once
#include "host/results.h"

#include <cfloat>
#include <cstdio>

struct GelenkanschlRecord;

#define GELENKLASTEN_NAME_SIZE 48   // name field with its terminator
#define GELENKLASTEN_NAME_WIDTH 40  // characters of a name that are stored
#define GELENKLASTEN_MAX_ROWS 10000 // rows a table may hold in a file or a page
#define GELENKLASTEN_BLOCK_VERSION 1
// The largest force a row may hold, in N (1e7 kN): the print list's fields
// show no more, and no joint carries it.
#define GELENKLASTEN_MAX_FORCE 1e10
// The smallest magnitude a force other than 0 may have, in N: its kN, as the
// page shows it, is the smallest normal double (DBL_MIN). One nearer to 0
// would be 0 in kN, or 0 in the run's arithmetic, which flushes subnormal
// numbers (Host_Flush_Subnormals): the reader refuses it as too close to 0.
#define GELENKLASTEN_MIN_FORCE (DBL_MIN * 1000.0)

// The no-load limit, in N: a force of no more than this magnitude is no force
// in any direction and of either sign. The checks do not see it, it refuses
// nothing and is ignored nowhere, and the print list does not show it; a
// force above it is checked and shown with the digits that show it
// (Gelenkanschl_Force_Decimals).
constexpr double GELENKANSCHL_NO_FORCE = 0.01;
// The force, or 0 within the no-load limit (a value that is not a number
// stays).
inline double Gelenkanschl_Force_Or_None(double f)
{
    return f <= GELENKANSCHL_NO_FORCE && f >= -GELENKANSCHL_NO_FORCE ? 0.0 : f;
}
// The decimals (at least least, at most 5) a force in kN is printed with:
// enough for a whole unit of the last place, so that a force above the
// no-load limit neither reads as 0 nor rounds up to a unit it does not reach.
int Gelenkanschl_Force_Decimals(double kn, int least);
// The most decimals a user's force in kN is printed with: whole newtons, the
// resolution of the load table's file and more than the load page's fields
// show (two).
constexpr int GELENKANSCHL_LOAD_DECIMALS = 3;
// The decimals (at least least) a user's force in kN is printed with: as many
// as it has, up to GELENKANSCHL_LOAD_DECIMALS (58.25 kN prints 58.25 where
// least is 1, 103.757 prints 103.757, 58.2567 prints 58.257), and those of
// Gelenkanschl_Force_Decimals for a force below a unit of them, so that every
// number beside it can be worked out from the force as printed. A line that
// divides or multiplies the force takes more digits where its result needs
// them; a force of more digits than the maximum then prints with them there.
int Gelenkanschl_Load_Decimals(double kn, int least);

// Which row array is active.
enum GelenklastenMode {
    GELENKLASTEN_MODE_REFERENCE = 0, // rows_a, forces at the reference point
    GELENKLASTEN_MODE_HINGE = 1,     // rows_b, forces at the hinge
    GELENKLASTEN_MODE_NO_LOADS = 3   // no loads: the capacities alone
};

struct GelenklastenRow {
    char name[GELENKLASTEN_NAME_SIZE]; // at most 40 characters used; a new row holds " "
    double N1;                         // side 1 (right)
    double V1z;
    double V1y;
    double N2;                         // side 2 (left)
    double V2z;
    double V2y;
};

struct GelenklastenTable {
    int count;                 // rows of each array, at least 1 after an allocation
    int mode;                  // GelenklastenMode
    GelenklastenRow *rows_a;   // count rows of mode 0
    GelenklastenRow *rows_b;   // count rows of mode 1 (after an allocation behind rows_a, in one block)
    int capacity;              // rows allocated in each array (count or more)
    int none_stored;           // read from a block of no combination: while its one row stays
                               // empty, it is written so again (a file saved untouched stays as it was)
};

// Gives both arrays n zeroed rows (1 when n is below 1) whose names are " ";
// the previous rows are lost. Arrays that hold n rows already are reused
// (a calculation copies its table every time), else they are allocated anew.
// Nothing for a null table; out of memory ends the session.
void Alloc_Gelenklasten(GelenklastenTable *table, int n, int mode);
// Gives each array of the table a block of its own when both lie in the one
// block of an allocation (the load page replaces one array at a time, and
// frees it); rows and capacity stay. Nothing otherwise or for a null table.
void Separate_Gelenklasten_Arrays(GelenklastenTable *table);
// Frees both arrays; the table is then empty (count 0, no rows). A table in
// zeroed storage needs no call before its first allocation.
void Free_Gelenklasten(GelenklastenTable *table);
// The destination is allocated with the source's count and mode and takes
// every row of both arrays. Nothing when either is null.
void Copy_Gelenklasten(const GelenklastenTable *src, GelenklastenTable *dst);
// The destination takes the source's count, mode and the rows of its active
// array (rows_b in mode 1, else rows_a) as Copy_Gelenklasten gives them; its
// other array is freed (null): a calculation's working copy, which reads the
// active rows alone. The active array is reused when it holds the rows.
// Nothing when either is null or both are the same table.
void Copy_Gelenklasten_Active(const GelenklastenTable *src, GelenklastenTable *dst);

// The load-table block (version 1): " %d\n" version, " %d %d %d\n" mode,
// count, 0, then per row of rows_a and then of rows_b the name padded to 40
// characters with '~' for blanks, and N1 V1z N2 V2z V1y V2y. Writing leaves
// every name without its trailing blanks in memory; leading blanks are the
// user's and stay, in memory and when read back. IO_FAILED for a null argument, for more than
// 10000 rows (a block no reader takes; nothing is written, the reason is kept
// as a read error is) or at the first failed write (the rest is not written).
// A table read from a block of no combination (none_stored) is written with
// count 0 and no rows while its one row is still empty.
[[nodiscard]] IoResult Write_Gelenklasten(FILE *file, GelenklastenTable *table);
// Reads a block into a scratch table and takes it over only when the whole
// block was read: a refused version, a count above 10000, a mode other than
// 0, 1 or 3, a missing or non-finite number, a force beyond
// GELENKLASTEN_MAX_FORCE, one other than 0 below GELENKLASTEN_MIN_FORCE or a name longer than 47 characters gives
// IO_FAILED and leaves the table as it was (an earlier reader kept the rows read so far). The reason, with the row where the
// block broke, is written to standard error and kept for
// Get_Gelenklasten_Read_Error. A stored count of 0 or less reads as one blank
// row. A version-0 block has no V_y values (they read as 0).
[[nodiscard]] IoResult Read_Gelenklasten(FILE *file, GelenklastenTable *table);
// The reason the last read of a load table or a hinged-connection block
// failed, or a table was too long to write; empty after a good read.
const char *Get_Gelenklasten_Read_Error(void);
// Records such a failure (printf-style; the text is cut at 255 characters)
// and writes it to standard error. Used by the blocks of this folder.
void Set_Gelenklasten_Read_Error(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Removes the rows of the active array that carry no load; the other array is
// not touched. When no row is left the table keeps one row without a load.
// Nothing in mode 3 or with a count of 0 or less.
void Compact_Gelenklasten(GelenklastenTable *table);
// 1 when row i of the active array (rows_b in mode 1, else rows_a) has a force
// above the no-load limit in magnitude; 0 otherwise, also for a null table or an index
// outside the rows.
[[nodiscard]] int Check_Gelenklasten_Row(const GelenklastenTable *table, int i);
// The rows of the active array that Check_Gelenklasten_Row finds loaded: the
// combinations that have something to check (0 for a null table).
[[nodiscard]] int Count_Loaded_Gelenklasten_Rows(const GelenklastenTable *table);
// 1 when the record is designed to EN 1993-1-8 without the ECCS method, is a
// fin-plate connection (kind 3) and some loaded row of its table has a
// transverse force above the no-load limit on a present side; else 0.
[[nodiscard]] int Check_Transverse_Loads(const GelenkanschlRecord *record);

// The start of a run: no read error recorded.
void Reset_Gelenklasten_State(void);
