// Drawing the print list's graphic blocks with the host's drawing calls.
#include "host/hostgraf.h"

#include "host/consts.h"
#include "host/hostcairoapi.h"
#include "host/hostnum.h"
#include "host/hosttext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// --- reading ------------------------------------------------------------

// One line without its line end; 0 at the end of the stream.
static int read_line(FILE *in, std::string *line)
{
    line->clear();
    int c;
    bool ended = false;
    while ((c = fgetc(in)) != EOF) {
        if (c == '\n') {
            ended = true;
            break;
        }
        line->push_back((char)c);
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return ended || !line->empty();
}

static int read_caption_flags(FILE *in, OliGraphic *g)
{
    std::string line;
    int flag[3];
    if (!read_line(in, &line) || sscanf(line.c_str(), "%d %d %d", &flag[0], &flag[1], &flag[2]) != 3)
        return 0;
    for (int i = 0; i < 3; ++i) {
        if (!flag[i])
            continue;
        if (!read_line(in, &line))
            return 0;
        if (g->caption_count < 6) {
            const char *text = line.c_str();
            if (*text == ' ')
                ++text;
            snprintf(g->caption[g->caption_count++], sizeof g->caption[0], "%s", text);
        }
    }
    return 1;
}

ReadResult Read_OLI_Graphic(FILE *in, OliGraphic *g)
{
    g->caption_count = 0;
    g->captions_above = 0;
    g->head_lines = 0;
    g->records.clear();
    for (double &f : g->frame)
        f = 0.0;
    if (!in || !read_caption_flags(in, g))
        return READ_FAILED;
    g->captions_above = g->caption_count;
    if (!read_caption_flags(in, g))
        return READ_FAILED;
    std::string line;
    if (!read_line(in, &line)) // the line after the captions: -1, or the type of a picture block
        return READ_FAILED;
    // A picture block's head ("-999 flags type" or "type") may put a second
    // window before its window and a value after it.
    long head[3] = {0, 0, 0};
    int n = sscanf(line.c_str(), "%ld %ld %ld", &head[0], &head[1], &head[2]);
    long flags = n >= 2 && head[0] == -999 ? head[1] : 0;
    long type = n >= 3 && head[0] == -999 ? head[2] : head[0];
    if (type != -1 && (flags & 0x10000) && !read_line(in, &line))
        return READ_FAILED;
    if (!read_line(in, &line) ||
        sscanf(line.c_str(), "%lf %lf %lf %lf", &g->frame[0], &g->frame[1], &g->frame[2], &g->frame[3]) != 4)
        return READ_FAILED;
    if (type == 3 && !read_line(in, &line))
        return READ_FAILED;
    g->head_lines = 4 + g->caption_count + (type != -1 && (flags & 0x10000) ? 1 : 0) + (type == 3 ? 1 : 0);
    // A frame that is not finite, or far larger than any page, is no frame.
    for (double &f : g->frame)
        if (!std::isfinite(f) || fabs(f) > 1e4) {
            for (double &z : g->frame)
                z = 0.0;
            return READ_FAILED;
        }
    while (read_line(in, &line)) {
        if (atoi(line.c_str()) == -1 && line.find_first_not_of(" -1") == std::string::npos)
            return READ_OK;
        g->records.push_back(line);
    }
    return READ_FAILED;
}

double Get_OLI_Graphic_Width(const OliGraphic *g)
{
    return fabs(g->frame[1] - g->frame[0]);
}

double Get_OLI_Graphic_Height(const OliGraphic *g)
{
    return fabs(g->frame[3] - g->frame[2]);
}

// --- drawing ------------------------------------------------------------

struct RenderState {
    double line_width;  // cm
    int dash_count;
    double dash[8];     // cm
    double text_height; // cm
    double text_angle;  // degrees, of the last record 14
    int fill;           // pattern
    double rgb[3];      // drawing colour
    double fill_rgb[3]; // colour of an indexed fill
    int indexed;        // inside a colour block with an index
};

// A rectangle in device units.
struct Box {
    double x1, y1, x2, y2;
};

struct Renderer {
    HostDraw *d;
    double left, top, unit;
    double x1, x2, y1, y2; // frame
    Box seen;              // the part of the surface the drawing can reach (its clip)
    RenderState st;
    RenderState stack[32];
    int depth;
};

// Cuts the segment a-b (device units) to the box; false when no part of it
// lies inside. *from: where the part starts, as a fraction of the segment.
// Lines and fills far beyond the drawing's frame (a damaged record) are thus
// drawn only where they can be seen, in a bounded time and within the range
// of cairo's coordinates.
static bool clip_segment(const Box &b, double &ax, double &ay, double &bx, double &by, double *from)
{
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - b.x1, b.x2 - ax, ay - b.y1, b.y2 - ay};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = fmax(t0, t);
        else
            t1 = fmin(t1, t);
        if (t0 > t1)
            return false;
    }
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax += t0 * dx;
    ay += t0 * dy;
    *from = t0;
    return true;
}

