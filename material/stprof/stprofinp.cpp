// Input block of a steel profile on a sheet page.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/stprof/stprofinp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/profil/profildb.h"
#include "kvixextr/profil/profilman.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/matrows.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofval.h"
#include "vyrlib/names.h"

// Lays out the input rows of one steel profile on a view area and brings the profile's values up
// to date in the same pass. Add_Profile_Input_Block checks its arguments, draws the two source
// options and hands on to library_part, which takes type and values from a library record, or to
// parametric_part, which gives each dimension a number field. Both write straight into the
// SteelProfile and move the y of one shared BlockLayout down the page. The lookups and the request
// for the profile manager live in static blocks, picked by index, and last from one call to the
// next.
enum {
    FONT_F1 = 4096,   // labels and fields
    FONT_F2 = 4098,   // subscripts and type captions
    // Type-list lengths: with box girder and trapezoid, and without.
    TYPE_LIST_LONG = 18,
    TYPE_LIST_SHORT = 16,
    MANAGER_BUTTON_CURSOR = 18,
};

// What one input block keeps between calls. The texts in entries point into names of the same
// block, so a block must not be copied or moved while a list uses it.
struct ProfileInputBlock {
    char names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE];
    ChoiceListEntry entries[PROFILE_TYPE_COUNT];
    // Target of the manager button; library_part serves the request and sets it back to 0.
    int manager_requested;
    ProfileLookup lookup;
};

// 0 until the first valid call of Add_Profile_Input_Block has opened the library for all the
// blocks.
static int initialised;
static ProfileInputBlock blocks[PROFILE_INPUT_BLOCKS];
// One flag for all the blocks: while it is 1, refuse_library_name stays quiet, so a name that
// keeps failing does not bring up the message at each pass.
static int message_shown;
static char message_letters[PROFILE_TYPE_LETTERS_SIZE];

// Clears the blocks with their lookups as well as the flags, so the next call of
// Add_Profile_Input_Block runs Init_Profile_Library again for each block.
void Reset_Profile_Input_State(void)
{
    initialised = 0;
    std::memset(blocks, 0, sizeof blocks);
    message_shown = 0;
    message_letters[0] = '\0';
}

int Profile_Type_Message_Shown(void) { return message_shown; }

// --- the type message ---

static int bounded_count(int count) { return std::clamp(count, 0, (int)PROFILE_INPUT_MAX_TYPES); }

static void append_text(char *out, size_t size, const char *text)
{
    // The text is cut to the room left and stays terminated; with no room for even one more
    // character, nothing is added. out must hold a terminated string beforehand.
    size_t used = std::strlen(out);
    if (used + 1 < size)
        std::snprintf(out + used, size - used, "%s", text);
}

void Show_Profile_Type_Message(int count, const int *allowed, int not_in_library, const char *title)
{
    // A null list counts as an empty one: the message then still comes up, but names no types.
    count = allowed ? bounded_count(count) : 0;
    Init_Message();
    if (title && *title)
        Fill_Message(title);
    Fill_Message(not_in_library ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                                : "Gewählter Profiltyp kann nicht berechnet werden");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    // The families of each entry, in this order; 0 stands for all of them.
    static const struct {
        int type;
        const char *text;
    } letters[] = {
        {PROFILE_I, " 'I' "},          {PROFILE_H, " 'H' "},          {PROFILE_DIL, " 'D' "},
        {PROFILE_S, " 'S' "},          {PROFILE_W, " 'W' "},          {PROFILE_ANGLE, " 'L' "},
        {PROFILE_U, " 'U' "},          {PROFILE_C, " 'C' "},          {PROFILE_T, " 'T' "},
        {PROFILE_HALF_I, " 'I/2' "},   {PROFILE_TUBE, " 'Kreisrohr' "}, {PROFILE_RHS, " 'Rechteckrohr' "},
        {PROFILE_Z, " 'Z' "},
    };
    static const struct {
        int type;
        const char *text;
    } own_lines[] = {
        {PROFILE_FLAT, " 'Flachstahl' "},
        {PROFILE_ROUND, " 'Rundstahl' "},
        {PROFILE_BOX, " 'Hohlkasten' "},
        {PROFILE_TRAPEZOID, " 'Trapezprofil' "},
    };
    // The letters are gathered over the whole list and go out as one line at the end, while the
    // types of own_lines get a line each at once. An angle and a flat as allowed types, with
    // not_in_library 0, give the line 'Flachstahl' first and then 'L'.
    message_letters[0] = '\0';
    for (int i = 0; i < count; i++) {
        const int e = allowed[i];
        for (const auto &l : letters)
            if (e == 0 || e == l.type)
                append_text(message_letters, sizeof message_letters, l.text);
        // These four types have no letter in the manager filter either, so the library message
        // leaves them out.
        if (!not_in_library)
            for (const auto &l : own_lines)
                if (e == 0 || e == l.type)
                    Fill_Message(l.text);
    }
    Fill_Message(message_letters);
    (void)Draw_Message();
    // Set whatever Draw_Message returns, as its result is dropped.
    message_shown = 1;
}

