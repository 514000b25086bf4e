// stahl_ec3: design of steel beam connections to EN 1993-1-8.
// The host starts the program in the project folder with the component code,
// icon, file and position numbers and an optional "-refresh"; the exit codes
// are listed in stahl_ec3/startup.h.
#include <xmmintrin.h>
#include <pmmintrin.h>

#include "stahl_ec3/startup.h"

int main(int argc, char **argv)
{
    // Denormals are flushed to zero for the whole run.
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
    return Run_Stahl_Ec3(argc, argv);
}
