// The labels of the connection sketches as a reader sees them: every text of
// a drawing (profile names, bolt and row numbers, weld marks, dimension
// values, cut letters, the legend) stands clear of the parts' outlines, of
// the drawing's lines (dimension, cut and axis lines, bolts, weld marks) and
// of every other text. The drawings are drawn as the print-list renderer
// draws them, through a recording back end that keeps each stroked line and
// each text's ink box; fills (hatchings included) are no lines.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/hostcairoapi.h"
#include "host/hostdraw.h"
#include "host/hostgraf.h"
#include "host/pdf/hostpdfint.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace sketchlabel_test { namespace {

struct Point {
    double x, y;
};

struct Segment {
    Point a, b;
};

struct Label {
    std::string text;
    Point corner[4]; // the ink box, turned with the text
    size_t areas;    // the areas filled before it
    bool green;      // written in green (the bolts' numbers, the scale)
};

// A filled area: hatched, or filled plain (white, grey or a colour), which
// covers what was drawn under it.
struct Area {
    std::vector<Point> outline;
    bool hatched;
};

// A cairo back end that also keeps, in device units, the segments of every
// stroked path (not the hatchings of a fill, which are stroked inside a
// clip of the filled path) and the ink box of every text.
class Recorder : public HostCairoDraw {
public:
    explicit Recorder(cairo_t *cr) : HostCairoDraw(cr) {}

    std::vector<Segment> lines;
    std::vector<Label> labels;
    std::vector<Area> areas;
    std::vector<std::vector<Point>> marks; // the closed red outlines: the hinge marks

    void set_rgb(double r, double g, double b) override
    {
        HostCairoDraw::set_rgb(r, g, b);
        red_ = r > 0.9 && g < 0.3 && b < 0.3;
        green_ = g > 0.4 && r < 0.3 && b < 0.3;
    }

    void save() override
    {
        HostCairoDraw::save();
        depth_++;
    }
    void restore() override
    {
        HostCairoDraw::restore();
        depth_--;
        if (hatch_depth_ > depth_)
            hatch_depth_ = 0;
    }
    void new_path() override
    {
        HostCairoDraw::new_path();
        path_.clear();
    }
    void move_to(double x, double y) override
    {
        HostCairoDraw::move_to(x, y);
        path_.push_back({device(x, y)});
    }
    void line_to(double x, double y) override
    {
        HostCairoDraw::line_to(x, y);
        if (path_.empty())
            path_.push_back({});
        path_.back().push_back(device(x, y));
    }
    void close_path() override
    {
        HostCairoDraw::close_path();
        if (!path_.empty() && !path_.back().empty())
            path_.back().push_back(path_.back().front());
    }
    void rectangle(double x, double y, double width, double height) override
    {
        HostCairoDraw::rectangle(x, y, width, height);
        path_.push_back({device(x, y), device(x + width, y), device(x + width, y + height), device(x, y + height),
                         device(x, y)});
    }
    void arc(double xc, double yc, double radius, double a1, double a2) override
    {
        HostCairoDraw::arc(xc, yc, radius, a1, a2);
        while (a2 < a1)
            a2 += 2 * M_PI;
        std::vector<Point> p;
        for (int i = 0; i <= 16; ++i) {
            double a = a1 + (a2 - a1) * i / 16;
            p.push_back(device(xc + radius * cos(a), yc + radius * sin(a)));
        }
        path_.push_back(p);
    }
    void stroke() override
    {
        HostCairoDraw::stroke();
        if (hatch_depth_ == 0)
            for (const std::vector<Point> &p : path_)
                for (size_t i = 0; i + 1 < p.size(); ++i) {
                    lines.push_back({p[i], p[i + 1]});
                    chain(p[i], p[i + 1]);
                }
        path_.clear();
    }
    void fill() override
    {
        HostCairoDraw::fill();
        if (hatch_depth_ == 0 && !path_.empty())
            areas.push_back({path_.front(), false});
        path_.clear();
    }
    void clip() override
    {
        HostCairoDraw::clip();
        path_.clear();
    }
    void clip_preserve() override
    {
        HostCairoDraw::clip_preserve();
        if (hatch_depth_ == 0) {
            hatch_depth_ = depth_;
            if (!path_.empty())
                areas.push_back({path_.front(), true});
        }
    }
    void show_text(const char *utf8) override
    {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, utf8, &e);
        double x = 0, y = 0;
        cairo_get_current_point(cr_, &x, &y);
        Label l;
        l.text = utf8;
        const double x1 = x + e.x_bearing, y1 = y + e.y_bearing, x2 = x1 + e.width, y2 = y1 + e.height;
        l.corner[0] = device(x1, y1);
        l.corner[1] = device(x2, y1);
        l.corner[2] = device(x2, y2);
        l.corner[3] = device(x1, y2);
        l.areas = areas.size();
        l.green = green_;
        if (e.width > 0 && e.height > 0)
            labels.push_back(l);
        HostCairoDraw::show_text(utf8);
    }

private:
    Point device(double x, double y) const
    {
        cairo_user_to_device(cr_, &x, &y);
        return {x, y};
    }
    // Joins the red segments drawn one after another; a chain that closes
    // is a mark.
    void chain(const Point &a, const Point &b)
    {
        auto same = [](const Point &p, const Point &q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.01; };
        if (!red_) {
            chain_.clear();
            return;
        }
        if (chain_.empty() || !same(chain_.back(), a))
            chain_ = {a};
        chain_.push_back(b);
        if (chain_.size() > 8 && same(chain_.front(), b)) {
            marks.push_back(chain_);
            chain_.clear();
        }
    }
    std::vector<std::vector<Point>> path_;
    std::vector<Point> chain_;
    int depth_ = 0, hatch_depth_ = 0;
    bool red_ = false, green_ = false;
};

// The box shrunk by d towards its middle (d in device units).
std::vector<Point> shrunk(const Label &l, double d)
{
    Point c{0, 0};
    for (const Point &p : l.corner)
        c = {c.x + p.x / 4, c.y + p.y / 4};
    std::vector<Point> out;
    for (const Point &p : l.corner) {
        double dx = c.x - p.x, dy = c.y - p.y, n = std::hypot(dx, dy);
        double k = n > 2 * d ? d * std::sqrt(2.0) / n : 0.5;
        out.push_back({p.x + dx * k, p.y + dy * k});
    }
    return out;
}

// Separating axes of two convex polygons: true when they overlap.
bool overlap(const std::vector<Point> &p, const std::vector<Point> &q)
{
    for (const std::vector<Point> *poly : {&p, &q}) {
        const std::vector<Point> &v = *poly;
        for (size_t i = 0; i < v.size(); ++i) {
            const Point &a = v[i], &b = v[(i + 1) % v.size()];
            double nx = a.y - b.y, ny = b.x - a.x;
            if (nx == 0 && ny == 0)
                continue;
            double p1 = 1e300, p2 = -1e300, q1 = 1e300, q2 = -1e300;
            for (const Point &s : p) {
                p1 = std::min(p1, s.x * nx + s.y * ny);
                p2 = std::max(p2, s.x * nx + s.y * ny);
            }
            for (const Point &s : q) {
                q1 = std::min(q1, s.x * nx + s.y * ny);
                q2 = std::max(q2, s.x * nx + s.y * ny);
            }
            if (p2 < q1 || q2 < p1)
                return false;
        }
    }
    return true;
}

