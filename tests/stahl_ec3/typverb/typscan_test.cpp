// Detailed print lists of typed connections read back as a checking
// engineer reads them: every bearing resistance "F_b,Rd = (k_1·α_b·f_u·d·t) /
// γ_M2 = … kN" worked out again from its printed k_1, α_b, f_u, t, d and the
// list's γ_M2; every sum of printed terms ("= a + b - c = s", "= a/b + c/d =
// s"), every root of a bolt's printed U_z and U_y against the total "max
// U_i", 2·N_u,Rd of two cleats against the printed N_u,Rd, and every
// eccentricity moment "M_x' = M_Ed + V_z'·(y_F - y_s') = … kNm" from its
// printed moment, forces and coordinates, each to the printed result in its
// last digit; the least quotient "V_Ed / min (V_Ed/U) = a/b = U" against
// its U and the min (V_Ed/U) printed before it; and every shear resistance
// from an area "V_Rd = (A_v·f_y) / (3^1/2·γ_M0) = … kN  mit A_v = … cm², …,
// f_y = …, γ_M0 = …" from the area, strength and factor its line prints;
// the modes of a T-stub, "F_T,1,Rd", "F_T,2,Rd", "F_T,3,Rd" and "F_T,1-2,Rd"
// (EN 1993-1-8 Table 6.2), from the n, m, e_w, M_pl,Rd and ΣF_t,Rd printed
// before them; and on the main beam's side the contact area and its
// pressure, the totals as products of their printed factors and the roots
// of the bolts' parts printed with their forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typscan_test { namespace {

// The decimals of a printed number.
int decimals(const std::string &c)
{
    const size_t dot = c.find('.');
    return dot == std::string::npos ? 0 : (int)(c.size() - dot - 1);
}

// c as printed agrees with the value v at c's decimals.
bool agrees(double v, const std::string &c)
{
    const double unit = std::pow(10.0, -(double)decimals(c));
    return std::fabs(v - std::stod(c)) <= 0.5 * unit * (1.0 + 1e-9);
}

// c as printed is v rounded down (a resistance), or agrees with it.
bool agrees_or_down(double v, const std::string &c)
{
    const double scale = std::pow(10.0, (double)decimals(c));
    return agrees(v, c) || std::fabs(std::floor(v * scale + 1e-6) / scale - std::stod(c)) < 0.5 / scale;
}

const std::string num = "(-?[0-9]+\\.[0-9]+)";

// The sum "a + b - c" (with or without spaces, terms a or a/b) as its
// printed terms give it; false when the text is no such sum.
bool sum_of(const std::string &text, double *sum)
{
    static const std::regex term("\\s*([+-]?)\\s*([0-9]+\\.[0-9]+)(?:/([0-9]+\\.[0-9]+))?");
    double s = 0.0;
    size_t at = 0;
    int terms = 0;
    std::smatch m;
    while (at < text.size()) {
        const std::string rest = text.substr(at);
        if (!std::regex_search(rest, m, term, std::regex_constants::match_continuous))
            return false;
        if (terms > 0 && m[1].length() == 0)
            return false;
        double v = std::stod(m[2]);
        if (m[3].matched)
            v /= std::stod(m[3]);
        s += m[1] == "-" ? -v : v;
        ++terms;
        at += (size_t)m.length(0);
    }
    *sum = s;
    return terms >= 2;
}

// What the scanner read of a list: the lines of each kind it worked out again.
struct Read {
    int bearing = 0, sums = 0, roots = 0, doubles = 0, moments = 0, quotients = 0, areas = 0, modes = 0, contacts = 0,
        products = 0, totals = 0;
};

// c as printed is v rounded half away from zero, as a reader rounds: a tie
// (13.7025 at three decimals) reads 13.703, never 13.702.
bool agrees_strictly(double v, const std::string &c)
{
    const double scale = std::pow(10.0, (double)decimals(c));
    const double r = std::copysign(std::floor(std::fabs(v) * scale + 0.5 + 1e-9) / scale, v);
    return std::fabs(r - std::stod(c)) < 0.5 / scale;
}

// The product "a . b . c" of printed numbers; false when the text is no
// such product.
bool product_of(const std::string &text, double *product)
{
    static const std::regex factor("-?[0-9]+(?:\\.[0-9]+)?");
    double p = 1.0;
    int factors = 0;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find(" . ", at);
        const std::string f = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!std::regex_match(f, factor))
            return false;
        p *= std::stod(f);
        ++factors;
        if (end == std::string::npos)
            break;
        at = end + 3;
    }
    *product = p;
    return factors >= 2;
}

// The terms of a T-stub's modes as its lines print them before the modes:
// m, n and e_w in mm, the plastic moments in kNm, the bolts' sum in kN.
struct TStubTerms {
    double m = -1.0, n = -1.0, e_w = -1.0, m_1 = -1.0, m_2 = -1.0, sum = -1.0;
};

// The moment "M_Ed + F·(a - b) - ..." (kNm, kN and mm) as its printed terms
// give it.
double lever_moment_of(const std::string &text)
{
    static const std::regex term("(^|[+-]) ?\\(?(-?[0-9]+\\.[0-9]+) kN(m)?\\)?"
                                 "(?:[^(0-9]*\\((-?[0-9]+\\.[0-9]+) - (-?[0-9]+\\.[0-9]+)\\) mm)?");
    double m = 0.0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), term); it != std::sregex_iterator(); ++it) {
        const std::smatch &t = *it;
        double v = std::stod(t[2]);
        if (!t[3].matched)
            v *= t[4].matched ? (std::stod(t[4]) - std::stod(t[5])) * 0.001 : 0.0;
        m += t[1] == "-" ? -v : v;
    }
    return m;
}

// The root "Gesamt: max U_i" (a line that root finds) of the bolts' parts
// U_z,i and U_y,i printed before it (lines that part finds: the direction,
// the bolt and the part), which it takes in parts and clears.
void expect_root_of_parts(const std::string &line, const std::regex &part, const std::regex &root,
                          std::map<int, std::pair<double, double>> &parts, int &roots)
{
    std::smatch m;
    if (std::regex_search(line, m, part)) {
        auto &p = parts[std::stoi(m[2])];
        (m[1] == "vertikal" ? p.first : p.second) = std::stod(m[3]);
    }
    if (std::regex_search(line, m, root)) {
        double most = 0.0;
        for (const auto &[bolt, p] : parts)
            most = std::fmax(most, std::hypot(p.first, p.second));
        if (!parts.empty()) {
            EXPECT_TRUE(agrees(most, m[1])) << most << " from the printed U_z, U_y: " << line;
            ++roots;
        }
        parts.clear();
    }
}

