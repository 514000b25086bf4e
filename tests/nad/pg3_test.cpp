// The EN 1993 page of the national-annex editor and the row grid it shares
// with the other pages: which fields a page shows per rule set, which it lets
// the user edit, and edits through the script queue.
#include "nad/nadpage.h"
#include "nad/nadpg2.h"
#include "nad/nadpg3.h"
#include "nad/nadprt.h"
#include "pagetest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace pg3_test { namespace {

namespace {

class Ec3PageTest : public NadPageTest {
protected:
    NadEC3Params p{};
    void SetUp() override
    {
        NadPageTest::SetUp();
        Init_NAD_EC3_DE(&p);
    }
    void Open_All()
    {
        for (int i = 0; i < NAD_EC3_SECTION_COUNT; i++)
            *NAD_EC3_Page_Expanded(i) = 1;
    }
};

// Bars of one row: the first filled rectangle added after the mark.
struct Bars {
    int top, bottom, count;
};
Bars Row_Bars(int area, int from)
{
    Bars b{0, 0, 0};
    int n = 0;
    for (const ViewAreaItem *i = View_Area_Slot(area)->head; i; i = i->next, n++)
        if (n >= from && i->kind == VA_FILLED_RECT) {
            if (!b.count) {
                b.top = i->y1;
                b.bottom = i->y2;
            }
            b.count++;
        }
    return b;
}
int Item_Count(int area)
{
    int n = 0;
    for (const ViewAreaItem *i = View_Area_Slot(area)->head; i; i = i->next)
        n++;
    return n;
}

} // namespace

// Bars of the row members: EN 1993 rows start 2 px higher in the chapter
// font than in the text font, height 1 ends 2 px below y, height 0 adds only
// the texts and returns y; the EN 1992 rows run from y - 5 to y + height.
TEST_F(NadPageTest, RowMembersPlaceTheirBars)
{
    struct {
        int ec2;
        int height, font;
        int result, top, bottom, bars;
    } cases[] = {
        {0, 18, NAD_PAGE_TEXT_FONT, 118, 92, 118, 2},
        {0, 18, NAD_PAGE_CHAPTER_FONT, 118, 90, 118, 2},
        {0, 1, NAD_PAGE_TEXT_FONT, 102, 92, 102, 2},
        {0, 0, NAD_PAGE_CHAPTER_FONT, 100, 0, 0, 0},
        {1, 23, NAD_PAGE_CHAPTER_FONT, 123, 95, 123, 2},
        {1, 0, NAD_PAGE_TEXT_FONT, 100, 0, 0, 0},
    };
    NadEC3Params p3{};
    Init_NAD_EC3(&p3);
    NadEC2Params p2{};
    Init_NAD_EC2(&p2);
    for (const auto &c : cases) {
        // The style is looked up by a page build; then the area is cleared.
        if (c.ec2)
            (void)Build_NAD_EC2_Page(area, &p2, 1);
        else
            (void)Build_NAD_EC3_Page(area, &p3, 1);
        Clear_View_Area(area);
        int r = c.ec2 ? Add_NAD_EC2_Page_Row(area, 100, c.height, "6.1", "", "Allgemeines", c.font)
                      : Add_NAD_EC3_1_Page_Row(area, 100, c.height, "6.1", nullptr, "Allgemeines", c.font);
        SCOPED_TRACE(testing::Message() << "ec2 " << c.ec2 << " height " << c.height << " font " << c.font);
        EXPECT_EQ(r, c.result);
        Bars b = Row_Bars(area, 0);
        EXPECT_EQ(b.count, c.bars);
        if (c.bars) {
            EXPECT_EQ(b.top, c.top);
            EXPECT_EQ(b.bottom, c.bottom);
        }
        // Two texts: the empty or absent parameter is left out.
        EXPECT_EQ(Count(VA_TEXT), 2);
        EXPECT_EQ(Item_Count(area), c.bars + 2);
    }
}

