// Thin-walled models of the profile types: nodes, lines, thicknesses and
// fillet items as the solver receives them (in cm), holes, stiffeners and
// the stress points' lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofval.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofdwqb_test { namespace {

namespace {

struct ModelLine {
    int id, a, b;
    double t, r[4];
    double t_b;  // thickness at node b (t at node a)
};

struct Model {
    std::map<int, std::pair<double, double>> nodes;  // id -> (y, z) in mm
    std::vector<ModelLine> lines;                    // thickness and radii in mm
};

Model Current_Model(void)
{
    Model m;
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next)
        m.nodes[n->id] = {10 * n->y, 10 * n->z};
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        ModelLine ml{l->id, l->node_a ? l->node_a->id : -1, l->node_b ? l->node_b->id : -1, 10 * l->t_a, {}, 10 * l->t_b};
        for (int i = 0; i < 4; i++)
            ml.r[i] = 10 * l->radius[i];
        m.lines.push_back(ml);
    }
    return m;
}

const ModelLine *Line(const Model &m, int id)
{
    for (const ModelLine &l : m.lines)
        if (l.id == id)
            return &l;
    return nullptr;
}

SteelProfile Profile(int type, int rolled = 1)
{
    SteelProfile p;
    Reset_Profile(&p);
    Init_Material_Defaults(&p.material);
    p.type = type;
    p.rolled = rolled;
    p.h = 300;
    p.t_w = 8;
    p.b_fo = p.b_fu = 150;
    p.t_fo = p.t_fu = 12;
    p.r = 15;
    p.r2 = 5;
    p.a_o = p.a_u = 4;
    return p;
}

// Radii f6 to f9 of a line, in mm.
void Expect_Fillets(const Model &m, int id, double f6, double f7, double f8, double f9)
{
    const ModelLine *l = Line(m, id);
    ASSERT_NE(l, nullptr) << "line " << id;
    EXPECT_NEAR(l->r[0], f6, 1e-9) << "line " << id << " f6";
    EXPECT_NEAR(l->r[1], f7, 1e-9) << "line " << id << " f7";
    EXPECT_NEAR(l->r[2], f8, 1e-9) << "line " << id << " f8";
    EXPECT_NEAR(l->r[3], f9, 1e-9) << "line " << id << " f9";
}

void Expect_Node(const Model &m, int id, double y, double z)
{
    auto it = m.nodes.find(id);
    ASSERT_NE(it, m.nodes.end()) << "node " << id;
    EXPECT_NEAR(it->second.first, y, 1e-9) << "node " << id << " y";
    EXPECT_NEAR(it->second.second, z, 1e-9) << "node " << id << " z";
}

TEST(ProfileModel, NodeAndLineCountsOfEveryType)
{
    struct Case {
        int type, nodes, lines;
    } cases[] = {
        {PROFILE_FLAT, 2, 1},  {PROFILE_ROUND, 32, 32}, {PROFILE_ANGLE, 3, 2}, {PROFILE_I, 6, 5},
        {PROFILE_H, 6, 5},     {PROFILE_C, 4, 3},       {PROFILE_DIL, 6, 5},   {PROFILE_RHS, 4, 4},
        {PROFILE_TUBE, 32, 32}, {PROFILE_S, 6, 5},      {PROFILE_T, 4, 3},     {PROFILE_U, 4, 3},
        {PROFILE_W, 6, 5},     {PROFILE_Z, 4, 3},       {PROFILE_HALF_I, 4, 3}, {PROFILE_BOX, 4, 4},
        {PROFILE_TRAPEZOID, 4, 3},
    };
    for (const Case &c : cases) {
        SteelProfile p = Profile(c.type, c.type == PROFILE_BOX || c.type == PROFILE_TRAPEZOID ? 0 : 1);
        if (c.type == PROFILE_TRAPEZOID)
            p.b_fu = 250;
        (void)Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr);
        Model m = Current_Model();
        EXPECT_EQ((int)m.nodes.size(), c.nodes) << "type " << c.type;
        EXPECT_EQ((int)m.lines.size(), c.lines) << "type " << c.type;
        for (const ModelLine &l : m.lines)
            EXPECT_GT(l.t, 0.0) << "type " << c.type << " line " << l.id;
    }
}

TEST(ProfileModel, RolledAndWeldedI)
{
    SteelProfile p = Profile(PROFILE_H);
    (void)Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    Model m = Current_Model();
    Expect_Node(m, 1, 75, 6);
    Expect_Node(m, 5, 0, 294);
    Expect_Fillets(m, 1, 0, 0, 0, 15);
    Expect_Fillets(m, 2, 0, 0, 15, 0);
    Expect_Fillets(m, 3, 0, 0, 15, 0);
    Expect_Fillets(m, 4, 0, 0, 0, 15);
    Expect_Fillets(m, 5, 15, 15, 15, 15);
    EXPECT_EQ(Line(m, 5)->a, 2);
    EXPECT_EQ(Line(m, 5)->b, 5);
    EXPECT_NEAR(Line(m, 5)->t, 8, 1e-12);

    SteelProfile w = Profile(PROFILE_H, 0);
    (void)Calc_Profile_DWQB_Values(&w, nullptr, nullptr, 0, 0, nullptr);
    for (const ModelLine &l : Current_Model().lines)
        EXPECT_EQ(l.r[0] + l.r[1] + l.r[2] + l.r[3], 0.0) << "line " << l.id;
}

