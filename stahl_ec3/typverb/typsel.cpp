// The selection state of the typed-connection page: the choice lists, the
// narrowing of the choices to the catalogue, the candidates and the taking
// of a candidate into the record's entry.
#include "stahl_ec3/typverb/typsel.h"

#include "itools/screen/scrpal.h"
#include "material/stprof/stprof.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

TypverbSelectState state;

// What the last narrowing changed of the engineer's choices, empty when it
// kept them all.
char change_note[200];
// The line about the chosen dimension, empty for none.
char dimension_note[200];

// The bolt size the engineer chose last in the bolt list (its index), -1 for
// none. When the catalogue lacked it where it was chosen, the page showed
// another; it is looked for again at each later change (grade, profile,
// type, subtype) until another size is chosen: a size chosen stays.
int asked_bolt = -1;
// The running number the last narrowing filled (0 none, -1 before the
// first): candidates built for any other entry (a file read, a new record)
// end the size asked for.
int landed_number = -1;

// The engineer's choices as the page shows them after the last narrowing
// (Build_Typverb_Candidates). An edit that leaves them as they were (a list
// opened and left with Esc, a load or the mirroring changed) narrows nothing
// anew: what the last narrowing changed still holds, and its note stays.
struct ShownChoices {
    int valid;
    char type[3], grade[5];
    int series, height, subtype, bolt, rows, width, notch_length, notch_depth, selected;
};
ShownChoices shown_choices;

ShownChoices choices_of(const TypverbEntry &entry)
{
    ShownChoices c{};
    c.valid = 1;
    std::snprintf(c.type, sizeof c.type, "%.2s", entry.type_code);
    std::snprintf(c.grade, sizeof c.grade, "%.4s", entry.bolt_grade);
    c.series = state.series;
    c.height = state.height;
    c.subtype = state.subtype;
    c.bolt = state.bolt;
    c.rows = state.rows;
    c.width = state.width;
    c.notch_length = state.notch_length;
    c.notch_depth = state.notch_depth;
    c.selected = state.selected;
    return c;
}

bool same_choices(const ShownChoices &a, const ShownChoices &b)
{
    return a.valid && b.valid && !std::strcmp(a.type, b.type) && !std::strcmp(a.grade, b.grade) &&
           a.series == b.series && a.height == b.height && a.subtype == b.subtype && a.bolt == b.bolt &&
           a.rows == b.rows && a.width == b.width && a.notch_length == b.notch_length &&
           a.notch_depth == b.notch_depth && a.selected == b.selected;
}

const char *const series_texts[TYPSEL_SERIES_COUNT] = {"IPE", "IPEa", "IPEo", "IPEv", "HEAA", "HEA", "HEB", "HEM"};
// The series as they begin a profile name.
const char *const series_names[TYPSEL_SERIES_COUNT] = {"IPE", "IPEA", "IPEO", "IPEV", "HEAA", "HEA", "HEB", "HEM"};
const int height_values[TYPSEL_HEIGHT_COUNT] = {100, 120, 140, 160, 180, 200, 220, 240, 260, 270, 280, 300, 320,
                                                330, 340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000};
// The bolt list: the catalogue's sizes.
constexpr BoltSize first_bolt = TYPVERB_FIRST_BOLT;
constexpr BoltSize last_bolt = TYPVERB_LAST_BOLT;
const double gauge_values[] = {60, 80, 100, 120, 150, 200};
const double notch_length_values[] = {40, 60, 80, 100, 120, 150};
const double notch_depth_values[] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70};

enum {
    BOLT_COUNT = static_cast<int>(last_bolt) - static_cast<int>(first_bolt) + 1,
    GAUGE_COUNT = sizeof gauge_values / sizeof gauge_values[0],
    NOTCH_A_COUNT = sizeof notch_length_values / sizeof notch_length_values[0],
    NOTCH_E_COUNT = sizeof notch_depth_values / sizeof notch_depth_values[0],
    ROWS_COUNT = 5,
    SUBTYPE_COUNT = 4,
    TEXT_SIZE = 16
};

// Texts and entries of every list.
struct ChoiceList {
    int count;
    char texts[TYPSEL_HEIGHT_COUNT][TEXT_SIZE];
    ChoiceListEntry entries[TYPSEL_HEIGHT_COUNT];
};

ChoiceList lists[TYPSEL_LIST_COUNT];
bool lists_made = false;

const int list_counts[TYPSEL_LIST_COUNT] = {TYPSEL_SERIES_COUNT, TYPSEL_HEIGHT_COUNT, SUBTYPE_COUNT,
                                            BOLT_COUNT,          ROWS_COUNT,          ROWS_COUNT,
                                            GAUGE_COUNT,         NOTCH_A_COUNT,       NOTCH_E_COUNT};

// The first colour of a height: IPE only blue, HE only green.
int height_colour(int height)
{
    const ScreenPalette &p = Screen_Palette;
    if (height == 100 || height == 270 || height == 330)
        return p.blue;
    if (height == 260 || height == 280 || height == 320 || height == 340 || height >= 650)
        return p.green;
    return p.black;
}

