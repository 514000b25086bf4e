// The program starts fast in batch mode: SDL2 and the libraries it pulls in
// are loaded only when a window opens, cairo and fontconfig (with X11,
// freetype, png, pixman, ...) only when something is drawn, measured or
// printed to PDF; so the program names none of them among the libraries the
// dynamic loader loads at its start. Loaded so late, a library that cannot
// be loaded (in a small address space) ends the run by the program's own
// way: a code the README names, and no PDF of an older list beside the new.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <csignal>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace startup_test { namespace {

namespace {

// The NEEDED entries of an executable's dynamic section as readelf lists
// them; empty when readelf is missing or fails.
std::string needed_libraries(const std::string &path)
{
    std::string out;
    FILE *p = popen(("timeout 60 readelf -d '" + path + "' 2>/dev/null").c_str(), "r");
    if (!p)
        return out;
    char line[512];
    while (std::fgets(line, sizeof line, p))
        if (std::string(line).find("(NEEDED)") != std::string::npos)
            out += line;
    pclose(p);
    return out;
}

TEST(Startup, TheProgramLinksNoLibraryThatABatchRunDoesNotUse)
{
    const std::string needed = needed_libraries(STAHL_BINARY_DIR "/stahl_ec3");
    if (needed.empty())
        GTEST_SKIP() << "readelf is not installed or the program is not built";
    EXPECT_NE(needed.find("libc.so"), std::string::npos) << needed; // the listing is the one expected
    for (const char *lib : {"libSDL2", "libcairo", "libfontconfig", "libX11", "libfreetype"})
        EXPECT_EQ(needed.find(lib), std::string::npos) << lib << "\n" << needed;
}

// The exit codes the README's table names ("| 4 | refresh: ...").
std::set<int> readme_exit_codes()
{
    const std::string readme = testutil::File_Text(STAHL_SOURCE_DIR "/README.md");
    std::set<int> codes;
    static const std::regex row(R"(\n\| (\d+) \| )");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), row); it != std::sregex_iterator(); ++it)
        codes.insert(std::stoi((*it)[1].str()));
    return codes;
}

// The sample's input with a load table of n combinations (the shear force
// rising from row to row): a print list of some size, so that the memory
// can run out while it is written.
std::string sample_with_loads(int n)
{
    const std::string sample = testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP");
    std::vector<std::string> lines;
    for (size_t at = 0; at < sample.size();) {
        size_t end = sample.find('\n', at);
        if (end == std::string::npos)
            end = sample.size();
        lines.push_back(sample.substr(at, end - at));
        at = end + 1;
    }
    int mode = 0, count = 0;
    EXPECT_EQ(std::sscanf(lines.at(8).c_str(), "%d %d", &mode, &count), 2);
    std::string out;
    for (size_t i = 0; i < 8; ++i)
        out += lines[i] + "\n";
    out += " 1 " + std::to_string(n) + " 0\n";
    const std::string no_name = " " + std::string(40, '~') + "\n";
    for (int i = 0; i < n; ++i)
        out += no_name + " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    char row[120];
    for (int i = 0; i < n; ++i) {
        std::snprintf(row, sizeof row, " 0.000000 %d.000000 0.000000 0.000000 0.000000 0.000000\n", 1000 * (i % 150));
        out += no_name + row;
    }
    for (size_t i = 9 + 4 * (size_t)count; i < lines.size(); ++i)
        out += lines[i] + "\n";
    return out;
}