// Turns the allowed types into the letters of the manager's filter, each letter once and in the
// order of the list: U, C and RHS give "UR". out needs 8 bytes, for up to seven letters and the
// terminator.
void Build_Profile_Manager_Filter(int count, const int *allowed, char *out)
{
    if (!out)
        return;
    out[0] = '\0';
    count = allowed ? bounded_count(count) : 0;
    // Looked for ahead of the letters, because a 0 at any place in the list opens the filter to
    // all seven families, whatever stands before it.
    for (int i = 0; i < count; i++)
        if (allowed[i] == 0) {
            std::strcpy(out, "ZKULTDR");
            return;
        }
    size_t n = 0;
    for (int i = 0; i < count; i++) {
        char letter = 0;
        switch (allowed[i]) {
        case PROFILE_ANGLE:
            letter = 'L';
            break;
        case PROFILE_C:
        case PROFILE_U:
            letter = 'U';
            break;
        case PROFILE_RHS:
            letter = 'R';
            break;
        case PROFILE_TUBE:
            letter = 'K';
            break;
        case PROFILE_T:
        case PROFILE_HALF_I:
            letter = 'T';
            break;
        case PROFILE_Z:
            letter = 'Z';
            break;
        // No letter is added for these, so a list made up of them alone leaves the filter empty.
        case PROFILE_FLAT:
        case PROFILE_ROUND:
        case PROFILE_BOX:
        case PROFILE_TRAPEZOID:
            break;
        default: // the I-like types and codes beyond the table
            letter = 'D';
            break;
        }
        // The test against out itself drops repeats, which is why out is terminated again after
        // each letter.
        if (letter && !std::strchr(out, letter)) {
            out[n++] = letter;
            out[n] = '\0';
        }
    }
}

// --- dimension fields ---

// What a layout needs at hand.
struct BlockLayout {
    // The layout is passed by reference and y is its running position: a helper that takes it as
    // const draws on the current line, the others leave y at the start of the next row.
    ProfileInputBlock *block;
    int area, x, y;
    int row_step, option_step;
    int editable;
    int active, unit;   // colours of labels and of units
};

static int *ring_cell(const BlockLayout &l) { return Take_Row_Field_Cell(l.editable ? 1 : 0); }

static void text_at(const BlockLayout &l, int dx, int dy, const char *text, int font)
{
    (void)Add_Text_to_View_Area(l.area, l.x + dx, l.y + dy, text, font, l.active, 0);
}

static void option_at(const BlockLayout &l, int dx, const char *label, int value, int *target)
{
    (void)Add_Option_to_View_Area(l.area, l.x + dx, l.y, label, FONT_F1, l.active, value, target, ring_cell(l));
}

// The number field of a dimension at x + 200 with "mm" behind it.
static void number_field(const BlockLayout &l, double *field, const char *name)
{
    Add_Refusing_Float(l.area, l.x + 200, l.y, field, "%6.1f", l.active, ring_cell(l), name);
    (void)Add_Text_to_View_Area(l.area, l.x + 265, l.y, "mm", FONT_F1, l.unit, 0);
}

// Symbol with its subscript at x + 165; the subscript stands 2 lower, at
// x + 173 after h, b and d and at x + 171 after t, l, r and a narrow b.
static void symbol_at(const BlockLayout &l, const char *symbol, const char *sub, int narrow)
{
    text_at(l, 165, 0, symbol, FONT_F1);
    if (sub && *sub) {
        const int wide = !narrow && std::strchr("hbd", symbol[0]) != nullptr;
        text_at(l, wide ? 173 : 171, 2, sub, FONT_F2);
    }
}

