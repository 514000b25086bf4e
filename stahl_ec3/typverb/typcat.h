// The catalogue of typed connections: end plate (IS), angle cleats (IW),
// angle cleats with a large gap (IG) and notched beam (IK), read from the text
// file "EC3_TypVIS.dat" of the component's private data folder; an entry of
// it, the search over it, the fill of an entry by its running number, and the
// values the file does not hold: the bolt layout of each type and bolt size,
// the cleat profile of the angle connections and the gauge of the bolts in
// the main beam.
//
// The file, read word by word (blanks and line ends alike):
//     the number of entries
//     per entry eleven words: catalogue number (integer), profile name,
//     subtype (integer), bolt size, bolt grade, bolt rows (integer), first
//     and second dimension (reals, mm), type code, two integers (dropped).
// For IG entries the integer in the bolt-rows place is the IG number and the
// first real the number of bolt rows. The entries' running numbers are their
// positions 1, 2, 3 ...
//
// The file is outside input: each word must fit its field (profile name 39
// characters, bolt size and grade 4, type code 5), numbers must convert and
// be finite, dimensions must not be negative, bolt rows lie in 0 to
// TYPVERB_MAX_BOLT_ROWS, and the count in 1 to TYPVERB_CATALOG_MAX (checked
// before anything is allocated). A file that breaks a rule is refused as a
// whole, with a message naming its line (Get_Typverb_Catalog_Error).
#pragma once
#include "host/results.h"
#include "material/bolt/fasttab.h"
#include "material/stprof/stprof.h"

#include <cstddef>
#include <deque>
#include <optional>

enum {
    TYPVERB_CATALOG_MAX = 100000, // entries a catalogue may hold
    TYPVERB_MAX_BOLT_ROWS = 50,   // bolt rows (IS: bolts) of one entry
    TYPVERB_SEARCH_MAX = 1000     // running numbers in the search list
};

// Connection types.
enum { TYPVERB_IS = 0, TYPVERB_IW = 1, TYPVERB_IG = 2, TYPVERB_IK = 3 };

// Places in the bolt layout: vertical edge distance, vertical pitch and
// horizontal edge distance in the main beam (HT) leg, the same in the
// secondary beam (NT) leg, and the horizontal pitch of a second bolt column
// in the NT leg (0 for one column). IS uses the first three.
enum { TV_EZ_HT = 0, TV_PZ_HT, TV_EX_HT, TV_EZ_NT, TV_PZ_NT, TV_EX_NT, TV_PX_NT, TV_LAYOUT_COUNT };

struct TypverbEntry {
    int number;                     // running number: 1-based position in the catalogue
    char profile[40];               // beam profile name of the library, upper case
    char bolt_size[5];              // "M16" ..., upper case (an input's may be "m16"); empty for IK
    char bolt_grade[5];             // "4.6" or "10.9"; empty for IK
    char type_code[6];              // "IS", "IW", "IG" or "IK"
    int catalog_number;             // the publication's own number ("laufende Nr.")
    int subtype;                    // variant within the type, 1 to 4 ("Anschlusstyp")
    int bolt_rows;                  // IW, IG: bolt rows; IS: bolts (two a row); IK: 0
    double dim1;                    // IS gauge w; IW gauge w_t in the main beam; IG computed gauge; IK notch depth e
    double dim2;                    // IS end-plate height h_p; IW, IG cleat length h_wi; IK notch height h_a
    double chosen;                  // chosen on the page: IS gauge w, IK notch length a; 0 in the catalogue
    double layout[TV_LAYOUT_COUNT]; // mm, see TV_*
    int ig_number;                  // IG: the integer in the bolt-rows place of the file
    double plate_t;                 // IS: end-plate thickness t_p
    double gap;                     // IW 10; IG 100 or 150; IS the plate thickness
    char cleat[40];                 // IW, IG: library name of the angle cleat
};

struct TypverbRecord; // typverb.h

