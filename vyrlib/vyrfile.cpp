// Position-file prefix and project files.
#include "vyrlib/vyrfile.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio_ext.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostfmt.h"
#include "vyrlib/vyrstdio.h"

namespace {

FilePrefix g_prefix = {0, "", ""};
char g_name[FILE_NAME_MAX + 1];

struct TempFileSlot {
    FILE *fp;
    char name[FILE_NAME_MAX + 1];
};
TempFileSlot g_temp[TEMP_FILE_SLOTS];

bool Is_Separator(char c)
{
    return c == '\\' || c == '/';
}

// Prefix + suffix into buf (261 bytes); false when the name is too long (buf then
// holds its first 260 characters).
bool Compose(char *buf, const char *suffix)
{
    size_t plen = g_prefix.length;
    memcpy(buf, g_prefix.prefix, plen);
    size_t slen = suffix ? strlen(suffix) : 0;
    size_t room = FILE_NAME_MAX - plen;
    size_t take = slen < room ? slen : room;
    if (take)
        memcpy(buf + plen, suffix, take);
    buf[plen + take] = '\0';
    return plen + slen <= FILE_NAME_MAX;
}

// The name as the file system knows it (separators mapped, case matched).
std::string Resolved(const char *name)
{
    char path[4096];
    Stdio_Resolve_Path(name, path, sizeof path);
    return path;
}

// The TEMP directory: the environment's, else the system's.
std::string Temp_Directory()
{
    const char *dir = VYRGetEnv("TEMP");
    if (!dir || !*dir)
        dir = P_tmpdir;
    std::string d = dir;
    for (char &c : d)
        if (c == '\\')
            c = '/';
    return d;
}

// Creates a new empty file with a unique name in TEMP; returns its descriptor
// (name in buf) or -1.
int Create_Temp_File(char *buf)
{
    std::string templ = Temp_Directory();
    if (!templ.empty() && templ.back() != '/')
        templ += '/';
    templ += "VYRXXXXXX.tmp";
    if (templ.size() > FILE_NAME_MAX)
        return -1;
    char name[FILE_NAME_MAX + 1];
    memcpy(name, templ.c_str(), templ.size() + 1);
    int fd = mkstemps(name, 4);
    if (fd < 0)
        return -1;
    memcpy(buf, name, templ.size() + 1);
    return fd;
}

// "nan" and "inf" scan as doubles but are no numbers a reader takes.
bool Is_Finite_Number(double v) { return std::isfinite(v); }
bool Is_Finite_Number(int) { return true; }

// Scans up to count numbers of one line with the conversion ("%lf" or "%i").
template <typename T>
ReadResult Read_Number_Line(FILE *fp, T *values, int count, const char *conversion)
{
    char line[200];
    if (!fp || Read_Whole_Line(fp, line, (int)sizeof line) != 1) {
        for (int i = 0; values && i < count; ++i)
            values[i] = 0;
        return READ_FAILED;
    }
    if (count <= 0 || !values)
        return READ_OK;
    std::string format = std::string(conversion) + "%n";
    const char *p = line;
    int i = 0;
    while (i < count) {
        while (*p && isspace((unsigned char)*p))
            ++p;
        T value;
        int used = 0;
        if (sscanf(p, format.c_str(), &value, &used) != 1 || !Is_Finite_Number(value))
            break;
        values[i++] = value;
        p += used;
        while (*p && !isspace((unsigned char)*p))
            ++p;
    }
    for (; i < count; ++i)
        values[i] = 0;
    return READ_OK;
}

template <typename T>
int Read_Numbers(FILE *fp, T *values, int count, const char *conversion)
{
    if (!fp || !values || count <= 0)
        return 0;
    int n = 0;
    while (n < count && fscanf(fp, conversion, &values[n]) == 1 && Is_Finite_Number(values[n]))
        ++n;
    for (int i = n; i < count; ++i)
        values[i] = 0;
    return n;
}

} // namespace

const char *Set_File_Prefix(const char *prefix)
{
    size_t n = prefix ? strlen(prefix) : 0;
    if (n > FILE_NAME_MAX)
        n = FILE_NAME_MAX;
    if (n)
        memcpy(g_prefix.prefix, prefix, n);
    g_prefix.prefix[n] = '\0';
    g_prefix.length = (uint32_t)n;

    char *dir = g_prefix.directory;
    memcpy(dir, g_prefix.prefix, n + 1);
    char *cut = nullptr;
    for (char *p = dir; *p; ++p)
        if (Is_Separator(*p))
            cut = p;
    if (cut) {
        *cut = '\0';
    } else if ((cut = strrchr(dir, ':')) != nullptr) {
        cut[1] = '\0';
    } else if (!_getcwd(dir, FILE_NAME_MAX + 1)) {
        dir[0] = '\0';
    }
    return g_prefix.prefix;
}