TEST(ProfileModel, TaperedFlangesOfLibraryChannelsAndIPN)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    // UPN 200 (b 75, t_w 8.5, t 11.5 at b/2 from the tip, 8 %): the flange
    // lines run from the tip (t = 11.5 - 0.08 x 37.5 = 8.5) to the web's axis
    // (t = 11.5 + 0.08 x 33.25 = 14.16) with their outer faces flat.
    SteelProfile u;
    ASSERT_EQ(Load_Library_Profile(&u, "UPN200", PROFILE_U), 1);
    ASSERT_EQ(Calc_Profile_DWQB_Values(&u, nullptr, nullptr, 0, 0, nullptr), 0);
    Model m = Current_Model();
    ASSERT_EQ(m.lines.size(), 3u);
    EXPECT_NEAR(Line(m, 1)->t, 8.5, 1e-9);
    EXPECT_NEAR(Line(m, 1)->t_b, 14.16, 1e-9);
    EXPECT_NEAR(Line(m, 2)->t_b, 14.16, 1e-9);
    EXPECT_NEAR(Line(m, 3)->t, 8.5, 1e-9);
    Expect_Node(m, 1, -37.5, 4.25);
    Expect_Node(m, 2, 33.25, 7.08);
    Expect_Node(m, 3, -37.5, 195.75);
    Expect_Node(m, 4, 33.25, 192.92);
    // IPN 200 (b 90, t 11.3 at b/4 from the tip, 14 %): 8.15 at the tips,
    // 14.45 at the web's axis.
    SteelProfile i;
    ASSERT_EQ(Load_Library_Profile(&i, "IPN200", PROFILE_I), 1);
    ASSERT_EQ(Calc_Profile_DWQB_Values(&i, nullptr, nullptr, 0, 0, nullptr), 0);
    m = Current_Model();
    EXPECT_NEAR(Line(m, 1)->t, 8.15, 1e-9);
    EXPECT_NEAR(Line(m, 1)->t_b, 14.45, 1e-9);
    Expect_Node(m, 1, 45, 4.075);
    Expect_Node(m, 2, 0, 7.225);
    Expect_Node(m, 5, 0, 200 - 7.225);
    EXPECT_NEAR(Line(m, 5)->t, 7.5, 1e-9);
    EXPECT_NEAR(Line(m, 5)->t_b, 7.5, 1e-9);
    // Its toes are rounded (r2 = 4.5) on the inner face at each tip: item 7
    // of the top flange's right line (root at item 9), item 6 of the left
    // (root at item 8), and the mirrored items on the bottom flange.
    const double toe[4][4] = {{0, 4.5, 0, 7.5}, {4.5, 0, 7.5, 0}, {4.5, 0, 7.5, 0}, {0, 4.5, 0, 7.5}};
    for (int l = 0; l < 4; l++)
        for (int k = 0; k < 4; k++)
            EXPECT_NEAR(Line(m, l + 1)->r[k], toe[l][k], 1e-9) << "line " << l + 1 << " item " << k + 6;
    // The same dimensions given by the user keep parallel flanges.
    SteelProfile q = i;
    q.source = PROFILE_SOURCE_PARAMETRIC;
    ASSERT_EQ(Calc_Profile_DWQB_Values(&q, nullptr, nullptr, 0, 0, nullptr), 0);
    m = Current_Model();
    EXPECT_NEAR(Line(m, 1)->t, 11.3, 1e-9);
    EXPECT_NEAR(Line(m, 1)->t_b, 11.3, 1e-9);
    EXPECT_EQ(Line(m, 1)->r[1], 0.0);  // and sharp tips
}

TEST(ProfileModel, MissingFlangesAndOverhangs)
{
    SteelProfile p = Profile(PROFILE_I);
    p.b_fu = 0;
    (void)Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    Model m = Current_Model();
    EXPECT_EQ(m.nodes.size(), 4u);
    EXPECT_EQ(m.lines.size(), 3u);
    Expect_Node(m, 4, 0, 294);
    EXPECT_EQ(Line(m, 3)->b, 4);

    p = Profile(PROFILE_I);
    p.t_fo = 0.001;  // counts as absent
    (void)Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 3u);

    SteelProfile box = Profile(PROFILE_BOX, 0);
    box.b_uo = 20;
    box.b_uu = 30;
    (void)Calc_Profile_DWQB_Values(&box, nullptr, nullptr, 0, 0, nullptr);
    m = Current_Model();
    EXPECT_EQ(m.nodes.size(), 8u);
    EXPECT_EQ(m.lines.size(), 8u);
    Expect_Node(m, 1, 95, 6);
    Expect_Node(m, 8, -105, 294);
    EXPECT_EQ(Line(m, 7)->a, 2);
    EXPECT_EQ(Line(m, 7)->b, 6);
}

TEST(ProfileModel, TrapezoidAndMirroredAngle)
{
    SteelProfile t = Profile(PROFILE_TRAPEZOID, 0);
    t.h = 200;
    t.b_fo = 100;
    t.b_fu = 200;
    t.t_fo = 10;
    t.t_w = 6;
    (void)Calc_Profile_DWQB_Values(&t, nullptr, nullptr, 0, 0, nullptr);
    Model m = Current_Model();
    double alpha = std::atan2(50.0, 200.0), a = (200 - 6 / std::cos(alpha)) / 2, s = std::tan(alpha) * 195;
    Expect_Node(m, 1, a, 200);
    Expect_Node(m, 2, -a, 200);
    Expect_Node(m, 3, -a + s, 5);
    Expect_Node(m, 4, a - s, 5);
    EXPECT_EQ(Line(m, 1)->a, 2);
    EXPECT_EQ(Line(m, 1)->b, 3);
    EXPECT_EQ(Line(m, 3)->a, 4);
    EXPECT_EQ(Line(m, 3)->b, 1);
    EXPECT_NEAR(Line(m, 2)->t, 10, 1e-12);

    SteelProfile l = Profile(PROFILE_ANGLE);
    l.h = 100;
    l.b_fo = 80;
    (void)Calc_Profile_DWQB_Values(&l, nullptr, nullptr, 0, 0, nullptr);
    m = Current_Model();
    Expect_Node(m, 1, 36, 0);
    Expect_Node(m, 2, -40, 94);
    Expect_Fillets(m, 1, 0, 5, 0, 15);
    Expect_Fillets(m, 2, 5, 0, 15, 0);
    (void)Calc_Profile_DWQB_Values(&l, nullptr, nullptr, 1, 0, nullptr);
    m = Current_Model();
    Expect_Node(m, 1, -36, 0);
    Expect_Node(m, 2, 40, 94);
    Expect_Fillets(m, 1, 5, 0, 15, 0);
    Expect_Fillets(m, 2, 0, 5, 0, 15);
}

