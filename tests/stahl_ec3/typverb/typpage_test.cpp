// The register pages: the exchange between page and record, picking a
// typed connection, the display lists of pages 10001 and 10004, the picture
// of the connection, the data export, the quick view of the governing
// combination, and a gallery of both pages.
#include "stahl_ec3/typverb/typpage.h"

#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/olihead.h"
#include "stahl_ec3/typverb/typexport.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typsel.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrtext.h"
#include "tests/stahl_ec3/typverb/typtest.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typpage_test { namespace {

namespace {

enum { W = 1280, H = 900 };

struct Pages : typtest::TypedFixture {
    TypverbPageState &page = *Get_Typverb_Page_State();
    TypverbSelectState &sel = *Get_Typverb_Select_State();
    int area = -1;
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        Host_Set_Screen_Size(W, H);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, W - 1, H - 1, 1, 0, "", 120, 1), 0);
        Init_Screen_Palette();
        area = Add_View_Area_to_PS(9, 55, W - 14, H - 14, 1, 1);
        ASSERT_GE(area, 0);
        Set_View_Area_Activity(area, 1);
        Set_File_Prefix(dir.File("TYP1").c_str());
    }
    void TearDown() override
    {
        Set_File_Prefix(nullptr);
        Exit_Prop_Sheets();
    }
    // The default connection (entry 123: HE300A, M24 4.6, end plate) in the
    // record and on the page.
    void Default_Connection()
    {
        Sample_Catalog();
        Reset_Typverb(&rec);
        Copy_Typverb_To_Sheet(&rec);
    }
    void Build_Page(int which)
    {
        Clear_View_Area(area);
        if (which == 1)
            Draw_Typverb_Page(&rec, area, 0, 0, W - 1, H - 1);
        else
            Draw_Gelenklasten_Page(&rec, area, 0, 0, W - 1, H - 1);
        Update_View_Area(area);
    }
    std::vector<const ViewAreaItem *> Items(int kind) const
    {
        std::vector<const ViewAreaItem *> out;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (kind == 0 || it->kind == kind)
                out.push_back(it);
        return out;
    }
    const ViewAreaItem *Text(const char *t) const
    {
        for (const ViewAreaItem *it : Items(0))
            if ((it->kind == VA_TEXT || it->kind == VA_OPTION || it->kind == VA_TOGGLE) && it->text &&
                std::strcmp(it->text, t) == 0)
                return it;
        return nullptr;
    }
    static void Save_Png(const char *name)
    {
        const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
        mkdir(dir.c_str(), 0755);
        const std::string png = dir + "/" + name + ".png";
        std::remove(png.c_str());
        EXPECT_EQ(Host_Save_PNG(png.c_str()), 1) << png;
    }
    // Pixels of exactly this colour in the rectangle.
    static int Count(int x1, int y1, int x2, int y2, int r, int g, int b)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                int pr, pg, pb;
                if (Host_Get_Pixel(x, y, &pr, &pg, &pb) && pr == r && pg == g && pb == b)
                    ++n;
            }
        return n;
    }
};