// A point inside a closed outline (even-odd).
bool inside(const std::vector<Point> &outline, const Point &p)
{
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point &a = outline[i], &b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Draws the graphic through a recorder at 100 device units per cm and hands
// the recording to use.
template <class Use> void record_graphic(const OliGraphic &g, Use use)
{
    const double unit = 100.0;
    const int width = (int)std::ceil(Get_OLI_Graphic_Width(&g) * unit) + 2,
              height = (int)std::ceil(Get_OLI_Graphic_Height(&g) * unit) + 2;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(surface);
    {
        Recorder r(cr);
        Draw_OLI_Graphic_On(r, &g, 0.0, 0.0, unit);
        use(r);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

Point middle(const std::vector<Point> &v)
{
    Point c{0, 0};
    for (const Point &p : v)
        c = {c.x + p.x / (double)v.size(), c.y + p.y / (double)v.size()};
    return c;
}

// The topmost of the first `before` areas that holds p; -1 for none.
long topmost(const Recorder &r, const Point &p, size_t before)
{
    for (size_t k = std::min(before, r.areas.size()); k-- > 0;)
        if (r.areas[k].outline.size() > 2 && inside(r.areas[k].outline, p))
            return (long)k;
    return -1;
}

// A label (its box shrunk by the slack) on a hatching: its middle or a
// corner lies in a hatched area that nothing filled after it covers there.
bool on_hatching(const Recorder &r, const Label &l, const std::vector<Point> &box)
{
    std::vector<Point> points = box;
    points.push_back(middle(box));
    for (const Point &p : points) {
        const long k = topmost(r, p, l.areas); // a plain fill over the hatching hides it
        if (k >= 0 && r.areas[(size_t)k].hatched)
            return true;
    }
    return false;
}

// Which labels a check looks at; none given: all of them.
using LabelFilter = std::function<bool(const Label &)>;

// The bolts' numbers: texts of digits alone, in green.
bool bolt_number(const Label &l)
{
    return l.green && !l.text.empty() && l.text.find_first_not_of("0123456789") == std::string::npos;
}

// What a drawing's labels (those of the filter) run into, one line of text
// per fault; with hatching, also the hatched areas they stand on.
std::vector<std::string> label_faults(const OliGraphic &g, double slack_cm, bool hatching = false,
                                      const LabelFilter &only = {})
{
    const double unit = 100.0; // device units per cm
    std::vector<std::string> faults;
    record_graphic(g, [&](const Recorder &r) {
        std::vector<std::vector<Point>> boxes;
        for (const Label &l : r.labels)
            boxes.push_back(shrunk(l, slack_cm * unit));
        char where[96];
        for (size_t i = 0; i < r.labels.size(); ++i) {
            const Point &c = r.labels[i].corner[0];
            std::snprintf(where, sizeof where, " at %.2f, %.2f cm", c.x / unit, c.y / unit);
            const bool looked_at = !only || only(r.labels[i]);
            for (size_t j = i + 1; j < r.labels.size(); ++j)
                if ((looked_at || only(r.labels[j])) && overlap(boxes[i], boxes[j]))
                    faults.push_back("\"" + r.labels[i].text + "\" and \"" + r.labels[j].text + "\" overlap" + where);
            if (!looked_at)
                continue;
            if (hatching && on_hatching(r, r.labels[i], boxes[i]))
                faults.push_back("\"" + r.labels[i].text + "\"" + where + " stands on a hatching");
            for (const Segment &s : r.lines)
                if (overlap(boxes[i], {s.a, s.b})) {
                    char line[96];
                    std::snprintf(line, sizeof line, " touches the line %.2f, %.2f to %.2f, %.2f cm", s.a.x / unit,
                                  s.a.y / unit, s.b.x / unit, s.b.y / unit);
                    faults.push_back("\"" + r.labels[i].text + "\"" + where + line);
                    break;
                }
        }
    });
    return faults;
}

// The letters of the cut lines that stand within gap_cm of another label, so
// that the two read as one word ("A160").
std::vector<std::string> crowded_letters(const OliGraphic &g, double gap_cm)
{
    const double unit = 100.0; // device units per cm
    std::vector<std::string> faults;
    record_graphic(g, [&](const Recorder &r) {
        for (size_t i = 0; i < r.labels.size(); ++i) {
            const std::string &t = r.labels[i].text;
            if (t != "A" && t != "B" && t != "C")
                continue;
            const std::vector<Point> grown = shrunk(r.labels[i], -gap_cm * unit);
            for (size_t j = 0; j < r.labels.size(); ++j)
                if (j != i && overlap(grown, shrunk(r.labels[j], 0.0)))
                    faults.push_back("\"" + t + "\" next to \"" + r.labels[j].text + "\"");
        }
    });
    return faults;
}

// The topmost hatched one of the first `before` areas that holds p (the
// plain fills over it left out); -1 for none.
long topmost_hatched(const Recorder &r, const Point &p, size_t before)
{
    for (size_t k = std::min(before, r.areas.size()); k-- > 0;)
        if (r.areas[k].hatched && r.areas[k].outline.size() > 2 && inside(r.areas[k].outline, p))
            return (long)k;
    return -1;
}

// The hatched part a label belongs to, -1 for none. A bolt's number (a text
// of digits) belongs to the part its bolt passes through: the topmost
// hatched part under the middle of the nearest bolt drawn before it (a
// bolt's washer, nut and hole are plain fills over that part), whatever
// shows through that part from behind it. Any other text names the part
// filled last before it (a name written after its part).
long own_part(const Recorder &r, const Label &l)
{
    if (l.text.find_first_not_of("0123456789") == std::string::npos) {
        const Point c = middle(std::vector<Point>(l.corner, l.corner + 4));
        long bolt = -1;
        double best = 1e300;
        for (size_t k = 0; k < l.areas; ++k)
            if (!r.areas[k].hatched && r.areas[k].outline.size() > 2) {
                const Point m = middle(r.areas[k].outline);
                if (std::hypot(m.x - c.x, m.y - c.y) < best) {
                    best = std::hypot(m.x - c.x, m.y - c.y);
                    bolt = (long)k;
                }
            }
        return bolt < 0 ? -1 : topmost_hatched(r, middle(r.areas[(size_t)bolt].outline), (size_t)bolt);
    }
    for (size_t k = l.areas; k-- > 0;)
        if (r.areas[k].hatched)
            return (long)k;
    return -1;
}

// The corners, edge middles and middle of a box.
std::vector<Point> box_points(const std::vector<Point> &box)
{
    std::vector<Point> points = box;
    for (size_t i = 0; i < box.size(); ++i) {
        const Point &a = box[i], &b = box[(i + 1) % box.size()];
        points.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    points.push_back(middle(box));
    return points;
}

// What a drawing's texts and hinge marks run into beyond the lines (see
// label_faults), one line of text per fault:
// - a text across the edge of a filled area (hatched or plain);
// - a text on a hatching that is not its own part's, or on its own part
//   closer than margin_cm to the part's edge: a text is deliberately written
//   on a hatched part only when it names that part (it follows the part's
//   fill) or numbers a bolt through it, and stands inside it with that
//   margin all round;
// - a hinge mark (a red circle) on a text or on a plain fill (a bolt, a
//   hole, a weld).
std::vector<std::string> part_faults(const OliGraphic &g, double slack_cm, double margin_cm,
                                     const LabelFilter &only = {})
{
    std::vector<std::string> faults;
    record_graphic(g, [&](const Recorder &r) {
        const double unit = 100.0;
        char where[96];
        for (const Label &l : r.labels) {
            if (only && !only(l))
                continue;
            const std::vector<Point> box = shrunk(l, slack_cm * unit);
            std::snprintf(where, sizeof where, " at %.2f, %.2f cm", l.corner[0].x / unit, l.corner[0].y / unit);
            const std::string name = "\"" + l.text + "\"" + where;
            for (const Area &a : r.areas) {
                bool crossed = false;
                for (size_t i = 0; i + 1 < a.outline.size() && !crossed; ++i)
                    crossed = overlap(box, {a.outline[i], a.outline[i + 1]});
                if (crossed) {
                    faults.push_back(name + " crosses the edge of a filled area");
                    break;
                }
            }
            const long under = topmost(r, middle(box), l.areas);
            if (under < 0 || !r.areas[under].hatched)
                continue;
            if (own_part(r, l) != under) {
                faults.push_back(name + " stands on the hatching of another part");
                continue;
            }
            for (const Point &p : box_points(shrunk(l, -margin_cm * unit)))
                if (topmost(r, p, l.areas) != under) {
                    faults.push_back(name + " stands on its part too close to the part's edge");
                    break;
                }
        }
        for (const std::vector<Point> &mark : r.marks) {
            const Point c = middle(mark);
            std::snprintf(where, sizeof where, "the hinge mark at %.2f, %.2f cm", c.x / unit, c.y / unit);
            for (const Label &l : r.labels)
                if (overlap(mark, shrunk(l, slack_cm * unit)))
                    faults.push_back(std::string(where) + " covers \"" + l.text + "\"");
            for (const Area &a : r.areas)
                if (!a.hatched && a.outline.size() > 2 && overlap(mark, a.outline)) {
                    faults.push_back(std::string(where) + " covers a bolt, a hole or a weld");
                    break;
                }
        }
    });
    return faults;
}

// The graphic blocks of a print list.
std::vector<OliGraphic> graphics(const std::string &list)
{
    std::vector<OliGraphic> out;
    FILE *in = fopen(list.c_str(), "rb");
    if (!in)
        return out;
    char line[4096];
    while (fgets(line, sizeof line, in))
        if (std::string(line).rfind("#SHOWGRAFIC", 0) == 0) {
            OliGraphic g;
            if (Read_OLI_Graphic(in, &g))
                out.push_back(g);
        }
    fclose(in);
    return out;
}

// The print list of the input, refreshed in batch mode in a project folder of
// its own (with the private data folder given, else the build's); empty when
// the program failed.
std::string refreshed_list(const testutil::TempDir &project, const std::string &input,
                           const std::string &private_folder = "")
{
    std::filesystem::copy_file(input, project.File("TYP1_01.INP"));
    std::filesystem::copy_file(STAHL_SOURCE_DIR "/scripts/sample/TYP1_01.TXT", project.File("TYP1_01.TXT"));
    const std::string build = STAHL_BINARY_DIR;
    const std::string env = "EXEC='" + build + "' DATA='" + build + "/data' DRAM='" + project.path + "' TEMP='" +
                            project.path + "' STAHL_EC3_PRIVATE='" + private_folder + "' ";
    const int rc = testutil::Run_Limited("cd '" + project.path + "' && " + env + "'" + build + "/stahl_ec3' TYP1 1 1 1 -refresh", 300);
    return rc == 1 ? project.File("TYP1_01.OLI") : std::string();
}

// The drawing headed "Schnitt A-A:".
bool section_aa(const OliGraphic &g)
{
    for (const std::string &r : g.records)
        if (r.find("\xAE" "Schnitt A-A:\xAF") != std::string::npos)
            return true;
    return false;
}

// The print list's drawings of a sample input (with the private data folder
// given, else the build's), made once for the tests that look at them; none
// when the program failed.
const std::vector<OliGraphic> &sample_graphics(const std::string &input, const std::string &private_folder = "")
{
    static std::map<std::pair<std::string, std::string>, std::vector<OliGraphic>> made;
    auto it = made.find({input, private_folder});
    if (it == made.end()) {
        testutil::TempDir project{"sketch"};
        const std::string list = project.path.empty() ? std::string() : refreshed_list(project, input, private_folder);
        it = made.emplace(std::pair{input, private_folder}, list.empty() ? std::vector<OliGraphic>() : graphics(list))
                 .first;
    }
    return it->second;
}

// An input made from another in a private folder whose catalogue holds one
// entry: the entry's catalogue line, and the input's lines 3 to 6 (the entry)
// put in place of the other's. The input's path; empty when it could not be
// made.
std::string private_entry_input(const std::string &folder, const char *catalogue_line, const std::string &from,
                                const char *name, const char *const entry[4])
{
    std::ofstream cat(folder + "/EC3_TypVIS.dat");
    cat << "1\n" << catalogue_line << "\n";
    std::ifstream in(from);
    std::ofstream out(folder + "/" + name);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        out << (n >= 3 && n <= 6 ? entry[n - 3] : line) << "\n";
    return in.eof() && cat && out ? folder + "/" + name : std::string();
}

// An end plate of 8 rows (16 bolts M24, 660 long, on an HE800A) through a
// private folder whose catalogue holds that one entry, made once for the
// tests that draw it: {input, private folder}; empty when it could not be
// made.
std::pair<std::string, std::string> eight_row_input()
{
    static testutil::TempDir dir{"rows8"};
    static std::string input;
    const char *const entry[4] = {" 1", " IS~~ HE800A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M24~ 4.6~", " 1 1 16 100.000000",
                                  " 0.000000 660.000000 50.000000 80.000000 50.000000"};
    if (input.empty() && !dir.path.empty())
        input = private_entry_input(dir.path, "   1 HE800A   1 M24 4.6  16    0.0  660.0 IS 0 0",
                                    STAHL_FIXTURES "/typed/IS-29.INP", "IS-8R.INP", entry);
    return {input, input.empty() ? std::string() : dir.path};
}

// The input of entry k of the build's catalogue as typinp writes it, made
// once for the tests that draw it; empty when it could not be made.
std::string catalogue_entry_input(int k)
{
    static testutil::TempDir dir{"catentry"};
    static std::map<int, std::string> made;
    auto it = made.find(k);
    if (it != made.end())
        return it->second;
    const std::string build = STAHL_BINARY_DIR, input = dir.File("E" + std::to_string(k) + ".INP");
    const bool ok = !dir.path.empty() &&
                    testutil::Run_Limited("EXEC='" + build + "' DATA='" + build + "/data' STAHL_EC3_PRIVATE='' '" +
                                              build + "/typinp' entry '" + input + "' " + std::to_string(k),
                                          60) == 0;
    return made[k] = ok ? input : std::string();
}

// The inputs whose drawings the label tests look at, with their private
// folders: the four kinds, the one-row end plates (entries 344, 345 and 350),
// the large end plate with a normal force (entry 72) and the end plates of 6
// rows (entry 29) and of 8; with crowded ones, also the short end plates on
// small beams whose weld labels come near the beam's bottom flange (entries
// 346 and 349), the narrow cleats whose bolts at both beams stand close
// together (entries 76 and 78) and the cleats whose hinge mark stands off
// the axis (entry 250).
std::vector<std::pair<std::string, std::string>> label_inputs(bool crowded = false)
{
    const std::string samples = STAHL_SOURCE_DIR "/scripts/sample/entries/";
    const std::string typed = STAHL_FIXTURES "/typed/";
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const std::string &input :
         {samples + "IS-123.INP", samples + "IW-155.INP", samples + "IG-242.INP", samples + "IK-302.INP",
          typed + "IS-344.INP", typed + "IS-345.INP", typed + "IS-350.INP", typed + "IS-72-NV.INP", typed + "IS-29.INP"})
        inputs.push_back({input, ""});
    inputs.push_back(eight_row_input());
    if (crowded)
        for (const char *entry : {"IS-346.INP", "IS-349.INP", "IW-76.INP", "IW-78.INP", "IG-250.INP"})
            inputs.push_back({typed + entry, ""});
    return inputs;
}

// Short angle cleats L150X75X9-100 on an HE800A with one row of two M16
// bolts 40 mm from the cleat's edge, drawn 1:9.5 (entry 397 of the full
// catalogue), through a private folder whose catalogue holds that one entry,
// made once: {input, private folder}; empty when it could not be made. The
// cleat is too short and too narrow there for a number straight beside,
// below or above its washer.
std::pair<std::string, std::string> short_cleat_input()
{
    static testutil::TempDir dir{"cleat40"};
    static std::string input;
    if (input.empty() && !dir.path.empty()) {
        std::ofstream(dir.File("EC3_TypVIS.dat")) << "1\n   1 HE800A   2 M16 10.9  1  115.0  100.0 IW 0 0\n";
        const std::string tilde(40, '~'), zeros = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
        std::ofstream out(dir.File("IW-L150.INP"));
        out << " 2\n 1 6 0 1\n 1\n IW~~ HE800A" << std::string(33, '~') << " M16~ 10.9\n 1 2 1 100.000000\n"
            << " 115.000000 100.000000 50.000000 0.000000 25.000000\n 50.000000 0.000000 40.000000 60.000000\n"
            << " 1\n 3 1 0\n " << tilde << "\n" << zeros << " " << tilde << "\n" << zeros
            << " 7\n 1 0 1 1 4 7.000000 0 1 1 0 1 1 0 0 0.000000\n 0\n 1 0\n";
        if (out)
            input = dir.File("IW-L150.INP");
    }
    return {input, input.empty() ? std::string() : dir.path};
}

// The label inputs and the tall cleats on an IPE 600 whose bolts stand
// 40 mm from the cleat's edge (entry 133), for the tests of the sketch.
std::vector<std::pair<std::string, std::string>> sketch_inputs(bool crowded = false)
{
    std::vector<std::pair<std::string, std::string>> inputs = label_inputs(crowded);
    inputs.push_back({catalogue_entry_input(133), ""});
    return inputs;
}

// The sketches of the four kinds and of the one-row end plates (entries
// 344, 345 and 350), the large end plate with a normal force (entry 72),
// the end plates of 6 and 8 rows, the tall cleats of entry 133 and the
// crowded entries (short end plates, narrow cleats, a hinge off the axis):
// no label of any drawing touches a line, an outline or another label, no
// letter of a cut line stands within 0.1 cm of another label, and
// no label of the section A-A stands on a hatching (the sketch and B-B
// number the bolts on the hatched parts they pass through).
TEST(SketchLabels, StandClearOfLinesOutlinesAndEachOther)
{
    for (const auto &[input, private_folder] : sketch_inputs(true)) {
        SCOPED_TRACE(input);
        ASSERT_FALSE(input.empty());
        const std::vector<OliGraphic> &blocks = sample_graphics(input, private_folder);
        ASSERT_GE(blocks.size(), 3u); // the sketch, A-A and B-B at least
        int sections_aa = 0;
        for (size_t k = 0; k < blocks.size(); ++k) {
            const bool aa = section_aa(blocks[k]);
            sections_aa += aa;
            for (const std::string &fault : label_faults(blocks[k], 0.01, aa))
                ADD_FAILURE() << "drawing " << k << ": " << fault;
        }
        EXPECT_EQ(sections_aa, 1);
        for (const std::string &fault : crowded_letters(blocks[0], 0.1))
            ADD_FAILURE() << "the sketch: " << fault;
    }
}

// A drawing of 4 by 4 cm, y down the page, made of the records (one a line).
OliGraphic small_graphic(const std::string &records)
{
    OliGraphic g{};
    g.frame[0] = 0.0;
    g.frame[1] = 4.0;
    g.frame[2] = 4.0;
    g.frame[3] = 0.0;
    for (size_t at = 0, end; (end = records.find('\n', at)) != std::string::npos; at = end + 1)
        g.records.push_back(records.substr(at, end - at));
    return g;
}

// On the sketch (the elevation) of every sample kind, the one-row end
// plates, the large end plate with a normal force, the end plates of 6 and
// 8 rows and the bolted cleats (the tall ones of entry 133 with their bolts
// 40 mm from the cleat's edge among them): no
// text crosses a filled area's edge or stands on another part's hatching,
// a text on its own part keeps 0.05 cm from the part's edge, and the hinge
// marks cover no bolt, hole, weld or text.
TEST(SketchLabels, OnTheSketchTextsAndHingesLeaveTheOtherPartsClear)
{
    for (const auto &[input, private_folder] : sketch_inputs()) {
        SCOPED_TRACE(input);
        ASSERT_FALSE(input.empty());
        const std::vector<OliGraphic> &blocks = sample_graphics(input, private_folder);
        ASSERT_FALSE(blocks.empty());
        int marks = 0;
        record_graphic(blocks[0], [&](const Recorder &r) { marks = (int)r.marks.size(); });
        EXPECT_EQ(marks, 2); // the hinge and its legend
        for (const std::string &fault : part_faults(blocks[0], 0.01, 0.05))
            ADD_FAILURE() << "the sketch: " << fault;
    }
}

// The sketches of cleats (the sample's bolted cleats of both kinds, the tall
// ones of entry 133, the long-legged ones of entry 282, the narrow ones of entries 76 and 78, those whose hinge
// mark stands off the axis): the cleat's name ("L100X10-480"), which beside
// the cleat would stand on the secondary beam's hatched web, is a row of the
// legend, below every part drawn; no other text but a bolt's number stands
// on a hatching.
TEST(SketchLabels, OnCleatsSketchesNoNameStandsOnAHatching)
{
    const std::string samples = STAHL_SOURCE_DIR "/scripts/sample/entries/", typed = STAHL_FIXTURES "/typed/";
    for (const std::string &input : {samples + "IW-155.INP", samples + "IG-242.INP", catalogue_entry_input(133),
                                     catalogue_entry_input(282), typed + "IW-76.INP", typed + "IW-78.INP",
                                     typed + "IG-250.INP"}) {
        SCOPED_TRACE(input);
        ASSERT_FALSE(input.empty());
        const std::vector<OliGraphic> &blocks = sample_graphics(input);
        ASSERT_FALSE(blocks.empty());
        for (const std::string &fault :
             label_faults(blocks[0], 0.01, true, [](const Label &l) { return !bolt_number(l); }))
            if (fault.find("stands on a hatching") != std::string::npos)
                ADD_FAILURE() << "the sketch: " << fault;
        int names = 0;
        record_graphic(blocks[0], [&](const Recorder &r) {
            double parts = 0.0; // the lowest edge of a hatched part
            for (const Area &a : r.areas)
                for (const Point &p : a.outline)
                    if (a.hatched)
                        parts = std::max(parts, p.y);
            for (const Label &l : r.labels) {
                if (l.text.size() < 4 || (l.text[0] != 'L' && l.text[0] != 'l') ||
                    l.text.find_first_of("Xx") == std::string::npos || l.text.find('-') == std::string::npos)
                    continue;
                ++names;
                for (const Point &p : l.corner)
                    EXPECT_GT(p.y, parts) << "\"" << l.text << "\" stands among the parts";
            }
        });
        EXPECT_EQ(names, 1);
    }
}

// The short cleats on an HE800A leave a number no room straight beside,
// below or above its washer: both numbers stand in a corner beside their
// washers, on the cleat 0.05 cm clear of its edges and of the washers,
// touching no line and no other text.
TEST(SketchLabels, BoltNumbersOfAShortCleatStayOnTheCleat)
{
    const auto [input, private_folder] = short_cleat_input();
    ASSERT_FALSE(input.empty());
    const std::vector<OliGraphic> &blocks = sample_graphics(input, private_folder);
    ASSERT_FALSE(blocks.empty());
    int numbers = 0;
    record_graphic(blocks[0], [&](const Recorder &r) {
        numbers = (int)std::count_if(r.labels.begin(), r.labels.end(), bolt_number);
    });
    EXPECT_EQ(numbers, 2);
    std::vector<std::string> faults = label_faults(blocks[0], 0.01, false, bolt_number);
    for (const std::string &f : part_faults(blocks[0], 0.01, 0.05, bolt_number))
        faults.push_back(f);
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

// The part check on small drawings: texts on their own part, on another
// part, near their part's edge, across an unstroked edge; a bolt's number on
// the part its bolt passes through; a hinge mark on a bolt, on a text and
// clear of both.
TEST(SketchLabels, TheCheckTellsDeliberateTextsOnPartsFromStrayOnes)
{
    // a red circle of radius 0.1 cm at x, y as the sketch draws it: 32 lines
    auto hinge = [](double x, double y) {
        std::string out = "50 255 50 50\n";
        for (int i = 0; i < 32; ++i) {
            double a = 2 * M_PI * i / 32, b = 2 * M_PI * (i + 1) / 32;
            char line[96];
            std::snprintf(line, sizeof line, " 1 %f %f %f %f\n", x + 0.1 * cos(a), y + 0.1 * sin(a),
                          x + 0.1 * cos(b), y + 0.1 * sin(b));
            out += line;
        }
        return out + "50 0 0 0\n";
    };
    const std::string part = " 20 3\n 24 0.5 0.5 3.5 2.5\n", other = " 20 5\n 24 3.6 0.5 3.9 2.5\n";
    const std::string bolt = " 20 55\n 24 1.0 1.2 1.4 1.6\n";
    const std::string cleat = " 20 43\n 24 0.2 0.2 3.8 3.8\n 24 0.5 0.5 2.5 3.5\n 20 26\n 24 0.5 0.5 0.7 3.5\n"
                              " 20 59\n 24 1.0 1.0 1.6 1.6\n 20 55\n 24 1.1 1.1 1.5 1.5\n";
    struct Case {
        std::string records;
        size_t faults;
    } cases[] = {
        {part + " 13 0.25\n 9 1.5 1.5 1.5 1.5 201 \xAE" "IPE160\xAF\n", 0},           // its part's name inside it
        {part + other + " 13 0.25\n 9 1.5 1.5 1.5 1.5 201 \xAE" "a3\xAF\n", 1},       // filled after another part
        {part + " 13 0.25\n 9 0.52 1.5 0.52 1.5 201 \xAE" "IPE160\xAF\n", 1},         // 0.02 cm from the edge
        {part + " 20 55\n 24 0.5 3.0 2.0 3.8\n 13 0.25\n 9 1.0 3.0 1.0 3.0 209 \xAE" "IPE\xAF\n", 1}, // across
        {part + bolt + other + " 13 0.25\n 9 1.5 1.4 1.5 1.4 201 \xAE" "1\xAF\n", 0}, // the bolt's number
        {part + bolt + other + " 13 0.25\n 9 1.5 1.4 1.5 1.4 201 \xAE" "R1\xAF\n", 1},
        {part + bolt + hinge(1.2, 1.4), 1},                                          // on the bolt
        {part + bolt + hinge(1.2, 2.0), 0},                                          // below it
        {part + " 13 0.25\n 9 1.5 1.5 1.5 1.5 201 \xAE" "IPE160\xAF\n" + hinge(1.6, 1.4), 1}, // on the text
        // a cleat drawn over the beam's web, its leg on the main beam after
        // it, a bolt (washer and nut) through it: the bolt's number on the
        // cleat, the web's hatching behind it
        {cleat + " 13 0.25\n 9 1.7 1.5 1.7 1.5 201 \xAE" "1\xAF\n", 0},
        {cleat + " 13 0.25\n 9 2.35 1.5 2.35 1.5 201 \xAE" "4\xAF\n", 2}, // across the cleat's edge
        {cleat + " 13 0.25\n 9 2.28 1.5 2.28 1.5 201 \xAE" "4\xAF\n", 1}, // 0.03 cm from it
        {cleat + " 13 0.25\n 9 2.7 1.5 2.7 1.5 201 \xAE" "4\xAF\n", 1},  // beyond it, on the web
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.records);
        const std::vector<std::string> faults = part_faults(small_graphic(c.records), 0.01, 0.05);
        std::string all;
        for (const std::string &f : faults)
            all += f + "\n";
        EXPECT_EQ(faults.size(), c.faults) << all;
    }
}

// The vertical chains of a drawing: for each column (the x of its texts, in
// page cm), the lengths its texts give, the tenths (the second text) added.
std::map<long, std::vector<double>> vertical_chains(const OliGraphic &g)
{
    std::map<long, std::vector<double>> columns;
    double angle = 0.0;
    std::vector<double> *last = nullptr;
    for (const std::string &r : g.records) {
        int code = atoi(r.c_str());
        if (code == 14) {
            angle = atof(r.c_str() + 3);
            continue;
        }
        size_t a = r.find('\xAE'), b = r.rfind('\xAF');
        if (code != 10 || a == std::string::npos || b <= a || std::fabs(std::fabs(angle) - 270.0) > 0.01)
            continue;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        int align = 0;
        if (sscanf(r.c_str(), " 10 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &align) != 5)
            continue;
        std::string text = r.substr(a + 1, b - a - 1);
        if (align == 210 && !text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
            last = &columns[std::lround(x * 100.0)];
            last->push_back(atof(text.c_str()));
        } else if (align == 201 && last && text.size() == 1 && isdigit((unsigned char)text[0])) {
            last->back() += (text[0] - '0') / 10.0; // the tenths after the value
        }
    }
    return columns;
}

// Every chain beside the secondary beam closes: the first two columns right
// of the beam (the beam with its notches, the connecting part with its
// distances from the beam's edges) each add up to the beam's height.
TEST(SketchChains, TheColumnsBesideTheBeamAddUpToItsHeight)
{
    const std::string samples = STAHL_SOURCE_DIR "/scripts/sample/entries/";
    const std::string typed = STAHL_FIXTURES "/typed/";
    struct Case {
        std::string input;
        double h;    // the secondary beam's height
        int columns; // columns beside the beam that span it
    } cases[] = {
        {samples + "IS-123.INP", 290, 2}, {samples + "IW-155.INP", 290, 2}, {samples + "IG-242.INP", 200, 2},
        {samples + "IK-302.INP", 160, 1}, // a notched beam has no part: one column
        {typed + "IS-344.INP", 160, 2},   {typed + "IS-72-NV.INP", 500, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        const std::vector<OliGraphic> &blocks = sample_graphics(c.input);
        ASSERT_FALSE(blocks.empty());
        std::map<long, std::vector<double>> columns = vertical_chains(blocks[0]);
        ASSERT_GE((int)columns.size(), c.columns);
        int k = 0;
        for (auto it = columns.begin(); it != columns.end() && k < c.columns; ++it, ++k) {
            double sum = 0.0;
            std::string pieces;
            for (double v : it->second) {
                sum += v;
                pieces.append(" ").append(std::to_string(v));
            }
            EXPECT_NEAR(sum, c.h, 0.15) << "column " << k << ":" << pieces;
        }
        if (c.columns == 1) { // nothing beyond the beam's own column
            EXPECT_EQ(columns.size(), 1u);
        }
    }
}

// Section A-A of the angle cleats of entry 155 (HE 300 A, web 8.5 thick,
// gauge w_t = 108.5): the chain beside the cleats gives each cleat's part of
// the gauge, the column beyond it the gauge whole, and a column of its own
// the web between the cleats, so that the chain closes on the page.
TEST(SketchChains, SectionAAOfTheCleatsDimensionsTheWebBetweenThem)
{
    const std::vector<OliGraphic> &blocks = sample_graphics(STAHL_SOURCE_DIR "/scripts/sample/entries/IW-155.INP");
    const OliGraphic *aa = nullptr;
    for (const OliGraphic &g : blocks)
        if (section_aa(g))
            aa = &g;
    ASSERT_NE(aa, nullptr);
    std::vector<std::vector<double>> columns;
    for (const auto &[x, values] : vertical_chains(*aa))
        columns.push_back(values);
    ASSERT_EQ(columns.size(), 3u);
    ASSERT_EQ(columns[0].size(), 2u);
    EXPECT_NEAR(columns[0][0], 50.0, 0.05);
    EXPECT_NEAR(columns[0][1], 50.0, 0.05);
    EXPECT_EQ(columns[1], std::vector<double>{108.5});
    EXPECT_EQ(columns[2], std::vector<double>{8.5});
}

// The check itself: a label across a line, on another label, on a hatching
// or just clear of them.
TEST(SketchLabels, TheCheckSeesTextsOnLinesAndOnEachOther)
{
    struct Case {
        const char *records;
        size_t faults;
    } cases[] = {
        {" 13 0.25\n 9 1.0 1.0 1.0 1.0 201 \xAE" "R1\xAF\n", 0},
        {" 13 0.25\n 9 1.0 1.0 1.0 1.0 201 \xAE" "R1\xAF\n 1 0.5 0.9 3.0 0.9\n", 1},          // through the text
        {" 13 0.25\n 9 1.0 1.0 1.0 1.0 201 \xAE" "R1\xAF\n 1 0.5 1.3 3.0 1.3\n", 0},          // below it
        {" 13 0.25\n 9 1.0 1.0 1.0 1.0 201 \xAE" "R1\xAF\n 9 1.1 1.0 1.1 1.0 201 \xAE" "2\xAF\n", 1},
        {" 13 0.25\n 9 1.0 1.0 1.0 1.0 201 \xAE" "R1\xAF\n 9 2.0 1.0 2.0 1.0 201 \xAE" "2\xAF\n", 0},
        // a text on a hatching, beside it, or on a plain fill drawn over it
        {" 13 0.25\n 20 3\n 24 0.5 0.5 3.0 1.5\n 9 1.0 1.0 1.0 1.0 201 \xAE" "R1\xAF\n", 1},
        {" 13 0.25\n 20 3\n 24 0.5 0.5 3.0 1.5\n 9 1.0 2.5 1.0 2.5 201 \xAE" "R1\xAF\n", 0},
        {" 13 0.25\n 20 3\n 24 0.5 0.5 3.0 1.5\n 20 0\n 24 0.8 0.6 2.0 1.4\n 9 1.0 1.0 1.0 1.0 201 \xAE"
         "R1\xAF\n",
         0},
        {" 13 0.25\n 9 1.0 1.0 1.0 1.0 457 \xAE" "R1\xAF\n 1 0.9 0.0 0.9 3.0\n", 1}, // turned text
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.records);
        EXPECT_EQ(label_faults(small_graphic(c.records), 0.01, true).size(), c.faults);
    }
}

// --- the sections B-B and C-C ---

// The drawing headed "Schnitt B-B:" or "Schnitt C-C:".
bool section_bc(const OliGraphic &g)
{
    for (const std::string &r : g.records)
        if (r.find("\xAE" "Schnitt B-B:\xAF") != std::string::npos ||
            r.find("\xAE" "Schnitt C-C:\xAF") != std::string::npos)
            return true;
    return false;
}

// What the labels of a section B-B or C-C run into beyond what label_faults
// sees, one line of text per fault:
// - a line within clearance_cm of the text (an extension stroke under a
//   dimension's text, an outline through a name);
// - a hatching under the text that is not interrupted there (a plain fill
//   over it): hatch lines cross the text as any line does. Only the main
//   member's name may stand on its own hatching (the first hatched area of
//   the view, drawn first), wholly inside it with a margin of 0.1 cm;
// - the frame: every text lies wholly inside it, where the page shows it.
std::vector<std::string> section_faults(const OliGraphic &g, const std::string &main_member, double clearance_cm)
{
    const double unit = 100.0; // device units per cm
    const double W = Get_OLI_Graphic_Width(&g) * unit, H = Get_OLI_Graphic_Height(&g) * unit;
    std::vector<std::string> faults;
    record_graphic(g, [&](const Recorder &r) {
        long main_area = -1;
        for (size_t k = 0; k < r.areas.size() && main_area < 0; ++k)
            if (r.areas[k].hatched)
                main_area = (long)k;
        char where[96];
        for (const Label &l : r.labels) {
            const std::string quoted = "\"" + l.text + "\"";
            std::snprintf(where, sizeof where, " at %.2f, %.2f cm", l.corner[0].x / unit, l.corner[0].y / unit);
            const std::vector<Point> box = shrunk(l, 0.01 * unit), near = shrunk(l, -clearance_cm * unit),
                                     margin = shrunk(l, -0.1 * unit);
            for (const Segment &s : r.lines)
                if (overlap(near, {s.a, s.b})) {
                    char line[96];
                    std::snprintf(line, sizeof line, " within %.2f cm of the line %.2f, %.2f to %.2f, %.2f cm",
                                  clearance_cm, s.a.x / unit, s.a.y / unit, s.b.x / unit, s.b.y / unit);
                    faults.push_back(quoted + where + line);
                    break;
                }
            const bool hatched = on_hatching(r, l, box);
            bool own = !main_member.empty() && l.text == main_member && main_area >= 0;
            for (const Point &p : margin)
                own = own && topmost(r, p, l.areas) == main_area;
            if (hatched && !own)
                faults.push_back(quoted + where + " is crossed by a hatching");
            for (const Point &p : box)
                if (p.x < 0.0 || p.y < 0.0 || p.x > W || p.y > H) {
                    faults.push_back(quoted + where + " reaches over the frame");
                    break;
                }
        }
    });
    return faults;
}

// An input of a notched IPE 80 (the smallest section of the full-size
// catalogue) in a private folder whose catalogue holds that one entry: the
// narrowest view of all. Empty when it could not be made.
std::string small_notched_input(const testutil::TempDir &dir)
{
    const char *const entry[4] = {" 1", " IK~~ IPE80~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ ~~~~ ~~~~", " 1 1 0 100.000000",
                                  " 20.000000 60.000000 0.000000 0.000000 0.000000"};
    return private_entry_input(dir.path, "   1 IPE80    1 -   -     0   20.0   60.0 IK 0 0",
                               STAHL_SOURCE_DIR "/scripts/sample/entries/IK-302.INP", "IK-80.INP", entry);
}

// The sections B-B (C-C) of the four kinds, of the one-row end plates, of
// the large end plate with a normal force, of the end plates of 6 and 8 rows
// (two-digit bolt numbers beside the plate's label), of the crowded entries
// (the weld labels of short end plates on small beams, the bolt numbers of
// narrow cleats beside the secondary beam's bolts), of the tall cleats of
// entry 133 and of a notched IPE 80: no text touches a line or comes within
// 0.03 cm of one, none stands on a hatching it does not interrupt, and each
// lies inside its frame. The texts are measured as the renderers draw them,
// whatever this program rendered before (a print list's PDF in the tests of
// the sample run).
TEST(SketchLabels, SectionsBBAndCCKeepTheirTextsClearAndInsideTheFrame)
{
    testutil::TempDir priv{"catalogue"};
    ASSERT_FALSE(priv.path.empty());
    const std::string small = small_notched_input(priv);
    ASSERT_FALSE(small.empty());
    std::vector<std::pair<std::string, std::string>> inputs = sketch_inputs(true);
    inputs.push_back({small, priv.path});
    for (const auto &[input, private_folder] : inputs) {
        SCOPED_TRACE(input);
        ASSERT_FALSE(input.empty());
        const std::vector<OliGraphic> &blocks = sample_graphics(input, private_folder);
        ASSERT_FALSE(blocks.empty());
        int sections = 0;
        for (const OliGraphic &g : blocks) {
            if (!section_bc(g))
                continue;
            ++sections;
            std::vector<std::string> faults = label_faults(g, 0.01);
            for (const std::string &f : section_faults(g, "", 0.03))
                faults.push_back(f);
            for (const std::string &fault : faults)
                ADD_FAILURE() << "section " << sections << ": " << fault;
        }
        EXPECT_GE(sections, 1);
    }
}

// The filled areas of a drawing (page cm) as boxes x1, y1, x2, y2, in the
// order drawn: rectangles (24) and polygons (18, their point count first).
std::vector<std::vector<double>> filled_boxes(const OliGraphic &g)
{
    std::vector<std::vector<double>> boxes;
    for (const std::string &r : g.records) {
        const int code = atoi(r.c_str());
        if (code != 18 && code != 24)
            continue;
        std::vector<double> n;
        char *at = nullptr;
        const char *p = r.c_str();
        (void)strtol(p, &at, 10);
        for (p = at;; p = at) {
            const double d = strtod(p, &at);
            if (at == p)
                break;
            n.push_back(d);
        }
        const size_t first = code == 18 ? 1 : 0;
        if (n.size() < first + 4)
            continue;
        std::vector<double> b = {1e300, 1e300, -1e300, -1e300};
        for (size_t i = first; i + 1 < n.size(); i += 2) {
            b[0] = std::min(b[0], n[i]);
            b[2] = std::max(b[2], n[i]);
            b[1] = std::min(b[1], n[i + 1]);
            b[3] = std::max(b[3], n[i + 1]);
        }
        boxes.push_back(b);
    }
    return boxes;
}

// A main beam the typed connection does not name is drawn behind the
// secondary beam in B-B: whatever the main beam fills across the view before
// the secondary beam's section (b by h, found by its proportions)
// either holds the whole section with 0.1 cm to spare above and below (the
// web) or stands clear of it by 0.1 cm (the flanges), so that no flange strip
// of the main beam lies on the secondary beam's flanges.
TEST(SketchSections, TheMainBeamLeavesTheSecondaryBeamsFlangesInSight)
{
    const std::string samples = STAHL_SOURCE_DIR "/scripts/sample/entries/";
    struct Case {
        std::string input;
        double b, h; // the secondary beam: IPE 200, HE 300 A
    } cases[] = {{samples + "IG-242.INP", 100, 200}, {samples + "IW-155.INP", 300, 290},
                 {samples + "IS-123.INP", 300, 290}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        const std::vector<OliGraphic> &blocks = sample_graphics(c.input);
        const OliGraphic *bb = nullptr;
        for (const OliGraphic &g : blocks)
            if (section_bc(g))
                bb = &g;
        ASSERT_NE(bb, nullptr);
        const std::vector<std::vector<double>> boxes = filled_boxes(*bb);
        // the section: the largest box of the section's proportions
        long nt = -1;
        for (size_t k = 0; k < boxes.size(); ++k) {
            const double w = boxes[k][2] - boxes[k][0], h = boxes[k][3] - boxes[k][1];
            if (h > 0.5 && std::fabs(w / h - c.b / c.h) < 0.005 && (nt < 0 || h > boxes[nt][3] - boxes[nt][1]))
                nt = (long)k;
        }
        ASSERT_GE(nt, 1) << "the section, drawn after the main beam";
        const std::vector<double> &s = boxes[nt];
        double left = 1e300, right = -1e300; // the main beam runs across the view
        for (const std::vector<double> &m : boxes) {
            left = std::min(left, m[0]);
            right = std::max(right, m[2]);
        }
        int strips = 0;
        for (long k = 0; k < nt; ++k) {
            const std::vector<double> &m = boxes[k];
            if (m[0] > left + 1e-6 && m[2] < right - 1e-6)
                continue; // a part inside the view: not the main beam
            const bool holds = m[1] < s[1] - 0.1 && m[3] > s[3] + 0.1;
            const bool clear = m[3] < s[1] - 0.1 || m[1] > s[3] + 0.1;
            strips += clear;
            EXPECT_TRUE(holds || clear) << "a fill from " << m[1] << " to " << m[3] << " cm over the section from "
                                        << s[1] << " to " << s[3] << " cm";
        }
        EXPECT_GE(strips, 2) << "the main beam's two flanges";
    }
}

// The rules of the sections' check on small drawings: a text by a line,
// on a hatching, interrupting it, the main member's name on its own
// hatching, and at the frame's edge.
TEST(SketchLabels, TheSectionCheckSeesLinesHatchingAndTheFrame)
{
    const std::string hatch = " 20 3\n 24 0.5 0.5 3.5 3.5\n";
    struct Case {
        std::string records;
        size_t faults;
    } cases[] = {
        {" 9 1.0 1.0 1.0 1.0 201 \xAE" "12\xAF\n", 0},
        {" 9 1.0 1.0 1.0 1.0 201 \xAE" "12\xAF\n 1 0.5 1.02 3.0 1.02\n", 1}, // just under the text
        {" 9 1.0 1.0 1.0 1.0 201 \xAE" "12\xAF\n 1 0.5 1.1 3.0 1.1\n", 0},   // 0.1 cm below it
        {hatch + " 9 1.0 2.0 1.0 2.0 201 \xAE" "12\xAF\n", 1},                // a number on a hatching
        {hatch + " 20 0\n 24 0.9 1.6 1.8 2.1\n 9 1.0 2.0 1.0 2.0 201 \xAE" "12\xAF\n", 0}, // interrupted there
        {hatch + " 9 1.0 2.0 1.0 2.0 201 \xAE" "HE300A\xAF\n", 0},            // the main member's name inside it
        {hatch + " 9 0.55 2.0 0.55 2.0 201 \xAE" "HE300A\xAF\n", 1},          // ... less than 0.1 cm from its edge
        {hatch + " 9 1.0 2.0 1.0 2.0 201 \xAE" "IPE80\xAF\n", 1},             // another member's name
        {" 9 3.6 1.0 3.6 1.0 201 \xAE" "IPE80\xAF\n", 1},                     // over the frame's right edge
        {" 9 0.02 0.1 0.02 0.1 201 \xAE" "12\xAF\n", 1},                      // over its top edge
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.records);
        const std::vector<std::string> faults = section_faults(small_graphic(" 13 0.25\n" + c.records), "HE300A", 0.03);
        std::string all;
        for (const std::string &f : faults)
            all += f + "\n";
        EXPECT_EQ(faults.size(), c.faults) << all;
    }
}

// --- where the hinge lies, and the whole catalogue ---

// The legend's texts of the sketch (text size 7, the hinge's rows in red
// among them) and the heights of the secondary beam's axis (the first line
// drawn in the axes' dash-dot pattern) and of the hinge mark (the first red
// circle: its first point lies on the circle's right, at its middle).
struct HingeView {
    std::vector<std::string> texts;
    double axis = NAN, mark = NAN;
};

HingeView hinge_view(const OliGraphic &g)
{
    HingeView h;
    bool axis_next = false, red = false;
    for (const std::string &r : g.records) {
        if (r.rfind(" 38 4 0.28 0.05 0.04 0.05", 0) == 0) {
            axis_next = true;
            continue;
        }
        if (r.rfind("50 ", 0) == 0) {
            red = r == "50 255 50 50";
            continue;
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(r.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4) {
            if (axis_next && std::isnan(h.axis) && std::fabs(y1 - y2) < 1e-9)
                h.axis = y1;
            if (red && std::isnan(h.mark))
                h.mark = y1;
            axis_next = false;
        }
        const size_t a = r.find('\xAE'), b = r.rfind('\xAF');
        if (r.rfind(" 9 ", 0) == 0 && a != std::string::npos && b != std::string::npos && red)
            h.texts.push_back(r.substr(a + 1, b - a - 1));
    }
    return h;
}

// The hinge legend of the sketch says where the hinge lies: "Gelenk" where
// its mark stands on the secondary beam's axis; where the mark had to leave
// the axis (the cleats of entry 250 fill it with bolts; the mark stands
// above the axis there), "Gelenk in der Achse des NT," and, in a row of its
// own below, "lotrecht unter der Marke" (a mark below the axis: "über");
// each row whole inside the drawing's frame.
TEST(SketchHinge, TheLegendSaysWhereTheHingeLiesWhenItsMarkIsOffTheAxis)
{
    const std::string samples = STAHL_SOURCE_DIR "/scripts/sample/entries/";
    const std::string typed = STAHL_FIXTURES "/typed/";
    for (const std::string &input : {samples + "IS-123.INP", samples + "IW-155.INP", samples + "IG-242.INP",
                                     typed + "IG-250.INP", typed + "IW-76.INP"}) {
        SCOPED_TRACE(input);
        const std::vector<OliGraphic> &blocks = sample_graphics(input);
        ASSERT_FALSE(blocks.empty());
        const HingeView h = hinge_view(blocks[0]);
        ASSERT_FALSE(std::isnan(h.axis));
        ASSERT_FALSE(std::isnan(h.mark));
        std::vector<std::string> expected = {"Gelenk"};
        if (h.mark < h.axis - 0.05) // y runs down the page
            expected = {"Gelenk in der Achse des NT,", "lotrecht unter der Marke"};
        else if (h.mark > h.axis + 0.05)
            expected = {"Gelenk in der Achse des NT,", "lotrecht über der Marke"};
        EXPECT_EQ(h.texts, expected);
        if (input == typed + "IG-250.INP") {
            EXPECT_LT(h.mark, h.axis - 0.5) << "the entry whose mark leaves the axis";
        }
        const double unit = 100.0, W = Get_OLI_Graphic_Width(&blocks[0]) * unit,
                     H = Get_OLI_Graphic_Height(&blocks[0]) * unit;
        record_graphic(blocks[0], [&](const Recorder &r) {
            for (const Label &l : r.labels)
                for (const Point &p : l.corner)
                    EXPECT_TRUE(p.x >= 0.0 && p.y >= 0.0 && p.x <= W && p.y <= H)
                        << "\"" << l.text << "\" reaches over the frame";
        });
    }
}

// With STAHL_SKETCH_ALL set, every entry of the sample catalogue drawn as
// its capacity run draws it: no text of a section B-B touches a line, runs
// into another text, stands on a hatching it does not interrupt or reaches
// over the frame, and the sketch's legend names the hinge's place by its
// mark (a sweep of about a minute:
// STAHL_SKETCH_ALL=1 build/test_sample --gtest_filter='SketchCatalogue.*').
TEST(SketchCatalogue, EveryEntrysSectionKeepsItsTextsClear)
{
    if (!std::getenv("STAHL_SKETCH_ALL"))
        GTEST_SKIP() << "STAHL_SKETCH_ALL not set";
    const std::string build = STAHL_BINARY_DIR;
    std::ifstream cat(build + "/data/EC3_TypVIS.dat");
    int entries = 0;
    ASSERT_TRUE(cat >> entries);
    testutil::TempDir dir{"entries"};
    ASSERT_FALSE(dir.path.empty());
    int drawn = 0;
    for (int k = 1; k <= entries; ++k) {
        const std::string input = dir.File("E" + std::to_string(k) + ".INP");
        const int rc = testutil::Run_Limited("EXEC='" + build + "' DATA='" + build + "/data' '" + build +
                                                 "/typinp' entry '" + input + "' " + std::to_string(k),
                                             60);
        if (rc == 3)
            continue; // an empty place of the catalogue
        ASSERT_EQ(rc, 0) << "entry " << k;
        testutil::TempDir project{"entry"};
        const std::string list = refreshed_list(project, input);
        ASSERT_FALSE(list.empty()) << "entry " << k;
        const std::vector<OliGraphic> blocks = graphics(list);
        ASSERT_FALSE(blocks.empty()) << "entry " << k;
        ++drawn;
        for (const OliGraphic &g : blocks) {
            if (!section_bc(g))
                continue;
            std::vector<std::string> faults = label_faults(g, 0.01);
            for (const std::string &f : section_faults(g, "", 0.03))
                faults.push_back(f);
            for (const std::string &fault : faults)
                ADD_FAILURE() << "entry " << k << ", B-B: " << fault;
        }
        const HingeView h = hinge_view(blocks[0]);
        if (std::isnan(h.mark) || std::isnan(h.axis))
            continue; // a notched beam without cleats: no axis line of its own
        const bool off = std::fabs(h.mark - h.axis) > 0.05;
        EXPECT_EQ(!h.texts.empty() && h.texts[0] == "Gelenk in der Achse des NT,", off) << "entry " << k;
    }
    EXPECT_GT(drawn, 300);
}
// With STAHL_SKETCH_LISTS naming a folder of print lists (such as those of
// bench/refresh_process.sh --lists: every entry of both catalogues in its
// grade), the elevation of every list numbers its bolts at the secondary
// beam clear of the washers, of every line, of the other texts and of the
// edges of the part the bolt passes through (0.05 cm inside it), and the
// hinge marks cover none of them (a sweep of a few minutes:
// STAHL_SKETCH_LISTS=/tmp/lists build/test_sample --gtest_filter='SketchCatalogue.*').
TEST(SketchCatalogue, EveryListsElevationNumbersItsBoltsClear)
{
    const char *folder = std::getenv("STAHL_SKETCH_LISTS");
    if (!folder)
        GTEST_SKIP() << "STAHL_SKETCH_LISTS not set";
    std::vector<std::string> lists;
    for (const auto &e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".OLI")
            lists.push_back(e.path().string());
    std::sort(lists.begin(), lists.end());
    int numbered = 0;
    for (const std::string &list : lists) {
        const std::vector<OliGraphic> blocks = graphics(list);
        if (blocks.empty())
            continue;
        int numbers = 0;
        record_graphic(blocks[0], [&](const Recorder &r) {
            numbers = (int)std::count_if(r.labels.begin(), r.labels.end(), bolt_number);
        });
        numbered += numbers > 0;
        std::vector<std::string> faults = label_faults(blocks[0], 0.01, false, bolt_number);
        for (const std::string &f : part_faults(blocks[0], 0.01, 0.05, bolt_number))
            faults.push_back(f);
        for (const std::string &fault : faults)
            ADD_FAILURE() << list << ": " << fault;
    }
    EXPECT_GT(numbered, 100) << "lists whose elevation numbers its bolts";
}

// The elevation of the tall cleats on an IPE 600 (entry 133) would stand 1:7
// in a frame taller than what page 1 leaves below the head: it takes the
// smaller scale that keeps its frame to what page 1 leaves (18.66 cm below
// the head of bolted cleats) and prints it, and stays on
// page 1; a small one (IW-155) keeps 1:7.
TEST(SketchPage, TheTallElevationTakesTheScaleThatKeepsItOnPageOne)
{
    const std::string build = STAHL_BINARY_DIR;
    testutil::TempDir dir{"page1"};
    ASSERT_FALSE(dir.path.empty());
    const std::string tall = dir.File("IW-133.INP");
    ASSERT_EQ(testutil::Run_Limited("EXEC='" + build + "' DATA='" + build + "/data' '" + build + "/typinp' entry '" +
                                        tall + "' 133",
                                    60),
              0);
    const struct {
        std::string input;
        bool shrunk;
    } cases[] = {{tall, true}, {STAHL_SOURCE_DIR "/scripts/sample/entries/IW-155.INP", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        testutil::TempDir project{"page1run"};
        const std::string list = refreshed_list(project, c.input);
        ASSERT_FALSE(list.empty());
        const std::vector<OliGraphic> blocks = graphics(list);
        ASSERT_FALSE(blocks.empty());
        double n = 0.0;
        for (const std::string &r : blocks[0].records) {
            const size_t at = r.find("stab 1:");
            if (at != std::string::npos)
                n = std::atof(r.c_str() + at + 7);
        }
        if (c.shrunk) {
            EXPECT_GT(n, 7.0);
            EXPECT_LT(n, 8.0); // a little smaller, not a fixed fallback
        } else {
            EXPECT_DOUBLE_EQ(n, 7.0);
        }
    }
}

// The page (from 1) on which the print-list renderer places the list's first
// drawing (with scaled set: the first that states its scale, the
// elevation); 0 where it places none.
int first_drawing_page(const std::string &list, bool scaled = false)
{
    oli_pdf::Fonts fonts;
    oli_pdf::Layout layout;
    layout.fonts = &fonts;
    FILE *in = fopen(list.c_str(), "rb");
    if (!in)
        return 0;
    const bool read = oli_pdf::lay_out(layout, in);
    fclose(in);
    for (size_t p = 0; read && p < layout.pages.size(); ++p)
        for (const oli_pdf::Item &item : layout.pages[p].items)
            if (item.kind == oli_pdf::Item::GRAPHIC &&
                (!scaled || std::any_of(layout.graphics[(size_t)item.graphic].records.begin(),
                                        layout.graphics[(size_t)item.graphic].records.end(),
                                        [](const std::string &r) { return r.find("stab 1:") != std::string::npos; })))
                return (int)p + 1;
    return 0;
}

// The elevations of the IPE 600 entries of every kind (end plates 29 to 32,
// cleats 132 to 137, fin plates 262 and 263, the notched beam 315), the
// tallest of the catalogue, stand on page 1 below the list's head as the
// renderer lays it out: their height limits leave them there.
TEST(SketchPage, TheTallestElevationsOfEveryKindStandOnPageOne)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    for (int entry : {29, 30, 31, 32, 132, 133, 134, 135, 136, 137, 262, 263, 315}) {
        SCOPED_TRACE(entry);
        const std::string input = catalogue_entry_input(entry);
        ASSERT_FALSE(input.empty());
        testutil::TempDir project{"page1kind"};
        const std::string list = refreshed_list(project, input);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(first_drawing_page(list), 1);
    }
}

// The input of catalogue entry k (its lines as typinp writes them) with n
// load combinations at the hinge named "Lastfall i" (V = 40 kN times i) and
// the results mode given; empty when it could not be made.
std::string loaded_entry_input(const testutil::TempDir &dir, int k, int n, int mode)
{
    std::ifstream in(catalogue_entry_input(k));
    const std::string path = dir.File("E" + std::to_string(k) + "-" + std::to_string(n) + ".INP");
    std::ofstream out(path);
    std::string line;
    for (int i = 1; i <= 7 && std::getline(in, line); ++i)
        out << line << "\n";
    out << " 1\n 1 " << n << " 0\n";
    const std::string name = "Lastfall~";
    for (int array = 0; array < 2; ++array)
        for (int i = 1; i <= n; ++i) {
            const std::string text = array ? name + std::to_string(i) : "";
            out << " " << text << std::string(40 - text.size(), '~') << "\n " << std::fixed << 0.0 << " "
                << (array ? 40000.0 * i : 0.0) << " 0.000000 0.000000 0.000000 0.000000\n";
        }
    out << " 7\n 1 0 1 1 " << mode << " 7.000000 0 1 1 0 1 1 0 0 0.000000\n 0\n 1 0\n";
    return in && out ? path : std::string();
}

// The tall cleats of entry 133 with the three loads of the sample in the
// head (each with its name on a line of its own in the standard results),
// and the tallest end plate and notched beam with four loads: page 1 holds
// the head with its loads and the elevation below them, drawn at the scale
// that keeps it there. Six loads in a table with a sketch of the forces
// beside it would leave room for 1:12.4 only (the scale shrinks to 1:10.5
// at most), thirty loads less still: the elevation moves whole to page 2.
TEST(SketchPage, TheElevationStandsBelowAHeadWithLoads)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    testutil::TempDir dir{"page1loads"};
    ASSERT_FALSE(dir.path.empty());
    const struct {
        int entry, loads, mode, page;
    } cases[] = {{133, 3, 1, 1}, {133, 3, 4, 1}, {32, 4, 1, 1}, {315, 4, 2, 1}, {133, 6, 1, 2}, {133, 30, 1, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " with " + std::to_string(c.loads) + " loads, mode " +
                     std::to_string(c.mode));
        const std::string input = loaded_entry_input(dir, c.entry, c.loads, c.mode);
        ASSERT_FALSE(input.empty());
        testutil::TempDir project{"page1load"};
        const std::string list = refreshed_list(project, input);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(first_drawing_page(list, true), c.page);
    }
}

// The list's pages as the renderer lays them out (none when it cannot be
// read), and the first word of each page's body (below the header's rule;
// empty for a page without one): the leftmost word of its first line, whose
// raised glyphs (a centred dot) stand a little above its baseline.
struct ListPagesLaidOut {
    oli_pdf::Fonts fonts;
    oli_pdf::Layout layout;
    std::vector<std::string> first_words;
    explicit ListPagesLaidOut(const std::string &list)
    {
        layout.fonts = &fonts;
        FILE *in = fopen(list.c_str(), "rb");
        if (!in)
            return;
        const bool read = oli_pdf::lay_out(layout, in);
        fclose(in);
        if (!read)
            layout.pages.clear();
        const double line_band = 0.2; // cm, half a line
        for (const oli_pdf::Page &page : layout.pages) {
            double top = 1e9;
            for (const oli_pdf::Word &w : page.words)
                if (w.y > oli_pdf::BODY_TOP)
                    top = std::min(top, w.y);
            const oli_pdf::Word *first = nullptr;
            for (const oli_pdf::Word &w : page.words)
                if (w.y > oli_pdf::BODY_TOP && w.y < top + line_band && (!first || w.x < first->x))
                    first = &w;
            first_words.push_back(first ? page.text.substr(first->start, first->length) : std::string());
        }
    }
    // how many pages hold the text
    int pages_with(const char *text) const
    {
        return (int)std::count_if(layout.pages.begin(), layout.pages.end(), [&](const oli_pdf::Page &page) {
            return page.text.find(text) != std::string::npos;
        });
    }
};

// A preface of three lines of 80 characters each in the head of the tall
// cleats of entry 133: by the widths of the renderer's font each takes two
// lines, and page 1 still holds the elevation below them, drawn at the scale
// that keeps it there (counted at 80 characters a line, too little room was
// reckoned with: the elevation went whole to page 2).
TEST(SketchPage, TheElevationStandsBelowAPrefaceOfWideLines)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    testutil::TempDir dir{"page1preface"};
    ASSERT_FALSE(dir.path.empty());
    std::ifstream in(catalogue_entry_input(133));
    const std::string input = dir.File("PREFACE.INP");
    std::ofstream out(input);
    std::string line, words;
    for (int i = 0; i < 16; ++i)
        words += i ? "~WWWW" : "WWWW";  // blanks as the file writes them
    const std::string preface = words + "\n" + words + "\n" + words;
    bool options = false;
    while (std::getline(in, line)) {
        if (options && line == " 0")  // the preface's length: none
            line = " " + std::to_string(preface.size()) + " " + preface;
        options = line.rfind(" 1 0 1 1 ", 0) == 0;
        out << line << "\n";
    }
    out.close();
    ASSERT_TRUE(in.eof() && out);
    testutil::TempDir project{"page1prefacerun"};
    const std::string list = refreshed_list(project, input);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(first_drawing_page(list, true), 1);
}

// The detailed list of the cleats of entry 185 with four loads: each bolt's
// bearing at the main beam is derived line by line (its distances, alpha_d,
// alpha_b, k_1, F_b,Rd), for every bolt and load. As the renderer lays the
// list out, no page begins inside such a derivation: a page break stands
// before a bolt's or a direction's first line, never before its lines of
// alpha, k_1 or F_b,Rd.
TEST(ListPages, NoPageBeginsInsideABoltsDerivation)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    testutil::TempDir dir{"derivation"};
    ASSERT_FALSE(dir.path.empty());
    const std::string input = loaded_entry_input(dir, 185, 4, 2);
    ASSERT_FALSE(input.empty());
    testutil::TempDir project{"derivationrun"};
    const std::string list = refreshed_list(project, input);
    ASSERT_FALSE(list.empty());
    const ListPagesLaidOut laid(list);
    ASSERT_GT(laid.layout.pages.size(), 10u);
    for (size_t p = 0; p < laid.first_words.size(); ++p)
        for (const char *inner : {"in", "quer", "\xE2\x87\x92", "Lochleibungstragf\xC3\xA4higkeit:"}) // UTF-8
            EXPECT_NE(laid.first_words[p], inner) << "page " << p + 1;
    EXPECT_GT(laid.pages_with("Kraftrichtung"), 3);
}

// The detailed list of the notched beam of entry 338 with six loads: each
// load's stress check of the notched section gives the section check's
// account, the stresses at four points (two lines each) and the check line.
// No page begins inside such a check: its lines stay with its result.
TEST(ListPages, NoPageBeginsInsideASectionCheck)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    testutil::TempDir dir{"sectioncheck"};
    ASSERT_FALSE(dir.path.empty());
    const std::string input = loaded_entry_input(dir, 338, 6, 2);
    ASSERT_FALSE(input.empty());
    testutil::TempDir project{"sectioncheckrun"};
    const std::string list = refreshed_list(project, input);
    ASSERT_FALSE(list.empty());
    const ListPagesLaidOut laid(list);
    ASSERT_GT(laid.layout.pages.size(), 8u);
    for (size_t p = 0; p < laid.first_words.size(); ++p)
        for (const char *inner : {"Schnittkr\xC3\xA4""fte:", "Momente:", "Normalspannungen", "extr.", "elastische",
                                  "max", "min", "\xCF\x83x", "zul.", "Nachweis:"}) // UTF-8
            EXPECT_NE(laid.first_words[p], inner) << "page " << p + 1;
    EXPECT_GT(laid.pages_with("Spannungsnachweis"), 4);
}

// The detailed lists of entry 263 with one and with two loads: at the
// secondary beam each bolt's bearing is derived by direction and followed by
// its results U_z and U_y ("vertikal:", "horizontal:"), twelve of each load.
// Without room kept for the whole of a bolt's lines, page 6 began with the
// result of bolt 4, its derivation on the page before; no page begins with
// such a result.
TEST(ListPages, NoPageSeparatesABoltsBearingFromItsResults)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    testutil::TempDir dir{"bearingresults"};
    ASSERT_FALSE(dir.path.empty());
    for (int loads : {1, 2}) {
        SCOPED_TRACE(std::to_string(loads) + " loads");
        const std::string input = loaded_entry_input(dir, 263, loads, 2);
        ASSERT_FALSE(input.empty());
        testutil::TempDir project{"bearingresultsrun"};
        const std::string list = refreshed_list(project, input);
        ASSERT_FALSE(list.empty());
        const ListPagesLaidOut laid(list);
        ASSERT_GT(laid.layout.pages.size(), 5u);
        int results = 0;
        for (size_t p = 0; p < laid.first_words.size(); ++p) {
            const std::string &text = laid.layout.pages[p].text;
            for (size_t at = text.find("horizontal:"); at != std::string::npos; at = text.find("horizontal:", at + 1))
                ++results;
            for (const char *result : {"vertikal:", "horizontal:"})
                EXPECT_NE(laid.first_words[p], result) << "page " << p + 1;
        }
        EXPECT_EQ(results, 12 * loads);
    }
}