ProfileStiffenerSet Stiffeners(int count, int type, int rolled = 1)
{
    ProfileStiffenerSet s;
    std::memset(&s, 0, sizeof s);
    s.count = count;
    s.stiffener = Profile(type, rolled);
    s.stiffener.h = 60;
    s.stiffener.b_fo = 30;
    s.stiffener.t_fo = 6;
    s.stiffener.t_w = 5;
    s.stiffener.r = 7;
    s.stiffener.a_o = 3;
    for (int i = 0; i < PROFILE_MAX_STIFFENERS; i++)
        s.distance[i] = i == 0 ? 100 : 50;
    return s;
}

TEST(ProfileModel, ChannelStiffenerOnAnIWeb)
{
    SteelProfile p = Profile(PROFILE_I);
    ProfileStiffenerSet st = Stiffeners(1, PROFILE_U);
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    Model m = Current_Model();
    // Flanges: 6 nodes, 4 lines; web: 3 plate lines; stiffener: 2 nodes, 3 lines.
    ASSERT_EQ(m.lines.size(), 10u);
    ASSERT_EQ(m.nodes.size(), 10u);
    double e = (60 - 6) / 2.0, zs = 12 + 100, d = 4 + 30 - 2.5;  // to the channel web's centre line
    Expect_Node(m, 7, 0, zs - e);
    Expect_Node(m, 8, 0, zs + e);
    Expect_Node(m, 9, d, zs + e);   // on the +y side with side flag 0
    Expect_Node(m, 10, d, zs - e);
    Expect_Fillets(m, 5, 15, 15, 0, 0);  // the web's first line keeps the top fillets
    Expect_Fillets(m, 6, 0, 0, 0, 0);    // under the stiffener
    Expect_Fillets(m, 7, 0, 0, 0, 7);
    Expect_Fillets(m, 8, 0, 7, 0, 7);
    Expect_Fillets(m, 9, 0, 7, 0, 0);
    Expect_Fillets(m, 10, 0, 0, 15, 15);  // the last keeps the bottom ones
    EXPECT_EQ(Line(m, 9)->b, 7);          // the channel closes on the second base node

    st.side = 1;
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    m = Current_Model();
    Expect_Node(m, 9, -d, zs + e);
    Expect_Fillets(m, 7, 0, 0, 7, 0);
    Expect_Fillets(m, 8, 7, 0, 7, 0);
    Expect_Fillets(m, 9, 7, 0, 0, 0);

    // Welded: the weld leg at the inner corners, nothing where the tips meet the plate.
    st = Stiffeners(1, PROFILE_U, 0);
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    m = Current_Model();
    Expect_Fillets(m, 7, 0, 0, 0, 3 * SQRT2);
    Expect_Fillets(m, 8, 0, 3 * SQRT2, 0, 3 * SQRT2);
}

TEST(ProfileModel, ChannelStiffenerWebLiesAtItsCentreLine)
{
    // The far line of a channel is its web: depth from the plate's axis
    // t/2 + b - t_w/2; its flanges (thickness t_f) meet the plate at +-(h - t_f)/2.
    const struct {
        const char *what;
        double plate_t, h, b, t_w, t_f, depth;
    } cases[] = {
        {"UPN 200 on a 10 mm web", 10, 200, 75, 8.5, 11.5, 75.75},
        {"UPN 100 on an 8 mm web", 8, 100, 50, 6, 8.5, 51.0},
        {"thin channel, t_w = t_f", 12, 60, 30, 5, 5, 33.5},
    };
    for (const auto &c : cases) {
        SteelProfile p = Profile(PROFILE_I);
        p.t_w = c.plate_t;
        ProfileStiffenerSet st = Stiffeners(1, PROFILE_U);
        st.stiffener.h = c.h, st.stiffener.b_fo = st.stiffener.b_fu = c.b;
        st.stiffener.t_w = c.t_w, st.stiffener.t_fo = st.stiffener.t_fu = c.t_f;
        (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
        const Model m = Current_Model();
        const double zs = 12 + 100, e = (c.h - c.t_f) / 2;
        SCOPED_TRACE(c.what);
        Expect_Node(m, 9, c.depth, zs + e);
        Expect_Node(m, 10, c.depth, zs - e);
        ASSERT_NE(Line(m, 8), nullptr);
        EXPECT_NEAR(Line(m, 8)->t, c.t_w, 1e-9);  // the far line carries the web's thickness
        EXPECT_NEAR(Line(m, 7)->t, c.t_f, 1e-9);
    }
}

TEST(ProfileModel, OtherStiffenersAndTheirLimits)
{
    SteelProfile p = Profile(PROFILE_I);
    // An I-section as stiffener only divides the web at its centre.
    ProfileStiffenerSet st = Stiffeners(2, PROFILE_I);
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    Model m = Current_Model();
    EXPECT_EQ(m.lines.size(), 4u + 3u);
    Expect_Node(m, 7, 0, 112);
    Expect_Node(m, 8, 0, 162);

    // A tee stands on one node with three lines, a flat bar with one.
    st = Stiffeners(1, PROFILE_T);
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 4u + 2u + 3u);
    st = Stiffeners(3, PROFILE_FLAT);
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    m = Current_Model();
    EXPECT_EQ(m.lines.size(), 4u + 4u + 3u);
    Expect_Node(m, 8, 4 + 60, 112);

    // Stiffeners beyond the distance table are refused, nothing is built.
    st = Stiffeners(21, PROFILE_FLAT);
    EXPECT_EQ(Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr), PROFILE_DWQB_FAILED);
    EXPECT_EQ(Current_Model().lines.size(), 0u);
    st = Stiffeners(20, PROFILE_FLAT);
    for (double &d : st.distance)
        d = 13;
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 4u + 21u + 20u);
}

