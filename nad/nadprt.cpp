// Print-list tables of the national-annex parameters: the common layout,
// the partial-factor rows and the EN 1993 tables with their rule flags.
#include "nad/nadprt.h"

#include <cstdio>
#include <cstdlib>

#include "host/hostoli.h"
#include "itools/ubro/ubro.h"
#include "nad/nadapp.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"

// Writes the national-annex parameters as text blocks of a print list, with one set of rule flags
// deciding which EN 1993 tables and rows appear. Set_NAD_EC3_Rule_Flags refills the shared flags
// from the application's settings, and the tables that depend on them call it before reading. A
// table fetches the current EC3 record, writes a closed header block, opens a body block, adds its
// rows and ends the body with #END_OF_TEXT. Print_NAD_EC3_Tables runs the five tables under a
// common heading, but each can also be printed alone. The layout functions know nothing of EN 1993
// and serve other parts too.
int NadEC3RuleFlags[NAD_EC3_RULE_COUNT];

void Reset_NAD_EC3_Rule_Flags(void)
{
    Set_All_Rule_Flags(NadEC3RuleFlags, NAD_EC3_RULE_COUNT, 0);
}

// Tries the rule words of part 3 first and falls back on the application number. The switch only
// turns flags on and clears none, so it builds on what the first call left in the array.
void Set_NAD_EC3_Rule_Flags(void)
{
    int *r = NadEC3RuleFlags;
    // A nonzero result settles the flags: neither the application number nor the all-rules flag
    // below is then consulted.
    if (Set_Rule_Flags_From_Words(3, r, NAD_EC3_RULE_COUNT))
        return;
    switch (Get_App_Number()) {
    // No gamma_M2 flag here, so table 1-1 prints gamma_M0 and gamma_M1 twice, for the persistent
    // and the accidental situation, and no gamma_M2 in either.
    case 34:
    case 242:
        r[NAD_EC3_RULE_GAMMA_M0_M1] = r[NAD_EC3_RULE_ACCIDENTAL] = 1;
        break;
    case 150:
        r[NAD_EC3_RULE_GAMMA_M0_M1] = r[NAD_EC3_RULE_GAMMA_M2] = r[NAD_EC3_RULE_JOINT_WORDING] =
            r[NAD_EC3_RULE_TABLE_1_8] = 1;
        break;
    // The one fallback case with the lateral-torsional buckling rows.
    case 151:
        r[NAD_EC3_RULE_GAMMA_M0_M1] = r[NAD_EC3_RULE_GAMMA_M2] = r[NAD_EC3_RULE_ACCIDENTAL] = r[NAD_EC3_RULE_LTB] = 1;
        break;
    case 152:
    case 153:
        r[NAD_EC3_RULE_GAMMA_M0_M1] = r[NAD_EC3_RULE_GAMMA_M2] = r[NAD_EC3_RULE_JOINT_WORDING] = 1;
        break;
    case 154:
        r[NAD_EC3_RULE_GAMMA_M0_M1] = r[NAD_EC3_RULE_GAMMA_M2] = r[NAD_EC3_RULE_JOINT_WORDING] =
            r[NAD_EC3_RULE_TABLE_1_5] = 1;
        break;
    default:
        break;
    }
    // Comes last so that it overrides the choice made by application number, including the default
    // case that sets nothing.
    if (App_All_Rules_Flag())
        Set_All_Rule_Flags(r, NAD_EC3_RULE_COUNT, 1);
}

void Print_NAD_Heading_Text(FILE *f, const char *title)
{
    Print_To_File(f, "#SHOWTABLE\n1 1 0\n");
    Print_To_File(f, " %s\n", title);
    Print_To_File(f, " %s\n", Get_NAD_Print_Name());
    // The extra line appears only when a failure text exists, so the reader of the print sees it
    // right below the set's name.
    if (const char *failure = Get_NAD_Read_Failure())
        Print_To_File(f, " %s\n", failure);
    Print_To_File(f, "0 0 -1 -1\n");
    Print_To_File(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -0.5f);
}