int series_colour(int series)
{
    const ScreenPalette &p = Screen_Palette;
    switch (series) {
    case TYPSEL_IPE:
    case TYPSEL_IPEO:
    case TYPSEL_IPEV:
        return p.blue;
    case TYPSEL_IPEA:
    case TYPSEL_HEAA:
        return p.red;
    default:
        return p.green;
    }
}

void make_lists(void)
{
    if (lists_made)
        return;
    lists_made = true;
    for (int l = 0; l < TYPSEL_LIST_COUNT; ++l) {
        ChoiceList &cl = lists[l];
        cl.count = list_counts[l];
        for (int i = 0; i < cl.count; ++i) {
            char *t = cl.texts[i];
            int colour = Screen_Palette.black;
            switch (l) {
            case TYPSEL_LIST_SERIES:
                std::snprintf(t, TEXT_SIZE, "%s", series_texts[i]);
                colour = series_colour(i);
                break;
            case TYPSEL_LIST_HEIGHT:
                std::snprintf(t, TEXT_SIZE, "%4d", height_values[i]);
                colour = height_colour(height_values[i]);
                break;
            case TYPSEL_LIST_BOLT:
                std::snprintf(t, TEXT_SIZE, "M %2d", Get_Typverb_Bolt_Value(i));
                break;
            case TYPSEL_LIST_GAUGE:
                std::snprintf(t, TEXT_SIZE, "%-3.0lf", gauge_values[i]);
                break;
            case TYPSEL_LIST_NOTCH_A:
                std::snprintf(t, TEXT_SIZE, "%-3.0lf", notch_length_values[i]);
                break;
            case TYPSEL_LIST_NOTCH_E:
                std::snprintf(t, TEXT_SIZE, "%-3.0lf", notch_depth_values[i]);
                break;
            default: // subtypes and rows
                std::snprintf(t, TEXT_SIZE, "%-2d", i + 1);
                break;
            }
            cl.entries[i].text = t;
            cl.entries[i].colour = colour;
        }
    }
}

void colour_all(int list, int colour)
{
    for (int i = 0; i < lists[list].count; ++i)
        lists[list].entries[i].colour = colour;
}

void colour_one(int list, int index, int colour)
{
    if (index >= 0 && index < lists[list].count)
        lists[list].entries[index].colour = colour;
}

bool is_red(int list, int index)
{
    return index >= 0 && index < lists[list].count && lists[list].entries[index].colour == Screen_Palette.red;
}

// The next entry after the chosen one that is not red, wrapping to the start
// of the list, at most once round; the chosen one when none is.
int next_available(int list, int chosen)
{
    const int n = lists[list].count;
    if (!is_red(list, chosen))
        return chosen;
    for (int k = 1; k < n; ++k) {
        const int i = ((chosen < 0 ? -1 : chosen) + k) % n;
        if (!is_red(list, i))
            return i;
    }
    return chosen;
}

// The index of the value in the list (within 0.1), -1 when it is not there.
int index_of(const double *values, int count, double value)
{
    for (int i = 0; i < count; ++i)
        if (std::fabs(values[i] - value) <= 0.1)
            return i;
    return -1;
}

int height_index(int height)
{
    for (int i = 0; i < TYPSEL_HEIGHT_COUNT; ++i)
        if (height_values[i] == height)
            return i;
    return -1;
}

// The bolt list's size of an index; none outside the list.
std::optional<BoltSize> bolt_of_index(int index)
{
    if (index < 0 || index >= BOLT_COUNT)
        return std::nullopt;
    return Bolt_Size_From_Number(Bolt_Size_Number(first_bolt) + index);
}

// The bolt list's index of a size; -1 for none.
int bolt_list_index(std::optional<BoltSize> size)
{
    if (!size || *size < first_bolt || *size > last_bolt)
        return -1;
    return Bolt_Size_Number(*size) - Bolt_Size_Number(first_bolt);
}

// The bolt list's index of an entry's bolt size (the file's text in either
// case); -1 for none.
int bolt_index(const char *bolt_size) { return bolt_list_index(Typverb_Bolt_Size(bolt_size)); }

// The height digits at the start of text: the number, -1 when there are none.
int leading_height(const char *text)
{
    if (*text < '0' || *text > '9')
        return -1;
    int h = 0;
    for (int k = 0; text[k] >= '0' && text[k] <= '9' && k < 6; ++k)
        h = h * 10 + (text[k] - '0');
    return h;
}

