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

// Whether a declaration (one line of code, without literals) declares a
// variable rather than a function: it has no parenthesis outside template
// arguments, or its first one holds a pointer declarator ("void (*hook)(int)",
// "int (*rows)[3]") and not a function's name ("void (*f(int))(int)").
bool declares_variable(std::string line)
{
    static const std::regex template_arguments(R"(<[^<>()]*(\([^<>]*\))?[^<>]*>)");
    for (std::string shorter; (shorter = std::regex_replace(line, template_arguments, "")) != line;)
        line = shorter;
    static const std::regex first_is_pointer(R"(^[^(]*\(\s*[*&]+\s*(const\s+)?\w+\s*(\[[^\]]*\]\s*)*\))");
    return line.find('(') == std::string::npos || std::regex_search(line, first_is_pointer);
}

// The lines of a header's code that declare a variable for other files: an
// extern one (not a function nor a block of C declarations) or an inline one.
std::vector<std::string> shared_variables(const std::string &text)
{
    // (The code is read without its literals: extern "C" shows as a bare
    // extern before a brace or a function.)
    static const std::regex extern_declaration(R"(\bextern\b(?!\s*\{))");
    static const std::regex inline_declaration(R"(^\s*(static\s+)?inline\b[^{]*[=;{])");
    std::vector<std::string> found;
    std::istringstream in(srctree::Code_Only(text));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if ((std::regex_search(line, extern_declaration) || std::regex_search(line, inline_declaration)) &&
            declares_variable(line))
            found.push_back(std::to_string(number) + ": " + line);
    return found;
}

TEST(SplitState, FindsVariablesOfAHeader)
{
    const struct {
        const char *code;
        bool variable;
    } cases[] = {
        {"extern int a;", true},
        {"extern std::vector<int> b;", true},
        {"inline int c = 0;", true},
        {"extern void (*on_end)(int);", true},
        {"extern int (*rows)[3];", true},
        {"extern const char *(*name_of)(int);", true},
        {"extern std::function<void(int)> on_change;", true},
        {"inline void (*hook)(void) = nullptr;", true},
        {"extern \"C\" {", false},
        {"int f(void);", false},
        {"inline int g(int x) { return x; }", false},
        {"extern \"C\" int h(void);", false},
        {"extern int each(void (*visit)(int));", false},
        {"extern void (*handler_of(int))(int);", false},
        {"extern std::vector<int> rows_of(int);", false},
        {"// extern int in_a_comment;", false},
        {"struct S { int extern_count; };", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shared_variables(std::string(c.code) + "\n").size(), c.variable ? 1u : 0u) << c.code;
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
