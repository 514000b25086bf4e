// The section store of the imported sections for the thin-walled solver.
#include "kvixextr/qimport/qimpsolv.h"

#include "host/hostmsg.h"
#include "kvixextr/qimport/qimport.h"
#include "vyrlib/vyrfile.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Turns the list of imported sections into the solver's text store by copying numbers out of each
// section's exchange text. Write_VANO_EIN walks the list and sends kind 1 to write_thin and kind 2
// to write_thick. These find a block by its keyword and then take its rows through
// Next_Qimport_Line_Copy, which gets no section and so continues from the shared reading position.
// Rows must therefore be read straight after their block has been found. All output goes through
// put, whose error flag decides at the end whether the new store is committed.
static char store_name[100] = "VANO.EIN";

static const double DEGREE = 0.017453292519943295;

void Set_VANO_EIN_Name(const char *text)
{
    if (text)
        std::snprintf(store_name, sizeof store_name, "%s", text);
}

FILE *Open_VANO_EIN(const char *mode)
{
    return Open_Prefixed_File(store_name, mode ? mode : "r");
}

// Writer state: the stream and whether every write went through.
struct StoreOut {
    FILE *f;
    // Starts at 1 and is only ever cleared, so one failed write marks the whole store as failed
    // although the writers carry on.
    int ok;
};

static void put(StoreOut *o, const char *format, ...) __attribute__((format(printf, 2, 3)));
static void put(StoreOut *o, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    if (std::vfprintf(o->f, format, ap) < 0)
        o->ok = 0;
    va_end(ap);
}

// Needed because sscanf's %lf also accepts "nan" and "inf", which would otherwise be printed into
// the store as words.
static int finite_all(const double *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return 0;
    return 1;
}

// n node lines: 1, or 0 when one cannot be read (" -1" written then).
static int write_nodes(StoreOut *o, int n)
{
    for (int i = 0; i < n; ++i) {
        char line[256];
        int id;
        double v[2];
        if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%d%lf%lf", &id, &v[0], &v[1]) != 3 ||
            !finite_all(v, 2)) {
            put(o, " -1\n");
            return 0;
        }
        put(o, " %d %f %f /\n", id, v[0], v[1]);
    }
    return 1;
}

// Works like write_nodes for rows of number, two nodes and thickness. On 0 the caller stops, so
// the section ends at the -1.
static int write_lines(StoreOut *o, int m)
{
    for (int i = 0; i < m; ++i) {
        char line[256];
        int id, a, b;
        double t;
        if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%d%d%d%lf", &id, &a, &b, &t) != 4 ||
            !std::isfinite(t)) {
            put(o, " -1\n");
            return 0;
        }
        put(o, " %d %d %d %f /\n", id, a, b, t);
    }
    return 1;
}

static void write_new_lines(StoreOut *o, const QimportSection *s, int m)
{
    static QimportNewLine rows[4096];
    // Keeps the row count within the fixed array, which is static and is overwritten for each
    // section.
    if (m > 4096)
        m = 4096;
    const int k = Read_Qimport_New_Lines(s, m, rows);
    if (k < 0) {
        put(o, " -1\n");
        return;
    }
    put(o, " %d /\n", k);
    for (int i = 0; i < k; ++i) {
        const QimportNewLine &r = rows[i];
        // The last two values are angles, turned from degrees into radians: 90 becomes 1.570796.
        put(o, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", r.type, r.number, r.a, r.b, r.d[0], r.d[1], r.d[2],
            r.d[3], r.d[4], r.d[5], r.d[6], r.d[7] * DEGREE, r.d[8] * DEGREE);
    }
}

