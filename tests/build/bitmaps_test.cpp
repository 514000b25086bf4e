// The bitmaps shipped in data/ are the ones tools/bmpgen draws, and they have
// the sizes the program cuts its sprites and frames from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <iterator>
#include <string>

#include "host/hostbmp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace bitmaps_test { namespace {

namespace {

std::string file_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(Bitmaps, ShippedFilesAreWhatTheGeneratorDraws)
{
    testutil::TempDir dir("bmpgen");
    ASSERT_FALSE(dir.path.empty());
    std::string cmd = std::string(STAHL_BINARY_DIR) + "/bmpgen " + dir.path;
    ASSERT_EQ(testutil::Run_Limited(cmd, 300), 0) << cmd;
    const struct {
        const char *name;
        int width, height; // at least: the places the program cuts from
    } files[] = {
        {"Buttons.bmp", 437, 202},         // banner 552 x 48, sprites up to x 391 + 45, y 165 + 37
        {"act_but.bmp", 14, 14},           {"work_but.bmp", 14, 14},
        {"updown_but.bmp", 16, 18},        {"Anima2.bmp", 1 + 85 * 11 + 84, 85},
        {"Anima1.bmp", 63 * 18, 63},       {"animsandclock.bmp", 31 * 11 + 32, 62},
        {"SniGrImportButton.bmp", 204, 112}, {"Glory3.bmp", 144, 108},
        {"NAD/Buttons.bmp", 4 * 42, 598 + 41}, // sprites at 435, 458, 577, 587, 598, at most 42 wide
        {"NAD/EuroFlags.bmp", 26, 19 * 20},   // 20 flags, 19 pixels apart
        {"UComment.bmp", 62, 66},              {"Sni7K.bmp", 56, 15},
        {"deskbuts.bmp", 4 * 38, 250 + 38},    {"textbuttonbg.bmp", 1, 19},
        {"TextButtonBg.bmp", 1, 19},           {"TextButtonBg_ro.bmp", 1, 19},
        {"TextButtonBgInaktive.bmp", 1, 19},   {"TextButtonBgInaktive_ro.bmp", 1, 19},
        {"but_hinweise_reaktivieren.bmp", 4 * 212, 21},
        {"bmp_t/Prof_ManagerS.bmp", 76, 49},  {"bmp_t/but_options.bmp", 4 * 50, 24},
        {"EC3_gelenkiglasten_1a.bmp", 715, 65}, {"EC3_gelenkiglasten_1a_pic.bmp", 341, 231},
        {"EC3_gelenkiglasten_1.bmp", 715, 65},  {"EC3_gelenkiglasten_s1_pic.bmp", 341, 231},
        {"EC3_gelenkiglasten_1x.bmp", 875, 65}, {"EC3_gelenkiglasten_s1x_pic.bmp", 341, 231},
        {"tools/bemop_fcd.bmp", 220, 192},      {"tools/bemop_fyk.bmp", 216, 141}, // the material panels' boxes
        // the annex pages' formula pictures: 176 x 56 in the meaning column
        {"NAD/NAD_Func1.bmp", 176, 56},  {"NAD/NAD_Func2a.bmp", 176, 56}, {"NAD/NAD_Func2b.bmp", 176, 56},
        {"NAD/NAD_Func2c.bmp", 176, 56}, {"NAD/NAD_Func2d.bmp", 176, 56}, {"NAD/NAD_Func3a.bmp", 176, 56},
        {"NAD/NAD_Func3b.bmp", 176, 56}, {"NAD/NAD_Func4.bmp", 176, 56},  {"NAD/NAD_Func5.bmp", 176, 56},
        {"NAD/NAD_Func6.bmp", 176, 56},  {"NAD/NAD_Func7a.bmp", 176, 56}, {"NAD/NAD_Func7b.bmp", 176, 56},
        {"NAD/NAD_Func8.bmp", 176, 56},
    };
    std::set<std::string> known;
    for (const auto &f : files) {
        std::string made = dir.path + "/" + f.name;
        std::string shipped = std::string(STAHL_SOURCE_DIR) + "/data/" + f.name;
        HostBitmap bmp;
        ASSERT_EQ(Host_Read_BMP(made.c_str(), &bmp), READ_OK) << f.name;
        EXPECT_GE(bmp.width, f.width) << f.name;
        EXPECT_GE(bmp.height, f.height) << f.name;
        Host_Free_BMP(&bmp);
        EXPECT_TRUE(file_bytes(made) == file_bytes(shipped))
            << f.name << " in data/ is not what tools/bmpgen draws: run build/bmpgen data";
        known.insert(f.name);
    }
    // every bitmap shipped is one the generator draws
    std::string data = std::string(STAHL_SOURCE_DIR) + "/data";
    for (const auto &e : std::filesystem::recursive_directory_iterator(data)) {
        if (e.path().extension() == ".bmp") {
            EXPECT_TRUE(known.count(std::filesystem::relative(e.path(), data).string()))
                << e.path() << " is shipped but not drawn by tools/bmpgen";
        }
    }
}

// The flag strip: the flag of row k lies at 19 k, 25 x 18 pixels, on the
// transparent colour of the annex sheets; row 18 is Germany's, row 19 Europe's.
TEST(Bitmaps, FlagsStandInTheirRows)
{
    HostBitmap bmp;
    ASSERT_EQ(Host_Read_BMP((std::string(STAHL_SOURCE_DIR) + "/data/NAD/EuroFlags.bmp").c_str(), &bmp), READ_OK);
    auto px = [&](int x, int y) {
        const unsigned char *p = bmp.rgb + 3 * ((size_t)y * bmp.width + x);
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    const int key = (255 << 16) | (251 << 8) | 240;
    for (int k = 0; k < 20; k++) {
        EXPECT_EQ(px(12, 19 * k + 18), key) << "gap below row " << k;
        EXPECT_NE(px(12, 19 * k + 9), key) << "row " << k;
    }
    auto near = [](int rgb, int r, int g, int b) {
        return abs((rgb >> 16) - r) < 40 && abs(((rgb >> 8) & 255) - g) < 40 && abs((rgb & 255) - b) < 40;
    };
    EXPECT_TRUE(near(px(12, 19 * 18 + 3), 13, 13, 13));  // black
    EXPECT_TRUE(near(px(12, 19 * 18 + 9), 204, 26, 38)); // red
    EXPECT_TRUE(near(px(12, 19 * 18 + 15), 255, 204, 0)); // gold
    EXPECT_TRUE(near(px(3, 19 * 19 + 3), 0, 51, 153));   // the blue of Europe
    Host_Free_BMP(&bmp);
}

TEST(Bitmaps, WriterAndReaderAgree)
{
    testutil::TempDir dir("bmpw");
    // 3 x 2 pixels: rows padded to 12 bytes on disk, bottom-up.
    unsigned char rgb[18] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 250, 251, 252, 9, 8, 7};
    HostBitmap out = {3, 2, rgb};
    std::string path = dir.path + "/a.bmp";
    ASSERT_EQ(Host_Write_BMP(path.c_str(), &out), WRITE_OK);
    EXPECT_EQ(file_bytes(path).size(), 54u + 2 * 12);
    HostBitmap in;
    ASSERT_EQ(Host_Read_BMP(path.c_str(), &in), READ_OK);
    ASSERT_EQ(in.width, 3);
    ASSERT_EQ(in.height, 2);
    EXPECT_EQ(0, memcmp(in.rgb, rgb, sizeof rgb));
    Host_Free_BMP(&in);
    // A bad picture or a folder that is not there: refused, the old file kept.
    HostBitmap empty = {0, 2, rgb};
    EXPECT_EQ(Host_Write_BMP(path.c_str(), &empty), WRITE_FAILED);
    EXPECT_EQ(Host_Write_BMP((dir.path + "/nicht/da.bmp").c_str(), &out), WRITE_FAILED);
    EXPECT_EQ(file_bytes(path).size(), 54u + 2 * 12);
}

} } // namespace bitmaps_test
