// The range of the dimension the engineer chooses on the page of the typed
// connection: the gauge w of an end plate (IS) and the notch length a of a
// notched beam (IK). The page offers no other; the other kinds have none.
#pragma once
#include "stahl_ec3/typverb/typcat.h"

struct TypverbChosenRange {
    const char *symbol; // "w" or "a"
    double low, high;   // mm
};

// The range of the type's chosen dimension; false for a type without one
// (IW, IG, any other number).
inline bool Typverb_Chosen_Range(int type, TypverbChosenRange *range)
{
    if (type == TYPVERB_IS) {
        *range = {"w", 60.0, 200.0};
        return true;
    }
    if (type == TYPVERB_IK) {
        *range = {"a", 40.0, 150.0};
        return true;
    }
    return false;
}
