// The results driver of the thin-walled solver: its error codes, the section
// values of a rectangle, a rolled I, a box, a tube and a channel in both
// modes against their closed forms, the given values the settings keep, the
// plastic axes and moduli, the plate strips and the section summary.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqbplas.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbstrp.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbres_test { namespace {

using namespace dwqbfix;

namespace {

const double *sv = DWQB_Values.v;

enum Mode { LINE = 0, OUTLINE = 1 };

void set_mode(Mode m)
{
    DWQB_Force_Outline = m == OUTLINE;
}

// Runs the driver in a mode on the model just built (the reset cleared the
// settings, so the mode is forced from outside).
int calc(Mode m, int settings = 0)
{
    set_mode(m);
    DWQB_Header.settings |= settings;
    return Calc_DWQB_Results();
}

double rel(double a, double b)
{
    return std::fabs(a - b) / std::fmax(std::fabs(b), 1e-12);
}

// ---- Errors ----------------------------------------------------------------

TEST(DwqbResults, ErrorCodesLeaveTheGivenValuesInPlace)
{
    struct Case {
        const char *name;
        void (*build)(void);
        Mode mode;
        int code;
    };
    const Case cases[] = {
        {"empty model", [] { Reset_DWQB_Model(); }, OUTLINE, 1},
        {"nodes without lines", [] { Reset_DWQB_Model(); Add_DWQB_Node(1, 0, 0); Add_DWQB_Node(2, 1, 0); },
         LINE, 1},
        {"zero length",
         [] { dwqbfix::build_line(2, 3, 2, 3, 0.5); },
         OUTLINE, 2},
        {"mean thickness 0",
         [] {
             DwqbLineGeometry g = geometry(1.0);
             g.t_b = -1.0;
             dwqbfix::build_line(0, 0, 0, 5, g);
         },
         LINE, 3},
        {"NaN thickness",
         [] { dwqbfix::build_line(0, 0, 0, 5, std::nan("")); },
         OUTLINE, 3},
        {"infinite thickness",
         [] { dwqbfix::build_line(0, 0, 0, 5, INFINITY); },
         LINE, 3},
        {"coordinate not finite",
         [] { dwqbfix::build_line(0, 0, std::nan(""), 5, 1.0); },
         LINE, 15},
        {"fillet radius not finite",
         [] {
             DwqbLineGeometry g = geometry(1.0);
             g.radius[DWQB_RAD_B_NEG] = INFINITY;
             dwqbfix::build_line(0, 0, 0, 5, g);
         },
         OUTLINE, 15},
        {"missing node",
         [] {
             Reset_DWQB_Model();
             Add_DWQB_Line_Const_Thickness(1, 1, 2, 1.0); // before its nodes
             Add_DWQB_Node(1, 0, 0);
             Add_DWQB_Node(2, 0, 5);
         },
         OUTLINE, 6},
        {"node left unconnected",
         [] {
             Reset_DWQB_Model();
             Add_DWQB_Node(1, 0, 0);
             Add_DWQB_Node(2, 0, 5);
             Add_DWQB_Node(3, 5, 5);
             Add_DWQB_Node(4, 9, 9);
             Add_DWQB_Line_Const_Thickness(1, 1, 2, 1.0);
             Add_DWQB_Line_Const_Thickness(2, 2, 3, 1.0);
         },
         LINE, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        DWQB_Values.v[SV_A] = 12.5;
        DWQB_Values.v[SV_IT] = 3.0;
        EXPECT_EQ(calc(c.mode), c.code);
        EXPECT_EQ(DWQB_Error, c.code);
        EXPECT_EQ(sv[SV_A], 12.5);
        EXPECT_EQ(sv[SV_IT], 3.0);
        // A model with an error is never calculated again.
        EXPECT_EQ(Update_DWQB_Results(), c.code);
    }
}

TEST(DwqbResults, OverlappingCrossingAndNegligibleLinesAreRefused)
{
    struct Line {
        double ya, za, yb, zb, t;
    };
    struct Case {
        const char *name;
        std::vector<Line> lines;
        int code;
    };
    const Case cases[] = {
        {"collinear lines overlapping by half", {{0, 0, 10, 0, 1}, {5, 0, 15, 0, 1}}, DWQB_ERR_OVERLAP},
        {"one line folded back over the other from a common node",
         {{0, 0, 10, 0, 1}, {0, 0, 5, 0, 1}},
         DWQB_ERR_OVERLAP},
        {"diagonals crossing without a node", {{0, 0, 10, 10, 1}, {0, 10, 10, 0, 1}}, DWQB_ERR_OVERLAP},
        {"a web ending on a flange without a node", {{-5, 0, 5, 0, 1}, {0, 0, 0, 10, 1}}, DWQB_ERR_OVERLAP},
        {"a line of length 1e-9", {{0, 0, 10, 0, 1}, {10, 0, 10 + 1e-9, 0, 1}}, DWQB_ERR_ZERO_LENGTH},
        {"a thickness of 1e-12", {{0, 0, 0, 10, 1e-12}}, DWQB_ERR_THICKNESS},
        {"an angle: lines meeting at their common node", {{0, 0, 10, 0, 1}, {0, 0, 0, 10, 1}}, 0},
        {"a tee: three lines at one node", {{-5, 0, 0, 0, 1}, {0, 0, 5, 0, 1}, {0, 0, 0, 10, 1}}, 0},
    };
    for (Mode m : {LINE, OUTLINE}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (m == LINE ? ", line mode" : ", outline mode"));
            Reset_DWQB_Model();
            int id = 1;
            // Ends at one place share one node.
            auto node = [&](double y, double z) {
                for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next)
                    if (n->y == y && n->z == z)
                        return n->id;
                Add_DWQB_Node(id, y, z);
                return id++;
            };
            for (std::size_t i = 0; i < c.lines.size(); i++) {
                const Line &l = c.lines[i];
                const int a = node(l.ya, l.za), b = node(l.yb, l.zb);
                Add_DWQB_Line_Const_Thickness((int)i + 1, a, b, l.t);
            }
            EXPECT_EQ(calc(m), c.code);
            EXPECT_EQ(DWQB_Error, c.code);
        }
    }
}

