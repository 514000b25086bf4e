// The EN 1992 page of the national-annex editor.
#include "nad/nadpg2.h"

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadpage.h"
#include "nad/nadprt2.h"

// Fills a view area with the EN 1992 parameters of a national annex, as rows of chapter, symbol,
// input field and meaning. Build_NAD_EC2_Page sets up the style and the rule flags, then section
// adds a head for a part and, if that part is open, runs its body. The bodies add rows through
// row, which takes its y from the shared Cursor and moves it down, so the order of calls is the
// order on the page. Fields and options get the addresses of the record's members; the code here
// reads the record only to pick a layout. Both style and expanded are static because their
// addresses are handed over too and must stay valid after the build returns.
static NadPageStyle style;
// Kept apart from the live flags so that a reset can restore them. The initialiser of expanded
// repeats these values; if the two differ, the first page of the program and the page after a
// reset open different sections.
static const int expanded_at_start[NAD_EC2_SECTION_COUNT] = {1, 0, 1};
static int expanded[NAD_EC2_SECTION_COUNT] = {1, 0, 1};

// Returns the live flag, not a copy: a value written through the pointer decides at the next build
// whether the section's body is drawn. An index outside 0 to NAD_EC2_SECTION_COUNT - 1 gives a
// null pointer, which the caller has to test.
int *NAD_EC2_Page_Expanded(int section)
{
    if (section < 0 || section >= NAD_EC2_SECTION_COUNT)
        return nullptr;
    return &expanded[section];
}

// Binds a row to this page's own style, which callers elsewhere cannot reach. The style is the one
// set by the last build or reset, so the row belongs inside a page being built. It does not move a
// Cursor; row does that itself.
int Add_NAD_EC2_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    return Add_NAD_Page_Row(area, &style, NAD_ROW_PLAIN, y, height, chapter, param, meaning, font);
}

// Layout: the bars of a row run from 5 px above its y to its height below;
// the next row's bars start where these end. Texts of several lines stand
// 11 px apart, the first 5 px above the row's y.
enum {
    GAP = 5,
    LINE = NAD_PAGE_LINE_PITCH,
    HEAD = NAD_PAGE_CHAPTER_HEAD_HEIGHT,
    // Least height of a parameter row, enough for one meaning line: the next row starts 18 + 5 =
    // 23 px lower. Two lines need 11 + 12 = 23 px of height, and row enlarges it by itself.
    PARAM = 18,
    CHOICE = 50, // a choice with its formula picture
    FORMULA_X1 = NAD_PAGE_MEANING_X,
    FORMULA_X2 = NAD_PAGE_RIGHT,
};

// The running position of a section: the area, the y of the next row and
// the record's national code.
struct Cursor {
    int area;
    // Points at free space between calls: row draws here and then adds the height and GAP. A
    // helper that draws without calling row has to use the y that row returned, since this one
    // already belongs to the next row.
    int y;
    // Copied from the record when the build starts. Zero shows the formulas with their fields;
    // with any other value some rows read "s. NA-DE" instead and offer no field.
    int national_code;
};

// Up to five meaning lines at the meaning column, the first 5 px above y.
struct Lines {
    // The first null entry ends the list, and entries left out of the braces are null. Five full
    // entries leave no null at the end, which is why the loops also test the index against 5.
    const char *l[5];
};

static int line_count(const Lines &m)
{
    int n = 0;
    while (n < 5 && m.l[n])
        n++;
    return n;
}

// Stops at the first null line, so an empty Lines draws nothing. For y = 100 the lines stand at
// 95, 106, 117 and so on.
static void add_lines(int area, int x, int y, const Lines &m, int font)
{
    for (int i = 0; i < 5 && m.l[i]; i++)
        Add_Text_to_View_Area(area, x, y - 5 + i * LINE, m.l[i], font, BLACK_CI, 0);
}

// A row high enough for its meaning lines and at least min_height; the
// cursor moves below it. Returns the row's y.
static int row(Cursor *c, int min_height, const char *chapter, const Lines &m, int chapter_font = 1)
{
    const int n = line_count(m);
    // A single line needs no height of its own and leaves the choice to min_height. Two lines give
    // 11 + 12 = 23, three give 34 and five give 56.
    int height = n > 1 ? (n - 1) * LINE + 12 : 0;
    if (height < min_height)
        height = min_height;
    // The y is saved before the cursor moves, because the caller needs it to put symbols and
    // fields into the row just made. A two-line parameter row at y = 20 gets the height 23 and
    // leaves the cursor at 48.
    const int y = c->y;
    // The meaning is passed as null here and added by add_lines, which can place several lines at
    // the page's line pitch.
    Add_NAD_EC2_Page_Row(c->area, y, height, chapter, nullptr, nullptr,
                         chapter_font ? NAD_PAGE_CHAPTER_FONT : NAD_PAGE_TEXT_FONT);
    add_lines(c->area, NAD_PAGE_MEANING_X, y, m, NAD_PAGE_TEXT_FONT);
    c->y = y + height + GAP;
    return y;
}

// A chapter head is an ordinary row with a larger least height, so it advances the cursor in the
// same way and may carry several meaning lines.
static int head(Cursor *c, const char *chapter, const Lines &m)
{
    return row(c, HEAD, chapter, m);
}

static void symbol(int area, int x, int y, const char *glyph, const char *subscript)
{
    Add_NAD_Page_Symbol(area, x, y, glyph, subscript, BLACK_CI);
}

// Passes the address of the record's number on, so value must point into the record and not at a
// local copy. A null format or enable leaves the choice to Add_NAD_Page_Field.
static void field(int area, int x, int y, double *value, const char *format = nullptr, int *enable = nullptr)
{
    Add_NAD_Page_Field(area, &style, x, y, value, format, enable);
}

// A negative colour stands for BLACK_CI, so a caller may give a font without naming a colour.
static void text(int area, int x, int y, const char *s, int font = NAD_PAGE_TEXT_FONT, int colour = -1)
{
    Add_Text_to_View_Area(area, x, y, s, font, colour < 0 ? BLACK_CI : colour, 0);
}

