// Editor page of the EN 1995 part (timber) of a national-annex set.
#include "nad/nadpg5.h"

#include <cstdio>
#include <initializer_list>

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadpage.h"
#include "nad/nadprt5.h"

// The sections' title toggles (all open at start), in page order.
enum {
    // The values index expanded[]. The first eight are paired with rule flags in the table of
    // Build_NAD_EC5_Page(); the base norm section is drawn apart after them. EC5_SEC_COUNT has to
    // stay last because it sizes the array.
    EC5_SEC_GAMMA_M,
    EC5_SEC_KMOD,
    EC5_SEC_KDEF,
    EC5_SEC_DEFLECTION,
    EC5_SEC_KCR,
    EC5_SEC_KSHAPE,
    EC5_SEC_NET_DEFLECTION,
    EC5_SEC_LTB,
    EC5_SEC_BASE_NORM,
    EC5_SEC_COUNT
};
// The ones are written out by hand: a section added to the enum without one here would start
// closed, as C++ fills the rest with 0, although a reset would open it.
static int expanded[EC5_SEC_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// The page's style, the record the kcr toggle writes into, the page int of
// that toggle and the enabling int of the kcr fields.
static NadPageStyle ec5_style;
// Set at each build, because kcr_toggle_changed() is not given a record. The record has to stay
// valid as long as that toggle can be used.
static NadEC5Params *ec5_record = nullptr;
// Needed because the record holds option 1 or 2 while a toggle holds 0 or 1. It is filled from the
// record at the build and carried back by the callback.
static int kcr_by_annex = 0;
// 1 only when the page is editable and the record's kcr option is 1; worked out at the build, not
// when the option is changed.
static int kcr_fields_enabled = 0;

// Clearing ec5_record makes a kcr callback that still arrives do nothing, since
// kcr_toggle_changed() tests it. The sections are opened again, as at the start.
void Reset_NAD_EC5_Page_State(void)
{
    for (int &e : expanded)
        e = 1;
    Reset_NAD_Page_Style(&ec5_style);
    ec5_record = nullptr;
    kcr_by_annex = 0;
    kcr_fields_enabled = 0;
}

// Fonts of the page's own texts.
enum { EC5_HEADING_FONT = 0x21004, EC5_NOTE_FONT = 0x41006 };

// The pictures of the strip: first source row, width and height.
struct StripPicture {
    // top counts rows within the one strip bitmap, and the last row is top + height - 1: picture 1
    // takes rows 0 to 129, and picture 2 starts at 142.
    int top, width, height;
};
// Entry 0 is a filler that lets the pictures be numbered from 1; the draw function refuses it.
static const StripPicture strip_pictures[10] = {
    {0, 0, 0},       {0, 368, 130},   {142, 368, 95},  {244, 368, 60},  {310, 368, 105},
    {418, 368, 123}, {540, 376, 157}, {700, 376, 129}, {832, 376, 112}, {940, 376, 109},
};
// The draw callback receives a pointer, not a number, so the numbers need addresses that outlast
// the call to picture(). An entry has to equal its own index.
static const int picture_numbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Takes only the upper left corner and the number behind user; the size comes from strip_pictures,
// so the lower right corner of the box does not scale the picture. A null pointer counts as 0 and,
// like a number outside 1 to 9, draws nothing.
void Draw_NAD_EC5_Picture(int x1, int y1, int, int, void *user)
{
    const int n = user ? *static_cast<const int *>(user) : 0;
    if (n < 1 || n > 9)
        return;
    const StripPicture &pic = strip_pictures[n];
    // Corners are inclusive, hence the - 1: picture 3 is read from columns 0 to 367 and rows 244
    // to 303. The target rectangle has the same size, so nothing is stretched.
    if (pxDrawPartialTransparentDIB("NAD\\EC5TalvoNads.bmp", 0, pic.top, pic.width - 1, pic.top + pic.height - 1, x1,
                                    y1, x1 + pic.width - 1, y1 + pic.height - 1, 201, -1, 255, 251, 240))
        return;
    // Reached only when the bitmap could not be drawn: a grey frame of the picture's size then
    // marks its place, and the labels and fields are separate items that do not depend on it.
    pxFgc(ec5_style.grey);
    pxLine(x1, y1, x1 + pic.width - 1, y1);
    pxLine(x1 + pic.width - 1, y1, x1 + pic.width - 1, y1 + pic.height - 1);
    pxLine(x1 + pic.width - 1, y1 + pic.height - 1, x1, y1 + pic.height - 1);
    pxLine(x1, y1 + pic.height - 1, x1, y1);
}

// n indexes picture_numbers unchecked and must be 0 to 9. The const is cast away only to fit the
// user pointer; the draw function reads it as const again. y2 bounds the box and does not set the
// picture's height.
static void picture(int area, int x1, int y1, int y2, int n)
{
    (void)Add_Drawn_Box_to_View_Area(area, x1, y1, 410, y2, const_cast<int *>(&picture_numbers[n]),
                                     Draw_NAD_EC5_Picture);
}

int Add_NAD_EC5_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    // Covers a row asked for before the first build: the style is then set up as not editable. A
    // later build sets it again with its own value.
    if (!ec5_style.ready)
        Init_NAD_Page_Style(&ec5_style, 0);
    return Add_NAD_Page_Row(area, &ec5_style, NAD_ROW_EC5, y, height, chapter, param, meaning, font);
}

