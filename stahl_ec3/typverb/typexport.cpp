// Export file for the sibling hinged-connection program.
#include "stahl_ec3/typverb/typexport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "nad/nadset.h"
#include "stahl_ec3/gelenkanschl/gelenkio.h"
#include "stahl_ec3/typverb/typconv.h"
#include "vyrlib/vyrfile.h"

// The export record: lives for the run, initialised again by each export.
static GelenkanschlRecord export_record;

void Reset_Typverb_Export_State(void)
{
    Free_Gelenkanschl(&export_record);
    std::memset(&export_record, 0, sizeof export_record);
}

IoResult Export_Typverb(FILE *file, TypverbRecord *record)
{
    if (!file || !record)
        return IO_FAILED;
    // A missing profile or a refused data check does not stop the export: the
    // receiving program shows what is wrong and lets the user mend it.
    (void)Convert_Typverb_To_Gelenkanschl(record, &export_record);
    if (record->loads.mode == GELENKLASTEN_MODE_NO_LOADS)
        export_record.check_loads = 0;
    else
        Copy_Gelenklasten(&record->loads, &export_record.loads);
    return Write_Gelenkanschl(file, &export_record);
}

int Get_Typverb_Export_Path(char *buf, int size)
{
    if (!buf || size < 1)
        return 0;
    buf[0] = '\0';
    // The project folder is the run's current folder, as for the input file;
    // the name is made whole so that the box can say where the file went.
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    int n = error ? std::snprintf(buf, (size_t)size, "%s", "7K-ORSEL#export.dat")
                  : std::snprintf(buf, (size_t)size, "%s/7K-ORSEL#export.dat", folder.c_str());
    if (n < 0 || n >= size) {
        buf[0] = '\0';
        return 0;
    }
    return 1;
}

int Write_Typverb_Export_File(TypverbRecord *record)
{
    char path[FILE_NAME_MAX + 1];
    if (!Get_Typverb_Export_Path(path, sizeof path))
        return TYPVERB_EXPORT_NO_PATH;
    FileReplace replace;
    FILE *f = Replace_File_Open(&replace, path);
    if (!f)
        return TYPVERB_EXPORT_NO_FILE;
    int ok = Export_Typverb(f, record) == IO_OK;
    if (ok)
        Write_NAD_Selection(f); // a failed write shows in the stream's error state
    return Replace_File_Commit(&replace, ok) == WRITE_OK ? TYPVERB_EXPORT_OK : TYPVERB_EXPORT_WRITE_FAILED;
}

int Export_Typverb_With_Message(TypverbRecord *record)
{
    int result = Write_Typverb_Export_File(record);
    // Every box of the export under the name of its button.
    Set_Message_Title("Daten exportieren");
    switch (result) {
    case TYPVERB_EXPORT_OK: {
        // Where the file went, as the file system names it.
        char path[FILE_NAME_MAX + 1], native[FILE_NAME_MAX + 1];
        if (!Get_Typverb_Export_Path(path, sizeof path) || Host_Resolve_Path(path, native, sizeof native) != 1)
            std::snprintf(native, sizeof native, "%s", path);
        PrintMessage("Die Daten wurden exportiert.\nDatei: %s", native);
        break;
    }
    case TYPVERB_EXPORT_NO_PATH: PrintMessage("%s", "Die Daten können nicht exportiert werden!"); break;
    case TYPVERB_EXPORT_NO_FILE:
        PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!");
        break;
    default: PrintMessage("%s", "Fehler beim Schreiben\nDie Daten können nicht exportiert werden!"); break;
    }
    return result;
}
