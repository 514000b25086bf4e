// The typed-connection record and its input-file block.
#include "stahl_ec3/typverb/typverb.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "material/bolt/fasttab.h"
#include "material/material.h"
#include "material/matfile.h"
#include "vyrlib/filever.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"

// Holds a typed connection in a record, gives it defaults and carries it to and from a text block
// in a file. The reader first initialises the record, then takes the fields in the order the
// writer put them out, checks ranges and derives the bolt layout before it reads the loads and
// print options. The result rows follow the number of load cases, so they are allocated again once
// the loads are known. A refused block leaves its reason in one static buffer, which lasts until
// the next read or reset.
static char read_error[300];

const char *Get_Typverb_Read_Error(void)
{
    return read_error;
}

void Reset_Typverb_State(void)
{
    read_error[0] = '\0';
}

// Clears pointer and count together, so a second call finds no block to free and the count never
// describes rows that are gone.
static void free_results(TypverbRecord *record)
{
    if (record->results)
        Free_Block(__FILE__, __LINE__, "TypverbResult", record->results);
    record->results = nullptr;
    record->result_count = 0;
}

void Alloc_Typverb_Results(TypverbRecord *record, int count)
{
    if (!record)
        return;
    // At least one row exists even for an empty load table: a count of 0 or -3 allocates one row
    // and stores a result_count of 1.
    if (count < 1)
        count = 1;
    // As many rows as before (a calculation of the table read): the same
    // rows zeroed, without fresh memory and its page faults.
    if (record->results && record->result_count == count) {
        std::memset(static_cast<void *>(record->results), 0, static_cast<size_t>(count) * sizeof(TypverbResult));
        return;
    }
    // The old rows go only when the count differs, for example from 4 to 6. Their values are not
    // carried over; the new rows start zeroed.
    free_results(record);
    record->results =
        (TypverbResult *)Alloc_Zeroed_Block(__FILE__, __LINE__, "TypverbResult", (size_t)count, sizeof(TypverbResult));
    if (!record->results)
        Abort_Session_No_Memory();
    record->result_count = count;
}

// Releases what the record owns, namely results, loads and props, but not the record itself, which
// stays with the caller.
void Free_Typverb(TypverbRecord *record)
{
    if (!record)
        return;
    free_results(record);
    Free_Gelenklasten(&record->loads);
    Free_Oliprops(&record->props);
}

// The results pointer must already be null or a block from an earlier allocation, because the
// allocation below looks at it to decide between reusing and freeing the rows.
void Init_Typverb(TypverbRecord *record)
{
    if (!record)
        return;
    TypverbRecord &r = *record;
    r.bolt_class = Bolt_Class_Number(BoltClass::Bc_8_8);
    r.steel_grade = 0;
    r.type = TYPVERB_IS;
    r.result_view = 1;
    r.mirrored = 0;
    Clear_Typverb_Entry(&r.entry);
    Alloc_Gelenklasten(&r.loads, 0, GELENKLASTEN_MODE_NO_LOADS);
    Init_Oliprops(&r.props);
    r.props.results_mode = OLI_RESULTS_GOVERNING;
    r.props.intermediate_results = 0;
    r.props.sketch_scale = 7.0;
    r.props.nad_parameters = 0;
    r.props.extra_info = 0;
    r.online = 1;
    // Has to come after the loads are set up, since their count gives the number of rows.
    Alloc_Typverb_Results(&r, r.loads.count);
    r.governing = 0.0;
    // No row has the index -1, so a fresh record points to no governing result.
    r.governing_index = -1;
    r.error = 0;
    r.capacity = 0.0;
    r.web_t = 0.0;
    r.weld_a = 0.0;
    r.reserve = 0;
}

// The default connection on an initialised record.
static void set_default_connection(TypverbRecord *record)
{
    // The number is set before the fill, which gets nothing else to go by. The cleat and the bolt
    // class come afterwards because they work on the filled entry.
    record->entry.number = TYPVERB_DEFAULT_ENTRY;
    // Without a catalogue the entry keeps only its number; the calculation
    // reports the missing profile.
    (void)Fill_Typverb_Entry(&record->entry);
    Set_Typverb_Entry_Cleat(&record->entry);
    record->entry.chosen = 100.0;
    // A new component starts on an entry of the catalogue: with its bolt
    // grade (4.6 or 10.9), not with a class the catalogue has no entry for.
    record->bolt_class = Get_Typverb_Grade_Class(record->entry.bolt_grade);
}

// Knows just two outcomes: 10.9 gives the high class, and any other grade, an unrecognised one
// included, gives the class of 4.6.
int Get_Typverb_Grade_Class(const char *bolt_grade)
{
    const bool high = Typverb_Bolt_Grade(bolt_grade) == BoltClass::Bc_10_9;
    return Bolt_Class_Number(high ? BoltClass::Bc_10_9 : BoltClass::Bc_4_6);
}

