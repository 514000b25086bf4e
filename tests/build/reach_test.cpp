// What the program never reaches is said where a reader meets it: a library
// source whose object the program does not use (no path from main calls a
// function of it or reads a datum of it) says "not reached by the program" in its
// opening comment, and the developer guide's list of such files names it;
// nothing reached says so, and the map's entry points are all reached. The
// objects are read from the build's layer archives, so the check holds for
// the build it runs in, optimised or not, with sanitizers or without.
#include "tests/build/objgraph.h"
#include "tests/build/srctree.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace reach_test { namespace {

namespace fs = std::filesystem;

const char *const MARK = "not reached by the program";

std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1)
        out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The opening comment of a source (its purpose), its lines joined by blanks,
// in lower case.
std::string purpose_of(const std::string &text)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line) && line.compare(0, 2, "//") == 0)
        out += line.substr(2) + " ";
    std::string joined;
    for (char c : out)
        if (!(std::isspace((unsigned char)c) && !joined.empty() && joined.back() == ' '))
            joined += std::isspace((unsigned char)c) ? ' ' : (char)std::tolower((unsigned char)c);
    return joined;
}

// What the program reaches, once for every test of this file.
struct Reach {
    objgraph::Graph graph;
    std::vector<char> reached_node;
    std::set<std::string> unreached; // library sources, relative to the root
    std::set<std::string> reached;
    std::vector<std::string> problems; // what could not be read
};

const Reach &reach()
{
    static const Reach r = [] {
        Reach r;
        objgraph::Object main_object{STAHL_MAIN_OBJECT, read_file(STAHL_MAIN_OBJECT)};
        if (!objgraph::Add_Object(r.graph, main_object))
            r.problems.push_back(std::string("not an x86-64 object: ") + STAHL_MAIN_OBJECT);
        // The members of the archives, each a source's object named after it.
        std::map<std::string, std::string> source_of; // "name.cpp.o" -> "folder/.../name.cpp"
        for (const auto &folder : srctree::Folders())
            for (const auto &file : srctree::Sources(STAHL_SOURCE_DIR, folder.name)) {
                if (file.size() < 4 || file.compare(file.size() - 4, 4, ".cpp") != 0 || file == "stahl_ec3/main.cpp")
                    continue;
                std::string member = fs::path(file).filename().string() + ".o";
                if (source_of.count(member))
                    r.problems.push_back("two sources of one name: " + source_of[member] + ", " + file);
                source_of[member] = file;
            }
        std::vector<std::string> object_source = {""}; // the main object first
        for (const auto &archive : split(STAHL_LAYER_ARCHIVES, '|')) {
            std::vector<objgraph::Object> members = objgraph::Read_Archive(archive);
            if (members.empty())
                r.problems.push_back("no archive: " + archive);
            for (const auto &m : members) {
                if (!objgraph::Add_Object(r.graph, m)) {
                    r.problems.push_back("not an x86-64 object: " + m.name + " in " + archive);
                    continue;
                }
                auto it = source_of.find(m.name);
                if (it == source_of.end())
                    r.problems.push_back("an object of no source: " + m.name + " in " + archive);
                object_source.push_back(it == source_of.end() ? "" : it->second);
            }
        }
        r.reached_node = objgraph::Reached(r.graph, {"main"});
        std::vector<char> reached_object(r.graph.objects.size(), 0);
        for (size_t n = 0; n < r.graph.nodes.size(); n++)
            if (r.reached_node[n] && r.graph.nodes[n].object >= 0)
                reached_object[(size_t)r.graph.nodes[n].object] = 1;
        for (size_t o = 1; o < object_source.size() && o < reached_object.size(); o++)
            if (!object_source[o].empty())
                (reached_object[o] ? r.reached : r.unreached).insert(object_source[o]);
        return r;
    }();
    return r;
}

// The library sources whose opening comment carries the mark.
std::set<std::string> marked_sources()
{
    std::set<std::string> marked;
    for (const auto &folder : srctree::Folders())
        for (const auto &file : srctree::Sources(STAHL_SOURCE_DIR, folder.name))
            if (file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0 &&
                purpose_of(srctree::Read(fs::path(STAHL_SOURCE_DIR) / file)).find(MARK) != std::string::npos)
                marked.insert(file);
    return marked;
}

