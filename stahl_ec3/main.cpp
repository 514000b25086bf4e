// stahl_ec3: design of steel beam connections to EN 1993-1-8.
// The host starts the program in the project folder with the component code,
// icon, file and position numbers and an optional "-refresh".
#include <cstdio>
#include <cstring>
#include <xmmintrin.h>
#include <pmmintrin.h>

#include "host/hostmsg.h"
#include "host/hostwin.h"

int main(int argc, char **argv)
{
    // Denormals are flushed to zero for the whole run.
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);

    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    int refresh = 0;
    for (int i = 5; i < argc; i++)
        if (!strcmp(argv[i], "-refresh"))
            refresh = 1;
    Host_Set_Refresh_Mode(refresh);
    // An interactive run shows the screen in a window when a display is
    // there (Init_Grafik_Mode opens it); a refresh run never does.
    Host_Window_Enable(!refresh);
    return 0;
}