TEST(DwqbResults, ARefusedModelLeavesNoValuesOfTheSectionBefore)
{
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line mode" : "outline mode");
        dwqbfix::build_line(0, 0, 0, 10, 1.0);
        ASSERT_EQ(calc(m), 0);
        ASSERT_NEAR(sv[SV_A], 10.0, 1e-9);
        // The next model is built without a reset of the values: refused, it
        // must not leave the plate's values to be read as its own.
        Free_DWQB_Model();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Add_DWQB_Node(3, 5, 0);
        Add_DWQB_Node(4, 15, 0);
        Add_DWQB_Line_Const_Thickness(1, 1, 2, 1.0);
        Add_DWQB_Line_Const_Thickness(2, 3, 4, 1.0);
        EXPECT_EQ(calc(m), DWQB_ERR_OVERLAP);
        for (int k = 0; k < SV_COUNT; k++)
            EXPECT_EQ(sv[k], 0.0) << "value " << k;
        EXPECT_EQ(DWQB_Values_Computed, 0);
    }
}

TEST(DwqbResults, NoMemoryNeverPassesForAResult)
{
    // Every allocation of the calculation fails in turn (the buffers are
    // released before each run, so the calculation has to grow them again):
    // the driver either computes the true values or returns an error.
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        build_box(20, 30, 1);
        ASSERT_EQ(calc(m), 0);
        const SectionValues good = DWQB_Values;
        int failures = 0;
        for (int n = 0; n < 40; n++) {
            SCOPED_TRACE(n);
            Reset_DWQB_State();
            build_box(20, 30, 1);
            DWQB_Values.v[SV_A] = 12.5;
            set_mode(m);
            Vyr_Set_Alloc_Failure(n);
            const int rc = Calc_DWQB_Results();
            Vyr_Set_Alloc_Failure(-1);
            if (rc == 0) {
                for (int k = 0; k < SV_COUNT; k++)
                    EXPECT_NEAR(sv[k], good.v[k], 1e-9 * (1 + std::fabs(good.v[k]))) << k;
            } else {
                failures++;
                EXPECT_EQ(rc, DWQB_Error);
            }
        }
        EXPECT_GT(failures, 0);
    }
}

TEST(DwqbResults, TinyPrincipalMomentMarksTheValuesButPasses)
{
    // A flat plate in line mode has no second moment about its own line.
    dwqbfix::build_line(0, 0, 12, 0, 0.8);
    EXPECT_EQ(calc(LINE), 0);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_PRINCIPAL);
    EXPECT_NEAR(sv[SV_IZ], 0.8 * 12 * 12 * 12 / 12, 1e-9);
    EXPECT_EQ(Calc_DWQB_Results(), DWQB_ERR_PRINCIPAL); // not calculated again
}

TEST(DwqbResults, UpdateInvalidatesTheSectionValuesCache)
{
    DwqbInputKey *key = Get_DWQB_Stored_Input();
    key->kind = 5;
    build_box(20, 30, 1);
    EXPECT_EQ(Update_DWQB_Results(), 0);
    EXPECT_EQ(Get_DWQB_Stored_Input()->kind, DWQB_KEY_INVALID);
}

// ---- Closed forms ------------------------------------------------------------

// A plate strip b x h standing along z (one line of thickness b).
void build_plate(double b, double h)
{
    dwqbfix::build_line(0, 0, 0, h, b);
}

TEST(DwqbResults, PlateValuesInBothModes)
{
    const double b = 1.0, h = 20.0;
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        build_plate(b, h);
        // Face fibres give the line mode the strip's own bending about z.
        ASSERT_EQ(calc(m, 0x1), 0);
        EXPECT_NEAR(sv[SV_A], b * h, 1e-9);
        EXPECT_NEAR(sv[SV_YS], 0.0, 1e-9);
        EXPECT_NEAR(sv[SV_ZS], h / 2, 1e-9);
        EXPECT_NEAR(sv[SV_AZS], b * h * h / 2, 1e-9);
        EXPECT_NEAR(sv[SV_IY], b * h * h * h / 12, 1e-6);
        EXPECT_NEAR(sv[SV_IZ], h * b * b * b / 12, 1e-6);
        EXPECT_NEAR(sv[SV_IY0], b * h * h * h / 3, 1e-6);
        EXPECT_NEAR(sv[SV_IYZ], 0.0, 1e-9);
        EXPECT_EQ(sv[SV_ALPHA], 0.0);
        EXPECT_NEAR(sv[SV_I1], sv[SV_IY], 1e-9);
        EXPECT_NEAR(sv[SV_W1MAX], b * h * h / 6, 1e-6);
        EXPECT_NEAR(sv[SV_W1MIN], -b * h * h / 6, 1e-6);
        EXPECT_NEAR(sv[SV_W2MAX], h * b * b / 6, 1e-6);
        EXPECT_NEAR(sv[SV_IT], h * b * b * b / 3, 1e-6);
        EXPECT_NEAR(sv[SV_KAPPA_Z], 1.2, 1e-3); // 6/5 of a rectangle
        EXPECT_NEAR(sv[SV_PL31], h / 2, 1e-3);
        EXPECT_NEAR(sv[SV_PL34], b * h * h / 4, 1e-6 * b * h * h);
        EXPECT_NEAR(sv[SV_YMIN], -b / 2, 1e-9);
        EXPECT_NEAR(sv[SV_ZMAX], h, 1e-9);
        EXPECT_NEAR(sv[SV_TMAX], b, 1e-12);
        EXPECT_EQ(DWQB_Header.n_cells, 0);
    }
}

struct ISection {
    double h, b, tw, tf;
};

