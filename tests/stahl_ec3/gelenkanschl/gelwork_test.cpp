// The calculation's working record and the caller's table and results: the
// corrections of the rows are made in the working copy alone, the results
// written in place are those a fresh copy of each row gets, and the working
// record lets go of results its caller resets or frees.
#include "host/hostmsg.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/oliprops.h"
#include "tests/stahl_ec3/gelenkanschl/gelcalcfix.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelwork_test { namespace {

using Record = Test_Gelenkanschl_Record;

// A connection of the kind on one or both sides with n combinations in
// both arrays (the reference point's rows differ from the hinge's), every
// row with a transverse force of 5 N or 3 kN and a name.
void make_connection(GelenkanschlRecord &r, int kind, bool two_sides, int n, int mode)
{
    ASSERT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED);
    GelenkanschlModel &m = r.model;
    Set_Test_Connection(&m, kind, two_sides);
    r.check_welds = 0;
    r.check_nt_section = 0;
    (void)Copy_Common_Material_And_Bolts(&m);
    Alloc_Gelenklasten(&r.loads, n, mode);
    for (int i = 0; i < n; ++i) {
        for (GelenklastenRow *rows : {r.loads.rows_a, r.loads.rows_b}) {
            GelenklastenRow &row = rows[i];
            std::snprintf(row.name, sizeof row.name, "LK %d%s", i + 1, rows == r.loads.rows_a ? " a" : "");
            row.V1z = 5000.0 + 4000.0 * i + (rows == r.loads.rows_a ? 250.0 : 0.0);
            row.V1y = i % 2 ? 3000.0 : 5.0;
            row.V2z = two_sides ? 7000.0 + 1000.0 * i : 0.0;
            row.V2y = two_sides ? -2000.0 : 0.0;
        }
    }
    r.print_options.graphics = 0;
}

std::vector<char> bytes_of(const GelenklastenTable &t)
{
    std::vector<char> b;
    for (const GelenklastenRow *rows : {t.rows_a, t.rows_b})
        b.insert(b.end(), reinterpret_cast<const char *>(rows), reinterpret_cast<const char *>(rows + t.count));
    return b;
}

struct GelWork : ::testing::Test {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::Capture out;
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        Host_Set_Refresh_Mode(1);
    }
};

// The calculation corrects rows (a transverse force it does not verify is
// cleared; DIN 18800 moves a left side's forces to the right) in its working
// copy: the caller's two arrays stay byte for byte as they were, with and
// without a print list, at either array, and the working copy holds the
// corrected active rows alone.
TEST_F(GelWork, TheCallersRowsAreNeverChanged)
{
    struct Case {
        const char *what;
        int kind;
        bool two_sides;
        int design_code;
        int mode;
        bool vy_kept; // the working copy keeps every V1y (a fin plate verifies it)
    } cases[] = {
        {"end plate, V_y cleared", GELENKANSCHL_END_PLATE, true, GELENKANSCHL_DESIGN_EC3, GELENKLASTEN_MODE_HINGE,
         false},
        {"bolted cleats at the reference point", GELENKANSCHL_CLEATS_BOLTED, false, GELENKANSCHL_DESIGN_EC3,
         GELENKLASTEN_MODE_REFERENCE, false},
        {"fin plate, V_y verified", GELENKANSCHL_FIN_PLATE, false, GELENKANSCHL_DESIGN_EC3, GELENKLASTEN_MODE_HINGE,
         true},
        {"DIN 18800, left side moved", GELENKANSCHL_CLEATS_BOLTED, true, GELENKANSCHL_DESIGN_DIN18800,
         GELENKLASTEN_MODE_HINGE, false},
    };
    for (const Case &c : cases)
        for (bool print : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (print ? ", printed" : ""));
            Record a;
            make_connection(a.r, c.kind, c.two_sides, 4, c.mode);
            if (HasFatalFailure())
                return;
            a.r.design_code = c.design_code;
            if (c.design_code == GELENKANSCHL_DESIGN_DIN18800) { // the left side alone
                a.r.model.side[0].present = 0;
            }
            const std::vector<char> before = bytes_of(a.r.loads);
            const GelenklastenRow *const arrays[2] = {a.r.loads.rows_a, a.r.loads.rows_b};
            Calc_Gelenkanschl(&a.r, print ? out.f : nullptr);
            EXPECT_EQ(a.r.loads.rows_a, arrays[0]);
            EXPECT_EQ(a.r.loads.rows_b, arrays[1]);
            ASSERT_EQ(a.r.loads.count, 4);
            EXPECT_TRUE(bytes_of(a.r.loads) == before);
            // the working copy: the active rows, corrected
            const GelenklastenTable &w = Get_Gelenkanschl_Work()->loads;
            ASSERT_EQ(w.count, 4);
            EXPECT_EQ(w.mode, c.mode);
            const bool hinge = c.mode == GELENKLASTEN_MODE_HINGE;
            const GelenklastenRow *rows = hinge ? w.rows_b : w.rows_a;
            ASSERT_NE(rows, nullptr);
            EXPECT_EQ(hinge ? w.rows_a : w.rows_b, nullptr);
            EXPECT_NE(rows, arrays[hinge ? 1 : 0]);
            const GelenklastenRow *own = arrays[hinge ? 1 : 0];
            for (int i = 0; i < 4; ++i) {
                EXPECT_STREQ(rows[i].name, own[i].name);
                if (c.design_code == GELENKANSCHL_DESIGN_DIN18800) {
                    EXPECT_EQ(rows[i].V1z, own[i].V2z) << i;
                    EXPECT_EQ(rows[i].V2z, 0.0) << i;
                } else {
                    EXPECT_EQ(rows[i].V1z, own[i].V1z) << i;
                    EXPECT_EQ(rows[i].V1y, c.vy_kept ? own[i].V1y : 0.0) << i;
                }
            }
        }
}

