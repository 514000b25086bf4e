// Forces and entries that reach the window from outside, met as a person
// meets them: a file whose typed texts are not those of its entry number,
// the load mode switched between the forces at the reference point and at
// the hinge, and a text file of section forces with the transverse forces
// V_y. Needs a display (ctest runs this program under xvfb-run); without one
// every test skips and says why.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/keysheet.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/window/winsteps.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace imports_window_test { namespace {

using winsteps::Session;

// A sample's input with one piece of text replaced.
std::string sample_with(const char *sample, const char *piece, const char *replaced)
{
    std::string input = winsteps::sample_entry(sample);
    const size_t at = input.find(piece);
    EXPECT_NE(at, std::string::npos) << sample << ": " << piece;
    if (at != std::string::npos)
        input.replace(at, std::strlen(piece), replaced);
    return input;
}

// The print list the batch refresh of the saved input writes, and its exit
// code, beside what the window saved.
void expect_batch_agrees(Session &s, int window_rc, const std::string &list, const std::string &saved)
{
    Reset_All_State();
    Host_Set_Message_Echo(0);
    std::string err;
    EXPECT_EQ(typsession::Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), window_rc) << err;
    EXPECT_TRUE(s.File("B001_01.OLI") == list) << "the saved print list is the batch refresh's";
    EXPECT_EQ(s.File("B001_01.INP"), saved);
}

// A click on a button (0 Ja or OK, 1 Nein) of the message box drawn last.
void click_box_button(int index)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(Host_Message_Button_Rect(index, &x1, &y1, &x2, &y2));
    winsteps::move((x1 + x2) / 2, (y1 + y2) / 2);
    winsteps::click((x1 + x2) / 2, (y1 + y2) / 2);
}

// The screen as the program drew it (from the person's thread, while a box
// waits): build/gallery/<name>.
void keep_screen(const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(Host_Save_PNG((dir + "/" + name).c_str()), 1);
}

