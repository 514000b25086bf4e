// Word-wrapped texts and user comments of the print list.
#include "itools/ioli/ioliwrap.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "itools/ioli/ioliwrt.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

namespace {

// Shared by the wrapping below. Print_Comment_Paragraph overwrites it and leaves its own value
// behind, so a caller that needs another width must set it again after printing a comment.
int g_wrap_width = 600;

bool Is_Empty_Comment(const char *text)
{
    return !text || !*text || !strcmp(text, " ") || !strcmp(text, "\n");
}

} // namespace

void Set_Wrap_Width(int pixels)
{
    g_wrap_width = pixels;
}

int Get_Wrap_Width(void)
{
    return g_wrap_width;
}

std::vector<std::string> Get_Wrapped_Text_Lines(const char *text)
{
    std::vector<std::string> lines;
    if (!text)
        return lines;
    size_t pos = 0, len = strlen(text);
    while (pos < len) {
        const char *rest = text + pos;
        if (*rest == '\n') {
            lines.push_back(" ");
            pos++;
            continue;
        }
        // Measure prefixes until one is too wide or the line ends.
        int n = 1;
        bool overflow = false;
        for (;; ++n) {
            if (rest[n - 1] == '\n' || rest[n - 1] == '\0') {
                --n;
                break;
            }
            if (Get_Text_Prefix_Width(rest, n) > g_wrap_width) {
                overflow = true;
                break;
            }
        }
        size_t take = (size_t)n;
        if (overflow) {
            // n counts the first prefix that is too wide. The search goes back to a blank, which
            // stays on the line: if "one two t" overflows at n = 9, k stops at 7 and 8 characters
            // are taken. Without a blank the n characters are taken, so each pass uses up at least
            // one and the loop ends.
            int k = n;
            while (k >= 1 && rest[k] != ' ')
                --k;
            if (k >= 1)
                take = (size_t)k + 1;
        }
        lines.emplace_back(rest, take);
        pos += take;
        // This line feed belongs to the line just taken. One that stands at the start of a pass is
        // therefore an empty line.
        if (text[pos] == '\n')
            pos++;
    }
    return lines;
}

PrintResult Print_Wrapped_Text(FILE *fp, const char *text)
{
    for (const std::string &line : Get_Wrapped_Text_Lines(text))
        Print_OLI_Text(fp, "%s\n", line.c_str());
    return PRINT_OK;
}

namespace {

void Set_Comment_Flags(FILE *fp)
{
    OLI_setFlags(fp, OLI_FLAGS_GROUP_BEGIN);
    OLI_setFlags(fp, OLI_FLAGS_MOVABLE);
    OLI_setFlags(fp, OLI_FLAGS_COMMENT);
}

// The comment as one paragraph in the reporting font, wrapped at the width.
void Print_Comment_Paragraph(FILE *fp, const char *text, int width)
{
    g_wrap_width = width;
    Pop_RFont(4096);
    Reset_OLI_Para_Format();
    Print_Wrapped_Text(fp, text);
    // Must follow the text and precede End_OLI_Para: opening a paragraph overwrites the written
    // format, from which the end record takes the forced flag.
    Force_OLI_New_Para();
    End_OLI_Para(fp);
    Push_RFont();
}

} // namespace

void Print_User_Comment_Block(FILE *fp, const char *text)
{
    if (Is_Empty_Comment(text))
        return;
    const StdioFctTable *io = Get_Stdio_Table();
    Set_Comment_Flags(fp);
    OLI_storeYPosition(fp, 1);
    if (fp) {
        io->fct_fprintf(fp, "#SHOWGRAFIC\n");
        io->fct_fprintf(fp, "0 0 0\n");
        io->fct_fprintf(fp, "0 0 0\n");
        io->fct_fprintf(fp, "-1\n");
        io->fct_fprintf(fp, "0.0 1.2 1.2 0.0\n");
        io->fct_fprintf(fp, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
        io->fct_fprintf(fp, "-1\n");
    }
    OLI_pushMargins(fp);
    OLI_setMarginsCM(fp, OLI_MARGINS_OFFSET, 1.4f, 0.0f);
    // Back to the height stored before the logo, so that the text stands beside it within the
    // shifted margins.
    OLI_restoreYPosition(fp, 1);
    Print_Comment_Paragraph(fp, text, 600);
    OLI_popMargins(fp, OLI_POP_BELOW_BLOCKS);
    OLI_setYPositionCM(fp, OLI_YPOS_BELOW_BLOCKS, 0.0f);
    OLI_setFlags(fp, OLI_FLAGS_GROUP_END);
}

void Print_User_Comment_Text(FILE *fp, const char *text)
{
    if (Is_Empty_Comment(text))
        return;
    Set_Comment_Flags(fp);
    // No logo and no shifted margins here, and the text wraps at 675 instead of 600.
    Print_Comment_Paragraph(fp, text, 675);
    OLI_setFlags(fp, OLI_FLAGS_GROUP_END);
}
