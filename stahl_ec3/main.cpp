// stahl_ec3: design of steel beam connections to EN 1993-1-8.
// The host starts the program in the project folder with the component code,
// icon, file and position numbers and an optional "-refresh"; the exit codes
// are listed in stahl_ec3/startup.h.
#include "host/hostnum.h"
#include "stahl_ec3/startup.h"

int main(int argc, char **argv)
{
    // Denormals are flushed to zero for the whole run.
    Host_Flush_Subnormals(true);
    return Run_Stahl_Ec3(argc, argv);
}
