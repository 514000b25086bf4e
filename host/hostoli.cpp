// The host's print-list layout records, number formatting, the print-list
// tables and the viewer and printer of a print list.
#include "host/hostfmt.h"
#include "host/hostoli.h"

#include "host/hosttext.h"

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/pdf/hostpdf.h"
#include "host/hostproc.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

// Writes a record's text, its n bytes. The program's streams are written
// through the stdio table that it handed over (VYRSetStdioFctPtr), the
// run-time's own functions serving only while none is registered.
static void send(FILE *file, const char *text, size_t n)
{
    (void)Host_Write_Text(file, text, n);
}

// Writes one piece of a record.
static void put(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
static void put(FILE *file, const char *format, ...)
{
    char small[256];
    va_list ap, again;
    va_start(ap, format);
    va_copy(again, ap);
    int n = Host_Vsnprintf(small, sizeof small, format, ap);
    va_end(ap);
    std::string big;
    const char *text = small;
    if (n >= (int)sizeof small) {
        big.resize((size_t)n + 1);
        Host_Vsnprintf(big.data(), (size_t)n + 1, format, again);
        text = big.c_str();
    }
    va_end(again);
    if (n < 0)
        return;
    send(file, text, (size_t)n);
}

// A record of the most frequent kind, built in place: its keyword, then
// whole numbers and lengths in cm ("%.3f"), the line end. Without reading
// a format: the same bytes as put's.
namespace {
class Record {
  public:
    explicit Record(const char *keyword) { line.text(keyword); }
    Record &number(int value)
    {
        line.text(" ").integer(value);
        return *this;
    }
    Record &cm(float value)
    {
        line.text(" ").fixed((double)value, 3);
        return *this;
    }
    void write(FILE *file)
    {
        line.text("\n");
        send(file, line.c_str(), line.size());
    }

  private:
    HostLine line;
};
} // namespace

void OLI_reserveSpaceCM(FILE *file, float cm)
{
    if (file)
        Record("#OLI_RESERVE").cm(cm).write(file);
}

void OLI_setFlags(FILE *file, int flags)
{
    if (file)
        put(file, "#OLI_FLAGS 0x%X\n", (unsigned)flags);
}

void OLI_setYPositionCM(FILE *file, int mode, float cm)
{
    if (file)
        Record("#OLI_YPOS").number(mode).cm(cm).write(file);
}

void OLI_storeYPosition(FILE *file, int slot)
{
    if (file && slot >= 0 && slot <= 9)
        put(file, "#OLI_STOREY %d\n", slot);
}

void OLI_restoreYPosition(FILE *file, int slot)
{
    if (file && slot >= 0 && slot <= 9)
        put(file, "#OLI_RESTOREY %d\n", slot);
}

void OLI_setMarginsCM(FILE *file, int mode, float left, float right)
{
    if (file)
        Record("#OLI_MARGINS").number(mode).cm(left).cm(right).write(file);
}

void OLI_pushMargins(FILE *file)
{
    if (file)
        put(file, "#OLI_PUSHMARGINS\n");
}

void OLI_popMargins(FILE *file, int flags)
{
    if (file)
        put(file, "#OLI_POPMARGINS 0x%X\n", (unsigned)flags);
}

void OLI_resetMaxMargin(FILE *file)
{
    if (file)
        put(file, "#OLI_RESETMAXMARGIN\n");
}

void OLI_setBookmark(FILE *file, int code, const char *text)
{
    if (!file)
        return;
    // The record is one line: line ends inside the text become blanks. Its
    // room is kept from record to record.
    static thread_local std::string line;
    char number[16];
    const size_t digits = (size_t)(std::to_chars(number, number + sizeof number, code).ptr - number);
    line.assign("#OLI_BOOKMARK ", 14).append(number, digits);
    if (text && *text) {
        line += ' ';
        const size_t first = line.size();
        line.append(text);
        // most texts have no line end: they are looked for at once
        for (size_t i = first + std::strcspn(text, "\n\r"); i < line.size(); ++i)
            if (line[i] == '\n' || line[i] == '\r')
                line[i] = ' ';
    }
    line += '\n';
    send(file, line.data(), line.size());
}

void OLI_setLayout(FILE *file, int layout)
{
    if (file)
        put(file, "#OLI_LAYOUT %d\n", layout);
}

void OLI_setConvertionFlags(FILE *file, int flags)
{
    if (file)
        put(file, "#OLI_CONVERT %d\n", flags);
}

int MT_String_Length(const char *text)
{
    if (!text)
        return 0;
    int n = 0;
    const unsigned char *p = (const unsigned char *)text;
    while (*p) {
        if (*p == 0xCE) {
            if (!p[1])
                break;
            if (p[1] == '{') {
                p += 2;
                while (*p && *p != '}' && *p != '\n')
                    p++;
                if (*p == '}')
                    p++;
                continue;
            }
            p += 2;
            continue;
        }
        if (*p != '\n' && *p != '\r')
            n++;
        p++;
    }
    return n;
}

char *formatNumber(double value, int flags, int width, int digits, int decimals, char *buffer)
{
    if (!buffer)
        return buffer;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    if (width < 0)
        width = 0;
    if (width > 63)
        width = 63;
    char num[64];
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        snprintf(num, sizeof num, "%.*e", decimals, value);
    } else {
        int places = decimals;
        if (digits > 0 && value != 0.0) {
            int limit = digits > 15 ? 15 : digits;
            while (places < limit && std::fabs(value) < 0.5 * std::pow(10.0, -places))
                places++;
        }
        snprintf(num, sizeof num, "%.*f", places, value);
        if (flags & FMT_NUM_TRIM_ZEROS) {
            char *dot = strchr(num, '.');
            if (dot) {
                char *end = num + strlen(num) - 1;
                while (end > dot && *end == '0')
                    *end-- = 0;
                if (end == dot)
                    *end = 0;
            }
        }
        if (flags & FMT_NUM_NO_NEG_ZERO) {
            int zero = 1;
            for (const char *q = num; *q; q++)
                if (*q >= '1' && *q <= '9')
                    zero = 0;
            if (zero && num[0] == '-')
                memmove(num, num + 1, strlen(num));
        }
    }
    int len = (int)strlen(num);
    if ((flags & FMT_NUM_LEFT) || len >= width) {
        memcpy(buffer, num, (size_t)len + 1);
    } else {
        memset(buffer, ' ', (size_t)(width - len));
        memcpy(buffer + width - len, num, (size_t)len + 1);
    }
    return buffer;
}

