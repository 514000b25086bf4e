// Tools library: sheet callback stack and run-time timers.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ubro/ubrotimer.h"

#include <chrono>

#include "itools/ubro/ubro.h"

namespace {

// Only the first g_depth entries are in use, and g_capacity is how many the block can hold. The
// last entry in use is the callback to install.
SheetCallback *g_stack = nullptr;
int g_depth = 0;
int g_capacity = 0;

int g_timing = 0;
int g_timer_start[RUN_TIMERS];
int g_first_start = 1;

const std::chrono::steady_clock::time_point g_clock_zero = std::chrono::steady_clock::now();

void Install(SheetCallback f)
{
    Set_CallSometimesFunc_to_PS(f);
}

SheetCallback Top(void)
{
    return g_depth > 0 ? g_stack[g_depth - 1] : nullptr;
}

} // namespace

void Push_Sheet_Callback(SheetCallback f)
{
    g_depth++;
    // The depth is already raised here, so the 11th push finds 11 > 10 and grows the block from 10
    // to 20 entries.
    if (g_depth > g_capacity) {
        int capacity = g_capacity + 10;
        g_stack = static_cast<SheetCallback *>(Realloc_Mem(g_stack, capacity * (int)sizeof(SheetCallback), 0));
        g_capacity = capacity;
    }
    g_stack[g_depth - 1] = f;
    Install(f);
}

void Pop_Sheet_Callback(void)
{
    // A pop on an empty stack leaves the depth at 0 and installs null.
    if (g_depth > 0)
        g_depth--;
    Install(Top());
}

// The stack stays untouched, so Resume_Sheet_Callback can install the same top entry again.
void Suspend_Sheet_Callback(void)
{
    Install(nullptr);
}

void Resume_Sheet_Callback(void)
{
    Install(Top());
}

void Clear_Sheet_Callbacks(void)
{
    g_depth = 0;
    Install(nullptr);
}

void Reset_Sheet_Callback_State(void)
{
    // Uninstalls the callback before the stack is freed. The capacity must fall to 0 with the
    // block, or the next push would write without allocating.
    Clear_Sheet_Callbacks();
    Free_Mem(&g_stack);
    g_capacity = 0;
    g_timing = 0;
    for (int &t : g_timer_start)
        t = 0;
    g_first_start = 1;
}

int Get_Sheet_Callback_Depth(void)
{
    return g_depth;
}

int Get_Sheet_Callback_Capacity(void)
{
    return g_capacity;
}

int Get_Run_Clock_Ms(void)
{
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_clock_zero);
    return (int)ms.count();
}

void Set_Timing(int on)
{
    // Switching on always prints, switching off only if timing was on.
    if (on)
        Print_Console("\n>> Rechenzeitmessung aktiviert\n");
    else if (g_timing)
        Print_Console("\n>> Rechenzeitmessung deaktiviert\n");
    g_timing = on;
}

void Start_Timer(unsigned i)
{
    if (!g_timing || i >= RUN_TIMERS)
        return;
    if (g_first_start) {
        g_first_start = 0;
        for (int &t : g_timer_start)
            t = 0;
    }
    g_timer_start[i] = Get_Run_Clock_Ms();
}

void Stop_Timer(unsigned i, const char *text)
{
    if (!g_timing || i >= RUN_TIMERS)
        return;
    // The start time is kept, so repeated stops of one timer each print the time since its last
    // start: 2500 ms gives 2.50 sec.
    double seconds = (Get_Run_Clock_Ms() - g_timer_start[i]) * 0.001;
    if (text)
        Print_Console(">> Rechenzeit %2d: %10.2f sec (%s)\n", (int)i, seconds, text);
    else
        Print_Console(">> Rechenzeit %2d: %10.2f sec\n", (int)i, seconds);
}

int Get_True(void)
{
    return 1;
}

int Get_False(void)
{
    return 0;
}
