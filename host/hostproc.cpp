// Host tools started as processes (start, wait, stop, their windows) and the
// run-time's worker-thread call.
#include "host/hostproc.h"

#include "host/hostevent.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

// The program name is compared exactly with the one in RunningTool, so both must have the form
// that bare_program returns.
struct ToolTitle {
    std::string program; // bare name without ".exe", lower case
    std::string title;
};

struct RunningTool {
    int pid;
    std::string program;
};

// The tools of the system, known from the start.
static const ToolTitle system_tool_titles[] = {
    {"kelvrin", "VYR - Schnittgr\xF6\xDF" "enauswahl"},
    {"quindar", "VYR - Bauteilauswahl"},
    {"torvane", "VYR - Planbearbeitung"},
    {"palvenor", "VYR - Profilmanager 2.0"},
    {"profile", "VYR - Profilmanager"},
};
// Working copy of the table: Host_Set_Tool_Window_Title changes or extends it,
// Host_Reset_Proc_State puts the system's entries back.
static std::vector<ToolTitle> tool_titles(std::begin(system_tool_titles), std::end(system_tool_titles));
// Tools started without waiting whose end has not been collected here yet. A tool started with
// VYR_SPAWN_WAIT is not entered.
static std::vector<RunningTool> running;
static std::vector<HostSpawnRecord> spawn_log;

static std::string bare_program(const char *path)
{
    std::string p = path ? path : "";
    size_t s = p.find_last_of("/\\");
    if (s != std::string::npos)
        p = p.substr(s + 1);
    for (auto &c : p)
        c = (char)tolower((unsigned char)c);
    // The size test keeps a name that is just ".exe" whole; "EXEC\Palvenor.EXE" becomes
    // "palvenor".
    if (p.size() > 4 && p.compare(p.size() - 4, 4, ".exe") == 0)
        p.resize(p.size() - 4);
    return p;
}

void Host_Set_Tool_Window_Title(const char *program, const char *title)
{
    std::string prog = bare_program(program);
    for (auto &t : tool_titles)
        if (t.program == prog) {
            t.title = title ? title : "";
            return;
        }
    tool_titles.push_back({prog, title ? title : ""});
}

static int executable(const std::string &p)
{
    return _access(p.c_str(), 1) == 0;
}

// The program to start for path, "" when there is none.
static std::string resolve_program(const char *path)
{
    char buf[1024];
    // The path as given wins; only when it leads to no executable file is the ending taken off or
    // added.
    if (Host_Resolve_Path(path, buf, (int)sizeof buf) && executable(buf))
        return buf;
    std::string p(path);
    size_t n = p.size();
    if (n > 4 && strcasecmp(p.c_str() + n - 4, ".exe") == 0) {
        std::string stem = p.substr(0, n - 4);
        if (Host_Resolve_Path(stem.c_str(), buf, (int)sizeof buf) && executable(buf))
            return buf;
    } else {
        std::string with = p + ".exe";
        if (Host_Resolve_Path(with.c_str(), buf, (int)sizeof buf) && executable(buf))
            return buf;
    }
    return std::string();
}

static void reap(void)
{
    for (size_t i = 0; i < running.size();) {
        int st;
        pid_t r = waitpid(running[i].pid, &st, WNOHANG);
        // ECHILD means that the process is no longer ours to collect, so its entry goes too. After
        // an erase the next entry has moved to i, hence no step forward.
        if (r == running[i].pid || (r < 0 && errno == ECHILD))
            running.erase(running.begin() + (long)i);
        else
            i++;
    }
}

static int tool_limit_ms = HOST_TOOL_WAIT_MS;
static int person_limit_ms = HOST_PERSON_WAIT_MS;

void Host_Set_Wait_Limits(int tool_ms, int person_ms)
{
    tool_limit_ms = tool_ms > 0 ? tool_ms : HOST_TOOL_WAIT_MS;
    person_limit_ms = person_ms > 0 ? person_ms : HOST_PERSON_WAIT_MS;
}

