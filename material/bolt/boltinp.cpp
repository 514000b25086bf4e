// Input print of a bolted lap joint.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/boltinp.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fastprt.h"
#include "material/bolt/fasttab.h"
#include "material/material.h"
#include "material/plate.h"

namespace {

// The plates' thickness and modulus; the material follows unless it is common.
const int PLATE_BITS = (int)PLATE_SEL_T | (int)MATERIAL_SEL_E;

// Moves the print list's shared indent in by 0.3. Each section that calls this must call back()
// before it ends, or the lines after it stay shifted.
void indent(void)
{
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
}

// Takes back one indent(). A function that returns early has to do so before indent() or after
// back().
void back(void)
{
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

// "Blech 1" or "Augenstab 2", " (ohne Nachweis)" when it goes unchecked,
// " mit " and the plate.
void print_plate_line(const PlateRecord *p, FILE *file, int level, const char *what, bool unchecked, int bits,
                      const char *label)
{
    // The text ends in " mit " without a line feed, so that what Print_Plate writes continues the
    // same line.
    Print_OLI_Text(file, "%s%s%s mit ", OLI_Line_Prefix, what, unchecked ? " (ohne Nachweis)" : "");
    Print_Plate(p, file, bits, level, label);
}

// Prints both plates and then what they share. The fastener kind picks the wording (Augenstab for
// a pin, otherwise Blech) and the closing lines.
void print_plates(const BoltedJointRecord *j, FILE *file, int level)
{
    const char *p = OLI_Line_Prefix;
    const bool pin = j->fastener.kind == FASTENER_PIN;
    // With a common material the plates are printed without it, and Print_Material_Bands names it
    // once further down, taken from plate 1. Otherwise the added bit makes both plate lines carry
    // their own material.
    const int bits = PLATE_BITS | (j->common_material ? 0 : (int)MATERIAL_SEL_MATERIAL);
    Print_OLI_Text(file, "%s╬HAnschlussbleche\n", p);
    indent();
    // These options change only the wording here; an unchecked plate is still printed with its
    // data.
    const bool unchecked1 = (j->options & JOINT_OPT_PLATE1_NO_CHECK) != 0;
    const bool unchecked2 = (j->options & JOINT_OPT_PLATE2_NO_CHECK) != 0;
    print_plate_line(&j->plate1, file, level, pin ? "Augenstab 1" : "Blech 1", unchecked1, bits, "1");
    print_plate_line(&j->plate2, file, level, pin ? "Augenstab 2" : "Blech 2", unchecked2, bits, "2");
    if (pin) {
        if (j->common_material)
            Print_Material_Bands(&j->plate1.mat, file, PLATE_BITS, level, "p");
        Print_OLI_Text(file, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n", p, j->gap);
        // The edge distances of a pin are listed only when a geometry requirement is selected, the
        // same switch that print_pin_checks turns into option A or B.
        if (j->eye_bar_geometry > 0) {
            Print_OLI_Text(file, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n", p, j->e1);
            Print_OLI_Text(file, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n", p,
                           j->e2);
        }
    } else {
        // The switch decides, not the thickness: a t_packing left in the record without the switch
        // stays unprinted.
        if (j->packing)
            Print_OLI_Text(file, "%sFutterblech mit Dicke t╬\\p╬r = %.1lf mm\n", p, j->t_packing);
        if (j->common_material)
            Print_Material_Bands(&j->plate1.mat, file, PLATE_BITS, level,
                                 j->fastener.kind == FASTENER_RIVET ? "r" : "");
    }
    back();
}

// Reached only with loads given, because Print_Bolted_Joint_Input drops the whole block for a pin
// without loads. That is why the force lines need no test of their own.
void print_pin_checks(const BoltedJointRecord *j, FILE *file)
{
    const char *p = OLI_Line_Prefix, *kind = Get_Fastener_Kind_Name(j->fastener.kind);
    // Forces are stored in N and printed in kN: 125000 N appears as 125.0.
    Print_OLI_Text(file, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n", p, kind,
                   j->F_Ed * 0.001);
    // The serviceability force is shown just for a replaceable pin, whose checks also cover that
    // limit state.
    if (j->fastener.pin_replaceable)
        Print_OLI_Text(file,
                       "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F╬\\Ed,ser╬r = %.1lf kN\n", p,
                       kind, j->F_Ed_ser * 0.001);
    // 1 prints option A, and any larger value prints option B.
    if (j->eye_bar_geometry >= 1)
        Print_OLI_Text(file, "%sGeometrische Anforderungen an Augenstäbe mit %s\n", p,
                       j->eye_bar_geometry == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                                                : "Möglichkeit B: Geometrie ist vorgegeben");
}

// "Scherverbindung Kategorie X (items):" with the checks the switches select.
void print_category_line(const BoltedJointRecord *j, FILE *file)
{
    const int c = j->shear_category;
    // Four entries are enough, as the four tests below append at most one text each. A further
    // check needs a larger array.
    const char *items[4];
    int n = 0;
    if (j->check_shear)
        items[n++] = "Abscheren";
    if (j->check_bearing)
        items[n++] = "Lochleibungsversagen";
    // Slip belongs to categories B and C and the net section to C, so a switch left on in category
    // A adds nothing to the list.
    if (j->check_slip && (c == JOINT_SHEAR_B || c == JOINT_SHEAR_C))
        items[n++] = "Gleiten";
    if (j->check_net_section && c == JOINT_SHEAR_C)
        items[n++] = "Querschnittsversagen";
    // 64 + c gives the letter in ASCII: 1 becomes 'A' (65) and 3 becomes 'C' (67). The caller
    // ensures that c is above 0.
    Print_OLI_Text(file, "%sScherverbindung Kategorie %c", OLI_Line_Prefix, (char)(64 + c));
    // The first item opens the bracket and the later ones follow a comma. Shear and bearing in
    // category A give "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):"; with no
    // item both brackets are left out and just the colon follows.
    for (int i = 0; i < n; ++i)
        Print_OLI_Text(file, "%s%s", i == 0 ? " (" : ", ", items[i]);
    Print_OLI_Text(file, "%s:\n", n ? ")" : "");
}

// Prints the distances along and across the force on one line per direction. A distance up to
// 0.001 mm counts as not given, and a direction without any distance loses its heading too.
void print_bearing_distances(const BoltedJointRecord *j, FILE *file)
{
    const char *p = OLI_Line_Prefix;
    const bool e11 = j->e1 > 0.001, e12 = j->e1_2 > 0.001, p1 = j->p1 > 0.001;
    if (e11 || e12 || p1) {
        Print_OLI_Text(file, "%sLochleibung in Kraftrichtung:\n", p);
        indent();
        Print_OLI_Text(file, "%s", p);
        // The separators depend on what was already written: e1,2 gets a comma only after e1,1,
        // and the pitch only after an edge distance.
        if (e11 || e12) {
            Print_OLI_Text(file, "Randabstand ");
            if (e11)
                Print_OLI_Text(file, "e╬\\1,1╬r = %.1lf mm", j->e1);
            if (e12)
                Print_OLI_Text(file, "%se╬\\1,2╬r = %.1lf mm", e11 ? ", " : "", j->e1_2);
        }
        if (p1)
            Print_OLI_Text(file, "%sLochabstand p╬\\1╬r = %.1lf mm", e11 || e12 ? ",  " : "", j->p1);
        Print_OLI_Text(file, "\n");
        back();
    }
    const bool e2 = j->e2 > 0.001, p2 = j->p2 > 0.001;
    if (e2 || p2) {
        Print_OLI_Text(file, "%sLochleibung quer zur Kraftrichtung:\n", p);
        indent();
        Print_OLI_Text(file, "%s", p);
        if (e2)
            Print_OLI_Text(file, "Randabstand e╬\\2╬r = %.1lf mm", j->e2);
        if (p2)
            Print_OLI_Text(file, "%sLochabstand p╬\\2╬r = %.1lf mm", e2 ? ",  " : "", j->p2);
        Print_OLI_Text(file, "\n");
        back();
    }
}

// Prints the category line and, indented under it, the loads and the geometry that the shear
// checks use. Lines without input are left out, so the block's length varies with the record.
void print_shear_category(const BoltedJointRecord *j, FILE *file)
{
    const char *p = OLI_Line_Prefix, *kind = Get_Fastener_Kind_Name(j->fastener.kind);
    const int c = j->shear_category;
    print_category_line(j, file);
    indent();
    if (j->loads_given) {
        Print_OLI_Text(file, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n", p, kind,
                       j->F_Ed * 0.001);
        // Category B checks slip at serviceability and so needs that force as well; category C
        // compares the sum of the shear forces with the net section.
        if (c == JOINT_SHEAR_B)
            Print_OLI_Text(file, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = %.1lf kN\n",
                           p, kind, j->F_Ed_ser * 0.001);
        if (c == JOINT_SHEAR_C)
            Print_OLI_Text(file, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n", p, kind,
                           j->sum_Fv_Ed * 0.001);
    }
    if (j->fastener.kind == FASTENER_BOLT)
        Print_OLI_Text(file,
                       (j->options & JOINT_OPT_THREAD_IN_SHEAR)
                           ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                           : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                       p);
    if (j->L_j > 0.001)
        Print_OLI_Text(file, "%sAbscheren:  Langer Anschluss mit L╬\\j╬r = %.1lf mm\n", p, j->L_j);
    print_bearing_distances(j, file);
    // No pitch across the force means a single bolt row, which in single shear is named here as a
    // special case of bearing.
    if (j->shear_planes == 1 && j->p2 < 0.001)
        Print_OLI_Text(file, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n",
                       p);
    if (c == JOINT_SHEAR_B || c == JOINT_SHEAR_C) {
        Print_OLI_Text(file, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", p,
                       Get_Friction_Class_Name(j->friction_class), Get_Friction_Class_Factor(j->friction_class, 0.0));
        // The area is stored in mm² and printed in cm²: 1234.5 mm² appears as 12.345 cm².
        if (c == JOINT_SHEAR_C && j->A_net > 0.1)
            Print_OLI_Text(
                file, "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = %.3lf cm²\n",
                p, j->A_net * 0.01);
    }
    if (j->no_distance_check)
        Print_OLI_Text(file, "%sRand-/Lochabstände werden ╬_nicht╬r überprüft !\n", p);
    back();
}

void print_tension_category(const BoltedJointRecord *j, FILE *file)
{
    const char *p = OLI_Line_Prefix, *kind = Get_Fastener_Kind_Name(j->fastener.kind);
    Print_OLI_Text(file, "%sZugverbindung Kategorie %c", p, (char)(64 + j->tension_category));
    // Without loads the heading is closed with a line feed and nothing follows. The return comes
    // before indent(), so no back() is owed.
    if (!j->loads_given) {
        Print_OLI_Text(file, "\n");
        return;
    }
    Print_OLI_Text(file, "%s:\n", j->check_punching ? " (Zug, Durchstanzen)" : "");
    indent();
    Print_OLI_Text(file, "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n", p, kind,
                   j->Ft_Ed * 0.001);
    // The test is on the shear category, not the tension category: the serviceability tension
    // reduces the slip resistance that category B checks at serviceability.
    if (j->shear_category == JOINT_SHEAR_B)
        Print_OLI_Text(file, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = %.1lf kN\n", p,
                       kind, j->Ft_Ed_ser * 0.001);
    back();
}

// Prints block tearing and the angle connected by one leg, each under its own switch. The areas
// and the bolt count appear also without loads; just the force lines depend on them.
void print_group_checks(const BoltedJointRecord *j, FILE *file)
{
    const char *p = OLI_Line_Prefix, *kind = Get_Fastener_Kind_Name(j->fastener.kind);
    if (j->check_block_tearing) {
        Print_OLI_Text(file, "%sBlockversagen von Schraubengruppen:\n", p);
        indent();
        if (j->loads_given)
            Print_OLI_Text(file, "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n", p,
                           kind, j->Veff_Ed * 0.001);
        Print_OLI_Text(file, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n", p, j->A_nt);
        Print_OLI_Text(file, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n", p, j->A_nv);
        Print_OLI_Text(file,
                       (j->options & JOINT_OPT_SYMMETRIC_CENTRIC)
                           ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                           : "%sSchraubengruppe unter exzentrischer Belastung\n",
                       p);
        back();
    }
    if (j->check_angle) {
        Print_OLI_Text(file, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", p);
        indent();
        if (j->loads_given)
            Print_OLI_Text(file, "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n", p, kind,
                           j->N_Ed * 0.001);
        Print_OLI_Text(file, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", p, j->bolts_per_row);
        Print_OLI_Text(file, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n", p, j->A_net_L);
        back();
    }
}

// The "Nachweise" block of bolts, rivets and injection bolts.
void print_fastener_checks(const BoltedJointRecord *j, FILE *file)
{
    // The early returns set how far each kind goes: injection bolts end after the shear category,
    // rivets after the tension category, and bolts go on to the group checks.
    const int kind = j->fastener.kind;
    Print_OLI_Text(file, j->shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n",
                   OLI_Line_Prefix);
    // A category of 0 means that no such connection is selected. Skipping it here also keeps the
    // letter computed from the category at 'A' or above.
    if (j->shear_category > 0)
        print_shear_category(j, file);
    if (kind == FASTENER_INJECTION_BOLT)
        return;
    if (j->tension_category > 0)
        print_tension_category(j, file);
    if (kind == FASTENER_RIVET)
        return;
    print_group_checks(j, file);
}

} // namespace

PrintResult Print_Bolted_Joint_Input(const BoltedJointRecord *j, FILE *file, int level)
{
    if (!file || !j)
        return PRINT_OK;
    // The indent is kept for the end, because adding and subtracting 0.3 need not cancel exactly
    // in floating point. Without the restore small remainders could build up over many joints.
    const double base = Get_OLI_Indent();
    Print_OLI_Text(file, "%s╬HVerbindungsmittel\n", OLI_Line_Prefix);
    indent();
    Print_Fastener(&j->fastener, -1, 0, file, level);
    back();
    print_plates(j, file, level);
    const bool pin = j->fastener.kind == FASTENER_PIN;
    // A pin's block starts with its force and is dropped without loads. For the other fasteners it
    // stays, since category, distances and areas are worth printing without forces.
    if (!pin || j->loads_given) {
        Print_OLI_Text(file, "%s╬HNachweise\n", OLI_Line_Prefix);
        indent();
        if (pin)
            print_pin_checks(j, file);
        else
            print_fastener_checks(j, file);
        back();
    }
    // Sets the saved value itself rather than relying on the back() calls above.
    Set_OLI_Indent(base);
    return PRINT_OK;
}