// Series and height choices from a profile name; a name that is not of a
// listed series sets neither.
void choices_from_profile(const char *name)
{
    const size_t n = std::strlen(name);
    int series = -1;
    const char *digits = nullptr;
    if (name[0] == 'H' && name[1] == 'E' && name[2] >= '0' && name[2] <= '9') {
        // The library's form, the letters after the height (HE300A, HE300AA,
        // HE300B, HE300M).
        const char *suffix = name + 2;
        while (*suffix >= '0' && *suffix <= '9')
            ++suffix;
        series = std::strcmp(suffix, "A") == 0    ? TYPSEL_HEA
                 : std::strcmp(suffix, "AA") == 0 ? TYPSEL_HEAA
                 : std::strcmp(suffix, "B") == 0  ? TYPSEL_HEB
                 : std::strcmp(suffix, "M") == 0  ? TYPSEL_HEM
                                                  : -1;
        digits = name + 2;
    } else if (name[0] == 'H' && n >= 3) {
        if (name[2] == 'M' || name[2] == 'B') {
            series = name[2] == 'M' ? TYPSEL_HEM : TYPSEL_HEB;
            digits = name + 3;
        } else if (n >= 4 && name[3] == 'A') {
            series = TYPSEL_HEAA;
            digits = name + 4;
        } else {
            series = TYPSEL_HEA;
            digits = name + 3;
        }
    } else if (name[0] == 'I' && n >= 3) {
        const char c = n >= 4 ? name[3] : '\0';
        if (c == 'V' || c == 'O' || c == 'A') {
            series = c == 'V' ? TYPSEL_IPEV : c == 'O' ? TYPSEL_IPEO : TYPSEL_IPEA;
            digits = name + 4;
        } else {
            series = TYPSEL_IPE;
            digits = name + 3;
        }
    }
    if (series < 0)
        return;
    state.series = series;
    state.height = height_index(leading_height(digits));
}

double chosen_of_page(int type)
{
    if (type == TYPVERB_IS && state.width >= 0 && state.width < GAUGE_COUNT)
        return gauge_values[state.width];
    if (type == TYPVERB_IK && state.notch_length >= 0 && state.notch_length < NOTCH_A_COUNT)
        return notch_length_values[state.notch_length];
    return -1.0;
}

// The chosen dimension of an entry filled from the catalogue (which gives
// 0): the page's (page_value, when the type has one: IS, IK); else, for the
// same entry (running number) as before (IW, IG: the dimension is the input file's, which the
// page neither shows nor uses), the one it had, so that a file opened and
// saved untouched keeps it; another entry has the catalogue's.
double chosen_for_entry(int number_before, double chosen_before, const TypverbEntry &filled, double page_value)
{
    if (page_value >= 0.0)
        return page_value;
    return number_before == filled.number ? chosen_before : filled.chosen;
}

// The running numbers of a search, copied (the search list is overwritten by
// the next search); returns the count.
int search(const TypverbEntry *filter, int flags, int out[TYPVERB_SEARCH_MAX])
{
    const int *found = Find_Typverb_Entries(filter, flags);
    int n = 0;
    if (found)
        while (n < TYPVERB_SEARCH_MAX && found[n] > 0) {
            out[n] = found[n];
            ++n;
        }
    return n;
}

// The gauges an IS entry allows by its bolt grade, size and bolt count n, as
// a bit set over the gauge list (other grades or sizes allow none).
unsigned allowed_gauges(const TypverbEntry &e)
{
    // Bits: 60, 80, 100, 120, 150, 200.
    enum : unsigned { G60 = 1, G80 = 2, G100 = 4, G120 = 8, G150 = 16, G200 = 32 };
    const std::optional<BoltClass> grade = Typverb_Bolt_Grade(e.bolt_grade);
    const std::optional<BoltSize> size = bolt_of_index(bolt_index(e.bolt_size));
    const int n = e.bolt_rows;
    const int band = n <= 2 ? 0 : n <= 4 ? 1 : 2;
    if (grade == BoltClass::Bc_4_6) {
        if (size == BoltSize::M16) {
            if (band == 0)
                return n == 2 ? G60 | G80 | G100 : G80 | G100;
            return G80 | G100 | G120;
        }
        if (size == BoltSize::M20)
            return band == 0 ? G80 | G100 : G80 | G100 | G120 | G150;
        if (size == BoltSize::M24)
            return band == 0 ? G100 : band == 1 ? G100 | G120 | G150 : G100 | G120 | G150 | G200;
        return 0;
    }
    if (grade == BoltClass::Bc_10_9) {
        if (size == BoltSize::M16)
            return band == 0 ? G60 | G80 | G100 : G60 | G80 | G100 | G120;
        if (size == BoltSize::M20)
            return band == 0 ? G80 | G100 : band == 1 ? G80 | G100 | G120 : G80 | G100 | G120 | G150;
        if (size == BoltSize::M24)
            return band == 0 ? G100 | G120 : band == 1 ? G100 | G120 | G150 : G100 | G120 | G150 | G200;
        return 0;
    }
    return 0;
}

// The entry's profile name: the catalogue's form (series letters before the
// height, "HEA300"); when the catalogue holds no entry of that name for the
// type and grade but one in the library's form ("HE300A"), that form.
void set_profile_name(TypverbEntry *entry, const char *name)
{
    std::snprintf(entry->profile, sizeof entry->profile, "%s", name);
    if (Find_Typverb_Entries(entry, 0))
        return;
    char library[sizeof entry->profile];
    std::snprintf(library, sizeof library, "%s", name);
    Normalize_Profile_Name(library);
    if (std::strcmp(library, name) == 0)
        return;
    TypverbEntry probe = *entry;
    std::snprintf(probe.profile, sizeof probe.profile, "%s", library);
    if (Find_Typverb_Entries(&probe, 0))
        std::snprintf(entry->profile, sizeof entry->profile, "%s", library);
}

