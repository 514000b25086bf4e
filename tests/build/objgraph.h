// What of the library the program reaches: the objects of the layer archives
// and the program's main object read as ELF (x86-64), a node for each
// function and datum they define, an edge for each relocation from inside one
// to another, and the nodes reached from main. An object is reached when one
// of its own definitions is. The graph comes from the relocations of the
// objects, not from a linked program, so it is the same whether the objects
// were built with or without function sections, optimisation or sanitizers
// (their start-up code, which registers globals, is not followed: only main
// is a root). Calls between the functions of one code section that the
// assembler resolved itself are read from the code.
#pragma once
#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace objgraph {

struct Object {
    std::string name; // the archive member's name, or the file's path
    std::string data;
};

// The members of an ar archive (GNU long names), in order; empty when the
// file is no archive.
inline std::vector<Object> Read_Archive(const std::string &path)
{
    std::vector<Object> out;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string a = ss.str();
    if (a.compare(0, 8, "!<arch>\n") != 0)
        return out;
    std::string long_names;
    size_t pos = 8;
    while (pos + 60 <= a.size()) {
        std::string name = a.substr(pos, 16);
        size_t size = std::strtoul(a.substr(pos + 48, 10).c_str(), nullptr, 10);
        size_t start = pos + 60;
        if (start + size > a.size())
            break;
        name.erase(name.find_last_not_of(' ') + 1);
        if (name == "//") {
            long_names = a.substr(start, size);
        } else if (name != "/" && name != "/SYM64/") {
            if (name.size() > 1 && name[0] == '/') {
                size_t off = std::strtoul(name.c_str() + 1, nullptr, 10);
                size_t end = long_names.find('\n', off);
                name = long_names.substr(off, end == std::string::npos ? std::string::npos : end - off);
            }
            if (!name.empty() && name.back() == '/')
                name.pop_back();
            out.push_back({name, a.substr(start, size)});
        }
        pos = start + size + (size & 1);
    }
    return out;
}

struct Graph {
    struct Node {
        int object; // index of the owning object, -1 for a shared (weak) one, -2 none
        std::string name;
        char kind;  // 'f' function, 'd' datum, 'c' unnamed constants of a section, '?' not defined
    };
    std::vector<Node> nodes;
    std::vector<std::vector<int>> edges;
    std::unordered_map<std::string, int> global; // global and weak names
    std::vector<std::string> objects;

    int global_node(const std::string &name)
    {
        auto it = global.find(name);
        if (it != global.end())
            return it->second;
        nodes.push_back({-2, name, '?'}); // not (yet) defined: outside the library
        edges.emplace_back();
        return global[name] = (int)nodes.size() - 1;
    }
};

namespace detail {

struct Sym {
    Elf64_Sym s;
    std::string name;
    int node = -1;
};

inline bool pc_relative(unsigned type)
{
    return type == R_X86_64_PC32 || type == R_X86_64_PLT32 || type == R_X86_64_GOTPCREL ||
           type == R_X86_64_GOTPCRELX || type == R_X86_64_REX_GOTPCRELX || type == R_X86_64_PC64;
}

} // namespace detail

