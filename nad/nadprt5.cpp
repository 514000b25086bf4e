// Print-list table of the EN 1995 part of the national-annex set, with its
// rule flags.
#include "nad/nadprt5.h"

#include "host/hostoli.h"
#include "itools/ubro/ubro.h"
#include "nad/nadapp.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"

// Writes the timber values of the set in force as a print list of tagged text blocks, and keeps
// the nine flags that choose those blocks. Print_NAD_EC5_Table first has Set_NAD_EC5_Rule_Flags
// rewrite the shared flag array for the running application, then goes through the blocks in a
// fixed order and tests the flags ahead of each. Some static helpers write only the head of a
// block, so their caller must add the rows and the closing #END_OF_TEXT. With the heading flag on,
// blocks also use the page position and margin left by earlier ones, so their order matters.
int NadEC5RuleFlags[NAD_EC5_RULE_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Gives the same state as the initialiser. It lasts only until the next print, which runs
// Set_NAD_EC5_Rule_Flags again.
void Reset_NAD_EC5_Rule_Flags(void)
{
    Set_All_Rule_Flags(NadEC5RuleFlags, NAD_EC5_RULE_COUNT, 1);
}

// The sources apply in falling priority: flags taken by Set_Rule_Flags_From_Words end the work at
// once; otherwise all flags go on, and only without App_All_Rules_Flag does the application number
// cut them down. A number not named below keeps all nine.
void Set_NAD_EC5_Rule_Flags(void)
{
    int *r = NadEC5RuleFlags;
    if (Set_Rule_Flags_From_Words(5, r, NAD_EC5_RULE_COUNT))
        return;
    // Needed before the number is looked at: the branch for 220 and 242 assigns just two flags, so
    // zeros from an earlier call would otherwise stay in the other seven.
    Set_All_Rule_Flags(r, NAD_EC5_RULE_COUNT, 1);
    if (App_All_Rules_Flag())
        return;
    int n = Get_App_Number();
    if (n >= 73 && n <= 76) {
        // The 7 is NAD_EC5_RULE_BASE_NORM, so reordering the enum means changing this line too.
        // With that flag alone, the print gives the heading and the EN 1995-1-1 rows.
        for (int i = 0; i < NAD_EC5_RULE_COUNT; i++)
            r[i] = i == 7;
    } else if (n == 220 || n == 242) {
        r[NAD_EC5_RULE_BASE_NORM] = 0;
        // Flags 0 to 6 are still 1 here. So 220 ends with seven flags on, and 242 with eight
        // because kshape joins them.
        r[NAD_EC5_RULE_KSHAPE] = n == 242;
    }
}

// The crack factor: head of its block, without the rows.
static void crack_factor_head(FILE *f)
{
    Print_To_File(f, "#SHOWTABLE\n0 1 2\n");
    Print_To_File(f, " Rissfaktor\n");
    Print_To_File(f, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    Print_To_File(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    Print_To_File(f, "0 0 -1 -1 0\n");
}

// The crack factors of the German annex.
static void crack_factor_de(FILE *f)
{
    // These rows are fixed text and take nothing from the parameter set. Two stay formulas because
    // fv,k depends on the strength class: fv,k = 4.0 would mean 0.50 for softwood.
    Print_To_File(f, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
    Print_To_File(f, " k╬\\cr╬r = 0.67       für Laubholz\n");
    Print_To_File(f, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
    Print_To_File(f, " k╬\\cr╬r = 1.0        sonst\n");
}

// The crack factors of the set (solid and glued laminated timber, others);
// lead is the text ahead of each row.
static void crack_factor_values(FILE *f, const NadEC5Params *p, const char *lead)
{
    Print_To_File(f, "%sk╬\\cr╬r = %.2f   für Voll- und Brettschichtholz\n", lead, p->kcr_timber);
    Print_To_File(f, "%sk╬\\cr╬r = %.2f   sonst                         \n", lead, p->kcr_other);
}

// An option line: the text on or off in the format, then the line after.
static void option_line(FILE *f, const char *format, int option, const char *on, const char *off,
                        const char *after = "\n")
{
    // The format must hold exactly one %s, which takes the chosen text. Any nonzero option counts
    // as on.
    Print_To_File(f, format, option ? on : off);
    Print_To_File(f, "%s", after);
}

// The rows of EN 1995-1-1 (three-column body).
static void basic_standard(FILE *f, const NadEC5Params *p)
{
    const int *r = NadEC5RuleFlags;
    Print_NAD_Table_Body_Start(f);
    // The format ends its own line, so the default after adds an empty line below the row. The
    // rows further down that pass a tag such as (NA.20) get that tag as their second line instead.
    option_line(f, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n", p->use_na1,
                "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ");
    Print_To_File(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    Print_To_File(f, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", p->gamma_M_solid);
    // The order matters: the loop below prints a leading part of this array, so the two rows left
    // out for the recommended values, steel and gypsum, have to stay last.
    struct {
        const char *material;
        double gamma;
    } const rows[] = {
        {"Brettschichtholz", p->gamma_M_glulam},
        {"Brettsperrholz", p->gamma_M_clt},
        {"LVL, Sperrholz, OSB", p->gamma_M_lvl},
        {"Spanplatten", p->gamma_M_particle},
        {"Harte Faserplatten", p->gamma_M_hard_fibre},
        {"Mittelharte Faserplatten", p->gamma_M_medium_fibre},
        {"MDF-Faserplatten", p->gamma_M_mdf},
        {"Weiche Faserplatten", p->gamma_M_soft_fibre},
        {"Verbindungen", p->gamma_M_connections},
        {"Nagelplatten", p->gamma_M_punched_plates},
        {"Stahl in Verbindungen", p->gamma_M_steel},
        {"Gipskarton, etc.", p->gamma_M_gypsum},
    };
    // National code 0 stands for the recommended values. It prints 10 of the 12 rows, or 11
    // factors with the Vollholz row above; other codes print 13.
    int recommended = p->national_code == 0;
    int count = recommended ? 10 : 12;
    for (int i = 0; i < count; i++)
        Print_To_File(f, "              └╬\\M╬r = %.2lf                     %s\n", rows[i].gamma, rows[i].material);
    // The recommended values end here, with the crack factors of the set and none of the national
    // option lines. The table's text is closed first, since crack_factor_head opens a new
    // #SHOWTABLE.
    if (recommended) {
        Print_To_File(f, "\n\n#END_OF_TEXT\n");
        crack_factor_head(f);
        crack_factor_values(f, p, " ");
        Print_To_File(f, "\n#END_OF_TEXT\n");
        return;
    }
    Print_To_File(f, "\n");
    option_line(f, " 3.1.3        %s Modifikationsbeiwerte\n", p->use_na4, "Tabelle NA.4 anwenden        ",
                "Tabelle NA.4 nicht anwenden  ");
    option_line(f, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n", p->use_na15,
                "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    option_line(f, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", p->use_na11, "NA.11 anwenden               ",
                "NA.11 nicht anwenden         ");
    option_line(f, " 8.5.3 (2)    %s Gewindestangen zulassen\n", p->threaded_rods_na, "Gewindestangen nach NAD      ",
                "keine Gewindestangen         ");
    option_line(f, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", p->ltb_na, "Biegedrillknicken nach NAD   ",
                "Biegedrillknicken nach EC 5  ");
    option_line(f, " 8.2.4 (1)    %s Verbindungsmittel\n", p->fastener_simplified_na, "vereinfachtes Verf. nach NAD ",
                "Verfahren nach EC 5          ");
    option_line(f, " 9.2.4.2      %s\n", p->na20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
                  "Keine Abminderung der Tragf.", " (NA.20)  \n");
    option_line(f, " 9.2.4.2      %s\n", p->na21, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
                  "Keine Erhöhung der char. Tragf.", " (NA.21)  \n");
    option_line(f, " 6.1          %s\n", p->na8_1_6, "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
                  "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.", " (NA.8.1.6)  \n");
    option_line(f, " 8.6          %s\n", p->na7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
                  "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", " (NA.7)  \n");
    Print_To_File(f, "\n#END_OF_TEXT\n");
    // The German crack factors are added here only while their flag is off. With the flag on,
    // Print_NAD_EC5_Table has already written a crack-factor block of its own.
    if (!r[NAD_EC5_RULE_KCR]) {
        crack_factor_head(f);
        crack_factor_de(f);
        Print_To_File(f, "\n\n#END_OF_TEXT\n");
    }
}

// The head of the kmod and kdef tables: the service classes.
static void service_class_head(FILE *f, const char *title)
{
    // Leaves the block open. The kmod and kdef rows that follow must keep three values in the
    // column positions of the service classes 1 to 3.
    Print_To_File(f, "#SHOWTABLE\n0 1 0\n");
    Print_To_File(f, " %s\n", title);
    Print_To_File(f, "2 0 -1 -1 1\n 10\n");
    Print_To_File(f, "            Nutzungsklasse\n");
    Print_To_File(f, " KLED        1     2     3\n");
}

void Print_NAD_EC5_Table(FILE *f)
{
    const NadEC5Params *p = Get_NAD_EC5_Params();
    // This test comes before the flags are recomputed, so a call without a file or a parameter set
    // leaves them as they were.
    if (!f || !p)
        return;
    const int *r = NadEC5RuleFlags;
    // Rewrites the array that r already points to, so the tests below see the fresh flags.
    Set_NAD_EC5_Rule_Flags();
    OLI_setFlags(f, OLI_FLAGS_TEXT);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 6.0f);
    // One flag of these is enough for the heading; kshape is not among them and does not bring it
    // on its own.
    if (r[NAD_EC5_RULE_HEADING] || r[NAD_EC5_RULE_GAMMA_M] || r[NAD_EC5_RULE_KMOD] || r[NAD_EC5_RULE_KDEF]
        || r[NAD_EC5_RULE_DEFLECTION] || r[NAD_EC5_RULE_KCR] || r[NAD_EC5_RULE_NET_DEFLECTION]
        || r[NAD_EC5_RULE_BASE_NORM]) {
        Print_To_File(f, "#SHOWTABLE\n1 3 0\n");
        Print_To_File(f, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
        Print_To_File(f, " %s\n", Get_NAD_Print_Name());
        Print_To_File(f, " \n");
        Print_To_File(f, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        Print_To_File(f, "0 0 0 0 0\n#END_OF_TEXT\n");
        OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -0.5f);
        // Slot 4 keeps the position just below the heading. The safety-factor block goes back to
        // it to start the next tables at the same height.
        if (r[NAD_EC5_RULE_HEADING])
            OLI_storeYPosition(f, 4);
    }
    if (r[NAD_EC5_RULE_GAMMA_M]) {
        Print_To_File(f, "#SHOWTABLE\n0 1 0\n");
        Print_To_File(f, " Materialsicherheitsbeiwerte\n");
        Print_To_File(f, "1 0 -1 -1 2\n 27 45\n");
        Print_To_File(f, " Bemessungssituation         Holzart            Wert\n");
        Print_To_File(f, " ständig und vorübergehend   Vollholz           %.2f\n", p->gamma_M_solid);
        Print_To_File(f, "                             Brettschichtholz   %.2f\n", p->gamma_M_glulam);
        Print_To_File(f, " außergewöhnlich             alle Arten         %.2f\n", p->gamma_M_accidental);
        Print_To_File(f, " Brandschutz                 alle Arten         %.2f\n", p->gamma_M_fire);
        Print_To_File(f, "#END_OF_TEXT\n");
        // Starts the second column: back up to the stored position, with the margin offset by 11
        // cm, so that the kmod, kdef and deflection tables stand beside the safety factors. The
        // offset holds until the deflection block sets it to 0.
        if (r[NAD_EC5_RULE_HEADING]) {
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 11.0f, 0.0f);
        }
    }
    if (r[NAD_EC5_RULE_KMOD]) {
        static const char *const rows[5] = {
            " ständig    %.2f  %.2f  %.2f\n", " lange      %.2f  %.2f  %.2f\n", " mittel     %.2f  %.2f  %.2f\n",
            " kurz       %.2f  %.2f  %.2f\n", " sehr kurz  %.2f  %.2f  %.2f\n",
        };
        service_class_head(f, "Modifikationsbeiwerte");
        // The index k picks both the row text and the values, so k_mod must run from permanent to
        // very short load duration, as the texts do.
        for (int k = 0; k < 5; k++)
            Print_To_File(f, rows[k], p->k_mod[k][0], p->k_mod[k][1], p->k_mod[k][2]);
        Print_To_File(f, "#END_OF_TEXT\n");
    }
    if (r[NAD_EC5_RULE_KDEF]) {
        service_class_head(f, "Verformungsbeiwerte");
        Print_To_File(f, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", p->k_def[0], p->k_def[1], p->k_def[2]);
        Print_To_File(f, "#END_OF_TEXT\n");
    }
    if (r[NAD_EC5_RULE_DEFLECTION]) {
        // The first index is the row (inst, fin, net,fin), the second the column (normal,
        // cantilever). The values are the divisors of the span without decimals: 300 prints as
        // l/300.
        const double(*w)[2] = p->deflection_limit;
        Print_To_File(f, "#SHOWTABLE\n0 1 1\n");
        Print_To_File(f, " Verformungsgrenzwerte\n");
        Print_To_File(f, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
        Print_To_File(f, "1 0 -1 -1 1\n 10\n");
        Print_To_File(f, " Nachweis     normal    Kragarm\n");
        Print_To_File(f, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", w[0][0], w[0][1]);
        Print_To_File(f, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", w[1][0], w[1][1]);
        Print_To_File(f, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", w[2][0], w[2][1]);
        Print_To_File(f, "#END_OF_TEXT\n");
        // Ends the second column, so later blocks start at the normal margin again. The step of
        // -6.2 cm is a fixed amount, not measured from the tables, and does not follow when rows
        // are added to them.
        if (r[NAD_EC5_RULE_HEADING]) {
            OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
            OLI_setYPositionCM(f, OLI_YPOS_RELATIVE, -6.2f);
        }
    }
    if (r[NAD_EC5_RULE_KCR]) {
        crack_factor_head(f);
        // Option 1 prints the two values of the set; every other value prints the fixed German
        // rows.
        if (p->kcr_option == 1)
            crack_factor_values(f, p, "");
        else
            crack_factor_de(f);
        Print_To_File(f, "#END_OF_TEXT\n");
    }
    if (r[NAD_EC5_RULE_KSHAPE]) {
        Print_To_File(f, "#SHOWTABLE\n0 2 0\n");
        Print_To_File(f, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        // Prints the rule, not a result, as h/b belongs to the cross-section. A factor of 0.05 and
        // a maximum of 1.30 would reach the cap at h/b = 6.
        Print_To_File(f, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", p->k_shape_factor, p->k_shape_max);
        Print_To_File(f, "0 0 0 0 0\n#END_OF_TEXT\n");
    }
    if (r[NAD_EC5_RULE_NET_DEFLECTION]) {
        Print_To_File(f, "#SHOWTABLE\n0 3 1\n");
        Print_To_File(f, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        Print_To_File(f, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
        // Option 1 names the characteristic combination; every other value names the
        // quasi-permanent one.
        if (p->wnet_option == 1) {
            Print_To_File(f, " charakteristischer Kombination\n");
            Print_To_File(f, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
        } else {
            Print_To_File(f, " quasiständiger Kombination\n");
            Print_To_File(f, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
        }
        Print_To_File(f, "0 0 0 0 0\n#END_OF_TEXT\n");
    }
    if (r[NAD_EC5_RULE_HEADING]) {
        Print_To_File(f, "#SHOWTABLE\n0 2 0\n");
        Print_To_File(f, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
                         "Brettschichtholz):\n");
        Print_To_File(f, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", p->ltb_factor);
        Print_To_File(f, "0 0 0 0 0\n#END_OF_TEXT\n");
    }
    if (r[NAD_EC5_RULE_BASE_NORM])
        basic_standard(f, p);
}
