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

// Every wait on a tool has a time limit. A tool that outlasts it is stopped
// (SIGTERM, after half a second SIGKILL) and the caller is told so.
enum {
    HOST_TOOL_WAIT_MS = 120000,    // a tool that answers by itself (a converter)
    HOST_PERSON_WAIT_MS = 1800000, // a tool that waits for its user (interactive only)
};

enum {
    VYR_SPAWN_WAIT = 0,   // returns the tool's exit code when it ends; -1 when it cannot start,
                          // VYR_SPAWN_TIMED_OUT when it outlasted the tool limit (it was stopped)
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

enum { VYR_SPAWN_TIMED_OUT = -2 };

// Results of Host_Wait_Tool.
enum { HOST_WAIT_ENDED = 0, HOST_WAIT_TIMED_OUT = 1, HOST_WAIT_FAILED = 2 };

int VYRSpawnv(int mode, const char *path, const char *const argv[]);
// The limits of the waits in ms (0 or less: the default). The person limit is
// 0 in refresh mode: refresh mode never waits for a person.
void Host_Set_Wait_Limits(int tool_ms, int person_ms);
int Host_Get_Tool_Wait_Limit(void);
int Host_Get_Person_Wait_Limit(void);
// Waits at most limit_ms for a started tool to end: HOST_WAIT_ENDED (its exit
// code in *status, -1 after a signal), HOST_WAIT_TIMED_OUT (the tool was
// stopped), HOST_WAIT_FAILED (no such child).
int Host_Wait_Tool(int pid, int limit_ms, int *status);
// Stops a started tool with what it started (its process group) and
// collects it.
void Host_Stop_Tool(int pid);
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
// Waits for every tool still running, each within the tool limit (tests use
// it to tidy up).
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
