// Line models of the standard shapes: the centre lines of a shape given by
// its parameters added to the solver's current model, written into its
// export arrays, and every line's part class and c/t ratio put into the rows
// of the section-values buffer. Every shape is built in the quadrant
// y <= 0, z <= 0 (z downwards) with one outer corner at the origin; the
// section-values driver centres it. Lengths in cm.
#pragma once

// The shape by the profile class of the name when record_number is 1 or more
// and the class is known, else by the name (the box girder of kind 15 is
// named "Hohlkasten", the trapezoid of kind 16 "Trapez"). p holds the 36 key parameters:
// library profiles the library's values (p0..p3 the dimensions, p25 the root
// radius), shapes by dimensions the dimension block. rows_classified is set
// to 1 in every case. An unknown shape adds nothing (counts 0). 0.
int Build_Shape_Line_Model(int record_number, const char *name, const float *p, int *rows_classified);
