// Whole batch refreshes read for what a list says once and in one way: a
// resistance printed as a component and again as a total or governing value
// shows the same digits (both rounded down), the head says once that they
// are rounded down where such resistances stand and nowhere else, the
// section check names its axes η and ζ once, at their first use, and a
// mirrored section of the notched beam says so wherever the forces of its
// check carry the other sign than the moment line above them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typonce_test { namespace {

// The texts as the print list holds them (its font: ß 0xE1, η 0xC1, ζ 0xD3, ⇒ 0x88).
const std::string NOTE = "Gesamt- und ma\xE1gebende Tragf\x84higkeiten sind abgerundet angegeben.";
const std::string AXES = "\xC1 = y, \xD3 = z (Achsen des Querschnitts)";
const std::string MIRRORED = "Profilquerschnitt an der y-Achse gespiegelt  \x88";

int decimals(const std::string &v)
{
    const size_t dot = v.find('.');
    return dot == std::string::npos ? 0 : (int)(v.size() - dot - 1);
}

// A value printed at d decimals as the value w printed at more (or as many)
// decimals gives it rounded down: the same number, one rounding.
bool rounded_down_from(const std::string &v, const std::string &w)
{
    const int d = decimals(v), e = decimals(w);
    if (e < d)
        return false;
    const double scale = std::pow(10.0, d);
    return std::fabs(std::floor(std::stod(w) * scale + 1e-6) / scale - std::stod(v)) < 0.5 / scale;
}

struct Scan {
    int chains = 0, groups = 0, bolts = 0, pairs = 0; // relations read
    int notes = 0, axes = 0, sections = 0, flipped = 0;
};

// Reads a list: every relation above is checked with EXPECT, the counts of
// what was read come back.
Scan scan_list(const std::string &list)
{
    static const std::string num = "(-?[0-9]+\\.[0-9]+)";
    static const std::string rd = "([A-Z][a-z0-9,]*Rd(?:,[0-9a-z-]+)*)";
    // "A = B = v kN": a total that takes over the resistance B.
    static const std::regex chain(rd + " = " + rd + " = " + num + " kN");
    // "B = <formula without a value> = v kN" or "B = v kN": B's own value.
    static const std::regex own(rd + " = (?:[^=,]*(?:,(?! )[^=,]*)* = )?" + num + " kN");
    static const std::regex sum("NRd,[0-9]+ = \\S+ = ([0-9. +]+) = " + num + " kN");
    static const std::regex group("ma\xE1gebend: Gruppe R1-R([0-9]+) \\(Ft,ep,Rd,1-[0-9]+ = " + num + " kN\\)$");
    static const std::regex bolt("Schraube [0-9]+: .*VRd,[0-9]+ = " + num + " kN$");
    static const std::regex bolts_total("gesamt:  VRd,[0-9]+ = V[0-9],Ed / max Ui = \\S+ / \\S+ = " + num + " kN");
    static const std::regex resistance("gesamt:  [NV]Rd|min [NV]Rd|Vj,Rd");
    static const std::regex moment("^ ?M(?:y,)?Ed = .* = " + num + " kNm");
    static const std::regex checked("elastischer Spannungsnachweis f\x81r .*My = " + num + " kNm");
    Scan s;
    std::map<std::string, std::string> last; // a resistance's last value printed as its own
    std::vector<std::string> bolt_values;
    int terms = 0;
    std::string total;
    int method = -1, note = -1, first_resistance = -1, first_moments = -1;
    bool mirrored = false;
    double m_ed = 0.0;
    const std::vector<std::string> lines = typsession::Page_Lines(list);
    for (int i = 0; i < (int)lines.size(); ++i) {
        const std::string &line = lines[i];
        std::smatch m;
        if (line.find("Das Nachweisverfahren ist") != std::string::npos && method < 0)
            method = i;
        if (line.find(NOTE) != std::string::npos && ++s.notes == 1)
            note = i;
        if (first_resistance < 0 && std::regex_search(line, resistance))
            first_resistance = i;
        // the component the total takes over, with the digits of its own line
        for (auto it = std::sregex_iterator(line.begin(), line.end(), chain); it != std::sregex_iterator(); ++it) {
            const auto found = last.find((*it)[2]);
            if (found == last.end())
                continue;
            ++s.chains;
            EXPECT_TRUE(rounded_down_from((*it)[3], found->second))
                << (*it)[2] << " printed " << found->second << ", taken over as " << (*it)[3] << ": " << line;
        }
        // one resistance, one rounding: the same symbol printed again with
        // another last digit at the same decimals
        for (auto it = std::sregex_iterator(line.begin(), line.end(), own); it != std::sregex_iterator(); ++it) {
            const std::string sym = (*it)[1], v = (*it)[2];
            const auto found = last.find(sym);
            if (found != last.end() && decimals(found->second) == decimals(v)) {
                const double unit = std::pow(10.0, -decimals(v));
                if (std::fabs(std::stod(found->second) - std::stod(v)) < 1.5 * unit) {
                    ++s.pairs;
                    EXPECT_EQ(found->second, v) << sym << ": " << line;
                }
            }
            last[sym] = v;
        }
        // the end plate's sum over its rows, and the one group of all rows that governs it
        if (std::regex_search(line, m, sum)) {
            terms = (int)std::count(m[1].first, m[1].second, '+') + 1;
            total = m[2];
        } else if (std::regex_search(line, m, group)) {
            if (std::stoi(m[1]) == terms && line.find("), Gruppe") == std::string::npos) {
                ++s.groups;
                EXPECT_EQ(m[2], total) << line;
            }
        }
        // the bolts' V_Rd,i and the total V_Ed / max U_i of their check
        if (std::regex_search(line, m, bolt)) {
            bolt_values.push_back(m[1]);
        } else if (std::regex_search(line, m, bolts_total)) {
            if (!bolt_values.empty()) {
                ++s.bolts;
                double lowest = 1e300;
                std::string shown;
                for (const std::string &b : bolt_values)
                    if (std::stod(b) < lowest) {
                        lowest = std::stod(b);
                        shown = b;
                    }
                EXPECT_EQ(shown, m[1]) << line;
            }
            bolt_values.clear();
        } else if (line.find("gesamt:") != std::string::npos) {
            bolt_values.clear();
        }
        // the axes named on the line after their first use, once
        if (line.find("Momente:  T = ") != std::string::npos && first_moments < 0)
            first_moments = i;
        if (line.find(AXES) != std::string::npos) {
            ++s.axes;
            EXPECT_EQ(i, first_moments + 1) << "the axes named away from their first use";
        }
        // a section's check with the other sign than the moment above it says why
        if (std::regex_search(line, m, moment)) {
            m_ed = std::stod(m[1]);
            mirrored = false;
        } else if (line.find(MIRRORED) != std::string::npos) {
            mirrored = true;
        } else if (std::regex_search(line, m, checked)) {
            const double m_y = std::stod(m[1]);
            if (std::fabs(m_y) >= 0.01 && std::fabs(m_ed) >= 0.01) {
                ++s.sections;
                const bool flipped = (m_y < 0.0) != (m_ed < 0.0);
                s.flipped += flipped;
                EXPECT_EQ(mirrored, flipped) << "M_Ed " << m_ed << ", checked with " << line;
            }
            mirrored = false;
            m_ed = 0.0;
        }
    }
    // said once, in the head after the method, where resistances stand
    EXPECT_EQ(s.notes, first_resistance >= 0 ? 1 : 0);
    if (note >= 0 && first_resistance >= 0) {
        EXPECT_EQ(note, method + 1);
        EXPECT_LT(note, first_resistance);
    }
    EXPECT_EQ(s.axes, first_moments >= 0 ? 1 : 0);
    return s;
}

