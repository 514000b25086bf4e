// The section-values driver with its cache, the line models of the standard
// shapes, imported sections read back from the store, and the stresses of
// the section-values buffer against hand calculations.
#include "kvixextr/seccheck/secvals.h"

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/seclmod.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secvals_test { namespace {

namespace {

const double *SV = DWQB_Values.v;

SectionDefinition By_Name(const char *name)
{
    SectionDefinition d;
    Init_Section_Definition(&d);
    EXPECT_EQ(Set_Section_Definition_Profile(&d, 5, 100, name), 1);
    return d;
}

SectionDefinition By_Shape(int type, SectionShapeValues s)
{
    SectionDefinition d;
    Init_Section_Definition(&d);
    EXPECT_EQ(Set_Section_Definition_User(&d, 5, 100, type, 0, &s, &s), 1);
    return d;
}

// IPE 300 of the tables: h 300, b 150, t_w 7.1, t_f 10.7 mm.
const SectionShapeValues IPE300{30, 15, 0.71, 1.07, 0, 0, 0, 0, 0, 0};

struct Snapshot {
    double A, I1, I2, IT, ys, zs;
};

Snapshot Take()
{
    return {SV[SV_A], SV[SV_I1], SV[SV_I2], SV[SV_IT], SV[SV_YS], SV[SV_ZS]};
}

class SectionValuesTest : public ::testing::Test {
  protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(SectionValuesTest, Ipe300ByNameTakesTheTableValues)
{
    SectionDefinition d = By_Name("IPE300");
    ASSERT_GE(d.record_number, 1);
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_NEAR(SV[SV_A], 53.81, 1e-4);
    EXPECT_NEAR(SV[SV_I1], 8356, 1e-2);
    EXPECT_NEAR(SV[SV_W1MAX], 557.1, 1e-3);
    EXPECT_NEAR(SV[SV_YS], 0, 1e-6); // centred on the section
    EXPECT_NEAR(SV[SV_ZS], 0, 1e-6);
    EXPECT_EQ(Get_Section_Values_Buffer()->kind, 2);
    EXPECT_EQ(Get_Section_Values_Buffer()->row_count, 5);
}

TEST_F(SectionValuesTest, Ipe300ByNameAndByDimensionsGiveTheSameModel)
{
    GivenValuesOptions = 0; // the model's own values on both roads
    SectionDefinition named = By_Name("IPE300"), dims = By_Shape(0, IPE300);
    ASSERT_EQ(Calc_Section_Definition_Values(&named, 0.5, nullptr, 1), 1);
    const Snapshot a = Take();
    ASSERT_EQ(Calc_Section_Definition_Values(&dims, 0.5, nullptr, 1), 1);
    const Snapshot b = Take();
    EXPECT_NEAR(a.A, b.A, 1e-5);
    EXPECT_NEAR(a.I1, b.I1, 1e-2);
    EXPECT_NEAR(a.I2, b.I2, 1e-3);
    EXPECT_NEAR(a.IT, b.IT, 1e-4);
    // Centre-line model by hand: flanges at ±(h - t_f)/2 and the web between.
    const double h = 30, bf = 15, tw = 0.71, tf = 1.07, hw = h - tf;
    EXPECT_NEAR(b.A, 2 * bf * tf + tw * hw, 1e-3);
    EXPECT_NEAR(b.I1, 2 * bf * tf * hw * hw / 4 + tw * hw * hw * hw / 12, 0.5);
    // Both lie within the root fillets' share of the table's values.
    EXPECT_NEAR(b.A / 53.81, 1.0, 0.03);
    EXPECT_NEAR(b.I1 / 8356, 1.0, 0.05);
}

// A library profile turned by 90 degrees: the moduli taken from the library
// (entries 16 to 19: W at z_max, z_min, y_max, y_min) lie on the same sides
// and carry the same signs as those of the turned section's own model.
TEST_F(SectionValuesTest, TurnedLibraryProfilesKeepTheSidesOfTheirModuli)
{
    struct Moduli {
        double w[4];
    };
    auto turned = [](const char *name, int options) {
        const int kept = GivenValuesOptions;
        GivenValuesOptions = options;
        SectionDefinition d = By_Name(name);
        d.turned = 1;
        Moduli m{};
        EXPECT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1) << name;
        for (int i = 0; i < 4; ++i)
            m.w[i] = SV[SV_W1MAX + i];
        GivenValuesOptions = kept;
        return m;
    };
    const struct {
        const char *name;
        double w[4]; // by hand from the table's section values, cm³
        double tol;
    } cases[] = {
        // UPN 200: I_z 148 cm⁴, back of the web 2.01 cm from the centroid, b 75 mm;
        // I_y 1910 cm⁴ over h/2 = 10 cm.
        {"UPN200", {148 / 2.01, -148 / (7.5 - 2.01), 191.0, -191.0}, 0.5},
        // HE 200 A: doubly symmetric, W_z 133.6 and W_y 388.6 cm³.
        {"HE200A", {133.6, -133.6, 388.6, -388.6}, 0.1},
        // L 100 x 50 x 10: the library's moduli of the section (W_z 5.27 and
        // 7.48, W_y 33.09 and 23.11 cm³) on their sides after the turn.
        {"L100X50X10", {7.48, -5.27, 23.11, -33.09}, 0.01},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Moduli lib = turned(c.name, 0x1E);
        const Moduli model = turned(c.name, 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lib.w[i] > 0, i % 2 == 0) << "entry " << 16 + i << " " << lib.w[i];
            EXPECT_EQ(model.w[i] > 0, lib.w[i] > 0) << "entry " << 16 + i << " " << model.w[i];
            // The centre-line model reaches its sides at the plates' middle
            // and lacks the root fillets: within a third of the table's.
            EXPECT_NEAR(model.w[i] / lib.w[i], 1.0, 0.33) << "entry " << 16 + i << " " << lib.w[i] << " model "
                                                          << model.w[i];
            EXPECT_NEAR(lib.w[i], c.w[i], c.tol) << "entry " << 16 + i;
        }
        // The far side of each axis has the smaller modulus, in both.
        for (int i = 0; i < 4; i += 2) {
            if (std::fabs(std::fabs(lib.w[i]) - std::fabs(lib.w[i + 1])) > 0.01 * std::fabs(lib.w[i])) {
                EXPECT_EQ(std::fabs(lib.w[i]) > std::fabs(lib.w[i + 1]),
                          std::fabs(model.w[i]) > std::fabs(model.w[i + 1]))
                    << "entries " << 16 + i << ", " << 17 + i;
            }
        }

    }
}

TEST_F(SectionValuesTest, RepeatedRequestIsACacheHitUntilInvalidated)
{
    SectionDefinition d = By_Shape(0, IPE300);
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 1), 1);
    const double area = SV[SV_A];
    DWQB_Values.v[SV_A] = -1; // a recomputation would overwrite it
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_EQ(SV[SV_A], -1);
    EXPECT_EQ(Get_Section_Values_Buffer()->kind, 2); // only the mode changed
    // A placement of (0, 0, 0) is no placement: still the same key.
    const double none[3] = {0, 0, 0};
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, none, 1), 1);
    EXPECT_EQ(SV[SV_A], -1);
    Invalidate_Section_Values_Cache();
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 1), 1);
    EXPECT_DOUBLE_EQ(SV[SV_A], area);
}

