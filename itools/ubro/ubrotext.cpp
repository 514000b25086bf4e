// Tools library: text functions and German number words.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ubro/ubrotext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostoli.h"
#include "vyrlib/vyrstdio.h"

namespace {

// The word functions return this in place of a number word they cannot build, so callers get a
// printable text and not null.
const char *const ERROR_WORD = "-Fehler-";
const char *const WORDS_19[20] = {"",         "eins",      "zwei",     "drei",     "vier",
                                  "fünf",     "sechs",     "sieben",   "acht",     "neun",
                                  "zehn",     "elf",       "zwölf",    "dreizehn", "vierzehn",
                                  "fünfzehn", "sechzehn",  "siebzehn", "achtzehn", "neunzehn"};
const char *const TENS[10] = {"", "", "zwanzig", "dreissig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig",
                              "neunzig"};
const char *const COUNT_WORDS[10] = {"keiner", "einer", "zwei", "drei", "vier",
                                     "fünf",   "sechs", "sieben", "acht", "neun"};

// WORD_SIZE bounds one number word, LIST_SIZE the whole text list; Append cuts what goes beyond.
enum { WORD_SIZE = 256, LIST_SIZE = 4096 };

// One list for the whole process: the Add functions and Format_Int_List write here, so starting
// one list discards the other.
char g_list[LIST_SIZE];
int g_list_count = 0;
// Whether EXEC holds VANO, asked once per run.
int g_vano_checked = 0;
int g_vano_installed = 0;

// Bounded append to a buffer of `size` bytes.
void Append(char *buf, size_t size, const char *text)
{
    // The buffer must already hold a terminated text, since its end is found with strlen. A full
    // buffer takes nothing more, and a text that fits only in part is cut but still terminated.
    size_t n = strlen(buf);
    if (n + 1 >= size)
        return;
    snprintf(buf + n, size - n, "%s", text);
}

void Append_Int(char *buf, size_t size, int v)
{
    char num[16];
    snprintf(num, sizeof num, "%d", v);
    Append(buf, size, num);
}

// Replaces the last ", " of the list (not at its first character) by `with`.
void Replace_Last_Separator(const char *with)
{
    size_t n = strlen(g_list);
    for (size_t i = n >= 2 ? n - 2 : 0; i >= 1 && n >= 2; --i) {
        if (g_list[i] == ',' && g_list[i + 1] == ' ') {
            // The tail is copied first because " und " is longer than ", " and would overwrite it.
            std::string rest = g_list + i + 2;
            g_list[i] = '\0';
            Append(g_list, sizeof g_list, with);
            Append(g_list, sizeof g_list, rest.c_str());
            return;
        }
    }
}

// Word of 1 .. 19 with 1 as "ein" or "eins".
const char *Word_19(unsigned n, int flag)
{
    // Zero is an error here, so the empty first entry of WORDS_19 is not reached.
    if (n == 0 || n > 19)
        return ERROR_WORD;
    if (n == 1)
        return flag ? "eins" : "ein";
    return WORDS_19[n];
}

const char *Tens_Of(unsigned n)
{
    // For 34 this gives 3 and so "dreissig"; below 20 or from 100 on there is no tens word and the
    // error word comes back.
    unsigned t = n / 10;
    return (t >= 2 && t <= 9) ? TENS[t] : ERROR_WORD;
}

// "vierund" + "dreissig": the unit word ("ein" for 1), "und", the tens word.
void Compose_99(char *buf, size_t size, unsigned n)
{
    buf[0] = '\0';
    Append(buf, size, Word_19(n % 10, 0));
    Append(buf, size, "und");
    Append(buf, size, Tens_Of(n));
}

// Writes n from 1 to 999 by splitting off the hundreds. The flag matters only where the word ends
// in a plain 1: 101 gives "einhunderteins" with it and "einhundertein" without, while 21 is
// "einundzwanzig" either way.
void Compose_999(char *buf, size_t size, unsigned n, int flag)
{
    buf[0] = '\0';
    if (n == 0) {
        Append(buf, size, ERROR_WORD);
        return;
    }
    if (n <= 19) {
        Append(buf, size, Word_19(n, flag));
        return;
    }
    if (n <= 99) {
        if (n % 10 == 0)
            Append(buf, size, Tens_Of(n));
        else
            Compose_99(buf, size, n);
        return;
    }
    unsigned h = n / 100, r = n % 100;
    Append(buf, size, Word_19(h, 0));
    Append(buf, size, "hundert");
    if (r == 0)
        return;
    if (r <= 19) {
        Append(buf, size, Word_19(r, flag));
    } else if (r % 10 == 0) {
        Append(buf, size, Tens_Of(r));
    } else {
        // Compose_99 empties its buffer first, so it needs its own one; writing straight into buf
        // would lose the hundreds.
        char tail[WORD_SIZE];
        Compose_99(tail, sizeof tail, r);
        Append(buf, size, tail);
    }
}

// Expects n below 1000000, as n / 1000 goes to Compose_999. The thousands are written without the
// flag and the rest with it: 1001 gives "eintausendeins". Zero leaves the buffer empty, which lets
// the larger composers append a missing remainder without a test.
void Compose_Thousands(char *buf, size_t size, unsigned n)
{
    buf[0] = '\0';
    char part[WORD_SIZE];
    if (n >= 1000) {
        Compose_999(part, sizeof part, n / 1000, 0);
        Append(buf, size, part);
        Append(buf, size, "tausend");
    }
    if (n % 1000 != 0) {
        Compose_999(part, sizeof part, n % 1000, 1);
        Append(buf, size, part);
    }
}

void Compose_Millions(char *buf, size_t size, unsigned n)
{
    buf[0] = '\0';
    char part[WORD_SIZE];
    if (n >= 1000000) {
        // One million has its own singular word; other counts take the plural, so 2000000 gives
        // "zweimillionen".
        if (n / 1000000 == 1) {
            Append(buf, size, "einemillion");
        } else {
            Compose_999(part, sizeof part, n / 1000000, 0);
            Append(buf, size, part);
            Append(buf, size, "millionen");
        }
    }
    Compose_Thousands(part, sizeof part, n % 1000000);
    Append(buf, size, part);
}

// Each composer handles its own group and passes the remainder down: 1000002000 gives
// "einemilliarde", then nothing for the millions, then "zweitausend".
void Compose_Milliards(char *buf, size_t size, unsigned n)
{
    buf[0] = '\0';
    char part[WORD_SIZE];
    if (n >= 1000000000u) {
        if (n / 1000000000u == 1) {
            Append(buf, size, "einemilliarde");
        } else {
            Compose_999(part, sizeof part, n / 1000000000u, 0);
            Append(buf, size, part);
            Append(buf, size, "milliarden");
        }
    }
    Compose_Millions(part, sizeof part, n % 1000000000u);
    Append(buf, size, part);
}

// Shared result buffer of the Get_..._Word functions. Each call overwrites the previous result, so
// a caller that needs two words at once must copy the first.
char g_word[WORD_SIZE];

} // namespace