// Three prints build a single line, so the line break comes only with the third. The block is
// closed here, unlike the body that follows it.
void Print_NAD_Table_Header(FILE *f, int norm_code)
{
    Print_To_File(f, "#SHOWTABLE\n0 0 1\n");
    Print_To_File(f, " %s", Get_Norm_Name((unsigned)norm_code, 0, 0));
    Print_To_File(f, ", NA %s", Get_NAD_Print_Name());
    Print_To_File(f, "\n");
    Print_To_File(f, "0 0 -1 -1\n");
    Print_To_File(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -0.5f);
}

void Print_NAD_Norm_Block(FILE *f, int norm_code)
{
    Print_To_File(f, "#SHOWTABLE\n0 0 1\n");
    Print_To_File(f, " %s\n", Get_Norm_Name((unsigned)norm_code, 0, 0));
    Print_To_File(f, "0 0 -1 -1\n");
    Print_To_File(f, "#END_OF_TEXT\n");
    OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -0.5f);
}

// Leaves its block open: the caller adds rows and must write #END_OF_TEXT itself before any other
// block starts. Rows are aligned by blanks to these titles, with the value after 14 characters and
// the meaning after 44.
void Print_NAD_Table_Body_Start(FILE *f)
{
    Print_To_File(f, "#SHOWTABLE\n0 0 0\n");
    Print_To_File(f, "1 0 -1 -1 2\n 12 42\n");
    Print_To_File(f, " Kapitel      Wert                          Bedeutung\n");
}

// Compares the value as read back from two and from three decimals, so binary rounding noise does
// not count. 1.125 differs from its two-decimal form and gives 3; 1.1 reads the same as 1.10 and
// 1.100 and gives 2; 1.0004 also gives 2, since its third decimal is 0.
int NAD_Factor_Decimals(double value)
{
    char two[64], three[64];
    std::snprintf(two, sizeof two, "%.2f", value);
    std::snprintf(three, sizeof three, "%.3f", value);
    return std::strtod(two, nullptr) != std::strtod(three, nullptr) ? 3 : 2;
}

void Print_NAD_Factor_Row(FILE *f, const char *subscript, double value, const char *meaning)
{
    char symbol[32];
    std::snprintf(symbol, sizeof symbol, "└╬\\%s╬r", subscript);
    // The symbol is padded and cut to 11: the marks take five, which leaves six for the subscript,
    // as in M3,ser; a longer one would lose its closing mark. This counts one byte per character.
    // The value takes five places, so 1.125 and 1.10 keep the same column. The meaning starts
    // after 48 characters rather than 44, the difference being the four characters of the marks
    // around the subscript.
    Print_To_File(f, "              %-11.11s = %-5.*lf               %-40s\n", symbol, NAD_Factor_Decimals(value),
                  value, meaning);
}

static void factor_row_m(FILE *f, int number, double value, const char *meaning)
{
    char subscript[8];
    std::snprintf(subscript, sizeof subscript, "M%d", number);
    Print_NAD_Factor_Row(f, subscript, value, meaning);
}

void Print_NAD_EC3_Tables(FILE *f)
{
    const NadEC3Params *p = Get_NAD_EC3_Params();
    // Tested before the first output, so without a record not even the heading is written. The
    // record itself is not used further here; each table fetches it again.
    if (!f || !p)
        return;
    OLI_setFlags(f, OLI_FLAGS_TEXT);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 6.0f);
    Print_NAD_Heading_Text(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Print_NAD_EC3_1_Table(f);
    Print_NAD_EC3_8_Table(f);
    Print_NAD_EC3_1_5_Table(f);
    Print_NAD_EC3_1_9_Table(f);
    Print_NAD_EC3_6_Table(f);
}

// Start of one of the smaller EN 1993 tables: the EC3 record when the table
// is printed (both rules set), after its header and body start; else none.
static const NadEC3Params *begin_table(FILE *f, int rule_a, int rule_b, int norm_code)
{
    // A non-null result means that a body block is open and the caller has to close it; null means
    // that nothing was written. Recomputing the flags here lets each table be printed on its own.
    // A table with a single rule passes it twice.
    const NadEC3Params *p = Get_NAD_EC3_Params();
    if (!f || !p)
        return nullptr;
    Set_NAD_EC3_Rule_Flags();
    if (!NadEC3RuleFlags[rule_a] || !NadEC3RuleFlags[rule_b])
        return nullptr;
    Print_NAD_Table_Header(f, norm_code);
    Print_NAD_Table_Body_Start(f);
    return p;
}