// The values line from the FEMVALUES block: a code and eight numbers.
static void write_values(StoreOut *o, const QimportSection *s)
{
    double v[10] = {};
    int n = 0, got = 0;
    char line[512];
    if (Find_Qimport_Keyword(s, "FEMVALUES", nullptr) && Next_Qimport_Line_Copy(line, sizeof line)) {
        const int f = std::sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &n, &v[0], &v[1], &v[2], &v[3], &v[4],
                                  &v[5], &v[6], &v[7], &v[8], &v[9]);
        // sscanf also counts the leading n, so "2 5.0 7.0" gives f = 3 and got = 2. An empty line
        // gives a negative f, hence the floor at 0.
        got = f > 0 ? f - 1 : 0;
        if (f < 1)
            n = 0;
        // Cuts the list at the first value that is not finite; later ones are dropped even if they
        // are good.
        for (int i = 0; i < got; ++i)
            if (!std::isfinite(v[i])) {
                got = i;
                break;
            }
    }
    int code = 0;
    double w[8] = {};
    // Both the announced count and the values really read must suffice. With n = 10 but only five
    // numbers on the line, code 12 is written with the first two. With nothing usable, code 0 and
    // eight zeros go out, so the line is always present.
    if (got == 10 && n >= 10) {
        code = 44;
        // Ten values are reduced to eight by leaving out v[2] and v[3].
        const int pick[8] = {0, 1, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 8; ++i)
            w[i] = v[pick[i]];
    } else if (got >= 2 && n >= 2) {
        code = 12;
        w[0] = v[0], w[1] = v[1];
    } else if ((got >= 1 && n == 1) || (got == 1 && n >= 1)) {
        code = 4;
        w[0] = v[0];
    }
    put(o, " %d %f %f %f %f %f %f %f %f /\n", code, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
}

// A missing block or bad row ends the section at its -1. Only when nodes and lines are complete,
// and the flag is set, do the line rows and values follow.
static void write_thin(StoreOut *o, const QimportSection *s, int extended)
{
    const int n = Get_Qimport_Block_Count(s, "NODES");
    if (n < 0) {
        put(o, " -1\n");
        return;
    }
    put(o, " %d /\n", n);
    if (!write_nodes(o, n))
        return;
    const int m = Get_Qimport_Block_Count(s, "LINES");
    if (m < 0) {
        put(o, " -1\n");
        return;
    }
    put(o, " %d /\n", m);
    if (!write_lines(o, m) || !extended)
        return;
    write_new_lines(o, s, m);
    write_values(o, s);
}

static void write_thick(StoreOut *o, const QimportSection *s)
{
    const int p = Get_Qimport_Block_Count(s, "POLYS");
    if (p < 0) {
        put(o, " -1\n");
        return;
    }
    put(o, " %d /\n", p);
    // Runs p + 1 times: POLYS 2 reads three groups, each a count line followed by that many point
    // rows, and POLYS 0 still reads one.
    for (int k = 0; k <= p; ++k) {
        char line[256];
        int c;
        // A count above the text's size cannot be genuine, as each row takes at least one byte.
        if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%d", &c) != 1 || c < 0 || c > s->size) {
            put(o, " -1\n");
            return;
        }
        put(o, " %d /\n", c);
        for (int i = 0; i < c; ++i) {
            int id;
            double v[3];
            if (!Next_Qimport_Line_Copy(line, sizeof line) ||
                std::sscanf(line, "%d%lf%lf%lf", &id, &v[0], &v[1], &v[2]) != 4 || !finite_all(v, 3)) {
                put(o, " -1\n");
                return;
            }
            put(o, " %d %f %f %f /\n", id, v[0], v[1], v[2]);
        }
    }
}

static void creation_failed_box(void)
{
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:");
    Fill_Message("");
    Fill_Message("Die Querschnittsdatei kann");
    Fill_Message("nicht erzeugt werden!");
    (void)Draw_Message(); // the box has only its OK
}

WriteResult Write_VANO_EIN(void)
{
    const char *name = Get_Prefixed_File_Name(store_name);
    FileReplace r;
    FILE *f = name ? Replace_File_Open(&r, name) : nullptr;
    if (!f) {
        creation_failed_box();
        return WRITE_FAILED;
    }
    StoreOut o{f, 1};
    // Asked once, so that every section in the store carries the same flag and layout.
    const int extended = Check_VANO_Orvanel_Installed();
    int k = 1;
    // Each section gets its heading, even one whose kind is neither 1 nor 2, so k stays equal to
    // its position in the list.
    for (QimportSection *s = Get_Qimport_Section_By_Index(1); s; s = s->next, ++k) {
        put(&o, "\n#Q%06d\n", k);
        put(&o, " %d %d /\n", s->kind, extended);
        put(&o, " '%s' /\n", s->name);
        if (s->kind == 1)
            write_thin(&o, s, extended);
        else if (s->kind == 2)
            write_thick(&o, s);
    }
    if (Replace_File_Commit(&r, o.ok) != WRITE_OK) {
        creation_failed_box();
        return WRITE_FAILED;
    }
    return WRITE_OK;
}

void Reset_VANO_EIN_State(void)
{
    std::snprintf(store_name, sizeof store_name, "%s", "VANO.EIN");
}
