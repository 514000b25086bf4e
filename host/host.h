// Stand-in for the host framework's closed libraries and the Windows calls.
// This header gathers the pieces; each family has its own header:
//   hostenv.h    environment, current object, frame, user settings, clipboard, help
//   hostmsg.h    message boxes and the refresh-mode flag
//   hostevent.h  mouse, keys, timer, sleeping and the script queue
//   hostpx.h     screen, colours, fonts, texts, bitmaps, rulers
//   hostwin.h    the screen in an SDL2 window, its events into the script queue
//   hostsheet.h  property sheets, buttons, registers, scrollable areas, field editors
//   hostoli.h    print-list layout records, print-list tables, viewer and printer
//   hostproc.h   host tools as processes, worker threads
//   hostfile.h   files, paths, directory search and the run-time calls
//   hostbmp.h    the BMP reader
//   hosttext.h   CP850 to UTF-8 and bounded copies
//   hostnum.h    the guard of utilisations and inputs that a check can judge
#pragma once

#include "host/hostbmp.h"
#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "host/hostnum.h"
#include "host/hosttext.h"
