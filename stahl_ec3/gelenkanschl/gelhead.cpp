// Header, input echo and notes of the print list of a hinged connection.
#include "stahl_ec3/gelenkanschl/gelhead.h"

#include "host/hostenv.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fastprt.h"
#include "material/gammam.h"
#include "material/material.h"
#include "material/stprof/stprofio.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelprint.h"
#include "stahl_ec3/oliprops.h"

#include <cmath>

namespace {

// Line prefix handed to the format string wherever a new print line begins; calls that continue a
// line already begun, as in print_connection_line, leave it out.
const char *const P = OLI_Line_Prefix;

bool is_din(const GelenkanschlRecord *r)
{
    return r->design_code == GELENKANSCHL_DESIGN_DIN18800;
}

bool any_side_hollow(const GelenkanschlModel *m)
{
    return Has_Hollow_Secondary_Beam(m) != 0;
}

// A present side that is not hollow.
bool is_solid_side(const GelenkanschlSide *s)
{
    return s->present && !Is_Side_Hollow_Section(s);
}

// Print_Gelenkanschl_Header and Print_Gelenkanschl_Echo both ask this: the first raises
// Gelenkanschl_Heading_Level when it is true, the second lowers it again. The two print options
// must therefore not change between the two calls, or the level no longer balances.
bool echo_heading_wanted(const GelenkanschlRecord *r)
{
    return r->print_options.input_data || r->print_options.partial_factors;
}

// Puts one sentence together from several prints: the connecting part, then the support, then the
// line end at the bottom. A connection plate gets no sentence, and a seated beam only its own, and
// that only in required_thickness_mode.
void print_connection_line(const GelenkanschlRecord *r, FILE *file)
{
    const GelenkanschlModel *m = &r->model;
    if (m->connection_plate)
        return;
    if (m->kind == GELENKANSCHL_SEATED) {
        // The typed notched beam: how it is fastened, and that the
        // fastening is not what the calculation checks.
        if (m->required_thickness_mode)
            Print_OLI_Text(file, "%sAusgeklinkter Nebenträger, gelenkig angeschlossen an den Steg des Hauptträgers; "
                                 "die Verbindungsmittel werden nicht nachgewiesen.\n",
                           P);
        return;
    }
    Print_OLI_Text(file, "%sTrägeranschluss mit ", P);
    switch (m->kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        // A hollow secondary beam is asked for first, so it overrides the wording of both cleat
        // kinds; the kind only decides between welded and bolted angles when no side is hollow.
        Print_OLI_Text(file, "%s", any_side_hollow(m)                           ? "Hohlprofil geschlitzt am T-Profil"
                                   : m->kind == GELENKANSCHL_CLEATS_WELDED ? "zwei angeschraubten/angeschweißten Winkelprofilen"
                                                                           : "zwei angeschraubten Winkelprofilen");
        break;
    case GELENKANSCHL_END_PLATE: Print_OLI_Text(file, "Stirnplatte"); break;
    default: Print_OLI_Text(file, "Fahnenblech"); break;
    }
    if (!is_din(r)) {
        static const char *const support[] = {"den Steg des Hauptträgers", "den Flansch des Hauptträgers", " ein Blech"};
        // ht_support indexes the three texts directly, so the range test must stay in step with
        // the array's length; a value outside 0 to 2 prints question marks instead of reading past
        // the array.
        Print_OLI_Text(file, ", Anschluss an %s",
                       m->ht_support >= 0 && m->ht_support <= 2 ? support[m->ht_support] : " ???");
    }
    Print_OLI_Text(file, "\n");
}

void print_hinge_line(const GelenkanschlModel *m, FILE *file)
{
    switch (m->kind) {
    case GELENKANSCHL_END_PLATE:
        Print_OLI_Text(file, "%sGelenk im Anschnitt von Stirnblech und Hauptträger\n", P);
        break;
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        Print_OLI_Text(file, "%sGelenk %s und Hauptträger\n", P,
                       any_side_hollow(m) ? "im Anschnitt von Anschlussprofil" : "im Anschnitt von Winkelschenkel");
        break;
    case GELENKANSCHL_FIN_PLATE:
        if (m->connection_plate)
            break;
        Print_OLI_Text(file, "%sGelenk %s", P,
                       m->fin_hinge_at_face ? "im Anschnitt von Fahnenblech und Hauptträger\n"
                                            : "im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers\n");
        break;
    default:
        break;
    }
}

// Takes the model non-const because the hole type is overwritten for the duration of the print.
// Without a common fastener nothing appears here; has_slotted_holes makes the same distinction and
// then looks at the sides' own bolts.
void print_common_bolts(GelenkanschlModel *m, FILE *file, int extra_info)
{
    if (m->kind == GELENKANSCHL_SEATED || !m->common_fastener_flag)
        return;
    Print_OLI_Text(file, "%s╬HSchrauben\n", P);
    // Bolts only in hollow beams (through a tee's slot) sit in normal holes.
    const bool no_solid = !is_solid_side(&m->side[0]) && !is_solid_side(&m->side[1]);
    // Saved before the override and written back after Print_Fastener, since has_slotted_holes
    // reads the same field for the notes. An early return put between the two would leave the
    // record changed.
    const int hole_type = m->common_fastener.hole_type;
    // An absent side is not solid either, so no_solid depends on the present sides alone. One
    // solid side is enough to keep the typed hole type, and an end plate keeps it whatever the
    // sides are.
    if (m->kind != GELENKANSCHL_END_PLATE && no_solid)
        m->common_fastener.hole_type = 0;
    Print_Fastener(&m->common_fastener, m->thread_in_shear_plane & 1, 22, file, extra_info);
    m->common_fastener.hole_type = hole_type;
}

void print_geometry(const GelenkanschlRecord *r, FILE *file, int level, int extra_info)
{
    const GelenkanschlModel *m = &r->model;
    Print_OLI_Text(file, "%s╬HGeometrie\n", P);
    // Adds up to a value from 0 to 3 that goes to Print_Profile for the main beam and the
    // secondary beams alike: 1 without a common material, 2 more for an end plate or fin plate. A
    // fin plate without a common material gives 3.
    int flags = m->common_material_flag ? 0 : 1;
    if (m->kind == GELENKANSCHL_END_PLATE || m->kind == GELENKANSCHL_FIN_PLATE)
        flags += 2;
    // The two branches leave cases without a main beam block: a connection plate, and a seated
    // beam outside required_thickness_mode.
    if (m->kind != GELENKANSCHL_SEATED && !m->connection_plate && !m->required_thickness_mode) {
        Print_OLI_Text(file, "%s╬_Hauptträger╬r\n", P);
        Print_Profile(&m->ht_profile, file, level, extra_info, flags);
    } else if (m->required_thickness_mode && !m->connection_plate) {
        // The typed connection names no main beam profile: the echo says what
        // of it the calculation reads.
        Print_OLI_Text(file, "%s╬_Hauptträger╬r\n", P);
        if (m->kind == GELENKANSCHL_SEATED)
            Print_OLI_Text(file, "%sProfil nicht vorgegeben: Anschluss des Nebenträgers an den Steg\n", P);
        else if (r->echo_required_web)
            Print_OLI_Text(file, "%sProfil nicht vorgegeben: Anschluss an den Steg, %s\n", P,
                           Format_Required_Web_Thickness(m->ht_profile.t_w).c_str());
        else // no combination gave a requirement, as the final result says
            Print_OLI_Text(file,
                           "%sProfil nicht vorgegeben: Anschluss an den Steg, erforderliche Stegdicke des "
                           "Hauptträgers nicht ermittelt (kein Lastfall berechnet)\n",
                           P);
    }
    const bool both = m->side[0].present && m->side[1].present;
    // Runs from side 1 down to side 0, so the left side is printed before the right one.
    for (int s = 1; s >= 0; --s) {
        const GelenkanschlSide *side = &m->side[s];
        if (!side->present)
            continue;
        // The words left and right are needed only to tell two sides apart; a single side is
        // printed without them, whichever index it has.
        const char *suffix = both ? (s == 0 ? " rechts" : " links") : "";
        Print_OLI_Text(file, "%s╬_Nebenträger%s╬r\n", P, suffix);
        Print_Profile(&side->nt_profile, file, level, extra_info, flags);
        Print_OLI_Text(file, "%s╬_Anschlusskonfiguration%s╬r\n", P, suffix);
        Print_Side_Geometry(side, m->kind, m->common_fastener_flag, m->common_material_flag, m->required_thickness_mode,
                            m->connection_plate, file, level, extra_info);
    }
}

// Works out first which of the four statements apply, because the heading may only be written when
// at least one line follows it. A new option needs its own condition in the early return as well
// as its own print.
void print_verification_options(const GelenkanschlRecord *r, FILE *file)
{
    const GelenkanschlModel *m = &r->model;
    if (is_din(r))
        return;
    const bool cleats = m->kind == GELENKANSCHL_CLEATS_WELDED || m->kind == GELENKANSCHL_CLEATS_BOLTED;
    const bool contact = cleats && m->no_contact_pressure;
    // Bolted cleats and seated beams are left out, so a check_welds setting left on in the record
    // prints nothing for them.
    const bool welds = m->kind != GELENKANSCHL_CLEATS_BOLTED && m->kind != GELENKANSCHL_SEATED && r->check_welds;
    // A section check limited to notches is announced only where the main beam's web is the
    // support; an unlimited one is announced for any support.
    const bool section = r->check_nt_section && (m->ht_support == GELENKANSCHL_HT_WEB || !r->nt_section_notch_only);
    if (!contact && !m->eccs_design && !welds && !section)
        return;
    Print_OLI_Text(file, "%s╬HTragfähigkeit\n", P);
    if (contact)
        Print_OLI_Text(file, "%sNachweis ohne Kontaktpressung\n", P);
    if (m->eccs_design)
        Print_OLI_Text(file, "%sBemessung nach ECCS, 2009\n", P);
    if (welds)
        Print_OLI_Text(file, "%sNachweis der Schweißnähte mit dem %sVerfahren\n", P,
                       m->weld_method == 1 ? "richtungsbezogenen " : "vereinfachten ");
    // The format supplies the final r of the adjective: "Plastische" becomes "Plastischer". Any
    // nt_section_plastic value other than 1 reads as elastic.
    if (section)
        Print_OLI_Text(file, "%s%sr Querschnittsnachweis des Nebenträgers%s\n", P,
                       r->nt_section_plastic == 1 ? "Plastische" : "Elastische",
                       r->nt_section_notch_only ? " (nur im Bereich von Ausklinkungen)" : "");
}

void print_factors(const GelenkanschlRecord *r, FILE *file)
{
    const GelenkanschlModel *m = &r->model;
    if (is_din(r)) {
        Print_OLI_Text(file, "%s╬HMaterialsicherheitsbeiwert╬r  └╬\\M╬r = %.2lf\n", P, m->gamma_M);
        return;
    }
    Print_OLI_Text(file, "%s╬HMaterialsicherheitsbeiwerte\n", P);
    Print_Partial_Factors(&m->partial_factors, file, 7);
    // This 1.1 is a literal, and set_up in gelht.cpp holds its own for gamma_t, used there for a
    // tension without shear. Changing one alone would make the echo disagree with the calculation.
    if (m->eccs_design)
        Print_OLI_Text(file, "%sBeanspruchbarkeit bei Zugbelastung └╬\\Mu╬r = %.2lf\n", P, 1.1);
}

// --- notes -------------------------------------------------------------------

struct Notes {
    // A weight rather than a count of flags: notes that fill two printed lines add 2.
    // Print_Gelenkanschl_Notes uses it to choose between no block, "Hinweis" and "Hinweise", so
    // each flag set or cleared must carry its share here.
    int count = 0;
    bool two_bolts = false, one_row = false, slotted = false, main_beam = false, bolt_spacing = false;
    // welds_and_safety prints no sentence of its own. It remembers the extra 1 that was added when
    // both checks are off, so that collect_notes can take it away again.
    bool welds = false, model_safety = false, welds_and_safety = false, nt_weld = false, notch = false;
    bool four_columns = false, eccs = false;
};

// Rows are counted in the secondary beam's bolt pattern, not at the main beam; flat profiles are
// exempt.
bool one_row_side(const GelenkanschlSide *s)
{
    return is_solid_side(s) && s->nt_profile.type != PROFILE_FLAT && s->nt_n_z < 2;
}

bool has_slotted_holes(const GelenkanschlModel *m)
{
    // With common bolts their hole type alone decides, and the sides' own fasteners are not looked
    // at.
    if (m->common_fastener_flag)
        return m->common_fastener.hole_type > 1;
    for (const GelenkanschlSide &s : m->side)
        if (s.present && s.nt_fastener.hole_type > 1)
            return true;
    return false;
}

// Expects the base count from collect_notes and adds to it. Setting main_beam raises nothing here,
// because that base already holds 1 for every kind except a seated beam.
void add_en_notes(const GelenkanschlRecord *r, Notes &n)
{
    const GelenkanschlModel *m = &r->model;
    const int kind = m->kind;
    if (kind == GELENKANSCHL_FIN_PLATE && !m->eccs_design && m->no_bearing_limit_one_row &&
        (one_row_side(&m->side[0]) || one_row_side(&m->side[1]))) {
        n.one_row = true;
        // Two, because the one-row note is printed with two calls, one line each.
        n.count += 2;
    }
    if (kind != GELENKANSCHL_SEATED) {
        n.main_beam = true;
        if (r->check_connection && !m->check_bolt_spacing) {
            n.bolt_spacing = true;
            ++n.count;
        }
    }
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_FIN_PLATE || kind == GELENKANSCHL_SEATED) {
        if (!r->check_welds) {
            n.welds = true;
            ++n.count;
            if (!m->check_model_safety) {
                n.model_safety = n.welds_and_safety = true;
                // One for the model-safety note and one recorded by welds_and_safety; together
                // with the weld note above, this path adds 3.
                n.count += 2;
            }
            if (kind == GELENKANSCHL_CLEATS_WELDED) {
                n.nt_weld = true;
                ++n.count;
            }
        } else if (!m->check_model_safety) {
            n.model_safety = true;
            ++n.count;
        }
    }
    // Wanted only if the section check is off and a solid side has a notch to print. Two notched
    // sides still give one note, since the flag is added to the count once, after the loop.
    for (const GelenkanschlSide &s : m->side)
        if (!r->check_nt_section && is_solid_side(&s) && (s.notch_top_print || s.notch_bottom_print))
            n.notch = true;
    n.count += n.notch;
    // The less-than test relies on the order of the kind constants: a kind inserted before
    // GELENKANSCHL_FIN_PLATE would join this note unasked.
    for (const GelenkanschlSide &s : m->side)
        if (kind < GELENKANSCHL_FIN_PLATE && s.present && s.ht_n_x > 2)
            n.four_columns = true;
    n.count += 2 * n.four_columns;
    n.eccs = m->eccs_design && m->ignore_eccs_conditions;
    n.count += n.eccs;
    n.slotted = has_slotted_holes(m);
    n.count += n.slotted;
}

