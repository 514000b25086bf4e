// Hinged connection of a secondary beam (NT, "Nebenträger") to a main beam or
// a column (HT, "Hauptträger"): the record with the checks wanted, the
// connection model (partial factors, connection kind, main-beam profile, the
// two sides with their beams, cleats, plates, bolts, welds and notches, a
// common steel grade and common bolts), the load combinations, the print
// options and one result per load combination with the summary of a
// calculation. Lengths in mm, forces in N, moments in Nmm throughout.
//
// Side 0 is the right side ("rechts", digit 1 in print-list symbols), side 1
// the left side ("links", digit 2). Pairs of per-side results hold side 0
// first.
#pragma once
#include "host/results.h"
#include "material/bolt/fastener.h"
#include "material/gammam.h"
#include "material/material.h"
#include "material/plate.h"
#include "material/stprof/stprof.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"

#include <cstdio>

#define GELENKANSCHL_MAX_PITCHES 20     // pitch entries of a bolt line
#define GELENKANSCHL_BEARING_BOLTS 30   // bolts with a bearing utilisation per side

// Connection kinds.
enum GelenkanschlKind {
    GELENKANSCHL_CLEATS_WELDED = 0,  // two angle cleats (a tee at a hollow beam), bolted at the main beam only
    GELENKANSCHL_CLEATS_BOLTED = 1,  // two angle cleats (or a tee), bolted at both beams
    GELENKANSCHL_END_PLATE = 2,      // end plate ("Stirnblech")
    GELENKANSCHL_FIN_PLATE = 3,      // fin plate ("Fahnenblech")
    GELENKANSCHL_SEATED = 4          // secondary beam seated on the main beam (notched beam)
};

// What the connection bears on at the main beam.
enum { GELENKANSCHL_HT_WEB = 0, GELENKANSCHL_HT_FLANGE = 1, GELENKANSCHL_HT_PLATE = 2 };

enum { GELENKANSCHL_DESIGN_EC3 = 0, GELENKANSCHL_DESIGN_DIN18800 = 1 };

// The tension resistance at the main beam with one set of partial factors.
struct GelenkanschlTension {
    double n_rd;   // N_Rd of the parts at the main beam, N; 0 when not formed
    double f_t_rd; // F_t,Rd of one bolt, N
    double prying; // the bolts' total tension per unit of N (the plate's T-stub, at least 1); 0 unknown
    int bolts;     // the bolts that T-stub counts (two a row)
    // How prying was formed (TStubRatioForm of the T-stubs; -1 when the rows'
    // T-stubs differ and prying is their mean weighted by the rows'
    // resistances), with m, n and e_w of the mode-1 forms.
    int prying_form;
    double prying_m, prying_n, prying_e;
    // The row whose bolts take the largest share of N: its tributary length
    // (its free end or half the pitch on either side, as the plate's T-stub
    // groups take them) and the sum of all rows' lengths; its share of N is
    // row_length / rows_length (0 unknown).
    int share_row;
    double row_length, rows_length;
};

