// Pictures and print texts of imported sections.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/qimport/qimppic.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/seccheck/secmodel.h"
#include "kvixextr/seccheck/secolidraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Draws an imported section into a screen box and writes print-list blocks for thin- and
// thick-walled sections. On screen, Get_Qimport_Block_Count finds the PICTURE block and the draw
// helpers take its lines in turn with Next_Qimport_Line_Copy, which is given no section and so
// relies on that call just before it. The thin-walled prints read nodes and lines into vectors and
// derive window and scale before writing anything, so the extended print can still hand over to
// the plain one. Between calls only the picture key is kept here.
static const int DEFAULT_PICTURE_KEY = 1710;
static int picture_key = DEFAULT_PICTURE_KEY;

void Set_Qimport_Picture_Key(int value)
{
    // Only the plain thin-walled print uses the key, so a new value shows at its next call.
    picture_key = value;
}

void Reset_Qimport_Picture_State(void)
{
    picture_key = DEFAULT_PICTURE_KEY;
}

// --- screen picture ---

namespace {

struct PictureFrame {
    double ox, oy, s; // origin of the unit square's centre and pixels per unit
    int px(double c) const { return (int)std::lround(ox + s * c); }
    int py(double c) const { return (int)std::lround(oy + s * c); }
};

} // namespace

// Takes n lines of the form y1 z1 y2 z2 t from the reading position left by the caller. A missing
// or malformed line ends the picture, and the strips before it stay.
static void draw_thin_picture(const PictureFrame &f, int n)
{
    const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
    char line[256];
    for (int i = 0; i < n; ++i) {
        double y1, z1, y2, z2, t;
        if (!Next_Qimport_Line_Copy(line, sizeof line) ||
            std::sscanf(line, "%lf%lf%lf%lf%lf", &y1, &z1, &y2, &z2, &t) != 5)
            return;
        const double len = std::hypot(y2 - y1, z2 - z1);
        // Without length there is no normal, and the division below would be by 0. The text line
        // is already taken, so the next read meets the next strip.
        if (!(len > 0.0) || !std::isfinite(len) || !std::isfinite(t))
            continue;
        // The unit normal times half the thickness: a line from (0, 0) to (0.4, 0) with t = 0.1
        // gives nz = 0.05, so the corners run out along z = 0.05 and back along z = -0.05.
        const double ny = -(z2 - z1) / len * t / 2, nz = (y2 - y1) / len * t / 2;
        const int x[4] = {f.px(y1 + ny), f.px(y2 + ny), f.px(y2 - ny), f.px(y1 - ny)};
        const int y[4] = {f.py(z1 + nz), f.py(z2 + nz), f.py(z2 - nz), f.py(z1 - nz)};
        pxFgc(fill);
        pxFill(4, x, y);
        pxFgc(edge);
        for (int k = 0; k < 4; ++k)
            pxLine(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
    }
}

// Reads n + 1 polygons, each a vertex count followed by that many y z lines. Polygon 0 is filled
// and the n after it are painted over it in the background colour, so they show as openings and
// the order must stay.
static void draw_thick_picture(const PictureFrame &f, int n, int background, int text_size)
{
    char line[256];
    for (int k = 0; k <= n; ++k) {
        int c = 0;
        // A vertex takes a text line of its own, so a count above the text's size cannot be
        // genuine; the limit also keeps a damaged count from driving the loop and the vectors.
        if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%d", &c) != 1 || c < 0 || c > text_size)
            return;
        std::vector<int> x, y;
        for (int i = 0; i < c; ++i) {
            double py, pz;
            if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%lf%lf", &py, &pz) != 2 ||
                !std::isfinite(py) || !std::isfinite(pz))
                return;
            x.push_back(f.px(py));
            y.push_back(f.py(pz));
        }
        // An empty polygon still uses up its place in the count, and the closing line below would
        // index element c - 1 = -1.
        if (c == 0)
            continue;
        pxFgc(k == 0 ? Nearest_Color_Index(200, 200, 170) : background);
        pxFill(c, x.data(), y.data());
        pxFgc(BLACK_CI);
        pxLine(x[(size_t)c - 1], y[(size_t)c - 1], x[0], y[0]);
        for (int i = 0; i + 1 < c; ++i)
            pxLine(x[(size_t)i], y[(size_t)i], x[(size_t)i + 1], y[(size_t)i + 1]);
    }
}

