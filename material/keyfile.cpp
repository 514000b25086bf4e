// '#'-keyword text files: readers, writer, template and line reader.
#include "material/keyfile.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "material/keysheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

// Module state of the readers.
char Line_Buffer[KEYWORD_LINE_SIZE];
char Token_Buffer[KEYWORD_LINE_SIZE];
double Column_Values[KEYWORD_COLUMN_BUFFER];
char Text_Line[KEYWORD_LINE_SIZE];

int Read_Status = KEYWORD_READ_OK;
int Read_Status_Line = 0;
// The most numbers one data line of the last block read held.
int Most_Line_Values = 0;
char Read_Message[400] = "";
// Records of the last read whose numbers ran over a line end.
int Records_Over_Lines = 0;
// A read that shows no box: its outcome is only recorded.
bool Quiet = false;
// The line of each record of the last read (those counted beyond the cap
// too), and the records its block held.
std::vector<int> Record_Lines;
int Block_Records = 0;
// The token refused last (KEYWORD_FIELD_NUMBERS): how it read
// (DECIMAL_WORD_*, DECIMAL_WORD_TAKEN for none), its record from 1, the word.
int Refusal_Kind = DECIMAL_WORD_TAKEN;
int Refusal_Record = 0;
char Refusal_Word[KEYWORD_LINE_SIZE] = "";

bool Is_Separator(int c)
{
    return c == ' ' || c == '\t' || c == ';';
}

void Set_Status(int status, int line, const char *message)
{
    Read_Status = status;
    Read_Status_Line = line;
    std::snprintf(Read_Message, sizeof Read_Message, "%s", message ? message : "");
}

// Records the outcome and shows it.
void Report(int status, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Report(int status, int line, const char *format, ...)
{
    char text[400];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    Set_Status(status, line, text);
    if (!Quiet)
        PrintMessage("%s", text);
}

// The next line of at most 255 characters without its line end ("\n" or
// "\r\n"). Characters beyond 255 are consumed; *tail tells whether any of them
// is not a separator. 0 at the end of the file (nothing read).
int Next_Line(FILE *f, char *buf, int *len, bool *tail, bool *error)
{
    int n = 0, c;
    bool any = false;
    *tail = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n < KEYWORD_LINE_SIZE - 1)
            buf[n++] = static_cast<char>(c);
        else if (!Is_Separator(c) && c != '\r')
            *tail = true;
    }
    if (c == EOF && std::ferror(f))
        *error = true;
    if (!any)
        return 0;
    if (n > 0 && buf[n - 1] == '\r')
        --n;
    buf[n] = '\0';
    *len = n;
    return 1;
}

