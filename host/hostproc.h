// Host tools started as processes, and the worker-thread call of the run-time.
//
// VYRSpawnv starts a program with posix_spawn and the argument vector as it
// is given: no shell ever sees the arguments. The path may use '\' and any
// case; a missing ".exe" (or a superfluous one) is tolerated, so
// "EXEC\\Palvenor" finds EXEC/Palvenor.exe and EXEC/Kelvrin.exe finds
// EXEC/kelvrin. Every start is recorded for tests (Host_Spawn_Count).
//
// A tool's window counts as present while its process runs: FindVYRWindow
// compares the title with the titles of the known tools (Windows-1252 bytes)
// whose processes are running.
#pragma once

#include <cstdint>

enum {
    VYR_SPAWN_WAIT = 0,   // returns the tool's exit code when it ends; -1 when it cannot start
    VYR_SPAWN_NOWAIT = 1, // returns at once while the tool runs: its process number, -1 on failure
    VYR_SPAWN_DETACH = 2, // the same; the caller keeps the process number
};

enum { HOST_SPAWN_MAX_ARGS = 16, HOST_SPAWN_ARG_SIZE = 261 };

struct HostSpawnRecord {
    int mode;
    char path[HOST_SPAWN_ARG_SIZE];     // as the caller gave it
    char resolved[1024];                // the program started, empty when none was found
    int argc;                           // arguments recorded (at most HOST_SPAWN_MAX_ARGS)
    char argv[HOST_SPAWN_MAX_ARGS][HOST_SPAWN_ARG_SIZE];
    int pid;                            // -1 when it did not start
};

int VYRSpawnv(int mode, const char *path, const char *const argv[]);
// Non-zero while a window titled with the first length bytes of title exists.
int FindVYRWindow(const char *title, int length);
// 1 when the process no longer runs (its exit code in *status when given), else 0.
[[nodiscard]] int CheckVYRProcess(int pid, int *status);
// Brings the tool's window up; recorded only.
int ShowVYRProcessWindow(int pid, int show);

// Title of the window a tool shows, by the program's bare name (case-blind,
// with or without ".exe"); the tools of the system are known from the start.
void Host_Set_Tool_Window_Title(const char *program, const char *title);
int Host_Spawn_Count(void);
const HostSpawnRecord *Host_Get_Spawn(int index);
void Host_Clear_Spawns(void);
// Waits for every tool still running (tests use it to tidy up).
void Host_Wait_All_Tools(void);
// The start of a run: no spawns recorded, the system's tool titles only, and
// no tool counted as running (ended tools are reaped; a tool that still runs
// is left alone and forgotten, never waited for).
void Host_Reset_Proc_State(void);

// Starts fct(arg) on a new thread; the stack size is the system's. Returns a
// non-zero handle, or (uintptr_t)-1 on failure.
uintptr_t _beginthread(void (*fct)(void *), unsigned stack_size, void *arg);
// Ends the calling thread.
void _endthread(void);
