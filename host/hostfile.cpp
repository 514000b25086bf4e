// Files on POSIX: paths with '\' and any case resolved, the run-time
// library's file and string calls, directory search and file copies.
#include "host/hostfile.h"

#include "host/hosttext.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Uses stat, so a folder counts as well as a file, and a link counts only when its target is
// there.
static int exists(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

// Name in folder dir that equals name case-blind; empty when none.
static std::string find_caseblind(const std::string &dir, const std::string &name)
{
    // An empty dir means the current folder, which opendir does not accept as "".
    DIR *d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return std::string();
    std::string found;
    while (struct dirent *e = readdir(d)) {
        // The first match in the folder's own order wins. When two names differ only in case,
        // which one is found depends on the file system.
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

// A path with a folder and a name whose parts are all names: no empty part
// (a doubled or a trailing '/'), no "." nor ".."; *last: its last '/'.
static bool is_plain(const std::string &p, size_t *last)
{
    *last = p.rfind('/');
    if (*last == std::string::npos || *last + 1 == p.size())
        return false;
    // The '/' of an absolute path is skipped, as it would otherwise count as an empty first part.
    size_t start = p[0] == '/' ? 1 : 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos)
            end = p.size();
        const size_t n = end - start;
        if (n == 0 || (n == 1 && p[start] == '.') || (n == 2 && p[start] == '.' && p[start + 1] == '.'))
            return false;
        // After the last part start becomes p.size() + 1, which ends the loop. For "a/b" the parts
        // start at 0 and 2, then start is 4.
        start = end + 1;
    }
    return true;
}

// Tries three ways, cheapest first: the path as written, then a case-blind lookup of the last name
// alone, then a walk through all the parts. With "data" on disk, "Data\New\x.txt" takes the walk:
// "Data" becomes "data", "New" is not found, the rest is added as written, and the result is
// "data/New/x.txt" with return value 0.
int Host_Resolve_Path(const char *path, char *out, int size)
{
    // Emptied before any check, because native ignores the return value and must still get a
    // terminated string.
    if (out && size > 0)
        out[0] = 0;
    if (!path || !out || size <= 0)
        return 0;
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    int ok = 0;
    size_t last = std::string::npos;
    if (exists(p)) {
        ok = 1;
    } else if (is_plain(p, &last) && exists(last == 0 ? "/" : p.substr(0, last))) {
        // The folder exists as written: only the last name is looked up in it.
        std::string dir = last == 0 ? "/" : p.substr(0, last);
        std::string real = find_caseblind(dir, p.substr(last + 1));
        if (!real.empty()) {
            // With last at 0 the folder is the root, and dir + "/" would give "//name".
            p = (last == 0 ? "/" : dir + "/") + real;
            // Asked again because a folder also lists links whose target is gone; such a name is
            // found but does not exist for stat.
            ok = exists(p);
        }
    } else {
        // Walk the components, matching each case-blind where needed.
        std::string done;
        size_t pos = 0;
        if (!p.empty() && p[0] == '/') {
            done = "/";
            pos = 1;
        }
        ok = 1;
        while (pos <= p.size()) {
            size_t slash = p.find('/', pos);
            std::string comp = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
            std::string next_sep = slash == std::string::npos ? "" : "/";
            if (!comp.empty()) {
                std::string base = done;
                std::string candidate = base + comp;
                // After the first missing part ok is 0 and all later parts are added unchanged,
                // since nothing can be looked up below a folder that is not there. "." and ".."
                // are never searched for.
                if (!ok || exists(candidate) || comp == "." || comp == "..") {
                    done = candidate;
                } else {
                    std::string dir = base.empty() ? "." : base;
                    if (dir.size() > 1 && dir.back() == '/')
                        dir.pop_back();
                    std::string real = find_caseblind(dir, comp);
                    if (real.empty()) {
                        ok = 0;
                        done = candidate;
                    } else {
                        done = base + real;
                    }
                }
            }
            if (slash == std::string::npos)
                break;
            // Adds one separator at most, so "a//b" comes out as "a/b", while a trailing '/' is
            // kept.
            if (!done.empty() && done.back() != '/')
                done += '/';
            pos = slash + 1;
        }
        // The walk takes "." and ".." without a test, and a name found case-blind may be a dead
        // link, so the whole path is tested once more.
        if (ok && !exists(done))
            ok = 0;
        p = done;
    }
    // The terminator needs a byte too. A path that does not fit leaves out empty instead of cut,
    // so that no other file is named by mistake.
    if ((int)p.size() >= size)
        return 0;
    memcpy(out, p.c_str(), p.size() + 1);
    return ok;
}

// The path to hand to a system call. A path that does not exist still comes back, so new files can
// be created with it; the result is empty only for a null or empty path or one of 4096 bytes or
// more.
static std::string native(const char *path)
{
    char buf[4096];
    Host_Resolve_Path(path, buf, (int)sizeof buf);
    return buf;
}

unsigned GetTempFileNameA(const char *dir, const char *prefix, unsigned unique, char *buffer)
{
    if (!dir || !buffer)
        return 0;
    std::string d = native(dir);
    if (d.empty())
        d.assign(1, '.');
    if (d.back() != '/')
        d += '/';
    char pre[4];
    Host_Copy_Text(pre, prefix ? prefix : "", (int)sizeof pre);
    static unsigned counter = 0;
    // The process number spreads the starting points of different processes, and the counter those
    // of calls within one process.
    unsigned start = unique ? unique : ((unsigned)getpid() * 7u + ++counter) & 0xFFFFu;
    for (unsigned i = 0; i < 0x10000u; i++) {
        // The numbers wrap within four hex digits. 0 is passed over because a return value of 0
        // means failure.
        unsigned n = (start + i) & 0xFFFFu;
        if (n == 0)
            continue;
        char name[64];
        snprintf(name, sizeof name, "%s%04X.TMP", pre, n);
        std::string full = d + name;
        // MAX_PATH includes the terminator, so 259 characters are the longest name that fits the
        // caller's buffer.
        if (full.size() >= MAX_PATH)
            return 0;
        if (unique) {
            memcpy(buffer, full.c_str(), full.size() + 1);
            return unique;
        }
        // O_EXCL tests and creates in one step, so two programs cannot both get the same name.
        int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            close(fd);
            memcpy(buffer, full.c_str(), full.size() + 1);
            // Moves the next call past the numbers found taken. If the start was 0010 and the file
            // got 0012, i is 2 and the next call starts at 0013.
            counter += i;
            return n;
        }
        // Only a name already taken is worth another number. A missing folder or a refused
        // permission would fail the same way for all of them.
        if (errno != EEXIST)
            return 0;
    }
    return 0;
}

