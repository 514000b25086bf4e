// Section search in set files.
#include "nad/nadsect.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace sect_test { namespace {

TEST(NadSection, FindStopAndEnd)
{
    const std::string text =
        "#NAD\n"
        " 18 name\n"
        " EC3-8 Parameter\n"
        " 1 2\n"
        " Lastfaktoren 3\n"
        " 0.5\n"
        "#NAD\n"
        " EC5 Parameter\n";
    FILE *f = Stream_Of(text);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Find_NAD_Section(f, "#NAD", nullptr, nullptr), NAD_SECTION_FOUND);
    long start = std::ftell(f);

    // The next set begins before the title: 2, and the file does not move.
    int version = -5;
    EXPECT_EQ(Find_NAD_Section(f, " EC5 Parameter", "#NAD", &version), NAD_SECTION_STOPPED);
    EXPECT_EQ(std::ftell(f), start);
    EXPECT_EQ(version, -5);

    // A title line without a number leaves the version alone and stands behind the line.
    EXPECT_EQ(Find_NAD_Section(f, " EC3-8 Parameter", "#NAD", &version), NAD_SECTION_FOUND);
    EXPECT_EQ(version, -5);
    int a = 0, b = 0;
    EXPECT_EQ(std::fscanf(f, "%d%d", &a, &b), 2);
    EXPECT_EQ(b, 2);

    // A number behind the title is the version.
    EXPECT_EQ(Find_NAD_Section(f, " Lastfaktoren", "#NAD", &version), NAD_SECTION_FOUND);
    EXPECT_EQ(version, 3);

    // Without a stop keyword the search runs to the end of the file and comes back.
    long here = std::ftell(f);
    EXPECT_EQ(Find_NAD_Section(f, " EC9", nullptr, nullptr), NAD_SECTION_EOF);
    EXPECT_EQ(std::ftell(f), here);
    EXPECT_EQ(Find_NAD_Section(f, " EC5 Parameter", nullptr, nullptr), NAD_SECTION_FOUND);
    std::fclose(f);
}

// A line far longer than the line buffer is one line: its tail is not taken
// for the beginning of a line.
TEST(NadSection, LongLineIsOneLine)
{
    std::string text = " x" + std::string(400, 'y') + "#NAD\n EC5 Parameter\n";
    FILE *f = Stream_Of(text);
    EXPECT_EQ(Find_NAD_Section(f, " EC5 Parameter", "#NAD", nullptr), NAD_SECTION_FOUND);
    std::fclose(f);
}

TEST(NadSection, NormNameVariantSwitch)
{
    int old = Get_Norm_Name_Variant();
    Set_Norm_Name_Variant(0);
    EXPECT_EQ(Get_Norm_Name_Variant(), 0);
    Set_Norm_Name_Variant(old);
}

} } // namespace sect_test