// The polygon (device units) cut to the box, edge by edge. Inside the box
// every point keeps its winding, so that an even-odd fill of the cut polygon
// looks as that of the whole one.
static std::vector<double> clip_polygon(const Box &b, std::vector<double> v)
{
    for (int edge = 0; edge < 4 && v.size() >= 6; ++edge) {
        const int axis = edge % 2;
        const double bound = edge == 0 ? b.x1 : edge == 1 ? b.y1 : edge == 2 ? b.x2 : b.y2;
        auto inside = [&](size_t i) { return edge < 2 ? v[i + (size_t)axis] >= bound : v[i + (size_t)axis] <= bound; };
        std::vector<double> out;
        const size_t n = v.size();
        for (size_t i = 0; i < n; i += 2) {
            const size_t j = (i + 2) % n;
            if (inside(i))
                out.insert(out.end(), {v[i], v[i + 1]});
            if (inside(i) != inside(j)) {
                const double t = (bound - v[i + (size_t)axis]) / (v[j + (size_t)axis] - v[i + (size_t)axis]);
                out.insert(out.end(), {v[i] + t * (v[j] - v[i]), v[i + 1] + t * (v[j + 1] - v[i + 1])});
            }
        }
        v = std::move(out);
    }
    return v.size() >= 6 ? v : std::vector<double>();
}

static double page_x(const Renderer &r, double px)
{
    return r.left + (r.x2 >= r.x1 ? px - r.x1 : r.x1 - px) * r.unit;
}

static double page_y(const Renderer &r, double py)
{
    return r.top + (r.y2 >= r.y1 ? r.y2 - py : py - r.y2) * r.unit;
}

static void set_colour(HostDraw &dr, const double *rgb)
{
    dr.set_rgb(rgb[0], rgb[1], rgb[2]);
}

static void stroke_line(Renderer &r, double ax, double ay, double bx, double by)
{
    HostDraw &dr = *r.d;
    const double width = fmax(r.st.line_width * r.unit, 1.0);
    double x1 = page_x(r, ax), y1 = page_y(r, ay), x2 = page_x(r, bx), y2 = page_y(r, by), from = 0.0;
    const double length = hypot(x2 - x1, y2 - y1);
    if (!clip_segment(Box{r.seen.x1 - width, r.seen.y1 - width, r.seen.x2 + width, r.seen.y2 + width}, x1, y1, x2,
                      y2, &from))
        return;
    dr.save();
    dr.set_line_width(width);
    dr.set_line_cap(HOST_CAP_ROUND);
    if (r.st.dash_count > 0) {
        double d[8];
        for (int i = 0; i < r.st.dash_count; ++i)
            d[i] = fmax(r.st.dash[i] * r.unit, 0.5);
        // the pattern goes on where the cut line starts
        dr.set_dash(d, r.st.dash_count, from * length);
        dr.set_line_cap(HOST_CAP_BUTT);
    }
    set_colour(dr, r.st.rgb);
    dr.move_to(x1, y1);
    dr.line_to(x2, y2);
    dr.stroke();
    dr.restore();
}