void Reset_Typverb(TypverbRecord *record)
{
    if (!record)
        return;
    Init_Typverb(record);
    set_default_connection(record);
}

int Calc_Typverb_Gauge(TypverbRecord *record, TypverbProfiles *profiles)
{
    return record ? Calc_Typverb_Entry_Gauge(&record->entry, record->type, profiles) : 0;
}

// --- Writing -------------------------------------------------------------------

// The text padded to width - 1 characters as one word of the block.
static void padded_word(const char *text, int width, char *buf)
{
    // The width counts the terminator: a buffer of 5 holds 4 characters. Encoding comes last so
    // that the padding blanks are part of the word; the reader undoes this in reverse, decoding
    // first and trimming after.
    Host_Copy_Text(buf, text, width);
    (void)Pad_String(buf, width);
    Encode_File_Word(buf);
}

IoResult Write_Typverb(FILE *file, TypverbRecord *record)
{
    if (!file || !record)
        return IO_FAILED;
    TypverbRecord &r = *record;
    const TypverbEntry &e = r.entry;
    char type_code[5], profile[40], bolt_size[5], bolt_grade[5];
    padded_word(e.type_code, sizeof type_code, type_code);
    padded_word(e.profile, sizeof profile, profile);
    padded_word(e.bolt_size, sizeof bolt_size, bolt_size);
    padded_word(e.bolt_grade, sizeof bolt_grade, bolt_grade);
    const double *v = e.layout;
    // The version leads the block because the reader decides by it which fields follow. The chain
    // stops at the first failed write. The layout values must go out in the order of their TV_
    // indexes, as the reader fills the array consecutively from index 0.
    if (std::fprintf(file, " %d\n", (int)TYPVERB_BLOCK_VERSION) < 0 ||
        std::fprintf(file, " %d %d %d %d\n", r.type, r.bolt_class, r.steel_grade, r.result_view) < 0 ||
        std::fprintf(file, " %d\n", e.number) < 0 ||
        std::fprintf(file, " %s %s %s %s\n", type_code, profile, bolt_size, bolt_grade) < 0 ||
        Host_Fprintf_Exact(file, " %d %d %d %lf\n", e.catalog_number, e.subtype, e.bolt_rows, e.chosen) < 0 ||
        Host_Fprintf_Exact(file, " %lf %lf %lf %lf %lf\n", e.dim1, e.dim2, v[TV_EZ_HT], v[TV_PZ_HT], v[TV_EX_HT]) < 0 ||
        Host_Fprintf_Exact(file, " %lf %lf %lf %lf\n", v[TV_EZ_NT], v[TV_PZ_NT], v[TV_EX_NT], v[TV_PX_NT]) < 0)
        return IO_FAILED;
    if (Write_Gelenklasten(file, &r.loads) != IO_OK || Write_Oliprops(file, &r.props) != IO_OK)
        return IO_FAILED;
    // These two switches close the block, so an older one simply ends sooner: version 0 has
    // neither, version 1 has only the online switch.
    return Io_Fail_If(std::fprintf(file, " %d %d\n", r.online, r.mirrored) < 0);
}

// --- Reading -------------------------------------------------------------------

// Records why the block could not be read; IO_FAILED.
static IoResult refuse(const char *format, ...) __attribute__((format(printf, 1, 2)));
static IoResult refuse(const char *format, ...)
{
    char reason[200];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(reason, sizeof reason, format, ap);
    va_end(ap);
    // The reason is cut to 199 characters; with the 23 of the prefix that makes at most 222, which
    // fits the buffer.
    std::snprintf(read_error, sizeof read_error, "Typisierte Verbindung: %s", reason);
    return IO_FAILED;
}

// Both bounds are allowed values. The range is tested only after a successful read, and a number
// outside it has already been stored when false comes back.
static bool read_int_in(FILE *file, int *value, int low, int high)
{
    return Read_Int(file, value) && *value >= low && *value <= high;
}

// Stays silent in refresh mode. Otherwise the box gets the catalogue's own error text as a last
// line, if there is one.
void Show_Typverb_Catalog_Error(void)
{
    if (Host_Get_Refresh_Mode())
        return;
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten der 'Typisierten Verbindungen nach EC 3'");
    Fill_Message("können nicht eingelesen werden.");
    Fill_Message("Eine Berechnung ist nicht möglich!");
    if (*Get_Typverb_Catalog_Error())
        Fill_Message(Get_Typverb_Catalog_Error());
    (void)Draw_Message(); // the box has only its OK button
}