TEST(DwqbResults, RolledIInBothModes)
{
    const ISection s = {30.0, 15.0, 0.71, 1.07};
    const double hm = s.h - s.tf; // between the flange centre lines
    // Closed forms of the plates (outline) and of the centre lines (line).
    const double A_plates = 2 * s.b * s.tf + (s.h - 2 * s.tf) * s.tw;
    const double Iy_plates = (s.b * std::pow(s.h, 3) - (s.b - s.tw) * std::pow(s.h - 2 * s.tf, 3)) / 12;
    const double Iz_plates = (2 * s.tf * std::pow(s.b, 3) + (s.h - 2 * s.tf) * std::pow(s.tw, 3)) / 12;
    const double A_lines = 2 * s.b * s.tf + hm * s.tw;
    const double Iy_lines = s.tw * hm * hm * hm / 12 + 2 * s.b * s.tf * hm * hm / 4;
    const double Iz_lines = s.tf * std::pow(s.b, 3) / 6;
    const double IT = (2 * s.b * std::pow(s.tf, 3) + hm * std::pow(s.tw, 3)) / 3;
    const double Iw = s.tf * std::pow(s.b, 3) * hm * hm / 24;
    // Plastic moduli: the web between the flanges' faces (outline) or
    // between their centre lines (line), the web's own width only with the
    // outline.
    const double Wply_plates = s.b * s.tf * hm + s.tw * (s.h - 2 * s.tf) * (s.h - 2 * s.tf) / 4;
    const double Wplz_plates = s.tf * s.b * s.b / 2 + (s.h - 2 * s.tf) * s.tw * s.tw / 4;
    const double Wply_lines = s.b * s.tf * hm + s.tw * hm * hm / 4;
    const double Wplz_lines = s.tf * s.b * s.b / 2;
    double Iy_mode[2];
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        build_i(s.h, s.b, s.tw, s.tf, 0.0);
        ASSERT_EQ(calc(m), 0);
        EXPECT_NEAR(sv[SV_A], m == LINE ? A_lines : A_plates, 1e-9);
        EXPECT_NEAR(sv[SV_YS], 0.0, 1e-9);
        EXPECT_NEAR(sv[SV_ZS], s.h / 2, 1e-9);
        EXPECT_NEAR(sv[SV_IY], m == LINE ? Iy_lines : Iy_plates, 1e-6);
        EXPECT_NEAR(sv[SV_IZ], m == LINE ? Iz_lines : Iz_plates, 1e-6);
        EXPECT_NEAR(sv[SV_IYZ], 0.0, 1e-6);
        EXPECT_NEAR(sv[SV_IP], sv[SV_IY] + sv[SV_IZ], 1e-6);
        EXPECT_NEAR(sv[SV_W1MAX], m == LINE ? Iy_lines / (hm / 2) : Iy_plates / (s.h / 2), 1e-6);
        EXPECT_NEAR(sv[SV_IT], IT, 1e-6 * IT);
        EXPECT_LT(rel(sv[SV_IW], Iw), m == LINE ? 1e-9 : 2e-2);
        EXPECT_NEAR(sv[SV_YM], 0.0, 1e-6);
        EXPECT_NEAR(sv[SV_ZM], s.h / 2, 1e-6);
        EXPECT_NEAR(sv[SV_OMEGA_MIN], -sv[SV_OMEGA_MAX], 1e-6);
        EXPECT_NEAR(sv[SV_OMEGA_MAX], s.b * hm / 4, 1e-6 * s.b * hm);
        EXPECT_NEAR(sv[SV_IP_A], sv[SV_IP] / sv[SV_A], 1e-9);
        EXPECT_NEAR(sv[SV_PL30], 0.0, 1e-3);
        EXPECT_NEAR(sv[SV_PL31], s.h / 2, 1e-3);
        const double Wply = m == LINE ? Wply_lines : Wply_plates, Wplz = m == LINE ? Wplz_lines : Wplz_plates;
        EXPECT_NEAR(sv[SV_PL34], Wply, (m == LINE ? 1e-4 : 1e-9) * Wply);
        EXPECT_NEAR(sv[SV_PL35], Wplz, (m == LINE ? 1e-4 : 1e-9) * Wplz);
        EXPECT_EQ(DWQB_Header.n_cells, 0);
        Iy_mode[m] = sv[SV_IY];
    }
    // Thin walls: the two modes differ by the corner overlaps only.
    EXPECT_LT(rel(Iy_mode[LINE], Iy_mode[OUTLINE]), 0.02);
}

TEST(DwqbResults, ThinWalledModesAgree)
{
    // Walls of under a fiftieth of the depth: the outline and the centre
    // lines give the same section within about 1 %.
    const int keys[] = {SV_A, SV_IY, SV_IZ, SV_IT, SV_IW, SV_ZM, SV_PL34, SV_PL35, SV_KAPPA_Z};
    for (int shape = 0; shape < 2; shape++) {
        SCOPED_TRACE(shape ? "box" : "I");
        double v[2][SV_COUNT];
        for (Mode m : {LINE, OUTLINE}) {
            if (shape)
                build_box(25, 40, 0.8);
            else
                build_i(40, 20, 0.5, 0.6, 0.0);
            ASSERT_EQ(calc(m, 0x1), 0);
            std::copy(sv, sv + SV_COUNT, v[m]);
        }
        for (int k : keys) {
            // About the web's axis the outline adds the web's own width,
            // which the centre lines leave out: (h - 2 t_f) t_w²/4 against
            // t_f b²/2, 2 % of the I's modulus.
            const double tol = !shape && k == SV_PL35 ? 0.021 : 0.012;
            EXPECT_LT(rel(v[LINE][k], v[OUTLINE][k]), tol) << k;
        }
        if (!shape) {
            const double w_lines = 0.6 * 20 * 20 / 2, w_plates = w_lines + (40 - 1.2) * 0.5 * 0.5 / 4;
            EXPECT_NEAR(v[LINE][SV_PL35], w_lines, 1e-4 * w_lines);
            EXPECT_NEAR(v[OUTLINE][SV_PL35], w_plates, 1e-9 * w_plates);
        }
    }
}

