// Print-list tables of the EN 1992 part of the national-annex set, with
// their rule flags.
#include "nad/nadprt2.h"

#include "host/hostoli.h"
#include "itools/ubro/ubro.h"
#include "nad/nadapp.h"
#include "nad/nadnorm.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"

// State shared by the tables below: Set_NAD_EC2_Rule_Flags fills it, and the table functions read
// it to decide which rows to print. An index is a NAD_EC2_RULE_ constant, and nonzero means that
// the rule applies.
int NadEC2RuleFlags[NAD_EC2_RULE_COUNT];

// The rules of the applications that have no rule words.
struct Ec2AppRules {
    // Application numbers that share this list; the second is 0 when there is only one.
    int numbers[2];
    // Indices into NadEC2RuleFlags. The extra element leaves room for the end mark even if a list
    // names each rule. Elements not written out are 0, which is itself a valid rule, so the -1
    // must be given explicitly or the loop that reads the list would run past its end.
    int rules[NAD_EC2_RULE_COUNT + 1]; // ended by -1
};

// No application number occurs in two rows, so the order of the rows does not matter. A rule
// number must stay below NAD_EC2_RULE_COUNT, because it is used as an index without a check.
static const Ec2AppRules ec2_app_rules[] = {
    {{32, 0}, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30, -1}},
    {{33, 84}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30, -1}},
    {{50, 54},
     {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31, -1}},
    {{56, 0}, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30, -1}},
    {{58, 0}, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30, -1}},
    {{94, 0}, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30, -1}},
    {{103, 0}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30, -1}},
    {{104, 0}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30, -1}},
    {{105, 0}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30, -1}},
    {{114, 0}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31, -1}},
    {{115, 0}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31, -1}},
    {{121, 0}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30, -1}},
    {{220, 0}, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30, -1}},
    {{242, 0}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30, -1}},
};

// The application lists in Set_NAD_EC2_Rule_Flags only ever write 1, so flags left from an earlier
// selection are cleared by this call and not by that path.
void Reset_NAD_EC2_Rule_Flags(void)
{
    Set_All_Rule_Flags(NadEC2RuleFlags, NAD_EC2_RULE_COUNT, 0);
}

// Takes the rules from the first source that has them: the rule words of part 2, then the list of
// the application, then a small default. The all-rules flag is looked at only when there were no
// rule words.
void Set_NAD_EC2_Rule_Flags(void)
{
    int *r = NadEC2RuleFlags;
    if (Set_Rule_Flags_From_Words(2, r, NAD_EC2_RULE_COUNT)) {
        // If the words choose neither set of values, buildings are taken. The flag BUILDING
        // decides which partial factors are printed and whether the building forms of several rows
        // appear, so leaving both off would select the bridge factors without a bridge table.
        if (!r[NAD_EC2_RULE_BUILDING] && !r[NAD_EC2_RULE_OTHER_SET])
            r[NAD_EC2_RULE_BUILDING] = 1;
        return;
    }
    int n = Get_App_Number();
    const Ec2AppRules *found = nullptr;
    // The second number is compared only when it is not 0, otherwise an application number of 0
    // would match each row that has a single number. Number 84, for example, finds the row {33,
    // 84}.
    for (const Ec2AppRules &a : ec2_app_rules)
        if (n == a.numbers[0] || (a.numbers[1] != 0 && n == a.numbers[1]))
            found = &a;
    if (found) {
        for (const int *rule = found->rules; *rule >= 0; rule++)
            r[*rule] = 1;
    } else {
        // An application that is not listed gets only the partial factors of the materials,
        // alpha_cc and the building set.
        r[NAD_EC2_RULE_GAMMA_C_S] = r[NAD_EC2_RULE_ALPHA_CC] = r[NAD_EC2_RULE_BUILDING] = 1;
    }
    // BUILDING is left as it was, because it does not switch a row on but chooses between building
    // and bridge values. Forcing it to 1 would replace the bridge partial factors of an
    // application that does not use the building set.
    if (App_All_Rules_Flag())
        for (int i = 0; i < NAD_EC2_RULE_COUNT; i++)
            if (i != NAD_EC2_RULE_BUILDING)
                r[i] = 1;
}