// A whole token as a number: [+-] digits [. digits] [e [+-] digits], with ','
// as the decimal point. Read in single precision as the files always were.
bool Parse_Number(const char *text, int len, double *value)
{
    if (len <= 0 || len >= KEYWORD_LINE_SIZE)
        return false;
    for (int i = 0; i < len; ++i)
        Token_Buffer[i] = text[i] == ',' ? '.' : text[i];
    Token_Buffer[len] = '\0';
    const char *s = Token_Buffer, *end = Token_Buffer + len;
    const char *p = s;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    int mantissa = 0;
    while (p < end && *p >= '0' && *p <= '9')
        ++p, ++mantissa;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p, ++mantissa;
    }
    if (mantissa == 0)
        return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        int exp_digits = 0;
        while (p < end && *p >= '0' && *p <= '9')
            ++p, ++exp_digits;
        if (exp_digits == 0)
            return false;
    }
    if (p != end)
        return false;
    if (s[0] == '+')
        ++s;
    float v = 0.0f;
    auto r = std::from_chars(s, end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// A whole token as a number field reads it (Read_Decimal_Number_Word with
// ',' or '.' as the decimal point, in double precision): DECIMAL_WORD_*.
int Parse_Field_Number(const char *text, int len, double *value)
{
    if (len <= 0 || len >= KEYWORD_LINE_SIZE)
        return DECIMAL_WORD_NONE;
    std::memcpy(Token_Buffer, text, static_cast<size_t>(len));
    Token_Buffer[len] = '\0';
    return Read_Decimal_Number_Word(Token_Buffer, 1, value);
}

// 1 when a line of the current block after the file position holds data
// (before the next control line); the position is kept.
bool More_Data_In_Block(FILE *f)
{
    long pos = std::ftell(f);
    bool more = false, tail, error = false;
    int len;
    char buf[KEYWORD_LINE_SIZE];
    while (Next_Line(f, buf, &len, &tail, &error)) {
        if (buf[0] == '#')
            break;
        for (int i = 0; i < len && !more; ++i)
            more = !Is_Separator(static_cast<unsigned char>(buf[i]));
        if (more || tail) {
            more = true;
            break;
        }
    }
    if (pos >= 0)
        std::fseek(f, pos, SEEK_SET);
    std::clearerr(f);
    return more;
}

struct BlockRequest {
    int n;              // values per record
    int stride;         // distance of the records in values
    long long maximum;  // cap: records * stride + n < n * maximum
    double *values;
    char *names;        // or none
    int name_width;
    char key;
    bool rewind;        // set the file back to the control line that ends the block
    int flags;          // KEYWORD_FIELD_NUMBERS, KEYWORD_COUNT_ALL
};

// A token that is no number (as the request reads numbers): recorded, and
// said unless the read is quiet.
void Refuse_Token(const BlockRequest &q, int kind, int line, int record, const char *token, int len)
{
    Refusal_Kind = kind;
    Refusal_Record = record;
    std::snprintf(Refusal_Word, sizeof Refusal_Word, "%.*s", len, token);
    if (!(q.flags & KEYWORD_FIELD_NUMBERS)) {
        Report(KEYWORD_READ_BAD_TOKEN, line, "Zeile %d: \"%.*s\" ist keine Zahl.\nEs wurden keine Daten übernommen.",
               line, std::min(len, 40), token);
        return;
    }
    static const char *const words[] = {"", "ist keine gültige Zahl", "liegt außerhalb des Bereichs einer Zahl",
                                        "liegt zu nahe an 0, um als Zahl gelesen zu werden"};
    Report(KEYWORD_READ_BAD_TOKEN, line, "Zeile %d: «%.*s» %s.\nEs wurden keine Daten übernommen.", line,
           std::min(len, 40), token, words[std::clamp(kind, 1, 3)]);
}

// Whether the record after records (counted from 0) has room: its values
// end within n * maximum (a request of stride n holds maximum records).
bool Record_Fits(const BlockRequest &q, long long records)
{
    return records * q.stride + q.n <= static_cast<long long>(q.n) * q.maximum;
}

// Says that the cap was reached with more data in the block: the records
// kept and the line of the last one (with KEYWORD_COUNT_ALL the records the
// block holds as well).
void Report_Capped(const BlockRequest &q, int kept, int line)
{
    if (q.flags & KEYWORD_COUNT_ALL)
        Report(KEYWORD_READ_CAPPED, line,
               "Es können höchstens %d Datensätze eingelesen werden (der Block hält %d).\nDie Daten nach Zeile %d "
               "wurden nicht übernommen.",
               kept, Block_Records, line);
    else
        Report(KEYWORD_READ_CAPPED, line,
               "Es können höchstens %d Datensätze eingelesen werden.\nDie Daten nach Zeile %d wurden nicht "
               "übernommen.",
               kept, line);
}

// The state a block read reports afterwards, back to its start.
void begin_block_read(void)
{
    Set_Status(KEYWORD_READ_OK, 0, "");
    Most_Line_Values = 0;
    Records_Over_Lines = 0;
    Record_Lines.clear();
    Block_Records = 0;
    Refusal_Kind = DECIMAL_WORD_TAKEN;
    Refusal_Record = 0;
    Refusal_Word[0] = '\0';
}

// What a block read has taken so far: the records kept, the values of the
// record being read and the line it began on, and where the room of the
// request ran out (capped: the records after it are counted, not kept).
struct BlockTake {
    int records = 0, k = 0, record_line = 0, capped_line = 0;
    bool capped = false;
    double spare[KEYWORD_MAX_VALUES]; // a record beyond the cap, counted and not kept
};

// How the words of a line went.
enum LineTake {
    LINE_TAKEN,   // every word a value (or the name after a record)
    LINE_REFUSED, // a word that is no number (said)
    LINE_FULL     // the request's room ran out and the block is not counted on
};

// The words of the block's line in Line_Buffer (len bytes, line line_no) as
// values of records, the name after each record's values where the request
// takes names; *pos: where the words stopped, *name_taken: a name took the
// rest of the line.
LineTake take_line_values(const BlockRequest &q, BlockTake &t, int len, int line_no, int *pos, bool *name_taken)
{
    int at = 0, on_line = 0;
    *name_taken = false;
    while (at < len) {
        while (at < len && Is_Separator(static_cast<unsigned char>(Line_Buffer[at])))
            ++at;
        if (at >= len)
            break;
        int begin = at;
        while (at < len && !Is_Separator(static_cast<unsigned char>(Line_Buffer[at])))
            ++at;
        double v = 0.0;
        const int kind =
            q.flags & KEYWORD_FIELD_NUMBERS
                ? Parse_Field_Number(Line_Buffer + begin, at - begin, &v)
                : (Parse_Number(Line_Buffer + begin, at - begin, &v) ? DECIMAL_WORD_TAKEN : DECIMAL_WORD_NONE);
        if (kind != DECIMAL_WORD_TAKEN) {
            Refuse_Token(q, kind, line_no, t.records + 1, Line_Buffer + begin, at - begin);
            return LINE_REFUSED;
        }
        if (++on_line > Most_Line_Values)
            Most_Line_Values = on_line;
        if (t.k == 0)
            t.record_line = line_no;
        (t.capped ? t.spare : q.values + static_cast<long long>(t.records) * q.stride)[t.k] = v;
        if (++t.k < q.n)
            continue;
        if (q.names && q.name_width > 0) {
            while (at < len && Is_Separator(static_cast<unsigned char>(Line_Buffer[at])))
                ++at;
            if (!t.capped) {
                int take = std::min(len - at, q.name_width - 1);
                char *name = q.names + static_cast<long long>(t.records) * q.name_width;
                std::memcpy(name, Line_Buffer + at, static_cast<size_t>(take));
                name[take] = '\0';
            }
            at = len;
            *name_taken = true;
        }
        if (t.record_line != line_no)
            ++Records_Over_Lines;
        Record_Lines.push_back(t.record_line);
        ++Block_Records;
        t.k = 0;
        if (!t.capped && !Record_Fits(q, ++t.records)) {
            t.capped = true;
            t.capped_line = line_no;
            if (!(q.flags & KEYWORD_COUNT_ALL))
                break;
        }
    }
    *pos = at;
    return t.capped && !(q.flags & KEYWORD_COUNT_ALL) ? LINE_FULL : LINE_TAKEN;
}

// The request's room ran out on the line: said when data stand behind the
// records kept (on the rest of the line, or further in the block).
void report_if_more(FILE *f, const BlockRequest &q, const BlockTake &t, int len, int pos, bool tail, bool name_taken,
                    int line_no)
{
    bool more = tail && !name_taken;
    for (int i = pos; i < len && !more; ++i)
        more = !Is_Separator(static_cast<unsigned char>(Line_Buffer[i]));
    if (!more)
        more = More_Data_In_Block(f);
    if (more)
        Report_Capped(q, t.records, line_no);
}

// The end of a block read: a record left unfinished refuses the block; the
// records the block holds beyond the room are said.
ReadResult finish_block_read(const BlockRequest &q, const BlockTake &t, int *count)
{
    if (t.k != 0) {
        Report(KEYWORD_READ_CUT_SHORT, t.record_line,
               "Zeile %d: der Datensatz ist unvollständig (%d von %d Werten).\nEs wurden keine Daten übernommen.",
               t.record_line, t.k, q.n);
        *count = 0;
        return READ_FAILED;
    }
    if ((q.flags & KEYWORD_COUNT_ALL) && Block_Records > t.records)
        Report_Capped(q, t.records, t.capped_line);
    *count = t.records;
    return Read_Ok_If(t.records > 0);
}

// Reads the first block of the key from the file position. 1 when records
// were read, else 0; an error gives 0 with a count of 0.
ReadResult Read_Block(FILE *f, const BlockRequest &q, int *count)
{
    begin_block_read();
    int current = -1; // key of the block the lines belong to; none before the first control line
    bool seen = false;
    int line_no = 0;
    BlockTake t;
    for (;;) {
        long start = std::ftell(f);
        int len;
        bool tail, error = false;
        if (!Next_Line(f, Line_Buffer, &len, &tail, &error)) {
            if (error) {
                Report(KEYWORD_READ_IO_ERROR, line_no,
                       "Die Datei kann nach Zeile %d nicht weiter gelesen werden.\nEs wurden keine Daten übernommen.",
                       line_no);
                *count = 0;
                return READ_FAILED;
            }
            break;
        }
        ++line_no;
        if (Line_Buffer[0] == '#') {
            if (seen) {
                if (q.rewind && start >= 0)
                    std::fseek(f, start, SEEK_SET);
                break;
            }
            current = len > 1 ? static_cast<unsigned char>(Line_Buffer[1]) : 0;
            continue;
        }
        if (current != static_cast<unsigned char>(q.key))
            continue;
        seen = true;
        int pos = 0;
        bool name_taken = false;
        const LineTake taken = take_line_values(q, t, len, line_no, &pos, &name_taken);
        if (taken == LINE_REFUSED) {
            *count = 0;
            return READ_FAILED;
        }
        if (taken == LINE_FULL) {
            report_if_more(f, q, t, len, pos, tail, name_taken, line_no);
            break;
        }
        if (tail && !name_taken) {
            Report(KEYWORD_READ_LONG_LINE, line_no,
                   "Zeile %d ist länger als %d Zeichen.\nEs wurden keine Daten übernommen.", line_no,
                   KEYWORD_LINE_SIZE - 1);
            *count = 0;
            return READ_FAILED;
        }
    }
    return finish_block_read(q, t, count);
}

} // namespace