TEST_F(SectionValuesTest, FreedModelOrOtherOptionsComputeTheSectionAgain)
{
    SectionDefinition d = By_Shape(0, IPE300);
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    const double area = SV[SV_A];
    // A model built in the solver in between (resetting it first) leaves no
    // stored section behind.
    Reset_DWQB_Model();
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_DOUBLE_EQ(SV[SV_A], area);
    EXPECT_GT(Get_Section_Values_Buffer()->row_count, 0);
    // Other driver options: computed anew, then kept under them.
    DWQB_Values.v[SV_A] = -1;
    const int options = GivenValuesOptions;
    GivenValuesOptions = options ^ 0x2;
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_DOUBLE_EQ(SV[SV_A], area);
    DWQB_Values.v[SV_A] = -1;
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_EQ(SV[SV_A], -1);
    GivenValuesOptions = options;
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2), 1);
    EXPECT_DOUBLE_EQ(SV[SV_A], area);
}

TEST_F(SectionValuesTest, FailedInputFailsAtOnceAndIsRetriedWhenItChanges)
{
    SectionDefinition bad = By_Shape(0, {30, 15, 0, 0, 0, 0, 0, 0, 0, 0}); // no thicknesses
    EXPECT_EQ(Calc_Section_Definition_Values(&bad, 0.5, nullptr, 1), 0);
    EXPECT_EQ(Get_Section_Values_Buffer()->kind, 0);
    SectionRequest rq{};
    SectionCheckDimensions dims{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    ASSERT_EQ(Make_Section_Request(&bad, &rq, &dims, 0.5, name), 1);
    EXPECT_EQ(Calc_Section_Values(nullptr, &rq, name, &dims, 1, nullptr, nullptr), 1);
    SectionDefinition good = By_Shape(0, IPE300);
    EXPECT_EQ(Calc_Section_Definition_Values(&good, 0.5, nullptr, 1), 1);
    // Mode 0 computes a valid section too: the same input is not a failure.
    Invalidate_Section_Values_Cache();
    ASSERT_EQ(Calc_Section_Definition_Values(&good, 0.5, nullptr, 0), 1);
    EXPECT_EQ(Calc_Section_Definition_Values(&good, 0.5, nullptr, 0), 1);
}

// A flat bar 1 cm x 20 cm: four stress points at the corners.
TEST_F(SectionValuesTest, BarStressesAreNOverAPlusMOverW)
{
    SectionDefinition d = By_Shape(10, {20, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 1), 1);
    const SectionValuesBuffer *b = Get_Section_Values_Buffer();
    EXPECT_EQ(b->kind, 5); // bars take mode 5 for mode 1
    ASSERT_EQ(b->point_count, 4);
    const double A = 20, W_y = 1 * 20 * 20 / 6.0, W_z = 20 * 1 * 1 / 6.0;
    EXPECT_DOUBLE_EQ(SV[SV_A], A);
    const double N = 10, M_y = 100, M_z = 5;
    ASSERT_EQ(Calc_Section_Stresses(N, 0, 0, 0, M_y, M_z, 0, 0), 0);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_MAX], N / A + M_y / W_y + M_z / W_z, 1e-5);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_MIN], N / A - M_y / W_y - M_z / W_z, 1e-5);
    // A bar of no or no finite thickness makes no section.
    for (double t : {0.0, -1.0, double(NAN)}) {
        SectionDefinition bad = By_Shape(10, {20, 0, t, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(Calc_Section_Definition_Values(&bad, 0.5, nullptr, 1), 0) << t;
    }
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 1), 1);
    // Shear of a rectangle: 1.5 V / A.
    ASSERT_EQ(Calc_Section_Stresses(0, 0, 40, 0, 0, 0, 0, 0), 0);
    EXPECT_NEAR(b->extremes[SECBUF_TAU_MAX], 1.5 * 40 / A, 1e-6);
}

