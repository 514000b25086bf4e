// Includes only go down the layers: host, vyrlib, itools and kvixextr, nad,
// material, stahl_ec3. A file includes headers of its own folder or of a
// lower layer; itools and kvixextr, on one layer, do not include each other.
// Inside a folder, a family (subfolder) includes only the siblings that the
// table of families lets it use: a widget never includes a solver, nor a
// solver a widget.
#include "tests/build/srctree.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <regex>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace layers_test { namespace {

namespace fs = std::filesystem;

namespace {

// The library folder a path relative to the root lies in, or null.
const srctree::Folder *folder_of(const std::string &path)
{
    std::string top = path.substr(0, path.find('/'));
    for (const auto &f : srctree::Folders())
        if (top == f.name)
            return &f;
    return nullptr;
}

// Whether a file of a folder may include a header of the same folder: the
// same family, or a sibling its entry in the table names.
bool family_may_include(const std::string &folder, const std::string &file, const std::string &target)
{
    const std::string from = srctree::Family_Of(file), to = srctree::Family_Of(target);
    if (from == to)
        return true;
    const srctree::Family *f = srctree::Find_Family(folder, from);
    return f && std::find(f->uses.begin(), f->uses.end(), to) != f->uses.end();
}

// Every include of the library's sources under root that does not go down,
// as "file:line: text". A quoted include is looked for beside its file first,
// then from the root; an include in angle brackets counts only when it names
// a header of a library folder.
std::vector<std::string> upward_includes(const fs::path &root)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<std::string> found;
    for (const auto &folder : srctree::Folders()) {
        for (const auto &file : srctree::Sources(root, folder.name)) {
            std::istringstream in(srctree::Read(root / file));
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                // The regular expression is slow; only lines with an include can match.
                if (line.find("include") == std::string::npos || !std::regex_search(line, m, include))
                    continue;
                std::string target = m[2].str();
                if (m[1].str() == "\"") {
                    fs::path beside = (root / file).parent_path() / target;
                    std::error_code ec;
                    if (fs::exists(beside, ec))
                        target =
                            fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(root)).generic_string();
                }
                const srctree::Folder *to = folder_of(target);
                if (!to && m[1].str() == "<")
                    continue; // a system header
                const srctree::Folder *from = folder_of(file);
                bool down = to && (to == from || to->layer < from->layer);
                if (down && to == from)
                    down = family_may_include(from->name, file, target);
                if (!down)
                    found.push_back(file + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const auto &l : lines)
        s += l + "\n";
    return s;
}

} // namespace

TEST(Layers, IncludesOnlyGoDown)
{
    std::vector<std::string> found = upward_includes(STAHL_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << "includes against the layer order:\n" << joined(found);
    // The check did read the tree.
    EXPECT_FALSE(srctree::Sources(STAHL_SOURCE_DIR, "stahl_ec3").empty());
}

TEST(Layers, TheTableNamesEveryFamilyOnDisk)
{
    // A new subfolder gets its entry (its lines in the README are kept by
    // hand); an entry whose folder went is dropped.
    for (const auto &folder : srctree::Folders()) {
        std::error_code ec;
        for (const auto &e : fs::directory_iterator(fs::path(STAHL_SOURCE_DIR) / folder.name, ec)) {
            if (e.is_directory()) {
                EXPECT_NE(srctree::Find_Family(folder.name, e.path().filename().string()), nullptr)
                    << folder.name << "/" << e.path().filename().string() << " is not in the table of families";
            }
        }
    }
    for (const auto &f : srctree::Families()) {
        fs::path dir = fs::path(STAHL_SOURCE_DIR) / f.folder / f.name;
        EXPECT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto &use : f.uses)
            EXPECT_TRUE(srctree::Find_Family(f.folder, use)) << f.folder << "/" << f.name << " uses " << use;
    }
}