int Count_Keyword_Leading_Numbers(const char *text)
{
    if (!text)
        return 0;
    const int len = static_cast<int>(std::strlen(text));
    int pos = 0, numbers = 0;
    for (;;) {
        while (pos < len && Is_Separator(static_cast<unsigned char>(text[pos])))
            ++pos;
        if (pos >= len)
            return numbers;
        const int begin = pos;
        while (pos < len && !Is_Separator(static_cast<unsigned char>(text[pos])))
            ++pos;
        double v;
        if (!Parse_Number(text + begin, pos - begin, &v))
            return numbers;
        ++numbers;
    }
}

void Reset_Keyword_Read_State(void)
{
    Set_Status(KEYWORD_READ_OK, 0, nullptr);
    Most_Line_Values = 0;
    Records_Over_Lines = 0;
    Quiet = false;
    Record_Lines.clear();
    Record_Lines.shrink_to_fit();
    Block_Records = 0;
    Refusal_Kind = DECIMAL_WORD_TAKEN;
    Refusal_Record = 0;
    Refusal_Word[0] = '\0';
}

int Get_Keyword_Record_Line(int record)
{
    return record >= 0 && record < static_cast<int>(Record_Lines.size()) ? Record_Lines[static_cast<size_t>(record)]
                                                                         : 0;
}