int Host_Get_Tool_Wait_Limit(void) { return tool_limit_ms; }

// Passed to Host_Wait_Tool, a limit of 0 means one look at the tool and then stopping it if it
// still runs.
int Host_Get_Person_Wait_Limit(void) { return Host_Get_Refresh_Mode() ? 0 : person_limit_ms; }

static void forget_running(int pid)
{
    for (size_t i = 0; i < running.size(); i++)
        if (running[i].pid == pid) {
            running.erase(running.begin() + (long)i);
            return;
        }
}

// Waits at most limit_ms for the process; its exit code (-1 for a signal) in
// *status. HOST_WAIT_* as Host_Wait_Tool.
static int wait_for(int pid, int limit_ms, int *status)
{
    const long deadline = Host_Clock_Ms() + (limit_ms > 0 ? limit_ms : 0);
    for (;;) {
        int st = 0;
        // The look comes before the deadline test, so a tool that has already ended counts as
        // ended even with a limit of 0.
        pid_t r = waitpid(pid, &st, WNOHANG);
        if (r == pid) {
            if (status)
                *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            return HOST_WAIT_ENDED;
        }
        if (r < 0 && errno != EINTR)
            return HOST_WAIT_FAILED;
        if (Host_Clock_Ms() >= deadline) {
            Host_Stop_Tool(pid);
            return HOST_WAIT_TIMED_OUT;
        }
        VYRSleep(10);
    }
}

int Host_Wait_Tool(int pid, int limit_ms, int *status)
{
    if (pid <= 0)
        return HOST_WAIT_FAILED;
    int r = wait_for(pid, limit_ms, status);
    forget_running(pid);
    return r;
}

void Host_Stop_Tool(int pid)
{
    // With 0, kill would signal the caller's own process group.
    if (pid <= 0)
        return;
    forget_running(pid);
    if (kill(-pid, SIGTERM) != 0 && kill(pid, SIGTERM) != 0)
        return;
    // A tool gets a moment to end on its own; then it is killed.
    for (int i = 0; i < 50; i++) {
        int st;
        pid_t r = waitpid(pid, &st, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR))
            return;
        VYRSleep(10);
    }
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int st;
    // SIGKILL cannot be caught, so this wait may block; without it the dead process would stay
    // behind as a zombie.
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
}

// Finds the program, starts it and records the attempt whatever comes of it. With VYR_SPAWN_WAIT
// the call stays in wait_for until the tool ends or is stopped; any other mode enters the tool in
// running and returns its process number.
int VYRSpawnv(int mode, const char *path, const char *const argv[])
{
    HostSpawnRecord rec;
    memset(&rec, 0, sizeof rec);
    rec.mode = mode;
    rec.pid = -1;
    Host_Copy_Text(rec.path, path, (int)sizeof rec.path);
    std::vector<char *> args;
    for (int i = 0; argv && argv[i]; i++) {
        // The record is cut at HOST_SPAWN_MAX_ARGS entries and at the size of each, but the tool
        // gets every argument in full.
        if (rec.argc < HOST_SPAWN_MAX_ARGS)
            Host_Copy_Text(rec.argv[rec.argc++], argv[i], HOST_SPAWN_ARG_SIZE);
        args.push_back(const_cast<char *>(argv[i]));
    }
    std::string prog = path ? resolve_program(path) : std::string();
    Host_Copy_Text(rec.resolved, prog.c_str(), (int)sizeof rec.resolved);
    if (prog.empty()) {
        spawn_log.push_back(rec);
        return -1;
    }
    // args points into this string when the caller gave no arguments, so it has to outlive
    // posix_spawn.
    std::string argv0 = prog;
    if (args.empty())
        args.push_back(const_cast<char *>(argv0.c_str()));
    args.push_back(nullptr);
    // Writes out our buffered output first, so that it comes before the tool's in a shared output.
    fflush(nullptr);
    pid_t pid;
    // Each tool leads a process group of its own, so that stopping it stops
    // what it started as well.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 gives the child a group numbered like its process, which is what kill(-pid) in
    // Host_Stop_Tool relies on.
    posix_spawnattr_setpgroup(&attr, 0);
    int err = posix_spawn(&pid, prog.c_str(), nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        spawn_log.push_back(rec);
        return -1;
    }
    rec.pid = (int)pid;
    spawn_log.push_back(rec);
    if (mode == VYR_SPAWN_WAIT) {
        int status = -1;
        int r = wait_for(pid, tool_limit_ms, &status);
        if (r == HOST_WAIT_TIMED_OUT)
            return VYR_SPAWN_TIMED_OUT;
        return r == HOST_WAIT_ENDED ? status : -1;
    }
    running.push_back({(int)pid, bare_program(prog.c_str())});
    return (int)pid;
}