const char *Get_File_Prefix(void)
{
    return g_prefix.prefix;
}

const char *Get_File_Directory(void)
{
    return g_prefix.directory;
}

char *Copy_Prefixed_File_Name(char *buf, const char *suffix, int size)
{
    if (!buf || size <= 0)
        return nullptr;
    std::string name = std::string(g_prefix.prefix) + (suffix ? suffix : "");
    size_t take = name.size() < (size_t)size - 1 ? name.size() : (size_t)size - 1;
    memcpy(buf, name.data(), take);
    buf[take] = '\0';
    return take == name.size() ? buf : nullptr;
}

const char *Get_Prefixed_File_Name(const char *suffix)
{
    return Compose(g_name, suffix) ? g_name : nullptr;
}

FILE *Open_Prefixed_File(const char *suffix, const char *mode)
{
    char name[FILE_NAME_MAX + 1];
    if (!Compose(name, suffix) || !mode)
        return nullptr;
    return Get_Stdio_Table()->fct_fopen(name, mode);
}

int Check_Prefixed_File_Exists(const char *suffix)
{
    if (!Compose(g_name, suffix))
        return 0;
    char path[4096];
    return Stdio_Resolve_Path(g_name, path, sizeof path) == 1;
}

int Remove_Prefixed_File(const char *suffix)
{
    if (!Compose(g_name, suffix))
        return 1;
    return remove(Resolved(g_name).c_str()) == 0 ? 0 : 1;
}

int Copy_Prefixed_File(const char *source_suffix, const char *target_suffix, int mode)
{
    char from[FILE_NAME_MAX + 1], to[FILE_NAME_MAX + 1];
    if (!Compose(from, source_suffix) || !Compose(to, target_suffix))
        return 0;
    return VYRCopyFile(from, to, mode) ? 1 : 0;
}

int Rename_Prefixed_File(const char *old_suffix, const char *new_suffix)
{
    char from[FILE_NAME_MAX + 1], to[FILE_NAME_MAX + 1];
    if (!Compose(from, old_suffix) || !Compose(to, new_suffix))
        return 0;
    return rename(Resolved(from).c_str(), Resolved(to).c_str()) == 0 ? 1 : 0;
}

int Remove_Matching_Prefixed_Files(const char *pattern_suffix)
{
    char pattern[FILE_NAME_MAX + 1];
    if (!Compose(pattern, pattern_suffix))
        return -1;
    // The file-name part: behind the last separator, else behind the first colon.
    size_t name_at = 0;
    for (size_t i = 0; pattern[i]; ++i)
        if (Is_Separator(pattern[i]))
            name_at = i + 1;
    if (name_at == 0) {
        const char *colon = strchr(pattern, ':');
        if (colon)
            name_at = (size_t)(colon - pattern) + 1;
    }
    DOSFindRecord find;
    int count = 0;
    int found = DOSFindFirstFile(pattern, &find);
    while (found == 0) {
        std::string name = std::string(pattern, name_at) + find.name;
        char full[FILE_NAME_MAX + 1];
        if (_fullpath(full, name.c_str(), sizeof full)) {
            remove(Resolved(full).c_str());
            count++;
        }
        found = DOSFindNext(&find);
    }
    DOSFindClose(&find);
    return count;
}

char *Get_Temp_File_Name(char *buf)
{
    if (!buf)
        return nullptr;
    int fd = Create_Temp_File(buf);
    if (fd < 0)
        return nullptr;
    close(fd);
    return buf;
}

FILE *Open_Temp_File(const char *mode)
{
    if (!mode)
        return nullptr;
    for (TempFileSlot &slot : g_temp) {
        if (slot.fp)
            continue;
        int fd = Create_Temp_File(slot.name);
        if (fd < 0)
            return nullptr;
        slot.fp = fdopen(fd, mode);
        if (!slot.fp) {
            close(fd);
            remove(slot.name);
        }
        return slot.fp;
    }
    return nullptr;
}

int Close_Temp_File(FILE *fp)
{
    if (!fp)
        return 0;
    for (TempFileSlot &slot : g_temp) {
        if (slot.fp != fp)
            continue;
        int ok = fclose(fp) == 0;
        slot.fp = nullptr;
        remove(slot.name);
        return ok;
    }
    return 0;
}

