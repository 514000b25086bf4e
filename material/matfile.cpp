// Field readers of the material library's file blocks.
#include "material/matfile.h"

#include "vyrlib/filever.h"

#include <cctype>
#include <cmath>

int Read_Block_Version(FILE *f, int program_version, int *version)
{
    if (!Read_Int(f, version))
        return 0;
    return Check_File_Version(*version, program_version, 0) ? 1 : 0;
}

int Read_Int(FILE *f, int *value)
{
    return std::fscanf(f, "%d", value) == 1;
}

int Read_Double(FILE *f, double *value)
{
    double v;
    if (std::fscanf(f, "%lf", &v) != 1 || !std::isfinite(v))
        return 0;
    *value = v;
    return 1;
}

int Read_Token(FILE *f, char *buf, int size)
{
    if (size < 2)
        return 0;
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && std::isspace(c));
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n >= size - 1)
            return 0;
        buf[n++] = static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    buf[n] = '\0';
    return n > 0;
}