// The results the calculation writes into the caller's array are those of
// a fresh copy of the record with that one combination, field by field
// (the combination printed in detail at the tabular mode included), and the
// working record reads that same array.
TEST_F(GelWork, EveryRowsResultsAreThoseOfAFreshCopy)
{
    for (int kind : {GELENKANSCHL_CLEATS_BOLTED, GELENKANSCHL_END_PLATE, GELENKANSCHL_FIN_PLATE})
        for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_TABULAR}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", results mode " << mode);
            Record a;
            make_connection(a.r, kind, false, 5, GELENKLASTEN_MODE_HINGE);
            if (HasFatalFailure())
                return;
            a.r.print_options.results_mode = mode;
            a.r.print_options.tabular_detail = 1; // the governing combination in detail
            Calc_Gelenkanschl(&a.r, out.f);
            ASSERT_EQ(a.r.input_error, 0);
            EXPECT_EQ(Get_Gelenkanschl_Work()->results, a.r.results);
            for (int i = 0; i < 5; ++i) {
                Record one;
                Copy_Gelenkanschl(&a.r, &one.r);
                Alloc_Gelenklasten(&one.r.loads, 1, GELENKLASTEN_MODE_HINGE);
                one.r.loads.rows_b[0] = a.r.loads.rows_b[i];
                Calc_Gelenkanschl(&one.r, nullptr);
                const GelenkanschlResult &x = one.r.results[0], &y = a.r.results[i];
                for (int s = 0; s < 2; ++s) {
                    EXPECT_EQ(x.u_side[s], y.u_side[s]) << i;
                    EXPECT_EQ(x.u_section[s], y.u_section[s]) << i;
                    EXPECT_EQ(x.u_shear[s], y.u_shear[s]) << i;
                    EXPECT_EQ(x.u_nt_bolts[s], y.u_nt_bolts[s]) << i;
                    EXPECT_EQ(x.min_v_rd[s], y.min_v_rd[s]) << i;
                    EXPECT_EQ(x.vz_ed[s], y.vz_ed[s]) << i;
                    EXPECT_EQ(x.vy_ed[s], y.vy_ed[s]) << i;
                }
                EXPECT_EQ(x.result_flags, y.result_flags) << i;
                EXPECT_GT(y.u_side[0], 0.0) << i;
            }
        }
}

// A calculation of another record neither reads nor changes the results of
// the one before; the working record lets go of results whose record
// resets or frees them, and then has none.
TEST_F(GelWork, TheWorkingRecordLetsGoOfResultsItsCallerResetsOrFrees)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_CLEATS_BOLTED, false, 3, GELENKLASTEN_MODE_HINGE);
    if (HasFatalFailure())
        return;
    Calc_Gelenkanschl(&a.r, nullptr);
    const GelenkanschlResult first = a.r.results[1];
    {
        Record b;
        make_connection(b.r, GELENKANSCHL_END_PLATE, true, 2, GELENKLASTEN_MODE_HINGE);
        if (HasFatalFailure())
            return;
        Calc_Gelenkanschl(&b.r, nullptr);
        EXPECT_EQ(Get_Gelenkanschl_Work()->results, b.r.results);
        EXPECT_EQ(std::memcmp(&first, &a.r.results[1], sizeof first), 0);
        Reset_Gelenkanschl_Results(&a.r); // not the working record's: it keeps b's
        EXPECT_EQ(Get_Gelenkanschl_Work()->results, b.r.results);
    } // b freed
    EXPECT_EQ(Get_Gelenkanschl_Work()->results, nullptr);
    Calc_Gelenkanschl(&a.r, nullptr);
    EXPECT_EQ(std::memcmp(&first, &a.r.results[1], sizeof first), 0);
    Reset_Gelenkanschl_Results(&a.r);
    EXPECT_EQ(Get_Gelenkanschl_Work()->results, nullptr);
    EXPECT_EQ(a.r.results[1].u_side[0], 0.0);
    Calc_Gelenkanschl(&a.r, nullptr);
    Reset_Gelenkanschl_Calc_State(); // the start of a run: the caller's results stay
    EXPECT_EQ(Get_Gelenkanschl_Work()->results, nullptr);
    EXPECT_EQ(std::memcmp(&first, &a.r.results[1], sizeof first), 0);
}

} } // namespace gelwork_test
