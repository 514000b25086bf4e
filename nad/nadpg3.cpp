// The EN 1993 page of the national-annex editor.
#include "nad/nadpg3.h"

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadpage.h"
#include "nad/nadprt.h"

// Builds the Eurocode 3 editor page by stacking rows downward in a view area: a cursor holds the y
// of the next row, and the row helpers draw their bars, texts and fields there and move it on.
// Fields, toggles and options are given pointers into the caller's record. The style, the expanded
// ints and the enable ints are static because the items are given their addresses as well. Both
// part builders start with begin(), which prepares the style and the rule flags that decide which
// sections and rows appear.
static NadPageStyle style;
// The start values are kept apart because the title toggles are bound to expanded itself;
// Reset_NAD_EC3_Page_State() copies them back. The order is that of the section enum: 1-1 and 1-8
// start open, the other four closed.
static const int expanded_at_start[NAD_EC3_SECTION_COUNT] = {1, 0, 1, 0, 0, 0};
static int expanded[NAD_EC3_SECTION_COUNT] = {1, 0, 1, 0, 0, 0};

// Enable ints of the lateral-torsional buckling fields, set at every build
// from the record's options and the editable int.
static int f_enable = 0;         // the factor f: f given
static int kc_option_enable = 0; // the two k_c options: f not given
static int kc_enable = 0;        // the k_c field: f not given, k_c not from Table 6.6
// -1 marks the colour as not looked up yet; begin() fetches it at the first build, and a reset
// brings -1 back so that the next build looks it up again.
static int light_grey = -1;      // the k_c option's subscript while disabled

// Hands out the address of the live int, so a caller writing through it changes which sections the
// next build opens. An index outside 0 to 5 gives null, which the caller has to test for.
int *NAD_EC3_Page_Expanded(int section)
{
    if (section < 0 || section >= NAD_EC3_SECTION_COUNT)
        return nullptr;
    return &expanded[section];
}

// The result is the bottom of the bars, from which row() and chapter_head() work out the next y.
// The style is not set up here; within a build begin() has already done so.
int Add_NAD_EC3_1_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                           int font)
{
    return Add_NAD_Page_Row(area, &style, NAD_ROW_EC3, y, height, chapter, param, meaning, font);
}

// Gives the same result as the 1-1 variant, since both use the one style and the same row form.
int Add_NAD_EC3_8_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                           int font)
{
    return Add_NAD_Page_Row(area, &style, NAD_ROW_EC3, y, height, chapter, param, meaning, font);
}

// Layout of the rows: a chapter head is 23 px high, a parameter row 18 px
// (bars from 8 px above its y to 10 px below), a row of two text lines 22 px.
enum { HEAD_HEIGHT = NAD_PAGE_CHAPTER_HEAD_HEIGHT, PARAM_HEIGHT = 10, TWO_LINE_HEIGHT = 14, BAR_GAP = 8 };

// The running position of a section's body: the y of the next row and of the
// last row added.
struct Cursor {
    int area;
    int y;
    // Kept apart from y because the distance to the next section title is measured from the last
    // row's own y, not from the bottom of its bars.
    int last;
};

// A row: bars of the height, the chapter in the chapter font, the meaning in
// the text font; the cursor moves below the bars.
static void row(Cursor *c, int height, const char *chapter, const char *meaning)
{
    // The row call takes one font, but chapter and meaning need different ones, so the meaning is
    // added by a second call at the same y.
    int bottom = Add_NAD_EC3_1_Page_Row(c->area, c->y, height, chapter, nullptr, nullptr,
                                        chapter ? NAD_PAGE_CHAPTER_FONT : NAD_PAGE_TEXT_FONT);
    Add_NAD_Page_Row_Texts(c->area, c->y, nullptr, nullptr, meaning, NAD_PAGE_TEXT_FONT);
    // Must be taken before y moves on, or section_end() would measure from a row that is not drawn
    // yet.
    c->last = c->y;
    // Bars begin 8 px above their row's y, so adding the gap makes neighbouring bars meet: a
    // bottom of 110 gives the next y 118, whose bars start at 110 again.
    c->y = bottom + BAR_GAP;
}

// A chapter head: the chapter and its meaning of one or two lines.
static void chapter_head(Cursor *c, const char *chapter, const char *meaning, const char *meaning2 = nullptr)
{
    // With a second line the bar is drawn without a meaning and both lines are added together
    // afterwards; passing the first one here too would draw it twice.
    int bottom = Add_NAD_EC3_1_Page_Row(c->area, c->y, HEAD_HEIGHT, chapter, nullptr, meaning2 ? nullptr : meaning,
                                        NAD_PAGE_CHAPTER_FONT);
    if (meaning2)
        Add_NAD_Page_Two_Lines(c->area, NAD_PAGE_MEANING_X, c->y, meaning, meaning2, NAD_PAGE_TEXT_FONT);
    c->last = c->y;
    c->y = bottom + BAR_GAP;
}