int DeleteFileA(const char *name)
{
    if (!name)
        return 0;
    return unlink(native(name).c_str()) == 0;
}

int _access(const char *path, int mode)
{
    if (!path)
        return -1;
    // The bits add up: mode 6 asks for reading and writing together, and mode 0 only for
    // existence.
    int m = F_OK;
    if (mode & 1)
        m |= X_OK;
    if (mode & 2)
        m |= W_OK;
    if (mode & 4)
        m |= R_OK;
    std::string p = native(path);
    if (access(p.c_str(), m) != 0)
        return -1;
    // For a folder X_OK means that it may be entered, so only a regular file passes as executable.
    if (mode & 1) {
        struct stat st;
        if (stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return -1;
    }
    return 0;
}

int _unlink(const char *path)
{
    if (!path)
        return -1;
    return unlink(native(path).c_str());
}

// Works on the text alone: the disk is not searched for the right case and links are not followed.
// In the current folder "/work", "..\a\.\b.txt" becomes "/work/../a/./b.txt" and then "/a/b.txt".
char *_fullpath(char *buffer, const char *path, size_t size)
{
    if (!path)
        return nullptr;
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty() || p[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd))
            return nullptr;
        p = std::string(cwd) + "/" + p;
    }
    // Normalise: drop "." and empty parts, resolve "..".
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= p.size()) {
        size_t slash = p.find('/', pos);
        std::string comp = p.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (comp == "..") {
            // A ".." above the root is dropped, as the root is its own parent.
            if (!parts.empty())
                parts.pop_back();
        } else if (!comp.empty() && comp != ".") {
            parts.push_back(comp);
        }
        if (slash == std::string::npos)
            break;
        pos = slash + 1;
    }
    std::string r;
    for (auto &c : parts)
        r += "/" + c;
    if (r.empty())
        r.assign(1, '/');
    // Without a buffer the caller's size is ignored and just enough is allocated; the caller frees
    // it.
    if (!buffer) {
        size = r.size() + 1;
        buffer = (char *)malloc(size);
        if (!buffer)
            return nullptr;
    }
    if (r.size() + 1 > size)
        return nullptr;
    memcpy(buffer, r.c_str(), r.size() + 1);
    return buffer;
}

// Copies n bytes and a terminator into a field of cap bytes, cutting the text to cap - 1. A null
// dst means the caller does not want this part.
static void put_part(char *dst, const char *src, size_t n, size_t cap)
{
    if (!dst)
        return;
    if (n >= cap)
        n = cap - 1;
    memcpy(dst, src, n);
    dst[n] = 0;
}

