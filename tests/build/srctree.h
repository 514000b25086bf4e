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
