// '#'-keyword data files: the '#S' section forces through the file-name sheet,
// blocks read one after the other from an open file, the block writer, the
// section template and the line reader.
#include "material/keyfile.h"
#include "material/keysheet.h"

#include "host/host.h"
#include "host/hostnum.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace keyfile_test { namespace {

namespace {

// The centre of the file sheet: where it stood last, or the screen's before
// it was first shown.
void Sheet_Centre(int *cx, int *cy)
{
    Get_Keyword_Sheet_Centre(cx, cy);
    if (*cx == 0 && *cy == 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
}

struct KeyFileTest : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        Init_Prop_Sheets();
        char tmpl[] = "/tmp/keyfileXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string Write(const char *name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Names the file on the sheet and presses its OK button.
    static void Pick(const std::string &path)
    {
        Set_Keyword_File_Path(path.c_str());
        int cx, cy;
        Sheet_Centre(&cx, &cy);
        Host_Script_Click(cx - 215 + 394 + 4, cy - 62 + 95 + 4);
    }
    static std::string Last_Message()
    {
        int n = Host_Message_Count();
        return n ? Host_Get_Message(n - 1)->text : "";
    }
};

// Three values and a name per record, the load table's way: decimal commas,
// ';' and tabs between the numbers, CR LF line ends, empty lines, comments
// before and around the block; "#s" is another key and a second "#S" block
// is not read.
TEST_F(KeyFileTest, SectionForcesWithNames)
{
    double v[30] = {0};
    char names[10 * 41];
    int count = -1;
    Pick(testutil::Fixture_Path("weld/sforces.txt"));
    EXPECT_EQ(Read_Keyword_Records(v, &count, 3, 3, 10, names, 41, 'S'), 1);
    ASSERT_EQ(count, 3);
    const double want[] = {12.5, 3, -4, 1.25, -25, 0.75, 0.5, 7, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(v[i], want[i]) << i;
    EXPECT_STREQ(names, "LK 1");
    EXPECT_STREQ(names + 41, "LK 2 mit Tab");
    EXPECT_STREQ(names + 82, "");
    EXPECT_EQ(Get_Keyword_Read_Status(nullptr), KEYWORD_READ_OK);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_STREQ(Get_Keyword_File_Path(), testutil::Fixture_Path("weld/sforces.txt").c_str());
}

TEST_F(KeyFileTest, RecordsAndNames)
{
    struct {
        const char *text;
        int n, width, maximum;
        int result, count;
        std::vector<double> values;
        const char *name;
    } cases[] = {
        // A record runs over lines without names.
        {"#S\n1 2\n3\n", 3, 0, 10, 1, 1, {1, 2, 3}, nullptr},
        // Several records on one line without names.
        {"#S\n1 2 3 4 5 6\n", 3, 0, 10, 1, 2, {1, 2, 3, 4, 5, 6}, nullptr},
        // A tab separates like a blank.
        {"#S\n1.5\t2.5\n", 2, 0, 10, 1, 1, {1.5, 2.5}, nullptr},
        // A long name is cut to width - 1; the rest of the line is ignored.
        {"#S\n1 Lastkombination 17 mit Wind\n", 1, 8, 10, 1, 1, {1}, "Lastkom"},
        // Three records allowed: the cap n * maximum leaves two.
        {"#S\n1\n2\n", 1, 0, 3, 1, 2, {1, 2}, nullptr},
        // Nothing under the key.
        {"#K\n1 2 3\n", 3, 0, 10, 0, 0, {}, nullptr},
        {"#S\n\n", 3, 0, 10, 0, 0, {}, nullptr},
    };
    for (auto &c : cases) {
        std::string path = Write("r.txt", c.text);
        double v[64] = {0};
        char names[10 * 8] = "";
        int count = -1;
        Pick(path);
        EXPECT_EQ(Read_Keyword_Records(v, &count, c.n, c.n, c.maximum, c.width ? names : nullptr, c.width, 'S'),
                  c.result)
            << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(v[i], c.values[i]) << c.text << " " << i;
        if (c.name) {
            EXPECT_STREQ(names, c.name);
        }
        EXPECT_EQ(Host_Message_Count(), 0) << Last_Message();
    }
}

// A token that is not a number, a record cut short and an overlong data line
// are errors naming their line; nothing is taken over.
TEST_F(KeyFileTest, BrokenFilesGiveClearErrors)
{
    struct {
        std::string path;
        int n;
        int status, line;
        const char *message;
    } cases[] = {
        {testutil::Fixture_Path("weld/badtoken.txt"), 3, KEYWORD_READ_BAD_TOKEN, 3,
         "Zeile 3: \"12kN\" ist keine Zahl.\nEs wurden keine Daten übernommen."},
        {testutil::Fixture_Path("weld/cutshort.txt"), 3, KEYWORD_READ_CUT_SHORT, 3,
         "Zeile 3: der Datensatz ist unvollständig (2 von 3 Werten).\nEs wurden keine Daten übernommen."},
        {Write("b1.txt", "#S\n1 2,5,5\n"), 2, KEYWORD_READ_BAD_TOKEN, 2, nullptr},
        {Write("b2.txt", "#S\n1 nan\n"), 2, KEYWORD_READ_BAD_TOKEN, 2, nullptr},
        {Write("b3.txt", "#S\n1 1e99\n"), 2, KEYWORD_READ_BAD_TOKEN, 2, nullptr},
        {Write("b4.txt", "#S\n1 0x10\n"), 2, KEYWORD_READ_BAD_TOKEN, 2, nullptr},
        {Write("b5.txt", "#S\n1 2\n3"), 2, KEYWORD_READ_CUT_SHORT, 3, nullptr},
        {Write("b6.txt", "#S\n" + std::string(250, ' ') + "1 2 3 4 5\n"), 1, KEYWORD_READ_LONG_LINE, 2,
         "Zeile 2 ist länger als 255 Zeichen.\nEs wurden keine Daten übernommen."},
    };
    for (auto &c : cases) {
        double v[64];
        char names[10 * 41];
        int count = -1;
        Host_Clear_Messages();
        Pick(c.path);
        EXPECT_EQ(Read_Keyword_Records(v, &count, c.n, c.n, 10, c.n == 3 ? names : nullptr, 41, 'S'), 0) << c.path;
        EXPECT_EQ(count, 0) << c.path;
        int line = -1;
        EXPECT_EQ(Get_Keyword_Read_Status(&line), c.status) << c.path;
        EXPECT_EQ(line, c.line) << c.path;
        ASSERT_EQ(Host_Message_Count(), 1) << c.path;
        EXPECT_STREQ(Host_Get_Message(0)->text, Get_Keyword_Read_Message());
        if (c.message) {
            EXPECT_STREQ(Host_Get_Message(0)->text, c.message);
        }
    }
    // An overlong line whose end is only name text is in order.
    std::string path = Write("n.txt", "#S\n1 2 3 " + std::string(300, 'x') + "\n");
    double v[3];
    char names[41];
    int count = -1;
    Pick(path);
    EXPECT_EQ(Read_Keyword_Records(v, &count, 3, 3, 10, names, 41, 'S'), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(std::strlen(names), 40u);
}

// The load table's file at the cap: room for 10000 records reads 10000
// (n * maximum values). More rows than that are reported; read with
// KEYWORD_COUNT_ALL, the block's records are counted on, each with its line.
TEST_F(KeyFileTest, RowCap)
{
    auto build = [&](int rows) {
        std::string s = "#Kommentar Export\r\n#S Schnittgroessen\r\n";
        char line[96];
        for (int i = 0; i < rows; ++i) {
            std::snprintf(line, sizeof line, "%d,5\t-%d;%d,25 LK %d\r\n", i, i % 97, i % 13, i);
            s += line;
            if (i % 1000 == 0)
                s += "\r\n";
        }
        s += "#E Ende\r\n";
        return Write("cap.txt", s);
    };
    static double v[3 * 10000];
    static char names[10000 * 41];
    int count = -1;
    Pick(build(10000));
    EXPECT_EQ(Read_Keyword_Records(v, &count, 3, 3, 10000, names, 41, 'S'), 1);
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(Get_Keyword_Read_Status(nullptr), KEYWORD_READ_OK);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(v[3 * 9999], 9999.5);
    EXPECT_EQ(v[3 * 9999 + 1], -(9999 % 97));
    EXPECT_EQ(v[3 * 9999 + 2], 9999 % 13 + 0.25);
    EXPECT_STREQ(names + 41 * 9999, "LK 9999");

    Pick(build(10001));
    EXPECT_EQ(Read_Keyword_Records(v, &count, 3, 3, 10000, names, 41, 'S'), 1);
    EXPECT_EQ(count, 10000);
    int line = 0;
    EXPECT_EQ(Get_Keyword_Read_Status(&line), KEYWORD_READ_CAPPED);
    EXPECT_EQ(line, 2 + 10000 + 10); // the line of record 10000 (after 10 empty lines)
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("höchstens 10000 Datensätze"), std::string::npos);

    // Counted on: 10001 records, the last on line 10013, the first 10000 kept.
    FILE *f = std::fopen(build(10001).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_Keyword_Records_In(f, v, &count, 3, 3, 10000, names, 41, 'S', KEYWORD_QUIET | KEYWORD_COUNT_ALL), 1);
    std::fclose(f);
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(Get_Keyword_Block_Records(), 10001);
    EXPECT_EQ(Get_Keyword_Record_Line(0), 3);
    EXPECT_EQ(Get_Keyword_Record_Line(10000), 2 + 10001 + 10);
    EXPECT_EQ(Get_Keyword_Record_Line(10001), 0);
    EXPECT_EQ(Get_Keyword_Read_Status(nullptr), KEYWORD_READ_CAPPED);
    EXPECT_EQ(Host_Message_Count(), 1) << "quiet";
}

// Numbers as the number fields read them: double precision, a comma or a
// point, and a token refused told apart (no number, beyond a double's
// range, nearer to 0 than a double holds) with its record.
TEST_F(KeyFileTest, FieldNumbers)
{
    double v[4] = {};
    char names[2 * 41] = {};
    int count = 0;
    struct Case {
        const char *file;
        int kind, record;
        const char *word;
    } cases[] = {
        {"#S\n0,1 1e-300 a\n", DECIMAL_WORD_TAKEN, 0, ""},
        {"#S\n0,1 1e-320 a\n", DECIMAL_WORD_TOO_SMALL, 1, "1e-320"}, // subnormal: 0 to the run
        {"#S\n1 2 a\n3 1e309 b\n", DECIMAL_WORD_TOO_LARGE, 2, "1e309"},
        {"#S\n1e-400 2 a\n", DECIMAL_WORD_TOO_SMALL, 1, "1e-400"},
        {"#S\n1 0x10 a\n", DECIMAL_WORD_NONE, 1, "0x10"},
        {"#S\n1 1.234,5 a\n", DECIMAL_WORD_NONE, 1, "1.234,5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        FILE *f = testutil::Stream_Of(c.file);
        const ReadResult r =
            Read_Keyword_Records_In(f, v, &count, 2, 2, 2, names, 41, 'S', KEYWORD_QUIET | KEYWORD_FIELD_NUMBERS);
        std::fclose(f);
        int record = -1;
        const char *word = nullptr;
        EXPECT_EQ(Get_Keyword_Refusal(&record, &word), c.kind);
        EXPECT_EQ(record, c.record);
        EXPECT_STREQ(word, c.word);
        if (c.kind == DECIMAL_WORD_TAKEN) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(v[0], 0.1) << "a double, not a float";
            EXPECT_EQ(v[1], 1e-300);
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(count, 0);
        }
    }
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(KeyFileTest, SheetCancelOpenFailureAndArguments)
{
    // Cancelled: result 1, the count as it was.
    double v[8];
    int count = 42;
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Read_Keyword_Records(v, &count, 2, 2, 4, nullptr, 0, 'S'), 1);
    EXPECT_EQ(count, 42);
    // A file that is not there.
    Pick(dir + "/fehlt.txt");
    EXPECT_EQ(Read_Keyword_Records(v, &count, 2, 2, 4, nullptr, 0, 'S'), 1);
    EXPECT_EQ(count, 42);
    EXPECT_EQ(Last_Message(), "Die Datei: " + dir + "/fehlt.txt kann nicht geöffnet werden.");
    // n outside 1..20 reads nothing; a maximum of 1 holds one record, of 0 none.
    std::string path = Write("a.txt", "#S\n1 2\n");
    Pick(path);
    EXPECT_EQ(Read_Keyword_Records(v, &count, 21, 21, 4, nullptr, 0, 'S'), 0);
    EXPECT_EQ(count, 42);
    Pick(path);
    EXPECT_EQ(Read_Keyword_Records(v, &count, 2, 2, 1, nullptr, 0, 'S'), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(v[1], 2.0);
    Pick(path);
    EXPECT_EQ(Read_Keyword_Records(v, &count, 2, 2, 0, nullptr, 0, 'S'), 0);
    EXPECT_EQ(count, 0);
}

// The name field holds the path alone, without blanks after it: a path
// typed into it is taken whole, into an empty field as into one that holds
// the path of the last time (selected first with Ctrl+A, or appended to
// behind it); what is shown next time is the path alone again.
// The sheet as shown while it waits, for a reviewer (build/gallery).
void Shoot_Path_Sheet(void)
{
    std::filesystem::create_directories(STAHL_BINARY_DIR "/gallery");
    EXPECT_EQ(Host_Save_PNG(STAHL_BINARY_DIR "/gallery/keyword_path_typed.png"), 1);
}

TEST_F(KeyFileTest, APathTypedIntoTheFieldIsTakenWhole)
{
    const std::string path = Write("lasten.txt", "#S\n1 2\n3 4\n");
    const struct {
        const char *what;
        std::string before; // the field's path when the sheet opens
        std::vector<int> keys;
        std::string typed;
    } cases[] = {
        {"an empty field", "", {}, path},
        {"Ctrl+A over the last path", dir + "/alt.txt", {1}, path},
        {"behind the last folder", dir + "/", {HOST_KEY_END}, "lasten.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Keyword_File_Path(c.before.c_str());
        int cx, cy;
        Sheet_Centre(&cx, &cy);
        Host_Script_Click(cx - 215 + 12 + 20, cy - 62 + 59 + 8); // into the name field
        for (int k : c.keys)
            Host_Script_Key(k);
        Host_Script_Text(c.typed.c_str());
        Host_Script_Key(HOST_KEY_ENTER); // takes the path as OK does
        double v[8];
        int count = 0;
        Init_Grafik_Mode();
        EXPECT_EQ(Read_Keyword_Records(v, &count, 2, 2, 4, nullptr, 0, 'S'), 1) << Last_Message();
        EXPECT_EQ(count, 2);
        EXPECT_EQ(v[2], 3.0);
        EXPECT_STREQ(Get_Keyword_File_Path(), path.c_str());
        EXPECT_EQ(Host_Script_Pending(), 0) << "Enter was the sheet's last event";
        Host_Clear_Script();
    }
}

// The buttons of the sheet framed in black as the default, as the sheet
// waits: each time the frame moves, the button it stands on ("ok",
// "cancel") is noted. The name field that the sheet opens as it opens waits
// in its own editor: the sheet's waits begin when it is left.
std::vector<std::string> Framed;
void Note_Framed(void)
{
    int cx, cy;
    Get_Keyword_Sheet_Centre(&cx, &cy);
    const int x1 = cx - 215, y1 = cy - 62;
    const struct {
        const char *name;
        int x, y, h; // the button's left edge, top and height
    } buttons[] = {{"ok", x1 + 394, y1 + 95, 22}, {"cancel", x1 + 12, y1 + 95, 22}};
    std::string framed;
    for (const auto &b : buttons) {
        int r, g, bl, dark = 0;
        for (int d = 2; d <= 3; ++d) // the frame's two lines left of the button
            dark += Host_Get_Pixel(b.x - d, b.y + b.h / 2, &r, &g, &bl) && r + g + bl < 60;
        if (dark == 2)
            framed += framed.empty() ? b.name : std::string("+") + b.name;
    }
    if (Framed.empty() || Framed.back() != framed)
        Framed.push_back(framed);
}

// The sheet by keys alone: OK framed as the default, Enter takes it (from
// the open field too), Tab and Shift+Tab go round the field, the browse
// button, cancel and OK (the frame on the button they stand on, the field
// opened with its text selected), Enter and Space press the framed button,
// Esc in the open field brings the old path back and a second Esc cancels.
TEST_F(KeyFileTest, TheSheetIsWorkedByKeys)
{
    const std::string path = Write("lasten.txt", "#S\n1 2\n3 4\n");
    enum { CLICK_FIELD = -2, TYPE_PATH = -3, TYPE_X = -4 };
    const char *const no_name = "Bitte geben Sie einen Dateinamen ein: das Feld ist leer.";
    const struct {
        const char *what;
        std::string before; // the field's path when the sheet opens
        std::vector<int> keys;
        bool read;                       // the file was read (else: cancelled)
        std::vector<std::string> framed; // the frame's way
        const char *said;                // the box said on the way, null none
    } cases[] = {
        // The field is open as the sheet opens, its path selected.
        {"typed at once into an empty field", "", {TYPE_PATH, HOST_KEY_ENTER}, true, {}, nullptr},
        {"typed at once over the last path", dir + "/alt.txt", {TYPE_PATH, HOST_KEY_ENTER}, true, {}, nullptr},
        {"Enter in the field after a click", "", {CLICK_FIELD, TYPE_PATH, HOST_KEY_ENTER}, true, {}, nullptr},
        {"Enter on an empty field asks for a name", "", {HOST_KEY_ENTER, TYPE_PATH, HOST_KEY_ENTER}, true, {}, no_name},
        {"Tab to cancel, Enter", path, {HOST_KEY_TAB, HOST_KEY_ENTER}, false, {"cancel"}, nullptr},
        {"Tab round to OK and on to the field",
         "",
         {HOST_KEY_TAB, HOST_KEY_TAB, HOST_KEY_TAB, TYPE_PATH, HOST_KEY_ENTER},
         true,
         {"cancel", "ok"},
         nullptr},
        {"Shift+Tab from the field to OK, Space", path, {HOST_KEY_SHIFT_TAB, ' '}, true, {"ok"}, nullptr},
        {"Shift+Tab to cancel, Space", path, {HOST_KEY_SHIFT_TAB, HOST_KEY_SHIFT_TAB, ' '}, false, {"ok", "cancel"},
         nullptr},
        {"Esc in a field opened again, then Esc",
         path,
         {HOST_KEY_TAB, HOST_KEY_TAB, HOST_KEY_TAB, TYPE_X, HOST_KEY_ESC, HOST_KEY_ESC},
         false,
         {"cancel", "ok"},
         nullptr},
        {"Esc in the field as the sheet opened it", path, {TYPE_X, HOST_KEY_ESC}, false, {}, nullptr},
        {"Esc", path, {HOST_KEY_ESC}, false, {}, nullptr},
    };
    Init_Grafik_Mode();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Keyword_File_Path(c.before.c_str());
        Host_Clear_Messages();
        int cx, cy;
        Sheet_Centre(&cx, &cy);
        for (const int k : c.keys) {
            if (k == CLICK_FIELD)
                Host_Script_Click(cx - 215 + 12 + 20, cy - 62 + 59 + 8);
            else if (k == TYPE_PATH)
                Host_Script_Text(path.c_str());
            else if (k == TYPE_X)
                Host_Script_Text("x");
            else
                Host_Script_Key(k);
        }
        Framed.clear();
        Set_CallSometimesFunc_to_PS(Note_Framed);
        double v[8];
        int count = 42;
        EXPECT_EQ(Read_Keyword_Records(v, &count, 2, 2, 4, nullptr, 0, 'S'), 1) << Last_Message();
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(count, c.read ? 2 : 42);
        EXPECT_EQ(Framed, c.framed);
        if (c.read)
            EXPECT_STREQ(Get_Keyword_File_Path(), path.c_str());
        else
            EXPECT_STREQ(Get_Keyword_File_Path(), c.before.c_str()) << "the path as it was";
        EXPECT_EQ(Host_Script_Pending(), 0) << "every key was the sheet's";
        EXPECT_EQ(Host_Message_Count(), c.said ? 1 : 0) << Last_Message();
        if (c.said) {
            EXPECT_EQ(Last_Message(), c.said);
        }
        Host_Clear_Script();
    }
    // The sheet as a person sees it with the frame on cancel.
    Set_Keyword_File_Path(path.c_str());
    Host_Script_Key(HOST_KEY_TAB);
    Host_Script_Key(HOST_KEY_ESC);
    Set_CallSometimesFunc_to_PS(Shoot_Path_Sheet);
    EXPECT_EQ(Open_Keyword_File(0), nullptr);
    Set_CallSometimesFunc_to_PS(nullptr);
}

// While the sheet waits it shows the prompt above the name field, and no
// browse button (a yellow folder from the private data folder): the host's
// file dialog answers nobody in the window.
int Sheet_Dark_Pixels = 0, Sheet_Yellow_Pixels = 0;
void Sample_Sheet(void)
{
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2, r, g, b;
    Get_Keyword_Sheet_Centre(&cx, &cy);
    int x1 = cx - 215, y1 = cy - 62;
    Sheet_Dark_Pixels = Sheet_Yellow_Pixels = 0;
    for (int y = y1 + 36; y < y1 + 56; ++y)
        for (int x = x1 + 11; x < x1 + 200; ++x)
            if (Host_Get_Pixel(x, y, &r, &g, &b) && r + g + b < 100)
                ++Sheet_Dark_Pixels;
    for (int y = y1 + 61; y <= y1 + 78; ++y)
        for (int x = x1 + 397; x <= x1 + 414; ++x)
            if (Host_Get_Pixel(x, y, &r, &g, &b) && r > 200 && g > 150 && b < 100)
                ++Sheet_Yellow_Pixels;
}

TEST_F(KeyFileTest, SheetShowsPromptAndNoBrowseButton)
{
    setenv("STAHL_EC3_PRIVATE", STAHL_SOURCE_DIR "/data", 1);
    Init_Grafik_Mode();
    Set_CallSometimesFunc_to_PS(Sample_Sheet);
    Host_Script_Key(HOST_KEY_TAB); // from the field to cancel: the sheet waits
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Open_Keyword_File(0), nullptr);
    Set_CallSometimesFunc_to_PS(nullptr);
    unsetenv("STAHL_EC3_PRIVATE");
    EXPECT_GT(Sheet_Dark_Pixels, 50);
    EXPECT_EQ(Sheet_Yellow_Pixels, 0);
}

// Blocks one after the other from an open file: each read stops at the next
// control line and leaves the file there.
// The numbers a name begins with: tokens as a data line has them.
TEST(KeyFileNames, LeadingNumbersOfAText)
{
    const struct {
        const char *text;
        int numbers;
    } cases[] = {
        {"Eigengewicht", 0}, {"20 Wind", 1}, {" 0;7 Wind", 2}, {"5", 1}, {"1,5e3\t2 x", 2}, {"", 0},
        {"5kN Wind", 0},     {"-3 +4", 2},   {"e5 1", 0},      {"  ", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Count_Keyword_Leading_Numbers(c.text), c.numbers) << c.text;
    EXPECT_EQ(Count_Keyword_Leading_Numbers(nullptr), 0);
}

// Reading an open file: from its position, again after setting it back,
// without a box when asked so (the reason recorded all the same), and
// counting the records that ran over a line end.
TEST_F(KeyFileTest, RecordsFromAnOpenFileQuietlyAndOverLines)
{
    FILE *f = std::fopen(Write("o.txt", "#S\n0 40 a\n0\n80 b\n").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    double v[20] = {};
    char names[10 * 41] = {};
    int count = -1;
    EXPECT_EQ(Read_Keyword_Records_In(f, v, &count, 2, 2, 10, names, 41, 'S', 1), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(v[3], 80.0);
    EXPECT_STREQ(names + 41, "b");
    EXPECT_EQ(Get_Keyword_Records_Over_Lines(), 1) << "the second record began on line 3 and ended on line 4";
    std::rewind(f);
    Host_Clear_Messages();
    EXPECT_EQ(Read_Keyword_Records_In(f, v, &count, 3, 3, 10, names, 41, 'S', 1), 0);
    EXPECT_EQ(count, 0);
    int line = 0;
    EXPECT_EQ(Get_Keyword_Read_Status(&line), KEYWORD_READ_BAD_TOKEN);
    EXPECT_EQ(line, 2);
    EXPECT_NE(std::strstr(Get_Keyword_Read_Message(), "\"a\" ist keine Zahl"), nullptr);
    EXPECT_EQ(Host_Message_Count(), 0) << "a quiet read shows no box";
    std::rewind(f);
    EXPECT_EQ(Read_Keyword_Records_In(f, v, &count, 3, 3, 10, names, 41, 'S', 0), 0);
    EXPECT_EQ(Host_Message_Count(), 1) << "a read that is not quiet shows its reason";
    std::fclose(f);
}

TEST_F(KeyFileTest, ConsecutiveBlocksIntoColumns)
{
    std::string path = Write("c.txt", "#A eins\n1 2 3\n4 5 6\n#A zwei\n7;8;9\n#B\n10 11 12 13\n");
    FILE *f = fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    double c1[10], c2[10], c3[10];
    int count = -1;
    EXPECT_EQ(Read_Keyword_Columns(f, c1, c2, c3, 3, 10, &count, 'A'), 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(c1[1], 4.0);
    EXPECT_EQ(c2[1], 5.0);
    EXPECT_EQ(c3[1], 6.0);
    EXPECT_EQ(Read_Keyword_Columns(f, c1, c2, c3, 3, 10, &count, 'A'), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(c1[0], 7.0);
    EXPECT_EQ(c3[0], 9.0);
    // Four values a record: the fourth is read, not kept.
    EXPECT_EQ(Read_Keyword_Columns(f, c1, c2, nullptr, 4, 10, &count, 'B'), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(c1[0], 10.0);
    EXPECT_EQ(c2[0], 11.0);
    EXPECT_EQ(Read_Keyword_Columns(f, c1, c2, c3, 3, 10, &count, 'A'), 0);
    EXPECT_EQ(count, 0);
    fclose(f);
    // No file, n out of range.
    EXPECT_EQ(Read_Keyword_Columns(nullptr, c1, c2, c3, 3, 10, &count, 'A'), 0);
}

TEST_F(KeyFileTest, ColumnWriter)
{
    const double a[] = {1, 2, 3}, b[] = {-1.5, 0, 2.25};
    FILE *f = tmpfile();
    EXPECT_EQ(Write_Keyword_Columns(f, a, b, nullptr, 2, 3, "Titel"), 1);
    EXPECT_EQ(Write_Keyword_Columns(f, a, nullptr, nullptr, 1, 0, "leer"), 1);
    EXPECT_EQ(Write_Keyword_Columns(f, a, b, b, 4, 3, "vier"), 0);   // only three columns exist
    EXPECT_EQ(Write_Keyword_Columns(f, a, b, b, 0, 3, "null"), 0);
    EXPECT_EQ(Write_Keyword_Columns(nullptr, a, b, b, 2, 3, "x"), 0);
    EXPECT_EQ(testutil::Stream_Text(f),
              "#Titel\n 1.000000 -1.500000\n 2.000000 0.000000\n 3.000000 2.250000\n\n#leer\n\n");
    // What the writer writes, the column reader reads.
    rewind(f);
    double c1[5], c2[5];
    int count = 0;
    EXPECT_EQ(Read_Keyword_Columns(f, c1, c2, nullptr, 2, 5, &count, 'T'), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(c2[2], 2.25);
    fclose(f);
}

TEST_F(KeyFileTest, RingSectionTemplate)
{
    auto lines_of = [](const std::string &path) {
        std::vector<std::string> l;
        std::ifstream in(path, std::ios::binary);
        for (std::string s; std::getline(in, s);)
            l.push_back(s);
        return l;
    };
    std::string path = dir + "/ring.txt";
    Pick(path);
    EXPECT_EQ(Write_Ring_Section_Template(50, 0.01, 5, 5, 0, 0), 1);
    auto l = lines_of(path);
    // Comment block (6 lines), two rings of 32 points with their titles and
    // an empty line each.
    ASSERT_EQ(l.size(), 6u + 2 * (1 + 32 + 1));
    EXPECT_EQ(l[0], "#Kommentar");
    EXPECT_EQ(l[3], " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels eines "
                    "Leerzeichens,");
    EXPECT_EQ(l[6], "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(l[7], " 50.000000 0.000000");
    EXPECT_EQ(l[15], " 0.000000 50.000000");   // a quarter turn after 8 steps of 2 pi / 32
    EXPECT_EQ(l[40], "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(l[41], " 45.000000 0.000000");
    // An opening: two more rings; line reinforcement named as such.
    Pick(path);
    EXPECT_EQ(Write_Ring_Section_Template(50, 20, 5, 3, 1, 4), 1);
    l = lines_of(path);
    ASSERT_EQ(l.size(), 6u + 4 * (1 + 4 + 1));
    EXPECT_EQ(l[12], "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(l[18], "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(l[24], "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)");
    EXPECT_EQ(l[25], " 23.000000 0.000000");
    // Cancelled: nothing written.
    EXPECT_EQ(Write_Ring_Section_Template(50, 20, 5, 3, 1, 4), 0);
}

// A write that fails part-way (here the file-size limit stands in for a
// full disk) reports the failure and leaves the user's file as it was, with
// no temporary file left beside it.
TEST_F(KeyFileTest, RingSectionTemplateThatCannotBeWrittenWholeChangesNothing)
{
    std::string path = dir + "/ring.txt";
    std::ofstream(path, std::ios::binary) << "alt\n";
    Pick(path);
    int written;
    {
        testutil::FileSizeLimit full(500);
        ASSERT_TRUE(full.set);
        written = Write_Ring_Section_Template(50, 20, 5, 3, 1, 32);
    }
    EXPECT_EQ(written, 0);
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "alt\n");
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
    ASSERT_GE(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(Host_Message_Count() - 1)->text, "Die Datei kann nicht geschrieben werden.");
}

TEST_F(KeyFileTest, LineReader)
{
    FILE *f = testutil::Stream_Of("erste Zeile   \r\nzweite Zeile ist lang\nletzte");
    EXPECT_STREQ(Read_Text_Line(f, 80), "erste Zeile");
    EXPECT_STREQ(Read_Text_Line(f, 6), "zweite");
    EXPECT_STREQ(Read_Text_Line(f, 80), " Zeile ist lang");
    EXPECT_STREQ(Read_Text_Line(f, 80), "letzte");   // the file ends without a line feed
    EXPECT_STREQ(Read_Text_Line(f, 80), "");
    EXPECT_STREQ(Read_Text_Line(f, 0), "");
    fclose(f);
    Show_Read_Not_Possible();
    EXPECT_EQ(Last_Message(), "Lesen z.Zt. nicht möglich");
}

} // namespace

} } // namespace keyfile_test
