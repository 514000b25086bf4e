// Prepared pictures (sketch files from the host's font directory placed as a
// drawing of a given size, optionally framed) and the brace groups a table
// line carries to draw rules under it or to shade it.
#pragma once
#include <cstdio>

enum { OLI_PICTURE_FOLDER_SIZE = 100 };

// Prefix put before picture names by Print_OLI_Picture (at most 99 characters).
void Set_OLI_Picture_Folder(const char *folder);
const char *Get_OLI_Picture_Folder(void);
void Print_OLI_Picture(FILE *file, double width, double height, const char *name);
void Print_OLI_Picture_Framed(FILE *file, double width, double height, const char *name);

// Brace groups; the positions and shares are clamped to 0..1.
void Print_OLI_Line_Group(FILE *file, double a, double b, double c, double d);
void Print_OLI_Line_Group_Uniform(FILE *file, double x);
void Print_OLI_Double_Line_Group(FILE *file, double x);
void Print_OLI_Fill_Group(FILE *file, int flag, int colour, double a, double b, double c, double d);
void Print_OLI_Fill_Group_Plain(FILE *file, int flag, int colour);
// Colour code of the fill groups: colours of 65 and more become 0; with the
// flag set 0xF00 is added.
int Get_OLI_Fill_Code(int flag, int colour);