// One dimension row: label at x + label_dx (none: no label), symbol, field,
// unit; y moves on by the row step.
static void dimension_row(BlockLayout &l, const char *label, int label_dx, const char *symbol, const char *sub,
                          double *field, int narrow = 0, const char *name = nullptr)
{
    // A row without a label must bring its own name for the number field, as the second radius
    // does; otherwise the label serves as the name.
    if (label)
        text_at(l, label_dx, 0, label, FONT_F1);
    symbol_at(l, symbol, sub, narrow);
    number_field(l, field, name ? name : label);
    l.y += l.row_step;
}

static void row(BlockLayout &l, const char *label, const char *symbol, const char *sub, double *field)
{
    dimension_row(l, label, 20, symbol, sub, field);
}

// --- the rows of the types ---

static const char *type_caption(int type)
{
    // The null for other types matters to parametric_part: it then draws an empty band and leaves
    // out the dimension rows.
    switch (type) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        return "I-Profil";
    case PROFILE_ANGLE:
        return "L-Profil";
    case PROFILE_U:
        return "U-Profil";
    case PROFILE_C:
        return "C-Profil";
    case PROFILE_Z:
        return "Z-Profil";
    case PROFILE_T:
    case PROFILE_HALF_I:
        return "T-Profil";
    case PROFILE_TUBE:
        return "Rohrprofil";
    case PROFILE_RHS:
        return "Rechteckhohlprofil";
    case PROFILE_FLAT:
        return "Flachstahl";
    case PROFILE_ROUND:
        return "Rundeisen";
    case PROFILE_BOX:
        return "Hohlkasten";
    case PROFILE_TRAPEZOID:
        return "Trapezprofil";
    default:
        return nullptr;
    }
}