// Every line of the list that combines printed numbers against its printed
// result (a failure names the line).
Read expect_lines_agree(const std::string &list)
{
    static const std::regex gamma("\xC0M2 = ([0-9]+\\.[0-9]+)");
    static const std::regex alpha_b("(?:\x88  \xBA" "b|wirkend:  \xBA" "b) = " + num);
    static const std::regex k_1("(?:\x88  k1|wirkend:  k1) = " + num);
    static const std::regex capped("\x88  k1.\xBA" "b = " + num);
    static const std::regex bearing("Fb,Rd = \\(k1.\xBA" "b.fu.d.t\\) / \xC0M2 = " + num +
                                    " kN,  fu = " + num + " N/mm\xFD,  t = " + num + " mm,  d = " + num + " mm");
    static const std::regex sum("= ([-0-9.+/ ]+?) = " + num + "(?![0-9.])");
    static const std::regex u_part("(vertikal|horizontal):  U[zy],([0-9]+) = T[zy],[0-9]+ / Fb,Rd = " + num);
    static const std::regex u_root("Gesamt: max Ui = max \\(Uy,i\xFD \\+ Uz,i\xFD\\)1/2 = " + num);
    static const std::regex n_u("Nu,Rd = [^=]+= [^=]+= " + num + " kN");
    static const std::regex n_2("= 2.Nu,Rd = " + num + " kN");
    static const std::regex least_q("min \\(VEd/U\\) = " + num + " kN");
    static const std::regex ratio_q("VEd / min \\(VEd/U\\) = " + num + "/" + num + " = " + num);
    // the other lines of a combination that print a quotient V_Ed/U: a
    // check's rule with its two numbers, a part's least, and the web's
    // requirement that divides the least
    static const std::regex other_q("(?:\\(VEd/U\\)[0-9]+ = V[0-9],Ed / [^=]+= [0-9.]+ / [0-9.]+ = |"
                                    "min \\(VEd/U\\)[a-z0-9]+ = \\(VEd/U\\)[0-9]+ = |"
                                    "erf tu = min \\(VEd/U\\) / \\(\\(VEd/U\\)/t\\) = )" +
                                    num + " kN");
    static const std::regex lever("Mx' = [^=]+= ([^=]+) = " + num + " kNm");
    // the web a least resistance or quotient needs from its share per mm,
    // rounded up
    static const std::regex requirement("erf tu = min [^=]+ = " + num + " kN / " + num + " kN/mm = " + num + " mm");
    // a shear resistance from an area, with the strength and factor it is worked out with
    static const std::regex area_line("= " + num + " kN  mit Av(?:,net)? = ");
    static const std::regex area_terms("= " + num + " kN  mit Av(?:,net)? = .*= " + num +
                                       " cm\xFD,  (?:.* mm,  )?f[yu] = " + num + " N/mm\xFD,  \xC0M[02] = " + num +
                                       "$");
    // a T-stub's terms and its modes (EN 1993-1-8 Table 6.2, two bolts a row)
    static const std::regex ts_n("^ +n = [^=]*= " + num + " mm");
    static const std::regex ts_m("(?:^ +|,  )m = " + num + " mm");
    static const std::regex ts_e("ew = dw/4 = " + num + " mm");
    static const std::regex ts_moment("Mpl,(1,|2,)?Rd = \\(0\\.25[^=]*= " + num + " kNm");
    static const std::regex ts_sum("für Modus 3:  ▓Ft,Rd = [^=]*= " + num + " kN");
    // a total worked out as the force over a utilisation: "V_1,Ed / max
    // U_i = 40.00 / 0.3661 = 109.2 kN"
    static const std::regex total_q("[VN][0-9]+,Ed / (?:max Ui|mid Ui|\\(U[0-9]+ / kb\\)) = " + num + " / " + num +
                                    " = " + num + " kN");
    static const std::regex ts_mode("FT,(1|2|3|1-2),Rd = ([^=]+) = " + num + " kN");
    Read read;
    TStubTerms ts;
    double g = 0.0, a = -1.0, k = -1.0, ka = -1.0, nu = -1.0;
    std::string nu_text, least;
    std::vector<std::pair<std::string, std::string>> quotients; // text, line of this combination
    std::map<int, std::pair<double, double>> parts; // bolt: printed U_z, U_y
    std::smatch m;
    for (const std::string &line : typsession::Page_Lines(list)) {
        if (g == 0.0 && std::regex_search(line, m, gamma))
            g = std::stod(m[1]);
        if (std::regex_search(line, m, alpha_b))
            a = std::stod(m[1]), ka = -1.0;
        if (std::regex_search(line, m, k_1))
            k = std::stod(m[1]), ka = -1.0;
        if (std::regex_search(line, m, capped))
            ka = std::stod(m[1]);
        if (std::regex_search(line, m, bearing) && g > 0.0 && a > 0.0 && k > 0.0) {
            const double f = (ka > 0.0 ? ka : k * a) * std::stod(m[2]) * std::stod(m[4]) * std::stod(m[3]) / g;
            EXPECT_TRUE(agrees_or_down(f * 0.001, m[1])) << f * 0.001 << " from the printed factors: " << line;
            ++read.bearing;
            a = k = ka = -1.0;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), sum); it != std::sregex_iterator(); ++it) {
            double s = 0.0;
            if (!sum_of((*it)[1], &s))
                continue;
            // a total in kN is a resistance, printed rounded down
            const bool kn = line.compare((size_t)((*it).position(2) + (*it).length(2)), 3, " kN") == 0;
            EXPECT_TRUE(kn ? agrees_or_down(s, (*it)[2]) : agrees(s, (*it)[2])) << s << " from the printed terms: " << line;
            ++read.sums;
        }
        expect_root_of_parts(line, u_part, u_root, parts, read.roots);
        if (std::regex_search(line, m, n_u))
            nu = std::stod(m[1]), nu_text = m[1];
        if (std::regex_search(line, m, n_2) && nu > 0.0) {
            EXPECT_TRUE(agrees_or_down(2.0 * nu, m[1])) << "2 . " << nu_text << ": " << line;
            ++read.doubles;
        }
        // the least quotient V_Ed/U read beside its U; printed before in its
        // combination as the same value rounded down, and with the same
        // digits wherever a line shows that value (76.979 in every line,
        // never 76.9 in one and 60.0/76.979 in the next)
        if (std::regex_search(line, m, ratio_q)) {
            const double a_b = std::stod(m[1]) / std::stod(m[2]);
            EXPECT_TRUE(agrees(a_b, m[3])) << a_b << " from the printed quotient: " << line;
            const double scale = std::pow(10.0, (double)decimals(least));
            EXPECT_TRUE(least.empty() || std::fabs(std::floor(std::stod(m[2]) * scale + 1e-6) / scale -
                                                   std::stod(least)) < 0.5 / scale)
                << "min (V_Ed/U) printed before as " << least << ": " << line;
            if (!least.empty())
                quotients.emplace_back(least, "min (VEd/U) = " + least + " kN");
            const std::string b = m[2];
            for (const auto &[text, where] : quotients) {
                const int d = std::min(decimals(text), decimals(b));
                const double unit = std::pow(10.0, (double)d);
                const bool same = std::fabs(std::floor(std::stod(b) * unit + 1e-6) / unit -
                                            std::floor(std::stod(text) * unit + 1e-6) / unit) < 0.5 / unit;
                EXPECT_FALSE(same && decimals(text) != decimals(b))
                    << "min (V_Ed/U) printed as " << text << " (" << where << ") and as " << b << ": " << line;
            }
            quotients.clear();
            least.clear();
            ++read.quotients;
        } else if (std::regex_search(line, m, least_q)) {
            least = m[1];
        }
        if (std::regex_search(line, m, other_q))
            quotients.emplace_back(m[1], line);
        if (std::regex_search(line, m, requirement)) {
            const double t = std::stod(m[1]) / std::stod(m[2]), scale = std::pow(10.0, (double)decimals(m[3]));
            EXPECT_NEAR(std::ceil(t * scale - 1e-6) / scale, std::stod(m[3]), 0.5 / scale)
                << t << " from the printed terms, rounded up: " << line;
            ++read.sums;
        }
        if (std::regex_search(line, area_line)) {
            ++read.areas;
            if (!std::regex_search(line, m, area_terms)) {
                ADD_FAILURE() << "no area, strength and factor that give the resistance: " << line;
            } else {
                const double v = std::stod(m[2]) * 100.0 * std::stod(m[3]) / (std::sqrt(3.0) * std::stod(m[4])) * 0.001;
                EXPECT_TRUE(agrees_or_down(v, m[1])) << v << " from the printed terms: " << line;
            }
        }
        if (std::regex_search(line, m, lever)) {
            const double v = lever_moment_of(m[1]);
            EXPECT_TRUE(agrees_strictly(v, m[2])) << v << " from the printed terms: " << line;
            ++read.moments;
        }
        if (std::regex_search(line, m, total_q)) {
            // its terms give it rounded down; the force keeps the digits it
            // has (40.00, never 40.0000), and the utilisation the fewest, four
            // at least, that give the total
            const std::string a = m[1], u = m[2], r = m[3];
            const double scale = std::pow(10.0, (double)decimals(r));
            auto gives = [&](double pu) {
                return std::fabs(std::floor(std::stod(a) / pu * scale + 1e-6) / scale - std::stod(r)) < 0.5 / scale;
            };
            EXPECT_TRUE(gives(std::stod(u))) << std::stod(a) / std::stod(u) << " from the printed terms: " << line;
            EXPECT_FALSE(decimals(a) > 2 && a.back() == '0') << "a force with zeros it does not have: " << line;
            // (a last 5 may stand for either of its neighbours one place up)
            if (decimals(u) > 4 && u.back() != '5') {
                const double shorter = std::pow(10.0, (double)(decimals(u) - 1));
                EXPECT_FALSE(gives(std::round(std::stod(u) * shorter) / shorter))
                    << "a utilisation with more digits than the total needs: " << line;
            }
            ++read.totals;
        }
        if (std::regex_search(line, m, ts_n))
            ts.n = std::stod(m[1]);
        if (std::regex_search(line, m, ts_m))
            ts.m = std::stod(m[1]);
        if (std::regex_search(line, m, ts_e))
            ts.e_w = std::stod(m[1]);
        if (std::regex_search(line, m, ts_moment)) {
            if (m[1] != "2,")
                ts.m_1 = std::stod(m[2]) * 1000.0;
            if (m[1] != "1,")
                ts.m_2 = std::stod(m[2]) * 1000.0;
        }
        if (std::regex_search(line, m, ts_sum))
            ts.sum = std::stod(m[1]);
        if (std::regex_search(line, m, ts_mode)) {
            const std::string mode = m[1], formula = m[2];
            const double n = ts.n, mm = ts.m, e = ts.e_w, m_1 = ts.m_1, m_2 = ts.m_2;
            double f = -1.0;
            if (mode == "1" && formula == "((8.n-2.ew).Mpl,1,Rd) / (2.m.n-ew.(m+n))" && e >= 0.0)
                f = (8.0 * n - 2.0 * e) * m_1 / (2.0 * mm * n - e * (mm + n));
            else if (mode == "1" && formula == "(4.Mpl,1,Rd) / m")
                f = 4.0 * m_1 / mm;
            else if (mode == "1-2" && formula == "(2.Mpl,1,Rd) / m")
                f = 2.0 * m_1 / mm;
            else if (mode == "2" && formula == "(2.Mpl,2,Rd + n.▓Ft,Rd) / (m+n)")
                f = (2.0 * m_2 + n * ts.sum) / (mm + n);
            else if (mode == "3" && formula == "▓Ft,Rd")
                f = ts.sum;
            if (f >= 0.0 && n > 0.0 && mm > 0.0 && m_1 > 0.0 && m_2 > 0.0 && ts.sum > 0.0) {
                EXPECT_TRUE(agrees(f, m[3])) << f << " from the printed n, m, e_w, M_pl,Rd and sum F_t,Rd: " << line;
                ++read.modes;
            }
        }
    }
    return read;
}