// The head of a section above the EN 1995-1-1 rows: the bar and the title
// toggle alone (no column titles).
static void section_head(int area, int y, const char *title, int *open)
{
    (void)Add_Filled_Rect_to_View_Area(area, NAD_PAGE_LEFT, y - 13, NAD_PAGE_RIGHT, y + 6, ec5_style.head_colour);
    (void)Add_Toggle_to_View_Area(area, NAD_PAGE_TITLE_X, y, title, NAD_PAGE_TITLE_FONT, BLACK_CI, open,
                                  &ec5_style.always_on);
}

// The enable int is passed by address, so the callers hand over static ints, either the style's
// editable or kcr_fields_enabled, never a local.
static void field(int area, int x, int y, double *value, const char *format, int *enable)
{
    (void)Add_NAD_Page_Field(area, &ec5_style, x, y, value, format, enable);
}

static void note(int area, int y, const char *text)
{
    (void)Add_Text_to_View_Area(area, 16, y, text, EC5_NOTE_FONT, BLACK_CI, 0);
}

static void label(int area, int x, int y, const char *text)
{
    Add_NAD_Page_Label(area, x, y, text);
}

// The contents of the sections above the EN 1995-1-1 rows; each returns the
// section's height. The texts of the tables are drawn on the page (their
// pictures are not needed).
static int gamma_m_section(int area, int t, NadEC5Params *p)
{
    // t is the y of the section's title, and the whole body is placed at fixed offsets from it, as
    // in the other sections of this kind.
    picture(area, 16, t + 13, t + 153, 5);
    label(area, 26, t + 31, "ständige und vorübergehende Bemessungssituation:");
    label(area, 40, t + 49, "Vollholz");
    label(area, 40, t + 71, "Brettschichtholz");
    label(area, 26, t + 107, "außergewöhnliche Bemessungssituation:");
    label(area, 40, t + 125, "alle Holzarten");
    // The symbols and the three fields below repeat the offsets 49, 71 and 125; moving a line
    // means changing its name, its symbol and its field together.
    for (int y : {49, 71, 125})
        label(area, 150, t + y, "└╬\\M╬r =");
    // The solid, glulam and accidental factors are bound a second time in the EN 1995-1-1 rows, so
    // both places edit the same members.
    field(area, 201, t + 49, &p->gamma_M_solid, "%4.2f", &ec5_style.editable);
    field(area, 201, t + 71, &p->gamma_M_glulam, "%4.2f", &ec5_style.editable);
    field(area, 201, t + 125, &p->gamma_M_accidental, "%4.2f", &ec5_style.editable);
    picture(area, 17, t + 148, t + 288, 8);
    label(area, 26, t + 165, "Brandschutz (DIN EN 1995-1-2):");
    label(area, 40, t + 183, "alle Holzarten");
    label(area, 150, t + 183, "└╬\\M,fi╬r =");
    field(area, 201, t + 183, &p->gamma_M_fire, "%4.2f", &ec5_style.editable);
    // The distance from this title to the next, not the bottom of the last picture box: with t 45
    // the next title stands at 308. It has to grow when lines are added.
    return 263;
}