// Which rows the page shows follows the rule flags as the print tables do;
// the EN 1993-1-8 section needs the joint wording (rule 2) besides rules 0
// and 3.
TEST_F(Ec3PageTest, FieldsFollowTheRuleFlags)
{
    NadEC3_1Params &a = p.ec3_1;
    NadEC3_8Params &b = p.ec3_8;
    const double *fields[] = {&a.gamma_M0,     &a.gamma_M1,     &a.gamma_M2,       &a.gamma_M0_acc,
                              &a.gamma_M1_acc, &a.gamma_M2_acc, &a.lambda_LT0,     &a.beta_LT,
                              &a.f_value,      &a.kc,           &a.gamma_M_fi,     &b.gamma_M3,
                              &b.gamma_M3_ser, &b.gamma_M4,     &b.gamma_M6_ser,   &b.gamma_M7,
                              &b.gamma_M5,     &b.eta,          &b.gamma_Mf_dt_low, &b.gamma_Mf_sl_low,
                              &b.gamma_Mf_dt_high, &b.gamma_Mf_sl_high, &b.gamma_M_ser};
    struct {
        int number;
        const char *nads; // null: no registry entry
        const char *shown; // one character per field above
        int situation_words;
    } cases[] = {
        {150, nullptr, "11111111111111111111111", 0},
        {34, "8", "11011000000000000000000", 1},
        {150, "8", "11100000000111111000000", 0},
        {151, "8", "11111111110000000000000", 1},
        {150, "-1\n0 0 0 1101 0 0 0 0 0 0", "11100000000000000000000", 1},
        {150, "-1\n0 0 0 0000001011 0 0 0 0 0 0", "00000000001000000100001", 1},
        {154, "8", "11100000000000000100000", 0},
    };
    Open_All();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << (c.nads ? c.nads : "(none)"));
        if (c.nads)
            Registry(c.number, c.nads);
        ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
        std::string shown;
        for (const double *f : fields) {
            const ViewAreaItem *i = Field(f);
            shown += i ? '1' : '0';
        }
        EXPECT_EQ(shown, c.shown);
        // The persistent situation is named when the joint wording is off.
        EXPECT_EQ(Text("ständige und vorüber-") != nullptr, c.situation_words && c.shown[0] == '1');
        EXPECT_EQ(Text("EN 1993-1-8 (Eurocode 3, Anschlüsse)") != nullptr, c.shown[11] == '1');
    }
}

// Editable 0 shows every value but enables nothing except the section
// titles; editable 1 enables the fields, with the lateral-torsional buckling
// fields and options following the record's options.
TEST_F(Ec3PageTest, EditableSwitchAndBucklingOptions)
{
    Open_All();
    NadEC3_1Params &a = p.ec3_1;
    struct {
        int editable, f_given, kc_from_table;
        int gamma, f, kc_options, kc;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 0},
        {1, 1, 1, 1, 1, 0, 0}, {1, 0, 1, 1, 0, 1, 0}, {1, 0, 0, 1, 0, 1, 1},
    };
    const int light_grey = Nearest_RGB_Color(192, 192, 192);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.editable << c.f_given << c.kc_from_table);
        a.f_given = c.f_given;
        a.kc_from_table = c.kc_from_table;
        ASSERT_EQ(Build_NAD_EC3_Page(area, &p, c.editable), 1);
        EXPECT_EQ(State(Field(&a.gamma_M0)), c.gamma);
        EXPECT_EQ(State(Field(&p.ec3_8.gamma_M_ser)), c.gamma);
        EXPECT_EQ(State(Switch(&a.f_given)), c.gamma);
        EXPECT_EQ(State(Switch(&a.use_f_general_case)), c.gamma);
        EXPECT_EQ(State(Switch(&p.ec3_8.shear_lag_note, 3)), c.gamma);
        EXPECT_EQ(State(Field(&a.f_value)), c.f);
        EXPECT_EQ(State(Switch(&a.kc_from_table, 1)), c.kc_options);
        EXPECT_EQ(State(Switch(&a.kc_from_table, 0)), c.kc_options);
        EXPECT_EQ(State(Field(&a.kc)), c.kc);
        // The second option's subscript "c" is grey while the option is disabled.
        const ViewAreaItem *second = Switch(&a.kc_from_table, 0);
        ASSERT_NE(second, nullptr);
        int colour = -1;
        for (const ViewAreaItem *i : Items())
            if (i->kind == VA_TEXT && i->text && std::strcmp(i->text, "c") == 0 && i->y1 == second->y1 + 2 &&
                i->x1 == second->x1 + 8)
                colour = i->colour;
        EXPECT_EQ(colour, c.kc_options ? BLACK_CI : light_grey);
        EXPECT_EQ(State(Text("EN 1993-1-1 (Eurocode 3, Grundnorm)")), 1);
    }
}