// A row of two text lines: chapter, parameter lines and meaning lines (each
// may be null).
static void two_line_row(Cursor *c, const char *chapter, const char *param1, const char *param2,
                         const char *meaning1, const char *meaning2)
{
    // Saved because row() moves the cursor below the bars, while the two pairs of lines still
    // belong to this row.
    int y = c->y;
    row(c, TWO_LINE_HEIGHT, chapter, nullptr);
    Add_NAD_Page_Two_Lines(c->area, NAD_PAGE_PARAM_X, y, param1, param2, NAD_PAGE_TEXT_FONT);
    Add_NAD_Page_Two_Lines(c->area, NAD_PAGE_MEANING_X, y, meaning1, meaning2, NAD_PAGE_TEXT_FONT);
}

// A parameter row: the symbol (glyph and subscript) at the parameter column
// and its field at x 136.
static void symbol_row(Cursor *c, const char *chapter, const char *glyph, const char *subscript, double *value,
                       const char *format, int *enable, const char *meaning)
{
    // Saved before row() moves the cursor; the symbol and the field go onto the row just drawn.
    int y = c->y;
    row(c, PARAM_HEIGHT, chapter, meaning);
    Add_NAD_Page_Symbol(c->area, NAD_PAGE_PARAM_X, y, glyph, subscript, BLACK_CI);
    Add_NAD_Page_Field(c->area, &style, NAD_PAGE_FIELD_X, y, value, format, enable);
}

// Partial factors differ only in subscript, value and meaning. Format and enable are null, which
// leaves both to Add_NAD_Page_Field().
static void factor_row(Cursor *c, const char *subscript, double *value, const char *meaning)
{
    symbol_row(c, nullptr, NAD_GLYPH_GAMMA, subscript, value, nullptr, nullptr, meaning);
}

// The start of a section; 1 when its body is to be built (the cursor then
// stands at the body's first row).
static int section(Cursor *c, int y, const char *title, int which)
{
    // The same int is bound to the title toggle and decides here whether the body is built, so a
    // section that was opened or closed gets or loses its rows at the next build.
    c->y = Add_NAD_Page_Section(c->area, &style, NAD_ROW_EC3, y, title, &expanded[which]);
    // Cancels against the step added in section_end(): a returned y of 50 gives last 20 and an end
    // of 50 again. The first row of an open body overwrites it.
    c->last = c->y - NAD_PAGE_SECTION_STEP; // a collapsed section: the next title 30 px below its own
    return expanded[which];
}

// Where the next section's title stands.
static int section_end(const Cursor *c)
{
    // The height of the last row does not count: in an open section whose last row is at 200, the
    // next title stands at 230.
    return c->last + NAD_PAGE_SECTION_STEP;
}

// Shared by the two design situations, so that both groups carry the same words.
static const char *const M_CROSS_SECTION = "Querschnittsversagen";
static const char *const M_MEMBER = "Stabilitätsversagen";
static const char *const M_FRACTURE = "Bruchversagen infolge Zug";

// The caller has tested the M0/M1 flag already. The joint wording drops the design situation from
// the head row, and the accidental flag adds a second group bound to the _acc members.
static void partial_factors(Cursor *c, NadEC3_1Params *p, const int *r)
{
    if (r[NAD_EC3_RULE_JOINT_WORDING])
        two_line_row(c, "(1)", nullptr, nullptr, "Teilsicherheitsbeiwerte für", "Baustahl");
    else
        two_line_row(c, "(1)", "ständige und vorüber-", "gehende Situation", "Teilsicherheitsbeiwerte für", "Baustahl");
    factor_row(c, "M0", &p->gamma_M0, M_CROSS_SECTION);
    factor_row(c, "M1", &p->gamma_M1, M_MEMBER);
    if (r[NAD_EC3_RULE_GAMMA_M2]) {
        factor_row(c, "M2", &p->gamma_M2, M_FRACTURE);
        // This wording continues the meaning of the M2 row, so it needs that row as well as the
        // joint wording.
        if (r[NAD_EC3_RULE_JOINT_WORDING])
            two_line_row(c, nullptr, nullptr, nullptr, "Beanspruchbarkeit von Schraube,",
                         "Schweißnaht, Blech auf Lochleibung");
    }
    if (r[NAD_EC3_RULE_ACCIDENTAL]) {
        two_line_row(c, nullptr, "außergewöhnliche", "Situation", nullptr, nullptr);
        factor_row(c, "M0", &p->gamma_M0_acc, M_CROSS_SECTION);
        factor_row(c, "M1", &p->gamma_M1_acc, M_MEMBER);
        // Hangs on the same flag as the M2 row above, so both situations list the same factors.
        if (r[NAD_EC3_RULE_GAMMA_M2])
            factor_row(c, "M2", &p->gamma_M2_acc, M_FRACTURE);
    }
}

