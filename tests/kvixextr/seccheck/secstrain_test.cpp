// Plastic limit state by strain iteration against plastic resistances by
// hand and a fibre integration of the same plate model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/kvixextr/dwqb/dwqbfix.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbtri.h"
#include "kvixextr/dwqb/dwqbtsg.h"
#include "kvixextr/seccheck/secstrain.h"
#include "vyrlib/ptrarr.h"
#include "kvixextr/xmasque/xmasque.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secstrain_test { namespace {

using namespace dwqbfix;

namespace {

const double FY = 23.5, E = 21000.0; // kN/cm²

// Three plates: flanges b × tf, web tw between them, overall height h.
struct PlateI {
    double h, b, tw, tf;
};
const PlateI IPE = {30.0, 15.0, 0.71, 1.07};

void calculate(void)
{
    DWQB_Force_Outline = 1;
    ASSERT_EQ(0, Update_DWQB_Results());
}

void build_plate_i(const PlateI &p)
{
    build_i(p.h, p.b, p.tw, p.tf, 0.0);
    calculate();
}

PloMaterial material(void)
{
    PloMaterial m = {};
    m.f_y = FY;
    m.E = E;
    m.eps_u = 150.0;
    m.hardening = 0.001;
    m.weight = 1.0;
    return m;
}

// The options of the current section as the default ones, with the flags.
PloOptions options(int flags)
{
    PloOptions o = {};
    o.flags = flags;
    o.angle = DWQB_Values.v[SV_ALPHA];
    o.y_ref = DWQB_Values.v[SV_YS];
    o.z_ref = DWQB_Values.v[SV_ZS];
    o.tolerance = 0.001;
    o.length = 100;
    return o;
}

PloForces forces(double n, double v_z, double m_y)
{
    PloForces f = {};
    f.n = n;
    f.v_z = v_z;
    f.m_y = m_y;
    return f;
}

// Rigid-plastic fibre integration of the plates with the neutral axis at
// depth zn from the top edge (tension below it): N and M_y about the
// centroid at h/2 (kN, kNcm).
void fibre_state(const PlateI &p, double zn, double *N, double *M)
{
    struct Rect {
        double width, z0, z1;
    };
    const Rect plates[3] = {{p.b, 0.0, p.tf}, {p.tw, p.tf, p.h - p.tf}, {p.b, p.h - p.tf, p.h}};
    *N = *M = 0.0;
    const double zs = p.h / 2;
    for (const Rect &r : plates) {
        const int strips = 2000;
        const double dz = (r.z1 - r.z0) / strips;
        for (int i = 0; i < strips; i++) {
            const double z = r.z0 + (i + 0.5) * dz;
            const double s = z > zn ? FY : -FY;
            *N += s * r.width * dz;
            *M += s * r.width * dz * (z - zs);
        }
    }
}

TEST(PloResult, PlateIReachesTheHandResistances)
{
    build_plate_i(IPE);
    const PlateI &p = IPE;
    const double A = 2 * p.b * p.tf + (p.h - 2 * p.tf) * p.tw;
    ASSERT_NEAR(A, DWQB_Values.v[SV_A], 1e-6 * A); // the model is the three plates
    const double N_pl = A * FY;
    const double W_pl = p.b * p.tf * (p.h - p.tf) + p.tw * (p.h - 2 * p.tf) * (p.h - 2 * p.tf) / 4;
    const double M_pl = W_pl * FY;
    // The web's own area in the solver's model (its part reaches into the
    // junctions with the flanges).
    const double A_w = Find_DWQB_Line(5)->result->r.v[DWQB_RV_REGION];
    EXPECT_NEAR((p.h - 2 * p.tf) * p.tw, A_w, 0.03 * A_w);
    const double V_pl = A_w * FY / std::sqrt(3.0);
    const PloMaterial m = material();
    const struct {
        const char *what;
        PloForces f;
        double capacity; // in the direction of the load, as a multiple of the load
        unsigned flags;  // set in the result
    } cases[] = {
        {"tension", forces(500, 0, 0), N_pl / 500, PLO_NO_SHEAR},
        {"compression", forces(-500, 0, 0), N_pl / 500, PLO_NO_SHEAR},
        {"bending", forces(0, 0, 10000), M_pl / 10000, PLO_NO_SHEAR},
        {"twice the resistance", forces(0, 0, 2 * M_pl), 0.5, PLO_NO_SHEAR},
        {"shear", forces(0, 100, 0), V_pl / 100, PLO_NO_NORMAL},
    };
    for (const auto &c : cases) {
        PloResult r;
        ASSERT_EQ(1, Calc_DWQB_PLO_Result(&c.f, &m, nullptr, &r, nullptr)) << c.what;
        EXPECT_EQ(c.flags, r.flags & c.flags) << c.what;
        EXPECT_TRUE(r.flags & PLO_RESULT_PRESENT) << c.what;
        EXPECT_NEAR(1.0 / c.capacity, r.u_pl, 0.01 / c.capacity) << c.what;
        EXPECT_NEAR(c.capacity, r.f_min, 0.01 * c.capacity) << c.what;
    }
    // The forces of the limit state are those of the limit, in the load's axes.
    PloResult r;
    const PloForces n = forces(-500, 0, 0);
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&n, &m, nullptr, &r, nullptr));
    EXPECT_NEAR(-N_pl, r.n, 0.01 * N_pl);
    EXPECT_NEAR(0.0, r.m_y, 0.001 * M_pl);
}

