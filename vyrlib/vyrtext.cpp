// Text services of the host-framework client.
#include "vyrlib/vyrtext.h"

#include <cstring>

#include "host/hostmsg.h"
#include "host/hoststream.h"
#include "host/px/hostpx.h"
#include "vyrlib/vyrstdio.h"

namespace {

const unsigned char QUOTE_OPEN = 174;
const unsigned char QUOTE_CLOSE = 175;
const int MAX_COPY = TEXT_SERVICE_BUFFER - 1;

// Windows-1252 and code page 850 codes of ä ö ü Ä Ö Ü ß.
const unsigned char ANSI_LETTERS[7] = {228, 246, 252, 196, 214, 220, 223};
const unsigned char OEM_LETTERS[7] = {132, 148, 129, 142, 153, 154, 225};
const char *const HTML_LETTERS[7] = {"&auml;", "&ouml;", "&uuml;", "&Auml;", "&Ouml;", "&Uuml;", "&szlig;"};

// Copy of at most 511 bytes with the seven letters mapped from one set to the other.
const char *Map_Letters(char *buf, const char *text, const unsigned char *from, const unsigned char *to)
{
    int n = 0;
    for (; text && text[n] && n < MAX_COPY; ++n) {
        unsigned char c = (unsigned char)text[n];
        for (int k = 0; k < 7; ++k) {
            if (c == from[k]) {
                c = to[k];
                break;
            }
        }
        buf[n] = (char)c;
    }
    buf[n] = '\0';
    return buf;
}

void Show_Lines(const char *line)
{
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

int Replace_Byte(char *text, char from, char to)
{
    if (!text)
        return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == from)
            text[n] = to;
    return n;
}

} // namespace

// The pieces of lines that fgets into a buffer of line_size bytes reads
// one by one (a line, or line_size - 1 bytes of a longer one) are passed
// over in the bytes of an input file read into memory (host/hoststream.h)
// while they do not start with the keyword: the stream then stands at the
// first piece that does, or at the end, and fgets reads on from there as it
// would have. Any other stream is read piece by piece.
static void pass_over_pieces(FILE *fp, const char *keyword, size_t n, size_t line_size)
{
    const char *p, *e;
    Host_Stream_Window(fp, &p, &e);
    const size_t most = line_size - 1;
    while (static_cast<size_t>(e - p) >= most) {
        const char *nl = static_cast<const char *>(memchr(p, '\n', most));
        const char *end = nl ? nl + 1 : p + most;
        if (static_cast<size_t>(end - p) >= n && memcmp(p, keyword, n) == 0)
            break;
        p = end;
    }
    Host_Stream_Take(fp, p);
}

int Find_Keyword_and_Int(const char *keyword, FILE *fp, int *out)
{
    if (!keyword || !fp)
        return 0;
    size_t n = strlen(keyword);
    rewind(fp);
    char line[511];
    for (;;) {
        pass_over_pieces(fp, keyword, n, sizeof line);
        if (!fgets(line, sizeof line, fp))
            break;
        size_t got = strlen(line);
        bool whole = got > 0 && line[got - 1] == '\n';
        if (strncmp(line, keyword, n) == 0) {
            int value;
            if (out && sscanf(line + n, "%d", &value) == 1)
                *out = value;
            // The file stands behind the line, also when it was long.
            if (!whole)
                Skip_Rest_Of_Line(fp);
            return 1;
        }
        // The rest of a long line is passed over in pieces of its own.
    }
    return 0;
}

int Read_Long_Quoted_String(FILE *fp, char *buf)
{
    if (!fp || !buf)
        return -1;
    buf[0] = '\0';
    int c = Skip_Blanks(fp);
    if (c != QUOTE_OPEN)
        return -1;
    int n = 0;
    while (n < 255) {
        c = fgetc(fp);
        if (c == EOF || c == QUOTE_CLOSE)
            break;
        buf[n++] = (char)c;
    }
    buf[n] = '\0';
    return n;
}

int Skip_Blanks(FILE *fp)
{
    return Skip_Stream_Blanks(fp);
}

char *Read_Line_No_Newline(char *buf, int size, FILE *fp)
{
    if (!buf || size <= 0 || !fp)
        return nullptr;
    if (!fgets(buf, size, fp))
        return nullptr;
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] == '\n')
        buf[n - 1] = '\0';
    return buf;
}

const char *Trim_Blanks(const char *text)
{
    static char buf[TEXT_SERVICE_BUFFER];
    buf[0] = '\0';
    if (!text)
        return buf;
    while (*text == ' ')
        ++text;
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    if (n > (size_t)MAX_COPY)
        n = MAX_COPY;
    memcpy(buf, text, n);
    buf[n] = '\0';
    return buf;
}

const char *Format_Padded_String(const char *text, int n)
{
    static char buf[TEXT_SERVICE_BUFFER];
    if (n < 0)
        n = 0;
    if (n > MAX_COPY)
        n = MAX_COPY;
    int i = 0;
    for (; text && text[i] && i < n; ++i)
        buf[i] = text[i];
    for (; i < n; ++i)
        buf[i] = ' ';
    buf[n] = '\0';
    return buf;
}

const char *Convert_Ansi_To_Oem(const char *text)
{
    static char buf[TEXT_SERVICE_BUFFER];
    return Map_Letters(buf, text, ANSI_LETTERS, OEM_LETTERS);
}

const char *Convert_Oem_To_Ansi(const char *text)
{
    static char buf[TEXT_SERVICE_BUFFER];
    return Map_Letters(buf, text, OEM_LETTERS, ANSI_LETTERS);
}

const char *Convert_Oem_To_Html(const char *text)
{
    static char buf[TEXT_SERVICE_BUFFER];
    size_t out = 0;
    for (; text && *text && out <= 503; ++text) {
        unsigned char c = (unsigned char)*text;
        const char *entity = nullptr;
        for (int k = 0; k < 7; ++k)
            if (c == OEM_LETTERS[k])
                entity = HTML_LETTERS[k];
        if (entity) {
            size_t len = strlen(entity);
            memcpy(buf + out, entity, len);
            out += len;
        } else {
            buf[out++] = (char)c;
        }
    }
    buf[out] = '\0';
    return buf;
}

const char *Replace_Apostrophes(const char *text)
{
    static char buf[TEXT_SERVICE_BUFFER];
    int n = 0;
    for (; text && text[n] && n < MAX_COPY; ++n)
        buf[n] = text[n] == '\'' ? '\xB4' : text[n];
    buf[n] = '\0';
    return buf;
}

int Blanks_To_Question_Marks(char *text)
{
    return Replace_Byte(text, ' ', '?');
}

int Question_Marks_To_Blanks(char *text)
{
    return Replace_Byte(text, '?', ' ');
}

int Length_Without_Trailing_Blanks(const char *text)
{
    if (!text)
        return 0;
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

int Get_Text_Prefix_Width(const char *text, int n)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, n, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

int Get_Text_Width(const char *text)
{
    return text ? Get_Text_Prefix_Width(text, -1) : 0;
}

int Get_Text_Width_In_Font(const char *text, int font)
{
    Pop_RFont(font);
    int width = Get_Text_Width(text);
    Push_RFont();
    return width;
}

int Check_File_Name(const char *name, int show)
{
    if (!name)
        return 0;
    if (!*name)
        return 1;
    if (!strcmp(name, ".") || !strcmp(name, "..")) {
        if (show)
            Show_Lines("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|")) {
        if (show)
            Show_Lines("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}
