// A log of the screen drawing calls, for tests that check what a drawing
// hands to the host: each outermost px call (a call made by another px call
// is not logged again) with its int arguments, its points, its text and the
// foreground colour in force. Off unless a test switches it on; the start of
// a run switches it off and empties it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct PxLogCall {
    std::string name;      // "pxFill", "pxTkLn", ...
    std::vector<int> args; // the int arguments in their order (for pxFill: n)
    std::vector<int> x, y; // the points of pxFill
    std::string text;      // the text of pxText, pxBTxt, pxGBTt (CP850 bytes)
    int colour = 0;        // the foreground colour at the call
};

void Host_Px_Log_Start(void);                    // empties the log and switches it on
void Host_Px_Log_Stop(void);                     // switches it off, keeps the entries
const std::vector<PxLogCall> &Host_Px_Log(void); // the entries so far
void Reset_Host_Px_Log(void);                    // off and empty

// One line at the top of a px function logs it for the length of its scope.
class HostPxLogScope {
  public:
    HostPxLogScope(const char *name, std::initializer_list<int> args, int colour, const char *text = nullptr,
                   int len = -1);
    HostPxLogScope(const char *name, int n, const int *x, const int *y, int colour);
    ~HostPxLogScope();
    HostPxLogScope(const HostPxLogScope &) = delete;
    HostPxLogScope &operator=(const HostPxLogScope &) = delete;
};