static const char *const M_CROSS_SECTION = "Querschnittsversagen";
static const char *const M_MEMBER = "Stabilitätsversagen";
static const char *const M_FRACTURE = "Bruchversagen infolge Zug";

// Unlike the smaller tables, this one has no rule for the table as a whole: with all flags 0 it
// still prints the header and the column titles.
void Print_NAD_EC3_1_Table(FILE *f)
{
    const NadEC3Params *p = Get_NAD_EC3_Params();
    if (!f || !p)
        return;
    const NadEC3_1Params *a = &p->ec3_1;
    // Taken before the flags are recomputed, which does no harm because it points at the array
    // itself and sees the new values.
    const int *r = NadEC3RuleFlags;
    Set_NAD_EC3_Rule_Flags();
    Print_NAD_Table_Header(f, 12);
    Print_NAD_Table_Body_Start(f);
    // The gamma_M2 and accidental rows are nested in this rule, so their own flags have no effect
    // without it.
    if (r[NAD_EC3_RULE_GAMMA_M0_M1]) {
        if (r[NAD_EC3_RULE_JOINT_WORDING])
            Print_To_File(f, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
        else
            Print_To_File(f, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
        factor_row_m(f, 0, a->gamma_M0, M_CROSS_SECTION);
        factor_row_m(f, 1, a->gamma_M1, M_MEMBER);
        if (r[NAD_EC3_RULE_GAMMA_M2]) {
            factor_row_m(f, 2, a->gamma_M2, M_FRACTURE);
            // These two lines continue the meaning of the gamma_M2 row above and so depend on that
            // row being printed.
            if (r[NAD_EC3_RULE_JOINT_WORDING]) {
                Print_To_File(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                Print_To_File(f, "                                            Schweißnähten, Blechen auf Lochleibung\n");
            }
        }
        // A second block with the same symbols but the accidental values; its gamma_M2 needs both
        // this rule and the gamma_M2 rule.
        if (r[NAD_EC3_RULE_ACCIDENTAL]) {
            Print_To_File(f, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
            factor_row_m(f, 0, a->gamma_M0_acc, M_CROSS_SECTION);
            factor_row_m(f, 1, a->gamma_M1_acc, M_MEMBER);
            if (r[NAD_EC3_RULE_GAMMA_M2])
                factor_row_m(f, 2, a->gamma_M2_acc, M_FRACTURE);
        }
    }
    // Independent of the partial factors: these rows can appear without them.
    if (r[NAD_EC3_RULE_LTB]) {
        Print_To_File(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (a->use_f_general_case)
            Print_To_File(f, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n");
        else
            Print_To_File(f, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
        Print_To_File(f, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", a->lambda_LT0);
        Print_To_File(f, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", a->beta_LT);
        // One of three rows is printed, in this order of precedence: a given f hides both forms of
        // k_c, and the table reference hides the k_c value. With f_given and kc_from_table both
        // set, only f is shown.
        if (a->f_given)
            Print_To_File(f,
                          " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                          a->f_value);
        else if (a->kc_from_table)
            Print_To_File(f, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n");
        else
            Print_To_File(f,
                          " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n",
                          a->kc);
    }
    // Closes the body before the fire table opens blocks of its own with another header.
    Print_To_File(f, "#END_OF_TEXT\n");
    if (r[NAD_EC3_RULE_TABLE_1_2]) {
        Print_NAD_Table_Header(f, 31);
        Print_NAD_Table_Body_Start(f);
        Print_To_File(f, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
        Print_NAD_Factor_Row(f, "M,fi", a->gamma_M_fi, "mechanisches Versagen");
        Print_To_File(f, "#END_OF_TEXT\n");
    }
}

// Reads no rule flags and does not recompute them: the three factors are printed whatever the
// application's rules say, and the caller alone decides on the tying rows.
void Print_NAD_EC3_Joint_Table(FILE *f, int tying)
{
    const NadEC3Params *p = Get_NAD_EC3_Params();
    if (!f || !p)
        return;
    const NadEC3_1Params *a = &p->ec3_1;
    Print_NAD_Table_Header(f, 12);
    Print_NAD_Table_Body_Start(f);
    Print_To_File(f, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
    factor_row_m(f, 0, a->gamma_M0, M_CROSS_SECTION);
    factor_row_m(f, 1, a->gamma_M1, M_MEMBER);
    factor_row_m(f, 2, a->gamma_M2, M_FRACTURE);
    Print_To_File(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
    Print_To_File(f, "                                            Schweißnähten, Blechen auf Lochleibung\n");
    if (tying) {
        // Written out instead of using Print_NAD_Factor_Row because that function leaves the
        // chapter column blank, and this row names its source there. The widths are the same, so
        // the columns still line up.
        Print_To_File(f, " ECCS 126     %-11.11s = %-5.2lf               %-40s\n", "└╬\\Mu╬r", NAD_EC3_GAMMA_MU,
                      "Beanspruchbarkeit bei Zugbelastung");
        Print_To_File(f, "                                            (N als Zuganker: └╬\\M2╬r = └╬\\Mu╬r)\n");
    }
    Print_To_File(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_8_Table(FILE *f)
{
    // Needs the partial-factor rule as well as its own: with the 1-8 flag alone nothing is
    // printed.
    const NadEC3Params *p = begin_table(f, NAD_EC3_RULE_GAMMA_M0_M1, NAD_EC3_RULE_TABLE_1_8, 13);
    if (!p)
        return;
    const NadEC3_8Params *b = &p->ec3_8;
    Print_To_File(f, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    Print_NAD_Factor_Row(f, "M3", b->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    Print_NAD_Factor_Row(f, "M3,ser", b->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    Print_NAD_Factor_Row(f, "M4", b->gamma_M4, "Injektionsschrauben");
    Print_NAD_Factor_Row(f, "M6,ser", b->gamma_M6_ser, "Bolzen (GZG)");
    Print_NAD_Factor_Row(f, "M7", b->gamma_M7, "Vorspannung hochfester Schrauben");
    Print_NAD_Factor_Row(f, "M5", b->gamma_M5, "Hohlprofile in Fachwerken");
    Print_To_File(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_1_5_Table(FILE *f)
{
    // The values come from the ec3_8 part of the record, which also holds those of the 1-9 and 6
    // tables.
    const NadEC3Params *p = begin_table(f, NAD_EC3_RULE_TABLE_1_5, NAD_EC3_RULE_TABLE_1_5, 24);
    if (!p)
        return;
    Print_To_File(f, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                  p->ec3_8.shear_lag_note);
    Print_To_File(f, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                  p->ec3_8.eta);
    Print_To_File(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_1_9_Table(FILE *f)
{
    const NadEC3Params *p = begin_table(f, NAD_EC3_RULE_TABLE_1_9, NAD_EC3_RULE_TABLE_1_9, 26);
    if (!p)
        return;
    const NadEC3_8Params *b = &p->ec3_8;
    Print_To_File(f, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    Print_To_File(f, "              niedrig        hoch           \n");
    // The four fatigue factors form a grid: the columns are low and high consequence of failure,
    // the rows the damage-tolerant (dt) and the safe-life (sl) values. Two decimals are fixed
    // here, so a third one would be rounded away.
    Print_To_File(f, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n", b->gamma_Mf_dt_low,
                  b->gamma_Mf_dt_high);
    Print_To_File(f, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
                  b->gamma_Mf_sl_low, b->gamma_Mf_sl_high);
    Print_To_File(f, "#END_OF_TEXT\n");
}

void Print_NAD_EC3_6_Table(FILE *f)
{
    const NadEC3Params *p = begin_table(f, NAD_EC3_RULE_TABLE_6, NAD_EC3_RULE_TABLE_6, 27);
    if (!p)
        return;
    Print_To_File(f, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                  p->ec3_8.gamma_M_ser);
    Print_To_File(f, "#END_OF_TEXT\n");
}
