// Boxes shown when the memory has run out.
#include "host/host.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"
#include "stahl_ec3/startup.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <new>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its
// own, but for the allocation operators, which belong to the whole program.
namespace oom_test { namespace {
int g_fail_new = 0;
int g_new_countdown = -1; // from 0 on: the requests that still succeed before one fails

// Whether this request fails.
bool fail_this_new()
{
    if (g_new_countdown >= 0 && g_new_countdown-- == 0)
        return true;
    return g_fail_new != 0;
}
} } // namespace oom_test

// The allocation operators of this test program; while g_fail_new is set every
// request fails, as when the machine has no memory left, and with
// g_new_countdown the one after so many. As the standard ones, they call the
// new-handler of the run before they give up. As the standard ones too, they
// are not inlined into their callers: every new there pairs with a delete,
// as the compiler expects of them, and malloc with free only inside them.
using oom_test::g_fail_new;
using oom_test::g_new_countdown;

[[gnu::noinline]] void *operator new(std::size_t n)
{
    for (;;) {
        void *p = oom_test::fail_this_new() ? nullptr : std::malloc(n ? n : 1);
        if (p)
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}
[[gnu::noinline]] void *operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    return oom_test::fail_this_new() ? nullptr : std::malloc(n ? n : 1);
}
[[gnu::noinline]] void *operator new[](std::size_t n, const std::nothrow_t &t) noexcept { return operator new(n, t); }
[[gnu::noinline]] void operator delete(void *p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void *p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace oom_test { namespace {

TEST(NoMemory, BoxIsEchoedWhenTheLogCannotGrow)
{
    Host_Set_Message_Echo(0);
    Host_Clear_Messages();
    ::testing::internal::CaptureStderr();
    int r = 0;
    g_fail_new = 1;
    try {
        Init_Message();
        Fill_Message("kein Speicher mehr");
        r = Draw_Message();
    } catch (...) {
        r = -1;
    }
    g_fail_new = 0;
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_NE(err.find("kein Speicher mehr"), std::string::npos) << err;
    Host_Set_Message_Echo(1);
}

TEST(NoMemoryDeathTest, StopsNeedNoNewMemory)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The tools library's stop in the initial mode (the host's message line).
    auto tools_stop = [] {
        Set_Message_Mode(MSG_MODE_HOST);
        Host_Clear_Messages();
        g_fail_new = 1;
        Vyr_Set_Alloc_Failure(0);
        Realloc_Mem(nullptr, 64, 0);
    };
    EXPECT_EXIT(tools_stop(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    auto session_stop = [] {
        Host_Clear_Messages();
        g_fail_new = 1;
        Abort_Session_No_Memory();
    };
    EXPECT_EXIT(session_stop(), ::testing::ExitedWithCode(0), "Sitzung mu");
}

// A refresh run in a child process whose allocations of the run time fail
// from the one after the first `after` on, as on a machine with no memory
// left: its exit code (-1 when it did not exit), its standard error into the
// file err.
int refresh_failing_after(int after, const std::string &err)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0)
            (void)dup2(fd, 2);
        char *argv[] = {(char *)"stahl_ec3", (char *)"TYP1", (char *)"1", (char *)"1", (char *)"1",
                        (char *)"-refresh", nullptr};
        g_new_countdown = after;
        int rc = 99; // a failure the run let through
        try {
            rc = Run_Stahl_Ec3(6, argv);
        } catch (...) {
        }
        std::fflush(stderr);
        _exit(rc);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Wherever the memory runs out, a refresh leaves one of two states: before
// its print list was written whole, exit code 4 and neither the print list of
// the run before nor its PDF nor a temporary file in its place; after, its
// new list, its own code and no PDF (which could not follow the list). The
// reason is on standard error in both.
struct RefreshNoMemory : typsession::Project_Run {
    RefreshNoMemory() : Project_Run("oomrefresh") {}
};

TEST_F(RefreshNoMemory, LeavesNoOlderListInPlaceOfTheNewOne)
{
    testutil::TempDir errors("oomerr");
    const std::string err_file = errors.File("stderr");
    typsession::Write_Folder_File(project, "TYP1_01.INP",
                                  testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.INP"));
    int not_written = 0, written = 0;
    for (int after = 0; after <= 300; after += 15) {
        SCOPED_TRACE(after);
        typsession::Write_Folder_File(project, "TYP1_01.OLI", "the print list of the run before\n");
        typsession::Write_Folder_File(project, "TYP1_01.pdf", "%PDF-1.4 of the print list of the run before\n");
        const int rc = refresh_failing_after(after, err_file);
        const std::string err = testutil::File_Text(err_file);
        const bool list = std::filesystem::exists(project.File("TYP1_01.OLI"));
        if (rc == STAHL_EXIT_PRINT_LIST_FAILED) {
            ++not_written;
            EXPECT_FALSE(list);
            EXPECT_NE(err.find("Die Ausgabeliste TYP1_01.OLI kann nicht geschrieben werden: der Speicher reicht nicht "
                               "aus. Eine "),
                      std::string::npos)
                << err;
        } else {
            ++written;
            EXPECT_EQ(rc, STAHL_EXIT_OK) << err;
            ASSERT_TRUE(list);
            EXPECT_NE(testutil::File_Text(project.File("TYP1_01.OLI")).find("Endergebnis"), std::string::npos);
        }
        // A failed request that the run could do without (one asked without
        // throwing, answered otherwise) leaves a run that had what it needed:
        // its PDF is made anew from the new list. Else the PDF is gone and
        // standard error says why.
        const bool pdf = std::filesystem::exists(project.File("TYP1_01.pdf"));
        if (pdf) {
            EXPECT_EQ(rc, STAHL_EXIT_OK) << err;
            EXPECT_EQ(testutil::File_Text(project.File("TYP1_01.pdf")).find("of the print list of the run before"),
                      std::string::npos)
                << "the PDF of the run before is left beside the new list";
        } else if (rc != STAHL_EXIT_PRINT_LIST_FAILED) {
            EXPECT_NE(err.find("Die Ausgabeliste TYP1_01.OLI wurde neu geschrieben. Ihr PDF "), std::string::npos)
                << err;
        }
        for (const auto &f : std::filesystem::directory_iterator(project.path)) {
            const std::string name = f.path().filename().string();
            EXPECT_TRUE(name == "TYP1_01.INP" || name == "TYP1_01.OLI" || name == "NADS" || (pdf && name == "TYP1_01.pdf") ||
                        f.path().extension() == ".SPF")
                << name;
        }
    }
    EXPECT_GT(not_written, 0);
    EXPECT_GT(written, 0);
}

} } // namespace oom_test