// The library profiles of one entry's calculation, each name looked up once:
// the beam and the cleat serve the gauges, the comparison with the catalogue
// and the conversion alike. The set holds a span of the profile library
// (Begin_Profil_Library_Span) while it lives, so that the library file is
// checked once for the entry. A set lives for one entry (one calculation):
// a library file changed between two entries is read anew.
class TypverbProfiles {
public:
    TypverbProfiles();
    ~TypverbProfiles();
    TypverbProfiles(const TypverbProfiles &) = delete;
    TypverbProfiles &operator=(const TypverbProfiles &) = delete;
    // The profile of the name as Fill_Library_Profile fills it (its values
    // not computed; the name "???" when the library lacks it), kept by the
    // name (cut to 39 characters) while the set lives.
    const SteelProfile &Filled(const char *name);
    // The same, none when the library lacks the name.
    const SteelProfile *Find(const char *name);

private:
    struct Slot {
        char name[PROFILE_NAME_SIZE];
        int found;
        SteelProfile profile;
    };
    const Slot &slot(const char *name);
    std::deque<Slot> slots; // a deque: the profiles handed out stay where they are
};

// Reads the catalogue file into memory (the old catalogue stays when the
// read fails). 0 on success; 1 when the private data folder is unknown, the
// file cannot be opened, or it breaks a rule above (the reason with its line
// in Get_Typverb_Catalog_Error).
[[nodiscard]] int Read_Typverb_Catalog(void);
// Reads the named catalogue file (see Read_Typverb_Catalog).
[[nodiscard]] int Read_Typverb_Catalog_File(const char *path);
// Why the last read failed, e.g. "EC3_TypVIS.dat, Zeile 12: Zahl erwartet";
// empty after a successful read.
const char *Get_Typverb_Catalog_Error(void);
// Entries in the catalogue, and the entry of a running number (none when
// there is no such entry; valid until the next successful read).
int Get_Typverb_Catalog_Count(void);
const TypverbEntry *Get_Typverb_Catalog_Entry(int number);
// The start of a run: no catalogue, an empty search list, no error.
void Reset_Typverb_Catalog(void);

