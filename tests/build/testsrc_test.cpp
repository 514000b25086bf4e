// The sources of a test program are compiled as one unit (CMakeLists.txt):
// each keeps its own names in a namespace named after the file, so that a
// helper of one file can neither clash with nor silently stand in for a
// helper of the same name in another.
#include "tests/build/srctree.h"

#include <gtest/gtest.h>

#include <regex>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace testsrc_test { namespace {

// Why the test source text (named file) keeps names outside its namespace, or
// "" when it does not.
std::string unit_rule_broken(const std::string &file, const std::string &text)
{
    const std::string code = srctree::Code_Only(text);
    const std::string stem = std::filesystem::path(file).stem().string();
    const std::string open = "namespace " + stem + " { namespace {";
    const size_t at = code.find(open);
    if (at == std::string::npos)
        return "no \"" + open + "\"";
    // It closes on its own line, and past that stands nothing but blanks.
    const std::string closing = "} } // namespace " + stem;
    const size_t end = text.rfind(closing);
    if (end == std::string::npos || end < at)
        return "no \"" + closing + "\"";
    if (code.find_first_not_of(" \t\r\n", end + 3) != std::string::npos)
        return "code after the end of namespace " + stem;
    // Before it: the preprocessor, declarations of the whole program
    // (extern, the allocation operators and what they use) and nothing else.
    static const std::regex outside(R"((^|\n)[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)\s*\()");
    if (std::regex_search(code.substr(0, at), outside))
        return "a test before namespace " + stem;
    return "";
}

TEST(TestSources, EachKeepsItsNamesInANamespaceOfItsOwn)
{
    const std::filesystem::path root = STAHL_SOURCE_DIR;
    size_t files = 0;
    for (const std::string &file : srctree::Sources(root, "tests")) {
        if (file.size() < 4 || file.compare(file.size() - 4, 4, ".cpp") != 0 || file == "tests/testmain.cpp")
            continue;
        ++files;
        EXPECT_EQ(unit_rule_broken(file, srctree::Read(root / file)), "") << file;
    }
    EXPECT_GT(files, 200u);
}

TEST(TestSources, RuleFindsTheFaults)
{
    const std::string ok_open = "namespace a_test { namespace {\n", ok_close = "} } // namespace a_test\n";
    const struct {
        std::string body, broken;
    } cases[] = {
        {ok_open + "TEST(A, B) {}\n" + ok_close, ""},
        // the comment and the literal do not count
        {ok_open + "const char *t = \"}\";\n" + ok_close + "// end\n", ""},
        {"namespace {\nTEST(A, B) {}\n}\n", "no \"namespace a_test { namespace {\""},
        {"namespace b_test { namespace {\nTEST(A, B) {}\n} } // namespace b_test\n",
         "no \"namespace a_test { namespace {\""},
        {ok_open + "TEST(A, B) {}\n} }\n", "no \"} } // namespace a_test\""},
        {ok_open + ok_close + "int helper() { return 1; }\n", "code after the end of namespace a_test"},
        // a test of its own after the end, closed like the namespace
        {ok_open + ok_close + "namespace x {\nTEST(A, B) { f(); }\n}\n", "code after the end of namespace a_test"},
        {"TEST(A, C) {}\n" + ok_open + ok_close, "a test before namespace a_test"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(unit_rule_broken("tests/x/a_test.cpp", "#include <gtest/gtest.h>\n" + c.body), c.broken) << c.body;
}

} } // namespace testsrc_test
