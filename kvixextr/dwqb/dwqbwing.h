// Thin-walled solver: the winged-edge structure over the current model
// (angular order of lines at every node, parts, outline loops, closed cells).
#pragma once
#include "host/results.h"

struct DwqbLine;

enum { DWQB_MAX_NODE_LINES = 100 };

// Side-word and walk-state bits.
enum : unsigned {
    DWQB_WALK_LEFT = 0x1,
    DWQB_WALK_RIGHT = 0x2,
    DWQB_WALK_SENSE4 = 0x4,
    DWQB_WALK_SENSE8 = 0x8,
    DWQB_WALK_TAG_RIGHT = 0x10,
    DWQB_WALK_TAG_LEFT = 0x20,
    DWQB_WALK_TAGS = 0x30,
    DWQB_SIDE_CELL = 0x10000,
    DWQB_SIDE_OUTER = 0x20000
};

// Builds links, parts and loops of the current model and checks the counts
// against Euler's formula. Returns 0, or 8 (too many lines at a node) or 9
// (an inconsistent structure), also left in the error word unless it holds
// an earlier problem.
int Winged_Edge_Structure(void);
// Walks one loop from the start line and state and marks its faces; returns
// 1, or 0 when the walk failed.
int Winged_Edge_Outline(DwqbLine *start, unsigned state);
// qsort callback of lines by the angle at which they leave the node being
// sorted (an OrderResult).
[[nodiscard]] OrderResult Compare_DWQB_Line_Angles(const void *a, const void *b);
// Counts of the last build.
int Get_DWQB_Part_Count(void);
int Get_DWQB_Cell_Count(void);
// No counts of a build (both 0).
void Reset_DWQB_Wing_State(void);