static const OLITableColours unset_table_colours = {{-1, -1, -1, -1, -1, -1, -1, -1}};
static OLITableColours table_colours = unset_table_colours;

int getOLITableColours(OLITableColours *colours)
{
    if (!colours)
        return 0;
    *colours = table_colours;
    return 1;
}

int setOLITableColours(const OLITableColours *colours)
{
    if (!colours)
        return 0;
    table_colours = *colours;
    return 1;
}

static std::vector<HostViewRecord> view_log;

static void log_view(int kind, const char *code, const char *file, int rows)
{
    HostViewRecord r;
    memset(&r, 0, sizeof r);
    r.kind = kind;
    Host_Copy_Text(r.code, code, (int)sizeof r.code);
    Host_Copy_Text(r.file, file, (int)sizeof r.file);
    r.rows = rows;
    view_log.push_back(r);
}

static int read_line(FILE *file, char *buf, int size)
{
    if (!fgets(buf, size, file))
        return 0;
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] != '\n' && !feof(file)) {
        // Overlong line: the rest is dropped.
        int c;
        while ((c = fgetc(file)) != EOF && c != '\n') {
        }
    }
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r'))
        buf[--n] = 0;
    return 1;
}

OLITable *readOLITableFromFILE(FILE *file)
{
    if (!file)
        return nullptr;
    char buf[4096];
    int found = 0;
    while (read_line(file, buf, (int)sizeof buf))
        if (strncmp(buf, "#SHOWTABLE", 10) == 0) {
            found = 1;
            break;
        }
    if (!found)
        return nullptr;
    OLITable *t = (OLITable *)calloc(1, sizeof(OLITable));
    if (!t)
        return nullptr;
    for (int i = 0; i < 2; i++) {
        if (!read_line(file, buf, (int)sizeof buf))
            return t;
        Host_Copy_Text(t->head[i], buf, (int)sizeof t->head[i]);
    }
    std::vector<char *> lines;
    while (read_line(file, buf, (int)sizeof buf)) {
        if (strncmp(buf, "#END_OF_TEXT", 12) == 0)
            break;
        char *copy = strdup(buf);
        if (!copy)
            break;
        lines.push_back(copy);
    }
    if (!lines.empty()) {
        t->line = (char **)malloc(lines.size() * sizeof(char *));
        if (t->line) {
            memcpy(t->line, lines.data(), lines.size() * sizeof(char *));
            t->rows = (int)lines.size();
        } else {
            for (char *l : lines)
                free(l);
        }
    }
    return t;
}