TEST_F(Pages, RecordAndPageExchangeRoundTrips)
{
    Sample_Catalog();
    struct Case {
        int bolt_class, steel, type;
        int bolt_choice, steel_choice, type_choice;
        int class_back, steel_back;
        const char *type_code, *grade_text; // grade null: the entry's stays
    };
    const Case cases[] = {
        {0, 0, TYPVERB_IS, 0, 0, 0, 0, 0, "IS", "4.6"},
        {6, 2, TYPVERB_IW, 1, 2, 1, 6, 2, "IW", "10.9"},
        // S 275 is the list's second entry.
        {6, 1, TYPVERB_IS, 1, 1, 0, 6, 1, "IS", "10.9"},
        // The default 8.8 and any other class stay what they are.
        {5, 0, TYPVERB_IK, 2, 0, 3, 5, 0, "IK", nullptr},
        {1, 2, TYPVERB_IG, 2, 2, 2, 1, 2, "IG", nullptr},
        // A grade of the table the three entries cannot show (S450, S 460 Q)
        // is the fourth entry and stays what it is.
        {0, 3, TYPVERB_IS, 0, 3, 0, 0, 3, "IS", "4.6"},
        {0, 14, TYPVERB_IS, 0, 3, 0, 0, 14, "IS", "4.6"},
    };
    for (const Case &c : cases) {
        Reset_Typverb_Page_State();
        Reset_Typverb(&rec);
        rec.bolt_class = c.bolt_class;
        rec.steel_grade = c.steel;
        rec.type = c.type;
        const std::string grade_before = rec.entry.bolt_grade;
        Copy_Typverb_To_Sheet(&rec);
        EXPECT_EQ(page.bolt_choice, c.bolt_choice) << c.bolt_class;
        EXPECT_EQ(page.steel_choice, c.steel_choice) << c.steel;
        EXPECT_EQ(page.type_choice, c.type_choice);
        Copy_Sheet_To_Typverb(&rec);
        EXPECT_EQ(rec.bolt_class, c.class_back) << c.bolt_class;
        EXPECT_EQ(rec.steel_grade, c.steel_back);
        EXPECT_EQ(rec.type, c.type);
        EXPECT_STREQ(rec.entry.type_code, c.type_code);
        EXPECT_EQ(std::string(rec.entry.bolt_grade), c.grade_text ? c.grade_text : grade_before) << c.bolt_class;
        EXPECT_EQ(rec.entry.number, TYPVERB_DEFAULT_ENTRY) << "the entry's own candidate taken";
    }
}

TEST_F(Pages, EightEightIsShownAndKeptUntilAnotherClassIsChosen)
{
    Default_Connection();
    EXPECT_EQ(rec.bolt_class, 0) << "the default entry's grade 4.6";
    rec.bolt_class = 5; // a record of an older file with 8.8
    Copy_Typverb_To_Sheet(&rec);
    Build_Page(1);
    const ViewAreaItem *list = nullptr;
    for (const ViewAreaItem *it : Items(VA_CHOICE_LIST))
        if (it->value == &page.bolt_choice)
            list = it;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aux, 3) << "4.6, 10.9 and the record's own class";
    EXPECT_STREQ(list->entries[2].text, "8.8 ");
    EXPECT_STREQ(list->entries[0].text, "4.6 ");
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.bolt_class, 5);
    page.bolt_choice = 1;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.bolt_class, 6);
    page.bolt_choice = 2; // and back
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.bolt_class, 5);
}

// The note of a notched beam's depth changed for want of a catalogue entry
// stands while the choices stay (an edit elsewhere), and ends when the user
// chooses another steel grade: it no longer reads as the grade's doing.
TEST_F(Pages, TheChangeNoteEndsWithAnotherGrade)
{
    Default_Connection();
    page.type_choice = TYPVERB_IK;
    Apply_Sheet_Edit(&rec);
    sel.series = TYPSEL_IPE;
    sel.height = 11; // 300
    ASSERT_EQ(Get_Typverb_Height_Value(sel.height), 300);
    sel.notch_depth = 8; // 60, past the only depth of IPE300 (35)
    Apply_Sheet_Edit(&rec);
    const std::string note = "Kein Katalogeintrag für diese Auswahl, daher geändert: Höhe 35 statt 60";
    EXPECT_EQ(std::string(Get_Typverb_Change_Note()), note);
    rec.mirrored = !rec.mirrored; // an edit that is no choice of the entry
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(std::string(Get_Typverb_Change_Note()), note) << "the choices stand: the note stays";
    for (const int grade : {2, 0}) {
        page.steel_choice = grade;
        Apply_Sheet_Edit(&rec);
        EXPECT_EQ(rec.steel_grade, grade);
        EXPECT_STREQ(Get_Typverb_Change_Note(), "") << "another grade: the note ends";
        EXPECT_EQ(rec.entry.dim1, 35.0) << "the depth the catalogue has stays chosen";
    }
}