// A parameter row: the symbol at the parameter column, its field (x 136
// unless given) and the meaning.
static int param_row(Cursor *c, const char *chapter, const char *glyph, const char *subscript, double *value,
                     const Lines &m, const char *format = nullptr, int x = NAD_PAGE_FIELD_X, int *enable = nullptr)
{
    // The row comes first because it fixes the y for the symbol and the field and grows with the
    // meaning: the five lines of fatigue_k1_lines make it 56 px high instead of 18. The y is
    // returned for callers that add more to the row, as fire_section does with its subscript.
    const int y = row(c, PARAM, chapter, m);
    symbol(c->area, NAD_PAGE_PARAM_X, y, glyph, subscript);
    field(c->area, x, y, value, format, enable);
    return y;
}

// A formula picture of the NAD folder in the meaning column, on white.
static void formula(int area, int y1, int y2, const char *picture)
{
    Add_Filled_Rect_to_View_Area(area, FORMULA_X1, y1, FORMULA_X2, y2, WHITE_CI);
    Add_Bitmap_to_View_Area(area, picture, FORMULA_X1, y1, FORMULA_X2, y2, WHITE_CI);
}

// A parameter given as a plain value (option 1) or as the factor x of the
// standard's formula (option 2).
struct Choice {
    // Must not be null: choice reads it to select the layout and gives it to both option buttons,
    // which stand for 1 and 2.
    int *option;
    const char *glyph;     // the symbol after the first option ("   A     ")
    const char *subscript; // its subscript
    // One number serves both options, as the plain value with option 1 and as x with option 2.
    // Switching the option therefore keeps the number but changes its meaning.
    double *value;
    const char *format;    // null: "%5.2f"
    int field_x;           // 0: x 136
    const char *function;  // "= Funkt. von x" or "= Funktion von x"
    const char *picture;   // the formula picture, or none
    int na_de;             // a minimum reinforcement: "s. NA-DE" for a national annex with option 2
    int *option_enable;    // null: the editable int
    const char *limit;     // with option 1 the first line reads this and there is no field (the
                           // limits of the design options stand for the value); null: the field
    int gamma_c;           // the field is followed by "/└" "c"
};

// "/└" with the subscript "c" behind a field at x.
static void over_gamma_c(int area, int x, int y)
{
    // Starts 48 px to the right of the field's x, so a field at 121 is followed by the stroke at
    // 169. The width of the text is measured in the chapter font, since the subscript has to
    // follow directly behind it.
    text(area, x + 48, y, "/" NAD_GLYPH_GAMMA, NAD_PAGE_CHAPTER_FONT);
    text(area, x + 48 + View_Area_Text_Width_In_Font("/" NAD_GLYPH_GAMMA, NAD_PAGE_CHAPTER_FONT) + 1, y + 2, "c");
}

static void field_suffix(int area, const Choice &ch, int x, int y)
{
    if (ch.gamma_c)
        over_gamma_c(area, x, y);
}

// The row of C_Rd,c or C_lRd,c: the factor at x 121 over gamma_c.
static void c_rd_row(Cursor *c, const char *subscript, double *value, const Lines &m)
{
    // The least height of 18 + 6 = 24 px is just above the 23 px that two meaning lines need, so
    // it decides the height here. The field stands at 121 instead of the usual column to leave
    // room for the divisor behind it.
    const int y = row(c, PARAM + 6, nullptr, m);
    symbol(c->area, NAD_PAGE_PARAM_X, y, "C", subscript);
    field(c->area, 121, y, value);
    over_gamma_c(c->area, 121, y);
}

static int choice(Cursor *c, const char *chapter, const Choice &ch)
{
    // The row gets no meaning lines because the formula picture takes up the meaning column.
    // Callers that need an explanation put it into a row of its own before the choice.
    const int y = row(c, CHOICE, chapter, Lines{});
    const int area = c->area;
    int *enable = ch.option_enable ? ch.option_enable : &style.editable;
    const int x = ch.field_x ? ch.field_x : NAD_PAGE_FIELD_X;
    const int y2 = y + 17;
    // The labels are blank; the readable text is added separately at the same x in the chapter
    // font. Its leading blanks keep the space of the button free.
    Add_Option_to_View_Area(area, 55, y, "    ", NAD_PAGE_TEXT_FONT, BLACK_CI, 1, ch.option, enable);
    Add_Option_to_View_Area(area, 55, y2, "    ", NAD_PAGE_TEXT_FONT, BLACK_CI, 2, ch.option, enable);
    // The glyph strings begin with three blanks, so their width gives the x of the symbol itself,
    // from which the subscript is offset. A glyph string with a different number of blanks would
    // have its subscript in the wrong place.
    const int sym_x = 55 + View_Area_Text_Width_In_Font("   ", NAD_PAGE_CHAPTER_FONT);
    text(area, 55, y, ch.glyph, NAD_PAGE_CHAPTER_FONT);
    if (ch.subscript)
        text(area, sym_x + NAD_PAGE_SUBSCRIPT_DX, y + NAD_PAGE_SUBSCRIPT_DY, ch.subscript);
    if (*ch.option == 1) {
        // A limit text replaces the field, so with option 1 the number cannot be edited here; the
        // field comes back on the second line with option 2.
        if (ch.limit)
            text(area, 105, y, ch.limit);
        else {
            // The equals sign stands 10 px before the field, so it follows field_x: 126 for the
            // usual column at 136, and 111 for a field at 121.
            text(area, x - 10, y, "=", NAD_PAGE_CHAPTER_FONT);
            field(area, x, y, ch.value, ch.format);
            field_suffix(area, ch, x, y);
        }
        text(area, 55, y2, "   x    ", NAD_PAGE_CHAPTER_FONT);
        text(area, 82, y2, ch.na_de && c->national_code ? "(Fkt. wird ignoriert)" : "(Funktion wird ignoriert)");
    } else if (ch.na_de && c->national_code) {
        // With a national code the formula is not used for a minimum reinforcement, so option 2
        // shows a reference and no field. The number in the record stays as it is and can be
        // edited again under option 1.
        text(area, 105, y, "s. NA-DE", NAD_PAGE_CHAPTER_FONT);
        text(area, 55, y2, "   x    ", NAD_PAGE_CHAPTER_FONT);
        text(area, 82, y2, "(Fkt. wird ignoriert)");
    } else {
        text(area, 105, y, ch.function ? ch.function : "= Funktion von x");
        // In the formula case the first line names the function and the second holds the factor,
        // so field and suffix go to y2, 17 px below the row's y.
        text(area, 55, y2, "   mit x =", NAD_PAGE_TEXT_FONT);
        field(area, x, y2, ch.value, ch.format);
        field_suffix(area, ch, x, y2);
    }
    // The picture runs from y - 8 to y + 48, which is 56 px high and ends 2 px before the bars of
    // the row, whose height is 50.
    if (ch.picture)
        formula(area, y - 8, y + CHOICE - 2, ch.picture);
    return y;
}