// Sets the base count, lets the design code add its notes, and finally strips what does not apply
// to a connection plate. That last step must stay last, as it subtracts what the earlier ones
// added.
Notes collect_notes(const GelenkanschlRecord *r)
{
    const GelenkanschlModel *m = &r->model;
    Notes n;
    if (m->kind == GELENKANSCHL_FIN_PLATE) {
        // A product below 2 means a single bolt at most, which cannot form the couple that the
        // eccentricity moment needs.
        for (const GelenkanschlSide &s : m->side)
            if (is_solid_side(&s) && s.nt_n_x * s.nt_n_z < 2)
                n.two_bolts = true;
        // One for the main-beam note, and one more when the two-bolt note applies.
        n.count = n.two_bolts ? 2 : 1;
    } else if (m->kind != GELENKANSCHL_SEATED) {
        n.count = 1;
    }
    if (is_din(r)) {
        if (m->kind == GELENKANSCHL_SEATED)
            return Notes{};
        n.main_beam = true;
    } else {
        add_en_notes(r, n);
    }
    if (m->connection_plate) {
        // Each weight must leave with its flag. Example: a fin plate with one bolt row, no weld
        // check and no model-safety check reaches 1 + 2 + 1 + 2 = 6; this line takes 3, the next
        // one 3, leaving 0. The notes on two bolts, bolt spacing and slotted holes stay.
        n.count -= n.main_beam + n.nt_weld + n.notch + n.model_safety + n.welds + n.four_columns + n.eccs;
        n.count -= n.welds_and_safety + 2 * n.one_row;
        n.main_beam = n.nt_weld = n.notch = n.model_safety = n.welds = n.four_columns = n.eccs = false;
        n.welds_and_safety = n.one_row = false;
    }
    return n;
}

} // namespace