std::string trimmed(const char *s)
{
    std::string t(s);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// --- a file whose texts are not those of its entry ---

// The batch refuses a file whose typed texts disagree with its entry number
// (exit 3, "Datencheck: ..."). The window says so on opening, with the
// batch's words and the entry it shows, before anything is saved; closed
// without saving, the file stays byte for byte.
TEST_F(Session, AFileThatDisagreesWithItsEntryIsSaidOnOpening)
{
    const struct {
        const char *what, *piece, *replaced, *batch, *shown;
    } cases[] = {
        {"HE320A on entry 123", " IS~~ HE300A~", " IS~~ HE320A~",
         "Datencheck: der Eintrag 123 der Eingabe und der Katalog stimmen nicht überein (Profil HE320A statt HE300A)",
         "Die Seite zeigt den Eintrag 35, den die Texte der Eingabe nennen: IS HE320A, Schrauben M24 4.6,\n"
         "nicht den Eintrag 123 der Eingabe: IS HE300A, Schrauben M24 4.6."},
        {"M024 on entry 123", " M24~ 4.6~", " M024 4.6~",
         "Datencheck: der Eintrag 123 der Eingabe und der Katalog stimmen nicht überein (Schrauben M024 4.6 statt "
         "M24 4.6)",
         "Die Seite zeigt den Eintrag 123 mit den Werten des Katalogs: IS HE300A, Schrauben M24 4.6."},
        {"M16 on entry 123", " M24~ 4.6~", " M16~ 4.6~",
         "Datencheck: der Eintrag 123 der Eingabe und der Katalog stimmen nicht überein (Schrauben M16 4.6 statt M24 "
         "4.6)",
         "Die Seite zeigt den Eintrag "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        const std::string input = sample_with("IS-123.INP", c.piece, c.replaced);
        Write_File("B001_01.INP", input);
        winsteps::steps.clear();
        winsteps::next = 0;
        static const char *gallery_name = nullptr;
        gallery_name = c.piece[1] == 'I' ? "box_entry_disagrees.png" : nullptr;
        Act({{2000, [] {
                  if (gallery_name)
                      keep_screen(gallery_name);
                  wintest::Push_Key(SDLK_RETURN); // the box's OK
              }}});
        winsteps::steps.push_back([] { winsteps::end_without_saving(); });
        EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
        ASSERT_GE(Host_Message_Count(), 1);
        const HostMessage *box = Host_Get_Message(0);
        EXPECT_STREQ(box->title, "Datencheck");
        const std::string text = box->text;
        EXPECT_NE(text.find("Die Aktualisierung der\nAusgabeliste (Stapellauf) rechnet sie nicht und meldet:\n" +
                            std::string(c.batch) + "\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        EXPECT_NE(text.find("gespeichert wird er erst, wenn Sie speichern"), std::string::npos) << text;
        EXPECT_EQ(File("B001_01.INP"), input) << "closed without saving, the file stays as it was";
    }
}

// Saved, the window's file is the entry it showed, and the batch refresh of
// the saved input calculates it and writes the same print list.
TEST_F(Session, AFileThatDisagreesWithItsEntryIsSavedAsTheEntryShown)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    Write_File("B001_01.INP", sample_with("IS-123.INP", " IS~~ HE300A~", " IS~~ HE320A~"));
    Act({{2000, [] { wintest::Push_Key(SDLK_RETURN); }}});
    static int shown = 0;
    winsteps::steps.push_back([] {
        shown = Get_Typverb_Record()->entry.number;
        winsteps::end_saving();
    });
    ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Message_Holds("(Profil HE320A statt HE300A)"));
    const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
    EXPECT_NE(saved.find(" " + std::to_string(shown) + " 1 4 100.000000"), std::string::npos) << saved;
    EXPECT_NE(shown, 123);
    expect_batch_agrees(*this, STAHL_EXIT_OK, list, saved);
}

// --- the load mode ---

// Entry 123 online with forces at the reference point (80, 160 and 240 kN,
// mode 0) and rows of its own at the hinge (40, 80 and 120 kN).
void write_two_mode_input(Session &s)
{
    TypverbRecord rec{};
    Session::Init_Entry_Record(&rec);
    rec.online = 1;
    Alloc_Gelenklasten(&rec.loads, 3, GELENKLASTEN_MODE_REFERENCE);
    for (int i = 0; i < 3; ++i) {
        std::snprintf(rec.loads.rows_a[i].name, GELENKLASTEN_NAME_SIZE, "Bezug %d", i + 1);
        rec.loads.rows_a[i].V1z = 80000.0 * (i + 1);
        std::snprintf(rec.loads.rows_b[i].name, GELENKLASTEN_NAME_SIZE, "Gelenk %d", i + 1);
        rec.loads.rows_b[i].V1z = 40000.0 * (i + 1);
    }
    s.Write_Record(&rec);
}

// A click on "Schnittgrößen im Gelenk" shows the table's rows at the hinge,
// which are forces of their own, not those shown before carried over: a box
// says so and asks whether the rows shown before are to be taken over.
// Enter keeps the table (its marked "Nein"): the page shows the hinge's rows
// and the window computes with them; "Ja" takes over the forces and names
// shown before, and saved, the batch refresh of the input computes the same.
TEST_F(Session, SwitchingTheLoadModeSaysWhatTheTableShowsAndOffersTheRowsShownBefore)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    const struct {
        int yes;
        double v[3];
        const char *first_name;
        bool passes;
    } cases[] = {{0, {40, 80, 120}, "Gelenk 1", true}, {1, {80, 160, 240}, "Bezug 1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.yes ? "Ja" : "Enter (Nein)");
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        winsteps::steps.clear();
        winsteps::next = 0;
        write_two_mode_input(*this);
        const std::string input = File("B001_01.INP");
        winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
        winsteps::steps.push_back([this, &c] {
            EXPECT_EQ(typsession::load_row(2)->V1z, 240.0) << "the forces at the reference point are shown";
            EXPECT_GT(Get_Typverb_Record()->governing, 1.0) << "and fail";
            static int yes = 0;
            yes = c.yes;
            Act({{0, [] { typsession::click_option("Schnittgrößen im Gelenk"); }},
                 {1500, [] {
                      if (yes)
                          click_box_button(0);
                      else {
                          keep_screen("box_load_mode_switched.png");
                          wintest::Push_Key(SDLK_RETURN);
                      }
                  }}});
        });
        winsteps::steps.push_back([&c] {
            const TypverbRecord *rec = Get_Typverb_Record();
            EXPECT_EQ(rec->loads.mode, GELENKLASTEN_MODE_HINGE);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(typsession::load_row(i)->V1z, c.v[i]) << i;
            EXPECT_EQ(trimmed(typsession::load_row(0)->name), c.first_name);
            // U = V / V_Rd: the largest row's against the failing 240 kN at 1.156.
            EXPECT_NEAR(rec->governing, c.passes ? 0.578 : 1.156, 0.0015);
            winsteps::end_saving();
        });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        EXPECT_TRUE(Message_Holds("Die Tabelle zeigt jetzt die Schnittgrößen im Gelenk, die die Eingabe eigens hält:\n"
                                  "sie sind nicht aus den bisher gezeigten Schnittgrößen im Bezugspunkt umgerechnet."));
        EXPECT_TRUE(Message_Holds("Sollen die bisher gezeigten Werte (im Bezugspunkt) in diese Tabelle übernommen "
                                  "werden?"));
        const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
        EXPECT_NE(saved, input);
        expect_batch_agrees(*this, STAHL_EXIT_OK, list, saved);
    }
}

// --- a text file with V_y ---

// The stand-in of the host's section-force tool: its presence shows the
// import buttons of the load page.
void install_force_tool(Session &s)
{
    const std::string tool = s.exec.File("Kelvrin.exe");
    FILE *f = std::fopen(tool.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
}

// The page's bitmap button bound to the request.
void click_request_button(const int *request)
{
    const ViewAreaItem *it = typsession::find_item(
        [&](const ViewAreaItem *i) { return i->kind == VA_SPRITE_BUTTON && i->value == request; });
    ASSERT_NE(it, nullptr);
    int x, y;
    typsession::item_screen(it, &x, &y);
    winsteps::move(x + 20, y + 15);
    winsteps::click(x + 20, y + 15);
}

// The text import as a person starts it on the load page: the button, the
// question box confirmed, the file sheet's OK on the path it shows or, with
// a path typed, that path typed at once into the sheet's open field and
// Enter; then what the person does with the boxes that follow (then).
void start_text_import(Session &s, std::vector<std::pair<int, std::function<void()>>> then = {},
                       const char *typed = nullptr)
{
    static std::string typed_path;
    typed_path = typed ? typed : "";
    std::vector<std::pair<int, std::function<void()>>> acts = {
        {0, [] { click_request_button(&Get_Gelenklasten_Requests()->import_text); }},
        {1500,
         [] {
             keep_screen("box_text_import.png");
             wintest::Push_Key(SDLK_RETURN); // the question box's OK
         }},
        {1500, [] {
             if (!typed_path.empty()) {
                 wintest::Push_Text(typed_path.c_str());
                 return;
             }
             int cx = 0, cy = 0;
             Get_Keyword_Sheet_Centre(&cx, &cy);
             winsteps::move(cx - 215 + 394 + 4, cy - 62 + 95 + 4);
             winsteps::click(cx - 215 + 394 + 4, cy - 62 + 95 + 4); // the file sheet's OK
         }}};
    if (typed)
        acts.push_back({1000, [] {
                            keep_screen("sheet_text_import_path_typed.png");
                            wintest::Push_Key(SDLK_RETURN);
                        }});
    for (auto &a : then)
        acts.push_back(std::move(a));
    s.Act(std::move(acts));
}

// "Schnittgrößen aus Text-Datei einlesen" with a file of three numbers a
// line while the page shows no V_y: asked whether the third number is a
// V_y, the person says yes; the rows get V_y (20 kN), the page shows its
// column, the names are the names; saved, the print list says that V_y is
// not verified, as the batch refresh of the input does.
TEST_F(Session, ATextFileWithTransverseForcesKeepsThemAndShowsTheirColumn)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    install_force_tool(*this);
    Write_Input({{"LK 1", 10.0}}, OLI_RESULTS_GOVERNING, 1);
    Write_File("lasten.txt", "#S\n0 40 0 Eigengewicht\n0 80 0 Schnee\n0 120 20 Wind\n");
    static std::string path;
    path = project.File("lasten.txt");
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(Get_Gelenklasten_Hide_Vy(), 1) << "no row holds V_y: its column is hidden";
        Set_Keyword_File_Path(path.c_str());
        start_text_import(*this, {{1500, [] {
                                       keep_screen("box_text_import_vy_question.png");
                                       click_box_button(0); // "Ja": the third number is V_y
                                   }}});
    });
    winsteps::steps.push_back([] {
        const struct {
            double vz, vy;
            const char *name;
        } want[] = {{40, 0, "Eigengewicht"}, {80, 0, "Schnee"}, {120, 20, "Wind"}};
        EXPECT_EQ(typsession::load_row(0)->V1z, 10.0) << "the page's own row stays first";
        for (int i = 0; i < 3; ++i) {
            const GelenklastenListRow *r = typsession::load_row(i + 1);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->V1z, want[i].vz) << i;
            EXPECT_EQ(r->V1y, want[i].vy) << i;
            EXPECT_EQ(trimmed(r->name), want[i].name) << i;
        }
        EXPECT_EQ(Get_Gelenklasten_Hide_Vy(), 0) << "a row holds V_y: its column is shown";
        winsteps::gallery("load_page_vy_imported.png");
        winsteps::end_saving();
    });
    ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
    EXPECT_FALSE(Message_Holds("Querkräfte V_y werden ignoriert."));
    const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
    // The list's verdict: "Nachweis nicht vollständig erbracht (V_y und M_z
    // ignoriert)", with the list's marks for the indices.
    const size_t verdict = list.rfind("Nachweis nicht vollständig erbracht");
    ASSERT_NE(verdict, std::string::npos) << "V_y reached the calculation";
    EXPECT_NE(list.find("ignoriert)", verdict), std::string::npos);
    expect_batch_agrees(*this, STAHL_EXIT_OK, list, saved);
}

