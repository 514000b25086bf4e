// Renders a print list into a PDF from the command line:
//
//   olipdf <print list> [<pdf>]              writes the PDF (default: beside the
//                                            print list, extension ".pdf") and
//                                            prints its path
//   olipdf --png <page> <print list> <png>   writes one page as a PNG (40 px/cm)
//
// Exit code 0: written; 2: written, but the print list is damaged (the PDF
// shows it up to the damage, the damage is told on stderr); 1: nothing
// written (the reason on stderr), also when the memory runs out or cairo
// and fontconfig cannot be loaded (in a small address space), and for a file
// that holds no print list at all (not a single block). A PDF that was not
// written new then stands for an older print list: it is removed (and said
// so) wherever the print list is there, as the program's refresh does; one
// made from the print list as it stands (it carries the list's mark, see
// Host_PDF_Is_Of_OLI) is current and stays (also said).
#include "host/hostcairoapi.h"
#include "host/hostfile.h"
#include "host/pdf/hostpdf.h"
#include "host/hosttext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

static void tell(const char *prefix, const char *cp850)
{
    char text[4 * OLI_PDF_DAMAGE_SIZE];
    Host_CP850_To_UTF8(cp850, -1, text, (int)sizeof text);
    fprintf(stderr, "olipdf: %s%s\n", prefix, text);
}

// The print list and the PDF being written: a PDF there that is not written
// new is removed (unless it is the print list itself).
static char list_path[4096], pdf_path[4096], pdf_file[4096];

// What became of the PDF beside an existing print list.
enum PdfBeside { PDF_NONE, PDF_REMOVED, PDF_CURRENT };

// Removes the PDF beside an existing print list unless it was made from the
// list as it stands (it carries the list's mark). Allocates nothing.
static PdfBeside remove_older_pdf(void)
{
    struct stat list, pdf;
    if (!pdf_file[0] || stat(list_path, &list) != 0 || stat(pdf_file, &pdf) != 0)
        return PDF_NONE;
    if (list.st_dev == pdf.st_dev && list.st_ino == pdf.st_ino)
        return PDF_NONE;
    if (Host_PDF_Is_Of_OLI(pdf_file, list_path))
        return PDF_CURRENT;
    return unlink(pdf_file) == 0 ? PDF_REMOVED : PDF_NONE;
}

// The reason why nothing was written, and the PDF of an older print list
// removed (one made from this list stays): exit code 1. Allocates nothing
// (it is also the stop when the memory has run out).
static int nothing_written(const char *reason)
{
    Host_Remove_Unfinished_PDF();
    const PdfBeside beside = remove_older_pdf();
    tell("", reason);
    if (beside != PDF_NONE) {
        char text[sizeof pdf_path + 80];
        snprintf(text, sizeof text,
                 beside == PDF_REMOVED ? "das PDF einer älteren Druckliste ist gelöscht: %s"
                                       : "das PDF dieser Druckliste bleibt: %s",
                 pdf_path);
        tell("", text);
    }
    return 1;
}

[[noreturn]] static void stop_without_memory(void)
{
    std::exit(nothing_written("der Speicher reicht nicht aus"));
}

[[noreturn]] static void stop_without_library(const char *reason)
{
    std::exit(nothing_written(reason));
}

static int finish(WriteResult written, const OliPdfReport &report, const char *out)
{
    if (!written && report.not_a_list) {
        tell("", report.error); // a PDF beside it is none of its own: it stays
        return 1;
    }
    if (!written)
        return nothing_written(report.error);
    printf("%s\n", out);
    if (report.damaged) {
        char where[64];
        snprintf(where, sizeof where, "damaged at line %d: ", report.damage_line);
        tell(where, report.damage);
        return 2;
    }
    return 0;
}

int main(int argc, char **argv)
{
    // Short of memory or of the libraries, the run ends with its code and
    // the reason, never with an exception the run time aborts on.
    std::set_new_handler(stop_without_memory);
    Host_Set_Library_Stop(stop_without_library);
    OliPdfReport report;
    if (argc == 5 && strcmp(argv[1], "--png") == 0) {
        char *end;
        long page = strtol(argv[2], &end, 10);
        if (*end || page < 1) {
            fprintf(stderr, "olipdf: no page number: %s\n", argv[2]);
            return 1;
        }
        return finish(Host_Render_OLI_Page_PNG(argv[3], (int)page, argv[4], 40.0, &report), report, argv[4]);
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fprintf(stderr, "usage: olipdf <print list> [<pdf>]\n       olipdf --png <page> <print list> <png>\n");
        return 1;
    }
    char *pdf = pdf_path;
    if (argc == 3)
        snprintf(pdf, sizeof pdf_path, "%s", argv[2]);
    else if (!Host_OLI_PDF_Name(argv[1], pdf, (int)sizeof pdf_path)) {
        fprintf(stderr, "olipdf: name too long: %s\n", argv[1]);
        return 1;
    }
    // the files as the renderer finds them (case-blind), named before the
    // memory can run out
    (void)Host_Resolve_Path(argv[1], list_path, (int)sizeof list_path);
    (void)Host_Resolve_Path(pdf, pdf_file, (int)sizeof pdf_file);
    return finish(Host_Render_OLI_PDF(argv[1], pdf, &report), report, pdf);
}
