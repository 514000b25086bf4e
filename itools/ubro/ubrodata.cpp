// Tools library: versioned text data files.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ubro/ubrodata.h"

#include "host/hostnum.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"
#include "itools/ubro/ubrosort.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Both files belong to the callers: the module keeps the pointers and never closes them.
// Begin_Data_Read replaces the reader and empties the version stack, so two files cannot be read
// in turns.
FILE *g_read_file = nullptr;
// The writer is independent of the reader and has no version stack, so one file can be read while
// another is written.
FILE *g_write_file = nullptr;
// The top entry decides which fields the readers expect. Entry 0 is the file's data version and is
// used while no record is pushed.
DataVersionStack g_stack = {};

const unsigned char BLANK_CODE = 0x8C;
// "!º$%&/()=?" in code page 850: the coded empty text.
const char EMPTY_MARKER[] = "\x21\xA7\x24\x25\x26\x2F\x28\x29\x3D\x3F";
// 10 bytes without the terminator. The longest escaped text thus takes 10 + 2 · 255 = 520 bytes,
// well within TOKEN_SIZE.
const size_t MARKER_LENGTH = sizeof EMPTY_MARKER - 1;
const char NEWER_MESSAGE[] = "Alte Programmversion -> kann Daten nicht lesen!";

// A token read from the file: the longest coded text (marker and 255 bytes in
// hexadecimal) and any number fit.
const int TOKEN_SIZE = 1024;

} // namespace

// Skips bytes up to 0x20 and comments up to the end of their line; the first
// other byte is pushed back. EOF when the file ends.
static int skip_blanks_and_comments(FILE *f)
{
    if (!f)
        return EOF;
    for (;;) {
        int c = getc(f);
        if (c == EOF)
            return EOF;
        // getc delivers bytes as 0 to 255, so 0x8C and other codes above 0x7F are not taken for
        // blanks, as a signed char would be.
        if (c <= 0x20)
            continue;
        if (c == '#') {
            do {
                c = getc(f);
            } while (c != EOF && c != '\n');
            if (c == EOF)
                return EOF;
            continue;
        }
        // The first byte of the field goes back, so the function can be called repeatedly before a
        // field without losing anything.
        ungetc(c, f);
        return c;
    }
}

// Reads one word (bytes above 0x20) into buf; the byte behind it stays in the
// file. 0 for an empty word (the end of the file) or a word that does not fit
// into size - 1 bytes.
static int read_token(FILE *f, char *buf, int size)
{
    int n = 0;
    for (;;) {
        int c = getc(f);
        if (c == EOF)
            break;
        if (c <= 0x20) {
            // The separator must stay in the file: Read_Data_Raw_Text counts on exactly one byte
            // between the length and the text.
            ungetc(c, f);
            break;
        }
        // The test stands before the store and keeps one byte for the terminator: with size 256 a
        // word may have 255 bytes. A longer word fails instead of being cut, which would leave its
        // rest to be read as the next field.
        if (n >= size - 1)
            return 0;
        buf[n++] = (char)c;
    }
    buf[n] = '\0';
    return n > 0;
}

// The whole token must be a number: "12.0" and "12a" fail because the conversion stops before the
// end, and a value outside int fails too. *v is set on success only.
static bool parse_int(const char *s, int *v)
{
    // std::from_chars accepts a minus sign but no plus sign.
    if (*s == '+')
        ++s;
    const char *end = s + std::strlen(s);
    int x = 0;
    auto r = std::from_chars(s, end, x, 10);
    if (r.ec != std::errc() || r.ptr != end)
        return false;
    *v = x;
    return true;
}

// Without a reader file the skip returns at once and the test behind it answers false, so callers
// need no check of their own. *v should be preset by the caller.
static bool read_double_token(double *v)
{
    char buf[TOKEN_SIZE];
    skip_blanks_and_comments(g_read_file);
    return g_read_file && read_token(g_read_file, buf, sizeof buf) && Parse_Finite_Double(buf, v);
}