// "C:\data\list.old.txt" gives "C:", "\data\", "list.old" and ".txt". The parts keep their
// separators and dot, so joining them in order gives the path again unless one was cut.
void _splitpath(const char *path, char *drive, char *dir, char *fname, char *ext)
{
    if (!path)
        path = "";
    const char *p = path;
    if (isalpha((unsigned char)p[0]) && p[1] == ':') {
        put_part(drive, p, 2, MAX_DRIVE);
        p += 2;
    } else {
        put_part(drive, p, 0, MAX_DRIVE);
    }
    const char *last_sep = nullptr;
    for (const char *q = p; *q; q++)
        if (*q == '/' || *q == '\\')
            last_sep = q;
    const char *name = last_sep ? last_sep + 1 : p;
    put_part(dir, p, (size_t)(name - p), MAX_DIR);
    // Searched only behind the last separator, so a dot in a folder name starts no extension.
    // Without a dot the pointer goes to the end of the name and ext becomes empty.
    const char *dot = strrchr(name, '.');
    if (!dot)
        dot = name + strlen(name);
    put_part(fname, name, (size_t)(dot - name), MAX_FNAME);
    put_part(ext, dot, strlen(dot), MAX_EXT);
}

char *_getcwd(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return nullptr;
    return getcwd(buffer, (size_t)size);
}

// Neither string may be null in these two; strcasecmp reads both at once.
int _stricmp(const char *a, const char *b) { return strcasecmp(a, b); }
int _strnicmp(const char *a, const char *b, size_t n) { return strncasecmp(a, b, n); }

char *_strdup(const char *s)
{
    if (!s)
        return nullptr;
    return strdup(s);
}

int _flushall(void)
{
    fflush(nullptr);
    return 0;
}

// With size 4, "abc" is stored with its terminator and returns 3, "abcd" fills the buffer without
// one and returns 4, and "abcdef" leaves "abcd" and returns -1. Callers must not take the buffer
// for a terminated string unless the result is below size.
int _vsnprintf(char *buffer, size_t size, const char *format, va_list ap)
{
    if (!buffer || !format)
        return -1;
    char probe[1];
    va_list aq;
    // Formatting uses up an argument list, and a second pass may be needed, so each pass gets its
    // own copy of ap.
    va_copy(aq, ap);
    int n = vsnprintf(size ? buffer : probe, size ? size : 0, format, aq);
    va_end(aq);
    if (n < 0)
        return -1;
    if ((size_t)n >= size) {
        // The original fills the whole buffer and leaves it unterminated.
        if (size > 0) {
            // vsnprintf gives the last byte of its room to the terminator. The whole text is
            // therefore made aside, and its first size bytes are copied to fill the buffer
            // completely.
            std::vector<char> tmp((size_t)n + 1);
            va_copy(aq, ap);
            vsnprintf(tmp.data(), tmp.size(), format, aq);
            va_end(aq);
            memcpy(buffer, tmp.data(), size);
        }
        if ((size_t)n == size)
            return n;
        return -1;
    }
    return n;
}

int _snprintf(char *buffer, size_t size, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = _vsnprintf(buffer, size, format, ap);
    va_end(ap);
    return n;
}

// Looks for a folder in this order: dir when it exists, TMP, TEMP, then "/tmp".
char *_tempnam(const char *dir, const char *prefix)
{
    const char *d = dir;
    if (!d || _access(d, 0) != 0)
        d = getenv("TMP");
    if (!d)
        d = getenv("TEMP");
    if (!d)
        d = "/tmp";
    std::string base = native(d);
    if (base.empty() || base.back() != '/')
        base += '/';
    static unsigned counter = 0;
    for (int i = 0; i < 100000; i++) {
        char name[64];
        // Prefix "ab", process 120 and counter 3 give "ab120_3". The prefix is cut to 8 bytes, so
        // the name fits its 64 bytes with room to spare.
        snprintf(name, sizeof name, "%.8s%u_%u", prefix ? prefix : "", (unsigned)getpid(), ++counter);
        std::string full = base + name;
        if (!exists(full))
            return strdup(full.c_str());
    }
    return nullptr;
}

// --- directory search ---

static void free_list(DOSFindRecord *rec)
{
    if (!rec)
        return;
    for (int i = 0; i < rec->count; i++)
        free(rec->list[i]);
    free(rec->list);
    // Leaves the record empty, so closing it twice does no harm and DOSFindNext on it reports the
    // end.
    rec->list = nullptr;
    rec->count = rec->next = 0;
}

