// The EN 1992 part of a national-annex set: defaults (German, by standard)
// and its block written, read, compared and copied.
#include "nad/nadec2.h"

#include <cstdio>
#include <cstring>

#include "nad/nadfile.h"
#include "nad/nadfmt.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"
#include "nad/nadset.h"

// Version number written into every block and the highest one the reader accepts. A new value
// needs a higher number here, output at the end of Write_NAD_EC2 and a read step guarded by that
// number, since older blocks end before it.
static const int NAD_EC2_VERSION = 18;

namespace {

// Fills one four-element row. For the gamma arrays the order is persistent/transient, fatigue,
// seismic, accidental; for the joint arrays it is the order of the joint surface names.
void set4(double *dst, double a, double b, double c, double d)
{
    dst[0] = a;
    dst[1] = b;
    dst[2] = c;
    dst[3] = d;
}

} // namespace

// Gives the whole record its base state. The other initialisers and the reader call it first and
// then overwrite parts, so a field they do not touch keeps the value set here. A changed default
// therefore also reaches the results of old blocks that do not hold the field.
void Init_NAD_EC2(NadEC2Params *p)
{
    if (!p)
        return;
    // The record holds just ints, doubles and char arrays, so clearing its bytes is valid. The
    // steps below rely on it for dc_dur_gamma, which is not assigned again.
    std::memset(p, 0, sizeof *p);
    p->national_code = 0;
    // A version of at least 1 makes the record count in Compare_NAD_EC2, which treats anything
    // lower as equal to every record.
    p->version = 1;
    // The position in this list is the index into c_min_dur and dc_dur_gamma: XC4, for example, is
    // index 5, with a default cover of 3.0 cm. Changing the order means changing each of those
    // tables too.
    static const char *const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    for (int i = 0; i < 12; i++)
        std::snprintf(p->exposure_class[i], sizeof p->exposure_class[i], "%s", exposure[i]);
    // The longest name, "sehr glatt", has 10 characters and with its terminator exactly fills the
    // 11 bytes of a joint_surface entry. A longer name would be cut by snprintf.
    static const char *const joints[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    for (int i = 0; i < 4; i++)
        std::snprintf(p->joint_surface[i], sizeof p->joint_surface[i], "%s", joints[i]);
    static const char *const situations[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                              "außergewöhnlich"};
    for (int i = 0; i < 4; i++)
        std::snprintf(p->situation_name[i], sizeof p->situation_name[i], "%s", situations[i]);

    static const double c_min[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
    // The size comes from the source table, so the table must keep exactly as many entries as the
    // field; more would run into the next field.
    std::memcpy(p->c_min_dur, c_min, sizeof c_min);
    // dc_dur_gamma: all 0
    set4(p->gamma_c, 1.5, 1.5, 1.5, 1.2);
    set4(p->gamma_s, 1.15, 1.15, 1.15, 1.0);
    set4(p->gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
    set4(p->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
    p->gamma_c_sls = 1.0;
    p->gamma_s_sls = 1.0;
    p->dc_dev = 1.0;
    p->dc_dur_st = 0;
    p->dc_dur_add = 0;
    p->alpha_cc = 1.0;
    p->alpha_ct = 1.0;
    p->alpha_cc_pl = 0.8;
    p->alpha_ct_pl = 0.8;
    p->alpha_lcc = 0.85;
    p->alpha_lct = 0.85;
    p->gamma_cE = 1.2;
    p->as_min_beam = 0.26;
    p->as_min_column = 0.1;
    p->as_vmin_wall = 0.002;
    p->as_min_beam_lower = 0.0013;
    p->as_min_column_lower = 0.002;
    p->k1_redist = 0.44;
    p->k2_redist = 1.25;
    p->k3_redist = 0.54;
    p->k4_redist = 1.25;
    p->k5_redist = 0.7;
    p->k6_redist = 0.8;
    p->k_extra = 0.7;
    p->c_rd_c = 0.18;
    // This coefficient already contains the factor 1.5: 0.035 * 1.5 = 0.0525. Blocks up to version
    // 6 hold it without the factor, and read_later_values converts them.
    p->v_min = 0.0525;
    p->k1_shear = 0.15;
    p->nu_v = 0.6;
    p->nu_t = 0.6;
    p->c_lrd_c = 0.15;
    p->v_l_min = 0.028; // 11.6.1(1): 0.028 k^3/2 f_lck^1/2
    p->k_l1 = 0.15;
    p->nu_l_shear = 0.5;
    p->nu_l_torsion = 0.5;
    p->cot_theta_min = 1.0;
    p->cot_theta_max = 2.5;
    p->nu_1 = 0.6;
    p->nu_1l = 0.5;
    p->alpha_cw = 1.0;
    p->k_flange = 0.4;
    set4(p->joint_c, 0.5, 0.4, 0.2, 0.05);
    set4(p->joint_mu, 0.9, 0.7, 0.6, 0.5);
    set4(p->joint_nu, 0.6, 0.6, 0.6, 0.6);
    p->rho_w_min = 0.08;
    p->cot_theta_f_tension = 1.0;
    p->cot_theta_f_compression = 1.2;
    p->k_p = 1.5;
    p->k3_crack = 3.4;
    p->k4_crack = 0.425;
    p->k1_fatigue = 0.85;
    p->gamma_F_fat = 1.0;
    static const double K[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    std::memcpy(p->K_system, K, sizeof K);
    p->k1_spacing = 1.0;
    p->beta_1 = 0.15;
    p->beta_2 = 0.25;
    // Stored as the denominator of the inclination: 200 means theta0 = 1/200 = 0.005.
    p->inclination_base = 200;
    p->lambda_c_factor = 0.5;
    p->k_hsc_section = 1.1;
    p->k_m_hsc = 0.95;
    p->lambda_lim = 10.78;
    p->bridge_alpha_cc = 0.85;
    p->bridge_alpha_ct = 1.0;
    p->bridge_c_rd_c = 0.18;
    p->bridge_v_min = 0.0525;
    p->bridge_k1_shear = 0.15;
    p->bridge_cot_theta_min = 1.0;
    p->bridge_cot_theta_max = 2.5;
    p->bridge_alpha_cw = 1.0;
    p->bridge_nu_1 = 0.6;
    p->bridge_k1_fatigue = 0.85;
    p->bridge_k1_stress = 0.6;
    p->bridge_k2_stress = 0.45;
    p->bridge_k3_stress = 0.8;
    p->bridge_k4_stress = 1.0;
    p->bridge_k5_stress = 0.75; // 7.2(5)
    p->bridge_as_min_column = 0.1;
    p->bridge_as_min_column_lower = 0.002;
    p->r_sup[0] = 1.05;
    p->r_sup[1] = 1.10;
    p->r_inf[0] = 0.95; // 5.10.9(1)P
    p->r_inf[1] = 0.90;
    // With option 2 the matching value is a coefficient in the clause's formula and not the
    // finished parameter. Value and option belong together: changing one alone changes the meaning
    // of the other.
    p->opt_as_min_beam = p->opt_as_min_column = p->opt_as_vmin_wall = 2;
    p->opt_k2 = p->opt_k4 = p->opt_v_min = p->opt_nu_v = p->opt_v_l_min = 2;
    p->opt_nu_l = p->opt_nu_1 = p->opt_nu_1l = p->opt_rho_w_min = 2;
    p->opt_lambda_c = 1;
    p->steel_class_fire = 0;
    p->hsc_class = 1;
    p->opt_lambda_lim = 2;
    p->opt_bridge_as_min_column = p->opt_bridge_v_min = p->opt_bridge_nu_1 = 2;
    p->spare_value[0] = p->spare_value[1] = 0;
    p->spare_option = 0;
}

// The values of DIN EN 1992-1-1/NA where they differ from the recommended
// ones (clauses of EN 1992-1-1); the bridge values of DIN EN 1992-2/NA.
void Set_NAD_EC2_German_Values(NadEC2Params *p)
{
    // Overwrites selected fields and leaves the rest alone, so the caller must have run
    // Init_NAD_EC2 on the record before. The national code and the two high-strength factors are
    // not set here; Init_NAD_EC2_DE adds them with its next two calls.
    if (!p)
        return;
    set4(p->gamma_c, 1.5, 1.5, 1.5, 1.3); // 2.4.2.4(1), Table 2.1DE
    set4(p->gamma_s, 1.15, 1.15, 1.15, 1.0);
    p->alpha_cc = NAD_EC2_GERMAN_ALPHA_CC; // 3.1.6(1)P
    p->alpha_ct = 0.85;                    // 3.1.6(2)P
    // 4.4.1.2(5), Table 4.4DE, and 4.4.1.2(6): X0 keeps the recommended 1.0.
    static const double c_min[12] = {0, 1.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    static const double dc_gamma[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    std::memcpy(p->c_min_dur, c_min, sizeof c_min);
    std::memcpy(p->dc_dur_gamma, dc_gamma, sizeof dc_gamma);
    p->dc_dev = 1.5; // 4.4.1.3(1)P
    // 5.5(4): delta >= 0.64 + 0.8 x_u/d up to C50/60, 0.72 + 0.8 x_u/d above.
    p->k1_redist = 0.64;
    p->k2_redist = 0.8;
    p->k3_redist = 0.72;
    p->k4_redist = 0.8;
    // The 0.8 above is the finished k2 and k4, not a coefficient, so both options must leave the
    // default 2. With option 2 the value would be read as a factor of the formula.
    p->opt_k2 = p->opt_k4 = 1;
    p->gamma_cE = 1.5; // 5.8.6(3)
    p->c_rd_c = 0.15;  // 6.2.2(1)
    p->k1_shear = 0.12;
    p->cot_theta_max = 3.0; // 6.2.3(2)
    p->nu_1 = 0.75;         // 6.2.3(3): nu_1 = 0.75 nu_2
    p->opt_nu_1 = 2;
    p->k3_crack = 0; // 7.3.4(3)
    // 1/3.6 is about 0.2778, the same value that Init_NAD_EC2_For_Norm writes as a decimal number.
    p->k4_crack = 1.0 / 3.6;
    p->beta_1 = 0.25;        // 9.2.1.2(1)
    p->as_min_column = 0.15; // 9.5.2(2): 0.15 N_Ed / f_yd
    p->opt_as_min_column = 2;
    p->as_min_column_lower = 0;
    p->alpha_cc_pl = p->alpha_ct_pl = 0.70; // 12.3.1(1)
    // Replaces the recommended bridge values left by Init_NAD_EC2. The same helpers serve the
    // reader for old blocks, so a change to them affects both uses.
    Set_NAD_EC2_German_Bridge_Values(p);
}

// The German values are those of the built-in set "Deutschland", read once
// per run.
static NadParamSet german_set;
// Remembers failure as well as success: after -1 the file is not tried again until
// Forget_NAD_EC2_German_Values sets the state back to 0.
static int german_state = 0; // 0 not tried, 1 read, -1 not readable

// Changes the state alone; german_set keeps its old content until the next Init_NAD_EC2_DE resets
// and reads it. Records already filled from the set are not updated.
void Forget_NAD_EC2_German_Values(void)
{
    german_state = 0;
}

// Builds the German values in two layers: first the built-in ones, then, if the German set can be
// read, the EC2 part of that set over them.
void Init_NAD_EC2_DE(NadEC2Params *p)
{
    if (!p)
        return;
    // Every call starts from the recommended values, so that a record never
    // keeps values of another set when the German set cannot be read.
    Init_NAD_EC2(p);
    Set_NAD_EC2_German_Values(p);
    // Must come before the options check, because the check sets the high-strength factors to 1.0
    // only for a nonzero national code. In the other order they would stay at the recommended 1.1
    // and 0.95.
    Set_NAD_EC2_Code(p, 1);
    (void)Check_NAD_EC2_Options(p, 0); // the German high-strength factors; the own values are in range
    if (german_state == 0) {
        // Clears what an earlier read may have left before the set is filled again.
        Reset_NAD_Set(&german_set);
        german_state = Read_NAD_Set_File(0, NAD_NAME_GERMAN, &german_set) ? 1 : -1;
    }
    // The copy replaces the built-in layer, including the national code, but keeps the version 1
    // and the zero spare values that Init_NAD_EC2 gave to p.
    if (german_state == 1)
        Copy_NAD_EC2(p, &german_set.ec2);
}

// Starts from the recommended values and, for the older standard, replaces many of them. Fields
// not named below, such as gamma_s, alpha_ct and cot_theta_f_tension, keep the recommended value,
// and the national code stays 0.
void Init_NAD_EC2_For_Norm(int norm_code, NadEC2Params *p)
{
    if (!p)
        return;
    Init_NAD_EC2(p);
    if (norm_code == 4 || norm_code == 21)
        return;
    // The older German concrete standard.
    static const double c_min[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    static const double dc_gamma[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    std::memcpy(p->c_min_dur, c_min, sizeof c_min);
    std::memcpy(p->dc_dur_gamma, dc_gamma, sizeof dc_gamma);
    set4(p->gamma_c, 1.5, 1.5, 1.5, 1.3);
    set4(p->gamma_c_bridge, 1.5, 1.5, 1.5, 1.3);
    set4(p->gamma_s_bridge, 1.5, 1.5, 1.5, 1.3);
    p->dc_dev = 1.5;
    p->alpha_cc = 0.85;
    p->alpha_cc_pl = 0.85;
    p->alpha_ct_pl = 1.0;
    p->alpha_lcc = 0.75;
    p->alpha_lct = 1.0;
    p->gamma_cE = 1.5;
    p->as_min_beam = 1.0;
    p->as_min_column = 0.15;
    p->as_vmin_wall = 0.0015;
    p->as_min_beam_lower = 0;
    p->as_min_column_lower = 0;
    p->k1_redist = 0.64;
    p->k2_redist = 0.8;
    p->k3_redist = 0.72;
    p->k4_redist = 0.8;
    p->k6_redist = 0.85;
    p->k_extra = 0.8;
    p->c_rd_c = 0.15;
    p->v_min = 0;
    p->k1_shear = 0.12;
    p->nu_v = p->nu_t = p->nu_l_shear = p->nu_l_torsion = p->nu_1 = p->nu_1l = 0.75;
    p->v_l_min = 0;
    p->k_l1 = 0.12;
    // 0.5773503 is 1/sqrt(3), the cotangent of 60 degrees; the upper limit 3.0 corresponds to
    // about 18.4 degrees.
    p->cot_theta_min = 0.5773503;
    p->cot_theta_max = 3.0;
    p->k_flange = 0;
    p->rho_w_min = 0.16;
    p->k_p = 1.0;
    p->k3_crack = 0;
    p->k4_crack = 0.2777777777777778;
    p->k1_fatigue = 1.0;
    static const double K[5] = {1.0, 0.8, 0.6, 0.7, 2.4};
    std::memcpy(p->K_system, K, sizeof K);
    p->beta_1 = 0.25;
    p->lambda_c_factor = 0;
    // Set here directly, because the national code stays 0 and Check_NAD_EC2_Options would
    // therefore not set these two factors.
    p->k_hsc_section = 1.0;
    p->k_m_hsc = 1.0;
    p->lambda_lim = 16.0;
    // The bridge values are those of buildings.
    p->bridge_alpha_cc = p->alpha_cc;
    p->bridge_alpha_ct = p->alpha_ct;
    p->bridge_c_rd_c = p->c_rd_c;
    p->bridge_v_min = p->v_min;
    p->bridge_k1_shear = p->k1_shear;
    p->bridge_cot_theta_min = p->cot_theta_min;
    p->bridge_cot_theta_max = p->cot_theta_max;
    p->bridge_alpha_cw = p->alpha_cw;
    p->bridge_nu_1 = p->nu_1;
    p->bridge_k1_fatigue = p->k1_fatigue;
    p->bridge_as_min_column = p->as_min_column;
    p->opt_bridge_as_min_column = p->opt_as_min_column;
    p->opt_bridge_v_min = p->opt_v_min;
    p->opt_bridge_nu_1 = p->opt_nu_1;
    // Zeros replace the recommended stress factors that Init_NAD_EC2 left here, such as 0.6 for
    // k1; the same is done below for the prestress factors.
    p->bridge_k1_stress = p->bridge_k2_stress = p->bridge_k3_stress = 0;
    p->bridge_k4_stress = p->bridge_k5_stress = 0;
    p->bridge_as_min_column_lower = 0;
    p->r_sup[0] = p->r_sup[1] = p->r_inf[0] = p->r_inf[1] = 0;
    // As in the German annex values, k2 and k4 are the finished 0.8 and not coefficients.
    p->opt_k2 = 1;
    p->opt_k4 = 1;
    // The joint table depends on the current name variant as well as on norm_code, so the same
    // code can give different records if the variant changes between calls.
    if (Get_Norm_Name_Variant() == 1) {
        set4(p->joint_c, 2.4, 2.0, 1.4, 0);
        set4(p->joint_mu, 1.0, 0.7, 0.6, 0.5);
        set4(p->joint_nu, 0.75, 0.75, 0.75, 0.75);
    } else {
        set4(p->joint_c, 0.5, 0.4, 0.2, 0);
        set4(p->joint_mu, 0.9, 0.7, 0.6, 0.5);
        set4(p->joint_nu, 0.7, 0.5, 0.2, 0);
    }
}

// Sets the code alone. The high-strength factors that go with a national code follow at the next
// Check_NAD_EC2_Options.
void Set_NAD_EC2_Code(NadEC2Params *p, int national_code)
{
    if (p)
        p->national_code = national_code;
}

// ---------------------------------------------------------------- writing

WriteResult Write_NAD_EC2(FILE *f, const NadEC2Params *p)
{
    // The order of the output is the file format: the reader takes the values by position, so no
    // value may be moved or inserted before the end. The version field and the names of the record
    // are not written. A failed write leaves a partial block in the file.
    if (!f || !p)
        return WRITE_FAILED;
    // The second member is the success flag. It starts at 1, is cleared on an error and decides
    // the result at the end, so the single calls need no check.
    NadOut o = {f, 1};
    // Line 1
    const int opts[9] = {p->opt_k2, p->opt_k4, p->opt_as_min_beam, p->opt_v_min, p->opt_nu_v,
                         p->opt_v_l_min, p->opt_nu_l, p->opt_nu_1, p->opt_rho_w_min};
    for (int v : opts)
        Nad_Put_Int(&o, v);
    const double l1[5] = {p->dc_dev, p->dc_dur_st, p->dc_dur_add, p->gamma_F_fat, p->alpha_ct};
    Nad_Put_Doubles_Line(&o, l1, 5);
    const double l2[8] = {p->as_min_beam, p->rho_w_min, p->cot_theta_f_tension,
                          p->cot_theta_f_compression, p->k1_redist, p->k2_redist,
                          p->k3_redist, p->k4_redist};
    Nad_Put_Doubles_Line(&o, l2, 8);
    const double l3[10] = {p->k5_redist, p->k6_redist, p->nu_t, p->c_rd_c, p->v_min,
                           p->k1_shear, p->nu_v, p->c_lrd_c, p->v_l_min, p->k_l1};
    Nad_Put_Doubles_Line(&o, l3, 10);
    // spare_value[1] sits in the middle of this line. The reader takes that place as a word,
    // because version 12 blocks may hold text there.
    const double l4[10] = {p->nu_l_shear, p->cot_theta_min, p->cot_theta_max, p->spare_value[1],
                           p->nu_1, p->alpha_cw, p->k_flange, p->k1_fatigue, p->k3_crack,
                           p->k4_crack};
    Nad_Put_Doubles_Line(&o, l4, 10);
    for (int i = 0; i < 4; i++) {
        Nad_Put_Double(&o, p->joint_c[i]);
        Nad_Put_Double(&o, p->joint_mu[i]);
    }
    Nad_Put(&o, "\n");
    Nad_Put_Doubles_Line(&o, p->c_min_dur, 12);
    Nad_Put_Doubles_Line(&o, p->dc_dur_gamma, 12);
    // Line 8: the format version
    Nad_Put_Int(&o, NAD_EC2_VERSION);
    Nad_Put(&o, "\n");
    Nad_Put_Int(&o, p->opt_nu_1l);
    Nad_Put_Double(&o, p->nu_1l);
    Nad_Put_Double(&o, p->spare_value[0]);
    Nad_Put(&o, "\n");
    Nad_Put_Int(&o, p->opt_as_min_column);
    Nad_Put_Double(&o, p->as_min_column);
    Nad_Put_Int(&o, p->opt_as_vmin_wall);
    Nad_Put_Double(&o, p->as_vmin_wall);
    Nad_Put(&o, "\n");
    Nad_Put_Int(&o, p->opt_lambda_c);
    Nad_Put_Double(&o, p->lambda_c_factor);
    Nad_Put_Int(&o, p->steel_class_fire);
    Nad_Put(&o, "\n");
    Nad_Put_Doubles_Line(&o, p->K_system, 5);
    const double l13[3] = {p->alpha_cc, p->alpha_cc_pl, p->alpha_ct_pl};
    Nad_Put_Doubles_Line(&o, l13, 3);
    Nad_Put_Doubles_Line(&o, &p->k_p, 1);
    const double l15[8] = {p->beta_1, p->nu_l_torsion, p->k1_spacing, p->beta_2,
                           p->gamma_c_sls, p->gamma_s_sls, p->as_min_column_lower,
                           p->as_min_beam_lower};
    Nad_Put_Doubles_Line(&o, l15, 8);
    // Written in pairs, gamma_c then gamma_s for each situation, as get_pairs reads them: 1.5 1.15
    // 1.5 1.15 1.5 1.15 1.2 1.0 for the defaults.
    for (int i = 0; i < 4; i++) {
        Nad_Put_Double(&o, p->gamma_c[i]);
        Nad_Put_Double(&o, p->gamma_s[i]);
    }
    Nad_Put(&o, "\n");
    Nad_Put_Int(&o, p->spare_option);
    Nad_Put_Int(&o, p->national_code);
    Nad_Put(&o, "\n");
    Nad_Put_Doubles_Line(&o, p->joint_nu, 4);
    const double l19[2] = {p->alpha_lcc, p->alpha_lct};
    Nad_Put_Doubles_Line(&o, l19, 2);
    Nad_Put_Int(&o, p->hsc_class);
    Nad_Put_Double(&o, p->k_hsc_section);
    Nad_Put(&o, "\n");
    Nad_Put_Doubles_Line(&o, &p->gamma_cE, 1);
    Nad_Put_Doubles_Line(&o, &p->k_m_hsc, 1);
    Nad_Put_Int(&o, p->opt_lambda_lim);
    Nad_Put_Double(&o, p->lambda_lim);
    Nad_Put(&o, "\n");
    Nad_Put_Doubles_Line(&o, &p->k_extra, 1);
    const double l25[12] = {p->bridge_alpha_cc, p->bridge_alpha_ct, p->bridge_c_rd_c,
                            p->bridge_v_min, p->bridge_k1_shear, p->bridge_cot_theta_min,
                            p->bridge_cot_theta_max, p->bridge_alpha_cw, p->bridge_nu_1,
                            p->bridge_k1_fatigue, p->bridge_as_min_column,
                            p->bridge_as_min_column_lower};
    Nad_Put_Doubles_Line(&o, l25, 12);
    Nad_Put_Int(&o, p->opt_bridge_as_min_column);
    Nad_Put_Int(&o, p->opt_bridge_v_min);
    Nad_Put_Int(&o, p->opt_bridge_nu_1);
    Nad_Put(&o, "\n");
    // This line is printed directly, so it has to test and clear the success flag itself. %lf
    // writes six decimals, so digits beyond these are lost when the block is read back.
    if (o.ok && std::fprintf(f, " %lf  %lf  %lf  %lf %lf\n", p->bridge_k1_stress,
                             p->bridge_k2_stress, p->bridge_k3_stress, p->bridge_k4_stress,
                             p->bridge_k5_stress) < 0)
        o.ok = 0;
    for (int i = 0; i < 4; i++) {
        Nad_Put_Double(&o, p->gamma_c_bridge[i]);
        Nad_Put_Double(&o, p->gamma_s_bridge[i]);
    }
    Nad_Put(&o, "\n");
    for (int i = 0; i < 2; i++) {
        Nad_Put_Double(&o, p->r_sup[i]);
        Nad_Put_Double(&o, p->r_inf[i]);
    }
    Nad_Put(&o, "\n");
    Nad_Put_Doubles_Line(&o, &p->inclination_base, 1);
    return Nad_Out_Done(&o);
}

// The German bridge values that blocks before version 15, 16 and 17 lack.
static void german_bridge_shear(NadEC2Params *s)
{
    s->bridge_alpha_cc = 0.85;
    s->bridge_alpha_ct = 1.0;
    s->bridge_c_rd_c = 0.15;
    s->bridge_v_min = 0.0525;
    s->bridge_k1_shear = 0.12;
    s->bridge_cot_theta_min = 1.0;
    s->bridge_cot_theta_max = 1.75;
    s->bridge_alpha_cw = 1.0;
    s->bridge_nu_1 = 0.75;
    s->bridge_k1_fatigue = 1.0;
    s->bridge_as_min_column = 0.15;
    s->bridge_as_min_column_lower = 0.003;
    s->opt_bridge_as_min_column = 2;
    s->opt_bridge_v_min = 2;
    s->opt_bridge_nu_1 = 1;
}

// For blocks before version 16. It differs from the recommended factors in k5 alone, 0.65 instead
// of 0.75.
static void german_bridge_stress(NadEC2Params *s)
{
    s->bridge_k1_stress = 0.6;
    s->bridge_k2_stress = 0.45;
    s->bridge_k3_stress = 0.8;
    s->bridge_k4_stress = 1.0;
    s->bridge_k5_stress = 0.65;
}

// For blocks before version 17.
static void german_bridge_factors(NadEC2Params *s)
{
    set4(s->gamma_c_bridge, 1.5, 1.5, 1.5, 1.3);
    set4(s->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
    s->r_sup[0] = 1.05;
    s->r_sup[1] = 1.10;
    s->r_inf[0] = 0.95;
    s->r_inf[1] = 0.90;
}

// Applies all three groups regardless of any block version; read_bridge_values instead calls each
// one only where the block lacks it.
void Set_NAD_EC2_German_Bridge_Values(NadEC2Params *p)
{
    if (!p)
        return;
    german_bridge_shear(p);
    german_bridge_stress(p);
    german_bridge_factors(p);
}

// ---------------------------------------------------------------- reading

namespace {

// Reads a word that stands in a number's place in some block versions.
void get_word(NadIn *in, char *word, size_t size)
{
    // Does nothing once a read has failed, so a chain of calls keeps the first failure and the
    // caller tests ok at the end.
    if (in->ok && Nad_Scan_Word(in->f, word, size) != NAD_SCAN_OK)
        in->ok = 0;
}

// Moves past a word whose content is not needed, so that the next read starts at the right value.
void skip_word(NadIn *in)
{
    char word[100];
    get_word(in, word, sizeof word);
}

// Counterpart of the pair loops in Write_NAD_EC2: the two arrays alternate in the file, a[0] b[0]
// a[1] b[1] and so on.
void get_pairs(NadIn *in, double *a, double *b)
{
    for (int i = 0; i < 4; i++) {
        Nad_Get_Double(in, &a[i]);
        Nad_Get_Double(in, &b[i]);
    }
}

// Lines 1 to 7, the part every version wrote, up to the version number; the
// word in the place of a spare value goes to spare_word.
void read_base_values(NadIn *in, NadEC2Params *s, char *spare_word, size_t size)
{
    // The version is not known yet, so nothing here may depend on it. The pointers must stand in
    // the order in which Write_NAD_EC2 writes the fields.
    int *const opts[9] = {&s->opt_k2, &s->opt_k4, &s->opt_as_min_beam, &s->opt_v_min,
                          &s->opt_nu_v, &s->opt_v_l_min, &s->opt_nu_l, &s->opt_nu_1,
                          &s->opt_rho_w_min};
    for (int *v : opts)
        Nad_Get_Int(in, v);
    double *const l1[] = {&s->dc_dev, &s->dc_dur_st, &s->dc_dur_add, &s->gamma_F_fat,
                          &s->alpha_ct, &s->as_min_beam, &s->rho_w_min,
                          &s->cot_theta_f_tension, &s->cot_theta_f_compression,
                          &s->k1_redist, &s->k2_redist, &s->k3_redist, &s->k4_redist,
                          &s->k5_redist, &s->k6_redist, &s->nu_t, &s->c_rd_c, &s->v_min,
                          &s->k1_shear, &s->nu_v, &s->c_lrd_c, &s->v_l_min, &s->k_l1,
                          &s->nu_l_shear, &s->cot_theta_min, &s->cot_theta_max};
    for (double *v : l1)
        Nad_Get_Double(in, v);
    // Kept as text because its meaning depends on the version, which comes later; read_block
    // converts it once it knows that.
    get_word(in, spare_word, size);
    double *const l4[] = {&s->nu_1, &s->alpha_cw, &s->k_flange, &s->k1_fatigue, &s->k3_crack,
                          &s->k4_crack};
    for (double *v : l4)
        Nad_Get_Double(in, v);
    get_pairs(in, s->joint_c, s->joint_mu);
    Nad_Get_Doubles(in, s->c_min_dur, 12);
    Nad_Get_Doubles(in, s->dc_dur_gamma, 12);
}

// The values versions 1 to 6 added.
void read_early_values(NadIn *in, NadEC2Params *s, int v)
{
    // The tests add up: a version 4 block passes the first four and stops there, and the fields of
    // the later groups keep their default values.
    if (v >= 1) {
        Nad_Get_Int(in, &s->opt_nu_1l);
        Nad_Get_Double(in, &s->nu_1l);
        // Version 12 has a word here that need not be a number. Reading it as a double could fail
        // the whole block, so it is skipped and the spare value stays 0.
        if (v == 12)
            skip_word(in);
        else
            Nad_Get_Double(in, &s->spare_value[0]);
    }
    if (v >= 2) {
        Nad_Get_Int(in, &s->opt_as_min_column);
        Nad_Get_Double(in, &s->as_min_column);
        Nad_Get_Int(in, &s->opt_as_vmin_wall);
        Nad_Get_Double(in, &s->as_vmin_wall);
    }
    if (v >= 3) {
        Nad_Get_Int(in, &s->opt_lambda_c);
        Nad_Get_Double(in, &s->lambda_c_factor);
        Nad_Get_Int(in, &s->steel_class_fire);
    }
    if (v >= 4)
        Nad_Get_Doubles(in, s->K_system, 5);
    if (v >= 5) {
        Nad_Get_Double(in, &s->alpha_cc);
        Nad_Get_Double(in, &s->alpha_cc_pl);
        Nad_Get_Double(in, &s->alpha_ct_pl);
    }
    if (v >= 6)
        Nad_Get_Double(in, &s->k_p);
}

// The values versions 7 to 14 added; older blocks held v_min without the
// factor 1.5 and one nu for shear and torsion.
void read_later_values(NadIn *in, NadEC2Params *s, int v)
{
    if (v <= 6) {
        // A stored 0.035 becomes 0.035 * 1.5 = 0.0525, the form the rest of the program's record
        // uses. Running this on a block of version 7 or later would apply the factor twice.
        s->v_min *= 1.5;
        // Replaces the nu_t already read with the base values; nu_l_torsion has no place of its
        // own in these blocks.
        s->nu_t = s->nu_v;
        s->nu_l_torsion = s->nu_l_shear;
    } else {
        Nad_Get_Double(in, &s->beta_1);
        Nad_Get_Double(in, &s->nu_l_torsion);
        Nad_Get_Double(in, &s->k1_spacing);
        Nad_Get_Double(in, &s->beta_2);
        if (v == 12) {
            skip_word(in);
            skip_word(in);
        } else {
            Nad_Get_Double(in, &s->gamma_c_sls);
            Nad_Get_Double(in, &s->gamma_s_sls);
        }
        Nad_Get_Double(in, &s->as_min_column_lower);
        Nad_Get_Double(in, &s->as_min_beam_lower);
        get_pairs(in, s->gamma_c, s->gamma_s);
        Nad_Get_Int(in, &s->spare_option);
        // Present from version 7 on. Older blocks keep the code 0 of the defaults, so
        // read_bridge_values treats them as non-German.
        Nad_Get_Int(in, &s->national_code);
        Nad_Get_Doubles(in, s->joint_nu, 4);
        Nad_Get_Double(in, &s->alpha_lcc);
        Nad_Get_Double(in, &s->alpha_lct);
    }
    if (v >= 8) {
        Nad_Get_Int(in, &s->hsc_class);
        Nad_Get_Double(in, &s->k_hsc_section);
    }
    if (v >= 9)
        Nad_Get_Double(in, &s->gamma_cE);
    if (v >= 10)
        Nad_Get_Double(in, &s->k_m_hsc);
    if (v >= 11) {
        Nad_Get_Int(in, &s->opt_lambda_lim);
        Nad_Get_Double(in, &s->lambda_lim);
    }
    if (v >= 12)
        Nad_Get_Double(in, &s->k_extra);
    // For versions 7 to 13 this discards the two factors just read, or the words of version 12.
    // They still had to be read, to reach the values behind them.
    if (v <= 13) {
        s->gamma_c_sls = 1.0;
        s->gamma_s_sls = 1.0;
    }
}

// The bridge values of versions 15 to 18; an older block of a national code
// gets the German bridge values.
void read_bridge_values(NadIn *in, NadEC2Params *s, int v)
{
    // Depends on the national code, so read_later_values must run first; before it the code would
    // still be 0 and a German block would miss its bridge values.
    const int german = s->national_code != 0;
    if (v >= 15) {
        double *const l25[] = {&s->bridge_alpha_cc, &s->bridge_alpha_ct, &s->bridge_c_rd_c,
                               &s->bridge_v_min, &s->bridge_k1_shear,
                               &s->bridge_cot_theta_min, &s->bridge_cot_theta_max,
                               &s->bridge_alpha_cw, &s->bridge_nu_1, &s->bridge_k1_fatigue,
                               &s->bridge_as_min_column, &s->bridge_as_min_column_lower};
        for (double *x : l25)
            Nad_Get_Double(in, x);
        Nad_Get_Int(in, &s->opt_bridge_as_min_column);
        Nad_Get_Int(in, &s->opt_bridge_v_min);
        Nad_Get_Int(in, &s->opt_bridge_nu_1);
    } else if (german) {
        // A block without a national code has no branch here and keeps the recommended bridge
        // values. Each group is decided on its own: a German version 15 block has its shear values
        // read, but its stress values and factors filled in.
        german_bridge_shear(s);
    }
    if (v >= 16) {
        Nad_Get_Double(in, &s->bridge_k1_stress);
        Nad_Get_Double(in, &s->bridge_k2_stress);
        Nad_Get_Double(in, &s->bridge_k3_stress);
        Nad_Get_Double(in, &s->bridge_k4_stress);
        Nad_Get_Double(in, &s->bridge_k5_stress);
    } else if (german) {
        german_bridge_stress(s);
    }
    if (v >= 17) {
        get_pairs(in, s->gamma_c_bridge, s->gamma_s_bridge);
        for (int i = 0; i < 2; i++) {
            Nad_Get_Double(in, &s->r_sup[i]);
            Nad_Get_Double(in, &s->r_inf[i]);
        }
    } else if (german) {
        german_bridge_factors(s);
    } else {
        set4(s->gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
        set4(s->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
        s->r_sup[0] = s->r_sup[1] = 1.0;
        s->r_inf[0] = 1.0;
    }
    if (v >= 18)
        Nad_Get_Double(in, &s->inclination_base);
}

// Reads the block into s, which holds the reset values; NAD_READ_*.
NadReadResult read_block(FILE *f, NadEC2Params *s)
{
    NadIn in = {f, 1};
    char spare_word[100] = "";
    // These calls follow the order of the file: base values, version, then the groups by version.
    // None of them can be moved.
    read_base_values(&in, s, spare_word, sizeof spare_word);
    int v = 0;
    Nad_Get_Int(&in, &v);
    if (!in.ok)
        return NAD_READ_FAILED;
    // Checked before anything more is read, because the layout behind the version number of a
    // newer block is unknown. NAD_READ_NEWER lets the caller tell this from a damaged block.
    if (v > NAD_EC2_VERSION)
        return NAD_READ_NEWER;
    // Version 12 wrote words in the places of the spare values and of the two
    // serviceability factors.
    if (v != 12 && !Nad_Parse_Double(spare_word, &s->spare_value[1]))
        return NAD_READ_FAILED;
    read_early_values(&in, s, v);
    read_later_values(&in, s, v);
    read_bridge_values(&in, s, v);
    if (!in.ok)
        return NAD_READ_FAILED;
    // For a version 0 block the field keeps what the caller put there, and Read_NAD_EC2 puts 0.
    if (v != 0)
        s->version = v;
    // Options out of range are taken as they stand (the editor repairs them);
    // the check sets the high-strength factors of a national set.
    (void)Check_NAD_EC2_Options(s, 0);
    return NAD_READ_OK;
}

} // namespace

// Works on a local record and copies it to p only after full success, which is what leaves p
// unchanged on failure. On success the whole record is replaced, so the names, version and spare
// values of p are lost too.
NadReadResult Read_NAD_EC2(FILE *f, NadEC2Params *p)
{
    if (!f || !p)
        return NAD_READ_FAILED;
    NadEC2Params s;
    Init_NAD_EC2(&s);
    // Init_NAD_EC2 sets version 1, which would make a version 0 block look like version 1. With 0
    // kept, Compare_NAD_EC2 finds no difference for it.
    s.version = 0;
    NadReadResult r = read_block(f, &s);
    if (nad_verbose) {
        if (r == NAD_READ_OK)
            std::printf(" EC2: version=%2d  (ok)\n", s.version);
        else
            std::printf(" EC2:              (failed)\n");
    }
    if (r == NAD_READ_OK)
        *p = s;
    return r;
}

// ---------------------------------------------------------------- checks, compare, copy

int Check_NAD_EC2_Options(NadEC2Params *p, int repair)
{
    if (!p)
        return 0;
    // Happens even when repair is 0, so a call made just to count can still change the record.
    if (p->national_code != 0) {
        p->k_hsc_section = 1.0;
        p->k_m_hsc = 1.0;
    }
    int count = 0;
    // Tested as unsigned numbers: a negative value is out of range.
    auto check = [&](int *field, unsigned lo, unsigned hi, int fallback) {
        // A stored -1 becomes the largest unsigned value and exceeds hi, so one pair of
        // comparisons covers negative values, even where lo is 0.
        unsigned u = (unsigned)*field;
        if (u < lo || u > hi) {
            // The count is of fields found out of range, repaired or not. Each fallback lies
            // inside its range, so a second call after a repair returns 0.
            count++;
            if (repair)
                *field = fallback;
        }
    };
    int *const one_or_two[] = {&p->opt_as_min_beam, &p->opt_as_min_column, &p->opt_as_vmin_wall,
                               &p->opt_k2, &p->opt_k4, &p->opt_v_min, &p->opt_nu_v,
                               &p->opt_v_l_min, &p->opt_nu_l, &p->opt_nu_1, &p->opt_nu_1l,
                               &p->opt_rho_w_min, &p->opt_lambda_lim,
                               &p->opt_bridge_as_min_column, &p->opt_bridge_v_min,
                               &p->opt_bridge_nu_1};
    for (int *field : one_or_two)
        check(field, 1, 2, 2);
    check(&p->steel_class_fire, 0, 1, 0);
    check(&p->hsc_class, 1, 3, 1);
    check(&p->spare_option, 0, 2, 1);
    return count;
}

namespace {

// The compared doubles of a record (all but the spare values), in record order.
int record_doubles(const NadEC2Params *p, const double **v)
{
    // Collects pointers into the record, not values, so the record must outlive their use. The
    // caller provides the array: 134 pointers are stored, within the 200 that Compare_NAD_EC2
    // reserves. A new double field must be added here or its changes go unnoticed.
    int n = 0;
    auto add = [&](const double *x, int count) {
        for (int i = 0; i < count; i++)
            v[n++] = &x[i];
    };
    add(p->c_min_dur, 12);
    add(p->dc_dur_gamma, 12);
    add(p->gamma_c, 4);
    add(p->gamma_s, 4);
    add(p->gamma_c_bridge, 4);
    add(p->gamma_s_bridge, 4);
    // The scalars from gamma_c_sls to lambda_lim, the bridge scalars and the
    // prestress factors, field by field.
    const double *scalars[] = {
        &p->gamma_c_sls, &p->gamma_s_sls, &p->dc_dev, &p->dc_dur_st, &p->dc_dur_add,
        &p->alpha_cc, &p->alpha_ct, &p->alpha_cc_pl, &p->alpha_ct_pl, &p->alpha_lcc,
        &p->alpha_lct, &p->gamma_cE, &p->as_min_beam, &p->as_min_column, &p->as_vmin_wall,
        &p->as_min_beam_lower, &p->as_min_column_lower, &p->k1_redist, &p->k2_redist,
        &p->k3_redist, &p->k4_redist, &p->k5_redist, &p->k6_redist, &p->k_extra, &p->c_rd_c,
        &p->v_min, &p->k1_shear, &p->nu_v, &p->nu_t, &p->c_lrd_c, &p->v_l_min, &p->k_l1,
        &p->nu_l_shear, &p->nu_l_torsion, &p->cot_theta_min, &p->cot_theta_max, &p->nu_1,
        &p->nu_1l, &p->alpha_cw, &p->k_flange, &p->rho_w_min, &p->cot_theta_f_tension,
        &p->cot_theta_f_compression, &p->k_p, &p->k3_crack, &p->k4_crack, &p->k1_fatigue,
        &p->gamma_F_fat, &p->k1_spacing, &p->beta_1, &p->beta_2, &p->inclination_base,
        &p->lambda_c_factor, &p->k_hsc_section, &p->k_m_hsc, &p->lambda_lim,
        &p->bridge_alpha_cc, &p->bridge_alpha_ct, &p->bridge_c_rd_c, &p->bridge_v_min,
        &p->bridge_k1_shear, &p->bridge_cot_theta_min, &p->bridge_cot_theta_max,
        &p->bridge_alpha_cw, &p->bridge_nu_1, &p->bridge_k1_fatigue, &p->bridge_k1_stress,
        &p->bridge_k2_stress, &p->bridge_k3_stress, &p->bridge_k4_stress,
        &p->bridge_k5_stress, &p->bridge_as_min_column, &p->bridge_as_min_column_lower};
    for (const double *x : scalars)
        v[n++] = x;
    add(p->joint_c, 4);
    add(p->joint_mu, 4);
    add(p->joint_nu, 4);
    add(p->K_system, 5);
    add(p->r_sup, 2);
    add(p->r_inf, 2);
    return n;
}

// Same scheme for the integers: 21 pointers, within the 32 reserved by the caller. The version is
// left out on purpose of the comparison, so records from blocks of different age can still be
// equal.
int record_ints(const NadEC2Params *p, const int **v)
{
    const int *ints[] = {
        &p->national_code, &p->opt_as_min_beam, &p->opt_as_min_column, &p->opt_as_vmin_wall,
        &p->opt_k2, &p->opt_k4, &p->opt_v_min, &p->opt_nu_v, &p->opt_v_l_min, &p->opt_nu_l,
        &p->opt_nu_1, &p->opt_nu_1l, &p->opt_rho_w_min, &p->opt_lambda_c,
        &p->steel_class_fire, &p->hsc_class, &p->opt_lambda_lim,
        &p->opt_bridge_as_min_column, &p->opt_bridge_v_min, &p->opt_bridge_nu_1,
        &p->spare_option};
    int n = 0;
    for (const int *x : ints)
        v[n++] = x;
    return n;
}

} // namespace

DiffResult Compare_NAD_EC2(const NadEC2Params *a, const NadEC2Params *b)
{
    // A missing record counts as different, even when both are missing.
    if (!a || !b)
        return DIFF_FOUND;
    // Must come before the field comparison: a record from a version 0 block would otherwise
    // differ in most cases through its default values.
    if (a->version < 1 || b->version < 1)
        return DIFF_NONE;
    const int *ia[32], *ib[32];
    // Both calls fill their arrays in the same order, so equal positions refer to the same field
    // and one count serves both.
    int ni = record_ints(a, ia);
    record_ints(b, ib);
    for (int i = 0; i < ni; i++)
        if (*ia[i] != *ib[i])
            return DIFF_FOUND;
    const double *da[200], *db[200];
    int nd = record_doubles(a, da);
    record_doubles(b, db);
    // Doubles go through Nad_Differs and not through a plain comparison as the integers do. The
    // names are not compared at all.
    for (int i = 0; i < nd; i++)
        if (Nad_Differs(*da[i], *db[i]))
            return DIFF_FOUND;
    return DIFF_NONE;
}

void Copy_NAD_EC2(NadEC2Params *dst, const NadEC2Params *src)
{
    if (!dst || !src || dst == src)
        return;
    // Saved before the assignment overwrites the whole record and put back after it. The national
    // code, the options and the names do come from src.
    int version = dst->version;
    double spare[2] = {dst->spare_value[0], dst->spare_value[1]};
    *dst = *src;
    dst->version = version;
    dst->spare_value[0] = spare[0];
    dst->spare_value[1] = spare[1];
}
