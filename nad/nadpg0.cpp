// Editor page of the EN 1990 part of a national-annex set.
#include "nad/nadpg0.h"

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadapp.h"
#include "nad/nadpage.h"
#include "nad/nadprt0.h"

// The parts' head toggles (open at start), the editable int, the always-1
// int of the heads and the page's colours (looked up once).
static int building_expanded = 1, bridge_expanded = 1;
static int ec0_editable = 0;
static int heads_enabled = 1;
static int head_colour = -1, white_colour = -1;

void Reset_NAD_EC0_Page_State(void)
{
    building_expanded = bridge_expanded = 1;
    ec0_editable = 0;
    heads_enabled = 1;
    head_colour = white_colour = -1;
}

enum { EC0_ROW = 22, EC0_GAMMA_SUP_X = 262, EC0_GAMMA_INF_X = 321 };
static const int psi_columns[4] = {231, 281, 331, 381};

// The head of a part: bar, toggle with a blank label and the title over it.
static void part_head(int area, int dy, const char *title, int *expanded)
{
    (void)Add_Filled_Rect_to_View_Area(area, 10, 14 + dy, 350, 33 + dy, head_colour);
    (void)Add_Toggle_to_View_Area(area, 35, 28 + dy, "                         ", 0x1004, BLACK_CI, expanded,
                                  &heads_enabled);
    (void)Add_Text_to_View_Area(area, 35, 29 + dy, title, 0x11004, BLACK_CI, 0);
}

// A picture on white in its box.
static void picture(int area, const char *file, int x1, int y1, int x2, int y2)
{
    (void)Add_Filled_Rect_to_View_Area(area, x1, y1, x2, y2, white_colour);
    (void)Add_Bitmap_to_View_Area(area, file, x1, y1, x2, y2, white_colour);
}

static void label(int area, int x, int y, const char *text)
{
    Add_NAD_Page_Label(area, x, y, text);
}

// The title of a table in two lines and the heads of its columns above the
// first row at y: the label column and the field columns (centred over the
// fields' x).
static void table_head(int area, int y, const char *title, const char *more, const char *label_head,
                       const char *const *heads, const int *columns, int count)
{
    (void)Add_Text_to_View_Area(area, 10, y - 50, title, 0x11002, BLACK_CI, 0);
    if (more)
        (void)Add_Text_to_View_Area(area, 10, y - 37, more, 0x11002, BLACK_CI, 0);
    (void)Add_Text_to_View_Area(area, 10, y - 20, label_head, 0x1002, BLACK_CI, 0);
    for (int i = 0; i < count; i++)
        label(area, columns[i] + 4, y - 20, heads[i]);
    (void)Add_Line_to_View_Area(area, 10, y - 15, columns[count - 1] + 40, y - 15, BLACK_CI);
}

static const char *const situation_titles[4] = {
    "der ständigen und vorübergehenden Bemessungssituation",
    "der außergewöhnlichen Bemessungssituation",
    "der Erdbebenbemessungssituation",
    "der Gebrauchstauglichkeits- und Ermüdungsnachweise",
};

// The head of a situation's partial factors above its first row at y.
static void gamma_head(int area, int y, int situation)
{
    static const char *const heads[2] = {"└╬\\F,sup╬r", "└╬\\F,inf╬r"};
    static const int columns[2] = {262, 321};
    table_head(area, y, "Teilsicherheitsfaktoren für Einwirkungen", situation_titles[situation], "Einwirkungsart",
               heads, columns, 2);
}

// The head of a table of combination factors (count columns).
static void psi_head(int area, int y, const char *title, int count)
{
    // The screen fonts draw psi from the byte 0xD2.
    static const char *const heads[4] = {"\xD2╬\\0╬r", "\xD2╬\\1╬r", "\xD2╬\\2╬r", "\xD2╬\\2E╬r"};
    table_head(area, y, title, nullptr, "Einwirkung", heads, psi_columns, count);
}

static void gamma_pair(int area, int y, double pair[2])
{
    (void)Add_Float_to_View_Area(area, EC0_GAMMA_SUP_X, y, &pair[0], "%5.2f", 0x1002, BLACK_CI, &ec0_editable);
    (void)Add_Float_to_View_Area(area, EC0_GAMMA_INF_X, y, &pair[1], "%5.2f", 0x1002, BLACK_CI, &ec0_editable);
}

// Pairs first to last (inclusive) of one situation, 22 px apart from y.
static void gamma_rows(int area, int y, double pairs[][2], int first, int last)
{
    for (int a = first; a <= last; a++)
        gamma_pair(area, y + EC0_ROW * (a - first), pairs[a]);
}