IoResult Read_Typverb(FILE *file, TypverbRecord *record)
{
    read_error[0] = '\0';
    if (!file || !record)
        return refuse("keine Datei");
    TypverbRecord &r = *record;
    Init_Typverb(&r);
    // A missing catalogue does not stop the read, because the block carries its own dimensions and
    // texts.
    if (Read_Typverb_Catalog() != 0)
        Show_Typverb_Catalog_Error();

    int version;
    if (!Read_Int(file, &version))
        return refuse("Version nicht lesbar");
    // A negative version stands for a block without data: the record gets the default connection,
    // nothing more is read and the result is success.
    if (version < 0) {
        Reset_Typverb(&r);
        return IO_OK;
    }
    if (Check_File_Version(version, TYPVERB_BLOCK_VERSION, FILE_VERSION_INPUT) != VERSION_ACCEPTED)
        return refuse("Version %d ist neuer als %d", version, (int)TYPVERB_BLOCK_VERSION);
    if (!read_int_in(file, &r.type, TYPVERB_IS, TYPVERB_IK) ||
        !read_int_in(file, &r.bolt_class, 0, BOLT_CLASS_COUNT - 1) ||
        !read_int_in(file, &r.steel_grade, 0, STEEL_GRADE_COUNT - 1) || !read_int_in(file, &r.result_view, 0, 1))
        return refuse("Typ, Schraubenklasse, Stahlsorte oder Ergebnisansicht nicht lesbar");

    TypverbEntry &e = *Clear_Typverb_Entry(&r.entry);
    if (!Read_Int(file, &e.number))
        return refuse("laufende Nummer nicht lesbar");
    if (!Read_Token(file, e.type_code, sizeof e.type_code) || !Read_Token(file, e.profile, sizeof e.profile) ||
        !Read_Token(file, e.bolt_size, sizeof e.bolt_size) || !Read_Token(file, e.bolt_grade, sizeof e.bolt_grade))
        return refuse("Typ, Profil, Schraube oder Festigkeitsklasse nicht lesbar");
    double *v = e.layout;
    if (!Read_Int(file, &e.catalog_number) || !Read_Int(file, &e.subtype) ||
        !read_int_in(file, &e.bolt_rows, 0, TYPVERB_MAX_BOLT_ROWS) || !Read_Double(file, &e.chosen) ||
        !Read_Double(file, &e.dim1) || !Read_Double(file, &e.dim2) || !Read_Doubles(file, v, 0, TV_LAYOUT_COUNT))
        return refuse("Maße der Verbindung %d nicht lesbar", e.number);
    const struct {
        const char *name;
        double value;
    } dimensions[] = {{"gewähltes Maß", e.chosen}, {"Maß 1", e.dim1},           {"Maß 2", e.dim2},
                      {"Maß e_z,HT", v[TV_EZ_HT]}, {"Maß p_z,HT", v[TV_PZ_HT]}, {"Maß e_x,HT", v[TV_EX_HT]},
                      {"Maß e_z,NT", v[TV_EZ_NT]}, {"Maß p_z,NT", v[TV_PZ_NT]}, {"Maß e_x,NT", v[TV_EX_NT]},
                      {"Maß p_x,NT", v[TV_PX_NT]}};
    // The size is tested before the sign, so a hugely negative number is reported as out of range
    // and a small one as negative. Zero and the limit itself pass.
    for (const auto &d : dimensions) {
        if (std::fabs(d.value) > TYPVERB_MAX_DIMENSION)
            return refuse("%s = %.6g mm der Verbindung %d liegt außerhalb von ±%.0f mm", d.name, d.value, e.number,
                          TYPVERB_MAX_DIMENSION);
        // lengths and distances: a negative one is a damaged number (the
        // print list would show it beside the verdicts of derived values)
        if (d.value < 0.0)
            return refuse("%s = %.6g mm der Verbindung %d ist negativ", d.name, d.value, e.number);
    }
    char *texts[] = {e.type_code, e.profile, e.bolt_size, e.bolt_grade};
    for (char *text : texts) {
        Decode_File_Word(text);
        (void)Trim_Both_Ends(text);
    }
    // Runs only on checked dimensions and decoded texts; any result other than 0 refuses the
    // block.
    if (Calc_Typverb_Bolt_Layout(&e) != 0)
        return refuse("Schraubenreihen der Verbindung %d fallen zusammen", e.number);
    Set_Typverb_Entry_Cleat(&e);

    if (Read_Gelenklasten(file, &r.loads) != IO_OK)
        return refuse("Lastfalltabelle nicht lesbar");
    // The rows made at initialisation matched the empty load table; now they must match the one
    // just read, so that each load case has its row.
    Alloc_Typverb_Results(&r, r.loads.count);
    if (Read_Oliprops(file, &r.props) != IO_OK)
        return refuse("Ausdrucksteuerung nicht lesbar");
    // For version 0 the test ends before anything is read, and online keeps the 1 from
    // initialisation. In the same way mirrored stays 0 below version 2.
    if (version >= 1 && !read_int_in(file, &r.online, 0, 1))
        return refuse("Online-Schalter nicht lesbar");
    if (version >= 2 && !read_int_in(file, &r.mirrored, 0, 1))
        return refuse("Spiegelung nicht lesbar");
    return IO_OK;
}
