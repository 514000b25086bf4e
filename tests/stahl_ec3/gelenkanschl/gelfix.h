// The fixture of the hinged-connection side checks: the connection of
// gelmodel.h, a zeroed load-combination result, and the print list of a
// check collected and split into its lines.
#pragma once
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fastener.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct GelenkSideFixture : ::testing::Test {
    GelenkanschlModel m;
    GelenkanschlResult r;
    testutil::Capture out;

    static void I_Profile(SteelProfile *p, double h, double b, double tw, double tf, double r)
    {
        Init_Test_I_Profile(p, h, b, tw, tf, r);
    }

    void SetUp() override
    {
        std::memset(&r, 0, sizeof r);
        Init_Test_Connection(&m);
    }

    void End_Plate() { Set_Test_End_Plate(&m); }
    void Cleats() { Set_Test_Cleats(&m); }

    void Load(int side, double n, double vz, double vy = 0)
    {
        r.n_ed[side] = n;
        r.vz_ed[side] = vz;
        r.vy_ed[side] = vy;
    }

    std::vector<std::string> Lines()
    {
        End_OLI_Para(out.f);
        std::vector<std::string> lines;
        for (const std::string &l : testutil::Lines_Of(out.text()))
            if (!l.empty() && l[0] == ' ')
                lines.push_back(l.substr(1));
        out.clear();
        return lines;
    }

    static std::string Joined(const std::vector<std::string> &lines)
    {
        std::string s;
        for (const auto &l : lines)
            s += l + "\n";
        return s;
    }

    static bool Has(const std::vector<std::string> &lines, const std::string &part)
    {
        for (const auto &l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    // A resistance from a hand calculation (kN) as a total line prints it:
    // cut down to its one decimal (207.59 reads 207.5).
    static double Printed_Down(double kn) { return std::floor(kn * 10.0 + 1e-9) / 10.0; }

    // The printed totals "<what> gesamt:  X_Rd,k ... = value kN", by k (kN).
    static std::vector<double> Totals(const std::vector<std::string> &lines, const std::string &what, char symbol)
    {
        std::vector<double> v;
        const std::string head = what + " gesamt:  " + symbol + "\xCE\\Rd,";
        for (const auto &l : lines) {
            size_t at = l.find(head);
            if (at == std::string::npos)
                continue;
            int k = std::atoi(l.c_str() + at + head.size());
            size_t eq = l.rfind(" = ");
            if (k < 1 || eq == std::string::npos)
                continue;
            if ((int)v.size() < k)
                v.resize(k, -1.0);
            v[k - 1] = std::strtod(l.c_str() + eq + 3, nullptr);
        }
        return v;
    }
};