// IW HE300A has 10.9 M16 of subtype 1 and 10.9 M16, M20 and M24 of
// subtype 2. With 4.6 chosen the page's hint names the subtype of each bolt
// that is not the page's; choosing 10.9 with M24 standing (or M24 with
// subtype 1) keeps the bolt the engineer chose and takes subtype 2, saying
// so, instead of putting the bolt back.
TEST_F(Pages, TheHintNamesTheSubtypeAndTheBoltChosenStays)
{
    Default_Connection();
    page.type_choice = TYPVERB_IW;
    page.bolt_choice = 0; // 4.6
    Apply_Sheet_Edit(&rec);
    sel.series = TYPSEL_HEA;
    sel.height = 11; // 300
    sel.subtype = 0;
    sel.bolt = 4; // M24
    Apply_Sheet_Edit(&rec);
    ASSERT_EQ(rec.entry.number, 0) << "no 4.6 entry";
    Build_Page(1);
    EXPECT_NE(Text("Im Katalog für IW HE300A: 10.9 M16, 10.9 M16 (Typ 2), 10.9 M20 (Typ 2), 10.9 M24 (Typ 2)"),
              nullptr);
    const std::string note = "Kein Katalogeintrag für diese Auswahl, daher geändert: Typ 2 statt 1, 1 statt 2 Reihen";
    // 10.9 chosen, M24 standing: M24 of subtype 2.
    page.bolt_choice = 1;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.entry.number, 158);
    EXPECT_STREQ(rec.entry.bolt_size, "M24") << "the bolt stays";
    EXPECT_EQ(rec.entry.subtype, 2);
    EXPECT_EQ(std::string(Get_Typverb_Change_Note()), note);
    // Subtype 1 chosen: kept before the bolt, as always; it has M16 alone.
    sel.subtype = 0;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.entry.number, 155);
    EXPECT_STREQ(rec.entry.bolt_size, "M16");
    EXPECT_EQ(rec.entry.subtype, 1);
    // M24 chosen under subtype 1: the bolt chosen stays, subtype 2 is taken.
    sel.bolt = 4;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.entry.number, 158);
    EXPECT_STREQ(rec.entry.bolt_size, "M24") << "the bolt chosen stays";
    EXPECT_EQ(std::string(Get_Typverb_Change_Note()), note);
}

TEST_F(Pages, PickingATypedConnectionTakesItIntoTheRecord)
{
    Default_Connection();
    // Angle cleats, IPE 300, subtype 2, M20.
    page.type_choice = TYPVERB_IW;
    page.bolt_choice = 1;
    Apply_Sheet_Edit(&rec);
    sel.series = TYPSEL_IPE;
    sel.height = 11; // 300
    ASSERT_EQ(Get_Typverb_Height_Value(sel.height), 300);
    sel.subtype = 1;
    sel.bolt = 2;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.type, TYPVERB_IW);
    EXPECT_EQ(rec.entry.number, 95);
    EXPECT_STREQ(rec.entry.profile, "IPE300");
    EXPECT_STREQ(rec.entry.bolt_size, "M20");
    EXPECT_STREQ(rec.entry.cleat, "L180X90X10");
    EXPECT_EQ(rec.bolt_class, 6);
}

TEST_F(Pages, AChosenCandidateStaysChosen)
{
    Catalog("3\n"
            "11 IPE300 1 M20 10.9 4 0 200 IS 0 0\n"
            "12 IPE300 1 M20 10.9 4 0 240 IS 0 0\n"
            "13 IPE300 1 M20 10.9 4 0 280 IS 0 0\n");
    Init_Typverb(&rec);
    rec.bolt_class = 6;
    rec.entry.number = 1;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    rec.entry.chosen = 100.0;
    Copy_Typverb_To_Sheet(&rec);
    ASSERT_EQ(sel.count, 3);
    sel.selected = 1;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.entry.number, 2);
    EXPECT_EQ(rec.entry.dim2, 240.0);
    EXPECT_EQ(rec.entry.chosen, 100.0);
    EXPECT_EQ(sel.selected, 1) << "the page shows the candidate taken";
    Copy_Sheet_To_Typverb(&rec);
    EXPECT_EQ(rec.entry.number, 2) << "taking the page again keeps it";
    // A change of the gauge keeps the candidate, a change of a choice that
    // the candidate does not match takes the first match.
    sel.width = 1;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(rec.entry.number, 2);
    EXPECT_EQ(rec.entry.chosen, 80.0);
}