// An input written by the test with one row's forces replaced by a
// compression: what the same rows typed give.
std::string With_Compression(std::string input, const std::string &row, const std::string &compressed)
{
    const size_t at = input.find(row);
    EXPECT_NE(at, std::string::npos) << row;
    if (at != std::string::npos)
        input.replace(at, row.size(), compressed);
    return input;
}

// What a session that imported a compression ends with: the import's box
// (its words, said), the calculation's refusal of the combination (Lk 2),
// the saved input that of the rows typed, a failing verdict, and the batch
// refresh of the saved input agreeing.
void expect_compression_judged_as_typed(Session &s, const char *said, const std::string &typed)
{
    EXPECT_EQ(s.Run_Steps(), STAHL_EXIT_NOT_CALCULATED) << s.err;
    EXPECT_TRUE(s.Message_Holds(said)) << said;
    EXPECT_TRUE(s.Message_Holds("Lk 2: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird "
                                "nicht nachgewiesen"));
    const std::string saved = s.File("B001_01.INP"), list = s.File("B001_01.OLI");
    EXPECT_EQ(saved, typed) << "the rows as typed";
    EXPECT_NE(list.rfind("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    expect_batch_agrees(s, STAHL_EXIT_NOT_CALCULATED, list, saved);
}

// A text file with a compression (N -50 kN) and names of floors ("1 OG
// Decke"): asked about the third number, the person takes the default (the
// name); the closing box counts the compression; saved, the input is the
// one with the same rows typed and the verdict is a typed compression's
// (the combination refused, exit 3), as the batch refresh of it says.
TEST_F(Session, ACompressionFromATextFileIsJudgedAsATypedOne)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    install_force_tool(*this);
    const std::string typed = With_Compression(
        Write_Input({{"LK 1", 10.0}, {"1 OG Decke", 40.0}, {"2 OG Decke", 80.0}}, OLI_RESULTS_GOVERNING, 1),
        " 0.000000 40000.000000", " -50000.000000 40000.000000");
    Write_Input({{"LK 1", 10.0}}, OLI_RESULTS_GOVERNING, 1);
    Write_File("lasten.txt", "#S\r\n-50 40 1 OG Decke\r\n0 80 2 OG Decke\r\n");
    static std::string path;
    path = project.File("lasten.txt");
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Set_Keyword_File_Path(path.c_str());
        start_text_import(*this, {{1500,
                                   [] {
                                       keep_screen("box_text_import_name_question.png");
                                       wintest::Push_Key(SDLK_RETURN); // the default: part of the name
                                   }},
                                  {1500, [] {
                                       keep_screen("box_text_import_closing.png");
                                       wintest::Push_Key(SDLK_RETURN);
                                   }}});
    });
    winsteps::steps.push_back([this] {
        const GelenklastenListRow *r = typsession::load_row(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->N1, -50.0);
        EXPECT_EQ(r->V1z, 40.0);
        EXPECT_EQ(trimmed(r->name), "1 OG Decke");
        EXPECT_EQ(Get_Gelenklasten_Hide_Vy(), 1) << "no V_y was made from a name";
        winsteps::gallery("load_page_compression_imported.png");
        Act({{0, [] { winsteps::end_saving(); }}, {3000, [] { wintest::Push_Key(SDLK_RETURN); }}});
    });
    expect_compression_judged_as_typed(
        *this, "1 Kombination hat eine Druckkraft N < 0 (Zeile 2): übernommen, wie die Datei sie schreibt.", typed);
}
// --- a compression from a component ---

