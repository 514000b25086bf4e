// The fixture of the tests of the complete bolted-joint check: the example
// joints of boltex.h with their partial factors, the German annex and a
// captured print list.
#pragma once
#include "material/bolt/boltchk.h"
#include "tests/material/bolt/boltex.h"
#include "tests/material/matworld.h"
#include "tests/material/paralines.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct LapJointFixture : ::testing::Test {
    testutil::Capture out;
    BoltedJointRecord j;
    PartialFactorRecord pf;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Test_Partial_Factors(&pf);
        Bolts(BoltSize::M20, BoltClass::Bc_8_8);
    }
    // Bolts of the size and class (M20 8.8 by default) in the test joint.
    void Bolts(BoltSize size, BoltClass cls)
    {
        Init_Test_Bolted_Joint(&j, &pf, size, cls);
    }
    // M20 10.9 preloaded and slip-resistant (friction class A) in a joint of
    // the shear category.
    void Slip_Resistant_Bolts(int category)
    {
        Bolts(BoltSize::M20, BoltClass::Bc_10_9);
        j.fastener.large_width = 1;
        j.fastener.slip_resistant = 1;
        j.shear_category = category;
    }
    void Pin()
    {
        Init_Test_Pin_Joint(&j, &pf);
    }
    std::vector<std::string> Lines()
    {
        return Para_Lines(out);
    }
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
    static std::string Ok()
    {
        return Get_OLI_Ok();
    }
    static std::string Not_Ok()
    {
        return Get_OLI_Not_Ok();
    }
};