TEST_F(Pages, TypedConnectionPageItems)
{
    Default_Connection();
    Build_Page(1);
    const ViewAreaItem *code = Text("7K-MV415");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->x1, W - 1 - 90);
    EXPECT_EQ(code->y1, 10);
    for (const char *t : {"Code", "Stahlfestigkeit", "Schraubenfestigkeit", "Anschluss gespiegelt", "Daten exportieren",
                          "Tragfähigkeit:"})
        EXPECT_NE(Text(t), nullptr) << t;
    EXPECT_EQ(Text("Code")->x1, 30);
    EXPECT_EQ(Text("Code")->y1, 50);
    EXPECT_EQ(Text("Schraubenfestigkeit")->y1, 94);
    EXPECT_EQ(Text("Anschluss gespiegelt")->value, &rec.mirrored);
    const auto boxes = Items(VA_DRAWN_BOX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->draw, Draw_Typverb_Picture);
    EXPECT_EQ(boxes[0]->user, &rec);
    EXPECT_EQ(boxes[0]->x1, TYPPAGE_PICTURE_X) << "right of the result table and its button";
    EXPECT_EQ(boxes[0]->x2, W - 1 - 50);
    EXPECT_EQ(boxes[0]->y2 - boxes[0]->y1, 300) << "min(w - 540, 340) - 40";

    // IK has no bolts: no bolt grade row; offline no capacities.
    page.type_choice = TYPVERB_IK;
    rec.online = 0;
    Build_Page(1);
    EXPECT_EQ(Text("Schraubenfestigkeit"), nullptr);
    EXPECT_EQ(Text("Tragfähigkeit:"), nullptr);
    EXPECT_NE(Text("Stahlfestigkeit"), nullptr);
}

TEST_F(Pages, LoadPageModesAndButtons)
{
    Default_Connection();
    testutil::TempDir exec{"exec"};
    // Mode 3: the two options alone.
    rec.loads.mode = GELENKLASTEN_MODE_NO_LOADS;
    GelenklastenRequests &req = *Get_Gelenklasten_Requests();
    req.import_component = req.import_text = 1;
    {
        testutil::EnvGuard e{"EXEC", exec.path.c_str()};
        Build_Page(4);
    }
    const auto all = Items(0);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_STREQ(all[0]->text, "Schnittgrößen im Gelenk");
    EXPECT_EQ(all[0]->param, 1);
    EXPECT_STREQ(all[1]->text, "keine Schnittgrößen, nur Tragfähigkeiten ermitteln");
    EXPECT_EQ(all[1]->param, 3);
    EXPECT_EQ(all[1]->x2, VA_STYLE_BOLD) << "the chosen option is bold";
    EXPECT_EQ(all[0]->x2, VA_STYLE_PLAIN);
    EXPECT_EQ(req.import_component + req.import_text, 0) << "left-over import requests cleared";
    EXPECT_EQ(page.tool_available, 0) << "asked once, without the tool";

    // Mode 1 without the selection tool: "Tabelle löschen" as an action button.
    rec.loads.mode = GELENKLASTEN_MODE_HINGE;
    Build_Page(4);
    EXPECT_NE(Text("Tabelle löschen"), nullptr);
    EXPECT_EQ(Text("Schnittgrößen aus Text-Datei einlesen"), nullptr);
    EXPECT_TRUE(Items(VA_SPRITE_BUTTON).empty());

    // With the tool: the three bitmap buttons set the editor's requests.
    std::ofstream(exec.File("Kelvrin.exe")) << "";
    ASSERT_EQ(chmod(exec.File("Kelvrin.exe").c_str(), 0755), 0);
    Reset_Typverb_Page_State();
    {
        testutil::EnvGuard e{"EXEC", exec.path.c_str()};
        Build_Page(4);
    }
    EXPECT_EQ(page.tool_available, 1);
    const auto buttons = Items(VA_SPRITE_BUTTON);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->value, &req.import_component);
    EXPECT_EQ(buttons[1]->value, &req.import_text);
    EXPECT_EQ(buttons[2]->value, &req.clear_table);
    // "Schnittgrößen aus <mark> Bauteil importieren": the mark between the
    // two texts, covering neither, and the import button right of them.
    const ViewAreaItem *lead = Text("Schnittgrößen aus");
    const ViewAreaItem *tail = Text("Bauteil importieren");
    std::vector<const ViewAreaItem *> marks;
    for (const ViewAreaItem *it : Items(VA_BITMAP))
        if (it->text && std::strcmp(it->text, "Sni7K.bmp") == 0)
            marks.push_back(it);
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(tail, nullptr);
    ASSERT_EQ(marks.size(), 1u);
    const int font = Screen_Palette.font_normal;
    EXPECT_LT(lead->x1 + Get_Text_Width_In_Font(lead->text, font), marks[0]->x1);
    EXPECT_LT(marks[0]->x2, tail->x1);
    EXPECT_LT(tail->x1 + Get_Text_Width_In_Font(tail->text, font), buttons[0]->x1);
    const ViewAreaItem *text_import = Text("Schnittgrößen aus Text-Datei einlesen");
    ASSERT_NE(text_import, nullptr);
    EXPECT_LT(buttons[0]->x1 + 51, text_import->x1);
}

