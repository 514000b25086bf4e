// Small stream helpers shared by the tests of this folder.
#pragma once
#include <cstdio>
#include <string>

// A temporary stream holding the bytes, positioned at its start.
inline FILE *Stream_Of(const std::string &bytes)
{
    FILE *fp = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), fp);
    rewind(fp);
    return fp;
}

// The whole stream from its start; the stream is left at its start.
inline std::string Contents(FILE *fp)
{
    rewind(fp);
    std::string s;
    int c;
    while ((c = fgetc(fp)) != EOF)
        s += (char)c;
    rewind(fp);
    return s;
}

// The rest of the stream from its current position.
inline std::string Rest_Of(FILE *fp)
{
    std::string s;
    int c;
    while ((c = fgetc(fp)) != EOF)
        s += (char)c;
    return s;
}
