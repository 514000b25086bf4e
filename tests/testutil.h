// Helpers shared by the test programs of all folders: temporary folders,
// environment variables for the life of a test, text written to stdio streams
// and through the stdio table, a locale with a decimal comma, fixture files
// and golden files.
//
// Every test starts from the state of a fresh run: the main of the test
// programs (tests/testmain.cpp) calls Reset_All_State before each test, so a
// fixture sets up only what its tests need beyond that.
#pragma once
#include <clocale>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "host/hostenv.h"
#include "vyrlib/vyrstdio.h"

namespace testutil {

// A full disk for the files this process writes while the guard lives: the
// file-size limit lowered to bytes, with SIGXFSZ ignored so that a write past
// it fails (EFBIG) instead of ending the process; both restored at the end.
struct FileSizeLimit {
    struct rlimit old {};
    void (*old_handler)(int) = SIG_DFL;
    bool set = false;
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &old) != 0)
            return;
        old_handler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = bytes;
        set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        if (set)
            setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, old_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
};

// A fresh folder under the temporary directory ($TMPDIR, else /tmp) whose
// name starts with prefix, removed with all it holds at the end; the path is
// empty when no folder could be made.
struct TempDir {
    std::string path;
    explicit TempDir(const char *prefix = "test")
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back(0);
        if (mkdtemp(buf.data()))
            path = buf.data();
    }
    ~TempDir()
    {
        if (!path.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    std::string File(const std::string &name) const { return path + "/" + name; }
};

// Sets (or, with none, removes) an environment variable for the life of the
// guard; the old value comes back at its end.
struct EnvGuard {
    std::string name;
    std::string old;
    bool had;
    EnvGuard(const char *var, const char *value) : name(var)
    {
        const char *o = std::getenv(var);
        had = o != nullptr;
        if (had)
            old = o;
        if (value)
            setenv(var, value, 1);
        else
            unsetenv(var);
    }
    ~EnvGuard()
    {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;
};

// Makes a locale with a decimal comma current for LC_NUMERIC: a German one
// when the system has it, else a small one of our own made with localedef
// (LOCPATH then points at it). False when neither works.
inline bool Use_Comma_Locale(const TempDir &dir, std::unique_ptr<EnvGuard> &locpath)
{
    auto comma = [] {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return std::strcmp(buf, "1,5") == 0;
    };
    for (const char *name : {"de_DE.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name) && comma())
            return true;
    if (dir.path.empty())
        return false;
    FILE *src = std::fopen(dir.File("comma.src").c_str(), "w");
    if (!src)
        return false;
    std::fputs("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n", src);
    std::fclose(src);
    const std::string cmd = "timeout 60 localedef -c -i '" + dir.File("comma.src") + "' -f ANSI_X3.4-1968 '" +
                            dir.File("xx_COMMA") + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == -1)
        return false;
    locpath = std::make_unique<EnvGuard>("LOCPATH", dir.path.c_str());
    return std::setlocale(LC_NUMERIC, "xx_COMMA") && comma();
}

// Works in a folder for the life of the guard; the old working folder comes
// back at its end.
struct ChdirGuard {
    std::string old;
    explicit ChdirGuard(const std::string &dir)
    {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : ".";
        EXPECT_EQ(chdir(dir.c_str()), 0) << dir;
    }
    ~ChdirGuard() { (void)!chdir(old.c_str()); }
    ChdirGuard(const ChdirGuard &) = delete;
    ChdirGuard &operator=(const ChdirGuard &) = delete;
};

// The failures that check reports, caught so that they do not fail the test
// (a scanner's own test feeds it lines it must, or must not, find fault with).
template <class Check>
size_t Failures_Of(Check check)
{
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        check();
    }
    return (size_t)failures.size();
}

// --- text in and out of stdio streams ---

// The lines of a text without their line ends.
inline std::vector<std::string> Lines_Of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A temporary stream holding the bytes, positioned at its start; none when
// no temporary file could be made.
inline FILE *Stream_Of(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

// The rest of a stream from its current position.
inline std::string Rest_Of(FILE *f)
{
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back((char)c);
    return s;
}

// Everything a stream holds from its start, whatever its position; the
// position is left where it was.
inline std::string Stream_Text(FILE *f)
{
    if (!f)
        return "";
    std::fflush(f);
    long at = std::ftell(f);
    std::rewind(f);
    std::string s = Rest_Of(f);
    std::clearerr(f);
    std::fseek(f, at < 0 ? 0 : at, SEEK_SET);
    return s;
}

// A temporary stream that collects what writers put into it. The stream is
// the capture's own: it is closed at the end, never by the code under test.
struct Capture {
    FILE *f = std::tmpfile();
    Capture() = default;
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;
    ~Capture()
    {
        if (f)
            std::fclose(f);
    }
    // Everything written so far; the stream stays open for more.
    std::string text() { return Stream_Text(f); }
    // Forgets what was written so far.
    void clear()
    {
        std::fflush(f);
        if (ftruncate(fileno(f), 0) == 0)
            std::rewind(f);
    }
};

// What a writer writes into a fresh stream, as a string.
inline std::string Written(const std::function<void(FILE *)> &write)
{
    Capture c;
    if (!c.f)
        return "";
    write(c.f);
    return c.text();
}

// For its life, the host holds a copy of the program's stdio table whose
// fprintf is tapped: every call is counted and its text collected, and still
// goes to its stream. The table the host held before comes back at the end.
struct StdioTap {
    static inline int calls = 0;
    static inline std::string text;
    StdioFctTable table;
    const StdioFctTable *before;
    StdioTap() : table(*Get_Stdio_Table()), before(VYR_STDIO_FCT)
    {
        calls = 0;
        text.clear();
        table.fct_fprintf = Tapped_Fprintf;
        VYRSetStdioFctPtr(&table);
    }
    ~StdioTap() { VYRSetStdioFctPtr(before); }
    StdioTap(const StdioTap &) = delete;
    StdioTap &operator=(const StdioTap &) = delete;
    // Ends the tap before the end of its life.
    void release() { VYRSetStdioFctPtr(before); }

private:
    __attribute__((format(printf, 2, 3))) static int Tapped_Fprintf(FILE *fp, const char *format, ...)
    {
        ++calls;
        va_list ap, again;
        va_start(ap, format);
        va_copy(again, ap);
        int n = std::vsnprintf(nullptr, 0, format, again);
        va_end(again);
        if (n > 0) {
            std::string s((size_t)n + 1, '\0');
            std::vsnprintf(s.data(), s.size(), format, ap);
            s.resize((size_t)n);
            text += s;
            n = (int)std::fwrite(s.data(), 1, s.size(), fp) == n ? n : -1;
        }
        va_end(ap);
        return n;
    }
};

// --- outside commands ---

// A shell command line run with a time limit (coreutils' timeout: TERM at the
// limit, KILL 5 s later), so that a tool that hangs fails its test instead of
// holding the test program. Its exit code; 124 when the limit ended it, -1
// when it did not end normally or could not be started.
inline int Run_Limited(const std::string &command, int seconds)
{
    std::string quoted = "'";
    for (const char c : command)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string line = "timeout -k 5 " + std::to_string(seconds) + " sh -c " + quoted;
    const int status = std::system(line.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// --- fixture and golden files under tests/fixtures ---

// The bytes of a file; empty when it cannot be read.
inline std::string File_Text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The path of a fixture, named relative to tests/fixtures ("nad/ec0_v3.txt").
inline std::string Fixture_Path(const std::string &name)
{
    return std::string(STAHL_FIXTURES) + "/" + name;
}

// The bytes of a fixture; a missing one fails the test.
inline std::string Fixture_Text(const std::string &name)
{
    std::string path = Fixture_Path(name);
    if (!std::filesystem::exists(path))
        ADD_FAILURE() << "missing fixture " << path;
    return File_Text(path);
}

// A fixture opened for reading ("r"), or none.
inline FILE *Open_Fixture(const std::string &name)
{
    return std::fopen(Fixture_Path(name).c_str(), "r");
}

// The switch for golden files: STAHL_UPDATE_GOLDEN=1 in the environment.
inline bool Updating_Golden_Files()
{
    const char *v = std::getenv("STAHL_UPDATE_GOLDEN");
    return v && std::strcmp(v, "1") == 0;
}

// The expected output held in the golden file name (relative to
// tests/fixtures). While the switch is on, the file is written with actual
// first (a reviewed update of the expectation) and actual is returned.
inline std::string Golden(const std::string &name, const std::string &actual)
{
    if (!Updating_Golden_Files())
        return Fixture_Text(name);
    std::string path = Fixture_Path(name), part = path + ".new";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << actual;
        if (!out.flush())
            ADD_FAILURE() << "cannot write golden file " << part;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    if (ec)
        ADD_FAILURE() << "cannot write golden file " << path << ": " << ec.message();
    return actual;
}

} // namespace testutil

// The output equals the golden file name under tests/fixtures (see Golden).
#define EXPECT_GOLDEN(name, actual)                                                                           \
    do {                                                                                                      \
        const std::string golden_actual_ = (actual);                                                          \
        EXPECT_EQ(golden_actual_, ::testutil::Golden(name, golden_actual_))                                   \
            << "golden file tests/fixtures/" << (name) << " (STAHL_UPDATE_GOLDEN=1 rewrites it)";             \
    } while (0)