// Step 1 of the narrowing: series and heights the catalogue's profiles lack.
void correct_series_and_height(void)
{
    if (state.series < 0 || state.series >= TYPSEL_SERIES_COUNT)
        state.series = 0;
    if (state.height < 0 || state.height >= TYPSEL_HEIGHT_COUNT)
        state.height = 0;
    if (state.series == TYPSEL_IPEA)
        state.series = TYPSEL_IPE;
    if (state.series == TYPSEL_HEAA)
        state.series = TYPSEL_HEA;
    int h = height_values[state.height];
    switch (state.series) {
    case TYPSEL_IPEO:
    case TYPSEL_IPEV:
    case TYPSEL_IPE:
        if (state.series == TYPSEL_IPEO && h <= 160)
            h = 180;
        if (state.series == TYPSEL_IPEV && h <= 360)
            h = 400;
        if (h == 260)
            h = 240;
        else if (h == 280)
            h = 270;
        else if (h == 320)
            h = 300;
        else if (h == 340)
            h = 330;
        else if (h > 600)
            h = 600;
        break;
    default: // HEA, HEB, HEM
        if (h == 270)
            h = 260;
        else if (h == 330)
            h = 320;
        break;
    }
    state.height = height_index(h);
}

// Appends one change ("Typ 2 → 1" written "Typ 1 statt 2") to the note.
void add_change(const char *what)
{
    const size_t n = std::strlen(change_note);
    std::snprintf(change_note + n, sizeof change_note - n, "%s%s",
                  n == 0 ? "Kein Katalogeintrag für diese Auswahl, daher geändert: " : ", ", what);
}

// The input file's dimension (IS gauge, IK notch length) that its list does
// not offer, kept from the building of the candidates for the narrowing that
// follows; -1 when the list offers it.
double off_list_value = -1.0;

// The index of the value in the list nearest to value (the smaller of two as
// near); with skip_red, only entries not coloured red count (-1: none).
int nearest_index(int list, const double *values, int count, double value, bool skip_red)
{
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (skip_red && is_red(list, i))
            continue;
        if (best < 0 || std::fabs(values[i] - value) < std::fabs(values[best] - value))
            best = i;
    }
    return best;
}

// The choice of a chosen dimension (IS gauge, IK notch length) for the
// entry's value: its index in the list; a value the list does not offer
// takes the nearest offered one (kept, for the narrowing to say so and to
// keep to the nearest the entry allows); no value (0 or less, not a number)
// leaves the choice as it was.
int offered_index(int list, const double *values, int count, double value, int was)
{
    const int exact = index_of(values, count, value);
    if (exact >= 0)
        return exact;
    if (!(value > 0.0))
        return was;
    off_list_value = value;
    return nearest_index(list, values, count, value, false);
}

// The choices the narrowing had to change to reach a catalogue entry, noted
// for the page.
void note_changes(const TypverbEntry &wanted, const TypverbEntry &got, int type)
{
    char what[64];
    if (wanted.subtype != got.subtype) {
        std::snprintf(what, sizeof what, "Typ %d statt %d", got.subtype, wanted.subtype);
        add_change(what);
    }
    if (type == TYPVERB_IK) {
        if (std::fabs(wanted.dim1 - got.dim1) > 0.1) {
            std::snprintf(what, sizeof what, "Höhe %.0f statt %.0f", got.dim1, wanted.dim1);
            add_change(what);
        }
        return;
    }
    if (bolt_index(wanted.bolt_size) != bolt_index(got.bolt_size)) {
        std::snprintf(what, sizeof what, "Schraube %s statt %s", got.bolt_size, wanted.bolt_size);
        add_change(what);
    }
    if (wanted.bolt_rows != got.bolt_rows) {
        if (type == TYPVERB_IS)
            std::snprintf(what, sizeof what, "%d statt %d Schrauben", got.bolt_rows, wanted.bolt_rows);
        else
            std::snprintf(what, sizeof what, "%d statt %d Reihen", got.bolt_rows, wanted.bolt_rows);
        add_change(what);
    }
}

} // namespace

TypverbSelectState *Get_Typverb_Select_State(void)
{
    return &state;
}

const ChoiceListEntry *Get_Typverb_Choice_List(int list, int *count)
{
    if (list < 0 || list >= TYPSEL_LIST_COUNT) {
        if (count)
            *count = 0;
        return nullptr;
    }
    make_lists();
    if (count)
        *count = lists[list].count;
    return lists[list].entries;
}

