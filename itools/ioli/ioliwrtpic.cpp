// Graphic heads, picture records, plain relation signs and mark-up removal.
#include "itools/ioli/ioliwrtpic.h"

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrstdio.h"

#include <cstdarg>
#include <cstring>

// Writes graphic heads and picture records to the print list, reads and writes small picture info
// records, and strips or converts marked-up text. The print-list writers go through the output
// function from Get_OLI_Fprintf and stop at the first failure, so part of a record may already be
// out by then. Their flags are written ahead of the optional values they announce.
// Get_Picture_Info lets an external converter describe a picture in a temporary file and reads
// that file back with the record reader. Where options, header or info are missing, the defaults
// below are used.
const OliGraphicHeader OLI_Default_Graphic_Header = {
    0, nullptr, nullptr, 1, {0.0, 10.0, 0.0, 5.0}, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr};
const OliPictureOptions OLI_Default_Picture_Options = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
const OliPictureInfo OLI_Default_Picture_Info = {"???", 0, 0, 300, {0.0, 0.0}};

// These two bytes enclose names in the records. Writer and reader must use the same pair, or
// written info records can't be read back.
static const int Quote_Open = 174;
static const int Quote_Close = 175;

// --- relation signs ------------------------------------------------------

const char *Get_Sign_Le_Plain(float a, float b)
{
    if (a < b)
        return "<";
    if (a == b)
        return "¾";
    // Also the answer when either value is not a number, since both comparisons fail then. The ">"
    // shows that the condition is not met.
    return ">";
}

const char *Get_Sign_Ge_Plain(float a, float b)
{
    if (a > b)
        return ">";
    if (a == b)
        return "‗";
    // Reached for a < b and also when either value is not a number.
    return "<";
}

// --- static text ---------------------------------------------------------

const char *Format_Static_Text(const char *format, ...)
{
    // Shared by all calls, so a text is valid only until the next call. Two calls within one
    // printf would show the same text twice.
    static char buf[100];
    va_list ap;
    va_start(ap, format);
    int n = format ? vsnprintf(buf, sizeof buf, format, ap) : -1;
    va_end(ap);
    // A text of 100 characters or more becomes empty and is not cut. 99 characters still fit.
    if (n < 0 || n >= (int)sizeof buf)
        buf[0] = '\0';
    return buf;
}

// --- mark-up removal and conversion ---------------------------------------

static const unsigned char Ansi_Of_Cp850[256] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA4,
    0x10, 0x11, 0x12, 0x13, 0xB6, 0xA7, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

unsigned char Get_OLI_Ansi_Byte(unsigned char cp850)
{
    return Ansi_Of_Cp850[cp850];
}

// Works in place, as the write pointer never overtakes the read pointer. "A╬b1╬r" becomes "A1" and
// "x╬{abc}y" becomes "xy".
static void strip_markup(char *text)
{
    // Compared as unsigned, because a plain char may be signed and would then never equal 0xCE.
    const unsigned char markup = 0xCE;
    char *to = text;
    const char *p = text;
    while (*p) {
        if ((unsigned char)*p != markup) {
            *to++ = *p++;
            continue;
        }
        if (!p[1])
            break; // a mark-up byte at the very end
        if (p[1] != '{') {
            p += 2;
            continue;
        }
        // A brace group ends at its '}', or at a line feed, which stays.
        p += 2;
        while (*p && *p != '}' && *p != '\n')
            ++p;
        if (*p == '}')
            ++p;
        else if (*p == '\n')
            *to++ = *p++;
    }
    *to = '\0';
}

// Changes the text in place and returns the same pointer. Neither step makes it longer, so its
// buffer is large enough.
char *Convert_OLI_Text(char *text, int strip, int convert)
{
    if (!text)
        return nullptr;
    // Stripping has to come first. The conversion turns the mark-up byte into another one, and the
    // codes would no longer be found.
    if (strip)
        strip_markup(text);
    if (convert)
        for (unsigned char *p = (unsigned char *)text; *p; ++p)
            *p = Ansi_Of_Cp850[*p];
    return text;
}

// --- records -------------------------------------------------------------

PrintResult Write_OLI_Zero_Record(FILE *stream)
{
    if (!stream)
        return PRINT_FAILED;
    return Print_Ok_If(Get_OLI_Fprintf()(stream, "0\n\n") >= 0);
}

static PrintResult write_caption(FILE *stream, OliParaWriter caption, void *user)
{
    // Without a caption writer the line "0 0 0" takes the caption's place, so the head always has
    // two caption entries.
    if (caption)
        return Print_Ok_If(caption(stream, user) == WRITE_OK);
    return Print_Ok_If(Get_OLI_Fprintf()(stream, "0 0 0\n") >= 0);
}

