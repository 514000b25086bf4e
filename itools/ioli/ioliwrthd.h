// Numbered headings of the print list ("2.3.1." and the title) on up to six
// levels, with their entries in the print list's bookmark tree. The text of
// the following paragraphs is kept under the heading text through the left
// margin. All writers do nothing without a file or for a negative level.
#pragma once
#include <cstdio>

enum { OLI_HEADING_LEVELS = 6 };

// Bookmark codes of the host's print-list library.
enum { OLI_BOOKMARK_PLAIN = 0, OLI_BOOKMARK_DRAWN = 15, OLI_BOOKMARK_OPEN = 16, OLI_BOOKMARK_CLOSE = 17 };

struct OliwrtHeadingState {
    int counters[OLI_HEADING_LEVELS];
    int deepest;                              // deepest level used so far
    int indent_styles[OLI_HEADING_LEVELS];    // 1 narrow, else wide
    double indent_widths[OLI_HEADING_LEVELS]; // cm of each level's number column
    int hide_numbers;
    int blank_separator; // number and text separated by a blank, not a tab
    char number[100];    // number text of the last numbered heading
    int bookmark_level;  // deepest level that gets a bookmark
    int group_level;     // deepest level that may open a bookmark group
    int last_group;      // level of the last heading that opened a group
    int print;           // 0: count and bookmark only
};

// flags: bit 0 blank separator, bit 1 no numbers.
void Init_OLI_Headings(int depth, int indent_style, unsigned flags);
// The start of a run: the heading numbers, levels and styles of the start.
void Reset_OLI_Heading_State(void);
void Set_OLI_Bookmark_Level(int level);
void Set_OLI_Bookmark_Group_Level(int level);
void Set_OLI_Heading_Indent_Styles(const int styles[]);
void Hide_OLI_Heading_Numbers(void);
void Show_OLI_Heading_Numbers(void);
int Get_OLI_Heading_Counter(int level);
void Set_OLI_Heading_Counter(int level, int value);
void Increment_OLI_Heading_Counter(int level);
const char *Get_OLI_Heading_Number(void);
// Distance from the left margin at which heading texts start.
double Get_OLI_Heading_Text_Column(void);

// Level 0: an unnumbered line; 1 and up: numbered headings. The text is
// formatted into at most 255 characters.
void Write_OLI_Heading(FILE *file, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Write_OLI_Heading_Bookmark(FILE *file, int level, int code, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
void Write_OLI_Heading_Plain(FILE *file, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Numbers and bookmarks like Write_OLI_Heading; prints nothing (paragraph form).
void Count_OLI_Heading(FILE *file, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Close_OLI_Bookmark_Groups(FILE *file);

const OliwrtHeadingState *Get_OLI_Heading_State(void);
