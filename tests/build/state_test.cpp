// The files of one split concern share their state through one record that
// one of them keeps, reached through a function: their internal header
// (…int.h, …ctx.h) declares no variable that any file could reach.
#include "tests/build/srctree.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <regex>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace state_test { namespace {

namespace fs = std::filesystem;

// A header named …int.h or …ctx.h without a source of its own name: the
// one header of a concern split over several files.
bool is_internal_header(const std::string &file)
{
    static const std::regex internal(R"(.*(int|ctx)\.h$)");
    if (!std::regex_match(file, internal))
        return false;
    std::error_code ec;
    return !fs::exists(fs::path(STAHL_SOURCE_DIR) / (file.substr(0, file.size() - 2) + ".cpp"), ec);
}

// The lines of a header's code that declare a variable for other files: an
// extern one (not a function nor a block of C declarations) or an inline one.
std::vector<std::string> shared_variables(const std::string &text)
{
    // (The code is read without its literals: extern "C" shows as a bare
    // extern before a brace or a function.)
    static const std::regex extern_variable(R"(\bextern\b(?!\s*\{)[^()]*$)");
    static const std::regex inline_variable(R"(^\s*(static\s+)?inline\b[^()]*[=;{])");
    std::vector<std::string> found;
    std::istringstream in(srctree::Code_Only(text));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (std::regex_search(line, extern_variable) || std::regex_search(line, inline_variable))
            found.push_back(std::to_string(number) + ": " + line);
    return found;
}

TEST(SplitState, FindsVariablesOfAHeader)
{
    EXPECT_EQ(shared_variables("extern int a;\nextern std::vector<int> b;\ninline int c = 0;\n").size(), 3u);
    EXPECT_TRUE(shared_variables("extern \"C\" {\nint f(void);\n}\ninline int g(int x) { return x; }\n"
                                 "extern \"C\" int h(void);\n// extern int in_a_comment;\nstruct S { int extern_count; };\n")
                    .empty());
}

TEST(SplitState, InternalHeadersDeclareNoVariables)
{
    int headers = 0;
    std::vector<std::string> found;
    for (const auto &folder : srctree::Folders())
        for (const auto &file : srctree::Sources(STAHL_SOURCE_DIR, folder.name)) {
            if (!is_internal_header(file))
                continue;
            ++headers;
            for (const auto &line : shared_variables(srctree::Read(fs::path(STAHL_SOURCE_DIR) / file)))
                found.push_back(file + ":" + line);
        }
    EXPECT_GE(headers, 5); // the sheets, the screen, the renderer and the connection's split files
    std::string list;
    for (const auto &f : found)
        list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "variables shared through an internal header:" << list;
}

} } // namespace state_test
