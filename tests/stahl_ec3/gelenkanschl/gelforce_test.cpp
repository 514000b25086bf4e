// The end plate of a typed connection (ECCS rules) under normal and shear
// force in one combination.
#include <gtest/gtest.h>

#include <string>

#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "tests/stahl_ec3/typtest.h"

namespace gelforce_test { namespace {

class EndPlateNV : public typtest::TypedFixture {
protected:
    EndPlateNV() { Host_Set_Refresh_Mode(1); }
    // One combination per pair (N1, V1z) in kN, at the hinge.
    void Loads(std::initializer_list<std::pair<double, double>> nv)
    {
        Alloc_Gelenklasten(&rec.loads, (int)nv.size(), GELENKLASTEN_MODE_HINGE);
        int i = 0;
        for (auto [n, v] : nv) {
            std::snprintf(rec.loads.rows_b[i].name, sizeof rec.loads.rows_b[i].name, "Kombination %d", i + 1);
            rec.loads.rows_b[i].N1 = n * 1000.0;
            rec.loads.rows_b[i++].V1z = v * 1000.0;
        }
    }
    std::string Print()
    {
        testutil::Capture c;
        Calc_Typverb(&rec, c.f);
        End_OLI_Para(c.f);
        return c.text();
    }
};

TEST_F(EndPlateNV, Explore)
{
    Sample_Catalog();
    Use(72, 100.0, 6);
    Loads({{244, 463}});
    rec.props.results_mode = 2;
    rec.props.intermediate_results = 1;
    const std::string text = Print();
    std::printf("%s\n", text.c_str());
    std::printf("governing %f\n", rec.governing);
}

} } // namespace gelforce_test