void Draw_Qimport_Section_Picture(const QimportSection *section, int x1, int y1, int x2, int y2, int margin,
                                  int kind_filter)
{
    const int old_colour = pxQFgc();
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    int n = -1;
    const int kind = Get_Qimport_Section_Kind(section);
    // The block count must come last: it is made only for a section with text and a fitting kind,
    // and the helpers read on from where it leaves the text. A negative count leaves the box with
    // its plain background.
    if (section && section->text && (kind_filter == 3 || kind_filter == kind) &&
        (n = Get_Qimport_Block_Count(section, "PICTURE")) >= 0) {
        const double w = x2 - x1 - 2.0 * margin, h = y2 - y1 - 2.0 * margin;
        const PictureFrame f{x1 + margin + w / 2, y1 + margin + h / 2, std::min(w, h)};
        int vx1, vy1, vx2, vy2;
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(x1, y1, x2, y2);
        if (kind == 1)
            draw_thin_picture(f, n);
        else if (kind == 2)
            draw_thick_picture(f, n, background, section->size);
        pxView(vx1, vy1, vx2, vy2);
    }
    pxFgc(old_colour);
}

// --- print texts ---

void Plot_Qimport_Axis_Arrow(FILE *file, double start_y, double start_z, double target_y, double target_z,
                             const char *label, double y_low, double y_high, double z_low, double z_high,
                             double scale, double size)
{
    if (!file)
        return;
    // Only the direction towards the target counts, not its distance. A target equal to the start
    // has no direction and writes nothing.
    const double ly = target_y - start_y, lz = target_z - start_z, len = std::hypot(ly, lz);
    if (!(len > 0.0))
        return;
    const double dy = ly / len, dz = lz / len;
    // For a start inside the window, half the smallest edge distance stays inside whichever way
    // the arrow points. In a window 0 to 20 by 0 to 10 a start at (8, 5) gives d = min(8, 12, 5,
    // 5) = 5; an arrow along y ends at 10.5, written as 105 at scale 10.
    const double d = std::min({start_y - y_low, y_high - start_y, start_z - z_low, z_high - start_z});
    const double ey = (start_y + dy * d / 2) * scale, ez = (start_z + dz * d / 2) * scale;
    std::fprintf(file, " 6 0.04\n");
    std::fprintf(file, " 1 %f %f %f %f\n", start_y * scale, start_z * scale, ey, ez);
    std::fprintf(file, " 6 0.01\n");
    std::fprintf(file, " 20 10\n");
    // The head is a triangle whose base lies at the shaft's end, 0.1 size to either side, with the
    // tip 0.3 size further on. size is added after scaling, so it is a length in output units.
    std::fprintf(file, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * size * dy, ez + 0.3 * size * dz, ey - 0.1 * size * dz,
                 ez + 0.1 * size * dy, ey + 0.1 * size * dz, ez - 0.1 * size * dy);
    std::fprintf(file, " 7 5\n");
    std::fprintf(file, " 23 0 0\n");
    // size is divided by scale because the whole sum is scaled again on the next line. With d = 5,
    // size = 2 and scale = 10 the tip lies 25.6 from the start and the label 26.2.
    const double at = d / 2 + 0.6 * size / scale;
    const double ty = (start_y + dy * at) * scale, tz = (start_z + dz * at) * scale;
    std::fprintf(file, " 9 %f %f %f %f 210 «%s»\n", ty, tz, ty, tz, label ? label : "");
}

static void print_title(FILE *file, const QimportSection *section, int mode)
{
    if (mode & 4) {
        std::fprintf(file, "0 0 0\n");
        return;
    }
    std::fprintf(file, "1 0 1\n");
    std::fprintf(file, " Sonderquerschnitt: %s\n", section->name);
    std::fprintf(file, " importiert aus dem Programm ╬H╬_7K-VANO╬r,  Typ: dünnwandig\n");
}