TEST(ProfileModel, HolesDivideWebsAndFlanges)
{
    SteelProfile p = Profile(PROFILE_I);
    ProfileHoleSet holes;
    std::memset(&holes, 0, sizeof holes);
    holes.web.width[0] = 0.001;
    holes.web.centre[0] = 150;
    (void)Calc_Profile_DWQB_Values(&p, nullptr, &holes, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 5u);  // too narrow to count
    holes.web.width[0] = 0.0011;
    (void)Calc_Profile_DWQB_Values(&p, nullptr, &holes, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 6u);

    holes.web.width[0] = 40;
    holes.top.width[0] = 22;
    holes.top.centre[0] = 30;
    (void)Calc_Profile_DWQB_Values(&p, nullptr, &holes, 0, 0, nullptr);
    Model m = Current_Model();
    EXPECT_EQ(m.lines.size(), 2u + 2u + 2u + 2u);  // top flange 4, bottom 2, web 2
    Expect_Node(m, 2, 75 - 30 + 11, 6);
    Expect_Node(m, 3, 75 - 30 - 11, 6);
    Expect_Fillets(m, 2, 0, 0, 0, 15);

    // A negative count: no web fields, so no web hole; the flange hole stays.
    ProfileStiffenerSet none = Stiffeners(-3, PROFILE_FLAT);
    (void)Calc_Profile_DWQB_Values(&p, &none, &holes, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 4u + 2u + 1u);
    none.count = 0;
    (void)Calc_Profile_DWQB_Values(&p, &none, &holes, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 4u + 2u + 2u);

    // A rectangular hollow section: both webs and each flange divided.
    SteelProfile rhs = Profile(PROFILE_RHS);
    std::memset(&holes, 0, sizeof holes);
    holes.web.width[0] = 20;
    holes.web.centre[0] = 100;
    holes.bottom.width[0] = 20;
    holes.bottom.centre[0] = 50;
    (void)Calc_Profile_DWQB_Values(&rhs, nullptr, &holes, 0, 0, nullptr);
    EXPECT_EQ(Current_Model().lines.size(), 1u + 2u + 2u + 2u);
}

ProfileStressPoint Point(int flags, double y, double z)
{
    ProfileStressPoint p;
    std::memset(&p, 0, sizeof p);
    p.id = 1;
    p.part_flags = flags;
    p.y = y;
    p.z = z;
    return p;
}

TEST(ProfileModel, StressPointsFindTheirLines)
{
    SteelProfile p = Profile(PROFILE_I);
    ProfileStressPoint pts[] = {
        Point(PROFILE_POINT_WEB, 0, 12),               // the flange's inner face lies on the web
        Point(PROFILE_POINT_WEB, 0, 6),                // inside the flange: no web line
        Point(PROFILE_POINT_TOP_FLANGE, 0, 6),         // the left half is added last
        Point(PROFILE_POINT_BOTTOM_FLANGE, 50, 294),
        Point(PROFILE_POINT_WEB, 0, 200),
    };
    pts[4].id = -1;  // unused entry
    EXPECT_EQ(Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 5, pts), PROFILE_DWQB_FAILED);
    EXPECT_EQ(pts[0].line_id, 5);
    EXPECT_EQ(pts[1].line_id, 0);
    EXPECT_EQ(pts[2].line_id, 2);
    EXPECT_EQ(pts[3].line_id, 3);
    EXPECT_EQ(pts[4].line_id, 0);

    // The tube: a point at 1° is first tested against line 1; as the first
    // entry of the array it is moved to line 32.
    SteelProfile tube = Profile(PROFILE_TUBE);
    tube.h = 100;
    tube.t_w = 10;
    double R = 45, phi = DEG_TO_RAD;
    ProfileStressPoint ring[] = {Point(PROFILE_POINT_WEB, R * std::sin(phi), R * std::cos(phi)),
                                 Point(PROFILE_POINT_WEB, R * std::sin(phi), R * std::cos(phi))};
    (void)Calc_Profile_DWQB_Values(&tube, nullptr, nullptr, 0, 2, ring);
    EXPECT_EQ(ring[0].line_id, 32);
    EXPECT_EQ(ring[1].line_id, 1);

    // A box girder places no points.
    SteelProfile box = Profile(PROFILE_BOX, 0);
    ProfileStressPoint one[] = {Point(PROFILE_POINT_WEB, 71, 150)};
    EXPECT_EQ(Calc_Profile_DWQB_Values(&box, nullptr, nullptr, 0, 1, one), PROFILE_DWQB_FAILED);
    EXPECT_EQ(one[0].line_id, 0);

    // Web points of a divided web: the line after a stiffener starts at its centre.
    ProfileStiffenerSet st = Stiffeners(1, PROFILE_U);
    ProfileStressPoint web[] = {Point(PROFILE_POINT_WEB, 0, 100), Point(PROFILE_POINT_WEB, 0, 110),
                                Point(PROFILE_POINT_WEB, 0, 130)};
    (void)Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 3, web);
    EXPECT_EQ(web[0].line_id, 6);   // under the stiffener (85 to 139)
    EXPECT_EQ(web[1].line_id, 6);
    EXPECT_EQ(web[2].line_id, 10);  // after the centre 112 the following line wins
}

