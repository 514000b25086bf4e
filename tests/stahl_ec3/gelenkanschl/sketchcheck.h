// Shared by the tests of the hinged-connection sketches: connections of
// every kind built on the default connection, the graphic blocks of a print
// list taken apart (frame, filled shapes, texts), and the structure checks of
// a block and of a plot file.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelplot.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "host/hostoli.h"
#include "material/stprof/stprofval.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using Sketch_Record = Test_Gelenkanschl_Record;

enum {
    SKETCH_PLAIN,          // no notches, at the web of a beam
    SKETCH_NOTCHES,        // rounded top and bottom notches
    SKETCH_NOTCHES_BORED,  // bored top and bottom notches
    SKETCH_HOLLOW,         // a rectangular hollow secondary beam
    SKETCH_COLUMN,         // at the flange of a column
    SKETCH_PLATE           // at a plate
};

// The default connection (IPE 300 to the web of an IPE 400, cleats L 100 x
// 10, end plate and fin plate, M20 bolts) as the
// kind asks, on the right side or on both, the end plate 160 wide; the
// derived values from the input data check.
inline void Make_Sketch_Record(GelenkanschlRecord *r, int kind, bool both, int variant)
{
    ASSERT_EQ(Set_Gelenkanschl_Defaults(r), CHECK_PASSED);
    GelenkanschlModel &m = r->model;
    (void)Copy_Common_Material_And_Bolts(&m); // the bolts of each group from the common ones
    m.kind = kind;
    GelenkanschlSide &s = m.side[0];
    s.end_plate.b = 160;
    s.notch_top = s.notch_bottom = 0;
    s.a_o = s.a_u = 0;
    if (variant == SKETCH_NOTCHES || variant == SKETCH_NOTCHES_BORED) {
        s.notch_top = s.notch_bottom = 1;
        s.e_o = s.e_u = 30;
        s.a_o = s.a_u = 80;
        s.notch_bore = variant == SKETCH_NOTCHES_BORED;
        s.r_notch = 10;
        s.ue_o = 50;
    }
    if (variant == SKETCH_HOLLOW) {
        Reset_Profile(&s.nt_profile);
        s.nt_profile.type = PROFILE_RHS;
        s.nt_profile.h = 200;
        s.nt_profile.b_fo = s.nt_profile.b_fu = 100;
        s.nt_profile.t_w = s.nt_profile.t_fo = s.nt_profile.t_fu = 8;
        s.nt_profile.r = 16;
        s.nt_profile.r2 = 8;
        s.nt_profile.rolled = 1;
        Init_Material_Defaults(&s.nt_profile.material);
        (void)Calc_Profile_Values(&s.nt_profile, nullptr, 0, ""); // values of a valid section
        Set_Gelenkanschl_Library_Profile(&s.cleat_profile, "T100", PROFILE_T);
        s.a_w_h = 4;
        s.ue_o = 25;
    }
    if (variant == SKETCH_COLUMN) {
        m.ht_support = GELENKANSCHL_HT_FLANGE;
        Set_Gelenkanschl_Library_Profile(&m.ht_profile, "HE280A", PROFILE_H);
    }
    if (variant == SKETCH_PLATE) {
        m.ht_support = GELENKANSCHL_HT_PLATE;
        Reset_Profile(&m.ht_profile);
        m.ht_profile.type = PROFILE_FLAT;
        m.ht_profile.h = 400;
        m.ht_profile.t_w = 20;
        Init_Material_Defaults(&m.ht_profile.material);
        (void)Calc_Profile_Values(&m.ht_profile, nullptr, 0, ""); // values of a valid plate
    }
    Copy_Gelenkanschl_Side(&m.side[0], &m.side[1]);
    m.side[1].present = both ? 1 : 0;
    // the drawings take the data as they are; the check derives the faces,
    // heights and notch flags whether or not it passes
    (void)Check_Gelenkanschl_Data(r->design_code, &m, nullptr, 0, 0);
}

// The drawings of a calculation's print list: the sketch, A-A, and B-B and
// C-C beside the sketch when one side is missing. Returns the sketch's scale.
inline double Draw_Sketch_Views(const GelenkanschlRecord *r, FILE *file, int plot_files)
{
    double x = Plot_Gelenkanschl_Sketch(r, file, plot_files);
    Plot_Section_AA_Of_Record(r, file, plot_files, x);
    if (!(r->model.side[0].present && r->model.side[1].present)) {
        OLI_restoreYPosition(file, 2);
        Gelenkanschl_Plot_Style.section_x_offset = Gelenkanschl_Plot_Style.sketch_width + 0.5;
    }
    Plot_Sections_BB_CC_Of_Record(r, file, plot_files, x);
    return x;
}

struct Box {
    double x1, y1, x2, y2; // smallest and largest page coordinates
};

struct OliText {
    double x, y;
    std::string text;
};

// One graphic block: its frame (x1 x2 y1 y2 in page cm) and record lines.
struct OliBlock {
    double frame[4] = {0, 0, 0, 0};
    std::vector<std::string> records;