TEST(DwqbResults, BoxInBothModes)
{
    const double b = 20, h = 30, t = 1; // centre-line dimensions
    const double It_closed = 2 * b * b * h * h * t / (b + h), It_open = 2 * (b + h) * t * t * t / 3;
    const double Iw = b * b * h * h * t / 24 * (b - h) * (b - h) / (b + h);
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        build_box(b, h, t);
        ASSERT_EQ(calc(m), 0);
        EXPECT_NEAR(sv[SV_A], 2 * (b + h) * t, 1e-9);
        EXPECT_NEAR(sv[SV_YS], b / 2, 1e-9);
        EXPECT_NEAR(sv[SV_ZS], h / 2, 1e-9);
        const double Iy = m == LINE ? t * h * h * h / 6 + b * t * h * h / 2
                                    : ((b + t) * std::pow(h + t, 3) - (b - t) * std::pow(h - t, 3)) / 12;
        const double Iz = m == LINE ? t * b * b * b / 6 + h * t * b * b / 2
                                    : ((h + t) * std::pow(b + t, 3) - (h - t) * std::pow(b - t, 3)) / 12;
        EXPECT_NEAR(sv[SV_IY], Iy, 1e-6);
        EXPECT_NEAR(sv[SV_IZ], Iz, 1e-6);
        EXPECT_NEAR(sv[SV_IT], It_closed + It_open, 1e-3);
        EXPECT_LT(rel(sv[SV_IW], Iw), 0.01);
        EXPECT_NEAR(sv[SV_YM], b / 2, 1e-6);
        EXPECT_NEAR(sv[SV_ZM], h / 2, 1e-6);
        // Plastic moduli: of the centre lines, or of the hollow rectangle
        // (b + t) x (h + t) less (b - t) x (h - t).
        const double Wply =
            m == LINE ? t * h * h / 2 + b * t * h : ((b + t) * (h + t) * (h + t) - (b - t) * (h - t) * (h - t)) / 4;
        const double Wplz =
            m == LINE ? t * b * b / 2 + h * t * b : ((h + t) * (b + t) * (b + t) - (h - t) * (b - t) * (b - t)) / 4;
        EXPECT_NEAR(sv[SV_PL34], Wply, 1e-3);
        EXPECT_NEAR(sv[SV_PL35], Wplz, 1e-3);
        EXPECT_EQ(DWQB_Header.n_cells, 1);
    }
}

TEST(DwqbResults, ThinTubeFromArcsInOutlineMode)
{
    const double R = 10, t = 0.5;
    build_tube(R, t, 5, 7);
    ASSERT_EQ(calc(OUTLINE), 0);
    // The outline follows each quarter arc as a polyline of ten pieces,
    // which loses about 0.4 % of the area and 0.8 % of the second moment.
    const double ro = R + t / 2, ri = R - t / 2;
    const double A = PI * (ro * ro - ri * ri), I = PI / 4 * (std::pow(ro, 4) - std::pow(ri, 4));
    EXPECT_NEAR(sv[SV_A], A, 5e-3 * A);
    EXPECT_NEAR(sv[SV_YS], 5, 1e-6);
    EXPECT_NEAR(sv[SV_ZS], 7, 1e-6);
    EXPECT_NEAR(sv[SV_IY], I, 1e-2 * I);
    EXPECT_NEAR(sv[SV_IZ], sv[SV_IY], 1e-6);
    EXPECT_NEAR(sv[SV_W1MAX], I / ro, 1e-2 * I / ro);
    EXPECT_NEAR(sv[SV_IT], 2 * PI * R * R * R * t, 5e-3 * 2 * PI * R * R * R * t);
    EXPECT_NEAR(sv[SV_IW], 0.0, 1e-6);
    EXPECT_NEAR(sv[SV_YM], 5, 1e-6);
    EXPECT_NEAR(sv[SV_ZM], 7, 1e-6);
    // The plastic modulus follows the arcs, not their chords.
    EXPECT_NEAR(sv[SV_PL34], 4 * R * R * t, 5e-3 * 4 * R * R * t);
    EXPECT_NEAR(sv[SV_PL35], 4 * R * R * t, 5e-3 * 4 * R * R * t);
    EXPECT_EQ(DWQB_Header.n_cells, 1);
}

TEST(DwqbResults, ThinTubeFromChordsInLineMode)
{
    const double R = 10, t = 0.2;
    const int n = 64;
    Reset_DWQB_Model();
    for (int i = 0; i < n; i++)
        Add_DWQB_Node(i + 1, R * std::cos(2 * PI * i / n), R * std::sin(2 * PI * i / n));
    for (int i = 0; i < n; i++)
        Add_DWQB_Line_Const_Thickness(i + 1, i + 1, (i + 1) % n + 1, t);
    ASSERT_EQ(calc(LINE), 0);
    const double A = 2 * PI * R * t, I = PI * R * R * R * t, IT = 2 * PI * R * R * R * t;
    EXPECT_NEAR(sv[SV_A], A, 2e-3 * A);
    EXPECT_NEAR(sv[SV_IY], I, 3e-3 * I);
    EXPECT_NEAR(sv[SV_IT], IT, 5e-3 * IT);
    EXPECT_NEAR(sv[SV_IW], 0.0, 1e-6);
    EXPECT_NEAR(sv[SV_YM], 0.0, 1e-6);
    EXPECT_NEAR(sv[SV_PL34], 4 * R * R * t, 5e-3 * 4 * R * R * t);
    EXPECT_NEAR(sv[SV_KAPPA_Z], 2.0, 1e-2); // a thin tube carries shear with A/2
    EXPECT_EQ(DWQB_Header.n_cells, 1);
}