class TypedOnce : public typsession::Project_Run {
protected:
    TypedOnce() : Project_Run("typonce")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // The print list of an entry with (N, V) rows in kN, or of its capacity
    // search when there are none.
    std::string Refresh(int entry, const std::vector<std::pair<double, double>> &loads, int mode, int intermediate = 1)
    {
        return Refresh_Entry(entry, 0, loads, mode, intermediate, 100.0);
    }
};

// The scanner finds each fault once in a made-up list, and none in its mended form.
TEST(TypedOnceScanner, FindsEachFault)
{
    const std::string head = " Das Nachweisverfahren ist 'Elastisch-Elastisch'.\n";
    const std::string note = " " + NOTE + "\n";
    const std::string web = " Ft,wb,Rd = beff,t,wb.twb.fu,wb / \xC0M2 = 785.5 kN\n";
    const struct {
        std::string list;
        int failures;
    } cases[] = {
        {head + note + web + " Normalkrafttragf\x84higkeit gesamt:  NRd,3 = Ft,wb,Rd = 785.4 kN\n", 1},
        {head + note + " Ft,wb,Rd = beff,t,wb.twb.fu,wb / \xC0M2 = 785.4 kN\n" +
             " Normalkrafttragf\x84higkeit gesamt:  NRd,3 = Ft,wb,Rd = 785.4 kN\n",
         0},
        {head + note +
             " Normalkrafttragf\x84higkeit gesamt:  NRd,2 = \xB2"
             "Ft,ep,Rd,i = 108.56 + 41.99 = 150.5 kN\n" +
             " ma\xE1gebend: Gruppe R1-R2 (Ft,ep,Rd,1-2 = 150.6 kN)\n",
         1},
        {head + note + " min VRd = 50.2 kN\n Lochleibungstragf\x84higkeit:  VRd = 50.3 kN  bei t = 3.224 mm\n", 1},
        {head + note + " Schraube 1: Ui = 0.391,  VRd,1 = 80.3 kN\n Schraube 2: Ui = 0.200,  VRd,2 = 157.0 kN\n" +
             " Querkrafttragf\x84higkeit gesamt:  VRd,2 = V1,Ed / max Ui = 31.40 / 0.3914 = 80.2 kN\n",
         1},
        {head + " Querkrafttragf\x84higkeit gesamt:  VRd,3 = 2.VRd/1.27 = 192.2 kN\n", 1}, // no note
        {head + note + " Maximale Ausnutzung\n", 1},                                       // a note without
        {head + note + note + " min VRd = 50.2 kN\n", 1},                                  // twice
        {" Momente:  T = 0.000 kNm,  M\xC1 = 2.20 kNm,  M\xD3 = 0.00 kNm\n", 1},           // not named
        {" Momente:  T = 0.000 kNm,  M\xC1 = 2.20 kNm,  M\xD3 = 0.00 kNm\n " + AXES + "\n", 0},
        {" Momente:  T = 0.000 kNm\n x\n " + AXES + "\n", 1}, // away from its use
        {" MEd = M1,Ed + V1,Ed.\xA3x = 2.20 kNm,  \xA3x = 112.5 mm\n"
         " elastischer Spannungsnachweis f\x81r  My = -2.20 kNm, Vz = -20.00 kN\n",
         1},
        {" MEd = M1,Ed + V1,Ed.\xA3x = 2.20 kNm,  \xA3x = 112.5 mm\n " + MIRRORED +
             "\n elastischer Spannungsnachweis f\x81r  My = -2.20 kNm, Vz = -20.00 kN\n",
         0},
        {" MEd = M1,Ed + V1,Ed.\xA3x = 2.20 kNm,  \xA3x = 112.5 mm\n " + MIRRORED +
             "\n elastischer Spannungsnachweis f\x81r  My = 2.20 kNm, Vz = 20.00 kN\n",
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of([&] { (void)scan_list("#SHOWPARA\n-1\n" + c.list); }), c.failures);
    }
}

