// Renders a print list into a PDF from the command line:
//
//   olipdf <print list> [<pdf>]              writes the PDF (default: beside the
//                                            print list, extension ".pdf") and
//                                            prints its path
//   olipdf --png <page> <print list> <png>   writes one page as a PNG (40 px/cm)
//
// Exit code 0: written; 2: written, but the print list is damaged (the PDF
// shows it up to the damage, the damage is told on stderr); 1: nothing
// written (the reason on stderr).
#include "host/pdf/hostpdf.h"
#include "host/hosttext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static void tell(const char *prefix, const char *cp850)
{
    char text[4 * OLI_PDF_DAMAGE_SIZE];
    Host_CP850_To_UTF8(cp850, -1, text, (int)sizeof text);
    fprintf(stderr, "olipdf: %s%s\n", prefix, text);
}

static int finish(WriteResult written, const OliPdfReport &report, const char *out)
{
    if (!written) {
        tell("", report.error);
        return 1;
    }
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
    char pdf[4096];
    if (argc == 3)
        snprintf(pdf, sizeof pdf, "%s", argv[2]);
    else if (!Host_OLI_PDF_Name(argv[1], pdf, (int)sizeof pdf)) {
        fprintf(stderr, "olipdf: name too long: %s\n", argv[1]);
        return 1;
    }
    return finish(Host_Render_OLI_PDF(argv[1], pdf, &report), report, pdf);
}