// Returns the index of the last character that is neither blank nor newline, or -1 if there is
// none or text is null. Newlines are stepped over, not removed, but a blank before one becomes the
// terminator and so cuts it off too: "ab \n" becomes "ab", while "ab\n" keeps its newline; both
// return 1.
int Trim_Right_Blanks(char *text)
{
    if (!text)
        return -1;
    for (int i = (int)strlen(text) - 1; i >= 0; --i) {
        if (text[i] == '\n')
            continue;
        if (text[i] == ' ') {
            text[i] = '\0';
            continue;
        }
        return i;
    }
    return -1;
}

int Get_MT_String_Length(const char *text)
{
    return MT_String_Length(text);
}

int Check_VANO_Installed(void)
{
    if (!g_vano_checked) {
        // Set before the lookup, so that a missing EXEC is remembered as not installed as well.
        // Reset_Text_List_State makes the next call ask again.
        g_vano_checked = 1;
        const char *exec = VYRGetEnv("EXEC");
        if (exec) {
            std::string name = std::string(exec) + "\\7K-VANO\\V.exe";
            char path[4096];
            g_vano_installed = Stdio_Resolve_Path(name.c_str(), path, sizeof path) == 1;
        }
    }
    return g_vano_installed;
}

void Reset_Text_List_State(void)
{
    Clear_Text_List();
    g_word[0] = '\0';
    g_vano_checked = 0;
    g_vano_installed = 0;
}

void Clear_Text_List(void)
{
    g_list[0] = '\0';
    g_list_count = 0;
}

void Clear_Text_List_Twin(void)
{
    Clear_Text_List();
}

// Each item leaves a trailing ", ", which Add_Text_List_Last relies on. A null text counts as an
// empty item.
void Add_Text_List_Item(const char *text)
{
    Append(g_list, sizeof g_list, text ? text : "");
    Append(g_list, sizeof g_list, ", ");
    g_list_count++;
}

void Add_Text_List_Number(int n)
{
    Append_Int(g_list, sizeof g_list, n);
    Append(g_list, sizeof g_list, ", ");
    g_list_count++;
}

