// Thin-walled solver: strain-analysis sections of the current model for the
// general cross-section analysis, and the plastic capacities of the section.
//
// Every line's outline becomes a polygon group with a bilinear steel law
// (named "DWQB", numbered with the line's id); coordinates pass from the
// solver's unit (cm) to metres (times 0.01). Two sections are kept per
// model: the capacity section (steel grade 5 with f_y/1.1) and the section
// of the caller's material. Both exist only in outline mode and after a
// calculation; Free_DWQB_Model releases them, and a build that failed is not
// tried again until the model (or, for the caller's section, the material)
// changes.
#pragma once

struct XmasqueSection;
struct XmasqueGroup;

// One evaluation of the capacity section.
struct DwqbCapacityResult {
    double sigma_ref;    // the law's stress at its ultimate strain (kN/m²)
    double y_ref, z_ref; // reference point: the centroid (solver unit)
    // The ultimate moment about the direction's axis divided by sigma_ref,
    // times 1e6: the plastic section modulus in the solver's unit cubed
    // (cm³ for a model in cm), signed as the moment; -1.0 while no result
    // was found.
    double W;
    double na_y, na_z;   // a point of the neutral axis (solver unit)
    double na_angle;     // direction of the neutral axis (rad)
    double W_cross;      // moment about the perpendicular axis / sigma_ref, times 1e6
    double B_ratio;      // bimoment / sigma_ref, times 1e8
    double eps0, kappa;  // the ultimate strain plane (‰, ‰ per metre)
};

// Records of the result block: the first results of the directions 0, π/2,
// the principal angle α and α + π/2 (positive moment), then the second
// results of the same directions (negative moment).
enum { DWQB_CAPACITY_RESULTS = 8 };

// The caller's material of the strain-analysis section.
struct DwqbPloMaterial {
    double f_y;       // kN/cm²
    double E;         // kN/cm²
    double eps_u;     // ultimate strain ‰ (150 when 0 or negative)
    double hardening; // slope beyond yield as a share of f_y per ultimate strain
    double option;    // residual slope factor of the laws, used when positive
};

// Fills the eight records. 1 when every evaluation found its ultimate state;
// 0 without a block, in line mode, when the capacity section cannot be built
// or when an evaluation fails: the records without a result keep W = -1.0.
[[nodiscard]] int Calc_DWQB_Plastic_Capacities(DwqbCapacityResult out[DWQB_CAPACITY_RESULTS]);
// The section of the material (built once and kept while the material stays
// within 1e-8 in f_y and E and equal in the rest), or none: no material, a
// material that is not finite or not positive in f_y and E, line mode, no
// calculation, or a failed build.
XmasqueSection *Make_DWQB_PLO_Section(const DwqbPloMaterial *material);
// The kept section of the material; none in line mode or after a failed build.
XmasqueSection *Get_DWQB_PLO_Section(void);
// The group of the line in the section; none without a section.
XmasqueGroup *Find_DWQB_PLO_Section_Line(XmasqueSection *section, int line_id);
// No material key and no prepared law (start of a run).
void Reset_DWQB_PLO_State(void);