struct GelenkanschlSide {
    int present;                 // the side exists
    int side_option;             // stored option; no calculation reads it
    SteelProfile nt_profile;     // secondary beam
    SteelProfile cleat_profile;  // angle of the cleats, or the tee at a hollow secondary beam
    PlateRecord end_plate;
    PlateRecord fin_plate;
    double b_a;                  // length of the angles or the tee
    double e_o;                  // top notch depth
    double e_u;                  // bottom notch depth
    double a_o;                  // top notch length
    double a_u;                  // bottom notch length
    double s;                    // gap between the end of the secondary beam and the main beam
    double ue_o;                 // top overhang ü_o of the connecting part
    double h_o;                  // top distance h_o
    int notch_top;               // notched at the top (input)
    int notch_bottom;            // notched at the bottom (input)
    int notch_bore;              // 1 notch corner bored (r_b), 0 rounded (r_a)
    double r_notch;              // bore or rounding radius of the notch
    int centre_connector;        // connecting part centred on the beam height (ü_o derived)
    int web_reinforcement;       // kind 0: web end welded to the main member (front weld a_w_h)
    FastenerRecord ht_fastener;  // bolts at the main beam
    int ht_bolt_option;          // bit 0: thread (1) or shank (0) in the shear plane
    int ht_n_z;                  // bolt rows at the main beam
    double ht_e_z0;              // edge distance of the first row
    double ht_p_z[GELENKANSCHL_MAX_PITCHES];  // pitch between row i and i+1 (0 .. n_z-2 used)
    int ht_n_x;                  // bolts per row: 2, or 4
    double ht_e_x0;              // edge distance of the outer bolt
    double ht_p_x;               // spacing in a row of four
    FastenerRecord nt_fastener;  // bolts at the secondary beam
    int nt_bolt_option;          // bit 0: thread (1) or shank (0) in the shear plane
    int nt_n_z;                  // bolt rows at the secondary beam
    double nt_e_z0;
    double nt_p_z[GELENKANSCHL_MAX_PITCHES];  // row pitches (0 .. n_z-2 used)
    int nt_n_x;                  // bolt columns along the beam axis
    double nt_e_x0;
    double nt_p_x[GELENKANSCHL_MAX_PITCHES];  // column pitches (0 .. n_x-2 used)
    double a_w;                  // weld throat a_w
    double a_w_h;                // second throat: a_w,h (hollow beam or main beam), a_w,s (front weld)
    // Derived by the input data check; not stored.
    double h_u;                  // bottom distance h_u
    double ue_u;                 // bottom overhang ü_u
    int notch_top_print;         // effective top notch
    int notch_bottom_print;      // effective bottom notch
    double ecc[4];               // eccentricities: [0] e_x = -[0]; [1] main-beam bolts to NT centroid;
                                 // [2] NT bolt group from the main beam's axis; [3] its vertical offset
    // Results of the side.
    double v_rd_ht;              // V_Rd of the parts at the main beam
    double n_rd_ht;              // N_Rd of the parts at the main beam
    // The tension at the main beam of an end plate under the ECCS rules, [0]
    // for a tying force (γ_M2 = γ_Mu = 1.1 for the bolts, f_u/γ_Mu for the
    // secondary beam's web; its n_rd is n_rd_ht) and [1] for a normal force
    // that acts with a shear force (γ_M2 of the model, f_y/γ_M0; worked out
    // only when a combination carries both).
    GelenkanschlTension ht_tension[2];
    double f_v_rd_ht;            // F_v,Rd of one bolt at the main beam
    // v_rd_ht / v_rd_nt is the least V_Ed/U of the parts at this load, no
    // resistance: one of their checks is (Gelenkanschl_V_Symbol)
    int v_rd_ht_quotient, v_rd_nt_quotient;
    double v_rd_nt;              // V_Rd of the parts at the secondary beam
    double n_rd_nt;              // N_Rd of the parts at the secondary beam
    double side_extra_results[4];  // [3]: main beam in bearing, n·F_b,Rd
    int ht_bearing_number;       // printed number k of that bearing resistance
    double side_max_util;        // running maximum of the side's utilisation
    double t_req;                // required plate thickness (at least 3 mm)
    // Per-bolt bearing utilisations of the main beam in the combination being
    // checked (vertical, horizontal; -1 where a bolt cannot be judged), for
    // the check of a two-sided connection: one set a side, not one a
    // combination, as no result needs them after the combination's checks.
    double bolt_bearing_y[GELENKANSCHL_BEARING_BOLTS];
    double bolt_bearing_z[GELENKANSCHL_BEARING_BOLTS];
};

