// Text blocks (TXB).
#include "vyrlib/vyrtxb.h"

#include <cstring>

#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

// Writes a text as a byte count followed by framed lines, and rebuilds it from them in a block the
// caller releases with Free_Text. Newlines travel as byte 1 so that each chunk stays on one line.
// The count covers text bytes only, not frames, and tells the reader when to stop.
#define TXB_SRC "vyrlib/vyrtxb"

namespace {
const int CHUNK = 100;
const int MAX_CHUNKS = 100000;
} // namespace

void Write_TXB_Text(FILE *fp, const char *text)
{
    if (!fp)
        return;
    const StdioFctTable *io = Get_Stdio_Table();
    size_t n = text ? strlen(text) : 0;
    io->fct_fprintf(fp, "TXB%d\n", (int)n);
    char chunk[CHUNK + 3];
    // A text of 250 bytes gives "TXB250" and chunks of 100, 100 and 50; an empty one gives only
    // "TXB0", which Read_TXB_Text answers with null.
    for (size_t at = 0; at < n; at += CHUNK) {
        size_t len = n - at < (size_t)CHUNK ? n - at : (size_t)CHUNK;
        chunk[0] = (char)174;
        for (size_t i = 0; i < len; ++i)
            chunk[1 + i] = text[at + i] == '\n' ? '\x01' : text[at + i];
        chunk[1 + len] = (char)175;
        chunk[2 + len] = '\n';
        io->fct_fwrite(chunk, 1, len + 3, fp);
    }
}

char *Read_TXB_Text(FILE *fp)
{
    if (!fp)
        return nullptr;
    int c;
    do {
        c = fgetc(fp);
    } while (c == ' ' || c == '\n');
    if (c != 'T')
        return nullptr;
    int n = 0;
    if (fscanf(fp, "XB%d", &n) != 1 || n <= 0)
        return nullptr;
    char *text = static_cast<char *>(Alloc_Block(TXB_SRC, __LINE__, "null", (size_t)n + 1));
    if (!text)
        return nullptr;
    text[0] = '\0';
    size_t len = 0;
    int left = n;
    char chunk[256];
    for (int k = 0; k < MAX_CHUNKS && left > 0; ++k) {
        // A negative result ends the loop early, and the part read so far is still returned,
        // terminated.
        int got = Read_Long_Quoted_String(fp, chunk);
        if (got < 0)
            break;
        // The block holds n + 1 bytes, so this limit keeps the copy and its terminator inside it.
        if (got > left)
            got = left; // never more than announced
        for (int i = 0; i < got; ++i)
            text[len++] = chunk[i] == '\x01' ? '\n' : chunk[i];
        text[len] = '\0';
        left -= got;
    }
    return text;
}

char *Alloc_Text_Copy(const char *text, int n)
{
    if (n < 0)
        n = 0;
    char *copy = static_cast<char *>(Alloc_Zeroed_Block(TXB_SRC, __LINE__, "null", (size_t)n + 1, 1));
    if (!copy)
        return nullptr;
    if (!text) {
        // Without a source, a positive n yields a lone newline, and zero yields an empty string.
        if (n > 0)
            copy[0] = '\n';
        return copy;
    }
    // At most n bytes are examined, so a longer text is cut; the zeroed block supplies the
    // terminator.
    size_t len = strnlen(text, (size_t)n);
    memcpy(copy, text, len);
    return copy;
}

int Get_Text_Size(const char *text)
{
    return text ? (int)strlen(text) + 1 : 0;
}

void Free_Text(char *text)
{
    if (text)
        Free_Block(TXB_SRC, __LINE__, "null", text);
}