int Get_Typverb_Height_Value(int index)
{
    return index >= 0 && index < TYPSEL_HEIGHT_COUNT ? height_values[index] : 0;
}
int Get_Typverb_Bolt_Value(int index)
{
    const std::optional<BoltSize> size = bolt_of_index(index);
    return size ? (int)Bolt_Size_Row(*size).d : 0;
}
double Get_Typverb_Gauge_Value(int index)
{
    return index >= 0 && index < GAUGE_COUNT ? gauge_values[index] : 0.0;
}
double Get_Typverb_Notch_Length_Value(int index)
{
    return index >= 0 && index < NOTCH_A_COUNT ? notch_length_values[index] : 0.0;
}
double Get_Typverb_Notch_Depth_Value(int index)
{
    return index >= 0 && index < NOTCH_E_COUNT ? notch_depth_values[index] : 0.0;
}

void Build_Typverb_Candidates(TypverbEntry *entry)
{
    if (!entry)
        return;
    state.type = Get_Typverb_Type_Code(entry);
    if (entry->number != landed_number)
        asked_bolt = -1; // another entry than the page's last: no size asked for
    off_list_value = -1.0;
    state.selected = 0;
    state.height = state.series = -1;
    choices_from_profile(entry->profile);
    state.subtype = entry->subtype - 1;
    // A value outside a list leaves its choice as it was, so that no choice
    // ever points past its list.
    if (state.type != TYPVERB_IK) {
        const int rows = state.type == TYPVERB_IS ? (entry->bolt_rows - 1) / 2 : entry->bolt_rows - 1;
        if (rows >= 0 && rows < ROWS_COUNT)
            state.rows = rows;
        const int bolt = bolt_index(entry->bolt_size);
        if (bolt >= 0)
            state.bolt = bolt;
        if (state.type == TYPVERB_IS)
            state.width = offered_index(TYPSEL_LIST_GAUGE, gauge_values, GAUGE_COUNT, entry->chosen, state.width);
    } else {
        state.notch_length =
            offered_index(TYPSEL_LIST_NOTCH_A, notch_length_values, NOTCH_A_COUNT, entry->chosen, state.notch_length);
        const int e = index_of(notch_depth_values, NOTCH_E_COUNT, entry->dim1);
        if (e >= 0)
            state.notch_depth = e;
    }

    static int found[TYPVERB_SEARCH_MAX];
    const int n = search(entry, 7, found);
    for (TypverbEntry &c : state.candidates)
        Clear_Typverb_Entry(&c);
    const double chosen = chosen_of_page(state.type);
    for (int i = 0; i < n; ++i) {
        TypverbEntry &c = state.candidates[i];
        c.number = found[i];
        (void)Fill_Typverb_Entry(&c); // a listed running number is in the catalogue
        if (chosen >= 0.0)
            c.chosen = chosen;
    }
    state.count = n;
    // The entry's own candidate is the selected one, so that taking the
    // page into the record again keeps the entry.
    for (int i = 0; i < n; ++i)
        if (state.candidates[i].number == entry->number) {
            state.selected = i;
            break;
        }
    shown_choices = choices_of(*entry);
}

void Take_Typverb_Candidate(TypverbEntry *entry)
{
    // Without a candidate (an entry the catalogue does not hold) the entry
    // stays as it is rather than being cleared.
    if (!entry || state.selected < 0 || state.selected >= state.count)
        return;
    const int number_before = entry->number;
    const double chosen_before = entry->chosen;
    entry->number = state.candidates[state.selected].number;
    if (Fill_Typverb_Entry(entry) != 0)
        return;
    const double page_value = chosen_of_page(Get_Typverb_Type_Code(entry));
    entry->chosen = chosen_for_entry(number_before, chosen_before, *entry, page_value);
}