// A strength reduction factor nu: a row for its meaning, then the choice
// between a plain value and the factor x of its formula picture.
static void nu_choice(Cursor *c, const char *chapter, const Lines &m, int *option, const char *subscript, double *value,
                      const char *picture, int *option_enable = nullptr)
{
    // The explanation needs its own row, as the picture of the choice covers the meaning column.
    // The chapter is written here and the choice below gets none, so it appears once.
    row(c, PARAM, chapter, m);
    // The members are filled by position, so a member added to or moved within Choice has to be
    // carried through each of these initialisers.
    choice(c, nullptr,
           Choice{option, "   " NAD_GLYPH_NU "     ", subscript, value, "%5.3f", 0, "= Funktion von x", picture, 0,
                  option_enable, nullptr, 0});
}

// The partial factors gamma_c and gamma_s of the four situations and of the
// serviceability limit state.
static void gamma_rows(Cursor *c, const char *chapter, const char *meaning2, double *gc, double *gs,
                       double *gc_sls, double *gs_sls, const int *r)
{
    // The arrays are read at index 0, and up to index 3 when the flag for the other situations is
    // set, so gc and gs need four entries. The serviceability rows depend on gc_sls alone: a
    // caller passes both pointers or, like the bridge section, neither.
    head(c, chapter, Lines{{"Teilsicherheitsbeiwerte für", meaning2}});
    int y = row(c, 2 * LINE, "(1)", Lines{{"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"}});
    // The two symbols head the field columns at 76 and 136 of the rows below; moving a column
    // means moving its symbol too.
    symbol(c->area, 97, y, NAD_GLYPH_GAMMA, "c");
    symbol(c->area, 156, y, NAD_GLYPH_GAMMA, "s");
    static const char *const situations[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                              "außergewöhnlich"};
    for (int i = 0; i < 4; i++) {
        // The first situation is shown in any case; without the flag the loop ends there and the
        // other three get no row.
        if (i > 0 && !r[NAD_EC2_RULE_GAMMA_OTHER])
            break;
        y = row(c, PARAM, nullptr, Lines{{situations[i]}});
        field(c->area, 76, y, &gc[i]);
        field(c->area, 136, y, &gs[i]);
    }
    if (gc_sls) {
        // An empty row as a spacer: 6 px of height plus the gap move the cursor down by 11 px.
        row(c, 6, nullptr, Lines{});
        y = row(c, 2 * LINE, "(2)", Lines{{"im Grenzzustand der", "Gebrauchstauglichkeit"}});
        field(c->area, 76, y, gc_sls);
        field(c->area, 136, y, gs_sls);
    }
}

static const Lines compression_lines = {{"Abminderungsbeiwert für die", "Betondruckfestigkeit"}};
static const Lines tension_lines = {{"Abminderungsbeiwert für die", "Betonzugfestigkeit"}};

// EN 1992-1-1 9.5.2(2), minimum reinforcement of columns (buildings or bridges).
static void column_reinforcement(Cursor *c, int *option, double *value, double *area_factor)
{
    // Two conditions are shown: the choice for the reinforcement itself, then a lower bound given
    // as a factor of the concrete area. The choice does not set na_de, so the factor x stays
    // editable under a national code, unlike for beams and walls.
    head(c, "9.5.2", Lines{{"Mindestbewehrung für Stützen [cm²]"}});
    choice(c, "(2)",
           Choice{option, "   A     ", "s,min", value, "%5.3f", 0, "= Funkt. von x", "NAD\\NAD_Func3a.bmp", 0,
                  nullptr, nullptr, 0});
    const int y = row(c, PARAM, nullptr, Lines{});
    symbol(c->area, NAD_PAGE_PARAM_X - 12, y, "   min A", nullptr);
    text(c->area, NAD_PAGE_PARAM_X - 12 + View_Area_Text_Width_In_Font("   min A", NAD_PAGE_CHAPTER_FONT) + 1, y + 2,
         "s,min");
    field(c->area, NAD_PAGE_FIELD_X, y, area_factor, "%5.3f");
    symbol(c->area, 188, y, "A", "c");
}

// EN 1992-1-1 6.2.2 with C_Rd,c, nu_min and k1 (buildings or bridges).
static void shear_without_reinforcement(Cursor *c, double *c_rd_c, int *opt_v_min, double *v_min, double *k1)
{
    // Writes no head of its own: the caller adds the one of 6.2.2 first, since the building
    // section continues under it with a further choice.
    c_rd_row(c, "   Rd,c", c_rd_c, Lines{{"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"}});
    // The last member asks for the divisor gamma_c behind the field, and the field is moved to 121
    // to make room for it.
    choice(c, nullptr,
           Choice{opt_v_min, "   " NAD_GLYPH_NU "     ", "min", v_min, "%6.4f", 121, "= Funkt. von x",
                  "NAD\\NAD_Func2a.bmp", 0, nullptr, nullptr, 1});
    param_row(c, nullptr, "k", "   1", k1, Lines{});
}