TEST(DwqbResults, LineModeFlowsAndCentroidSnap)
{
    // Open I: the flange flows start at 0 at the free ends and the web flow
    // carries the unit shear force; the flows of both flange halves meet the
    // web's at the junction.
    const double h = 30, b = 15, tw = 0.71, tf = 1.07;
    build_i(h, b, tw, tf, 0.0);
    ASSERT_EQ(calc(LINE), 0);
    const DwqbLine *l1 = Find_DWQB_Line(1), *l2 = Find_DWQB_Line(2), *web = Find_DWQB_Line(5);
    EXPECT_EQ(l1->samples[DWQB_LS_QZ][0], 0.0);
    EXPECT_EQ(l2->samples[DWQB_LS_QZ][10], 0.0);
    double V = 0.0;
    for (int k = 0; k <= 10; k++)
        V += (k == 0 || k == 10 ? 1 : k % 2 ? 4 : 2) * web->samples[DWQB_LS_QZ][k];
    EXPECT_NEAR(std::fabs(V * web->length / 30), 1.0, 1e-9);
    EXPECT_NEAR(web->samples[DWQB_LS_QZ][0], l1->samples[DWQB_LS_QZ][10] - l2->samples[DWQB_LS_QZ][0], 1e-12);
    // q_z = S_y / I_y: the largest flow at the neutral axis.
    const double hm = h - tf, Iy = sv[SV_IY];
    EXPECT_NEAR(std::fabs(web->samples[DWQB_LS_QZ][5]), (b * tf * hm / 2 + tw * hm * hm / 8) / Iy, 1e-12);

    // A centroid 1e-12 off the axis is put on it.
    dwqbfix::build_line(1e-12, 0, 1e-12, 10, 1.0);
    ASSERT_EQ(calc(LINE), 0);
    EXPECT_EQ(sv[SV_YS], 0.0);
    EXPECT_EQ(sv[SV_AYS], 0.0);
    EXPECT_EQ(sv[SV_ZS], 5.0);
}

TEST(DwqbResults, ChannelShearCentreLiesBehindTheWeb)
{
    const double h = 20, b = 8, tw = 0.6, tf = 0.9;
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        build_channel(h, b, tw, tf);
        ASSERT_EQ(calc(m), 0);
        EXPECT_NEAR(sv[SV_YM], -e, (m == LINE ? 1e-9 : 2e-2) * e);
        EXPECT_NEAR(sv[SV_ZM], h / 2, 1e-6);
        // The horizontal plastic axis halves the area at mid-height; the
        // vertical one lies in the flanges.
        EXPECT_NEAR(sv[SV_PL31], h / 2, 1e-3);
        EXPECT_GT(sv[SV_PL30], 0.0);
    }
}

TEST(DwqbResults, TwoCellBoxClosesBothCells)
{
    // Two cells of 20 x 25 sharing a middle web; Bredt's two-cell torsion
    // constant by hand: cells of equal size and walls give ψ = 2A/(∮ds/t - web).
    const double a = 20, h = 25, t = 1;
    Reset_DWQB_Model();
    const double pts[6][2] = {{0, 0}, {a, 0}, {2 * a, 0}, {2 * a, h}, {a, h}, {0, h}};
    for (int i = 0; i < 6; i++)
        Add_DWQB_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Add_DWQB_Line_Const_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, t);
    Add_DWQB_Line_Const_Thickness(7, 2, 5, t);
    const double Ac = a * h, loop = 2 * (a + h) / t, web = h / t;
    const double psi = 2 * Ac / (loop - web);
    const double IT = 2 * (2 * Ac * psi) + (6 * a + 3 * h - 2 * a) * t * t * t / 3;
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        Reset_DWQB_Model();
        for (int i = 0; i < 6; i++)
            Add_DWQB_Node(i + 1, pts[i][0], pts[i][1]);
        for (int i = 0; i < 6; i++)
            Add_DWQB_Line_Const_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, t);
        Add_DWQB_Line_Const_Thickness(7, 2, 5, t);
        ASSERT_EQ(calc(m), 0);
        EXPECT_EQ(DWQB_Header.n_cells, 2);
        EXPECT_NEAR(sv[SV_IT], IT, 1e-3 * IT);
        EXPECT_NEAR(sv[SV_YM], a, 1e-6);
        EXPECT_NEAR(sv[SV_ZM], h / 2, 1e-6);
    }
}

// ---- Given values ------------------------------------------------------------

TEST(DwqbResults, GivenValuesAreKeptInBothModes)
{
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        // Bit 0x2: A, centroid and principal values come from the caller.
        build_channel(20, 8, 0.6, 0.9);
        DWQB_Values.v[SV_A] = 10;
        DWQB_Values.v[SV_YS] = 1;
        DWQB_Values.v[SV_ZS] = 2;
        DWQB_Values.v[SV_I1] = 500;
        DWQB_Values.v[SV_I2] = 80;
        DWQB_Values.v[SV_W1MAX] = 50;
        ASSERT_EQ(calc(m, 0x2), 0);
        EXPECT_EQ(sv[SV_A], 10);
        EXPECT_EQ(sv[SV_AYS], 10);
        EXPECT_EQ(sv[SV_AZS], 20);
        EXPECT_EQ(sv[SV_I1], 500);
        EXPECT_EQ(sv[SV_I2], 80);
        EXPECT_EQ(sv[SV_W1MAX], 50);
        EXPECT_NEAR(sv[SV_IY], 500, 1e-9);
        EXPECT_NEAR(sv[SV_IY0], 500 + 10 * 2 * 2, 1e-9);

        // Bits 0x4, 0x8, 0x10 and 0x20: torsion, warping, plastic moduli and
        // shear centre.
        build_channel(20, 8, 0.6, 0.9);
        double *v = DWQB_Values.v;
        v[SV_IT] = 7.5;
        v[SV_IW] = 900;
        v[SV_PL34] = 111;
        v[SV_PL35] = 22;
        v[SV_YM] = -3;
        v[SV_ZM] = 9;
        v[SV_W9] = 4;
        v[SV_SECT1] = 5;
        v[SV_SECT2] = 6;
        v[SV_IW_C] = 1000;
        ASSERT_EQ(calc(m, 0x4 | 0x8 | 0x10 | 0x20), 0);
        EXPECT_EQ(sv[SV_IT], 7.5);
        EXPECT_EQ(sv[SV_IW], 900);
        EXPECT_EQ(sv[SV_PL34], 111);
        EXPECT_EQ(sv[SV_PL35], 22);
        EXPECT_EQ(sv[SV_YM], -3);
        EXPECT_EQ(sv[SV_ZM], 9);
        EXPECT_EQ(sv[SV_W9], 4);
        EXPECT_EQ(sv[SV_SECT1], 5);
        EXPECT_EQ(sv[SV_SECT2], 6);
        EXPECT_EQ(sv[SV_IW_C], 1000);

        // Without the bits the same values are computed over; a kept pair of
        // plastic moduli needs both.
        build_channel(20, 8, 0.6, 0.9);
        v[SV_IT] = -7.5; // not positive: computed
        v[SV_PL34] = 111;
        ASSERT_EQ(calc(m, 0x4 | 0x10), 0);
        EXPECT_GT(sv[SV_IT], 0.0);
        EXPECT_NE(sv[SV_PL34], 111);
        EXPECT_GT(sv[SV_PL35], 0.0);
    }
}