// The lines of the main beam's side that combine printed numbers: the
// contact area "b_D = …, h_D = …, A_D = b_D.h_D = …" and its pressure "D /
// (A_D.f_yd) = … / (… . …) = …" with the area printed before; every total
// as the product of its printed factors ("0.8 . 8 . 86.86 = 555.8 kN",
// rounded down where it is a resistance in kN); and the root "Gesamt: max
// U_i" of the bolts' parts printed with their forces ("vertikal: U_z,1 =
// T_z,1 / (2.F_b,Rd) = …, T_z,1 = … kN").
Read expect_side_lines_agree(const std::string &list)
{
    static const std::regex contact_area("bD = " + num + " mm, hD = " + num + " mm,  AD = bD\\.hD = " + num +
                                         " cm\xFD");
    static const std::regex contact_ratio("D / \\(AD\\.fyd\\) = " + num + " / \\(" + num + " \\. " + num +
                                          "\\) = " + num);
    static const std::regex product("= (-?[0-9.]+(?: \\. -?[0-9.]+)+) = " + num + "( kN)?");
    static const std::regex u_part(
        "(vertikal|horizontal): U[zy],([0-9]+) = T[zy],[0-9]+ / \\((?:[0-9]\\.)?Fb,Rd\\) = " + num);
    static const std::regex u_root("Gesamt: max Ui = max \\(Uy,i\xFD \\+ Uz,i\xFD\\)1/2 = " + num);
    Read read;
    double area = -1.0;
    std::map<int, std::pair<double, double>> parts; // bolt: printed U_z, U_y
    std::smatch m;
    for (const std::string &line : typsession::Page_Lines(list)) {
        if (std::regex_search(line, m, contact_area)) {
            const double v = std::stod(m[1]) * std::stod(m[2]) * 0.01;
            EXPECT_TRUE(agrees(v, m[3])) << v << " from the printed b_D and h_D: " << line;
            area = std::stod(m[3]);
            ++read.contacts;
        }
        if (std::regex_search(line, m, contact_ratio)) {
            const double u = std::stod(m[1]) / (std::stod(m[2]) * std::stod(m[3]));
            EXPECT_TRUE(agrees(u, m[4])) << u << " from the printed terms: " << line;
            EXPECT_TRUE(area < 0.0 || std::stod(m[2]) == area) << "A_D printed before as " << area << ": " << line;
            ++read.contacts;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), product); it != std::sregex_iterator(); ++it) {
            double p = 0.0;
            if (!product_of((*it)[1], &p))
                continue;
            EXPECT_TRUE(agrees_or_down(p, (*it)[2])) << p << " as the product of the printed factors: " << line;
            ++read.products;
        }
        expect_root_of_parts(line, u_part, u_root, parts, read.roots);
    }
    return read;
}