// The replaced files whose streams are open (Replace_File_Open_Tracked).
static FileReplace g_tracked[REPLACE_TRACKED_MAX];
// Their stream buffers: a print list runs to megabytes, and the default
// buffer (a disk block) would take a system call for every 4 KB.
enum { TRACKED_BUFFER_SIZE = 1 << 16 };
static char g_tracked_buffer[REPLACE_TRACKED_MAX][TRACKED_BUFFER_SIZE];

static WriteResult finish_tracked(FileReplace &r, int ok);

void Reset_File_Prefix_State(void)
{
    for (TempFileSlot &slot : g_temp)
        if (slot.fp)
            Close_Temp_File(slot.fp);
    for (FileReplace &r : g_tracked)
        if (r.f)
            (void)finish_tracked(r, 0);   // an unfinished file never replaces the old one
    g_prefix = FilePrefix{0, "", ""};
    g_name[0] = '\0';
}

ReadResult Read_Double_Line(FILE *fp, double *values, int count)
{
    return Read_Number_Line(fp, values, count, "%lf");
}

ReadResult Read_Int_Line(FILE *fp, int *values, int count)
{
    return Read_Number_Line(fp, values, count, "%i");
}

int Read_Doubles(FILE *fp, double *values, int count)
{
    return Read_Numbers(fp, values, count, " %lf");
}

int Read_Ints(FILE *fp, int *values, int count)
{
    return Read_Numbers(fp, values, count, " %i");
}

// The temporary file for the path created (r->temp, r->real set); its
// descriptor, or -1 (r->temp then empty).
static int create_replacement(FileReplace *r, const char *path)
{
    r->f = nullptr;
    r->fd = -1;
    r->temp[0] = '\0';
    if (!path || Stdio_Resolve_Path(path, r->real, sizeof r->real) < 0)
        return -1;
    static const char pattern[] = ".XXXXXX";
    const size_t n = strlen(r->real);
    if (n + sizeof pattern > sizeof r->temp)
        return -1;
    memcpy(r->temp, r->real, n);
    memcpy(r->temp + n, pattern, sizeof pattern);
    int fd = mkstemp(r->temp);
    if (fd < 0)
        r->temp[0] = '\0';
    return fd;
}

// The stream failed to open on the temporary file: it is closed and removed.
static FILE *drop_replacement(FileReplace *r)
{
    close(r->fd);
    unlink(r->temp);
    r->temp[0] = '\0';
    r->fd = -1;
    return nullptr;
}

FILE *Replace_File_Open(FileReplace *r, const char *path)
{
    if (!r)
        return nullptr;
    r->fd = create_replacement(r, path);
    if (r->fd < 0)
        return nullptr;
    r->f = fdopen(r->fd, "w");
    return r->f ? r->f : drop_replacement(r);
}

WriteResult Replace_File_Commit(FileReplace *r, int ok)
{
    if (!r || !r->f)
        return WRITE_FAILED;
    ok = ok && fflush(r->f) == 0 && !ferror(r->f) && fsync(r->fd) == 0;
    ok = (fclose(r->f) == 0) && ok;
    r->f = nullptr;
    r->fd = -1;
    // The temporary file is created with mode 0600; the files replaced are shared
    // data like any other file the program writes.
    if (ok) {
        mode_t mask = umask(0);
        umask(mask);
        chmod(r->temp, 0666 & ~mask);
    }
    if (!ok || rename(r->temp, r->real) != 0) {
        unlink(r->temp);
        return WRITE_FAILED;
    }
    return WRITE_OK;
}

