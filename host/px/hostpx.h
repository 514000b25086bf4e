// Screen of the host: pixel drawing into a cairo image surface, colours,
// fonts and bitmaps.
//
// The screen is an RGB image of NPIXEL_X x NPIXEL_Y pixels (1280 x 1024 unless
// Host_Set_Screen_Size says otherwise), created by Init_Grafik_Mode or by the
// first drawing call, and saved as PNG with Host_Save_PNG. Coordinates are
// screen pixels, y downwards; rectangles include both corners. Lines, boxes,
// dots and masks are set pixel by pixel (exact colours, exclusive-or drawing
// with pxSBop(3)); polygons, circles and thick lines are rasterised by cairo
// without anti-aliasing; texts are drawn in DejaVu fonts found through
// fontconfig, so text extents are the same on every run.
//
// Texts are CP850 bytes; len < 0 means up to the terminating zero.
#pragma once

// --- screen ---
extern int NPIXEL_X, NPIXEL_Y;
void Host_Set_Screen_Size(int width, int height); // before the first drawing
int Init_Grafik_Mode(void);  // creates the screen filled with the background; 1 on success
void Exit_Grafik_Mode(void); // keeps the image for inspection
int Host_Save_PNG(const char *path); // 1 on success
// Colour of a screen pixel; 0 outside the screen.
int Host_Get_Pixel(int x, int y, int *r, int *g, int *b);
// Clears the screen to the background colour and resets the drawing state.
void Host_Reset_Screen(void);
// The start of a run: no screen (the next drawing makes a 1280 x 1024 one),
// the standard palette, the drawing, text and ruler settings of the start and
// no font pushed. The fonts found through fontconfig stay cached.
void Host_Reset_Px_State(void);
// The screen's pixels for the window (hostwin.h): locks the drawing until
// Host_Unlock_Screen, which must follow every call; rows of 32-bit pixels
// 0x00RRGGBB. Null (still locked) when there is no screen.
const unsigned char *Host_Lock_Screen(int *width, int *height, int *stride);
void Host_Unlock_Screen(void);
// Grows with every drawing call: the window shows the screen again when it
// has changed since it was last shown.
long Host_Screen_Serial(void);
// The screen rectangles drawn since the last call (edges included, within
// the screen): at most max of them, covering every pixel that changed (more
// changes are joined into fewer, larger rectangles); the window copies only
// these. Returns their number, 0 when nothing was drawn; the list starts
// empty again. The whole screen counts as changed when it is made or cleared.
struct HostScreenRect {
    int x1, y1, x2, y2;
};
// The rectangles the screen keeps apart before it joins them.
enum { HOST_SCREEN_CHANGES_MAX = 32 };
int Host_Take_Screen_Changes(HostScreenRect *out, int max);

// --- colours ---
// Colour indices 0 to 255: 0 to 15 the standard colours (0 black, 15 white),
// further entries are taken as Nearest_RGB_Color asks for new colours.
extern int BLACK_CI, WHITE_CI, BUTTON_CI, MENUE_CI;
int Nearest_RGB_Color(int r, int g, int b);   // exact index, a new one while free, else the nearest
int Nearest_Color_Index(int r, int g, int b); // the same
// Host colours: -1 background, -2 dark frame, -3 light frame, -4 shadow,
// -15 dark grey lines, other negative codes the background; a code of 0 or
// more is returned unchanged.
int GetVYRColor(int code);
void pxQCR(int ci, int *r, int *g, int *b); // red, green, blue of an index
void pxFgc(int ci);                         // foreground colour
int pxQFgc(void);
void pxBgc(int ci);                         // background colour (pxCls)
int pxSBop(int op);                         // 0 copy, 3 exclusive or; returns the previous

// --- viewport, buffering ---
void pxView(int x1, int y1, int x2, int y2); // clips all drawing to the rectangle
void pxQVwp(int *x1, int *y1, int *x2, int *y2);
int pxBuff(int mode);   // sets the buffering mode, returns the previous (headless: no effect)
void pxFlsh(void);      // shows the buffered drawing (headless: counted only)
void pxCls(void);       // fills the viewport with the background colour

// --- lines and areas ---
void pxSLn(int style);            // 0 solid, 1 dashed, 2 dotted, other: dash-dot
void pxSULn(unsigned pattern);    // user line pattern, bit 31 first, 1 = pixel set
void pxSFA(int style);            // fill style: 0 solid, else the user pattern of pxSUFA
void pxSUFA(const unsigned short pattern[16]); // 16 rows of 16 bits, bit 15 leftmost
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxRect(int x1, int y1, int x2, int y2);       // filled
void pxFill(int n, const int *x, const int *y);    // filled polygon
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3); // filled triangle
void pxCrcl(int x, int y, int r);                  // circle outline
// Elliptic arc with the radii a (x) and b (y) about x, y, from the direction
// of (x1, y1) anticlockwise (as seen on the screen) to that of (x2, y2), of a
// width in pixels.
void pxArc(int a, int b, int x, int y, int x1, int y1, int x2, int y2, int width);
// Sets the pixels of a bit mask into the rectangle in the current colour: one
// row of bytes_per_row bytes per pixel row, highest bit leftmost.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row);
// Saving and restoring screen rectangles: by the host (a stack, the latest
// save of the same rectangle is restored and dropped) or into the caller's
// buffer of pxQSvR bytes.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);
int pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void *buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void *buffer);