static bool read_int_token(int *v)
{
    char buf[TOKEN_SIZE];
    skip_blanks_and_comments(g_read_file);
    return g_read_file && read_token(g_read_file, buf, sizeof buf) && parse_int(buf, v);
}

// Half away from zero, within the range of an int.
static int round_to_int(double x)
{
    // The negated comparisons also catch a NaN, which ends here as INT_MIN. Both limits keep the
    // result of lround within int; inside them 2.5 gives 3 and -2.5 gives -3.
    if (!(x > (double)INT_MIN - 0.5))
        return INT_MIN;
    if (!(x < (double)INT_MAX + 0.5))
        return INT_MAX;
    return (int)std::lround(x);
}

// Upper-case digits only, as write_coded_text produces them. A text with lower-case digits behind
// the marker is therefore no escaped form and stays as it is.
static int hex_value(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A text behind the marker that is a whole run of hexadecimal pairs is the
// escaped form; it is decoded in place. false when it is not one.
static bool decode_escaped(char *text)
{
    if (std::strncmp(text, EMPTY_MARKER, MARKER_LENGTH) != 0)
        return false;
    const char *hex = text + MARKER_LENGTH;
    size_t n = std::strlen(hex);
    if (n == 0 || n % 2 != 0)
        return false;
    // The whole run is checked before the first byte is changed, so a text that is not an escaped
    // form leaves here untouched.
    for (size_t i = 0; i < n; ++i)
        if (hex_value((unsigned char)hex[i]) < 0)
            return false;
    // Decoding in place works because the write position k stays behind the read position: each
    // pair yields one byte, and the pairs start 10 bytes into the text.
    size_t k = 0;
    for (size_t i = 0; i < n; i += 2)
        text[k++] = (char)(hex_value((unsigned char)hex[i]) * 16 + hex_value((unsigned char)hex[i + 1]));
    text[k] = '\0';
    return true;
}

// The order of the tests matters. The escaped form comes first and returns directly, so its bytes
// are not altered by the blank coding: the marker followed by "20" gives a text of one blank,
// whereas a lone 0x8C ends as the empty text.
int Decode_Data_Text(char *text)
{
    if (!text)
        return 0;
    if (decode_escaped(text))
        return (int)std::strlen(text);
    if (std::strcmp(text, EMPTY_MARKER) == 0) {
        text[0] = '\0';
        return 0;
    }
    for (char *p = text; *p; ++p)
        if ((unsigned char)*p == BLANK_CODE)
            *p = ' ';
    int len = (int)std::strlen(text);
    if (std::strcmp(text, " ") == 0)
        text[0] = '\0';
    return len;
}

// An empty text grows to one character here, so the buffer must hold at least 2 bytes. The result
// then is the single byte 0x8C, which Decode_Data_Text turns back into the empty text.
int Encode_Data_Text(char *text)
{
    if (!text)
        return 0;
    if (!text[0]) {
        text[0] = ' ';
        text[1] = '\0';
    }
    for (char *p = text; *p; ++p)
        if (*p == ' ')
            *p = (char)BLANK_CODE;
    return (int)std::strlen(text);
}

// Cuts a text that is too long and takes null as the empty text. The cut matters for defaults;
// read_coded_text refuses an over-long text before it calls this.
static void copy_bounded(char *dst, int size, const char *src)
{
    if (size <= 0)
        return;
    size_t n = src ? std::strlen(src) : 0;
    if (n > (size_t)size - 1)
        n = (size_t)size - 1;
    if (n)
        std::memcpy(dst, src, n);
    dst[n] = '\0';
}

// Reads a t field's token and decodes it into dst (size bytes).
static IoResult read_coded_text(char *dst, int size)
{
    char buf[TOKEN_SIZE];
    dst[0] = '\0';
    skip_blanks_and_comments(g_read_file);
    if (!g_read_file || !read_token(g_read_file, buf, sizeof buf))
        return IO_FAILED;
    // The length is tested after decoding, since the coded form can be more than twice as long as
    // the text it stands for.
    Decode_Data_Text(buf);
    if ((int)std::strlen(buf) > size - 1)
        return IO_FAILED;
    copy_bounded(dst, size, buf);
    return IO_OK;
}

// An exact comparison: a field since 1.2 is absent in a record of version 1.1 and present in one
// of 1.2.
static bool field_absent(double since)
{
    return since > g_stack.versions[g_stack.depth];
}

// Unlike field_absent this tolerates small differences: a version 0.004 below since rounds to 0
// and counts as present, one 0.1 below it does not.
static bool text_present(double since)
{
    return Round_To_Decimals(g_stack.versions[g_stack.depth] - since, 2) >= 0.0;
}

// --- reading ---

static DataVersionResult check_newer(double stored, double program)
{
    // A record of the same or an older version passes; its missing fields are then filled with
    // defaults by the field readers.
    if (stored > program) {
        (void)Output_Message_In_Mode(MSG_MODE_HOST, "%s", NEWER_MESSAGE); // the code tells the caller
        return DATA_VERSION_NEWER;
    }
    return DATA_VERSION_OK;
}

DataVersionResult Begin_Data_Read(FILE *f, double program_version)
{
    // File and stack are set before anything can fail, so after a failed start no version of the
    // previous file is left in force.
    g_read_file = f;
    g_stack.depth = 0;
    g_stack.versions[0] = 0.0;
    double v = 0.0;
    if (!f || !read_double_token(&v))
        return DATA_VERSION_FAILED;
    g_stack.versions[0] = v;
    // Tested before the comparison with the program version, which -1 would pass as an ordinary
    // old version.
    if (v == -1.0)
        return DATA_VERSION_UNSET;
    return check_newer(v, program_version);
}

// Each push needs a Pop_Data_Version once the record is done. The level also stays on the stack
// when the version cannot be read or is newer; with a full stack nothing is pushed. A caller that
// has to restore the stack can compare Get_Data_Version_Depth before and after.
DataVersionResult Push_Data_Version(double program_version)
{
    // Depth 19 is the last one allowed, which gives 19 nested records above the file's data
    // version.
    if (g_stack.depth + 1 >= DATA_VERSION_DEPTH)
        return DATA_VERSION_FAILED;
    skip_blanks_and_comments(g_read_file);
    g_stack.depth++;
    double v = 0.0;
    if (!read_double_token(&v))
        return DATA_VERSION_FAILED;
    g_stack.versions[g_stack.depth] = v;
    return check_newer(v, program_version);
}

IoResult Push_Known_Data_Version(double version)
{
    if (g_stack.depth + 1 >= DATA_VERSION_DEPTH)
        return IO_FAILED;
    g_stack.versions[++g_stack.depth] = version;
    return IO_OK;
}

void Pop_Data_Version(void)
{
    // Entry 0 is never removed, so a surplus pop leaves the file's data version in force.
    if (g_stack.depth > 0)
        g_stack.depth--;
}

double Get_Data_Version(void)
{
    return g_stack.versions[g_stack.depth];
}

// Replaces the top entry without touching the file; the fields read from then on are judged by the
// new value.
void Set_Data_Version(double v)
{
    g_stack.versions[g_stack.depth] = v;
}

int Get_Data_Version_Depth(void)
{
    return g_stack.depth;
}

IoResult Read_Data_Field_Sized(void *dst, int size, int type, double since, double def)
{
    if (!dst)
        return IO_FAILED;
    const bool text = type == 'c' || type == 's' || type == 't';
    if (text && size < 1)
        return IO_FAILED;
    if (type != 'c' && type != 'd' && type != 'i' && !text)
        return IO_FAILED;
    skip_blanks_and_comments(g_read_file);
    // An absent field consumes no token, because the next token belongs to the field behind it.
    // The blanks and comments already skipped do no harm, as the next reader would skip them as
    // well.
    if (field_absent(since)) {
        if (text)
            ((char *)dst)[0] = '\0';
        else if (type == 'd')
            *(double *)dst = def;
        else
            *(int *)dst = round_to_int(def);
        return IO_OK;
    }
    if (!g_read_file)
        return IO_FAILED;
    switch (type) {
    case 'c': {
        // Takes a single byte without looking for a separator; the skip above has already moved to
        // it.
        int c = getc(g_read_file);
        if (c == EOF)
            return IO_FAILED;
        *(char *)dst = (char)c;
        return IO_OK;
    }
    case 'd': {
        double v = 0.0;
        if (!read_double_token(&v))
            return IO_FAILED;
        *(double *)dst = v;
        return IO_OK;
    }
    case 'i': {
        int v = 0;
        if (!read_int_token(&v))
            return IO_FAILED;
        *(int *)dst = v;
        return IO_OK;
    }
    case 's':
        ((char *)dst)[0] = '\0';
        return Io_Fail_If(!read_token(g_read_file, (char *)dst, size));
    default:
        return read_coded_text((char *)dst, size);
    }
}

IoResult Read_Data_Field(void *dst, int type, double since, double def)
{
    return Read_Data_Field_Sized(dst, DATA_TEXT_SIZE, type, since, def);
}

IoResult Skip_Data_Field(int type, double since)
{
    // The scratch text is larger than the usual destination of 256 bytes, so a word too long for
    // Read_Data_Field can still be skipped. Numbers go to variables of their own type.
    char scratch[TOKEN_SIZE];
    double d = 0.0;
    int i = 0;
    void *dst = type == 'd' ? (void *)&d : type == 'i' ? (void *)&i : (void *)scratch;
    return Read_Data_Field_Sized(dst, sizeof scratch, type, since, 0.0);
}

IoResult Skip_Data_Field_Now(int type)
{
    // With the record's own version as since, the field counts as present, so a token is consumed.
    return Skip_Data_Field(type, g_stack.versions[g_stack.depth]);
}

IoResult Read_Data_Text_Sized(char *dst, int size, double since, const char *def)
{
    if (!dst || size < 1)
        return IO_FAILED;
    if (!text_present(since)) {
        // The default is cut to the destination, while a text from the file that does not fit
        // fails the read.
        copy_bounded(dst, size, def);
        return IO_OK;
    }
    return read_coded_text(dst, size);
}

IoResult Read_Data_Text(char *dst, double since, const char *def)
{
    return Read_Data_Text_Sized(dst, DATA_TEXT_SIZE, since, def);
}

IoResult Read_Data_Raw_Text(char **text, double since, const char *def)
{
    if (!text)
        return IO_FAILED;
    Free_Mem(text);
    if (!text_present(since)) {
        if (def) {
            *text = Alloc_String_Copy(def);
            return Io_Fail_If(!*text);
        }
        return IO_OK;
    }
    int len = 0;
    // The upper limit is checked before the block is allocated, so a damaged length cannot ask for
    // an arbitrary amount of memory.
    if (!read_int_token(&len) || len > DATA_RAW_TEXT_MAX)
        return IO_FAILED;
    if (len <= 0)
        return IO_OK;
    char *block = (char *)Realloc_Mem(nullptr, len + 1, 1);
    // The single getc drops the blank behind the length; then the bytes are taken by count, so
    // blanks, line ends and '#' inside the text survive. The text "a b" stands in the file as " 3
    // a b".
    if (getc(g_read_file) == EOF || std::fread(block, 1, (size_t)len, g_read_file) != (size_t)len) {
        Free_Mem(&block);
        return IO_FAILED;
    }
    block[len] = '\0';
    *text = block;
    return IO_OK;
}

int Read_Data_Int(IoResult *status)
{
    int v = 0;
    bool ok = read_int_token(&v);
    if (status)
        *status = Io_Fail_If(!ok);
    // The value 1 can also come from the file, so only the status tells a failed read from a
    // stored 1.
    return ok ? v : 1;
}

int Read_Data_Int_Since(double since, double def, IoResult *status)
{
    skip_blanks_and_comments(g_read_file);
    if (field_absent(since)) {
        if (status)
            *status = IO_OK;
        return round_to_int(def);
    }
    return Read_Data_Int(status);
}

FILE *Get_Data_Read_File(void)
{
    return g_read_file;
}

long Tell_Data_Read(void)
{
    return g_read_file ? std::ftell(g_read_file) : -1L;
}

// Moves the file position only. The version stack keeps its entries, so a caller that jumps to
// another record has to set the matching version itself.
int Seek_Data_Read(long offset)
{
    return g_read_file ? std::fseek(g_read_file, offset, SEEK_SET) : -1;
}

// --- writing ---

static IoResult write_text(const char *s)
{
    return Io_Fail_If(!g_write_file || std::fputs(s, g_write_file) < 0);
}

// A finite number with 6 decimals in the C locale: fixed as " %lf" writes it,
// or scientific as "%e" (one digit, an exponent of 2 digits or more).
static bool format_number(char *buf, size_t size, double v, std::chars_format form)
{
    if (!std::isfinite(v))
        return false;
    // One byte of the buffer is kept for the terminator, which to_chars does not write. The
    // largest double in fixed form needs 309 digits, a point and 6 decimals, so the 400 bytes of
    // the callers are enough.
    auto r = std::to_chars(buf, buf + size - 1, v, form, 6);
    if (r.ec != std::errc())
        return false;
    *r.ptr = '\0';
    return true;
}

static IoResult write_version_line(double v, const char *tail)
{
    char num[400];
    if (!format_number(num, sizeof num, v, std::chars_format::fixed))
        return IO_FAILED;
    // Chained with ||, a failed write counts as true and stops the rest. The tail is a comment and
    // must end with a newline, or the reader would skip the fields behind it as part of that
    // comment.
    if (write_text(" ") || write_text(num) || write_text(tail))
        return IO_FAILED;
    return IO_OK;
}

IoResult Begin_Data_Write(FILE *f, double data_version)
{
    g_write_file = f;
    return write_version_line(data_version, "  # Datenversionsnummer\n");
}

IoResult Write_Structure_Version(double version)
{
    return write_version_line(version, " # Strukturversionsnummer\n");
}

// Writes nothing, since a record has no end mark: the reader knows its end from the fields it
// expects.
void End_Structure_Write(void) {}

static IoResult write_token(const char *token)
{
    // The blanks on both sides keep neighbouring tokens apart and also let a comment follow
    // directly.
    if (write_text(" ") || write_text(token) || write_text(" "))
        return IO_FAILED;
    return IO_OK;
}

// A word the reader takes back as one token: not empty, no byte up to 0x20,
// no leading '#', within the length of a field.
static bool one_token(const char *s)
{
    size_t n = std::strlen(s);
    if (n == 0 || n > DATA_TEXT_MAX || s[0] == '#')
        return false;
    for (size_t i = 0; i < n; ++i)
        if ((unsigned char)s[i] <= 0x20)
            return false;
    return true;
}

// Whether the plain coding carries the text (at most 255 bytes, not empty).
static bool plain_codable(const char *t, size_t n)
{
    // A leading '#' would be skipped as a comment, and a single blank would come back as the empty
    // text.
    if (t[0] == '#' || (n == 1 && t[0] == ' '))
        return false;
    if (n >= MARKER_LENGTH && std::memcmp(t, EMPTY_MARKER, MARKER_LENGTH) == 0)
        return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = (unsigned char)t[i];
        // Blanks may pass, since they are coded as 0x8C; for that reason a genuine 0x8C may not,
        // as it would come back as a blank. Control bytes would end the token early.
        if (c == BLANK_CODE || c < 0x20)
            return false;
    }
    return true;
}