void Add_Text_List_Last(const char *text)
{
    // Overwrites the separator left by the previous item: "a, b, " and "c" give "a, b und c". The
    // result has no trailing separator, so this must be the final addition before the list is
    // cleared.
    size_t n = strlen(g_list);
    if (g_list_count > 0 && n >= 2) {
        g_list[n - 2] = '\0';
        Append(g_list, sizeof g_list, " und ");
    }
    Append(g_list, sizeof g_list, text ? text : "");
    g_list_count++;
}

void Add_Text_List_Last_Number(int n)
{
    char num[16];
    snprintf(num, sizeof num, "%d", n);
    Add_Text_List_Last(num);
}

// Hands out the shared buffer itself: later list calls change the text, and a list not closed by
// Add_Text_List_Last still ends in ", ".
const char *Get_Text_List(void)
{
    return g_list;
}

// Formats consecutive values as ranges: 1, 2, 3, 5, 6 gives "1 bis 3, 5 und 6". A range opens only
// when a further element follows, so a pair at the end stays two numbers. The values are taken in
// the order given, not sorted.
const char *Format_Int_List(int n, const int v[])
{
    Clear_Text_List();
    if (n <= 0 || !v)
        return g_list;
    Append_Int(g_list, sizeof g_list, v[0]);
    Append(g_list, sizeof g_list, ", ");
    bool run = false;
    for (int i = 1; i < n; ++i) {
        // Widened so that adding 1 to the largest int cannot overflow.
        const bool next = (long long)v[i] == (long long)v[i - 1] + 1;
        if (next && i == n - 1 && run) {
            // The last element closes an open run: 1 bis 4, not 1 bis 3 und 4.
            Append_Int(g_list, sizeof g_list, v[i]);
            Append(g_list, sizeof g_list, ", ");
            run = false;
            continue;
        }
        if (i < n - 1 && next) {
            if (!run) {
                // The first number of the range is already written with its separator, which " bis
                // " replaces.
                size_t len = strlen(g_list);
                if (len >= 2)
                    g_list[len - 2] = '\0';
                Append(g_list, sizeof g_list, " bis ");
                run = true;
            }
            continue;
        }
        // The run ended at the element before this one, so its upper end is written now, ahead of
        // the new value.
        if (run) {
            Append_Int(g_list, sizeof g_list, v[i - 1]);
            Append(g_list, sizeof g_list, ", ");
        }
        Append_Int(g_list, sizeof g_list, v[i]);
        Append(g_list, sizeof g_list, ", ");
        run = false;
    }
    // Drops the final separator first; otherwise Replace_Last_Separator would find that one and
    // not the one before the last entry.
    size_t len = strlen(g_list);
    if (len >= 2)
        g_list[len - 2] = '\0';
    Replace_Last_Separator(" und ");
    return g_list;
}

const char *Get_Number_Word_19(unsigned n, int flag)
{
    snprintf(g_word, sizeof g_word, "%s", Word_19(n, flag));
    return g_word;
}

const char *Get_Tens_Word(unsigned n)
{
    snprintf(g_word, sizeof g_word, "%s", Tens_Of(n));
    return g_word;
}

const char *Get_Number_Word_99(unsigned n, int flag)
{
    if (n == 0)
        snprintf(g_word, sizeof g_word, "%s", ERROR_WORD);
    else if (n <= 19)
        snprintf(g_word, sizeof g_word, "%s", Word_19(n, flag));
    else if (n % 10 == 0)
        snprintf(g_word, sizeof g_word, "%s", Tens_Of(n));
    else
        Compose_99(g_word, sizeof g_word, n);
    return g_word;
}

const char *Get_Number_Word_999(unsigned n, int flag)
{
    Compose_999(g_word, sizeof g_word, n, flag);
    return g_word;
}

const char *Get_Number_Word_Thousands(unsigned n)
{
    Compose_Thousands(g_word, sizeof g_word, n);
    return g_word;
}

const char *Get_Number_Word_Millions(unsigned n)
{
    Compose_Millions(g_word, sizeof g_word, n);
    return g_word;
}

const char *Get_Number_Word_Milliards(unsigned n)
{
    Compose_Milliards(g_word, sizeof g_word, n);
    return g_word;
}

const char *Get_Number_Word(unsigned n)
{
    // Compose_Milliards leaves zero empty, so it gets its word here.
    if (n == 0) {
        snprintf(g_word, sizeof g_word, "Null");
        return g_word;
    }
    Compose_Milliards(g_word, sizeof g_word, n);
    if (g_word[0] >= 'a' && g_word[0] <= 'z')
        g_word[0] = (char)(g_word[0] - 'a' + 'A');
    return g_word;
}