static int kmod_section(int area, int t, NadEC5Params *p)
{
    note(area, t + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    picture(area, 16, t + 35, t + 175, 1);
    // Used for the fields and for their column titles, so that both stay in line.
    static const int columns[3] = {94, 148, 202};
    static const char *const classes[5] = {"ständig", "lange", "mittel", "kurz", "sehr kurz"};
    label(area, 26, t + 50, "Klasse der Lasteinwirkungsdauer (KLED) und Nutzungsklasse (NKL)");
    label(area, 26, t + 68, "KLED");
    for (int k = 0; k < 5; k++)
        label(area, 26, t + 86 + 18 * k, classes[k]);
    label(area, 250, t + 122, "k╬\\mod╬r");
    // The first index is the load duration, the second the service class: k_mod[2][1], medium
    // duration in class 2, lands at x 148 and t + 122.
    for (int k = 0; k < 5; k++)
        for (int s = 0; s < 3; s++)
            field(area, columns[s], t + 86 + 18 * k, &p->k_mod[k][s], "%4.2f", &ec5_style.editable);
    for (int s = 0; s < 3; s++)
        label(area, columns[s], t + 68, s == 0 ? "NKL 1" : s == 1 ? "NKL 2" : "NKL 3");
    note(area, t + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    picture(area, 16, t + 195, t + 285, 2);
    (void)Add_Toggle_to_View_Area(area, 38, t + 208, "                                   ", NAD_PAGE_TEXT_FONT, BLACK_CI,
                                  &p->aux_flag_1, &ec5_style.editable);
    // The toggle itself carries only blanks, so its words are drawn as a label at the same y.
    label(area, 56, t + 208, "Klassen der Lasteinwirkungsdauer nach Tab. NA.1 (b)");
    return 310;
}

static int kdef_section(int area, int t, NadEC5Params *p)
{
    note(area, t + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    picture(area, 16, t + 35, t + 175, 3);
    static const int columns[3] = {92, 146, 200};
    label(area, 26, t + 52, "Nutzungsklasse (NKL)");
    label(area, 26, t + 87, "k╬\\def╬r");
    for (int s = 0; s < 3; s++) {
        label(area, columns[s], t + 69, s == 0 ? "NKL 1" : s == 1 ? "NKL 2" : "NKL 3");
        field(area, columns[s], t + 87, &p->k_def[s], "%4.2f", &ec5_style.editable);
    }
    // Less than the lower end of the box at t + 175, but the picture is only 60 px high and ends
    // at t + 94, above the next title.
    return 120;
}

static int deflection_section(int area, int t, NadEC5Params *p)
{
    note(area, t + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
    picture(area, 16, t + 35, t + 140, 4);
    static const char *const proofs[3] = {"w╬\\inst╬r", "w╬\\fin╬r", "w╬\\net,fin╬r"};
    label(area, 26, t + 69, "Nachweis");
    label(area, 100, t + 69, "normal");
    label(area, 164, t + 69, "Kragarm");
    // Rows are 21 px apart, so the third proof stands at t + 132. The second index of the limits
    // is 0 for the normal span and 1 for the cantilever.
    for (int w = 0; w < 3; w++) {
        label(area, 26, t + 90 + 21 * w, proofs[w]);
        label(area, 88, t + 90 + 21 * w, "l /");
        label(area, 152, t + 90 + 21 * w, "l /");
        // The record holds only the divisor of the span: 300 stands for a limit of l / 300. The
        // format shows it without decimals.
        field(area, 106, t + 90 + 21 * w, &p->deflection_limit[w][0], "%3.0f", &ec5_style.editable);
        field(area, 170, t + 90 + 21 * w, &p->deflection_limit[w][1], "%3.0f", &ec5_style.editable);
    }
    return 165;
}

static int kcr_section(int area, int t, NadEC5Params *p)
{
    picture(area, 16, t + 10, t + 170, 6);
    (void)Add_Option_to_View_Area(area, 114, t + 73, "        ", NAD_PAGE_TEXT_FONT, BLACK_CI, 1, &p->kcr_option,
                                  &ec5_style.editable);
    (void)Add_Option_to_View_Area(area, 114, t + 116, "        ", NAD_PAGE_TEXT_FONT, BLACK_CI, 2, &p->kcr_option,
                                  &ec5_style.editable);
    // These two values belong to option 1, so they hang on kcr_fields_enabled instead of the
    // editable int and are locked when the page is built with option 2.
    field(area, 187, t + 72, &p->kcr_timber, "%4.2f", &kcr_fields_enabled);
    field(area, 187, t + 90, &p->kcr_other, "%4.2f", &kcr_fields_enabled);
    label(area, 26, t + 30, "Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite");
    label(area, 26, t + 43, "bei der Ermittlung der Schubspannungen aus Querkraft");
    label(area, 26, t + 73, "EN 1995-1-1:");
    label(area, 150, t + 72, "k╬\\cr╬r =");
    label(area, 150, t + 90, "k╬\\cr╬r =");
    label(area, 228, t + 72, "Voll- und Brettschichtholz");
    label(area, 228, t + 90, "sonst");
    label(area, 26, t + 116, "NA-DE:");
    // Shown for reading only; nothing on this page evaluates these formulas or stores their
    // results.
    static const char *const german[4] = {"k╬\\cr╬r = 2.0/f╬\\v,k╬r   für Nadelholz",
                                          "k╬\\cr╬r = 0.67       für Laubholz",
                                          "k╬\\cr╬r = 2.5/f╬\\v,k╬r   für Brettschichtholz",
                                          "k╬\\cr╬r = 1.0        sonst"};
    for (int i = 0; i < 4; i++)
        label(area, 150, t + 116 + 13 * i, german[i]);
    return 185;
}

static int kshape_section(int area, int t, NadEC5Params *p)
{
    picture(area, 16, t + 10, t + 170, 9);
    label(area, 26, t + 30, "Abminderungsfaktor zum Nachweis der Torsionsspannungen:");
    // Tells what the two fields mean: with a factor of 0.15 and a maximum of 2, h/b = 4 gives 1.6,
    // while h/b = 10 would give 2.5 and is held at 2.
    label(area, 26, t + 50, "k╬\\shape╬r = 1 + Faktor x h/b, jedoch höchstens Maximum");
    label(area, 220, t + 90, "Faktor");
    label(area, 220, t + 108, "Maximum");
    field(area, 290, t + 90, &p->k_shape_factor, "%4.2f", &ec5_style.editable);
    field(area, 290, t + 108, &p->k_shape_max, "%4.2f", &ec5_style.editable);
    return 140;
}

static int net_deflection_section(int area, int t, NadEC5Params *p)
{
    picture(area, 16, t + 10, t + 140, 7);
    label(area, 26, t + 30, "Ermittlung der Netto-Enddurchbiegung nach EN 1995-1-1 (7.2):");
    label(area, 26, t + 48, "w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus");
    // The options carry only blanks, so these labels name them and must keep their y: value 1 is
    // the characteristic combination at t + 94, value 2 the quasi-permanent one at t + 115.
    label(area, 180, t + 94, "charakteristischer Kombination");
    label(area, 180, t + 115, "quasiständiger Kombination (NA-DE)");
    (void)Add_Option_to_View_Area(area, 160, t + 94, "                  ", NAD_PAGE_TEXT_FONT, BLACK_CI, 1,
                                  &p->wnet_option, &ec5_style.editable);
    (void)Add_Option_to_View_Area(area, 160, t + 115, "                  ", NAD_PAGE_TEXT_FONT, BLACK_CI, 2,
                                  &p->wnet_option, &ec5_style.editable);
    return 160;
}

static int ltb_section(int area, int t, NadEC5Params *p)
{
    note(area, t + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)");
    (void)Add_Text_to_View_Area(area, 16, t + 45, "Faktor                   (nur für Brettschichtholz)", 0x1000, BLACK_CI,
                                0);
    // Sits in the run of blanks left for it in the text, at the same y.
    field(area, 76, t + 45, &p->ltb_factor, "%4.2f", &ec5_style.editable);
    return 65;
}

// The kcr toggle of the German rows: on is kcr by the annex (option 2).
static void kcr_toggle_changed(int value, double *)
{
    // The toggle is bound to kcr_by_annex, so without this step the record would keep its old
    // option. Any nonzero value gives option 2, zero gives option 1, and without a record nothing
    // is written. kcr_fields_enabled stays as it is until the next build.
    if (ec5_record)
        ec5_record->kcr_option = value ? 2 : 1;
}

// Rows of the EN 1995-1-1 section.
static const int ROW = 18;

static int head_row(int area, int y, const char *chapter, const char *meaning)
{
    // The row call draws in the chapter font here, so the meaning is left out and added below in
    // the text font.
    const int next = Add_NAD_EC5_Page_Row(area, y, ROW, chapter, nullptr, nullptr, NAD_PAGE_CHAPTER_FONT);
    (void)Add_Text_to_View_Area(area, 206, y, meaning, NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    return next;
}

static int toggle_row(int area, int y, const char *chapter, const char *param, int *option, const char *meaning)
{
    // The row brings the parameter text and the meaning, while the toggle is added with an empty
    // text. The chapter is added apart because it needs its own font.
    const int next = Add_NAD_EC5_Page_Row(area, y, ROW, nullptr, param, meaning, NAD_PAGE_TEXT_FONT);
    if (chapter)
        (void)Add_Text_to_View_Area(area, 10, y, chapter, NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
    (void)Add_Toggle_to_View_Area(area, 62, y, "", NAD_PAGE_TEXT_FONT, BLACK_CI, option, &ec5_style.editable);
    return next;
}

// The symbol is the same in all these rows, so only the meaning tells the materials apart. Returns
// the y of the next row, as the other row helpers do.
static int gamma_row(int area, int y, const char *chapter, double *value, const char *meaning)
{
    const int next = Add_NAD_EC5_Page_Row(area, y, ROW, nullptr, nullptr, meaning, NAD_PAGE_TEXT_FONT);
    if (chapter)
        (void)Add_Text_to_View_Area(area, 10, y, chapter, NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
    // Drawn as a separate item because the row's parameter text cannot carry a glyph with a
    // subscript.
    Add_NAD_Page_Symbol(area, NAD_PAGE_PARAM_X, y, NAD_GLYPH_GAMMA, "M", BLACK_CI);
    field(area, 136, y, value, "%5.2f", &ec5_style.editable);
    return next;
}

static int kcr_row(int area, int y, const char *chapter, double *value, const char *meaning)
{
    const int next = Add_NAD_EC5_Page_Row(area, y, ROW, nullptr, nullptr, meaning, NAD_PAGE_TEXT_FONT);
    if (chapter)
        (void)Add_Text_to_View_Area(area, 10, y, chapter, NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
    Add_NAD_Page_Symbol(area, NAD_PAGE_PARAM_X, y, "k", "cr", BLACK_CI);
    field(area, 136, y, value, "%5.2f", &ec5_style.editable);
    return next;
}

// The last section of the page, so it returns no height. Its rows are chained instead: each helper
// returns the y that the next one takes.
static void base_norm_section(int area, int t, NadEC5Params *p)
{
    int y = Add_NAD_Page_Section(area, &ec5_style, NAD_ROW_EC5, t, "EN 1995-1-1 (Eurocode 5, Grundnorm)",
                                 &expanded[EC5_SEC_BASE_NORM]);
    // A closed section keeps its title, which was added just above, and gets no rows.
    if (!expanded[EC5_SEC_BASE_NORM])
        return;
    y = head_row(area, y, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    y = toggle_row(area, y, "(2)P", "Tabelle NA.1 anwenden", &p->use_na1, "Klassen der Lasteinwirkungsdauer");
    y = head_row(area, y, "2.4.1", "Teilsicherheitsbeiwerte");
    y = gamma_row(area, y, "Tab. 2.3", &p->gamma_M_solid, "Vollholz");
    // The order of this table is the order of the rows. Solid timber was added before it because
    // that row alone carries the chapter.
    const struct {
        double *value;
        const char *meaning;
    } gammas[] = {
        {&p->gamma_M_glulam, "Brettschichtholz"},
        {&p->gamma_M_clt, "Brettsperrholz"},
        {&p->gamma_M_lvl, "LVL, Sperrholz, OSB"},
        {&p->gamma_M_particle, "Spanplatten"},
        {&p->gamma_M_hard_fibre, "Harte Faserplatten"},
        {&p->gamma_M_medium_fibre, "Mittelharte Faserplatten"},
        {&p->gamma_M_mdf, "MDF-Faserplatten"},
        {&p->gamma_M_soft_fibre, "Weiche Faserplatten"},
        {&p->gamma_M_connections, "Verbindungen"},
        {&p->gamma_M_punched_plates, "Nagelplatten"},
        {&p->gamma_M_accidental, "Außergewöhnliche Kombinationen"},
    };
    for (const auto &g : gammas)
        y = gamma_row(area, y, nullptr, g.value, g.meaning);
    // The record's national code, not a rule flag, picks the rest: code 0 gets the two kcr values
    // and ends here, other codes get further factors and the toggles of the annex rules.
    if (p->national_code == 0) {
        y = head_row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        y = kcr_row(area, y, "(2)", &p->kcr_timber, "Voll- und Brettschichtholz");
        (void)kcr_row(area, y, nullptr, &p->kcr_other, "Andere");
        return;
    }
    y = gamma_row(area, y, nullptr, &p->gamma_M_steel, "Stahl in Verbindungen");
    y = gamma_row(area, y, nullptr, &p->gamma_M_gypsum, "Gipskarton, etc.");
    y = head_row(area, y, "3.1.3", "Modifikationsbeiwerte");
    y = toggle_row(area, y, nullptr, "Tabelle NA.4 anwenden", &p->use_na4, nullptr);
    y = head_row(area, y, "8.3.2", "fax, fhead für profilierte Nägel");
    y = toggle_row(area, y, nullptr, "Tabelle NA.15 anwenden", &p->use_na15, nullptr);
    y = head_row(area, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    y = toggle_row(area, y, "(2)P", "NA.11 anwenden", &p->use_na11, "Einschlagtiefen > 4 d");
    y = head_row(area, y, "6.1.7", "GZT: Schub");
    // Set before the toggle is added, so that it starts from the record's state: option 2 gives 1,
    // any other value 0.
    kcr_by_annex = p->kcr_option == 2;
    // Kept because the texts and the toggle are added to this row after y has moved to the next
    // one.
    const int kcr_y = y;
    y = Add_NAD_EC5_Page_Row(area, kcr_y, ROW, nullptr, "k", nullptr, NAD_PAGE_TEXT_FONT);
    (void)Add_Text_to_View_Area(area, 10, kcr_y, "(2)", NAD_PAGE_CHAPTER_FONT, BLACK_CI, 0);
    (void)Add_Text_to_View_Area(area, 67, kcr_y, "   cr nach NA-DE anwenden", NAD_PAGE_TEXT_FONT, BLACK_CI, 0);
    // A page int: its callback writes the option into the record.
    (void)Add_Toggle_to_View_Area(area, 62, kcr_y, "", NAD_PAGE_TEXT_FONT, BLACK_CI, &kcr_by_annex, &ec5_style.editable);
    // Applies to the item added last, so it has to follow the toggle directly; an item added in
    // between would get the callback instead.
    Set_Last_Item_Callback(area, kcr_toggle_changed);
    y = head_row(area, y, "8.5.3", "Gewindestangen zulassen");
    y = toggle_row(area, y, "(2)", "Gewindestangen nach NA-DE", &p->threaded_rods_na, nullptr);
    y = head_row(area, y, "6.3.3", "Biegedrillknicknachweis");
    y = toggle_row(area, y, "(7)", "Biegedrillknicken nach NA-DE", &p->ltb_na, nullptr);
    y = head_row(area, y, "8.2.4", "Verbindungsmittel");
    y = toggle_row(area, y, "(1)", "Vereinfachtes Verfahren nach NA-DE", &p->fastener_simplified_na, nullptr);
    y = head_row(area, y, "9.2.4.2", "Wandscheiben Verfahren A");
    y = toggle_row(area, y, nullptr, "NA.20 anwenden", &p->na20, "Abminderung d. Tragfähigkeit");
    y = toggle_row(area, y, nullptr, "NA.21 anwenden", &p->na21, "Erhöhung d. Tragfähigkeit");
    y = toggle_row(area, y, nullptr, "NA.8.1.6 anwenden", &p->na8_1_6, "Zugverbindungen");
    (void)toggle_row(area, y, nullptr, "NA.8.6 (NA.7) anwenden", &p->na7, "Bohrloch Stahlteil");
}

// Rule flags, record and style are set first because the sections and the callback rely on them. A
// null record still clears and ends the page, which leaves it empty and detaches the kcr callback
// from the former record.
void Build_NAD_EC5_Page(int area, NadEC5Params *p, int editable)
{
    Set_NAD_EC5_Rule_Flags();
    ec5_record = p;
    Init_NAD_Page_Style(&ec5_style, editable);
    Begin_NAD_Page(area);
    if (!p) {
        (void)End_NAD_Page(area); // a free area has nothing to show
        return;
    }
    // Has to follow the style's setup, whose editable int it reads, and the null test, since it
    // reads the record.
    kcr_fields_enabled = ec5_style.editable && p->kcr_option == 1;
    const int *r = NadEC5RuleFlags;
    int y = 20;
    if (r[NAD_EC5_RULE_HEADING]) {
        (void)Add_Text_to_View_Area(area, 6, 20, "Parameter nach EN 1995 (Holzbau)", EC5_HEADING_FONT, BLACK_CI,
                                    0);
        // The heading takes 25 px, so the first section title moves from 20 to 45.
        y = 45;
    }
    // The order of the entries is the order on the page. The last entry shares the heading's flag,
    // so the heading and that section come and go together.
    const struct {
        int rule;
        int section;
        const char *title;
        // Draws an open body from the y of the title and returns the distance to the next title.
        int (*content)(int, int, NadEC5Params *);
    } sections[] = {
        {NAD_EC5_RULE_GAMMA_M, EC5_SEC_GAMMA_M, "Materialsicherheitsbeiwerte", gamma_m_section},
        {NAD_EC5_RULE_KMOD, EC5_SEC_KMOD, "Modifikationsbeiwerte", kmod_section},
        {NAD_EC5_RULE_KDEF, EC5_SEC_KDEF, "Verformungsbeiwerte", kdef_section},
        {NAD_EC5_RULE_DEFLECTION, EC5_SEC_DEFLECTION, "Verformungsgrenzwerte", deflection_section},
        {NAD_EC5_RULE_KCR, EC5_SEC_KCR, "Tragfähigkeit: Rissfaktor", kcr_section},
        {NAD_EC5_RULE_KSHAPE, EC5_SEC_KSHAPE, "Tragfähigkeit: Nachweis der Torsionsspannungen", kshape_section},
        {NAD_EC5_RULE_NET_DEFLECTION, EC5_SEC_NET_DEFLECTION, "Gebrauchstauglichkeit: 3. Teilnachweis",
         net_deflection_section},
        {NAD_EC5_RULE_HEADING, EC5_SEC_LTB, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
         ltb_section},
    };
    for (const auto &s : sections) {
        // A section whose flag is off takes no room at all, unlike a closed one, which keeps its
        // title strip.
        if (!r[s.rule])
            continue;
        section_head(area, y, s.title, &expanded[s.section]);
        // With the title at 45, an open first section puts the next title at 45 + 263 = 308, a
        // closed one at 70.
        y += expanded[s.section] ? s.content(area, y, p) : 25;
    }
    if (r[NAD_EC5_RULE_BASE_NORM])
        base_norm_section(area, y + 15, p);
    (void)End_NAD_Page(area); // a free area has nothing to show
}

// Returns 0 before anything is changed if the set is null or the area is not valid. The page is
// bound to the ec5 member inside the set, so the set has to live as long as the page is in use.
int Build_NAD_Edit_EC5_Page(int area, NadParamSet *set, int editable)
{
    if (!set || !View_Area_Valid(area))
        return 0;
    Build_NAD_EC5_Page(area, &set->ec5, editable);
    return 1;
}
