// Stdio function table, project-file door and quoted-string routines.
#include "vyrlib/vyrstdio.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostfile.h"
#include "host/hostfmt.h"

namespace {

// Unsigned, because fgetc hands bytes back as 0 to 255: in a signed char 174 would be -82 and
// match no byte read.
const unsigned char QUOTE_OPEN = 174;  // «
const unsigned char QUOTE_CLOSE = 175; // »

// The wrappers pass their arguments to the C library unchanged; in the table only the fopen and
// fprintf entries lead to routines with rules of their own.
int Fclose_Fct(FILE *fp) { return fclose(fp); }
size_t Fread_Fct(void *buf, size_t size, size_t n, FILE *fp) { return fread(buf, size, n, fp); }
size_t Fwrite_Fct(const void *buf, size_t size, size_t n, FILE *fp) { return fwrite(buf, size, n, fp); }
int Ferror_Fct(FILE *fp) { return ferror(fp); }
int Fscanf_Fct(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vfscanf(fp, format, ap);
    va_end(ap);
    return n;
}
int Fseek_Fct(FILE *fp, long offset, int whence) { return fseek(fp, offset, whence); }
long Ftell_Fct(FILE *fp) { return ftell(fp); }
int Fsetpos_Fct(FILE *fp, const fpos_t *pos) { return fsetpos(fp, pos); }
int Fgetpos_Fct(FILE *fp, fpos_t *pos) { return fgetpos(fp, pos); }
char *Fgets_Fct(char *buf, int n, FILE *fp) { return fgets(buf, n, fp); }
int Fgetc_Fct(FILE *fp) { return fgetc(fp); }
int Fputs_Fct(const char *text, FILE *fp) { return fputs(text, fp); }
int Fputc_Fct(int c, FILE *fp) { return fputc(c, fp); }
int Ungetc_Fct(int c, FILE *fp) { return ungetc(c, fp); }
int Sscanf_Fct(const char *text, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsscanf(text, format, ap);
    va_end(ap);
    return n;
}
int Sprintf_Fct(char *buf, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsprintf(buf, format, ap);
    va_end(ap);
    return n;
}

// Constant for the whole run; the host keeps a pointer to it.
StdioFctTable g_table = {
    18,          Stdio_Fopen, Fclose_Fct, Fread_Fct,  Fwrite_Fct, Ferror_Fct, Fscanf_Fct,
    Stdio_Fprintf, Fseek_Fct, Ftell_Fct,  Fsetpos_Fct, Fgetpos_Fct, Fgets_Fct, Fgetc_Fct,
    Fputs_Fct,   Fputc_Fct,   Ungetc_Fct, Sscanf_Fct, Sprintf_Fct,
};

// A carriage return is no blank here, though isspace counts it as one.
int Is_Blank_Byte(int c)
{
    return c == '\t' || c == '\n' || c == ' ';
}

} // namespace

const StdioFctTable *Get_Stdio_Table(void)
{
    return &g_table;
}

void Register_Stdio_Table(void)
{
    VYRSetStdioFctPtr(&g_table);
    Host_Declare_Plain_Fprintf(Stdio_Fprintf); // its "%.*s" is Host_Vfprintf's: the bytes as they stand
}

