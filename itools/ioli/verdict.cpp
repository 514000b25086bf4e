// Verdict and colour texts of the print list.
#include "itools/ioli/verdict.h"

#include "host/consts.h"
#include "host/hostdigits.h"
#include "host/hostfmt.h"
#include "itools/ioli/ioliwrt.h"

#include <cstring>

// Supplies the coloured snippets and whole lines that report the outcome of a check in the print
// list. Verdict words pass through one switch that can blank them, while colour switches, relation
// signs and closing verdicts ignore it. The line printers do nothing without a file; otherwise
// they combine the snippets and hand them to Print_OLI_Text. The switch, the condition flag and
// the tolerance kept by the host outlast a calculation, so a new run has to begin with
// Reset_Verdict_State.
const char OLI_Line_Prefix[] = "";
const char OLI_Mult_Dot[] = "╬/.╬r";
const char OLI_Raised_Dot[] = "╬/.╬r";
const char OLI_Value_Dot[] = " ╬/.╬r ";
const char OLI_Perp_Text[] = "s";
const char OLI_Sub_Perpendicular[] = "s";
const char OLI_Par_Text[] = "p";
const char OLI_Sub_Parallel[] = "p";
const double OLI_Tab_Column_Width = 0.3;

int EC3_Condition_Flag = 0;

static int Verdicts_Off = 0;

// Counted in bytes by strlen, without the terminator: a text of 200 bytes is still formatted, one
// of 201 is replaced.
enum { FORMAT_LIMIT = 200 };

// The colour switches as the print list writes them (colour mode 1), the
// reset (768), and the verdicts between them: constant texts.
#define OLI_GREY "╬{C 1 110 110 110}"
#define OLI_VIOLET "╬{C 1 165 75 165}"
#define OLI_BLUE "╬{C 1 40 140 255}"
#define OLI_RED "╬{C 1 230 0 0}"
#define OLI_RESET "╬{C 768}"

const char *Get_OLI_Grey(void)
{
    return OLI_GREY;
}

const char *Get_OLI_Violet(void)
{
    return OLI_VIOLET;
}

const char *Get_OLI_Blue(void)
{
    return OLI_BLUE;
}

const char *Get_OLI_Red(void)
{
    return OLI_RED;
}

const char *Get_OLI_Color_Reset(void)
{
    return OLI_RESET;
}

// The verdict, or the empty text while the verdicts are off.
static const char *verdict(const char *text)
{
    return Verdicts_Off ? "" : text;
}

const char *Get_OLI_Ok(void)
{
    // Colour, word and reset are joined into one constant, so the pointer stays valid and the
    // colour cannot run on into the text that follows.
    return verdict(OLI_BLUE "╬Hok" OLI_RESET);
}

const char *Get_OLI_Not_Ok(void)
{
    return verdict(OLI_RED "╬Hnicht ok !!" OLI_RESET);
}

const char *Get_OLI_EC3_Condition(void)
{
    return verdict(OLI_RED "EC 3-Bedingung !!" OLI_RESET);
}

const char *Get_OLI_Alert(void)
{
    return verdict(OLI_RED "╬H!!" OLI_RESET);
}

const char *Get_OLI_Alert_Blue(void)
{
    return verdict(OLI_BLUE "╬H!!" OLI_RESET);
}

const char *Get_OLI_Alert_Violet(void)
{
    return verdict(OLI_VIOLET "╬H!!" OLI_RESET);
}

void Reset_Verdict_State(void)
{
    Verdicts_Off = 0;
    (void)Host_Set_Verdict_Tolerance(0.0); // kept with the digit rule (host/hostdigits.h)
    EC3_Condition_Flag = 0;
}

double Set_OLI_Verdict_Tolerance(double percent)
{
    return Host_Set_Verdict_Tolerance(percent);
}

double Get_OLI_Verdict_Tolerance(void)
{
    return Host_Get_Verdict_Tolerance();
}

int Set_OLI_Verdicts_Off(int off)
{
    Verdicts_Off = off;
    // Answers the new setting, not the one it replaces as the tolerance setter does; a caller that
    // wants to restore the old state must remember it.
    return off;
}

// A long text is replaced as a whole by the "nicht ok !!" verdict.
static const char *format_coloured(char *buf, size_t size, const char *colour, const char *mark,
                                   const char *text, const char *tail)
{
    // A null text still yields the colour switch, mark, tail and reset.
    if (!text)
        text = "";
    // The replacement is itself a verdict word, so while the verdicts are off a text that is too
    // long gives the empty text. The buffer is left as it was.
    if (strlen(text) > FORMAT_LIMIT)
        return Get_OLI_Not_Ok();
    Host_Snprintf(buf, size, "%s%s%s%s%s", colour, mark, text, tail, Get_OLI_Color_Reset());
    return buf;
}

const char *Format_OLI_Red_Alert(const char *text)
{
    // The 64 extra bytes take the colour switch, mark, tail, reset and terminator, so a text at
    // the limit still fits.
    static char buf[FORMAT_LIMIT + 64];
    return format_coloured(buf, sizeof buf, Get_OLI_Red(), "╬H", text, " !!");
}

const char *Format_OLI_Violet(const char *text)
{
    static char buf[FORMAT_LIMIT + 64];
    return format_coloured(buf, sizeof buf, Get_OLI_Violet(), "", text, "");
}