// EN 1992-1-1 6.2.3 with the strut limits, alpha_cw and nu_1 (buildings or bridges).
static void shear_with_reinforcement(Cursor *c, double *cot_min, double *cot_max, double *alpha_cw, int *opt_nu_1,
                                     double *nu_1)
{
    // Brings its own head, so it can be called directly after the rows of another chapter. The
    // building and the bridge section pass their own members and thus share only the layout, not
    // the values.
    head(c, "6.2.3", Lines{{"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"}});
    int y = row(c, PARAM, nullptr, Lines{{"Grenzen für die Druckstrebenneigung", "untere Grenze"}});
    text(c->area, NAD_PAGE_PARAM_X, y, "min  cot " NAD_GLYPH_THETA, NAD_PAGE_CHAPTER_FONT);
    field(c->area, 142, y, cot_min);
    y = row(c, PARAM, nullptr, Lines{{"obere Grenze"}});
    text(c->area, NAD_PAGE_PARAM_X, y, "max cot " NAD_GLYPH_THETA, NAD_PAGE_CHAPTER_FONT);
    field(c->area, 142, y, cot_max);
    // A row of text alone that introduces the two factors below it, alpha_cw and nu_1.
    row(c, PARAM, nullptr, Lines{{"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"}});
    param_row(c, nullptr, NAD_GLYPH_ALPHA, "   cw", alpha_cw,
              Lines{{"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"}});
    nu_choice(c, nullptr, Lines{{"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"}}, opt_nu_1,
              "1", nu_1, "NAD\\NAD_Func7a.bmp");
}

static const Lines fatigue_k1_lines = {{"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung",
                                        "Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"}};

// The partial factors and the reduction factors of the concrete strengths.
static void building_materials(Cursor *c, NadEC2Params *p, const int *r)
{
    if (r[NAD_EC2_RULE_GAMMA_C_S])
        gamma_rows(c, "2.4.2.4", "Beton und Betonstahl", p->gamma_c, p->gamma_s, &p->gamma_c_sls, &p->gamma_s_sls, r);
    // The two strength flags are tested together before the head, so that a head without a row
    // below it cannot appear. Each flag then decides on its own row.
    if (r[NAD_EC2_RULE_BUILDING] && (r[NAD_EC2_RULE_ALPHA_CC] || r[NAD_EC2_RULE_ALPHA_CT])) {
        head(c, "3.1.6", Lines{{"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"}});
        if (r[NAD_EC2_RULE_ALPHA_CC])
            param_row(c, "(1)P", NAD_GLYPH_ALPHA, "cc", &p->alpha_cc, compression_lines);
        if (r[NAD_EC2_RULE_ALPHA_CT])
            param_row(c, "(2)P", NAD_GLYPH_ALPHA, "ct", &p->alpha_ct, tension_lines);
    }
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_ALPHA]) {
        param_row(c, "11.3.5", NAD_GLYPH_ALPHA, "lcc", &p->alpha_lcc,
                  Lines{{"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton"}});
        param_row(c, nullptr, NAD_GLYPH_ALPHA, "lct", &p->alpha_lct,
                  Lines{{"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton"}});
    }
    if (r[NAD_EC2_RULE_PLAIN_ALPHA]) {
        param_row(c, "12.3.1", NAD_GLYPH_ALPHA, "cc,pl", &p->alpha_cc_pl,
                  Lines{{"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton"}});
        param_row(c, nullptr, NAD_GLYPH_ALPHA, "ct,pl", &p->alpha_ct_pl,
                  Lines{{"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton"}});
    }
}

// The minimum concrete cover by exposure class and its allowances.
static void concrete_cover(Cursor *c, NadEC2Params *p, const int *r)
{
    const int area = c->area;
    if (r[NAD_EC2_RULE_COVER]) {
        head(c, "4.4.1.2", Lines{{"Mindestbetondeckung"}});
        int y = row(c, 2 * LINE, "(5)", Lines{{"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]"}});
        text(area, 59, y, "Exp.", NAD_PAGE_CHAPTER_FONT);
        symbol(area, 94, y, "C", "min,dur");
        symbol(area, 150, y, NAD_GLYPH_DELTA "c", "dur," NAD_GLYPH_GAMMA);
        // The three arrays run in parallel: index i names the exposure class and holds its cover
        // and its allowance, so the record needs twelve entries in each.
        for (int i = 0; i < 12; i++) {
            y = row(c, PARAM, nullptr, Lines{});
            char name[6];
            // The precision limits the read to five characters, so a class name that fills its
            // array without a terminator is not read past them. Five characters and the terminator
            // fill the six bytes of the buffer.
            std::snprintf(name, sizeof name, "%.5s", p->exposure_class[i]);
            text(area, 59, y, name, NAD_PAGE_CHAPTER_FONT);
            field(area, 94, y, &p->c_min_dur[i]);
            field(area, 150, y, &p->dc_dur_gamma[i]);
        }
        row(c, 2 * LINE, "(6)", Lines{{"Mindestbetondeckung: additives", "Sicherheitselement [cm]"}});
        param_row(c, nullptr, NAD_GLYPH_DELTA "c", "     dur,st", &p->dc_dur_st,
                  Lines{{"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"}});
        param_row(c, nullptr, NAD_GLYPH_DELTA "c", "     dur,add", &p->dc_dur_add,
                  Lines{{"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"}});
        head(c, "4.4.1.3", Lines{{"Vorhaltemaß"}});
        param_row(c, nullptr, NAD_GLYPH_DELTA "c", "     dev", &p->dc_dev,
                  Lines{{"Vorhaltemaß für die", "Betondeckung [cm]"}});
    }
}