TEST_F(Pages, LoadPageUtilisationsMarkTheGoverningCombination)
{
    Default_Connection();
    Alloc_Gelenklasten(&rec.loads, 3, GELENKLASTEN_MODE_HINGE);
    Alloc_Typverb_Results(&rec, 3);
    rec.online = 1;
    struct Case {
        double governing;
        int colour_of_governing;
    };
    const Case cases[] = {{1.2, Screen_Palette.red}, {0.8, Screen_Palette.green}};
    for (const Case &c : cases) {
        const double u[] = {c.governing / 2, c.governing, c.governing / 3};
        for (int i = 0; i < 3; ++i)
            rec.results[i].util = u[i];
        rec.governing = c.governing;
        rec.governing_index = 2;
        Build_Page(4);
        EXPECT_NE(Text("U"), nullptr);
        std::vector<const ViewAreaItem *> shown;
        for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
            if (it->x1 == TYPPAGE_LOAD_TABLE_X + 47 + 2 * 82 + 340 + 10) // numbers, N, V, name, a gap
                shown.push_back(it);
        ASSERT_EQ(shown.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(*shown[i]->number, u[i]);
            EXPECT_STREQ(shown[i]->text, "%8.3f");
            EXPECT_EQ(*shown[i]->enable, 0) << "display only";
            EXPECT_EQ(shown[i]->colour, i == 1 ? c.colour_of_governing : Screen_Palette.black) << c.governing;
        }
    }
}

TEST_F(Pages, PictureOfTheConnectionOrTheMissingProfile)
{
    Default_Connection();
    pxFgc(Screen_Palette.white);
    pxRect(0, 0, W - 1, H - 1);
    Draw_Typverb_Picture(100, 100, 500, 400, &rec);
    EXPECT_GT(Count(100, 100, 500, 400, 0, 0, 0), 50) << "outlines drawn";
    EXPECT_EQ(Count(100, 100, 500, 400, 255, 0, 0), 0);
    // A profile the library lacks: the grey box with the red note.
    pxFgc(Screen_Palette.white);
    pxRect(0, 0, W - 1, H - 1);
    std::snprintf(rec.entry.profile, sizeof rec.entry.profile, "IPE999");
    Get_Typverb_Select_State()->count = 0; // no candidate replaces the entry
    Draw_Typverb_Picture(100, 100, 500, 400, &rec);
    EXPECT_GT(Count(100, 100, 500, 400, 255, 0, 0), 20) << "\"Profil nicht verfügbar\" in red";
    EXPECT_EQ(Count(100, 100, 500, 400, 255, 255, 255), 0) << "the box filled";
}