namespace {

// The series or height the catalogue's profiles lack moved the page: it
// says so.
void note_corrected_profile(int series_chosen, int height_chosen)
{
    char what[64];
    if (series_chosen >= 0 && series_chosen < TYPSEL_SERIES_COUNT && series_chosen != state.series) {
        std::snprintf(what, sizeof what, "Profilreihe %s statt %s", series_texts[state.series],
                      series_texts[series_chosen]);
        add_change(what);
    }
    if (height_chosen >= 0 && height_chosen < TYPSEL_HEIGHT_COUNT && height_chosen != state.height) {
        std::snprintf(what, sizeof what, "Nennhöhe %d statt %d", height_values[state.height],
                      height_values[height_chosen]);
        add_change(what);
    }
}

// Every other choice within its list.
void keep_choices_in_lists(void)
{
    auto keep = [](int &choice, int count) {
        if (choice < 0 || choice >= count)
            choice = 0;
    };
    keep(state.subtype, SUBTYPE_COUNT);
    keep(state.bolt, BOLT_COUNT);
    keep(state.rows, ROWS_COUNT);
    keep(state.width, GAUGE_COUNT);
    keep(state.notch_length, NOTCH_A_COUNT);
    keep(state.notch_depth, NOTCH_E_COUNT);
}

// The page's choices into the entry (profile, subtype, bolt size and rows or
// the IK notch depth), with no running number yet. IG has no entries of the
// lowest heights.
void write_choices(TypverbEntry *entry, int type)
{
    const ScreenPalette &p = Screen_Palette;
    char name[sizeof entry->profile];
    std::snprintf(name, sizeof name, "%s%-4d", series_names[state.series], height_values[state.height]);
    for (size_t k = std::strlen(name); k > 0 && name[k - 1] == ' '; --k)
        name[k - 1] = '\0';

    entry->subtype = state.subtype + 1;
    entry->number = 0;
    if (type == TYPVERB_IK) {
        entry->dim1 = notch_depth_values[state.notch_depth];
    } else {
        entry->bolt_rows = type == TYPVERB_IS ? 2 * (state.rows + 1) : state.rows + 1;
        if (const std::optional<BoltSize> bolt = bolt_of_index(state.bolt))
            std::snprintf(entry->bolt_size, sizeof entry->bolt_size, "%s", Bolt_Size_Name(*bolt));
        if (type == TYPVERB_IG) {
            colour_one(TYPSEL_LIST_HEIGHT, height_index(100), p.red);
            colour_one(TYPSEL_LIST_HEIGHT, height_index(120), p.red);
            if (state.series == TYPSEL_IPEV || state.series >= TYPSEL_HEA)
                colour_one(TYPSEL_LIST_HEIGHT, height_index(140), p.red);
        }
    }
    set_profile_name(entry, name);
}

// The subtypes the catalogue holds for the profile, black, the others red.
void colour_subtypes(const TypverbEntry *entry, int *found)
{
    const ScreenPalette &p = Screen_Palette;
    const int n = search(entry, 0, found);
    if (n > 0) {
        colour_all(TYPSEL_LIST_SUBTYPE, p.red);
        for (int i = 0; i < n; ++i)
            colour_one(TYPSEL_LIST_SUBTYPE, Get_Typverb_Catalog_Entry(found[i])->subtype - 1, p.black);
    }
}

// The bolt sizes the catalogue holds for the profile and the subtype of the
// entry, black, the others red.
void colour_bolts(const TypverbEntry *entry, int *found)
{
    const ScreenPalette &p = Screen_Palette;
    const int n = search(entry, 1, found);
    colour_all(TYPSEL_LIST_BOLT, p.red); // none for these choices: none black
    for (int i = 0; i < n; ++i) {
        const std::optional<BoltSize> b = Typverb_Bolt_Size(Get_Typverb_Catalog_Entry(found[i])->bolt_size);
        if (Typverb_Layout_Knows_Size(b))
            colour_one(TYPSEL_LIST_BOLT, bolt_list_index(b), p.black);
    }
}

// IK: the notch depths the catalogue holds, black; a red depth chosen moves
// to the next one held, and the page says so.
void narrow_notch_depth(TypverbEntry *entry, const int *found, int n)
{
    const ScreenPalette &p = Screen_Palette;
    colour_all(TYPSEL_LIST_NOTCH_E, p.red);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < NOTCH_E_COUNT; ++k)
            if (std::fabs(notch_depth_values[k] - Get_Typverb_Catalog_Entry(found[i])->dim1) <= 0.1)
                colour_one(TYPSEL_LIST_NOTCH_E, k, p.black);
    if (!is_red(TYPSEL_LIST_NOTCH_E, state.notch_depth))
        return;
    const int wanted = state.notch_depth;
    state.notch_depth = next_available(TYPSEL_LIST_NOTCH_E, state.notch_depth);
    entry->dim1 = notch_depth_values[state.notch_depth];
    if (state.notch_depth != wanted) {
        char what[64];
        std::snprintf(what, sizeof what, "Höhe %.0f statt %.0f", notch_depth_values[state.notch_depth],
                      notch_depth_values[wanted]);
        add_change(what);
    }
}

// The bolt rows the catalogue holds for the other choices, black.
void colour_rows(int type, const int *found, int n)
{
    const ScreenPalette &p = Screen_Palette;
    const int list = type == TYPVERB_IS ? TYPSEL_LIST_ROWS_IS : TYPSEL_LIST_ROWS_IW;
    colour_all(list, p.red);
    for (int i = 0; i < n; ++i) {
        const int r = Get_Typverb_Catalog_Entry(found[i])->bolt_rows;
        if (type == TYPVERB_IS) {
            if (r == 2 || r == 4 || r == 6 || r == 8 || r == 10)
                colour_one(list, r / 2 - 1, p.black);
        } else if (r >= 1 && r <= ROWS_COUNT) {
            colour_one(list, r - 1, p.black);
        }
    }
}

// IS: the gauges the matching entries allow, black. A red gauge chosen moves
// to the next allowed one, and the page says so; the input file's gauge
// that the list does not offer takes the allowed one nearest to it (the
// sheet says that in its own words).
void narrow_gauge(const TypverbEntry *entry, int *found)
{
    const ScreenPalette &p = Screen_Palette;
    const int n = search(entry, 7, found);
    if (n <= 0)
        return;
    colour_all(TYPSEL_LIST_GAUGE, p.red);
    for (int i = 0; i < n; ++i) {
        const unsigned bits = allowed_gauges(*Get_Typverb_Catalog_Entry(found[i]));
        for (int k = 0; k < GAUGE_COUNT; ++k)
            if (bits & (1u << k))
                colour_one(TYPSEL_LIST_GAUGE, k, p.black);
    }
    if (off_list_value > 0.0) {
        const int nearest = nearest_index(TYPSEL_LIST_GAUGE, gauge_values, GAUGE_COUNT, off_list_value, true);
        if (nearest >= 0)
            state.width = nearest;
        return;
    }
    const int wanted = state.width;
    state.width = next_available(TYPSEL_LIST_GAUGE, state.width);
    if (state.width != wanted) {
        char what[64];
        std::snprintf(what, sizeof what, "w = %.0f statt %.0f mm", gauge_values[state.width], gauge_values[wanted]);
        add_change(what);
    }
}

