// Editor pages of the EN 1996 (masonry) and EN 1999 (aluminium) parts of a
// national-annex set.
#include "nad/nadpg69.h"

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadpage.h"
#include "nad/nadprt69.h"

// The styles of the two pages and the EN 1996 section's title toggle.
static NadPageStyle ec6_style, ec9_style;
// The section title keeps this variable's address, so it must outlive the build that placed it.
// There is one state for every area and set: a section closed on one page is still closed when the
// page of another set is built.
static int ec6_expanded = 1;

void Reset_NAD_EC69_Page_State(void)
{
    Reset_NAD_Page_Style(&ec6_style);
    Reset_NAD_Page_Style(&ec9_style);
    ec6_expanded = 1;
}

// Places a row in the style of the EN 1996 page. A row added before any page was built finds the
// style not ready and sets it up as not editable; within Build_NAD_EC6_Page the style is set up
// beforehand, so the page's own editable choice stays in force.
int Add_NAD_EC6_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    if (!ec6_style.ready)
        Init_NAD_Page_Style(&ec6_style, 0);
    return Add_NAD_Page_Row(area, &ec6_style, NAD_ROW_PLAIN, y, height, chapter, param, meaning, font);
}

// Works like the EN 1996 row but on ec9_style. The styles are separate, so setting up one page as
// read-only leaves the other page's setting alone.
int Add_NAD_EC9_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    if (!ec9_style.ready)
        Init_NAD_Page_Style(&ec9_style, 0);
    return Add_NAD_Page_Row(area, &ec9_style, NAD_ROW_PLAIN, y, height, chapter, param, meaning, font);
}

// A chapter head of 23 px with a meaning of two lines.
static int two_line_head(int area, int (*row)(int, int, int, const char *, const char *, const char *, int), int y,
                         const char *chapter, const char *first, const char *second)
{
    // The row draws the bars and the chapter but gets no meaning, because the two lines are placed
    // separately at the same y. The row function is passed in so that the head uses the style of
    // the page it belongs to.
    const int next = row(area, y, NAD_PAGE_CHAPTER_HEAD_HEIGHT, chapter, nullptr, nullptr, NAD_PAGE_CHAPTER_FONT);
    Add_NAD_Page_Two_Lines(area, NAD_PAGE_MEANING_X, y, first, second, NAD_PAGE_TEXT_FONT);
    return next;
}

// A parameter row of 18 px: the meaning, the number field at field_x and,
// with a subscript, gamma with it in the parameter column.
static int factor_row(int area, NadPageStyle *s, int y, int field_x, const char *subscript, double *value,
                      const char *meaning)
{
    // Row, symbol and field all share this y, and only the row's return value moves the page on.
    // The field is bound to the caller's value, which must therefore live as long as the area can
    // be edited. A null subscript leaves the parameter column free for the caller to fill.
    const int next = Add_NAD_Page_Row(area, s, NAD_ROW_PLAIN, y, NAD_PAGE_ROW_STEP, nullptr, nullptr, meaning,
                                      NAD_PAGE_TEXT_FONT);
    if (subscript)
        Add_NAD_Page_Symbol(area, NAD_PAGE_PARAM_X, y, NAD_GLYPH_GAMMA, subscript, BLACK_CI);
    (void)Add_NAD_Page_Field(area, s, field_x, y, value, nullptr, nullptr);
    return next;
}