// A number printed as the quantity named k: the texts seen so far of each
// name, and a failure where one value stands with two texts.
struct OneWay {
    std::map<std::string, std::vector<std::string>> texts;
    int read = 0;

    // text and an earlier text of the name are one value printed two ways:
    // the same number at other decimals (207.5 and 207.58, the longer one
    // rounded either way at the shorter one's decimals).
    void take(const std::string &name, const std::string &text, const std::string &line)
    {
        ++read;
        auto &seen = texts[name];
        for (const std::string &before : seen) {
            const int d = std::min(decimals(before), decimals(text));
            if (decimals(before) == decimals(text))
                continue;
            const bool before_longer = decimals(before) > d;
            const std::string &longer = before_longer ? before : text, &shorter = before_longer ? text : before;
            const double scale = std::pow(10.0, (double)d), v = std::stod(longer), w = std::stod(shorter);
            const bool same = std::fabs(std::floor(v * scale + 1e-6) / scale - w) < 0.5 / scale ||
                              std::fabs(std::round(v * scale) / scale - w) < 0.5 / scale;
            EXPECT_FALSE(same) << name << " printed " << before << " and " << text << ": " << line;
        }
        if (std::find(seen.begin(), seen.end(), text) == seen.end())
            seen.push_back(text);
    }
};

// The quantities a list names and prints one way in all its combinations:
// the governing totals "min V_Rd,p" and "min N_Rd,p", "min N_Rd = … (bei V
// = 0)" and the capacity V_j,Rd; and the least resistance b of the lines
// "V_Ed / min V_Rd = a/b = u" and "N_Ed / min N_Rd = a/b = u" with the two
// decimals of its own resistance line, rounded down, more only where a/b
// with two would not give the printed u (the ratio takes the digits first:
// 65.7/207.58 = 0.3165, never 65.7/207.586 = 0.316). The number of values
// read comes back.
int expect_one_way(const std::string &list)
{
    static const std::regex divisor("([VN])Ed / min ([VN])Rd = " + num + "/" + num + " = ");
    static const std::regex governing("min ([VN])Rd,p = [^=]*= " + num + " kN");
    static const std::regex at_v0("min NRd = " + num + " kN \\(bei V = 0\\)");
    static const std::regex capacity("Vj,Rd = " + num + " kN");
    // the eccentricity of a side's hinge in its moment lines
    static const std::regex eccentricity("e([0-9])x = [^=]*= " + num + " mm");
    OneWay one;
    std::smatch m;
    for (const std::string &line : typsession::Page_Lines(list)) {
        if (std::regex_search(line, m, divisor)) {
            const std::string b = m[4];
            const double two = std::floor(std::stod(b) * 100.0 + 1e-6) / 100.0;
            const std::string u = line.substr((size_t)(m.position(0) + m.length(0)));
            const size_t end = u.find(' ');
            EXPECT_GE(decimals(b), 2) << "a resistance with fewer decimals than its own line: " << line;
            one.take("min " + m[2].str() + "Rd /", b, line);
            if (decimals(b) > 2 && end != std::string::npos) {
                EXPECT_FALSE(agrees(std::stod(m[3]) / two, u.substr(0, end)))
                    << "min " << m[2] << "Rd printed " << b << " where " << two << " gives the ratio: " << line;
            }
        }
        if (std::regex_search(line, m, governing))
            one.take("min " + m[1].str() + "Rd,p", m[2], line);
        if (std::regex_search(line, m, at_v0))
            one.take("min NRd (bei V = 0)", m[1], line);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), capacity); it != std::sregex_iterator(); ++it)
            one.take("Vj,Rd", (*it)[1], line);
        if (std::regex_search(line, m, eccentricity))
            one.take("e" + m[1].str() + "x", m[2], line);
    }
    return one.read;
}

