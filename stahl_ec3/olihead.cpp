// The print list's head, its close and the shared cell writers.
#include "stahl_ec3/olihead.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <string>

#include "host/consts.h"
#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubro.h"
#include "kvixextr/seccheck/seccheck.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrvers.h"

static int oli_file_number = 1;

void Set_OLI_File_Number(int number)
{
    oli_file_number = number;
}

int Get_OLI_File_Number(void)
{
    return oli_file_number;
}

void Reset_OLI_Head_State(void)
{
    oli_file_number = 1;
}

// --- Products of the host applications ---------------------------------

// The one character of each application's pair, by its place in its family.
static const char product_letters[] = "0123456789ABCDEFGHIJKLMNOPQRSTU";

// The family of an application (0 the applications 150 to 180, 1 the
// applications 44 and 125 to 129, -1 none) and its place in it.
static int product_family(int application, int *place)
{
    if (application >= 150 && application <= 180) {
        *place = application - 150;
        return 0;
    }
    if (application == 44) {
        *place = 0;
        return 1;
    }
    if (application >= 125 && application <= 129) {
        *place = application - 124;
        return 1;
    }
    return -1;
}

const char *Get_OLI_Product_Folder(int application)
{
    static char folder[16];
    int place;
    int family = product_family(application, &place);
    if (family < 0)
        return "??";
    std::snprintf(folder, sizeof folder, "%s%03d", family == 0 ? "KV" : "KP", application);
    return folder;
}

void Copy_OLI_Product_Pair(int application, char buf[3])
{
    int place;
    int family = product_family(application, &place);
    buf[0] = family < 0 ? '?' : family == 0 ? 'S' : 'P';
    buf[1] = family < 0 ? '?' : product_letters[place];
    buf[2] = '\0';
}

// --- Opening and closing ---------------------------------------------------

// The date of the run, "dd.mm.yyyy": today's, or the day SOURCE_DATE_EPOCH
// names (seconds since 1970, UTC) when it is set, for print lists that must
// come out the same on every run.
static std::string run_date()
{
    std::time_t now = std::time(nullptr);
    const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch && *epoch) {
        char *end = nullptr;
        const long long v = std::strtoll(epoch, &end, 10);
        if (end && !*end && v >= 0)
            now = (std::time_t)v;
    }
    std::tm day{};
    if (!gmtime_r(&now, &day))
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day.tm_mday, day.tm_mon + 1, day.tm_year + 1900);
    return text;
}

// The version line of the running product with its two characters and the
// date of the run, or none.
static bool product_line(std::string &line)
{
    const int app = CurOb_Application_Number();
    const char *version = Read_Version_File(Get_OLI_Product_Folder(app));
    if (!version)
        return false;
    line = version;
    if (line.size() < 8) // the two characters need their places
        line.resize(8, ' ');
    char pair[3];
    Copy_OLI_Product_Pair(app, pair);
    line[6] = pair[0];
    line[7] = pair[1];
    // Trailing blanks of the text go before the date is put on.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    const std::string date = run_date();
    if (!date.empty())
        line += ",  " + date;
    return true;
}

FILE *Open_OLI_File(const char *number, const char *title, int new_page, double space_cm, int no_numbering)
{
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_%02d.OLI", oli_file_number);
    return Open_OLI_File_As(suffix, number, title, new_page, space_cm, no_numbering);
}

FILE *Open_OLI_File_As(const char *suffix, const char *number, const char *title, int new_page, double space_cm,
                       int no_numbering)
{
    if (!suffix)
        return nullptr;
    // Through a temporary file renamed over the old list when it is closed
    // whole: a failed write never leaves a cut print list behind.
    FILE *file = Replace_File_Open_Tracked(Get_Prefixed_File_Name(suffix));
    if (!file)
        return nullptr;
    Init_OLI_Headings(0, 0, no_numbering ? 3u : 1u);
    Begin_Section_Check_Print_List(); // the axes are named again in this list
    Set_OLI_Bookmark_Level(6);
    Set_OLI_Bookmark_Group_Level(1);
    if (new_page == 0)
        Print_OLI_Text(file, "#NEWPAGE\n");
    End_OLI_Para(file);
    Reset_OLI_Para_Format();
    OLI_reserveSpaceCM(file, (float)space_cm);

    const bool has_number = number && *number;
    const bool has_title = title && *title;
    char contents[256];
    if (has_number && has_title)
        std::snprintf(contents, sizeof contents, " POS. %s: %s", number, title);
    else if (has_number)
        std::snprintf(contents, sizeof contents, " POS. %s", number);
    else if (has_title)
        std::snprintf(contents, sizeof contents, " %s", title);
    else
        contents[0] = '\0';
    Print_To_File(file, "#CONTENTS\n%s\n", contents);

    std::string line;
    if (!product_line(line))
        return file;
    OLI_storeYPosition(file, 1);
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 13.0f, 0.0f);
    Print_To_File(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", line.c_str());
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    return file;
}

PrintResult Close_OLI_File(FILE *file)
{
    if (!file)
        return PRINT_OK;
    (void)End_OLI_Para(file); // fails only when no paragraph was open
    return Print_Ok_If(Close_Tracked_File(file, 1) == WRITE_OK);
}

// --- Sketches and lists ------------------------------------------------------

