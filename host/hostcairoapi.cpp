// Loads cairo and fontconfig at their first use and fills the table the
// host's drawing code calls them through.
#include "host/hostcairoapi.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

static const char CAIRO_LIBRARY[] = "libcairo.so.2";
static const char FC_LIBRARY[] = "libfontconfig.so.1";

static HostCairoApi api;

[[noreturn]] static void fail(const char *what, const char *library)
{
    std::fprintf(stderr, "stahl_ec3: %s (%s): nothing can be drawn, measured or printed to PDF\n", what, library);
    std::exit(70);
}

static void *open_library(const char *library)
{
    // Kept open for the run: surfaces and fonts live until the process ends.
    void *lib = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        const char *e = dlerror();
        fail(e ? e : "not loaded", library);
    }
    return lib;
}

static void load(void)
{
    void *cairo = open_library(CAIRO_LIBRARY);
#define HOST_CAIRO_LOAD(name)                                                                                          \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(cairo, "cairo_" #name));                                     \
    if (!api.name)                                                                                                     \
        fail("lacks cairo_" #name, CAIRO_LIBRARY);
    HOST_CAIRO_FUNCTIONS(HOST_CAIRO_LOAD)
#undef HOST_CAIRO_LOAD
    void *fc = open_library(FC_LIBRARY);
#define HOST_FC_LOAD(name)                                                                                             \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(fc, #name));                                                 \
    if (!api.name)                                                                                                     \
        fail("lacks " #name, FC_LIBRARY);
    HOST_FC_FUNCTIONS(HOST_FC_LOAD)
#undef HOST_FC_LOAD
}

const HostCairoApi &Host_Cairo(void)
{
    static std::once_flag once;
    std::call_once(once, load);
    return api;
}

bool Host_Font_Match(const char *pattern, const char *property, std::string *value)
{
    const HostCairoApi &fc = Host_Cairo();
    FcPattern *pat = fc.FcNameParse((const FcChar8 *)pattern);
    if (!pat)
        return false;
    fc.FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    fc.FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern *match = fc.FcFontMatch(nullptr, pat, &res);
    FcChar8 *got = nullptr;
    if (match && fc.FcPatternGetString(match, property, 0, &got) == FcResultMatch && got)
        *value = (const char *)got;
    else
        value->clear();
    if (match)
        fc.FcPatternDestroy(match);
    fc.FcPatternDestroy(pat);
    return true;
}
