// Loads SDL2 when the first window opens and fills the table the window
// code calls it through.
#include "host/hostsdlapi.h"

#include <cstdio>
#include <dlfcn.h>
#include <mutex>

static const char SDL_LIBRARY[] = "libSDL2-2.0.so.0";

static HostSdlApi api;
static const HostSdlApi *loaded = nullptr;
static char load_error[200];

static void load(void)
{
    // Kept open for the run: SDL's video stays up until the process ends.
    void *lib = dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char *e = dlerror();
        std::snprintf(load_error, sizeof load_error, "SDL2 not loaded: %s", e ? e : SDL_LIBRARY);
        return;
    }
#define HOST_SDL_LOAD(name)                                                                                            \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(lib, "SDL_" #name));                                         \
    if (!api.name) {                                                                                                   \
        std::snprintf(load_error, sizeof load_error, "SDL2 (%s) lacks SDL_%s", SDL_LIBRARY, #name);                    \
        return;                                                                                                        \
    }
    HOST_SDL_FUNCTIONS(HOST_SDL_LOAD)
#undef HOST_SDL_LOAD
    loaded = &api;
}

const HostSdlApi *Host_Sdl_Api(char *why, size_t size)
{
    static std::once_flag once;
    std::call_once(once, load);
    if (!loaded && why && size > 0)
        std::snprintf(why, size, "%s", load_error);
    return loaded;
}
