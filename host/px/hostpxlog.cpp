// Log of the screen drawing calls.
#include "host/px/hostpxlog.h"

#include <cstring>

// While logging is on, each scope object appends its call to one shared list, unless the thread's
// depth count shows it runs inside another scope.
static bool log_on = false;
static thread_local int depth = 0;
static std::vector<PxLogCall> entries;

void Host_Px_Log_Start(void)
{
    entries.clear();
    log_on = true;
}

void Host_Px_Log_Stop(void) { log_on = false; }

// Hands out the live list, so a later start or reset empties what the caller holds.
const std::vector<PxLogCall> &Host_Px_Log(void) { return entries; }

void Reset_Host_Px_Log(void)
{
    log_on = false;
    depth = 0;
    entries.clear();
}

HostPxLogScope::HostPxLogScope(const char *name, std::initializer_list<int> args, int colour, const char *text,
                               int len)
{
    if (log_on && depth == 0) {
        PxLogCall c;
        c.name = name;
        c.args.assign(args.begin(), args.end());
        c.colour = colour;
        if (text)
            c.text.assign(text, len < 0 ? strlen(text) : (size_t)len);
        entries.push_back(std::move(c));
    }
    // Counted even with the log off: the destructor decrements regardless, and a log started
    // mid-call still skips the nested calls.
    depth++;
}

HostPxLogScope::HostPxLogScope(const char *name, int n, const int *x, const int *y, int colour)
{
    if (log_on && depth == 0) {
        PxLogCall c;
        c.name = name;
        c.args.push_back(n);
        c.colour = colour;
        // With a null array the entry keeps n in args but has no points.
        for (int i = 0; i < n && x && y; i++) {
            c.x.push_back(x[i]);
            c.y.push_back(y[i]);
        }
        entries.push_back(std::move(c));
    }
    depth++;
}

HostPxLogScope::~HostPxLogScope() { depth--; }
