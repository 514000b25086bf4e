// Profile input block on a sheet: the rows of each type with their labels,
// positions and bound fields, the type list and its colours, refused calls,
// the profile manager (a stand-in tool) and the type message, refused
// dimensions, and a gallery picture of three blocks.
#include "material/stprof/stprofinp.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofinp_test { namespace {

namespace {

// X0 and Y0 are content coordinates where a block starts, ROW and OPTION the two vertical steps
// handed to it. Expected positions below are built from these names, so a changed step moves the
// call and the expectation together. ESCAPE_CODE is the value by which Edit_Prop_Sheet reports a
// click inside the area.
enum { ESCAPE_CODE = 7, X0 = 10, Y0 = 30, ROW = 20, OPTION = 16 };

using testutil::EnvGuard;
using testutil::TempDir;

// A dimension row as the display list shows it.
struct Row {
    // An offset of 0 means that no text was found at the places searched, as for the second
    // radius, which has a symbol but no label. The field is kept as an address, so a test can tell
    // which member of the profile the row edits even when several members hold the same number.
    std::string label;
    int label_dx;
    std::string symbol, sub;
    int sub_dx;
    double *field;
};

// The field is a pointer to member because the tables are written without a profile at hand; the
// test resolves it against the fixture's p and compares addresses.
struct Expected {
    const char *label;
    int label_dx;
    const char *symbol, *sub;
    int sub_dx;
    double SteelProfile::*field;
};

// An item without text reads as an empty string, so it can be compared and printed without a null
// check.
std::string Text(const ViewAreaItem *it) { return it->text ? it->text : ""; }

// Holds one sheet with one view area and the profile p, which outlives the rebuilds: a test
// changes p or clicks, calls Layout again and then looks at the new items. EXEC is unset here, so
// library names are looked up without the profile manager; ManagerTest sets it again in Prepare.
struct ProfileBlockTest : ::testing::Test {
    EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    EnvGuard priv{"STAHL_EC3_PRIVATE", STAHL_BINARY_DIR "/data"};
    EnvGuard no_exec{"EXEC", nullptr};
    int a = -1;
    SteelProfile p;
    int y = 0;
    unsigned flags = 0;

    // What a fixture needs before the profile library is switched on.
    virtual void Prepare() {}
    void SetUp() override
    {
        // Comes first so that a derived fixture can change the environment before the
        // initialisation below. It is called from SetUp and not from a constructor, so the derived
        // override is the one that runs.
        Prepare();
        Host_Set_Message_Echo(0);
        Host_Set_Screen_Size(1280, 720);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 1279, 719, 1, 0, "Profil", 10, 1), 0);
        Init_Screen_Palette();
        (void)Add_Escape_Area_to_PS(20, 40, 420, 700, 1, ESCAPE_CODE);
        // Has the same rectangle as the escape area added just before. A click in it therefore
        // ends Edit_Prop_Sheet with ESCAPE_CODE, after which Click can hand it to Edit_View_Area.
        a = Add_View_Area_to_PS(20, 40, 420, 700, 0, 1);
        ASSERT_GE(a, 0);
        Reset_Profile(&p);
    }
    void TearDown() override { Exit_Prop_Sheets(); }

    // Rebuilds the page with the block as a page does.
    CheckResult Layout(const int *allowed, int separate = 0, int editable = 1, int block = 0, int layout = 0,
                       int name_length = 39, int area = -1)
    {
        // The default of -1 stands for the fixture's own area.
        if (area < 0)
            area = a;
        // The old items are cleared before the block is added; otherwise the counts of bands,
        // lists and buttons would grow with each rebuild. The profile is not reset, so typed and
        // clicked values carry over as on a real page.
        Set_View_Area_Activity(area, 1);
        Clear_View_Area(area);
        Reset_Field_Id_Ring();
        // Starts at the top again on each rebuild, so afterwards y is the end of the block just
        // laid out, or still Y0 when the call was refused.
        y = Y0;
        CheckResult r = Add_Profile_Input_Block(&p, area, X0, &y, ROW, OPTION, 0, editable, allowed, flags, block,
                                                separate, name_length, layout, "Träger");
        Update_View_Area(area);
        return r;
    }
    std::vector<ViewAreaItem *> Items(int kind = 0) const
    {
        // Kind 0 collects items of every kind. The order is that of the area's list, which the row
        // tables rely on when they compare by index. Layout clears that list, so pointers taken
        // before a rebuild have to be fetched again.
        std::vector<ViewAreaItem *> items;
        for (ViewAreaItem *it = View_Area_Slot(a)->head; it; it = it->next)
            if (!kind || it->kind == kind)
                items.push_back(it);
        return items;
    }
    const ViewAreaItem *Text_At(int x, int yy) const
    {
        // Both coordinates must match exactly and the first hit wins. Null means that nothing
        // stands there, which some tests expect, for example for the missing caption of a Default
        // band.
        for (ViewAreaItem *it : Items(VA_TEXT))
            if (it->x1 == x && it->y1 == yy)
                return it;
        return nullptr;
    }
    const ViewAreaItem *Find(int kind, const std::string &text) const
    {
        for (ViewAreaItem *it : Items(kind))
            if (Text(it) == text)
                return it;
        return nullptr;
    }
    std::vector<Row> Rows() const
    {
        // Works backwards from the number fields: each field gives the y of its row, and the texts
        // are then looked up at fixed offsets on that line. Any number field away from X0 + 200
        // fails the check, so this suits blocks laid out without the material rows.
        std::vector<Row> rows;
        for (ViewAreaItem *f : Items(VA_NUMBER_FIELD)) {
            Row r{"", 0, "", "", 0, f->number};
            EXPECT_EQ(f->x1, X0 + 200);
            EXPECT_EQ(Text(f), "%6.1f");
            // The three places a label can start: 20 for plain dimensions, 40 for rows indented
            // under a fabrication option, 111 for a weld thickness that continues a text to its
            // left.
            for (int dx : {20, 40, 111})
                if (const ViewAreaItem *t = Text_At(X0 + dx, f->y1)) {
                    r.label = Text(t);
                    r.label_dx = dx;
                }
            if (const ViewAreaItem *t = Text_At(X0 + 165, f->y1))
                r.symbol = Text(t);
            // Subscripts stand two units lower than their symbol, at 171 or 173 depending on the
            // symbol's width. Searching at y1 + 2 keeps them apart from texts on the row's own
            // line.
            for (int dx : {171, 173})
                if (const ViewAreaItem *t = Text_At(X0 + dx, f->y1 + 2)) {
                    r.sub = Text(t);
                    r.sub_dx = dx;
                    EXPECT_EQ(t->font, 4098);
                }
            const ViewAreaItem *mm = Text_At(X0 + 265, f->y1);
            EXPECT_TRUE(mm && Text(mm) == "mm") << r.label;
            rows.push_back(r);
        }
        return rows;
    }
    // Screen position of a content point of the area.
    int Sx(int x) const { return 20 + x - View_Area_Slot(a)->origin_x; }
    // 20 and 40 are the area's corner from SetUp, and subtracting the origin keeps the click on
    // target when the area is scrolled. With an origin of 0 the content point y = 30 lies at
    // screen y = 70.
    int Sy(int yy) const { return 40 + yy - View_Area_Slot(a)->origin_y; }
    // One click handed to the area.
    int Click(int x, int yy)
    {
        // The click is queued first, then the sheet loop consumes it and returns because of the
        // escape area, and last the view area acts on it. The result is that of Edit_View_Area,
        // which the tests expect to be 1 when an option or button was hit.
        Host_Script_Click(Sx(x), Sy(yy));
        EXPECT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
        return Edit_View_Area(a);
    }
    std::vector<std::string> Message_Lines(int index) const
    {
        // A missing message gives an empty list, so a test has to check the count before it
        // indexes a line.
        const HostMessage *m = Host_Get_Message(index);
        return m ? testutil::Lines_Of(m->text) : std::vector<std::string>{};
    }
};