// The lists of the bolts, the rows and (IS) the gauges coloured for what the
// page shows (the entry filled, or the choices that stay without one), not
// for the choices before the narrowing moved them: an entry of another
// subtype shows the sizes of that subtype black. A red gauge chosen moves on
// (narrow_gauge).
void colour_for_shown(const TypverbEntry &shown, int type, int *found)
{
    if (type == TYPVERB_IK)
        return;
    colour_bolts(&shown, found);
    const int n = search(&shown, 3, found);
    if (n > 0)
        colour_rows(type, found, n);
    if (type == TYPVERB_IS)
        narrow_gauge(&shown, found);
}

// The size asked for, where it is not the page's, taken into the choices and
// the entry when the catalogue holds it for them: for the subtype chosen, or
// with any_subtype (the grade was the last choice) for any subtype.
void take_asked_bolt(TypverbEntry *entry, bool any_subtype, int *found)
{
    const std::optional<BoltSize> bolt = bolt_of_index(asked_bolt);
    if (!bolt || asked_bolt == state.bolt)
        return;
    TypverbEntry probe = *entry;
    std::snprintf(probe.bolt_size, sizeof probe.bolt_size, "%s", Bolt_Size_Name(*bolt));
    if (search(&probe, any_subtype ? 2 : 3, found) <= 0)
        return;
    state.bolt = asked_bolt;
    std::memcpy(entry->bolt_size, probe.bolt_size, sizeof entry->bolt_size);
}

// The running number of the first match of the narrowest search that finds
// anything, 0 for none. The candidate taken from the page stays when it is
// among the matches of all choices. What the engineer chose last is kept
// longest: the subtype, then the bolt size and rows; with keep_bolt (the
// bolt size or grade was the last choice) the bolt size and rows, then the
// subtype.
int first_match(const TypverbEntry *entry, int taken, int *found, bool keep_bolt)
{
    static const int subtype_first[6] = {7, 3, 1, 6, 2, 0};
    static const int bolt_first[6] = {7, 6, 2, 3, 1, 0};
    for (int flags : keep_bolt ? bolt_first : subtype_first) {
        const int count = search(entry, flags, found);
        if (count <= 0)
            continue;
        for (int i = 0; flags == 7 && i < count; ++i)
            if (found[i] == taken)
                return taken;
        return found[0];
    }
    return 0;
}

// The catalogue holds nothing of this profile for the type and grade: the
// choices stay as the engineer made them, the entry is none (the page says
// so and names what the catalogue holds).
void keep_choices_without_entry(TypverbEntry *entry, int type, double chosen)
{
    const TypverbEntry choices = *entry;
    Clear_Typverb_Entry(entry);
    std::memcpy(entry->type_code, choices.type_code, sizeof entry->type_code);
    std::memcpy(entry->profile, choices.profile, sizeof entry->profile);
    std::memcpy(entry->bolt_grade, choices.bolt_grade, sizeof entry->bolt_grade);
    std::memcpy(entry->bolt_size, choices.bolt_size, sizeof entry->bolt_size);
    entry->subtype = choices.subtype;
    entry->bolt_rows = choices.bolt_rows;
    if (type == TYPVERB_IK)
        entry->dim1 = choices.dim1;
    if (chosen >= 0.0)
        entry->chosen = chosen;
}

// The entry shown is in the catalogue for these choices: its own subtype,
// bolt and rows are never drawn red, whatever the searches found.
void blacken_entry_choices(const TypverbEntry *entry, int type)
{
    const ScreenPalette &p = Screen_Palette;
    colour_one(TYPSEL_LIST_SUBTYPE, entry->subtype - 1, p.black);
    if (type == TYPVERB_IK)
        return;
    colour_one(TYPSEL_LIST_BOLT, bolt_index(entry->bolt_size), p.black);
    const int r = entry->bolt_rows;
    if (type == TYPVERB_IS)
        colour_one(TYPSEL_LIST_ROWS_IS, r % 2 == 0 ? r / 2 - 1 : -1, p.black);
    else
        colour_one(TYPSEL_LIST_ROWS_IW, r - 1, p.black);
}

