// Thin-walled solver: the plate strips of the current model for the
// width-to-thickness ratios of its parts. A strip is a run of lines that
// continue each other straight through nodes where exactly two lines meet.
#pragma once

struct DwqbLine;
struct DwqbNode;

// Fields of a line's plate-strip values (the five ints and the doubles that
// Get_DWQB_Line_Plate_Strip hands out).
enum {
    DWQB_STRIP_REV_A = 0, // the strip's end line at its A end runs towards the strip
    DWQB_STRIP_REV_B,     // the same at the B end
    DWQB_STRIP_END_A,     // position of the end line at the A end in the line list
    DWQB_STRIP_END_B,     // the same at the B end
    DWQB_STRIP_SUPPORT    // bit 1 A end connected, bit 2 B end connected (first line of
                          // the strip), its negation (further lines), -2 left out
};
enum { DWQB_STRIP_T = 0, DWQB_STRIP_C = 1 };             // strip_dbl: mean thickness, flat width
enum { DWQB_STRIP_SHARE_A = 0, DWQB_STRIP_SHARE_B = 1 }; // strip_dbl2: fillet shares
enum { DWQB_STRIP_LEFT_OUT = -2 };

// A line at node, other than skip and not joining the two nodes of the
// reference line (ref_a, ref_b), whose direction differs from the reference
// line's by less than 0.1 rad; none when there is no such line.
DwqbLine *Find_DWQB_Collinear_Line(const DwqbNode *ref_a, const DwqbNode *ref_b, const DwqbLine *skip,
                                   const DwqbNode *node);

// Divides the lines into plate strips and stores every strip's flat width,
// mean thickness, end support and fillet shares in its lines. outline 0 takes
// the plain strip lengths; 1 removes the fillets at connected ends (from the
// line outlines) and leaves out lines whose result is of kind 2. fillet_rule
// 0 takes the larger, 1 the smaller of the two faces' fillet lengths at an
// end. The line lengths of the results must be set. Returns the number of
// strips.
int Calc_DWQB_Plate_Strips(int outline, int fillet_rule);
