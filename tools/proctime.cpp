// proctime: runs a program as a whole process and writes its times, for the
// timing runs of bench/refresh_process.sh.
//
//     proctime <time file> <seconds> <program> [argument...]
//
// starts the program directly (no shell in between), waits for it at most
// <seconds> (then ends it with SIGKILL), and writes one line into the time
// file: "wall user system peak", the first three in seconds with six
// decimals, wall being the time from just before the start to the end, user
// and system the processor time of the program and of its children, peak the
// largest resident memory of the program or of one of its children in KiB. The program's output
// goes where proctime's goes. Exit code: the program's, 128 + the signal that
// ended it, 124 when the time ran out, 2 for a wrong command line or a
// program that could not be started (the time file is then not written).
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

double seconds(const timeval &t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double seconds_between(const timespec &a, const timespec &b)
{
    return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
}

// The limit in seconds, or a negative value when it is not a positive finite number.
double parse_limit(const char *text)
{
    char *end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v) || v <= 0 || v > 86400.0)
        return -1;
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: proctime <time file> <seconds> <program> [argument...]\n");
        return 2;
    }
    const double limit = parse_limit(argv[2]);
    if (limit < 0) {
        std::fprintf(stderr, "proctime: the time limit '%s' is not a number of seconds (0 < s <= 86400)\n", argv[2]);
        return 2;
    }

    // SIGCHLD is blocked before the start, so that its arrival is waited for
    // with a time limit and cannot be missed; the child gets the old mask.
    sigset_t chld, old;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld, &old);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setsigmask(&attr, &old);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[3], nullptr, &attr, argv + 3, environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        std::fprintf(stderr, "proctime: %s cannot be started (errno %d)\n", argv[3], err);
        return 2;
    }

    timespec deadline = start;
    deadline.tv_sec += static_cast<time_t>(limit);
    deadline.tv_nsec += static_cast<long>((limit - std::floor(limit)) * 1e9);
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    int status = 0;
    bool timed_out = false;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR) {
            std::fprintf(stderr, "proctime: waiting for %s failed (errno %d)\n", argv[3], errno);
            return 2;
        }
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double left = seconds_between(now, deadline);
        if (left <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            timed_out = true;
            break;
        }
        timespec wait{static_cast<time_t>(left), static_cast<long>((left - std::floor(left)) * 1e9)};
        sigtimedwait(&chld, nullptr, &wait); // a SIGCHLD, the limit or another signal: look again
    }
    clock_gettime(CLOCK_MONOTONIC, &end);

    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    FILE *f = std::fopen(argv[1], "w");
    if (!f) {
        std::fprintf(stderr, "proctime: the time file %s cannot be written\n", argv[1]);
        return 2;
    }
    std::fprintf(f, "%.6f %.6f %.6f %ld\n", seconds_between(start, end), seconds(usage.ru_utime), seconds(usage.ru_stime),
                 usage.ru_maxrss);
    const bool written = std::fclose(f) == 0;
    if (!written) {
        std::fprintf(stderr, "proctime: the time file %s cannot be written\n", argv[1]);
        return 2;
    }
    if (timed_out) {
        std::fprintf(stderr, "proctime: %s ended after the limit of %s s\n", argv[3], argv[2]);
        return 124;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