static PrintResult write_window(FILE *stream, const double w[4])
{
    return Print_Ok_If(Get_OLI_Fprintf()(stream, "%.6g %.6g %.6g %.6g\n", w[0], w[1], w[2], w[3]) >= 0);
}

PrintResult Write_OLI_Graphic_Header(FILE *stream, const OliGraphicHeader *header)
{
    if (!stream)
        return PRINT_FAILED;
    OliFprintfFct out = Get_OLI_Fprintf();
    const OliGraphicHeader &h = header ? *header : OLI_Default_Graphic_Header;
    if (out(stream, "\n\n#SHOWGRAFIC\n") < 0 || write_caption(stream, h.caption1, h.user) != PRINT_OK ||
        write_caption(stream, h.caption2, h.user) != PRINT_OK)
        return PRINT_FAILED;
    // The flags stand before the type on the same line and only when some are set. Flags 4 with
    // type 3 give "-999 4 3", no flags just "3".
    if (h.flags && out(stream, "-999 %d ", (int)h.flags) < 0)
        return PRINT_FAILED;
    if (out(stream, "%d\n", h.type) < 0)
        return PRINT_FAILED;
    // The second window comes before the main one, and the value for type 3 closes the head.
    if ((h.flags & OLI_GRAPHIC_SECOND_WINDOW) && write_window(stream, h.window2) != PRINT_OK)
        return PRINT_FAILED;
    if (write_window(stream, h.window) != PRINT_OK)
        return PRINT_FAILED;
    if (h.type == 3 && out(stream, "%.6g\n", h.type3_value) < 0)
        return PRINT_FAILED;
    return PRINT_OK;
}

// The file's bytes as hexadecimal digits, 64 bytes a line, between braces.
static PrintResult embed_file(FILE *stream, const char *path)
{
    FILE *in = fopen(path, "rb");
    if (!in)
        return PRINT_FAILED;
    OliFprintfFct out = Get_OLI_Fprintf();
    // The brace opens on the same line as the first digits. An empty file gives "{}".
    PrintResult result = Print_Ok_If(out(stream, "{") >= 0);
    unsigned char bytes[64];
    size_t n;
    while (result == PRINT_OK && (n = fread(bytes, 1, sizeof bytes, in)) > 0) {
        // Holds 128 digits for 64 bytes, a line feed and the terminator.
        char line[2 * sizeof bytes + 2];
        // Writes two digits and a terminator, which the next byte's digits overwrite.
        for (size_t i = 0; i < n; ++i)
            snprintf(line + 2 * i, 3, "%.2x", bytes[i]);
        // Only full lines get a line feed here. A file of 100 bytes gives one line of 128 digits,
        // then 72 digits with the closing brace directly behind them.
        if (n == sizeof bytes)
            strcpy(line + 2 * n, "\n");
        if (out(stream, "%s", line) < 0)
            result = PRINT_FAILED;
        if (n < sizeof bytes)
            break;
    }
    // A short read ends the loop for the end of the file and for a read error alike, so the error
    // is told apart here, before the closing brace is written.
    if (result == PRINT_OK && ferror(in))
        result = PRINT_FAILED;
    if (result == PRINT_OK && out(stream, "}\n") < 0)
        result = PRINT_FAILED;
    fclose(in);
    return result;
}

PrintResult Write_OLI_Picture(FILE *stream, double x, double y, const char *path, const OliPictureOptions *options)
{
    if (!stream || !path)
        return PRINT_FAILED;
    OliFprintfFct out = Get_OLI_Fprintf();
    const OliPictureOptions &o = options ? *options : OLI_Default_Picture_Options;
    if (out(stream, "75 %d %.6g %.6g", (int)o.flags, x, y) < 0)
        return PRINT_FAILED;
    // The optional values follow in the fixed order number, first pair, second pair. Each is left
    // out when its flag is not set, so the flags tell which values the line holds.
    if ((o.flags & OLI_PICTURE_NUMBER) && out(stream, " %d", o.number) < 0)
        return PRINT_FAILED;
    if ((o.flags & OLI_PICTURE_PAIR1) && out(stream, " %.6g %.6g", o.pair1[0], o.pair1[1]) < 0)
        return PRINT_FAILED;
    if ((o.flags & OLI_PICTURE_PAIR2) && out(stream, " %.6g %.6g", o.pair2[0], o.pair2[1]) < 0)
        return PRINT_FAILED;
    const char *name = path;
    if (o.flags & OLI_PICTURE_EMBEDDED) {
        // An embedded picture needs no path, so just the ending with its point is written: "a.png"
        // gives ".png", and a path without a point gives an empty name.
        const char *dot = strrchr(path, '.');
        name = dot ? dot : "";
    }
    if (out(stream, " ") < 0 || Write_Delimited_String(stream, name, Quote_Open, Quote_Close) != IO_OK ||
        out(stream, "\n") < 0)
        return PRINT_FAILED;
    // The record line is already written by now. If the file can't be opened, the result is a
    // failure although that line stays in the list.
    if (o.flags & OLI_PICTURE_EMBEDDED)
        return embed_file(stream, path);
    return PRINT_OK;
}

