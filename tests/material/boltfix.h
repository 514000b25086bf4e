// A lap joint for the tests of the complete bolted-joint check: two S235
// plates of 10 mm (f_y = 235, f_u = 360 N/mm²) joined by four bolts in two
// rows, e_1 = 40, p_1 = 60, e_2 = 35, p_2 = 70 mm, normal holes, one shear
// plane, category A without tension category, loads given; gamma_M0 = 1.0,
// gamma_M2 = 1.25, gamma_M3 = 1.25, gamma_M3,ser = 1.1, gamma_M4 = 1.0,
// gamma_M6,ser = 1.0, gamma_M7 = 1.1. A captured print list.
#pragma once
#include "material/boltchk.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "nad/nadset.h"
#include "stahl_ec3/verdict.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct LapJointFixture : ::testing::Test {
    OliCapture out;
    BoltedJointRecord j;
    PartialFactorRecord pf;
    void SetUp() override
    {
        Reset_Material_World();
        EC3_Condition_Flag = 0;
        Init_Partial_Factors(&pf);
        pf.from_annex = 0;
        pf.gamma_M0 = 1.0;
        pf.gamma_M2 = 1.25;
        pf.gamma_M3 = 1.25;
        pf.gamma_M3_ser = 1.1;
        pf.gamma_M4 = 1.0;
        pf.gamma_M6_ser = 1.0;
        pf.gamma_M7 = 1.1;
        Bolts(6, 5);
    }
    void TearDown() override { EC3_Condition_Flag = 0; }
    // Bolts of the size and class index (M20 8.8 by default) in the test joint.
    void Bolts(int size, int cls)
    {
        Init_Bolted_Joint(&j);
        j.partial_factors = &pf;
        j.fastener.kind = FASTENER_BOLT;
        j.fastener.size = size;
        j.fastener.bolt_class = cls;
        j.plate1.t = j.plate2.t = 10;
        j.e1 = j.e1_2 = 40;
        j.p1 = 60;
        j.e2 = 35;
        j.p2 = 70;
        j.tension_category = JOINT_TENSION_NONE;
        j.loads_given = 1;
    }
    // A pin of diameter 29 mm in holes of 30 mm (pin material f_yp = 340,
    // f_up = 420 N/mm²): eye bar 1 of 20 mm between two eye bars of 10 mm.
    void Pin()
    {
        Init_Bolted_Joint(&j);
        j.partial_factors = &pf;
        j.fastener.kind = FASTENER_PIN;
        j.fastener.material_index = 0;
        j.fastener.pin_d = 29;
        j.fastener.d0 = 30;
        j.plate1.t = 20;
        j.plate2.t = 10;
        j.shear_category = JOINT_SHEAR_NONE;
        j.tension_category = JOINT_TENSION_NONE;
        j.loads_given = 1;
    }
    std::vector<std::string> Lines() { return Para_Lines(out); }
    static std::string Joined(const std::vector<std::string> &lines)
    {
        std::string s;
        for (auto &l : lines)
            s += l + "\n";
        return s;
    }
    static bool Has(const std::vector<std::string> &lines, const std::string &part)
    {
        for (auto &l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    static std::string Ok() { return Get_OLI_Ok(); }
    static std::string Not_Ok() { return Get_OLI_Not_Ok(); }
};