void Print_OLI_Sketch(FILE *file, const char *name, double width, double height)
{
    if (!file || !name || !*name || !(width >= 1.0) || !(height >= 0.5))
        return;
    Print_To_File(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    Print_To_File(file, "-1\n");
    Print_To_File(file, "0 %lf 0 %lf\n", width, height);
    Print_To_File(file, "27 0 %lf %%FONT%%\\%s.ocm\n", height, name);
    Print_To_File(file, "-1\n");
}

void Print_OLI_List_Separator(FILE *file, int index, int per_line, const char *item)
{
    if (!file || !item || !*item)
        return;
    if (per_line <= 0)
        per_line = 3;
    if (index > 0)
        Print_OLI_Text(file, "%s", index % per_line == 0 ? "\n" : ";  ");
    std::string text;
    for (const char *p = item; *p; ++p) {
        text.push_back(*p);
        if (p[0] == '%' && p[1] == '%')
            ++p;
    }
    Print_OLI_Text(file, "%s", text.c_str());
}

// --- Number cells ------------------------------------------------------------

// A utilisation-like cell in the given format ("%7.3lf"): plain (" " and the
// format) when the governing value is below -1.1, the zero text near 0, the
// red "Fehler" below 0 or for a value that is not a number, otherwise a blank
// and the value, underlined when governing, red from UTILISATION_LIMIT on (a
// utilisation below it counts as 1) when asked.
static void print_marked_cell(FILE *file, double governing, double value, const char *format, const char *zero,
                              bool red_above_limit)
{
    if (!file)
        return;
    char number[64];
    std::snprintf(number, sizeof number, format, value);
    if (governing < -1.1 && std::isfinite(value)) {
        Print_To_File(file, " %s", number);
        return;
    }
    if (value > TOL_GOVERNING && std::isfinite(value)) {
        const bool exceeded = red_above_limit && value >= UTILISATION_LIMIT;
        Print_To_File(file, " %s", exceeded ? Get_OLI_Red() : "");
        if (std::fabs(value - governing) <= TOL_GOVERNING)
            Print_To_File(file, "╬u%s╬r", number);
        else
            Print_To_File(file, "%s", number);
        if (exceeded)
            Print_To_File(file, "%s", Get_OLI_Color_Reset());
    } else if (value >= -TOL_GOVERNING && value <= TOL_GOVERNING) {
        Print_To_File(file, "%s", zero);
    } else {
        Print_To_File(file, "%s  Fehler%s", Get_OLI_Red(), Get_OLI_Color_Reset());
    }
}

void Print_OLI_Utilisation(FILE *file, double governing, double value)
{
    // A value about 1 with the fourth decimal that shows its side of 1.
    const bool fine = std::isfinite(value) && Get_OLI_Relation_Decimals(value, 1.0, 3, 4) > 3;
    print_marked_cell(file, governing, value, fine ? "%7.4lf" : "%7.3lf", "   ---  ", true);
}

void Print_OLI_Value_Cell_7_2(FILE *file, double governing, double value)
{
    print_marked_cell(file, governing, value, "%7.2lf", "    --- ", false);
}

static void print_marked_value(FILE *file, double x, double a, double b, const char *format, double tolerance)
{
    if (!file)
        return;
    char number[64];
    std::snprintf(number, sizeof number, format, x);
    if (std::fabs(x - a) <= tolerance || std::fabs(x - b) <= tolerance)
        Print_To_File(file, " ╬u%s╬r", number);
    else
        Print_To_File(file, " %s", number);
}

void Print_OLI_Marked_Value_8_2(FILE *file, double x, double a, double b)
{
    print_marked_value(file, x, a, b, "%8.2lf", TOL_PRESENT);
}

void Print_OLI_Marked_Value_8_3(FILE *file, double x, double a, double b)
{
    print_marked_value(file, x, a, b, "%8.3lf", TOL_GOVERNING);
}

void Print_OLI_Value_6_1(FILE *file, double value)
{
    Print_To_File(file, " %6.1lf", value);
}

void Print_OLI_Value_4_1(FILE *file, double value)
{
    Print_To_File(file, " %4.1lf", value);
}

void Print_OLI_Value_7_1(FILE *file, double value)
{
    Print_To_File(file, " %7.1lf", value);
}

void Print_OLI_Value_9_2(FILE *file, double value)
{
    Print_To_File(file, " %9.2lf", value);
}

// --- Paths -------------------------------------------------------------------

const char *Get_Full_Path_Directory(const char *path)
{
    static char directory[2 * FILE_NAME_MAX + 2];
    directory[0] = '\0';
    if (!path)
        return directory;
    char full[FILE_NAME_MAX + 1];
    if (!_fullpath(full, path, sizeof full))
        return directory;
    char drive[FILE_NAME_MAX + 1] = "";
    char dir[FILE_NAME_MAX + 1] = "";
    _splitpath(full, drive, dir, nullptr, nullptr);
    std::snprintf(directory, sizeof directory, "%s%s", drive, dir);
    return directory;
}

int Copy_File_If_Exists(const char *source, const char *target)
{
    if (!source || !target)
        return 1;
    FILE *in = std::fopen(source, "rb");
    if (!in)
        return 1;
    FILE *out = std::fopen(target, "wb");
    if (!out) {
        std::fclose(in);
        return 1;
    }
    int c;
    bool ok = true;
    while (ok && (c = std::fgetc(in)) != EOF)
        ok = std::fputc(c, out) != EOF;
    ok = !std::ferror(in) && ok;
    std::fclose(in);
    ok = std::fclose(out) == 0 && ok;
    return ok ? 0 : 1;
}