void Build_NAD_EC6_Page(int area, NadEC6Params *p, int editable)
{
    // The flags are recomputed on every build, before the first test of them below.
    Set_NAD_EC6_Rule_Flags();
    // This must come before the first row: a row would otherwise set up the style as read-only, or
    // go on with the editable choice of the previous build.
    Init_NAD_Page_Style(&ec6_style, editable);
    Begin_NAD_Page(area);
    // Without a record the area is still begun and ended, so the old rows give way to an empty
    // page.
    if (p) {
        NadPageStyle *s = &ec6_style;
        int y = Add_NAD_Page_Section(area, s, NAD_ROW_PLAIN, 20, "EN 1996-1-1 (Eurocode 6)", &ec6_expanded);
        // The state is read on each build, so a closed section leaves just its title and needs a
        // rebuild to show its rows again.
        if (ec6_expanded && NadEC6RuleFlags[NAD_EC6_RULE_FACTORS]) {
            y = two_line_head(area, Add_NAD_EC6_Page_Row, y, "2.4.3", "Materialsicherheitsbeiwerte",
                              "im Grenzzustand der Tragfähigkeit");
            // The line's y is kept because the row moves y on by 24, while the text, the symbol
            // and the rule under them belong to the same line. The texts are added apart from the
            // row since a row draws all its texts in one font.
            const int sub = y;
            y = Add_NAD_EC6_Page_Row(area, y, 24, "(1)", nullptr, nullptr, NAD_PAGE_CHAPTER_FONT);
            Add_NAD_Page_Row_Texts(area, sub, nullptr, nullptr, "Bemessungssituation:", NAD_PAGE_TEXT_FONT);
            Add_NAD_Page_Symbol(area, 127, sub, NAD_GLYPH_GAMMA, "M", BLACK_CI);
            (void)Add_Line_to_View_Area(area, NAD_PAGE_PARAM_X, sub + 6, 186, sub + 6, s->grey);
            // No subscript is passed, as the gamma M drawn in the line above heads all these
            // fields. Index 0 is the persistent situation, 1 the accidental and 2 the seismic one;
            // the last two appear together or not at all.
            y = factor_row(area, s, y, 106, nullptr, &p->gamma_M_masonry[0], "ständig und vorübergehend");
            if (NadEC6RuleFlags[NAD_EC6_RULE_ACCIDENTAL]) {
                y = factor_row(area, s, y, 106, nullptr, &p->gamma_M_masonry[1], "außergewöhnlich");
                y = factor_row(area, s, y, 106, nullptr, &p->gamma_M_masonry[2], "Erdbeben");
            }
            y = Add_NAD_EC6_Page_Row(area, y, 7, nullptr, nullptr, nullptr, NAD_PAGE_TEXT_FONT);
            // Kept because the field stands beside the head's first line, not below it. Counted
            // from sub, the factor rows start at +24 and take 18 each, and the empty row takes 7:
            // this is +85 with all three factors and +49 with one.
            const int sls = y;
            y = two_line_head(area, Add_NAD_EC6_Page_Row, y, "2.4.4", "Materialsicherheitsbeiwert",
                              "im Grenzzustand der Gebrauchstaugl.");
            (void)Add_NAD_Page_Field(area, s, 106, sls, &p->gamma_M_masonry_sls, nullptr, nullptr);
            (void)Add_NAD_EC6_Page_Row(area, y, 7, nullptr, nullptr, nullptr, NAD_PAGE_TEXT_FONT);
        }
    }
    (void)End_NAD_Page(area); // a free area has nothing to show
}

