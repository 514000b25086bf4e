// Name helpers for the text blocks of the data files.
#include "vyrlib/names.h"

#include <cctype>
#include <cstring>

// The flag records whether a character other than '~' was met: "A~B" becomes "A B" and gives 1,
// "~~" becomes two blanks and gives 0.
int Convert_Tilde_To_Blank(char *text)
{
    if (!text)
        return 0;
    int other = 0;
    for (char *p = text; *p; ++p) {
        if (*p == '~')
            *p = ' ';
        else
            other = 1;
    }
    return other;
}

int Convert_Blank_To_Tilde(char *text)
{
    if (!text)
        return 0;
    for (char *p = text; *p; ++p)
        if (*p == ' ')
            *p = '~';
    return 1;
}

int Trim_Both_Ends(char *text)
{
    if (!text || !*text)
        return 0;
    size_t n = strlen(text);
    // A text of blanks alone is emptied here, so the steps below find no lead and the result is
    // still 1.
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    size_t lead = 0;
    while (text[lead] == ' ')
        ++lead;
    // The extra 1 carries the terminator along with the text.
    if (lead)
        memmove(text, text + lead, n - lead + 1);
    return 1;
}

int Remove_Blanks(char *text)
{
    if (!text)
        return 0;
    char *to = text;
    for (const char *p = text; *p; ++p)
        if (*p != ' ')
            *to++ = *p;
    *to = '\0';
    return to != text;
}

int Pad_String(char *text, int width)
{
    if (!text || width < 1)
        return 0;
    size_t n = strlen(text);
    size_t end = (size_t)width - 1;
    for (; n < end; ++n)
        text[n] = ' ';
    // The buffer must hold width bytes: width 5 turns "ab" into "ab" plus two blanks and the
    // terminator.
    text[end] = '\0';
    return 1;
}

void Convert_To_Upper(char *text)
{
    if (!text)
        return;
    for (char *p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = (char)toupper((unsigned char)*p);
}

// One pass looks at each byte once, so a '~' just made from a blank is not encoded again.
void Encode_File_Word(char *text)
{
    if (!text)
        return;
    for (char *p = text; *p; ++p) {
        if (*p == '~')
            *p = (char)FILE_WORD_TILDE;
        else if (*p == ' ')
            *p = '~';
    }
}

void Decode_File_Word(char *text)
{
    if (!text)
        return;
    for (char *p = text; *p; ++p) {
        if (*p == '~')
            *p = ' ';
        else if (*p == (char)FILE_WORD_TILDE)
            *p = '~';
    }
}