// The strip of a line: its ends shifted by half the thickness to either
// side, in mm (A+, B+, B-, A-); 0 for a line of length 0.
static int line_strip(const QimportThinNode &a, const QimportThinNode &b, double t, double *y, double *z)
{
    const double len = std::hypot(b.y - a.y, b.z - a.z);
    if (!(len > 0.0))
        return 0;
    // The shift is worked out in cm and the result turned into mm. From (0, 0) to (10, 0) with t =
    // 0.5, nz is 0.25 and the corners are (0, 2.5), (100, 2.5), (100, -2.5), (0, -2.5).
    const double ny = -(b.z - a.z) / len * t / 2, nz = (b.y - a.y) / len * t / 2;
    const double py[4] = {a.y + ny, b.y + ny, b.y - ny, a.y - ny}, pz[4] = {a.z + nz, b.z + nz, b.z - nz, a.z - nz};
    for (int k = 0; k < 4; ++k)
        y[k] = 10 * py[k], z[k] = 10 * pz[k];
    return 1;
}

static void print_table_head(FILE *file, const char *title, const char *columns, const char *units)
{
    std::fprintf(file, "#SHOWTABLE\n");
    std::fprintf(file, " 0 1 0\n");
    std::fprintf(file, " ╬H╬_%s╬r\n", title);
    std::fprintf(file, " 1 1 -1 -1 1\n");
    std::fprintf(file, " 5.4\n");
    std::fprintf(file, "%s\n", columns);
    std::fprintf(file, "%s\n", units);
}