TEST_F(Pages, DataExportReportsWhereItWentOrWhyNot)
{
    Default_Connection();
    // Into the project folder (the run's current folder), not TEMP.
    testutil::TempDir temp{"temp"}, project{"exportproject"};
    testutil::EnvGuard t{"TEMP", temp.path.c_str()};
    testutil::ChdirGuard in_project{project.path};
    page.export_request = 1;
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(page.export_request, 0);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Message(0)->text),
              "Die Daten wurden exportiert.\nDatei: " + project.File("7K-ORSEL#export.dat"));
    EXPECT_TRUE(std::filesystem::exists(project.File("7K-ORSEL#export.dat")));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path));
    EXPECT_EQ(rec.entry.number, TYPVERB_DEFAULT_ENTRY) << "the record stays";
}

TEST_F(Pages, QuickViewWritesItsOwnListAndKeepsThePrintOptions)
{
    Default_Connection();
    Alloc_Gelenklasten(&rec.loads, 2, GELENKLASTEN_MODE_HINGE);
    rec.loads.rows_b[0].V1z = 50e3;
    rec.loads.rows_b[1].V1z = 80e3;
    rec.props.graphics = 1;
    rec.props.input_data = 1;
    rec.props.results_mode = OLI_RESULTS_DETAILED;
    Set_Oliprops_Preface(&rec.props, "Vorbemerkung\nzweite Zeile");
    const OliProps before = rec.props;
    const std::string main_list = dir.File("TYP1_01.OLI");
    std::ofstream(main_list) << "the component's print list\n";

    page.quick_view_request = 1;
    Host_Clear_Views();
    Apply_Sheet_Edit(&rec);
    EXPECT_EQ(page.quick_view_request, 0);
    ASSERT_EQ(Host_View_Count(), 1);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PREVIEW);
    const std::string shown = Host_Get_View(0)->file;
    EXPECT_EQ(shown, dir.File("TYP1_01_MLK.OLI"));
    std::ifstream in(shown);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("#CONTENTS"), std::string::npos);
    EXPECT_EQ(text.find("#SHOWGRAFIC"), std::string::npos) << "no graphics in the reduced list";
    std::ifstream old(main_list);
    std::string first;
    std::getline(old, first);
    EXPECT_EQ(first, "the component's print list") << "never written over";

    EXPECT_EQ(rec.props.graphics, before.graphics);
    EXPECT_EQ(rec.props.input_data, before.input_data);
    EXPECT_EQ(rec.props.results_mode, before.results_mode);
    ASSERT_NE(rec.props.preface, nullptr);
    EXPECT_STREQ(rec.props.preface, "Vorbemerkung\nzweite Zeile");

    // A list that cannot be written starts no viewer.
    Set_File_Prefix(dir.File("missing/TYP1").c_str());
    Host_Clear_Views();
    Show_Decisive_Combination(&rec);
    EXPECT_EQ(Host_View_Count(), 0);
    ASSERT_GE(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(Host_Message_Count() - 1)->text).find("kann nicht geschrieben werden"),
              std::string::npos);
    EXPECT_STREQ(rec.props.preface, "Vorbemerkung\nzweite Zeile");
}

TEST_F(Pages, EmptyPagesBuildNothing)
{
    Default_Connection();
    Clear_View_Area(area);
    Draw_Empty_Page_2(&rec, area, 0, 0, W - 1, H - 1);
    Draw_Empty_Page_3(&rec, area, 0, 0, W - 1, H - 1);
    Draw_Empty_Page_5(&rec, area, 0, 0, W - 1, H - 1);
    EXPECT_TRUE(Items(0).empty());
}

