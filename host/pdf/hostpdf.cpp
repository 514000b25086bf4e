// The print-list renderer's entries: a print list laid out (host/pdf/hostpdfread.cpp)
// and written as a PDF (host/pdf/hostpdfdraw.cpp) under a temporary name then
// renamed, one page as a PNG, the places of its drawings, the PDF's name
// beside a list and the configured viewer.
#include "host/pdf/hostpdf.h"
#include "host/hostcairoapi.h"
#include "host/hostfile.h"
#include "host/pdf/hostpdfint.h"
#include "host/px/hostpx.h"
#include "host/hosttext.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace oli_pdf;

namespace {

// The reason for a file that holds not a single block.
const char *const NOT_A_LIST = "keine Druckliste (die Datei enthält keinen Block)";

void fill_report(OliPdfReport *report, const Layout *L, const char *error)
{
    if (!report)
        return;
    memset(report, 0, sizeof *report);
    if (L) {
        report->pages = (int)L->pages.size();
        report->outline = (int)L->outline.size();
        report->damaged = L->damaged;
        report->damage_line = L->damage_line;
        Host_Copy_Text(report->damage, L->damage.c_str(), (int)sizeof report->damage);
    }
    if (error)
        Host_Copy_Text(report->error, error, (int)sizeof report->error);
    report->not_a_list = error == NOT_A_LIST;
}

// The print list's file name in UTF-8 for the header.
std::string shown_name(const char *path)
{
    const char *base = path;
    for (const char *p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    std::string s;
    for (const char *p = base; *p; ++p)
        append_utf8(s, shown_codepoint((unsigned char)*p, false));
    return s;
}

// Opens the print list and lays it out; the reason in *error when it cannot.
bool lay_out_file(const char *oli_path, Layout &L, const char **error)
{
    if (!oli_path || !*oli_path) {
        *error = "keine Druckliste angegeben";
        return false;
    }
    if (const char *missing = Host_Cairo_Missing()) {
        *error = missing; // nothing can be measured or drawn
        return false;
    }
    if (!Host_Check_Fonts()) {
        *error = "Schriften DejaVu Sans und DejaVu Sans Mono nicht gefunden";
        return false;
    }
    char path[1024];
    (void)Host_Resolve_Path(oli_path, path, (int)sizeof path); // a missing file fails at the open
    FILE *in = fopen(path, "rb");
    if (!in) {
        *error = "Druckliste nicht lesbar";
        return false;
    }
    const bool read = lay_out(L, in);
    fclose(in);
    if (!read) {
        *error = "Druckliste nicht lesbar";
        return false;
    }
    if (!L.any_block) {
        // another file given for a list: nothing is made of it
        *error = NOT_A_LIST;
        return false;
    }
    return true;
}

// The PDF through cairo's PDF surface, kept for comparisons: chosen by
// STAHL_EC3_PDF_WRITER=cairo.
bool use_cairo_pdf()
{
    const char *v = getenv("STAHL_EC3_PDF_WRITER");
    return v && strcmp(v, "cairo") == 0;
}

} // namespace

// A block of a file read for its mark: static, as the mark is also looked
// for when the memory has run out.
static char mark_block[1 << 16];

bool Host_OLI_List_Mark(const char *oli_path, char mark[OLI_PDF_MARK_SIZE])
{
    FILE *f = oli_path ? fopen(oli_path, "rb") : nullptr;
    if (!f)
        return false;
    unsigned long long h = 14695981039346656037ull;
    size_t n;
    while ((n = fread(mark_block, 1, sizeof mark_block, f)) > 0)
        for (size_t i = 0; i < n; ++i)
            h = (h ^ (unsigned char)mark_block[i]) * 1099511628211ull;
    const bool read = !ferror(f);
    fclose(f);
    if (read)
        snprintf(mark, OLI_PDF_MARK_SIZE, "oli:%016llx", h);
    return read;
}

bool Host_PDF_Is_Of_OLI(const char *pdf_path, const char *oli_path)
{
    char mark[OLI_PDF_MARK_SIZE];
    if (!Host_OLI_List_Mark(oli_path, mark))
        return false;
    FILE *f = pdf_path ? fopen(pdf_path, "rb") : nullptr;
    if (!f)
        return false;
    // the mark, also where it spans two blocks: each block after the last
    // bytes of the one before
    const size_t m = strlen(mark), keep = m - 1;
    size_t have = 0, n;
    bool found = false;
    while (!found && (n = fread(mark_block + have, 1, sizeof mark_block - have, f)) > 0) {
        have += n;
        found = memmem(mark_block, have, mark, m) != nullptr;
        if (have > keep) {
            memmove(mark_block, mark_block + have - keep, keep);
            have = keep;
        }
    }
    fclose(f);
    return found;
}

// The temporary file of the PDF being written, empty when none is.
static char unfinished_pdf[1040];

void Host_Remove_Unfinished_PDF(void)
{
    if (unfinished_pdf[0])
        (void)unlink(unfinished_pdf);
    unfinished_pdf[0] = 0;
}

double Host_OLI_Paragraph_Height_CM(const char *const *lines, int count)
{
    if (Host_Cairo_Missing() || count < 0 || (count > 0 && !lines))
        return -1.0;
    std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < count; ++i) {
        if (!lines[i] || std::strchr(lines[i], '\n'))
            return -1.0;
        text += lines[i];
        text += '\n';
    }
    text += "#END_OF_TEXT\n0x0\n-1\n";
    FILE *in = fmemopen(text.data(), text.size(), "r");
    if (!in)
        return -1.0;
    Fonts fonts;
    Layout layout;
    layout.fonts = &fonts;
    const bool read = lay_out(layout, in);
    std::fclose(in);
    if (!read || layout.damaged || layout.pages.size() != 1)
        return -1.0;
    return layout.y - BODY_TOP;
}

