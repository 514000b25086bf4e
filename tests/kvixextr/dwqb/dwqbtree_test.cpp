// Result tree: part sums, the part walker, polyline walks and their callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "host/consts.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbtree_test { namespace {

namespace {

// A hand-built result tree: one section with parts of the given line kinds.
struct Tree {
    DwqbPartResult section = {};
    DwqbPartResult lines_root = {};
    std::vector<DwqbPartResult> parts;
    std::vector<DwqbLineResult> lines;
    // Both arrays serve as child lists: the section points at part_ptrs, while lines_root spans
    // the whole of line_ptrs and each part takes a slice of it. A line is therefore reached by
    // either root as the same object.
    std::vector<DwqbPartResult *> part_ptrs, line_ptrs;
    std::vector<DwqbShearOrderEntry> order;

    // All vectors get their final size before an address is taken, because the heads keep raw
    // pointers into them and a later resize could leave those dangling. Parts take consecutive
    // slices: for {{1, 2}, {1}} part 0 starts at line_ptrs[0] with two children and part 1 at
    // line_ptrs[2] with one, and the shear entries are sliced the same way.
    explicit Tree(const std::vector<std::vector<int>> &kinds)
    {
        size_t n = 0;
        for (const auto &p : kinds) n += p.size();
        parts.resize(kinds.size());
        lines.resize(n);
        order.resize(n);
        part_ptrs.resize(kinds.size());
        line_ptrs.resize(n);
        size_t k = 0;
        for (size_t i = 0; i < kinds.size(); i++) {
            DwqbPartResult &p = parts[i];
            p = {};
            p.head.kind = DWQB_KIND_COMPOSITE;
            p.head.children = &line_ptrs[k];
            p.head.shear = &order[k];
            for (int kind : kinds[i]) {
                DwqbLineResult &l = lines[k];
                l = {};
                l.r.head.kind = kind;
                l.r.head.n_children = 1;
                l.r.head.shear = &order[k];
                // The entry starts without a line; a test that looks up positions has to fill in
                // the line pointers itself.
                order[k] = {DWQB_SO_A_TO_B, nullptr};
                line_ptrs[k] = &l.r;
                p.head.n_children++;
                p.head.n_shear++;
                k++;
            }
            part_ptrs[i] = &p;
        }
        section.head.kind = DWQB_KIND_COMPOSITE;
        section.head.children = part_ptrs.data();
        section.head.n_children = static_cast<int>(parts.size());
        lines_root.head.kind = DWQB_KIND_COMPOSITE;
        lines_root.head.children = line_ptrs.data();
        lines_root.head.n_children = static_cast<int>(n);
        Set_DWQB_Result_Roots(&section, &lines_root);
    }
    // The registered roots are members of this object, so they must be withdrawn before it dies.
    ~Tree() { Set_DWQB_Result_Roots(nullptr, nullptr); }
};

// Derives distinct values from a few inputs so that a mixed-up slot shows in the sums. The z range
// is one wider than the y range on both sides, and the line integral is twice the area.
static void set_line(DwqbLineResult &l, double area, double ymin, double ymax, double sect)
{
    l.r.v[DWQB_RV_REGION] = area;
    l.r.v[DWQB_RV_YMIN] = ymin;
    l.r.v[DWQB_RV_YMAX] = ymax;
    l.r.v[DWQB_RV_ZMIN] = ymin - 1;
    l.r.v[DWQB_RV_ZMAX] = ymax + 1;
    l.r.v[DWQB_RV_LINE] = 2 * area;
    l.r.v[DWQB_RV_SECTORIAL] = sect;
    l.r.v[DWQB_RV_T1] = 0.5;
    l.r.v[DWQB_RV_MT] = 9;
    l.r.v[DWQB_RV_LEN_OUTER] = 3;
}

TEST(DwqbTree, SumsSkipTheAreaOfTypeOneLines)
{
    Tree t({{DWQB_KIND_LINE_NO_AREA, DWQB_KIND_LINE}, {DWQB_KIND_LINE_NO_AREA}});
    set_line(t.lines[0], 5, -10, 10, 1);
    set_line(t.lines[1], 2, -1, 3, 2);
    set_line(t.lines[2], 7, -20, 20, 4);
    t.section.v[DWQB_RV_SECTORIAL] = 99;  // cleared by the first summation
    Sum_DWQB_Part_Integrals(&t.section);
    const DwqbPartResult &p0 = t.parts[0], &p1 = t.parts[1];
    EXPECT_EQ(p0.v[DWQB_RV_REGION], 2);  // the kind-2 line has no area
    // 2 * 5 + 2 * 2 = 14, so both lines contribute here although only the second one gives area.
    EXPECT_EQ(p0.v[DWQB_RV_LINE], 14);   // but its line integrals count
    EXPECT_EQ(p0.v[DWQB_RV_YMIN], -1);   // extremes from the kind-1 line alone
    EXPECT_EQ(p0.v[DWQB_RV_YMAX], 3);
    EXPECT_EQ(p0.v[DWQB_RV_T1], 1.0);
    EXPECT_EQ(p0.v[DWQB_RV_MT], 0);  // not summed
    EXPECT_EQ(p0.v[DWQB_RV_LEN_OUTER], 6);
    EXPECT_EQ(p1.v[DWQB_RV_REGION], 0);  // only type-1 lines: zero area, extremes 0
    EXPECT_EQ(p1.v[DWQB_RV_YMIN], 0);
    EXPECT_EQ(p1.v[DWQB_RV_YMAX], 0);
    EXPECT_EQ(t.section.v[DWQB_RV_REGION], 2);
    EXPECT_EQ(t.section.v[DWQB_RV_LINE], 28);
    EXPECT_EQ(t.section.v[DWQB_RV_YMAX], 3);  // the empty part sets nothing either
    EXPECT_EQ(t.section.v[DWQB_RV_SECTORIAL], 0);

    // This sum adds to what is already there instead of clearing first. Starting from zero the
    // parts get 1 + 2 = 3 and 4, and the section 7; a second call without the clearing sum in
    // between piles up further.
    Sum_DWQB_Part_Warping_Integrals(&t.section);
    EXPECT_EQ(t.section.v[DWQB_RV_SECTORIAL], 7);
    Sum_DWQB_Part_Warping_Integrals(&t.section);
    EXPECT_EQ(t.parts[0].v[DWQB_RV_SECTORIAL], 6);  // doubled
    EXPECT_EQ(t.section.v[DWQB_RV_SECTORIAL], 7 + 6 + 8);  // its own 7 plus the doubled parts
    // The plain sum resets the sectorial value, which makes it the step to run before the warping
    // sum is taken again.
    Sum_DWQB_Part_Integrals(&t.section);
    EXPECT_EQ(t.parts[0].v[DWQB_RV_SECTORIAL], 0);

    Sum_DWQB_Part_Integrals(nullptr);
    Sum_DWQB_Part_Integrals(&t.lines[0].r);  // not a composite: untouched
    EXPECT_EQ(t.lines[0].r.v[DWQB_RV_REGION], 5);
}

struct Trace {
    std::vector<int> events;
    // No callback reports -1, so by default a trace runs to the end.
    int stop_at = -1;
};

static int ev(void *u, int code)
{
    Trace *t = static_cast<Trace *>(u);
    t->events.push_back(code);
    // Zero tells the walker to stop; the stopping event itself has already been recorded and is
    // counted.
    return code != t->stop_at;
}

TEST(DwqbTree, WalkerOrderAndStops)
{
    Tree t({{1, 2}, {1}});
    DwqbPartWalker w = {};
    Trace tr;
    w.on_section_begin = [](DwqbPartResult *, void *u) { return ev(u, 1); };
    w.on_part_begin = [](DwqbPartResult *, void *u) { return ev(u, 2); };
    w.on_line = [](DwqbLine *, int kind, void *u) { return ev(u, 10 + kind); };
    w.on_shear_entry = [](DwqbShearOrderEntry *, void *u) { return ev(u, 20); };
    w.on_part_end = [](DwqbPartResult *, void *u) { return ev(u, 3); };
    w.on_section_end = [](DwqbPartResult *, void *u) { return ev(u, 4); };
    // One shared trace for all four user pointers records the order across the different
    // callbacks, not just within each.
    w.user_section = w.user_part = w.user_line = w.user_shear = &tr;
    EXPECT_EQ(Walk_DWQB_Parts(&w), 1);
    // Within a part all lines come before all shear entries: part 0 gives 11, 12 and then 20, 20
    // between its begin (2) and end (3).
    const std::vector<int> all = {1, 2, 11, 12, 20, 20, 3, 2, 11, 20, 3, 4};
    EXPECT_EQ(tr.events, all);

    // The walk breaks off at the first event with the given code. Code 3, for example, is first
    // met after 1, 2, 11, 12, 20, 20, which makes seven events. Stopping at the very last event,
    // code 4, still turns the result into 0.
    struct Stop {
        int code, result, events;
    } stops[] = {{1, 0, 1}, {2, 0, 2}, {12, 0, 4}, {20, 0, 5}, {3, 0, 7}, {4, 0, 12}};
    for (const Stop &s : stops) {
        tr = Trace();
        tr.stop_at = s.code;
        EXPECT_EQ(Walk_DWQB_Parts(&w), s.result) << s.code;
        EXPECT_EQ(static_cast<int>(tr.events.size()), s.events) << s.code;
    }
    // A malformed tree: a part that is not composite.
    t.parts[1].head.kind = DWQB_KIND_LINE;
    tr = Trace();
    EXPECT_EQ(Walk_DWQB_Parts(&w), 0);
    Set_DWQB_Result_Roots(nullptr, nullptr);
    EXPECT_EQ(Walk_DWQB_Parts(&w), 0);
}

TEST(DwqbTree, ShearOrderPositionsAreCoded)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    for (int i = 1; i <= 4; i++) Add_DWQB_Line_Const_Thickness(i, 1, 2, 1);
    // The tree is built after the model reset, since a reset drops the registered roots.
    Tree t({{1, 1}, {1, 1}});
    int k = 0;
    // Pairs entry k with the k-th line of the model, so the expected codes rely on the list
    // running in order of creation, ids 1 to 4.
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next, k++) t.order[k].line = l;
    t.order[0].flags = DWQB_SO_A_TO_B | DWQB_SO_BRANCH_START;
    t.order[1].flags = DWQB_SO_B_TO_A | DWQB_SO_BRANCH_END;
    t.order[2].flags = DWQB_SO_A_TO_B | DWQB_SO_BRANCH_START | DWQB_SO_AT_JUNCTION;
    t.order[3].flags = DWQB_SO_A_TO_B;
    struct Case {
        int id, pos, sign;
    } cases[] = {{1, 1001, 1}, {2, -2002, -1}, {3, 11003, 1}, {4, 4, 1}, {9, 0, 0}};
    for (const Case &c : cases) {
        // Preset to a value no case expects, so the check proves that the sign is written even for
        // an unknown id.
        int sign = 7;
        EXPECT_EQ(Find_DWQB_Shear_Order_Position(c.id, &sign), c.pos) << c.id;
        EXPECT_EQ(sign, c.sign) << c.id;
    }
    // A line that no entry names: the number of entries.
    t.order[3].line = Find_DWQB_Line(1);
    EXPECT_EQ(Find_DWQB_Shear_Order_Position(4, nullptr), 4);
    // A new model never answers with a line of the old one.
    Reset_DWQB_Model();
    // The tree's entries still hold line pointers taken from the old model here, but the reset has
    // dropped the roots that lead to them.
    EXPECT_EQ(Find_DWQB_Shear_Order_Position(4, nullptr), 0);
}