// N at the centroid of a channel and of an unequal angle (principal axes
// turned against y, z): the whole area yields, and the forces of the limit
// state have no moment about the centroid in the principal axes (but for
// the solver's tolerance).
TEST(PloResult, NormalForceAtTheCentroidOfUnsymmetricSections)
{
    const PloMaterial m = material();
    for (int which = 0; which < 2; which++) {
        if (which == 0)
            build_channel(20, 8, 0.6, 1.0);
        else
            build_angle();
        calculate();
        const double A = DWQB_Values.v[SV_A];
        if (which == 1) {
            EXPECT_GT(std::fabs(DWQB_Values.v[SV_ALPHA]), 0.1);
        }
        for (double n : {-100.0, 100.0}) {
            PloResult r;
            const PloForces f = forces(n, 0, 0);
            ASSERT_EQ(1, Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, nullptr)) << which;
            EXPECT_NEAR(A * FY / std::fabs(n), r.f_sigma_pl, 0.005 * A * FY / std::fabs(n)) << which << " " << n;
            // Within an eccentricity of 0.02 cm.
            EXPECT_NEAR(0.0, r.m_y, 0.02 * A * FY) << which;
            EXPECT_NEAR(0.0, r.m_z, 0.02 * A * FY) << which;
        }
    }
}

// N with M_y: points of the rigid-plastic interaction curve of the plates,
// loaded with half of them, give a load factor of 2.
TEST(PloResult, NormalForceWithBendingFollowsTheFibreIntegration)
{
    build_plate_i(IPE);
    const PloMaterial m = material();
    const double depths[] = {4.0, 10.0, 0.5 * IPE.tf, 25.0, 29.5};
    for (double zn : depths) {
        double N, M;
        fibre_state(IPE, zn, &N, &M);
        const PloForces f = forces(N / 2, 0, M / 2);
        PloResult r;
        ASSERT_EQ(1, Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, nullptr)) << zn;
        EXPECT_NEAR(0.5, r.u_pl, 0.005) << zn;
        EXPECT_NEAR(N, r.n, 0.01 * std::fabs(N) + 1.0) << zn;
        EXPECT_NEAR(M, r.m_y, 0.01 * std::fabs(M) + 10.0) << zn;
    }
}