// 0 IS, 1 IW, 2 IG, 3 IK by the first two characters of the type code, -1
// for anything else (or no entry).
int Get_Typverb_Type_Code(const TypverbEntry *entry);
// Empties all texts and sets every number to 0; returns the entry.
TypverbEntry *Clear_Typverb_Entry(TypverbEntry *entry);
// Fills the entry from the catalogue entry of its running number, with the
// cleat name of its type code as it was before the fill (IW, IG) and the
// subtype and bolt size just taken. 0 when found; 1 for no entry, running
// number 0, an empty catalogue or no such entry (then the entry is cleared
// but for its running number).
[[nodiscard]] int Fill_Typverb_Entry(TypverbEntry *entry);
// Sets the cleat name by the entry's own type code, subtype and bolt size
// (Get_Typverb_Cleat_Name); nothing for no entry.
void Set_Typverb_Entry_Cleat(TypverbEntry *entry);
// The running numbers of the catalogue entries that match the filter (type
// code, profile name and, but for IK, bolt grade always; flag 1 the subtype,
// 2 the bolt size (Same_Typverb_Bolt_Size: in either case), 4 the bolt rows
// or for IK the notch depth within 0.1), at most 1000, ended by 0 when fewer.
// The list is static, overwritten by each search; none when nothing matches.
const int *Find_Typverb_Entries(const TypverbEntry *filter, int flags);
// Sets the bolt layout (and the IS plate thickness) from type code, bolt
// size (Typverb_Bolt_Size: in either case), bolt grade and subtype; a
// combination that the tables lack leaves it unchanged. 0 done; 1 when the
// tables' layout has a vertical pitch of 0 but the entry more than one bolt
// row (rows that would coincide): the layout is then cleared to 0. (Returns
// a result where the derivation had none.)
[[nodiscard]] int Calc_Typverb_Bolt_Layout(TypverbEntry *entry);
// True for a bolt size some table of the bolt layouts holds (M12 to M24):
// the sizes the selection page offers in black.
[[nodiscard]] bool Typverb_Layout_Knows_Size(std::optional<BoltSize> size);
// The gauge and the gap of the record's entry for the record's connection
// type; 0, or 1 when a profile is not in the library or an IW gauge does not
// agree with the catalogue's within 0.1 mm. The gauge is the one the checks
// use: twice the leg of the cleat on the main beam (for every subtype; 180
// only for the large-gap cleat of IG subtype 2, which the library lacks) plus
// the beam's web less twice e_x,HT. An IW entry takes the derived gauge also
// when the catalogue's disagrees (the result is then 1), so that the print
// shows the gauge the checks use.
// The profiles come from the given set (a set of its own without one).
[[nodiscard]] int Calc_Typverb_Gauge(TypverbRecord *record, TypverbProfiles *profiles = nullptr);
// The same for an entry and a connection type (TYPVERB_*).
[[nodiscard]] int Calc_Typverb_Entry_Gauge(TypverbEntry *entry, int type, TypverbProfiles *profiles = nullptr);
// The gauge of an IW or IG entry's bolts in the main beam as the cleats and
// the beam make it, before the catalogue rounds it to w_t (Round_Typverb_Gauge):
// 2 b of the cleat + t_w of the beam - 2 e_x,HT, 108.5 mm for entry 155
// (w_t = 109 mm). 0 for other types or when a profile is missing.
double Calc_Typverb_Exact_Gauge(const TypverbEntry *entry, int type, TypverbProfiles *profiles);
// The gauge w of the bolts in the main beam for c = leg term + t_w - 2 e_x,HT:
// the sign of c times |c| + 5/9 with its fraction dropped.
double Round_Typverb_Gauge(double c);
// The ranges of the dimension chosen on the selection page, in mm: the gauge
// w of an end plate (IS) and the notch length a of a notched beam (IK). The
// page offers only values within them; the data check refuses any other.
#define TYPVERB_GAUGE_MIN 60.0
#define TYPVERB_GAUGE_MAX 200.0
#define TYPVERB_NOTCH_A_MIN 40.0
#define TYPVERB_NOTCH_A_MAX 150.0
struct TypverbChosenRange {
    const char *symbol; // "w" or "a"
    double low, high;   // mm
};
// The range of the type's chosen dimension; false for a type without one
// (IW, IG, any other number).
bool Typverb_Chosen_Range(int type, TypverbChosenRange *range);
// 0 when the chosen dimension lies within the range of its connection type
// (TYPVERB_*; IW and IG choose none and always pass); 1 when it lies outside
// or is not a number, with the reason in reason (when given), for example
// "Schraubenabstand w = 400.0 mm außerhalb des Bereichs von 60 bis 200 mm".
[[nodiscard]] int Check_Typverb_Chosen_Dimension(int type, double chosen, char *reason, size_t size);
// The catalogue's bolt sizes, those of its bolt list: M12 to M30 of the
// fastener table.
constexpr BoltSize TYPVERB_FIRST_BOLT = BoltSize::M12;
constexpr BoltSize TYPVERB_LAST_BOLT = BoltSize::M30;
// The catalogue's bolt texts as the fastener table's types. The size of a
// bolt size text is named by its leading M and the two characters after it
// ("M20", as the fastener table names it; "M20X" alike), in either case
// ("m20" is M20), and lies in the catalogue's sizes TYPVERB_FIRST_BOLT to
// TYPVERB_LAST_BOLT; the class of a grade text is 4.6 or 10.9 by its exact
// name. Any other text has none. This is the one reading of a bolt size
// text: the catalogue, the input file's block, the bolt layout, the cleat,
// the data check, the selection page and the conversion all take it, so
// that the batch and the window read "m20" as the catalogue's M20 alike.
[[nodiscard]] std::optional<BoltSize> Typverb_Bolt_Size(const char *bolt_size);
// Two bolt size texts that name the same size (Typverb_Bolt_Size: "m20" and
// "M20"), or equal texts when neither names one (IK: none).
[[nodiscard]] bool Same_Typverb_Bolt_Size(const char *a, const char *b);
// The catalogue's name of a bolt size text ("M20" for "m20"), else the text
// as it stands.
[[nodiscard]] const char *Typverb_Bolt_Size_Name(const char *bolt_size);
[[nodiscard]] std::optional<BoltClass> Typverb_Bolt_Grade(const char *bolt_grade);
// The cleat of a type, subtype and bolt size ("M20" or "m20"): IW 1 L90X9, L100X10,
// L120X12 and IW 2 L150X75X9, L180X90X10, L200X100X12 for M16, M20, M24; IG 1
// L200x100x12 and IG 2 L250x90x12 for any bolt; else an empty text.
const char *Get_Typverb_Cleat_Name(int type, int subtype, const char *bolt_size);