int update_choice(TypverbEntry *entry)
{
    make_lists();
    change_note[0] = '\0';
    const int type = Get_Typverb_Type_Code(entry);
    const int taken = entry->number; // the candidate taken from the page
    // The bolt size or grade was the engineer's last choice, the subtype
    // stood: an entry of that bolt is looked for before one of the subtype.
    const bool keep_bolt = shown_choices.valid && type != TYPVERB_IK && state.subtype == shown_choices.subtype &&
                           !std::strncmp(entry->type_code, shown_choices.type, 2) &&
                           (state.bolt != shown_choices.bolt || std::strcmp(entry->bolt_grade, shown_choices.grade) != 0);

    const bool bolt_chosen = shown_choices.valid && type != TYPVERB_IK && state.bolt != shown_choices.bolt;

    const int series_chosen = state.series, height_chosen = state.height;
    correct_series_and_height();
    note_corrected_profile(series_chosen, height_chosen);
    keep_choices_in_lists();
    if (bolt_chosen)
        asked_bolt = state.bolt;
    write_choices(entry, type);

    static int found[TYPVERB_SEARCH_MAX];
    if (type != TYPVERB_IK)
        take_asked_bolt(entry, keep_bolt, found);
    colour_subtypes(entry, found);
    if (type == TYPVERB_IK) {
        const int n = search(entry, 3, found);
        if (n > 0)
            narrow_notch_depth(entry, found, n);
    }

    const int number = first_match(entry, taken, found, keep_bolt);
    const TypverbEntry choices = *entry;
    TypverbEntry filled = choices;
    filled.number = number;
    const int result = number == 0 ? 1 : Fill_Typverb_Entry(&filled);
    landed_number = number;
    colour_for_shown(result == 0 ? filled : choices, type, found);
    off_list_value = -1.0; // taken: the page's choice is what counts from now on
    const double chosen = chosen_of_page(type);
    if (number == 0) {
        keep_choices_without_entry(entry, type, chosen);
        return 1;
    }
    *entry = filled;
    if (result != 0)
        return result;
    // The entry keeps the page's chosen dimension, which the fill cleared
    // (or its own, for the same entry of a type without one on the page).
    entry->chosen = chosen_for_entry(taken, choices.chosen, filled, chosen);
    note_changes(choices, *entry, type);
    blacken_entry_choices(entry, type);
    return result;
}

} // namespace

int Update_Typverb_Choice(TypverbEntry *entry)
{
    if (!entry)
        return 1;
    const bool unchanged = same_choices(choices_of(*entry), shown_choices);
    char kept[sizeof change_note];
    std::memcpy(kept, change_note, sizeof kept);
    const int result = update_choice(entry);
    if (unchanged && !change_note[0])
        std::memcpy(change_note, kept, sizeof change_note);
    return result;
}

const char *Get_Typverb_Change_Note(void)
{
    return change_note;
}

void Clear_Typverb_Change_Note(void)
{
    change_note[0] = '\0';
}

void Set_Typverb_Dimension_Note(const char *text)
{
    std::snprintf(dimension_note, sizeof dimension_note, "%s", text ? text : "");
}

const char *Get_Typverb_Dimension_Note(void)
{
    return dimension_note;
}

int Get_Typverb_Result_Order(const TypverbRecord *record, int order[], int max)
{
    if (!record || !order || max <= 0 || !record->results)
        return 0;
    const GelenklastenTable &t = record->loads;
    const int n = t.count < record->result_count ? t.count : record->result_count;
    if (!(t.mode == GELENKLASTEN_MODE_REFERENCE ? t.rows_a : t.rows_b) || n <= 0)
        return 0;
    const bool ik = Get_Typverb_Type_Code(&record->entry) == TYPVERB_IK;
    auto util = [&](int i) { return ik ? record->results[i].section_util : record->results[i].util; };
    // Each result by its own flags: a row without forces is not listed, a
    // failed one is, whatever its U (a small U is no failure).
    auto shown = [&](int i) { return !record->results[i].unloaded; };
    auto failed = [&](int i) { return record->results[i].failed != 0; };
    int count = 0;
    if (record->result_view != 1) {
        for (int i = 0; i < n && count < max; ++i)
            if (shown(i))
                order[count++] = i;
        return count;
    }
    // The failed rows first, in combination order.
    for (int i = 0; i < n && count < max; ++i)
        if (shown(i) && failed(i))
            order[count++] = i;
    // Then by falling utilisation: each pass takes the largest still unlisted
    // and lists, in combination order, every row within 0.001 of it.
    std::vector<char> done(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        done[i] = !shown(i) || failed(i);
    while (count < max) {
        int top = -1;
        for (int i = 0; i < n; ++i)
            if (!done[i] && (top < 0 || util(i) > util(top)))
                top = i;
        if (top < 0)
            break;
        const double u = util(top);
        for (int i = 0; i < n && count < max; ++i)
            if (!done[i] && std::fabs(util(i) - u) <= 0.001) {
                done[i] = true;
                order[count++] = i;
            }
    }
    return count;
}

void Reset_Typverb_Select_State(void)
{
    std::memset(static_cast<void *>(&state), 0, sizeof state);
    state.type = -1;
    lists_made = false;
    change_note[0] = '\0';
    dimension_note[0] = '\0';
    off_list_value = -1.0;
    shown_choices = ShownChoices{};
    asked_bolt = -1;
    landed_number = -1;
}
