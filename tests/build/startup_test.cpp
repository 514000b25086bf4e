// The program starts fast in batch mode: SDL2 and the libraries it pulls in
// are loaded only when a window opens, cairo and fontconfig (with X11,
// freetype, png, pixman, ...) only when something is drawn, measured or
// printed to PDF; so the program names none of them among the libraries the
// dynamic loader loads at its start.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace startup_test { namespace {

namespace {

// The NEEDED entries of an executable's dynamic section as readelf lists
// them; empty when readelf is missing or fails.
std::string needed_libraries(const std::string &path)
{
    std::string out;
    FILE *p = popen(("timeout 60 readelf -d '" + path + "' 2>/dev/null").c_str(), "r");
    if (!p)
        return out;
    char line[512];
    while (std::fgets(line, sizeof line, p))
        if (std::string(line).find("(NEEDED)") != std::string::npos)
            out += line;
    pclose(p);
    return out;
}

TEST(Startup, TheProgramLinksNoLibraryThatABatchRunDoesNotUse)
{
    const std::string needed = needed_libraries(STAHL_BINARY_DIR "/stahl_ec3");
    if (needed.empty())
        GTEST_SKIP() << "readelf is not installed or the program is not built";
    EXPECT_NE(needed.find("libc.so"), std::string::npos) << needed; // the listing is the one expected
    for (const char *lib : {"libSDL2", "libcairo", "libfontconfig", "libX11", "libfreetype"})
        EXPECT_EQ(needed.find(lib), std::string::npos) << lib << "\n" << needed;
}

} // namespace

} } // namespace startup_test