// --- rows by type ---

struct RowCase {
    // The allowed list carries its own -1 terminator, since its data pointer goes straight to the
    // block. The separate flag asks for the parts one by one instead of one value for equal parts.
    const char *what;
    std::vector<int> allowed;
    int separate, application, rolled;
    std::vector<Expected> rows;
};

TEST_F(ProfileBlockTest, ParametrisedRowsByType)
{
    using S = SteelProfile;
    // Indented by 40 because the radius row belongs to the rolled option above it. The second
    // radius shares that place but shows no label, hence its empty text and offset 0.
    const Expected radius{"Ausrundungsradius", 40, "r", "", 0, &S::r};
    const Expected radius2{"", 0, "r", "2", 171, &S::r2};
    const std::vector<RowCase> cases = {
        {"rolled I, asked once", {4, -1}, 0, 150, 1,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Flanschbreite", 20, "b", "f", 173, &S::b_fo}, {"Flanschdicke", 20, "t", "f", 171, &S::t_fo}, radius}},
        {"welded I in parts", {4, -1}, 1, 150, 0,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Flanschbreite oben", 20, "b", "fo", 173, &S::b_fo}, {"Flanschdicke oben", 20, "t", "fo", 171, &S::t_fo},
          {"Flanschbreite unten", 20, "b", "fu", 173, &S::b_fu}, {"Flanschdicke unten", 20, "t", "fu", 171, &S::t_fu},
          {": Dicke", 111, "a", "o", 173, &S::a_o}, {": Dicke", 111, "a", "u", 173, &S::a_u}}},
        {"welded tee", {11, -1}, 1, 150, 0,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Flanschbreite", 20, "b", "f", 173, &S::b_fo}, {"Flanschdicke", 20, "t", "f", 171, &S::t_fo},
          {": Dicke", 111, "a", "", 0, &S::a_o}}},
        {"rolled angle", {3, -1}, 0, 150, 1,
         {{"Schenkellänge 1", 20, "l", "1", 171, &S::h}, {"Schenkeldicke", 20, "t", "", 0, &S::t_w},
          {"Schenkellänge 2", 20, "l", "2", 171, &S::b_fo}, radius, radius2}},
        {"angle in parts", {3, -1}, 1, 150, 1,
         {{"Schenkellänge 1", 20, "l", "1", 171, &S::h}, {"Schenkeldicke 1", 20, "t", "1", 171, &S::t_w},
          {"Schenkellänge 2", 20, "l", "2", 171, &S::b_fo}, {"Schenkeldicke 2", 20, "t", "2", 171, &S::t_fo},
          radius, radius2}},
        {"welded channel has no welds", {12, -1}, 0, 150, 0,
         {{"Steghöhe", 20, "h", "", 0, &S::h}, {"Schenkellängen", 20, "l", "", 0, &S::b_fo},
          {"Blechdicke", 20, "t", "", 0, &S::t_fo}}},
        {"channel in parts", {6, -1}, 1, 150, 1,
         {{"Steghöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Schenkellängen", 20, "l", "", 0, &S::b_fo}, {"Schenkeldicken", 20, "t", "f", 171, &S::t_fo}, radius,
          radius2}},
        {"Z", {14, -1}, 0, 150, 1,
         {{"Steghöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Flanschbreite", 20, "b", "", 0, &S::b_fo}, {"Flanschdicken", 20, "t", "f", 171, &S::t_fo}, radius,
          radius2}},
        {"tube", {9, -1}, 0, 150, 1,
         {{"Durchmesser", 20, "d", "", 0, &S::h}, {"Wanddicke", 20, "t", "", 0, &S::t_w}}},
        {"rectangular hollow in parts", {8, -1}, 1, 150, 1,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Profilbreite", 20, "b", "", 0, &S::b_fo},
          {"Flanschdicke", 20, "t", "f", 171, &S::t_fo}, {"Stegdicke", 20, "t", "w", 171, &S::t_w}, radius, radius2}},
        {"flat bar", {1, -1}, 0, 150, 1, {{"Höhe", 20, "h", "", 0, &S::h}, {"Dicke", 20, "t", "", 0, &S::t_w}}},
        {"round bar", {2, -1}, 0, 150, 1, {{"Durchmesser", 20, "d", "", 0, &S::h}}},
        {"box girder in parts under 180", {16, -1}, 1, 180, 0,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Flanschbreite oben", 20, "b", "fo", 173, &S::b_fo}, {"Überstand oben", 20, "b", "üo", 173, &S::b_uo},
          {"Flanschdicke oben", 20, "t", "fo", 171, &S::t_fo}, {"Flanschbreite unten", 20, "b", "fu", 173, &S::b_fu},
          {"Überstand unten", 20, "b", "üu", 173, &S::b_uu}, {"Flanschdicke unten", 20, "t", "fu", 171, &S::t_fu}}},
        {"box girder in parts elsewhere", {16, -1}, 1, 150, 0,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Stegdicke", 20, "t", "w", 171, &S::t_w},
          {"Flanschbreite oben", 20, "b", "fo", 173, &S::b_fo}, {"Flanschbreite unten", 20, "b", "fu", 173, &S::b_fu},
          {"Überstand", 20, "b", "ü", 173, &S::b_uo}, {"Flanschdicke", 20, "t", "f", 171, &S::t_fo}}},
        {"trapezoid", {17, -1}, 0, 150, 0,
         {{"Profilhöhe", 20, "h", "", 0, &S::h}, {"Flanschbreite", 20, "b", "f", 171, &S::b_fo},
          {"Fußbreite", 20, "b", "", 0, &S::b_fu}, {"Blechdicke", 20, "t", "", 0, &S::t_fo}}},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Profile(&p);
        // The start type must differ from the allowed one, or the check after Layout would pass
        // even if nothing had been replaced. The tube case therefore starts as an I-section, the
        // others as a tube.
        p.type = PROFILE_TUBE == c.allowed[0] ? PROFILE_I : PROFILE_TUBE; // replaced by the one allowed type
        p.rolled = c.rolled;
        // Set before Layout because the rows can depend on it: under 180 the box girder in parts
        // has its own overhang and flange thickness for top and bottom, elsewhere one row of each
        // serves both.
        Host_Set_Application_Number(c.application);
        (void)Layout(c.allowed.data(), c.separate);
        EXPECT_EQ(p.type, c.allowed[0]);
        EXPECT_EQ(Items(VA_CHOICE_LIST).size(), 0u); // one type: no list
        // With a single allowed type the replacement is silent. With two allowed types the same
        // situation brings up the type message, as a later test shows.
        EXPECT_EQ(Host_Message_Count(), 0);
        std::vector<Row> rows = Rows();
        // Must stop the test on a mismatch, because the loop indexes the expected rows by the
        // position of the found ones.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); i++) {
            const Expected &e = c.rows[i];
            EXPECT_EQ(rows[i].label, e.label) << i;
            EXPECT_EQ(rows[i].label_dx, e.label ? e.label_dx : 0) << i;
            EXPECT_EQ(rows[i].symbol, e.symbol) << i;
            EXPECT_EQ(rows[i].sub, e.sub) << i;
            EXPECT_EQ(rows[i].sub_dx, e.sub_dx) << i;
            // Compares addresses, not values: after a reset several dimensions can be equal, and a
            // row bound to the wrong member would otherwise go unnoticed.
            EXPECT_EQ(rows[i].field, &(p.*e.field)) << i;
        }
        // The pale green band with the caption of the type above the rows.
        ASSERT_EQ(Items(VA_FILLED_RECT).size(), 1u);
        // The caption is looked for 5 units in from the band's left edge and 8 below its top. Its
        // wording is not checked here, just its presence and font.
        const ViewAreaItem *band = Items(VA_FILLED_RECT)[0];
        EXPECT_EQ(band->colour, Screen_Palette.pale_sage);
        EXPECT_EQ(band->x1, X0 + 20);
        EXPECT_EQ(band->x2, X0 + 175);
        const ViewAreaItem *caption = Text_At(X0 + 25, band->y1 + 8);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->font, 4098);
    }
}