static IoResult write_coded_text(const char *text)
{
    static const char HEX[] = "0123456789ABCDEF";
    char buf[TOKEN_SIZE];
    size_t n = std::strlen(text);
    if (n > DATA_TEXT_MAX)
        n = DATA_TEXT_MAX;
    // An empty token cannot be read back, so the marker alone stands for the empty text.
    if (n == 0)
        return write_token(EMPTY_MARKER);
    if (plain_codable(text, n)) {
        std::memcpy(buf, text, n);
        buf[n] = '\0';
        Encode_Data_Text(buf);
    } else {
        std::memcpy(buf, EMPTY_MARKER, MARKER_LENGTH);
        size_t k = MARKER_LENGTH;
        for (size_t i = 0; i < n; ++i) {
            unsigned char c = (unsigned char)text[i];
            buf[k++] = HEX[c >> 4];
            buf[k++] = HEX[c & 15];
        }
        buf[k] = '\0';
    }
    return write_token(buf);
}

IoResult Write_Data_Field(const void *src, int type)
{
    if (!src || !g_write_file)
        return IO_FAILED;
    char buf[400];
    switch (type) {
    case 'c': {
        unsigned char c = *(const unsigned char *)src;
        if (c <= 0x20 || c == '#')
            return IO_FAILED;
        buf[0] = (char)c;
        buf[1] = '\0';
        return write_token(buf);
    }
    case 'd':
        // Six decimals keep 7 digits: 12345678 is written as 1.234568e+07 and read back as
        // 12345680.
        if (!format_number(buf, sizeof buf, *(const double *)src, std::chars_format::scientific))
            return IO_FAILED;
        return write_token(buf);
    case 'i': {
        auto r = std::to_chars(buf, buf + sizeof buf - 1, *(const int *)src);
        *r.ptr = '\0';
        return write_token(buf);
    }
    case 's':
        if (!one_token((const char *)src))
            return IO_FAILED;
        return write_token((const char *)src);
    case 't':
        return write_coded_text((const char *)src);
    default:
        return IO_FAILED;
    }
}