// "Schnittgrößen aus Bauteil importieren" with stand-ins of the host's
// component picker and section-force tool: a component whose first
// combination has a compression (N -50.1 kN, V 40.1 kN in single precision)
// and whose second has none. The import keeps the forces as written and its
// box counts the compression; saved, the input is the one
// with the same rows typed and the verdict is a typed compression's (the
// combination refused, exit 3), as the batch refresh of it says.
// Stand-ins of the host's component picker and section-force tool: the
// picker names a component, the tool answers with the result rows given
// (one cut, the forces N V_y V_z M_x M_y M_z of a combination a row).
void install_component_tools(Session &s, const std::vector<std::string> &rows)
{
    s.Write_File_At(s.temp.File("pick.src"), "7 8\n\xAEPos. 12 Rahmen\xAF \xAEzweiter\xAF\n\xAE"
                                             "Berechnung\xAF \xAE/p/Bauteil\xAF \xAE" "f\xAF \xAEs\xAF 0\n");
    std::string res = "V:1\n" + std::to_string(rows.size()) + " 6\n";
    for (size_t i = 0; i < rows.size(); ++i)
        res += " " + rows[i] + " " + std::to_string(i + 1) + " 1 \xAELK" + std::to_string(i + 1) + "\xAF \xAE\xAF\n";
    res += std::to_string(rows.size()) + " Info\n";
    for (size_t i = 0; i < rows.size(); ++i)
        res += "\xAEx = 0\xAF \xAE\xAF \xAE\xAF \xAE\xAF \xAE\xAF\n";
    s.Write_File_At(s.temp.File("cut.res"), res);
    // The picker and the tool each copy their answer to where the program reads it.
    const auto tool = [&s](const char *name, const char *from, const char *to) {
        s.Write_File_At(s.exec.File(name), std::string("#!/bin/sh\ncp \"$TEMP/") + from + "\" \"$TEMP/" + to + "\"\n");
        EXPECT_EQ(chmod(s.exec.File(name).c_str(), 0755), 0);
    };
    tool("Quindar.exe", "pick.src", "Quindar.tmp");
    tool("Kelvrin.exe", "cut.res", "Kelvrin.res");
}