// Fills the current path in the current pattern; the path is consumed.
static void fill_path(Renderer &r)
{
    HostDraw &dr = *r.d;
    int p = r.st.fill;
    const double *rgb = r.st.indexed ? r.st.fill_rgb : r.st.rgb;
    dr.save();
    dr.set_even_odd(true);
    if (p <= 0) {
        dr.set_rgb(1, 1, 1);
        dr.fill();
    } else if (p >= 64) {
        set_colour(dr, rgb);
        dr.fill();
    } else if (p >= 49) {
        double grey = (240.0 - (p - 49) * 14.0) / 255.0;
        dr.set_rgb(grey, grey, grey);
        dr.fill();
    } else {
        // hatchings: eight directions or crossings in six spacings
        static const double angle[8][2] = {{0, -1}, {45, -1}, {90, -1}, {135, -1},
                                           {0, 90}, {45, 135}, {30, -1}, {150, -1}};
        static const double spacing[6] = {0.05, 0.08, 0.12, 0.16, 0.22, 0.3};
        int family = (p - 1) % 8, density = (p - 1) / 8;
        double x1, y1, x2, y2;
        dr.path_extents(&x1, &y1, &x2, &y2);
        dr.clip_preserve();
        dr.set_rgb(1, 1, 1);
        dr.fill();
        set_colour(dr, rgb);
        dr.set_line_width(fmax(0.01 * r.unit, 1.0));
        double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, half = hypot(x2 - x1, y2 - y1) / 2 + 1;
        double gap = fmax(spacing[density] * r.unit, 3.0);
        for (double a : angle[family]) {
            if (a < 0)
                continue;
            double ux = cos(a * PI / 180), uy = -sin(a * PI / 180);
            for (double o = -half; o <= half; o += gap) {
                double px = cx - uy * o, py = cy + ux * o;
                dr.move_to(px - ux * half, py - uy * half);
                dr.line_to(px + ux * half, py + uy * half);
            }
        }
        dr.stroke();
    }
    dr.restore();
}

static void polygon(Renderer &r, const std::vector<double> &v)
{
    if (v.size() < 4)
        return;
    std::vector<double> device;
    for (size_t i = 0; i + 1 < v.size(); i += 2)
        device.insert(device.end(), {page_x(r, v[i]), page_y(r, v[i + 1])});
    device = clip_polygon(Box{r.seen.x1 - 1.0, r.seen.y1 - 1.0, r.seen.x2 + 1.0, r.seen.y2 + 1.0}, device);
    if (device.empty())
        return;
    r.d->new_path();
    r.d->move_to(device[0], device[1]);
    for (size_t i = 2; i + 1 < device.size(); i += 2)
        r.d->line_to(device[i], device[i + 1]);
    r.d->close_path();
    fill_path(r);
}

// The text between the guillemets (code page 850 bytes 0xAE and 0xAF).
static std::string quoted(const char *line)
{
    const char *open = strchr(line, '\xAE');
    const char *close = strrchr(line, '\xAF');
    if (!open || !close || close < open)
        return std::string();
    return std::string(open + 1, close);
}

// Text at (px, py) with the record code's alignment (200 + 1/2/4 + 0/8/24, 256
// for a quarter turn) along angle degrees; readable directions are kept.
static void draw_text(Renderer &r, double px, double py, int code, double angle, const std::string &text)
{
    if (text.empty())
        return;
    char utf8[1024];
    Host_CP850_To_UTF8(text.data(), (int)text.size(), utf8, sizeof utf8);
    if (code & 256) {
        angle += 90.0;
        code -= 256;
    }
    int h = (code - 200) & 7, v = (code - 200) & ~7;
    angle = Host_Readable_Angle(angle);
    HostDraw &dr = *r.d;
    dr.save();
    double cap = r.st.text_height * r.unit;
    dr.set_font(0, fmax(cap * 1.4, 4.0));
    const double advance = dr.text_advance(utf8);
    double dx = h == 2 ? -advance / 2 : h == 4 ? -advance : 0.0;
    double dy = v == 8 ? cap / 2 : v == 24 ? cap : 0.0;
    dr.translate(page_x(r, px), page_y(r, py));
    dr.rotate(-angle * PI / 180.0);
    set_colour(dr, r.st.rgb);
    dr.move_to(dx, dy);
    dr.show_text(utf8);
    dr.restore();
}