int Get_Keyword_Block_Records(void)
{
    return Block_Records;
}

int Get_Keyword_Refusal(int *record, const char **word)
{
    if (record)
        *record = Refusal_Record;
    if (word)
        *word = Refusal_Word;
    return Refusal_Kind;
}

int Get_Keyword_Most_Line_Values(void)
{
    return Most_Line_Values;
}

int Get_Keyword_Read_Status(int *line)
{
    if (line)
        *line = Read_Status_Line;
    return Read_Status;
}

const char *Get_Keyword_Read_Message(void)
{
    return Read_Message;
}

ReadResult Read_Keyword_Records(double *values, int *count, int n, int stride, int maximum, char *names, int name_width,
                                char key)
{
    FILE *f = Open_Keyword_File(0);
    if (!f)
        return READ_OK;   // no file chosen: nothing to report, the count stays
    Set_Status(KEYWORD_READ_OK, 0, "");
    ReadResult r = READ_FAILED;
    if (n < 1 || n > KEYWORD_MAX_VALUES || stride < n || !values || !count) {
        r = READ_FAILED;
    } else if (maximum < 1) {
        *count = 0;
    } else {
        BlockRequest q = {n, stride, maximum, values, name_width > 0 ? names : nullptr, name_width, key, false, 0};
        r = Read_Block(f, q, count);
    }
    std::fclose(f);
    return r;
}

ReadResult Read_Keyword_Records_In(FILE *f, double *values, int *count, int n, int stride, int maximum, char *names,
                                   int name_width, char key, int flags)
{
    Set_Status(KEYWORD_READ_OK, 0, "");
    Records_Over_Lines = 0;
    Most_Line_Values = 0;
    if (count)
        *count = 0;
    if (!f || n < 1 || n > KEYWORD_MAX_VALUES || stride < n || !values || !count || maximum < 1)
        return READ_FAILED;
    Quiet = (flags & KEYWORD_QUIET) != 0;
    BlockRequest q = {n,
                      stride,
                      maximum,
                      values,
                      name_width > 0 ? names : nullptr,
                      name_width,
                      key,
                      false,
                      flags & (KEYWORD_FIELD_NUMBERS | KEYWORD_COUNT_ALL)};
    const ReadResult r = Read_Block(f, q, count);
    Quiet = false;
    return r;
}

int Get_Keyword_Records_Over_Lines(void)
{
    return Records_Over_Lines;
}