// "Schnittgrößen aus Bauteil importieren" as a person starts it: the
// button, the question box confirmed; then what the person does with the
// boxes that follow (then).
void start_component_import(Session &s, std::vector<std::pair<int, std::function<void()>>> then = {})
{
    std::vector<std::pair<int, std::function<void()>>> acts = {
        {0, [] { click_request_button(&Get_Gelenklasten_Requests()->import_component); }},
        {1500, [] { wintest::Push_Key(SDLK_RETURN); }}}; // the question box's OK
    for (auto &a : then)
        acts.push_back(std::move(a));
    s.Act(std::move(acts));
}

TEST_F(Session, ACompressionFromAComponentIsJudgedAsATypedOne)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    install_component_tools(*this, {"-50.1 0 40.1 0 0 0", "0 0 80 0 0 0"});
    const std::string typed = With_Compression(
        Write_Input({{"LK 1", 10.0}, {"Import Lk 1", 40.1}, {"Import Lk 2", 80.0}}, OLI_RESULTS_GOVERNING, 1),
        " 0.000000 40100.000000", " -50100.000000 40100.000000");
    Write_Input({{"LK 1", 10.0}}, OLI_RESULTS_GOVERNING, 1);
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        start_component_import(*this, {{3000, [] {
                                            keep_screen("box_component_import_compression.png");
                                            wintest::Push_Key(SDLK_RETURN);
                                        }}});
    });
    winsteps::steps.push_back([this] {
        const GelenklastenListRow *r = typsession::load_row(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->N1, -50.1) << "as the component writes it, as typed";
        EXPECT_EQ(r->V1z, 40.1);
        EXPECT_EQ(trimmed(r->name), "Import Lk 1");
        Act({{0, [] { winsteps::end_saving(); }}, {3000, [] { wintest::Push_Key(SDLK_RETURN); }}});
    });
    expect_compression_judged_as_typed(*this,
                                       "1 Kombination hat eine Druckkraft N < 0 (Import Lk 1): übernommen, wie das "
                                       "Bauteil sie liefert.\nDer Anschluss nimmt nur Zugkräfte auf; die Berechnung "
                                       "weist diese Kombination nicht nach.",
                                       typed);
}