struct GelenkanschlModel {
    double gamma_M;              // γ_M of DIN 18800
    PartialFactorRecord partial_factors;
    int kind;                    // GelenkanschlKind
    int weld_method;             // 1 directional, 0 simplified
    int eccs_design;             // design to the ECCS recommendations for simple joints
    int ht_support;              // GELENKANSCHL_HT_WEB, _FLANGE, _PLATE
    int fin_hinge_at_face;       // kind 3: hinge at the face (1) or at the bolt group (0)
    SteelProfile ht_profile;     // main beam or column
    GelenkanschlSide side[2];    // 0 right, 1 left
    int common_material_flag;    // one steel grade for all parts
    MaterialRecord common_material;
    int common_fastener_flag;    // one bolt type for all bolt groups
    FastenerRecord common_fastener;
    int thread_in_shear_plane;   // bit 0 of the common bolts
    int check_bolt_spacing;
    int check_model_safety;
    int ignore_eccs_conditions;
    int no_contact_pressure;
    double contact_height;       // fixed contact height h_D (between 0.01 and the plate length), else searched
    double slot_bearing_percent; // bearing allowed parallel to slotted holes, percent
    int no_bearing_limit_one_row;
    double geometry_a;           // initialised and copied only
    double reference_height;     // derived: reference height of the main member in the views
    double face_distance;        // derived: main beam's axis to the face of the connection
    int required_thickness_mode; // work out the required plate thickness
    int connection_plate;        // kind 3 plate printed as "Anschlussblech"
    int typed_gauge;             // end plate of a typed connection: the print list names the main-beam bolts'
                                 // gauge w, as the typed input does (not stored)
    // The connection's shear capacity without a normal force, as its caller
    // found it by searching the force at which the connection is just fully
    // used (the typed connection; not stored): with capacity_searched set,
    // the result table's V_j,Rd and the line of the minimum resistance give
    // it, since a resistance worked out as V_Ed/U at one load is no capacity
    // where U grows faster than V. capacity_v0 in N, 0 when the search found
    // none. capacity_t_req: the main beam's web that capacity needs (side 0's
    // required thickness at it, mm; 0 when unknown or none): the web beside
    // every row of the result table and the final result's erf t_w,HT, so
    // that they follow the capacity beside them, not each row's own load.
    int capacity_searched;
    double capacity_v0;
    double capacity_t_req;
};

// The governing bolt, or net section or block, of the secondary beam under N
// and V together, with the numbers of its utilisation for a print that shows
// no line of the checks: what governs (0 nothing, 1 the bolt in shear, 2
// bearing of the connecting part, 3 bearing of the web, 4 a net section, 5 a
// block), the number of legs n that share the bolt, the forces (shear: t_z
// the resultant T; sections: t_z = N_Ed, t_y = V_Ed) and the resistances
// (shear: f_z = F_v,Rd of one leg; bearing: F_b,z,Rd and F_b,y,Rd of one leg
// or the web; sections: f_z = N_Rd, f_y = V_Rd), in N.
struct GelenkanschlBoltRatio {
    int kind;
    int legs;
    double t_z, t_y, f_z, f_y;
};

// One load combination's results; pairs hold side 0 first.
struct GelenkanschlResult {
    double n_ed[2];
    double my_ed[2];
    double vz_ed[2];
    double mz_ed[2];
    double vy_ed[2];
    double u_section[2];         // cross-section check of the secondary beam (U_σ)
    double u_ct[2];              // its c/t utilisation
    double u_shear[2];           // U_V; -1 without a resistance
    double u_normal[2];          // U_N
    double u_shear_tension[2];   // U_v + U_t/1.4 of the main-beam bolts
    double u_nt_bolts[2];        // the secondary beam's bolts under N and V together (ECCS cleats): the
                                 // governing bolt's U in shear or bearing of the cleat or the web
    GelenkanschlBoltRatio nt_bolt_ratio[2]; // the governing bolt of u_nt_bolts
    double u_nt_sections[2];     // their net sections and blocks of the cleat and the web under N and V
                                 // together (ECCS cleats): the governing U
    GelenkanschlBoltRatio nt_section_ratio[2]; // the governing section of u_nt_sections
    double u_weld[2];
    double u_weld_hollow[2];     // weld of the tee at a hollow secondary beam
    double u_side[2];            // governing utilisation of the side; -1 when its check failed
    double u_bolt_shear[2];
    double u_bolt_tension[2];
    double t_req[2];
    double min_v_rd[2];
    double min_n_rd[2];
    // the bearing of the main beam's web per mm of its thickness at this
    // combination (N/mm: V_Ed / max U_i / t), the divisor of the line that
    // works out t_req from min V_Rd; 0 where none is worked out
    double t_req_share[2];
    // the side's least V_Ed/U at this load (min_v_rd where it is a quotient)
    // as its verification works it out before it prints a line, so that each
    // line prints the quotient it divides by one way and any other with the
    // digits its own use needs; 0 where not known
    double v_quotient_min[2];
    double u_ht_extra;           // main-beam web of a two-sided connection
    int result_flags;            // GELENKANSCHL_RESULT_*
};

