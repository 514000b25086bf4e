// Print-list tables of the EN 1990 part of the national-annex set.
#include "nad/nadprt0.h"

#include "host/hostoli.h"
#include "itools/ubro/ubro.h"
#include "nad/nadapp.h"
#include "nad/nadprt.h"
#include "nad/nadset.h"

// Actions of the building tables.
static const char *const build_actions[7] = {
    "ständige Lasten",
    "veränderliche Lasten",
    "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",
    "Vorspannung",
    "außergewöhnliche Einwirkungen",
    "Erdbeben",
};

// Actions of the bridge tables; 11, 13 and 14 are never printed.
static const char *const bridge_actions[15] = {
    "ständige Lasten",
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr",
    "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten",
    nullptr,
    "Temperatur",
    nullptr,
    nullptr,
};

// Combination categories of buildings: label and category column.
static const char *const build_categories[12][2] = {
    {"Wohn-, Büroräume", "A, B"},
    {"Versammlungs-, Verkaufsräume", "C, D"},
    {"Lagerräume", "  E "},
    {"Fahrzeuge bis 30 kN", "  F "},
    {"Fahrzeuge bis 160 kN", "  G "},
    {"Dächer", "  H "},
    {"Schnee/Eis bis 1000 m ü.NN", ""},
    {"Schnee/Eis über 1000 m ü.NN", ""},
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""},
};

// The road table pairs entry i with road_psi[i], so the two arrays must keep the same order. The
// count 14 stands again in the loop of bridge_tables and in NAD_EC0_Label; a row added here alone
// would be neither printed nor handed out.
static const char *const road_actions[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last",
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte",
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)",
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation",
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung",
};

static const char *const foot_actions[7] = {
    "gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r", "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r",
};

// Railway bridges: the label, the width of its field, and a continuation
// line. Rows that show the factor a in place of psi1 are marked.
struct RailRow {
    const char *label;
    int width;
    // Nonzero makes bridge_tables print the letter a where psi[1] would stand; psi[1] of that row
    // is then not shown.
    int shows_a;
    // Printed on a line of its own under the row, without numbers; null when there is no second
    // line.
    const char *continued;
};

// Entry i goes with rail_psi[i]. Rows are known by their index and not by their text, since
// "Aerodynamische Einwirkungen" occurs twice, as rows 9 and 24. The count 31 is repeated in
// bridge_tables and NAD_EC0_Label.
static const RailRow rail_rows[31] = {
    {"LM 71", 34, 1, nullptr},
    {"SW/0", 34, 1, nullptr},
    {"SW/2", 34, 0, nullptr},
    {"Unbeladener Zug", 34, 0, nullptr},
    {"HSLM", 34, 0, nullptr},
    {"Seitenstoä", 34, 0, nullptr},
    {"Lasten auf Dienstwege", 34, 0, nullptr},
    {"Betriebslastenzug", 34, 0, nullptr},
    {"Horizontaler Erddruck infolge", 34, 1, "Überschreitung der Verkehrslasten"},
    {"Aerodynamische Einwirkungen", 34, 0, nullptr},
    {"gr11 (LM 71 + SW/0)", 34, 0, nullptr},
    {"gr12 (LM 71 + SW/0)", 34, 0, nullptr},
    {"gr13 (Bremsen/Anfahren)", 34, 0, nullptr},
    {"gr14 (Zentrifugalkraft/Seitenstoß)", 34, 0, nullptr},
    {"gr15 (unbeladener Zug)", 34, 0, nullptr},
    {"gr16 (SW/2)", 34, 0, nullptr},
    {"gr17 (SW/2)", 34, 0, nullptr},
    {"gr21 (LM 71 +SW/0)", 34, 0, nullptr},
    {"gr22 (LM 71 +SW/0)", 34, 0, nullptr},
    {"gr23 (Bremsen/Anfahren)", 34, 0, nullptr},
    {"gr24 (Zentrifugalkraft/Seitenstoß)", 34, 0, nullptr},
    {"gr26 (SW/2)", 34, 0, nullptr},
    {"gr27 (SW/2)", 34, 0, nullptr},
    {"gr31 (LM 71 +SW/0)", 34, 0, nullptr},
    {"Aerodynamische Einwirkungen", 34, 0, nullptr},
    {"Allgemeine Lasten aus", 34, 0, "Instandhaltung für Dienstgehwege"},
    {"F╬\\wk╬r   ", 38, 0, nullptr},
    {"F╬\\W╬/**   ╬r", 40, 0, nullptr},
    {"T╬\\k╬r   ", 38, 0, nullptr},
    {"Q╬\\Sn,k╬r (Bauausführung)   ", 38, 0, nullptr},
    {"Q╬\\c╬r   ", 38, 0, nullptr},
};

