// Environment of the national-annex module: the host's DATA, DRAM and EXEC.
#pragma once

// The value of an environment variable of the host, or null when it is not set.
const char *Nad_Get_Env(const char *name);