static void psi_field(int area, int x, int y, double *value)
{
    (void)Add_Float_to_View_Area(area, x, y, value, "%4.2f", 0x1002, BLACK_CI, &ec0_editable);
}

static void psi_row(int area, int y, double *psi, int count)
{
    for (int c = 0; c < count; c++)
        psi_field(area, psi_columns[c], y, &psi[c]);
}

// The labels of building actions first to last from y, 22 px apart.
static void build_action_labels(int area, int y, int first, int last)
{
    for (int a = first; a <= last; a++)
        label(area, 10, y + EC0_ROW * (a - first), NAD_EC0_Label(NAD_EC0_LABEL_BUILD_ACTION, a));
}

static void building_part(int area, NadEC0Params *p)
{
    // The tables' texts are drawn on the page (their pictures are not
    // needed): a title, the heads of the columns and a label a row.
    picture(area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530);
    static const int first_y[4] = {124, 369, 613, 861};
    for (int sit = 0; sit < 4; sit++)
        gamma_head(area, first_y[sit], sit);
    gamma_rows(area, 124, p->build_gamma_F[NAD_EC0_PERSISTENT], 0, 4);
    build_action_labels(area, 124, 0, 4);
    gamma_rows(area, 369, p->build_gamma_F[NAD_EC0_ACCIDENTAL], 0, 5);
    build_action_labels(area, 369, 0, 5);
    // The seismic situation has no row for the accidental actions (5).
    gamma_rows(area, 613, p->build_gamma_F[NAD_EC0_SEISMIC], 0, 4);
    build_action_labels(area, 613, 0, 4);
    gamma_pair(area, 613 + EC0_ROW * 6, p->build_gamma_F[NAD_EC0_SEISMIC][6]);
    label(area, 10, 613 + EC0_ROW * 6, NAD_EC0_Label(NAD_EC0_LABEL_BUILD_ACTION, 6));
    gamma_rows(area, 861, p->build_gamma_F[NAD_EC0_SLS], 0, 4);
    build_action_labels(area, 861, 0, 4);
    // One empty row after the third and after the sixth category.
    int y = 1113;
    psi_head(area, y, "Kombinationsbeiwerte", 4);
    (void)Add_Text_to_View_Area(area, 180, y - 20, "Kat.", 0x1002, BLACK_CI, 0);
    for (int c = 0; c < 12; c++) {
        psi_row(area, y, p->build_psi[c], 4);
        label(area, 10, y, NAD_EC0_Label(NAD_EC0_LABEL_BUILD_CATEGORY, c));
        label(area, 180, y, NAD_EC0_Label(NAD_EC0_LABEL_BUILD_CATEGORY_CODE, c));
        y += c == 2 || c == 5 ? 2 * EC0_ROW : EC0_ROW;
    }
}

// The y of railway row i: 22 px apart, 40 px after row 9.
static int rail_row_y(int dy, int i) { return dy + 2314 + EC0_ROW * i + (i >= 10 ? 40 - EC0_ROW : 0); }