TEST(ProfileModel, ImportedProfilesAreLeftAlone)
{
    SteelProfile p = Profile(PROFILE_I);
    p.source = PROFILE_SOURCE_IMPORTED;
    p.A = 77;
    EXPECT_EQ(Update_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(p.A, 77.0);
    EXPECT_EQ(Update_Profile_DWQB_Values(nullptr, nullptr, nullptr, 0, 0, nullptr), 0);
}

} // namespace

namespace {

// Typical dimensions of every type, repaired by the section values first.
SteelProfile Typical(int type)
{
    SteelProfile p = Profile(type, 1);
    switch (type) {
    case PROFILE_FLAT: p.h = 200; p.t_w = 10; break;
    case PROFILE_ROUND: p.h = 40; break;
    case PROFILE_TUBE: p.h = 168.3; p.t_w = 8; break;
    case PROFILE_ANGLE: p.h = 100; p.t_w = p.t_fo = 10; p.b_fo = 100; p.r = 12; p.r2 = 6; break;
    case PROFILE_C: case PROFILE_U: p.h = 200; p.b_fo = 75; p.t_w = 8.5; p.t_fo = 11.5; p.r = 11.5; p.r2 = 6; break;
    case PROFILE_RHS: p.h = 200; p.b_fo = 100; p.t_w = p.t_fo = 8; p.r = 12; p.r2 = 8; break;
    case PROFILE_T: case PROFILE_HALF_I: p.h = 100; p.b_fo = 100; p.t_w = p.t_fo = 11; p.r = 11; p.r2 = 5.5; break;
    case PROFILE_Z: p.h = 200; p.b_fo = 150; p.t_w = 10; p.t_fo = 12; p.r = 0; p.r2 = 0; p.rolled = 0; break;
    case PROFILE_BOX: p.rolled = 0; p.b_uo = 20; p.b_fu = 180; break;
    case PROFILE_TRAPEZOID: p.rolled = 0; p.h = 150; p.b_fo = 120; p.b_fu = 200; p.t_w = 6; p.t_fo = 8; break;
    default: break;
    }
    return p;
}

TEST(ProfileModelResults, EveryTypeSolves)
{
    for (int type = 1; type < PROFILE_TYPE_COUNT; type++) {
        SteelProfile p = Typical(type);
        ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED) << "type " << type;
        double A = p.A;
        EXPECT_EQ(Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0) << "type " << type;
        EXPECT_GT(p.A, 0.0) << "type " << type;
        EXPECT_GT(p.I_T, 0.0) << "type " << type;
        // The solver's area of the true outline is the closed formulas' within 2 %.
        EXPECT_NEAR(p.A / A, 1.0, 0.02) << "type " << type;
    }
}

