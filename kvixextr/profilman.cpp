// Profile manager: database switch, installed tests, default and filter,
// starting the manager and reading the user's choice.
#include "kvixextr/profilman.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Keeps the database switch, the remembered results of two installation tests, and the default and
// filter texts for the profile manager. The checks compose a path from an environment variable,
// resolve it and test the resulting file; their answers stay in static variables until a reset.
// The two texts are heap copies owned here, replaced by their setters and released by the reset.
const char SRC[] = "profilman";

int database_switch;
int palvenor_installed = -1;
int orvanel_installed = -1;
char *default_name;
char *filter_text;
char result_buffer[104];

// Composes env + tail into out; 0 without the variable or when it does not fit.
int Compose_Env_Path(const char *var, const char *tail, char *out, size_t size)
{
    const char *dir = std::getenv(var);
    if (!dir)
        return 0;
    int n = std::snprintf(out, size, "%s%s", dir, tail);
    return n >= 0 && (size_t)n < size;
}

int File_Present(const char *var, const char *tail)
{
    char path[1024], resolved[1024];
    if (!Compose_Env_Path(var, tail, path, sizeof path))
        return 0;
    // The access test runs on the resolved path. A path that cannot be resolved counts as not
    // installed, so the result is 0 or 1 and never the -1 that marks an untested state.
    return Stdio_Resolve_Path(path, resolved, sizeof resolved) == 1 && access(resolved, F_OK) == 0;
}

void Replace_Text(char **slot, const char *text)
{
    // Freed before the copy is made, so text must not be part of the old string.
    Free_Block(SRC, __LINE__, "profile manager text", *slot);
    *slot = text ? Strdup_Block(SRC, __LINE__, "profile manager text", text) : nullptr;
}

} // namespace

void Enable_Profile_Manager(void)
{
    database_switch = 1;
}

int Check_Palvenor_Installed(void)
{
    palvenor_installed = File_Present("EXEC", "\\Palvenor.exe");
    return palvenor_installed;
}

int Check_Profile_Manager_Active(void)
{
    if (!database_switch)
        return 0;
    // Only the first query with the switch on tests the file.
    if (palvenor_installed < 0)
        Check_Palvenor_Installed();
    return palvenor_installed;
}

int Check_Orvanel_Installed(void)
{
    if (orvanel_installed < 0)
        orvanel_installed = File_Present("EXEC", "\\7K-Vano\\Orvanel.exe");
    return orvanel_installed;
}

void Set_Profile_Manager_Default(const char *name)
{
    Replace_Text(&default_name, name);
    // The test of c covers a cleared default, where there is no text to walk through.
    for (char *c = default_name; c && *c; c++)
        if (*c == ' ')
            *c = '~';
}

void Set_Profile_Manager_Filter(const char *text)
{
    Replace_Text(&filter_text, text);
}

void Reset_Profile_Manager_State(void)
{
    database_switch = 0;
    palvenor_installed = -1;
    orvanel_installed = -1;
    Replace_Text(&default_name, nullptr);
    Replace_Text(&filter_text, nullptr);
    result_buffer[0] = 0;
}
