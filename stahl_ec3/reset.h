// The state of a whole run back to its start.
//
// Every module that keeps state at file scope (settings, caches, registries,
// open lists, handlers) has a reset function of its own, declared in its
// header. Reset_All_State calls all of them, the upper layers first, so that
// a module may still call a lower one while it lets go of its state.
//
// After it the modules behave as in a process that has just started: nothing
// loaded, nothing registered, no handlers, the defaults of every setting.
// Caches of the system libraries (fonts found through fontconfig) stay. A
// module that gains file-scope state gets a reset and a line here.
#pragma once

void Reset_All_State(void);