TEST_F(ProfileBlockTest, RowPositionsAndTheSourceOptions)
{
    const int allowed[] = {4, -1};
    p.rolled = 1;
    (void)Layout(allowed);
    // Source options at x + 20: the library one an option step above the other.
    const ViewAreaItem *lib = Find(VA_OPTION, "Profil aus Profilmanager");
    const ViewAreaItem *par = Find(VA_OPTION, "parametrisiertes Stahlprofil");
    // Both pointers must exist before they are followed below, so this ends the test instead of
    // merely recording a failure.
    ASSERT_TRUE(lib && par);
    EXPECT_EQ(lib->x1, X0 + 20);
    EXPECT_EQ(lib->y1, Y0);
    EXPECT_EQ(lib->param, 1);
    EXPECT_EQ(par->y1, Y0 + OPTION);
    EXPECT_EQ(par->param, 0);
    EXPECT_EQ(lib->value, &p.source);
    // Band: one row step down from the options, back by row step - 14.
    const int band_y = Y0 + OPTION + ROW - (ROW - 14);
    EXPECT_EQ(Items(VA_FILLED_RECT)[0]->y1, band_y - 8);
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // With the steps used here band_y is 30 + 16 + 20 - 6 = 60, so the band starts at 52 and the
    // first row at 76. The flange thickness then lies at 136, the rolled option at 156, the radius
    // at 172, the welded option at 192, and the block ends at 208.
    const int first = band_y + OPTION;
    EXPECT_EQ(Find(VA_TEXT, "Profilhöhe")->y1, first);
    EXPECT_EQ(Find(VA_TEXT, "Flanschdicke")->y1, first + 3 * ROW);
    // Fabrication: "gewalztes Profil", the radius row, "geschweißtes Profil".
    const ViewAreaItem *rolled = Find(VA_OPTION, "gewalztes Profil");
    const ViewAreaItem *welded = Find(VA_OPTION, "geschweißtes Profil");
    ASSERT_TRUE(rolled && welded);
    EXPECT_EQ(rolled->x1, X0 + 40);
    EXPECT_EQ(rolled->y1, first + 4 * ROW);
    // The radius follows its option by the smaller option step, not by a row step, and pushes the
    // welded option down by one row.
    EXPECT_EQ(Find(VA_TEXT, "Ausrundungsradius")->y1, first + 4 * ROW + OPTION);
    EXPECT_EQ(welded->y1, first + 5 * ROW + OPTION);
    EXPECT_EQ(y, first + 5 * ROW + 2 * OPTION);
    // Units in grey 160, labels black.
    EXPECT_EQ(Text_At(X0 + 265, first)->colour, Screen_Palette.grey_160);
    EXPECT_EQ(Find(VA_TEXT, "Profilhöhe")->colour, Screen_Palette.black);
    // The name of a parametrised profile is 39 blanks.
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
}

// Values asked once are copied to their twins; a parametrised I-section's
// section values are those of its plates and fillets.
TEST_F(ProfileBlockTest, ValuesAskedOnceAreCopiedAndTheSectionComputed)
{
    const int i_only[] = {4, -1};
    p.rolled = 1;
    p.h = 300.0;
    p.t_w = 7.1;
    p.b_fo = 150.0;
    p.t_fo = 10.7;
    p.r = 15.0;
    // A value an I-section does not use. The block sets it to 0, so a radius left over from
    // another type cannot enter the section values.
    p.r2 = 4.0;
    EXPECT_EQ(Layout(i_only), CHECK_PASSED);
    EXPECT_EQ(p.b_fu, 150.0);
    EXPECT_EQ(p.t_fu, 10.7);
    EXPECT_EQ(p.r2, 0.0);
    // 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r^2 = 3210 + 1978.06 + 193.14 mm²
    EXPECT_NEAR(p.A, 5381.2, 0.1);
    // The section table's IPE 300: A 53.81 cm², I_y 8356 cm⁴.
    EXPECT_NEAR(p.I_y, 8356e4, 0.002 * 8356e4);

    // A welded I asked once: the bottom weld follows the top one; the butt
    // weld stores 2.
    p.rolled = 0;
    p.a_o = 5.0;
    (void)Layout(i_only);
    EXPECT_EQ(p.a_u, 5.0);
    const ViewAreaItem *butt = Find(VA_OPTION, "Stumpfnaht");
    ASSERT_NE(butt, nullptr);
    // Aims 20 units to the right of the option's start so that the click falls inside it. It sets
    // the top weld; the bottom weld is looked at after the next Layout, because the copying is
    // part of laying out the block.
    EXPECT_EQ(Click(butt->x1 + 20, butt->y1), 1);
    EXPECT_EQ(p.full_pen_o, 2);
    (void)Layout(i_only);
    EXPECT_EQ(p.full_pen_u, 2);
    // A butt weld has no throat to enter, so the thickness row gives way to this text.
    EXPECT_NE(Find(VA_TEXT, " (durchgeschweißt)"), nullptr);
    EXPECT_EQ(Find(VA_TEXT, ": Dicke"), nullptr);

    // Pairs the member that is asked for with the twin that must follow it. Which one leads
    // depends on the type: the angle copies web to flange thickness, while channel 12, the
    // rectangular hollow section and the trapezoid copy flange to web.
    struct Copy {
        int type;
        double SteelProfile::*from, SteelProfile::*to;
    };
    for (const Copy &c : {Copy{3, &SteelProfile::t_w, &SteelProfile::t_fo},
                          Copy{12, &SteelProfile::t_fo, &SteelProfile::t_w},
                          Copy{8, &SteelProfile::t_fo, &SteelProfile::t_w},
                          Copy{17, &SteelProfile::t_fo, &SteelProfile::t_w},
                          Copy{16, &SteelProfile::b_uo, &SteelProfile::b_uu},
                          Copy{16, &SteelProfile::t_fo, &SteelProfile::t_fu}}) {
        Reset_Profile(&p);
        const int one[] = {c.type, -1};
        // 12.5 is exact in binary, so the copied value can be compared for equality.
        p.*c.from = 12.5;
        (void)Layout(one);
        EXPECT_EQ(p.*c.to, 12.5) << c.type;
    }
}