namespace {

// Where a tracked stream's bytes go: its block of 64 KB, handed to the file
// whole, and how far the file's write-back to the disk has been started.
// The stream itself has no buffer: what the C library writes to it (fprintf,
// fputs) comes to the sink at once, and what the host's writers write
// (Host_Fwrite) they put into the block themselves, so that both stand in
// the file in the order they were written.
struct TrackedSink {
    int fd;
    off_t at;     // the file position of the block's first byte
    off_t synced; // the write-back is started up to here
    HostStreamBlock block;
    bool failed; // a write to the file failed: nothing more is written
};
TrackedSink g_tracked_sink[REPLACE_TRACKED_MAX];

// n bytes to the file; false when they could not be written whole (the sink
// then keeps failing).
bool Sink_Write_File(TrackedSink &s, const char *bytes, size_t n)
{
    size_t done = 0;
    while (!s.failed && done < n) {
        const ssize_t k = write(s.fd, bytes + done, n - done);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            s.failed = true;
        else
            done += (size_t)k;
    }
    s.at += (off_t)done;
    if (s.at - s.synced >= REPLACE_WRITE_BACK_STEP) {
        // only a start: where it is not possible, the commit's flush does it all
        (void)sync_file_range(s.fd, s.synced, s.at - s.synced, SYNC_FILE_RANGE_WRITE);
        s.synced = s.at;
    }
    return !s.failed;
}

// The block to the file.
bool Sink_Flush(TrackedSink &s)
{
    const size_t n = s.block.used;
    s.block.used = 0;
    return Sink_Write_File(s, s.block.bytes, n);
}

// n bytes after the block's (a full block to the file first; bytes that
// fill blocks whole go to the file straight): n, or 0 once a write failed.
long Sink_Put(void *cookie, const char *bytes, size_t n)
{
    TrackedSink &s = *static_cast<TrackedSink *>(cookie);
    HostStreamBlock &b = s.block;
    if (s.failed)
        return 0;
    if (n > b.size - b.used) {
        if (!Sink_Flush(s))
            return 0;
        if (n >= b.size)
            return Sink_Write_File(s, bytes, n) ? (long)n : 0;
    }
    std::memcpy(b.bytes + b.used, bytes, n);
    b.used += n;
    return (long)n;
}

ssize_t Sink_Write(void *cookie, const char *buf, size_t n)
{
    return Sink_Put(cookie, buf, n) == (long)n ? (ssize_t)n : -1;
}

int Sink_Seek(void *cookie, off64_t *pos, int whence)
{
    TrackedSink &s = *static_cast<TrackedSink *>(cookie);
    if (!Sink_Flush(s))
        return -1;
    const off_t to = lseek(s.fd, (off_t)*pos, whence);
    if (to < 0)
        return -1;
    *pos = to;
    s.at = to;
    if (s.synced > to)
        s.synced = to;
    return 0;
}

int Sink_Close(void *cookie)
{
    TrackedSink &s = *static_cast<TrackedSink *>(cookie);
    const bool written = Sink_Flush(s);
    const int rc = close(s.fd);
    s.fd = -1;
    return written ? rc : -1;
}

} // namespace

FILE *Replace_File_Open_Tracked(const char *path)
{
    for (int i = 0; i < REPLACE_TRACKED_MAX; ++i) {
        FileReplace &r = g_tracked[i];
        if (r.f)
            continue;
        r.fd = create_replacement(&r, path);
        if (r.fd < 0)
            return nullptr;
        TrackedSink &sink = g_tracked_sink[i];
        sink = TrackedSink{r.fd, 0, 0, HostStreamBlock{g_tracked_buffer[i], TRACKED_BUFFER_SIZE, 0, Sink_Put, &sink},
                           false};
        r.f = fopencookie(&sink, "w", cookie_io_functions_t{nullptr, Sink_Write, Sink_Seek, Sink_Close});
        if (!r.f)
            return drop_replacement(&r);
        (void)setvbuf(r.f, nullptr, _IONBF, 0); // the sink's block is its buffer
        (void)__fsetlocking(r.f, FSETLOCKING_BYCALLER);
        (void)Host_Bind_Stream_Block(r.f, &sink.block); // else written through the stream
        return r.f;
    }
    return nullptr;
}

// Ends the tracked stream of r: its block is written when ok (else
// dropped), and the file committed as Replace_File_Commit does.
static WriteResult finish_tracked(FileReplace &r, int ok)
{
    TrackedSink &s = g_tracked_sink[&r - g_tracked];
    (void)Host_Bind_Stream_Block(r.f, nullptr);
    if (!ok)
        s.block.used = 0;
    ok = ok && Sink_Flush(s);
    return Replace_File_Commit(&r, ok);
}

void Abandon_Tracked_Files(void)
{
    for (FileReplace &r : g_tracked)
        if (r.f) {
            TrackedSink &s = g_tracked_sink[&r - g_tracked];
            (void)Host_Bind_Stream_Block(r.f, nullptr);
            s.block.used = 0; // nothing more is written
            (void)fclose(r.f);
            r.f = nullptr;
            r.fd = -1;
            (void)unlink(r.temp);
        }
}

WriteResult Close_Tracked_File(FILE *f, int ok)
{
    if (!f)
        return WRITE_OK;
    for (FileReplace &r : g_tracked)
        if (r.f == f)
            return finish_tracked(r, ok);
    ok = !ferror(f) && ok;
    ok = fclose(f) == 0 && ok;
    return ok ? WRITE_OK : WRITE_FAILED;
}
