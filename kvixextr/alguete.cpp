// Aluminium grade table: 97 built-in rows, the default row and the growable
// list of user grades.
#include "kvixextr/alguete.h"
#include "kvixextr/gradeusr.h"
#include "vyrlib/vyrmem.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// This array also serves as a marker: Free_Text compares addresses with it to tell a shared
// placeholder from an allocated copy. Code that needs the placeholder must therefore use this
// array and not another literal with the same characters.
const char UNKNOWN_TEXT[] = "?????";
const char CLASS_A[] = "A";
const char CLASS_B[] = "B";

// One built-in row as typed in the table below. The rows are initialised by position, so the order
// of the fields must match the columns. Values that are equal for all grades, such as E and G, are
// not stored here but set in Make_Row. The flag class_b selects CLASS_B when true and CLASS_A when
// false.
struct AlgueteSource {
    const char *name;
    double t_min, t_max, fo, fu, A50, fo_haz, fu_haz, rho_o_haz, rho_u_haz;
    bool class_b;
    double n_p;
};

// Designations: "¾" is the byte 0xF3, the print font's less-or-equal sign.
const AlgueteSource ROWS[ALGUETE_ROW_COUNT] = {
    {"3004 H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, true, 23},  // 0
    {"3004 H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, true, 18},  // 1
    {"3004 H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, true, 25},  // 2
    {"3004 H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, true, 20},  // 3
    {"3005 H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, true, 38},  // 4
    {"3005 H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, true, 18},  // 5
    {"3005 H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, true, 43},  // 6
    {"3005 H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, true, 24},  // 7
    {"3103 H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, true, 31},  // 8
    {"3103 H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, true, 20},  // 9
    {"3103 H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, true, 48},  // 10
    {"3103 H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, true, 28},  // 11
    {"5005 O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, true, 5},  // 12
    {"5005 H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, true, 18},  // 13
    {"5005 H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, true, 11},  // 14
    {"5005 H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, true, 25},  // 15
    {"5005 H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, true, 17},  // 16
    {"5052 H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, true, 17},  // 17
    {"5052 H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, true, 10},  // 18
    {"5052 H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, true, 19},  // 19
    {"5052 H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, true, 11},  // 20
    {"5049 O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, true, 6},  // 21
    {"5049 H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, true, 20},  // 22
    {"5049 H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, true, 12},  // 23
    {"5454 O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, true, 5},  // 24
    {"5454 H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, true, 22},  // 25
    {"5454 H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, true, 15},  // 26
    {"5754 O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, true, 6},  // 27
    {"5754 H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, true, 20},  // 28
    {"5754 H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, true, 12},  // 29
    {"5083 O/H111 ¾ 50", 0, 50, 125, 275, 11, 125, 275, 1, 1, true, 6},  // 30
    {"5083 O/H111 > 50", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, true, 6},  // 31
    {"5083 H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, true, 22},  // 32
    {"5083 H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, true, 14},  // 33
    {"5083 H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, false, 22},  // 34
    {"5083 H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, false, 14},  // 35
    {"6061 T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, true, 23},  // 36
    {"6061 T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, false, 23},  // 37
    {"6061 T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, false, 23},  // 38
    {"6082 T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, true, 8},  // 39
    {"6082 T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, false, 15},  // 40
    {"6082 T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, false, 14},  // 41
    {"6082 T6/T651 ¾ 6", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, false, 25},  // 42
    {"6082 T6/T651 > 6", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, false, 27},  // 43
    {"6082 T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, false, 21},  // 44
    {"7020 T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, false, 19},  // 45
    {"7020 T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, false, 19},  // 46
    {"8011A H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, true, 37},  // 47
    {"8011A H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, true, 22},  // 48
    {"8011A H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, true, 33},  // 49
    {"8011A H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, true, 33},  // 50
    {"5083 O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, true, 5},  // 51
    {"5083 H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, true, 14},  // 52
    {"5083 H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, false, 18},  // 53
    {"5454 O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, true, 5},  // 54
    {"5754 O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, true, 6},  // 55
    {"5754 H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, true, 16},  // 56
    {"6060 T5 ¾ 5", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, true, 17},  // 57
    {"6060 T5 > 5", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, true, 14},  // 58
    {"6060 T6 ¾ 15", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, false, 24},  // 59
    {"6060 T6 ¾ 20", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, false, 16},  // 60
    {"6060 T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, false, 12},  // 61
    {"6060 T66 ¾ 3", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, false, 16},  // 62
    {"6060 T66 > 3", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, false, 18},  // 63
    {"6061 T4 < 25", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, true, 8},  // 64
    {"6061 T4 ¾ 20", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, true, 8},  // 65
    {"6061 T6 < 25", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, false, 55},  // 66
    {"6061 T6 ¾ 20", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, false, 23},  // 67
    {"6063 T5 ¾ 3", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, true, 16},  // 68
    {"6063 T5 > 3", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, true, 13},  // 69
    {"6063 T6 ¾ 25", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, false, 24},  // 70
    {"6063 T6 ¾ 20", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, false, 31},  // 71
    {"6063 T66 ¾ 10", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, false, 22},  // 72
    {"6063 T66 > 10", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.53, false, 21},  // 73
    {"6063 T66 ¾ 20", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, false, 28},  // 74
    {"6005A T6 ¾ 5", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, false, 25},  // 75
    {"6005A T6 ¾ 10", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, false, 24},  // 76
    {"6005A T6 > 10", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, false, 20},  // 77
    {"6005A T6 ¾ 5", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, false, 26},  // 78
    {"6005A T6 > 5", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, false, 20},  // 79
    {"6106 T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, false, 20},  // 80
    {"6082 T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, true, 8},  // 81
    {"6082 T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, true, 28},  // 82
    {"6082 T6 ¾ 5 (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, false, 32},  // 83
    {"6082 T6 > 5", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, false, 25},  // 84
    {"6082 T6 ¾ 20", 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, false, 27},  // 85
    {"6082 T6 > 20", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, false, 25},  // 86
    {"6082 T6 ¾ 5 (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, false, 22},  // 87
    {"6082 T6 > 5 (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, false, 17},  // 88
    {"7020 T6 ¾ 15", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, false, 23},  // 89
    {"7020 T6 ¾ 40", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, false, 19},  // 90
    {"7020 T6 ¾ 20", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, false, 18},  // 91
    {"5754 H112 (L)", 0, 150, 80, 180, 15, 80, 180, 0, 0, true, 0},  // 92
    {"5083 H112 (L)", 0, 150, 120, 270, 12, 120, 270, 0, 0, true, 0},  // 93
    {"5083 H112 (T)", 0, 150, 110, 260, 10, 110, 260, 0, 0, true, 0},  // 94
    {"6082 T6 (L)", 0, 100, 260, 310, 6, 125, 185, 0, 0, false, 0},  // 95
    {"6082 T6 (T)", 0, 100, 250, 290, 5, 125, 185, 0, 0, false, 0},  // 96
};

// Texts derived from a designation: the alloy is its first word, the temper
// the rest with a trailing thickness bound spelt out (", t ¾ 5 mm") and the
// direction marks (L) and (T) written as words.
struct AlgueteTexts {
    // Both arrays are indexed by the built-in row number. Longer texts would be cut by snprintf,
    // so a new designation has to fit these widths including the added words and the terminator.
    char alloy[ALGUETE_ROW_COUNT][24];
    char temper[ALGUETE_ROW_COUNT][40];
};

// Both sides of the comparison are plain char, so the byte 0xF3 matches whether char is signed or
// not.
bool Is_Bound_Sign(char c)
{
    return c == '\xF3' || c == '<' || c == '>';
}

// Turns the part behind the alloy into the temper text, trying the direction marks first, then a
// thickness bound, and otherwise copying it unchanged. "H112 (L)" becomes "H112, längs", and "T6 >
// 5 (DT)" becomes "T6, t > 5 mm (DT)".
void Build_Temper(const char *rest, char *out, size_t size)
{
    size_t n = std::strlen(rest);
    // The mark counts only at the very end. The length test keeps rest + n - 4 from pointing
    // before the start of a short text.
    if (n >= 4 && std::strcmp(rest + n - 4, " (L)") == 0) {
        std::snprintf(out, size, "%.*s, längs", static_cast<int>(n - 4), rest);
        return;
    }
    if (n >= 4 && std::strcmp(rest + n - 4, " (T)") == 0) {
        std::snprintf(out, size, "%.*s, transversal", static_cast<int>(n - 4), rest);
        return;
    }
    // The condition is written as i + 2 < n because n is unsigned: n - 2 would wrap to a huge
    // value for an empty or one-character text.
    for (size_t i = 0; i + 2 < n; ++i) {
        // A sign counts only with a blank on both sides, so the slash in "T6/T651" or a sign
        // inside a word does not start a bound.
        if (rest[i] == ' ' && Is_Bound_Sign(rest[i + 1]) && rest[i + 2] == ' ') {
            // k runs over the digits and points from the number. For "T6 ¾ 5 (EP,ET)" i is 2, the
            // number starts at 5 and k stops at 6, so " (EP,ET)" is carried over behind "mm". The
            // cast to unsigned char is needed because isdigit is undefined for negative values.
            size_t k = i + 3;
            while (k < n && (std::isdigit(static_cast<unsigned char>(rest[k])) || rest[k] == '.'))
                ++k;
            // A sign with no number behind it is not a bound; the text is then copied as it
            // stands.
            if (k == i + 3)
                break;
            std::snprintf(out, size, "%.*s, t %c %.*s mm%s", static_cast<int>(i), rest, rest[i + 1],
                          static_cast<int>(k - i - 3), rest + i + 3, rest + k);
            return;
        }
    }
    std::snprintf(out, size, "%s", rest);
}

// Splits each designation at its first blank. A name without a blank would become the alloy as a
// whole, with an empty temper.
AlgueteTexts Build_Texts()
{
    AlgueteTexts t;
    for (int i = 0; i < ALGUETE_ROW_COUNT; ++i) {
        const char *name = ROWS[i].name;
        const char *blank = std::strchr(name, ' ');
        size_t len = blank ? static_cast<size_t>(blank - name) : std::strlen(name);
        // Rows 13 to 16, "5005 H12" to "5005 H24/H34", show a double alloy name, while row 12,
        // "5005 O/H111", keeps "5005". The test goes by row number, so inserting or moving rows
        // before them means adjusting these limits.
        if (i >= 13 && i <= 16)
            std::snprintf(t.alloy[i], sizeof t.alloy[i], "5005/5005A");
        else
            std::snprintf(t.alloy[i], sizeof t.alloy[i], "%.*s", static_cast<int>(len), name);
        Build_Temper(blank ? blank + 1 : "", t.temper[i], sizeof t.temper[i]);
    }
    return t;
}

// The grades in rows point into texts of the same object. A copied table would still refer to the
// texts of the one it was copied from.
struct AlgueteTable {
    AlgueteTexts texts;
    AlgueteGrade rows[ALGUETE_ROW_COUNT];
    AlgueteGrade dflt;
};

// Stores the text pointers without copying, so name, alloy and temper must outlive the returned
// grade. For the table they are literals or arrays in static storage.
AlgueteGrade Make_Row(int id, const AlgueteSource &s, const char *alloy, const char *temper)
{
    AlgueteGrade g;
    g.id = id;
    g.name = s.name;
    g.alloy = alloy;
    g.temper = temper;
    g.t_min = s.t_min;
    g.t_max = s.t_max;
    g.E = 70000.0;
    g.G = 27000.0;
    g.nu = 0.3;
    g.alpha_T = 2.3e-5;
    g.fo = s.fo;
    g.fu = s.fu;
    g.A50 = s.A50;
    g.fo_haz = s.fo_haz;
    g.fu_haz = s.fu_haz;
    g.rho_o_haz = s.rho_o_haz;
    g.rho_u_haz = s.rho_u_haz;
    g.buckling_class = s.class_b ? CLASS_B : CLASS_A;
    g.n_p = s.n_p;
    return g;
}

// Builds the table on the first call and returns the same object afterwards. The language
// guarantees that this initialisation runs once, even with several threads.
const AlgueteTable &Table()
{
    static const AlgueteTable *table = [] {
        static AlgueteTable t;
        // The texts must be in their final place before the rows are made, because Make_Row keeps
        // addresses inside t.texts.
        t.texts = Build_Texts();
        for (int i = 0; i < ALGUETE_ROW_COUNT; ++i)
            t.rows[i] = Make_Row(i, ROWS[i], t.texts.alloy[i], t.texts.temper[i]);
        // The default row: the values of "3004 H14" with t_max 10 and class A.
        t.dflt = Make_Row(ALGUETE_DEFAULT_ID, ROWS[0], UNKNOWN_TEXT, UNKNOWN_TEXT);
        // Make_Row took the name from ROWS[0], so it has to be replaced here; otherwise an unknown
        // id would show up as a real grade.
        t.dflt.name = UNKNOWN_TEXT;
        t.dflt.t_max = 10.0;
        t.dflt.buckling_class = CLASS_A;
        return &t;
    }();
    return *table;
}

// Maps an id to the form in which user grades are stored: the low 15 bits plus the user bit. Both
// 5 and 0x8005 give 0x8005, and higher bits are dropped, so 0x18005 gives the same key.
int User_Key(int id)
{
    return (id & 0x7FFF) | ALGUETE_USER_BIT;
}

// Stored rows own their three texts unless a text is UNKNOWN_TEXT. Rows are therefore replaced or
// removed together with Free_Texts.
GradeUserList<AlgueteGrade> users;

// Never returns null: a missing text and a failed allocation both yield the shared placeholder,
// which Free_Text knows not to free.
const char *Copy_Text(const char *text)
{
    if (!text)
        return UNKNOWN_TEXT;
    char *copy = Strdup_Block("alguete", __LINE__, "grade text", text);
    return copy ? copy : UNKNOWN_TEXT;
}

// Resets the pointer to the placeholder after freeing, so a second call on the same field does
// nothing.
void Free_Text(const char **text)
{
    if (*text && *text != UNKNOWN_TEXT)
        Free_Block("alguete", __LINE__, "grade text", const_cast<char *>(*text));
    *text = UNKNOWN_TEXT;
}

void Free_Texts(AlgueteGrade *g)
{
    Free_Text(&g->name);
    Free_Text(&g->alloy);
    Free_Text(&g->temper);
}

// Returns null for an id that names nothing, which lets Check_Alguete_Id_Known tell it apart from
// a real row; Get_Alguete_Row replaces the null with the default row.
const AlgueteGrade *Find_Row(int id)
{
    if (id & ALGUETE_USER_BIT) {
        int i = users.Find(User_Key(id));
        return i >= 0 ? &users.rows[i] : nullptr;
    }
    // The mask also makes n non-negative, so one upper bound is enough. 0x10005 finds built-in row
    // 5, while 97, the id of the default row, finds nothing.
    int n = id & 0xFFFF;
    return n < ALGUETE_ROW_COUNT ? &Table().rows[n] : nullptr;
}

} // namespace

const AlgueteGrade *Get_Alguete_Default_Row(void)
{
    return &Table().dflt;
}

// Never returns null, so the getters below can read the result directly. A pointer to a user grade
// refers to the list's own storage and should not be kept across changes to the list.
const AlgueteGrade *Get_Alguete_Row(int id)
{
    const AlgueteGrade *g = Find_Row(id);
    return g ? g : Get_Alguete_Default_Row();
}

// The id of the default row itself counts as unknown.
int Check_Alguete_Id_Known(int id)
{
    return Find_Row(id) != nullptr;
}

// An unknown id raises no error in these getters but reads the default row: id 200 gives t_max 10
// and fo 180. Callers that must notice this have to ask Check_Alguete_Id_Known first.
double Get_Alguete_T_Min(int id) { return Get_Alguete_Row(id)->t_min; }
double Get_Alguete_T_Max(int id) { return Get_Alguete_Row(id)->t_max; }
double Get_Alguete_Fo(int id) { return Get_Alguete_Row(id)->fo; }
double Get_Alguete_Fu(int id) { return Get_Alguete_Row(id)->fu; }

// Returns E and, if G is not null, also stores the shear modulus there.
double Get_Alguete_E_G(int id, double *G)
{
    const AlgueteGrade *g = Get_Alguete_Row(id);
    if (G)
        *G = g->G;
    return g->E;
}

// For a user grade the text belongs to the list and is freed when that grade is replaced, so
// callers that keep it need their own copy.
const char *Get_Alguete_Name(int id) { return Get_Alguete_Row(id)->name; }
const char *Get_Alguete_Alloy(int id) { return Get_Alguete_Row(id)->alloy; }
const char *Get_Alguete_Temper(int id) { return Get_Alguete_Row(id)->temper; }

int Check_Alguete_Buckling_Class_B(int id)
{
    const char *c = Get_Alguete_Row(id)->buckling_class;
    return c && std::toupper(static_cast<unsigned char>(c[0])) == 'B';
}

// Adds a grade or replaces the one with the same key, and returns the key. The key always contains
// the user bit, so it cannot be confused with 0, which means that the row was null or no room
// could be made.
int Add_Alguete_User_Grade(const AlgueteGrade *row)
{
    if (!row)
        return 0;
    int key = User_Key(row->id);
    int i = users.Find(key);
    // Room is needed only for a new key. Asking before the texts are copied means that a failure
    // leaves no copies behind.
    if (i < 0 && !users.Make_Room("alguete"))
        return 0;
    AlgueteGrade g = *row;
    g.id = key;
    // All three texts are copied before the old ones are freed below, so row may even be the
    // stored entry that is being replaced.
    g.name = Copy_Text(row->name);
    g.alloy = Copy_Text(row->alloy);
    g.temper = Copy_Text(row->temper);
    // Only the single letter "B" or "b" gives class B. Null, an empty text or a longer one such as
    // "B1" gives class A. Storing one of the two constants means that this field never needs
    // freeing.
    g.buckling_class = (row->buckling_class && std::toupper(static_cast<unsigned char>(row->buckling_class[0])) == 'B'
                        && row->buckling_class[1] == '\0')
                           ? CLASS_B
                           : CLASS_A;
    // A new grade goes to the end and raises the count; a replaced one keeps its index, and its
    // old texts are released before the row is overwritten.
    if (i < 0)
        i = users.count++;
    else
        Free_Texts(&users.rows[i]);
    users.rows[i] = g;
    return key;
}

// The id goes through User_Key, so 5 and 0x8005 both address user grade 5; built-in row 5 cannot
// be deleted this way.
int Delete_Alguete_User_Grade(int id)
{
    return users.Delete(User_Key(id), Free_Texts) ? 1 : 0;
}

void Delete_All_Alguete_User_Grades(void)
{
    // Free_Texts is handed over because the list itself does not know which fields of a grade own
    // memory.
    users.Clear(Free_Texts);
}

int Get_Alguete_User_Grade_Count(void)
{
    return users.count;
}

// The index is a position in the list, not an id. A position for which the list returns null
// yields the default row, so a loop should be bounded by Get_Alguete_User_Grade_Count.
const AlgueteGrade *Get_Alguete_User_Grade_Row(int index)
{
    const AlgueteGrade *g = users.At(index);
    return g ? g : Get_Alguete_Default_Row();
}
