// Error list, position text file and the standard message boxes.
#include "vyrlib/vyrerror.h"

#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrstdio.h"

namespace {

// Reads a position's number and title into two static buffers, collects error lines in a table
// file that can be copied, printed or shown, and puts up the standard boxes. The position readers
// fill the buffers through Copy_Field, and the getters hand out pointers to them, so a later read
// or Set_Position_Title changes what a caller still holds. An error list is opened, filled line by
// line and then shown or copied, which moves the position of the same stream. Table colours and
// layout are set up once, at the first display, and again after a reset.
char g_number[POSITION_NUMBER_MAX + 1];
char g_title[POSITION_TITLE_MAX + 1];

// Copies at most max characters of text up to its line end (a Windows line
// end's carriage return included).
void Copy_Field(char *dst, size_t max, const char *text, size_t len)
{
    // Cutting at the first \r or \n works for lines with either kind of ending, and for lines
    // without one.
    for (size_t i = 0; i < len; ++i)
        if (text[i] == '\n' || text[i] == '\r') {
            len = i;
            break;
        }
    // dst needs max + 1 bytes for the terminator. With a max of 6, "1234567" is stored as
    // "123456".
    if (len > max)
        len = max;
    memcpy(dst, text, len);
    dst[len] = '\0';
}

// Both flags mark a setup as done, so Show_Error_List does it once per run.
int g_colours_done = 0;
int g_layout_done = 0;
int g_layout[13];

int Show_Box(const char *text, int code)
{
    Show_Message_Text(text);
    return code;
}

} // namespace

IoResult Read_Position_File(const char *path)
{
    // Cleared before opening, so a missing file does not leave the previous position's texts
    // behind.
    g_number[0] = '\0';
    g_title[0] = '\0';
    const StdioFctTable *io = Get_Stdio_Table();
    FILE *fp = path ? io->fct_fopen(path, "r") : nullptr;
    if (!fp)
        return IO_FAILED;
    // A line longer than its buffer is an error, never two lines.
    char first[101], second[101];
    IoResult result = IO_FAILED;
    int got = Read_Whole_Line(fp, first, (int)sizeof first);
    if (got == 1) {
        // The second line decides the format: if it exists the file has the three-line form, if
        // the file ends here it has the one-line form, and any other answer is a failure.
        got = Read_Whole_Line(fp, second, (int)sizeof second);
        if (got == 1) {
            // Three lines: the number on line 2, the title on line 3.
            Copy_Field(g_number, POSITION_NUMBER_MAX, second, strlen(second));
            char title[101];
            if (Read_Whole_Line(fp, title, (int)sizeof title) == 1) {
                Copy_Field(g_title, POSITION_TITLE_MAX, title, strlen(title));
                result = IO_OK;
            }
        } else if (got == 0) {
            // One line: number, colon, title.
            const char *colon = strchr(first, ':');
            if (colon) {
                // "12:Balken" gives the number "12" and the title "Balken". Blanks after the colon
                // stay in the title.
                Copy_Field(g_number, POSITION_NUMBER_MAX, first, (size_t)(colon - first));
                Copy_Field(g_title, POSITION_TITLE_MAX, colon + 1, strlen(colon + 1));
            } else {
                // Without a colon the whole line is the number and the title stays empty.
                Copy_Field(g_number, POSITION_NUMBER_MAX, first, strlen(first));
            }
            result = IO_OK;
        }
    }
    io->fct_fclose(fp);
    return result;
}

IoResult Read_Position_Title(const char *code, int file_number)
{
    if (!code) {
        g_number[0] = g_title[0] = '\0';
        return IO_FAILED;
    }
    char name[64];
    // A code under four characters is used as the file name as it stands. Otherwise "ABCDE" with
    // file number 3 gives "ABCD_03.TXT".
    if (strlen(code) < 4)
        snprintf(name, sizeof name, "%s", code);
    else
        snprintf(name, sizeof name, "%.4s_%02d.TXT", code, file_number);
    return Read_Position_File(name);
}

const char *Get_Position_Number(void)
{
    return g_number;
}

const char *Get_Position_Title(void)
{
    return g_title;
}

void Set_Position_Title(const char *title)
{
    Copy_Field(g_title, POSITION_TITLE_MAX, title ? title : "", title ? strlen(title) : 0);
}