void Print_Qimport_Thin_Section(FILE *file, const QimportSection *section, int mode)
{
    std::vector<QimportThinNode> nodes;
    std::vector<QimportThinLine> lines;
    // Everything that can be refused is tested before the first write, so a refused section adds
    // nothing to the print list. The empty test also guards nodes[0] below.
    if (!file || !Read_Qimport_Thin_Model(section, &nodes, &lines) || nodes.empty())
        return;
    double ymin = nodes[0].y, ymax = ymin, zmin = nodes[0].z, zmax = zmin, tmax = 0.0;
    for (const QimportThinNode &n : nodes) {
        ymin = std::min(ymin, n.y), ymax = std::max(ymax, n.y);
        zmin = std::min(zmin, n.z), zmax = std::max(zmax, n.z);
    }
    for (const QimportThinLine &l : lines)
        tmax = std::max(tmax, l.t);
    // Nodes lie on the centre lines, so half the largest thickness is added on each side,
    // whichever line it belongs to.
    const double w = ymax - ymin + tmax, h = zmax - zmin + tmax;
    // a solves a² + a (w + h) = w h / 2, which makes the window (w + a) (h + a) 1.5 times the box
    // w h. For w = 20 and h = 10, a = √325 - 15 = 3.03 and the window is 23.03 by 13.03, about 300
    // against 200. Half of a lies on each side of the section.
    const double a = std::sqrt((w + h) * (w + h) / 4 + w * h / 2) - (w + h) / 2;
    const double w1 = w + a, h1 = h + a;
    if (!(w1 > 0.0) || !(h1 > 0.0))
        return; // a section without extent has no picture
    double width, height, text_margin;
    // The limit is 7/9, the shape of the largest picture, 7 wide and 9 high. A narrower window
    // takes the full height, a wider one the full width, so proportions hold: 20 by 10 gives 7 by
    // 3.5. The text margin is 1.5 more than the width in both cases.
    if (w1 / h1 <= 0.7777777777777778) {
        height = 9.0, width = 9.0 * w1 / h1, text_margin = width + 1.5;
    } else {
        width = 7.0, height = 7.0 * h1 / w1, text_margin = 8.5;
    }
    const double cy = (ymin + ymax) / 2, cz = (zmin + zmax) / 2;
    // Millimetres of the section for one unit of picture width, so label offsets given in u look
    // alike for small and large sections. A window 14 cm wide drawn 7 wide gives u = 20, and 0.2 u
    // is 4 mm.
    const double u = 10.0 * w1 / width;

    std::fprintf(file, "#SETFLAGS\n");
    std::fprintf(file, " %d\n\n", 4295);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(file, "#SHOWGRAFIC\n");
    print_title(file, section, mode);
    std::fprintf(file, "0 0 0\n");
    std::fprintf(file, "%d\n", (int)std::lround(height * width * picture_key));
    std::fprintf(file, "%f %f %f %f\n", 10 * (cy + w1 / 2), 10 * (cy - w1 / 2), 10 * (cz + h1 / 2),
                 10 * (cz - h1 / 2));

    std::fprintf(file, "20 11\n");
    double y[4], z[4];
    // One pass writes all fills and a second the outlines, centre lines and numbers, so the fill
    // of a later line does not come after the drawing of an earlier one. l.a and l.b are positions
    // in nodes; node_a and node_b are the numbers shown in the table.
    for (const QimportThinLine &l : lines) {
        if (!line_strip(nodes[(size_t)l.a], nodes[(size_t)l.b], l.t, y, z))
            continue;
        std::fprintf(file, "18 4\n");
        for (int k = 0; k < 3; ++k)
            std::fprintf(file, "%.2f %.2f  ", y[k], z[k]);
        std::fprintf(file, "%.2f %.2f\n", y[3], z[3]);
    }
    std::fprintf(file, " 7 3\n");
    std::fprintf(file, " 20 0\n");
    std::fprintf(file, " 21 1\n");
    std::fprintf(file, " 23 1 0\n");
    for (const QimportThinLine &l : lines) {
        const QimportThinNode &na = nodes[(size_t)l.a], &nb = nodes[(size_t)l.b];
        // A line of length 0 is left out of both passes, yet still gets its row in the line table.
        if (!line_strip(na, nb, l.t, y, z))
            continue;
        std::fprintf(file, " 6 0.01\n");
        for (int k = 0; k < 4; ++k)
            std::fprintf(file, " 1 %f %f %f %f\n", y[k], z[k], y[(k + 1) % 4], z[(k + 1) % 4]);
        std::fprintf(file, " 6 0.03\n");
        std::fprintf(file, " 1 %f %f %f %f\n", 10 * na.y, 10 * na.z, 10 * nb.y, 10 * nb.z);
        std::fprintf(file, " 4 1\n");
        const double my = 5 * (na.y + nb.y), mz = 5 * (na.z + nb.z);
        std::fprintf(file, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, l.number);
    }
    std::fprintf(file, " 7 2\n");
    for (const QimportThinNode &n : nodes) {
        std::fprintf(file, " 34 %f %f Global_Node_Mask\n", 10 * n.y, 10 * n.z);
        const double ty = 10 * n.y - 0.2 * u, tz = 10 * n.z - 0.1 * u;
        std::fprintf(file, " 9 %f %f %f %f 210 « %d  »\n", ty, tz, ty, tz, n.number);
    }
    double ey, ez;
    // With either coordinate missing, the axes and the centroid's mark are left out and the rest
    // of the picture is still written.
    if (Get_Qimport_Value(section, ".EY_", &ey) && Get_Qimport_Value(section, ".EZ_", &ez)) {
        const double ylo = cy - w1 / 2, yhi = cy + w1 / 2, zlo = cz - h1 / 2, zhi = cz + h1 / 2;
        Plot_Qimport_Axis_Arrow(file, ey, ez, ey + 1000.0, ez, "m", ylo, yhi, zlo, zhi, 10.0, u);
        Plot_Qimport_Axis_Arrow(file, ey, ez, ey, ez + 1000.0, "n", ylo, yhi, zlo, zhi, 10.0, u);
        std::fprintf(file, " 34 %f %f Global_Node_Mask\n", 10 * ey, 10 * ez);
        const double ty = 10 * ey - 0.3 * u, tz = 10 * ez - 0.1 * u;
        std::fprintf(file, " 9 %f %f %f %f 210 «S»\n", ty, tz, ty, tz);
    }
    std::fprintf(file, "-1\n\n");
    std::fprintf(file, "#SETMARGINS\n%d %f 0\n", 257, text_margin);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 1024);
    if (!(mode & 4))
        std::fprintf(file, "#SETYPOS\n%d 1.0\n", 256);

    print_table_head(file, "Punktkoordinaten", "   Nr.      y       z", "    -      mm      mm");
    for (const QimportThinNode &n : nodes)
        std::fprintf(file, " ╬b%4d╬r %8.1f%8.1f\n", n.number, 10 * n.y, 10 * n.z);
    std::fprintf(file, "#END_OF_TEXT\n");
    print_table_head(file, "Linienelemente", "   Nr.  PktA PktE Dicke", "    -     -    -    mm");
    for (const QimportThinLine &l : lines)
        std::fprintf(file, " ╬b%4d╬r %5d%5d %6.1f\n", l.number, l.node_a, l.node_b, 10 * l.t);
    std::fprintf(file, "#END_OF_TEXT\n");
    std::fprintf(file, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(file, "#SETYPOS\n%d 0\n", 4);
}

