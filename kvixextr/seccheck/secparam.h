// Section values of parametric shapes in closed form, without a thin-walled
// model: the torsion constant of a solid rectangle from its series, the
// values of solid shapes (rectangle, circle or ring, composites of
// rectangles) and the closed-form values of the standard thin-walled shapes
// that the section-values driver takes over instead of the model's. Lengths
// in cm.
#pragma once

enum { PARAM_VALUE_COUNT = 17, CLOSED_FORM_SLOTS = 17 };

// Shapes of Calc_Parametric_Section_Values.
enum {
    PARAM_SHAPE_RECTANGLE = 1,
    PARAM_SHAPE_TWO_RECTANGLES = 2,
    PARAM_SHAPE_THREE_RECTANGLES = 3,
    PARAM_SHAPE_CIRCLE = 4,
    PARAM_SHAPE_GIVEN = 99
};

// Parametric values, in this order.
enum {
    PARAM_A = 0, PARAM_WT, PARAM_WY_U, PARAM_WY_V, PARAM_WZ_T, PARAM_WZ_R, PARAM_SHEAR_F, PARAM_SHEAR_E,
    PARAM_IY, PARAM_IZ, PARAM_IT, PARAM_ZERO, PARAM_HC, PARAM_HALF_E_NEG, PARAM_HALF_E, PARAM_ZERO2, PARAM_G
};

// Flags of the closed-form values (slot 0 of the answer, and the request).
enum { CLOSED_FORM_VALUES = 2, CLOSED_FORM_TORSION = 4 };
// Slots of the closed-form answer (slot 0 is the flag word).
enum {
    CF_WIDTH = 1, CF_HEIGHT, CF_A, CF_YS, CF_ZS, CF_IT, CF_ALPHA, CF_I1, CF_I2,
    CF_W1_MAX, CF_W1_MIN, CF_W2_MAX, CF_W2_MIN
};

// Torsion constant (into it) and torsion modulus (the answer) of a solid
// rectangle with the sides a and b; both 0 when a side is not positive.
double Calc_Rect_Torsion_Series(double a, double b, double *it);
// The first count values of a parametric shape (PARAM_SHAPE_*; any other
// value: a section given by A and two moduli). A count above 17 writes the
// 17 values only. 0.
int Calc_Parametric_Section_Values(int shape, const float *p, double *out, int count);
// The closed-form values of the request kind 1..7 or 13 (parameters as the
// driver stores them) for the request flags; out holds 17 slots, all set to
// 0 first, slot 0 the flag word of what was filled. 1 when values were
// computed (kinds 4 and 7: always), 0 otherwise (no output or parameters,
// kind 0, 8 to 12 or above 13, nothing requested).
int Calc_Shape_Closed_Form_Values(int kind, const float *p, int flags, double *out);