static void dimension_rows(BlockLayout &l, SteelProfile &p, int separate, int application)
{
    // Each type uses the general fields in its own way: h is also the diameter of tubes and round
    // bars or the first leg of an angle, and b_fo the second leg. Where separate is 0 and one
    // field stands for two values, the second is copied from the first at each pass, so that
    // Calc_Profile_Values finds both set. An earlier separate value is lost by that.
    switch (p.type) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        row(l, "Profilhöhe", "h", nullptr, &p.h);
        row(l, "Stegdicke", "t", "w", &p.t_w);
        if (separate) {
            row(l, "Flanschbreite oben", "b", "fo", &p.b_fo);
            row(l, "Flanschdicke oben", "t", "fo", &p.t_fo);
            row(l, "Flanschbreite unten", "b", "fu", &p.b_fu);
            row(l, "Flanschdicke unten", "t", "fu", &p.t_fu);
        } else {
            row(l, "Flanschbreite", "b", "f", &p.b_fo);
            // With separate off the bottom flange follows the top one: 200 in b_fo puts 200 into
            // b_fu as well, and t_fu takes t_fo in the same way.
            p.b_fu = p.b_fo;
            row(l, "Flanschdicke", "t", "f", &p.t_fo);
            p.t_fu = p.t_fo;
        }
        break;
    case PROFILE_ANGLE:
        row(l, "Schenkellänge 1", "l", "1", &p.h);
        if (separate)
            row(l, "Schenkeldicke 1", "t", "1", &p.t_w);
        else
            row(l, "Schenkeldicke", "t", nullptr, &p.t_w);
        row(l, "Schenkellänge 2", "l", "2", &p.b_fo);
        if (separate)
            row(l, "Schenkeldicke 2", "t", "2", &p.t_fo);
        else
            p.t_fo = p.t_w;
        // Here the field edits t_w and t_fo follows; for channels, hollow sections and trapezoids
        // it is the other way round, with t_fo edited and t_w following.
        break;
    case PROFILE_U:
    case PROFILE_C:
        row(l, "Steghöhe", "h", nullptr, &p.h);
        if (separate)
            row(l, "Stegdicke", "t", "w", &p.t_w);
        row(l, "Schenkellängen", "l", nullptr, &p.b_fo);
        if (separate) {
            row(l, "Schenkeldicken", "t", "f", &p.t_fo);
        } else {
            row(l, "Blechdicke", "t", nullptr, &p.t_fo);
            p.t_w = p.t_fo;
        }
        break;
    case PROFILE_Z:
        row(l, "Steghöhe", "h", nullptr, &p.h);
        row(l, "Stegdicke", "t", "w", &p.t_w);
        row(l, "Flanschbreite", "b", nullptr, &p.b_fo);
        row(l, "Flanschdicken", "t", "f", &p.t_fo);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        row(l, "Profilhöhe", "h", nullptr, &p.h);
        row(l, "Stegdicke", "t", "w", &p.t_w);
        row(l, "Flanschbreite", "b", "f", &p.b_fo);
        row(l, "Flanschdicke", "t", "f", &p.t_fo);
        break;
    case PROFILE_TUBE:
        row(l, "Durchmesser", "d", nullptr, &p.h);
        row(l, "Wanddicke", "t", nullptr, &p.t_w);
        break;
    case PROFILE_RHS:
        row(l, "Profilhöhe", "h", nullptr, &p.h);
        row(l, "Profilbreite", "b", nullptr, &p.b_fo);
        if (separate) {
            row(l, "Flanschdicke", "t", "f", &p.t_fo);
            row(l, "Stegdicke", "t", "w", &p.t_w);
        } else {
            row(l, "Blechdicke", "t", nullptr, &p.t_fo);
            p.t_w = p.t_fo;
        }
        break;
    case PROFILE_FLAT:
        row(l, "Höhe", "h", nullptr, &p.h);
        row(l, "Dicke", "t", nullptr, &p.t_w);
        break;
    case PROFILE_ROUND:
        row(l, "Durchmesser", "d", nullptr, &p.h);
        break;
    case PROFILE_BOX: {
        // Separate overhangs and flange thicknesses need application 180 as well as separate. In
        // all other cases one overhang and one thickness serve top and bottom, while the two
        // flange widths are still asked one by one.
        const int overhangs = separate && application == 180;
        row(l, "Profilhöhe", "h", nullptr, &p.h);
        row(l, "Stegdicke", "t", "w", &p.t_w);
        row(l, "Flanschbreite oben", "b", "fo", &p.b_fo);
        if (overhangs) {
            row(l, "Überstand oben", "b", "üo", &p.b_uo);
            row(l, "Flanschdicke oben", "t", "fo", &p.t_fo);
        }
        row(l, "Flanschbreite unten", "b", "fu", &p.b_fu);
        if (overhangs) {
            row(l, "Überstand unten", "b", "üu", &p.b_uu);
            row(l, "Flanschdicke unten", "t", "fu", &p.t_fu);
        } else {
            row(l, "Überstand", "b", "ü", &p.b_uo);
            p.b_uu = p.b_uo;
            row(l, "Flanschdicke", "t", "f", &p.t_fo);
            p.t_fu = p.t_fo;
        }
        break;
    }
    case PROFILE_TRAPEZOID:
        row(l, "Profilhöhe", "h", nullptr, &p.h);
        if (separate)
            row(l, "Stegdicke", "t", "w", &p.t_w);
        // Calls dimension_row directly to pass narrow = 1, which puts the subscript f at x + 171
        // instead of 173.
        dimension_row(l, "Flanschbreite", 20, "b", "f", &p.b_fo, 1);
        row(l, "Fußbreite", "b", nullptr, &p.b_fu);
        if (separate) {
            row(l, "Flanschdicke", "t", "f", &p.t_fo);
        } else {
            row(l, "Blechdicke", "t", nullptr, &p.t_fo);
            p.t_w = p.t_fo;
        }
        break;
    default:
        break;
    }
}