// A doubly symmetric I-section in line mode: the face fibres of the flanges
// lie at h/2, so sigma = N/A ± M_y (h/2) / I_y.
TEST_F(SectionValuesTest, ISectionStressesAtTheFlangeFaces)
{
    GivenValuesOptions = 0;
    SectionDefinition d = By_Shape(0, IPE300);
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 1), 1);
    const SectionValuesBuffer *b = Get_Section_Values_Buffer();
    ASSERT_EQ(b->point_count, 5 * 33);
    const double A = SV[SV_A], I = SV[SV_I1], N = 50, M = 2000;
    ASSERT_EQ(Calc_Section_Stresses(N, 0, 0, 0, M, 0, 0, 0), 0);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_MAX], N / A + M * 15 / I, 1e-6);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_MIN], N / A - M * 15 / I, 1e-6);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_ABS], M * 15 / I + N / A, 1e-6);
    // The rows carry the line model's classes: outstands and the web.
    double ratio = 0, sa = 0, sb = 0;
    EXPECT_EQ(Get_Section_Values_Line_Row(2, &ratio, &sa, &sb), SECBUF_CLASS_INTERNAL);
    EXPECT_NEAR(ratio, (30 - 2 * 1.07 - 2 * 0.71) / 0.71, 1e-5);
    EXPECT_EQ(Get_Section_Values_Line_Row(0, &ratio, nullptr, nullptr), SECBUF_CLASS_OUTSTAND_A);
}