// The scanner finds each kind of disagreement once, and none in lines that
// agree.
TEST(DetailedListScanner, FindsEachDisagreement)
{
    const std::string bearing_head = " Beanspruchbarkeit auf Lochleibung \xC0M2 = 1.25\n";
    const std::string tstub_terms = " n = min(emin,1.25.m) = 45.2 mm,  emin = 50.0 mm,  m = 36.2 mm\n"
                                    " für Modus 1+2:  Mpl,Rd = (0.25.▓leff.tf2.fy) / └M0 = 1.36 kNm\n"
                                    " für Modus 3:  ▓Ft,Rd = 2.nb.Ft,Rd = 231.05 kN,  nb = 1\n"
                                    " maßgebender Durchmesser der Schraube dw = dp = 44.00 mm  ê  ew = dw/4 = 11.00 mm\n";
    const struct {
        std::string list;
        size_t failures;
    } cases[] = {
        // 0.45 · 2.50 · 360 · 20 · 10 / 1.25 = 64.80, printed 65.45 from α_b 0.4545
        {bearing_head + "   \x88  \xBA" "b = 0.45  (der kleinste Wert)\n   \x88  k1 = 2.50  (der kleinste Wert)\n"
                        " Lochleibungstragf\x84higkeit:  Fb,Rd = (k1.\xBA" "b.fu.d.t) / \xC0M2 = 65.45 kN,  fu = 360.0 "
                        "N/mm\xFD,  t = 10.0 mm,  d = 20.0 mm\n",
         1},
        {bearing_head + "   \x88  \xBA" "b = 0.4545  (der kleinste Wert)\n   \x88  k1 = 2.50  (der kleinste Wert)\n"
                        " Lochleibungstragf\x84higkeit:  Fb,Rd = (k1.\xBA" "b.fu.d.t) / \xC0M2 = 65.45 kN,  fu = 360.0 "
                        "N/mm\xFD,  t = 10.0 mm,  d = 20.0 mm\n",
         0},
        {" mit bD = t2 + t1/tan(║) = 10.00 + 5.77 + 5.07 - 10.00 = 10.85 mm\n", 1}, // 10.84
        {" mit bD = t2 + t1/tan(║) = 10.00 + 5.774 + 5.066 - 10.00 = 10.84 mm\n", 0},
        {" D = 2.32+7.28+12.24+17.20 = 39.03 kN\n", 1},
        {" U = 3.0/585.7 + 41.8/385.5 = 0.113  <  1  ok\n", 1}, // 0.1136
        {" vertikal:  Uz,1 = Tz,1 / Fb,Rd = 0.230\n horizontal:  Uy,1 = Ty,1 / Fb,Rd = 0.198\n"
         " Gesamt: max Ui = max (Uy,i\xFD + Uz,i\xFD)1/2 = 0.304\n",
         1}, // 0.3035
        {" Nettoquerschnitt je Winkel:  Nu,Rd = 0.9.t.(ba - nz.d0).fu/\xC0M2 = 0.9.9.0.(100.0 - 1.18.0).540.0/1.25 = "
         "525.0 kN\n Normalkrafttragf\x84higkeit gesamt:  NRd,3 = 2.Nu,Rd = 1049.9 kN\n",
         1},
        // -0.15 + 60.00 · 0.08248 = 4.799
        {" Mx' = MEd + Vz'.(yF - ys') = -0.15 kNm + 60.00 kN.(152.48 - 70.00) mm = 4.800 kNm  "
         "(F: Lastangriffspunkt)\n",
         1},
        {" Mx' = MEd + Vz'.(yF - ys') = -0.149 kNm + 60.00 kN.(152.48 - 70.00) mm = 4.800 kNm  "
         "(F: Lastangriffspunkt)\n",
         0},
        {" Vz' = 40.00 kN, Mx' = Vz'.(yF - y0) - Vy'.(zF - z0) = 40.00 kN.(3.75 - 63.75) mm - (-2.00 kN).(1.00 - 0.50) "
         "mm = -2.400 kNm  (F: Lastangriffspunkt)\n",
         1}, // -2.399
        // 60.0/76.97 = 0.7795, beside 76.9 the same value with other
        // digits; and 77.0 is above the 76.9 printed before
        {" Querkraft: min (VEd/U) = 76.9 kN\n VEd = 60.0 kN: VEd / min (VEd/U) = 60.0/76.97 = 0.779  <  1  ok\n", 2},
        {" Querkraft: min (VEd/U) = 76.9 kN\n VEd = 60.0 kN: VEd / min (VEd/U) = 60.0/77.0 = 0.779  <  1  ok\n", 1},
        // one quotient in one combination printed with other digits
        {" Querkraft: min (VEd/U) = 76.9 kN\n VEd = 60.0 kN: VEd / min (VEd/U) = 60.0/76.979 = 0.779  <  1  ok\n", 1},
        {" Querkraft: min (VEd/U) = 76.979 kN\n VEd = 60.0 kN: VEd / min (VEd/U) = 60.0/76.979 = 0.779  <  1  ok\n", 0},
        {" Querkraft durch Ausnutzung bei dieser Last:  (VEd/U)2 = V1,Ed / max Ui = 60.00 / 0.7794 = 76.9 kN\n"
         " Querkraft durch Ausnutzung bei dieser Last: min (VEd/U)a2 = (VEd/U)2 = 76.9 kN\n"
         " erf tu = min (VEd/U) / ((VEd/U)/t) = 76.97 kN / 15.43 kN/mm = 4.99 mm\n"
         " VEd = 60.0 kN: VEd / min (VEd/U) = 60.0/76.979 = 0.779  <  1  ok\n",
         3},
        // the requirement's terms give it rounded up (32.67/15.86 = 2.0599,
        // 32.674/15.86 = 2.0602)
        {" erf tu = min (VEd/U) / ((VEd/U)/t) = 32.67 kN / 15.8600 kN/mm = 2.07 mm  < 3.0 mm\n", 1},
        {" erf tu = min (VEd/U) / ((VEd/U)/t) = 32.674 kN / 15.86 kN/mm = 2.07 mm  < 3.0 mm\n", 0},
        {" erf tu = min VRd / (VRd/t) = 118.3 kN / 39.44 kN/mm = 3.00 mm\n", 0},
        // another check's quotient (103.4) and the next combination's are
        // other values
        {" Querkraft durch Ausnutzung bei dieser Last:  (VEd/U)1 = V1,Ed / (U1 / kb) = 60.00 / 0.5801 = 103.4 kN\n"
         " Querkraft durch Ausnutzung bei dieser Last:  (VEd/U)2 = V1,Ed / max Ui = 60.00 / 0.77943 = 76.979 kN\n"
         " Querkraft durch Ausnutzung bei dieser Last: min (VEd/U)a2 = (VEd/U)2 = 76.979 kN\n"
         " VEd = 60.0 kN: VEd / min (VEd/U) = 60.0/76.979 = 0.779  <  1  ok\n"
         " Querkraft durch Ausnutzung bei dieser Last: min (VEd/U)a2 = (VEd/U)2 = 74.935 kN\n"
         " VEd = 75.68 kN: VEd / min (VEd/U) = 75.68/74.935 = 1.0099  <  1.01  ok  (1% Toleranz)\n",
         0},
        // 2876 mm² · 235 / 3^1/2 = 390.21 kN, not 390.16; 2875.7 mm² gives it
        {" Schubtragf\x84higkeit VRd = (Av.fy) / (31/2.\xC0M0) = 390.16 kN  mit Av = A - 2b.tf = 28.76 cm\xFD,  fy = "
         "235.0 N/mm\xFD,  \xC0M0 = 1.00\n",
         1},
        {" Schubtragf\x84higkeit VRd = (Av.fy) / (31/2.\xC0M0) = 390.16 kN  mit Av = A - 2b.tf = 28.757 cm\xFD,  fy = "
         "235.0 N/mm\xFD,  \xC0M0 = 1.00\n",
         0},
        // without its strength the line cannot be worked out again
        {" Schubtragf\x84higkeit VRd = (Av.fy) / (31/2.\xC0M0) = 390.16 kN  mit Av = A - 2b.tf = 28.757 cm\xFD\n", 1},
        // net: 1280 mm² · 360 / (3^1/2 · 1.25) = 212.83 kN
        {" VRd = (Av,net.fu) / (31/2.\xC0M2) = 212.83 kN  mit Av,net = hnet.t = 12.80 cm\xFD,  hnet = 128.0 mm,  fu = "
         "360.0 N/mm\xFD,  \xC0M2 = 1.25\n",
         0},
        // a tie of the moment's terms (60.00 kN . 228.375 mm = 13.7025 kNm) reads 13.703
        {" Mx' = Vz'.(yF - ys') = 60.00 kN.(228.375 - 0.00) mm = 13.702 kNm  (F: Lastangriffspunkt)\n", 1},
        {" Mx' = Vz'.(yF - ys') = 60.00 kN.(228.375 - 0.00) mm = 13.703 kNm  (F: Lastangriffspunkt)\n", 0},
        // a T-stub's modes from its printed terms: (8.45.2 - 2.11.0).1360 /
        // (2.36.2.45.2 - 11.0.81.4) = 194.30 kN (printed 194.90), (2.1360 +
        // 45.2.231.05) / 81.4 = 161.71 kN (printed 161.86), 231.05 kN
        {tstub_terms + " FT,1,Rd = ((8.n-2.ew).Mpl,1,Rd) / (2.m.n-ew.(m+n)) = 194.90 kN\n"
                       " FT,2,Rd = (2.Mpl,2,Rd + n.▓Ft,Rd) / (m+n) = 161.86 kN\n FT,3,Rd = ▓Ft,Rd = 231.05 kN\n",
         2},
        {tstub_terms + " FT,1,Rd = ((8.n-2.ew).Mpl,1,Rd) / (2.m.n-ew.(m+n)) = 194.30 kN\n"
                       " FT,2,Rd = (2.Mpl,2,Rd + n.▓Ft,Rd) / (m+n) = 161.71 kN\n FT,3,Rd = ▓Ft,Rd = 231.06 kN\n",
         1},
        // method 1: 4.1360/36.2 = 150.28 kN
        {tstub_terms + " FT,1,Rd = (4.Mpl,1,Rd) / m = 150.28 kN\n", 0},
        {tstub_terms + " FT,1,Rd = (4.Mpl,1,Rd) / m = 150.33 kN\n", 1},
        // the contact area and its pressure: 10.85 . 6.4 = 69.44 mm\xFD, and
        // 18.93 / (0.694099 . 27.5) = 0.9917
        {" Abmessungen der Kontaktfläche bD = 10.85 mm, hD = 6.4 mm,  AD = bD.hD = 0.694099 cm\xFD\n"
         " Kontrolle: D / (AD.fyd) = 18.93 / (0.694099 . 27.5) = 0.991  <  1  ok\n",
         2},
        {" Abmessungen der Kontaktfläche bD = 10.85 mm, hD = 6.4 mm,  AD = bD.hD = 0.6944 cm\xFD\n"
         " Kontrolle: D / (AD.fyd) = 18.93 / (0.6944 . 27.5) = 0.991  <  1  ok\n",
         0},
        // the ratio's area is the one printed before
        {" Abmessungen der Kontaktfläche bD = 10.85 mm, hD = 6.4 mm,  AD = bD.hD = 0.694 cm\xFD\n"
         " Kontrolle: D / (AD.fyd) = 18.93 / (0.6944 . 27.5) = 0.991  <  1  ok\n",
         1},
        // a root of the parts of a bolt printed with their forces: (0.476\xFD
        // + 0.357\xFD)1/2 = 0.595
        {" vertikal: Uz,1 = Tz,1 / (2.Fb,Rd) = 0.476,  Tz,1 = 60.00 kN\n"
         " horizontal: Uy,1 = Ty,1 / (2.Fb,Rd) = 0.357,  Ty,1 = 45.00 kN\n"
         " Gesamt: max Ui = max (Uy,i\xFD + Uz,i\xFD)1/2 = 0.594\n",
         1},
        {" vertikal: Uz,1 = Tz,1 / (Fb,Rd) = 0.476,  Tz,1 = 60.00 kN\n"
         " horizontal: Uy,1 = Ty,1 / (Fb,Rd) = 0.357,  Ty,1 = 45.00 kN\n"
         " Gesamt: max Ui = max (Uy,i\xFD + Uz,i\xFD)1/2 = 0.595\n",
         0},
        // a total over a utilisation: 5.5 / 0.0091183 = 603.18, with zeros
        // the force does not have, with a digit the total does not need
        // (0.009118 gives 603.20), and one its terms do not give (603.07)
        {" Normalkrafttragf\x84higkeit gesamt:  NRd,1 = N1,Ed / max Ui = 5.50 / 0.0091183 = 603.1 kN\n", 0},
        {" Normalkrafttragf\x84higkeit gesamt:  NRd,1 = N1,Ed / max Ui = 5.50000 / 0.0091183 = 603.1 kN\n", 1},
        {" Querkrafttragf\x84higkeit gesamt:  VRd,1 = V1,Ed / mid Ui = 5.50 / 0.00911834 = 603.1 kN\n", 1},
        {" Querkraft durch Ausnutzung bei dieser Last:  (VEd/U)1 = V1,Ed / (U1 / kb) = 5.50 / 0.00912 = 603.1 kN\n",
         1},
        // a total below the product of its printed factors (555.904 kN),
        // and one rounded down from it
        {" Querkrafttragf\x84higkeit gesamt:  VRd,1 = 0.8.n.Fv,Rd = 0.8 . 8 . 86.86 = 555.8 kN\n", 1},
        {" Querkrafttragf\x84higkeit gesamt:  VRd,1 = 0.8.n.Fv,Rd = 0.8 . 8 . 86.85 = 555.8 kN\n", 0},
        {" Zugtragf\x84higkeit gesamt:  NRd,1 = n.Ft,Rd = 10 . 115.53 = 1155.2 kN\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of([&] {
                      (void)expect_lines_agree("#SHOWPARA\n-1\n" + c.list);
                      (void)expect_side_lines_agree("#SHOWPARA\n-1\n" + c.list);
                  }),
                  c.failures);
    }
}