TEST_F(ProfileBlockTest, HollowSectionsAskHotOrCold)
{
    for (int type : {8, 9}) {
        Reset_Profile(&p);
        const int one[] = {type, -1};
        (void)Layout(one);
        const ViewAreaItem *cold = Find(VA_OPTION, "kaltgefertigt");
        const ViewAreaItem *hot = Find(VA_OPTION, "warmgefertigt");
        ASSERT_TRUE(cold && hot) << type;
        EXPECT_EQ(cold->x1, X0 + 40);
        EXPECT_EQ(hot->x1, X0 + 160);
        EXPECT_EQ(cold->y1, hot->y1);
        EXPECT_EQ(cold->param, 0);
        EXPECT_EQ(hot->param, 1);
        EXPECT_EQ(hot->value, &p.hot_finished);
        // A row step after the end of the dimension rows.
        int last = 0;
        // Finds the lowest dimension row above the pair of options. Fields below the pair are
        // skipped, as they would put the reference point beyond the options themselves.
        for (ViewAreaItem *it : Items(VA_NUMBER_FIELD))
            if (it->y1 < cold->y1)
                last = std::max(last, it->y1);
        EXPECT_EQ(cold->y1, last + 2 * ROW) << type;
        // The tube offers hot or cold finishing but no choice between rolled and welded; the
        // rectangular hollow section offers both.
        EXPECT_EQ(Find(VA_OPTION, "gewalztes Profil") != nullptr, type == 8) << type;
    }
}

TEST_F(ProfileBlockTest, MaterialRowsFollowTheBlock)
{
    const int i_only[] = {4, -1};
    for (int source : {PROFILE_SOURCE_PARAMETRIC, PROFILE_SOURCE_LIBRARY}) {
        SCOPED_TRACE(source);
        p.source = source;
        flags = 0;
        (void)Layout(i_only);
        EXPECT_EQ(Find(VA_TEXT, "Stahlsorte"), nullptr);
        // The end of the block without material rows is the reference for the second layout. For a
        // parametrised profile the grade then starts at end + 20 - 16 = end + 4, for a library
        // profile exactly at end.
        const int end = y;
        flags = PROFILE_INPUT_MATERIAL;
        (void)Layout(i_only);
        const ViewAreaItem *grade = Find(VA_TEXT, "Stahlsorte");
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(grade->x1, X0);
        // Below a parametrised profile the gap of a row instead of an option.
        EXPECT_EQ(grade->y1, source == PROFILE_SOURCE_PARAMETRIC ? end + ROW - OPTION : end);
        EXPECT_GT(y, grade->y1);
    }
    // The E and beta_w rows (shown with user values) by the flags.
    p.material.user_values = 1;
    // The two extra rows need their own flag as well as user values. The first case has user
    // values but just the basic flag, and shows neither row.
    struct Case {
        unsigned flags;
        bool e, beta;
    };
    for (const Case &c : {Case{PROFILE_INPUT_MATERIAL, false, false},
                          Case{PROFILE_INPUT_MATERIAL | PROFILE_INPUT_ELASTICITY, true, false},
                          Case{PROFILE_INPUT_MATERIAL | PROFILE_INPUT_CORRELATION, false, true}}) {
        flags = c.flags;
        (void)Layout(i_only);
        EXPECT_EQ(Find(VA_TEXT, "E-Modul") != nullptr, c.e) << c.flags;
        EXPECT_EQ(Find(VA_TEXT, "Korrelationsbeiwert") != nullptr, c.beta) << c.flags;
    }
}

// --- the type list ---

TEST_F(ProfileBlockTest, TypeListColoursByApplication)
{
    // Entry 0 allows every type, so no entry turns red in the first part and the colours depend on
    // the application alone.
    const int all[] = {0, -1};
    const ScreenPalette &c = Screen_Palette;
    // The two colour columns stand for groups of types: 3, 6, 11, 12 and 15 share the first, 8, 9
    // and 14 the second. Application 160 is the case that tells the groups apart, with black for
    // one and brown for the other.
    struct Case {
        int application, count;
        int angle_like, hollow_like;
    };
    for (const Case &k : {Case{150, 16, c.brown, c.brown}, Case{160, 18, c.black, c.brown},
                          Case{156, 16, c.black, c.black}, Case{180, 18, c.brown, c.brown}}) {
        SCOPED_TRACE(k.application);
        Host_Set_Application_Number(k.application);
        p.type = PROFILE_I;
        (void)Layout(all);
        ASSERT_EQ(Items(VA_CHOICE_LIST).size(), 1u);
        const ViewAreaItem *list = Items(VA_CHOICE_LIST)[0];
        // The number of types offered: 16 ends with type 15, 18 adds the types 16 and 17. Their
        // colours are filled in either way, which is why the loop below can look at entries 16 and
        // 17 in the short list too.
        EXPECT_EQ(list->aux, k.count);
        EXPECT_EQ(list->x1, X0 + 165);
        EXPECT_EQ(list->value, &p.type);
        EXPECT_EQ(Text_At(X0 + 20, list->y1)->text, std::string("Profilklasse"));
        const ChoiceListEntry *e = list->entries;
        // Entry texts are padded with blanks to ten characters, so the comparison includes the
        // trailing blanks.
        EXPECT_STREQ(e[0].text, "Default   ");
        EXPECT_STREQ(e[15].text, "½I-Profil ");
        EXPECT_EQ(e[0].colour, c.blue);
        for (int v : {1, 2, 16, 17})
            EXPECT_EQ(e[v].colour, c.green) << v;
        for (int v : {4, 5, 7, 10, 13})
            EXPECT_EQ(e[v].colour, c.black) << v;
        for (int v : {3, 6, 11, 12, 15})
            EXPECT_EQ(e[v].colour, k.angle_like) << v;
        for (int v : {8, 9, 14})
            EXPECT_EQ(e[v].colour, k.hollow_like) << v;
        // The I-section keeps its type and shows its rows (four plates and
        // the weld) without a band.
        EXPECT_EQ(p.type, PROFILE_I);
        EXPECT_EQ(Rows().size(), 5u);
        EXPECT_EQ(Items(VA_FILLED_RECT).size(), 0u);
    }
    // Types outside the set are red; Default stays blue.
    Host_Set_Application_Number(150);
    const int some[] = {4, 3, -1};
    (void)Layout(some);
    // Allowed types keep the colour they have under this application, black for 4 and brown for 3;
    // being listed does not give them a colour of their own.
    const ChoiceListEntry *e = Items(VA_CHOICE_LIST)[0]->entries;
    EXPECT_EQ(e[0].colour, c.blue);
    EXPECT_EQ(e[4].colour, c.black);
    EXPECT_EQ(e[3].colour, c.brown);
    for (int v : {1, 2, 5, 8, 9, 16, 17})
        EXPECT_EQ(e[v].colour, c.red) << v;
}

