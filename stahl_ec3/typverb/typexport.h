// Export of the typed connection for the sibling hinged-connection program:
// the typed connection converted into a hinged connection and written as a
// hinged-connection block, followed by the national-annex selection, into the
// file "7K-ORSEL#export.dat" of the project folder (the current folder of
// the run, beside the input file and the print list).
#pragma once
#include "host/results.h"
#include "stahl_ec3/typverb/typverb.h"

#include <cstdio>

// Converts the typed record into the export record and writes it as a
// hinged-connection block into the open file: IO_OK when written, IO_FAILED
// when a write failed or without file or record. A beam or cleat that the
// library lacks does not stop the export: the record is written as far as
// the conversion filled it. Without loads (mode 3) the block's load flag is
// 0; otherwise the block carries the typed record's load combinations.
[[nodiscard]] IoResult Export_Typverb(FILE *file, TypverbRecord *record);

// Answers of Write_Typverb_Export_File.
enum {
    TYPVERB_EXPORT_OK = 0,
    TYPVERB_EXPORT_NO_PATH = 1,   // the name would not fit
    TYPVERB_EXPORT_NO_FILE = 2,   // the file cannot be created
    TYPVERB_EXPORT_WRITE_FAILED = 3
};

// The export file's name in the project folder, into buf (size bytes); 0
// when the name does not fit (buf is then empty).
[[nodiscard]] int Get_Typverb_Export_Path(char *buf, int size);

// Writes the whole export file (block and national-annex selection) through
// a temporary file in the same folder that replaces the old file only when
// everything was written, so that a failed write leaves the old export as it
// was. Answers TYPVERB_EXPORT_*.
[[nodiscard]] int Write_Typverb_Export_File(TypverbRecord *record);

// The export as the page's button does it: writes the file and shows the
// outcome in a message box: "Die Daten wurden exportiert." only when the file
// was written whole, with the line "Datei: " and the file's full path;
// "Die Daten können nicht exportiert werden!" without a name; "Fehler bei der Dateiöffnung" with that line when the file
// cannot be created, "Fehler beim Schreiben" with it when a write failed.
// Answers as Write_Typverb_Export_File.
int Export_Typverb_With_Message(TypverbRecord *record);

// The start of a run: the export record freed.
void Reset_Typverb_Export_State(void);
