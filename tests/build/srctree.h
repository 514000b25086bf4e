// Reading the source tree for the tests of its rules: the folders, their
// layers, the sources and their code without comments and literals.
#pragma once
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace srctree {

// The folders of the library, each with its layer, lowest first. A folder's
// subfolders belong to its layer; two folders of one layer are siblings.
struct Folder {
    const char *name;
    int layer;
};
inline const std::vector<Folder> &Folders()
{
    static const std::vector<Folder> folders = {
        {"host", 0}, {"vyrlib", 1}, {"itools", 2}, {"kvixextr", 2}, {"nad", 3}, {"material", 4}, {"stahl_ec3", 5},
    };
    return folders;
}

// The families of the layered folders: each subfolder of a folder is a family,
// and the files at the top of the folder are one more ("" below). A family
// includes its own headers and those of the siblings named here, nothing else
// of its folder; a folder with no subfolders is one family. Kept in step with
// the README's map of the folders.
struct Family {
    const char *folder;             // the layered folder
    const char *name;               // its subfolder, "" for its top
    std::vector<std::string> uses;  // the sibling families it may include
};
inline const std::vector<Family> &Families()
{
    static const std::vector<Family> families = {
        // the host's top (environment, events, window, messages, print-list
        // records, processes) and its split families: the screen, the sheets
        // and the print-list renderer, which draw on the screen and answer
        // through the top's events and window
        {"host", "", {"pdf", "px", "sheet"}},
        {"host", "px", {""}},
        {"host", "sheet", {"", "px"}},
        {"host", "pdf", {"", "px"}},
        // print list, dialog kit, geometry, screen aids and tools: the tools
        // are below the rest, but their message collector shows its messages
        // in a dialog and writes them into the print list
        {"itools", "ubro", {"dlg", "ioli"}},
        {"itools", "geo", {"ubro"}},
        {"itools", "screen", {"geo", "ubro"}},
        {"itools", "dlg", {"geo", "screen", "ubro"}},
        {"itools", "ioli", {"geo", "screen", "ubro"}},
        // the top holds the numerics (the Powell solvers, root finding) and the
        // grade tables that the solvers share; the widgets use none of them
        {"kvixextr", "", {}},
        {"kvixextr", "xmasque", {""}},
        {"kvixextr", "dwqb", {"", "xmasque"}},
        {"kvixextr", "profil", {"dwqb"}},
        // the import draws its picture with the section checks' drawing
        {"kvixextr", "qimport", {"dwqb", "seccheck"}},
        {"kvixextr", "seccheck", {"", "dwqb", "profil", "qimport", "xmasque"}},
        {"kvixextr", "widgets", {}},
        // the top holds materials, plates, partial factors and the key files
        {"material", "", {}},
        {"material", "bolt", {""}},
        {"material", "weld", {""}},
        {"material", "stprof", {""}},
        {"material", "comp", {"", "bolt", "stprof", "weld"}},
        // the top is the shell: it starts, resets and wires up everything
        {"stahl_ec3", "", {"gelenkanschl", "profile", "sketch", "typverb"}},
        {"stahl_ec3", "sketch", {""}},
        {"stahl_ec3", "profile", {"sketch"}},
        {"stahl_ec3", "gelenkanschl", {"", "profile", "sketch"}},
        {"stahl_ec3", "typverb", {"", "gelenkanschl"}},
    };
    return families;
}

// The family of a path relative to the root ("folder/sub/file.h" gives
// "sub", "folder/file.h" gives "").
inline std::string Family_Of(const std::string &path)
{
    size_t first = path.find('/');
    if (first == std::string::npos)
        return "";
    size_t second = path.find('/', first + 1);
    return second == std::string::npos ? "" : path.substr(first + 1, second - first - 1);
}

// The entry of a family, or null when the table does not name it (a folder
// without subfolders is not in the table).
inline const Family *Find_Family(const std::string &folder, const std::string &name)
{
    for (const auto &f : Families())
        if (folder == f.folder && name == f.name)
            return &f;
    return nullptr;
}

// The sources (.cpp, .h) under root/folder, sorted, as paths relative to root.
inline std::vector<std::string> Sources(const std::filesystem::path &root, const std::string &folder)
{
    std::vector<std::string> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(root / folder, ec))
        return files;
    for (const auto &e : std::filesystem::recursive_directory_iterator(root / folder, ec)) {
        std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            files.push_back(std::filesystem::relative(e.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string Read(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with comments and string and character literals (raw ones too)
// blanked out; line ends stay, so lines keep their numbers.
inline std::string Code_Only(const std::string &s)
{
    std::string out = s;
    size_t n = s.size(), i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    auto word_char = [](char c) { return std::isalnum((unsigned char)c) || c == '_'; };
    while (i < n) {
        if (s.compare(i, 2, "//") == 0) {
            size_t k = i;
            while (k < n && s[k] != '\n')
                k += (s[k] == '\\' && k + 1 < n) ? 2 : 1; // a backslash carries the comment on
            blank(i, k);
            i = k;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t k = s.find("*/", i + 2);
            k = k == std::string::npos ? n : k + 2;
            blank(i, k);
            i = k;
        } else if (s[i] == '"' || s[i] == '\'') {
            size_t w = i;
            while (w > 0 && (word_char(s[w - 1]) || s[w - 1] == '\''))
                --w;
            std::string word = s.substr(w, i - w);
            if (s[i] == '\'' && !word.empty() && std::isdigit((unsigned char)word[0])) {
                ++i; // digit separator
                continue;
            }
            if (s[i] == '"' && !word.empty() && word.back() == 'R') {
                size_t open = s.find('(', i);
                std::string delim = open == std::string::npos ? "" : s.substr(i + 1, open - i - 1);
                size_t k = open == std::string::npos ? n : s.find(")" + delim + "\"", open);
                k = k == std::string::npos ? n : k + delim.size() + 2;
                blank(w, k);
                i = k;
                continue;
            }
            size_t k = i + 1;
            while (k < n && s[k] != s[i] && s[k] != '\n')
                k += s[k] == '\\' ? 2 : 1;
            k = std::min(k + 1, n);
            blank(i, k);
            i = k;
        } else {
            ++i;
        }
    }
    return out;
}

} // namespace srctree
