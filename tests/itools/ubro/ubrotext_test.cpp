// Text functions and German number words of the tools library.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "itools/ubro/ubrotext.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrotext_test { namespace {

namespace fs = std::filesystem;

// Words are joined from groups of three digits, highest first, with the units before the tens: 234
// is zwei-hundert-vier-und-dreissig. One ends in "eins" only at the very end, so 101 keeps the s
// and 101000 drops it before "tausend". The last case is the largest 32-bit number.
TEST(UbroNumberWords, FullWords)
{
    struct {
        unsigned n;
        const char *word;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {16, "Sechzehn"},
        {116, "Einhundertsechzehn"},
        {16000, "Sechzehntausend"},
        {17, "Siebzehn"},
        {30, "Dreissig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {234, "Zweihundertvierunddreissig"},
        {1001, "Eintausendeins"},
        {1500, "Eintausendfünfhundert"},
        {21000, "Einundzwanzigtausend"},
        {101000, "Einhunderteintausend"},
        {1000000, "Einemillion"},
        {2000001, "Zweimillioneneins"},
        {1000000000, "Einemilliarde"},
        {4294967295u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundert"
                      "fünfundneunzig"},
    };
    // The comparison is byte for byte, so the ü in the expected words must reach the test as the
    // single byte checked below.
    for (const auto &c : cases)
        EXPECT_STREQ(Get_Number_Word(c.n), c.word) << c.n;
    // ü of fünf is code page 850.
    EXPECT_EQ((unsigned char)Get_Number_Word(5)[1], 0x81);
}

TEST(UbroNumberWords, PartFunctions)
{
    // No thousands give an empty text, not an error, so the part can be joined into a longer word.
    // The argument is the full number, 5000, not the count of thousands.
    EXPECT_STREQ(Get_Number_Word_Thousands(0), "");
    EXPECT_STREQ(Get_Number_Word_Thousands(5000), "fünftausend");
    EXPECT_STREQ(Get_Number_Word_99(100, 1), "-Fehler-");
    EXPECT_STREQ(Get_Number_Word_99(21, 1), "einundzwanzig");
    EXPECT_STREQ(Get_Number_Word_99(0, 1), "-Fehler-");
    // With 0 as second argument the word for one loses its s, the form needed in front of another
    // word; 101 below does the same.
    EXPECT_STREQ(Get_Number_Word_19(1, 0), "ein");
    EXPECT_STREQ(Get_Number_Word_19(20, 0), "-Fehler-");
    // Only the tens are read; the 5 of 45 is dropped.
    EXPECT_STREQ(Get_Tens_Word(45), "vierzig");
    EXPECT_STREQ(Get_Tens_Word(100), "-Fehler-");
    EXPECT_STREQ(Get_Number_Word_999(101, 0), "einhundertein");
    // Above 999 the hundreds are counted through, 15 times hundred, unlike the full word
    // "Eintausendfünfhundert".
    EXPECT_STREQ(Get_Number_Word_999(1500, 1), "fünfzehnhundert");
    EXPECT_STREQ(Get_Count_Word(0), "keiner");
    EXPECT_STREQ(Get_Count_Word(5), "fünf");
    // Twelve is written in digits, as are negative counts.
    EXPECT_STREQ(Get_Count_Word(12), "12");
    EXPECT_STREQ(Get_Count_Word(-1), "-1");
}

TEST(UbroTextList, ItemsAndRanges)
{
    // The list is state shared by these calls, so each new list has to be cleared first or the
    // items would be appended to the former one.
    Clear_Text_List();
    Add_Text_List_Item("a");
    Add_Text_List_Item("b");
    Add_Text_List_Last("c");
    EXPECT_STREQ(Get_Text_List(), "a, b und c");
    // The twin clears the same list: nothing of "a, b und c" is left. A last item that is also the
    // only one gets no "und".
    Clear_Text_List_Twin();
    Add_Text_List_Last_Number(7);
    EXPECT_STREQ(Get_Text_List(), "7");
    Clear_Text_List();
    Add_Text_List_Number(2);
    Add_Text_List_Last_Number(5);
    EXPECT_STREQ(Get_Text_List(), "2 und 5");

    // Runs are joined by "bis" and the final item or run by "und". A pair counts as a run only
    // when more values follow: {1, 2, 5, 6} gives "1 bis 2" but "5 und 6".
    struct {
        std::vector<int> v;
        const char *text;
    } cases[] = {
        {{1, 2, 3, 4, 7, 9}, "1 bis 4, 7 und 9"},
        {{1, 2, 3, 4}, "1 bis 4"},           // a run at the end takes the last element
        {{1, 2, 3}, "1 bis 3"},
        {{1, 2}, "1 und 2"},                 // two alone are no run
        {{1, 3, 4}, "1, 3 und 4"},
        {{1, 2, 3, 7, 8, 9}, "1 bis 3 und 7 bis 9"},
        {{1, 2, 5, 6}, "1 bis 2, 5 und 6"},
        {{5}, "5"},
        {{2, 4}, "2 und 4"},
        {{1, 3, 4, 5, 6, 9}, "1, 3 bis 6 und 9"},
        {{2147483646, 2147483647, 5}, "2147483646 bis 2147483647 und 5"}, // no overflow at the top
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(Format_Int_List((int)c.v.size(), c.v.data()), c.text) << c.text;
}

// A newline goes only together with blanks before it; directly after text it stays. A tab is no
// blank. The result is -1 when nothing is left, an empty input included.
TEST(UbroText, TrimRightBlanks)
{
    struct {
        const char *in;
        const char *out;
        int result;
    } cases[] = {{"ab  \n", "ab", 1}, {"ab\n", "ab\n", 1}, {"   ", "", -1}, {"a\t ", "a\t", 1}, {"", "", -1}};
    for (const auto &c : cases) {
        char buf[16];
        // Trimming works in place, so the literal is copied into a writable buffer.
        strcpy(buf, c.in);
        EXPECT_EQ(Trim_Right_Blanks(buf), c.result) << c.in;
        EXPECT_STREQ(buf, c.out);
    }
}

TEST(UbroText, VersionTags)
{
    int a = -1, b = -1;
    char tag[4];
    Parse_Version_Tag("Version 3.2021a", &a, &b, tag);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2021);
    Parse_Version_Tag("Daten 2.2019.beta", &a, &b, tag);
    // Four characters fill the tag completely and leave no room for a terminator, so it is read
    // with an explicit length.
    EXPECT_EQ(std::string(tag, 4), "beta");
    // Text without a version must overwrite the numbers of the previous call with 0.
    Parse_Version_Tag("ohne", &a, &b, tag);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_STREQ(tag, "???");
    Parse_Version_Tag(nullptr, nullptr, nullptr, nullptr);
    // The second number counts before the first: 2021 beats 2020 although 3 is below 12. The first
    // decides only between equal second numbers, and the tag comes last.
    EXPECT_EQ(Compare_Version_Tags("Version 3.2021a", "Version 12.2020"), 1);
    EXPECT_EQ(Compare_Version_Tags("Version 12.2020", "Version 3.2021a"), -1);
    EXPECT_EQ(Compare_Version_Tags("V 4.2020", "V 3.2020"), 1);
    EXPECT_EQ(Compare_Version_Tags("ohne", "Blank"), 0);
    EXPECT_LT(Compare_Version_Tags("V 1.1.abc", "V 1.1.abd"), 0);
}

TEST(UbroText, ReplaceTextInFileKeepsFolder)
{
    char templ[] = "/tmp/ubrotextXXXXXX";
    fs::path dir = mkdtemp(templ);
    fs::path file = dir / "data.txt";
    {
        std::ofstream out(file);
        out << "aXa Xb\nnothing\nXXX" << std::string(300, 'y') << "X\n";
    }
    // Two hits in the first line, three in "XXX" and one after the long run make 6. The
    // replacement contains the search text, so inserted text must not be searched again.
    EXPECT_EQ(Replace_Text_In_File(file.c_str(), "X", "XX"), 6);
    EXPECT_EQ(testutil::File_Text(file), "aXXa XXb\nnothing\nXXXXXX" + std::string(300, 'y') + "XX\n");
    // The data file is the only entry left, so no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_EQ(Replace_Text_In_File((dir / "missing.txt").c_str(), "X", "Y"), 0);
    fs::remove_all(dir);
}

TEST(UbroText, VanoCheckedOnceUnderExec)
{
    char templ[] = "/tmp/ubroexecXXXXXX";
    fs::path dir = mkdtemp(templ);
    fs::create_directories(dir / "7K-VANO");
    std::ofstream(dir / "7K-VANO" / "V.exe") << "x";
    const char *old = getenv("EXEC");
    // The text is copied because a later setenv may invalidate the pointer from getenv; afterwards
    // the pointer serves only as a null test.
    std::string saved = old ? old : "";
    // EXEC has to be set before the first check in this process, since the first answer is the one
    // kept.
    setenv("EXEC", dir.c_str(), 1);
    EXPECT_EQ(Check_VANO_Installed(), 1);
    fs::remove_all(dir);
    EXPECT_EQ(Check_VANO_Installed(), 1); // the answer is kept for the run
    if (old)
        setenv("EXEC", saved.c_str(), 1);
    else
        unsetenv("EXEC");
}

} } // namespace ubrotext_test