// A circular tube under M: M_pl = 4/3 (r_a³ − r_i³) f_y in every direction.
TEST(PloResult, CircularTubeUnderBending)
{
    const double R = 10.0, t = 0.8;
    build_tube(R, t);
    calculate();
    const double ra = R + t / 2, ri = R - t / 2;
    const double M_pl = 4.0 / 3.0 * (ra * ra * ra - ri * ri * ri) * FY;
    const PloMaterial m = material();
    for (double deg : {0.0, 30.0, 90.0}) {
        PloForces f = {};
        f.m_y = 1000.0 * std::cos(deg * PI / 180);
        f.m_z = 1000.0 * std::sin(deg * PI / 180);
        PloResult r;
        ASSERT_EQ(1, Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, nullptr)) << deg;
        EXPECT_NEAR(M_pl / 1000.0, r.f_sigma_pl, 0.01 * M_pl / 1000.0) << deg;
    }
}

// Shear with bending: the shear factor and the normal load factor meet, and
// the utilisation lies above that of either load alone.
TEST(PloResult, ShearWithBendingIteratesToOneFactor)
{
    build_plate_i(IPE);
    const PloMaterial m = material();
    PloResult v, mo, vm;
    const PloForces fv = forces(0, 150, 0), fm = forces(0, 0, 12000), fvm = forces(0, 150, 12000);
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&fv, &m, nullptr, &v, nullptr));
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&fm, &m, nullptr, &mo, nullptr));
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&fvm, &m, nullptr, &vm, nullptr));
    EXPECT_EQ(0u, vm.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR | PLO_COMBINED));
    EXPECT_NEAR(vm.f_tau_pl, vm.f_sigma_pl, 0.002 * vm.f_tau_pl);
    EXPECT_GT(vm.u_pl, v.u_pl);
    EXPECT_GT(vm.u_pl, mo.u_pl);
    EXPECT_LT(vm.u_pl, v.u_pl + mo.u_pl);
    EXPECT_NEAR(150 * vm.f_tau_pl, vm.v_z, 1e-9);

    // Without iteration of the shear utilisation the two factors combine.
    const PloOptions o = options(PLO_OPT_NO_SHEAR_ITERATION);
    PloResult c;
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&fvm, &m, &o, &c, nullptr));
    ASSERT_TRUE(c.flags & PLO_COMBINED);
    const double u1 = 1 / c.f_tau_pl, u2 = 1 / c.f_sigma_pl;
    EXPECT_GE(c.f_sigma_pl, 1.0);
    EXPECT_NEAR(std::max(u1, std::sqrt(u1 * u1 + u2 * u2 * (1 - u1 * u1))), c.u_pl, 1e-12);
}

// The law of a part at shear factor x reaches √(1 − t²) f_y, t = x · its
// shear utilisation, never quite 0.
TEST(PloResult, ShearReducesTheStrengthOfEachPart)
{
    build_plate_i(IPE);
    const PloMaterial m = material();
    TsgPartList *parts = nullptr;
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&parts, 0));
    TsgLeafList *leaves = nullptr;
    const PloForces f = forces(0, 100, 0);
    ASSERT_EQ(1, Distribute_TSG_Forces(&f, parts, FY, &leaves, 0, 0));
    const double u = leaves->max_utilisation;
    auto ultimate_stress = [](XmasqueSection *s, int line) {
        const double *p = Find_Xmasque_Law(s, line)->params.v;
        return p[XMASQUE_P_BETA_Z] + (p[XMASQUE_P_EPS_U] - p[XMASQUE_P_EPS_Z]) * p[XMASQUE_P_STEIGUNG];
    };
    for (double x : {0.0, 0.5 / u, 1.0 / u, 100.0 / u}) {
        XmasqueSection *s = Get_DWQB_PLO_TSG_Querschnitt(&m, leaves, x);
        ASSERT_NE(nullptr, s);
        for (int i = 0; i < leaves->count; i++) {
            const double t = std::min(x * leaves->items[i].utilisation, 0.9999995);
            const double expect = std::sqrt(1 - t * t) * FY * 10000.0; // kN/m²
            EXPECT_NEAR(expect, ultimate_stress(s, leaves->items[i].id), 1e-6 * FY * 10000.0) << x;
        }
    }
    // A record of a line the section lacks is passed over.
    leaves->items[0].id = 99;
    EXPECT_NE(nullptr, Get_DWQB_PLO_TSG_Querschnitt(&m, leaves, 1.0));
    Free_TSG_Leaf_List(leaves);
    Free_DWQB_TSG_Parts(parts);
}

