// Field readers of the material library's file blocks.
#include "material/matfile.h"

#include "vyrlib/filever.h"

#include <cctype>
#include <cmath>

ReadResult Read_Block_Version(FILE *f, int program_version, int *version)
{
    if (!Read_Int(f, version))
        return READ_FAILED;
    return Read_Ok_If(Check_File_Version(*version, program_version, FILE_VERSION_INPUT) == VERSION_ACCEPTED);
}

ReadResult Read_Int(FILE *f, int *value)
{
    return Read_Ok_If(std::fscanf(f, "%d", value) == 1);
}

ReadResult Read_Double(FILE *f, double *value)
{
    double v;
    if (std::fscanf(f, "%lf", &v) != 1 || !std::isfinite(v))
        return READ_FAILED;
    *value = v;
    return READ_OK;
}

ReadResult Read_Token(FILE *f, char *buf, int size)
{
    if (size < 2)
        return READ_FAILED;
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && std::isspace(c));
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        if (n >= size - 1)
            return READ_FAILED;
        buf[n++] = static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    buf[n] = '\0';
    return Read_Ok_If(n > 0);
}

ReadResult Read_Doubles(FILE *f, double *v, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (!Read_Double(f, &v[i]))
            return READ_FAILED;
    return READ_OK;
}

ReadResult Read_Count(FILE *f, int *count, int max)
{
    return Read_Int(f, count) && *count <= max ? READ_OK : READ_FAILED;
}