// The sections start as the page gives them: EN 1993-1-1 and 1-8 open, the
// others closed; a closed section's title stands 30 px below the previous
// closed title.
TEST_F(Ec3PageTest, SectionsAtTheStart)
{
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    EXPECT_NE(Field(&p.ec3_1.gamma_M0), nullptr);
    EXPECT_NE(Field(&p.ec3_8.gamma_M3), nullptr);
    EXPECT_EQ(Field(&p.ec3_1.gamma_M_fi), nullptr);
    EXPECT_EQ(Field(&p.ec3_8.eta), nullptr);
    EXPECT_EQ(Field(&p.ec3_8.gamma_Mf_dt_low), nullptr);
    EXPECT_EQ(Field(&p.ec3_8.gamma_M_ser), nullptr);
    const ViewAreaItem *t15 = Text("EN 1993-1-5 (Eurocode 3, Plattenbeulen)");
    const ViewAreaItem *t19 = Text("EN 1993-1-9 (Eurocode 3, Ermüdung)");
    const ViewAreaItem *t6 = Text("EN 1993-6 (Eurocode 3, Kranbahnen)");
    ASSERT_TRUE(t15 && t19 && t6);
    EXPECT_EQ(t19->y1 - t15->y1, 30);
    EXPECT_EQ(t6->y1 - t19->y1, 30);
    // The first title at y 20; its column titles 30 px and the first chapter 60 px below it.
    const ViewAreaItem *t11 = Text("EN 1993-1-1 (Eurocode 3, Grundnorm)");
    ASSERT_TRUE(t11);
    EXPECT_EQ(t11->y1, 20);
    EXPECT_EQ(Text("Kapitel")->y1, 50);
    EXPECT_EQ(Text("6.1")->y1, 80);
}

// Building the page leaves the record as it was, whatever it holds.
TEST_F(Ec3PageTest, BuildingNeverChangesTheRecord)
{
    p.national_code = 1;
    p.ec3_1.f_given = 1;
    p.ec3_1.kc_from_table = 1;
    NadEC3Params before = p;
    Open_All();
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 0), 1);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
}

// Edits through the script queue: a typed number goes into the record's
// double, a toggle flips its int and the page built again follows it; a
// section title opens a closed section; a disabled field takes nothing.
TEST_F(Ec3PageTest, EditsThroughTheScriptQueue)
{
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    EXPECT_EQ(Click(Field(&p.ec3_1.gamma_M1), "1.15"), 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M0, 1.0);

    p.ec3_1.f_given = 0;
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    const double f_before = p.ec3_1.f_value;
    EXPECT_EQ(Click(Field(&p.ec3_1.f_value)), 0);
    EXPECT_EQ(p.ec3_1.f_value, f_before);
    EXPECT_EQ(Click(Switch(&p.ec3_1.f_given)), 1);
    EXPECT_EQ(p.ec3_1.f_given, 1);
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    EXPECT_EQ(Click(Field(&p.ec3_1.f_value), "0.5"), 1);
    EXPECT_DOUBLE_EQ(p.ec3_1.f_value, 0.5);

    ASSERT_EQ(Field(&p.ec3_8.gamma_Mf_sl_high), nullptr);
    EXPECT_EQ(Click(Text("EN 1993-1-9 (Eurocode 3, Ermüdung)")), 1);
    EXPECT_EQ(*NAD_EC3_Page_Expanded(NAD_EC3_SECTION_1_9), 1);
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    EXPECT_EQ(Click(Field(&p.ec3_8.gamma_Mf_sl_high), "1.4"), 1);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_Mf_sl_high, 1.4);
    EXPECT_EQ(Click(Switch(&p.ec3_8.shear_lag_note, 2)), -1); // EN 1993-1-5 still closed

    // Read only: the title still opens the section, the fields take nothing.
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 0), 1);
    EXPECT_EQ(Click(Text("EN 1993-1-5 (Eurocode 3, Plattenbeulen)")), 1);
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 0), 1);
    EXPECT_EQ(Click(Switch(&p.ec3_8.shear_lag_note, 2)), 0);
    EXPECT_EQ(p.ec3_8.shear_lag_note, 3);
}

// The page with every section open, as a reviewer sees it (gallery/nad-ec3-page.png).
class Ec3PageGallery : public Ec3PageTest {
protected:
    void SetUp() override
    {
        screen_w = 480;
        screen_h = 1400;
        Ec3PageTest::SetUp();
    }
};

TEST_F(Ec3PageGallery, EveryRowOnThePage)
{
    Open_All();
    p.ec3_1.f_given = 0;
    p.ec3_1.kc_from_table = 0;
    ASSERT_EQ(Build_NAD_EC3_Page(area, &p, 1), 1);
    Save_Gallery("nad-ec3-page");
    // A bar of the first section head lies behind its title (205, 254, 244).
    int r = 0, g = 0, b = 0;
    Host_Get_Pixel(Sx(300), Sy(15), &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({205, 254, 244}));
}

} } // namespace pg3_test
