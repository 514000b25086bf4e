// Outline queries of imported sections: the lines (thin-walled) or polygons
// (thick-walled) of one section in coordinates about its centroid, built
// from its exchange text and kept for one section of each kind, and answered
// by index. Only the kept section is answered; any other answers 0.
//
// Directions and points are three doubles: 0, then the y and z parts.
// The unused int argument stands where the callers pass their own.
#pragma once

struct QimportSection;

// The line count of the kept line model, built anew when the section (or its
// text) is not the kept one; 0 when it cannot be built (a NODES or LINES
// block missing or unreadable, a line naming a node that does not exist).
int Load_Qimport_Line_Model(const QimportSection *section);
// 4 for a line of the kept section (0 <= line < count), else 0.
int Get_Qimport_Line_Flags(const QimportSection *section, int line);
// With d the unit vector from node A to node B: side 1 d, side 2 (-d_z, d_y),
// side 3 -d, sides 0 and 4 (d_z, -d_y). 1; 0 for a section not kept, a line
// or side out of range or a line of length 0.
int Get_Qimport_Line_Side_Normal(const QimportSection *section, int line, int side, int unused, double *direction);
// The corners of the line's strip (half the thickness to either side):
// corner 1 and 2 at node B, 3 and 0 (or 4) at node A; the direction the
// outward diagonal; flag 1. 1, or 0 as for the side normal.
int Get_Qimport_Line_Corner(const QimportSection *section, int line, int corner, int unused, int *flag,
                            double *point, double *direction);

// The polygon count of the kept polygon model (at most 100), built anew when
// needed: every bulged edge is replaced by points on its arc; 0 when it
// cannot be built (or has no polygons).
int Load_Qimport_Polygon_Model(const QimportSection *section);
// The polygon's vertex count (arc points included); 0 out of range.
int Get_Qimport_Polygon_Vertex_Count(const QimportSection *section, int polygon);
// The outward normal (dz, -dy) / L of the edge from the vertex to the next
// one (the first after the last). 1; 0 out of range or for an edge of length 0.
int Get_Qimport_Polygon_Edge_Normal(const QimportSection *section, int polygon, int vertex, int unused,
                                    double *direction);
// The vertex (0 and count both the first) and its bisector: with u1, u2 the
// unit vectors from the previous and the next vertex to it and s = u1 + u2,
// when |s|² > 0.04 side +1 and s/|s| (when (u1 - u2) x s is at most 0) or
// side -1 and -s/|s|; else, and next to an edge of length 0, side 0 and the
// bisector 0. 1; 0 out of range.
int Get_Qimport_Polygon_Vertex(const QimportSection *section, int polygon, int vertex, int unused, int *side,
                               double *point, double *bisector);

// The start of a run: both models freed, no section kept.
void Reset_Qimport_Outline_State(void);
