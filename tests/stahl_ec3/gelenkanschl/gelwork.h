// The fixture of the checks that act on the calculation's working record
// (the weld and notch checks): the connection of gelmodel.h copied into the
// working record, its loads verified.
#pragma once
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "tests/stahl_ec3/gelenkanschl/gelfix.h"

struct GelenkWorkFixture : GelenkSideFixture {
    GelenkanschlRecord &rec = *Get_Gelenkanschl_Work();

    void SetUp() override
    {
        GelenkSideFixture::SetUp();
        Reset_Gelenkanschl_Calc_State();
        std::memset(&rec, 0, sizeof rec);
        rec.model = m;
        rec.loads_verified = 1;
    }
    GelenkanschlModel &M() { return rec.model; }
    GelenkanschlSide &S(int s = 0) { return rec.model.side[s]; }

    // The secondary beam of side s a rectangular hollow section 200 x 100 x 8.
    void Hollow_Beam(int s = 0)
    {
        SteelProfile &nt = S(s).nt_profile;
        Reset_Profile(&nt);
        nt.type = PROFILE_RHS;
        nt.h = 200;
        nt.b_fo = 100;
        nt.t_w = nt.t_fo = 8;
        Init_Material_Defaults(&nt.material);
        ASSERT_EQ(Calc_Profile_Values(&nt, nullptr, 0, ""), CHECK_PASSED);
    }
};