static double value_or_0(const QimportSection *section, const char *key)
{
    double v;
    return Get_Qimport_Value(section, key, &v) ? v : 0.0;
}

// The position of the node with this number in the node list (the last
// match), 0 when there is none.
static int node_position(const std::vector<QimportThinNode> &nodes, int number)
{
    // The search does not stop at a match: with numbers 5, 7, 5 a search for 5 gives 2.
    int at = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].number == number)
            at = (int)i;
    return at;
}

// The profile section model of the section's nodes (shifted so that the
// centroid is the origin) and its plate lines, with its outline; none when
// it cannot be built or has no extent.
static ProfilModel *thin_section_model(const std::vector<QimportThinNode> &nodes,
                                       const std::vector<QimportNewLine> &rows, double e_y, double e_z)
{
    // Must count by the same test as the loop below, since the model is created for exactly this
    // many lines.
    int plates = 0;
    for (const QimportNewLine &r : rows)
        plates += r.type == 0;
    ProfilModel *m = Create_Profil_Model((int)nodes.size(), plates);
    if (!m)
        return nullptr;
    for (size_t i = 0; i < nodes.size(); ++i)
        (void)Set_Profil_Model_Node(m, (int)i, nodes[i].y - e_y, nodes[i].z - e_z);
    int j = 0;
    for (const QimportNewLine &r : rows) {
        if (r.type != 0)
            continue;
        (void)Set_Profil_Model_Line(m, j++, node_position(nodes, r.a), node_position(nodes, r.b), r.d[2], r.d[0],
                                    r.d[1], r.d[7], r.d[8], r.d[3], r.d[4], r.d[5], r.d[6]);
    }
    // The positive extents let the caller divide w by h. On failure the model is freed here; on
    // success it belongs to the caller, who frees it after plotting.
    if (Calc_Profil_Model_Outline(m) <= 0 || !(m->y_max - m->y_min > 0.0) || !(m->z_max - m->z_min > 0.0)) {
        Free_Profil_Model(m);
        return nullptr;
    }
    return m;
}

static void print_dimension_lines(FILE *file, const QimportSection *section, double w, double h, double e_y,
                                  double e_z, int mode)
{
    // Lengths in cm with two places, or with mode bit 8 in mm with one.
    const bool mm = mode & 8;
    // A length of 12.34 prints as 12.34 cm, or with bit 8 as 123.4 mm. The extremes come from the
    // section's stored values, b and h from the outline of the model built for this print.
    const double f = mm ? 10.0 : 1.0;
    const int p = mm ? 1 : 2;
    const char *u = mm ? "mm" : "cm";
    std::fprintf(file,
                 " Querschnittsabmessungen:  y╬\\min╬r = %.*f %s, y╬\\max╬r = %.*f %s, z╬\\min╬r = %.*f %s, "
                 "z╬\\max╬r = %.*f %s\n",
                 p, value_or_0(section, ".YMN") * f, u, p, value_or_0(section, ".YMX") * f, u, p,
                 value_or_0(section, ".ZMN") * f, u, p, value_or_0(section, ".ZMX") * f, u);
    std::fprintf(file, " Querschnittsbreite/höhe:  b = %.*f %s, h = %.*f %s\n", p, w * f, u, p, h * f, u);
    std::fprintf(file, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.*f %s, e╬\\z╬r = %.*f %s, ║ = %.2f °\n", p,
                 e_y * f, u, p, e_z * f, u, value_or_0(section, ".ALF") * RAD_TO_DEG);
    // The centroid is subtracted to give an offset from it: .YM_ = 3 with e_y = 5 prints -2.00 cm.
    if (mode & 2)
        std::fprintf(file, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.*f %s, z╬\\SM╬r = %.*f %s\n", p,
                     (value_or_0(section, ".YM_") - e_y) * f, u, p, (value_or_0(section, ".ZM_") - e_z) * f, u);
}