static void bridge_part(int area, NadEC0Params *p, int dy)
{
    struct Situation {
        const char *file;
        int y1, y2, situation, first_y;
        int extra_action, extra_y; // a 14th row of the situation, 0 none
    };
    static const Situation situations[4] = {
        {"NAD\\NAD_bridge_str_b.bmp", 29, 404, NAD_EC0_PERSISTENT, 123, 0, 0},
        {"NAD\\NAD_bridge_ausser.bmp", 415, 815, NAD_EC0_ACCIDENTAL, 509, 13, 795},
        {"NAD\\NAD_bridge_erdbeben.bmp", 823, 1223, NAD_EC0_SEISMIC, 917, 14, 1203},
        {"NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606, NAD_EC0_SLS, 1325, 0, 0},
    };
    // Actions 13 and 14 have no label in the print list: the accidental and
    // the seismic action of a bridge, as on the building tables.
    const char *extra_labels[15] = {};
    extra_labels[13] = NAD_EC0_Label(NAD_EC0_LABEL_BUILD_ACTION, 5);
    extra_labels[14] = NAD_EC0_Label(NAD_EC0_LABEL_BUILD_ACTION, 6);
    for (const Situation &s : situations) {
        double(*pairs)[2] = p->bridge_gamma_F[s.situation];
        picture(area, s.file, 0, s.y1 + dy, 381, s.y2 + dy);
        gamma_head(area, s.first_y + dy, s.situation);
        gamma_rows(area, s.first_y + dy, pairs, 0, 10);
        for (int a = 0; a <= 12; a++)
            label(area, 10, s.first_y + dy + EC0_ROW * a, NAD_EC0_Label(NAD_EC0_LABEL_BRIDGE_ACTION, a));
        // Action 12 follows action 10 with one empty row for action 11.
        gamma_pair(area, s.first_y + dy + EC0_ROW * 12, pairs[12]);
        if (s.extra_action) {
            gamma_pair(area, s.extra_y + dy, pairs[s.extra_action]);
            label(area, 10, s.extra_y + dy, extra_labels[s.extra_action]);
        }
    }
    picture(area, "NAD\\NAD_bridge_str_psi.bmp", 0, 1617 + dy, 381, 2017 + dy);
    psi_head(area, 1692 + dy, "Kombinationsbeiwerte Straßenbrücken", 3);
    for (int i = 0; i < 14; i++) {
        psi_row(area, 1692 + dy + EC0_ROW * i, p->road_psi[i], 3);
        label(area, 10, 1692 + dy + EC0_ROW * i, NAD_EC0_Label(NAD_EC0_LABEL_ROAD, i));
    }
    picture(area, "NAD\\NAD_bridge_fuss_psi.bmp", 0, 2005 + dy, 381, 2246 + dy);
    psi_head(area, 2080 + dy, "Kombinationsbeiwerte Fußgängerbrücken", 3);
    for (int i = 0; i < 7; i++) {
        psi_row(area, 2080 + dy + EC0_ROW * i, p->foot_psi[i], 3);
        label(area, 10, 2080 + dy + EC0_ROW * i, NAD_EC0_Label(NAD_EC0_LABEL_FOOT, i));
    }
    picture(area, "NAD\\NAD_bridge_bahn_psi.bmp", 0, 2239 + dy, 381, 3103 + dy);
    psi_head(area, 2314 + dy, "Kombinationsbeiwerte Eisenbahnbrücken", 3);
    for (int i = 0; i < 31; i++) {
        const int y = rail_row_y(dy, i);
        label(area, 10, y, NAD_EC0_Label(NAD_EC0_LABEL_RAIL, i));
        if (const char *more = NAD_EC0_Label(NAD_EC0_LABEL_RAIL_MORE, i))
            label(area, 10, y + 11, more);
        // Rows 1, 2 and 9 carry the factor a in place of psi1.
        psi_field(area, psi_columns[0], y, &p->rail_psi[i][0]);
        if (i != 1 && i != 2 && i != 9)
            psi_field(area, psi_columns[1], y, &p->rail_psi[i][1]);
        else
            (void)Add_Text_to_View_Area(area, psi_columns[1] + 12, y, "a", 0x1002, BLACK_CI, 0);
        psi_field(area, psi_columns[2], y, &p->rail_psi[i][2]);
    }
    static const char *const track_labels[3] = {"a: 1 Gleis belastet", "a: 2 Gleise belastet",
                                                "a: 3 oder mehr Gleise belastet"};
    for (int t = 0; t < 3; t++) {
        psi_field(area, 281, 3044 + dy + EC0_ROW * t, &p->rail_a[t]);
        label(area, 10, 3044 + dy + EC0_ROW * t, track_labels[t]);
    }
}

void Build_NAD_EC0_Page(int area, NadEC0Params *p, int editable)
{
    ec0_editable = editable != 0;
    heads_enabled = 1;
    Clear_View_Area(area);
    if (head_colour < 0) {
        head_colour = Nearest_RGB_Color(83, 217, 190);
        white_colour = Nearest_RGB_Color(255, 255, 255);
    }
    if (p) {
        int dy = 0;
        if (Check_NAD_Rule(0, NAD_EC0_RULE_BUILDING)) {
            part_head(area, 0, "Faktoren für den Hochbau", &building_expanded);
            if (building_expanded)
                building_part(area, p);
            dy = building_expanded ? 1541 : 30;
        }
        if (Check_NAD_Rule(0, NAD_EC0_RULE_BRIDGE)) {
            part_head(area, dy, "Faktoren für den Brückenbau", &bridge_expanded);
            if (bridge_expanded)
                bridge_part(area, p, dy);
        }
    }
    Update_View_Area(area);
}

int Build_NAD_Edit_EC0_Page(int area, NadParamSet *set, int editable)
{
    if (!set || !View_Area_Valid(area))
        return 0;
    Build_NAD_EC0_Page(area, &set->ec0, editable);
    return 1;
}