static int is_one_of(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// One weld of an I-like section, tee or half I: fillet weld with its throat,
// or butt weld. bottom: the bottom weld of a section asked in parts.
static void weld_rows(BlockLayout &l, SteelProfile &p, int parts, int bottom)
{
    // full_pen is 0 for a fillet weld and 2 for a butt weld. The throat field shows only at 0 and
    // the note on full penetration only at 2; any other value shows neither.
    int *full_pen = bottom ? &p.full_pen_u : &p.full_pen_o;
    double *throat = bottom ? &p.a_u : &p.a_o;
    option_at(l, 60, "Kehlnaht", 0, full_pen);
    if (*full_pen == 0) {
        text_at(l, 111, 0, ": Dicke", FONT_F1);
        text_at(l, 165, 0, "a", FONT_F1);
        if (parts)
            text_at(l, 173, 2, bottom ? "u" : "o", FONT_F2);
        number_field(l, throat, bottom ? "Kehlnahtdicke unten" : parts ? "Kehlnahtdicke oben" : "Kehlnahtdicke");
    }
    // Moved on whether or not the throat field was drawn, so a weld takes option_step + row_step
    // in both cases and the rows below keep their places when the choice changes.
    l.y += l.option_step;
    option_at(l, 60, "Stumpfnaht", 2, full_pen);
    if (*full_pen == 2)
        text_at(l, 126, 0,
                !parts ? " (durchgeschweißt)" : bottom ? " (unten durchgeschweißt)" : " (oben durchgeschweißt)",
                FONT_F1);
    l.y += l.row_step;
}

static void fabrication_rows(BlockLayout &l, SteelProfile &p, int separate)
{
    const int t = p.type;
    if (t == PROFILE_RHS || t == PROFILE_TUBE) {
        l.y += l.row_step;
        option_at(l, 40, "kaltgefertigt", 0, &p.hot_finished);
        option_at(l, 160, "warmgefertigt", 1, &p.hot_finished);
        l.y += l.row_step;
    }
    // The types listed here get no choice between rolled and welded, and p.rolled keeps the value
    // it came with.
    if (!is_one_of(t, {PROFILE_FLAT, PROFILE_ROUND, PROFILE_TUBE, PROFILE_BOX, PROFILE_TRAPEZOID})) {
        option_at(l, 40, "gewalztes Profil", 1, &p.rolled);
        l.y += l.option_step;
        if (p.rolled) {
            dimension_row(l, "Ausrundungsradius", 40, "r", nullptr, &p.r);
            // The second radius is asked for these types only. For the others that reach this
            // point, the I-like ones and half I-sections among them, it is set to 0 so that no
            // value from an earlier type stays behind.
            if (is_one_of(t, {PROFILE_ANGLE, PROFILE_C, PROFILE_RHS, PROFILE_T, PROFILE_U, PROFILE_Z}))
                dimension_row(l, nullptr, 40, "r", "2", &p.r2, 0, "Ausrundungsradius r2");
            else
                p.r2 = 0.0;
        }
        option_at(l, 40, "geschweißtes Profil", 0, &p.rolled);
        l.y += l.option_step;
    }
    // Weld rows are for welded profiles only, and the types named here have none even when they
    // are welded.
    if (p.rolled || is_one_of(t, {PROFILE_ANGLE, PROFILE_C, PROFILE_RHS, PROFILE_U, PROFILE_Z}))
        return;
    if (Is_Profile_I_Like(t) || t == PROFILE_T || t == PROFILE_HALF_I) {
        // Only I-like sections can have two welds asked one by one; tees and half I-sections have
        // a single flange, so one weld is enough.
        const int parts = separate && Is_Profile_I_Like(t);
        weld_rows(l, p, parts, 0);
        if (parts) {
            weld_rows(l, p, parts, 1);
        } else if (Is_Profile_I_Like(t)) {
            // One weld input stands for both junctions: throat and weld kind of the top are copied
            // to the bottom at each pass.
            p.a_u = p.a_o;
            p.full_pen_u = p.full_pen_o;
        }
    } else if (t == PROFILE_DEFAULT) {
        dimension_row(l, "Schweißnahtdicke", 40, "a", nullptr, &p.a_o);
    }
}

// --- the two parts of the block ---

static int allows(const int *allowed, int n, int type)
{
    for (int i = 0; i < n; i++)
        if (allowed[i] == type)
            return 1;
    return 0;
}

// The first allowed entry that the lookup's name fits; an entry 0 takes the
// type of the name. The type set and the profile filled on a match.
static int take_library_type(SteelProfile &p, ProfileInputBlock &b, const int *allowed, int n)
{
    // The order of allowed decides when a name fits more than one entry. The check gets the
    // address of a local copy, so the caller's list stays as it is. Without a match p is left
    // unchanged.
    for (int i = 0; i < n; i++) {
        int type = allowed[i];
        if (Check_Profile_Type_Of_Name(b.lookup.name, &type)) {
            p.type = type;
            Fill_Profile_From_Library(&b.lookup, &p);
            return 1;
        }
    }
    return 0;
}

static void refuse_library_name(SteelProfile &p, ProfileInputBlock &b, const int *allowed, int n,
                                const char *title)
{
    // The message comes only once until message_shown is cleared, but the lookup is emptied each
    // time. With its name blank, the manager opens next time without a preselection.
    if (message_shown != 1)
        Show_Profile_Type_Message(n, allowed, p.source, title);
    b.lookup.name[0] = '\0';
    b.lookup.record = nullptr;
}

static int has_text(const char *text)
{
    // Blanks alone count as no name. parametric_part leaves such a name behind, so a change to the
    // library source starts without a search.
    for (; *text; text++)
        if (*text != ' ')
            return 1;
    return 0;
}

static void library_part(BlockLayout &l, SteelProfile &p, const int *allowed, int n, int y0, int y1,
                         int name_length, int layout, const char *title)
{
    ProfileInputBlock &b = *l.block;
    int bx = l.x + 20, bx0 = l.x;
    if (layout == 1) {
        // With layout 1 the picture stands to the right of the source options and starts one row
        // above them, so y goes back up here; y1 keeps the rows that follow clear of the options.
        l.y = y0 - l.row_step;
        bx = l.x + (name_length == 26 ? 185 : 220);
        bx0 = l.x + (name_length == 26 ? 165 : 200);
    }
    if (n == 1) {
        const char *caption = nullptr;
        switch (allowed[0]) {
        case PROFILE_I:
            caption = "I-Profil";
            break;
        case PROFILE_ANGLE:
            caption = "L-Profil";
            break;
        case PROFILE_T:
            caption = "T-Profil";
            break;
        case PROFILE_RHS:
            caption = "Rechteckrohr";
            break;
        case PROFILE_TUBE:
            caption = "Kreisrohr";
            break;
        default:
            break;
        }
        if (caption) {
            (void)Add_Text_to_View_Area(l.area, bx, l.y, caption, FONT_F2, l.active, 0);
            l.y += 5;
        }
    }
    const int background = Get_View_Area_Background(l.area);
    (void)Add_Bitmap_to_View_Area(l.area, "bmp_t\\Prof_ManagerS.bmp", bx, l.y, bx0 + 75, l.y + 48, background);
    (void)Add_Bitmap_Button_to_View_Area(l.area, bx0 + 80, l.y + 12, 50, 24, "bmp_t\\but_options.bmp", 0,
                                         Screen_Palette.white, MANAGER_BUTTON_CURSOR, "Profilmanager aufrufen", 1,
                                         &b.manager_requested, ring_cell(l));

    if (b.manager_requested) {
        // A new choice in the manager may bring up the message again, even if an earlier name was
        // already refused.
        message_shown = 0;
        if (p.database) {
            char preselection[PROFILE_NAME_SIZE];
            std::snprintf(preselection, sizeof preselection, "%s", b.lookup.name);
            Trim_Both_Ends(preselection);
            // A blank name must go over as null, not as an empty string, to say that there is no
            // preselection.
            Set_Profile_Manager_Default(*preselection ? preselection : nullptr);
            char filter[8];
            Build_Profile_Manager_Filter(n, allowed, filter);
            Set_Profile_Manager_Filter(filter);
        }
        const char *chosen = Select_Profile_With_Manager(1);
        // If the manager returns none, the lookup keeps its former name and record, and these go
        // through the same type check below.
        if (chosen) {
            std::snprintf(b.lookup.name, sizeof b.lookup.name, "%s", chosen);
            Pad_String(b.lookup.name, PROFILE_NAME_SIZE);
            b.lookup.record = Read_Profil_Record_By_Name(chosen);
        }
        b.manager_requested = 0;
        if (!take_library_type(p, b, allowed, n))
            refuse_library_name(p, b, allowed, n, title);
    } else if (has_text(p.name)) {
        // Runs at each pass while the field holds a name, so type and values are taken from the
        // library again each time and changes made to them elsewhere do not last.
        Find_Profile_In_Library(&b.lookup, p.name);
        if (!take_library_type(p, b, allowed, n)) {
            refuse_library_name(p, b, allowed, n, title);
            // A refused name stays in the field, without blanks and padded again, so the user can
            // see what was turned down.
            Remove_Blanks(p.name);
            Pad_String(p.name, PROFILE_NAME_SIZE);
        }
    }

    l.y += 48 + (layout == 1 ? l.option_step : l.row_step);
    // With y0 = 100, row_step 30, option_step 20 and layout 1 without a caption, the picture
    // starts at 70 and y comes to 70 + 48 + 20 = 138. The options end at y1 = 150, so the name row
    // goes to 150.
    l.y = std::max(l.y, y1);
    text_at(l, 0, 0, "Profilname", FONT_F1);
    (void)Add_Text_Field_to_View_Area(l.area, l.x + 80, l.y, p.name, FONT_F1, l.active,
                                      p.database ? &Screen_Palette.always_off : ring_cell(l));
    // A length outside 1 to PROFILE_NAME_SIZE - 1 sets no limit on the field here.
    if (name_length >= 1 && name_length <= PROFILE_NAME_SIZE - 1)
        Set_Last_Item_Text_Length(l.area, name_length);
    l.y += l.row_step;
}

static void parametric_part(BlockLayout &l, SteelProfile &p, const int *allowed, int n, int separate,
                            int application, const char *title)
{
    ProfileInputBlock &b = *l.block;
    // A choice list is drawn only if there is something to choose: several allowed types, or the
    // single entry 0 that stands for all. A single real type is set without asking.
    if (n > 1 || (n == 1 && allowed[0] == 0)) {
        text_at(l, 20, 0, "Profilklasse", FONT_F1);
        // The entries are the same in both cases; only the length handed over decides whether box
        // girder and trapezoid can be picked.
        const int long_list = is_one_of(application, {160, 162, 163, 180});
        (void)Add_Choice_List_to_View_Area(l.area, l.x + 165, l.y, b.entries, FONT_F1, 10,
                                           long_list ? TYPE_LIST_LONG : TYPE_LIST_SHORT, &p.type, ring_cell(l));
        // A type outside the list is reported and replaced by the first allowed one before any row
        // is drawn, so the rows below fit a type the caller accepts. A 0 in first place lets every
        // type through.
        if (allowed[0] != 0 && !allows(allowed, n, p.type)) {
            message_shown = 0;
            Show_Profile_Type_Message(n, allowed, 0, title);
            p.type = allowed[0];
        }
        l.y += l.row_step;
    } else {
        p.type = allowed[0];
    }
    // A parametrised profile carries no library name; the old one is overwritten with blanks.
    p.name[0] = ' ';
    p.name[1] = '\0';
    Pad_String(p.name, PROFILE_NAME_SIZE);

    const char *caption = type_caption(p.type);
    if (!caption) {
        l.y -= l.row_step - 14;
        (void)Add_Filled_Rect_to_View_Area(l.area, l.x + 20, l.y - 8, l.x + 175, l.y + 2, Screen_Palette.pale_sage);
        l.y += l.row_step;
    } else {
        if (n == 1 && allowed[0] != 0) {
            // Takes back part of the last row step so that the caption band stands 14 below the
            // line before it. With y0 = 100, option_step 15 and row_step 20 the second option is
            // at 115 and y at 135; 135 - 6 = 129 is 115 + 14.
            l.y -= l.row_step - 14;
            (void)Add_Filled_Rect_to_View_Area(l.area, l.x + 20, l.y - 8, l.x + 175, l.y + 2,
                                               Screen_Palette.pale_sage);
            text_at(l, 25, 0, caption, FONT_F2);
            l.y += l.option_step;
        }
        dimension_rows(l, p, separate, application);
    }
    fabrication_rows(l, p, separate);
}

// Colours of the type-list entries.
static void fill_type_entries(ProfileInputBlock &b, const int *allowed, int n, int editable, int application)
{
    const ScreenPalette &c = Screen_Palette;
    // Filled anew at each call, since the colours depend on the allowed types, on editable and on
    // the application. Red remains for types that are not allowed; the colour is only a hint, and
    // parametric_part does the actual refusing.
    for (int v = 0; v < PROFILE_TYPE_COUNT; v++) {
        std::memcpy(b.names[v], Profile_Type_Names[v], PROFILE_TYPE_NAME_SIZE);
        b.entries[v].text = b.names[v];
        int colour = c.red;
        if (!editable) {
            colour = c.silver;
        } else if (n > 0 && v == 0) {
            colour = c.blue;
        } else if (n > 0 && (allows(allowed, n, 0) || allows(allowed, n, v))) {
            if (is_one_of(v, {PROFILE_FLAT, PROFILE_ROUND, PROFILE_BOX, PROFILE_TRAPEZOID}))
                colour = c.green;
            else if (Is_Profile_I_Like(v))
                colour = c.black;
            else if (is_one_of(v, {PROFILE_ANGLE, PROFILE_C, PROFILE_T, PROFILE_U, PROFILE_HALF_I}))
                colour = application == 156 || application == 160 ? c.black : c.brown;
            else // hollow sections and Z
                colour = application == 156 ? c.black : c.brown;
        }
        b.entries[v].colour = colour;
    }
}

CheckResult Add_Profile_Input_Block(SteelProfile *profile, int area, int x, int *y, int row_step, int option_step,
                                    int pass_through, int editable, const int *allowed, unsigned flags, int block,
                                    int separate, int name_length, int layout, const char *title)
{
    // All argument checks come before the first drawing call, so on CHECK_FAILED the page, the
    // profile and *y are as they were.
    if (!profile || !y || !allowed || block < 0 || block >= PROFILE_INPUT_BLOCKS)
        return CHECK_FAILED;
    int n = 0;
    // The list ends at the first negative code or after PROFILE_INPUT_MAX_TYPES entries; an empty
    // list or a code beyond the type table is refused.
    while (n < PROFILE_INPUT_MAX_TYPES && allowed[n] >= 0) {
        if (allowed[n] >= PROFILE_TYPE_COUNT)
            return CHECK_FAILED;
        n++;
    }
    if (n == 0)
        return CHECK_FAILED;
    (void)pass_through; // handed on in the host's call, never read
    SteelProfile &p = *profile;
    const int y0 = *y;
    const int application = CurOb_Application_Number();

    if (!initialised) {
        for (ProfileInputBlock &b : blocks) {
            p.database = Init_Profile_Library(&b.lookup);
            b.manager_requested = 0;
        }
        initialised = 1;
    }
    ProfileInputBlock &b = blocks[block];
    fill_type_entries(b, allowed, n, editable, application);

    const ScreenPalette &c = Screen_Palette;
    BlockLayout l = {&b, area, x, y0, row_step, option_step, editable, editable ? c.black : c.silver,
                     editable ? c.grey_160 : c.silver};
    option_at(l, 20, "Profil aus Profilmanager", PROFILE_SOURCE_LIBRARY, &p.source);
    l.y += option_step;
    option_at(l, 20, "parametrisiertes Stahlprofil", PROFILE_SOURCE_PARAMETRIC, &p.source);
    l.y += row_step;
    // The lower edge of the source options, which library_part needs after it has moved y back up.
    const int y1 = l.y;

    if (p.source == PROFILE_SOURCE_LIBRARY)
        library_part(l, p, allowed, n, y0, y1, name_length, layout, title);
    else if (p.source == PROFILE_SOURCE_PARAMETRIC)
        parametric_part(l, p, allowed, n, separate, application, title);

    if (flags & PROFILE_INPUT_MATERIAL) {
        // The parametric rows get this extra gap before the material rows; after the library part
        // none is added.
        if (p.source == PROFILE_SOURCE_PARAMETRIC)
            l.y += row_step - option_step;
        Add_Material_Rows_To_Mask(&p.material, area, x, &l.y, row_step, option_step, editable ? 1 : 0, l.active,
                                  0x40 | (int)(flags & (PROFILE_INPUT_CORRELATION | PROFILE_INPUT_ELASTICITY)));
    }
    *y = l.y;
    // Comes last because the parts above may have changed type, dimensions or welds in this very
    // pass. It also runs when the source is neither of the two, and its result is the result of
    // the block.
    return Calc_Profile_Values(&p, nullptr, 0, "");
}