ReadResult Read_Keyword_Columns(FILE *f, double *column1, double *column2, double *column3, int n, int maximum,
                                int *count, char key)
{
    Set_Status(KEYWORD_READ_OK, 0, "");
    if (count)
        *count = 0;
    if (!f || !count || n < 1 || n > KEYWORD_MAX_VALUES || maximum < 1)
        return READ_FAILED;
    // The column buffer bounds the records: n * maximum <= its size.
    long long cap = std::min<long long>(maximum, KEYWORD_COLUMN_BUFFER / n);
    BlockRequest q = {n, n, cap, Column_Values, nullptr, 0, key, true, 0};
    int records = 0;
    const ReadResult r = Read_Block(f, q, &records);
    double *columns[3] = {column1, column2, column3};
    for (int c = 0; c < 3 && c < n; ++c)
        if (columns[c])
            for (int i = 0; i < records; ++i)
                columns[c][i] = Column_Values[static_cast<long long>(i) * n + c];
    *count = records;
    return r;
}

WriteResult Write_Keyword_Columns(FILE *f, const double *column1, const double *column2, const double *column3, int n,
                                  int records, const char *title)
{
    // Only three columns exist: a wider record has nothing to be written from.
    if (!f || n < 1 || n > 3)
        return WRITE_FAILED;
    if (std::fprintf(f, "#%s\n", title ? title : "") < 0)
        return WRITE_FAILED;
    const double *columns[3] = {column1, column2, column3};
    for (int c = 0; c < n; ++c)
        if (records > 0 && !columns[c])
            return WRITE_FAILED;
    for (int i = 0; i < records; ++i) {
        for (int c = 0; c < n; ++c)
            if (std::fprintf(f, " %f", columns[c][i]) < 0)
                return WRITE_FAILED;
        if (std::fprintf(f, "\n") < 0)
            return WRITE_FAILED;
    }
    if (std::fprintf(f, "\n") < 0 || std::ferror(f))
        return WRITE_FAILED;
    return WRITE_OK;
}

WriteResult Write_Ring_Section_Template(double R, double r_i, double c_a, double c_i, int line_reinforcement,
                                        int points)
{
    FILE *f = Open_Keyword_File(1);
    if (!f)
        return WRITE_FAILED;
    if (points < 1)
        points = 32;
    const double step = TWO_PI / points;
    auto ring = [&](double radius) {
        for (int i = 0; i < points; ++i)
            std::fprintf(f, " %f %f\n", radius * std::cos(i * step), radius * std::sin(i * step));
        std::fprintf(f, "\n");
    };
    std::fputs("#Kommentar\n"
               " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n"
               " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
               " In den folgenden Zeilen k÷nnen bis zu 6 verschiedene Argumente folgen, die mittels eines Leerzeichens,\n"
               " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nõchsten Steuerwort gelesen.\n"
               "\n",
               f);
    const char *kind = line_reinforcement ? "Linienbewehrungszug" : "Einzelbewehrungsgruppe";
    std::fputs("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", f);
    ring(R);
    std::fprintf(f, "#%s 1 (je 2 Argumente: y-,z-Koordinate in cm)\n", kind);
    ring(R - c_a);
    if (r_i > 0.01) {
        std::fputs("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", f);
        ring(r_i);
        std::fprintf(f, "#%s 2 (je 2 Argumente: y-,z-Koordinate in cm)\n", kind);
        ring(r_i + c_i);
    }
    // The template replaces the file only when all of it was written.
    if (!Close_Keyword_File(f, std::ferror(f) == 0)) {
        PrintMessage("Die Datei kann nicht geschrieben werden.");
        return WRITE_FAILED;
    }
    return WRITE_OK;
}

char *Read_Text_Line(FILE *f, int maximum)
{
    std::memset(Text_Line, ' ', KEYWORD_LINE_SIZE - 1);
    Text_Line[KEYWORD_LINE_SIZE - 1] = '\0';
    if (maximum <= 0 || !f) {
        Text_Line[0] = '\0';
        return Text_Line;
    }
    int limit = std::min(maximum, KEYWORD_LINE_SIZE - 1);
    for (int i = 0; i < limit; ++i) {
        int c = std::fgetc(f);
        if (c == EOF || c == '\n') {
            Text_Line[i] = '\0';
            break;
        }
        Text_Line[i] = static_cast<char>(c);
    }
    int n = static_cast<int>(std::strlen(Text_Line));
    while (n > 0 && (Text_Line[n - 1] == ' ' || Text_Line[n - 1] == '\r'))
        Text_Line[--n] = '\0';
    return Text_Line;
}

int Show_Read_Not_Possible(void)
{
    PrintMessage("Lesen z.Zt. nicht möglich");
    return 0;
}
