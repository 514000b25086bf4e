// Position-file prefix, project files, temporary files and number lines.
#include <gtest/gtest.h>

#include "tests/testutil.h"
#include "tests/vyrlib/standin.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "host/hostfmt.h"
#include "vyrlib/vyrfile.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrfile_test { namespace {

using testutil::Stream_Of;

namespace fs = std::filesystem;

namespace {

struct ProjectDir : TempDirTest {
    void SetUp() override { Set_File_Prefix((dir / "ABC1").c_str()); }
    void Touch(const char *name) { std::ofstream(dir / name) << "x"; }
};

} // namespace

TEST(FilePrefix, DirectoryOfThePrefix)
{
    char cwd[300];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    struct {
        const char *prefix;
        const char *dir;
    } cases[] = {
        {"D:\\proj\\ABC1", "D:\\proj"}, {"C:ABC1", "C:"}, {"/home/p/ABC1", "/home/p"}, {"ABC1", cwd}, {nullptr, cwd}};
    for (const auto &c : cases) {
        EXPECT_STREQ(Set_File_Prefix(c.prefix), c.prefix ? c.prefix : "");
        EXPECT_STREQ(Get_File_Directory(), c.dir) << (c.prefix ? c.prefix : "null");
    }
}

TEST(FilePrefix, NamesOfMoreThan260CharactersAreRefused)
{
    std::string code(261, 'P');
    Set_File_Prefix(code.c_str());
    EXPECT_EQ(strlen(Get_File_Prefix()), 260u);
    EXPECT_EQ(Get_Prefixed_File_Name("_01.INP"), nullptr);
    EXPECT_EQ(Open_Prefixed_File("_01.INP", "w"), nullptr);
    EXPECT_EQ(Check_Prefixed_File_Exists("x"), 0);
    EXPECT_EQ(Remove_Prefixed_File("x"), 1);
    EXPECT_EQ(Rename_Prefixed_File("a", "b"), 0);
    EXPECT_EQ(Remove_Matching_Prefixed_Files("*"), -1);
    ASSERT_NE(Get_Prefixed_File_Name(nullptr), nullptr);
    EXPECT_EQ(std::string(Get_Prefixed_File_Name(nullptr)), std::string(260, 'P'));

    Set_File_Prefix(std::string(250, 'Q').c_str());
    EXPECT_NE(Get_Prefixed_File_Name("_01.INP.x"), nullptr);  // 259
    EXPECT_NE(Get_Prefixed_File_Name("_01.INP.xy"), nullptr); // 260
    EXPECT_EQ(Get_Prefixed_File_Name("_01.INP.xyz"), nullptr); // 261
    Set_File_Prefix(nullptr);
}

TEST(FilePrefix, CopyIntoCallerBuffer)
{
    Set_File_Prefix("ABC1");
    char buf[12];
    EXPECT_EQ(Copy_Prefixed_File_Name(buf, "_01.OLI", 12), buf);
    EXPECT_STREQ(buf, "ABC1_01.OLI");
    EXPECT_EQ(Copy_Prefixed_File_Name(buf, "_01.OLI", 11), nullptr);
    EXPECT_STREQ(buf, "ABC1_01.OL");
    EXPECT_EQ(Copy_Prefixed_File_Name(nullptr, "x", 5), nullptr);
    EXPECT_EQ(Copy_Prefixed_File_Name(buf, "x", 0), nullptr);
    Set_File_Prefix(nullptr);
}

TEST_F(ProjectDir, OpenCheckRenameRemove)
{
    FILE *fp = Open_Prefixed_File("_01.INP", "w");
    ASSERT_NE(fp, nullptr);
    fputs("input", fp);
    fclose(fp);
    EXPECT_EQ(Check_Prefixed_File_Exists("_01.INP"), 1);
    EXPECT_EQ(Check_Prefixed_File_Exists("_01.inp"), 1); // case-blind
    EXPECT_EQ(Check_Prefixed_File_Exists("_02.INP"), 0);
    EXPECT_EQ(Rename_Prefixed_File("_01.INP", "_01.BAK"), 1);
    EXPECT_TRUE(fs::exists(dir / "ABC1_01.BAK"));
    EXPECT_EQ(Rename_Prefixed_File("_01.INP", "_01.BAK"), 0);
    EXPECT_EQ(Remove_Prefixed_File("_01.BAK"), 0);
    EXPECT_EQ(Remove_Prefixed_File("_01.BAK"), 1);
}

TEST_F(ProjectDir, MatchingRemovalTakesOnlyMatches)
{
    Touch("ABC1_01.SPF");
    Touch("ABC1_02.spf");
    Touch("ABC1_01.INP");
    Touch("XYZ1_01.SPF");
    EXPECT_EQ(Remove_Matching_Prefixed_Files("*.SPF"), 2);
    EXPECT_TRUE(fs::exists(dir / "ABC1_01.INP"));
    EXPECT_TRUE(fs::exists(dir / "XYZ1_01.SPF"));
    EXPECT_EQ(Remove_Matching_Prefixed_Files("*.SPF"), 0);
}