// Indexed by situation, in the same order as the first index of the gamma arrays and the row
// lists: 0 permanent and transient, 1 accidental, 2 seismic, 3 serviceability and fatigue. A
// change of order in one place alone would put factors under the wrong title.
static const char *const SITUATION_TITLES[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n",
};

// The actions that each situation's table lists, ended by -1.
static const int build_rows[4][8] = {
    {0, 1, 2, 3, 4, -1},
    {0, 1, 2, 3, 4, 5, -1},
    {0, 1, 2, 3, 4, 6, -1},
    {0, 1, 2, 3, 4, -1},
};
// One list serves the four bridge situations. It leaves out 11, 13 and 14 because their labels are
// null, and situation_table hands each listed label to %s, which must not receive a null pointer.
static const int bridge_rows[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};

// The partial factors of one part: the (sup, inf) pairs of each situation
// and action, which actions each situation's table lists, their labels and
// the width of the label field.
struct SituationTables {
    // Flat view of a three-dimensional array: the element [s][a][k] lies at (s * actions + a) * 2
    // + k.
    const double *gamma; // [situation][action][2], actions per situation
    // Must equal the middle dimension of the array behind gamma, 7 for buildings and 15 for
    // bridges, and not the number of rows printed. A wrong value would shift each situation after
    // the first.
    int actions;
    // Each list holds indices that are valid for both labels and gamma, and must end with a
    // negative number.
    const int *rows[4];
    const char *const *labels;
    int width;
};

static void situation_table(FILE *f, const SituationTables *t, int situation)
{
    // Skips the earlier situations. For buildings, situation 2 starts at 2 * 7 * 2 = 28, so action
    // 6, the earthquake, is read from g[12] and g[13], which are elements 40 and 41 of the flat
    // array.
    const double *g = t->gamma + situation * t->actions * 2;
    Print_To_File(f, "#SHOWTABLE\n0 1 1\n");
    Print_To_File(f, "%s", SITUATION_TITLES[situation]);
    // Both numbers follow from the row format below: a blank, the label field, then a blank and
    // five places for each factor. A width of 33 gives 34 and 40, the zero-based places of the
    // blanks before the two factors. If the row format changes, these must change with it.
    Print_To_File(f, "1 0 -1 -1 2\n %d %d\n", t->width + 1, t->width + 7);
    Print_To_File(f, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n", t->width, "Einwirkungsart");
    // The same index picks the label and the pair of factors, so actions that are not listed leave
    // no gap in the table.
    for (const int *a = t->rows[situation]; *a >= 0; a++)
        Print_To_File(f, " %-*s %5.2lf %5.2lf\n", t->width, t->labels[*a], g[*a * 2], g[*a * 2 + 1]);
    Print_To_File(f, "#END_OF_TEXT\n");
}

// The four situations: two tables side by side, then two more below them;
// the right ones stand at the left margin right_margin.
static void situation_tables(FILE *f, const SituationTables *t, float right_margin)
{
    // Position 4 is used for two pairs of tables. part_heading stores it for situations 0 and 1,
    // and situation 2 stores it again for itself and situation 3. Situation 0 needs no step of its
    // own because part_heading has already set the margins.
    for (int s = 0; s < 4; s++) {
        // The new position has to be stored before the table of situation 2 is printed, as
        // situation 3 returns to it to stand beside that table.
        if (s == 2) {
            OLI_setYPositionCM(f, OLI_YPOS_BELOW_BLOCKS, 0.0f);
            OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
            OLI_reserveSpaceCM(f, 5.0f);
            OLI_storeYPosition(f, 4);
        } else if (s % 2 == 1) {
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, OLI_MARGINS_BESIDE, right_margin, 0.0f);
        }
        situation_table(f, t, s);
    }
}

