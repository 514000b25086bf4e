// A session of the program in a real window: the user's clicks go through
// SDL's event queue into the sheet, the toolbar and the dialogs, exactly as
// a person's would. Needs a display (ctest runs this program on a display of its own, scripts/xdisplay.sh);
// without one every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "host/px/hostpxlog.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/vadraw.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsel.h"
#include "itools/screen/scrpal.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/window/wintest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace session_window_test { namespace {

namespace {

struct WindowSession : typsession::Session {
    testutil::EnvGuard no_headless{"STAHL_EC3_HEADLESS", nullptr};

    void SetUp() override
    {
        const std::string why = wintest::Open_Test_Window();
        if (!why.empty())
            GTEST_SKIP() << why;
    }

    // Events at screen pixels, sent where the window shows them.
    static void push_move(int x, int y) { wintest::Push_Move(x, y); }
    static void push_click(int x, int y) { wintest::Push_Click(x, y); }
    static void toolbar_click(int action)
    {
        int x = 0, y = 0;
        typsession::Toolbar_Button_Centre(action, &x, &y);
        push_move(x, y);
        push_click(x, y);
    }
    static void push_text(const char *text) { wintest::Push_Text(text); }
    static void push_key(int key)
    {
        if (key == 1) // Ctrl+A
            wintest::Push_Key(SDLK_a, KMOD_LCTRL);
        else
            wintest::Push_Key(key == HOST_KEY_ENTER ? SDLK_RETURN : SDLK_ESCAPE);
    }
    // Events not yet taken: in the host's queue and still in the window's.
    static int pending(void)
    {
        SDL_PumpEvents();
        return Host_Script_Pending() + wintest::Unread_Window_Events();
    }
    void TearDown() override
    {
        typsession::User() = {Host_Script_Click, Host_Script_Move, Host_Script_Text, Host_Script_Key,
                              Host_Script_Pending};
        Set_CallSometimesFunc_to_PS(nullptr);
    }

    // The end dialog's OK, with the choice it starts with: save and end.
    static void end_dialog_ok()
    {
        const int x2 = NPIXEL_X / 2 - 130 + 259, y2 = NPIXEL_Y / 2 - 77 + 154;
        push_click(x2 - 50 + 5, y2 - 28 + 5);
    }
};

// Online on, a preview and "speichern und beenden", all through the window.
TEST_F(WindowSession, OnlinePreviewAndSaveThroughTheWindow)
{
    const std::string input = Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}, {"LK 3", 120.0}});
    toolbar_click(TYPSHEET_ONLINE);
    toolbar_click(TYPSHEET_PREVIEW);
    push_key(HOST_KEY_ENTER); // the box saying where the PDF is (no viewer set)
    toolbar_click(TYPSHEET_END);
    end_dialog_ok();
    typsession::Refuse_Close(); // a lost event ends the run, not the test program
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every click arrived";
    TypverbRecord *rec = Get_Typverb_Record();
    EXPECT_EQ(rec->online, 1);
    EXPECT_EQ(rec->governing_index, 3) << Get_Typverb_Calc_Error(); // counted from 1
    ASSERT_EQ(Host_View_Count(), 1);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PREVIEW);
    EXPECT_TRUE(std::filesystem::exists(project.File("B001_01.pdf")));
    EXPECT_EQ(File("B001_01.INP"), Record_Text());
    EXPECT_NE(File("B001_01.INP"), input) << "saved with the online flag on";
    EXPECT_GT(Host_Window_Present_Count(), 0);
}

// The whole session of an engineer, every click and key through the
// window: the selection, the loads, online, a preview and saving.
TEST_F(WindowSession, WholeSessionThroughTheWindow)
{
    typsession::User() = {push_click, push_move, push_text, push_key, pending};
    typsession::Add_Full_Session_Steps();
    EXPECT_EQ(typsession::Run_Full_Session(*this), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
    typsession::Check_Full_Session(*this);
}

// Text typed into a load name through the window: a character the print
// list's code page lacks becomes its nearest ("–" a "-"), or, without one, is
// left out and the user is told; the name is saved as it then stands.
TEST_F(WindowSession, TypedCharactersTheCodePageLacksAreReplacedOrReported)
{
    Write_Input({{"", 40.0}});
    typsession::User() = {push_click, push_move, push_text, push_key, pending};
    using namespace typsession;
    steps.clear();
    next_step = 0;
    steps.push_back([] { Register_Click(TYPSHEET_PAGE_LOADS); });
    steps.push_back([] {
        GelenklastenListRow *r = load_row(0);
        ASSERT_NE(r, nullptr);
        const ViewAreaItem *it =
            find_item([&](const ViewAreaItem *i) { return i->kind == VA_TEXT_FIELD && i->text == r->name; });
        ASSERT_NE(it, nullptr);
        int x, y;
        item_screen(it, &x, &y);
        User().click(x + 4, y - 4);
        User().text("Wind \xE2\x80\x93 Schnee \xE2\x80\x9E"
                    "1\xE2\x80\x9C \xE2\x82\xAC");
        User().key(HOST_KEY_ENTER);
        User().key(HOST_KEY_ENTER); // the box about the euro sign
    });
    steps.push_back([] {
        Toolbar_Click(TYPSHEET_END);
        end_dialog_ok();
    });
    EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Host_Window_Wait_Expired()) << "every step arrived";
    EXPECT_STREQ(Get_Typverb_Record()->loads.rows_b[0].name, "Wind - Schnee \"1\"");
    EXPECT_TRUE(Message_Holds("Ein eingegebenes Zeichen (Euro-Zeichen, U+20AC) kann in der Druckliste nicht "
                              "dargestellt werden"))
        << "the box names the character it refused";
    EXPECT_NE(File("B001_01.INP").find(" Wind~-~Schnee~\"1\"~"), std::string::npos);
}