// ---- Plastic axes ------------------------------------------------------------

TEST(DwqbPlastic, TeeAxisBalancesTheAreasNotTheMoments)
{
    // Flange 10 x 1 on the line z = 0, web 10 x 1 below it: the centroid
    // lies at 2.5, the areas balance inside the flange, which is cut across
    // its thickness: 5 + 11 p = 15 - 11 p.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, -5, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 5, 0);
    Add_DWQB_Node(4, 0, 10);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 1);
    Add_DWQB_Line_Const_Thickness(2, 2, 3, 1);
    Add_DWQB_Line_Const_Thickness(3, 2, 4, 1);
    ASSERT_EQ(calc(LINE), 0);
    EXPECT_NEAR(sv[SV_ZS], 2.5, 1e-9);
    const double p = 5.0 / 11;
    EXPECT_NEAR(sv[SV_PL31], p, 1e-3);
    // Centre lines: the flange at distance p, the web on both sides.
    EXPECT_NEAR(sv[SV_PL34], 10 * p + p * p / 2 + (10 - p) * (10 - p) / 2, 1e-2);
    EXPECT_NEAR(sv[SV_PL30], 0.0, 1e-3);
    EXPECT_NEAR(sv[SV_PL35], 2 * 5 * 2.5, 1e-3);
}

