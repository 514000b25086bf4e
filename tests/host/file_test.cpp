// Paths, temporary names, directory search and the run-time calls.
#include "host/host.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace file_test { namespace {

namespace {

// A temporary folder, removed with what the tests made in it.
struct TempDir : testutil::TempDir {
    TempDir() : testutil::TempDir("hostfile") {}
    // The name is taken relative to the folder, with "/" between, and a subfolder in it must
    // already exist because fopen makes none. A failed ASSERT_NE only leaves this function, so the
    // calling test goes on without the file.
    void touch(const std::string &name, const char *text = "x") const
    {
        FILE *f = fopen((path + "/" + name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
    }
};

TEST(HostPath, BackslashesAndCaseAreResolved)
{
    TempDir t;
    // The folders come before the files, since touch cannot create a file in a folder that is not
    // there.
    mkdir((t.path + "/Sub").c_str(), 0755);
    mkdir((t.path + "/Sub/Deep").c_str(), 0755);
    t.touch("Sub/Buttons.bmp");
    t.touch("Sub/Deep/File.TXT");
    char out[512];
    // The text in out is expected in both outcomes: with exists 0 the function still delivers a
    // path. For "\\sub\\neu.dat" that is "/Sub/neu.dat", the existing folder in its real spelling
    // and the new name as given, so a file created there lands in the right folder.
    struct Case {
        std::string in;
        int exists;
        std::string out;
    } cases[] = {
        {t.path + "\\Sub\\Buttons.bmp", 1, t.path + "/Sub/Buttons.bmp"},
        {t.path + "/SUB/BUTTONS.BMP", 1, t.path + "/Sub/Buttons.bmp"},
        {t.path + "\\sub\\neu.dat", 0, t.path + "/Sub/neu.dat"},
        {t.path + "/fehlt/neu.dat", 0, t.path + "/fehlt/neu.dat"},
        // Only the last name differs, in a folder written as it is.
        {t.path + "/Sub/buttons.BMP", 1, t.path + "/Sub/Buttons.bmp"},
        {t.path + "/Sub/Deep/file.txt", 1, t.path + "/Sub/Deep/File.TXT"},
        {t.path + "/Sub/deep/file.txt", 1, t.path + "/Sub/Deep/File.TXT"},
        {t.path + "/Sub/neu.dat", 0, t.path + "/Sub/neu.dat"},
        {t.path + "/Sub/Buttons.bmp/x", 0, t.path + "/Sub/Buttons.bmp/x"}, // a file is no folder
        // Doubled and trailing separators, "." and "..": the parts are kept.
        {t.path + "//Sub/./BUTTONS.bmp", 1, t.path + "/Sub/./Buttons.bmp"},
        {t.path + "/Sub/../Sub/buttons.bmp", 1, t.path + "/Sub/../Sub/Buttons.bmp"},
        {t.path + "/sub/", 1, t.path + "/Sub/"},
        {t.path + "/Sub//buttons.bmp", 1, t.path + "/Sub/Buttons.bmp"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Host_Resolve_Path(c.in.c_str(), out, (int)sizeof out), c.exists) << c.in;
        EXPECT_EQ(std::string(out), c.out) << c.in;
    }
    // The file of the first case exists, so the 0 here comes from the room alone:
    // "/Sub/Buttons.bmp" by itself has 16 characters and tiny holds 7 and the terminator. The
    // result is then an empty text, not a cut path.
    char tiny[8];
    EXPECT_EQ(Host_Resolve_Path(cases[0].in.c_str(), tiny, (int)sizeof tiny), 0);
    EXPECT_STREQ(tiny, "");
    EXPECT_EQ(_access((t.path + "\\sub\\buttons.bmp").c_str(), 0), 0);
    // Mode 0 asks whether the file exists, mode 1 whether it may be executed; fopen in touch
    // creates files without execute permission.
    EXPECT_EQ(_access((t.path + "\\sub\\buttons.bmp").c_str(), 1), -1); // not executable
    EXPECT_EQ(_access((t.path + "/fehlt").c_str(), 0), -1);
}

TEST(HostPath, SplitPath)
{
    // The four parts joined give the path again: the drive keeps its colon, the folder its last
    // separator and the extension its dot. Only the last dot behind the last separator starts an
    // extension, so "a.b/c" has none and "archiv.tar.gz" has ".gz".
    struct Case {
        const char *path, *drive, *dir, *fname, *ext;
    } cases[] = {
        {"C:\\VYR\\Daten\\TR01_01.OLI", "C:", "\\VYR\\Daten\\", "TR01_01", ".OLI"},
        {"/home/p/pos.inp", "", "/home/p/", "pos", ".inp"},
        {"name", "", "", "name", ""},
        {"a.b/c", "", "a.b/", "c", ""},
        {"archiv.tar.gz", "", "", "archiv.tar", ".gz"},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        char drive[MAX_DRIVE], dir[MAX_DIR], fname[MAX_FNAME], ext[MAX_EXT];
        _splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char fname[MAX_FNAME];
    // Parts that are not wanted are passed as null and skipped.
    _splitpath("x/y.z", nullptr, nullptr, fname, nullptr);
    EXPECT_STREQ(fname, "y");
    // A name of 1000 characters is cut to MAX_FNAME - 1, which leaves room for the terminator in
    // the caller's array.
    std::string long_name(1000, 'n');
    _splitpath(long_name.c_str(), nullptr, nullptr, fname, nullptr);
    EXPECT_EQ(strlen(fname), (size_t)MAX_FNAME - 1);
}

TEST(HostPath, FullPathIsAbsoluteAndNormalised)
{
    char cwd[512];
    ASSERT_NE(_getcwd(cwd, (int)sizeof cwd), nullptr);
    char buf[MAX_PATH + 1];
    // Unlike Host_Resolve_Path, this drops "." and takes ".." together with the folder before it:
    // "/a/b/../c/./d.txt" loses "b/.." and "." and becomes "/a/c/d.txt". The test creates none of
    // these folders.
    EXPECT_STREQ(_fullpath(buf, "/a/b/../c/./d.txt", sizeof buf), "/a/c/d.txt");
    EXPECT_STREQ(_fullpath(buf, "\\x\\y\\..\\z", sizeof buf), "/x/z");
    EXPECT_EQ(std::string(_fullpath(buf, "sub\\f.dat", sizeof buf)), std::string(cwd) + "/sub/f.dat");
    char small[4];
    // "/abc/def" needs 9 bytes with its terminator; in 4 the call fails with null instead of
    // cutting the path.
    EXPECT_EQ(_fullpath(small, "/abc/def", sizeof small), nullptr);
    // Without a buffer the result is allocated, the size 0 sets no limit, and the caller must free
    // it.
    char *m = _fullpath(nullptr, "/q", 0);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m, "/q");
    free(m);
}

TEST(HostFiles, TemporaryNamesAreUniqueAndCreated)
{
    TempDir t;
    char a[MAX_PATH], b[MAX_PATH];
    // The number 0 lets the function choose one and create the file, which is why a exists below.
    // The second call gives the folder with a trailing backslash.
    unsigned na = GetTempFileNameA(t.path.c_str(), "VYRX", 0, a);
    unsigned nb = GetTempFileNameA((t.path + "\\").c_str(), "VYR", 0, b);
    ASSERT_NE(na, 0u);
    ASSERT_NE(nb, 0u);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(_access(a, 0), 0);
    // A search with rfind from position 0 can match only at the start, so this tests the beginning
    // of the name.
    EXPECT_EQ(std::string(a).rfind(t.path + "/VYR", 0), 0u) << a;
    EXPECT_EQ(std::string(a).substr(strlen(a) - 4), ".TMP");
    EXPECT_NE(DeleteFileA(a), 0);
    EXPECT_EQ(_access(a, 0), -1);
    // The file is already gone, so a second removal reports failure with 0.
    EXPECT_EQ(DeleteFileA(a), 0);
    DeleteFileA(b);
    // With a number given, only the name is formed.
    EXPECT_EQ(GetTempFileNameA(t.path.c_str(), "VYR", 0x1A2B, a), 0x1A2Bu);
    // The number stands in the name as upper-case hexadecimal digits.
    EXPECT_EQ(std::string(a), t.path + "/VYR1A2B.TMP");
    EXPECT_EQ(_access(a, 0), -1);
    EXPECT_EQ(GetTempFileNameA("/keine/solche/mappe", "VYR", 0, a), 0u);
}

TEST(HostFiles, DirectorySearchListsMatchesInOrder)
{
    TempDir t;
    t.touch("APP150.DEF");
    t.touch("app7.def");
    t.touch("readme.txt");
    mkdir((t.path + "/Sub").c_str(), 0755);
    DOSFindRecord r;
    std::vector<std::string> found;
    // The search calls return 0 for a match. The first call already fills the record, so the loop
    // takes the name before it asks for the next.
    if (DOSFindFirstFile((t.path + "\\APP*.DEF").c_str(), &r) == 0) {
        do
            found.push_back(r.name);
        while (DOSFindNext(&r) == 0);
    }
    DOSFindClose(&r);
    // The comparison covers the order too, and "app7.def" shows that the pattern ignores case.
    EXPECT_EQ(found, (std::vector<std::string>{"APP150.DEF", "app7.def"}));

    found.clear();
    if (DOSFindFirstFile((t.path + "/*.*").c_str(), &r) == 0) {
        do
            found.push_back(r.name);
        while (DOSFindNext(&r) == 0);
    }
    DOSFindClose(&r);
    EXPECT_EQ(found.size(), 3u); // files only

    ASSERT_EQ(DOSFindFirstDirectory((t.path + "/*.*").c_str(), &r), 0);
    EXPECT_STREQ(r.name, "Sub");
    // "Sub" is the only match: "." and ".." are not reported, and "*.*" also finds a name without
    // a dot.
    EXPECT_NE(DOSFindNext(&r), 0);
    DOSFindClose(&r);
    EXPECT_NE(DOSFindFirstFile((t.path + "/*.xyz").c_str(), &r), 0);
    DOSFindClose(&r);
    EXPECT_NE(DOSFindFirstFile("/keine/mappe/*.*", &r), 0);
    DOSFindClose(&r);

    // Links count as what they lead to; a link that leads nowhere is neither.
    ASSERT_EQ(symlink((t.path + "/Sub").c_str(), (t.path + "/ZuSub").c_str()), 0);
    ASSERT_EQ(symlink((t.path + "/readme.txt").c_str(), (t.path + "/zu_readme.txt").c_str()), 0);
    // The target does not exist, so this name must be missing from both lists below.
    ASSERT_EQ(symlink((t.path + "/fehlt").c_str(), (t.path + "/nirgends").c_str()), 0);
    found.clear();
    if (DOSFindFirstDirectory((t.path + "/*.*").c_str(), &r) == 0) {
        do
            found.push_back(r.name);
        while (DOSFindNext(&r) == 0);
    }
    DOSFindClose(&r);
    EXPECT_EQ(found, (std::vector<std::string>{"Sub", "ZuSub"}));
    found.clear();
    if (DOSFindFirstFile((t.path + "/*.*").c_str(), &r) == 0) {
        do
            found.push_back(r.name);
        while (DOSFindNext(&r) == 0);
    }
    DOSFindClose(&r);
    EXPECT_EQ(found, (std::vector<std::string>{"APP150.DEF", "app7.def", "readme.txt", "zu_readme.txt"}));
}

TEST(HostFiles, CopyAndRemove)
{
    TempDir t;
    t.touch("quelle.txt", "Inhalt\n");
    t.touch("ziel.txt", "alt\n");
    // The source is written with a backslash and in capitals, so the copy must find "quelle.txt"
    // regardless of case.
    std::string src = t.path + "\\QUELLE.TXT", dst = t.path + "/ziel.txt";
    EXPECT_EQ(VYRCopyFile(src.c_str(), dst.c_str(), 1), 0); // mode 1 keeps an existing target
    EXPECT_NE(VYRCopyFile(src.c_str(), dst.c_str(), 0), 0);
    FILE *f = fopen(dst.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[32] = "";
    fgets(line, sizeof line, f);
    fclose(f);
    EXPECT_STREQ(line, "Inhalt\n");
    EXPECT_EQ(VYRCopyFile((t.path + "/fehlt").c_str(), dst.c_str(), 0), 0);
    // The 1 also shows that the failed copy from a missing source left the target in place.
    EXPECT_EQ(VYRRemoveFile(dst.c_str(), 0), 1);
    EXPECT_EQ(VYRRemoveFile(dst.c_str(), 0), 0);
}

TEST(RunTime, VsnprintfReportsTruncation)
{
    char buf[8];
    // The filler makes a terminator visible as written by the call and not left over from before.
    memset(buf, '#', sizeof buf);
    EXPECT_EQ(_snprintf(buf, sizeof buf, "%s", "abc"), 3);
    EXPECT_STREQ(buf, "abc");
    memset(buf, '#', sizeof buf);
    EXPECT_EQ(_snprintf(buf, sizeof buf, "%d", 12345678), 8); // fits exactly, no terminator
    // The 8 digits fill the buffer with no terminator, so a string comparison would read past its
    // end.
    EXPECT_EQ(memcmp(buf, "12345678", 8), 0);
    // A text that does not fit gives -1, where the standard snprintf would return the full length,
    // 13; the first 8 bytes are still written.
    EXPECT_EQ(_snprintf(buf, sizeof buf, "%s", "much too long"), -1);
    EXPECT_EQ(memcmp(buf, "much too", 8), 0);
    EXPECT_EQ(_stricmp("Kelvrin.EXE", "kelvrin.exe"), 0);
    // Ignoring case, "c" comes before "d"; a plain byte comparison would give the opposite sign,
    // as "a" lies above "A".
    EXPECT_LT(_strnicmp("abc", "ABD", 3), 0);
    char *d = _strdup("x");
    EXPECT_STREQ(d, "x");
    free(d);
    EXPECT_EQ(_strdup(nullptr), nullptr);
}

} // namespace

} } // namespace file_test