// The steps of a test whose person acts from a thread: the next step runs
// when the sheet waits, the person's actions are over and the window holds
// nothing unread.
std::vector<std::function<void()>> person_steps;
size_t person_next = 0;
wintest::Person *person = nullptr;

void person_drive(void)
{
    // The person first: once it is done, all its events are sent, and what
    // the program has not taken of them is counted below.
    if ((person && !person->Done()) || person_next >= person_steps.size())
        return;
    SDL_PumpEvents();
    const int unread = Host_Script_Pending() + wintest::Unread_Window_Events();
    if (unread == 0)
        person_steps[person_next++]();
}

// The close handler of these tests: asks the program's own question and
// notes the answer and when it was asked, and never ends the process.
std::vector<int> close_answers;
long close_asked_at = 0;
int recording_close_handler(void)
{
    close_asked_at = Host_Clock_Ms();
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    close_answers.push_back(Answer_is_Yes(1));
    return 0;
}

// A point of the typed-connection page below the choice lists, where nothing
// of the page is.
const int PAGE_X = 300, PAGE_Y = 900;

struct WindowFocus : WindowSession {
    wintest::Person p;
    void SetUp() override
    {
        WindowSession::SetUp();
        person_steps.clear();
        person_next = 0;
        person = &p;
        close_answers.clear();
        close_asked_at = 0;
    }
    void TearDown() override
    {
        if (p.thread.joinable())
            p.thread.join();
        person = nullptr;
        WindowSession::TearDown();
    }
    // Runs the program with the steps; its exit code.
    int Run_Steps()
    {
        Set_CallSometimesFunc_to_PS(person_drive);
        const int rc = Run_Interactive();
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(person_next, person_steps.size()) << "every step was taken";
        EXPECT_FALSE(Host_Window_Wait_Expired()) << "nothing waited for an event that was lost";
        return rc;
    }
    // The end: "beenden ohne zu speichern" of the end dialog.
    static void end_without_saving()
    {
        toolbar_click(TYPSHEET_END);
        const int x1 = NPIXEL_X / 2 - 130, y1 = NPIXEL_Y / 2 - 77;
        push_click(x1 + 10 + 40 - 15, y1 + 40 + 56 - 4);
        end_dialog_ok();
    }
};

} // namespace

namespace {

// The steps of a close with the pointer resting on the page: the pointer
// there, the keys (each 100 ms after the one before), the close, the answer
// 700 ms later; then one question must have been asked, and answered as
// expected, and the run ends without saving.
void close_on_the_page(WindowFocus &t, std::vector<std::function<void()>> keys, std::function<void()> close,
                       std::function<void()> answer, int expected)
{
    static long closed_at = 0;
    closed_at = 0;
    person_steps.push_back([&t, keys, close, answer] {
        VYRSetCloseFct(recording_close_handler);
        t.p.Then(0, [] { wintest::Push_Move(PAGE_X, PAGE_Y); });
        for (size_t i = 0; i < keys.size(); i++)
            t.p.Then(i ? 100 : 300, keys[i]);
        t.p.Then(300, [close] {
            closed_at = Host_Clock_Ms();
            close();
        });
        t.p.Then(700, answer);
        t.p.Start();
    });
    person_steps.push_back([expected] {
        ASSERT_EQ(close_answers.size(), 1u) << "one question, answered by the first key for it";
        EXPECT_EQ(close_answers[0], expected);
        EXPECT_GE(close_asked_at, closed_at);
        WindowFocus::end_without_saving();
    });
}

} // namespace

// The person's thread may be stopped right after it sent its last event,
// while the program has taken that event already: it asks Done then, and
// must hear "done" only once the action is over, or it waits for a next step
// that nobody gives.
TEST(WindowPerson, DoneOnlyOnceTheLastActionIsOver)
{
    wintest::Person p;
    std::atomic<int> sent{0}, over{0};
    p.Then(0, [&sent, &over] {
        sent = 1; // as an event the program takes at once
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        over = 1;
    });
    p.Start();
    while (!sent.load())
        std::this_thread::yield();
    EXPECT_EQ(p.Done(), 1);
    EXPECT_EQ(over.load(), 1) << "Done answered while the action was still going on";
    p.thread.join();
}