TEST(DwqbPlastic, OutlineModeTakesTheModuliFromThePlates)
{
    // Welded I: flanges 200 x 20 on the lines z = 0 and 300, web 10 thick
    // between them, 280 clear: W_pl,y = 2 * 200 * 20 * 150 + 10 * 280²/4
    // (the centre lines would give 10 * 300²/4 for the web),
    // W_pl,z = 2 * 20 * 200²/4 + 280 * 10²/4.
    // Tee: flange 100 x 10 on z = 0, web 10 thick down to z = 100 (95 below
    // the flange): the areas 1000 + 950 halve at z = 4.75 inside the flange;
    // W_pl,y = 100 (9.75² + 0.25²)/2 + 10 (95.25² - 0.25²)/2.
    struct Case {
        const char *name;
        void (*build)(void);
        double y_pl, z_pl, w_y, w_z;
    };
    const Case cases[] = {
        {"welded I",
         [] {
             Reset_DWQB_Model();
             Add_DWQB_Node(1, -100, 0);
             Add_DWQB_Node(2, 0, 0);
             Add_DWQB_Node(3, 100, 0);
             Add_DWQB_Node(4, -100, 300);
             Add_DWQB_Node(5, 0, 300);
             Add_DWQB_Node(6, 100, 300);
             Add_DWQB_Line_Const_Thickness(1, 1, 2, 20);
             Add_DWQB_Line_Const_Thickness(2, 2, 3, 20);
             Add_DWQB_Line_Const_Thickness(3, 4, 5, 20);
             Add_DWQB_Line_Const_Thickness(4, 5, 6, 20);
             Add_DWQB_Line_Const_Thickness(5, 2, 5, 10);
         },
         0, 150, 2 * 200 * 20 * 150 + 10 * 280.0 * 280 / 4, 2 * 20 * 200.0 * 200 / 4 + 280 * 10.0 * 10 / 4},
        {"tee",
         [] {
             Reset_DWQB_Model();
             Add_DWQB_Node(1, -50, 0);
             Add_DWQB_Node(2, 0, 0);
             Add_DWQB_Node(3, 50, 0);
             Add_DWQB_Node(4, 0, 100);
             Add_DWQB_Line_Const_Thickness(1, 1, 2, 10);
             Add_DWQB_Line_Const_Thickness(2, 2, 3, 10);
             Add_DWQB_Line_Const_Thickness(3, 2, 4, 10);
         },
         0, 4.75, 100 * (9.75 * 9.75 + 0.25 * 0.25) / 2 + 10 * (95.25 * 95.25 - 0.25 * 0.25) / 2,
         10 * 100.0 * 100 / 4 + 95 * 10.0 * 10 / 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        ASSERT_EQ(calc(OUTLINE), 0);
        EXPECT_NEAR(sv[SV_PL30], c.y_pl, 1e-9);
        EXPECT_NEAR(sv[SV_PL31], c.z_pl, 1e-9);
        EXPECT_NEAR(sv[SV_PL34], c.w_y, 1e-9 * c.w_y);
        EXPECT_NEAR(sv[SV_PL35], c.w_z, 1e-9 * c.w_z);
    }
}

TEST(DwqbPlastic, FlatPlateAlongYHasNoModulusAboutY)
{
    dwqbfix::build_line(0, 0, 12, 0, 0.8);
    ASSERT_EQ(calc(LINE), 0);
    EXPECT_NEAR(sv[SV_PL31], 0.0, 1e-9);
    EXPECT_EQ(sv[SV_PL34], 0.0);
    EXPECT_NEAR(sv[SV_PL30], 6.0, 1e-3);
    EXPECT_NEAR(sv[SV_PL35], 0.8 * 12 * 12 / 4, 1e-3);
}

TEST(DwqbPlastic, UnbalancedSearchStopsAfterFiftyEvaluations)
{
    // A total area far off the model's makes the balance unreachable; the
    // search still ends inside the bracket.
    build_plate(1, 10);
    Calc_DWQB_Plastic_Axes(1e-9, 0.0, 5.0);
    EXPECT_GE(sv[SV_PL31], 0.0);
    EXPECT_LE(sv[SV_PL31], 10.0);
    Reset_DWQB_Model();
    Calc_DWQB_Plastic_Axes(0.0, 0.0, 0.0);
    EXPECT_EQ(sv[SV_PL34], 0.0);
    EXPECT_EQ(sv[SV_PL35], 0.0);
}

// ---- Plate strips ------------------------------------------------------------

struct Strip {
    int rev_a, rev_b, end_a, end_b, support;
    double t, c, share_a, share_b;
};

Strip strip(int id)
{
    Strip s = {};
    EXPECT_EQ(Get_DWQB_Line_Plate_Strip(id, &s.rev_a, &s.rev_b, &s.end_a, &s.end_b, &s.support, &s.t, &s.c,
                                        &s.share_a, &s.share_b),
              1);
    return s;
}

TEST(DwqbStrips, RolledIGivesFiveStrips)
{
    const double h = 30, b = 15, tw = 0.71, tf = 1.07, r = 1.5;
    // Line mode: plain lengths; outline mode: the fillets and the other
    // plates' faces come off (c = b/2 - tw/2 - r and h - 2tf - 2r).
    for (Mode m : {LINE, OUTLINE}) {
        SCOPED_TRACE(m == LINE ? "line" : "outline");
        build_i(h, b, tw, tf, r);
        ASSERT_EQ(calc(m), 0);
        EXPECT_EQ(Calc_DWQB_Plate_Strips(m, 0), 5);
        const int support[5] = {2, 1, 2, 1, 3};
        for (int id = 1; id <= 5; id++) {
            SCOPED_TRACE(id);
            const Strip s = strip(id);
            EXPECT_EQ(s.support, support[id - 1]);
            EXPECT_EQ(s.end_a, id - 1);
            EXPECT_EQ(s.end_b, id - 1);
            EXPECT_NEAR(s.t, id == 5 ? tw : tf, 1e-9);
            const double c_line = id == 5 ? h - tf : b / 2;
            const double c_outline = id == 5 ? h - 2 * tf - 2 * r : b / 2 - tw / 2 - r;
            EXPECT_NEAR(s.c, m == LINE ? c_line : c_outline, 1e-3);
        }
    }
}

TEST(DwqbStrips, CollinearLinesWithinATenthOfARadianJoin)
{
    struct Case {
        double angle; // of the second line against the first
        int strips;
    };
    for (const Case &c : {Case{0.09, 1}, Case{0.11, 2}, Case{-0.09, 1}, Case{PI / 2, 2}}) {
        SCOPED_TRACE(c.angle);
        Reset_DWQB_Model();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Add_DWQB_Node(3, 10 + 10 * std::cos(c.angle), 10 * std::sin(c.angle));
        Add_DWQB_Line_Const_Thickness(1, 1, 2, 1);
        Add_DWQB_Line_Const_Thickness(2, 2, 3, 1);
        ASSERT_EQ(calc(LINE), 0);
        EXPECT_EQ(Calc_DWQB_Plate_Strips(0, 0), c.strips);
    }
    // Directions 0.02 rad on either side of the z axis, in either order.
    for (int order = 0; order < 2; order++) {
        Reset_DWQB_Model();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10 * std::sin(0.02), 10);
        Add_DWQB_Node(3, 0, 20);
        Add_DWQB_Line_Const_Thickness(1, order ? 2 : 1, order ? 3 : 2, 1);
        Add_DWQB_Line_Const_Thickness(2, order ? 1 : 2, order ? 2 : 3, 1);
        ASSERT_EQ(calc(LINE), 0);
        EXPECT_EQ(Calc_DWQB_Plate_Strips(0, 0), 1);
    }
}

TEST(DwqbStrips, ThreeCollinearLinesShareOneStrip)
{
    // A web of three lines (listed out of order) between two flanges.
    Reset_DWQB_Model();
    const double z[4] = {0, 4, 8, 12};
    for (int i = 0; i < 4; i++)
        Add_DWQB_Node(i + 1, 0, z[i]);
    Add_DWQB_Node(5, -3, 0);
    Add_DWQB_Node(6, 3, 0);
    Add_DWQB_Line_Const_Thickness(1, 5, 1, 1.0); // flange halves at the top
    Add_DWQB_Line_Const_Thickness(2, 1, 6, 1.0);
    Add_DWQB_Line_Const_Thickness(3, 3, 2, 0.6); // middle, reversed
    Add_DWQB_Line_Const_Thickness(4, 1, 2, 0.5);
    Add_DWQB_Line_Const_Thickness(5, 3, 4, 0.7);
    ASSERT_EQ(calc(LINE), 0);
    EXPECT_EQ(Calc_DWQB_Plate_Strips(0, 0), 3);
    const Strip first = strip(3);
    // The strip grows from line 3: its A end is the free node 4, its B end
    // node 1 at the flange.
    EXPECT_EQ(first.support, 2);
    EXPECT_NEAR(first.c, 12.0, 1e-9);
    EXPECT_NEAR(first.t, (4 * 0.6 + 4 * 0.5 + 4 * 0.7) / 12, 1e-9);
    for (int id : {4, 5}) {
        const Strip s = strip(id);
        EXPECT_EQ(s.support, -2);
        EXPECT_EQ(s.c, first.c);
        EXPECT_EQ(s.t, first.t);
        EXPECT_EQ(s.end_a, first.end_a);
        EXPECT_EQ(s.end_b, first.end_b);
    }
    EXPECT_EQ(first.end_a, 4); // line 5 ends the strip at node 4 ...
    EXPECT_EQ(first.rev_a, 1); // ... running towards it
    EXPECT_EQ(first.end_b, 3); // line 4 at node 1, away from it
    EXPECT_EQ(first.rev_b, 0);
}

