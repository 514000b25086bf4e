// Host tools started as processes, and the worker thread.
#include "host/host.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace proc_test { namespace {

namespace {

// A temporary folder of tools, removed with what the tests made in it.
struct ExecDir : testutil::TempDir {
    ExecDir() : testutil::TempDir("hostexec") {}
    void tool(const std::string &name, const std::string &body) const
    {
        std::string p = path + "/" + name;
        std::ofstream f(p);
        f << "#!/bin/sh\n" << body;
        f.close();
        chmod(p.c_str(), 0755);
    }
    bool exists(const std::string &name) const { return access((path + "/" + name).c_str(), F_OK) == 0; }
};

// A tool that does not end within the tool limit is stopped, and the caller
// of a waiting start is told so; a tool that ends in time gives its code.
TEST(Spawn, WaitingStartHasATimeLimit)
{
    ExecDir exec;
    exec.tool("Kelvrin.exe", "sleep 60\n");
    exec.tool("Torvane.exe", "exit 3\n");
    Host_Clear_Spawns();
    Host_Set_Wait_Limits(300, 0);
    const char *argv[] = {"Kelvrin.exe", nullptr};
    const long start = Host_Clock_Ms();
    EXPECT_EQ(VYRSpawnv(VYR_SPAWN_WAIT, (exec.path + "/Kelvrin.exe").c_str(), argv), VYR_SPAWN_TIMED_OUT);
    EXPECT_LT(Host_Clock_Ms() - start, 10000);
    const int pid = Host_Get_Spawn(0)->pid;
    ASSERT_GT(pid, 0);
    EXPECT_EQ(kill(pid, 0), -1);   // stopped and collected
    EXPECT_EQ(VYRSpawnv(VYR_SPAWN_WAIT, (exec.path + "/Torvane.exe").c_str(), argv), 3);

    // A tool started without waiting is waited for within a limit as well.
    const int running = VYRSpawnv(VYR_SPAWN_NOWAIT, (exec.path + "/Kelvrin.exe").c_str(), argv);
    ASSERT_GT(running, 0);
    int status = 0;
    EXPECT_EQ(Host_Wait_Tool(running, 200, &status), HOST_WAIT_TIMED_OUT);
    EXPECT_EQ(kill(running, 0), -1);
    EXPECT_EQ(FindVYRWindow("VYR - Schnittgr\xF6\xDF" "enauswahl", 26), 0);
    Host_Set_Wait_Limits(0, 0);
    EXPECT_EQ(Host_Get_Tool_Wait_Limit(), HOST_TOOL_WAIT_MS);
}

TEST(Spawn, ArgumentsReachTheToolUnchangedWithoutAShell)
{
    ExecDir exec;
    exec.tool("Kelvrin.exe", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n"
                             "exit 7\n");
    Host_Clear_Spawns();
    // The program path is composed as the callers do: EXEC, a backslash, the tool.
    setenv("EXEC", exec.path.c_str(), 1);
    std::string prog = std::string(VYRGetEnv("EXEC")) + "\\Kelvrin.exe";
    unsetenv("EXEC");
    std::string nasty1 = "mit  Leer zeichen";
    std::string nasty2 = "\"doppelt\" 'einfach' \\ \t";
    std::string nasty3 = "a;b && touch " + exec.path + "/pwned";
    std::string nasty4 = "$(touch " + exec.path + "/pwned) `touch " + exec.path + "/pwned2` $HOME *";
    const char *argv[] = {prog.c_str(), nasty1.c_str(), nasty2.c_str(), nasty3.c_str(), nasty4.c_str(), "", nullptr};
    EXPECT_EQ(VYRSpawnv(VYR_SPAWN_WAIT, prog.c_str(), argv), 7);

    std::ifstream in(exec.path + "/args.txt");
    std::vector<std::string> got;
    std::string line;
    while (std::getline(in, line))
        got.push_back(line);
    std::vector<std::string> want = {nasty1, nasty2, nasty3, nasty4, ""};
    EXPECT_EQ(got, want);
    EXPECT_FALSE(exec.exists("pwned"));
    EXPECT_FALSE(exec.exists("pwned2"));

    ASSERT_EQ(Host_Spawn_Count(), 1);
    const HostSpawnRecord *r = Host_Get_Spawn(0);
    EXPECT_EQ(r->mode, 0);
    EXPECT_EQ(r->argc, 6);
    EXPECT_STREQ(r->argv[3], nasty3.c_str());
    EXPECT_EQ(std::string(r->resolved), exec.path + "/Kelvrin.exe");
    EXPECT_GT(r->pid, 0);
}

TEST(Spawn, MissingToolsAreReportedAndRecorded)
{
    ExecDir exec;
    Host_Clear_Spawns();
    std::string prog = exec.path + "/LUMOSKAP.EXE";
    const char *argv[] = {prog.c_str(), "bild.jpg", nullptr};
    EXPECT_EQ(VYRSpawnv(VYR_SPAWN_DETACH, prog.c_str(), argv), -1);
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_STREQ(Host_Get_Spawn(0)->resolved, "");
    EXPECT_EQ(Host_Get_Spawn(0)->pid, -1);
    // A file that is not executable is no tool either.
    std::ofstream(exec.path + "/Torvane.exe") << "kein Programm";
    std::string plan = exec.path + "/Torvane.exe";
    const char *argv2[] = {plan.c_str(), nullptr};
    EXPECT_EQ(VYRSpawnv(VYR_SPAWN_WAIT, plan.c_str(), argv2), -1);
}

TEST(Spawn, WindowOfARunningToolIsFoundUntilItEnds)
{
    ExecDir exec;
    // The plan tool runs until the test lets it go.
    exec.tool("Torvane.exe", "d=\"$(dirname \"$0\")\"\n"
                             "i=0\n"
                             "while [ ! -e \"$d/go\" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                             "exit 3\n");
    const char *title = "VYR - Planbearbeitung";
    EXPECT_EQ(FindVYRWindow(title, 21), 0);
    // Started without its extension and in another case.
    std::string prog = exec.path + "\\TORVANE";
    const char *argv[] = {prog.c_str(), "TR01", nullptr};
    int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, prog.c_str(), argv);
    ASSERT_GT(pid, 0);
    EXPECT_NE(FindVYRWindow(title, 21), 0);
    EXPECT_EQ(FindVYRWindow(title, 20), 0);                 // a shorter title is another window
    EXPECT_EQ(FindVYRWindow("VYR - Bauteilauswahl", 20), 0); // another tool's window
    EXPECT_EQ(CheckVYRProcess(pid, nullptr), 0);
    EXPECT_EQ(ShowVYRProcessWindow(pid, 4), 1);

    std::ofstream(exec.path + "/go") << "";
    int status = -1, ended = 0;
    for (int i = 0; i < 400 && !ended; i++) {
        ended = CheckVYRProcess(pid, &status);
        if (!ended)
            VYRSleep(25);
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(FindVYRWindow(title, 21), 0);
    EXPECT_EQ(CheckVYRProcess(pid, nullptr), 1);
}

TEST(Spawn, SchnittgroessenToolTitleIsWindows1252)
{
    ExecDir exec;
    exec.tool("Kelvrin.exe", "d=\"$(dirname \"$0\")\"\n"
                             "i=0\n"
                             "while [ ! -e \"$d/go\" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n");
    std::string prog = exec.path + "/Kelvrin.exe";
    const char *argv[] = {prog.c_str(), nullptr};
    int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, prog.c_str(), argv);
    ASSERT_GT(pid, 0);
    EXPECT_NE(FindVYRWindow("VYR - Schnittgr\xF6\xDF" "enauswahl", 26), 0);
    std::ofstream(exec.path + "/go") << "";
    Host_Wait_All_Tools();
    EXPECT_EQ(FindVYRWindow("VYR - Schnittgr\xF6\xDF" "enauswahl", 26), 0);
}

std::atomic<int> thread_value{0};

void worker(void *arg)
{
    thread_value = *(int *)arg;
}

TEST(Thread, BeginthreadRunsTheFunction)
{
    static int arg = 42;
    ASSERT_NE(_beginthread(worker, 500, &arg), (uintptr_t)-1);
    for (int i = 0; i < 1000 && thread_value == 0; i++)
        VYRSleep(5);
    EXPECT_EQ(thread_value, 42);
    EXPECT_EQ(_beginthread(nullptr, 0, nullptr), (uintptr_t)-1);
}

} // namespace

} } // namespace proc_test
