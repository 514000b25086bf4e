// Capacity search of the typed connection, on utilisation curves of known
// shape, and the typed calculation on the hinged calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stahl_ec3/typverb/typcalc.h"

namespace {

// A curve U(F) and the trials it was asked for.
struct Curve {
    double (*u)(double force);
    int fail_at; // trial number (from 1) whose calculation fails; 0 none
    std::vector<double> forces;
};

int trial(double force, void *user, double *util)
{
    Curve &c = *(Curve *)user;
    c.forces.push_back(force);
    if (c.fail_at && (int)c.forces.size() == c.fail_at)
        return 1;
    *util = c.u(force);
    return 0;
}

TEST(CapacitySearch, ProportionalUtilisationIsFoundToTenNewtons)
{
    // U reaches 1 at 234.567 kN.
    Curve c{[](double f) { return f / 234567.0; }, 0, {}};
    TypverbSearch s = Search_Typverb_Capacity(trial, &c);
    EXPECT_EQ(s.outcome, TYPVERB_SEARCH_IN_BAND);
    EXPECT_EQ(s.trials, 40);
    ASSERT_EQ(c.forces.size(), 40u);
    EXPECT_NEAR(s.force, 234540.0, 1e-6);          // the final run's force
    EXPECT_NEAR(c.forces[22], 230000.0, 1e-6);     // 10 kN steps up to 230 kN
    EXPECT_NEAR(c.forces[23], 240000.0, 1e-6);     // the first overshoot
    EXPECT_NEAR(c.forces[24], 231000.0, 1e-6);     // 1 kN steps from 230 kN
    EXPECT_NEAR(c.forces[39], 234550.0, 1e-6);     // lands at 0.99993
}

TEST(CapacitySearch, EndsOfTheSearch)
{
    struct Case {
        const char *what;
        Curve curve;
        int outcome;
        int trials;
        double force;
    } cases[] = {
        {"a trial within the band ends at once, the accepted force stays",
         {[](double) { return 1.00005; }, 0, {}}, TYPVERB_SEARCH_IN_BAND, 1, 0.0},
        {"nothing below 0.9999 down to 10 N",
         {[](double) { return 5.0; }, 0, {}}, TYPVERB_SEARCH_STEP_LIMIT, 4, 0.0},
        {"nothing could be checked",
         {[](double) { return -1.0; }, 0, {}}, TYPVERB_SEARCH_NO_RESULT, 1, 0.0},
        {"a utilisation that is not a number",
         {[](double f) { return f > 25000.0 ? NAN : 0.1; }, 0, {}}, TYPVERB_SEARCH_CALC_ERROR, 3, 20000.0},
        {"the calculation fails at the third trial",
         {[](double) { return 0.5; }, 3, {}}, TYPVERB_SEARCH_CALC_ERROR, 3, 20000.0},
        {"the utilisation never reaches 1",
         {[](double) { return 0.0; }, 0, {}}, TYPVERB_SEARCH_FORCE_LIMIT, 1000, 1.0e7},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        TypverbSearch s = Search_Typverb_Capacity(trial, &c.curve);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.trials, c.trials);
        EXPECT_NEAR(s.force, c.force, 1e-6);
        for (double f : c.curve.forces)
            EXPECT_LE(f, TYPVERB_SEARCH_MAX_FORCE);
    }
    EXPECT_EQ(Search_Typverb_Capacity(nullptr, nullptr).outcome, TYPVERB_SEARCH_CALC_ERROR);
}

} // namespace
