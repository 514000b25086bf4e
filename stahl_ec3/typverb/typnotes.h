// The notes under the result table of the typed connection's page: what the
// verdict of the last calculation leaves open (the checks it could not make)
// and what it rests on (the demands on the engineer), in the words of the
// print list's final result, so that a verdict that is not complete never
// looks like a plain pass in the window.
#pragma once
#include "stahl_ec3/typverb/typverb.h"

#include <cstddef>
#include <string>
#include <vector>

// The head of the notes when a check stays open; the print list's verdict.
#define TYPVERB_INCOMPLETE_TEXT "Nachweis nicht vollständig erbracht"
// The head when the verdict fails (a check fails, a combination is refused),
// open checks or not; the print list's verdict.
#define TYPVERB_FAILED_TEXT "Tragfähigkeit nicht gewährleistet"

struct TypverbNotes {
    int incomplete; // 1: a check stays open (the verdict is not complete)
    int failed;     // 1: the verdict is "Tragfähigkeit nicht gewährleistet"
    // screen texts: the open checks (" !"), the demands ("  !!"), then why
    // combinations were refused (" !!"), in the print list's order
    std::vector<std::string> lines;
    size_t refusals; // how many of the last lines are reasons of refusals (red on the page)
    // The declared tolerance in % where the verdict takes it (else 0), and,
    // where the governing U passes only within it, the print list's line of
    // it ("max U = 1.005  <  1.01  (1% Toleranz)"), else empty: shown first,
    // in the colour of a U within the tolerance.
    double tolerance;
    std::string tolerated;
    // The tolerance in % declared in the print options, with which each
    // combination's own line of the list judges its U, also where the
    // verdict takes none (a refused combination fails it anyway): the
    // colour and digits of each row's U.
    double declared;
};

// The notes of the record's last calculation (the calculation's working
// record): none when it ended without a result (a data error, no profile,
// no loads). The capacity search names no combinations.
TypverbNotes Get_Typverb_Notes(const TypverbRecord *record);

// The combinations of the load table (its active rows; none in mode 3) that
// give forces beyond the no-load limit to side 2, the beam on the left,
// which the one-sided typed connection does not have: the open check the
// calculation names, in its words, read from the table itself, so that the
// pages show it whether a calculation ran or not: "Lk 1, 3: Die
// Schnittgrößen der Seite 2 (links) werden ignoriert: der einseitige
// Anschluss ist nur für die Seite 1 (rechts) nachgewiesen" (at most 12
// numbers, then ", ..."); empty when no row does.
std::string Typverb_Ignored_Side_Line(const TypverbRecord *record);

// That line, with the notes' " !", in their violet at x from *y on, wrapped
// within width pixels as the notes are; *y moved below it. Nothing when
// the line is empty.
void Draw_Typverb_Ignored_Side(const TypverbRecord *record, int area, int x, int *y, int row_step, int width);

// A print-list line as the screen shows it: a lowered part after "_", a
// raised one after "^", every other mark-up (styles, colours, tabs) left out;
// the print font's symbols stay, the page's font draws them.
std::string Typverb_Screen_Text(const std::string &line);

// The notes at x from *y on, each line wrapped within width pixels, *y moved
// below them. A failed verdict is headed "Tragfähigkeit nicht gewährleistet:"
// in bold red (also without further lines), an incomplete one that does not
// fail "Nachweis nicht vollständig erbracht:" in bold violet; the lines in
// the print list's violet, the reasons of refused combinations in red.
// Nothing without a head or lines.
void Draw_Typverb_Notes(const TypverbRecord *record, int area, int x, int *y, int row_step, int width);

// The violet of the notes (and of a governing U whose verdict is not complete).
int Typverb_Notes_Colour(void);
// The colour of a U on the pages: red where it fails, the within-tolerance
// blue of the print list's "T" where it lies above 1 and passes within the
// declared tolerance (TypverbNotes::declared), else the colour given.
int Typverb_Utilisation_Colour(double u, double tolerance, int colour);
// The format of a U on the pages, in a field of at least width characters:
// the decimals the print list gives the same U in a line that judges it
// (Get_OLI_Utilisation_Decimals with the declared tolerance in %), so that a
// U below 1 never reads as 1.000 (0.9996), nor one above 1 (1.0004), nor one
// within the tolerance as its limit (1.0098 at 1 %). A U too wide for the
// field at those decimals (from 10 up) takes fewer.
const char *Typverb_Utilisation_Format(char *buf, size_t size, double u, int width, double tolerance);
// The head of the notes as the page shows it, without its colon: the failed
// or the incomplete verdict, or nullptr for a plain one.
const char *Typverb_Notes_Head(const TypverbNotes &notes);