void Build_NAD_EC9_Page(int area, NadEC9Params *p, int editable)
{
    Set_NAD_EC9_Rule_Flags();
    Init_NAD_Page_Style(&ec9_style, editable);
    Begin_NAD_Page(area);
    if (p) {
        NadPageStyle *s = &ec9_style;
        // Points at the shared array that was recomputed above, so it must not be read before that
        // call.
        const int *r = NadEC9RuleFlags;
        // The page's title in a head bar as the other pages have it (the
        // page has one part and nothing to close); the grid below it.
        (void)Add_Filled_Rect_to_View_Area(area, NAD_PAGE_LEFT, 20 - 13, NAD_PAGE_RIGHT, 20 + 6, s->head_colour);
        (void)Add_Text_to_View_Area(area, NAD_PAGE_TITLE_X, 20, "EN 1999-1-1 (Eurocode 9, Aluminiumbau)",
                                    NAD_PAGE_TITLE_FONT, BLACK_CI, 0);
        const int top = NAD_PAGE_SECTION_STEP;
        // An empty row whose bars lead into the column titles. It ends at top + 30, where the
        // titles stand; their row ends at top + 60, and the line at top + 36 runs just below their
        // text.
        int y = Add_NAD_EC9_Page_Row(area, top + 24, 6, nullptr, nullptr, nullptr, NAD_PAGE_TEXT_FONT);
        y = Add_NAD_EC9_Page_Row(area, y, 30, "Kapitel", "Parameter", "Erläuterung", NAD_PAGE_TITLE_FONT);
        (void)Add_Line_to_View_Area(area, NAD_PAGE_LEFT, top + 36, NAD_PAGE_RIGHT, top + 36, BLACK_CI);
        y = Add_NAD_EC9_Page_Row(area, y, NAD_PAGE_CHAPTER_HEAD_HEIGHT, "6.1.3", nullptr, nullptr,
                                 NAD_PAGE_CHAPTER_FONT);
        // The row has already moved y on, so the head's height is subtracted to get back to its
        // line. The meaning is added separately because it uses another font than the chapter
        // number.
        Add_NAD_Page_Row_Texts(area, y - NAD_PAGE_CHAPTER_HEAD_HEIGHT, nullptr, nullptr, "Teilsicherheitsbeiwerte",
                               NAD_PAGE_TEXT_FONT);
        // Without this rule the heads 6.1.3 and 6.2 and the constant C remain; just the gamma rows
        // go.
        if (r[NAD_EC9_RULE_FACTORS]) {
            y = two_line_head(area, Add_NAD_EC9_Page_Row, y, "(1)", "Teilsicherheitsbeiwerte für",
                              "Querschnitte / Bauteile");
            y = factor_row(area, s, y, NAD_PAGE_FIELD_X, "M0", &p->gamma_M0, "Querschnittsversagen");
            y = factor_row(area, s, y, NAD_PAGE_FIELD_X, "M1", &p->gamma_M1, "Stabilitätsversagen");
            if (r[NAD_EC9_RULE_GAMMA_M2])
                y = factor_row(area, s, y, NAD_PAGE_FIELD_X, "M2", &p->gamma_M2, "Bruchversagen infolge Zug");
        }
        y = Add_NAD_EC9_Page_Row(area, y, NAD_PAGE_CHAPTER_HEAD_HEIGHT, "6.2", nullptr, nullptr,
                                 NAD_PAGE_CHAPTER_FONT);
        Add_NAD_Page_Row_Texts(area, y - NAD_PAGE_CHAPTER_HEAD_HEIGHT, nullptr, nullptr,
                               "Beanspruchbarkeit der Querschnitte", NAD_PAGE_TEXT_FONT);
        // The row's y is kept so that the chapter and the plain letter C can be added to it
        // afterwards; factor_row can draw nothing but a gamma in the parameter column.
        const int c_row = y;
        y = factor_row(area, s, y, NAD_PAGE_FIELD_X, nullptr, &p->c_constant, "Konstante C, Gleichnung 6.15");
        Add_NAD_Page_Row_Texts(area, c_row, "(5)", "C", nullptr, NAD_PAGE_CHAPTER_FONT);
        // The joints need both rules: the joint rule alone shows nothing here.
        if (r[NAD_EC9_RULE_FACTORS] && r[NAD_EC9_RULE_JOINTS]) {
            const struct {
                const char *chapter, *meaning;
            } heads[] = {{"8", "Bemessung von Anschlüssen"}, {"8.1.1", "Einführung"}};
            for (const auto &h : heads) {
                y = Add_NAD_EC9_Page_Row(area, y, NAD_PAGE_CHAPTER_HEAD_HEIGHT, h.chapter, nullptr, nullptr,
                                         NAD_PAGE_CHAPTER_FONT);
                Add_NAD_Page_Row_Texts(area, y - NAD_PAGE_CHAPTER_HEAD_HEIGHT, nullptr, nullptr, h.meaning,
                                       NAD_PAGE_TEXT_FONT);
            }
            y = two_line_head(area, Add_NAD_EC9_Page_Row, y, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse");
            // The table is gone when the build returns, but its value pointers lead into the
            // record, so the fields stay bound. The subscripts shown differ from the member names
            // in places: gamma_M3_ser appears as Ms,ser.
            const struct {
                const char *subscript;
                double *value;
                const char *meaning;
            } joints[] = {
                {"Mp", &p->gamma_Mp, "Bolzenverbindungen"},
                {"Mw", &p->gamma_Mw, "Schweißverbindungen"},
                {"Ms,ser", &p->gamma_M3_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
                {"Ms,ult", &p->gamma_M3_ult, "Gleitwiderstand im GZ d. Tragf."},
                {"Ma", &p->gamma_Ma, "Geklebte Verbindungen"},
                {"Mp,ser", &p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."},
            };
            for (const auto &j : joints)
                y = factor_row(area, s, y, NAD_PAGE_FIELD_X, j.subscript, j.value, j.meaning);
        }
    }
    (void)End_NAD_Page(area); // a free area has nothing to show
}

int Build_NAD_Edit_EC6_Page(int area, NadParamSet *set, int editable)
{
    // Tested before anything is touched, so a result of 0 leaves the area as it was. The page
    // binds its fields to the part inside the set, and the set must outlive them.
    if (!set || !View_Area_Valid(area))
        return 0;
    Build_NAD_EC6_Page(area, &set->ec6, editable);
    return 1;
}

int Build_NAD_Edit_EC9_Page(int area, NadParamSet *set, int editable)
{
    if (!set || !View_Area_Valid(area))
        return 0;
    Build_NAD_EC9_Page(area, &set->ec9, editable);
    return 1;
}