// --- fonts and texts ---
// Host fonts by number (the style bits above 0xFFFF are ignored):
// 0 the edit font (DejaVu Sans Mono, 12 px), 0x1000 the dialog and reporting
// font (DejaVu Sans, 12 px), a number whose two low bits are 2 the small size
// (10 px), 1 bold; other numbers the dialog font.
// The metrics of the current font. They are measured when first read after
// the font changed, so that a run that draws and measures nothing (a batch
// refresh) never sets up the fonts; 7, 14 and 1 before any font was made
// current.
struct HostFontMetrics {
    int width, height, space;
};
const HostFontMetrics *Host_Font_Metrics(void);
#define RFONT_WIDTH (Host_Font_Metrics()->width)
#define RFONT_HEIGHT (Host_Font_Metrics()->height)
#define RFONT_SPACE (Host_Font_Metrics()->space)
int Init_RFont(void);        // loads the fonts and makes the reporting font current; 1 on success
// The reporting font current and the font stack empty, as Init_RFont leaves
// them, without setting up the fonts: fontconfig is loaded when a text is
// first drawn or measured or a font metric is read.
void Reset_RFont(void);
// 1 when fontconfig finds DejaVu Sans and DejaVu Sans Mono (checked once a run).
int Host_Check_Fonts(void);
void Set_RFont(int font);    // makes a font current
void pxSFnt(int font);       // the same
void Pop_RFont(int font);    // keeps the current font and makes font current
void Push_RFont(void);       // returns to the font kept by the last Pop_RFont
int Host_Current_Font(void);
// Text with its baseline at y, starting at x.
void pxText(int x, int y, const char *text, int len);
// Text in the box (x1, y1)-(x2, y2); both corners may be one point. The box
// code places it: horizontally 1 left, 2 centred, 4 right; vertically 8 top,
// 16 middle, 32 bottom; an axis without a bit is centred (so 192, 200 + ...
// and 17, 18, 209, 210 all work). A code without any of these bits and
// without 0xC0 is a direction: the text starts at (x1, y1) on its baseline
// and runs to the right (0), up (256), to the left (512) or down (1024).
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int len, int code);
// The box code of a caption in the middle of its box (centred, middle).
enum { HOST_TEXT_CENTRED = 2 | 16 };
// Extent box of the text in the current font relative to its drawing point:
// left 0, right its advance width, top -ascent, bottom descent.
void pxQTxX(const char *text, int len, int *x1, int *y1, int *x2, int *y2);
// Scalable texts: character height in pixels, width factor, spacing as a part
// of the height, orientation (angle in radians, anticlockwise, and a slant
// that is not used); pxGBTt places the text in its box by the alignment bits
// of pxBTxt, turned with the orientation about the box's centre.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double angle, double slant);
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int len, int code);
void pxQGTX(const char *text, int len, int *x1, int *y1, int *x2, int *y2);

// --- bitmaps (BMP files) ---
// A file name without a folder is looked for as given, then in the private
// data path and then in EXEC. Mode 210 fits the picture into the rectangle
// keeping its proportions; other modes copy it 1:1 to the rectangle's top
// left corner, cut at the rectangle. A transparent colour (r >= 0) is not
// drawn. Source x2, y2 of -1 mean the picture's last column and row.
// Return 1 when the picture was drawn, 0 when it could not be read.
int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int a);
int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int a, int r, int g,
                         int b);
int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                int y2, int mode, int a, int r, int g, int b);
// A prepared picture file of the host (.RPC); headless it is framed only.
int Draw_RPC_File(const char *file, int x1, int y1, int x2, int y2);
// An open (image 1) or closed (image 0) tree-view mark centred at x, y.
void Draw_TreeViewImage(int image, int x, int y, int colour);

// --- rulers along a drawing ---
typedef int (*LinealToPixel)(double value);
typedef double (*LinealFromPixel)(int pixel);
void Set_Lineal_Type(int type);
void Set_Lineal_Color(int colour1, int colour2, int width);
void Set_Lineal_Viewport(int type, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform(LinealToPixel x_to_pixel, LinealToPixel y_to_pixel, LinealFromPixel pixel_to_x,
                          LinealFromPixel pixel_to_y);
// Draws a ruler below and one left of the viewport, ticks at round values.
void Draw_Lineal(void);