TEST(DwqbTree, ScaleLineValue)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 1);
    DwqbLineResult r = {};
    r.q_T = 3;
    DwqbLine *l = Find_DWQB_Line(1);
    l->result = &r;
    DwqbShearOrderEntry e = {1, l};
    double f = 0.5;
    EXPECT_EQ(Scale_DWQB_Line_Value(&e, &f), 1);
    EXPECT_EQ(r.q_T, 1.5);
    // A null factor leaves the value alone and still returns 1.
    EXPECT_EQ(Scale_DWQB_Line_Value(&e, nullptr), 1);
    EXPECT_EQ(r.q_T, 1.5);
    // Detaches the local result before it goes out of scope, because the model's line outlives
    // this test.
    l->result = nullptr;
}

TEST(DwqbTree, GeometryWalkAndSegmentCallbacks)
{
    DwqbLineShape g;
    Set_DWQB_Line_Shape(0, 0, 3, 4, 0, 1, 1, 0.001, &g);
    struct Seg {
        double y1, z1, y2, z2, p1, p2;
    };
    std::vector<Seg> segs;
    // The lambda captures nothing, so it can be passed as a plain callback; the vector travels
    // through the user pointer. Returning 1 keeps the walk going.
    auto rec = [](double y1, double z1, double y2, double z2, double p1, double p2, void *u) {
        static_cast<std::vector<Seg> *>(u)->push_back({y1, z1, y2, z2, p1, p2});
        return 1;
    };
    EXPECT_EQ(Walk_DWQB_Line_Geometry(&g, 0, rec, &segs), 1);
    // Asserted rather than expected, as the lines below index the first segment. A straight line
    // is a single segment over the full parameter range from -1 to 1.
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].p1, -1);
    EXPECT_EQ(segs[0].p2, 1);
    EXPECT_EQ(segs[0].y2, 3);
    EXPECT_EQ(Walk_DWQB_Line_Geometry(nullptr, 0, rec, &segs), 0);

    // Length of a quarter arc walked in its own ten segments.
    Set_DWQB_Line_Shape(5, 0, 0, 5, -(5 - 5 * std::cos(PI / 4)), 1, 1, 0.001, &g);
    // The callback adds to this value, so it has to start at zero.
    double len = 0;
    EXPECT_EQ(Walk_DWQB_Line_Geometry(&g, -1, Accumulate_DWQB_Segment_Length, &len), 1);
    // Ten chords of radius 5, each spanning π/20, sum to about 7.846, slightly less than the true
    // arc length of 7.854.
    EXPECT_NEAR(len, 10 * 2 * 5 * std::sin(PI / 40), 1e-12);

    // Extremes in four frames: u, v along given directions, y', z' turned.
    DwqbPartValues pv = {};
    DwqbExtremesFrame f = {&pv, 0, 1, 1, 2, 0, 1, 1, 0, 0, 1};  // turned by 90 degrees
    // Two segments check that the second call widens the ranges instead of replacing them: the
    // largest u, 4 - 1 = 3, comes from the first and the smallest, 0 - 1 = -1, from the second.
    Accumulate_DWQB_Segment_Extremes(2, 2, 4, 3, 0, 0, &f);
    Accumulate_DWQB_Segment_Extremes(0, 5, 1, 2, 0, 0, &f);
    // From this offset the values lie in pairs of minimum and maximum, one pair for each of the
    // four coordinates.
    const double *e = pv.v + 26;
    EXPECT_EQ(e[0], -1);  // u = y - 1
    EXPECT_EQ(e[1], 3);
    EXPECT_EQ(e[2], 0);   // v = z - 2
    EXPECT_EQ(e[3], 3);
    EXPECT_EQ(e[4], -3);  // y' = -dz
    EXPECT_EQ(e[5], 0);
    EXPECT_EQ(e[6], -1);  // z' = dy
    EXPECT_EQ(e[7], 3);
}

}  // namespace

namespace {

TEST(DwqbTree, ResetForgetsTheResultTree)
{
    Tree t(std::vector<std::vector<int>>{{DWQB_KIND_LINE}});
    EXPECT_EQ(Get_DWQB_Result_Root(), &t.section);
    // The tree object is still alive here, so the null roots below come from the reset and not
    // from its destructor.
    Reset_DWQB_Model();
    EXPECT_EQ(Get_DWQB_Result_Root(), nullptr);
    EXPECT_EQ(Get_DWQB_Line_Root(), nullptr);
    // No callback is set; without a root the walk answers 0.
    DwqbPartWalker w = {};
    EXPECT_EQ(Walk_DWQB_Parts(&w), 0);
}

}  // namespace

} } // namespace dwqbtree_test