// The notched beam of entry 338 is checked at its tee-shaped remaining
// section, drawn as it stands and mirrored. The tee's shear centre lies in
// its flange at the web: the dot M marks it, and its label stood beyond the
// flange's end, some 2 cm from the dot, with S's dot nearer to it. In each
// sketch the label "M" stands within 0.5 cm of its dot (the small dot not
// nearest to "S"), nearer to it than to S's dot, and touches no line.
TEST(SketchLabels, ATeesShearCentreLabelStandsBesideItsDot)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    testutil::TempDir dir{"teelabel"};
    ASSERT_FALSE(dir.path.empty());
    const std::string input = loaded_entry_input(dir, 338, 1, 2);
    ASSERT_FALSE(input.empty());
    testutil::TempDir project{"teelabelrun"};
    const std::string list = refreshed_list(project, input);
    ASSERT_FALSE(list.empty());
    const double unit = 100.0; // device units per cm
    auto centre = [](const std::vector<Point> &points) {
        Point c{0.0, 0.0};
        for (const Point &p : points)
            c = {c.x + p.x / (double)points.size(), c.y + p.y / (double)points.size()};
        return c;
    };
    auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    int sketches = 0;
    for (const OliGraphic &g : graphics(list)) {
        record_graphic(g, [&](const Recorder &r) {
            std::vector<Point> dots; // round filled areas under 0.3 cm across (not arrowheads)
            for (const Area &a : r.areas) {
                double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
                for (const Point &p : a.outline) {
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
                if (!a.hatched && a.outline.size() >= 8 && x1 - x0 < 0.3 * unit && y1 - y0 < 0.3 * unit &&
                    std::fabs((x1 - x0) - (y1 - y0)) < 0.02 * unit)
                    dots.push_back(centre(a.outline));
            }
            std::vector<Point> s_labels, m_labels;
            for (const Label &l : r.labels)
                if (l.text == "S" || l.text == "M")
                    (l.text == "S" ? s_labels : m_labels).push_back(centre({l.corner, l.corner + 4}));
            if (s_labels.size() != m_labels.size() || m_labels.empty())
                return;
            for (size_t k = 0; k < m_labels.size(); ++k) {
                ++sketches;
                // S's dot: the dot nearest to S's label; M's: the nearest other one to S's dot
                auto nearest = [&](Point to, const Point *other) {
                    const Point *best = nullptr;
                    for (const Point &d : dots)
                        if ((!other || distance(d, *other) > 0.05 * unit) &&
                            (!best || distance(d, to) < distance(*best, to)))
                            best = &d;
                    return best;
                };
                const Point *s_dot = nearest(s_labels[k], nullptr);
                ASSERT_NE(s_dot, nullptr);
                const Point *m_dot = nearest(*s_dot, s_dot);
                ASSERT_NE(m_dot, nullptr);
                const Point m = m_labels[k];
                SCOPED_TRACE("M at " + std::to_string(m.x / unit) + ", " + std::to_string(m.y / unit) + " cm");
                EXPECT_LT(distance(m, *m_dot), 0.5 * unit);
                EXPECT_LT(distance(m, *m_dot), distance(m, *s_dot));
            }
            for (const std::string &fault : label_faults(g, 0.01, false, [](const Label &l) { return l.text == "M"; }))
                ADD_FAILURE() << fault;
        });
    }
    EXPECT_EQ(sketches, 2); // as it stands and mirrored
}
} } // namespace sketchlabel_test
