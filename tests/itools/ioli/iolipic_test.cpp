// Prepared pictures and the brace groups of table lines.
#include "itools/ioli/iolipic.h"

#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolipic_test { namespace {

namespace {

// Gives each test a fresh capture whose stream f goes to the writers and whose text() is compared
// byte for byte, so spaces and line breaks count. The picture folder is set through a free
// function and not by this fixture, so a test that depends on it sets it first.
struct Pictures : ::testing::Test {
    testutil::Capture out;
};

} // namespace

TEST_F(Pictures, PictureRecordWithTheFontFolderPlaceholder)
{
    Set_OLI_Picture_Folder("SKIZZEN\\");
    // The name contains %s and must come out unchanged, so it may not be used as a format string.
    // The height 4.25 is written with one decimal and appears as 4.2, both in the frame and in the
    // picture record.
    Print_OLI_Picture(out.f, 8.0, 4.25, "ec3_%s.ocm");
    EXPECT_EQ(out.text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 4.2\n"
                          " 27 0 4.2 %FONT%\\SKIZZEN\\ec3_%s.ocm\n-1\n#OLI_YPOS 1 -0.300\n");
}

TEST_F(Pictures, FramedPictureHasNoFolder)
{
    // A folder is set on purpose: the expected path goes straight from %FONT% to the file name,
    // which proves that the framed variant ignores it.
    Set_OLI_Picture_Folder("SKIZZEN\\");
    Print_OLI_Picture_Framed(out.f, 6.0, 3.0, "gelenk.ocm");
    EXPECT_EQ(out.text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6.0 0 3.0\n"
                          " 27 0 3.0 %FONT%\\gelenk.ocm\n"
                          " 1  0.000000 0.000000 0.000000 3.000000\n"
                          " 1  0.000000 3.000000 6.000000 3.000000\n"
                          " 1  6.000000 3.000000 6.000000 0.000000\n"
                          " 1  6.000000 0.000000 0.000000 0.000000\n"
                          "-1\n#OLI_YPOS 1 -0.300\n");
}

TEST_F(Pictures, FolderIsCutAndNothingIsWrittenWithoutAFile)
{
    // Of 150 characters the first 99 are kept.
    std::string folder(150, 'x');
    Set_OLI_Picture_Folder(folder.c_str());
    EXPECT_EQ(std::string(Get_OLI_Picture_Folder()), std::string(99, 'x'));
    // A null stream must make the writers return without output.
    Print_OLI_Picture(nullptr, 1, 1, "a");
    Print_OLI_Picture_Framed(nullptr, 1, 1, "a");
    Print_OLI_Line_Group_Uniform(nullptr, 0.5);
    EXPECT_EQ(out.text(), "");
}

TEST_F(Pictures, BraceGroups)
{
    // Positions are limited to 0..1, but in the line group only the last two: -1 and 2 pass, 1.5
    // becomes 1. The double line limits its centre first and then goes 0.1 to each side, so 3
    // gives 0.9 and 1.1. The fill sorts its last pair, and its flag adds 3840 to the colour: 5
    // gives 3845. Colours above 64 become 0.
    struct Case {
        const char *what;
        std::function<void(FILE *)> write;
        const char *text;
    } cases[] = {
        {"line, last two clamped", [](FILE *f) { Print_OLI_Line_Group(f, -1, 2, 1.5, -0.5); },
         " ╬{╬L 0 -1.000000 2.000000 1.000000 0.000000 } "},
        {"uniform clamped", [](FILE *f) { Print_OLI_Line_Group_Uniform(f, 1.5); },
         " ╬{╬L 0 -1 -1 1.000000 1.000000 }"},
        {"uniform", [](FILE *f) { Print_OLI_Line_Group_Uniform(f, 0.25); }, " ╬{╬L 0 -1 -1 0.250000 0.250000 }"},
        {"double at 0", [](FILE *f) { Print_OLI_Double_Line_Group(f, 0); },
         " ╬{╬L 0 -1 -1 -0.100000 -0.100000 }  ╬{╬L 0 -1 -1 0.100000 0.100000 } "},
        {"double clamped", [](FILE *f) { Print_OLI_Double_Line_Group(f, 3); },
         " ╬{╬L 0 -1 -1 0.900000 0.900000 }  ╬{╬L 0 -1 -1 1.100000 1.100000 } "},
        {"fill ordered", [](FILE *f) { Print_OLI_Fill_Group(f, 0, 12, 0.1, 0.2, 0.8, 0.2); },
         " ╬{╬R 12 0.100000 0.200000 0.200000 0.800000 } "},
        {"fill clamped, flagged", [](FILE *f) { Print_OLI_Fill_Group(f, 1, 5, 0, 0, -1, 2); },
         " ╬{╬R 3845 0.000000 0.000000 0.000000 1.000000 } "},
        {"fill colour beyond 64", [](FILE *f) { Print_OLI_Fill_Group_Plain(f, 1, 70); },
         " ╬{╬R 3840 -1 -1 -1 -1} "},
        {"fill plain", [](FILE *f) { Print_OLI_Fill_Group_Plain(f, 0, 64); }, " ╬{╬R 64 -1 -1 -1 -1} "},
        {"fill colour 65", [](FILE *f) { Print_OLI_Fill_Group_Plain(f, 0, 65); }, " ╬{╬R 0 -1 -1 -1 -1} "},
    };
    for (const Case &c : cases) {
        // Without this the text of earlier cases would precede the current one.
        out.clear();
        c.write(out.f);
        EXPECT_EQ(out.text(), c.text) << c.what;
    }
}

} } // namespace iolipic_test