// Under a short list a box girder falls back to Default: a band without
// caption, no dimension rows, the weld throat row of type 0.
TEST_F(ProfileBlockTest, ShortListResetsBoxGirderToDefault)
{
    const int all[] = {0, -1};
    Host_Set_Application_Number(150);
    p.type = PROFILE_BOX;
    (void)Layout(all);
    // Application 150 offers 16 types, numbered 0 to 15, so the box girder's 16 has no entry to
    // select. No message follows because the list of allowed types itself, with its entry 0,
    // excludes nothing. The 18 entries of application 160 include it.
    EXPECT_EQ(p.type, PROFILE_DEFAULT);
    EXPECT_EQ(Host_Message_Count(), 0);
    ASSERT_EQ(Items(VA_FILLED_RECT).size(), 1u);
    const ViewAreaItem *band = Items(VA_FILLED_RECT)[0];
    EXPECT_EQ(Text_At(X0 + 25, band->y1 + 8), nullptr);
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].label, "Schweißnahtdicke");
    EXPECT_EQ(rows[0].label_dx, 40);
    EXPECT_EQ(rows[0].field, &p.a_o);
    // Under application 160 the box girder stays.
    Host_Set_Application_Number(160);
    p.type = PROFILE_BOX;
    (void)Layout(all);
    EXPECT_EQ(p.type, PROFILE_BOX);
}

TEST_F(ProfileBlockTest, ParametrisedTypeOutsideTheSetIsReplacedAfterAMessage)
{
    const int some[] = {4, 3, -1};
    p.type = PROFILE_TUBE;
    (void)Layout(some);
    // The replacement is the first type in the list, not the nearest or the smallest: {4, 3} gives
    // the I-section although 3 is lower.
    EXPECT_EQ(p.type, PROFILE_I);
    ASSERT_EQ(Host_Message_Count(), 1);
    // The first line is the caption passed by Layout. The letters follow the order of the allowed
    // list, so 'I' stands before 'L'.
    EXPECT_EQ(Message_Lines(0), (std::vector<std::string>{"Träger", "Gewählter Profiltyp kann nicht berechnet werden",
                                                           "Bitte wählen Sie ein Profil des Typs", " 'I'  'L' "}));
    EXPECT_EQ(Profile_Type_Message_Shown(), 1);
    // An allowed type is kept silently.
    p.type = PROFILE_ANGLE;
    (void)Layout(some);
    EXPECT_EQ(p.type, PROFILE_ANGLE);
    // The count is still that of the earlier tube, so the second rebuild added nothing.
    EXPECT_EQ(Host_Message_Count(), 1);
}

TEST_F(ProfileBlockTest, NotEditableGreysAndDisablesEverything)
{
    const int all[] = {0, -1};
    p.type = PROFILE_I;
    p.rolled = 1;
    (void)Layout(all, 0, 0);
    for (int v = 0; v < PROFILE_TYPE_COUNT; v++)
        EXPECT_EQ(Items(VA_CHOICE_LIST)[0]->entries[v].colour, Screen_Palette.silver);
    // Being greyed shows in two ways: texts by their colour, controls by their enabled state. The
    // band is neither and is left out.
    for (ViewAreaItem *it : Items()) {
        if (it->kind == VA_TEXT) {
            EXPECT_EQ(it->colour, Screen_Palette.silver) << Text(it);
        } else if (it->kind != VA_FILLED_RECT) {
            EXPECT_FALSE(View_Area_Item_Enabled(it)) << it->kind;
        }
    }
    // Library part: the button and the name field too.
    p.source = PROFILE_SOURCE_LIBRARY;
    (void)Layout(all, 0, 0);
    // Checked before the loop, since a loop over items would also pass if the button or the name
    // field had not been laid out.
    ASSERT_EQ(Items(VA_SPRITE_BUTTON).size(), 1u);
    ASSERT_EQ(Items(VA_TEXT_FIELD).size(), 1u);
    for (ViewAreaItem *it : Items()) {
        if (it->kind != VA_TEXT && it->kind != VA_BITMAP) {
            EXPECT_FALSE(View_Area_Item_Enabled(it)) << it->kind;
        }
    }
}

// --- refused calls ---

TEST_F(ProfileBlockTest, RefusedCallsLayNothingOut)
{
    // The lists mark the limits: at least one entry before the -1, and no entry above 17. The
    // block number must lie from 0 to 9, so -1 and 10 are the first values outside.
    const int good[] = {4, -1}, empty[] = {-1}, beyond[] = {4, 18, -1};
    struct Case {
        const char *what;
        const int *allowed;
        int block;
    };
    for (const Case &c : {Case{"block -1", good, -1}, Case{"block 10", good, 10}, Case{"no list", nullptr, 0},
                          Case{"no entries", empty, 0}, Case{"entry 18", beyond, 0}}) {
        // Set again for each case to a type none of the lists names, so a replacement made before
        // the refusal would show. A refused call has to leave the position, the area and the
        // profile as they were.
        p.type = PROFILE_TUBE;
        EXPECT_EQ(Layout(c.allowed, 0, 1, c.block), CHECK_FAILED) << c.what;
        EXPECT_EQ(y, Y0) << c.what;
        EXPECT_EQ(View_Area_Slot(a)->head, nullptr) << c.what;
        EXPECT_EQ(p.type, PROFILE_TUBE) << c.what;
    }
    y = Y0;
    EXPECT_EQ(Add_Profile_Input_Block(nullptr, a, X0, &y, ROW, OPTION, 0, 1, good, 0, 0, 0, 39, 0, nullptr),
              CHECK_FAILED);
    EXPECT_EQ(Add_Profile_Input_Block(&p, a, X0, nullptr, ROW, OPTION, 0, 1, good, 0, 0, 0, 39, 0, nullptr),
              CHECK_FAILED);
    // Only the first 18 entries are read: a list without terminator is cut.
    int long_list[20];
    // The two entries beyond the limit hold 99, which would be refused like the 18 above if it
    // were read. That the block is laid out shows that reading stops after 18 entries; block 9 is
    // at the same time the highest number accepted.
    for (int i = 0; i < 20; i++)
        long_list[i] = i < 18 ? 4 : 99;
    (void)Layout(long_list, 0, 1, 9);
    EXPECT_GT(y, Y0);
    EXPECT_EQ(p.type, PROFILE_I);
}