// Keys pressed while the pointer rests on the page go to the sheet or are
// dropped (F2 is no key of the sheet's; F1 shows the page's help); they
// never answer a later question. The close of the window is
// answered at once, also while the pointer rests on the page (nothing moves
// it after the close, and no wait runs out), and the first "j" answers it.
TEST_F(WindowFocus, KeysOnThePageNeverAnswerALaterQuestion)
{
    Write_Input({{"LK 1", 40.0}});
    close_on_the_page(
        *this,
        {[] { wintest::Push_Key(SDLK_ESCAPE); }, [] { wintest::Push_Key(SDLK_ESCAPE); },
         [] { wintest::Push_Key(SDLK_TAB); }, [] { wintest::Push_Key(SDLK_F2); }},
        [] { wintest::Push_Close(); }, [] { push_text("j"); }, 1);
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// Alt+F4 is the window's close as well; Esc answers its question no.
TEST_F(WindowFocus, AltF4ClosesAtOnceWithThePointerOnThePage)
{
    Write_Input({{"LK 1", 40.0}});
    close_on_the_page(*this, {}, [] { wintest::Push_Key(SDLK_F4, KMOD_LALT); },
                      [] { wintest::Push_Key(SDLK_ESCAPE); }, 0);
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// Esc with the pointer over a dialog's content leaves the dialog.
TEST_F(WindowFocus, EscOverADialogsContentLeavesIt)
{
    Write_Input({{"LK 1", 40.0}});
    person_steps.push_back([] { toolbar_click(TYPSHEET_PRINT_OPTIONS); });
    person_steps.push_back([this] {
        // The dialog "Ausdrucksteuerung" is open: the pointer onto its page.
        p.Then(0, [] { push_move(NPIXEL_X / 2, NPIXEL_Y / 2); });
        p.Then(400, [] { wintest::Push_Key(SDLK_ESCAPE); });
        p.Start();
    });
    person_steps.push_back([] { end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// Closing the window while a drop-down list is open: the list closes and
// the close question comes at once; the person's next key (Esc: no) answers
// it (had the list stayed open, Esc would close the list and the question
// would wait for a key that never comes).
TEST_F(WindowFocus, CloseWhileADropDownListIsOpenAsksAtOnce)
{
    Write_Input({{"LK 1", 40.0}});
    static long closed_at = 0;
    person_steps.push_back([this] {
        VYRSetCloseFct(recording_close_handler);
        const ViewAreaItem *series = typsession::choice_list("IPE");
        ASSERT_NE(series, nullptr);
        int sx, sy;
        typsession::item_screen(series, &sx, &sy);
        p.Then(0, [=] { push_move(sx + 2, sy - 4); });
        p.Then(100, [=] { push_click(sx + 2, sy - 4); });
        p.Then(400, [] {
            closed_at = Host_Clock_Ms();
            wintest::Push_Close();
        });
        p.Then(700, [] { wintest::Push_Key(SDLK_ESCAPE); });
        p.Start();
    });
    person_steps.push_back([] {
        ASSERT_EQ(close_answers.size(), 1u) << "the close was asked, and Esc answered it";
        EXPECT_EQ(close_answers[0], 0);
        EXPECT_GE(close_asked_at, closed_at);
        WindowFocus::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The first click on a button of the page, after the pointer moved over
// the page and onto the button, counts: one click appends one row.
TEST_F(WindowFocus, FirstClickOnAPageButtonCounts)
{
    Write_Input({{"LK 1", 40.0}});
    person_steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    person_steps.push_back([this] {
        RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->count, 1);
        const ViewAreaItem *append = typsession::find_item(
            [&](const ViewAreaItem *i) { return i->kind == VA_HOT_ZONE && i->data_target == &t->append_request; });
        ASSERT_NE(append, nullptr);
        int x1, y1, x2, y2;
        typsession::item_screen(append, &x1, &y1);
        x2 = x1 + append->x2 - append->x1;
        y2 = y1 + append->y2 - append->y1;
        const int x = (x1 + x2) / 2, y = (y1 + y2) / 2;
        p.Then(0, [] { push_move(PAGE_X, PAGE_Y); });
        p.Then(200, [=] { push_move(x - 30, y); });
        p.Then(200, [=] { push_move(x, y); });
        p.Then(300, [=] { push_click(x, y); });
        p.Start();
    });
    person_steps.push_back([] {
        EXPECT_EQ(Get_Row_Table(Get_Gelenklasten_Active_List())->count, 2) << "the one click appended a row";
        end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// Each page keeps its own scroll position: the load page scrolled down,
// the Typ page opens at its top, and the load page comes back where it was.
TEST_F(WindowFocus, EachPageKeepsItsScrollPosition)
{
    typsession::Loads loads;
    for (int i = 1; i <= 60; i++)
        loads.push_back({"LK " + std::to_string(i), 10.0 * i});
    Write_Input(loads);
    static int scrolled_y = 0;
    auto origin_y = [] {
        int ox = 0, oy = 0;
        Get_View_Area_Origin(Get_Typverb_Sheet_Area(), &ox, &oy);
        return oy;
    };
    person_steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    person_steps.push_back([origin_y] {
        int dx = 0, dy = 300; // as the slider or the wheel scrolls it
        Scroll_View_Area_By(Get_Typverb_Sheet_Area(), &dx, &dy);
        Update_View_Area(Get_Typverb_Sheet_Area());
        scrolled_y = origin_y();
        ASSERT_GT(scrolled_y, 0) << "the wheel scrolled the load page";
        typsession::Register_Click(TYPSHEET_PAGE_TYPVERB);
    });
    person_steps.push_back([origin_y] {
        EXPECT_EQ(origin_y(), 0) << "the Typ page at its top";
        typsession::Register_Click(TYPSHEET_PAGE_LOADS);
    });
    person_steps.push_back([origin_y] {
        EXPECT_EQ(origin_y(), scrolled_y) << "the load page where it was";
        end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// In the window's font no head of the Typ page's input block runs into the
// next one (an end plate, an angle cleat, a notched beam), and the failure
// text of the first result row ends before the governing button's box.
TEST_F(WindowSession, HeadsAndTheFailureTextNeverOverlapInTheWindowsFont)
{
    ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    Init_Screen_Palette();
    ASSERT_EQ(Init_Prop_Sheets(), 1);
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, 1), 0);
    const int area = Add_View_Area_to_PS(0, 0, 1023, 767, 0, 0);
    ASSERT_GE(area, 0);
    auto items = [area](int kind) {
        std::vector<const ViewAreaItem *> out;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == kind)
                out.push_back(it);
        return out;
    };
    TypverbRecord rec{};
    for (int number : {123, 155, 302}) {
        Init_Typverb(&rec);
        rec.entry.number = number;
        ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0) << number;
        rec.entry.chosen = 100.0;
        Build_Typverb_Candidates(&rec.entry);
        Clear_View_Area(area);
        Reset_Field_Id_Ring();
        int y = 100;
        Draw_Typverb_Input(area, 30, &y, 22, 18, 900, 1);
        std::vector<const ViewAreaItem *> heads;
        for (const ViewAreaItem *it : items(VA_TEXT))
            if (it->y1 == 100)
                heads.push_back(it);
        std::sort(heads.begin(), heads.end(), [](auto a, auto b) { return a->x1 < b->x1; });
        ASSERT_GE(heads.size(), 6u) << number;
        // At least a blank between two heads, or they read as one word.
        for (size_t i = 0; i + 1 < heads.size(); ++i)
            EXPECT_LE(heads[i]->x1 + View_Area_Text_Width_In_Font(heads[i]->text, heads[i]->font) +
                          View_Area_Text_Width_In_Font(" ", heads[i]->font),
                      heads[i + 1]->x1)
                << number << ": \"" << heads[i]->text << "\" runs into \"" << heads[i + 1]->text << "\"";
        Free_Typverb(&rec);
    }

    for (const char *code : {"IS", "IW", "IK"}) {
        Init_Typverb(&rec);
        std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "%s", code);
        Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_HINGE);
        Alloc_Typverb_Results(&rec, 1);
        rec.loads.rows_b[0].V1z = 100e3;
        rec.results[0] = {200e3, 6.5, 0.0, 0.0, 0.0, 1, 0}; // failed
        rec.result_view = 1;
        int quick = 0;
        Clear_View_Area(area);
        int y = 200;
        Draw_Typverb_Results(&rec, area, 30, &y, 22, 18, 900, 1, &quick);
        int text_end = -1, box_x = -1;
        for (const ViewAreaItem *it : items(VA_TEXT))
            if (!std::strcmp(it->text, "---  Fehler, s. Druckliste ---"))
                text_end = it->x1 + View_Area_Text_Width_In_Font(it->text, it->font);
        for (const ViewAreaItem *it : items(VA_FILLED_RECT))
            if (it->colour == Screen_Palette.khaki)
                box_x = std::min(it->x1, it->x2);
        EXPECT_GE(text_end, 0) << code;
        EXPECT_GE(box_x, 0) << code;
        EXPECT_LT(text_end, box_x) << code << ": the failure text runs under the box";
        Free_Typverb(&rec);
    }
    Reset_Typverb_Catalog();
    Exit_Prop_Sheets();
}

// The first click after the pointer came from the page onto the toolbar
// counts.
TEST_F(WindowFocus, FirstClickAfterMovingOntoTheToolbarCounts)
{
    Write_Input({{"LK 1", 40.0}});
    person_steps.push_back([this] {
        EXPECT_EQ(Get_Typverb_Record()->online, 0);
        p.Then(0, [] { push_move(PAGE_X, PAGE_Y); });
        p.Then(400, [] {
            int x = 0, y = 0;
            typsession::Toolbar_Button_Centre(TYPSHEET_ONLINE, &x, &y);
            push_move(x, y);
            push_click(x, y);
        });
        p.Start();
    });
    person_steps.push_back([] {
        EXPECT_EQ(Get_Typverb_Record()->online, 1) << "the one click switched online on";
        end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

namespace {

// One edit of a field of the load list's first row, as a person makes it.
struct FieldEdit {
    const char *what;
    int on_value;       // 1: the V_z field (kN), 0: the name
    int click_at_chars; // the click lands behind this many characters (-1: behind the text)
    int drag_to_chars;  // a drag from the click to behind this many characters (-1: none)
    std::vector<std::pair<SDL_Keycode, Uint16>> keys; // before the text
    const char *text;   // typed after the keys (null: none)
    std::vector<std::pair<SDL_Keycode, Uint16>> keys_after;
    const char *name;   // stored name (without the blanks it is padded with)
    double v;           // stored V_z in kN
};

const char *const OLD_NAME = "Eigengewicht + Schnee";

std::string trimmed(const char *s)
{
    std::string t(s);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// Screen point behind the first n characters of a field (n < 0: behind its
// whole text), on its text's middle height.
void field_point(const ViewAreaItem *it, int n, int *x, int *y)
{
    typsession::item_screen(it, x, y);
    std::string shown = it->kind == VA_TEXT_FIELD ? trimmed(it->text) : std::string();
    if (it->kind == VA_NUMBER_FIELD) {
        char buf[64];
        std::snprintf(buf, sizeof buf, it->text, *it->number);
        shown = buf;
        const size_t lead = shown.find_first_not_of(' ');
        *x += View_Area_Text_Width_In_Font(shown.substr(0, lead).c_str(), it->font);
        shown = shown.substr(lead);
    }
    const std::string head = n < 0 ? shown : shown.substr(0, (size_t)n);
    *x += View_Area_Text_Width_In_Font(head.c_str(), it->font) + (n < 0 ? 3 : 0);
    *y -= 4;
}

} // namespace

// Editing a field keeps its text: it opens with it, the caret where the
// user clicked, and every editing key works on it (keys -> stored value).
TEST_F(WindowFocus, FieldEditsKeepTheTextAndMoveTheCaret)
{
    const Uint16 none = KMOD_NONE, shift = KMOD_LSHIFT, ctrl = KMOD_LCTRL;
    const std::vector<FieldEdit> cases = {
        {"End and \" X\" append to the name", 0, 3, -1, {{SDLK_END, none}}, " X", {}, "Eigengewicht + Schnee X", 40.0},
        {"Home, Right, Del and 5 in 40.00", 1, 4, -1, {{SDLK_HOME, none}, {SDLK_RIGHT, none}, {SDLK_DELETE, none}},
         "5", {}, OLD_NAME, 45.0},
        {"the caret where clicked: after \"Eigen\"", 0, 5, -1, {}, "-", {}, "Eigen-gewicht + Schnee", 40.0},
        {"a click behind the text: the caret at the end", 1, -1, -1, {{SDLK_BACKSPACE, none}}, "5", {}, OLD_NAME,
         40.05},
        {"a click in a number: the caret there (after \"40\")", 1, 2, -1, {}, "1", {}, OLD_NAME, 401.0},
        {"Left and Backspace", 1, -1, -1, {{SDLK_LEFT, none}, {SDLK_LEFT, none}, {SDLK_LEFT, none},
         {SDLK_BACKSPACE, none}}, "1", {}, OLD_NAME, 41.0},
        {"Ctrl+A and typing replace all", 0, 2, -1, {{SDLK_a, ctrl}}, "Wind", {}, "Wind", 40.0},
        {"Shift+Home selects back to the start", 0, 12, -1, {{SDLK_HOME, shift}}, "Last", {}, "Last + Schnee", 40.0},
        {"Shift+Right, Ctrl+C, End, Ctrl+V", 0, 0, -1,
         {{SDLK_RIGHT, shift}, {SDLK_RIGHT, shift}, {SDLK_RIGHT, shift}, {SDLK_RIGHT, shift}, {SDLK_RIGHT, shift},
          {SDLK_c, ctrl}, {SDLK_END, none}, {SDLK_v, ctrl}}, nullptr, {}, "Eigengewicht + SchneeEigen", 40.0},
        {"Ctrl+X cuts, Ctrl+V puts it back elsewhere", 0, 0, -1,
         {{SDLK_END, shift}, {SDLK_x, ctrl}}, "Wind ", {{SDLK_v, ctrl}}, "Wind Eigengewicht + Schnee", 40.0},
        {"a drag with the mouse selects", 0, 0, 12, {}, "Last", {}, "Last + Schnee", 40.0},
        {"Esc brings the old value back", 1, 0, -1, {{SDLK_a, ctrl}}, "12,5", {{SDLK_ESCAPE, none}}, OLD_NAME, 40.0},
        {"Shift+Tab goes back to the field before, selected", 0, 0, -1, {{SDLK_TAB, shift}}, "12", {}, OLD_NAME, 12.0},
        {"Tab goes on to the next field, selected", 1, 0, -1, {{SDLK_TAB, none}}, "Wind", {}, "Wind", 40.0},
    };
    Write_Input({{OLD_NAME, 40.0}});
    person_steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    for (size_t i = 0; i <= cases.size(); i++)
        person_steps.push_back([this, &cases, i] {
            GelenklastenListRow *r = typsession::load_row(0);
            ASSERT_NE(r, nullptr);
            if (i > 0) {
                const FieldEdit &c = cases[i - 1];
                EXPECT_EQ(trimmed(r->name), c.name) << c.what;
                EXPECT_NEAR(r->V1z, c.v, 1e-9) << c.what;
                EXPECT_EQ(Host_Message_Count(), 0) << c.what;
            }
            if (i == cases.size()) {
                end_without_saving();
                return;
            }
            // The row as it was, shown again.
            Pad_Gelenklasten_Name(r->name, OLD_NAME);
            r->V1z = 40.0;
            Update_View_Area(Get_Typverb_Sheet_Area());
            const FieldEdit &c = cases[i];
            const ViewAreaItem *f = typsession::find_item([&](const ViewAreaItem *it) {
                return c.on_value ? it->kind == VA_NUMBER_FIELD && it->number == &r->V1z
                                  : it->kind == VA_TEXT_FIELD && it->text == r->name;
            });
            ASSERT_NE(f, nullptr) << c.what;
            int x, y, dx = 0, dy = 0;
            field_point(f, c.click_at_chars, &x, &y);
            if (c.drag_to_chars >= 0)
                field_point(f, c.drag_to_chars, &dx, &dy);
            p.actions.clear();
            p.Then(0, [=] { push_move(x, y); });
            p.Then(100, [=] {
                push_click(x, y);
                if (c.drag_to_chars >= 0) { // pressed again in the open field, dragged and released
                    wintest::Push_Button(SDL_MOUSEBUTTONDOWN, x, y);
                    push_move((x + dx) / 2, y);
                    push_move(dx, y);
                    wintest::Push_Button(SDL_MOUSEBUTTONUP, dx, y);
                }
                for (const auto &k : c.keys)
                    wintest::Push_Key(k.first, k.second);
                if (c.text)
                    push_text(c.text);
                for (const auto &k : c.keys_after)
                    wintest::Push_Key(k.first, k.second);
                if (!(c.keys_after.size() == 1 && c.keys_after[0].first == SDLK_ESCAPE))
                    wintest::Push_Key(SDLK_RETURN);
            });
            if (p.thread.joinable())
                p.thread.join();
            p.Start();
        });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

namespace {

// The window as it is shown, for a reviewer: build/gallery/<name>.
void save_window_gallery(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Window_Save_PNG((dir + "/" + name).c_str()), 1);
}

// Every number field of the page in its area: the text the drawing hands
// over at its place (the drawing's text record) is the field's value in its
// format, and the window shows exactly the glyphs drawn there (read back
// from the window, scrolled into view where it is smaller than the screen).
// Returns the number of fields checked.
int check_number_fields_as_shown(const char *where)
{
    const ScrollableViewArea *s = View_Area_Slot(Get_Typverb_Sheet_Area());
    if (!s)
        return 0;
    Host_Px_Log_Start();
    Update_View_Area(Get_Typverb_Sheet_Area());
    Host_Px_Log_Stop();
    int checked = 0;
    for (const ViewAreaItem *it = s->head; it; it = it->next) {
        if (it->kind != VA_NUMBER_FIELD || !it->number || !it->text)
            continue;
        int sx, sy;
        typsession::item_screen(it, &sx, &sy);
        if (sy - 13 < s->y1 || sy + 5 > s->y2)
            continue; // scrolled out of the area
        char value[512];
        std::snprintf(value, sizeof value, it->text, *it->number);
        int drawn = 0;
        for (const PxLogCall &c : Host_Px_Log())
            if (c.name == "pxText" && c.args.size() >= 2 && c.args[0] == sx && c.args[1] == sy) {
                EXPECT_EQ(c.text, value) << where;
                drawn++;
            }
        EXPECT_GE(drawn, 1) << where << ": the field at " << sx << ", " << sy << " was drawn";
        char shown[512];
        const int w = View_Area_Number_Text(it, shown);
        const int x1 = sx - 6, y1 = sy - 13, x2 = sx + w + 6, y2 = sy + 5;
        Host_Window_Show_Rect(x1, y1, x2, y2);
        std::vector<unsigned char> rgb((size_t)(x2 - x1 + 1) * (y2 - y1 + 1) * 3);
        EXPECT_EQ(Host_Window_Read_Screen_Rect(x1, y1, x2, y2, rgb.data()), 1) << where;
        int differ = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) {
                int r, g, b;
                Host_Get_Pixel(x, y, &r, &g, &b);
                const unsigned char *p = &rgb[((size_t)(y - y1) * (x2 - x1 + 1) + (x - x1)) * 3];
                differ += p[0] != r || p[1] != g || p[2] != b;
            }
        EXPECT_EQ(differ, 0) << where << ": the window shows the field " << value << " as drawn";
        checked++;
    }
    return checked;
}

} // namespace

// At 900 x 700 (a screen smaller than 1280 x 1024 gets such a window from the
// start) the window shows every digit of the sheet as it is in its field,
// as at full size: unscaled, with scroll bars.
TEST_F(WindowFocus, EveryDigitShownIsTheFieldsAtAnyWindowSize)
{
    Write_Input({{"LK 1", 40.0}, {"LK 2", 80.0}, {"LK 3", 120.0}});
    person_steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    person_steps.push_back([] {
        EXPECT_EQ(check_number_fields_as_shown("full size"), 6) << "N_Ed and V_z,Ed of the three combinations";
        ASSERT_EQ(Host_Window_Set_Size(900, 700), 1);
        for (int i = 0; i < 5 && Host_Window_Pump(50) >= 0; i++) {
        }
        EXPECT_EQ(check_number_fields_as_shown("900 x 700"), 6);
        Host_Window_Show_Rect(0, 0, 0, 0);
        save_window_gallery("window_900x700_loads.png");
        // Back to the top left, where the toolbar's end button needs a
        // scroll to the right.
        int x = 0, y = 0;
        typsession::Toolbar_Button_Centre(TYPSHEET_END, &x, &y);
        Host_Window_Show_Rect(x - 30, 0, x + 30, 50);
        end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// A window smaller than the sheet, scrolled anywhere, keeps the toolbar in
// view at its top right: the window shows the end button's pixels there and
// one click on it ends the session.
TEST_F(WindowFocus, TheToolbarStaysInViewInASmallWindow)
{
    Write_Input({{"LK 1", 40.0}});
    person_steps.push_back([] {
        ASSERT_EQ(Host_Window_Set_Size(700, 500), 1);
        for (int i = 0; i < 5 && Host_Window_Pump(50) >= 0; i++) {
        }
        int x = 0, y = 0;
        typsession::Toolbar_Button_Centre(TYPSHEET_END, &x, &y);
        for (int scrolled : {0, 1}) {
            // The top left, then the bottom of the sheet.
            Host_Window_Show_Rect(0, scrolled ? NPIXEL_Y - 1 : 0, 0, scrolled ? NPIXEL_Y - 1 : 0);
            Host_Window_Present();
            int wx = -1, wy = -1;
            ASSERT_TRUE(Host_Window_From_Screen(x, y, &wx, &wy)) << scrolled;
            EXPECT_GE(wx, 0);
            EXPECT_LT(wx, 700 - 17) << "left of the scroll bar";
            EXPECT_LT(wy, 500 - 17);
            // The window's pixel there is the button's.
            std::vector<unsigned char> shown((size_t)17 * 17 * 3);
            ASSERT_EQ(Host_Window_Read_Screen_Rect(x - 8, y - 8, x + 8, y + 8, shown.data()), 1) << scrolled;
            int differ = 0;
            for (int dy = -8; dy <= 8; dy++)
                for (int dx = -8; dx <= 8; dx++) {
                    int r, g, b;
                    Host_Get_Pixel(x + dx, y + dy, &r, &g, &b);
                    const unsigned char *q = &shown[((size_t)(dy + 8) * 17 + (size_t)(dx + 8)) * 3];
                    differ += q[0] != r || q[1] != g || q[2] != b;
                }
            EXPECT_EQ(differ, 0) << scrolled << ": the window shows the end button there";
        }
        save_window_gallery("window_700x500_toolbar.png");
        toolbar_click(TYPSHEET_END); // through the toolbar kept in view
    });
    person_steps.push_back([] {
        // The end dialog is open (scrolled into view): "beenden ohne zu speichern" and OK.
        const int x1 = NPIXEL_X / 2 - 130, y1 = NPIXEL_Y / 2 - 77;
        push_click(x1 + 10 + 40 - 15, y1 + 40 + 56 - 4);
        end_dialog_ok();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The print options opened in a window smaller than the sheet come into
// view with their title clear of the toolbar the window keeps at its top:
// below it, or, where the window's height holds the dialog only at the
// toolbar's rows, left of it.
TEST_F(WindowFocus, ThePrintOptionsTitleIsNotCoveredInASmallWindow)
{
    Write_Input({{"LK 1", 40.0}});
    const struct {
        int w, h;
        const char *shot;
    } windows[] = {{700, 500, "print_options_700x500.png"}, {839, 629, "print_options_839x629.png"}};
    for (const auto &c : windows) {
        person_steps.push_back([c] {
            ASSERT_EQ(Host_Window_Set_Size(c.w, c.h), 1);
            for (int i = 0; i < 5 && Host_Window_Pump(50) >= 0; i++) {
            }
            toolbar_click(TYPSHEET_PRINT_OPTIONS);
        });
        person_steps.push_back([c] {
            SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
            const int dx1 = NPIXEL_X / 2 - 185, dy1 = NPIXEL_Y / 2 - 292;
            int px1 = 0, py1 = 0, px2 = -1, py2 = -1;
            ASSERT_EQ(Host_Window_Pinned_Rect(&px1, &py1, &px2, &py2), 1);
            // Where the window shows the toolbar (its top left, as it shows it).
            int tx = -1, ty = -1;
            ASSERT_TRUE(Host_Window_From_Screen(px1, py1, &tx, &ty));
            // The title row across the dialog's width, from its left edge to
            // its right, lies below the toolbar or left of it.
            for (int x = dx1 + 2; x <= dx1 + 369; x += 367 / 8) {
                int wx = -1, wy = -1;
                ASSERT_TRUE(Host_Window_From_Screen(x, dy1 + 10, &wx, &wy)) << x;
                EXPECT_TRUE(wy > ty + py2 - py1 || wx < tx) << x << ": shown at " << wx << ", " << wy;
            }
            save_window_gallery(c.shot);
            wintest::Push_Key(SDLK_ESCAPE); // nothing changed: it closes
        });
    }
    person_steps.push_back([] { end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

// The preface editor ("Vorbemerkungen" of the print options) takes the
// text and closes with one click on its confirm button, from within the
// text; the print options are shown whole again.
TEST_F(WindowFocus, ThePrefaceEditorConfirmsWithOneClick)
{
    Write_Input({{"LK 1", 40.0}});
    const int dx1 = NPIXEL_X / 2 - 185, dy1 = NPIXEL_Y / 2 - 292, dx2 = NPIXEL_X / 2 + 184, dy2 = NPIXEL_Y / 2 + 292;
    person_steps.push_back([] { toolbar_click(TYPSHEET_PRINT_OPTIONS); });
    // The screen left of the print options where the comment sheet will lie.
    static std::vector<int> before;
    auto strip = [=] {
        std::vector<int> px;
        for (int y = NPIXEL_Y / 2 - 200; y < NPIXEL_Y / 2 + 200; y += 3)
            for (int x = NPIXEL_X / 2 - 300; x < dx1; x += 3) {
                int r, g, b;
                Host_Get_Pixel(x, y, &r, &g, &b);
                px.push_back(r << 16 | g << 8 | b);
            }
        return px;
    };
    person_steps.push_back([=] {
        before = strip();
        push_click(dx1 + 10 + 40, dy1 + 42 + 43); // "Vorbemerkungen"
    });
    person_steps.push_back([this] {
        // The comment sheet, 600 x 400 around the screen's centre.
        const int cx1 = NPIXEL_X / 2 - 300, cy1 = NPIXEL_Y / 2 - 200, cx2 = cx1 + 599;
        const int aw = (cx2 - 5) - (cx1 + 5);
        const int ok_x = cx1 + 5 + aw - 120 + 80 + 18, ok_y = cy1 + 34 + 15 + 18;
        p.Then(0, [=] { push_click(cx1 + 5 + 100, cy1 + 34 + 120); });
        p.Then(200, [] {
            wintest::Push_Key(SDLK_END, KMOD_LCTRL);
            push_text(" neu");
        });
        p.Then(200, [=] {
            push_move(ok_x, ok_y);
            push_click(ok_x, ok_y);
        });
        p.Start();
    });
    person_steps.push_back([=] {
        // Back at the print options: the editor is gone after the one click.
        Host_Window_Show_Rect(0, 0, 0, 0);
        save_window_gallery("print_options_after_preface.png");
        EXPECT_EQ(strip(), before) << "nothing of the comment sheet stays drawn";
        push_click(dx1 + 14 + 5, dy2 - 29 + 5); // cancel
        (void)dx2;
    });
    person_steps.push_back([] { end_without_saving(); });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

namespace {

// The end dialog's OK button as placed when the dialog was not moved.
const int END_OK_X = NPIXEL_X / 2 - 130 + 259 - 50 + 10, END_OK_Y = NPIXEL_Y / 2 - 77 + 154 - 28 + 10;

} // namespace

// A dialog puts the real pointer on its default button, can be dragged by
// its title, and opens again where the user dragged it.
TEST_F(WindowFocus, DialogsMoveThePointerAndCanBeDragged)
{
    Write_Input({{"LK 1", 40.0}});
    person_steps.push_back([] { toolbar_click(TYPSHEET_END); });
    person_steps.push_back([this] {
        int x, y;
        wintest::Pointer_On_Screen(&x, &y);
        EXPECT_EQ(x, END_OK_X) << "the pointer went to OK";
        EXPECT_EQ(y, END_OK_Y);
        // Drag the title band by 100 to the right and 60 down, then Esc.
        const int tx = NPIXEL_X / 2 - 100, ty = NPIXEL_Y / 2 - 77 + 10;
        p.Then(0, [=] {
            push_move(tx, ty);
            wintest::Push_Button(SDL_MOUSEBUTTONDOWN, tx, ty);
        });
        p.Then(200, [=] { push_move(tx + 50, ty + 30); });
        p.Then(200, [=] {
            push_move(tx + 100, ty + 60);
            wintest::Push_Button(SDL_MOUSEBUTTONUP, tx + 100, ty + 60);
        });
        p.Then(300, [] { wintest::Push_Key(SDLK_ESCAPE); });
        p.Start();
    });
    person_steps.push_back([] { toolbar_click(TYPSHEET_END); });
    person_steps.push_back([] {
        int x, y;
        wintest::Pointer_On_Screen(&x, &y);
        EXPECT_EQ(x, END_OK_X + 100) << "opened where it was dragged, the pointer on OK";
        EXPECT_EQ(y, END_OK_Y + 60);
        save_window_gallery("dialog_end_dragged.png");
        // "beenden ohne zu speichern" and OK at the dragged place.
        const int x1 = NPIXEL_X / 2 - 130 + 100, y1 = NPIXEL_Y / 2 - 77 + 60;
        push_click(x1 + 10 + 40 - 15, y1 + 40 + 56 - 4);
        push_click(x + 5 - 10, y + 5 - 10);
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
}

} } // namespace session_window_test
