// The editor pages of the EN 1990, EN 1995, EN 1996 and EN 1999 parts: which
// values each page shows for the rules in force, that edits reach the record
// and that building a page leaves the record alone.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadpg0.h"
#include "nad/nadpg5.h"
#include "nad/nadpg69.h"
#include "nad/nadedit.h"
#include "nad/nadprt5.h"
#include "nad/nadprt69.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace pages_test { namespace {

namespace {

enum { PAGE_CODE = 7, AREA_X = 10, AREA_Y = 10 };

// A sheet with one tall view area for the page, over the module's temporary
// folders.
class NadPartPageTest : public NadWorldTest {
protected:
    int area = -1;
    void SetUp() override
    {
        NadWorldTest::SetUp();
        Host_Set_Screen_Size(640, 1400);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_GE(Define_Prop_Sheet(0, 0, 639, 1399, 1, 0, "NAD", 10, 1), 0);
        (void)Add_Escape_Area_to_PS(AREA_X, AREA_Y, 620, 1390, 1, PAGE_CODE);
        area = Add_View_Area_to_PS(AREA_X, AREA_Y, 620, 1390, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override { Exit_Prop_Sheets(); }

    std::vector<const ViewAreaItem *> Items(int kind = 0) const
    {
        std::vector<const ViewAreaItem *> v;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (kind == 0 || it->kind == kind)
                v.push_back(it);
        return v;
    }
    // The doubles of the number fields, in page order.
    std::vector<const double *> Fields() const
    {
        std::vector<const double *> v;
        for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
            v.push_back(it->number);
        return v;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> v;
        for (const ViewAreaItem *it : Items())
            if ((it->kind == VA_TEXT || it->kind == VA_TOGGLE) && it->text)
                v.push_back(it->text);
        return v;
    }
    bool Has_Text(const std::string &t) const
    {
        for (const std::string &s : Texts())
            if (s == t)
                return true;
        return false;
    }
    const ViewAreaItem *Item_Of(const void *bound) const
    {
        for (const ViewAreaItem *it : Items())
            if ((it->number && it->number == bound) || (it->value && it->value == bound))
                return it;
        return nullptr;
    }
    // A click on the item bound to the value, then the keys; the result of
    // Edit_View_Area.
    int Click(const void *bound, const char *typed = nullptr)
    {
        const ViewAreaItem *it = Item_Of(bound);
        EXPECT_NE(it, nullptr);
        if (!it)
            return -1;
        Update_View_Area(area);
        Scroll_View_Area_to_Rect(area, it->x1, it->y1 - 20, it->x1 + 20, it->y1 + 20);
        int ox = 0, oy = 0;
        Get_View_Area_Origin(area, &ox, &oy);
        // Toggles and options take clicks from 20 px left of them.
        const int dx = it->kind == VA_TOGGLE || it->kind == VA_OPTION ? -5 : 2;
        Host_Script_Click(AREA_X + it->x1 - ox + dx, AREA_Y + it->y1 - oy - 4);
        if (typed) {
            Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
            Host_Script_Text(typed);
            Host_Script_Key(HOST_KEY_ENTER);
        }
        EXPECT_EQ(Edit_Prop_Sheet(), PAGE_CODE);
        return Edit_View_Area(area);
    }
    // Number fields, toggles and options that accept a click now.
    int Enabled_Inputs() const
    {
        int n = 0;
        for (const ViewAreaItem *it : Items())
            if ((it->kind == VA_NUMBER_FIELD || it->kind == VA_TOGGLE || it->kind == VA_OPTION) &&
                View_Area_Item_Enabled(it))
                n++;
        return n;
    }
    void Gallery(const std::string &name) const
    {
        Redraw_View_Area(area);
        std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
        mkdir(dir.c_str(), 0755);
        EXPECT_EQ(Host_Save_PNG((dir + "/" + name + ".png").c_str()), 1) << name;
    }
};

// Every double of a record, as addresses.
template <typename R>
std::set<const double *> Doubles_Of(const R &rec, const double *first, size_t count)
{
    (void)rec;
    std::set<const double *> s;
    for (size_t i = 0; i < count; i++)
        s.insert(first + i);
    return s;
}

} // namespace

// EN 1996: the rows follow the rules; the fields are bound to the record in
// the order of the print table.
TEST_F(NadPartPageTest, MasonryPageRowsFollowTheRules)
{
    NadEC6Params p;
    Init_NAD_EC6(&p);
    const double *persistent = &p.gamma_M_masonry[0], *acc = &p.gamma_M_masonry[1], *seis = &p.gamma_M_masonry[2],
                 *sls = &p.gamma_M_masonry_sls;
    Build_NAD_EC6_Page(area, &p, 1);
    EXPECT_EQ(Fields(), (std::vector<const double *>{persistent, acc, seis, sls}));
    EXPECT_TRUE(Has_Text("EN 1996-1-1 (Eurocode 6)"));
    EXPECT_TRUE(Has_Text("Erdbeben"));
    Gallery("nad_page_ec6");
    const struct {
        int number;
        std::string nads;
        std::vector<const double *> fields;
    } cases[] = {
        {150, "64", {persistent, sls}},
        {94, "64", {persistent, acc, seis, sls}},
        {150, "-1\n0 0 0 0 0 0 01 0 0 0", {}}, // rule 0 off: nothing after the column titles
    };
    for (const auto &c : cases) {
        Registry(c.number, c.nads);
        Build_NAD_EC6_Page(area, &p, 1);
        EXPECT_EQ(Fields(), c.fields) << c.number << " " << c.nads;
        EXPECT_TRUE(Has_Text("Kapitel")) << c.nads;
        EXPECT_EQ(Has_Text("2.4.3"), !c.fields.empty()) << c.nads;
    }
}

TEST_F(NadPartPageTest, AluminiumPageRowsFollowTheRules)
{
    NadEC9Params p;
    Init_NAD_EC9(&p);
    const double *m0 = &p.gamma_M0, *m1 = &p.gamma_M1, *m2 = &p.gamma_M2, *c = &p.c_constant;
    const std::vector<const double *> joints = {&p.gamma_Mp,     &p.gamma_Mw, &p.gamma_M3_ser,
                                                &p.gamma_M3_ult, &p.gamma_Ma, &p.gamma_Mp_ser};
    auto with_joints = [&](std::vector<const double *> v) {
        v.insert(v.end(), joints.begin(), joints.end());
        return v;
    };
    Build_NAD_EC9_Page(area, &p, 1);
    EXPECT_EQ(Fields(), with_joints({m0, m1, m2, c}));
    EXPECT_TRUE(Has_Text("Konstante C, Gleichnung 6.15"));
    EXPECT_TRUE(Has_Text("Ms,ser"));
    // The page's title stands above the column titles.
    EXPECT_TRUE(Has_Text("EN 1999-1-1 (Eurocode 9, Aluminiumbau)"));
    int title_y = -1, columns_y = -1;
    for (const ViewAreaItem *t : Items(VA_TEXT)) {
        if (t->text && std::string(t->text) == "EN 1999-1-1 (Eurocode 9, Aluminiumbau)")
            title_y = t->y1;
        if (t->text && std::string(t->text) == "Kapitel")
            columns_y = t->y1;
    }
    EXPECT_GE(columns_y - title_y, 25);
    Gallery("nad_page_ec9");
    const struct {
        std::string word;
        std::vector<const double *> fields;
    } cases[] = {
        {"101", with_joints({m0, m1, c})},
        {"11", {m0, m1, m2, c}},
        {"011", {c}}, // the joints need rule 0 too
        {"00", {c}},
    };
    for (const auto &k : cases) {
        std::string words = "-1\n";
        for (int i = 0; i < 10; i++)
            words += (i ? " " : "") + (i == 9 ? k.word : std::string("0"));
        Registry(150, words);
        Build_NAD_EC9_Page(area, &p, 1);
        EXPECT_EQ(Fields(), k.fields) << k.word;
    }
}

// A typed number goes into the record; a refused one leaves it; the section
// title closes the EN 1996 section even when the page is not editable.
TEST_F(NadPartPageTest, EditsReachTheRecordOnlyWhenEditable)
{
    NadEC9Params p9;
    Init_NAD_EC9(&p9);
    Build_NAD_EC9_Page(area, &p9, 1);
    EXPECT_EQ(Click(&p9.gamma_M1, "1.25"), 1);
    EXPECT_DOUBLE_EQ(p9.gamma_M1, 1.25);
    Build_NAD_EC9_Page(area, &p9, 1);
    const double c = p9.c_constant;
    (void)Click(&p9.c_constant, "abc"); // refused: said in a message box
    EXPECT_DOUBLE_EQ(p9.c_constant, c);
    Host_Clear_Script();

    NadEC6Params p6;
    Init_NAD_EC6(&p6);
    Build_NAD_EC6_Page(area, &p6, 0);
    EXPECT_EQ(Enabled_Inputs(), 1); // the section's title
    EXPECT_EQ(Click(&p6.gamma_M_masonry[0], "9"), 0);
    Host_Clear_Script();
    EXPECT_DOUBLE_EQ(p6.gamma_M_masonry[0], 1.5);
    const ViewAreaItem *title = Items(VA_TOGGLE).at(0);
    EXPECT_EQ(Click(title->value), 1);
    Build_NAD_EC6_Page(area, &p6, 0);
    EXPECT_TRUE(Fields().empty());
    EXPECT_FALSE(Has_Text("Kapitel"));
}

// EN 1990: every value of the record is on the page but those the Part
// leaves out: building actions without a row in a situation, the bridge
// actions 11, 13 and 14 outside their pictures, and psi1 of the railway rows
// that carry the factor a.
TEST_F(NadPartPageTest, LoadFactorPageShowsEveryValueWithARow)
{
    NadEC0Params p;
    Init_NAD_EC0(&p);
    NadEC0Params before;
    std::memcpy(&before, &p, sizeof p);
    Build_NAD_EC0_Page(area, &p, 1);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    std::set<const double *> expected = Doubles_Of(p, &p.build_gamma_F[0][0][0], NAD_EC0_VALUE_COUNT);
    auto drop_pair = [&](double pair[2]) {
        expected.erase(&pair[0]);
        expected.erase(&pair[1]);
    };
    for (int a : {5, 6}) {
        drop_pair(p.build_gamma_F[NAD_EC0_PERSISTENT][a]);
        drop_pair(p.build_gamma_F[NAD_EC0_SLS][a]);
    }
    drop_pair(p.build_gamma_F[NAD_EC0_ACCIDENTAL][6]);
    drop_pair(p.build_gamma_F[NAD_EC0_SEISMIC][5]);
    const int hidden[4][3] = {{11, 13, 14}, {11, 14, -1}, {11, 13, -1}, {11, 13, 14}};
    for (int s = 0; s < 4; s++)
        for (int a : hidden[s])
            if (a >= 0)
                drop_pair(p.bridge_gamma_F[s][a]);
    for (int r : {1, 2, 9})
        expected.erase(&p.rail_psi[r][1]);
    const std::vector<const double *> fields = Fields();
    EXPECT_EQ(fields.size(), 348u);
    EXPECT_EQ(std::set<const double *>(fields.begin(), fields.end()), expected);

    // The railway rows stand 22 px apart, 40 px after row 9; the bridge part
    // 1541 px below its own coordinates under the open building part.
    EXPECT_EQ(Item_Of(&p.rail_psi[9][0])->y1, 1541 + 2314 + 9 * 22);
    EXPECT_EQ(Item_Of(&p.rail_psi[10][0])->y1, 1541 + 2314 + 9 * 22 + 40);
    EXPECT_EQ(Item_Of(&p.build_gamma_F[NAD_EC0_SEISMIC][6][0])->y1, 613 + 6 * 22);
    EXPECT_EQ(Item_Of(&p.build_psi[3][0])->y1, 1113 + 4 * 22); // an empty row after the third category
    EXPECT_EQ(Item_Of(&p.rail_a[2])->x1, 281);
    Gallery("nad_page_ec0");

    // Closing the building part moves the bridge part up to 30 px below it.
    EXPECT_EQ(Click(Items(VA_TOGGLE).at(0)->value), 1);
    Build_NAD_EC0_Page(area, &p, 1);
    EXPECT_EQ(Item_Of(&p.rail_psi[0][0])->y1, 30 + 2314);
    EXPECT_EQ(Item_Of(&p.build_psi[0][0]), nullptr);

    // Only the bridge part (rule word "01"): its own coordinates.
    Registry(150, "-1\n01 0 0 0 0 0 0 0 0 0");
    Build_NAD_EC0_Page(area, &p, 1);
    EXPECT_FALSE(Has_Text("Faktoren für den Hochbau"));
    EXPECT_EQ(Item_Of(&p.rail_psi[0][0])->y1, 2314);

    // An edit of a bridge factor.
    EXPECT_EQ(Click(&p.bridge_gamma_F[NAD_EC0_PERSISTENT][0][0], "1.4"), 1);
    EXPECT_DOUBLE_EQ(p.bridge_gamma_F[NAD_EC0_PERSISTENT][0][0], 1.4);
}

// EN 1990: the page draws its tables' texts itself (their pictures are not
// shipped): every row of fields has its label at x 10, no label runs into the
// fields of its row, and each table has its title and column heads.
TEST_F(NadPartPageTest, LoadFactorPageLabelsEveryRow)
{
    NadEC0Params p;
    Init_NAD_EC0(&p);
    Build_NAD_EC0_Page(area, &p, 1);
    std::map<int, int> first_field_x; // row y: x of its first field
    for (const ViewAreaItem *f : Items(VA_NUMBER_FIELD))
        first_field_x[f->y1] = first_field_x.count(f->y1) ? std::min(first_field_x[f->y1], f->x1) : f->x1;
    std::map<int, int> label_end; // row y: right end of its texts left of the fields
    for (const ViewAreaItem *t : Items(VA_TEXT))
        if (first_field_x.count(t->y1) && t->x1 < first_field_x[t->y1])
            label_end[t->y1] = std::max(label_end[t->y1], t->x1 + View_Area_Text_Width_In_Font(t->text, t->font));
    for (const auto &[y, x] : first_field_x) {
        ASSERT_TRUE(label_end.count(y)) << "no label on the row at y " << y;
        EXPECT_LT(label_end[y], x - 8) << "the label runs into the fields at y " << y;
    }
    for (const char *t :
         {"Einwirkungsart", "Teilsicherheitsfaktoren für Einwirkungen", "der Erdbebenbemessungssituation",
          "Kombinationsbeiwerte", "Kombinationsbeiwerte Eisenbahnbrücken", "ständige Lasten", "Wohn-, Büroräume",
          "LM 71", "Überschreitung der Verkehrslasten"})
        EXPECT_TRUE(Has_Text(t)) << t;
    Gallery("nad_page_ec0_labels");
}

// EN 1995 with every rule and the German annex: every double of the record
// is bound to a field; the kcr fields follow the kcr option; the German
// toggles are bound to their options.
TEST_F(NadPartPageTest, TimberPageWithEveryRule)
{
    NadEC5Params p;
    Init_NAD_EC5_DE(&p);
    p.kcr_option = 1;
    NadEC5Params before;
    std::memcpy(&before, &p, sizeof p);
    Build_NAD_EC5_Page(area, &p, 1);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    const std::vector<const double *> fields = Fields();
    const std::set<const double *> shown(fields.begin(), fields.end());
    const double *all[] = {&p.gamma_M_lvl,   &p.gamma_M_particle,    &p.gamma_M_hard_fibre, &p.gamma_M_medium_fibre,
                           &p.gamma_M_mdf,   &p.gamma_M_soft_fibre,  &p.gamma_M_connections,
                           &p.gamma_M_punched_plates, &p.gamma_M_steel, &p.gamma_M_gypsum, &p.gamma_M_solid,
                           &p.gamma_M_glulam, &p.gamma_M_accidental, &p.gamma_M_fire, &p.kcr_timber, &p.kcr_other,
                           &p.k_shape_factor, &p.k_shape_max, &p.ltb_factor, &p.gamma_M_clt};
    for (const double *d : all)
        EXPECT_TRUE(shown.count(d)) << d - &p.gamma_M_lvl;
    for (int k = 0; k < 5; k++)
        for (int s = 0; s < 3; s++)
            EXPECT_TRUE(shown.count(&p.k_mod[k][s]));
    for (int s = 0; s < 3; s++)
        EXPECT_TRUE(shown.count(&p.k_def[s]) && shown.count(&p.deflection_limit[s][0]) &&
                    shown.count(&p.deflection_limit[s][1]));
    for (const int *o : {&p.use_na1, &p.use_na11, &p.use_na4, &p.use_na15, &p.threaded_rods_na, &p.ltb_na,
                         &p.fastener_simplified_na, &p.na20, &p.na21, &p.na8_1_6, &p.na7, &p.aux_flag_1})
        EXPECT_NE(Item_Of(o), nullptr);
    EXPECT_TRUE(Has_Text("Parameter nach EN 1995 (Holzbau)"));
    EXPECT_TRUE(View_Area_Item_Enabled(Item_Of(&p.kcr_timber)));
    Gallery("nad_page_ec5");

    // kcr by the annex: the fields are disabled.
    p.kcr_option = 2;
    Build_NAD_EC5_Page(area, &p, 1);
    EXPECT_FALSE(View_Area_Item_Enabled(Item_Of(&p.kcr_timber)));
    EXPECT_TRUE(View_Area_Item_Enabled(Item_Of(&p.gamma_M_solid)));

    // Not editable: only the section titles accept a click.
    Build_NAD_EC5_Page(area, &p, 0);
    EXPECT_EQ(Enabled_Inputs(), 9);
}

// The German kcr toggle writes the kcr option; the print table then lists

// EN 1995: the sections above the EN 1995-1-1 rows draw their tables' texts
// (the pictures are not shipped): every field and option there has a text on
// its row to its left, and each table names its columns.
TEST_F(NadPartPageTest, TimberTablesAreLabelled)
{
    NadEC5Params p;
    Init_NAD_EC5_DE(&p);
    Build_NAD_EC5_Page(area, &p, 1);
    int base_y = 1 << 30;
    for (const ViewAreaItem *t : Items(VA_TOGGLE))
        if (t->text && std::string(t->text) == "EN 1995-1-1 (Eurocode 5, Grundnorm)")
            base_y = t->y1;
    ASSERT_LT(base_y, 1 << 30);
    int checked = 0;
    for (const ViewAreaItem *f : Items()) {
        if ((f->kind != VA_NUMBER_FIELD && f->kind != VA_OPTION) || f->y1 >= base_y)
            continue;
        bool labelled = false;
        for (const ViewAreaItem *t : Items(VA_TEXT))
            labelled = labelled || (std::abs(t->y1 - f->y1) <= 3 && t->x1 < f->x1) ||
                       (f->kind == VA_OPTION && std::abs(t->y1 - f->y1) <= 3 && t->x1 > f->x1);
        EXPECT_TRUE(labelled) << "no text on the row of the item at (" << f->x1 << ", " << f->y1 << ")";
        checked++;
    }
    EXPECT_GE(checked, 30);
    for (const char *t :
         {"KLED", "NKL 1", "Vollholz", "Nachweis", "Kragarm", "Faktor", "Maximum", "charakteristischer Kombination"})
        EXPECT_TRUE(Has_Text(t)) << t;
}

// the German crack factors.
TEST_F(NadPartPageTest, TimberCrackFactorToggle)
{
    NadEC5Params &p = *Get_NAD_EC5_Params(); // the German set in force
    p.kcr_option = 1;
    EXPECT_NE(Written([](FILE *f) { Print_NAD_EC5_Table(f); }).find("für Voll- und Brettschichtholz"), std::string::npos);
    Build_NAD_EC5_Page(area, &p, 1);
    // The toggle with a change callback; the page int it is bound to.
    auto kcr_toggle = [&]() {
        const ViewAreaItem *toggle = nullptr;
        for (const ViewAreaItem *it : Items(VA_TOGGLE))
            if (it->callback)
                toggle = it;
        return toggle;
    };
    ASSERT_NE(kcr_toggle(), nullptr);
    EXPECT_EQ(*kcr_toggle()->value, 0);
    EXPECT_EQ(Click(kcr_toggle()->value), 1);
    EXPECT_EQ(p.kcr_option, 2);
    Build_NAD_EC5_Page(area, &p, 1);
    EXPECT_EQ(*kcr_toggle()->value, 1);
    const std::string table = Written([&](FILE *f) {
        Print_NAD_EC5_Table(f);
    });
    EXPECT_EQ(table.find("für Voll- und Brettschichtholz"), std::string::npos);
    EXPECT_NE(table.find(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"), std::string::npos);
    EXPECT_EQ(Click(kcr_toggle()->value), 1);
    EXPECT_EQ(p.kcr_option, 1);
}

// Application 73 sees only the EN 1995-1-1 rows; the recommended values
// show the two kcr fields there instead of the German option rows.
TEST_F(NadPartPageTest, TimberPageForOneApplicationAndRecommendedValues)
{
    NadEC5Params p;
    Init_NAD_EC5(&p);
    Registry(73, "32");
    Build_NAD_EC5_Page(area, &p, 1);
    const std::vector<const ViewAreaItem *> toggles = Items(VA_TOGGLE);
    ASSERT_FALSE(toggles.empty());
    EXPECT_STREQ(toggles[0]->text, "EN 1995-1-1 (Eurocode 5, Grundnorm)");
    EXPECT_FALSE(Has_Text("Parameter nach EN 1995 (Holzbau)"));
    EXPECT_FALSE(Has_Text("Materialsicherheitsbeiwerte"));
    EXPECT_EQ(toggles[0]->y1, 20 + 15); // right below the start
    EXPECT_NE(Item_Of(&p.kcr_timber), nullptr);
    EXPECT_NE(Item_Of(&p.kcr_other), nullptr);
    EXPECT_EQ(Item_Of(&p.use_na4), nullptr);
    EXPECT_EQ(Item_Of(&p.gamma_M_steel), nullptr);
    EXPECT_EQ(Item_Of(&p.k_mod[0][0]), nullptr);
    // Closing a section moves the next title 25 px below it.
    Registry(150, "-1\n0 0 0 0 0 011 0 0 0 0");
    Build_NAD_EC5_Page(area, &p, 1);
    const ViewAreaItem *first = Items(VA_TOGGLE).at(0);
    EXPECT_STREQ(first->text, "Materialsicherheitsbeiwerte");
    EXPECT_EQ(Items(VA_TOGGLE).at(1)->y1, 20 + 263);
    EXPECT_EQ(Click(first->value), 1);
    Build_NAD_EC5_Page(area, &p, 1);
    EXPECT_EQ(Items(VA_TOGGLE).at(1)->y1, 20 + 25);
}

// An edited copy of a set is saved as a user set, read back and brought
// into force by the set editor, and the print tables show the edited values;
// the pages serve the editor through their adapters.
TEST_F(NadPartPageTest, EditedUserSetIsSavedAndPrinted)
{
    NadEditor e{};
    ASSERT_EQ(Begin_NAD_Edit(&e, "EC-Standardparameter"), READ_OK);
    EXPECT_EQ(Build_NAD_Edit_EC9_Page(area, &e.set, 1), 1);
    EXPECT_EQ(Click(&e.set.ec9.gamma_M1, "1.23"), 1);
    EXPECT_EQ(Build_NAD_Edit_EC6_Page(area, &e.set, 1), 1);
    EXPECT_EQ(Click(&e.set.ec6.gamma_M_masonry_sls, "1.7"), 1);
    EXPECT_EQ(Build_NAD_Edit_EC5_Page(area, &e.set, 1), 1);
    EXPECT_EQ(Build_NAD_Edit_EC0_Page(area, &e.set, 1), 1);
    EXPECT_EQ(Build_NAD_Edit_EC0_Page(area, nullptr, 1), 0);
    EXPECT_EQ(Build_NAD_Edit_EC9_Page(-1, &e.set, 1), 0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC9_Params()->gamma_M1, 1.10); // the set in force is untouched
    ASSERT_EQ(Save_NAD_Edit(&e, "Alu eigen"), NAD_SAVE_OK);
    End_NAD_Edit(&e);
    EXPECT_STREQ(Get_NAD_Name(), "Alu eigen");
    EXPECT_DOUBLE_EQ(Get_NAD_EC9_Params()->gamma_M1, 1.23);
    const std::string table9 = Written([](FILE *f) { Print_NAD_EC9_Table(f); });
    EXPECT_NE(table9.find(Row("M1", "1.23", "Stabilitätsversagen")), std::string::npos) << table9;
    const std::string table6 = Written([](FILE *f) { Print_NAD_EC6_Table(f); });
    EXPECT_NE(table6.find("└╬\\M╬r = 1.70 "), std::string::npos) << table6;
}

} } // namespace pages_test
