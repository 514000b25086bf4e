// Renderer of the print list's graphic blocks ("#SHOWGRAFIC") into cairo: a
// block is read into memory, then drawn at a place of a cairo surface with a
// given number of device units per page centimetre. Used by the page renderer
// of the print list (host/pdf/hostpdf.h) and by the tests (PNG files a reviewer
// can open).
//
// The host's renderer gives some records their exact look; here line kinds
// become widths, fill patterns 1 to 48 hatchings, 49 to 63 greys and 64 a
// solid fill in the drawing colour, and pattern 0 fills white (a background).
// docs/grafic-records.md lists the records and how they are drawn here.
#pragma once
#include "host/hostdraw.h"
#include "host/results.h"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

struct OliGraphic {
    int caption_count;
    int captions_above; // the first captions_above captions stand above the drawing, the others below it
    char caption[6][80];
    int head_lines;                   // lines of the block's head after "#SHOWGRAFIC" (0 when it was cut short)
    double frame[4];                  // x1, x2, y1, y2 in page cm, as written
    std::vector<std::string> records; // the record lines without their line ends
};

// Reads a block from a stream that stands just after the "#SHOWGRAFIC" line, up
// to and including its end line " -1". Returns 1 when the block was complete.
[[nodiscard]] ReadResult Read_OLI_Graphic(FILE *in, OliGraphic *graphic);
// Width and height of the block's frame in cm.
double Get_OLI_Graphic_Width(const OliGraphic *graphic);
double Get_OLI_Graphic_Height(const OliGraphic *graphic);
// Draws the block with the top left corner of its frame at (left, top) device
// units, unit device units per cm. The cairo state is left as it was.
void Draw_OLI_Graphic(cairo_t *cr, const OliGraphic *graphic, double left, double top, double unit);
// The same with the host's drawing calls (cairo or the PDF writer).
void Draw_OLI_Graphic_On(HostDraw &draw, const OliGraphic *graphic, double left, double top, double unit);
// Every graphic block of a print-list file, one under the other, into a PNG
// file. Returns the number of blocks drawn, -1 when a file failed.
int Render_OLI_Graphics_PNG(const char *oli_path, const char *png_path, double pixels_per_cm);