// --- V_y from a component ---

// The saved rows of the load table at the hinge (rows_b): the input's lines
// from the first imported name on, one name and one line of forces a row.
std::string saved_import_rows(const std::string &input)
{
    const size_t at = input.find(" Import~Lk~1");
    EXPECT_NE(at, std::string::npos) << input;
    if (at == std::string::npos)
        return "";
    // The rows end with the block: the line after the last row's forces.
    size_t end = at;
    for (int line = 0; line < 4 && end != std::string::npos; ++line)
        end = input.find('\n', end + 1);
    return input.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// A component whose combinations hold V_y (5 kN, and -2.5 kN) imported into
// the page with the V_y column hidden (the page as the sample opens) and
// shown (a typed row holds V_y 3 kN): both keep V_y as the component gives
// it, the page shows its column, no box says it was dropped; the saved rows
// of the import are the same, and the print list says that V_y is not
// verified, as the batch refresh of the saved input does.
TEST_F(Session, AComponentsTransverseForceIsKeptWhetherItsColumnWasShownOrNot)
{
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"};
    std::string imported[2];
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown ? "V_y shown" : "V_y hidden");
        Reset_All_For_Next_Run();
        ASSERT_EQ(wintest::Open_Test_Window(), "");
        winsteps::steps.clear();
        winsteps::next = 0;
        install_component_tools(*this, {"0 5 40 0 0 0", "0 -2.5 60 0 0 0"});
        std::string input = Write_Input({{"LK 1", 10.0}}, OLI_RESULTS_GOVERNING, 1);
        if (shown) {
            const std::string row = " 0.000000 10000.000000 0.000000 0.000000 0.000000 0.000000";
            const size_t at = input.find(row);
            ASSERT_NE(at, std::string::npos) << input;
            input.replace(at, row.size(), " 0.000000 10000.000000 0.000000 0.000000 3000.000000 0.000000");
            Write_File("B001_01.INP", input);
        }
        static int hidden_before;
        winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
        winsteps::steps.push_back([this] {
            hidden_before = Get_Gelenklasten_Hide_Vy();
            start_component_import(*this);
        });
        winsteps::steps.push_back([] {
            const double vy[2] = {5.0, -2.5};
            for (int i = 0; i < 2; ++i) {
                const GelenklastenListRow *r = typsession::load_row(i + 1);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(trimmed(r->name), "Import Lk " + std::to_string(i + 1));
                EXPECT_EQ(r->V1y, vy[i]) << i;
            }
            EXPECT_EQ(Get_Gelenklasten_Hide_Vy(), 0) << "a row holds V_y: its column is shown";
            winsteps::gallery("load_page_component_vy_imported.png");
            winsteps::end_saving();
        });
        ASSERT_EQ(Run_Steps(), STAHL_EXIT_OK) << err;
        EXPECT_EQ(hidden_before, shown ? 0 : 1) << "the page as it was before the import";
        EXPECT_FALSE(Message_Holds("V_y werden ignoriert"));
        const std::string saved = File("B001_01.INP"), list = File("B001_01.OLI");
        imported[shown] = saved_import_rows(saved);
        EXPECT_NE(imported[shown].find(" 0.000000 40000.000000 0.000000 0.000000 5000.000000 0.000000"),
                  std::string::npos)
            << imported[shown];
        const size_t verdict = list.rfind("Nachweis nicht vollständig erbracht");
        EXPECT_NE(verdict, std::string::npos) << "V_y reached the calculation";
        expect_batch_agrees(*this, STAHL_EXIT_OK, list, saved);
    }
    EXPECT_EQ(imported[0], imported[1]) << "the same rows, whether the column was shown or not";
}