// A prepared sketch of the host (record 27) is not at hand here. The picture
// of where the hinge of a connection lies (hinge: its name is one of the
// connection sketches) gets a pictogram of its own, filling the block's frame:
// a main beam at the left, the secondary beam connected to it, the hinge in
// red at the joint and the shear force V acting there. Other sketches, and
// frames too small for it, get a diameter mark of the text height, its top
// left corner on the page at the point.
static void sketch_mark(Renderer &r, double px, double py, bool hinge)
{
    HostDraw &dr = *r.d;
    const double w = fabs(r.x2 - r.x1) * r.unit, h = fabs(r.y2 - r.y1) * r.unit;
    const double x0 = r.left, y0 = r.top;
    dr.save();
    dr.set_line_width(fmax(0.02 * r.unit, 1.0));
    set_colour(dr, r.st.rgb);
    dr.new_path();
    if (!hinge || w < 1.0 * r.unit || h < 1.0 * r.unit) {
        double d = fmax(r.st.text_height * r.unit, 4.0), cx = page_x(r, px) + d / 2, cy = page_y(r, py) + d / 2;
        dr.arc(cx, cy, d * 0.4, 0.0, 2 * PI);
        dr.move_to(cx - d / 2, cy + d / 2);
        dr.line_to(cx + d / 2, cy - d / 2);
        dr.stroke();
        dr.restore();
        return;
    }
    // the main beam's web and flanges, the secondary beam
    dr.rectangle(x0 + 0.12 * w, y0 + 0.1 * h, 0.08 * w, 0.8 * h);
    dr.rectangle(x0 + 0.24 * w, y0 + 0.42 * h, 0.7 * w, 0.16 * h);
    dr.stroke();
    // the shear force at the hinge
    const double hx = x0 + 0.34 * w, hy = y0 + 0.5 * h, a = fmin(w, h) * 0.06;
    dr.move_to(hx, y0 + 0.08 * h);
    dr.line_to(hx, hy - 2.0 * a);
    dr.stroke();
    dr.move_to(hx, hy - a);
    dr.line_to(hx - 0.6 * a, hy - 2.2 * a);
    dr.line_to(hx + 0.6 * a, hy - 2.2 * a);
    dr.close_path();
    dr.fill();
    dr.set_font(0, fmax(0.35 * r.unit, 4.0));
    dr.move_to(hx + 0.8 * a, y0 + 0.08 * h + 0.35 * r.unit);
    dr.show_text("V");
    // the hinge
    dr.set_rgb(0.9, 0.0, 0.0);
    dr.new_sub_path();
    dr.arc(hx, hy, a, 0.0, 2 * PI);
    dr.stroke();
    dr.restore();
}

// The numbers of a record. A number that is not finite ends them (the record
// then misses its fields and is ignored), and sizes are kept within 1e6 cm,
// so that a damaged record cannot put the cairo context into an error state.
static std::vector<double> numbers(const char *p)
{
    std::vector<double> v;
    char *end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p || !std::isfinite(d))
            break;
        d = fmax(fmin(d, 1e6), -1e6);
        v.push_back(d);
        p = end;
    }
    return v;
}

static const double Index_Colour[8][3] = {{0, 0, 0},   {0.5, 0.5, 0.5}, {1, 0, 0},   {0, 0.6, 0},
                                          {0, 0, 1},   {1, 0.6, 0},     {0, 0.7, 0.7}, {0.6, 0, 0.6}};

static void record(Renderer &r, const std::string &line)
{
    const char *p = line.c_str();
    char *rest;
    long code = strtol(p, &rest, 10);
    std::vector<double> n = numbers(rest);
    RenderState &st = r.st;
    switch (code) {
    case 1:
        if (n.size() >= 4)
            stroke_line(r, n[0], n[1], n[2], n[3]);
        break;
    case 2:
        if (n.size() >= 2)
            draw_text(r, n[0], n[1], 225, 0.0, quoted(p));
        break;
    case 3:
        if (n.size() >= 2)
            draw_text(r, n[0], n[1], 225, st.text_angle, quoted(p));
        break;
    case 4: {
        static const double width[5] = {0.018, 0.013, 0.018, 0.025, 0.035};
        int k = n.empty() ? 0 : (int)n[0];
        st.line_width = k >= 0 && k < 5 ? width[k] : 0.018;
        break;
    }
    case 6:
        if (!n.empty())
            st.line_width = fmin(n[0], 10.0);
        break;
    case 9:
    case 10:
        if (n.size() >= 5)
            draw_text(r, n[0], n[1], (int)n[4], code == 10 ? st.text_angle : 0.0, quoted(p));
        break;
    case 13:
        if (!n.empty())
            st.text_height = fmin(n[0], 50.0);
        break;
    case 14:
        if (!n.empty())
            st.text_angle = n[0];
        break;
    case 18:
        if (!n.empty()) {
            size_t count = (size_t)fmax(n[0], 0.0);
            std::vector<double> v(n.begin() + 1, n.end());
            if (v.size() > 2 * count)
                v.resize(2 * count);
            polygon(r, v);
        }
        break;
    case 20:
        st.fill = n.empty() ? 0 : (int)n[0];
        break;
    case 24:
        if (n.size() >= 4)
            polygon(r, {n[0], n[1], n[2], n[1], n[2], n[3], n[0], n[3]});
        break;
    case 30:
        if (r.depth < 32)
            r.stack[r.depth] = st;
        ++r.depth;
        break;
    case 31:
        if (r.depth > 0 && --r.depth < 32)
            st = r.stack[r.depth];
        break;
    case 38: {
        st.dash_count = 0;
        int count = n.empty() ? 0 : (int)n[0];
        for (int i = 0; i < count && i < 8 && (size_t)i + 1 < n.size(); ++i)
            st.dash[st.dash_count++] = n[i + 1];
        break;
    }
    case 50:
        if (n.size() >= 3)
            for (int i = 0; i < 3; ++i)
                st.rgb[i] = fmin(fmax(n[i] / 255.0, 0.0), 1.0);
        break;
    case 61:
        st.indexed = 1;
        break;
    case 60:
        st.indexed = 0;
        break;
    case 62:
        if (!n.empty())
            for (int i = 0; i < 3; ++i)
                st.fill_rgb[i] = Index_Colour[abs((int)n[0]) % 8][i];
        break;
    case 27:
        if (n.size() >= 2)
            sketch_mark(r, n[0], n[1], strstr(line.c_str(), "typverb_") || strstr(line.c_str(), "gelenkanschl_"));
        break;
    default: // 7, 8, 16, 23, 51, 52, 53, 59: no look of their own here
        break;
    }
}