int OLITablePropSheet(const char *title, int, OLITable *table, const int *)
{
    log_view(HOST_VIEW_TABLE, title, "", table ? table->rows : 0);
    return 0;
}

void deleteOLITable(OLITable *table)
{
    if (!table)
        return;
    for (int i = 0; i < table->rows; i++)
        free(table->line[i]);
    free(table->line);
    free(table);
}

// A program named without a folder is looked for in the folders of PATH, as
// a desktop's viewer is usually named ("xdg-open"); a name with a folder
// stands as it is.
static std::string program_in_path(const char *name)
{
    if (strchr(name, '/') || strchr(name, '\\'))
        return name;
    const char *path = getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string candidate = (end > start ? dirs.substr(start, end - start) : std::string(".")) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return name;
}

// Writes the PDF beside the print list into pdf (size bytes). A failure and
// a damaged print list are told to the user in a message box under the
// action's title.
static int write_pdf(const char *file, char *pdf, int size, const char *title)
{
    OliPdfReport report;
    if (!file || !Host_OLI_PDF_Name(file, pdf, size)) {
        Set_Message_Title(title);
        PrintMessage("Die Druckliste kann nicht als PDF geschrieben werden:\nkein gültiger Dateiname");
        return -1;
    }
    if (!Host_Render_OLI_PDF(file, pdf, &report)) {
        Set_Message_Title(title);
        PrintMessage("Die Druckliste %s kann nicht als PDF geschrieben werden:\n%s", file, report.error);
        return -1;
    }
    if (report.damaged) {
        Set_Message_Title(title);
        PrintMessage("Die Druckliste %s ist ab Zeile %d beschädigt (%s).\nDas PDF %s zeigt sie bis dahin.", file,
                     report.damage_line, report.damage, pdf);
    }
    return 0;
}

int Quick_OLI_View(const char *code, const char *file)
{
    log_view(HOST_VIEW_PREVIEW, code, file, 0);
    char pdf[1024];
    if (write_pdf(file, pdf, (int)sizeof pdf, "Vorschau") != 0)
        return -1;
    // The viewer is started and left to the user: nothing waits for it, and
    // in refresh mode none is started.
    const char *viewer = Host_PDF_Viewer();
    if (*viewer && !Host_Get_Refresh_Mode()) {
        std::string program = program_in_path(viewer);
        const char *argv[] = {viewer, pdf, nullptr};
        if (VYRSpawnv(VYR_SPAWN_DETACH, program.c_str(), argv) < 0) {
            Set_Message_Title("Vorschau");
            PrintMessage("Der PDF-Betrachter %s kann nicht gestartet werden.\nDas PDF steht in %s.", viewer, pdf);
        }
    } else if (!Host_Get_Refresh_Mode()) {
        // Without a viewer the person still learns where the preview went.
        char full[1024];
        Set_Message_Title("Vorschau");
        PrintMessage(
            "Kein PDF-Betrachter eingestellt (STAHL_EC3_PDF_VIEWER).\nDie Vorschau ist als PDF geschrieben:\n%s",
            _fullpath(full, pdf, sizeof full) ? full : pdf);
    }
    return 0;
}

int Quick_OLI_Print(const char *code, const char *file)
{
    log_view(HOST_VIEW_PRINT, code, file, 0);
    char pdf[1024];
    const int r = write_pdf(file, pdf, (int)sizeof pdf, "Drucken");
    // No printer is driven: the person learns where the print went.
    if (r == 0 && !Host_Get_Refresh_Mode()) {
        char full[1024];
        Set_Message_Title("Drucken");
        PrintMessage("Der Ausdruck ist als PDF geschrieben:\n%s", _fullpath(full, pdf, sizeof full) ? full : pdf);
    }
    return r;
}

int Host_View_Count(void) { return (int)view_log.size(); }

const HostViewRecord *Host_Get_View(int index)
{
    if (index < 0 || index >= (int)view_log.size())
        return nullptr;
    return &view_log[(size_t)index];
}

void Host_Clear_Views(void) { view_log.clear(); }

void Host_Reset_Oli_State(void)
{
    view_log.clear();
    table_colours = unset_table_colours;
}