// The one-way scanner finds a value printed with two texts in one list, and
// lets different values and one value printed alike pass.
TEST(DetailedListScanner, FindsOneValuePrintedTwoWays)
{
    const std::string sample = " Querkrafttragf\x84higkeit: min VRd,p = VRd,7 = 207.5 kN\n";
    const struct {
        std::string list;
        size_t failures;
    } cases[] = {
        // the sample's three combinations before: 207.5, 207.58, 207.5 (each
        // 207.5 with too few decimals, and each divisor beside the other)
        {sample + " VEd = 40.0 kN: VEd / min VRd = 40.0/207.5 = 0.193  <  1  ok\n"
                  " VEd = 80.0 kN: VEd / min VRd = 80.0/207.58 = 0.385  <  1  ok\n"
                  " VEd = 120.0 kN: VEd / min VRd = 120.0/207.5 = 0.578  <  1  ok\n",
         4},
        // one divisor with two texts in one list (and 90.3047 where 90.30
        // gives the ratio)
        {" VEd = 60.0 kN: VEd / min VRd = 60.0/90.30 = 0.664  <  1  ok\n"
         " VEd = 80.0 kN: VEd / min VRd = 80.0/90.3047 = 0.886  <  1  ok\n",
         2},
        // a hinge's eccentricity printed -1.94 in one combination and -1.936 in the next
        {" M1,Ed = V1,Ed.e1x = -0.08 kNm,  e1x = -tw,HT/2 = -1.94 mm\n"
         " M1,Ed = V1,Ed.e1x = -0.15 kNm,  e1x = -tw,HT/2 = -1.936 mm\n",
         1},
        {" M1,Ed = V1,Ed.e1x = -0.08 kNm,  e1x = -tw,HT/2 = -1.936 mm\n"
         " M1,Ed = V1,Ed.e1x = -0.15 kNm,  e1x = -tw,HT/2 = -1.936 mm\n"
         " M2,Ed = V2,Ed.e2x = -0.15 kNm,  e2x = -tw,HT/2 = -1.94 mm\n",
         0},
        {sample + " VEd = 40.0 kN: VEd / min VRd = 40.0/207.58 = 0.193  <  1  ok\n"
                  " VEd = 80.0 kN: VEd / min VRd = 80.0/207.58 = 0.385  <  1  ok\n",
         0},
        // more digits only where two would not give the printed ratio
        // (65.7/207.58 = 0.3165 reads 0.317)
        {" VEd = 65.7 kN: VEd / min VRd = 65.7/207.586 = 0.316  <  1  ok\n"
         " VEd = 40.0 kN: VEd / min VRd = 40.0/207.586 = 0.193  <  1  ok\n",
         1},
        // two values of min N_Rd (with V and without) are no fault
        {" NEd = 10.0 kN: NEd / min NRd = 10.0/131.30 = 0.076  <  1  ok\n"
         " NEd = 10.0 kN: NEd / min NRd = 10.0/144.80 = 0.069  <  1  ok\n",
         0},
        {" Querkrafttragf\x84higkeit: Vj,Rd = 75.0 kN\n Vj,Rd = 75.04 kN\n", 1},
        {" Zugtragf\x84higkeit: min NRd,p = NRd,2 = 127.8 kN\n"
         " Zugtragf\x84higkeit: min NRd,p = NRd,2 = 127.81 kN\n",
         1},
        {" Minimale Tragf\x84higkeit: min NRd = 144.8 kN (bei V = 0)\n min NRd = 144.85 kN (bei V = 0)\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of([&] { (void)expect_one_way("#SHOWPARA\n-1\n" + c.list); }), c.failures);
    }
}

// The least normal resistance of "N_Ed / min N_Rd = a/b = u" is read as the
// shear resistance is: two texts of one value in a list fail, each with the
// two decimals of its own line, more only where two would not give the ratio.
TEST(DetailedListScanner, FindsALeastNormalResistancePrintedTwoWays)
{
    const std::string first = " NEd = 4.5 kN: NEd / min NRd = 4.5/127.84 = 0.035  <  1  ok\n";
    const struct {
        std::string list;
        size_t failures;
    } cases[] = {
        {first + " NEd = 12.0 kN: NEd / min NRd = 12.0/127.84 = 0.094  <  1  ok\n", 0},
        // 127.846 beside 127.84, where 10.5/127.84 = 0.0821 gives 0.082
        {first + " NEd = 10.5 kN: NEd / min NRd = 10.5/127.846 = 0.082  <  1  ok\n", 2},
        {" NEd = 3.0 kN: NEd / min NRd = 3.0/127.8 = 0.023  <  1  ok\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of([&] { (void)expect_one_way("#SHOWPARA\n-1\n" + c.list); }), c.failures);
    }
}

// A bolt's bearing resistance printed one way: the factor of the total
// "n.Fb,Rd = 8 . 145.185 = 1161.4 kN" is the F_b,Rd its line printed just
// before ("... / γM2 = 145.185 kN", not 145.19), and the thickness in a
// bearing line has no more digits than it has (no trailing zero past the
// first: "t = 12.00000 mm" is t = 12.0 lengthened for a factor's sake,
// where α_b takes the digit). The number of values read comes back.
int expect_bearing_one_way(const std::string &list)
{
    static const std::regex value("Fb,Rd = (?:\\([^)]*\\) / \xC0M2 = )?" + num + " kN");
    static const std::regex total("n.Fb,Rd = [0-9]+ . " + num + " = " + num + " kN");
    static const std::regex thickness("Fb,Rd = \\(k1.*,  t = ([0-9]+\\.[0-9]+) mm");
    int read = 0;
    std::string before;
    std::smatch m;
    for (const std::string &line : typsession::Page_Lines(list)) {
        if (std::regex_search(line, m, total)) {
            std::smatch b;
            if (std::regex_search(before, b, value)) {
                ++read;
                EXPECT_EQ(b[1].str(), m[1].str()) << "F_b,Rd printed two ways: " << before << " / " << line;
            }
        } else if (std::regex_search(line, m, thickness)) {
            ++read;
            const std::string t = m[1];
            EXPECT_TRUE(decimals(t) == 1 || t.back() != '0')
                << "a thickness with more digits than it has: " << line;
        }
        before = line;
    }
    return read;
}

// The bearing rule finds F_b,Rd printed two ways and a lengthened
// thickness, and passes a list that prints each one way.
TEST(DetailedListScanner, FindsABearingResistancePrintedTwoWays)
{
    const std::string line = " Lochleibungstragf\x84higkeit Fb,Rd = (k1.\xBA" "b.fu.d.t) / \xC0M2 = ";
    const std::string detailed = " Lochleibungstragf\x84higkeit: Fb,Rd = (k1.\xBA" "b.fu.d.t) / \xC0M2 = ";
    const struct {
        std::string list;
        size_t failures;
    } cases[] = {
        {line + "145.19 kN,  k1 = 2.50,  \xBA" "b = 0.80645\n"
                " Querkrafttragf\x84higkeit gesamt:  VRd,2 = n.Fb,Rd = 8 . 145.185 = 1161.4 kN\n",
         1},
        {line + "145.185 kN,  k1 = 2.50,  \xBA" "b = 0.80645\n"
                " Querkrafttragf\x84higkeit gesamt:  VRd,2 = n.Fb,Rd = 8 . 145.185 = 1161.4 kN\n",
         0},
        {detailed + "166.15 kN,  fu = 360.0 N/mm\xFD,  t = 12.00000 mm,  d = 20.0 mm\n", 1},
        {detailed + "166.15 kN,  fu = 360.0 N/mm\xFD,  t = 12.0 mm,  d = 20.0 mm\n"
                    + detailed + "69.48 kN,  fu = 540.0 N/mm\xFD,  t = 3.6195 mm,  d = 24.0 mm\n",
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of([&] { (void)expect_bearing_one_way("#SHOWPARA\n-1\n" + c.list); }), c.failures);
    }
}

class DetailedLists : public typsession::Project_Run {
protected:
    DetailedLists() : Project_Run("typscan")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }
};

// Entries of the four kinds (IS 4, 22, 38, 48, 50, 63 and 123, IW 98, 150, 176, 218 and 227,
// IG 242 and 277, IK 302) in S235, S275, S355 and S460 N/NL with V, with N
// and V and as capacity searches, at the detailed level with the
// intermediate results.
TEST_F(DetailedLists, EveryCombinedLineAgreesWithItsPrintedTerms)
{
    enum { S235 = 0, S275 = 1, S355 = 2, S460NL = 7 };
    const struct {
        int entry, steel;
        std::vector<std::pair<double, double>> loads; // (N, V_z) in kN
    } runs[] = {
        {4, S235, {{0.0, 40.0}}},
        {50, S235, {}}, // its T-stubs' modes printed 124.60 where the printed terms gave 124.63
        {38, S355, {{20.0, 120.0}}},
        {63, S235, {}}, // its rows' shares 109.47 + 43.43 gave 152.9 beside N_Rd,2 = 152.8 kN
        {48, S275, {}},
        {TYPVERB_DEFAULT_ENTRY, S460NL, {{15.0, 150.0}}},
        {150, S355, {{10.0, 80.0}}},
        {176, S235, {}},
        {218, S460NL, {{0.0, 60.0}}},
        {227, S235, {{10.0, 60.0}, {0.0, 75.68}}},
        {227, S460NL, {{10.0, 83.3}}},
        {242, S460NL, {{3.0, 25.0}}},
        {277, S275, {}},
        {302, S235, {{5.0, 40.0}}},
        // its contact area printed 0.694099 cm² beside b_D·h_D = 0.6944
        {98, S275, {{15.25, 93.125}}},
        {22, S355, {{0.0, 40.0}}}, // its n.F_b,Rd printed 8 . 145.19 = 1161.4 kN
    };
    Read all;
    int all_one_way = 0, all_bearing = 0;
    for (const auto &r : runs) {
        SCOPED_TRACE(testing::Message() << "entry " << r.entry << ", grade " << r.steel);
        const std::string list = Refresh_Entry(r.entry, r.steel, r.loads, OLI_RESULTS_DETAILED, 1, 100.0);
        ASSERT_FALSE(list.empty()) << err;
        const Read read = expect_lines_agree(list), side = expect_side_lines_agree(list);
        all_one_way += expect_one_way(list);
        all_bearing += expect_bearing_one_way(list);
        all.bearing += read.bearing;
        all.sums += read.sums;
        all.roots += read.roots;
        all.doubles += read.doubles;
        all.moments += read.moments;
        all.quotients += read.quotients;
        all.areas += read.areas;
        all.modes += read.modes;
        all.totals += read.totals;
        all.contacts += side.contacts;
        all.products += side.products;
        all.roots += side.roots;
    }
    // each kind of line is there to be read
    EXPECT_GT(all.bearing, 40);
    EXPECT_GT(all.sums, 10);
    EXPECT_GT(all.roots, 3);
    EXPECT_GT(all.doubles, 0);
    EXPECT_GT(all.moments, 10);
    EXPECT_GT(all.quotients, 5);
    EXPECT_GT(all.areas, 10);
    EXPECT_GT(all.modes, 10);
    EXPECT_GT(all.totals, 10);
    EXPECT_GT(all.contacts, 1);
    EXPECT_GT(all.products, 5);
    EXPECT_GT(all_one_way, 20);
    EXPECT_GT(all_bearing, 5);
}

// The sample project's list (three combinations of the default entry) and
// the notched beam's, as the golden files hold them, read by the scanners;
// with STAHL_SCAN_LISTS=<folder> every print list (*.OLI) under the folder,
// e.g. those that bench/refresh_process.sh --lists keeps:
// STAHL_SCAN_LISTS=/tmp/lists build/test_stahl_ec3 --gtest_filter='PrintLists.*'.
TEST(PrintLists, AgreeWithTheirPrintedTermsAndPrintEachValueOneWay)
{
    std::vector<std::string> paths = {testutil::Fixture_Path("typed/sample.OLI"),
                                      testutil::Fixture_Path("typed/notched.OLI")};
    const char *folder = std::getenv("STAHL_SCAN_LISTS");
    if (folder && *folder) {
        paths.clear();
        for (const auto &e : std::filesystem::recursive_directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == ".OLI")
                paths.push_back(e.path().string());
        std::sort(paths.begin(), paths.end());
    }
    Read all;
    int one_way = 0;
    for (const std::string &path : paths) {
        SCOPED_TRACE(path);
        const std::string list = testutil::File_Text(path);
        ASSERT_FALSE(list.empty());
        const Read read = expect_lines_agree(list), side = expect_side_lines_agree(list);
        one_way += expect_one_way(list);
        (void)expect_bearing_one_way(list);
        all.sums += read.sums;
        all.areas += read.areas;
        all.quotients += read.quotients;
        all.modes += read.modes;
        all.totals += read.totals;
        all.contacts += side.contacts;
        all.products += side.products;
        all.roots += read.roots + side.roots;
    }
    EXPECT_GT(one_way, 3);
    EXPECT_GT(all.sums + all.areas + all.quotients, 3);
}

} } // namespace typscan_test
