// The sections with which the print list of a hinged connection begins: the
// header line with the design code and the national annex, the input echo
// ("Eingabeprotokoll": the connection in words, steel grade, bolts, geometry,
// verification options, load table, partial factors) and the notes
// ("Hinweis"/"Hinweise") on what the calculation leaves out. All of them read
// the calculation's working record; nothing is written without a file.
#pragma once
#include <cstdio>

struct GelenkanschlRecord;

// The header line and the echo heading: flags, the line "Gelenkiger
// Trägeranschluss" with the norm and the national annex, the remarks of the
// print options (application 157), and the level-1 heading "Eingabeprotokoll"
// when the input-parameters or the partial-factors option is on (the heading
// level is then left at 2).
void Print_Gelenkanschl_Header(GelenkanschlRecord *record, FILE *file);
// The echo texts (connection, hinge, steel grade, bolts, geometry of the main
// beam and the sides, verification options), the load table and the partial
// factors; closes the level that the echo heading opened. The common bolts
// of a connection whose present sides are all hollow are printed with normal
// holes; the record's hole type is restored afterwards.
void Print_Gelenkanschl_Echo(GelenkanschlRecord *record, FILE *file);
// The notes block of a calculation pass ("Hinweis"/"Hinweise": what the
// calculation leaves out or simplifies). Only present sides count for the
// note on four bolts a row; a bearing percentage of slotted holes that is not
// a number (or absurdly large) states nothing.
void Print_Gelenkanschl_Notes(GelenkanschlRecord *record, FILE *file);