TEST(TempFiles, SixthIsRefusedAndSlotReused)
{
    testutil::TempDir tmp{"vyrtemp"};
    const fs::path dir = tmp.path;
    testutil::EnvGuard temp("TEMP", dir.c_str());

    FILE *fp[5];
    for (int i = 0; i < 5; ++i) {
        fp[i] = Open_Temp_File("w+");
        ASSERT_NE(fp[i], nullptr) << i;
    }
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);
    fputs("abc", fp[2]);
    EXPECT_EQ(Close_Temp_File(fp[2]), 1);
    EXPECT_EQ(Close_Temp_File(fp[2]), 0); // no longer in the table
    FILE *again = Open_Temp_File("w+");
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
    for (int i = 0; i < 5; ++i)
        Close_Temp_File(i == 2 ? again : fp[i]);
    EXPECT_TRUE(fs::is_empty(dir));

    // A temporary name exists as an empty file, so nobody else can take it.
    char name[261];
    ASSERT_EQ(Get_Temp_File_Name(name), name);
    EXPECT_EQ(fs::path(name).parent_path(), dir);
    EXPECT_TRUE(fs::exists(name));
    char other[261];
    ASSERT_NE(Get_Temp_File_Name(other), nullptr);
    EXPECT_STRNE(name, other);
    EXPECT_EQ(Get_Temp_File_Name(nullptr), nullptr);
}

// The first items of got are want, one by one.
template <typename T> void Expect_Items(const T *got, std::initializer_list<T> want, const char *what)
{
    size_t i = 0;
    for (T w : want) {
        EXPECT_EQ(got[i], w) << what << "[" << i << "]";
        ++i;
    }
}

TEST(NumberLines, LinesAndStreams)
{
    FILE *fp = Stream_Of("1 2 x 4\n010 0x10 7abc 9\n");
    double d[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Double_Line(fp, d, 4), 1);
    Expect_Items(d, {1.0, 2.0, 0.0, 0.0}, "d");
    int v[4];
    EXPECT_EQ(Read_Int_Line(fp, v, 4), 1);
    Expect_Items(v, {8, 16, 7, 9}, "v");
    EXPECT_EQ(Read_Int_Line(fp, v, 2), 0);
    Expect_Items(v, {0}, "v at the end");
    EXPECT_EQ(Read_Double_Line(nullptr, d, 2), 0);
    fclose(fp);

    fp = Stream_Of("1.5\n-2e3\nWort 4\n");
    double r[3] = {9, 9, 9};
    EXPECT_EQ(Read_Doubles(fp, r, 3), 2);
    Expect_Items(r, {1.5, -2000.0, 0.0}, "r");
    EXPECT_EQ(Read_Doubles(fp, r, 0), 0);
    fclose(fp);
    // "nan" and "inf" scan as doubles but are no numbers: reading stops there.
    fp = Stream_Of("1 nan 3\n-inf 4\n5 inf nan 6\n");
    double n[3] = {9, 9, 9};
    EXPECT_EQ(Read_Double_Line(fp, n, 3), 1);
    Expect_Items(n, {1.0, 0.0, 0.0}, "n of line 1");
    EXPECT_EQ(Read_Double_Line(fp, n, 2), 1);
    Expect_Items(n, {0.0, 0.0}, "n of line 2");
    EXPECT_EQ(Read_Doubles(fp, n, 3), 1);
    Expect_Items(n, {5.0, 0.0}, "n of the stream");
    fclose(fp);
    fp = Stream_Of(" 010\n0x1f ");
    int w[2];
    EXPECT_EQ(Read_Ints(fp, w, 2), 2);
    Expect_Items(w, {8, 31}, "w");
    fclose(fp);
}

// A line longer than the reader's buffer is an error, never two lines: its
// tail is skipped and reading goes on at the next line. A line that just
// fits is read whole.
TEST(NumberLines, OverLongLineIsAnError)
{
    std::string fits = "7" + std::string(197, ' ') + "\n";   // 198 bytes and the line end
    std::string text = "1 2 " + std::string(300, ' ') + "3 4\n5 6\n" + fits + "8";
    FILE *fp = Stream_Of(text);
    double d[2] = {9, 9};
    EXPECT_EQ(Read_Double_Line(fp, d, 2), 0);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(Read_Double_Line(fp, d, 2), 1);
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[1], 6);
    EXPECT_EQ(Read_Double_Line(fp, d, 1), 1);
    EXPECT_EQ(d[0], 7);
    EXPECT_EQ(Read_Double_Line(fp, d, 1), 1);   // the last line without its end
    EXPECT_EQ(d[0], 8);
    EXPECT_EQ(Read_Double_Line(fp, d, 1), 0);
    fclose(fp);
}

