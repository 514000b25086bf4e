// What the basic components of the component method (EN 1993-1-8 6.1 and
// table 6.1) share: the partial factors of the national-annex set in force,
// the refusal of a partial factor a component divides by, the verdict on a
// computed resistance, the tag of the factors in the input prints, message
// boxes that never appear in refresh mode, and the indent steps of the print
// list. Forces in N, printed in kN.
#pragma once
#include "host/results.h"
#include "material/inputchk.h"
#include "material/matfile.h"

#include <cstdio>

// Indexes of the partial factors in the array of Get_NAD_Partial_Factors
// (gammam.h) that the components hold.
enum {
    COMPONENT_GAMMA_M0 = 0,
    COMPONENT_GAMMA_M2 = 2,
    COMPONENT_GAMMA_M3 = 3,
    COMPONENT_GAMMA_M7 = 7
};

// One partial factor of the steel set of the national annex in force.
[[nodiscard]] double Get_Component_NAD_Gamma(int index);

// Passed when a partial factor the component divides by is usable (finite
// and above 0.001); otherwise failed, after the red line of
// Check_Partial_Factor (gammam.h) with a file and, when interactive (and not
// in refresh mode), the box "Teilsicherheitsbeiwert gamma_<subscript> fehlt
// oder ist <= 0.001".
[[nodiscard]] CheckResult Check_Component_Gamma(FILE *file, int interactive, const char *subscript, double gamma);
// The same line and box into a data check's report (shown by the caller);
// answers as Check_Component_Gamma.
[[nodiscard]] CheckResult Note_Component_Gamma(InputCheckReport *report, const char *subscript, double gamma);

// The verdict on a computed resistance R in N, as a record: what
// Judge_Component_Resistance finds and Print_Component_Resistance prints.
enum ComponentResistanceVerdict {
    COMPONENT_RESISTANCE_OK = 0,      // finite and 0.001 or more: nothing printed
    COMPONENT_RESISTANCE_NEGATIVE,    // below -0.001: "Widerstand < 0", red mark
    COMPONENT_RESISTANCE_ZERO,        // from -0.001 up to below 0.001: "Widerstand = 0", blue mark
    COMPONENT_RESISTANCE_UNDETERMINED // not a finite number: "Widerstand nicht ermittelbar", red mark
};

// Record form of the verdict on a resistance: the verdict alone, nothing
// written; passed exactly for COMPONENT_RESISTANCE_OK.
[[nodiscard]] ComponentResistanceVerdict Judge_Component_Resistance(double R);
[[nodiscard]] inline CheckResult Component_Resistance_Result(ComponentResistanceVerdict v)
{
    return v == COMPONENT_RESISTANCE_OK ? CHECK_PASSED : CHECK_FAILED;
}
// The line of a verdict other than COMPONENT_RESISTANCE_OK (nothing for that
// one, nothing without a file).
void Print_Component_Resistance(FILE *file, ComponentResistanceVerdict v);

// The verdict on a computed resistance R in N in one pass (judged, then
// printed): 0 for a finite R of 0.001 or more (nothing written). Otherwise 1,
// with a file after the line "Widerstand < 0" with the red mark (R below
// -0.001), "Widerstand = 0" with the blue mark (R from -0.001 up to below
// 0.001) or, for a resistance that is not a finite number, "Widerstand nicht
// ermittelbar" with the red mark.
[[nodiscard]] CheckResult Check_Component_Resistance(FILE *file, double R);

// What a component's calculation refused before it computed anything: input
// values that are not finite or below their limit, and partial factors it
// cannot divide by, in the order of their lines. Records of the components
// hold it; Print_Component_Refusals prints the lines the one-pass checks
// (Check_Input_Values with no label, Check_Component_Gamma) print.
#define COMPONENT_MAX_REFUSALS 8
struct ComponentRefusal {
    bool gamma = false;      // a partial factor: value.symbol is its subscript ("M2")
    CheckedInput value = {}; // the value refused (symbols are fixed texts)
};
struct ComponentRefusals {
    int n = 0;
    ComponentRefusal item[COMPONENT_MAX_REFUSALS];
};
// Each refused value of the n into r; failed when one is refused.
[[nodiscard]] CheckResult Refuse_Component_Values(ComponentRefusals *r, const CheckedInput *values, int n);
// The factor into r when it cannot be divided by; failed then.
[[nodiscard]] CheckResult Refuse_Component_Gamma(ComponentRefusals *r, const char *subscript, double gamma);
void Print_Component_Refusals(FILE *file, const ComponentRefusals &r);