// A section of the developer guide: from the line that begins with the
// heading text to the next heading.
std::string guide_section(const std::string &start)
{
    std::string guide = srctree::Read(fs::path(STAHL_SOURCE_DIR) / "docs" / "developing.md");
    size_t from = guide.find("\n" + start);
    if (from == std::string::npos)
        return "";
    size_t to = guide.find("\n#", from + 1);
    return guide.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The names in backticks of a text.
std::set<std::string> quoted_names(const std::string &text)
{
    std::set<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
        names.insert((*it)[1].str());
    return names;
}

std::string stem_of(const std::string &file) { return fs::path(file).stem().string(); }

std::string folder_of(const std::string &file) { return fs::path(file).parent_path().generic_string() + "/"; }

std::string listed(const std::set<std::string> &s)
{
    std::string out;
    for (const auto &x : s)
        out += "\n  " + x;
    return out;
}

TEST(UnreachedCode, TheObjectsAreRead)
{
    const Reach &r = reach();
    EXPECT_TRUE(r.problems.empty()) << listed(std::set<std::string>(r.problems.begin(), r.problems.end()));
    // The shell and the hinged connection's checks are reached: the graph
    // follows calls at all.
    EXPECT_TRUE(r.reached.count("stahl_ec3/startup.cpp"));
    EXPECT_TRUE(r.reached.count("stahl_ec3/gelenkanschl/gelforce.cpp"));
    EXPECT_GT(r.reached.size(), r.unreached.size());
}

TEST(UnreachedCode, TheMarkedSourcesAreTheUnreachedOnes)
{
    const Reach &r = reach();
    ASSERT_FALSE(r.reached.empty());
    const std::set<std::string> marked = marked_sources();
    std::set<std::string> unmarked, wrongly_marked;
    for (const auto &f : r.unreached)
        if (!marked.count(f))
            unmarked.insert(f);
    for (const auto &f : marked)
        if (!r.unreached.count(f))
            wrongly_marked.insert(f);
    EXPECT_TRUE(unmarked.empty()) << "not reached by the program, but their opening comment does not say \"" << MARK
                                  << "\":" << listed(unmarked);
    EXPECT_TRUE(wrongly_marked.empty()) << "reached by the program, but marked as not reached:"
                                        << listed(wrongly_marked);
}

TEST(UnreachedCode, TheGuideListsTheUnreachedSources)
{
    const Reach &r = reach();
    ASSERT_FALSE(r.reached.empty());
    const std::string section = guide_section("Not reached by the program");
    ASSERT_FALSE(section.empty()) << "docs/developing.md has no list \"Not reached by the program\"";
    const std::set<std::string> named = quoted_names(section);
    // A source is listed by its name, or by its folder when nothing of the
    // folder is reached.
    std::set<std::string> reached_folders;
    for (const auto &f : r.reached)
        reached_folders.insert(folder_of(f));
    std::set<std::string> missing, listed_but_reached;
    for (const auto &f : r.unreached)
        if (!named.count(stem_of(f)) && !(named.count(folder_of(f)) && !reached_folders.count(folder_of(f))))
            missing.insert(f);
    for (const auto &f : r.reached)
        if (named.count(stem_of(f)))
            listed_but_reached.insert(f);
    EXPECT_TRUE(missing.empty()) << "not in the guide's list of what the program does not reach:" << listed(missing);
    EXPECT_TRUE(listed_but_reached.empty()) << "in the guide's list, but reached:" << listed(listed_but_reached);
}

TEST(UnreachedCode, TheMapsEntryPointsAreReached)
{
    const Reach &r = reach();
    ASSERT_FALSE(r.reached.empty());
    // The table of the map, up to the list of what is not reached.
    const std::string map = guide_section("### Map");
    const std::string table = map.substr(0, map.find("Not reached by the program"));
    static const std::regex function_name("^[A-Z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$");
    std::set<std::string> entry_points, unreached;
    for (const auto &name : quoted_names(table))
        if (std::regex_match(name, function_name))
            entry_points.insert(name);
    for (const auto &name : entry_points) {
        // A function of the global namespace: its mangled name begins with
        // _Z, the length and the name.
        const std::string prefix = "_Z" + std::to_string(name.size()) + name;
        bool defined = false, reached = false;
        for (size_t n = 0; n < r.graph.nodes.size(); n++)
            if (r.graph.nodes[n].kind == 'f' && r.graph.nodes[n].name.compare(0, prefix.size(), prefix) == 0) {
                defined = true;
                reached = reached || r.reached_node[n];
            }
        if (!defined || !reached)
            unreached.insert(name + (defined ? "" : " (no such function)"));
    }
    EXPECT_GT(entry_points.size(), 20u);
    EXPECT_TRUE(unreached.empty()) << "entry points of the map that the program does not run:" << listed(unreached);
}

} } // namespace reach_test