void Print_Gelenkanschl_Header(GelenkanschlRecord *record, FILE *file)
{
    if (!file || !record)
        return;
    const GelenkanschlModel *m = &record->model;
    OLI_setFlags(file, OLI_FLAGS_TEXT);
    if (m->side[0].present && m->side[1].present)
        Set_OLI_Bookmark_Level(4);
    if (!m->connection_plate && !m->required_thickness_mode) {
        if (is_din(record))
            Print_OLI_Text(file, "%sGelenkiger Trägeranschluss  ╬S%s\n", P, Get_Norm_Name(25, 1, 1));
        else
            Print_OLI_Text(file, "%sGelenkiger Trägeranschluss  ╬S%s, NA: %s", P, Get_Norm_Name(13, 1, 1),
                           Get_NAD_Display_Name());
        Print_OLI_Text(file, "\n");
        Add_OLI_Space_Before(0.3);
    }
    if (CurOb_Application_Number() == 157)
        Print_Oliprops_Remarks(file, record->print_options.preface);
    if (echo_heading_wanted(record)) {
        End_OLI_Para(file);
        OLI_reserveSpaceCM(file, 3.0f);
        // Set absolutely, not raised, so whatever level was current before is lost. The heading is
        // written at 1, and the echo's own headings then follow at 2.
        Gelenkanschl_Heading_Level = 1;
        Write_OLI_Heading_Bookmark(file, 1, OLI_BOOKMARK_PLAIN, "Eingabeprotokoll%s",
                                   m->connection_plate || m->required_thickness_mode ? " ╬S(7K-ORSEL)" : "");
        Gelenkanschl_Heading_Level = 2;
        Add_OLI_Space_Before(0.3);
    }
}

