// The EN 1992 page of the national-annex editor: parameter groups per rule
// set, the choices between a plain value and a formula factor, the items
// that are shown but never enabled, and edits through the script queue.
#include "nad/nadpage.h"
#include "nad/nadpg2.h"
#include "nad/nadprt2.h"
#include "pagetest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace pg2_test { namespace {

namespace {

class Ec2PageTest : public NadPageTest {
protected:
    NadEC2Params p{};
    void SetUp() override
    {
        NadPageTest::SetUp();
        Init_NAD_EC2(&p);
    }
    void Open_All()
    {
        for (int i = 0; i < NAD_EC2_SECTION_COUNT; i++)
            *NAD_EC2_Page_Expanded(i) = 1;
    }
    // The option of that value bound to the int that stands nearest above
    // or at the y (the choice the item belongs to).
    const ViewAreaItem *Option_Near(const int *option, int value, int y) const
    {
        const ViewAreaItem *best = nullptr;
        for (const ViewAreaItem *i : Items())
            if (i->kind == VA_OPTION && i->value == option && i->param == value && i->y1 <= y + 17 &&
                (!best || i->y1 > best->y1))
                best = i;
        return best;
    }
};

} // namespace

TEST_F(Ec2PageTest, GroupsFollowTheRuleFlags)
{
    const double *fields[] = {&p.gamma_c[0],   &p.gamma_c[1],         &p.alpha_cc,          &p.c_min_dur[11],
                              &p.v_min,        &p.nu_t,               &p.bridge_alpha_cc,   &p.bridge_v_min,
                              &p.k_hsc_section, &p.as_min_beam,       &p.rho_w_min,         &p.gamma_c_bridge[0],
                              &p.nu_l_shear,   &p.k1_fatigue,         &p.bridge_k1_fatigue};
    struct {
        int number;
        const char *nads;
        const char *shown;
    } cases[] = {
        {150, nullptr, "111111111111111"},
        {58, "8", "101110000110100"},
        {114, "8", "110001110111001"},
        // Rule words that set neither 30 nor 31 count as 30: no bridge section.
        {150, "-1\n0 0 1010000000000000000001 0 0 0 0 0 0 0", "101000000100000"},
    };
    Open_All();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << (c.nads ? c.nads : "(none)"));
        if (c.nads)
            Registry(c.number, c.nads);
        ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
        std::string shown;
        for (const double *f : fields)
            shown += Field(f) ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Text("EN 1992-2 (Eurocode 2, Betonbrücken)") != nullptr, c.shown[6] == '1' || c.shown[7] == '1');
    }
}

// The sections start open, closed (fire) and open; closed sections keep
// their fields off the page.
TEST_F(Ec2PageTest, SectionsAtTheStart)
{
    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
    EXPECT_EQ(Text("EN 1992-1-1 (Eurocode 2, Hochbau)")->y1, 20);
    EXPECT_NE(Field(&p.gamma_c[0]), nullptr);
    EXPECT_NE(Text("EN 1992-1-2 (Eurocode 2, Brandfall)"), nullptr);
    EXPECT_EQ(Switch(&p.steel_class_fire, 1), nullptr);
    EXPECT_NE(Field(&p.bridge_alpha_cc), nullptr);
}

// A choice: option 1 puts the field on the first line, option 2 on the
// second (bound to the same value); for the minimum reinforcements a national
// annex with option 2 shows "s. NA-DE" without a field.
TEST_F(Ec2PageTest, ChoiceBetweenValueAndFormula)
{
    struct {
        int code, option;
        int field_line; // 1, 2, or 0 for none
        int na_de;
    } cases[] = {{0, 1, 1, 0}, {0, 2, 2, 0}, {1, 1, 1, 0}, {1, 2, 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " option " << c.option);
        p.national_code = c.code;
        p.opt_as_min_beam = c.option;
        p.opt_k2 = c.option;
        ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
        const ViewAreaItem *first = Switch(&p.opt_as_min_beam, 1);
        const ViewAreaItem *second = Switch(&p.opt_as_min_beam, 2);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(second->y1 - first->y1, 17);
        const ViewAreaItem *f = Field(&p.as_min_beam);
        if (c.field_line == 0)
            EXPECT_EQ(f, nullptr);
        else {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->y1, c.field_line == 1 ? first->y1 : second->y1);
        }
        int na_de = 0;
        for (const ViewAreaItem *i : Items())
            na_de += i->kind == VA_TEXT && std::strcmp(i->text, "s. NA-DE") == 0 && i->y1 == first->y1;
        EXPECT_EQ(na_de, c.na_de);
        // k2 is no minimum reinforcement: its field stays whatever the code.
        const ViewAreaItem *k2 = Field(&p.k2_redist);
        ASSERT_NE(k2, nullptr);
        EXPECT_EQ(k2->y1, Switch(&p.opt_k2, c.option)->y1);
    }
}