// Adds an object's definitions and references. False when it is no 64-bit
// x86 relocatable ELF file.
inline bool Add_Object(Graph &g, const Object &obj)
{
    using namespace detail;
    const std::string &d = obj.data;
    if (d.size() < sizeof(Elf64_Ehdr) || d.compare(0, 4, ELFMAG) != 0)
        return false;
    Elf64_Ehdr eh;
    std::memcpy(&eh, d.data(), sizeof eh);
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_type != ET_REL || eh.e_machine != EM_X86_64 ||
        eh.e_shoff + (size_t)eh.e_shnum * sizeof(Elf64_Shdr) > d.size())
        return false;
    std::vector<Elf64_Shdr> sh(eh.e_shnum);
    std::memcpy(sh.data(), d.data() + eh.e_shoff, sh.size() * sizeof(Elf64_Shdr));
    auto in_range = [&](const Elf64_Shdr &s) { return s.sh_offset + s.sh_size <= d.size(); };

    const int self = (int)g.objects.size();
    g.objects.push_back(obj.name);
    int symtab = -1;
    for (size_t i = 0; i < sh.size(); i++)
        if (sh[i].sh_type == SHT_SYMTAB && in_range(sh[i]))
            symtab = (int)i;
    if (symtab < 0)
        return true;
    const Elf64_Shdr &names = sh[eh.e_shstrndx < sh.size() ? eh.e_shstrndx : 0];
    auto section_name = [&](unsigned sec) -> const char * {
        size_t at = names.sh_offset + sh[sec].sh_name;
        return in_range(names) && sh[sec].sh_name < names.sh_size ? d.data() + at : "";
    };
    const Elf64_Shdr &st = sh[(size_t)symtab];
    const Elf64_Shdr &strs = sh[st.sh_link];
    std::vector<Sym> syms(st.sh_size / sizeof(Elf64_Sym));
    // Per section: its defined symbols, by start.
    std::map<unsigned, std::vector<int>> by_section;
    for (size_t i = 0; i < syms.size(); i++) {
        Sym &s = syms[i];
        std::memcpy(&s.s, d.data() + st.sh_offset + i * sizeof(Elf64_Sym), sizeof(Elf64_Sym));
        if (s.s.st_name < strs.sh_size)
            s.name = d.data() + strs.sh_offset + s.s.st_name;
        const unsigned type = ELF64_ST_TYPE(s.s.st_info), bind = ELF64_ST_BIND(s.s.st_info);
        const bool defined = s.s.st_shndx != SHN_UNDEF && s.s.st_shndx < SHN_LORESERVE;
        if (type == STT_SECTION || type == STT_FILE || s.name.empty())
            continue;
        if (bind == STB_LOCAL) {
            if (!defined)
                continue;
            g.nodes.push_back({self, s.name, '?'});
            g.edges.emplace_back();
            s.node = (int)g.nodes.size() - 1;
        } else {
            s.node = g.global_node(s.name);
            if (defined && bind == STB_GLOBAL)
                g.nodes[(size_t)s.node].object = self;
            else if (defined && g.nodes[(size_t)s.node].object == -2)
                g.nodes[(size_t)s.node].object = -1; // weak: every object may carry a copy
        }
        if (defined) {
            by_section[s.s.st_shndx].push_back((int)i);
            g.nodes[(size_t)s.node].kind = (type == STT_FUNC || type == STT_GNU_IFUNC) ? 'f' : 'd';
        }
    }
    for (auto &[sec, list] : by_section)
        std::sort(list.begin(), list.end(),
                  [&](int a, int b) { return syms[(size_t)a].s.st_value < syms[(size_t)b].s.st_value; });
    // Constants without a name that hold addresses (tables of functions the
    // compiler made) are in the read-only-after-relocation data: one node for
    // all of them in a section, which leads to the functions they name.
    std::map<unsigned, int> unnamed;
    auto unnamed_node = [&](unsigned sec) {
        if (sec >= sh.size() || std::strncmp(section_name(sec), ".data.rel.ro", 12) != 0)
            return -1;
        auto it = unnamed.find(sec);
        if (it != unnamed.end())
            return it->second;
        g.nodes.push_back({self, section_name(sec), 'c'});
        g.edges.emplace_back();
        return unnamed[sec] = (int)g.nodes.size() - 1;
    };
    // The symbol of a section that covers an offset (a symbol of size 0 only
    // at its start), else the section's unnamed constants, or -1.
    auto covering = [&](unsigned sec, long long off) {
        auto it = by_section.find(sec);
        if (it == by_section.end())
            return unnamed_node(sec);
        int found = -1;
        for (int i : it->second) {
            const Elf64_Sym &s = syms[(size_t)i].s;
            if ((long long)s.st_value > off)
                break;
            if (off < (long long)(s.st_value + std::max<Elf64_Xword>(s.st_size, 1)))
                found = syms[(size_t)i].node;
        }
        return found >= 0 ? found : unnamed_node(sec);
    };

    // Where the relocations of each section are: a field with one is no
    // address the assembler filled in.
    std::map<unsigned, std::vector<Elf64_Addr>> reloc_at;
    for (const Elf64_Shdr &rs : sh) {
        if (rs.sh_type != SHT_RELA || !in_range(rs) || rs.sh_info >= sh.size())
            continue;
        std::vector<Elf64_Addr> &at = reloc_at[rs.sh_info];
        for (size_t k = 0; k < rs.sh_size / sizeof(Elf64_Rela); k++) {
            Elf64_Rela r;
            std::memcpy(&r, d.data() + rs.sh_offset + k * sizeof r, sizeof r);
            at.push_back(r.r_offset);
        }
        std::sort(at.begin(), at.end());
    }
    // A call, jump or address of a local function in the same section as its
    // caller has no relocation: the assembler fills in the distance. Such
    // places are found in the code: a call or jump (E8, E9) or a lea
    // relative to the instruction pointer (8D, mod 00, r/m 101) whose 32-bit
    // distance has no relocation and ends exactly at a local function's
    // start.
    for (const auto &[sec, list] : by_section) {
        if (sec >= sh.size() || !(sh[sec].sh_flags & SHF_EXECINSTR) || sh[sec].sh_type != SHT_PROGBITS ||
            !in_range(sh[sec]))
            continue;
        std::map<long long, int> local_start;
        for (int i : list)
            if (ELF64_ST_BIND(syms[(size_t)i].s.st_info) == STB_LOCAL &&
                ELF64_ST_TYPE(syms[(size_t)i].s.st_info) == STT_FUNC)
                local_start[(long long)syms[(size_t)i].s.st_value] = syms[(size_t)i].node;
        if (local_start.empty())
            continue;
        const std::vector<Elf64_Addr> &at = reloc_at[sec];
        auto relocated = [&](long long off) { return std::binary_search(at.begin(), at.end(), (Elf64_Addr)off); };
        const unsigned char *code = (const unsigned char *)d.data() + sh[sec].sh_offset;
        const long long size = (long long)sh[sec].sh_size;
        for (int i : list) {
            const Sym &f = syms[(size_t)i];
            if (ELF64_ST_TYPE(f.s.st_info) != STT_FUNC || f.node < 0)
                continue;
            const long long end = std::min<long long>(size, (long long)(f.s.st_value + f.s.st_size));
            for (long long k = (long long)f.s.st_value; k + 5 <= end; k++) {
                long long field = -1, next = 0;
                if (code[k] == 0xE8 || code[k] == 0xE9) {
                    field = k + 1;
                    next = k + 5;
                } else if (code[k] == 0x8D && k + 6 <= end && (code[k + 1] & 0xC7) == 0x05) {
                    field = k + 2;
                    next = k + 6;
                }
                if (field < 0 || relocated(field))
                    continue;
                int32_t distance;
                std::memcpy(&distance, code + field, 4);
                auto hit = local_start.find(next + distance);
                if (hit != local_start.end() && hit->second != f.node)
                    g.edges[(size_t)f.node].push_back(hit->second);
            }
        }
    }

    for (const Elf64_Shdr &rs : sh) {
        if (rs.sh_type != SHT_RELA || rs.sh_link != (unsigned)symtab || !in_range(rs) || rs.sh_info >= sh.size())
            continue;
        // Debugging and unwinding tables refer to every function: not calls.
        const Elf64_Shdr &target = sh[rs.sh_info];
        if (!(target.sh_flags & SHF_ALLOC))
            continue;
        const size_t n = rs.sh_size / sizeof(Elf64_Rela);
        for (size_t k = 0; k < n; k++) {
            Elf64_Rela r;
            std::memcpy(&r, d.data() + rs.sh_offset + k * sizeof r, sizeof r);
            const int from = covering(rs.sh_info, (long long)r.r_offset);
            if (from < 0)
                continue;
            const size_t si = ELF64_R_SYM(r.r_info);
            if (si >= syms.size())
                continue;
            const Sym &t = syms[si];
            int to = t.node;
            if (ELF64_ST_TYPE(t.s.st_info) == STT_SECTION) {
                // A reference to a local definition through its section: the
                // place is the addend (after the field for a relative one, and
                // perhaps an immediate operand).
                long long off = r.r_addend + (detail::pc_relative(ELF64_R_TYPE(r.r_info)) ? 4 : 0);
                to = covering(t.s.st_shndx, off);
                for (int extra = 1; to < 0 && extra <= 4 && detail::pc_relative(ELF64_R_TYPE(r.r_info)); extra++)
                    to = covering(t.s.st_shndx, off + extra);
            }
            if (to >= 0 && to != from)
                g.edges[(size_t)from].push_back(to);
        }
    }
    return true;
}

// Whether each node is reached from the named roots.
inline std::vector<char> Reached(const Graph &g, const std::vector<std::string> &roots)
{
    std::vector<char> seen(g.nodes.size(), 0);
    std::vector<int> todo;
    for (const auto &r : roots) {
        auto it = g.global.find(r);
        if (it != g.global.end() && !seen[(size_t)it->second]) {
            seen[(size_t)it->second] = 1;
            todo.push_back(it->second);
        }
    }
    while (!todo.empty()) {
        int n = todo.back();
        todo.pop_back();
        for (int m : g.edges[(size_t)n])
            // From unnamed constants only the functions they name lead on
            // (the sanitizers' tables of a file's globals are no calls).
            if (!seen[(size_t)m] && !(g.nodes[(size_t)n].kind == 'c' && g.nodes[(size_t)m].kind == 'd')) {
                seen[(size_t)m] = 1;
                todo.push_back(m);
            }
    }
    return seen;
}

} // namespace objgraph