WriteResult Write_OLI_Picture_Info(FILE *stream, const OliPictureInfo *info)
{
    if (!stream)
        return WRITE_FAILED;
    const OliPictureInfo &r = info ? *info : OLI_Default_Picture_Info;
    if (fprintf(stream, "%s\n", "OLI_GRAPHIC_Picture_Info") < 0)
        return WRITE_FAILED;
    // The name is cut to 19 characters. The record goes out through fprintf itself and not through
    // the print list's output function.
    if (fprintf(stream, "%c%.19s%c\n", Quote_Open, r.name, Quote_Close) < 0)
        return WRITE_FAILED;
    if (fprintf(stream, "%d %d\n", r.value1, r.value2) < 0 || fprintf(stream, "%d\n", r.resolution) < 0 ||
        fprintf(stream, "%.4f %.4f\n", r.size[0], r.size[1]) < 0)
        return WRITE_FAILED;
    return WRITE_OK;
}

// Fills the info with the defaults first and then field by field. After a failure the fields read
// so far keep their new values, so a caller must look at the result before using them.
ReadResult Read_OLI_Picture_Info(FILE *stream, OliPictureInfo *info)
{
    if (!info)
        return READ_FAILED;
    *info = OLI_Default_Picture_Info;
    if (!stream)
        return READ_FAILED;
    char word[64];
    if (fscanf(stream, " %63s", word) != 1 || strcmp(word, "OLI_GRAPHIC_Picture_Info") != 0)
        return READ_FAILED;
    char name[sizeof info->name];
    // Read into a local copy, so that a name that can't be read leaves the default in place. A
    // result of 0 counts as a failure too.
    if (Read_Delimited_String(stream, name, (int)sizeof name, Quote_Open, Quote_Close) <= 0)
        return READ_FAILED;
    memcpy(info->name, name, sizeof name);
    if (fscanf(stream, " %d%d", &info->value1, &info->value2) != 2)
        return READ_FAILED;
    if (fscanf(stream, " %d", &info->resolution) != 1)
        return READ_FAILED;
    if (fscanf(stream, " %lf%lf", &info->size[0], &info->size[1]) != 2)
        return READ_FAILED;
    return READ_OK;
}

ReadResult Get_Picture_Info(const char *path, OliPictureInfo *info)
{
    // Set before any other check, so the caller has the defaults even when no converter can be
    // started.
    if (info)
        *info = OLI_Default_Picture_Info;
    if (!path || !info)
        return READ_FAILED;
    char temp[261];
    if (!Get_Temp_File_Name(temp))
        return READ_FAILED;
    ReadResult result = READ_FAILED;
    const char *exec = VYRGetEnv("EXEC");
    // Without the EXEC variable no converter is run, and the result stays a failure.
    if (exec) {
        char program[1024];
        snprintf(program, sizeof program, "%s\\ncvtinfo.exe", exec);
        const char *const argv[] = {program, path, temp, nullptr};
        // Waits for the converter, which gets the picture and the temporary file as its arguments.
        // Apart from a timeout its exit code is not looked at; what counts is whether the
        // temporary file holds a readable record.
        int code = VYRSpawnv(VYR_SPAWN_WAIT, program, argv);
        FILE *f = nullptr;
        // After a timeout the file is not read, since it may be incomplete. The wait limit is in
        // milliseconds and is shown in whole seconds.
        if (code == VYR_SPAWN_TIMED_OUT)
            PrintMessage("Bildkonverter ncvtinfo antwortet nicht und wurde nach %d s beendet:\n%s",
                         Host_Get_Tool_Wait_Limit() / 1000, path);
        else
            f = Stdio_Fopen(temp, "r");
        if (f) {
            result = Read_OLI_Picture_Info(f, info);
            fclose(f);
        }
    }
    // Reached on every path once a temporary name exists, so the file is removed after a timeout
    // or a failed read as well.
    VYRRemoveFile(temp, 0);
    return result;
}
