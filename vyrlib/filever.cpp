// Version check of the data blocks.
#include "vyrlib/filever.h"

#include "host/hostmsg.h"

// Equal numbers pass too: stored 4 is read by program 4 or 5, while stored 5 with program 4 is
// refused.
VersionResult Check_File_Version(int stored, int program, int kind)
{
    if (program >= stored)
        return VERSION_ACCEPTED;
    // Silent checks and refresh mode suppress just the message; the block is refused all the same.
    if (kind != FILE_VERSION_SILENT && !Host_Get_Refresh_Mode()) {
        if (kind == FILE_VERSION_INPUT)
            PrintMessage("%s", "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                               "Bitte aktualisieren Sie das Programm.");
        else
            PrintMessage("%s", "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                               "Bitte fordern Sie eine neue Programmversion an.");
    }
    return VERSION_REFUSED;
}