TEST(DwqbStrips, AngleLegsReachTheOuterCorner)
{
    // Two strips in one part: the driver measures each leg to the outer
    // corner (the smaller fillet length, here the outer face's overrun of
    // t/2), a leg of centre-line length a then has c = a + t/2; the larger
    // rule stops at the inner face, c = a - t/2.
    const double a = 10, t = 1;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, a, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, a);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, t);
    Add_DWQB_Line_Const_Thickness(2, 2, 3, t);
    ASSERT_EQ(calc(OUTLINE), 0);
    for (int id : {1, 2}) {
        const Strip s = strip(id);
        EXPECT_EQ(s.support, id == 1 ? 2 : 1);
        EXPECT_NEAR(s.c, a + t / 2, 1e-6);
        EXPECT_NEAR(s.t, t, 1e-9);
        EXPECT_NEAR(id == 1 ? s.share_b : s.share_a, -t / 2 / a, 1e-9);
    }
    EXPECT_EQ(Calc_DWQB_Plate_Strips(1, 0), 2);
    EXPECT_NEAR(strip(1).c, a - t / 2, 1e-6);
}

TEST(DwqbStrips, LineWithoutAreaStaysOutOfTheStrips)
{
    // In outline mode a line of type 1 (a result without area) belongs to no
    // strip, even where it continues the next line straight.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 10);
    Add_DWQB_Node(3, 0, 20);
    DwqbLineGeometry g = geometry(1.0);
    Add_DWQB_Line(1, 1, 1, 2, &g);
    Add_DWQB_Line_Const_Thickness(2, 2, 3, 1.0);
    ASSERT_EQ(calc(OUTLINE), 0);
    EXPECT_EQ(Calc_DWQB_Plate_Strips(1, 0), 1);
    const Strip out = strip(1);
    EXPECT_EQ(out.support, DWQB_STRIP_LEFT_OUT);
    EXPECT_EQ(out.c, 0.0);
    const Strip s = strip(2);
    EXPECT_EQ(s.support, 1);
    EXPECT_EQ(s.end_a, 1);
    EXPECT_NEAR(s.c, 10.0, 1e-6);
    // Line mode takes every line.
    EXPECT_EQ(Calc_DWQB_Plate_Strips(0, 0), 1);
    EXPECT_EQ(strip(1).support, 0);
    EXPECT_EQ(strip(2).support, 0);
    EXPECT_NEAR(strip(2).c, 20.0, 1e-9);
}

// ---- Summary -----------------------------------------------------------------

TEST(DwqbSummary, BoxSummaryAgreesWithItsSectionValues)
{
    const double b = 20, h = 30, t = 1;
    build_box(b, h, t);
    ASSERT_EQ(calc(OUTLINE), 0);
    DwqbSectionSummary s;
    Get_DWQB_Section_Summary(&s);
    const double *v = s.v;
    EXPECT_EQ(s.n_parts, 1);
    EXPECT_EQ(s.n_cells, 1);
    EXPECT_NEAR(v[DWQB_SS_WIDTH], b + t, 1e-9);
    EXPECT_NEAR(v[DWQB_SS_HEIGHT], h + t, 1e-9);
    EXPECT_NEAR(v[DWQB_SS_LEN_OUTER], 2 * (b + h + 2 * t), 1e-9);
    EXPECT_NEAR(v[DWQB_SS_LEN_INNER], 2 * (b + h - 2 * t), 1e-9);
    EXPECT_NEAR(v[DWQB_SS_A], sv[SV_A], 1e-12);
    EXPECT_NEAR(v[DWQB_SS_IY_R], std::sqrt(sv[SV_IY] / sv[SV_A]), 1e-9);
    EXPECT_NEAR(v[DWQB_SS_WY], sv[SV_IY] / ((h + t) / 2), 1e-6);
    // The shear centre on the centroid: I_M = I_p.
    EXPECT_NEAR(v[DWQB_SS_IM], v[DWQB_SS_IP], 1e-6);
    EXPECT_NEAR(v[DWQB_SS_IT], sv[SV_IT], 1e-9);
    EXPECT_NEAR(v[DWQB_SS_IT_OPEN] + v[DWQB_SS_IT_CLOSED], sv[SV_IT], 1e-9);
    EXPECT_NEAR(v[DWQB_SS_KY], sv[SV_KAPPA_Y], 1e-12);
    EXPECT_NEAR(v[DWQB_SS_AY] * v[DWQB_SS_KY], sv[SV_A], 1e-9);

    // Given values reach the static summary, not the computed one.
    build_box(b, h, t);
    DWQB_Values.v[SV_IT] = 99;
    ASSERT_EQ(calc(OUTLINE, 0x4), 0);
    EXPECT_EQ(Get_DWQB_Static_Section_Summary()->v[DWQB_SS_IT], 99);
    Get_DWQB_Section_Summary(&s);
    EXPECT_NEAR(s.v[DWQB_SS_IT], v[DWQB_SS_IT], 1e-9);
}

TEST(DwqbSummary, TinyAreaHasNoRadii)
{
    build_plate(1e-4, 5); // A = 0.0005
    ASSERT_EQ(calc(OUTLINE), 0);
    DwqbSectionSummary s;
    Get_DWQB_Section_Summary(&s);
    EXPECT_EQ(s.v[DWQB_SS_IY_R], 0.0);
    EXPECT_EQ(s.v[DWQB_SS_IM_R], 0.0);
    EXPECT_EQ(sv[SV_IP_A], 0.0);
    Reset_DWQB_Model();
    Get_DWQB_Section_Summary(&s);
    EXPECT_EQ(s.n_parts, 0);
    EXPECT_EQ(s.v[DWQB_SS_A], 0.0);
}

} // namespace

} } // namespace dwqbres_test