WriteResult Host_Render_OLI_PDF(const char *oli_path, const char *pdf_path, OliPdfReport *report)
{
    Fonts fonts;
    Layout L;
    L.fonts = &fonts;
    const char *error = nullptr;
    if (!pdf_path || !*pdf_path) {
        fill_report(report, nullptr, "kein Name für das PDF");
        return WRITE_FAILED;
    }
    if (!lay_out_file(oli_path, L, &error)) {
        fill_report(report, nullptr, error);
        return WRITE_FAILED;
    }
    char target[1024], source[1024];
    (void)Host_Resolve_Path(pdf_path, target, (int)sizeof target); // a new file: the folder's case is found
    (void)Host_Resolve_Path(oli_path, source, (int)sizeof source); // it was read: it exists
    struct stat a, b;
    if (stat(target, &a) == 0 && stat(source, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
        fill_report(report, &L, "das PDF würde die Druckliste überschreiben");
        return WRITE_FAILED;
    }
    std::string temp = std::string(target) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        fill_report(report, &L, "PDF kann nicht geschrieben werden");
        return WRITE_FAILED;
    }
    Host_Copy_Text(unfinished_pdf, temp.c_str(), (int)sizeof unfinished_pdf);
    // the PDF gets the permissions of a file created in the usual way
    mode_t mask = umask(0);
    umask(mask);
    (void)fchmod(fd, 0666 & ~mask); // a PDF only its owner may read is still a PDF
    close(fd);
    std::string name = shown_name(oli_path);
    char mark[OLI_PDF_MARK_SIZE];
    if (!Host_OLI_List_Mark(source, mark))
        mark[0] = 0;
    bool written = use_cairo_pdf() ? write_pdf_cairo(L, fonts, temp.c_str(), name, mark)
                                   : write_pdf(L, fonts, temp.c_str(), name, mark);
    const bool renamed = written && rename(temp.c_str(), target) == 0;
    unfinished_pdf[0] = 0;
    if (!renamed) {
        unlink(temp.c_str());
        fill_report(report, &L, "PDF kann nicht geschrieben werden");
        return WRITE_FAILED;
    }
    fill_report(report, &L, nullptr);
    return WRITE_OK;
}

WriteResult Host_Render_OLI_Page_PNG(const char *oli_path, int page, const char *png_path, double pixels_per_cm,
                                     OliPdfReport *report)
{
    Fonts fonts;
    Layout L;
    L.fonts = &fonts;
    const char *error = nullptr;
    if (!png_path || !(pixels_per_cm > 0.0 && pixels_per_cm <= 200.0)) {
        fill_report(report, nullptr, "kein Name oder Maßstab für das Bild");
        return WRITE_FAILED;
    }
    if (!lay_out_file(oli_path, L, &error)) {
        fill_report(report, nullptr, error);
        return WRITE_FAILED;
    }
    if (page < 1 || page > (int)L.pages.size()) {
        fill_report(report, &L, "keine solche Seite");
        return WRITE_FAILED;
    }
    const double s = pixels_per_cm;
    bool landscape = L.pages[(size_t)page - 1].landscape;
    cairo_surface_t *surface = Host_Cairo().image_surface_create(CAIRO_FORMAT_RGB24, (int)ceil(page_width(landscape) * s),
                                                          (int)ceil(page_height(landscape) * s));
    cairo_t *cr = Host_Cairo().create(surface);
    Host_Cairo().set_source_rgb(cr, 1, 1, 1);
    Host_Cairo().paint(cr);
    draw_page_cairo(cr, fonts, L, page - 1, s, shown_name(oli_path));
    Host_Cairo().destroy(cr);
    char target[1024];
    (void)Host_Resolve_Path(png_path, target, (int)sizeof target); // a new file: the folder's case is found
    cairo_status_t status = Host_Cairo().surface_write_to_png(surface, target);
    Host_Cairo().surface_destroy(surface);
    fill_report(report, &L, status == CAIRO_STATUS_SUCCESS ? nullptr : "Bild kann nicht geschrieben werden");
    return Write_Ok_If(status == CAIRO_STATUS_SUCCESS);
}

int Host_OLI_Picture_Areas(const char *oli_path, OliPictureArea *areas, int max)
{
    Fonts fonts;
    Layout L;
    L.fonts = &fonts;
    const char *error = nullptr;
    if (!lay_out_file(oli_path, L, &error))
        return -1;
    int n = 0;
    for (size_t p = 0; p < L.pages.size(); ++p)
        for (const Item &it : L.pages[p].items)
            if (it.kind == Item::GRAPHIC) {
                if (areas && n < max)
                    areas[n] = OliPictureArea{(int)p + 1, it.x, it.y, it.x2, it.y2};
                n++;
            }
    return n;
}

int Host_OLI_PDF_Name(const char *oli_path, char *out, int size)
{
    if (!oli_path || !out || size <= 0)
        return 0;
    std::string s = oli_path;
    size_t base = s.find_last_of("/\\");
    size_t dot = s.rfind('.');
    if (dot != std::string::npos && (base == std::string::npos || dot > base + 1))
        s.erase(dot);
    s += ".pdf";
    if ((int)s.size() >= size)
        return 0;
    memcpy(out, s.c_str(), s.size() + 1);
    return 1;
}

const char *Host_PDF_Viewer(void)
{
    const char *v = getenv("STAHL_EC3_PDF_VIEWER");
    return v ? v : "";
}