TEST(Layers, CheckFindsEveryIncludeThatGoesUpOrSideways)
{
    testutil::TempDir root("layers");
    ASSERT_FALSE(root.path.empty());
    struct Case {
        const char *file;
        const char *line;
        bool down;
    } cases[] = {
        {"material/up.cpp", "#include \"stahl_ec3/verdict.h\"", false},
        {"material/down.cpp", "#include \"nad/nadset.h\"", true},
        {"material/own.h", "#include \"material/plate.h\"", true},
        {"itools/sideways.cpp", "#include \"kvixextr/profil/profil.h\"", false},
        {"kvixextr/sideways.h", "#include \"itools/geo/geo2d.h\"", false},
        {"host/up.cpp", "#include \"vyrlib/vyrstdio.h\"", false},
        {"vyrlib/up.cpp", "  #  include \"itools/ioli/ioliwrt.h\" // spaced", false},
        {"vyrlib/angle.cpp", "#include <nad/nadvers.h>", false},
        {"vyrlib/system.cpp", "#include <cstdio>", true},
        {"vyrlib/tests.cpp", "#include \"tests/testutil.h\"", false},
        {"nad/relative_up.cpp", "#include \"../material/plate.h\"", false},
        {"nad/relative_own.cpp", "#include \"nadset.h\"", true},
        {"stahl_ec3/typverb/sub.cpp", "#include \"stahl_ec3/gelenkanschl/gelenk.h\"", true},
        {"stahl_ec3/typverb/lower.cpp", "#include \"material/plate.h\"", true},
        {"stahl_ec3/top.cpp", "#include \"host/hostmsg.h\"", true},
        // families inside a folder
        {"kvixextr/widgets/solver.cpp", "#include \"kvixextr/dwqb/dwqb.h\"", false},
        {"kvixextr/widgets/general.h", "#include \"kvixextr/xmasque/xmasque.h\"", false},
        {"kvixextr/widgets/numerics.cpp", "#include \"kvixextr/powell.h\"", false},
        {"kvixextr/widgets/relative.cpp", "#include \"../dwqb/dwqb.h\"", false},
        {"kvixextr/dwqb/widget.cpp", "#include \"kvixextr/widgets/viewarea.h\"", false},
        {"kvixextr/xmasque/widget.h", "#include \"kvixextr/widgets/rowtab.h\"", false},
        {"kvixextr/dwqb/own.cpp", "#include \"kvixextr/dwqb/dwqbtri.h\"", true},
        {"kvixextr/dwqb/local.cpp", "#include \"dwqb.h\"", true},
        {"kvixextr/dwqb/general.cpp", "#include \"kvixextr/xmasque/xmasque.h\"", true},
        {"kvixextr/xmasque/thin.cpp", "#include \"kvixextr/dwqb/dwqb.h\"", false},
        {"kvixextr/seccheck/uses.cpp", "#include \"kvixextr/dwqb/dwqb.h\"", true},
        {"kvixextr/unnamed/family.cpp", "#include \"kvixextr/powell.h\"", false},
        {"kvixextr/top.cpp", "#include \"kvixextr/profil/profil.h\"", false},
        {"material/bolt/sideways.cpp", "#include \"material/comp/compbase.h\"", false},
        {"material/comp/top.cpp", "#include \"material/plate.h\"", true},
        {"material/top.cpp", "#include \"material/comp/compbase.h\"", false},
        {"stahl_ec3/sketch/up.cpp", "#include \"stahl_ec3/gelenkanschl/gelenk.h\"", false},
        {"stahl_ec3/shell.cpp", "#include \"stahl_ec3/typverb/typcalc.h\"", true},
        {"itools/geo/dialog.cpp", "#include \"itools/dlg/dlgkit.h\"", false},
    };
    for (const char *header : {"material/plate.h", "nad/nadset.h", "kvixextr/dwqb/dwqb.h"}) {
        fs::create_directories(fs::path(root.File(header)).parent_path());
        std::ofstream(root.File(header)) << "#pragma once\n";
    }
    for (const auto &c : cases) {
        fs::create_directories(fs::path(root.File(c.file)).parent_path());
        std::ofstream(root.File(c.file), std::ios::app) << "// a file\n\n" << c.line << "\n";
    }
    std::string found = joined(upward_includes(root.path));
    for (const auto &c : cases) {
        std::string at = std::string(c.file) + ":3: ";
        EXPECT_EQ(found.find(at) == std::string::npos, c.down) << c.file << ": " << c.line << "\n" << found;
    }
}

} } // namespace layers_test