// Numbers outside 0 to 9, negative ones included, come out as digits.
const char *Get_Count_Word(int n)
{
    if (n >= 0 && n <= 9)
        snprintf(g_word, sizeof g_word, "%s", COUNT_WORDS[n]);
    else
        snprintf(g_word, sizeof g_word, "%d", n);
    return g_word;
}

void Parse_Version_Tag(const char *text, int *first, int *second, char tag[4])
{
    int a = 0, b = 0;
    char t[5] = "???";
    size_t len = text ? strlen(text) : 0;
    if (len >= 3) {
        const char *blank = nullptr;
        for (size_t i = len - 2; i >= 1; --i) {
            if (text[i] == ' ') {
                blank = text + i;
                break;
            }
        }
        if (blank) {
            int ra = 0, rb = 0;
            char c1, c2, rt[5] = {};
            // The separators count as conversions too, hence the thresholds 1, 3 and 5.
            int got = sscanf(blank + 1, "%d%c%d%c%4s", &ra, &c1, &rb, &c2, rt);
            if (got >= 1)
                a = ra;
            if (got >= 3)
                b = rb;
            if (got >= 5)
                memcpy(t, rt, 4);
        }
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    if (tag)
        memcpy(tag, t, 4);
}

OrderResult Compare_Version_Tags(const char *a, const char *b)
{
    int a1, a2, b1, b2;
    char ta[4], tb[4];
    Parse_Version_Tag(a, &a1, &a2, ta);
    Parse_Version_Tag(b, &b1, &b2, tb);
    // The second number outranks the first: "x 9.1" sorts before "x 1.2". The tags decide only
    // when both numbers agree.
    if (a2 != b2)
        return a2 > b2 ? 1 : -1;
    if (a1 != b1)
        return a1 > b1 ? 1 : -1;
    return strncmp(ta, tb, 4);
}

// Returns the number of replacements, 0 also when the file cannot be opened or an argument is
// missing, and -1 when the new file could not be written or put in place. The original stays
// untouched until the final rename.
int Replace_Text_In_File(const char *name, const char *pattern, const char *replacement)
{
    if (!name || !pattern || !*pattern)
        return 0;
    const StdioFctTable *io = Get_Stdio_Table();
    FILE *in = io->fct_fopen(name, "r");
    if (!in)
        return 0;
    // The new file is written beside the old one: "_" before the file name.
    const std::string file = name;
    const size_t cut = file.find_last_of("/\\");
    const size_t base = cut == std::string::npos ? 0 : cut + 1;
    const std::string temp = file.substr(0, base) + "_" + file.substr(base);
    FILE *out = io->fct_fopen(temp.c_str(), "w");
    if (!out) {
        io->fct_fclose(in);
        return -1;
    }
    std::string rep = replacement ? replacement : "";
    size_t plen = strlen(pattern);
    int count = 0;
    bool ok = true;
    std::string line;
    int c;
    do {
        c = io->fct_fgetc(in);
        if (c != EOF)
            line += (char)c;
        // Works line by line, so a pattern running across a newline is not found. The end of the
        // file also flushes a last line that has no newline.
        if ((c == '\n' || c == EOF) && !line.empty()) {
            // The search resumes behind the inserted text, so a replacement that contains the
            // pattern, such as "a" by "aa", does not loop forever.
            for (size_t at = line.find(pattern); at != std::string::npos; at = line.find(pattern, at + rep.size())) {
                line.replace(at, plen, rep);
                count++;
            }
            ok = ok && io->fct_fwrite(line.data(), 1, line.size(), out) == line.size();
            line.clear();
        }
    } while (c != EOF);
    // A read error also ends the loop with EOF; without this test a shortened copy would replace
    // the original. It must come before the stream is closed.
    ok = !io->fct_ferror(in) && ok;
    io->fct_fclose(in);
    // The close stands first so that it runs even after an earlier failure; its result counts
    // because buffered data may only be written then.
    ok = io->fct_fclose(out) == 0 && ok;
    char path[4096], temp_path[4096];
    int have_temp = Stdio_Resolve_Path(temp.c_str(), temp_path, sizeof temp_path) == 1;
    if (ok && have_temp && Stdio_Resolve_Path(name, path, sizeof path) == 1 && rename(temp_path, path) == 0)
        return count;
    if (have_temp)
        remove(temp_path);
    return -1;
}