// In outline mode the points lie on the true outline: the flange faces at
// h/2, the area that of the plates without fillets.
TEST_F(SectionValuesTest, OutlineModeISectionByHand)
{
    DWQB_Force_Outline = 1;
    GivenValuesOptions = 0;
    SectionDefinition d = By_Shape(0, IPE300);
    ASSERT_EQ(Calc_Section_Definition_Values(&d, 0.5, nullptr, 1), 1);
    const double h = 30, bf = 15, tw = 0.71, tf = 1.07, hw = h - 2 * tf;
    const double A = 2 * bf * tf + tw * hw;
    const double I = 2 * (bf * tf * tf * tf / 12 + bf * tf * (h - tf) * (h - tf) / 4) + tw * hw * hw * hw / 12;
    EXPECT_NEAR(SV[SV_A], A, 1e-6);
    EXPECT_NEAR(SV[SV_I1], I, 1e-3); // dimensions pass as floats
    const SectionValuesBuffer *b = Get_Section_Values_Buffer();
    ASSERT_EQ(Calc_Section_Stresses(20, 0, 0, 0, 3000, 0, 0, 0), 0);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_MAX], 20 / A + 3000 * 15 / I, 1e-6);
    EXPECT_NEAR(b->extremes[SECBUF_SIGMA_MIN], 20 / A - 3000 * 15 / I, 1e-6);
    // Torsion of the open section: tau = T t / I_T at the faces of the flanges.
    ASSERT_EQ(Calc_Section_Stresses(0, 0, 0, 100, 0, 0, 0, 0), 0);
    EXPECT_NEAR(b->extremes[SECBUF_TAU_ABS], 100 * tf / SV[SV_IT], 1e-3 * 100 * tf / SV[SV_IT]);
}

TEST_F(SectionValuesTest, FlatBarRequestTakesTheClosedFormAndModeSix)
{
    SectionRequest rq{};
    rq.kind = 11;
    SectionCheckDimensions dims{};
    dims.k[0] = 20, dims.k[1] = 1;
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    ASSERT_EQ(Calc_Section_Values(nullptr, &rq, name, &dims, 2, nullptr, nullptr), 0);
    EXPECT_NEAR(SV[SV_IY], 1 * 8000 / 12.0, 1e-3);
    EXPECT_EQ(Get_Section_Values_Buffer()->kind, 6);
}

TEST_F(SectionValuesTest, GivenValuesSectionHasTwoPoints)
{
    SectionRequest rq{};
    rq.kind = -1;
    SectionCheckDimensions dims{};
    dims.k[0] = 0.005f, dims.k[1] = 8e-5f, dims.k[2] = 5e-4f, dims.k[3] = 6e-4f; // m², m⁴, m³
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    ASSERT_EQ(Calc_Section_Values(nullptr, &rq, name, &dims, 3, nullptr, nullptr), 0);
    const SectionValuesBuffer *b = Get_Section_Values_Buffer();
    ASSERT_EQ(b->point_count, 2);
    EXPECT_NEAR(SV[SV_A], 50, 1e-3);
    ASSERT_EQ(Calc_Section_Stresses(100, 0, 0, 0, 6000, 0, 0, 0), 0);
    EXPECT_NEAR(b->sigma[0], 100 / 50.0 + 6000 / 600.0, 1e-4);
    EXPECT_NEAR(b->sigma[1], 100 / 50.0 - 6000 / 500.0, 1e-4);
}

