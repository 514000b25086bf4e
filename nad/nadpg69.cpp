#include "nad/nadpg69.h"

#include "host/hostpx.h"
#include "kvixextr/viewarea.h"
#include "nad/nadprt69.h"

// Colours of the pages, looked up once (-1 until then).
static int bar_colour = -1, head_colour = -1, grey_colour = -1;
static int always_on = 1;
// The EN 1996 section's title toggle; the editable int of the two pages.
static int ec6_expanded = 1;
static int ec69_editable = 0;

void Reset_NAD_EC69_Page_State(void)
{
    bar_colour = head_colour = grey_colour = -1;
    always_on = 1;
    ec6_expanded = 1;
    ec69_editable = 0;
}

static void look_up_colours(void)
{
    if (bar_colour >= 0)
        return;
    bar_colour = Nearest_RGB_Color(234, 255, 251);
    head_colour = Nearest_RGB_Color(205, 254, 244);
    grey_colour = Nearest_RGB_Color(130, 130, 130);
}

int NAD_Page_Bar_Colour(void)
{
    look_up_colours();
    return bar_colour;
}

int NAD_Page_Head_Colour(void)
{
    look_up_colours();
    return head_colour;
}

int NAD_Page_Grey(void)
{
    look_up_colours();
    return grey_colour;
}

int *NAD_Page_Always_On(void)
{
    always_on = 1;
    return &always_on;
}

void Add_NAD_Page_Section_Head(int area, int y, const char *title, int *expanded)
{
    (void)Add_Filled_Rect_to_View_Area(area, 4, y - 13, 382, y + 6, NAD_Page_Head_Colour());
    (void)Add_Toggle_to_View_Area(area, 26, y, title, NAD_PAGE_TITLE_FONT, BLACK_CI, expanded, NAD_Page_Always_On());
}

void Add_NAD_Page_Symbol(int area, int x, int y, const char *glyph, const char *subscript)
{
    (void)Add_Text_to_View_Area(area, x, y, glyph, NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
    if (subscript && subscript[0])
        (void)Add_Text_to_View_Area(area, x + 8, y + 2, subscript, NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
}

// The grid row of the EN 1996 and EN 1999 pages (only the first character of
// a text is tested).
static int grid_row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                    int font)
{
    if (height != 0) {
        (void)Add_Filled_Rect_to_View_Area(area, 4, y - 5, 56, y + height, NAD_Page_Bar_Colour());
        (void)Add_Filled_Rect_to_View_Area(area, 200, y - 5, 382, y + height, NAD_Page_Bar_Colour());
    }
    if (chapter && chapter[0])
        (void)Add_Text_to_View_Area(area, 10, y, chapter, font, BLACK_CI, 0);
    if (param && param[0])
        (void)Add_Text_to_View_Area(area, 67, y, param, font, BLACK_CI, 0);
    if (meaning && meaning[0])
        (void)Add_Text_to_View_Area(area, 206, y, meaning, font, BLACK_CI, 0);
    return y + height;
}

int Add_NAD_EC6_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    return grid_row(area, y, height, chapter, param, meaning, font);
}

int Add_NAD_EC9_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    return grid_row(area, y, height, chapter, param, meaning, font);
}