// IS 60 with tension (the web in tension, the end plate's group of all
// rows) at the standard and the detailed level, and its capacity search:
// each component as its total prints it, the note once in the head.
TEST_F(TypedOnce, EndPlateResistancesPrintOneRounding)
{
    int chains = 0, groups = 0;
    for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const std::string list = Refresh(60, {{60.0, 200.0}}, mode);
        ASSERT_FALSE(list.empty()) << err;
        const Scan s = scan_list(list);
        EXPECT_EQ(s.notes, 1);
        EXPECT_EQ(s.axes, 0); // no section check
        chains += s.chains;
        groups += s.groups;
        // IS 60 in S235 by hand (HE340B, ECCS design with f_u and γ = 1.1):
        // b_eff,t,wb·t_wb·f_u,wb/γ = 200 · 12 · 360 / 1.1 = 785454.5 N, which rounds to 785.5 kN
        EXPECT_NE(list.find("F\xCE\\t,wb,Rd"), std::string::npos);
        EXPECT_NE(list.find("= 785.4 kN\n"), std::string::npos);
        EXPECT_EQ(list.find("785.5 kN"), std::string::npos);
    }
    EXPECT_GE(chains, 2);
    EXPECT_GE(groups, 2);
    const std::string search = Refresh(60, {}, OLI_RESULTS_STANDARD);
    ASSERT_FALSE(search.empty()) << err;
    EXPECT_EQ(scan_list(search).notes, 1);
}

// Cleats: the bolts' V_Rd,i beside their total (IW 150 at 80 kN with the
// intermediate results), and the web's bearing beside min V_Rd where it is
// the minimum (the capacity search of IW 104).
TEST_F(TypedOnce, CleatResistancesPrintOneRounding)
{
    const std::string loads = Refresh(150, {{0.0, 80.0}}, OLI_RESULTS_STANDARD);
    ASSERT_FALSE(loads.empty()) << err;
    const Scan s = scan_list(loads);
    EXPECT_GE(s.bolts, 1);
    EXPECT_EQ(s.notes, 1);
    const std::string search = Refresh(104, {}, OLI_RESULTS_STANDARD);
    ASSERT_FALSE(search.empty()) << err;
    const Scan c = scan_list(search);
    EXPECT_GE(c.pairs, 1);
    EXPECT_EQ(c.notes, 1);
}

// The notched beam IK 302 (one notch at the top: its section mirrored) at
// the standard and the detailed level: every check whose forces carry the
// other sign says so, the axes are named once where the detailed level
// first prints them, and without resistances there is no note; its tabular
// results (V_j,Rd) and its capacity search carry the note.
TEST_F(TypedOnce, NotchedBeamSaysItsSignsAxesAndRounding)
{
    for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const std::string list = Refresh(302, {{0.0, 20.0}, {1.5, 20.0}}, mode);
        ASSERT_FALSE(list.empty()) << err;
        const Scan s = scan_list(list);
        EXPECT_GE(s.flipped, 2);
        EXPECT_EQ(s.notes, 0);
        EXPECT_EQ(s.axes, mode == OLI_RESULTS_DETAILED ? 1 : 0);
    }
    for (const std::string &list :
         {Refresh(302, {{0.0, 20.0}}, OLI_RESULTS_TABULAR), Refresh(302, {}, OLI_RESULTS_STANDARD)}) {
        ASSERT_FALSE(list.empty()) << err;
        EXPECT_EQ(scan_list(list).notes, 1);
    }
}

} } // namespace typonce_test