const char *Format_OLI_Grey(const char *text)
{
    static char buf[FORMAT_LIMIT + 64];
    return format_coloured(buf, sizeof buf, Get_OLI_Grey(), "", text, "");
}

static bool within(double a, double b)
{
    // Both comparisons fail for a value that is not a number, so it never counts as equal.
    return a >= b - TOL_PRESENT && a <= b + TOL_PRESENT;
}

const char *Get_OLI_Sign_Le(double a, double b)
{
    // Against b = 1, a = 0.998 gives "<", a = 1.0005 gives "=" and a = 1.002 the red ">". A value
    // that is not a number fails both tests and also ends at the red sign.
    if (a < b - TOL_PRESENT)
        return "<";
    if (within(a, b))
        return "=";
    return OLI_RED "╬H>╬r" OLI_RESET;
}

const char *Get_OLI_Sign_Ge(double a, double b)
{
    // The mirror case: against b = 1, a = 0.9995 still gives "=", while a = 0.998 gives the red
    // "<".
    if (a > b + TOL_PRESENT)
        return ">";
    if (within(a, b))
        return "=";
    return OLI_RED "╬H<╬r" OLI_RESET;
}

// The closing verdicts stand whether the verdicts are off or not.
const char *Get_OLI_Proof_Done(void)
{
    return OLI_BLUE "Nachweis erbracht" OLI_RESET;
}

const char *Get_OLI_Capacity_Failed(void)
{
    return OLI_RED "Tragfähigkeit nicht gewährleistet !!" OLI_RESET;
}

// Lets the note printers take a null text and still print the rest of their line.
static const char *or_empty(const char *text)
{
    return text ? text : "";
}

PrintResult Print_OLI_Proof_Failed(FILE *file, const char *reference)
{
    if (!file)
        return PRINT_OK;
    // The line is built from up to three parts, and only the last brings the newline. A part that
    // fails ends the work and its result is returned, so the line may then stand unfinished.
    PrintResult r = Print_OLI_Text(file, "%s╬HDer Nachweis konnte nicht erbracht werden", OLI_Line_Prefix);
    if (r == PRINT_OK && reference && *reference)
        r = Print_OLI_Text(file, ", s. %s", reference);
    if (r == PRINT_OK)
        r = Print_OLI_Text(file, " %s\n", Get_OLI_Alert());
    return r;
}

PrintResult Print_OLI_Calc_Error(FILE *file, const char *what)
{
    if (!file)
        return PRINT_OK;
    // Has to come before the print, because the first character of the text is read there to
    // decide on the separating blank.
    what = or_empty(what);
    return Print_OLI_Text(file, "%s╬H%sFehler bei der Berechnung %s%s!!%s\n", OLI_Line_Prefix, Get_OLI_Red(), what,
                          *what ? " " : "", Get_OLI_Color_Reset());
}

PrintResult Print_OLI_Red_Note(FILE *file, const char *message)
{
    if (!file)
        return PRINT_OK;
    // The exclamation marks are written here and not taken from Get_OLI_Alert, so this note stays
    // complete while the verdicts are off.
    return Print_OLI_Text(file, "%s%s%s !!%s\n", OLI_Line_Prefix, Get_OLI_Red(), or_empty(message),
                          Get_OLI_Color_Reset());
}

PrintResult Print_OLI_Ok_Note(FILE *file, const char *text)
{
    if (!file)
        return PRINT_OK;
    // With the verdicts off the text and the two blanks are still printed; only the closing word
    // is missing.
    return Print_OLI_Text(file, "%s%s  %s\n", OLI_Line_Prefix, or_empty(text), Get_OLI_Ok());
}

PrintResult Print_OLI_EC3_Condition_Note(FILE *file)
{
    // Without a file the flag stays set, so a later call with a file can still print the note.
    if (!file || !EC3_Condition_Flag)
        return PRINT_OK;
    // Cleared before printing, so the note counts as given even when the print fails.
    EC3_Condition_Flag = 0;
    return Print_OLI_Text(file, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden !!%s\n", OLI_Line_Prefix,
                          Get_OLI_Red(), Get_OLI_Color_Reset());
}

PrintResult Print_OLI_Not_Calculated(FILE *file, const char *name)
{
    if (!file)
        return PRINT_OK;
    PrintResult r = Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (r == PRINT_OK && name && *name)
        r = Print_OLI_Text(file, "%s: ", name);
    if (r == PRINT_OK)
        r = Print_OLI_Text(file, "Berechnung nicht durchgeführt %s\n", Get_OLI_Alert_Blue());
    return r;
}

PrintResult Print_OLI_Datacheck_Error(FILE *file, const char *what)
{
    if (!file)
        return PRINT_OK;
    what = or_empty(what);
    return Print_OLI_Text(file, "%s%sFehler beim Datencheck %s%s !%s\n", OLI_Line_Prefix, Get_OLI_Red(), what,
                          *what ? " " : "", Get_OLI_Color_Reset());
}

PrintResult Print_OLI_Violet_Note(FILE *file, const char *message)
{
    if (!file)
        return PRINT_OK;
    return Print_OLI_Text(file, "%s%s%s !%s\n", OLI_Line_Prefix, Get_OLI_Violet(), or_empty(message),
                          Get_OLI_Color_Reset());
}

void Get_Plot_Page_Size(int unused, double *width, double *height)
{
    (void)unused;
    // Either pointer may be null when only the other size is wanted.
    if (width)
        *width = 18.0;
    if (height)
        *height = 24.0;
}