// The nu_T options show the nu_V choice and never take a click; the nu_T
// value moves with it and stays editable. The lambda_lim choice gives way to
// "s. NA-DE" under a national annex.
TEST_F(Ec2PageTest, TorsionFollowsTheShearChoice)
{
    for (int option = 1; option <= 2; option++) {
        p.opt_nu_v = option;
        ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
        const ViewAreaItem *nu_t = Field(&p.nu_t);
        ASSERT_NE(nu_t, nullptr);
        EXPECT_EQ(State(nu_t), 1);
        const ViewAreaItem *t1 = Option_Near(&p.opt_nu_v, 1, nu_t->y1);
        const ViewAreaItem *t2 = Option_Near(&p.opt_nu_v, 2, nu_t->y1);
        ASSERT_TRUE(t1 && t2);
        EXPECT_EQ(State(t1), 0);
        EXPECT_EQ(State(t2), 0);
        EXPECT_EQ(nu_t->y1, option == 1 ? t1->y1 : t2->y1);
        EXPECT_EQ(State(Option_Near(&p.opt_nu_v, 1, Field(&p.nu_v)->y1)), 1);
        EXPECT_EQ(Click(option == 1 ? t2 : t1), 0);
        EXPECT_EQ(p.opt_nu_v, option);
    }
    EXPECT_NE(Field(&p.lambda_lim), nullptr);
    p.national_code = 1;
    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
    EXPECT_EQ(Field(&p.lambda_lim), nullptr);
    EXPECT_EQ(Field(&p.k_p), nullptr);
}

// Building the page leaves the record as it was, also the two high-strength
// factors of a national annex, which are shown and never enabled; editable 0
// enables nothing but the section titles.
TEST_F(Ec2PageTest, BuildingNeverChangesTheRecord)
{
    Open_All();
    p.national_code = 1;
    p.k_hsc_section = 0.9;
    p.k_m_hsc = 0.8;
    NadEC2Params before = p;
    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    EXPECT_EQ(State(Field(&p.k_hsc_section)), 0);
    EXPECT_EQ(State(Field(&p.k_m_hsc)), 0);
    EXPECT_EQ(State(Field(&p.gamma_c[0])), 1);
    EXPECT_EQ(State(Switch(&p.hsc_class, 3)), 1);

    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 0), 1);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    int enabled = 0;
    for (const ViewAreaItem *i : Items())
        if (i->kind == VA_NUMBER_FIELD || i->kind == VA_OPTION || i->kind == VA_TOGGLE)
            enabled += View_Area_Item_Enabled(i) && i->kind != VA_TOGGLE;
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(State(Text("EN 1992-2 (Eurocode 2, Betonbrücken)")), 1);
}

// Edits through the script queue: a choice's second option moves its field
// to the second line, a typed value lands in the record.
TEST_F(Ec2PageTest, EditsThroughTheScriptQueue)
{
    p.opt_k2 = 1;
    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
    EXPECT_EQ(Click(Switch(&p.opt_k2, 2)), 1);
    EXPECT_EQ(p.opt_k2, 2);
    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
    EXPECT_EQ(Field(&p.k2_redist)->y1, Switch(&p.opt_k2, 2)->y1);
    EXPECT_EQ(Click(Field(&p.k2_redist), "0.44"), 1);
    EXPECT_DOUBLE_EQ(p.k2_redist, 0.44);
    EXPECT_EQ(Click(Field(&p.c_min_dur[3]), "2.5"), 1);
    EXPECT_DOUBLE_EQ(p.c_min_dur[3], 2.5);
}

// The page with every section open (gallery/nad-ec2-page.png).
class Ec2PageGallery : public Ec2PageTest {
protected:
    void SetUp() override
    {
        screen_w = 480;
        screen_h = 5200;
        Ec2PageTest::SetUp();
    }
};

TEST_F(Ec2PageGallery, EveryGroupOnThePage)
{
    Open_All();
    ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
    Save_Gallery("nad-ec2-page");
}

// 9.5.2(2): the German annex keeps the formula A_s,min = x N_Ed / f_yd (with
// x = 0.15), so page and print say the same: the factor in its field under
// the formula, never "s. NA-DE".
TEST_F(Ec2PageTest, ColumnReinforcementStatesTheFormula)
{
    Open_All();
    for (int code : {0, 1}) {
        SCOPED_TRACE(code);
        p.national_code = code;
        p.opt_as_min_column = 2;
        p.as_min_column = 0.15;
        ASSERT_EQ(Build_NAD_EC2_Page(area, &p, 1), 1);
        const ViewAreaItem *first = Switch(&p.opt_as_min_column, 1);
        const ViewAreaItem *second = Switch(&p.opt_as_min_column, 2);
        ASSERT_TRUE(first && second);
        const ViewAreaItem *f = Field(&p.as_min_column);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->y1, second->y1);
        for (const ViewAreaItem *i : Items())
            EXPECT_FALSE(i->kind == VA_TEXT && std::strcmp(i->text, "s. NA-DE") == 0 && i->y1 == first->y1);
    }
}
} } // namespace pg2_test
