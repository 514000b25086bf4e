// National-annex set files ("NAD/Version 1"): the built-in sets in DATA\NAD,
// the user sets as numbered files DRAM\NADS\n.NAD, their writer and reader,
// and the one-time conversion of the old single-file list NADs-EC2.DEF.
//
// A set file, in this order: "NAD/Version 1", an empty line, the header
// " flag «name» national-code", then the blocks "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6" and "#EC9", each after two empty lines. A reader finds each
// block by its marker, so the blocks may stand in any order.
#pragma once
#include <cstdio>

#include "nad/nadset.h"

// Writes the set in the format above; 1 when everything was written.
[[nodiscard]] WriteResult Write_NAD_File(FILE *f, const NadParamSet *set);

// Reads a set file over the set: the header and every block whose marker is
// there (a missing block leaves that part as it was). 0 when the file does not
// begin with "NAD/Version" and a number (the set is then unchanged) or when a
// block that is there cannot be read or is newer (the set may then hold part
// of the file: the caller resets it), else 1.
// Names longer than 27 characters are cut.
[[nodiscard]] ReadResult Read_NAD_File(FILE *f, NadParamSet *set);

// Reads the user set file n (n != 0) or the built-in set file of the name
// (n == 0) over the set and completes it: user flag, the EC1 values of the
// set's name and the header's national code in every part. 1 when a set was
// read, 0 otherwise.
[[nodiscard]] ReadResult Read_NAD_Set_File(int file_number, const char *name, NadParamSet *set);

// Writes the set as user file n (n >= 1) through a temporary file renamed
// over the old one (the folder NADS made first when it is missing); 1 when
// written. With no set, deletes that file; 1 when it was deleted. 0 without DRAM or when the file cannot be written.
[[nodiscard]] WriteResult Write_NAD_User_File(int file_number, const NadParamSet *set);

// The number a new user set takes: the first n >= 1 without a file n.NAD in
// DRAM\NADS (a new set fills the first gap a deleted one left). 0 without
// DRAM.
int Next_NAD_User_File_Number(void);

// Writes the set as a new user set under the next free number; that number,
// or 0 when it could not be written.
int Add_NAD_User_Set(const NadParamSet *set);

// Where the folder NADS under DRAM is missing and the old list
// DRAM\NADs-EC2.DEF is there, makes the folder and converts the list into
// numbered set files (once: the folder is there afterwards). Without an old
// list the folder is left to the first user set written (Write_NAD_User_File
// makes it), so that a run that writes none leaves DRAM as it was. Failures
// (DRAM unset, missing or not writable) are reported as a sentence on
// standard error; the run goes on without user sets.
void Safeguard_Proper_Version(void);

// The path of user set n or of the built-in set of the name (n == 0) into buf;
// 0 when the environment variable is not set or the path does not fit.
int NAD_Set_File_Path(int file_number, const char *name, char *buf, size_t size);
