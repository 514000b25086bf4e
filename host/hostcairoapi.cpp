// Loads cairo and fontconfig at their first use and fills the table the
// host's drawing code calls them through.
#include "host/hostcairoapi.h"
#include "host/hosttext.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

static const char CAIRO_LIBRARY[] = "libcairo.so.2";
static const char FC_LIBRARY[] = "libfontconfig.so.1";

// Zeroed until load_libraries fills it, and only partly filled when a function is missing, so
// Host_Cairo hands it out only once Host_Cairo_Missing has answered null.
static HostCairoApi api;
static char load_error[300]; // empty once both are loaded
static void (*library_stop)(const char *reason) = nullptr;

// Notes why the load failed; false.
static bool failed(const char *what, const char *library)
{
    // A long reason is cut to 299 characters plus the terminator. The constant false lets the load
    // macros return this call directly.
    std::snprintf(load_error, sizeof load_error, "%s ließ sich nicht laden (%s)", library, what);
    return false;
}

static void *open_library(const char *library)
{
    // Kept open for the run: surfaces and fonts live until the process ends.
    void *lib = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        // dlerror clears its message once read, so it is asked a single time and the pointer kept
        // for the test and the text.
        const char *e = dlerror();
        (void)failed(e ? e : "nicht gefunden", library);
    }
    return lib;
}

static bool load_libraries(void)
{
    void *cairo = open_library(CAIRO_LIBRARY);
    if (!cairo)
        return false;
// For arc this looks up "cairo_arc" and stores it in api.arc with the type the cairo header
// declares. The first name not found ends load_libraries with its reason noted.
#define HOST_CAIRO_LOAD(name)                                                                                          \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(cairo, "cairo_" #name));                                     \
    if (!api.name)                                                                                                     \
        return failed("cairo_" #name " fehlt", CAIRO_LIBRARY);
    HOST_CAIRO_FUNCTIONS(HOST_CAIRO_LOAD)
#undef HOST_CAIRO_LOAD
    void *fc = open_library(FC_LIBRARY);
    if (!fc)
        return false;
// The fontconfig names already carry their prefix, so the table member and the looked-up symbol
// are spelled alike.
#define HOST_FC_LOAD(name)                                                                                             \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(fc, #name));                                                 \
    if (!api.name)                                                                                                     \
        return failed(#name " fehlt", FC_LIBRARY);
    HOST_FC_FUNCTIONS(HOST_FC_LOAD)
#undef HOST_FC_LOAD
    return true;
}

const char *Host_Cairo_Missing(void)
{
    static std::once_flag once;
    // Threads that arrive during the first load wait for it. A failed load counts as done too: it
    // is not tried again, and later calls answer the same reason.
    std::call_once(once, [] {
        if (load_libraries())
            load_error[0] = 0;
    });
    return load_error[0] ? load_error : nullptr;
}

void Host_Set_Library_Stop(void (*stop)(const char *reason)) { library_stop = stop; }

const HostCairoApi &Host_Cairo(void)
{
    if (const char *missing = Host_Cairo_Missing()) {
        // Should the stop return after all, control falls through to the message and the exit, so
        // no caller gets an incomplete table.
        if (library_stop)
            library_stop(missing);
        char utf8[2 * sizeof load_error];
        (void)Host_CP850_To_UTF8(missing, -1, utf8, (int)sizeof utf8);
        std::fprintf(stderr, "stahl_ec3: %s: nothing can be drawn, measured or printed to PDF\n", utf8);
        std::exit(70);
    }
    return api;
}

bool Host_Font_Match(const char *pattern, const char *property, std::string *value)
{
    const HostCairoApi &fc = Host_Cairo();
    FcPattern *pat = fc.FcNameParse((const FcChar8 *)pattern);
    if (!pat)
        return false;
    // Both substitutions must come before FcFontMatch: the configuration's rules first, then
    // defaults for what the pattern still leaves open.
    fc.FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    fc.FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern *match = fc.FcFontMatch(nullptr, pat, &res);
    FcChar8 *got = nullptr;
    // The string belongs to the match, so it is copied into value before the match is destroyed
    // below.
    if (match && fc.FcPatternGetString(match, property, 0, &got) == FcResultMatch && got)
        *value = (const char *)got;
    else
        value->clear();
    if (match)
        fc.FcPatternDestroy(match);
    fc.FcPatternDestroy(pat);
    return true;
}