TEST_F(ProjectDir, CopyThroughTheHost)
{
    Touch("ABC1_01.INP");
    EXPECT_EQ(Copy_Prefixed_File("_01.INP", "_01.BAK", 0), 1);
    EXPECT_TRUE(fs::exists(dir / "ABC1_01.BAK"));
    EXPECT_EQ(Copy_Prefixed_File("_09.INP", "_09.BAK", 0), 0);
    EXPECT_EQ(Copy_Prefixed_File(std::string(300, 'x').c_str(), "_01.BAK", 0), 0);
}

// A tracked file (the print list's stream) replaces the old file only when
// committed: its bytes whole and in order across several write-back steps and
// a seek back (the host's writes among the C library's), the old file
// untouched until then; an abandoned or a failed one leaves the old file as
// it was and no temporary file behind.
TEST_F(ProjectDir, TrackedFileReplacesTheOldOneOnlyWhenCommitted)
{
    const std::string path = (dir / "ABC1_01.OLI").string();
    Write_All(path, "old list\n");
    // lines of several lengths, some longer than the stream's block
    std::string expected;
    std::string long_line(70000, 'w');
    FILE *f = Replace_File_Open_Tracked(path.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fileno(f), -1);
    for (int i = 0; expected.size() < 3u * REPLACE_WRITE_BACK_STEP + 12345; ++i) {
        const std::string line =
            "Zeile " + std::to_string(i) + (i % 97 == 0 ? long_line : std::string(i % 13, 'x')) + "\n";
        // the C library's writes and the host's, which fill the stream's
        // block themselves, in the order they are made
        if (i % 5 == 0) {
            ASSERT_EQ(std::fwrite(line.data(), 1, line.size(), f), line.size());
        } else if (i % 5 < 3) {
            ASSERT_EQ(Host_Fwrite(f, line.data(), line.size()), (int)line.size());
        } else {
            ASSERT_EQ(std::fprintf(f, "%s", line.c_str()), (int)line.size());
        }
        expected += line;
    }
    EXPECT_EQ(std::ftell(f), (long)expected.size());
    EXPECT_EQ(testutil::File_Text(path), "old list\n"); // not yet
    // a seek back and a write over: the file as a file would be
    ASSERT_EQ(std::fseek(f, 6, SEEK_SET), 0);
    ASSERT_GE(std::fputs("ZZ", f), 0);
    expected.replace(6, 2, "ZZ");
    ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);
    std::fputs("Ende\n", f);
    expected += "Ende\n";
    EXPECT_EQ(Close_Tracked_File(f, 1), WRITE_OK);
    EXPECT_EQ(testutil::File_Text(path), expected);

    for (const bool abandon : {true, false}) {
        FILE *g = Replace_File_Open_Tracked(path.c_str());
        ASSERT_NE(g, nullptr);
        std::fputs(std::string(2 * REPLACE_WRITE_BACK_STEP, 'n').c_str(), g);
        if (abandon)
            Abandon_Tracked_Files();
        else
            EXPECT_EQ(Close_Tracked_File(g, 0), WRITE_FAILED);
        EXPECT_EQ(testutil::File_Text(path), expected) << abandon;
    }
    size_t files = 0;
    for (const auto &e : fs::directory_iterator(dir))
        files += e.path().filename().string().rfind("ABC1_01.OLI", 0) == 0;
    EXPECT_EQ(files, 1u); // no temporary file left
}

// Up to REPLACE_TRACKED_MAX tracked files are open at once, each with its own
// bytes; one more is refused, and a slot closed is free again.
TEST_F(ProjectDir, TrackedFilesKeepTheirOwnBytes)
{
    FILE *open[REPLACE_TRACKED_MAX];
    for (int i = 0; i < REPLACE_TRACKED_MAX; ++i) {
        open[i] = Replace_File_Open_Tracked((dir / ("T" + std::to_string(i))).c_str());
        ASSERT_NE(open[i], nullptr) << i;
    }
    EXPECT_EQ(Replace_File_Open_Tracked((dir / "T9").c_str()), nullptr);
    for (int round = 0; round < 1000; ++round)
        for (int i = 0; i < REPLACE_TRACKED_MAX; ++i)
            std::fprintf(open[i], "%d:%d\n", i, round);
    for (int i = 0; i < REPLACE_TRACKED_MAX; ++i)
        ASSERT_EQ(Close_Tracked_File(open[i], 1), WRITE_OK) << i;
    for (int i = 0; i < REPLACE_TRACKED_MAX; ++i) {
        std::string expected;
        for (int round = 0; round < 1000; ++round)
            expected.append(std::to_string(i)).append(":").append(std::to_string(round)).append("\n");
        EXPECT_EQ(testutil::File_Text((dir / ("T" + std::to_string(i))).string()), expected) << i;
    }
    FILE *again = Replace_File_Open_Tracked((dir / "T9").c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Close_Tracked_File(again, 1), WRITE_OK);
}
} } // namespace vyrfile_test
