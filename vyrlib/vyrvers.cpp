// Version text of a product folder.
#include "vyrlib/vyrvers.h"

#include "vyrlib/vyrstdio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Builds the version text from a file's first line, then lets marks in later lines patch its last
// two characters. The result lives in this one buffer, so a later successful call overwrites it.
static char Version[256];

static void cut_line_end(char *line)
{
    size_t n = strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        line[--n] = '\0';
}

const char *Read_Version_File(const char *folder)
{
    const char *exec = getenv("EXEC");
    if (!exec || !folder)
        return nullptr;
    char path[1024];
    // snprintf returns the length needed, so a path that would be cut is refused.
    if (snprintf(path, sizeof path, "%s\\%s\\VERSION", exec, folder) >= (int)sizeof path)
        return nullptr;
    FILE *f = Stdio_Fopen(path, "r");
    if (!f)
        return nullptr;
    if (!fgets(Version, sizeof Version, f)) {
        fclose(f);
        return nullptr;
    }
    cut_line_end(Version);
    char line[256];
    while (fgets(line, sizeof line, f)) {
        for (const char *p = strchr(line, '<'); p; p = strchr(p + 1, '<')) {
            size_t n = strlen(Version);
            bool two = p[1] && p[2] && p[1] != '\n' && p[1] != '\r' && p[2] != '\n' && p[2] != '\r';
            // "V5.10" and a later "<12" give "V5.12"; with several marks the last valid one wins,
            // and the length never changes.
            if (n >= 2 && two) {
                Version[n - 2] = p[1];
                Version[n - 1] = p[2];
            }
        }
    }
    fclose(f);
    return Version;
}
