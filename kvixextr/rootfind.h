// One zero finder for the searches of the section checks: a bracket of
// f(x) = 0 closed by inverse quadratic interpolation with secant and
// bisection steps. The callers keep their own ends and tolerances; this
// holds the bracket and takes its steps.
#pragma once

struct RootBracket {
    double a, b, c;    // b the best guess, c the end across the zero, a the previous b
    double fa, fb, fc; // f at a, b, c
    double d, e;       // the last step and the one before
};

// A bracket between a and b with f(a) = fa and f(b) = fb of opposite signs.
void Begin_Root_Bracket(RootBracket *r, double a, double fa, double b, double fb);
// Puts the end of opposite sign into c and the smaller |f| into b; returns
// half the bracket's width seen from b, (c − b)/2.
double Arrange_Root_Bracket(RootBracket *r);
// The next abscissa: an interpolation step when it stays well inside the
// bracket, else bisection; never a step below tol1. b moves there (a keeps
// the old b); the caller evaluates f there and sets fb.
double Step_Root_Bracket(RootBracket *r, double xm, double tol1);