// "  (genormt)" for standardised factors (flag 1), "  (benutzerdefiniert)"
// otherwise, and the line break; nothing without a file.
void Print_Component_Gamma_Tag(FILE *file, int standardised);

// The interactive flag the sub-checks of a component receive: never set in
// refresh mode, so that no component shows a box there.
[[nodiscard]] int Get_Component_Interactive(int interactive);

// A message box through PrintMessage, only when interactive and not in
// refresh mode.
void Show_Component_Message(int interactive, const char *format, ...) __attribute__((format(printf, 2, 3)));

struct BoltedJointRecord;
struct FastenerRecord;
struct PartialFactorRecord;
struct PlateRecord;

// The example values of a bolted component: the default bolt and a plate of
// 20 mm of the default material.
void Init_Component_Example_Joint(FastenerRecord *bolt, PlateRecord *plate);

// The check of a component's bolt and of its plate (the plate fields in
// bits, labelled "Anschlussblech: ") as a record: failed when either fails,
// both always checked; the bolt's lines and boxes, then the plate's, for the
// caller to show (Report_Input_Check).
[[nodiscard]] InputCheckReport Calc_Component_Bolt_And_Plate_Check(FastenerRecord *bolt, PlateRecord *plate, int bits);

// A plate of a component's input print under its heading ("Stirnblech"
// prints "Stirnblech:"): the plate fields in bits, their symbols with suffix.
void Print_Component_Plate(const PlateRecord *plate, const char *heading, int bits, FILE *file, int level,
                           const char *suffix);

// The input print of a component's bolt and of its plate (the plate fields
// in bits), each under its heading ("Verbindungsmittel:", "Anschlussblech:").
void Print_Component_Bolt_And_Plate(const FastenerRecord *bolt, const PlateRecord *plate, int bits, FILE *file,
                                    int level);

// A bolted joint built for one calculation of a component: initialised, its
// partial-factor record initialised (all factors 0, not following the
// annex) and referenced by the joint, and the bolt copied into it.
void Init_Component_Joint(BoltedJointRecord *j, PartialFactorRecord *psf, const FastenerRecord *bolt);

// True when the joint's bolt is preloaded and slip-resistant (the flags of the
// fastener record): categories C and E; otherwise categories A and D.
[[nodiscard]] bool Is_Component_Slip_Bolt(const FastenerRecord *bolt);

// The joint's tension category, E (5) for a preloaded slip-resistant bolt,
// otherwise D (4); at level above 1 with a file the line
// "Schraubenkategorie E:" or "Schraubenkategorie D:".
void Set_Component_Tension_Category(BoltedJointRecord *j, FILE *file, int level);

// The copy of a component record: nothing without a destination; the
// destination initialised; with a source every input field, the embedded
// records (plain data) included, and the results cleared.
template <typename Record>
void Copy_Component(const Record *src, Record *dst, void (*init)(Record *), Record *(*clear_results)(Record *))
{
    if (!dst)
        return;
    init(dst);
    if (!src)
        return;
    *dst = *src;
    clear_results(dst);
}

// The frame of a component's reader: the block version (a newer one is
// refused), nothing further for a version of 0 or below, otherwise the
// fields by read_fields (false when a field cannot be read) into a scratch
// copy that is committed only when the block was read whole. Answers IO_OK
// or IO_FAILED.
template <typename Record>
IoResult Read_Component_Block(FILE *f, Record *c, int program_version, bool (*read_fields)(FILE *, int, Record *))
{
    int v = 0;
    if (!f || !c || !Read_Block_Version(f, program_version, &v))
        return IO_FAILED;
    if (v <= 0)
        return IO_OK;
    Record s = *c;
    if (!read_fields(f, v, &s))
        return IO_FAILED;
    *c = s;
    return IO_OK;
}

// Raises (or, negative, lowers) the left indent of the print list.
void Shift_OLI_Indent(double by);
// The same only when there is a print list (file).
void Shift_OLI_Indent_If(FILE *file, double by);