// Writes a line only for a value the section holds, where value_or_0 would show a missing one as
// 0. Units stay in cm whatever bit 8 says, and the lines after the torsion value need bit 2.
static void print_value_lines(FILE *file, const QimportSection *section, int mode)
{
    double v;
    if (Get_Qimport_Value(section, ".A__", &v))
        std::fprintf(file, " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", v);
    if (Get_Qimport_Value(section, ".I11", &v))
        std::fprintf(file, " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n", v);
    if (Get_Qimport_Value(section, ".I22", &v))
        std::fprintf(file, " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", v);
    const char *keys[4] = {".W1+", ".W1-", ".W2+", ".W2-"};
    const char *names[4] = {"W┴+", "W┴-", "WË+", "WË-"};
    for (int k = 0; k < 4; ++k)
        if (Get_Qimport_Value(section, keys[k], &v))
            std::fprintf(file, " Widerstandsmoment          %s = %12.2f cm╬/3╬r\n", names[k], std::fabs(v));
    if (Get_Qimport_Value(section, ".IT_", &v))
        std::fprintf(file, " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", v);
    if (!(mode & 2))
        return;
    if (Get_Qimport_Value(section, ".CM_", &v))
        std::fprintf(file, " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n", "\xD0", v);
    if (Get_Qimport_Value(section, ".iM_", &v))
        std::fprintf(file, " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", v);
    if (Get_Qimport_Value(section, ".r1_", &v))
        std::fprintf(file, " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n", v);
    if (Get_Qimport_Value(section, ".r2_", &v))
        std::fprintf(file, " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n", v);
    if (Get_Qimport_Value(section, ".rom", &v))
        std::fprintf(file, " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n", "\xD0", v);
}

