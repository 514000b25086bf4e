// Plastic limit state of the current thin-walled section by strain
// iteration over a general section model with one bilinear steel law per
// line; shear and torsion reduce each part's yield strength.
#pragma once
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/tsvtree.h"
#include "kvixextr/xmasque/xmqequi.h"
#include "kvixextr/xmasque/xmqusolv.h"

#include <cstdio>
#include <string>

struct XmasqueSection;
struct XmasqueGroup;
struct DwqbTriangulation;
struct DwqbTriangulationNode;

using PloForces = SectionCheckForces;

struct PloMaterial {
    double unused;
    double f_y;       // kN/cm²
    double E;         // kN/cm²
    double eps_u;     // ultimate strain, per mille (150 when not positive)
    double hardening; // ratio of the second branch
    double law_option;
    double weight;
};

enum { PLO_OPT_NO_WARPING = 0x1, PLO_OPT_NO_SHEAR_ITERATION = 0x2, PLO_OPT_WARPING = 0x4 };

struct PloOptions {
    int flags;
    double angle;
    double y_ref, z_ref;
    double y_2, z_2; // kept, not read
    double tolerance;
    double length;
    double reserved;
};

enum {
    PLO_RESULT_PRESENT = 0x10,
    PLO_NO_NORMAL = 0x1000,
    PLO_NO_SHEAR = 0x2000,
    PLO_NO_WARPING = 0x10000,
    PLO_COMBINED = 0x20000,
    PLO_LIMIT_FOUND = 0x1000000
};

struct PloResult {
    unsigned flags;
    double f_tau_pl, f_sigma_pl, f_min, u_pl;
    double plane[4];
    double axis_angle;
    double y0, z0;
    double n, v_y, v_z, t_t, m_y, m_z, t_w, b;
};

struct PloPartResult {
    int id;
    int kind; // 1 weld line
    TsgLeafForces leaf;
    double value;
};

struct PloPartList {
    PloPartResult *items;
    int count;
    int capacity;
};

int Calc_DWQB_PLO_Result(const PloForces *forces, const PloMaterial *material, const PloOptions *options,
                         PloResult *result, PloPartList **parts);
int Calc_DWQB_PLO_Result_For_Check(const PloForces *forces, const PloMaterial *material, const SectionRequest *request,
                                   SectionCheckData *data, int unused, PloResult *result, PloPartList **parts);
// The strain-analysis section of the material with every record's line law
// reduced to √(1 − t²) f_y, t = x · the record's utilisation (0 ≤ t ≤
// 0.9999995); a record whose line is missing is reported on standard output
// and passed over. Near t = 1 the hardening of the full strength would leave
// no elastic branch: the law then hardens by the same share of the reduced
// strength. None when the section cannot be built or a law cannot be set
// (a part never keeps a strength it has lost).
XmasqueSection *Get_DWQB_PLO_TSG_Querschnitt(const PloMaterial *material, const TsgLeafList *leaves, double x);
int Calc_DWQB_PLO_Limit_State(const PloForces *forces, const PloMaterial *material, const XmasqueIterCtl *control,
                              double x, int warping, const TsgLeafList *leaves, double weight,
                              XmasqueStrainResult *out, int solver_flags, int *status);
int Check_DWQB_PLO_Applicable(const SectionRequest *request, int flag, const char *profile_name);
// Option block: flags, tolerance, ultimate strain, hardening ratio, weight.
struct PloCheckOptions {
    int flags;
    double tolerance, eps_u, hardening, weight;
};
int Set_DWQB_PLO_Check_Data(const PloCheckOptions *options, const SectionRequest *request, SectionCheckData *data,
                            const char *profile_name);
PloPartResult *Find_PLO_Part_Result(PloPartList *parts, int id);
// Match functions of list searches (Find_PtrArr_Item over PloPartResult
// records): non-zero when the record's kind (its second int) or the id of
// its leaf record (its third int) equals the int that context points to; 0
// without a record or a context.
int Match_PLO_Part_Kind(const void *record, const void *context);
int Match_PLO_Part_Leaf_Id(const void *record, const void *context);
// The module keeps no state between calls (each computation builds and frees
// its own parts, leaf list and part list; the strain-analysis section is the
// solver's cache), so there is nothing to prepare before the first
// computation or to release after the last: both functions do nothing.
void Prepare_PLO_Module(void);
void Release_PLO_Module(void);
void Free_PLO_Part_List(PloPartList *parts);
int Print_DWQB_PLO_Result(FILE *file, int unused, const char *indent, const PloForces *forces,
                          const PloResult *result, const PloPartList *parts);
// The lines of Print_DWQB_PLO_Result appended to the text (nothing without text or result).
void Append_DWQB_PLO_Result(std::string *text, const char *indent, const PloForces *forces,
                            const PloResult *result, const PloPartList *parts);
// stresses: sigma, tau, sigma_v (kN/cm²).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_At_Line(const DwqbTriangulationNode *node,
                                                            XmasqueSection *section, XmasqueGroup *group,
                                                            const PloResult *result, const PloPartList *parts,
                                                            double *strain, double *stresses);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DwqbTriangulationNode *node, const PloResult *result,
                                                    const PloPartList *parts, double *strain, double *stresses);
// min/max: strain, sigma, tau, sigma_v (eight values: min then max of each).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DwqbTriangulation *tri, const PloResult *result,
                                                           const PloPartList *parts, double *minmax);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DwqbTriangulation *tri, int index,
                                                                 const PloResult *result, const PloPartList *parts,
                                                                 double *minmax);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DwqbTriangulation *tri, int line_id,
                                                              const PloResult *result, const PloPartList *parts,
                                                              double *minmax);
