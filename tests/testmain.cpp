// The main of every test program: each test starts from the state of a fresh
// run, whatever ran before it in the same process (a shuffled order included),
// and a test that hangs ends the program within minutes, saying where it hung,
// instead of holding its shard until the run's own time limit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

#include "stahl_ec3/reset.h"
#include "tests/hangwatch.h"

namespace {

std::mutex watch_lock;
std::string running_test;              // "Suite.Name" of the test that runs, under watch_lock
std::function<std::string()> report;   // under watch_lock
std::atomic<long> started_ms{0};       // when it started; 0 between tests

long now_ms()
{
    using namespace std::chrono;
    return (long)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Every thread's stack through gdb, when it is there and may attach
// (STAHL_TEST_HANG_STACKS=0: none).
void print_stacks()
{
    const char *want = std::getenv("STAHL_TEST_HANG_STACKS");
    if (want && std::string(want) == "0")
        return;
    if (std::system("command -v gdb >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "(no gdb: no stacks)\n");
        return;
    }
    const std::string cmd = "timeout -k 5 60 gdb -p " + std::to_string((long)getpid()) +
                            " -batch -nx -ex 'thread apply all bt 40' </dev/null 1>&2 2>/dev/null";
    if (std::system(cmd.c_str()) != 0)
        std::fprintf(stderr, "(gdb could not show the stacks)\n");
}

void watch()
{
    const long limit_ms = testutil::Hang_Limit_Seconds() * 1000L;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long start = started_ms.load();
        if (start == 0 || now_ms() - start < limit_ms)
            continue;
        std::string name, where;
        {
            std::lock_guard<std::mutex> held(watch_lock);
            name = running_test;
            if (report)
                where = report();
        }
        std::printf("[  HUNG    ] %s did not end within %d s: the program ends here\n", name.c_str(),
                    testutil::Hang_Limit_Seconds());
        if (!where.empty())
            std::printf("where it stood: %s\n", where.c_str());
        std::fflush(nullptr);
        print_stacks();
        std::fflush(nullptr);
        std::_Exit(125);
    }
}

struct FreshStateForEachTest : ::testing::EmptyTestEventListener {
    // Called before the test's fixture is made.
    void OnTestStart(const ::testing::TestInfo &info) override
    {
        {
            std::lock_guard<std::mutex> held(watch_lock);
            running_test = std::string(info.test_suite_name()) + "." + info.name();
            report = nullptr;
        }
        started_ms = now_ms();
        Reset_All_State();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        started_ms = 0;
        std::lock_guard<std::mutex> held(watch_lock);
        report = nullptr;
    }
};

} // namespace

namespace testutil {

int Hang_Limit_Seconds()
{
    const char *v = std::getenv("STAHL_TEST_HANG_SECONDS");
    const int s = v ? std::atoi(v) : 0;
    return s > 0 ? s : 300;
}

void Set_Hang_Report(std::function<std::string()> r)
{
    std::lock_guard<std::mutex> held(watch_lock);
    report = std::move(r);
}

} // namespace testutil

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEachTest);
    // The debugger the watchdog starts may look at this process.
#ifdef PR_SET_PTRACER
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
#endif
    std::thread(watch).detach();
    return RUN_ALL_TESTS();
}