// --- the type message ---

TEST_F(ProfileBlockTest, TypeMessageLettersLine)
{
    struct Case {
        std::vector<int> list;
        int flag;
        std::vector<std::string> lines;
    };
    const std::string all = " 'I'  'H'  'D'  'S'  'W'  'L'  'U'  'C'  'T'  'I/2'  'Kreisrohr'  'Rechteckrohr'  'Z' ";
    // Flag 1 speaks of a type missing in the library, flag 0 of one that cannot be calculated.
    // Types 1, 2, 16 and 17 get a line of their own under flag 0 and are left out under flag 1, so
    // {17, 2} with flag 1 ends in an empty letters line.
    const std::vector<Case> cases = {
        {{4, 3, 11, 8, 9}, 1,
         {"Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.", "Bitte wählen Sie ein Profil des Typs",
          " 'I'  'L'  'T'  'Rechteckrohr'  'Kreisrohr' "}},
        {{9, 8, 1, 16}, 0,
         {"Gewählter Profiltyp kann nicht berechnet werden", "Bitte wählen Sie ein Profil des Typs", " 'Flachstahl' ",
          " 'Hohlkasten' ", " 'Kreisrohr'  'Rechteckrohr' "}},
        {{0}, 0,
         {"Gewählter Profiltyp kann nicht berechnet werden", "Bitte wählen Sie ein Profil des Typs", " 'Flachstahl' ",
          " 'Rundstahl' ", " 'Hohlkasten' ", " 'Trapezprofil' ", all}},
        {{17, 2}, 1, {"Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.",
                      "Bitte wählen Sie ein Profil des Typs", ""}},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        // Alternates between a null and an empty caption; either way no caption line may appear,
        // not even a blank one.
        Show_Profile_Type_Message((int)cases[i].list.size(), cases[i].list.data(), cases[i].flag, i % 2 ? "" : nullptr);
        std::string joined;
        for (const std::string &line : cases[i].lines)
            joined += (joined.empty() ? "" : "\n") + line;
        ASSERT_NE(Host_Get_Message((int)i), nullptr);
        EXPECT_EQ(std::string(Host_Get_Message((int)i)->text), joined) << i;
    }
    // Every entry the block allows fits the letters line: 18 entries 0.
    const std::vector<int> zeros(18, 0);
    // An entry 0 adds the letters of all families each time, without removing repeats. Eighteen of
    // them make 18 x 86 = 1548 characters, the longest letters line an accepted list can produce.
    // Flag 1 keeps the single-line types out, which leaves four lines with the caption.
    Show_Profile_Type_Message(18, zeros.data(), 1, "Stütze");
    std::vector<std::string> lines = Message_Lines((int)cases.size());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Stütze");
    EXPECT_EQ(all.size(), 86u);
    std::string expected;
    for (int i = 0; i < 18; i++)
        expected += all;
    EXPECT_EQ(lines[3], expected);
}

TEST(ProfileManagerFilter, FamilyLettersOnceInListOrder)
{
    struct Case {
        std::vector<int> list;
        const char *filter;
    };
    // Several types share a letter, so {5, 7, 10, 13, 4} gives one D and {6, 12, 15, 11, 14} gives
    // UTZ. An entry 0 replaces what was collected before it: {3, 0, 4} yields ZKULTDR and not a
    // string starting with L.
    for (const Case &c : {Case{{}, ""}, Case{{4, 3, 11, 8, 9}, "DLTRK"}, Case{{3, 0, 4}, "ZKULTDR"},
                          Case{{5, 7, 10, 13, 4}, "D"}, Case{{6, 12, 15, 11, 14}, "UTZ"}, Case{{1, 2, 16, 17}, ""},
                          Case{{16, 9, 1, 3}, "KL"}}) {
        // Seven family letters and the terminator just fill the eight bytes. The old content
        // proves that a list without library families still writes an empty string.
        char out[8] = "junk";
        Build_Profile_Manager_Filter((int)c.list.size(), c.list.data(), out);
        EXPECT_STREQ(out, c.filter);
    }
}

// --- the library part with the profile manager ---

// A stand-in profile manager in EXEC (the newer one when database is set)
// and TEMP for its answer.
struct ManagerTest : ProfileBlockTest {
    // The guards are pointers because they may be created no earlier than Prepare, when the
    // directories exist and the base fixture has already unset EXEC.
    TempDir exec{"prmgr"}, temp{"prtmp"};
    EnvGuard *exec_env = nullptr, *temp_env = nullptr, *seconds = nullptr;
    void Prepare() override
    {
        exec_env = new EnvGuard("EXEC", exec.path.c_str());
        temp_env = new EnvGuard("TEMP", temp.path.c_str());
        seconds = new EnvGuard("PROF_MANAGER_SECONDS", "0.05");
        // This program in EXEC is what makes the block set p.database to 1. The base fixture,
        // without EXEC, gets 0 and an editable name field.
        Install("Palvenor.exe");
    }
    void TearDown() override
    {
        // A manager still running uses the two directories and the environment, so it has to end
        // before the guards go. They are deleted in reverse order of creation, and the sheets are
        // closed last.
        Host_Wait_All_Tools();
        delete seconds;
        delete temp_env;
        delete exec_env;
        ProfileBlockTest::TearDown();
    }
    void Install(const char *program)
    {
        // Copies the manager script under the program's name. A file written with fopen is not
        // executable, so the mode is set afterwards; without it the manager could not be started.
        std::string script = testutil::File_Text(testutil::Fixture_Path("prof/manager.sh"));
        ASSERT_FALSE(script.empty());
        FILE *f = std::fopen(exec.File(program).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(script.data(), 1, script.size(), f);
        std::fclose(f);
        chmod(exec.File(program).c_str(), 0755);
    }
    std::vector<std::string> Args() const { return testutil::Lines_Of(testutil::File_Text(temp.File("manager-args"))); }
    // Presses the manager button of the laid-out block.
    void Press_Manager_Button()
    {
        // Pressing is just the first half: the tests call Layout again before they look at the
        // profile, as a page would rebuild itself after a click.
        ASSERT_EQ(Items(VA_SPRITE_BUTTON).size(), 1u);
        const ViewAreaItem *b = Items(VA_SPRITE_BUTTON)[0];
        EXPECT_EQ(Click(b->x1 + 25, b->y1 + 12), 1);
    }
};

TEST_F(ManagerTest, PickedProfileArrivesAndWrongFamilyIsRefused)
{
    const int allowed[] = {4, 3, 11, 8, 9, -1};
    p.source = PROFILE_SOURCE_LIBRARY;
    ASSERT_EQ(Layout(allowed), CHECK_PASSED);
    EXPECT_EQ(p.database, 1);
    // The picture and the button beside it.
    const ViewAreaItem *pic = Find(VA_BITMAP, "bmp_t\\Prof_ManagerS.bmp");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->x1, X0 + 20);
    EXPECT_EQ(pic->x2, X0 + 75);
    EXPECT_EQ(pic->y2 - pic->y1, 48);
    const ViewAreaItem *button = Items(VA_SPRITE_BUTTON)[0];
    EXPECT_EQ(button->x1, X0 + 80);
    EXPECT_EQ(button->y1, pic->y1 + 12);
    EXPECT_EQ(Text(button), "bmp_t\\but_options.bmp");
    EXPECT_STREQ(button->text2, "Profilmanager aufrufen");
    // The name field is never editable with the database.
    const ViewAreaItem *name = Items(VA_TEXT_FIELD)[0];
    EXPECT_EQ(name->x1, X0 + 80);
    EXPECT_FALSE(View_Area_Item_Enabled(name));
    EXPECT_EQ(Text_At(X0, name->y1)->text, std::string("Profilname"));