void Print_Gelenkanschl_Echo(GelenkanschlRecord *record, FILE *file)
{
    if (!file || !record)
        return;
    GelenkanschlModel *m = &record->model;
    const OliProps *o = &record->print_options;
    const int level = o->results_mode;
    if (o->input_data) {
        print_connection_line(record, file);
        print_hinge_line(m, file);
        if (m->common_material_flag) {
            Print_OLI_Text(file, "%s╬HStahlsorte\n", P);
            Print_Material_Bands(&m->common_material, file, 6, o->extra_info, "");
        }
        print_common_bolts(m, file, o->extra_info);
        print_geometry(record, file, level, o->extra_info);
        print_verification_options(record, file);
        Print_Gelenklasten(record, file, level);
    }
    if (o->partial_factors)
        print_factors(record, file);
    // Counterpart of the level 2 left by Print_Gelenkanschl_Header, which must have run before;
    // called alone, this would push the level one too low.
    if (echo_heading_wanted(record))
        --Gelenkanschl_Heading_Level;
    Add_OLI_Space_Before(0.3);
}

void Print_Gelenkanschl_Notes(GelenkanschlRecord *record, FILE *file)
{
    if (!file || !record)
        return;
    const Notes n = collect_notes(record);
    if (n.count == 0)
        return;
    // Still leaves the gap but prints no heading, unlike a count of zero, which returns without
    // any output.
    if (n.count < 0) {
        Add_OLI_Space_Before(0.3);
        return;
    }
    Print_OLI_Text(file, "%s╬_Hinweis%s╬r\n", P, n.count > 1 ? "e" : "");
    if (n.two_bolts)
        Print_OLI_Text(file, "%sZur Übertragung des Exzentrizitätsmoments sind mindestens 2 Schrauben erforderlich.\n", P);
    if (n.one_row) {
        Print_OLI_Text(file,
                       "%sBei nur einer Schraubenreihe in Querkraftrichtung wird die Lochleibungstragfähigkeit am "
                       "Nebenträger\n",
                       P);
        Print_OLI_Text(file,
                       "%s  nicht nach EC 3-1-8, 6.3.1(10) begrenzt. Die Verbiegung des Trägerstegs ist "
                       "vernachlässigbar.\n",
                       P);
    }
    const double percent = record->model.slot_bearing_percent;
    // Both comparisons are false for a NaN, and the upper bound keeps the cast to int within
    // range.
    if (n.slotted && percent > 0.1 && percent < 1e6) // a number that is not one states nothing
        Print_OLI_Text(file,
                       "%sBei Langlöchern wird parallel zur Längsachse eine %d%%-ige Lochleibungstragfähigkeit "
                       "zugelassen.\n",
                       P, (int)(percent + 0.1));
    if (n.main_beam)
        Print_OLI_Text(file, "%sDie Tragfähigkeit des Hauptträgers wird nicht nachgewiesen.\n", P);
    if (n.bolt_spacing)
        Print_OLI_Text(file, "%sDie Schraubenabstände werden ╬_nicht╬r überprüft.\n", P);
    if (n.welds)
        Print_OLI_Text(file, "%sDie Schweißnähte werden nicht nachgewiesen.\n", P);
    if (n.welds || n.model_safety)
        Print_OLI_Text(file, "%sDie Sicherheit der Modellbildung (EC 3-1-8, 4.9(6)) wird nicht überprüft.\n", P);
    if (n.nt_weld)
        Print_OLI_Text(file, "%sDer Schweißnahtnachweis für den Anschluss des Nebenträgers wird nicht geführt.\n", P);
    if (n.notch)
        Print_OLI_Text(file, "%sDer Querschnittsnachweis im Bereich der Ausklinkgungen wird nicht geführt %s\n", P,
                       Get_OLI_Alert());
    if (n.four_columns)
        Print_OLI_Text(file,
                       "%s4 vertikale Schraubenreihen am Hauptträger:\nBei Zugbeanspruchung wird der Nachweis der "
                       "Biegetragfähigkeit nur für die inneren 2 Reihen geführt.\n",
                       P);
    if (n.eccs)
        Print_OLI_Text(file, "%sDie Voraussetzungen nach ECCS werden ignoriert.\n", P);
    Add_OLI_Space_Before(0.3);
}