void Draw_OLI_Graphic(cairo_t *cr, const OliGraphic *g, double left, double top, double unit)
{
    HostCairoDraw dr(cr);
    Draw_OLI_Graphic_On(dr, g, left, top, unit);
}

void Draw_OLI_Graphic_On(HostDraw &dr, const OliGraphic *g, double left, double top, double unit)
{
    Renderer r;
    r.d = &dr;
    r.left = left;
    r.top = top;
    r.unit = unit;
    r.x1 = g->frame[0];
    r.x2 = g->frame[1];
    r.y1 = g->frame[2];
    r.y2 = g->frame[3];
    r.st = RenderState{0.018, 0, {0}, 0.3, 0.0, 0, {0, 0, 0}, {0, 0, 0}, 0};
    r.depth = 0;
    dr.save();
    dr.rectangle(left, top, Get_OLI_Graphic_Width(g) * unit, Get_OLI_Graphic_Height(g) * unit);
    dr.clip();
    dr.clip_extents(&r.seen.x1, &r.seen.y1, &r.seen.x2, &r.seen.y2);
    for (const std::string &line : g->records)
        record(r, line);
    dr.restore();
}

int Render_OLI_Graphics_PNG(const char *oli_path, const char *png_path, double pixels_per_cm)
{
    FILE *in = oli_path ? fopen(oli_path, "rb") : nullptr;
    if (!in || !png_path || !(pixels_per_cm > 0.0)) {
        if (in)
            fclose(in);
        return -1;
    }
    std::vector<OliGraphic> blocks;
    std::string line;
    while (read_line(in, &line)) {
        if (line.compare(0, 11, "#SHOWGRAFIC") != 0)
            continue;
        OliGraphic g;
        if (Read_OLI_Graphic(in, &g))
            blocks.push_back(g);
    }
    fclose(in);
    const double margin = 0.5;
    double width = 1.0, height = margin;
    for (const OliGraphic &g : blocks) {
        width = fmax(width, Get_OLI_Graphic_Width(&g) + 2 * margin);
        height += Get_OLI_Graphic_Height(&g) + margin;
    }
    double unit = pixels_per_cm;
    if (fmax(width, height) * unit > 8000.0)
        unit = 8000.0 / fmax(width, height);
    cairo_surface_t *surface = Host_Cairo().image_surface_create(CAIRO_FORMAT_RGB24, (int)ceil(width * unit),
                                                          (int)ceil(height * unit));
    cairo_t *cr = Host_Cairo().create(surface);
    Host_Cairo().set_source_rgb(cr, 1, 1, 1);
    Host_Cairo().paint(cr);
    double top = margin;
    for (const OliGraphic &g : blocks) {
        double w = Get_OLI_Graphic_Width(&g), h = Get_OLI_Graphic_Height(&g);
        Host_Cairo().set_source_rgb(cr, 0.85, 0.85, 0.85);
        Host_Cairo().set_line_width(cr, 1.0);
        Host_Cairo().rectangle(cr, margin * unit - 0.5, top * unit - 0.5, w * unit + 1, h * unit + 1);
        Host_Cairo().stroke(cr);
        Draw_OLI_Graphic(cr, &g, margin * unit, top * unit, unit);
        top += h + margin;
    }
    Host_Cairo().destroy(cr);
    cairo_status_t status = Host_Cairo().surface_write_to_png(surface, png_path);
    Host_Cairo().surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? (int)blocks.size() : -1;
}