// A force at the reader's limit (-1e7 kN) and the U it gives show whole on
// both pages: every number field's text is its value, never stars.
TEST_F(Pages, HugeForcesAndUtilisationsShowWhole)
{
    Default_Connection();
    Alloc_Gelenklasten(&rec.loads, 2, GELENKLASTEN_MODE_HINGE);
    rec.loads.rows_b[0].V1z = -1e10;
    rec.loads.rows_b[1].V1z = 40e3;
    Copy_Sheet_To_Typverb(&rec);
    rec.online = 1;
    rec.result_view = 1;
    Alloc_Typverb_Results(&rec, 2);
    rec.results[0] = {250e3, 6.0, 0.2, 0.0, 48171.25, 0, 0};
    rec.results[1] = {250e3, 6.0, 0.2, 0.0, 0.16, 0, 0};
    rec.governing = 48171.25;
    Copy_Typverb_To_Sheet(&rec);
    for (int page : {1, 4}) {
        SCOPED_TRACE(page);
        pxFgc(Screen_Palette.white);
        pxRect(0, 0, W - 1, H - 1);
        Build_Page(page);
        Save_Png(page == 1 ? "typpage-huge-10001" : "typpage-huge-10004");
        std::vector<std::string> shown;
        for (const ViewAreaItem *it : Items(0)) {
            if (!it->number)
                continue;
            char buf[512];
            (void)View_Area_Number_Text(it, buf);
            EXPECT_EQ(std::strchr(buf, '*'), nullptr) << buf;
            shown.emplace_back(buf);
        }
        const auto has = [&](const char *text) {
            for (const std::string &s : shown)
                if (s.find(text) != std::string::npos)
                    return true;
            return false;
        };
        EXPECT_TRUE(has("48171")) << page;
        if (page == 1) {
            EXPECT_TRUE(has("10000000")) << page;
        }
    }
}

TEST_F(Pages, GalleryOfBothPages)
{
    Default_Connection();
    Alloc_Gelenklasten(&rec.loads, 3, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < 3; ++i)
        rec.loads.rows_b[i].V1z = 40e3 * (i + 1);
    Copy_Sheet_To_Typverb(&rec);
    rec.online = 1;
    rec.result_view = 1;
    Alloc_Typverb_Results(&rec, 3);
    for (int i = 0; i < 3; ++i)
        rec.results[i] = {250e3, 6.0, 0.2, 0.0, 0.16 * (i + 1), 0, 0};
    rec.governing = 0.48;
    rec.weld_a = 4.0;
    Copy_Typverb_To_Sheet(&rec);
    pxFgc(Screen_Palette.white);
    pxRect(0, 0, W - 1, H - 1);
    Build_Page(1);
    Save_Png("typpage-10001");
    // The picture is in the box right of the results.
    const ViewAreaItem *box = Items(VA_DRAWN_BOX).at(0);
    EXPECT_GT(Count(9 + box->x1, 55 + box->y1, 9 + box->x2, 55 + box->y2, 0, 0, 0), 50);

    pxFgc(Screen_Palette.white);
    pxRect(0, 0, W - 1, H - 1);
    Build_Page(4);
    Save_Png("typpage-10004");
    EXPECT_NE(Text("U"), nullptr);
}

// The print list's lines as the page shows them: a lowered part after "_",
// a raised one after "^", styles, colours and tabs left out, the print
// font's symbols kept for the page's font.
TEST(ScreenText, PrintListMarkUpBecomesPlainText)
{
    const struct {
        const char *line, *shown;
    } cases[] = {
        {"Die Schnittgrößen V╬\\y╬r und M╬\\z╬r", "Die Schnittgrößen V_y und M_z"},
        {"erf t╬\\w,HT╬r = 3.0 mm (nachzuweisen)  ╬{C 1 165 75 165}╬H!!╬{C 768}", "erf t_w,HT = 3.0 mm (nachzuweisen)  !!"},
        {"Þ╬\\vorh╬r = 0.480 ‗ Þ╬\\erf╬r", "Þ_vorh = 0.480 ‗ Þ_erf"},
        {"W╬/3╬r╬tx╬@", "W^3x"},
        {"a╬{C 1 165 75 165", "a"}, // a span cut off at the line's end
        {"a╬", "a╬"},             // a mark-up byte at the end stands as it is
    };
    for (const auto &c : cases)
        EXPECT_EQ(Typverb_Screen_Text(c.line), c.shown) << c.line;
}

} // namespace

} } // namespace typpage_test
