// Editor pages of the EN 1996 (masonry) and EN 1999 (aluminium) parts of a
// national-annex set. Each page fills a view area with the rows its rule
// flags (nadprt69.h) choose; its number fields and toggles are bound to the
// record, so that an edit in the area (Edit_View_Area) changes the record.
// Building a page never changes the record.
#pragma once

#include "nad/nadec6.h"
#include "nad/nadec9.h"

// Rebuild the area from the record; editable 0 shows the values without
// accepting edits (the section's title still opens and closes it).
void Build_NAD_EC6_Page(int area, NadEC6Params *p, int editable);
void Build_NAD_EC9_Page(int area, NadEC9Params *p, int editable);

// One row of the grid: the bars of the chapter column (x 4 to 56) and of the
// meaning column (x 200 to 382) from y - 5 to y + height when the height is
// not 0, and the chapter (x 10), parameter (x 67) and meaning (x 206) in the
// font, each when it is not empty. Returns y + height.
int Add_NAD_EC6_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font);
int Add_NAD_EC9_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font);

// Parts of the page layout that the EN 1995 page shares:
// a section head: a bar in the head colour from x 4 to 382, 13 px above to
// 6 px below the title's y, and the title as a toggle at x 26 in the title
// font, bound to the expanded int and always enabled;
void Add_NAD_Page_Section_Head(int area, int y, const char *title, int *expanded);
// a symbol (a print-font glyph such as the gamma 0xC0) at x in the chapter
// font with its subscript 8 px to the right and 2 px lower in the text font.
void Add_NAD_Page_Symbol(int area, int x, int y, const char *glyph, const char *subscript);
// The style: colours looked up once, the fonts, the always-1 int.
enum { NAD_PAGE_TITLE_FONT = 0x11000, NAD_PAGE_CHAPTER_FONT = 0x1000, NAD_PAGE_TEXT_FONT = 0x1002 };
int NAD_Page_Bar_Colour(void);
int NAD_Page_Head_Colour(void);
int NAD_Page_Grey(void);
int *NAD_Page_Always_On(void);

// The start of a run: the EN 1996 section open, the style looked up anew.
void Reset_NAD_EC69_Page_State(void);