TEST(PloResult, ZeroForcesNeedNoSolve)
{
    build_plate_i(IPE);
    const PloMaterial m = material();
    const PloForces zero = {};
    PloResult r;
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&zero, &m, nullptr, &r, nullptr));
    EXPECT_EQ(PLO_NO_NORMAL | PLO_NO_SHEAR, r.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR));
    EXPECT_TRUE(r.flags & PLO_LIMIT_FOUND);
    EXPECT_EQ(1e5, r.f_tau_pl); // 100 / tolerance
    EXPECT_EQ(1e6, r.f_sigma_pl);
    EXPECT_DOUBLE_EQ(1e-5, r.u_pl);
}

// What cannot be judged is a failure with the result cleared, never a pass.
TEST(PloResult, FailuresClearTheResult)
{
    const PloMaterial good = material();
    const PloForces f = forces(100, 10, 1000);
    PloResult r;
    // No calculated section in outline mode.
    EXPECT_EQ(0, Calc_DWQB_PLO_Result(&f, &good, nullptr, &r, nullptr));
    EXPECT_EQ(-1.0, r.u_pl);
    build_plate_i(IPE);
    PloForces bad_f = f;
    bad_f.m_z = NAN;
    PloMaterial bad_m[3] = {good, good, good};
    bad_m[0].f_y = 0;
    bad_m[1].E = -1;
    bad_m[2].weight = INFINITY;
    EXPECT_EQ(0, Calc_DWQB_PLO_Result(&bad_f, &good, nullptr, &r, nullptr));
    EXPECT_EQ(-1.0, r.u_pl);
    for (const PloMaterial &bm : bad_m) {
        PloPartList *parts = nullptr;
        EXPECT_EQ(0, Calc_DWQB_PLO_Result(&f, &bm, nullptr, &r, &parts));
        EXPECT_EQ(-1.0, r.u_pl);
        EXPECT_EQ(nullptr, parts);
    }
    EXPECT_EQ(0, Calc_DWQB_PLO_Result(nullptr, &good, nullptr, &r, nullptr));
    EXPECT_EQ(0, Calc_DWQB_PLO_Result(&f, &good, nullptr, nullptr, nullptr));

    // A limit state the solver does not converge on is a failure.
    const XmasqueIterCtl one_step = {1e-14, 1};
    XmasqueStrainResult sr = {};
    int status = 0;
    EXPECT_EQ(0, Calc_DWQB_PLO_Limit_State(&f, &good, &one_step, 0.0, 0, nullptr, 1.0, &sr, 0, &status));
    const XmasqueIterCtl ctl = {0.0001, 100};
    EXPECT_EQ(1, Calc_DWQB_PLO_Limit_State(&f, &good, &ctl, 0.0, 0, nullptr, 1.0, &sr, 0, &status));
    EXPECT_EQ(0x1000001, status);
    const PloForces zero = {};
    EXPECT_EQ(1, Calc_DWQB_PLO_Limit_State(&zero, &good, &ctl, 0.0, 0, nullptr, 1.0, &sr, 0, &status));
    EXPECT_EQ(0x1001001, status);
    EXPECT_EQ(1e6, sr.load_factor);
}