// The placeholders are valid tokens of their type, so the reader keeps its place in the field
// order.
IoResult Write_Data_Placeholder(int type)
{
    switch (type) {
    case 'c':
        return write_token("*");
    case 'd': {
        const double minus_one = -1.0;
        return Write_Data_Field(&minus_one, 'd');
    }
    case 'i':
        return write_token("0");
    case 's':
    case 't':
        return write_token("***");
    default:
        return IO_FAILED;
    }
}

IoResult Write_Data_Comment(const char *text)
{
    if (!g_write_file)
        return IO_FAILED;
    const char *t = text ? text : "";
    int n = (int)std::strcspn(t, "\r\n");
    return Io_Fail_If(std::fprintf(g_write_file, "# %.*s\n", n, t) < 0);
}

IoResult Write_Data_Newline(void)
{
    return write_text("\n");
}

IoResult Write_Data_Raw_Text(char *const *text)
{
    if (!g_write_file || !text)
        return IO_FAILED;
    size_t n = *text ? std::strlen(*text) : 0;
    // The limit is the reader's own, so no text is written that Read_Data_Raw_Text would refuse;
    // it also keeps the cast to int in range.
    if (n > DATA_RAW_TEXT_MAX)
        return IO_FAILED;
    if (std::fprintf(g_write_file, " %d ", (int)n) < 0)
        return IO_FAILED;
    if (n && std::fwrite(*text, 1, n, g_write_file) != n)
        return IO_FAILED;
    // The newline separates the text, which may end in any byte, from the next token. It is not
    // part of the counted length.
    return write_text("\n");
}

FILE *Get_Data_Write_File(void)
{
    return g_write_file;
}

// The pointers are only dropped; closing the files remains with their owner.
void Reset_Data_File_State(void)
{
    g_read_file = nullptr;
    g_write_file = nullptr;
    g_stack = DataVersionStack{};
}