TEST(ShapeLineModel, ShapesByNameAndTheirRows)
{
    Reset_DWQB_Model();
    int flag = 0;
    float p[DWQB_KEY_PARAMS] = {10, 8, 1, 1};
    EXPECT_EQ(Build_Shape_Line_Model(0, "X", p, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(DWQB_Header.n_nodes, 0);
    EXPECT_EQ(DWQB_Model.node_head, nullptr);

    // An angle whose second thickness is below 0.01 takes the first for both legs.
    Reset_DWQB_Model();
    float angle[DWQB_KEY_PARAMS] = {10, 8, 1, 0.005f};
    ASSERT_EQ(Build_Shape_Line_Model(0, "L-Querschnitt", angle, &flag), 0);
    EXPECT_EQ(DWQB_Header.n_lines, 2);
    EXPECT_FLOAT_EQ(DWQB_Header.arrays.line_t[1], 1.0f);
    EXPECT_NEAR(Get_Section_Values_Buffer()->ct[0], (10 - 0.5 - 1) / 1.0, 1e-6);

    // A circular hollow section: node 1 on top, node 5 at the side.
    Reset_DWQB_Model();
    float tube[DWQB_KEY_PARAMS] = {10, 0, 1};
    ASSERT_EQ(Build_Shape_Line_Model(0, "R-Querschnitt", tube, &flag), 0);
    ASSERT_EQ(DWQB_Header.n_nodes, 16);
    const double rho = 4.5;
    const DwqbNode *n = DWQB_Model.node_head;
    EXPECT_DOUBLE_EQ(n->y, -5.0);
    EXPECT_DOUBLE_EQ(n->z, -(5 + rho));
    for (int i = 0; i < 4; ++i)
        n = n->next;
    EXPECT_DOUBLE_EQ(n->y, -(5 + rho));
    EXPECT_DOUBLE_EQ(n->z, -5 - 6.123233995736766e-17 * rho);
    EXPECT_EQ(Get_Section_Values_Buffer()->part_class[15], SECBUF_CLASS_CIRCULAR);

    // A Q23 with e = 0 puts its webs 0.001 inside the flange edges.
    Reset_DWQB_Model();
    float q23[DWQB_KEY_PARAMS] = {8, 1, 0, 2, 40, 1.5f, 1.6f, 30};
    ASSERT_EQ(Build_Shape_Line_Model(0, "Q23", q23, &flag), 0);
    EXPECT_EQ(DWQB_Header.n_nodes, 11);
    EXPECT_NEAR(DWQB_Header.arrays.node_y[1], 20 - 0.001, 1e-5); // node 2 at -u
}

TEST(ShapeLineModel, TheFirstLetterOfANameIsComparedAsWritten)
{
    // "IPE-frei" is an I-section of five lines; the same name in lower case
    // names no shape and leaves the model empty.
    struct Case {
        const char *name;
        int lines;
    } cases[] = {{"IPE-frei", 5}, {"ipe-frei", 0}, {"l-Querschnitt", 0}, {"u-Profil", 0}, {"r-Rohr", 0}};
    for (const Case &c : cases) {
        Reset_DWQB_Model();
        float p[DWQB_KEY_PARAMS] = {30, 15, 0.71f, 1.07f};
        int flag = 0;
        ASSERT_EQ(Build_Shape_Line_Model(0, c.name, p, &flag), 0);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(DWQB_Header.n_lines, c.lines) << c.name;
        EXPECT_EQ(DWQB_Model.node_head == nullptr, c.lines == 0) << c.name;
    }
}

// An outstand is free at the node that ends no other line: its class names
// that node (A or B); the other end is where the part is supported. The
// stem of a tee runs from the flange to its free tip.
TEST(ShapeLineModel, EveryOutstandIsFreeAtItsTip)
{
    const char *names[] = {"IPE-frei", "T-Querschnitt", "U-Profil", "L-Querschnitt", "Z-Profil"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        Reset_DWQB_Model();
        float p[DWQB_KEY_PARAMS] = {30, 15, 0.71f, 1.07f};
        int flag = 0;
        ASSERT_EQ(Build_Shape_Line_Model(0, name, p, &flag), 0);
        const DwqbExportArrays &a = DWQB_Header.arrays;
        const int n = DWQB_Header.n_lines;
        ASSERT_GT(n, 0);
        std::vector<int> ends(DWQB_Header.n_nodes, 0);
        for (int i = 0; i < n; ++i)
            ++ends[a.line_node_a[i]], ++ends[a.line_node_b[i]];
        int outstands = 0;
        for (int i = 0; i < n; ++i) {
            const int cls = Get_Section_Values_Buffer()->part_class[i];
            if (cls != SECBUF_CLASS_OUTSTAND_A && cls != SECBUF_CLASS_OUTSTAND_B)
                continue;
            ++outstands;
            const int free_node = cls == SECBUF_CLASS_OUTSTAND_A ? a.line_node_a[i] : a.line_node_b[i];
            const int held_node = cls == SECBUF_CLASS_OUTSTAND_A ? a.line_node_b[i] : a.line_node_a[i];
            EXPECT_EQ(ends[free_node], 1) << "line " << i + 1;
            EXPECT_GT(ends[held_node], 1) << "line " << i + 1;
        }
        EXPECT_GT(outstands, 0);
    }
}

TEST(ShapeLineModel, RootRadiusAboveOneHundredthEntersTheRatios)
{
    struct Case {
        float r;
        double s;
    } cases[] = {{0.0f, 0.71}, {0.01f, 0.71}, {1.5f, 1.5}};
    for (const Case &c : cases) {
        Reset_DWQB_Model();
        float p[DWQB_KEY_PARAMS] = {30, 15, 0.71f, 1.07f};
        p[25] = c.r;
        int flag = 0;
        ASSERT_EQ(Build_Shape_Line_Model(1, "IPE-not-in-library", p, &flag), 0);
        // The name has no class: the shape comes from the name, the radius
        // still counts for a library record number.
        EXPECT_NEAR(Get_Section_Values_Buffer()->ct[2], (30 - 2 * 1.07 - 2 * c.s) / 0.71, 1e-5) << c.r;
    }
}

// A store block of n nodes on a straight strip of n - 1 lines, 1 thick.
std::string Store_Block(int position, int nodes, const char *thickness = "1.0")
{
    std::string s = "\n#Q" + std::to_string(1000000 + position).substr(1) + "\n 1 0 /\n 'Streifen' /\n";
    s += " " + std::to_string(nodes) + "\n";
    for (int i = 1; i <= nodes; ++i)
        s.append(" ").append(std::to_string(i)).append(" ").append(std::to_string(i - 1)).append(".0 0.0\n");
    s += " " + std::to_string(nodes - 1) + "\n";
    for (int i = 1; i < nodes; ++i) {
        s.append(" ").append(std::to_string(i)).append(" ").append(std::to_string(i)).append(" ");
        s.append(std::to_string(i + 1)).append(" ").append(thickness).append("\n");
    }
    return s;
}

int Compute_Imported(const std::string &store_text, std::string *printed)
{
    FILE *store = testutil::Stream_Of(store_text);
    FILE *print = std::tmpfile();
    SectionRequest rq{};
    rq.kind = 99;
    char name[SECTION_REQUEST_NAME_SIZE] = "    #Q000001";
    const int rc = Calc_Section_Values(nullptr, &rq, name, nullptr, 1, store, print);
    std::fclose(store);
    *printed = testutil::Stream_Text(print);
    std::fclose(print);
    return rc;
}

TEST(ImportedSection, HundredNodesAreReadAndOneMoreRefused)
{
    std::string printed;
    ASSERT_EQ(Compute_Imported(Store_Block(1, 100), &printed), 0);
    EXPECT_NEAR(SV[SV_A], 99.0, 1e-9);
    EXPECT_STREQ(DWQB_Header.name, "Streifen");
    EXPECT_EQ(printed, "");
    EXPECT_EQ(Compute_Imported(Store_Block(1, 101), &printed), 99);
    EXPECT_EQ(printed, " Es sind zuviele Knoten im 7K-VANO-Profil vorhanden.\n");
    EXPECT_EQ(Get_Section_Values_Buffer()->kind, 0);
}

TEST(ImportedSection, KeyedByContentAndBadInputRefused)
{
    std::string printed;
    ASSERT_EQ(Compute_Imported(Store_Block(1, 11), &printed), 0);
    EXPECT_NEAR(SV[SV_A], 10.0, 1e-9);
    // Another section now stands at the same position: it is computed.
    ASSERT_EQ(Compute_Imported(Store_Block(2, 3) + Store_Block(1, 5), &printed), 0);
    EXPECT_NEAR(SV[SV_A], 4.0, 1e-9);
    struct Bad {
        std::string text;
        const char *message;
    } bad[] = {
        {Store_Block(1, 4, "-1.0"), " Wanddicke nicht positiv im 7K-VANO-Profil.\n"},
        {Store_Block(1, 4, "0"), " Wanddicke nicht positiv im 7K-VANO-Profil.\n"},
        {Store_Block(1, 4, "nan"), " Ungültige Zahl im 7K-VANO-Profil.\n"},
        {"\n#Q000001\n 1 0\n '" + std::string(120, 'x') + "'\n 0\n 0\n", " Zeile zu lang im 7K-VANO-Profil.\n"},
        {"\n#Q000002\n 1 0\n 'x'\n", ""}, // no block of this section
    };
    for (const Bad &b : bad) {
        EXPECT_EQ(Compute_Imported(b.text, &printed), 99) << b.text.substr(0, 40);
        EXPECT_EQ(printed, b.message);
    }
}

// An imported I-section gets its part classes from the plate strips.
TEST(ImportedSection, PartClassesFromThePlateStrips)
{
    const std::string store = "\n#Q000001\n 1 0 /\n 'I' /\n 6\n"
                              " 1 0 0\n 2 -7.5 0\n 3 -15 0\n 4 0 20\n 5 -7.5 20\n 6 -15 20\n"
                              " 5\n 1 1 2 1.0\n 2 3 2 1.0\n 3 2 5 0.5\n 4 4 5 1.0\n 5 6 5 1.0\n";
    std::string printed;
    ASSERT_EQ(Compute_Imported(store, &printed), 0);
    EXPECT_NEAR(SV[SV_A], 4 * 7.5 + 10, 1e-9);
    const SectionValuesBuffer *b = Get_Section_Values_Buffer();
    ASSERT_EQ(b->row_count, 5);
    EXPECT_EQ(b->part_class[2], SECBUF_CLASS_INTERNAL);
    for (int row : {0, 1, 3, 4}) {
        EXPECT_TRUE(b->part_class[row] == SECBUF_CLASS_OUTSTAND_A || b->part_class[row] == SECBUF_CLASS_OUTSTAND_B)
            << row;
        EXPECT_GT(b->ct[row], 0) << row;
    }
    EXPECT_GT(b->ct[2], 30); // about 20 / 0.5
}

TEST(SectionForces, ModesRotationsAndTransfers)
{
    double f[8] = {1, 3, -4, -2, 3, 4, 5, 6};
    ASSERT_EQ(Rotate_Section_Forces(f, 0.3, 7), 1);
    EXPECT_DOUBLE_EQ(f[1], 0);
    EXPECT_DOUBLE_EQ(f[2], 5);
    EXPECT_DOUBLE_EQ(f[3], 2);
    EXPECT_DOUBLE_EQ(f[4], 5);
    EXPECT_DOUBLE_EQ(f[5], 0);
    EXPECT_DOUBLE_EQ(f[6], 5); // T_w and B stay
    double g[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    (void)Rotate_Section_Forces(g, 0.3, 0);
    for (double x : g)
        EXPECT_EQ(x, 0);
    // Transfer and back is the identity.
    double h[8] = {10, 2, 3, 4, 5, 6, 7, 8}, k[8];
    std::memcpy(k, h, sizeof h);
    Transfer_Section_Forces(1, 2, 0.5, 0.4, 3, -1, 2.5, 4, k);
    EXPECT_NE(k[5], h[5]);
    Transfer_Section_Forces_Back(1, 2, 0.5, 0.4, 3, -1, 2.5, 4, k);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(k[i], h[i], 1e-12) << i;
    // Moment about the centroid: M_y - N dz_S.
    double m[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    Transfer_Section_Forces(0, 0, 0, 0, 0, 2, 0, 0, m);
    EXPECT_DOUBLE_EQ(m[4], -20);
}

// Every point and flow slot of the buffer is 0 (cos alpha 1) after a clear,
// also behind a larger section computed before a smaller one.
TEST_F(SectionValuesTest, ClearLeavesNoValueOfAnEarlierSection)
{
    SectionValuesBuffer *b = Get_Section_Values_Buffer();
    auto all_clear = [b] {
        for (const double *a : {b->y, b->z, b->omega, b->t, b->c_n, b->c_my, b->c_mz, b->c_b, b->c_vy, b->c_vz,
                                b->c_tt, b->c_tw, b->sigma, b->tau, b->sigma_v})
            for (int p = 0; p < SECBUF_MAX_POINTS; ++p)
                if (a[p] != 0.0)
                    return false;
        for (const double *a : {b->q_y, b->q_z, b->q_w})
            for (int q = 0; q < SECBUF_MAX_FLOWS; ++q)
                if (a[q] != 0.0)
                    return false;
        for (int i = 0; i < SECBUF_MAX_ROWS; ++i)
            if (b->ct[i] != 0.0 || b->circulatory[i] != 0.0 || b->omega_a[i] != 0.0 || b->omega_b[i] != 0.0)
                return false;
        return b->cos_alpha == 1.0 && b->sin_alpha == 0.0 && b->alpha == 0.0 && b->point_count == 0;
    };
    // An I-beam by name (with its root fillets) has more rows than a tee.
    SectionDefinition larger = By_Name("IPE300"), smaller = By_Shape(3, {30, 15, 0.71, 1.07, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(Calc_Section_Definition_Values(&larger, 0.5, nullptr, 2), 1);
    const int large = b->point_count;
    ASSERT_EQ(Calc_Section_Stresses(10, 1, 2, 0.5, 3, 4, 0, 0), 0);
    ASSERT_EQ(Calc_Section_Definition_Values(&smaller, 0.5, nullptr, 2), 1);
    ASSERT_LT(b->point_count, large);
    ASSERT_GT(b->point_count, 0);
    for (int p = b->point_count; p < large; ++p)
        ASSERT_EQ(b->c_n[p], 0.0) << p;
    ASSERT_EQ(Clear_Section_Values_Buffer(), 0);
    EXPECT_TRUE(all_clear());
    // Slots written by hand below the count set with them are cleared too.
    b->point_count = 40;
    b->sigma[39] = b->c_tw[39] = b->q_w[12] = 7;
    ASSERT_EQ(Clear_Section_Values_Buffer(), 0);
    EXPECT_TRUE(all_clear());
}

TEST(SectionBuffer, EmptyBufferRowsAndTies)
{
    SectionValuesBuffer *b = Get_Section_Values_Buffer();
    ASSERT_EQ(Clear_Section_Values_Buffer(), 0);
    EXPECT_EQ(b->cos_alpha, 1);
    EXPECT_EQ(Calc_Section_Stresses(1, 2, 3, 4, 5, 6, 7, 8), 0);
    for (double e : b->extremes)
        EXPECT_EQ(e, 0);
    b->kind = 1, b->row_count = 1, b->point_count = 33;
    b->part_class[0] = SECBUF_CLASS_INTERNAL, b->ct[0] = 0.4;
    b->end_points[0][0] = 0, b->end_points[0][1] = 30;
    b->c_n[0] = b->c_n[30] = 1; // two points with equal sigma: the first keeps it
    ASSERT_EQ(Calc_Section_Stresses(-2, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(b->extremes[SECBUF_SIGMA_MIN], -2);
    EXPECT_EQ(b->extreme_points[SECBUF_SIGMA_MIN], 0);
    double ratio, sa, sb;
    EXPECT_EQ(Get_Section_Values_Line_Row(0, &ratio, &sa, &sb), SECBUF_CLASS_INTERNAL);
    EXPECT_EQ(ratio, 1);
    EXPECT_EQ(sa, -20); // kN/cm² to N/mm²
    EXPECT_EQ(sb, -20);
    EXPECT_EQ(Get_Section_Values_Line_Row(1, &ratio, &sa, &sb), SECBUF_CLASS_NONE);
    EXPECT_EQ(ratio, 0);
    EXPECT_EQ(sa, 0);
}

} // namespace

} } // namespace secvals_test
