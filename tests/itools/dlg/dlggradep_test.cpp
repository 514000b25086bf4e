// Grade rows and the free-grade dialogs: the rows that follow a choice, the
// derived modulus, and what confirming and leaving leave in the record.
#include "itools/dlg/dlggrade.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgpage.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"
#include "tests/itools/dlg/dlgrecport.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlggradep_test { namespace {

namespace {

// Opens a view area on the recording port and makes it the current one before each test, so the
// panel builders can be called directly, with no dialog running around them.
struct GradePanelTest : ::testing::Test {
    dlgtest::PortGuard port;
    int area = -1;
    void SetUp() override
    {
        Init_Prop_Sheets();
        area = Dlg_Add_View_Area(0, 0, 600, 400, 0, 0);
        Begin_Dialog_Area(area);
    }
    double *FloatOf(const void *ptr) const
    {
        for (const auto &i : port.rec.items)
            if (i.kind == 'f' && i.ptr == ptr)
                return static_cast<double *>(i.ptr);
        return nullptr;
    }
    // Counts over everything recorded so far, so a test that wants the fields of one call has to
    // clear the items first.
    int Floats() const { return (int)port.rec.Of('f').size(); }
};

// Each extra row adds 23 pixels: density and alpha together give 46, alpha alone 23. The selection
// goes in by address because the call may correct it.
TEST_F(GradePanelTest, RowsFollowTheChosenEntry)
{
    GradeList *l = Create_Concrete_Grade_List(1, 1 | 2 | 4 | 8);
    ConcreteGrade g{};
    Init_Concrete_Grade(&g, 0, 1, 1800);
    struct Case {
        int selected;
        int height;
        int floats; // density and alpha fields
    } cases[] = {
        {6, 23, 1},  // C12/15: the alpha row only
        {22, 46, 2}, // LC12/13: density and alpha
        {21, 23, 1}, // separator: the entry above, C100/115
        {40, 23, 1}, // beyond the list: alpha row only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected);
        // Without this the counts would add up: the second case would find 3 float fields, one of
        // them left over from the first case, and not 2.
        port.rec.items.clear();
        // A copy, because the call may write to it while c.selected still decides which checks
        // follow.
        int selected = c.selected;
        EXPECT_EQ(Add_Concrete_Grade_Options(area, 100, 30, &g, l, &selected), c.height);
        EXPECT_EQ(Floats(), c.floats);
        // The separator at 21 cannot stay chosen, so the call itself moves the selection back to
        // 20.
        if (c.selected == 21) {
            EXPECT_EQ(selected, 20);
        }
        if (c.selected == 22) {
            EXPECT_NE(port.rec.FindText("Rohdichte"), nullptr);
            EXPECT_NE(port.rec.FindText("kg/m·"), nullptr);
        }
    }
    Free_Grade_List(l);
}

// The link mode is a setting that outlives the call. With it off, the free grade's fields stand in
// the panel itself; with it on, one row of 23 pixels with a single hot zone takes their place.
TEST_F(GradePanelTest, FreeGradeInlineOrAsLink)
{
    GradeList *l = Create_Concrete_Grade_List(1, 4);
    ConcreteGrade g{};
    Init_Concrete_Grade(&g, 3, 0, 2200);
    // Looked up by its id, so the test does not depend on how many entries the list flags let in.
    int selected = Find_Grade_List_Entry(l, FREE_CONCRETE_ID, 0);
    EXPECT_EQ(Add_Concrete_Grade_Choice_Panel(area, 20, 40, &g, l, &selected), 183);
    EXPECT_NE(port.rec.FindText("Betongüte"), nullptr);
    EXPECT_EQ(Floats(), 7); // density, alpha, f_ck, two strains, n, E_cm
    Host_Reset_Screen();
    dlgtest::Render(port.rec, area, Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Host_Save_PNG(dlgtest::Gallery_Path("free_concrete_panel").c_str()), 1);
    // The single hot zone and the link text must come from the next call alone, not from the panel
    // recorded above.
    port.rec.items.clear();
    Set_Grade_Panel_Link_Mode(1);
    EXPECT_EQ(Add_Concrete_Grade_Options(area, 95, 40, &g, l, &selected), 23);
    EXPECT_NE(port.rec.FindText("-> Betonparameter definieren"), nullptr);
    EXPECT_EQ(port.rec.Of('z').size(), 1u);
    Free_Grade_List(l);

    GradeList *r = Create_Rebar_Grade_List(2);
    RebarGrade s{};
    Init_Rebar_Grade(&s, 0);
    int chosen = 7;
    EXPECT_EQ(Add_Rebar_Grade_Choice_Panel(area, 20, 40, &s, r, &chosen), 23);
    EXPECT_NE(port.rec.FindText("-> Stahlparameter definieren"), nullptr);
    // The same call with the same entry now returns 107 and not 23; only the mode has changed.
    Set_Grade_Panel_Link_Mode(0);
    EXPECT_EQ(Add_Rebar_Grade_Choice_Panel(area, 20, 40, &s, r, &chosen), 107);
    // Entry 4 needs no parameters from the user: the panel adds no rows and returns a height of 0.
    chosen = 4;
    EXPECT_EQ(Add_Rebar_Grade_Choice_Panel(area, 20, 40, &s, r, &chosen), 0);
    Free_Grade_List(r);
}

// E_cm = 22000 (f_cm / 10)^0.3 with f_cm = f_ck + 8, in MN/m² (EN 1992-1-1
// Table 3.1).
double ecm(double fck)
{
    // The sum and the result are in MN/m², so a caller that compares with a stored grade has to
    // multiply by 1000.
    double fcm = fck + 8.0;
    // For f_ck = 25: f_cm = 33, 3.3^0.3 = 1.4307, E_cm = 31475.8. For f_ck = 40: f_cm = 48 and
    // E_cm is about 35220.
    return 22000.0 * std::pow(fcm / 10.0, 0.3);
}

struct FreeGradeDialogTest : ::testing::Test {
    dlgtest::PortGuard port;
    void SetUp() override { Init_Prop_Sheets(); }
    double *Field(const void *ptr)
    {
        for (const auto &i : port.rec.items)
            if (i.kind == 'f' && i.ptr == ptr)
                return static_cast<double *>(i.ptr);
        return nullptr;
    }
    // Plays the user: the hook acts when the scripted click in the middle of the screen reaches
    // the page. Both must be in place before the dialog is called, because that call returns only
    // once the dialog has ended.
    void ClickThen(std::function<int(int)> act)
    {
        port.rec.on_edit = std::move(act);
        Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
    }
};

// While the dialog is open the record holds MN/m², afterwards kN/m²: the 40 typed here comes back
// as 40000. With auto_E set, E_cm follows the new f_ck.
TEST_F(FreeGradeDialogTest, ConfirmKeepsTheTypedValuesAndEcmFollowsFck)
{
    ConcreteGrade g{};
    Init_Concrete_Grade(&g, 0, 0, 2200);
    g.auto_E = 1;
    double shown_ecm = 0;
    int clicks = 0;
    ClickThen([&](int) {
        // The first click reads the derived modulus and types a new strength, the second one
        // confirms. A counter is needed because the same hook serves both.
        if (clicks++ == 0) {
            // The dialog starts from C25/30; E_cm is shown derived, in MN/m².
            shown_ecm = g.E_cm;
            g.f_ck = 40.0; // typed in MN/m²
        } else {
            Request_Dialog_Confirm();
        }
        return 1;
    });
    // The second click; ClickThen has queued only the first, which does not end the dialog.
    Host_Script_Click(NPIXEL_X / 2, NPIXEL_Y / 2);
    EXPECT_EQ(Edit_Free_Concrete(&g), 1);
    EXPECT_NEAR(shown_ecm, ecm(25.0), 0.05);
    EXPECT_NEAR(shown_ecm, 31475.8, 0.05);
    EXPECT_NEAR(g.f_ck, 40000.0, 1e-6);
    // The tolerance of 50 kN/m² is the same 0.05 MN/m² that the shown value is allowed above.
    EXPECT_NEAR(g.E_cm, ecm(40.0) * 1000.0, 50.0);
}

TEST_F(FreeGradeDialogTest, LeavingKeepsTheGradeTheUserHad)
{
    ConcreteGrade g{};
    Init_Concrete_Grade(&g, 0, 0, 2200);
    std::snprintf(g.name, sizeof g.name, "frei");
    g.f_ck = 33000;
    g.eps_c2u = -0.004;
    ConcreteGrade before = g;
    ClickThen([&](int) {
        // Written straight into the caller's record, so finding 33000 there afterwards proves that
        // leaving puts the old values back.
        g.f_ck = 50.0;
        Request_Dialog_Leave();
        return 1;
    });
    EXPECT_EQ(Edit_Free_Concrete(&g), 0);
    EXPECT_STREQ(g.name, before.name);
    EXPECT_DOUBLE_EQ(g.f_ck, 33000);
    EXPECT_DOUBLE_EQ(g.eps_c2u, -0.004);

    RebarGrade s{};
    Init_Rebar_Grade(&s, 1);
    s.f_yk = 555000;
    ClickThen([&](int) {
        Request_Dialog_Leave();
        return 1;
    });
    EXPECT_EQ(Edit_Free_Rebar(&s), 0);
    EXPECT_DOUBLE_EQ(s.f_yk, 555000);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
}

// The link needs two builds: the first records the hot zone, the click sets the zone's variable,
// and the second build finds it set and runs the dialog before it returns.
TEST_F(FreeGradeDialogTest, LinkClickOpensTheDialogAtTheNextBuild)
{
    int area = Dlg_Add_View_Area(0, 0, 600, 400, 0, 0);
    Begin_Dialog_Area(area);
    GradeList *r = Create_Rebar_Grade_List(1);
    RebarGrade s{};
    Init_Rebar_Grade(&s, 0);
    int chosen = 7;
    Set_Grade_Panel_Link_Mode(1);
    ASSERT_EQ(Add_Rebar_Grade_Choice_Panel(area, 20, 40, &s, r, &chosen), 23);
    auto zones = port.rec.Of('z');
    // Has to stop the test on failure, since the next line dereferences the first zone.
    ASSERT_EQ(zones.size(), 1u);
    *static_cast<int *>(zones[0]->ptr) = 1; // the click on the link
    // Must be set up between the two builds, because the second one already runs the dialog.
    ClickThen([&](int) {
        Request_Dialog_Confirm();
        return 1;
    });
    Add_Rebar_Grade_Choice_Panel(area, 20, 40, &s, r, &chosen);
    // One edit in all: the first build only drew the link.
    EXPECT_EQ(port.rec.edits, 1);
    EXPECT_STREQ(s.name, "BSt 500 (A)"); // the dialog's start grade, confirmed
    Free_Grade_List(r);
}

} // namespace

} } // namespace dlggradep_test