// A text with the chi glyph at its end and the subscript "LT" after it.
static void chi_lt(int area, int x, int y, const char *text)
{
    Add_Text_to_View_Area(area, x, y, text, NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    // Text and glyph are separate items, so the glyph's x comes from the measured width. The
    // measure must use the font of the text, or the glyph would overlap it or stand off.
    int chi_x = x + View_Area_Text_Width_In_Font(text, NAD_PAGE_TEXT_FONT);
    Add_NAD_Page_Symbol(area, chi_x, y, NAD_GLYPH_CHI, "LT", BLACK_CI);
}

static void lateral_torsional_buckling(Cursor *c, NadEC3_1Params *p)
{
    // With f given, only the f field is enabled. Otherwise the two k_c options are, and the k_c
    // field too if its value is not taken from the table. A page that is not editable has all
    // three at 0. They are worked out here only, so a changed choice reaches them at the next
    // build.
    f_enable = style.editable && p->f_given;
    kc_option_enable = style.editable && !p->f_given;
    kc_enable = kc_option_enable && !p->kc_from_table;

    chapter_head(c, "6.3.2.2", "Biegedrillknicken");
    // Kept for the second text line, which is pieced together at y + 6 from a text, the chi symbol
    // and another text, since one text item cannot hold the glyph with its subscript.
    int y = c->y;
    two_line_row(c, "(2)", "Faktor f zur Modifizierung", nullptr, nullptr, nullptr);
    Add_Text_to_View_Area(c->area, NAD_PAGE_PARAM_X, y + 6, "von ", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    int chi_x = NAD_PAGE_PARAM_X + View_Area_Text_Width_In_Font("von ", NAD_PAGE_TEXT_FONT);
    Add_NAD_Page_Symbol(c->area, chi_x, y + 6, NAD_GLYPH_CHI, "LT", BLACK_CI);
    // The 22 px are a fixed allowance for the chi and its subscript, not a measured width.
    Add_Text_to_View_Area(c->area, chi_x + 22, y + 6, "ansetzen", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    Add_Toggle_to_View_Area(c->area, 62, y + 6, nullptr, NAD_PAGE_TEXT_FONT, BLACK_CI, &p->use_f_general_case,
                            &style.editable);
    Add_Text_to_View_Area(c->area, NAD_PAGE_MEANING_X, y, "Allgemeiner Fall", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);

    chapter_head(c, "6.3.2.3", "Biegedrillknicken gewalzter oder", "gleichartig geschweißter Querschnitte");
    symbol_row(c, "(1)", NAD_GLYPH_LAMBDA, "LT,0", &p->lambda_LT0, nullptr, nullptr, "Schlankheitsgrad Gl. (6.57)");
    symbol_row(c, nullptr, NAD_GLYPH_BETA, nullptr, &p->beta_LT, nullptr, nullptr, "Korrekturfaktor Gl. (6.57)");

    y = c->y;
    row(c, PARAM_HEIGHT, "(2)", nullptr);
    Add_Toggle_to_View_Area(c->area, NAD_PAGE_PARAM_X + 15, y, "Faktor f vorgeben", NAD_PAGE_TEXT_FONT, BLACK_CI,
                            &p->f_given, &style.editable);
    chi_lt(c->area, NAD_PAGE_MEANING_X, y, "Abminderungsfaktor ");
    symbol_row(c, nullptr, "f", nullptr, &p->f_value, "%5.3f", &f_enable, nullptr);

    y = c->y;
    // The height of 26 covers both options, one at y - 2 and the other at y + 14.
    row(c, 2 * PARAM_HEIGHT + 6, "(2)", nullptr);
    // Both options are bound to kc_from_table and differ in the value they stand for: 1 for the
    // table, 0 for a given factor.
    Add_Option_to_View_Area(c->area, NAD_PAGE_PARAM_X + 15, y - 2, "aus Tabelle 6.6", NAD_PAGE_TEXT_FONT, BLACK_CI, 1,
                            &p->kc_from_table, &kc_option_enable);
    Add_Option_to_View_Area(c->area, NAD_PAGE_PARAM_X + 15, y + 14, "k   vorgeben", NAD_PAGE_TEXT_FONT, BLACK_CI, 0,
                            &p->kc_from_table, &kc_option_enable);
    // Fills the blanks after the k of the option text. As a separate text it does not follow the
    // option's enable int, so its colour is chosen by hand.
    Add_Text_to_View_Area(c->area, NAD_PAGE_PARAM_X + 15 + NAD_PAGE_SUBSCRIPT_DX, y + 14 + NAD_PAGE_SUBSCRIPT_DY, "c",
                          NAD_PAGE_TEXT_FONT, kc_option_enable ? BLACK_CI : light_grey, 0);
    chi_lt(c->area, NAD_PAGE_MEANING_X, y - 2, "Abminderungsfaktor ");
    Add_Text_to_View_Area(c->area, NAD_PAGE_MEANING_X, y + 14, "Korrekturbeiwert k", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    Add_Text_to_View_Area(c->area,
                          NAD_PAGE_MEANING_X + View_Area_Text_Width_In_Font("Korrekturbeiwert k", NAD_PAGE_TEXT_FONT),
                          y + 14 + NAD_PAGE_SUBSCRIPT_DY, "c", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    symbol_row(c, nullptr, "k", "c", &p->kc, "%5.3f", &kc_enable, nullptr);
}

// Called by both part builders so that either can be used alone. It must come before the first
// section, because the rows read the style and the flags. A whole page runs it twice with the same
// editable value.
static void begin(int editable)
{
    Init_NAD_Page_Style(&style, editable);
    if (light_grey < 0)
        light_grey = Nearest_RGB_Color(192, 192, 192);
    Set_NAD_EC3_Rule_Flags();
}

// A null y or record leaves the area and *y untouched. The 1-1 section has no flag of its own: its
// title and the head of 6.1 can stand without rows below them, while 1-2 appears only with its
// table flag.
void Build_NAD_EC3_1_Page(int area, int *y, NadEC3_1Params *p, int editable)
{
    if (!y || !p)
        return;
    begin(editable);
    const int *r = NadEC3RuleFlags;
    Cursor c{area, *y, *y};
    if (section(&c, *y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", NAD_EC3_SECTION_1_1)) {
        chapter_head(&c, "6.1", "Allgemeines");
        if (r[NAD_EC3_RULE_GAMMA_M0_M1])
            partial_factors(&c, p, r);
        if (r[NAD_EC3_RULE_LTB])
            lateral_torsional_buckling(&c, p);
    }
    *y = section_end(&c);
    if (r[NAD_EC3_RULE_TABLE_1_2]) {
        if (section(&c, *y, "EN 1993-1-2 (Eurocode 3, Brandfall)", NAD_EC3_SECTION_1_2)) {
            chapter_head(&c, "2.3", "Mechanisches Verhalten");
            symbol_row(&c, "(1)", NAD_GLYPH_GAMMA, "M,fi", &p->gamma_M_fi, nullptr, nullptr,
                       "Materialsicherheit (Brandfall)");
        }
        *y = section_end(&c);
    }
}

void Build_NAD_EC3_8_Page(int area, int *y, NadEC3_8Params *p, int editable)
{
    if (!y || !p)
        return;
    begin(editable);
    const int *r = NadEC3RuleFlags;
    Cursor c{area, *y, *y};
    // This section needs three flags together; the later ones hang on a single table flag each.
    if (r[NAD_EC3_RULE_GAMMA_M0_M1] && r[NAD_EC3_RULE_JOINT_WORDING] && r[NAD_EC3_RULE_TABLE_1_8]) {
        if (section(&c, *y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", NAD_EC3_SECTION_1_8)) {
            chapter_head(&c, "2.2", "Allgemeine Anforderungen");
            two_line_row(&c, "(2)", nullptr, nullptr, "Teilsicherheitsbeiwerte für", "Anschlüsse");
            factor_row(&c, "M3", &p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
            factor_row(&c, "M3,ser", &p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
            factor_row(&c, "M4", &p->gamma_M4, "Injektionsschrauben");
            factor_row(&c, "M6,ser", &p->gamma_M6_ser, "Bolzen (GZG)");
            factor_row(&c, "M7", &p->gamma_M7, "Vorspannung hochfester Schrauben");
            factor_row(&c, "M5", &p->gamma_M5, "Hohlprofile in Fachwerken");
            // The empty closing row would move last. Putting the old value back measures the gap
            // from the M5 row: with that row at 300 the next title stands at 330.
            int last = c.last;
            row(&c, 7, nullptr, nullptr);
            c.last = last;
        }
        *y = section_end(&c);
    }
    if (r[NAD_EC3_RULE_TABLE_1_5]) {
        if (section(&c, *y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", NAD_EC3_SECTION_1_5)) {
            chapter_head(&c, "3.3", "Schubverzerrungen");
            int y1 = c.y;
            row(&c, PARAM_HEIGHT, "(1)", "Anmerkungen");
            Add_Text_to_View_Area(area, NAD_PAGE_PARAM_X, y1, "Anmerk.", NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
            // The value stored is the number of the note itself, 2 or 3, not an index.
            Add_Option_to_View_Area(area, 142, y1, "2", NAD_PAGE_TEXT_FONT, BLACK_CI, 2, &p->shear_lag_note,
                                    &style.editable);
            Add_Option_to_View_Area(area, 182, y1, "3", NAD_PAGE_TEXT_FONT, BLACK_CI, 3, &p->shear_lag_note,
                                    &style.editable);
            chapter_head(&c, "5.1", "Schubbeulen");
            symbol_row(&c, "(2)", NAD_GLYPH_ETA, nullptr, &p->eta, nullptr, nullptr, "Beiwert");
        }
        *y = section_end(&c);
    }
    if (r[NAD_EC3_RULE_TABLE_1_9]) {
        if (section(&c, *y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", NAD_EC3_SECTION_1_9)) {
            chapter_head(&c, "3", "Bemessungskonzepte");
            // The column heads are spaced with blanks to stand over the fields below: low
            // consequences at the parameter column, high ones at the field column.
            two_line_row(&c, "(7)", "     Schadensfolgen       ", "  niedrig             hoch",
                         "Teilsicherheitsbeiwerte für", "die Ermüdungsfestigkeit");
            int y1 = c.y;
            row(&c, PARAM_HEIGHT, nullptr, "Schadenstoleranz");
            Add_NAD_Page_Field(area, &style, NAD_PAGE_PARAM_X, y1, &p->gamma_Mf_dt_low, nullptr, nullptr);
            Add_NAD_Page_Field(area, &style, NAD_PAGE_FIELD_X, y1, &p->gamma_Mf_dt_high, nullptr, nullptr);
            int y2 = c.y;
            row(&c, PARAM_HEIGHT, nullptr, "Versagen ohne Vorankündigung");
            Add_NAD_Page_Field(area, &style, NAD_PAGE_PARAM_X, y2, &p->gamma_Mf_sl_low, nullptr, nullptr);
            Add_NAD_Page_Field(area, &style, NAD_PAGE_FIELD_X, y2, &p->gamma_Mf_sl_high, nullptr, nullptr);
            // One symbol serves both rows and stands halfway between them: with y1 200 and y2 218
            // it is drawn at 209.
            Add_NAD_Page_Symbol(area, 37, (y1 + y2) / 2, NAD_GLYPH_GAMMA, "Mf", BLACK_CI);
        }
        *y = section_end(&c);
    }
    if (r[NAD_EC3_RULE_TABLE_6]) {
        if (section(&c, *y, "EN 1993-6 (Eurocode 3, Kranbahnen)", NAD_EC3_SECTION_6)) {
            chapter_head(&c, "7.5", "Elastisches Verhalten");
            symbol_row(&c, "(1)", NAD_GLYPH_GAMMA, "M,ser", &p->gamma_M_ser, nullptr, nullptr,
                       "Materialsicherheit (GZG)");
        }
        *y = section_end(&c);
    }
}

// A null record returns 0 before the area is cleared. Otherwise both parts share one y, so the
// second goes on where the first ended; they must run between the begin and end calls.
int Build_NAD_EC3_Page(int area, NadEC3Params *p, int editable)
{
    if (!p)
        return 0;
    Begin_NAD_Page(area);
    int y = 20;
    Build_NAD_EC3_1_Page(area, &y, &p->ec3_1, editable);
    Build_NAD_EC3_8_Page(area, &y, &p->ec3_8, editable);
    return End_NAD_Page(area);
}

// The expanded ints are overwritten in place, so pointers handed out earlier stay valid. The
// enable ints stay 0 until the next build works them out.
void Reset_NAD_EC3_Page_State(void)
{
    Reset_NAD_Page_Style(&style);
    for (int i = 0; i < NAD_EC3_SECTION_COUNT; i++)
        expanded[i] = expanded_at_start[i];
    f_enable = kc_option_enable = kc_enable = 0;
    light_grey = -1;
}