FILE *Open_Error_List(const char *suffix)
{
    // Opened for writing and reading, because the same stream is read back when the list is copied
    // or shown.
    FILE *fp = Open_Prefixed_File(suffix, "w+");
    if (fp)
        Get_Stdio_Table()->fct_fprintf(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return fp;
}

int Add_Error_Line(FILE *fp, int code, const char *text)
{
    if (fp)
        Get_Stdio_Table()->fct_fprintf(fp, " %s\n", text ? text : "");
    // Hands the code back unchanged, so a check can log its message and return its error in one
    // statement, even without an open list.
    return code;
}

IoResult Copy_Error_List(FILE *target, FILE *list)
{
    if (!target || !list)
        return IO_FAILED;
    const StdioFctTable *io = Get_Stdio_Table();
    // Goes back to the top, which C also requires between writing to a stream and reading from it.
    rewind(list);
    char line[200];
    // A line longer than 199 characters is copied in several pieces and arrives unchanged.
    while (io->fct_fgets(line, sizeof line, list))
        io->fct_fputs(line, target);
    io->fct_fprintf(target, "#END_OF_TEXT\n");
    return IO_OK;
}

IoResult Print_Error_List(FILE *target, FILE *list)
{
    if (!target)
        return IO_FAILED;
    const StdioFctTable *io = Get_Stdio_Table();
    io->fct_fprintf(target, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    // The heading is closed as a text block of its own; the list's lines follow as a second one,
    // closed by Copy_Error_List.
    io->fct_fprintf(target, "#END_OF_TEXT\n");
    if (list)
        return Copy_Error_List(target, list);
    return IO_OK;
}

IoResult Read_Quoted_Text(FILE *fp, char buf[101])
{
    if (!fp || !buf)
        return IO_FAILED;
    // Set first, so that a failed match leaves an empty text.
    buf[0] = '\0';
    // The width of 100 leaves one byte for the terminator. An empty pair of quotes counts as
    // failed, since the scan needs at least one character between them.
    return Io_Fail_If(Get_Stdio_Table()->fct_fscanf(fp, " «%100[^»]»", buf) != 1);
}

IoResult Write_Quoted_Text_Line(FILE *fp, const char *text)
{
    if (!fp || !text)
        return IO_FAILED;
    return Io_Fail_If(Get_Stdio_Table()->fct_fprintf(fp, "«%s»\n", text) < 0);
}

void Init_OLI_Table_Colours(void)
{
    // Set before the colours are fetched, so a failed attempt is not repeated at each display.
    g_colours_done = 1;
    OLITableColours colours;
    if (!getOLITableColours(&colours))
        return;
    // Three entries are replaced; the others keep the values just fetched.
    colours.colour[0] = colours.colour[1] = Nearest_Color_Index(240, 240, 240);
    colours.colour[4] = BUTTON_CI;
    setOLITableColours(&colours);
}

void Show_Error_List(FILE *fp)
{
    if (!fp)
        return;
    // The list may have been read before, by Copy_Error_List for example, so the end mark needs
    // the position moved to the end first.
    fseek(fp, 0, SEEK_END);
    Get_Stdio_Table()->fct_fprintf(fp, "#END_OF_TEXT\n");
    rewind(fp);
    if (!g_colours_done)
        Init_OLI_Table_Colours();
    if (!g_layout_done) {
        g_layout_done = 1;
        const int layout[13] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2,
                                0,   0, 0, 0,            0,            0};
        memcpy(g_layout, layout, sizeof g_layout);
    }
    OLITable *table = readOLITableFromFILE(fp);
    OLITablePropSheet("Fehlermeldungen", 0, table, g_layout);
    // The table is released here, while the stream stays open for the caller to close.
    deleteOLITable(table);
}

void Show_Message_Text(const char *text)
{
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Show_Read_Error(void)
{
    // The codes 101 to 103 tell the three boxes apart, so a caller can show the box and return its
    // code in one step.
    return Show_Box("Lesefehler !!!", 101);
}

int Show_Write_Error(void)
{
    return Show_Box("Schreibfehler !!!", 102);
}

int Show_Data_Error(void)
{
    return Show_Box("Datenfehler !!!", 103);
}

FILE *Open_Plain_OLI_File(int file_number, const char *number, const char *title, int no_page_break)
{
    char suffix[32];
    // File number 7 gives the suffix "_07.OLI".
    snprintf(suffix, sizeof suffix, "_%02d.OLI", file_number);
    FILE *fp = Open_Prefixed_File(suffix, "w");
    if (!fp)
        return nullptr;
    const StdioFctTable *io = Get_Stdio_Table();
    if (!no_page_break)
        io->fct_fprintf(fp, "#NEWPAGE\n");
    OLI_setFlags(fp, OLI_FLAGS_TEXT);
    OLI_setLayout(fp, OLI_LAYOUT_PORTRAIT_A4);
    io->fct_fprintf(fp, "#CONTENTS\n");
    io->fct_fprintf(fp, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return fp;
}

void Show_Picture_Screen(const char *name, int a, int b)
{
    if (!name)
        return;
    std::string bmp = std::string(name) + ".BMP";
    const char *data = CurOb_Privat_Datapath();
    std::string path = std::string(data ? data : "") + "\\" + bmp;
    pxFgc(Nearest_Color_Index(235, 245, 225));
    // The background is filled before the picture, as the reverse order would paint over it.
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    // The test needs the full path, while the drawing call gets the bare file name. Without a
    // bitmap the .RPC drawing of the same name is used.
    if (path.size() <= 260 && _access(path.c_str(), 0) == 0)
        pxDrawTransparentDIB(bmp.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((std::string(name) + ".RPC").c_str(), a, b, NPIXEL_X - 6, NPIXEL_Y - 6);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
}

void Reset_Error_List_State(void)
{
    g_number[0] = '\0';
    g_title[0] = '\0';
    g_colours_done = 0;
    g_layout_done = 0;
    memset(g_layout, 0, sizeof g_layout);
}