    {
        // The choice is handed to the script through the environment, so the guard must last until
        // the button has been pressed and the block rebuilt. The scope then ends it before the
        // next choice is set.
        EnvGuard choice("PROF_MANAGER_CHOICE", "IPE 300");
        Press_Manager_Button();
        ASSERT_EQ(Layout(allowed), CHECK_PASSED);
    }
    // No DEFAULT argument yet, as the profile had no name when the button was pressed. The filter
    // follows the allowed list: 4 gives D, 3 L, 11 T, 8 R and 9 K.
    EXPECT_EQ(Args(), (std::vector<std::string>{"TRANSFER", "FILTER=DLTRK"}));
    EXPECT_EQ(p.type, PROFILE_I);
    // Compares seven characters because the name is padded with blanks to its full length.
    EXPECT_EQ(std::string(p.name, 7), "IPE 300");
    EXPECT_EQ(p.h, 300.0);
    EXPECT_NEAR(p.t_fo, 10.7, 1e-9);
    // Section values recomputed from the plates and fillets of IPE 300
    // (h 300, b 150, t_w 7.1, t_f 10.7, r 15): 5381.2 mm², table 53.81 cm².
    EXPECT_NEAR(p.A, 5381.2, 0.5);
    EXPECT_EQ(Host_Message_Count(), 0);

    // A channel is not allowed: the message lists the allowed families and
    // the profile stays the IPE 300.
    {
        EnvGuard choice("PROF_MANAGER_CHOICE", "UPN 200");
        Press_Manager_Button();
        (void)Layout(allowed);
    }
    // The current name now goes along as the default, with its blank written as ~ so that it stays
    // one argument.
    EXPECT_EQ(Args(), (std::vector<std::string>{"TRANSFER", "DEFAULT=IPE~300", "FILTER=DLTRK"}));
    ASSERT_EQ(Host_Message_Count(), 1);
    std::vector<std::string> lines = Message_Lines(0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Träger");
    EXPECT_EQ(lines[1], "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.");
    EXPECT_EQ(lines[3], " 'I'  'L'  'T'  'Rechteckrohr'  'Kreisrohr' ");
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_EQ(std::string(p.name, 7), "IPE 300");
    // The next rebuilds say nothing more.
    (void)Layout(allowed);
    EXPECT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(std::string(p.name, 7), "IPE 300");

    // A cancelled manager tests the profile's name again.
    {
        EnvGuard cancel("PROF_MANAGER_CHOICE", nullptr);
        Press_Manager_Button();
        (void)Layout(allowed);
    }
    // Three presses, three starts: the rebuilds in between must not start the manager by
    // themselves.
    EXPECT_EQ(Host_Spawn_Count(), 3);
    EXPECT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_EQ(std::string(p.name, 7), "IPE 300");
}

// Every type allowed: the filter of all families, and an entry 0 takes the
// type of the name without changing the caller's list.
TEST_F(ManagerTest, EntryZeroTakesTheTypeOfTheName)
{
    // Deliberately not const: the last checks look at this entry again to show that the type taken
    // from the name was not written back into the caller's list.
    int allowed[] = {0, -1};
    p.source = PROFILE_SOURCE_LIBRARY;
    (void)Layout(allowed);
    {
        EnvGuard choice("PROF_MANAGER_CHOICE", "UPN 200");
        Press_Manager_Button();
        (void)Layout(allowed);
    }
    EXPECT_EQ(Args(), (std::vector<std::string>{"TRANSFER", "FILTER=ZKULTDR"}));
    EXPECT_EQ(p.type, PROFILE_U);
    EXPECT_EQ(p.h, 200.0);
    EXPECT_EQ(allowed[0], 0);
    EXPECT_EQ(Host_Message_Count(), 0);
}

// A library name of a family outside the set, as read from a file: one
// message, the name compacted, the profile not filled.
TEST_F(ProfileBlockTest, LibraryNameOfTheWrongFamily)
{
    const int only_angles[] = {3, -1};
    p.source = PROFILE_SOURCE_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%-39s", "UPN 200");
    (void)Layout(only_angles);
    EXPECT_EQ(p.database, 0); // no newer manager: the rolled-profile table
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(Message_Lines(0)[1], "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.");
    EXPECT_EQ(Message_Lines(0).back(), " 'L' ");
    // Six letters and 33 blanks keep the length at 39 after the inner blank is removed.
    EXPECT_EQ(std::string(p.name), "UPN200" + std::string(33, ' '));
    EXPECT_EQ(p.h, 0.0);
    (void)Layout(only_angles);
    // The same wrong name is still in the profile, yet a rebuild must not repeat the message, or a
    // page would show it again after each click.
    EXPECT_EQ(Host_Message_Count(), 1);
    // Without the database the name field is editable, limited as asked.
    (void)Layout(only_angles, 0, 1, 0, 0, 12);
    const ViewAreaItem *name = Items(VA_TEXT_FIELD)[0];
    EXPECT_TRUE(View_Area_Item_Enabled(name));
    // For a text field y2 holds the greatest input length, here the 12 passed to Layout, not a
    // coordinate.
    EXPECT_EQ(name->y2, 12);
}

TEST_F(ManagerTest, LayoutOnePutsThePictureBesideTheOptions)
{
    const int only_i[] = {4, -1};
    p.source = PROFILE_SOURCE_LIBRARY;
    for (int length : {26, 39}) {
        (void)Layout(only_i, 0, 1, 0, 1, length);
        // The shorter name length moves the picture and the button 35 units to the left. The
        // picture's width stays at 55 in both cases: 185 to 240 or 220 to 275, counted from X0.
        const int bx = length == 26 ? 185 : 220, bx0 = length == 26 ? 165 : 200;
        const ViewAreaItem *caption = Find(VA_TEXT, "I-Profil");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->x1, X0 + bx);
        EXPECT_EQ(caption->y1, Y0 - ROW);
        const ViewAreaItem *pic = Items(VA_BITMAP)[0];
        EXPECT_EQ(pic->x1, X0 + bx);
        EXPECT_EQ(pic->y1, Y0 - ROW + 5);
        EXPECT_EQ(pic->x2, X0 + bx0 + 75);
        EXPECT_EQ(Items(VA_SPRITE_BUTTON)[0]->x1, X0 + bx0 + 80);
        // The name row: below the picture, never above the options' end.
        const int name_y = std::max(Y0 - ROW + 5 + 48 + OPTION, Y0 + OPTION + ROW);
        // With these steps the picture decides: 30 - 20 + 5 + 48 + 16 = 79 against 30 + 16 + 20 =
        // 66 for the end of the options. The block then ends a row lower, at 99.
        EXPECT_EQ(Items(VA_TEXT_FIELD)[0]->y1, name_y);
        EXPECT_EQ(y, name_y + ROW);
    }
}