// Header of the fire and the bridge table: the designation alone.
static void sub_table_start(FILE *f, int norm_code)
{
    // Shared start of the two tables that follow the main one; the caller adds the rows and writes
    // #END_OF_TEXT.
    OLI_reserveSpaceCM(f, 4.0f);
    Print_NAD_Norm_Block(f, norm_code);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    Print_NAD_Table_Body_Start(f);
}

// nu_min of 6.2.2: the plain value or the formula.
static void nu_min(FILE *f, int option, double value)
{
    // Option 1 shows the stored number as the result itself; any other option shows it as the
    // factor in front of k to the power 3/2 and the root of f_ck. The factor has four decimals, so
    // a value such as 0.0525 is not rounded to three.
    if (option == 1)
        Print_To_File(f, "              Ã╬\\min╬r = %-5.3lf                  \n", value);
    else
        Print_To_File(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", value);
}

// nu_1 of 6.2.3: the plain value, the factor of nu_2 of the German annex
// (nu_2 = 1.1 - f_ck/500 <= 1.0) or the factor of (1 - f_ck/250).
static void nu_1(FILE *f, int option, int national, double value)
{
    // Option 1 wins over the national code, which matters only for the formula. The three branches
    // leave the line open for the caption that follows.
    if (option == 1)
        Print_To_File(f, "              Ã╬\\1╬r = %-5.3lf                    ", value);
    else if (national != 0)
        Print_To_File(f, "              Ã╬\\1╬r = %-5.3lf Ã╬\\2╬r                 ", value);
    else
        Print_To_File(f, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", value);
    Print_To_File(f, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
    // The same condition as the middle branch above, so nu_2 is explained exactly when it was
    // printed. Its formula reaches the limit of 1.0 at f_ck = 50 and gives 0.94 at f_ck = 80.
    if (option != 1 && national != 0)
        Print_To_File(f, "                                            mit Ã╬\\2╬r = 1.1 - f╬\\ck╬r/500 ¾ 1.0\n");
}

// As,min of columns, 9.5.2(2).
static void as_min_column(FILE *f, int option, double value, double area_factor)
{
    // Under option 1 the value is an area in cm²; otherwise it is the factor of N_Ed / f_yd.
    // Neither branch ends the line, because a lower bound may still have to come before the
    // caption.
    if (option == 1)
        Print_To_File(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", value);
    else
        Print_To_File(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", value);
    // A factor of practically zero means that there is no lower bound. Otherwise the text starts
    // with a newline, so the bound gets its own line and the caption lands behind it: 0.003 gives
    // a second line with 0.003 A_c.
    if (area_factor > 0.0001)
        Print_To_File(f, "\n                     ‗ %-5.3lf A╬\\c╬r     ", area_factor);
    Print_To_File(f, "        Mindestbewehrung für Stützen [cm²]\n");
}

static void fire_table(FILE *f, const NadEC2Params *p)
{
    // The rows on steel class, conductivity and concrete class are printed whenever this table is;
    // only the two factors for high-strength concrete depend on rules of their own.
    const int *r = NadEC2RuleFlags;
    sub_table_start(f, 10);
    // Class 1 is shown as X, and any other value as N. Both texts are 16 characters long and fill
    // the field exactly, so the caption stays in place.
    Print_To_File(f, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                  p->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    Print_To_File(f, "                                            beziehung bei erhöhten Temperaturen\n");
    // With option 1 there is no single value to print, and the row refers to the design options
    // instead. Otherwise the row gives a point between the two limit curves.
    if (p->opt_lambda_c == 1) {
        Print_To_File(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
        Print_To_File(f, "thermische Leitfähigkeit des Betons\n");
        Print_To_File(f, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer "
                         "Grenzwert n. 3.3.3(2)\n");
    } else {
        // The factor moves from the lower to the upper limit: 0 gives the lower curve, 1 the upper
        // one and 0.5 the mean of both.
        Print_To_File(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ", p->lambda_c_factor);
        Print_To_File(f, "thermische Leitfähigkeit des Betons\n");
        Print_To_File(f, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer "
                         "Grenzwert n. 3.3.3(2)\n");
    }
    Print_To_File(f, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
                  p->hsc_class);
    Print_To_File(f, "                                                              Festigkeitsreduktion\n");
    if (r[NAD_EC2_RULE_FIRE_K])
        Print_To_File(f, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n",
                      p->k_hsc_section);
    if (r[NAD_EC2_RULE_FIRE_KM]) {
        Print_To_File(f, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die "
                         "Momententragfähigkeit\n",
                      p->k_m_hsc);
        Print_To_File(f, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
    Print_To_File(f, "#END_OF_TEXT\n");
}

static void bridge_table(FILE *f, const NadEC2Params *p)
{
    // The rule flags are the same ones that the main table uses, but the values come from the
    // bridge_ fields. The main table leaves out its own version of several of these rows when the
    // building set is off, so the two tables complete each other.
    const int *r = NadEC2RuleFlags;
    sub_table_start(f, 21);
    if (r[NAD_EC2_RULE_ALPHA_CC])
        Print_To_File(f, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                      p->bridge_alpha_cc);
    if (r[NAD_EC2_RULE_ALPHA_CT])
        Print_To_File(f, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                      p->bridge_alpha_ct);
    if (r[NAD_EC2_RULE_SHEAR]) {
        Print_To_File(f, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                      p->bridge_c_rd_c);
        // The option and the value belong together and are both taken from the bridge fields; the
        // building pair would give the form of another table.
        nu_min(f, p->opt_bridge_v_min, p->bridge_v_min);
        Print_To_File(f, "              k╬\\1╬r = %-5.2lf                    \n", p->bridge_k1_shear);
        Print_To_File(f, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                      p->bridge_cot_theta_min);
        Print_To_File(f, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                      p->bridge_cot_theta_max);
        Print_To_File(f, " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im "
                         "Druckgurt\n",
                      p->bridge_alpha_cw);
        // Bridges have their own option and value for nu_1, while the national code is the one of
        // the whole parameter set.
        nu_1(f, p->opt_bridge_nu_1, p->national_code, p->bridge_nu_1);
    }
    if (r[NAD_EC2_RULE_FATIGUE]) {
        Print_To_File(f, " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
                         "des\n",
                      p->bridge_k1_fatigue);
        Print_To_File(f, "                                                      Betons\n");
    }
    // The stress limits of 7.2 have no rule of their own and follow the rule for alpha_cc. The
    // test is repeated here, and not joined with the one above, to keep the rows in the order of
    // the clauses.
    if (r[NAD_EC2_RULE_ALPHA_CC]) {
        Print_To_File(f, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n",
                      p->bridge_k1_stress);
        Print_To_File(f, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n",
                      p->bridge_k2_stress);
        Print_To_File(f, "                                                        lineares Kriechen\n");
        Print_To_File(f, " 7.2(5)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n",
                      p->bridge_k3_stress);
        Print_To_File(f, " 7.2(5)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n",
                      p->bridge_k4_stress);
        Print_To_File(f, "                                                        indirekte Einwirkungen\n");
        Print_To_File(f, " 7.2(5)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n",
                      p->bridge_k5_stress);
    }
    // The last argument is the factor of the lower bound on A_c; as_min_column leaves that line
    // out when it is practically zero.
    if (r[NAD_EC2_RULE_AS_MIN_COLUMN])
        as_min_column(f, p->opt_bridge_as_min_column, p->bridge_as_min_column, p->bridge_as_min_column_lower);
    Print_To_File(f, "#END_OF_TEXT\n");
}

// Prints the heading, then the main table, then the fire and bridge tables if their rules are set.
// The heading appears even when there is no parameter set, because only the tables test for one.
void Print_NAD_EC2_Table(FILE *f)
{
    if (!f)
        return;
    OLI_setFlags(f, OLI_FLAGS_TEXT);
    OLI_reserveSpaceCM(f, 6.0f);
    Print_NAD_Heading_Text(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Set_NAD_EC2_Rule_Flags();
    Print_NAD_EC2_Building_Table(f);
    const NadEC2Params *p = Get_NAD_EC2_Params();
    // The parameters are tested here because fire_table and bridge_table read them without a check
    // of their own.
    if (NadEC2RuleFlags[NAD_EC2_RULE_FIRE_TABLE] && p)
        fire_table(f, p);
    if (NadEC2RuleFlags[NAD_EC2_RULE_OTHER_SET] && p)
        bridge_table(f, p);
}

// A row with three forms: the plain value (option 1), "s. NA-DE" (a national
// code), or the formula.
static void three_forms(FILE *f, int option, int national, double value, const char *plain, const char *annex,
                        const char *formula)
{
    // The forms are fixed texts of this file with one number each.
    if (option == 1)
        Print_To_File(f, plain, value);
    else if (national != 0)
        Print_To_File(f, "%s", annex);
    else
        Print_To_File(f, formula, value);
}

// Partial factors of concrete and reinforcement (2.4.2.4) and the scatter of
// the prestress (5.10.9).
static void print_ec2_partial_factor_rows(FILE *f, const NadEC2Params *p, const int *r, int building)
{
    // With the building set on, these are the building factors, even if the other set is on as
    // well. The bridge factors appear only when the building flag is off.
    const double *gc = building ? p->gamma_c : p->gamma_c_bridge;
    const double *gs = building ? p->gamma_s : p->gamma_s_bridge;
    // This rule governs the whole function: without it, the serviceability factors and the scatter
    // of the prestress are left out too.
    if (r[NAD_EC2_RULE_GAMMA_C_S]) {
        static const char *const situations[4] = {
            "ständige und vorübergehende Bemessungssituation\n",
            "Bemessungssituation für Ermüdung\n",
            "Bemessungssituation für Erdbeben\n",
            "außergewöhnliche Bemessungssituation\n",
        };
        Print_To_File(f, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
        for (int i = 0; i < 4; i++) {
            // The first situation, permanent and transient, is always shown under this rule;
            // fatigue, earthquake and accidental need GAMMA_OTHER. The loop is left rather than
            // the function, so the serviceability row below is still printed.
            if (i > 0 && !r[NAD_EC2_RULE_GAMMA_OTHER])
                break;
            Print_To_File(f, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s", gc[i], gs[i], situations[i]);
        }
        Print_To_File(f, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                      p->gamma_c_sls, p->gamma_s_sls);
        // Prestress is shown only together with the other set. Index 0 holds the factors for
        // pretensioning or tendons without bond, and index 1 those for bond made afterwards.
        if (r[NAD_EC2_RULE_OTHER_SET]) {
            Print_To_File(f, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
            Print_To_File(f, "              r╬\\sup╬r = %-5.2lf  r╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                          p->r_sup[0], p->r_inf[0]);
            Print_To_File(f, "              r╬\\sup╬r = %-5.2lf  r╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                          p->r_sup[1], p->r_inf[1]);
        }
    }
}

// Reduction factors of the concrete strengths (3.1.6), buildings only.
static void print_ec2_material_rows(FILE *f, const NadEC2Params *p, const int *r, int building)
{
    // For bridges, bridge_table prints its own values under 3.1.6(101)P and 3.1.6(102)P with the
    // same two rules, so these rows are limited to the building set.
    if (r[NAD_EC2_RULE_ALPHA_CC] && building)
        Print_To_File(f, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                      p->alpha_cc);
    if (r[NAD_EC2_RULE_ALPHA_CT] && building)
        Print_To_File(f, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                      p->alpha_ct);
}

// Concrete cover (4.4.1).
static void print_ec2_cover_rows(FILE *f, const NadEC2Params *p, const int *r)
{
    if (r[NAD_EC2_RULE_COVER]) {
        Print_To_File(f, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n");
        // One row for each of the twelve exposure classes, with c_min_dur and dc_dur_gamma side by
        // side. The captions of these two columns stand in rows 0 and 1, and the other rows carry
        // numbers only.
        for (int i = 0; i < 12; i++) {
            char name[6];
            // The precision stops the read after five characters, so a class name that fills its
            // field without a terminating null is still handled. The buffer of six holds these
            // five and the null.
            std::snprintf(name, sizeof name, "%.5s", p->exposure_class[i]);
            if (i == 0)
                Print_To_File(f, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n", name,
                              p->c_min_dur[i], p->dc_dur_gamma[i]);
            else if (i == 1)
                Print_To_File(f,
                              " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives "
                              "Sicherheitselement úc╬\\dur,└╬r [cm]\n",
                              name, p->c_min_dur[i], p->dc_dur_gamma[i]);
            else
                Print_To_File(f, "              %5s      %-5.2lf     %-5.2lf    \n", name, p->c_min_dur[i],
                              p->dc_dur_gamma[i]);
        }
        Print_To_File(f, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl "
                         "[cm]\n",
                      p->dc_dur_st);
        Print_To_File(f, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz "
                         "[cm]\n",
                      p->dc_dur_add);
        Print_To_File(f, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                      p->dc_dev);
    }
}

// Structural analysis: imperfection, redistribution, slenderness, second order
// (5.2, 5.5, 5.8).
static void print_ec2_analysis_rows(FILE *f, const NadEC2Params *p, const int *r, int national)
{
    // The stored number is the denominator, printed without decimals: 200 appears as 1/200.
    if (r[NAD_EC2_RULE_THETA_0])
        Print_To_File(f, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                      p->inclination_base);
    if (r[NAD_EC2_RULE_REDISTRIBUTION]) {
        Print_To_File(f, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
                      p->k1_redist);
        // k2 and k4 each have an option of their own, so one can be a plain number while the other
        // is a factor. The bracket equals 0.6 + 0.4 = 1.0 for a strain of 0.0035, so there both
        // forms give the same k; a smaller strain raises it.
        if (p->opt_k2 == 1)
            Print_To_File(f, "              k╬\\2╬r = %-5.2lf                    ", p->k2_redist);
        else
            Print_To_File(f, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", p->k2_redist);
        Print_To_File(f, "            Umlagerungsverhältnisses\n");
        Print_To_File(f, "              k╬\\3╬r = %-5.2lf                                \n", p->k3_redist);
        if (p->opt_k4 == 1)
            Print_To_File(f, "              k╬\\4╬r = %-5.2lf                    ", p->k4_redist);
        else
            Print_To_File(f, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", p->k4_redist);
        // Ends the k4 row, which both branches above leave open; the caption has already been
        // printed with k2.
        Print_To_File(f, "            \n");
        Print_To_File(f, "              k╬\\5╬r = %-5.2lf                                \n", p->k5_redist);
        Print_To_File(f, "              k╬\\6╬r = %-5.2lf                                \n", p->k6_redist);
    }
    if (r[NAD_EC2_RULE_LAMBDA_LIM]) {
        // The first and last texts are format strings that must hold exactly one floating-point
        // conversion, while the middle one is printed as it stands. In the formula the value is
        // divided by the root of n, so a value of 20 and n = 0.25 give a limit of 40.
        three_forms(f, p->opt_lambda_lim, national, p->lambda_lim, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
                    " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ",
                    " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ");
        Print_To_File(f, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (r[NAD_EC2_RULE_GAMMA_CE]) {
        Print_To_File(f, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n",
                      p->gamma_cE);
        Print_To_File(f, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
}

// Shear and torsion (6.2, 6.3), interfaces and flange joints (6.2.4, 6.2.5).
static void print_ec2_shear_rows(FILE *f, const NadEC2Params *p, const int *r, int building)
{
    // The shear rule is tested twice in this function because the torsion row is printed between
    // its two groups of rows.
    if (r[NAD_EC2_RULE_SHEAR]) {
        // These rows have a bridge counterpart under 6.2.2(101), printed by bridge_table. The row
        // for 6.2.2(6) below has none and is therefore printed for both sets.
        if (building) {
            Print_To_File(f, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                          p->c_rd_c);
            nu_min(f, p->opt_v_min, p->v_min);
            Print_To_File(f, "              k╬\\1╬r = %-5.2lf                    \n", p->k1_shear);
        }
        // Option 1 prints the final value; otherwise the number is multiplied by 1 - f_ck/250. A
        // factor of 0.6 with f_ck = 30 gives 0.6 * 0.88 = 0.528.
        if (p->opt_nu_v == 1)
            Print_To_File(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ", p->nu_v);
        else
            Print_To_File(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_v);
        Print_To_File(f, "Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (r[NAD_EC2_RULE_NU_T]) {
        // The form follows opt_nu_v, the option already used for 6.2.2(6), while the number itself
        // is nu_t.
        if (p->opt_nu_v == 1)
            Print_To_File(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ", p->nu_t);
        else
            Print_To_File(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_t);
        Print_To_File(f, "Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    if (r[NAD_EC2_RULE_SHEAR]) {
        // For bridges, the strut limits, alpha_cw and nu_1 are printed by bridge_table from its
        // own fields. The joint rows below have no counterpart there and do not depend on the set.
        if (building) {
            Print_To_File(f, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                          p->cot_theta_min);
            Print_To_File(f, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                          p->cot_theta_max);
            Print_To_File(f, " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands "
                             "im Druckgurt\n",
                          p->alpha_cw);
            nu_1(f, p->opt_nu_1, p->national_code, p->nu_1);
        }
        // This rule and the one for the joint roughness lie inside the shear rule, so neither has
        // an effect unless SHEAR is set too.
        if (r[NAD_EC2_RULE_FLANGE_JOINTS]) {
            Print_To_File(f, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                          p->cot_theta_f_tension);
            Print_To_File(f, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
                          p->cot_theta_f_compression);
            Print_To_File(f, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung "
                             "ohne\n",
                          p->k_flange);
            Print_To_File(f, "                                                        Anschlussbewehrung\n");
        }
        if (r[NAD_EC2_RULE_JOINT_ROUGHNESS]) {
            for (int i = 0; i < 4; i++) {
                char name[12];
                // Reads at most eleven characters, so the stored name need not end with a null;
                // the buffer has one more place for it.
                std::snprintf(name, sizeof name, "%.11s", p->joint_surface[i]);
                // Only the first row carries the clause and the start of the caption. The format
                // adds the ending "e" to the stored name, so "glatt" would be printed as "glatte
                // Fugen"; a name stored with its ending would get it twice.
                if (i == 0)
                    Print_To_File(f, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
                                  p->joint_c[i], p->joint_mu[i], p->joint_nu[i], name);
                else
                    Print_To_File(f, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n", p->joint_c[i],
                                  p->joint_mu[i], p->joint_nu[i], name);
            }
        }
    }
}

// Fatigue (6.8), cracks (7.3) and deflections (7.4).
static void print_ec2_fatigue_and_service_rows(FILE *f, const NadEC2Params *p, const int *r, int building)
{
    if (r[NAD_EC2_RULE_FATIGUE]) {
        Print_To_File(f, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
                      p->gamma_F_fat);
        // bridge_table prints its own k1 for fatigue under 6.8.7(101) with the same rule. The load
        // factor above has no such counterpart and is printed for both sets.
        if (building) {
            Print_To_File(f, " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                             "Bemessungsfestigkeit des\n",
                          p->k1_fatigue);
            Print_To_File(f, "                                                      Betons\n");
        }
    }
    if (r[NAD_EC2_RULE_CRACK_K3_K4]) {
        Print_To_File(f, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands "
                         "bei\n",
                      p->k3_crack);
        Print_To_File(f, "                                                   abgeschlossenem Rissbild\n");
        // Three decimals are needed here, unlike for k3: a value such as 0.425 would lose its last
        // digit with two.
        Print_To_File(f, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands "
                         "bei\n",
                      p->k4_crack);
        Print_To_File(f, "                                                   abgeschlossenem Rissbild\n");
    }
    if (r[NAD_EC2_RULE_DEFLECTION_K]) {
        // The order must match K_system, where index 0 is the single span and index 4 the
        // cantilever.
        static const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        // The name is both padded and cut to eleven characters, so the value stays in its column
        // whatever the length of the name. The first two systems are printed apart from the loop
        // because they carry the two lines of the caption.
        Print_To_File(f, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
                      systems[0], p->K_system[0]);
        Print_To_File(f, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
                      systems[1], p->K_system[1]);
        for (int i = 2; i < 5; i++)
            Print_To_File(f, "              K╬\\%-11.11s╬r = %-5.2lf\n", systems[i], p->K_system[i]);
    }
}

// Bar spacing (8.2) and the detailing of members (9).
static void print_ec2_detailing_rows(FILE *f, const NadEC2Params *p, const int *r, int building, int national)
{
    if (r[NAD_EC2_RULE_BOND_K1]) {
        Print_To_File(f, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n",
                      p->k1_spacing);
        Print_To_File(f, "                                                          parallelen Betonstählen oder Stahllagen\n");
    }
    if (r[NAD_EC2_RULE_AS_MIN_BEAM]) {
        // The formula text holds a newline: its second line gives the lower bound 0.0013 b_t d as
        // fixed text, not as a parameter, and the caption then follows on that line. With a factor
        // of 0.26, f_ctm = 2.6 and f_yk = 500, the first line gives 0.00135, just above the bound.
        three_forms(f, p->opt_as_min_beam, national, p->as_min_beam, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                    " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ",
                    " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
                    "                     ‗ 0.0013 b╬\\t╬r d          ");
        Print_To_File(f, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (r[NAD_EC2_RULE_BETA_1]) {
        Print_To_File(f, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
                      p->beta_1);
        Print_To_File(f, "                                            Anteil des größten Feldmoments am Stützmoment\n");
    }
    if (r[NAD_EC2_RULE_BETA_2]) {
        Print_To_File(f, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
                      p->beta_2);
        Print_To_File(f, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n");
    }
    if (r[NAD_EC2_RULE_RHO_W_MIN]) {
        // Option 1 prints the ratio itself. In the formula the number is multiplied by the root of
        // f_ck and divided by f_yk, so 0.08 with f_ck = 25 and f_yk = 500 gives 0.0008.
        three_forms(f, p->opt_rho_w_min, national, p->rho_w_min, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
                    " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ",
                    " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ");
        Print_To_File(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    // bridge_table prints the same row from the bridge fields under the same rule, so it appears
    // here only for the building set.
    if (r[NAD_EC2_RULE_AS_MIN_COLUMN] && building)
        as_min_column(f, p->opt_as_min_column, p->as_min_column, p->as_min_column_lower);
    if (r[NAD_EC2_RULE_AS_V_MIN_WALL]) {
        // Option 1 gives an area in cm² and the formula a share of the concrete area: 0.002 with
        // A_c = 2000 cm² means 4 cm².
        three_forms(f, p->opt_as_vmin_wall, national, p->as_vmin_wall, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
                    " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ",
                    " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ");
        Print_To_File(f, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
}

// Lightweight aggregate concrete (11).
static void print_ec2_lightweight_rows(FILE *f, const NadEC2Params *p, const int *r)
{
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_ALPHA]) {
        Print_To_File(f, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                         "Betondruckfestigkeit\n",
                      p->alpha_lcc);
        Print_To_File(f, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die "
                         "Betonzugfestigkeit\n",
                      p->alpha_lct);
    }
    // Like the shear rows of normal concrete, this group is split in two, so that the torsion row
    // can stand between 11.6.1 and 11.6.2.
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_SHEAR]) {
        Print_To_File(f, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des "
                         "Querkraftwiderstandes\n",
                      p->c_lrd_c);
        // The formula has the shape of the one in nu_min, but uses f_lck and is not divided by
        // gamma_c, so nu_min cannot print it.
        if (p->opt_v_l_min == 1)
            Print_To_File(f, "              Ã╬\\l,min╬r = %-5.3lf                ", p->v_l_min);
        else
            Print_To_File(f, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", p->v_l_min);
        // Ends the row of the minimum value, which both branches leave open and which has no
        // caption.
        Print_To_File(f, "             \n");
        Print_To_File(f, "              k╬\\l1╬r = %4.2lf                                 \n", p->k_l1);
        // opt_nu_l sets the form for shear here and for torsion below, each with its own number.
        // The factor eta_1 is part of both forms; only the bracket with f_lck is dropped under
        // option 1. With f_lck = 25 that bracket is 0.9.
        if (p->opt_nu_l == 1)
            Print_To_File(f, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", p->nu_l_shear);
        else
            Print_To_File(f, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", p->nu_l_shear);
        Print_To_File(f, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_TORSION]) {
        if (p->opt_nu_l == 1)
            Print_To_File(f, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", p->nu_l_torsion);
        else
            Print_To_File(f, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", p->nu_l_torsion);
        Print_To_File(f, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    if (r[NAD_EC2_RULE_LIGHTWEIGHT_SHEAR]) {
        // nu_1l has its own option, so its form may differ from that of the two rows for nu_l
        // above.
        if (p->opt_nu_1l == 1)
            Print_To_File(f, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", p->nu_1l);
        else
            Print_To_File(f, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", p->nu_1l);
        Print_To_File(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        Print_To_File(f, "                                                         Querkrafttragfähigkeit\n");
    }
}

// Plain concrete (12).
static void print_ec2_plain_concrete_rows(FILE *f, const NadEC2Params *p, const int *r, int national)
{
    if (r[NAD_EC2_RULE_PLAIN_ALPHA]) {
        Print_To_File(f, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                         "Betondruckfestigkeit\n",
                      p->alpha_cc_pl);
        Print_To_File(f, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die "
                         "Betonzugfestigkeit\n",
                      p->alpha_ct_pl);
    }
    if (r[NAD_EC2_RULE_PLAIN_KP]) {
        // There is no option for this value: any national code replaces the number by a reference
        // to the annex, and k_p is then not read. The last caption line below belongs to both
        // branches.
        if (national != 0)
            Print_To_File(f, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der "
                             "Bemessungsspannung\n");
        else
            Print_To_File(f, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der "
                             "Bemessungsspannung\n",
                          p->k_p);
        Print_To_File(f, "                                                         bei der Querkraftbemessung\n");
    }
}

// Prints the main table for bridges as well as for buildings. With the building flag off, it
// switches to the bridge partial factors and leaves out the rows that bridge_table prints from its
// own fields.
void Print_NAD_EC2_Building_Table(FILE *f)
{
    const NadEC2Params *p = Get_NAD_EC2_Params();
    // Nothing is written without a file or a parameter set, so no table is started that could not
    // be finished.
    if (!f || !p)
        return;
    // The flags are set here so that the table can also be printed on its own, without
    // Print_NAD_EC2_Table. This must come before building is read from them.
    Set_NAD_EC2_Rule_Flags();
    const int *r = NadEC2RuleFlags;
    int building = r[NAD_EC2_RULE_BUILDING];
    // Any value other than 0 counts as a national annex; the helpers test it only for zero or
    // nonzero.
    int national = p->national_code;
    Print_NAD_Table_Header(f, 4);
    Print_NAD_Table_Body_Start(f);
    print_ec2_partial_factor_rows(f, p, r, building);
    print_ec2_material_rows(f, p, r, building);
    print_ec2_cover_rows(f, p, r);
    print_ec2_analysis_rows(f, p, r, national);
    print_ec2_shear_rows(f, p, r, building);
    print_ec2_fatigue_and_service_rows(f, p, r, building);
    print_ec2_detailing_rows(f, p, r, building, national);
    print_ec2_lightweight_rows(f, p, r);
    print_ec2_plain_concrete_rows(f, p, r, national);
    Print_To_File(f, "#END_OF_TEXT\n");
}
