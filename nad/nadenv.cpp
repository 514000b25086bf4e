#include "nad/nadenv.h"

#include <cstdlib>

// Reads the process environment directly until the host's environment service
// is available; to be replaced by a call of VYRGetEnv.
const char *Nad_Get_Env(const char *name)
{
    const char *value = name ? std::getenv(name) : nullptr;
    return value && *value ? value : nullptr;
}
