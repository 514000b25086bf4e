// Tools library: sheet callback stack and run-time timers.
// Nested dialogs push the function that the host's property-sheet editor calls
// from time to time and pop it when they close; the timers print how long parts
// of a computation took (wall time of a monotonic clock, in milliseconds).
#pragma once

#include "host/sheet/hostsheet.h"

// The function the property-sheet editor calls from time to time.
typedef PSCallFct SheetCallback;

void Push_Sheet_Callback(SheetCallback f);
void Pop_Sheet_Callback(void);
void Suspend_Sheet_Callback(void);
void Resume_Sheet_Callback(void);
void Clear_Sheet_Callbacks(void);
int Get_Sheet_Callback_Depth(void);
int Get_Sheet_Callback_Capacity(void);
// The start of a run: no callbacks (the stack freed), timing off.
void Reset_Sheet_Callback_State(void);

enum { RUN_TIMERS = 100 };

void Set_Timing(int on);
void Start_Timer(unsigned i);
void Stop_Timer(unsigned i, const char *text);
// Milliseconds of the monotonic clock since the start of the process.
int Get_Run_Clock_Ms(void);

int Get_True(void);
int Get_False(void);
