// The section-values driver: the one entry through which the member checks
// obtain the section values and the stress coefficients of a cross-section.
// It takes a section request with its 40-character name and dimension block
// (secdef.h), builds the section in the solver's current model from one of
// its sources (values given directly, a flat or round bar in closed form, an
// imported section read back from the VANO.EIN store, the line model of a
// standard shape), runs the solver and fills SectionValues and the
// section-values buffer (secbuf.h). The input of the last run is kept as the
// cache key; the same input again is answered without computing. Lengths
// in cm, areas cm², second moments cm⁴, warping constant cm⁶, angles in
// radians.
#pragma once
#include "kvixextr/seccheck/secdef.h"

#include <cstdio>

// Bits of values taken over instead of the model's: 0x2 (A, centroid, axes,
// principal moments and moduli), 0x4 (I_T), 0x8 (I_w), 0x10 (plastic
// moduli) from the library for library profiles; 0x2000, 0x4000, 0x8000,
// 0x10000 the same from the closed-form values for shapes by dimensions.
extern int GivenValuesOptions;
enum { GIVEN_VALUES_DEFAULT = 30, GIVEN_VALUES_PROFILE = 0x1E01E };

// Copies the dimension block into the key parameters for the request kind
// and names the section (name: 36 bytes); the number of parameters written
// (the others 0). The box girder (kind 15) is named "Hohlkasten" and takes
// eight parameters, the trapezoid (kind 16) "Trapez" and five.
int Set_Section_Key_Dimensions(int kind, float *params, const SectionCheckDimensions *dims, char *name);

// placement: none or y shift, z shift, angle. store: the VANO.EIN store
// opened for reading (imported sections only); print: messages. 0 on
// success; 1 when the key cannot be stored or the same input failed before,
// or for a section given by values (or a bar) whose area is not positive or
// whose values are not all finite numbers,
// 99 for an imported section that cannot be read, else the solver's or the
// buffer's error code.
int Calc_Section_Values(const double *placement, const SectionRequest *request, const char *name,
                        const SectionCheckDimensions *dims, int mode, FILE *store, FILE *print);
int Calc_Section_Values_No_Offset(const SectionRequest *request, const char *name, const SectionCheckDimensions *dims,
                                  int mode, FILE *store, FILE *print);
// The definition's request at x computed (imported sections from the
// VANO.EIN store): 1 on success, 0 otherwise.
int Calc_Section_Definition_Values(const SectionDefinition *def, double x, const double *placement, int mode);
// A request the caller made: 1 on success, 0 otherwise.
int Calc_Request_Section_Values(const double *placement, const SectionRequest *request,
                                const SectionCheckDimensions *dims, const char *name, int mode);
// The start of a run: options 30, no valid last computation, buffer cleared.
void Reset_Section_Values_State(void);