void Print_Qimport_Thin_Section_Ex(FILE *file, const QimportSection *section, int mode)
{
    if (!file)
        return;
    std::vector<QimportThinNode> nodes;
    std::vector<QimportThinLine> lines;
    std::vector<QimportNewLine> rows(4096);
    const int k = section && section->text ? Read_Qimport_New_Lines(section, (int)rows.size(), rows.data()) : -1;
    ProfilModel *m = nullptr;
    double e_y = 0.0, e_z = 0.0;
    // m stays null unless the rows, the thin model and the outline all succeed. Nothing is written
    // before that is known, so the plain print can take over as if called directly.
    if (k >= 0 && Read_Qimport_Thin_Model(section, &nodes, &lines)) {
        rows.resize((size_t)k);
        e_y = value_or_0(section, ".EY_");
        e_z = value_or_0(section, ".EZ_");
        m = thin_section_model(nodes, rows, e_y, e_z);
    }
    if (!m) {
        // Without the NEWLINES block or an outline the plain print stands.
        Print_Qimport_Thin_Section(file, section, mode);
        return;
    }
    const double w = m->y_max - m->y_min, h = m->z_max - m->z_min;
    double width, height;
    // The largest picture is 6 by 4.5, hence the limit of 4/3: an outline 10 wide and 20 high
    // gives 2.25 by 4.5.
    if (w / h <= 1.3333333333333333)
        height = 4.5, width = 4.5 * w / h;
    else
        width = 6.0, height = 6.0 * h / w;

    std::fprintf(file, "#SHOWTABLE\n");
    print_title(file, section, mode);
    std::fprintf(file, " 0 0 -1 -1 0\n");
    print_dimension_lines(file, section, w, h, e_y, e_z, mode);
    std::fprintf(file, "#END_OF_TEXT\n");

    std::fprintf(file, "#SETFLAGS\n");
    std::fprintf(file, " %d\n\n", 4231);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(file, "#SHOWGRAFIC\n");
    std::fprintf(file, "0 0 0\n");
    std::fprintf(file, "0 0 0\n");
    std::fprintf(file, "%d\n", -1);
    std::fprintf(file, "%f %f %f %f\n", 0.0, 0.0, width, height);
    Plot_Profil_Model(file, m, 0.0, 0.0, width, height);
    std::fprintf(file, "%d\n", -1);
    Free_Profil_Model(m);
    std::fprintf(file, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    std::fprintf(file, "#SETYPOS\n%d 1\n", 1024);
    std::fprintf(file, "#SETYPOS\n%d -0.25\n", 256);

    std::fprintf(file, "#SHOWTABLE\n");
    std::fprintf(file, "0 0 0\n");
    std::fprintf(file, " 0 0 -1 -1 0\n");
    print_value_lines(file, section, mode);
    std::fprintf(file, "#END_OF_TEXT\n");
    std::fprintf(file, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(file, "#SETYPOS\n%d 0\n", 4);
}

void Print_Qimport_Section(FILE *file, const QimportSection *section)
{
    Print_Qimport_Thin_Section(file, section, 0);
}

void Print_Qimport_Section_Mode(FILE *file, const QimportSection *section, int mode)
{
    // The whole mode is passed on: bit 4 acts in both prints, bits 2 and 8 only in the extended
    // one.
    if (mode & 1)
        Print_Qimport_Thin_Section_Ex(file, section, mode);
    else
        Print_Qimport_Thin_Section(file, section, mode);
}

void Print_Qimport_Thick_Section(FILE *file, const QimportSection *section)
{
    // Takes no mode, so title and units do not vary. The table is opened and closed even when none
    // of the values is stored.
    if (!file || !section)
        return;
    std::fprintf(file, "#SHOWTABLE\n");
    std::fprintf(file, "1 0 1\n");
    std::fprintf(file, " Sonderquerschnitt: %s\n", section->name);
    std::fprintf(file, " importiert aus dem Programm ╬H╬_7K-VANO╬r,  Typ: dickwandig (ohne Abbildung)\n");
    std::fprintf(file, " 1 0 -1 -1 0\n");
    std::fprintf(file, " Kennwerte\n");
    double v;
    if (Get_Qimport_Value(section, ".A__", &v))
        std::fprintf(file, "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", v);
    if (Get_Qimport_Value(section, ".ALF", &v)) // stored in radians, printed in degrees
        std::fprintf(file, "     Hauptachsenwinkel          ║   = %12.2f °\n", v * RAD_TO_DEG);
    if (Get_Qimport_Value(section, ".I11", &v))
        std::fprintf(file, "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n", v);
    if (Get_Qimport_Value(section, ".I22", &v))
        std::fprintf(file, "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", v);
    const char *keys[4] = {".W1+", ".W1-", ".W2+", ".W2-"};
    const char *names[4] = {"W┴+", "W┴-", "WË+", "WË-"};
    for (int i = 0; i < 4; ++i)
        if (Get_Qimport_Value(section, keys[i], &v))
            std::fprintf(file, "     Widerstandsmoment          %s = %12.2f cm╬/3╬r\n", names[i], std::fabs(v));
    std::fprintf(file, "#END_OF_TEXT\n");
}

void Print_Marked_Qimport_Sections(FILE *file, int mode)
{
    for (QimportSection *s = Get_Qimport_Section_By_Index(1); s; s = s->next) {
        if (!s->mark)
            continue;
        // Any kind other than 1 gets the thick-walled table, which ignores the mode.
        if (s->kind == 1)
            Print_Qimport_Section_Mode(file, s, mode);
        else
            Print_Qimport_Thick_Section(file, s);
    }
}

void Print_Marked_Qimport_Sections_Default(FILE *file)
{
    Print_Marked_Qimport_Sections(file, 0);
}
