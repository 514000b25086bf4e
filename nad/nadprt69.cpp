// Print-list tables of the EN 1996 and EN 1999 parts of the national-annex
// set, with their rule flags.
#include "nad/nadprt69.h"

#include "host/hostoli.h"
#include "itools/ubro/ubro.h"
#include "nad/nadapp.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"

// Writes the masonry and the aluminium factors of the set in force as print-list tables, each part
// with its own flag array. Both print functions work alike: they fetch the parameters, leave
// without output if the file or the set is absent, recompute their flags, then write the norm
// block and the rows those flags allow. The arrays start at 0 and get their working values only
// from the Set functions, which each print calls before its first flag test.
int NadEC6RuleFlags[NAD_EC6_RULE_COUNT];
int NadEC9RuleFlags[NAD_EC9_RULE_COUNT];

void Reset_NAD_EC69_Rule_Flags(void)
{
    Set_All_Rule_Flags(NadEC6RuleFlags, NAD_EC6_RULE_COUNT, 0);
    Set_All_Rule_Flags(NadEC9RuleFlags, NAD_EC9_RULE_COUNT, 0);
}

void Set_NAD_EC6_Rule_Flags(void)
{
    int *r = NadEC6RuleFlags;
    if (Set_Rule_Flags_From_Words(6, r, NAD_EC6_RULE_COUNT))
        return;
    int n = Get_App_Number();
    // Both flags are assigned outright, so nothing of an earlier application stays in them. Only
    // 100 and 94 get the accidental and seismic rows.
    r[NAD_EC6_RULE_FACTORS] = 1;
    r[NAD_EC6_RULE_ACCIDENTAL] = n == 100 || n == 94;
}

void Set_NAD_EC9_Rule_Flags(void)
{
    int *r = NadEC9RuleFlags;
    if (Set_Rule_Flags_From_Words(9, r, NAD_EC9_RULE_COUNT))
        return;
    Set_All_Rule_Flags(r, NAD_EC9_RULE_COUNT, 1);
}

void Print_NAD_EC6_Table(FILE *f)
{
    const NadEC6Params *p = Get_NAD_EC6_Params();
    if (!f || !p)
        return;
    const int *r = NadEC6RuleFlags;
    Set_NAD_EC6_Rule_Flags();
    OLI_setFlags(f, OLI_FLAGS_TEXT);
    OLI_reserveSpaceCM(f, 6.0f);
    Print_NAD_Heading_Text(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Print_NAD_Norm_Block(f, 22);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    Print_NAD_Table_Body_Start(f);
    if (r[NAD_EC6_RULE_FACTORS]) {
        // The order of the array is persistent and transient, accidental, seismic. The
        // serviceability factor is a separate field.
        const double *g = p->gamma_M_masonry;
        Print_To_File(f, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
        Print_To_File(f, "                                            im Grenzzustand der Tragfähigkeit für die\n");
        // A factor with a third decimal prints it (NAD_Factor_Decimals).
        Print_To_File(f,
                      "              └╬\\M╬r = %-5.*lf                    - ständige und vorübergehende "
                      "Bemessungssituation\n",
                      NAD_Factor_Decimals(g[0]), g[0]);
        // Nested in the factor rule, so this flag alone prints nothing.
        if (r[NAD_EC6_RULE_ACCIDENTAL]) {
            Print_To_File(f,
                          "              └╬\\M╬r = %-5.*lf                    - außergewöhnliche Bemessungssituation\n",
                          NAD_Factor_Decimals(g[1]), g[1]);
            Print_To_File(f, "              └╬\\M╬r = %-5.*lf                    - Erdbeben-Bemessungssituation\n",
                          NAD_Factor_Decimals(g[2]), g[2]);
        }
        Print_To_File(f,
                      " 2.4.4        └╬\\M╬r = %-5.*lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
                      NAD_Factor_Decimals(p->gamma_M_masonry_sls), p->gamma_M_masonry_sls);
    }
    // Stands outside the flag test because the table body was opened without one and has to be
    // closed even when it has no rows.
    Print_To_File(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC9_Table(FILE *f)
{
    const NadEC9Params *p = Get_NAD_EC9_Params();
    if (!f || !p)
        return;
    const int *r = NadEC9RuleFlags;
    Set_NAD_EC9_Rule_Flags();
    OLI_setFlags(f, OLI_FLAGS_TEXT);
    OLI_reserveSpaceCM(f, 6.0f);
    Print_NAD_Norm_Block(f, 29);
    Print_NAD_Table_Body_Start(f);
    if (r[NAD_EC9_RULE_FACTORS]) {
        Print_To_File(f, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        // EN 1999-1-1 has gamma_M1 for both; the set keeps the cross-section
        // value apart.
        Print_NAD_Factor_Row(f, "M1", p->gamma_M0, "Querschnittsversagen (Fließen)");
        Print_NAD_Factor_Row(f, "M1", p->gamma_M1, "Stabilitätsversagen");
        if (r[NAD_EC9_RULE_GAMMA_M2])
            Print_NAD_Factor_Row(f, "M2", p->gamma_M2, "Bruchversagen infolge Zug");
    }
    // The constant C depends on no flag, so these two lines are printed even when the factor rows
    // are off.
    Print_To_File(f, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // The pair 7.7 both pads and cuts the symbol to seven characters, which keeps the equals sign
    // in its column.
    Print_To_File(f, "              %-7.7s = %-5.2lf               %-40s\n", "C", p->c_constant, "Konstante, ANMERKUNG 2");
    // The joint factors need both flags; switching off the factor rule removes them as well.
    if (r[NAD_EC9_RULE_FACTORS] && r[NAD_EC9_RULE_JOINTS]) {
        Print_To_File(f, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        Print_NAD_Factor_Row(f, "Mp", p->gamma_Mp, "Bolzenverbindungen");
        Print_NAD_Factor_Row(f, "Mw", p->gamma_Mw, "Schweißverbindungen");
        Print_NAD_Factor_Row(f, "M3,ser", p->gamma_M3_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        Print_NAD_Factor_Row(f, "M3,ult", p->gamma_M3_ult, "Gleitwiderstand im GZ d. Tragf.");
        Print_NAD_Factor_Row(f, "Ma", p->gamma_Ma, "Geklebte Verbindungen");
        Print_NAD_Factor_Row(f, "Mp,ser", p->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    Print_To_File(f, "\n#END_OF_TEXT\n");
}
