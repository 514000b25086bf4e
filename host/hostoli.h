// Print-list layout library of the host, the print-list table viewer, and the
// print-list viewer and printer.
//
// The layout calls write one record line each into the print-list stream,
// between the blocks that the program writes itself (so always at the start
// of a line). docs/oli-records.md describes every record; the print-list
// renderer reads them. A null stream writes nothing. Numbers are written in
// the C locale.
#pragma once

#include <cstdio>

// --- layout records ---
// Layout flags of OLI_setFlags. Bits 0x80, 0x100 and 0x200 are the table
// bits; other bits are carried and ignored.
enum {
    OLI_FLAGS_TEXT = 0x380,             // running text (896), also after a table of the program's own
    OLI_FLAGS_KEEP_TABLE = 0x280,       // before a table of the program's own: it is kept together (640)
    OLI_FLAGS_COMMENT = 0x200,          // the block of a user comment (512)
    OLI_FLAGS_GROUP_BEGIN = 0x1000000,  // a group of drawings placed with the margins begins
    OLI_FLAGS_GROUP_END = 0x2000000,    // ... and ends
    OLI_FLAGS_MOVABLE = 0x8000000       // the block may move to the next page as a whole
};
// Modes of OLI_setYPositionCM.
enum {
    OLI_YPOS_RELATIVE = 1,     // move the position by cm
    OLI_YPOS_BELOW_BLOCKS = 4  // below the lowest block since the last stored position, plus cm
};
// Modes of OLI_setMarginsCM.
enum {
    OLI_MARGINS_OFFSET = 1,         // blocks start left cm right of the text margin, end right cm left of it
    OLI_MARGINS_BESIDE = 0x10001    // the same for a block placed beside the one before (the bit 0x10000 is carried)
};
// Flag of OLI_popMargins: also move below the lowest block since the push.
enum { OLI_POP_BELOW_BLOCKS = 0x100000 };
// The page layout of this program's print list: portrait A4 with the host's
// header and footer; with the bit OLI_LAYOUT_LANDSCAPE the pages are turned.
enum { OLI_LAYOUT_PORTRAIT_A4 = 4115, OLI_LAYOUT_LANDSCAPE = 0x4 };
// Flags of OLI_setConvertionFlags.
enum {
    OLI_CONVERT_NORMAL = 0,  // the print font's codes are converted
    OLI_CONVERT_RAW = 1      // the texts of the following table blocks stand as they are
};

void OLI_reserveSpaceCM(FILE *file, float cm);                  // #OLI_RESERVE
void OLI_setFlags(FILE *file, int flags);                       // #OLI_FLAGS
void OLI_setYPositionCM(FILE *file, int mode, float cm);        // #OLI_YPOS
void OLI_storeYPosition(FILE *file, int slot);                  // #OLI_STOREY   (slot 0 to 9)
void OLI_restoreYPosition(FILE *file, int slot);                // #OLI_RESTOREY (slot 0 to 9)
void OLI_setMarginsCM(FILE *file, int mode, float left, float right); // #OLI_MARGINS
void OLI_pushMargins(FILE *file);                               // #OLI_PUSHMARGINS
void OLI_popMargins(FILE *file, int flags);                     // #OLI_POPMARGINS
void OLI_resetMaxMargin(FILE *file);                            // #OLI_RESETMAXMARGIN
void OLI_setBookmark(FILE *file, int code, const char *text);   // #OLI_BOOKMARK (text may be null)
void OLI_setLayout(FILE *file, int layout);                     // #OLI_LAYOUT
void OLI_setConvertionFlags(FILE *file, int flags);             // #OLI_CONVERT

// Printed length of a text without its mark-up: the byte 0xCE and the byte
// after it count nothing; 0xCE '{' starts a group that counts nothing up to
// its '}' (or the end of the line); line ends count nothing. 0 for null.
int MT_String_Length(const char *text);

// Flags of formatNumber.
enum {
    FMT_NUM_LEFT = 0x2,         // no padding: the number stands alone
    FMT_NUM_NO_NEG_ZERO = 0x10, // a value that rounds to zero has no minus sign
    FMT_NUM_TRIM_ZEROS = 0x20,  // trailing zeros of the decimals go, and a bare point
};
// Formats value with decimals places right-aligned into width characters
// (wider numbers stand as they are) and returns buffer. digits > 0: a value
// that is not zero but would show as zero gets more places, up to digits.
// Other flag bits are accepted and have no effect. width is at most 63 and
// buffer must hold 64 bytes; numbers of 1e15 and more in size are written
// with an exponent.
char *formatNumber(double value, int flags, int width, int digits, int decimals, char *buffer);

// --- table colours and the table sheet ---
enum { OLI_TABLE_COLOURS = 8 };
struct OLITableColours {
    int colour[OLI_TABLE_COLOURS]; // colour indices of the table sheet
};
int getOLITableColours(OLITableColours *colours); // 1 when read
int setOLITableColours(const OLITableColours *colours); // 1 when set

// A table read back from a print-list table file ("#SHOWTABLE" up to
// "#END_OF_TEXT").
struct OLITable {
    int rows;     // body lines
    char **line;  // the body lines without their line ends
    char head[2][128]; // the two head lines after "#SHOWTABLE"
};
// Reads from the stream's current position; null when there is no table.
OLITable *readOLITableFromFILE(FILE *file);
// Shows the table in a full-screen sheet; headless the showing is recorded.
// layout is the thirteen-word layout record. Returns 0.
int OLITablePropSheet(const char *title, int flags, OLITable *table, const int *layout);
void deleteOLITable(OLITable *table);

// --- print-list viewer, printer and their record ---
enum {
    HOST_VIEW_PREVIEW = 1, // Quick_OLI_View
    HOST_VIEW_PRINT = 2,   // Quick_OLI_Print
    HOST_VIEW_TABLE = 3,   // OLITablePropSheet
};
struct HostViewRecord {
    int kind;            // HOST_VIEW_*
    char code[64];       // component code (the table title for tables)
    char file[1024];     // print-list file named (empty for tables)
    int rows;            // table rows (tables only)
};
// The print-list viewer and printer. Both record the call, then render the
// print list file (CP850 name; '\\' and any case allowed) into a PDF beside it
// (the extension replaced by ".pdf", host/pdf/hostpdf.h). Quick_OLI_View then
// opens the PDF with the desktop's viewer when one is configured
// (STAHL_EC3_PDF_VIEWER; started with an argument vector, never waited for,
// never in refresh mode); without one it writes it and, but in refresh mode,
// says in a box where it is ("Kein PDF-Betrachter eingestellt
// (STAHL_EC3_PDF_VIEWER)." and its path). Quick_OLI_Print
// writes the PDF for printing and, but in refresh mode, says in a box where
// it is ("Der Ausdruck ist als PDF geschrieben:" and its path). 0 when the PDF was written (a damaged list
// too, up to its damage, with a message box), -1 when it could not be
// written (with a message box saying why).
int Quick_OLI_View(const char *code, const char *file);
int Quick_OLI_Print(const char *code, const char *file);
int Host_View_Count(void);
const HostViewRecord *Host_Get_View(int index);
void Host_Clear_Views(void);
// The start of a run: no views recorded and the table colours unset (-1).
void Host_Reset_Oli_State(void);
