// Prepared pictures and cell brace groups.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolipic.h"

#include "itools/ioli/ioliwrtlay.h"
#include "itools/ubro/ubro.h"

// Shared by later Print_OLI_Picture calls until it is set again.
static char Picture_Folder[OLI_PICTURE_FOLDER_SIZE] = "";

// Clamps to 0..1; a NaN fails both comparisons and comes back unchanged.
static double unit(double x)
{
    return x < 0.0 ? 0.0 : x > 1.0 ? 1.0 : x;
}

void Set_OLI_Picture_Folder(const char *folder)
{
    // A longer folder is cut to fit, and null clears the prefix.
    snprintf(Picture_Folder, sizeof Picture_Folder, "%s", folder ? folder : "");
}

const char *Get_OLI_Picture_Folder(void)
{
    // Points to the static buffer itself, so the next set changes what the caller sees.
    return Picture_Folder;
}

// Opens the drawing only; the caller writes the content and the closing -1.
static void picture_head(FILE *file, double width, double height)
{
    Print_To_File(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_File(file, "-1\n");
    Print_To_File(file, "0 %.1lf 0 %.1lf\n", width, height);
}

void Print_OLI_Picture(FILE *file, double width, double height, const char *name)
{
    if (!file)
        return;
    picture_head(file, width, height);
    // Folder and name are joined without a separator, so the folder must bring its own at the end.
    Print_To_File(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, Picture_Folder, name ? name : "");
    Print_To_File(file, "-1\n");
    Move_OLI_Y_CM(file, -0.3);
}

void Print_OLI_Picture_Framed(FILE *file, double width, double height, const char *name)
{
    if (!file)
        return;
    double w = width, h = height;
    picture_head(file, w, h);
    // The picture folder is not used here; the name must hold the whole path below the font
    // directory.
    Print_To_File(file, " 27 0 %.1lf %%FONT%%\\%s\n", h, name ? name : "");
    Print_To_File(file, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    Print_To_File(file, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    Print_To_File(file, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    Print_To_File(file, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    Print_To_File(file, "-1\n");
    Move_OLI_Y_CM(file, -0.3);
}

void Print_OLI_Line_Group(FILE *file, double a, double b, double c, double d)
{
    // Only c and d are clamped; a and b go out as given, which lets -1 pass.
    Print_To_File(file, " ╬{╬L 0 %f %f %f %f } ", a, b, unit(c), unit(d));
}

void Print_OLI_Line_Group_Uniform(FILE *file, double x)
{
    x = unit(x);
    Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f }", x, x);
}

void Print_OLI_Double_Line_Group(FILE *file, double x)
{
    // The clamp acts on the middle position, before the shift: 0.5 gives rules at 0.4 and 0.6.
    x = unit(x);
    Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f } ", x - 0.1, x - 0.1);
    Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f } ", x + 0.1, x + 0.1);
}

int Get_OLI_Fill_Code(int flag, int colour)
{
    // Colours are reduced before the flag is added: 12 with the flag gives 3852, 70 gives 3840.
    if (colour >= 65)
        colour = 0;
    return flag ? colour + 0xF00 : colour;
}

void Print_OLI_Fill_Group(FILE *file, int flag, int colour, double a, double b, double c, double d)
{
    // Puts the shares in ascending order, so 0.8 and 0.3 are written as 0.3 and 0.8.
    double lo = c < d ? c : d, hi = c < d ? d : c;
    Print_To_File(file, " ╬{╬R %d %f %f %f %f } ", Get_OLI_Fill_Code(flag, colour), a, b, unit(lo), unit(hi));
}

void Print_OLI_Fill_Group_Plain(FILE *file, int flag, int colour)
{
    // The -1 values are written directly, since unit would turn them into 0.
    Print_To_File(file, " ╬{╬R %d -1 -1 -1 -1} ", Get_OLI_Fill_Code(flag, colour));
}
