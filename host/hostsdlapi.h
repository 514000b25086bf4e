// SDL2, loaded when the first window opens: a batch run (and every run that
// never opens a window) does not load SDL2 and the many libraries it pulls in,
// so that it starts fast. The window code calls SDL through this table.
#pragma once
#include <SDL2/SDL.h>

#include <cstddef>

// The SDL functions the window uses.
#define HOST_SDL_FUNCTIONS(X)                                                                                          \
    X(SetHint)                                                                                                         \
    X(WasInit)                                                                                                         \
    X(InitSubSystem)                                                                                                   \
    X(QuitSubSystem)                                                                                                   \
    X(GetError)                                                                                                        \
    X(GetCurrentVideoDriver)                                                                                           \
    X(GetDisplayUsableBounds)                                                                                          \
    X(CreateWindow)                                                                                                    \
    X(DestroyWindow)                                                                                                   \
    X(GetWindowSize)                                                                                                   \
    X(GetWindowFlags)                                                                                                  \
    X(SetWindowTitle)                                                                                                  \
    X(GetWindowSurface)                                                                                                \
    X(UpdateWindowSurface)                                                                                             \
    X(UpdateWindowSurfaceRects)                                                                                        \
    X(ConvertPixels)                                                                                                   \
    X(FillRect)                                                                                                        \
    X(MapRGB)                                                                                                          \
    X(StartTextInput)                                                                                                  \
    X(StopTextInput)                                                                                                   \
    X(PollEvent)                                                                                                       \
    X(WaitEventTimeout)                                                                                                \
    X(FlushEvents)                                                                                                     \
    X(GetModState)                                                                                                     \
    X(SetWindowSize)                                                                                                   \
    X(SetWindowMinimumSize)                                                                                            \
    X(SetWindowPosition)                                                                                               \
    X(GetWindowPosition)                                                                                               \
    X(GetWindowBordersSize)                                                                                            \
    X(WarpMouseInWindow)                                                                                               \
    X(SetClipboardText)                                                                                                \
    X(GetClipboardText)                                                                                                \
    X(free)

struct HostSdlApi {
#define HOST_SDL_MEMBER(name) decltype(&::SDL_##name) name;
    HOST_SDL_FUNCTIONS(HOST_SDL_MEMBER)
#undef HOST_SDL_MEMBER
};

// The SDL2 library of the system (its run-time name, libSDL2-2.0.so.0),
// loaded at the first call and kept for the run. Null when it cannot be
// loaded or lacks one of the functions; why then holds the reason (why may
// be null). Every later call gives the same answer without trying again.
const HostSdlApi *Host_Sdl_Api(char *why, size_t size);