enum {
    GELENKANSCHL_RESULT_NO_REDISTRIBUTION = 1, // plastic redistribution of a fin plate not ensured
    GELENKANSCHL_RESULT_COMPRESSION_SIDE1 = 2, // compression refused on side 1 (ECCS)
    GELENKANSCHL_RESULT_COMPRESSION_SIDE0 = 4, // compression refused on side 0 (ECCS)
    GELENKANSCHL_RESULT_WELD_OVER_PLATE = 8,   // the weld resistance exceeds the plate resistance
    // A combination with one of these bits is refused: it stops the summary.
    GELENKANSCHL_RESULT_REFUSED = 15,
    // Open checks: the combination is verified, but not completely. They
    // refuse nothing; the final result names each of them and never reads as
    // a plain "Nachweis erbracht" while one is set.
    GELENKANSCHL_RESULT_VY_IGNORED = 16,    // V_y and M_z ignored (ECCS): verified for V_z and N only
    GELENKANSCHL_RESULT_BUCKLING_OPEN = 32, // buckling of a long cleat leg or fin plate (z_F > t_F/0.15) not checked
    GELENKANSCHL_RESULT_NOTCH_STABILITY_OPEN = 512, // local stability of a notched end not ensured
    // The fillet weld is thicker than its plates take (a > 0.7·t_min, German
    // rules): the connection cannot be built with it as it is; a flag of the
    // connection (GelenkanschlRecord::open_checks), not of a combination.
    GELENKANSCHL_RESULT_WELD_OVER_LIMIT = 1024,
    // The row holds forces of a side the connection does not have (a typed
    // connection is one-sided: side 2, the beam on the left): they are not
    // checked (Calc_Design_Forces).
    GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED = 16384,
    GELENKANSCHL_RESULT_OPEN_CHECKS = GELENKANSCHL_RESULT_VY_IGNORED | GELENKANSCHL_RESULT_BUCKLING_OPEN |
                                      GELENKANSCHL_RESULT_NOTCH_STABILITY_OPEN | GELENKANSCHL_RESULT_WELD_OVER_LIMIT |
                                      GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED,
    // The combination's own outcome, for every reader of the results (the
    // print list's tables, the sheet's pages): a U of 0 or near it is a
    // result like any other, never a sign of a failure.
    GELENKANSCHL_RESULT_FAILED = 64,    // a check could not be made, or its utilisation cannot be determined
    GELENKANSCHL_RESULT_UNLOADED = 128, // no force above the load tolerance: not verified, said and skipped
    GELENKANSCHL_RESULT_CHECKED = 256,  // some check of the combination was made (a U of 0 is then a result)
    // With GELENKANSCHL_RESULT_FAILED: the bolts of the part at the main beam
    // cannot carry the eccentricity moment (ECCS), and contact pressure
    // cannot take it either; the final result says so.
    GELENKANSCHL_RESULT_MOMENT_UNCARRIED = 2048,
    // min_v_rd of side 0 (side 1) is the least V_Ed/U of the side at this
    // load, no resistance: one of its checks grows faster than V
    // (Gelenkanschl_V_Symbol); the lines that print it name it so.
    GELENKANSCHL_RESULT_V_QUOTIENT_SIDE0 = 4096,
    GELENKANSCHL_RESULT_V_QUOTIENT_SIDE1 = 8192
};

struct GelenkanschlRecord {
    int design_code;             // GELENKANSCHL_DESIGN_*
    int check_loads;             // verify the given load combinations
    int check_connection;        // "Tragfähigkeit der Verbindung"
    int check_nt_section;        // "Querschnittsnachweis des Nebenträgers"
    int nt_section_plastic;      // 1 plastic, 0 elastic
    int nt_section_notch_only;   // only in the region of notches
    int check_welds;             // "Nachweis der Schweißnähte"
    GelenkanschlModel model;
    GelenklastenTable loads;
    OliProps print_options;
    GelenkanschlResult *results; // one per load combination, owned
    int results_capacity;        // results allocated; a reset reuses them when they suffice
    double max_util;             // governing utilisation
    double max_ct_util;          // governing c/t utilisation
    int governing_lc;            // governing combination counted from 1, -1 none
    int input_error;             // the input check or a combination failed
    int extra_option;            // stored and read back; no calculation reads it
    int loaded_count;            // combinations that carry a load
    int loads_verified;          // the driver's copy of check_loads
    int open_checks;             // GELENKANSCHL_RESULT_OPEN_CHECKS bits of any combination of the last calculation
    // The input echo states the main beam's web that a typed connection
    // requires (Gelenkanschl_Required_Web of the results before the print
    // above 0); set by the calculation before it prints the echo.
    int echo_required_web;
    // Height in cm the sketch's frame keeps to (0: none): at a fixed scale
    // whose frame would be taller the sketch takes the next smaller scale
    // (in steps of 1:0.1) that keeps to it, and prints that scale. Not saved.
    double sketch_max_height;
};