// The heading block of a part: flags, space, the title with the set's name,
// and the stored position for the tables beside each other.
static void part_heading(FILE *f, const char *title, int with_general_title)
{
    OLI_setFlags(f, OLI_FLAGS_TEXT);
    OLI_reserveSpaceCM(f, 6.0f);
    // The building part passes 0 here, so this general title can only come from the bridge part.
    if (with_general_title) {
        Print_To_File(f, "#SHOWTABLE\n1 0 0\n");
        Print_To_File(f, " Nationale Anhänge zu den Eurocodes\n");
        Print_To_File(f, "0 0 -1 -1\n");
        Print_To_File(f, "#END_OF_TEXT\n");
    }
    Print_NAD_Heading_Text(f, title);
    // Stored after the heading, so that the second table, which returns to this position, starts
    // below the title as the first one does.
    OLI_storeYPosition(f, 4);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
}

static void building_tables(FILE *f, const NadEC0Params *p)
{
    part_heading(f, "Lastfaktoren (Hochbau) des nationalen Anhangs", 0);
    // The address of the first element gives the flat view that situation_table steps through. The
    // four row lists differ: the accidental situation adds action 5 and the seismic one action 6.
    SituationTables t = {&p->build_gamma_F[0][0][0], 7, {build_rows[0], build_rows[1], build_rows[2], build_rows[3]},
                         build_actions, 33};
    situation_tables(f, &t, 9.5f);

    // Situation 3 has left the margins set for a table on the right; they are put back here so
    // that the combination factors start at the left again.
    OLI_setYPositionCM(f, OLI_YPOS_BELOW_BLOCKS, 0.0f);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    OLI_reserveSpaceCM(f, 8.0f);
    Print_To_File(f, "#SHOWTABLE\n0 1 1\n");
    Print_To_File(f, " ╬HKombinationsbeiwerte\n");
    Print_To_File(f, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n");
    Print_To_File(f, "1 0 -1 -1 4\n 30 41 47 53\n");
    Print_To_File(f, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung", "Kategorie");
    // Each category has four factors. The fourth, psi[3], goes into the 2E column, which the note
    // above the table ties to the seismic situation.
    for (int c = 0; c < 12; c++) {
        const double *psi = p->build_psi[c];
        Print_To_File(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", build_categories[c][0],
                      build_categories[c][1], psi[0], psi[1], psi[2], psi[3]);
    }
    Print_To_File(f, "#END_OF_TEXT\n");

    Print_To_File(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Print_To_File(f, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
                     "Einwirkungen\n");
    Print_To_File(f, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    Print_To_File(f, "#END_OF_TEXT\n");
    OLI_resetMaxMargin(f);
}

// Head of a table of combination factors psi0, psi1, psi2.
static void psi_head(FILE *f, const char *title, const char *columns, int width)
{
    // The table stays open: the caller adds the rows with psi_row and writes #END_OF_TEXT itself.
    // The columns text has to suit the width, as in the calls below: 33 goes with 34 40 46, and 34
    // goes with 35 41 47.
    Print_To_File(f, "#SHOWTABLE\n0 1 0\n");
    Print_To_File(f, " ╬H%s\n", title);
    Print_To_File(f, "%s", columns);
    Print_To_File(f, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", width, "Einwirkung");
}

static void psi_row(FILE *f, const char *label, int width, const double *psi)
{
    Print_To_File(f, " %-*s %5.2lf %5.2lf %5.2lf\n", width, label, psi[0], psi[1], psi[2]);
}

static void bridge_tables(FILE *f, const NadEC0Params *p)
{
    // The general title is asked for only while App_All_Rules_Flag() is zero.
    part_heading(f, "Lastfaktoren (Brückenbau) des nationalen Anhangs", !App_All_Rules_Flag());
    SituationTables t = {&p->bridge_gamma_F[0][0][0], 15, {bridge_rows, bridge_rows, bridge_rows, bridge_rows},
                         bridge_actions, 37};
    situation_tables(f, &t, 9.0f);

    OLI_setYPositionCM(f, OLI_YPOS_BELOW_BLOCKS, 0.0f);
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    // Replaces the position that situation_tables left behind. Without it, the railway table would
    // return to the height of the third situation table instead of the road table.
    OLI_storeYPosition(f, 4);
    OLI_reserveSpaceCM(f, 11.0f);
    psi_head(f, "Kombinationsbeiwerte Straßenbrücken", "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int i = 0; i < 14; i++)
        psi_row(f, road_actions[i], 33, p->road_psi[i]);
    Print_To_File(f, "#END_OF_TEXT\n");

    psi_head(f, "Kombinationsbeiwerte Fußgängerbrücken", "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int i = 0; i < 7; i++)
        psi_row(f, foot_actions[i], 37, p->foot_psi[i]);
    Print_To_File(f, "#END_OF_TEXT\n");

    // Goes back to the height of the road table, so that the railway factors stand beside the road
    // and footbridge tables, which fill the left side one below the other.
    OLI_restoreYPosition(f, 4);
    OLI_setMarginsCM(f, OLI_MARGINS_BESIDE, 9.0f, 0.0f);
    OLI_reserveSpaceCM(f, 12.0f);
    psi_head(f, "Kombinationsbeiwerte Eisenbahnbrücken", "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int i = 0; i < 31; i++) {
        const RailRow *row = &rail_rows[i];
        const double *psi = p->rail_psi[i];
        // The a printed here is explained in the note after the table, which gives one value each
        // for one, two, and three or more loaded tracks from rail_a.
        if (row->shows_a)
            Print_To_File(f, " %-*s %5.2lf   a   %5.2lf\n", row->width, row->label, psi[0], psi[2]);
        else
            psi_row(f, row->label, row->width, psi);
        if (row->continued)
            Print_To_File(f, " %-34s\n", row->continued);
    }
    Print_To_File(f, "#END_OF_TEXT\n");

    Print_To_File(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Print_To_File(f, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", p->rail_a[0]);
    Print_To_File(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", p->rail_a[1]);
    Print_To_File(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p->rail_a[2]);
    Print_To_File(f, "    belastet werden\n");
    Print_To_File(f, "#END_OF_TEXT\n");
    OLI_setMarginsCM(f, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    OLI_resetMaxMargin(f);
}

// The two rules are asked separately, so both parts can appear in one call, buildings first.
// Without a parameter set nothing is written, not even a heading.
int Print_NAD_EC0_Table(FILE *f)
{
    const NadEC0Params *p = Get_NAD_EC0_Params();
    if (!f || !p)
        return 0;
    int written = 0;
    if (Check_NAD_Rule(0, NAD_EC0_RULE_BUILDING)) {
        building_tables(f, p);
        written = 1;
    }
    if (Check_NAD_Rule(0, NAD_EC0_RULE_BRIDGE)) {
        bridge_tables(f, p);
        written = 1;
    }
    return written;
}

// Callers must be ready for null. It comes back for an unknown kind or row, for the bridge actions
// 11, 13 and 14, and for a railway row without a second line.
const char *NAD_EC0_Label(int which, int row)
{
    // n has to be the length of the array passed in, as it is the only upper bound on row.
    auto pick = [row](const char *const *labels, int n) { return row >= 0 && row < n ? labels[row] : nullptr; };
    switch (which) {
    case NAD_EC0_LABEL_BUILD_ACTION:
        return pick(build_actions, 7);
    case NAD_EC0_LABEL_BRIDGE_ACTION:
        return pick(bridge_actions, 15);
    case NAD_EC0_LABEL_BUILD_CATEGORY:
    case NAD_EC0_LABEL_BUILD_CATEGORY_CODE:
        // Both kinds share the same twelve rows; the kind only picks the column, 0 for the label
        // and 1 for the category code.
        return row >= 0 && row < 12 ? build_categories[row][which == NAD_EC0_LABEL_BUILD_CATEGORY ? 0 : 1] : nullptr;
    case NAD_EC0_LABEL_ROAD:
        return pick(road_actions, 14);
    case NAD_EC0_LABEL_FOOT:
        return pick(foot_actions, 7);
    case NAD_EC0_LABEL_RAIL:
    case NAD_EC0_LABEL_RAIL_MORE:
        // The bounds are tested here because the railway labels sit inside structs, which pick
        // cannot index.
        if (row < 0 || row >= 31)
            return nullptr;
        return which == NAD_EC0_LABEL_RAIL ? rail_rows[row].label : rail_rows[row].continued;
    default:
        return nullptr;
    }
}