// Reads the whole folder at once into a sorted list, which DOSFindNext then hands out. Files
// created or removed later do not change a search under way.
static int find_first(const char *pattern, DOSFindRecord *rec, int want_dirs)
{
    if (!rec)
        return 1;
    // The old list is forgotten here, not freed, so a record used before must go through
    // DOSFindClose first. Clearing before the first return lets DOSFindClose be called after a
    // failed search too.
    memset(rec, 0, sizeof *rec);
    rec->name = rec->found;
    if (!pattern)
        return 1;
    std::string p(pattern);
    std::replace(p.begin(), p.end(), '\\', '/');
    size_t slash = p.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : p.substr(0, slash);
    // A pattern such as "\*.txt" has nothing before its only separator and means the root.
    if (dir.empty())
        dir.assign(1, '/');
    std::string mask = slash == std::string::npos ? p : p.substr(slash + 1);
    // fnmatch would ask for a real dot in the name and so miss names without an extension.
    if (mask == "*.*")
        mask = "*";
    char real_dir[4096];
    if (!Host_Resolve_Path(dir.c_str(), real_dir, (int)sizeof real_dir))
        return 1;
    DIR *d = opendir(real_dir);
    if (!d)
        return 1;
    std::vector<std::string> names;
    while (struct dirent *e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        if (fnmatch(mask.c_str(), e->d_name, FNM_CASEFOLD | FNM_NOESCAPE) != 0)
            continue;
        // The entry's kind as the folder gives it; links (followed) and
        // kinds the file system does not give are asked of the entry.
        bool is_dir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st;
            std::string full = std::string(real_dir) + "/" + e->d_name;
            // A link whose target is gone is neither file nor folder and is left out.
            if (stat(full.c_str(), &st) != 0)
                continue;
            is_dir = S_ISDIR(st.st_mode);
        }
        if (want_dirs ? !is_dir : is_dir)
            continue;
        // found holds MAX_PATH characters and a terminator; a longer name would be handed out cut
        // and could not be opened.
        if (strlen(e->d_name) > MAX_PATH)
            continue;
        names.push_back(e->d_name);
    }
    closedir(d);
    if (names.empty())
        return 1;
    // readdir promises no order. This one goes by bytes, so capitals come before small letters.
    std::sort(names.begin(), names.end());
    rec->list = (char **)calloc(names.size(), sizeof(char *));
    if (!rec->list)
        return 1;
    for (auto &n : names)
        rec->list[rec->count++] = strdup(n.c_str());
    // The first match is handed out like the later ones, which leaves next at 1.
    return DOSFindNext(rec);
}

int DOSFindFirstFile(const char *pattern, DOSFindRecord *rec) { return find_first(pattern, rec, 0); }
int DOSFindFirstDirectory(const char *pattern, DOSFindRecord *rec) { return find_first(pattern, rec, 1); }

int DOSFindNext(DOSFindRecord *rec)
{
    if (!rec || rec->next >= rec->count)
        return 1;
    // Each step overwrites found, so a caller that needs a name for longer must copy it.
    Host_Copy_Text(rec->found, rec->list[rec->next++], (int)sizeof rec->found);
    // Set anew at each step, so that name points into this record even when it was copied from
    // another.
    rec->name = rec->found;
    return 0;
}

void DOSFindClose(DOSFindRecord *rec) { free_list(rec); }

// --- host file services ---

int VYRCopyFile(const char *source, const char *target, int mode)
{
    if (!source || !target)
        return 0;
    std::string src = native(source);
    std::string dst = native(target);
    if (mode == 1 && exists(dst))
        return 0;
    FILE *in = fopen(src.c_str(), "rb");
    if (!in)
        return 0;
    // Written beside the target because rename works only within one file system. An existing
    // target keeps its content until the finished copy takes its place in one step.
    std::string tmp = dst + ".cpy~";
    FILE *out = fopen(tmp.c_str(), "wb");
    if (!out) {
        fclose(in);
        return 0;
    }
    char buf[65536];
    size_t n;
    int ok = 1;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        if (fwrite(buf, 1, n, out) != n) {
            ok = 0;
            break;
        }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells a complete
    // copy from a broken one.
    if (ferror(in))
        ok = 0;
    fclose(in);
    // The last buffered bytes are written here, so a full disk may show only now. The result must
    // be known before the rename replaces the target.
    if (fclose(out) != 0)
        ok = 0;
    if (ok && rename(tmp.c_str(), dst.c_str()) != 0)
        ok = 0;
    // No partial copy stays behind under the temporary name.
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

// The second argument is accepted but has no effect.
int VYRRemoveFile(const char *name, int)
{
    if (!name)
        return 0;
    return unlink(native(name).c_str()) == 0;
}