// --- refused dimensions ---

TEST_F(ProfileBlockTest, NegativeOrNonFiniteDimensionIsRefusedWithTheRowsMessage)
{
    const int i_only[] = {4, -1};
    p.h = 300.0;
    p.t_w = 7.1;
    (void)Layout(i_only, 1);
    struct Case {
        double SteelProfile::*field;
        const char *typed, *row;
        double kept;
    };
    for (const Case &c : {Case{&SteelProfile::h, "-20", "Profilhöhe", 300.0},
                          Case{&SteelProfile::t_w, "-0.5", "Stegdicke", 7.1}}) {
        // Empties the list so that the count and index 0 below belong to this case alone.
        Host_Clear_Messages();
        const ViewAreaItem *f = nullptr;
        // Looks the field up by the member it edits, so the test does not depend on the row order.
        for (ViewAreaItem *it : Items(VA_NUMBER_FIELD))
            if (it->number == &(p.*c.field))
                f = it;
        ASSERT_NE(f, nullptr);
        // The click and all keys are queued before the sheet loop runs; Edit_Prop_Sheet then
        // returns at the click, and Edit_View_Area works through the rest in the opened field.
        Host_Script_Click(Sx(f->x1 + 5), Sy(f->y1));
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(c.typed);
        Host_Script_Key(HOST_KEY_ENTER);
        ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
        (void)Edit_View_Area(a);
        EXPECT_EQ(p.*c.field, c.kept) << c.row;
        ASSERT_EQ(Host_Message_Count(), 1) << c.row;
        EXPECT_EQ(std::string(Host_Get_Message(0)->text),
                  std::string(c.row) + ": negative Werte sind nicht zulässig.\nDer bisherige Wert bleibt.");
    }
    // A good value is taken, and a later refusal goes back to it.
    const ViewAreaItem *f = Items(VA_NUMBER_FIELD)[0];
    Host_Clear_Messages();
    // The first field is the height. Tab accepts 450 there and moves on to the web thickness,
    // where the text nan is refused, so one run covers an accepted and a rejected value side by
    // side.
    Host_Script_Click(Sx(f->x1 + 5), Sy(f->y1));
    Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
    Host_Script_Text("450");
    Host_Script_Key(HOST_KEY_TAB);
    Host_Script_Text("nan");
    Host_Script_Key(HOST_KEY_ENTER);
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    (void)Edit_View_Area(a);
    EXPECT_EQ(p.h, 450.0);
    EXPECT_EQ(p.t_w, 7.1);
    EXPECT_GE(Host_Message_Count(), 1);
}

// --- gallery ---

TEST_F(ProfileBlockTest, GalleryOfThreeBlocks)
{
    // Closes the sheet from SetUp and defines a new one, so that the picture contains the three
    // areas below and not the fixture's own.
    Exit_Prop_Sheets();
    ASSERT_EQ(Init_Prop_Sheets(), 1);
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 1279, 719, 1, 0, "Profil", 10, 1), 0);
    const int areas[3] = {Add_View_Area_to_PS(10, 40, 420, 710, 0, 0), Add_View_Area_to_PS(430, 40, 840, 710, 0, 0),
                          Add_View_Area_to_PS(850, 40, 1270, 710, 0, 0)};
    SteelProfile rolled, welded, hollow;
    Reset_Profile(&rolled);
    rolled.source = PROFILE_SOURCE_LIBRARY;
    std::snprintf(rolled.name, sizeof rolled.name, "%-39s", "IPE300");
    Reset_Profile(&welded);
    welded.type = PROFILE_I;
    welded.h = 600;
    welded.t_w = 10;
    welded.b_fo = 300;
    welded.t_fo = 20;
    welded.b_fu = 250;
    welded.t_fu = 15;
    welded.a_o = 5;
    welded.full_pen_u = 2;
    Reset_Profile(&hollow);
    hollow.type = PROFILE_RHS;
    hollow.rolled = 1;
    hollow.h = 200;
    hollow.b_fo = 100;
    // The web thickness is not set: sides are asked once for this block, so the flange thickness
    // is copied to it.
    hollow.t_fo = 8;
    hollow.r = 12;
    hollow.r2 = 8;
    hollow.hot_finished = 1;
    const int i_only[] = {4, -1}, hollows[] = {8, 9, -1};
    struct Block {
        SteelProfile *profile;
        const int *allowed;
        int separate;
    };
    // The library profile, the parts asked separately and the hollow section with two allowed
    // types together cover the three main looks of the block. The index also serves as the block
    // number, which differs for each block on the sheet.
    const Block blocks[3] = {{&rolled, i_only, 0}, {&welded, i_only, 1}, {&hollow, hollows, 0}};
    Reset_Field_Id_Ring();
    for (int i = 0; i < 3; i++) {
        Set_View_Area_Activity(areas[i], 1);
        Clear_View_Area(areas[i]);
        int yy = 30;
        EXPECT_EQ(Add_Profile_Input_Block(blocks[i].profile, areas[i], 10, &yy, 22, 18, 0, 1, blocks[i].allowed,
                                          PROFILE_INPUT_MATERIAL, i, blocks[i].separate, 39, 0, "Träger"),
                  CHECK_PASSED)
            << i;
        Update_View_Area(areas[i]);
        Redraw_View_Area(areas[i]);
    }
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(rolled.type, PROFILE_I);
    EXPECT_NEAR(rolled.A, 5381.2, 0.5);
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    std::string png = dir + "/profile_input_blocks.png";
    // Removes a picture left by an earlier run, so that the stat below can find nothing but the
    // one just saved. The result of mkdir is ignored because the directory may already exist.
    std::remove(png.c_str());
    ASSERT_EQ(Host_Save_PNG(png.c_str()), 1);
    struct stat st;
    ASSERT_EQ(stat(png.c_str(), &st), 0);
    // The pale green band of the welded I-section is on the screen.
    const ViewAreaItem *band = nullptr;
    for (ViewAreaItem *it = View_Area_Slot(areas[1])->head; it; it = it->next)
        if (it->kind == VA_FILLED_RECT)
            band = it;
    ASSERT_NE(band, nullptr);
    int r = -1, g = -1, b = -1;
    // 430 and 40 are the corner of the second area. The point 100 to the right and 1 below the
    // band's corner lies above the caption, which starts at 8 below, so the band's plain colour is
    // read and not a letter.
    Host_Get_Pixel(430 + band->x1 + 100, 40 + band->y1 + 1, &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({196, 217, 196}));
}

} // namespace

} } // namespace stprofinp_test