TEST(PloResult, PartListIsFilledAndReused)
{
    build_plate_i(IPE);
    const PloMaterial m = material();
    const PloForces f = forces(0, 100, 5000);
    PloResult r;
    PloPartList *parts = nullptr;
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, &parts));
    ASSERT_NE(nullptr, parts);
    EXPECT_EQ(5, parts->count);
    const PloPartList *first = parts;
    PloPartResult *web = Find_PLO_Part_Result(parts, 5);
    ASSERT_NE(nullptr, web);
    EXPECT_NEAR(100.0, web->leaf.v_z, 1.0);
    EXPECT_EQ(nullptr, Find_PLO_Part_Result(parts, 99));
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, &parts));
    EXPECT_EQ(first, parts);
    EXPECT_EQ(5, parts->count);

    // Point results: the web's shear stress at the limit and σ_v from σ and τ.
    DwqbTriangulation *tri = Build_DWQB_Triangulation(1, 0, 0, 0, 0, 2, 0, 0, nullptr);
    ASSERT_NE(nullptr, tri);
    double mm[8];
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, 5, &r, parts, mm));
    EXPECT_NEAR(r.f_tau_pl * web->leaf.tau, mm[5], 1e-9);
    EXPECT_LE(mm[3], FY * 1.0001);
    EXPECT_GE(mm[2], -FY * 1.0001);
    ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &r, parts, mm));
    EXPECT_LT(mm[0], 0.0); // a strain plane with compression and tension
    EXPECT_GT(mm[1], 0.0);
    EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(nullptr, &r, parts, mm));
    EXPECT_EQ(0.0, mm[7]);
    Free_DWQB_Triangulation(tri);
    Free_PLO_Part_List(parts);
    Free_PLO_Part_List(nullptr);
}

TEST(PloResult, PrintTexts)
{
    build_plate_i(IPE);
    const PloMaterial m = material();
    const PloForces f = forces(100, 100, 5000);
    PloResult r;
    PloPartList *parts = nullptr;
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, &parts));
    std::string text = testutil::Written([&](FILE *file) {
        EXPECT_EQ(1, Print_DWQB_PLO_Result(file, 0, "  ", &f, &r, parts));
    });
    EXPECT_NE(std::string::npos, text.find("  Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = ")) << text;
    EXPECT_NE(std::string::npos, text.find("  Grenzspannungen der Linien des Querschnitts (plast.) in N/mm²:\n"));
    EXPECT_NE(std::string::npos, text.find("    5:  \xCC╬\\min╬r = "));
    EXPECT_NE(std::string::npos, text.find("  Lastfaktor der Schubspannungen (plast.): f╬\\\xD6,pl╬r = "));
    EXPECT_EQ(std::string::npos, text.find("Fehler"));
    char last[120];
    std::snprintf(last, sizeof last, "  Ausnutzung:  U╬\\\xCC,pl╬r = %.3f\n", r.u_pl); // an open I warps
    EXPECT_NE(std::string::npos, text.find(last)) << text;
    EXPECT_EQ(0, Print_DWQB_PLO_Result(nullptr, 0, "", &f, &r, parts));

    // Warping left out: the bimoment's imbalance at the limit is printed.
    const PloOptions o = options(PLO_OPT_NO_WARPING);
    PloForces fb = f;
    fb.b = 20000.0;
    ASSERT_EQ(1, Calc_DWQB_PLO_Result(&fb, &m, &o, &r, nullptr));
    EXPECT_TRUE(r.flags & PLO_NO_WARPING);
    text = testutil::Written([&](FILE *file) { EXPECT_EQ(1, Print_DWQB_PLO_Result(file, 0, "", &fb, &r, nullptr)); });
    std::snprintf(last, sizeof last, "Verwölbungsungleichgewicht:  \xA3" "B = %.3f kNm╬/2╬r\n", (20000.0 * r.f_sigma_pl - r.b) * 0.0001);
    EXPECT_NE(std::string::npos, text.find(last)) << text;
    EXPECT_NE(std::string::npos, text.find("Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\\xCC,pl╬r = ")) << text;
    EXPECT_EQ(std::string::npos, text.find("Verdrillungsableitung")) << text;
    Free_PLO_Part_List(parts);
}