// --- a cleared table ---

// "Tabelle löschen" on the page, "Ja": the table keeps one empty row. A
// text file of exactly 10000 combinations, its path typed at once into the
// file sheet over the path it showed, read into it fills that row first:
// all are taken, Lk 1 is the file's first, and no box names one left out.
TEST_F(Session, AClearedTableIsFilledFromItsFirstRow)
{
    install_force_tool(*this);
    Write_Input({{"LK 1", 10.0}, {"LK 2", 20.0}}, OLI_RESULTS_GOVERNING, 1);
    std::string many = "#S\n";
    for (int i = 1; i <= 10000; i++)
        many += "0 " + std::to_string(i % 90 + 1) + " Datei " + std::to_string(i) + "\n";
    Write_File("viele.txt", many);
    static std::string path;
    path = project.File("viele.txt");
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Act({{0, [] { click_request_button(&Get_Gelenklasten_Requests()->clear_table); }},
             {1500, [] {
                  keep_screen("box_clear_table.png");
                  click_box_button(0); // "Ja"
              }}});
    });
    winsteps::steps.push_back([this] {
        const int list = Get_Gelenklasten_Active_List();
        ASSERT_EQ(Get_Table_Row_Count(list), 1) << "the cleared table's one row";
        EXPECT_EQ(trimmed(typsession::load_row(0)->name), "");
        EXPECT_EQ(typsession::load_row(0)->V1z, 0.0);
        Set_Keyword_File_Path("/kein/Ordner/alt.txt"); // the last path, which typing replaces
        start_text_import(*this, {}, path.c_str());
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 10000);
        EXPECT_EQ(trimmed(typsession::load_row(0)->name), "Datei 1");
        EXPECT_EQ(typsession::load_row(0)->V1z, 2.0);
        EXPECT_EQ(trimmed(typsession::load_row(9999)->name), "Datei 10000");
        EXPECT_EQ(typsession::load_row(9999)->V1z, 10000 % 90 + 1.0);
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_TRUE(Message_Holds("Alle Lastkombinationen löschen?"));
    EXPECT_FALSE(Message_Holds("Die Tabelle fasst höchstens")) << "no combination was left out";
    EXPECT_FALSE(Message_Holds("kann nicht geöffnet werden"));
    EXPECT_STREQ(Get_Keyword_File_Path(), path.c_str());
}