// Runs args with the environment env in a child process whose address space
// (or, with resource RLIMIT_FSIZE, the files it writes: a full disk) is
// limited to kb KB, in the folder dir (unless empty): its exit code, 128 +
// the signal when one ended it; its standard error into the file err, its
// standard output to /dev/null.
int run_limited(std::vector<std::string> args, std::vector<std::string> env, const std::string &dir, long kb,
                const std::string &err, int resource = RLIMIT_AS, long bytes = -1)
{
    std::vector<char *> argv, envp;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // a sanitized program keeps the options of the run (the leak checker's
    // list of system libraries' leaks to ignore)
    // (unless env gives them)
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const std::string key = std::string(name) + "=";
        const bool given =
            std::any_of(env.begin(), env.end(), [&](const std::string &e) { return e.rfind(key, 0) == 0; });
        if (const char *value = std::getenv(name); value && !given)
            env.push_back(key + value);
    }
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), null = open("/dev/null", O_WRONLY);
        if (fd < 0 || null < 0 || dup2(fd, 2) < 0 || dup2(null, 1) < 0 || (!dir.empty() && chdir(dir.c_str()) != 0))
            _exit(120);
        const rlim_t most = bytes >= 0 ? (rlim_t)bytes : (rlim_t)kb * 1024;
        const rlimit limit{most, most};
        // a write beyond the file limit fails as on a full disk (not by the signal)
        if (setrlimit(resource, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            _exit(121);
        execve(argv[0], argv.data(), envp.data());
        _exit(122);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// The build whose stahl_ec3 and olipdf run under an address-space limit. The
// sanitizers' run time reserves more address space than any limit leaves, so
// a sanitized build runs the programs of the unsanitized build that
// STAHL_PLAIN_BUILD names (scripts/test.sh makes one); without it the tests
// that need one skip. An unsanitized build runs its own.
std::string limited_build()
{
#if defined(__SANITIZE_ADDRESS__)
    const char *plain = std::getenv("STAHL_PLAIN_BUILD");
    return plain && *plain ? plain : "";
#else
    return STAHL_BINARY_DIR;
#endif
}

#define REQUIRE_LIMITED_BUILD()                                                                                        \
    do {                                                                                                               \
        if (limited_build().empty())                                                                                   \
            GTEST_SKIP() << "a sanitized build needs STAHL_PLAIN_BUILD, an unsanitized build of stahl_ec3 and olipdf " \
                            "(scripts/test.sh makes one): the sanitizers' run time reserves more address space "      \
                            "than any limit leaves";                                                                   \
    } while (0)

// A batch refresh of the project in a child process whose address space is
// limited to kb KB: its exit code, 128 + the signal when one ended it; its
// standard error into the file err.
int refresh_limited(const std::string &project, long kb, const std::string &err)
{
    const std::string build = limited_build();
    return run_limited({build + "/stahl_ec3", "TYP1", "1", "1", "1", "-refresh"},
                       {"EXEC=" + build, "DATA=" + build + "/data", "DRAM=" + project, "TEMP=" + project,
                        "STAHL_EC3_PRIVATE=", "PATH=/usr/bin:/bin"},
                       project, kb, err);
}

// Whether standard error holds the dynamic loader's words for a program it
// could not start: a library it could not map, or no room for the thread's
// local storage (where the limit falls depends on the program's size).
bool loader_failed(const std::string &err)
{
    return err.find("error while loading shared libraries") != std::string::npos ||
           err.find("cannot allocate TLS data structures for initial thread") != std::string::npos;
}

// What one refresh under a limit left in the project folder.
enum Outcome { NOT_STARTED, NO_LIST, LIST_WITHOUT_PDF, LIST_WITH_PDF };

// Refreshes the project (an older list and its PDF beside the input) under
// the limit and checks what it leaves: the older pair untouched when the
// program could not start (the dynamic loader's failure, or a signal before
// it touched a file); else an exit code the README names, and either no
// list, nor a PDF, or the new list with its own PDF or with none, the
// reason on standard error; and no file that is not the run's own.
Outcome refresh_and_check(const testutil::TempDir &project, long kb, const std::set<int> &codes)
{
    SCOPED_TRACE(std::to_string(kb) + " KB");
    const std::string old_list = "the print list of the run before\n", old_pdf = "%PDF-1.4 of the run before\n";
    std::ofstream(project.File("TYP1_01.OLI"), std::ios::binary) << old_list;
    std::ofstream(project.File("TYP1_01.pdf"), std::ios::binary) << old_pdf;
    const std::string err_file = project.path + ".stderr";
    const int rc = refresh_limited(project.path, kb, err_file);
    const std::string err = testutil::File_Text(err_file);
    std::remove(err_file.c_str());
    const bool has_list = std::filesystem::exists(project.File("TYP1_01.OLI"));
    const bool has_pdf = std::filesystem::exists(project.File("TYP1_01.pdf"));
    const std::string list = testutil::File_Text(project.File("TYP1_01.OLI"));
    const std::string pdf = testutil::File_Text(project.File("TYP1_01.pdf"));
    if (list == old_list && pdf == old_pdf && (rc == 127 || rc > 128)) {
        EXPECT_TRUE(rc > 128 || loader_failed(err)) << err;
        return NOT_STARTED;
    }
    EXPECT_EQ(codes.count(rc), 1u) << "exit code " << rc << "\n" << err;
    EXPECT_NE(pdf, old_pdf) << "the PDF of the older list stays, exit code " << rc << "\n" << err;
    EXPECT_NE(list, old_list) << "exit code " << rc << "\n" << err;
    for (const auto &f : std::filesystem::directory_iterator(project.path)) {
        const std::string name = f.path().filename().string();
        EXPECT_TRUE(name == "TYP1_01.INP" || name == "TYP1_01.TXT" || name == "TYP1_01.OLI" || name == "TYP1_01.pdf" ||
                    name == "NADS" || f.path().extension() == ".SPF")
            << name << ", exit code " << rc;
    }
    if (!has_list) {
        EXPECT_EQ(rc, 4) << err;
        EXPECT_FALSE(has_pdf);
        EXPECT_NE(err.find("Die Ausgabeliste TYP1_01.OLI kann nicht geschrieben werden"), std::string::npos) << err;
        return NO_LIST;
    }
    EXPECT_EQ(rc, 1) << err;
    EXPECT_NE(list.find("Endergebnis"), std::string::npos) << "the list is not whole, exit code " << rc;
    if (!has_pdf) {
        EXPECT_NE(err.find("Die Ausgabeliste TYP1_01.OLI wurde neu geschrieben"), std::string::npos) << err;
        return LIST_WITHOUT_PDF;
    }
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the PDF is not whole";
    return LIST_WITH_PDF;
}

// From the smallest address space the program starts in up to one in which
// its PDF is made, KB by KB (finer where the program first starts): wherever
// the memory runs out or cairo and fontconfig cannot be mapped, the refresh
// leaves the new list with its own PDF or with none.
TEST(Startup, ARefreshShortOfAddressSpaceLeavesNoPdfOfAnOlderList)
{
    REQUIRE_LIMITED_BUILD();
    const std::set<int> codes = readme_exit_codes();
    ASSERT_TRUE(codes.count(1) && codes.count(4)) << "the README's table of exit codes is not found";
    testutil::TempDir project("asrefresh");
    std::ofstream(project.File("TYP1_01.INP"), std::ios::binary) << sample_with_loads(200);
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
    int seen[4] = {0, 0, 0, 0};
    long last_not_started = 0, kb = 4096;
    bool refined = false;
    for (Outcome o = NOT_STARTED; o != LIST_WITH_PDF && kb < (4l << 20); kb += std::max(1024l, kb / 12)) {
        o = refresh_and_check(project, kb, codes);
        ++seen[o];
        if (o == NOT_STARTED) {
            last_not_started = kb;
        } else if (last_not_started && !refined) {
            // the first start: the KB between it and the last limit the
            // program did not start in, in finer steps
            refined = true;
            for (long fine = last_not_started + 128; fine < kb; fine += 128)
                ++seen[refresh_and_check(project, fine, codes)];
        }
    }
    EXPECT_GT(seen[NOT_STARTED], 0) << "no limit small enough: the table starts after the list's start";
    EXPECT_GT(seen[NO_LIST], 0) << "no limit at which the memory runs out before the list is written";
    EXPECT_GT(seen[LIST_WITHOUT_PDF], 0) << "no limit at which the PDF cannot follow the list";
    EXPECT_EQ(seen[LIST_WITH_PDF], 1) << "no limit at which the PDF is made, up to " << kb << " KB";
}

// The renderer on the README's path, in a child process whose address space
// is limited to kb KB: its exit code (128 + the signal when one ended it),
// its standard error into the file err.
int olipdf_limited(const std::string &list, long kb, const std::string &err)
{
    return run_limited({limited_build() + "/olipdf", list},
                       {"PATH=/usr/bin:/bin", "HOME=" + std::filesystem::path(list).parent_path().string()}, "", kb,
                       err);
}

// A list of 3,000 combinations beside the PDF of an older list of 3, rendered
// in the address spaces of the refresh's table (above) up to one in which
// the PDF is made: the renderer ends with a code its header names (0, 1 or
// 2) and the reason, and leaves the new list's PDF or none, never the older
// one; where it cannot start at all, nothing is touched.
TEST(Startup, TheRendererShortOfAddressSpaceLeavesNoPdfOfAnOlderList)
{
    REQUIRE_LIMITED_BUILD();
    testutil::TempDir older("asolder"), project("asrender"), logs("aslogs"); // standard error of each run in logs
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP", older.File("TYP1_01.INP"));
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", older.File("TYP1_01.TXT"));
    ASSERT_EQ(refresh_limited(older.path, 4l << 20, logs.File("older.stderr")), 1); // the refresh's code of a list written
    ASSERT_EQ(olipdf_limited(older.File("TYP1_01.OLI"), 4l << 20, logs.File("older.stderr")), 0);
    const std::string old_pdf = testutil::File_Text(older.File("TYP1_01.pdf"));
    ASSERT_EQ(old_pdf.rfind("%PDF-", 0), 0u);
    std::ofstream(project.File("TYP1_01.INP"), std::ios::binary) << sample_with_loads(3000);
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
    ASSERT_EQ(refresh_limited(project.path, 4l << 20, logs.File("project.stderr")), 1);
    const std::string list = project.File("TYP1_01.OLI"), pdf = project.File("TYP1_01.pdf");

    int written = 0, refused = 0;
    for (long kb = 4096; kb < (4l << 20) && !written; kb += std::max(1024l, kb / 12)) {
        SCOPED_TRACE(std::to_string(kb) + " KB");
        std::ofstream(pdf, std::ios::binary) << old_pdf;
        const std::string err_file = logs.File("olipdf.stderr");
        const int rc = olipdf_limited(list, kb, err_file);
        const std::string err = testutil::File_Text(err_file), now = testutil::File_Text(pdf);
        if (now == old_pdf && (rc == 127 || rc > 128)) { // the dynamic loader's failure, or a signal at the start
            EXPECT_TRUE(rc > 128 || loader_failed(err)) << err;
            continue;
        }
        ASSERT_TRUE(rc == 0 || rc == 1 || rc == 2) << "exit code " << rc << "\n" << err;
        EXPECT_NE(now, old_pdf) << "the PDF of the older list stays, exit code " << rc << "\n" << err;
        if (rc == 1) {
            ++refused;
            EXPECT_FALSE(std::filesystem::exists(pdf)) << err;
            EXPECT_NE(err.find("olipdf: "), std::string::npos) << err;
            EXPECT_NE(err.find("Druckliste ist gel"), std::string::npos) << err; // "... gelöscht", UTF-8
        } else {
            ++written;
            EXPECT_EQ(rc, 0) << err;
            EXPECT_EQ(now.rfind("%PDF-", 0), 0u);
            EXPECT_NE(now.find("%%EOF"), std::string::npos) << "the PDF is not whole";
        }
        for (const auto &f : std::filesystem::directory_iterator(project.path))
            EXPECT_EQ(f.path().filename().string().find(".pdf."), std::string::npos) << "a temporary PDF is left";
    }
    EXPECT_GT(refused, 0) << "no limit at which the renderer runs short";
    EXPECT_EQ(written, 1) << "no limit at which the PDF is made";
}

// A refresh that writes files of at most `bytes` bytes (a disk full from the
// first byte on, or from the limit on), and whose flush of the list to the
// disk or close of the list fails where failing names "fsync" or "close"
// (tests/build/failio.c): its exit code and standard error.
int refresh_writing(const testutil::TempDir &project, long bytes, std::string *err, const char *failing = "")
{
    const std::string build = STAHL_BINARY_DIR, err_file = project.path + ".stderr";
    std::vector<std::string> env = {"EXEC=" + build, "DATA=" + build + "/data", "DRAM=" + project.path,
                                    "TEMP=" + project.path, "STAHL_EC3_PRIVATE=", "PATH=/usr/bin:/bin"};
    if (*failing) {
        env.insert(env.end(), {"LD_PRELOAD=" STAHL_FAILIO, std::string("FAILIO_CALL=") + failing,
                               "FAILIO_NAME=TYP1_01.OLI."}); // the list's temporary file
#if defined(__SANITIZE_ADDRESS__)
        // the library loaded before the sanitizers' run time, which it does not touch
        const char *options = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (options ? options : "") + ":verify_asan_link_order=0");
#endif
    }
    const int rc = run_limited({build + "/stahl_ec3", "TYP1", "1", "1", "1", "-refresh"}, env, project.path, 0,
                               err_file, RLIMIT_FSIZE, bytes);
    *err = testutil::File_Text(err_file);
    std::remove(err_file.c_str());
    return rc;
}

// A print list that cannot be written ends as the README says (exit 4): on a
// disk full from the first byte, from 4 KB, 64 KB, half the list and all but
// its last 100 bytes, where its flush to the disk fails, where its close
// fails (after the flush: on some file systems the list may yet be short),
// and where the new list cannot take the old one's place (a folder of its
// name), no older list and no PDF of one stay beside the input, and standard
// error says what was deleted (in UTF-8).
TEST(Startup, ARefreshWhoseListCannotBeWrittenLeavesNoOlderListOrPdf)
{
    testutil::TempDir project("fullrefresh");
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP", project.File("TYP1_01.INP"));
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
    std::string err;
    ASSERT_EQ(refresh_writing(project, 1l << 30, &err), 1) << err;
    const long size = (long)std::filesystem::file_size(project.File("TYP1_01.OLI"));
    ASSERT_GT(size, 64l << 10) << "a list too small for the limits";
    const std::string old_list = "the print list of the run before\n", old_pdf = "%PDF-1.4 of the run before\n";
    const struct {
        long bytes;
        const char *failing;
    } cases[] = {{0, ""}, {4l << 10, ""}, {64l << 10, ""}, {size / 2, ""}, {size - 100, ""},
                 {1l << 30, "fsync"}, {1l << 30, "close"}};
    for (const auto &c : cases) {
        SCOPED_TRACE("files up to " + std::to_string(c.bytes) + " bytes, failing: " + c.failing);
        std::ofstream(project.File("TYP1_01.OLI"), std::ios::binary) << old_list;
        std::ofstream(project.File("TYP1_01.pdf"), std::ios::binary) << old_pdf;
        EXPECT_EQ(refresh_writing(project, c.bytes, &err, c.failing), 4) << err;
        EXPECT_FALSE(std::filesystem::exists(project.File("TYP1_01.OLI"))) << err;
        EXPECT_FALSE(std::filesystem::exists(project.File("TYP1_01.pdf"))) << err;
        if (c.bytes > 0) { // (standard error goes to a file the limit holds too)
            EXPECT_NE(err.find("Die Ausgabeliste TYP1_01.OLI kann nicht geschrieben werden. Eine \xc3\xa4ltere "
                               "Ausgabeliste und ihr PDF sind gel\xc3\xb6scht."),
                      std::string::npos)
                << err;
        }
        for (const auto &f : std::filesystem::directory_iterator(project.path))
            EXPECT_EQ(f.path().filename().string().find("TYP1_01.OLI."), std::string::npos) << "a temporary list is left";
    }
    // the rename over a folder of the list's name fails
    std::filesystem::create_directory(project.File("TYP1_01.OLI"));
    std::ofstream(project.File("TYP1_01.pdf"), std::ios::binary) << old_pdf;
    EXPECT_EQ(refresh_writing(project, 1l << 30, &err), 4) << err;
    EXPECT_FALSE(std::filesystem::exists(project.File("TYP1_01.pdf"))) << err;
    EXPECT_NE(err.find("kann nicht geschrieben werden. Das PDF einer \xc3\xa4lteren Ausgabeliste ist gel\xc3\xb6scht."),
              std::string::npos)
        << err;
}

// The renderer that cannot write its PDF (a full disk) removes the PDF of an
// older list beside the list, and keeps the one made from the list as it
// stands, saying which; a file that holds no print list at all (the input
// file given by mistake) is refused, and the list's PDF beside it stays.
TEST(Startup, TheRendererKeepsThePdfOfItsOwnList)
{
    testutil::TempDir project("keeppdf");
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP", project.File("TYP1_01.INP"));
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
    std::string err;
    ASSERT_EQ(refresh_writing(project, 1l << 30, &err), 1) << err;
    const std::string list = project.File("TYP1_01.OLI"), pdf = project.File("TYP1_01.pdf");
    const std::string err_file = project.path + ".stderr";
    const auto render = [&](const std::string &what, long bytes) {
        const int rc = run_limited({STAHL_BINARY_DIR "/olipdf", what}, {"PATH=/usr/bin:/bin", "HOME=" + project.path},
                                   "", 0, err_file, RLIMIT_FSIZE, bytes);
        err = testutil::File_Text(err_file);
        std::remove(err_file.c_str());
        return rc;
    };
    ASSERT_EQ(render(list, 1l << 30), 0) << err;
    const std::string own_pdf = testutil::File_Text(pdf);
    ASSERT_EQ(own_pdf.rfind("%PDF-", 0), 0u);
    // a full disk: the PDF of this very list stays
    EXPECT_EQ(render(list, 4096), 1) << err;
    EXPECT_EQ(testutil::File_Text(pdf), own_pdf);
    EXPECT_NE(err.find("das PDF dieser Druckliste bleibt"), std::string::npos) << err;
    EXPECT_EQ(err.find("gel\xc3\xb6scht"), std::string::npos) << err;
    // the input file given for the list: refused, nothing written or removed
    EXPECT_EQ(render(project.File("TYP1_01.INP"), 1l << 30), 1) << err;
    EXPECT_EQ(testutil::File_Text(pdf), own_pdf);
    EXPECT_NE(err.find("keine Druckliste (die Datei enth\xc3\xa4lt keinen Block)"), std::string::npos) << err;
    // the list changed: the PDF beside it is an older list's, and goes
    std::ofstream(list, std::ios::app | std::ios::binary) << "#SHOWPARA\n";
    EXPECT_EQ(render(list, 4096), 1) << err;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << err;
    EXPECT_NE(err.find("das PDF einer \xc3\xa4lteren Druckliste ist gel\xc3\xb6scht"), std::string::npos) << err;
}

} // namespace

} } // namespace startup_test