TEST(PloCheckData, SetsTheBlockForSectionsThatQualify)
{
    SectionRequest req = {};
    SectionCheckData data = {};
    const char name[] = "    IPE300";
    req.kind = 1;
    EXPECT_EQ(2, Set_DWQB_PLO_Check_Data(nullptr, &req, &data, name)); // outline mode off
    EXPECT_EQ(0, Check_DWQB_PLO_Applicable(&req, 1, name));
    DWQB_Force_Outline = 1;
    EXPECT_EQ(4, Set_DWQB_PLO_Check_Data(nullptr, &req, &data, name));
    const float *b = Get_PLO_Part_Block(&req, &data);
    const float expect[6] = {1, 1, 0.001f, 150, 0.001f, 1};
    for (int i = 0; i < 6; i++) EXPECT_EQ(expect[i], b[i]) << i;
    EXPECT_EQ(0x1000000, Get_PLO_Part_Code(&req, &data));
    const PloCheckOptions o = {0x7FFFFF, 0.01, 100, 0.002, 0.9};
    EXPECT_EQ(4, Set_DWQB_PLO_Check_Data(&o, &req, &data, name));
    EXPECT_EQ(0x10FFFFF, Get_PLO_Part_Code(&req, &data));
    EXPECT_EQ(0.01f, b[2]);
    // A flat bar, a round bar and a request without section model do not
    // qualify; an imported section does.
    for (int kind : {11, 12, -1}) {
        req.kind = kind;
        EXPECT_EQ(2, Set_DWQB_PLO_Check_Data(nullptr, &req, &data, name));
        EXPECT_EQ(0.0f, b[0]);
        EXPECT_EQ(0, Check_DWQB_PLO_Applicable(&req, 1, name));
    }
    req.kind = 99;
    EXPECT_EQ(1, Check_DWQB_PLO_Applicable(&req, 1, name));
    EXPECT_EQ(0, Check_DWQB_PLO_Applicable(&req, 0, name));
    EXPECT_EQ(2, Set_DWQB_PLO_Check_Data(nullptr, &req, nullptr, name));
}

} // namespace

TEST(PloPartSearch, MatchByKindAndByLeafId)
{
    PloPartResult records[3] = {};
    records[0].id = 10, records[0].kind = 0, records[0].leaf.id = 7;
    records[1].id = 11, records[1].kind = 1, records[1].leaf.id = 3;
    records[2].id = 12, records[2].kind = 1, records[2].leaf.id = 10;
    PtrArr list = {};
    ASSERT_EQ(Init_PtrArr(&list, 3), 1);
    for (auto &r : records)
        Insert_PtrArr_Item(&list, Get_PtrArr_Count(&list), &r);
    struct Case {
        PtrArrMatch match;
        int key;
        int index; // of the first match, -1 for none
    } cases[] = {
        {Match_PLO_Part_Kind, 1, 1},     // a weld line: the first of two
        {Match_PLO_Part_Kind, 0, 0},
        {Match_PLO_Part_Kind, 2, -1},
        {Match_PLO_Part_Leaf_Id, 10, 2}, // the leaf id, not the part's own id 10
        {Match_PLO_Part_Leaf_Id, 3, 1},
        {Match_PLO_Part_Leaf_Id, 11, -1},
    };
    for (const auto &c : cases) {
        int index = -1;
        void *found = Find_PtrArr_Item(&list, &c.key, c.match, &index);
        if (c.index < 0) {
            EXPECT_EQ(found, nullptr) << c.key;
        } else {
            EXPECT_EQ(found, &records[c.index]) << c.key;
            EXPECT_EQ(index, c.index);
        }
    }
    EXPECT_EQ(Match_PLO_Part_Kind(nullptr, &cases[0].key), 0);
    EXPECT_EQ(Match_PLO_Part_Leaf_Id(&records[0], nullptr), 0);
    Clear_PtrArr(&list);
    // Nothing to prepare or release: the module works as before.
    Prepare_PLO_Module();
    Release_PLO_Module();
}

} } // namespace secstrain_test