    std::vector<OliText> Texts() const
    {
        std::vector<OliText> v;
        for (const std::string &r : records) {
            if (atoi(r.c_str()) != 9)
                continue;
            size_t a = r.find('\xAE'), b = r.rfind('\xAF');
            if (a == std::string::npos || b == std::string::npos)
                continue;
            double x = 0, y = 0;
            sscanf(r.c_str(), " 9 %lf %lf", &x, &y);
            v.push_back({x, y, r.substr(a + 1, b - a - 1)});
        }
        return v;
    }
    bool Find_Text(const std::string &t, OliText *out) const
    {
        for (const OliText &x : Texts())
            if (x.text == t) {
                *out = x;
                return true;
            }
        return false;
    }
    int Count_Text(const std::string &t) const
    {
        int n = 0;
        for (const OliText &x : Texts())
            n += x.text == t;
        return n;
    }
    bool Has_Text(const std::string &t) const { return Count_Text(t) > 0; }
    bool Has_Text_Starting(const std::string &t) const
    {
        for (const OliText &x : Texts())
            if (x.text.compare(0, t.size(), t) == 0)
                return true;
        return false;
    }
    // Bounding boxes of the filled polygons (18) and rectangles (24).
    std::vector<Box> Fills() const
    {
        std::vector<Box> v;
        for (const std::string &r : records) {
            int code = atoi(r.c_str());
            if (code != 18 && code != 24)
                continue;
            std::istringstream in(r);
            int c;
            in >> c;
            std::vector<double> n;
            double d;
            while (in >> d)
                n.push_back(d);
            size_t first = code == 18 ? 1 : 0;
            if (n.size() < first + 4)
                continue;
            Box b{1e300, 1e300, -1e300, -1e300};
            for (size_t i = first; i + 1 < n.size(); i += 2) {
                b.x1 = std::min(b.x1, n[i]);
                b.x2 = std::max(b.x2, n[i]);
                b.y1 = std::min(b.y1, n[i + 1]);
                b.y2 = std::max(b.y2, n[i + 1]);
            }
            v.push_back(b);
        }
        return v;
    }
    bool Has_Box(double x1, double y1, double x2, double y2, double tol = 1e-4) const
    {
        for (const Box &b : Fills())
            if (std::fabs(b.x1 - x1) < tol && std::fabs(b.x2 - x2) < tol && std::fabs(b.y1 - y1) < tol &&
                std::fabs(b.y2 - y2) < tol)
                return true;
        return false;
    }
    // The longest horizontal filled bar of the given height centred at y.
    bool Find_Bar(double y, double height, Box *out) const
    {
        bool found = false;
        for (const Box &b : Fills())
            if (std::fabs((b.y1 + b.y2) / 2.0 - y) < 1e-4 && std::fabs(b.y2 - b.y1 - height) < 1e-4 &&
                (!found || b.x2 - b.x1 > out->x2 - out->x1)) {
                *out = b;
                found = true;
            }
        return found;
    }
};

// The graphic blocks of a print list, each up to its end line " -1".
inline std::vector<OliBlock> Blocks_Of(const std::string &text)
{
    std::vector<OliBlock> blocks;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line != "#SHOWGRAFIC")
            continue;
        OliBlock b;
        std::string head;
        for (int i = 0; i < 3 && std::getline(in, head); ++i) {
        }
        std::getline(in, head);
        sscanf(head.c_str(), "%lf %lf %lf %lf", &b.frame[0], &b.frame[1], &b.frame[2], &b.frame[3]);
        while (std::getline(in, line) && line != " -1")
            b.records.push_back(line);
        blocks.push_back(b);
    }
    return blocks;
}

// A block saves and restores the drawing state in pairs and draws something.
inline void Expect_Sound_Block(const OliBlock &b)
{
    int depth = 0, lowest = 0;
    for (const std::string &r : b.records) {
        int code = atoi(r.c_str());
        if (code == 30)
            ++depth;
        else if (code == 31)
            lowest = std::min(lowest, --depth);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(lowest, 0);
    EXPECT_FALSE(b.Fills().empty());
    for (const std::string &r : b.records)
        EXPECT_EQ(r.find("nan"), std::string::npos) << r;
}

// A plot file: its head with the title, balanced groups, element and point
// ids that increase through the file, references to points it defines, and
// its end.
inline void Expect_Sound_Plot_File(const std::string &text, const char *title_end)
{
    SCOPED_TRACE(title_end);
    ASSERT_FALSE(text.empty());
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "kvix-Torvane (1.0)A");
    std::getline(in, line);
    EXPECT_NE(line.find(title_end), std::string::npos) << line;
    EXPECT_NE(text.find("*ENTITIES\n"), std::string::npos);
    ASSERT_GE(text.size(), 6u);
    EXPECT_EQ(text.substr(text.size() - 6), "*EOI\n\n");
    int groups = 0, last_element = 0, last_point = 0, max_ref = 0, entities = 0;
    bool in_entities = false;
    while (std::getline(in, line)) {
        if (line == "*ENTITIES") {
            in_entities = true;
            continue;
        }
        if (!in_entities)
            continue;
        if (line == "-opengroup")
            ++groups;
        if (line == "-closegroup") {
            --groups;
            EXPECT_GE(groups, 0);
        }
        bool point_line = line.compare(0, 6, "-point") == 0;
        int at = 0;
        for (size_t p = line.find('@'); p != std::string::npos; p = line.find('@', p + 1), ++at) {
            int id = atoi(line.c_str() + p + 1);
            if (point_line || at == 1) {
                EXPECT_GT(id, last_point) << line;
                last_point = id;
            } else {
                EXPECT_GT(id, last_element) << line;
                last_element = id;
                ++entities;
            }
        }
        for (size_t p = line.find('#'); p != std::string::npos; p = line.find('#', p + 1))
            max_ref = std::max(max_ref, atoi(line.c_str() + p + 1));
    }
    EXPECT_EQ(groups, 0);
    EXPECT_LE(max_ref, last_point);
    EXPECT_GT(entities, 0);
}
