// The bitmaps shipped in data/ are the ones tools/bmpgen draws, and they have
// the sizes the program cuts its sprites and frames from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "host/hostbmp.h"
#include "tests/testutil.h"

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
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const struct {
        const char *name;
        int width, height; // at least: the places the program cuts from
    } files[] = {
        {"Buttons.bmp", 437, 202},         // banner 552 x 48, sprites up to x 391 + 45, y 165 + 37
        {"act_but.bmp", 14, 14},           {"work_but.bmp", 14, 14},
        {"updown_but.bmp", 16, 18},        {"Anima2.bmp", 1 + 85 * 11 + 84, 85},
        {"Anima1.bmp", 63 * 18, 63},       {"animsandclock.bmp", 31 * 11 + 32, 62},
        {"SniGrImportButton.bmp", 204, 112}, {"Glory3.bmp", 144, 108},
    };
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
    }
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
