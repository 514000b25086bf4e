// Finding a section of a national-annex set file, and the module's two
// switches.
#include "nad/nadsect.h"

#include <cstring>

#include "nad/nadio.h"

// Scans a set file line by line for a title and either leaves the stream behind it or puts it
// back; of the two switches kept here, only nad_verbose affects the scan.
int nad_verbose = 0;

static int norm_name_variant = 1;

void Set_Norm_Name_Variant(int variant) { norm_name_variant = variant; }

int Get_Norm_Name_Variant(void) { return norm_name_variant; }

void Reset_NAD_Section_State(void)
{
    nad_verbose = 0;
    norm_name_variant = 1;
}

int Find_NAD_Section(FILE *f, const char *title, const char *stop_keyword, int *version)
{
    if (!f || !title)
        return NAD_SECTION_EOF;
    // On a stream that cannot seek this is -1, and the rewinds below are skipped.
    long start = std::ftell(f);
    size_t title_len = std::strlen(title);
    size_t stop_len = stop_keyword ? std::strlen(stop_keyword) : 0;
    char line[300];
    while (Nad_Read_Line(f, line, sizeof line)) {
        if (std::strncmp(line, title, title_len) == 0) {
            int v;
            // Without a number after the title, *version keeps the caller's value.
            if (version && Nad_Parse_Int(line + title_len, &v))
                *version = v;
            return NAD_SECTION_FOUND;
        }
        // The length check matters: strncmp over zero characters matches every line, so an empty
        // keyword would stop the search at once.
        if (stop_len && std::strncmp(line, stop_keyword, stop_len) == 0) {
            if (start >= 0)
                std::fseek(f, start, SEEK_SET);
            return NAD_SECTION_STOPPED;
        }
        if (nad_verbose && line[0] != '\0')
            std::printf("***** Spooling *****: %s\n", line);
    }
    // A successful seek also clears the end-of-file state, so the caller can search again for
    // another title.
    if (start >= 0)
        std::fseek(f, start, SEEK_SET);
    return NAD_SECTION_EOF;
}