// Records live in zeroed storage before their first initialisation (or hold
// owned arrays from an earlier one); an initialisation frees what they own.

// Null-safe Init_Gelenkanschl_Record.
void Init_Gelenkanschl(GelenkanschlRecord *record);
// The check flags at their initial values, the model initialised, a load
// table of one blank row in mode 0, the print options at their defaults and
// the results reset.
void Init_Gelenkanschl_Record(GelenkanschlRecord *record);
void Init_Gelenkanschl_Model(GelenkanschlModel *model);
// Reallocates one zeroed result per load combination (the table's count is
// raised to 1 first) and clears the side results and the summary;
// governing_lc becomes -1, extra_option stays.
void Reset_Gelenkanschl_Results(GelenkanschlRecord *record);
// Frees what the record owns (the results, the load table, the print
// options' preface); the record must be initialised again before use.
void Free_Gelenkanschl(GelenkanschlRecord *record);
// The default connection: two angle cleats bolted at both beams, an IPE 300
// on the right of an IPE 400; returns the silent input check's answer.
[[nodiscard]] CheckResult Set_Gelenkanschl_Defaults(GelenkanschlRecord *record);
// The destination is initialised (its results reset, not copied) and takes
// every input field of the source. Nothing when either is null or both are
// the same record.
void Copy_Gelenkanschl(const GelenkanschlRecord *src, GelenkanschlRecord *dst);
// The destination's check flags, model and print options are initialised
// and take the source's input fields as Copy_Gelenkanschl gives them, and
// its side results and summary are reset; its load table and its results
// stay as they are (a calculation's working record takes the rows it reads
// and the caller's results itself).
void Copy_Gelenkanschl_Data(const GelenkanschlRecord *src, GelenkanschlRecord *dst);
// The destination side is re-initialised and takes the inputs of the source
// side, pitch arrays over their used length only; ecc is left as it was.
void Copy_Gelenkanschl_Side(const GelenkanschlSide *src, GelenkanschlSide *dst);
// COMPARE_SAME when the inputs of both models agree (ints exactly, doubles
// within 0.01); COMPARE_DIFFERENT otherwise or when either is null.
[[nodiscard]] SameResult Compare_Gelenkanschl(const GelenkanschlModel *a, const GelenkanschlModel *b);
// Gives every part the common steel grade (its strength for the part's
// thickness) and every bolt group the common bolts, as their flags ask.
// Returns 0 without common bolts, else thread_in_shear_plane.
int Copy_Common_Material_And_Bolts(GelenkanschlModel *model);

// Makes the profile the library profile of the name (a type code before the
// lookup, the common default material) and computes its values; the checks
// and readers of the record use it for their stand-in profiles. A name the
// library lacks leaves the name "???" and no dimensions. Nothing for a null
// profile or name.
void Set_Gelenkanschl_Library_Profile(SteelProfile *profile, const char *name, int type);

// Accessors; 0 for a null side or a kind outside their table.
[[nodiscard]] int Is_Side_Hollow_Section(const GelenkanschlSide *side);
[[nodiscard]] int Has_Hollow_Secondary_Beam(const GelenkanschlModel *model);
[[nodiscard]] int Has_Slotted_NT_Holes(const GelenkanschlModel *model);
double Get_Connector_Length_Z(int kind, const GelenkanschlSide *side);
double Get_Connector_Length_X(int kind, const GelenkanschlSide *side);
double Get_Connector_Half_Width_Y(int kind, const GelenkanschlSide *side);
double Get_NT_Connector_Thickness(int kind, const GelenkanschlSide *side);
double Get_HT_Connector_Thickness(int kind, const GelenkanschlSide *side);