void Init_Host_Interface(void)
{
    Register_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

int Stdio_Resolve_Path(const char *name, char *out, size_t size)
{
    if (!name || !out || size == 0)
        return -1;
    // The terminating zero counts too: a name of 9 bytes needs a size of 10. The upper limit keeps
    // the cast to int below from changing the value.
    if (strlen(name) + 1 > size || size > INT_MAX) {
        out[0] = '\0';
        return -1;
    }
    return Host_Resolve_Path(name, out, (int)size);
}

FILE *Stdio_Fopen(const char *name, const char *mode)
{
    if (!name || !mode)
        return nullptr;
    char path[PATH_MAX];
    // Only a negative result stops the open. A 0, for a file that does not exist yet, must go on
    // to fopen, or a mode such as "w" could create nothing.
    if (Stdio_Resolve_Path(name, path, sizeof path) < 0) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return fopen(path, mode);
}

int Stdio_Vfprintf(FILE *fp, const char *format, va_list ap)
{
    return Host_Vfprintf(fp, format, ap);
}

int Stdio_Fprintf(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = Stdio_Vfprintf(fp, format, ap);
    va_end(ap);
    return n;
}

// The byte returned is consumed, not pushed back, so a caller that finds the wrong one cannot read
// it again from the stream. The file must not be null.
int Skip_Stream_Blanks(FILE *fp)
{
    int c;
    do {
        c = fgetc(fp);
    } while (c != EOF && Is_Blank_Byte(c));
    return c == EOF ? -1 : c;
}

int Read_Quoted_String(FILE *fp, char buf[100])
{
    if (!buf)
        return 0;
    buf[0] = '\0';
    if (!fp)
        return 0;
    int c = Skip_Stream_Blanks(fp);
    if (c != QUOTE_OPEN)
        return 0;
    // A text of 99 bytes meets its closing quote at i = 99 and is kept whole. Of a longer one 100
    // bytes are read, the last gives way to the zero, and the stream stays inside the text.
    for (int i = 0; i < 100; ++i) {
        c = fgetc(fp);
        if (c == EOF || c == QUOTE_CLOSE) {
            buf[i] = '\0';
            return i;
        }
        buf[i] = (char)c;
    }
    buf[99] = '\0';
    return 99;
}

IoResult Write_Quoted_String(FILE *fp, const char *text)
{
    if (!fp)
        return IO_FAILED;
    int n = g_table.fct_fprintf(fp, "«%s»", text ? text : "");
    // Even a null text writes its two quotes, so a count of 0 is a failure as well.
    return Io_Fail_If(n <= 0);
}

int Read_Delimited_String(FILE *fp, char *buf, int size, int open_char, int close_char)
{
    if (!fp || !buf || size <= 0)
        return -1;
    buf[0] = '\0';
    char first;
    // The blank in the format skips all white space, carriage returns included. Both sides are
    // cast so that a delimiter passed as a negative char still equals its byte.
    if (fscanf(fp, " %c", &first) != 1 || (unsigned char)first != (unsigned char)open_char)
        return 0;
    int kept = 0;
    for (;;) {
        int c = fgetc(fp);
        if (c == EOF || (unsigned char)c == (unsigned char)close_char)
            break;
        // Bytes beyond the buffer are read but dropped, so the stream ends up behind the closing
        // character: with size 4, (abcdef) leaves "abc" and returns 3.
        if (kept < size - 1)
            buf[kept++] = (char)c;
    }
    buf[kept] = '\0';
    return kept;
}

IoResult Write_Delimited_String(FILE *fp, const char *text, int open_char, int close_char)
{
    if (!fp)
        return IO_FAILED;
    int n = g_table.fct_fprintf(fp, "%c%s%c", open_char, text ? text : "", close_char);
    return Io_Fail_If(n <= 0);
}

// Bit 1 trims the front and bit 2 the end, the end first: with flags 3, "  ab " shrinks from 5 to
// 4 bytes, then moves down by 2 and returns 2.
int Trim_String(char *text, int flags)
{
    if (!text || !*text)
        return 0;
    size_t len = strlen(text);
    if (flags & 2) {
        while (len > 0 && isspace((unsigned char)text[len - 1]))
            text[--len] = '\0';
    }
    if (flags & 1) {
        size_t lead = 0;
        while (lead < len && isspace((unsigned char)text[lead]))
            ++lead;
        if (lead == len) {
            text[0] = '\0';
            return 0;
        }
        if (lead > 0) {
            // The ranges overlap, hence memmove; the extra byte is the terminating zero.
            memmove(text, text + lead, len - lead + 1);
            len -= lead;
        }
    }
    return (int)len;
}

int Copy_Trimmed_String(const char *src, char *buf, int size, int flags)
{
    if (!buf || size <= 0)
        return 0;
    size_t n = 0;
    if (src) {
        // The text is cut before it is trimmed, so leading blanks use up room: "  abcd" with size
        // 5 and flags 1 gives "ab".
        while (n < (size_t)size - 1 && src[n])
            ++n;
        memcpy(buf, src, n);
    }
    buf[n] = '\0';
    int len = Trim_String(buf, flags & 3);
    // Bit 4 fills up with blanks to size - 1, which is then also the length returned.
    if (flags & 4) {
        while (len < size - 1)
            buf[len++] = ' ';
        buf[len] = '\0';
    }
    return len;
}

int Skip_Rest_Of_Line(FILE *fp)
{
    if (!fp)
        return -1;
    // At an empty rest the scan matches nothing and gives 0, not EOF, so the line end is still
    // taken below.
    if (fscanf(fp, "%*[^\n]") == EOF)
        return -1;
    int c = fgetc(fp);
    return c == EOF ? -1 : c;
}

long Get_Stream_Bytes_Left(FILE *fp)
{
    if (!fp)
        return -1;
    const long here = ftell(fp);
    if (here < 0 || fseek(fp, 0, SEEK_END) != 0)
        return -1;
    const long end = ftell(fp);
    // The seek back comes first in the condition, so the position is restored even when the second
    // ftell failed; its -1 is then below here and refused.
    if (fseek(fp, here, SEEK_SET) != 0 || end < here)
        return -1;
    return end - here;
}

int Find_Keyword_Line(FILE *fp, const char *keyword, int from_start)
{
    if (!fp || !keyword || !*keyword)
        return 0;
    size_t n = strlen(keyword);
    if (n > 100)
        n = 100;
    if (from_start)
        rewind(fp);
    char piece[101];
    while (fgets(piece, (int)n + 1, fp)) {
        size_t got = strlen(piece);
        // A shorter piece ended at its own line end or at the end of the file, so nothing is left
        // to skip.
        if (got != n)
            continue;
        // A piece that already holds the line's end must not swallow the next line.
        if (piece[got - 1] != '\n')
            Skip_Rest_Of_Line(fp);
        // The rest of the line is already gone here: after a match the stream stands at the next
        // line, and values behind the keyword can no longer be read.
        if (memcmp(piece, keyword, n) == 0)
            return 1;
    }
    return 0;
}

int Read_Whole_Line(FILE *fp, char *buf, int size)
{
    if (!buf || size < 2)
        return -1;
    buf[0] = '\0';
    if (!fp || !fgets(buf, size, fp))
        return 0;
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] == '\n')
        return 1;
    // One byte more decides: with size 5, "abcd" and its line end fit, while "abcde" is too long.
    int c = fgetc(fp);
    if (c == EOF || c == '\n')
        return 1;   // the last line without its end, or a line that just fits
    Skip_Rest_Of_Line(fp);
    return -1;
}

int Read_Line(FILE *fp, char *buf, int size)
{
    if (!buf || size <= 0)
        return -1;
    buf[0] = '\0';
    if (!fp)
        return 1;
    int n = 0;
    // One byte holds just the zero, so the line is skipped unread and the result is 1, as for an
    // empty line or the end of the file.
    bool full = size == 1;
    while (!full) {
        int c = fgetc(fp);
        if (c == EOF || c == '\n')
            break;
        buf[n++] = (char)c;
        if (n == size - 1)
            full = true;
    }
    // Also needed when the line fits exactly: with size 4, "abc" fills the buffer before its line
    // end is read, and the next call would otherwise return an empty line.
    if (full)
        Skip_Rest_Of_Line(fp);
    buf[n] = '\0';
    return n + 1;
}
