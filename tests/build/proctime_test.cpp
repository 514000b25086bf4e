// proctime, the timer of the whole-process benchmarks: it ends as its program
// ends, keeps to its time limit, and writes the times only of a program that
// ran.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace proctime_test { namespace {

namespace {

struct Timed {
    int code = -1;
    bool has_times = false;
    double wall = -1, user = -1, sys = -1;
};

// Runs proctime with a limit and a command line given to /bin/sh (so that a
// test can make a program that sleeps, fails or kills itself).
Timed proctime(const std::string &limit, const std::string &script, const std::string &program = "/bin/sh")
{
    Timed r;
    char dir[] = "/tmp/proctimeXXXXXX";
    if (!mkdtemp(dir))
        return r;
    const std::string times = std::string(dir) + "/time";
    const std::string cmd = "timeout 60 " STAHL_BINARY_DIR "/proctime '" + times + "' '" + limit + "' " + program +
                            " -c '" + script + "' 2>/dev/null";
    const int st = std::system(cmd.c_str());
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(times);
    r.has_times = static_cast<bool>(in >> r.wall >> r.user >> r.sys);
    std::remove(times.c_str());
    rmdir(dir);
    return r;
}

TEST(Proctime, EndsAsItsProgramEndsAndWritesItsTimes)
{
    if (access(STAHL_BINARY_DIR "/proctime", X_OK) != 0)
        GTEST_SKIP() << "proctime is not built";
    // A program that works for a while: its processor time is counted, the
    // wall time is at least its sleep.
    const Timed busy = proctime("30", "i=0; while [ $i -lt 20000 ]; do i=$((i+1)); done; sleep 0.2; exit 3");
    EXPECT_EQ(busy.code, 3);
    ASSERT_TRUE(busy.has_times);
    EXPECT_GE(busy.wall, 0.2);
    EXPECT_LT(busy.wall, 30.0);
    EXPECT_GT(busy.user + busy.sys, 0.0);
    EXPECT_LE(busy.user + busy.sys, busy.wall + 0.05);

    const struct {
        const char *limit, *script, *program;
        int code;
        bool times;
    } cases[] = {
        {"30", "exit 0", "/bin/sh", 0, true},
        {"30", "kill -TERM $$", "/bin/sh", 128 + SIGTERM, true}, // ended by a signal
        {"0.3", "sleep 20", "/bin/sh", 124, true},               // the limit ends it
        {"30", "exit 0", "/nonexistent/program", 2, false},      // cannot be started
        {"0", "exit 0", "/bin/sh", 2, false},                    // no limit is no limit
        {"nan", "exit 0", "/bin/sh", 2, false},
        {"-5", "exit 0", "/bin/sh", 2, false},
    };
    for (const auto &c : cases) {
        const Timed r = proctime(c.limit, c.script, c.program);
        EXPECT_EQ(r.code, c.code) << c.limit << " " << c.program << " " << c.script;
        EXPECT_EQ(r.has_times, c.times) << c.limit << " " << c.program << " " << c.script;
        if (c.code == 124) {
            EXPECT_LT(r.wall, 10.0) << "the limit of 0.3 s was not kept";
        }
    }
}

} // namespace

} } // namespace proctime_test
