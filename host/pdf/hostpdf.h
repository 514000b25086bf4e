// The print-list renderer of the host: it lays a print list (paragraph,
// table and graphic blocks with the layout records of docs/oli-records.md)
// out on A4 pages and writes them as a PDF with the host's own PDF writer
// (host/pdf/hostpdfw.h), or one page as a PNG with cairo. The environment
// variable STAHL_EC3_PDF_WRITER=cairo has the PDF written through cairo's
// PDF surface instead (the same pages; kept to compare the two).
//
// Pages have the host's header (the position line of "#CONTENTS" and the
// print list's name) and a footer with the page number; paragraphs keep their
// styles, indents and tab stops, formulas their raised and lowered
// characters, and the print font's own codes become their real symbols
// (└ γ, ▓ Σ, ¾ ≤, ‗ ≥ ...). Tables get frames, colour switches their colours,
// sketches are drawn from their graphic records (host/hostgraf.h), and the
// bookmarks of the print list become the PDF's outline.
//
// Texts are code page 850; a byte without a printable character (a control
// byte) is shown as the replacement character U+FFFD, never dropped. Fonts are
// DejaVu Sans and DejaVu Sans Mono through fontconfig; the renderer refuses to
// run without them rather than lay the list out in another font.
//
// A damaged print list (a block cut short, a block head that cannot be read,
// text outside any block, control bytes outside the texts) is rendered up to
// the damage; a red line marks the place and the rest is left out. The
// renderer never crashes on such input and reports the damage.
#pragma once
#include "host/results.h"

enum {
    OLI_PDF_DAMAGE_SIZE = 160,
};

// What a rendering did.
struct OliPdfReport {
    int pages;                        // pages laid out
    int outline;                      // entries of the outline (bookmarks)
    int damaged;                      // 1 when the list was damaged and rendered only up to the damage
    int damage_line;                  // line of the print list (from 1) where the damage was found
    char damage[OLI_PDF_DAMAGE_SIZE]; // what was wrong (CP850), empty when intact
    char error[OLI_PDF_DAMAGE_SIZE];  // why nothing was written (CP850), empty on success
    int not_a_list;                   // 1 when the file holds no print list at all (not a single block)
};

// Renders the print list into a PDF. WRITE_OK when the PDF was written, also
// for a damaged list (report->damaged says so); WRITE_FAILED when the print
// list cannot be read or holds not a single block (report->not_a_list), the fonts are missing, the PDF's name is the print
// list's own or the PDF cannot be written (report->error says why; an old PDF of that name is then left as it was:
// the PDF is written to a temporary name and renamed). report may be null.
[[nodiscard]] WriteResult Host_Render_OLI_PDF(const char *oli_path, const char *pdf_path, OliPdfReport *report);

// The mark of a print list that the PDF made from it carries in its keywords
// ("oli:" and the 16 hex digits of the 64-bit FNV-1a hash of the list's
// bytes): false when the list cannot be read. Allocates nothing.
enum { OLI_PDF_MARK_SIZE = 24 };
bool Host_OLI_List_Mark(const char *oli_path, char mark[OLI_PDF_MARK_SIZE]);
// Whether the PDF was made from the print list as it stands (it carries the
// list's mark): such a PDF is current, not one of an older list. Allocates
// nothing.
bool Host_PDF_Is_Of_OLI(const char *pdf_path, const char *oli_path);

// Removes the temporary file of a PDF that Host_Render_OLI_PDF is writing, if
// one is: for the stop of a run that ends the process in the middle of the
// writing (its memory ran out). Allocates nothing.
void Host_Remove_Unfinished_PDF(void);

// Renders page number page (from 1) of the print list as a PNG of
// pixels_per_cm pixels per cm. WRITE_FAILED also for a page that does not exist.
[[nodiscard]] WriteResult Host_Render_OLI_Page_PNG(const char *oli_path, int page, const char *png_path,
                                                   double pixels_per_cm, OliPdfReport *report);

// A drawing of the print list as the renderer places it: its page (from 1)
// and the area of its frame in cm from the page's top left corner. The
// drawing stays inside its frame.
struct OliPictureArea {
    int page;
    double left, top, right, bottom;
};

// The drawings of a print list laid out as for the PDF: up to max of them into
// areas, in the order of the list. The number of drawings laid out (more than
// max when areas was too short), -1 when the print list cannot be laid out.
[[nodiscard]] int Host_OLI_Picture_Areas(const char *oli_path, OliPictureArea *areas, int max);

// The PDF's name beside a print list: its extension (after the last '.' of
// the file name) replaced by ".pdf", or ".pdf" appended. 0 when it does not
// fit into size bytes.
int Host_OLI_PDF_Name(const char *oli_path, char *out, int size);

// The desktop's PDF viewer: the program named by the environment variable
// STAHL_EC3_PDF_VIEWER (a name without a folder is looked for in PATH),
// started with the PDF as its one argument (an argument vector, no shell).
// Empty: none is configured.
const char *Host_PDF_Viewer(void);

// The height (cm) the renderer gives a paragraph of the list's body that
// holds the lines (CP850, each a line of the print list's paragraph text,
// with the blank a writer puts before it), in the body's style: a line
// wider than the body breaks as the renderer breaks it. Below 0 when the
// renderer has no fonts (Host_Cairo_Missing) or the lines cannot be laid
// out.
double Host_OLI_Paragraph_Height_CM(const char *const *lines, int count);