// Imperfections, redistribution, slenderness limits and the second-order method.
static void structural_analysis(Cursor *c, NadEC2Params *p, const int *r)
{
    const int area = c->area;
    if (r[NAD_EC2_RULE_THETA_0]) {
        head(c, "5.2", Lines{{"Imperfektionen"}});
        int y = row(c, PARAM, nullptr, Lines{{"Grundwert der Schiefstellung"}});
        symbol(area, NAD_PAGE_PARAM_X, y, NAD_GLYPH_THETA, "   0");
        // The record holds the denominator, not the angle: a stored 200 is shown as 1/ 200. The
        // format has no decimals for that reason.
        text(area, 121, y, "1/", NAD_PAGE_CHAPTER_FONT);
        field(area, 141, y, &p->inclination_base, "%5.0f");
    }
    if (r[NAD_EC2_RULE_REDISTRIBUTION]) {
        head(c, "5.5", Lines{{"Linear-elastische Berechnung mit", "begrenzter Umlagerung"}});
        param_row(c, "(4)", "k", "   1", &p->k1_redist, Lines{});
        // The choices for k2 and k4 use the same picture but separate options and values, so one
        // may be a plain value while the other is a factor.
        choice(c, nullptr,
               Choice{&p->opt_k2, "   k", "2", &p->k2_redist, nullptr, 0, "= Funktion von x", "NAD\\NAD_Func1.bmp", 0,
                      nullptr, nullptr, 0});
        param_row(c, nullptr, "k", "   3", &p->k3_redist, Lines{});
        choice(c, nullptr,
               Choice{&p->opt_k4, "   k", "4", &p->k4_redist, nullptr, 0, "= Funktion von x", "NAD\\NAD_Func1.bmp", 0,
                      nullptr, nullptr, 0});
        param_row(c, nullptr, "k", "   5", &p->k5_redist, Lines{});
        param_row(c, nullptr, "k", "   6", &p->k6_redist, Lines{});
    }
    if (r[NAD_EC2_RULE_LAMBDA_LIM]) {
        head(c, "5.8.3.1", Lines{{"Grenzwerte der Schlankheit für", "Einzeldruckglieder"}});
        // Only without a national code is there a choice here. Otherwise the row refers to the
        // annex and offers neither options nor a field, so the option and the value in the record
        // cannot be changed from this row.
        if (c->national_code == 0)
            choice(c, "(1)",
                   Choice{&p->opt_lambda_lim, "   " NAD_GLYPH_LAMBDA, "lim", &p->lambda_lim, nullptr, 0,
                          "= Funktion von x", "NAD\\NAD_Func8.bmp", 0, nullptr, nullptr, 0});
        else {
            // Repeats the geometry of choice by hand, with the same height, subscript offset and
            // picture box, so that the rows below stand at the same place in both cases. A change
            // to the layout in choice has to be made here as well.
            int y = row(c, CHOICE, "(1)", Lines{});
            text(area, 55, y, "   " NAD_GLYPH_LAMBDA, NAD_PAGE_CHAPTER_FONT);
            text(area, 55 + View_Area_Text_Width_In_Font("   ", NAD_PAGE_CHAPTER_FONT) + NAD_PAGE_SUBSCRIPT_DX,
                 y + NAD_PAGE_SUBSCRIPT_DY, "lim");
            text(area, 97, y, "s. NA-DE", NAD_PAGE_CHAPTER_FONT);
            formula(area, y - 8, y + CHOICE - 2, "NAD\\NAD_Func8.bmp");
        }
    }
    if (r[NAD_EC2_RULE_GAMMA_CE]) {
        head(c, "5.8.6", Lines{{"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"}});
        param_row(c, "(3)", NAD_GLYPH_GAMMA, "   cE", &p->gamma_cE,
                  Lines{{"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"}});
    }
}

// Shear and torsion, of normal, lightweight and plain concrete, and the shear at joints.
static void shear_and_torsion(Cursor *c, NadEC2Params *p, const int *r)
{
    const int area = c->area;
    if (r[NAD_EC2_RULE_SHEAR]) {
        head(c, "6.2.2", Lines{{"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"}});
        // The flag covers only the factors of the building part; the choice for nu_V below stays
        // under the head without it.
        if (r[NAD_EC2_RULE_BUILDING])
            shear_without_reinforcement(c, &p->c_rd_c, &p->opt_v_min, &p->v_min, &p->k1_shear);
        nu_choice(c, "(6)", Lines{{"Festigkeitsabminderungsbeiwert", "für Querkraft"}}, &p->opt_nu_v, "V", &p->nu_v,
                  "NAD\\NAD_Func2b.bmp");
    }
    if (r[NAD_EC2_RULE_NU_T]) {
        // The options show what the nu_V choice set; only the value is edited here.
        nu_choice(c, "6.3.2(4)", Lines{{"Festigkeitsabminderungsbeiwert", "für Torsion"}}, &p->opt_nu_v, "T", &p->nu_t,
                  "NAD\\NAD_Func2b.bmp", &style.always_off);
    }
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_SHEAR]) {
        // The lightweight rows follow the pattern of 6.2.2 with members of their own, so an edit
        // here leaves the values for normal concrete alone.
        head(c, "11.6.1", Lines{{"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"}});
        c_rd_row(c, "   lRd,c", &p->c_lrd_c,
                 Lines{{"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"}});
        choice(c, nullptr,
               Choice{&p->opt_v_l_min, "   " NAD_GLYPH_NU "     ", "l,min", &p->v_l_min, "%6.4f", 121,
                      "= Funkt. von x", "NAD\\NAD_Func2c.bmp", 0, nullptr, nullptr, 1});
        param_row(c, nullptr, "k", "   l1", &p->k_l1, Lines{});
        nu_choice(c, nullptr, Lines{{"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"}}, &p->opt_nu_l,
                  "l", &p->nu_l_shear, "NAD\\NAD_Func2d.bmp");
    }
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_TORSION]) {
        // Shares opt_nu_l with the shear choice of 11.6.1, which is where it is set. The buttons
        // get always_off here, while the field keeps the normal enable and edits nu_l_torsion.
        nu_choice(c, "11.6.1(2)", Lines{{"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"}},
                  &p->opt_nu_l, "l", &p->nu_l_torsion, "NAD\\NAD_Func2d.bmp", &style.always_off);
    }
    if (r[NAD_EC2_RULE_PLAIN_KP]) {
        head(c, "12.6.3", Lines{{"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"}});
        int y = row(c, PARAM + 6, "(2)", Lines{{"Beiwert für die Bemessungs-", "spannung"}});
        symbol(area, NAD_PAGE_PARAM_X, y, "k", "   p");
        // With a national code the reference takes the place of the field, so k_p keeps its stored
        // value.
        if (c->national_code)
            text(area, 87, y, "s. NA-DE", NAD_PAGE_CHAPTER_FONT);
        else
            field(area, 121, y, &p->k_p);
    }
    // The shear flag is tested a second time so that the members without shear reinforcement, of
    // normal, lightweight and plain concrete, stand before those with it.
    if (r[NAD_EC2_RULE_SHEAR] && r[NAD_EC2_RULE_BUILDING])
        shear_with_reinforcement(c, &p->cot_theta_min, &p->cot_theta_max, &p->alpha_cw, &p->opt_nu_1, &p->nu_1);
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_SHEAR]) {
        head(c, "11.6.2", Lines{{"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"}});
        nu_choice(c, nullptr, Lines{{"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"}},
                  &p->opt_nu_1l, "1l", &p->nu_1l, "NAD\\NAD_Func7b.bmp");
    }
    if (r[NAD_EC2_RULE_FLANGE_JOINTS]) {
        head(c, "6.2.4", Lines{{"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"}});
        param_row(c, "(4)", "cot " NAD_GLYPH_THETA, "       fz", &p->cot_theta_f_tension,
                  Lines{{"Druckstrebenneigung für Zuggurte"}});
        param_row(c, nullptr, "cot " NAD_GLYPH_THETA, "       fd", &p->cot_theta_f_compression,
                  Lines{{"Druckstrebenneigung für Druckgurte"}});
        param_row(c, "(6)", "k", nullptr, &p->k_flange,
                  Lines{{"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"}});
    }
    if (r[NAD_EC2_RULE_JOINT_ROUGHNESS]) {
        head(c, "6.2.5", Lines{{"Schubkraftübertragung in Fugen"}});
        int y = row(c, 3 * LINE, "(1)", Lines{{"Rauhigkeitsbeiwerte c, " NAD_GLYPH_MU " und " NAD_GLYPH_NU,
                                               "in Abhängigkeit von der", "Oberflächenkategorie"}});
        // The three column heads stand 5 px to the right of their fields, which start at 62, 110
        // and 158.
        text(area, 67, y + 6, "c", NAD_PAGE_CHAPTER_FONT);
        text(area, 115, y + 6, NAD_GLYPH_MU, NAD_PAGE_CHAPTER_FONT);
        text(area, 163, y + 6, NAD_GLYPH_NU, NAD_PAGE_CHAPTER_FONT);
        for (int i = 0; i < 4; i++) {
            char kind[12];
            // As with the exposure classes, the precision bounds the read: at most eleven
            // characters are taken, and the terminator fills the twelfth byte.
            std::snprintf(kind, sizeof kind, "%.11s", p->joint_surface[i]);
            y = row(c, PARAM, nullptr, Lines{{kind}});
            field(area, 62, y, &p->joint_c[i], "%4.2f");
            field(area, 110, y, &p->joint_mu[i], "%4.2f");
            field(area, 158, y, &p->joint_nu[i], "%4.2f");
        }
    }
}