TEST(ProfileModelResults, CentroidsAndShearCentres)
{
    // A symmetric I: the centroid on the web, the shear centre in it.
    SteelProfile i = Typical(PROFILE_I);
    ASSERT_EQ(Calc_Profile_DWQB_Values(&i, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(i.y_s, -75.0, 1e-6);
    EXPECT_NEAR(i.z_s, 150.0, 1e-6);
    EXPECT_EQ(i.y_M, 0.0);
    EXPECT_EQ(i.z_M, 0.0);
    EXPECT_EQ(i.I_yz, 0.0);
    EXPECT_EQ(i.alpha, 0.0);

    // A channel: the shear centre beyond the web by e = 3 b'² t_f / (6 b' t_f + h' t_w)
    // of the centre lines.
    SteelProfile c = Typical(PROFILE_U);
    ASSERT_EQ(Calc_Profile_Values(&c, nullptr, 0, nullptr), CHECK_PASSED);
    double b = 75 - 8.5 / 2, h = 200 - 11.5;
    double e = 3 * b * b * 11.5 / (6 * b * 11.5 + h * 8.5);
    EXPECT_NEAR(c.y_M + 8.5 / 2 + c.y_s, e, 0.01 * e);
    EXPECT_EQ(c.z_M, 0.0);

    // An equal angle: principal axes at 45°, the shear centre at the legs' crossing.
    SteelProfile l = Typical(PROFILE_ANGLE);
    ASSERT_EQ(Calc_Profile_DWQB_Values(&l, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(std::fabs(l.alpha), 45.0, 1e-6);
    EXPECT_NEAR(l.y_M, l.z_M, 1e-6);
    double ys = l.y_s;
    ASSERT_EQ(Calc_Profile_DWQB_Values(&l, nullptr, nullptr, 1, 0, nullptr), 0);
    EXPECT_NEAR(l.y_s, ys, 1e-6);  // mirrored: the same distance from the back of the leg

    // A tube and a trapezoid.
    SteelProfile t = Typical(PROFILE_TUBE);
    ASSERT_EQ(Calc_Profile_DWQB_Values(&t, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(t.y_s, -168.3 / 2);
    EXPECT_EQ(t.z_s, 168.3 / 2);
    SteelProfile z = Typical(PROFILE_TRAPEZOID);
    ASSERT_EQ(Calc_Profile_Values(&z, nullptr, 0, nullptr), CHECK_PASSED);
    ASSERT_EQ(Calc_Profile_DWQB_Values(&z, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(z.y_s, 0.0);  // the solver's own centroid, on the axis of symmetry
}

TEST(ProfileModelResults, BarsKeepTheirClosedForms)
{
    SteelProfile f = Typical(PROFILE_FLAT);
    Set_Profile_DWQB_Plastic_Mode(1);
    EXPECT_EQ(Calc_Profile_DWQB_Values(&f, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(f.A, 2000.0);
    EXPECT_EQ(f.z_s, 100.0);
    EXPECT_EQ(f.y_s, -5.0);
    EXPECT_NEAR(f.I_y, 6666666.67, 0.01);
    EXPECT_EQ(f.I_w, 0.0);
    EXPECT_EQ(f.W_pl_y, 2000.0 * 200 / 4);

    SteelProfile r = Typical(PROFILE_ROUND);
    r.h = 20;
    EXPECT_EQ(Calc_Profile_DWQB_Values(&r, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(r.A, 314.159, 0.001);
    EXPECT_NEAR(r.I_y, 7853.98, 0.01);
    EXPECT_NEAR(r.I_T, 15707.96, 0.01);
    EXPECT_NEAR(r.W_pl_z, 1333.33, 0.01);

    // Other types in plastic mode on the centre lines (no outline, so no
    // plastic capacities): a failure, but the other values are stored.
    SteelProfile i = Typical(PROFILE_I);
    i.rolled = 0;
    DWQB_Force_Outline = 0;
    EXPECT_EQ(Calc_Profile_DWQB_Values(&i, nullptr, nullptr, 0, 0, nullptr), PROFILE_DWQB_FAILED);
    EXPECT_GT(i.A, 0.0);
    EXPECT_GT(i.I_y, 0.0);
    EXPECT_EQ(i.W_pl_y, 0.0);
    // On the outline: the plastic moduli of a welded I (no fillets) by hand,
    // W_pl,y = b t_f (h - t_f) + t_w (h - 2 t_f)²/4, W_pl,z = t_f b²/2 +
    // (h - 2 t_f) t_w²/4, within the near rigid-plastic law's 0.1 %.
    DWQB_Force_Outline = 1;
    EXPECT_EQ(Calc_Profile_DWQB_Values(&i, nullptr, nullptr, 0, 0, nullptr), PROFILE_DWQB_OK);
    const double hw = i.h - 2 * i.t_fo;
    ASSERT_EQ(i.b_fo, i.b_fu);
    ASSERT_EQ(i.t_fo, i.t_fu);
    const double wy = i.b_fo * i.t_fo * (i.h - i.t_fo) + i.t_w * hw * hw / 4;
    const double wz = i.t_fo * i.b_fo * i.b_fo / 2 + hw * i.t_w * i.t_w / 4;
    EXPECT_NEAR(wy, i.W_pl_y, 1e-3 * wy);
    EXPECT_NEAR(wz, i.W_pl_z, 1e-3 * wz);
    EXPECT_LT(i.W_pl_y, wy);
    Set_Profile_DWQB_Plastic_Mode(0);
    DWQB_Force_Outline = 0;
}

TEST(ProfileModelResults, SolverErrorsClearTheValues)
{
    SteelProfile i = Typical(PROFILE_I);
    i.t_w = 0;  // a web line of thickness 0
    i.A = 99;
    int r = Calc_Profile_DWQB_Values(&i, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NE(r, 0);
    EXPECT_EQ(i.A, 0.0);
    EXPECT_EQ(i.I_y, 0.0);
}

} // namespace

namespace {

TEST(ProfileModel, StressPointsOnEachTypesPlates)
{
    struct Case {
        int type, flags;
        double y, z;
        int line;
    } cases[] = {
        {PROFILE_ANGLE, PROFILE_POINT_BOTTOM_FLANGE, -70, 294, 1}, {PROFILE_ANGLE, PROFILE_POINT_BOTTOM_FLANGE, 72, 294, 0},
        {PROFILE_ANGLE, PROFILE_POINT_WEB, 71, 294, 2},            {PROFILE_ANGLE, PROFILE_POINT_WEB, 71, 295, 0},
        {PROFILE_U, PROFILE_POINT_TOP_FLANGE, -75, 6, 1},           {PROFILE_U, PROFILE_POINT_BOTTOM_FLANGE, 71, 294, 2},
        {PROFILE_U, PROFILE_POINT_WEB, 71, 11, 0},                  {PROFILE_U, PROFILE_POINT_WEB, 71, 288, 3},
        {PROFILE_RHS, PROFILE_POINT_TOP_FLANGE, 71, 6, 1},          {PROFILE_RHS, PROFILE_POINT_LEFT_WEB, -71, 150, 4},
        {PROFILE_RHS, PROFILE_POINT_WEB, 71, 6, 3},                 {PROFILE_RHS, PROFILE_POINT_WEB, 71, 5, 0},
        {PROFILE_T, PROFILE_POINT_TOP_FLANGE, 10, 6, 1},            {PROFILE_T, PROFILE_POINT_TOP_FLANGE, -10, 6, 2},
        {PROFILE_T, PROFILE_POINT_WEB, 0, 300, 3},                  {PROFILE_Z, PROFILE_POINT_TOP_FLANGE, -1, 6, 0},
        {PROFILE_Z, PROFILE_POINT_BOTTOM_FLANGE, -1, 294, 2},       {PROFILE_Z, PROFILE_POINT_WEB, 0, 6, 3},
        {PROFILE_FLAT, PROFILE_POINT_WEB, 0, 300, 1},               {PROFILE_FLAT, PROFILE_POINT_TOP_FLANGE, 0, 10, 0},
    };
    for (const Case &c : cases) {
        SteelProfile p = Profile(c.type);
        ProfileStressPoint pt = Point(c.flags, c.y, c.z);
        int r = Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 1, &pt);
        EXPECT_EQ(pt.line_id, c.line) << "type " << c.type << " flags " << c.flags << " at " << c.y << ", " << c.z;
        EXPECT_EQ(r != 0, c.line == 0) << "type " << c.type;
    }
}

TEST(ProfileModel, BoxGirderWebsWithStiffenersAndHoles)
{
    SteelProfile box = Profile(PROFILE_BOX, 0);
    ProfileStiffenerSet st = Stiffeners(1, PROFILE_FLAT);
    ProfileHoleSet holes;
    std::memset(&holes, 0, sizeof holes);
    holes.web.width[1] = 30;  // below the stiffener
    holes.web.centre[1] = 200;
    holes.top.width[0] = 20;
    holes.top.centre[0] = 40;
    EXPECT_EQ(Calc_Profile_DWQB_Values(&box, &st, &holes, 0, 0, nullptr), 0);
    Model m = Current_Model();
    // Top flange 2 pieces, bottom 1; each web 3 plate lines and a stiffener line.
    EXPECT_EQ(m.lines.size(), 2u + 1u + 2u * 4u);
    // The right web's stiffener points into the box (-y), the left one's to +y.
    double web_y = (150 - 8) / 2.0;
    bool right = false, left = false;
    for (const auto &n : m.nodes) {
        if (std::fabs(n.second.second - 112) < 1e-9 && std::fabs(n.second.first - (web_y - 4 - 60)) < 1e-9)
            right = true;
        if (std::fabs(n.second.second - 112) < 1e-9 && std::fabs(n.second.first + (web_y - 4 - 60)) < 1e-9)
            left = true;
    }
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
}

TEST(ProfileModel, TrapezoidStiffenerOnAnIWeb)
{
    SteelProfile p = Profile(PROFILE_I);
    ProfileStiffenerSet st = Stiffeners(1, PROFILE_TRAPEZOID, 0);
    st.stiffener.h = 40;
    st.stiffener.b_fo = 30;
    st.stiffener.b_fu = 60;
    st.stiffener.t_w = 4;
    st.stiffener.t_fo = 4;
    EXPECT_EQ(Calc_Profile_DWQB_Values(&p, &st, nullptr, 0, 0, nullptr), 0);
    Model m = Current_Model();
    EXPECT_EQ(m.lines.size(), 4u + 3u + 3u);
    double alpha = std::atan2(15.0, 40.0), th = 4 / std::cos(alpha);
    double e = (60 - th) / 2 + std::tan(alpha) * 4;
    Expect_Node(m, 7, 0, 112 - e);
    Expect_Node(m, 8, 0, 112 + e);
    double ef = (60 - th) / 2 - std::tan(alpha) * 38;
    Expect_Node(m, 9, 4 + 38, 112 + ef);
    Expect_Fillets(m, 8, 4 * SQRT2, 0, 0, 0);  // the far plate of a welded trapezoid: a_u √2 at its start
}

} // namespace

namespace {

TEST(StiffenerGeometry, OffsetsWidthsAndLegs)
{
    SteelProfile c = Profile(PROFILE_C);
    c.h = 60;
    c.t_fo = 6;
    double angle = -1, t_h = -1, top = -1, half = -1;
    Get_Stiffener_Offsets(&c, 10, &angle, &t_h, &top, &half);
    EXPECT_EQ(half, 27.0);
    EXPECT_EQ(angle + t_h + top, 0.0);
    EXPECT_EQ(Is_Closed_Stiffener_Type(&c), 1);
    EXPECT_EQ(Get_Stiffener_Leg_Thickness(&c), 6.0);
    EXPECT_EQ(Get_Stiffener_Base_Width(&c, 10), 60.0);  // width mode 1 at start
    Set_Stiffener_Width_Mode(0);
    EXPECT_EQ(Get_Stiffener_Base_Width(&c, 10), 54.0);

    SteelProfile t = Profile(PROFILE_TRAPEZOID, 0);
    t.h = 40;
    t.b_fo = 30;
    t.b_fu = 60;
    t.t_w = 4;
    t.t_fo = 4;
    double a = std::atan2(15.0, 40.0);
    Get_Stiffener_Offsets(&t, 10, &angle, &t_h, &top, &half);
    EXPECT_DOUBLE_EQ(angle, a);
    EXPECT_DOUBLE_EQ(t_h, 4 / std::cos(a));
    EXPECT_DOUBLE_EQ(top, std::tan(a) * (40 - 2 + 5));
    EXPECT_DOUBLE_EQ(half, (60 - 4 / std::cos(a)) / 2 + std::tan(a) * 5);
    EXPECT_DOUBLE_EQ(Get_Stiffener_Leg_Thickness(&t), 4 / std::cos(a));
    EXPECT_DOUBLE_EQ(Get_Stiffener_Base_Width(&t, 10), 60 - 4 / std::cos(a) + std::tan(a) * 10);

    SteelProfile f = Profile(PROFILE_FLAT);
    EXPECT_EQ(Is_Closed_Stiffener_Type(&f), 0);
    EXPECT_EQ(Get_Stiffener_Base_Width(&f, 10), 0.0);
    Set_Stiffener_Width_Mode(1);
    EXPECT_EQ(Get_Stiffener_Base_Width(&f, 10), 8.0);
    // The trapezoid's computation for any profile; none gives zeros.
    Get_Profile_Web_Offsets(&f, 10, &angle, &t_h, &top, &half);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(t_h, 8.0);
    EXPECT_EQ(half, (150 - 8) / 2.0);
    Get_Profile_Web_Offsets(nullptr, 10, &angle, &t_h, &top, &half);
    EXPECT_EQ(t_h + half, 0.0);
    EXPECT_EQ(Get_Stiffener_Leg_Thickness(nullptr), 0.0);

    // A stiffener with a missing counter or base node adds nothing.
    Reset_DWQB_Model();
    DwqbLineGeometry work;
    int next_node = 5, next_line = 1;
    Add_Profile_DWQB_Stiffener(&work, &f, nullptr, 10, &next_line, 1, 0, 0, 1, 0);
    Add_Profile_DWQB_Stiffener(&work, &f, &next_node, 10, &next_line, -1, 0, 0, 1, 0);
    Add_Profile_DWQB_Stiffener(&work, nullptr, &next_node, 10, &next_line, 1, 0, 0, 1, 0);
    SteelProfile box = Profile(PROFILE_BOX);
    Add_Profile_DWQB_Stiffener(&work, &box, &next_node, 10, &next_line, 1, 0, 0, 1, 0);
    EXPECT_EQ(next_node, 5);
    EXPECT_EQ(next_line, 1);
}

} // namespace

// --- Remembered values of Calc_Profile_Values ----------------------------------

namespace {

// The solver's current area: it changes only when the solver runs.
double Model_Area(void)
{
    return DWQB_Values.v[SV_A];
}

SteelProfile Computed(const SteelProfile &shape)
{
    SteelProfile p = shape;
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}

// Every value of the profile bit for bit (the shape and what was computed).
bool Same_Bytes(const SteelProfile &a, const SteelProfile &b)
{
    const double SteelProfile::*const values[] = {
        &SteelProfile::h,    &SteelProfile::t_w,  &SteelProfile::b_fo,   &SteelProfile::t_fo,   &SteelProfile::b_fu,
        &SteelProfile::t_fu, &SteelProfile::r,    &SteelProfile::r2,     &SteelProfile::a_o,    &SteelProfile::a_u,
        &SteelProfile::d_w,  &SteelProfile::c_fo, &SteelProfile::c_fu,   &SteelProfile::A_vy,   &SteelProfile::A_vz,
        &SteelProfile::A,    &SteelProfile::U,    &SteelProfile::y_s,    &SteelProfile::z_s,    &SteelProfile::y_M,
        &SteelProfile::z_M,  &SteelProfile::I_y,  &SteelProfile::I_z,    &SteelProfile::I_yz,   &SteelProfile::I_T,
        &SteelProfile::I_w,  &SteelProfile::alpha, &SteelProfile::W_pl_y, &SteelProfile::W_pl_z};
    for (const auto v : values)
        if (std::memcmp(&(a.*v), &(b.*v), sizeof(double)) != 0)
            return false;
    return a.type == b.type && a.rolled == b.rolled && a.doubly_symmetric == b.doubly_symmetric;
}

TEST(ProfileValuesMemory, RepeatedShapeTakesTheSameBitsWithoutTheSolver)
{
    (void)Init_Profile_Library(nullptr); // outline mode: fillet-corrected torsion
    const SteelProfile shape = Profile(PROFILE_I);
    const SteelProfile fresh = Computed(shape);
    EXPECT_GT(fresh.I_T, 0.0);
    const SteelProfile other = Computed(Profile(PROFILE_C));
    const double other_area = Model_Area();
    // Again after another shape: the values of the first run, bit for bit;
    // the solver did not run (its model is still the channel).
    EXPECT_TRUE(Same_Bytes(Computed(shape), fresh));
    EXPECT_EQ(Model_Area(), other_area);
    EXPECT_TRUE(Same_Bytes(Computed(Profile(PROFILE_C)), other));
    // Forgotten: the solver runs again and gives the same values.
    Forget_Profile_DWQB_Values();
    EXPECT_TRUE(Same_Bytes(Computed(shape), fresh));
    EXPECT_NE(Model_Area(), other_area);
}

TEST(ProfileValuesMemory, AnyInputOrSwitchOfTheModelRunsTheSolver)
{
    (void)Init_Profile_Library(nullptr);
    const SteelProfile base = Profile(PROFILE_I);
    struct Case {
        const char *what;
        void (*change)(SteelProfile *);
    } cases[] = {
        {"web", [](SteelProfile *p) { p->t_w += 0.1; }},
        {"height", [](SteelProfile *p) { p->h -= 1e-9; }},
        {"bottom flange", [](SteelProfile *p) { p->b_fu = 140; }},
        {"root radius", [](SteelProfile *p) { p->r = 12; }},
        {"welded", [](SteelProfile *p) { p->rolled = 0; }},
        {"top flange", [](SteelProfile *p) { p->t_fo = 14; }},
    };
    for (const Case &c : cases) {
        (void)Computed(base);
        SteelProfile changed = base;
        c.change(&changed);
        const double before = Model_Area();
        const SteelProfile remembered = Computed(changed);
        EXPECT_NE(Model_Area(), before) << c.what;
        Forget_Profile_DWQB_Values();
        EXPECT_TRUE(Same_Bytes(remembered, Computed(changed))) << c.what;
    }
    // The solver's outline switch changes the torsion constant of a rolled
    // tee (plain strips without it; rolled I-sections and channels take the
    // tables' closed form in either mode): never taken from the other mode.
    const SteelProfile tee = Profile(PROFILE_T);
    const SteelProfile outline = Computed(tee);
    DWQB_Force_Outline = 0;
    const SteelProfile lines = Computed(tee);
    EXPECT_NE(lines.I_T, outline.I_T);
    DWQB_Force_Outline = 1;
    EXPECT_TRUE(Same_Bytes(Computed(tee), outline));
    // Plastic mode always runs and stores nothing: its moduli never stand
    // for the zeros of the normal mode, nor the other way round.
    Set_Profile_DWQB_Plastic_Mode(1);
    const SteelProfile plastic = Computed(base);
    Set_Profile_DWQB_Plastic_Mode(0);
    EXPECT_GT(plastic.W_pl_y, 0.0);
    EXPECT_EQ(Computed(base).W_pl_y, 0.0);
}

TEST(ProfileValuesMemory, ShapesInUseOutlastManyPassingOnes)
{
    // A connection's beam stays remembered while a search tries a new web
    // thickness of another profile on every pass.
    const SteelProfile beam = Profile(PROFILE_I);
    const SteelProfile fresh = Computed(beam);
    for (int i = 0; i < 40; ++i) {
        SteelProfile trial = Profile(PROFILE_H);
        trial.t_w = 5.0 + 0.1 * i;
        (void)Computed(trial);
        const double trial_area = Model_Area();
        EXPECT_TRUE(Same_Bytes(Computed(beam), fresh)) << i;
        EXPECT_EQ(Model_Area(), trial_area) << "the beam was computed again at pass " << i;
    }
}

} // namespace

} } // namespace stprofdwqb_test