// A meaning of two lines: 5 px above and 6 px below the row's y.
static void two_line_meaning(int area, int y, const char *first, const char *second)
{
    (void)Add_Text_to_View_Area(area, 206, y - 5, first, NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    (void)Add_Text_to_View_Area(area, 206, y + 6, second, NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
}

// The spacer, the column titles and the line under them; returns the y of
// the first row.
static int column_titles(int area, int spacer_y, int spacer_height, int line_y)
{
    int y = grid_row(area, spacer_y, spacer_height, "", "", "", NAD_PAGE_TEXT_FONT);
    y = grid_row(area, y, 30, "Kapitel", "Parameter", "Erläuterung", NAD_PAGE_TITLE_FONT);
    (void)Add_Line_to_View_Area(area, 4, line_y, 382, line_y, BLACK_CI);
    return y;
}

// A parameter row of 18 px with the number field at x.
static int field_row(int area, int y, int field_x, double *value, const char *meaning)
{
    const int next = grid_row(area, y, 18, "", "", meaning, NAD_PAGE_TEXT_FONT);
    (void)Add_Float_to_View_Area(area, field_x, y, value, "%5.2f", NAD_PAGE_TEXT_FONT, BLACK_CI, &ec69_editable);
    return next;
}

// A partial-factor row of the EN 1999 page: gamma with the subscript, the
// field at x 136 and the meaning.
static int factor_row(int area, int y, const char *subscript, double *value, const char *meaning)
{
    const int next = field_row(area, y, 136, value, meaning);
    Add_NAD_Page_Symbol(area, 67, y, "└", subscript);
    return next;
}

void Build_NAD_EC6_Page(int area, NadEC6Params *p, int editable)
{
    Set_NAD_EC6_Rule_Flags();
    ec69_editable = editable != 0;
    Clear_View_Area(area);
    if (p) {
        Add_NAD_Page_Section_Head(area, 20, "EN 1996-1-1 (Eurocode 6)", &ec6_expanded);
        if (ec6_expanded) {
            int y = column_titles(area, 39, 11, 56);
            if (NadEC6RuleFlags[NAD_EC6_RULE_FACTORS]) {
                const int head = y;
                y = grid_row(area, y, 23, "2.4.3", "", "", NAD_PAGE_CHAPTER_FONT);
                two_line_meaning(area, head, "Materialsicherheitsbeiwerte", "im Grenzzustand der Tragfähigkeit");
                const int sub = y;
                y = grid_row(area, y, 24, "(1)", "", "", NAD_PAGE_CHAPTER_FONT);
                (void)Add_Text_to_View_Area(area, 206, sub, "Bemessungssituation:", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
                Add_NAD_Page_Symbol(area, 127, sub, "└", "M");
                (void)Add_Line_to_View_Area(area, 67, sub + 6, 186, sub + 6, NAD_Page_Grey());
                y = field_row(area, y, 106, &p->gamma_M_masonry[0], "ständig und vorübergehend");
                if (NadEC6RuleFlags[NAD_EC6_RULE_ACCIDENTAL]) {
                    y = field_row(area, y, 106, &p->gamma_M_masonry[1], "außergewöhnlich");
                    y = field_row(area, y, 106, &p->gamma_M_masonry[2], "Erdbeben");
                }
                y = grid_row(area, y, 7, "", "", "", NAD_PAGE_TEXT_FONT);
                const int sls = y;
                y = grid_row(area, y, 23, "2.4.4", "", "", NAD_PAGE_CHAPTER_FONT);
                two_line_meaning(area, sls, "Materialsicherheitsbeiwert", "im Grenzzustand der Gebrauchstaugl.");
                (void)Add_Float_to_View_Area(area, 106, sls, &p->gamma_M_masonry_sls, "%5.2f", NAD_PAGE_TEXT_FONT,
                                             BLACK_CI, &ec69_editable);
                (void)grid_row(area, y, 7, "", "", "", NAD_PAGE_TEXT_FONT);
            }
        }
    }
    Update_View_Area(area);
}

void Build_NAD_EC9_Page(int area, NadEC9Params *p, int editable)
{
    Set_NAD_EC9_Rule_Flags();
    ec69_editable = editable != 0;
    Clear_View_Area(area);
    if (p) {
        const int *r = NadEC9RuleFlags;
        int y = column_titles(area, 24, 6, 36);
        y = grid_row(area, y, 23, "6.1.3", "", "Teilsicherheitsbeiwerte", NAD_PAGE_CHAPTER_FONT);
        if (r[NAD_EC9_RULE_FACTORS]) {
            const int head = y;
            y = grid_row(area, y, 23, "(1)", "", "", NAD_PAGE_CHAPTER_FONT);
            two_line_meaning(area, head, "Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile");
            y = factor_row(area, y, "M0", &p->gamma_M0, "Querschnittsversagen");
            y = factor_row(area, y, "M1", &p->gamma_M1, "Stabilitätsversagen");
            if (r[NAD_EC9_RULE_GAMMA_M2])
                y = factor_row(area, y, "M2", &p->gamma_M2, "Bruchversagen infolge Zug");
        }
        y = grid_row(area, y, 23, "6.2", "", "Beanspruchbarkeit der Querschnitte", NAD_PAGE_CHAPTER_FONT);
        const int c_row = y;
        y = field_row(area, y, 136, &p->c_constant, "Konstante C, Gleichnung 6.15");
        (void)Add_Text_to_View_Area(area, 10, c_row, "(5)", NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
        (void)Add_Text_to_View_Area(area, 67, c_row, "C", NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
        if (r[NAD_EC9_RULE_FACTORS] && r[NAD_EC9_RULE_JOINTS]) {
            y = grid_row(area, y, 23, "8", "", "Bemessung von Anschlüssen", NAD_PAGE_CHAPTER_FONT);
            y = grid_row(area, y, 23, "8.1.1", "", "Einführung", NAD_PAGE_CHAPTER_FONT);
            const int head = y;
            y = grid_row(area, y, 23, "(2)", "", "", NAD_PAGE_CHAPTER_FONT);
            two_line_meaning(area, head, "Teilsicherheitsbeiwerte für", "Anschlüsse");
            y = factor_row(area, y, "Mp", &p->gamma_Mp, "Bolzenverbindungen");
            y = factor_row(area, y, "Mw", &p->gamma_Mw, "Schweißverbindungen");
            y = factor_row(area, y, "Ms,ser", &p->gamma_M3_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
            y = factor_row(area, y, "Ms,ult", &p->gamma_M3_ult, "Gleitwiderstand im GZ d. Tragf.");
            y = factor_row(area, y, "Ma", &p->gamma_Ma, "Geklebte Verbindungen");
            (void)factor_row(area, y, "Mp,ser", &p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
        }
    }
    Update_View_Area(area);
}
