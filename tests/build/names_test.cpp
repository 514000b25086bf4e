// No identifier begins with an underscore and a capital letter: C++ reserves
// such names for the compiler and its libraries. The program's texts (string
// literals) and comments may hold them.
#include "tests/build/srctree.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace names_test { namespace {

namespace {

// Reserved names of the compiler and the C and C++ libraries that the code
// uses as they are.
const std::set<std::string> LIBRARY_NAMES = {
    "_Exit",
    "_MM_SET_FLUSH_ZERO_MODE",
    "_MM_FLUSH_ZERO_ON",
    "_MM_SET_DENORMALS_ZERO_MODE",
    "_MM_DENORMALS_ZERO_ON",
    "_MM_FLUSH_ZERO_OFF",
    "_MM_DENORMALS_ZERO_OFF",
    "_Pragma",
    "_IOFBF",
    "_IOLBF",
    "_IONBF",
};

// Every reserved name in the code of text, as "line: name".
std::vector<std::string> reserved_names(const std::string &text)
{
    static const std::regex name(R"((^|[^A-Za-z0-9_])(_[A-Z][A-Za-z0-9_]*))");
    std::vector<std::string> found;
    std::istringstream in(srctree::Code_Only(text));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The regular expression is slow; most lines have no word that
        // begins with "_X" at all.
        bool candidate = false;
        for (size_t i = line.find('_'); i != std::string::npos && !candidate; i = line.find('_', i + 1))
            candidate = (i == 0 || !(std::isalnum((unsigned char)line[i - 1]) || line[i - 1] == '_')) &&
                        i + 1 < line.size() && line[i + 1] >= 'A' && line[i + 1] <= 'Z';
        if (!candidate)
            continue;
        for (std::sregex_iterator m(line.begin(), line.end(), name), end; m != end; ++m)
            if (!LIBRARY_NAMES.count((*m)[2].str()))
                found.push_back(std::to_string(number) + ": " + (*m)[2].str());
    }
    return found;
}

} // namespace

TEST(ReservedNames, NoneInTheCode)
{
    std::string found;
    size_t files = 0;
    for (const char *folder :
         {"host", "vyrlib", "itools", "kvixextr", "nad", "material", "stahl_ec3", "tests", "bench", "tools"}) {
        for (const auto &file : srctree::Sources(STAHL_SOURCE_DIR, folder)) {
            ++files;
            for (const auto &hit : reserved_names(srctree::Read(std::string(STAHL_SOURCE_DIR) + "/" + file)))
                found += file + ":" + hit + "\n";
        }
    }
    EXPECT_GT(files, 100u);
    EXPECT_EQ(found, "");
}

TEST(ReservedNames, FoundInCodeButNotInTextsOrComments)
{
    struct Case {
        const char *text;
        const char *found; // lines and names, "" for none
    } cases[] = {
        {"static int _Set4(void);\n", "1: _Set4"},
        {"int a;\nx = _Line_Outline(n) + _Y(2);\n", "2: _Line_Outline 2: _Y"},
        {"enum { _MAX_PATH = 260 };\n", "1: _MAX_PATH"},
        {"puts(\"Fehler in _Winged_Edge_Structure\");\n", ""},
        {"puts(\"a \\\" _Quoted\");\n", ""},
        {"c = '\"'; _After_Char();\n", "1: _After_Char"},
        {"// calls _Extreme_Row\n/* and _Set4\n   _Other */ f();\n", ""},
        {"s = R\"x(_Raw \" still)x\"; _Behind();\n", "1: _Behind"},
        {"n = 1'000'000 + _Digits;\n", "1: _Digits"},
        {"int my_Value, x_Y, __x;\n", ""},
        {"_Exit(3); _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);\n", ""},
    };
    for (const auto &c : cases) {
        std::string got;
        for (const auto &hit : reserved_names(c.text))
            got += (got.empty() ? "" : " ") + hit;
        EXPECT_EQ(got, c.found) << c.text;
    }
}

} } // namespace names_test
