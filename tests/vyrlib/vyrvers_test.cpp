// Version text of a product folder under EXEC.
#include "vyrlib/vyrvers.h"

#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrvers_test { namespace {

TEST(VersionFile, FirstLineWithPatches)
{
    testutil::TempDir exec("vyrvers");
    testutil::EnvGuard e("EXEC", exec.path.c_str());
    std::filesystem::create_directories(exec.File("prog"));
    struct {
        const char *file;
        const char *version; // null: none
    } cases[] = {
        {"Stahl 2026.01\n", "Stahl 2026.01"},
        {"Stahl 2026.01\r\nnichts\n", "Stahl 2026.01"},
        {"Stahl 2026.01\nPatch <07\nnoch <12 und <34\n", "Stahl 2026.34"},
        {"Stahl 2026.01", "Stahl 2026.01"},
        {"S\n<99\n", "S"}, // shorter than the two characters to replace
        {"\n<99\n", ""},
        {"", nullptr},
        {"Stahl 2026.01\n<9\n", "Stahl 2026.01"}, // fewer than two characters behind '<'
    };
    for (const auto &c : cases) {
        std::ofstream(exec.File("prog/VERSION"), std::ios::binary) << c.file;
        const char *v = Read_Version_File("prog");
        if (!c.version)
            EXPECT_EQ(v, nullptr) << c.file;
        else
            EXPECT_STREQ(v ? v : "(none)", c.version) << c.file;
    }
    EXPECT_EQ(Read_Version_File("fehlt"), nullptr);
    testutil::EnvGuard no_exec("EXEC", nullptr);
    EXPECT_EQ(Read_Version_File("prog"), nullptr);
}

} } // namespace vyrvers_test