// Length and bytes must both agree: the 19 bytes of "VYR - Profilmanager" do not match the window
// "VYR - Profilmanager 2.0". Ended tools are reaped first so that they no longer count.
int FindVYRWindow(const char *title, int length)
{
    if (!title || length < 0)
        return 0;
    reap();
    for (auto &r : running)
        for (auto &t : tool_titles)
            if (t.program == r.program && (int)t.title.size() == length &&
                memcmp(t.title.data(), title, (size_t)length) == 0)
                return 1;
    return 0;
}

// The exit code can be had once: the call that finds the end removes the entry. For a number not
// in running, also one that reap has collected, the answer is 1 and *status keeps its value.
int CheckVYRProcess(int pid, int *status)
{
    if (pid <= 0)
        return 1;
    for (size_t i = 0; i < running.size(); i++) {
        if (running[i].pid != pid)
            continue;
        int st;
        pid_t r = waitpid(pid, &st, WNOHANG);
        if (r == 0)
            return 0;
        running.erase(running.begin() + (long)i);
        if (status && r == pid)
            *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return 1;
    }
    return 1;
}

int ShowVYRProcessWindow(int, int) { return 1; }
int Host_Spawn_Count(void) { return (int)spawn_log.size(); }

// The pointer leads into spawn_log and holds only until the next start or clearing.
const HostSpawnRecord *Host_Get_Spawn(int index)
{
    if (index < 0 || index >= (int)spawn_log.size())
        return nullptr;
    return &spawn_log[(size_t)index];
}

void Host_Clear_Spawns(void) { spawn_log.clear(); }

void Host_Reset_Proc_State(void)
{
    reap();
    running.clear();
    spawn_log.clear();
    tool_titles.assign(std::begin(system_tool_titles), std::end(system_tool_titles));
    tool_limit_ms = HOST_TOOL_WAIT_MS;
    person_limit_ms = HOST_PERSON_WAIT_MS;
}

void Host_Wait_All_Tools(void)
{
    std::vector<RunningTool> tools;
    // The list is emptied first because wait_for may call Host_Stop_Tool, which erases from
    // running; the loop must not walk a vector that changes under it.
    tools.swap(running);
    for (auto &r : tools)
        wait_for(r.pid, tool_limit_ms, nullptr);
}

struct ThreadStart {
    void (*fct)(void *);
    void *arg;
};

static void *thread_main(void *p)
{
    // Copied and freed before the call, since fct may leave through _endthread and not come back
    // here.
    ThreadStart s = *(ThreadStart *)p;
    delete (ThreadStart *)p;
    s.fct(s.arg);
    return nullptr;
}

uintptr_t _beginthread(void (*fct)(void *), unsigned, void *arg)
{
    if (!fct)
        return (uintptr_t)-1;
    ThreadStart *s = new ThreadStart{fct, arg};
    pthread_t t;
    if (pthread_create(&t, nullptr, thread_main, s) != 0) {
        // The thread did not start, so thread_main will not free the block.
        delete s;
        return (uintptr_t)-1;
    }
    // Nobody joins the thread; detached, it gives back its resources when it ends.
    pthread_detach(t);
    return (uintptr_t)t;
}

void _endthread(void) { pthread_exit(nullptr); }
