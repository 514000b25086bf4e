// Steel profile in files and print lists.
#include "material/stprof/stprofio.h"

#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/matfile.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofdwqb.h"
#include "vyrlib/names.h"

#include <cmath>
#include <cstring>

// The two notes on a changed profile library, each shown once per run.
static int database_gone_shown = 0;
static int database_new_shown = 0;

int Profile_Shape(int type)
{
    return Is_Profile_I_Like(type) ? PROFILE_I : type;
}

void Reset_Profile_File_State(void)
{
    database_gone_shown = 0;
    database_new_shown = 0;
}

static void show_once(int *shown, const char *text)
{
    if (*shown || Host_Get_Refresh_Mode())
        return;
    *shown = 1;
    PrintMessage("%s", text);
}

// The name trimmed at both ends.
static void trimmed_name(const SteelProfile *p, char *out)
{
    std::memcpy(out, p->name, PROFILE_NAME_SIZE);
    out[PROFILE_NAME_SIZE - 1] = '\0';
    Trim_Both_Ends(out);
}

IoResult Write_Profile(FILE *f, const SteelProfile *p)
{
    if (!f || !p)
        return IO_FAILED;
    char name[PROFILE_NAME_SIZE];
    std::memcpy(name, p->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = '\0';
    Pad_String(name, PROFILE_NAME_SIZE); // an empty name must not vanish from its line
    Convert_Blank_To_Tilde(name);
    if (std::fprintf(f, " %d\n", PROFILE_BLOCK_VERSION) < 0 ||
        Host_Fprintf_Exact(f, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source, p->type, p->h, p->t_w, p->b_fo,
                     p->t_fo, p->b_fu, p->t_fu, p->rolled, p->r, p->a_o, p->a_u) < 0 ||
        std::fprintf(f, " %s\n", name) < 0 || Write_Material(f, &p->material) ||
        Host_Fprintf_Exact(f, " %lf %d\n", p->r2, p->database) < 0 ||
        Host_Fprintf_Exact(f, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->full_pen_o, p->full_pen_u) < 0 ||
        std::fprintf(f, " %d\n", p->hot_finished) < 0)
        return IO_FAILED;
    return IO_OK;
}

// A length of the block: finite and not negative.
static ReadResult read_length(FILE *f, double *value)
{
    return Read_Ok_If(Read_Double(f, value) && *value >= 0.0);
}

IoResult Read_Profile(FILE *f, SteelProfile *p)
{
    if (!f || !p)
        return IO_FAILED;
    SteelProfile s;
    Reset_Profile(&s);
    int v = 0;
    if (!Read_Block_Version(f, PROFILE_BLOCK_VERSION, &v))
        return IO_FAILED;
    bool ok = Read_Int(f, &s.source) && Read_Int(f, &s.type) && read_length(f, &s.h) && read_length(f, &s.t_w) &&
              read_length(f, &s.b_fo) && read_length(f, &s.t_fo) && read_length(f, &s.b_fu) &&
              read_length(f, &s.t_fu) && Read_Int(f, &s.rolled) && read_length(f, &s.r) && read_length(f, &s.a_o) &&
              read_length(f, &s.a_u);
    if (ok && v >= 1) {
        ok = Read_Token(f, s.name, PROFILE_NAME_SIZE);
        if (ok) {
            Convert_Tilde_To_Blank(s.name);
            Pad_String(s.name, PROFILE_NAME_SIZE);
        }
    }
    ok = ok && !Read_Material(f, &s.material);
    if (!ok)
        return IO_FAILED;
    if (v <= 1) {
        if (s.source == PROFILE_SOURCE_LIBRARY) {
            char name[PROFILE_NAME_SIZE];
            std::memcpy(name, s.name, sizeof name);
            (void)Set_Profile_From_Library(&s, name); // no section type: type 0, reading goes on
        } else if (s.type > PROFILE_FLAT) {
            ++s.type; // the solid round bar (type 2) came later
        }
    }
    int now = Init_Profile_Library(nullptr);
    int gone = 0, added = 0;
    if (v >= 3)
        ok = read_length(f, &s.r2);
    if (ok && v >= 4) {
        int stored = 0;
        ok = Read_Int(f, &stored);
        if (ok && s.source == PROFILE_SOURCE_LIBRARY && stored == 1 && !now) {
            s.source = PROFILE_SOURCE_PARAMETRIC;
            gone = 1;
        }
    } else if (ok && now && s.source == PROFILE_SOURCE_LIBRARY) {
        added = 1;
    }
    s.database = now;
    ok = ok && (v < 5 || (read_length(f, &s.b_uo) && read_length(f, &s.b_uu)));
    ok = ok && (v < 6 || (Read_Int(f, &s.full_pen_o) && Read_Int(f, &s.full_pen_u)));
    ok = ok && (v < 10 || Read_Int(f, &s.hot_finished));
    if (!ok)
        return IO_FAILED;
    if (gone)
        show_once(&database_gone_shown, "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\n"
                                        "Die betroffenen Profile werden parametrisiert angezeigt.");
    if (added)
        show_once(&database_new_shown,
                  "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");
    *p = s;
    return IO_OK;
}

// ---------------------------------------------------------------------------
// Print-list description

static const char *const P = OLI_Line_Prefix;

// Two dimensions differ by 0.001 mm or more.
static bool differ(double a, double b)
{
    return std::fabs(a - b) >= 0.001;
}

static bool welds_differ(const SteelProfile *p)
{
    return (p->full_pen_o != 0) != (p->full_pen_u != 0) || std::fabs(p->a_o - p->a_u) > 0.001;
}

// R (both radii) or R1 (the root radius only) of a rolled profile.
static void print_radii(FILE *file, const SteelProfile *p, bool second)
{
    if (!p->rolled)
        return;
    if (p->r > 0.1)
        Print_OLI_Text(file, ",  r = %.1lf mm", p->r);
    if (second && p->r2 > 0.1)
        Print_OLI_Text(file, ",  r╬\\2╬r = %.1lf mm", p->r2);
}

// F: the finish of a hollow section, with the line's end.
static void print_finish(FILE *file, const SteelProfile *p)
{
    Print_OLI_Text(file, ",  %sgefertigt\n", p->hot_finished ? "warm" : "kalt");
}

// W: the flange-to-web welds of a welded I-section in the short form.
static void print_short_welds(FILE *file, const SteelProfile *p, bool unequal_flanges)
{
    if (!(p->a_o > 0.1 || p->a_u > 0.1))
        return;
    if (unequal_flanges)
        Print_OLI_Text(file, ",  ");
    else
        Print_OLI_Text(file, "\n%s", P);
    if (welds_differ(p)) {
        if (p->full_pen_o)
            Print_OLI_Text(file, "oben durchgeschweißt");
        else
            Print_OLI_Text(file, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
        Print_OLI_Text(file, ",  ");
        if (p->full_pen_u)
            Print_OLI_Text(file, "unten durchgeschweißt");
        else
            Print_OLI_Text(file, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
    } else if (p->full_pen_o) {
        Print_OLI_Text(file, "durchgeschweißt");
    } else {
        Print_OLI_Text(file, "Kehlnaht a = %.1lf mm", p->a_o);
    }
}

// The dimensions in the short form. Answers true when the line was left open
// for the material (a flat bar without values).
static bool print_short_dimensions(FILE *file, const SteelProfile *p, int with_values, int flags)
{
    Print_OLI_Text(file, "%s", P);
    switch (p->type) {
    case PROFILE_FLAT:
        Print_OLI_Text(file, "h = %.1lf mm,  t = %.1lf mm", p->h, p->t_w);
        if (!with_values && flags > 0) {
            Print_OLI_Text(file, ",  ");
            return true;
        }
        Print_OLI_Text(file, "\n");
        break;
    case PROFILE_ROUND:
        Print_OLI_Text(file, "d = %.1lf mm\n", p->h);
        break;
    case PROFILE_ANGLE:
        if (differ(p->t_w, p->t_fo))
            Print_OLI_Text(file, "l╬\\1╬r = %.1lf mm,  t╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm",
                           p->h, p->t_w, p->b_fo, p->t_fo);
        else
            Print_OLI_Text(file, "l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t = %.1lf mm", p->h, p->b_fo, p->t_w);
        print_radii(file, p, true);
        Print_OLI_Text(file, "\n");
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: {
        Print_OLI_Text(file, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  ", p->h, p->t_w);
        bool unequal = differ(p->b_fo, p->b_fu) || differ(p->t_fo, p->t_fu);
        if (unequal)
            Print_OLI_Text(file,
                           "b╬\\fo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm",
                           p->b_fo, p->t_fo, p->b_fu, p->t_fu);
        else
            Print_OLI_Text(file, "b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->b_fo, p->t_fo);
        if (p->rolled)
            print_radii(file, p, false);
        else
            print_short_welds(file, p, unequal);
        Print_OLI_Text(file, "\n");
        break;
    }
    case PROFILE_C:
    case PROFILE_U:
        Print_OLI_Text(file, "h = %.1lf mm,  ", p->h);
        if (differ(p->t_fo, p->t_w))
            Print_OLI_Text(file, "t╬\\w╬r = %.1lf mm,  l = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo, p->t_fo);
        else
            Print_OLI_Text(file, "l = %.1lf mm,  t = %.1lf mm", p->b_fo, p->t_w);
        print_radii(file, p, false);
        Print_OLI_Text(file, "\n");
        break;
    case PROFILE_RHS:
        Print_OLI_Text(file, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->h, p->t_w,
                       p->b_fo, p->t_fo);
        print_radii(file, p, true);
        print_finish(file, p);
        break;
    case PROFILE_TUBE:
        Print_OLI_Text(file, "d = %.1lf mm,  t = %.1lf mm", p->h, p->t_w);
        print_finish(file, p);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        Print_OLI_Text(file, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->h,
                       p->t_w, p->b_fo, p->t_fo);
        if (p->rolled)
            print_radii(file, p, true);
        else if (p->full_pen_o)
            Print_OLI_Text(file, ",  durchgeschweißt");
        else
            Print_OLI_Text(file, ",  Kehlnaht a = %.1lf mm", p->a_o);
        Print_OLI_Text(file, "\n");
        break;
    case PROFILE_Z: {
        double w = (p->b_fo + p->t_w) / 2.0;
        Print_OLI_Text(file, "h = %.1lf mm,  ", p->h);
        if (differ(p->t_fo, p->t_w))
            Print_OLI_Text(file, "t╬\\w╬r = %.1lf mm,  b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t╬\\f╬r = %.1lf mm", p->t_w,
                           p->b_fo, w, p->t_fo);
        else
            Print_OLI_Text(file, "b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t = %.1lf mm", p->b_fo, w, p->t_w);
        print_radii(file, p, true);
        Print_OLI_Text(file, "\n");
        break;
    }
    case PROFILE_BOX:
        Print_OLI_Text(file, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm (2x),  ", p->h, p->t_w);
        if (differ(p->b_fo, p->b_fu))
            Print_OLI_Text(file, "b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        else
            Print_OLI_Text(file, "b╬\\f╬r = %.1lf mm", p->b_fo);
        if (differ(p->t_fo, p->t_fu) || differ(p->b_uo, p->b_uu))
            Print_OLI_Text(file,
                           "\n%sb╬\\üo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm",
                           P, p->b_uo, p->t_fo, p->b_uu, p->t_fu);
        else
            Print_OLI_Text(file, ",  b╬\\ü╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->b_uo, p->t_fo);
        Print_OLI_Text(file, "\n");
        break;
    case PROFILE_TRAPEZOID:
        Print_OLI_Text(file, "h = %.1lf mm,  ", p->h);
        if (differ(p->t_fo, p->t_w))
            Print_OLI_Text(file, "t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo,
                           p->t_fo);
        else
            Print_OLI_Text(file, "b╬\\f╬r = %.1lf mm,  t = %.1lf mm", p->b_fo, p->t_w);
        Print_OLI_Text(file, ",  b = %.1lf mm\n", p->b_fu);
        break;
    default:
        break;
    }
    return false;
}

static void print_long_dimensions(FILE *file, const SteelProfile *p)
{
    switch (Profile_Shape(p->type)) {
    case PROFILE_FLAT:
        Print_OLI_Text(file, "%sHöhe h = %.1lf mm,  Dicke t = %.1lf mm\n", P, p->h, p->t_w);
        break;
    case PROFILE_ROUND:
        Print_OLI_Text(file, "%sDurchmesser d = %.1lf mm\n", P, p->h);
        break;
    case PROFILE_ANGLE:
        if (differ(p->t_w, p->t_fo)) {
            Print_OLI_Text(file, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm,  Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", P, p->h,
                           p->t_w);
            Print_OLI_Text(file, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm,  Schenkeldicke 2 t╬\\2╬r = %.1lf mm\n", P,
                           p->b_fo, p->t_fo);
        } else {
            Print_OLI_Text(file,
                           "%sSchenkellängen l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  Schenkeldicke t = %.1lf mm\n", P,
                           p->h, p->b_fo, p->t_w);
        }
        break;
    case PROFILE_I:
        Print_OLI_Text(file, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n", P, p->h, p->t_w);
        if (differ(p->b_fo, p->b_fu) || differ(p->t_fo, p->t_fu)) {
            Print_OLI_Text(file, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm,  Flanschdicke oben t╬\\fo╬r = %.1lf mm\n",
                           P, p->b_fo, p->t_fo);
            Print_OLI_Text(file, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm,  Flanschdicke unten t╬\\fu╬r = %.1lf mm\n",
                           P, p->b_fu, p->t_fu);
        } else {
            Print_OLI_Text(file, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm\n", P, p->b_fo,
                           p->t_fo);
        }
        break;
    case PROFILE_C:
    case PROFILE_U:
        Print_OLI_Text(file, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (differ(p->t_fo, p->t_w)) {
            Print_OLI_Text(file, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Print_OLI_Text(file, "%sSchenkellängen l = %.1lf mm,  Schenkeldicken t╬\\f╬r = %.1lf mm\n", P, p->b_fo,
                           p->t_fo);
        } else {
            Print_OLI_Text(file, "Schenkellängen l = %.1lf mm,  Profildicke t = %.1lf mm\n", p->b_fo, p->t_w);
        }
        break;
    case PROFILE_RHS:
        Print_OLI_Text(file, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n", P, p->h, p->t_w);
        Print_OLI_Text(file, "%sGesamtbreite b = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm", P, p->b_fo, p->t_fo);
        print_finish(file, p);
        break;
    case PROFILE_TUBE:
        Print_OLI_Text(file, "%sDurchmesser d = %.1lf mm,  Wanddicke t = %.1lf mm", P, p->h, p->t_w);
        print_finish(file, p);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        Print_OLI_Text(file, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n", P, p->h, p->t_w);
        Print_OLI_Text(file, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm\n", P, p->b_fo,
                       p->t_fo);
        break;
    case PROFILE_Z: {
        double w = (p->b_fo + p->t_w) / 2.0;
        Print_OLI_Text(file, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (differ(p->t_fo, p->t_w)) {
            Print_OLI_Text(file, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Print_OLI_Text(file, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  ", P, p->b_fo, w);
            Print_OLI_Text(file, "Flanschdicke t╬\\f╬r = %.1lf mm\n", p->t_fo);
        } else {
            Print_OLI_Text(file, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  ", p->b_fo, w);
            Print_OLI_Text(file, "Flansch-, Stegdicke t = %.1lf mm\n", p->t_w);
        }
        break;
    }
    case PROFILE_BOX:
        Print_OLI_Text(file, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm,  ", P, p->h, p->t_w);
        if (differ(p->b_fo, p->b_fu))
            Print_OLI_Text(file, "Flanschbreiten b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        else
            Print_OLI_Text(file, "Flanschbreite b╬\\f╬r = %.1lf mm", p->b_fo);
        Print_OLI_Text(file, "\n%s", P);
        if (differ(p->t_fo, p->t_fu) || differ(p->b_uo, p->b_uu)) {
            Print_OLI_Text(file, "Flanschdicken t╬\\fo╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm,  ", p->t_fo, p->t_fu);
            Print_OLI_Text(file, "Überstande b╬\\üo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm", p->b_uo, p->b_uu);
        } else {
            Print_OLI_Text(file, "Überstand b╬\\ü╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm", p->b_uo, p->t_fo);
        }
        Print_OLI_Text(file, "\n");
        break;
    case PROFILE_TRAPEZOID:
        Print_OLI_Text(file, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (differ(p->t_fo, p->t_w)) {
            Print_OLI_Text(file, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Print_OLI_Text(file, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm", P, p->b_fo,
                           p->t_fo);
        } else {
            Print_OLI_Text(file, "Flanschbreite b╬\\f╬r = %.1lf mm,  Profildicke t = %.1lf mm", p->b_fo, p->t_w);
        }
        Print_OLI_Text(file, ",  Fußbreite b = %.1lf mm\n", p->b_fu);
        break;
    default:
        break;
    }
}

// The manufacturing line of the long form.
static void print_manufacturing(FILE *file, const SteelProfile *p)
{
    int t = p->type;
    if (t == PROFILE_FLAT || t == PROFILE_ROUND || t == PROFILE_TUBE || t == PROFILE_TRAPEZOID)
        return;
    if (p->rolled) {
        bool r1 = p->r > 0.1, r2 = p->r2 > 0.1;
        if (!r1 && !r2)
            return;
        Print_OLI_Text(file, "%sgewalztes Profil, Ausrundungsradi%s", P, r1 && r2 ? "en" : "us");
        if (r1)
            Print_OLI_Text(file, " r = %.1lf mm%s", p->r, r2 ? "," : "");
        if (r2)
            Print_OLI_Text(file, " r╬\\2╬r = %.1lf mm", p->r2);
        Print_OLI_Text(file, "\n");
        return;
    }
    if (!(p->a_o > 0.1 || p->a_u > 0.1))
        return;
    Print_OLI_Text(file, "%sgeschweißtes Profil", P);
    if (t == PROFILE_ANGLE || t == PROFILE_C || t == PROFILE_RHS || t == PROFILE_U || t == PROFILE_BOX) {
        Print_OLI_Text(file, " (durchgeschweißt)");
    } else if (Is_Profile_I_Like(t) && welds_differ(p)) {
        Print_OLI_Text(file, ": ");
        if (p->full_pen_o)
            Print_OLI_Text(file, "oben durchgeschweißt (DHV-Naht)");
        else
            Print_OLI_Text(file, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
        Print_OLI_Text(file, ", ");
        if (p->full_pen_u)
            Print_OLI_Text(file, "unten durchgeschweißt (DHV-Naht)");
        else
            Print_OLI_Text(file, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
    } else if (p->full_pen_o) {
        Print_OLI_Text(file, ", durchgeschweißt (DHV-Naht)");
    } else {
        Print_OLI_Text(file, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
    }
    Print_OLI_Text(file, "\n");
}

// Principal second moments (mm⁴), the larger first.
static void principal_moments(const SteelProfile *p, double *first, double *second)
{
    double phi = std::atan(-2.0 * p->I_yz / (p->I_y - p->I_z));
    double m = (p->I_y + p->I_z) / 2.0;
    double d = (p->I_y - p->I_z) / 2.0 * std::cos(phi) - p->I_yz * std::sin(phi);
    *first = m + d;
    *second = m - d;
}

static void print_long_values(FILE *file, const SteelProfile *p)
{
    const double cm2 = 0.01, cm4 = 0.0001, cm3 = 0.001;
    switch (p->type) {
    case PROFILE_TRAPEZOID:
        Print_OLI_Text(file, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm", P, p->d_w);
        Print_OLI_Text(file, ",  lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_fo);
        break;
    case PROFILE_BOX:
        Print_OLI_Text(file, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  ", P, p->d_w);
        if (differ(p->b_fo, p->b_fu))
            Print_OLI_Text(file, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm,  c╬\\fu╬r = %.1lf mm", p->c_fo, p->c_fu);
        else
            Print_OLI_Text(file, "lichte Flanschbreite b╬\\f╬r = %.1lf mm", p->c_fo);
        Print_OLI_Text(file, "\n");
        break;
    default:
        Print_OLI_Text(file, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P, p->d_w);
        if (p->type != PROFILE_FLAT && p->type != PROFILE_ROUND && p->type != PROFILE_RHS && p->type != PROFILE_TUBE) {
            if (differ(p->c_fo, p->c_fu))
                Print_OLI_Text(file,
                               "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm,  "
                               "c╬\\fu╬r = %.1lf mm\n",
                               P, p->c_fo, p->c_fu);
            else
                Print_OLI_Text(file, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", P,
                               p->c_fo);
        }
        break;
    }
    if (p->type == PROFILE_ANGLE || p->type == PROFILE_C || p->type == PROFILE_U)
        Print_OLI_Text(file, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm\n", P, p->y_s,
                       p->z_s);
    else
        Print_OLI_Text(file, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", P, p->z_s);
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
        Print_OLI_Text(file,
                       "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm\n", P,
                       p->y_M, p->z_M);
    Print_OLI_Text(file, "%sQuerschnittsfläche A = %.2lf cm²", P, p->A * cm2);
    if (p->U > 0.1)
        Print_OLI_Text(file, ",  Umfang U = %.2lf cm", p->U * 0.1);
    Print_OLI_Text(file, "\n");
    Print_OLI_Text(file, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", P, p->I_y * cm4,
                   p->I_z * cm4);
    if (std::fabs(p->I_yz) > 0.01)
        Print_OLI_Text(file, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * cm4);
    if (std::fabs(p->alpha) > 0.01) {
        double i1, i2;
        principal_moments(p, &i1, &i2);
        Print_OLI_Text(file, "\n%s", P);
        Print_OLI_Text(file, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf cm╬/4╬r", i1 * cm4,
                       i2 * cm4);
        Print_OLI_Text(file, ",  Hauptachsendrehwinkel ║ = %.2lf°", p->alpha);
    }
    Print_OLI_Text(file, "\n");
    if (p->W_pl_y * cm3 > 0.001 || p->W_pl_z * cm3 > 0.001)
        Print_OLI_Text(file, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·,  W╬\\pl,z╬r = %.2lf cm·\n", P,
                       p->W_pl_y * cm3, p->W_pl_z * cm3);
    Print_OLI_Text(file, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n", P, p->A_vy * cm2,
                   p->A_vz * cm2);
    if (p->I_T * cm4 > 0.001)
        Print_OLI_Text(file, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", P, p->I_T * cm4);
}

// The section values in the short form: a list of items, a line holding as
// many as fit five values (the centroid with its reference point counts
// three, or two without y_s, the shear centre two),
// so that no line begins with a separator. The centroid names the point it
// is measured from.
static void print_short_values(FILE *file, const SteelProfile *p)
{
    const double cm4 = 0.0001;
    struct Item {
        char text[160];
        int values;
    } items[8];
    int n = 0;
    auto add = [&](int values, const char *format, auto... args) {
        std::snprintf(items[n].text, sizeof items[n].text, format, args...);
        items[n++].values = values;
    };
    add(1, "A = %.2lf cm²", p->A * 0.01);
    add(1, "I╬\\y╬r = %.2lf cm╬/4╬r", p->I_y * cm4);
    add(1, "I╬\\z╬r = %.2lf cm╬/4╬r", p->I_z * cm4);
    if (std::fabs(p->I_yz) > 0.01)
        add(1, "I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * cm4);
    if (std::fabs(p->alpha) > 0.01)
        add(1, "║ = %.2lf°", p->alpha);
    if (p->I_T * cm4 > 0.001)
        add(1, "I╬\\T╬r = %.2lf cm╬/4╬r", p->I_T * cm4);
    if (std::fabs(p->y_s) > 0.01)
        add(3, "Schwerpunkt von links oben y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm", p->y_s, p->z_s);
    else
        add(2, "Schwerpunkt von oben z╬\\s╬r = %.1lf mm", p->z_s);
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
        add(2, "y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm", p->y_M, p->z_M);
    int on_line = 0;
    for (int i = 0; i < n; ++i) {
        if (on_line > 0 && on_line + items[i].values > 5) {
            Print_OLI_Text(file, "\n");
            on_line = 0;
        }
        Print_OLI_Text(file, "%s%s", on_line > 0 ? ",  " : P, items[i].text);
        on_line += items[i].values;
    }
    Print_OLI_Text(file, "\n");
}

// The type's name without its trailing blanks; a placeholder for a code
// outside the table.
static void type_name(int type, char *out, size_t size)
{
    if (type >= 0 && type < PROFILE_TYPE_COUNT) {
        std::snprintf(out, size, "%s", Profile_Type_Names[type]);
        size_t n = std::strlen(out);
        while (n > 0 && out[n - 1] == ' ')
            out[--n] = '\0';
    } else {
        std::snprintf(out, size, "Typ %d unbekannt", type);
    }
}

void Print_Profile(const SteelProfile *p, FILE *file, int long_form, int with_values, int flags)
{
    if (!p || !file)
        return;
    bool indented = false;
    bool dimensions = false;
    bool line_open = false;
    if (p->source == PROFILE_SOURCE_PARAMETRIC) {
        char type[32];
        type_name(p->type, type, sizeof type);
        Print_OLI_Text(file, "%sProfilparameter (%s):\n", P, type);
        dimensions = true;
    } else if (p->source == PROFILE_SOURCE_LIBRARY) {
        char name[PROFILE_NAME_SIZE];
        trimmed_name(p, name);
        Print_OLI_Text(file, "%sProfil  %s", P, name);
        if (!with_values && (flags & 1)) {
            Print_OLI_Text(file, ",  ");
        } else {
            Print_OLI_Text(file, "\n");
            dimensions = with_values != 0;
        }
    }
    if (dimensions) {
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
        indented = true;
        if (p->type <= PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT) {
            Print_OLI_Text(file, "%s╬HProfil nicht möglich %s\n", P, Get_OLI_Alert());
            Set_OLI_Indent(Get_OLI_Indent() - 0.3);
            return;
        }
        if (long_form)
            print_long_dimensions(file, p);
        else
            line_open = print_short_dimensions(file, p, with_values, flags);
        if (long_form)
            print_manufacturing(file, p);
        if (with_values && !line_open) {
            SteelProfile values;
            Copy_Profile(p, &values);
            values.database = p->database;
            Set_Profile_DWQB_Plastic_Mode(1);
            (void)Calc_Profile_Values(&values, nullptr, 0, "");
            Set_Profile_DWQB_Plastic_Mode(0);
            if (long_form)
                print_long_values(file, &values);
            else
                print_short_values(file, &values);
        }
    }
    if (flags & 1)
        Print_Material(&p->material, file, flags & 6, with_values, "");
    if (indented)
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}