// The file sheet of the text import opens with its field open and the last
// path selected: Del empties it, and Enter on the empty field is no file
// that cannot be opened but a box that asks for a name; after it the field
// is open again, and Esc there cancels the sheet: nothing is read.
TEST_F(Session, TheFileSheetAsksForANameWhenItsFieldIsEmpty)
{
    install_force_tool(*this);
    Write_Input({{"LK 1", 10.0}}, OLI_RESULTS_GOVERNING, 1);
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Set_Keyword_File_Path("/kein/Ordner/alt.txt");
        Act({{0, [] { click_request_button(&Get_Gelenklasten_Requests()->import_text); }},
             {1500, [] { wintest::Push_Key(SDLK_RETURN); }}, // the question box's OK
             {1500,
              [] {
                  wintest::Push_Key(SDLK_DELETE); // the selected path
                  wintest::Push_Key(SDLK_RETURN);
              }},
             {1500,
              [] {
                  keep_screen("box_file_sheet_no_name.png");
                  wintest::Push_Key(SDLK_RETURN); // the box's OK
              }},
             {1500, [] { wintest::Push_Key(SDLK_ESCAPE); }}});
    });
    winsteps::steps.push_back([] {
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 1) << "nothing read";
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_EQ(Message_Title("Bitte geben Sie einen Dateinamen ein: das Feld ist leer."), "Schnittgrößen aus Text-Datei");
    EXPECT_FALSE(Message_Holds("kann nicht geöffnet werden"));
    EXPECT_STREQ(Get_Keyword_File_Path(), "") << "the field as the person left it";
}

// The import's own boxes as the person sees them: a number beyond a
// double's range refused in the fields' words with its line and
// combination, nothing taken; then a UTF-8 file of 10001 combinations into
// the page's one row: its names converted, a character the code page lacks
// named, the one combination the table cannot hold named with its line.
TEST_F(Session, TheTextImportsBoxesSayWhatWasTaken)
{
    install_force_tool(*this);
    Write_Input({{"LK 1", 10.0}}, OLI_RESULTS_GOVERNING, 1);
    Write_File("gross.txt", "#S\n1 2 a\n0 1e309 Riesig\n");
    std::string many = "#S\n0 40 Lk Gr\xC3\xBCn \xE2\x82\xAC\n";
    for (int i = 2; i <= 10001; i++)
        many += "0 " + std::to_string(i % 90 + 1) + " Lk " + std::to_string(i) + "\n";
    Write_File("viele.txt", many);
    static std::string big, long_file;
    big = project.File("gross.txt");
    long_file = project.File("viele.txt");
    winsteps::steps.push_back([] { typsession::Register_Click(TYPSHEET_PAGE_LOADS); });
    winsteps::steps.push_back([this] {
        Set_Keyword_File_Path(big.c_str());
        start_text_import(*this, {{1500, [] {
                                       keep_screen("box_text_import_number_refused.png");
                                       wintest::Push_Key(SDLK_RETURN);
                                   }}});
    });
    winsteps::steps.push_back([this] {
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 1) << "nothing taken";
        Set_Keyword_File_Path(long_file.c_str());
        start_text_import(*this, {{3000, [] {
                                       keep_screen("box_text_import_left_out.png");
                                       wintest::Push_Key(SDLK_RETURN);
                                   }}});
    });
    winsteps::steps.push_back([] {
        const GelenklastenListRow *r = typsession::load_row(1);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(trimmed(r->name), "Lk Gr\x81n ?");
        ASSERT_NE(typsession::load_row(9999), nullptr);
        EXPECT_EQ(trimmed(typsession::load_row(9999)->name), "Lk 9999");
        EXPECT_EQ(Get_Table_Row_Count(Get_Gelenklasten_Active_List()), 10000);
        winsteps::end_without_saving();
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_TRUE(Message_Holds("Zeile 3 (Kombination 2): «1e309» liegt außerhalb des Bereichs: eine Schnittgröße "
                              "liegt innerhalb von ±10000000 kN.\nEs wurden keine Daten übernommen."));
    EXPECT_TRUE(Message_Holds("Die Tabelle fasst höchstens 10000 Lastkombinationen: übernommen wurden 9999 der 10001 "
                              "Kombinationen der Datei.\nNicht übernommen: Kombination 10000 bis 10001 (Zeile 10001 "
                              "bis 10002 der Datei).\n1 Zeichen der Namen hat in der Codepage 850 keine Form und "
                              "wurde durch «?» ersetzt:\nU+20AC (Zeile 2)."));
}
} } // namespace imports_window_test