// Fatigue, crack widths and deflections.
static void serviceability_and_fatigue(Cursor *c, NadEC2Params *p, const int *r)
{
    const int area = c->area;
    if (r[NAD_EC2_RULE_FATIGUE]) {
        head(c, "6.8.4", Lines{{"Nachweis gegen Ermüdung für", "Beton- und Spannstahl"}});
        param_row(c, "(1)", NAD_GLYPH_GAMMA, "   F,fat", &p->gamma_F_fat,
                  Lines{{"Sicherheitsbeiwert für die", "Einwirkungen"}});
        // The bridge section has its own k1 for this check, so the building value depends on the
        // building flag as well.
        if (r[NAD_EC2_RULE_BUILDING])
            param_row(c, "6.8.7", "k", "   1", &p->k1_fatigue, fatigue_k1_lines);
    }
    if (r[NAD_EC2_RULE_CRACK_K3_K4]) {
        head(c, "7.3.4", Lines{{"Berechnung der Rissbreite"}});
        row(c, 2 * LINE + 12, "(3)", Lines{{"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                                             "Rissbild"}});
        param_row(c, nullptr, "k", "   3", &p->k3_crack, Lines{}, "%5.3f");
        param_row(c, nullptr, "k", "   4", &p->k4_crack, Lines{}, "%5.3f");
    }
    if (r[NAD_EC2_RULE_DEFLECTION_K]) {
        head(c, "7.4.2", Lines{{"Begrenzung der Verformungen", "ohne direkte Berechnung"}});
        int y = row(c, 3 * LINE, "(2)", Lines{{"Biegeschlankheit:", "Beiwert zur Berücksichtigung des",
                                               "statischen Systems"}});
        // Stands where a fourth meaning line would: -5 + 3 * 11 = 28. It is not part of the Lines
        // and so is not counted in the height of the row.
        text(area, 301, y + 28, "(vgl. Tabelle 7.4N)");
        static const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        // The order of the names is the order of K_system in the record; changing one without the
        // other would label the values wrongly.
        for (int i = 0; i < 5; i++) {
            y = row(c, PARAM, nullptr, Lines{});
            text(area, NAD_PAGE_PARAM_X, y, "K", NAD_PAGE_CHAPTER_FONT);
            text(area, 76, y + 2, systems[i]);
            field(area, 141, y, &p->K_system[i]);
        }
    }
}

// Bar spacing and the minimum reinforcement of the members.
static void detailing(Cursor *c, NadEC2Params *p, const int *r)
{
    if (r[NAD_EC2_RULE_BOND_K1]) {
        head(c, "8.2", Lines{{"Stababstände von Betonstählen"}});
        param_row(c, "(2)", "k", "   1", &p->k1_spacing,
                  Lines{{"Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen"}});
    }
    if (r[NAD_EC2_RULE_AS_MIN_BEAM]) {
        head(c, "9.2.1.1", Lines{{"Mindestbewehrung für Balken [cm²]"}});
        // Sets na_de, so a national code with option 2 shows the reference to the annex instead of
        // the factor. The wall and the stirrup ratio below do the same, the columns do not.
        choice(c, "(1)",
               Choice{&p->opt_as_min_beam, "   A     ", "s,min", &p->as_min_beam, "%5.3f", 0, "= Funktion von x",
                      "NAD\\NAD_Func5.bmp", 1, nullptr, nullptr, 0});
    }
    if (r[NAD_EC2_RULE_BETA_1]) {
        head(c, "9.2.1.2", Lines{{"Mindeststützmomente", "an gelenkigen Endauflagern"}});
        param_row(c, "(1)", NAD_GLYPH_BETA, "   1", &p->beta_1,
                  Lines{{"Anteil des größten Feldmoments", "am Stützmoment"}}, "%5.3f");
    }
    if (r[NAD_EC2_RULE_BETA_2]) {
        head(c, "9.2.1.4", Lines{{"Verankerung der unteren", "Bewehrung an Endauflagern"}});
        param_row(c, "(1)", NAD_GLYPH_BETA, "   2", &p->beta_2,
                  Lines{{"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}}, "%5.3f");
    }
    if (r[NAD_EC2_RULE_RHO_W_MIN]) {
        head(c, "9.2.2", Lines{{"Querkraftbewehrung"}});
        row(c, PARAM, "(5)", Lines{{"Mindestbewehrungsgrad der", "Querkraftbewehrung"}});
        choice(c, nullptr,
               Choice{&p->opt_rho_w_min, "   " NAD_GLYPH_RHO "     ", "w,min", &p->rho_w_min, "%5.3f", 0,
                      "= Funktion von x", "NAD\\NAD_Func6.bmp", 1, nullptr, nullptr, 0});
    }
    if (r[NAD_EC2_RULE_AS_MIN_COLUMN] && r[NAD_EC2_RULE_BUILDING])
        column_reinforcement(c, &p->opt_as_min_column, &p->as_min_column, &p->as_min_column_lower);
    if (r[NAD_EC2_RULE_AS_V_MIN_WALL]) {
        head(c, "9.6.2", Lines{{"Vertikale Mindestbewehrung", "für Wände [cm²]"}});
        choice(c, "(1)",
               Choice{&p->opt_as_vmin_wall, "   A     ", "s,vmin", &p->as_vmin_wall, "%5.3f", 0, "= Funktion von x",
                      "NAD\\NAD_Func3b.bmp", 1, nullptr, nullptr, 0});
    }
}

// The EN 1992-1-1 section: its groups of parameters in the order of the standard.
static void building_section(Cursor *c, NadEC2Params *p, const int *r)
{
    // The groups share the cursor, so each one starts where the last one stopped. A group whose
    // flags are off adds no rows and leaves the cursor where it was.
    building_materials(c, p, r);
    concrete_cover(c, p, r);
    structural_analysis(c, p, r);
    shear_and_torsion(c, p, r);
    serviceability_and_fatigue(c, p, r);
    detailing(c, p, r);
}

static void fire_section(Cursor *c, NadEC2Params *p, const int *r)
{
    const int area = c->area;
    head(c, "3.2.3", Lines{{"Betonstahl"}});
    int y = row(c, PARAM, "(5)", Lines{{"Betonstahl-Klasse"}});
    text(area, NAD_PAGE_PARAM_X, y, "Klasse", NAD_PAGE_CHAPTER_FONT);
    // The steel class is stored as 0 or 1, while the choices and the concrete class below count
    // from 1. The numbers given to the options are what the record holds.
    Add_Option_to_View_Area(area, 132, y, "N", NAD_PAGE_TEXT_FONT, BLACK_CI, 0, &p->steel_class_fire, &style.editable);
    Add_Option_to_View_Area(area, 182, y, "X", NAD_PAGE_TEXT_FONT, BLACK_CI, 1, &p->steel_class_fire, &style.editable);
    head(c, "3.3.3", Lines{{"thermische Leitfähigkeit des Betons"}});
    // With option 1 the limit text stands in place of the field, so lambda_c_factor can be edited
    // only with option 2.
    choice(c, "(1)",
           Choice{&p->opt_lambda_c, "   " NAD_GLYPH_LAMBDA "     ", "c", &p->lambda_c_factor, "%5.3f", 0,
                  "= Funktion von x", "NAD\\NAD_Func4.bmp", 0, nullptr, "=  Grenzwert", 0});
    head(c, "6.1", Lines{{"Hochfester Beton"}});
    y = row(c, PARAM, "(5)", Lines{{"Beton-Klasse für hochfesten Beton"}});
    text(area, NAD_PAGE_PARAM_X, y, "Klasse", NAD_PAGE_CHAPTER_FONT);
    static const char *const classes[3] = {"1", "2", "3"};
    // The buttons stand at 127, 157 and 187 and store 1, 2 and 3, one more than the index.
    for (int i = 0; i < 3; i++)
        Add_Option_to_View_Area(area, 127 + 30 * i, y, classes[i], NAD_PAGE_TEXT_FONT, BLACK_CI, i + 1, &p->hsc_class,
                                &style.editable);
    // The two high-strength factors are shown, never edited.
    if (r[NAD_EC2_RULE_FIRE_K]) {
        head(c, "6.4.2.1", Lines{{"Stützen und Wände"}});
        param_row(c, "(3)", "   k     ", nullptr, &p->k_hsc_section,
                  Lines{{"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"}}, "%5.3f", NAD_PAGE_FIELD_X,
                  &style.always_off);
    }
    if (r[NAD_EC2_RULE_FIRE_KM]) {
        head(c, "6.4.2.2", Lines{{"Balken und Platten"}});
        int yk = param_row(c, "(2)", "   k     ", nullptr, &p->k_m_hsc,
                           Lines{{"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"}}, "%5.3f",
                           NAD_PAGE_FIELD_X, &style.always_off);
        // The subscript is added by hand at the y that param_row returned, behind the measured
        // width of the symbol with its leading blanks.
        text(area, NAD_PAGE_PARAM_X + View_Area_Text_Width_In_Font("   k", NAD_PAGE_CHAPTER_FONT) + 1, yk + 2, "m");
    }
}

static void bridge_section(Cursor *c, NadEC2Params *p, const int *r)
{
    const int area = c->area;
    if (r[NAD_EC2_RULE_GAMMA_C_S]) {
        // The null pointers leave out the serviceability rows. The bridge factors have arrays of
        // their own, with the same order of situations as the building ones.
        gamma_rows(c, "2.4.2.4", "Beton und Betonstahl nach Tab. 2.1DE", p->gamma_c_bridge, p->gamma_s_bridge,
                   nullptr, nullptr, r);
        head(c, "5.10.9", Lines{{"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit",
                                 "und der Ermüdung"}});
        int y = row(c, PARAM, nullptr, Lines{});
        symbol(area, 97, y, "r", "sup");
        symbol(area, 156, y, "r", "inf");
        static const char *const kinds[2] = {"sofortiger oder ohne Verbund", "Nachträglicher Verbund"};
        for (int i = 0; i < 2; i++) {
            // Uses the same flag as the partial factors: without it only the first kind of tendon
            // gets a row.
            if (i > 0 && !r[NAD_EC2_RULE_GAMMA_OTHER])
                break;
            y = row(c, PARAM, nullptr, Lines{{kinds[i]}});
            field(area, 76, y, &p->r_sup[i]);
            field(area, 136, y, &p->r_inf[i]);
        }
    }
    if (r[NAD_EC2_RULE_ALPHA_CC] || r[NAD_EC2_RULE_ALPHA_CT]) {
        head(c, "3.1.6", Lines{{"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"}});
        if (r[NAD_EC2_RULE_ALPHA_CC])
            param_row(c, "(101)P", NAD_GLYPH_ALPHA, "cc", &p->bridge_alpha_cc, compression_lines);
        if (r[NAD_EC2_RULE_ALPHA_CT])
            param_row(c, "(102)P", NAD_GLYPH_ALPHA, "ct", &p->bridge_alpha_ct, tension_lines);
    }
    if (r[NAD_EC2_RULE_SHEAR]) {
        head(c, "6.2.2", Lines{{"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"}});
        shear_without_reinforcement(c, &p->bridge_c_rd_c, &p->opt_bridge_v_min, &p->bridge_v_min,
                                    &p->bridge_k1_shear);
        shear_with_reinforcement(c, &p->bridge_cot_theta_min, &p->bridge_cot_theta_max, &p->bridge_alpha_cw,
                                 &p->opt_bridge_nu_1, &p->bridge_nu_1);
    }
    // Has no head; the chapter number stands in the row itself.
    if (r[NAD_EC2_RULE_FATIGUE])
        param_row(c, "6.8.7", "k", "   1", &p->bridge_k1_fatigue, fatigue_k1_lines);
    // The stress factors have no flag of their own here: the one for alpha_cc shows or hides them
    // together with it.
    if (r[NAD_EC2_RULE_ALPHA_CC]) {
        head(c, "7.2", Lines{{"Begrenzung der Spannungen"}});
        param_row(c, nullptr, "k", "   1", &p->bridge_k1_stress, Lines{{"Faktor für zulässige", "Betondruckspannung"}});
        param_row(c, nullptr, "k", "   2", &p->bridge_k2_stress,
                  Lines{{"Faktor fü Betondruckspannung", "(lineares Kriechen)"}});
        param_row(c, nullptr, "k", "   3", &p->bridge_k3_stress, Lines{{"Faktor fü Stahlspannung"}});
        param_row(c, nullptr, "k", "   4", &p->bridge_k4_stress,
                  Lines{{"Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"}});
        param_row(c, nullptr, "k", "   5", &p->bridge_k5_stress, Lines{{"Faktor fü Spannstahlspannung"}});
    }
    if (r[NAD_EC2_RULE_AS_MIN_COLUMN])
        column_reinforcement(c, &p->opt_bridge_as_min_column, &p->bridge_as_min_column,
                             &p->bridge_as_min_column_lower);
}

// A section: its head and, when open, its body; the cursor then stands at
// the next section's title.
static void section(Cursor *c, const char *title, int which, void (*body)(Cursor *, NadEC2Params *, const int *),
                    NadEC2Params *p)
{
    const int title_y = c->y;
    // The head gets the address of the flag, so that it can open and close the section. The flag
    // is read again below to decide whether the body is built.
    c->y = Add_NAD_Page_Section(c->area, &style, NAD_ROW_PLAIN, title_y, title, &expanded[which]);
    if (!expanded[which])
        return; // already at the next title
    body(c, p, NadEC2RuleFlags);
    // The last row has already added GAP, so it is taken off the step; otherwise an open section
    // would stand 5 px too far from the next title.
    c->y += (int)NAD_PAGE_SECTION_STEP - (int)GAP;
}

int Build_NAD_EC2_Page(int area, NadEC2Params *p, int editable)
{
    // Returns before the area is touched, so a page already standing there is left alone when
    // there is no record.
    if (!p)
        return 0;
    // The order matters: rows and fields use the style, the sections read the rule flags, and
    // Begin_NAD_Page opens the area before anything is added. Setting the flags at each build lets
    // a changed rule show on the next one.
    Init_NAD_Page_Style(&style, editable);
    Set_NAD_EC2_Rule_Flags();
    Begin_NAD_Page(area);
    Cursor c{area, 20, p->national_code};
    // The building section has its title in any case, whereas the fire and bridge sections are
    // left out, title included, when their flag is off. They use one cursor, so a section left out
    // leaves no gap.
    section(&c, "EN 1992-1-1 (Eurocode 2, Hochbau)", NAD_EC2_SECTION_BUILDING, building_section, p);
    if (NadEC2RuleFlags[NAD_EC2_RULE_FIRE_TABLE])
        section(&c, "EN 1992-1-2 (Eurocode 2, Brandfall)", NAD_EC2_SECTION_FIRE, fire_section, p);
    if (NadEC2RuleFlags[NAD_EC2_RULE_OTHER_SET])
        section(&c, "EN 1992-2 (Eurocode 2, Betonbrücken)", NAD_EC2_SECTION_BRIDGE, bridge_section, p);
    return End_NAD_Page(area);
}

// Puts style and open sections back to their starting state. It changes neither the record nor a
// page already built; the effect shows at the next build.
void Reset_NAD_EC2_Page_State(void)
{
    Reset_NAD_Page_Style(&style);
    for (int i = 0; i < NAD_EC2_SECTION_COUNT; i++)
        expanded[i] = expanded_at_start[i];
}
