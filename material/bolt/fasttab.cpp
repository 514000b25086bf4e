// Fastener tables, their accessors and the fastener formulas.
#include "material/bolt/fasttab.h"

#include "host/consts.h"
#include "host/hostnum.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubrosafe.h"
#include "material/gammam.h"
#include "material/bolt/preload.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

// Turns the size, class and material indices of a fastener record into dimensions and strengths
// from fixed tables, and calculates holes, least distances, tension resistance and elongation
// length from the record. Indices are checked once on the way from number to BoltSize or
// BoltClass; after that the typed value indexes its table directly, so rows, names and enumerators
// must keep the same order. Getters that take a plain number return the caller's default when the
// number has no row. The tension resistance is worked out into a FastenerTensionCheck first and
// printed from it afterwards, so the printed text and the returned value share one calculation.
// Forces are in N and lengths in mm; kN appears only in print.
const BoltSizeRow Bolt_Size_Table[BOLT_SIZE_COUNT] = {
    {5, 1, 0.142, 8, 8.63, 1.0, 10, 3.5, 5.6},       {6, 1, 0.201, 10, 10.89, 1.6, 12, 4.0, 6.1},
    {8, 1, 0.366, 13, 14.2, 1.6, 16, 5.3, 7.9},       {10, 1, 0.580, 16, 18.72, 2.0, 20, 6.4, 9.5},
    {12, 1, 0.843, 18, 20.88, 2.5, 24, 7.5, 12.2},    {16, 2, 1.57, 24, 26.17, 3.0, 30, 10.0, 15.9},
    {20, 2, 2.45, 30, 32.95, 3.0, 37, 12.5, 19.0},    {22, 2, 3.03, 34, 35.72, 3.0, 39, 14.0, 20.2},
    {24, 2, 3.53, 36, 39.55, 4.0, 44, 15.0, 22.3},    {27, 3, 4.59, 41, 45.2, 4.0, 50, 17.0, 24.7},
    {30, 3, 5.61, 46, 50.85, 4.0, 56, 18.7, 26.4},    {36, 3, 8.17, 55, 60.74, 5.0, 66, 22.5, 31.5},
};

// Row 0 belongs to M12, so a size number is reduced by that of M12 before it is used here. A new
// size below M12 in the enumeration shifts both numbers alike and leaves this table as it is.
const BoltLargeRow Bolt_Large_Table[BOLT_SIZE_COUNT - (int)BoltSize::M12] = {
    {22, 23.91, 3, 24, 7.5, 10},  {27, 29.56, 4, 30, 10.0, 13}, {32, 35.03, 4, 37, 12.5, 16},
    {36, 39.55, 4, 39, 14.0, 18}, {41, 45.2, 4, 44, 15.0, 20},  {46, 50.85, 5, 50, 17.0, 22},
    {50, 55.37, 5, 56, 18.7, 24}, {60, 66.44, 6, 66, 22.5, 29},
};

// The classes' strengths of EN 1993-1-8 Table 3.1 (carbon steel) and
// EN ISO 3506-1 (stainless steel), with the rules of this system by class.
const BoltClassRow Bolt_Class_Table[BOLT_CLASS_COUNT] = {
    {BoltClass::Bc_4_6, "4.6", 4.6, 240, 400, 22, 0.6, 1.0, 0.0, 0},
    {BoltClass::Bc_4_8, "4.8", 4.8, 320, 400, 22, 0.5, 0.85, 0.0, BOLT_CLASS_GERMAN_REFUSED},
    {BoltClass::Bc_5_6, "5.6", 5.6, 300, 500, 20, 0.6, 1.0, 0.0, 0},
    {BoltClass::Bc_5_8, "5.8", 5.8, 400, 500, 20, 0.5, 0.85, 0.0, BOLT_CLASS_GERMAN_REFUSED},
    {BoltClass::Bc_6_8, "6.8", 6.8, 480, 600, 20, 0.5, 0.85, 0.0, BOLT_CLASS_GERMAN_REFUSED},
    {BoltClass::Bc_8_8, "8.8", 8.8, 640, 800, 12, 0.6, 0.85, 0.0,
     BOLT_CLASS_HIGH_STRENGTH | BOLT_CLASS_PRELOADABLE | BOLT_CLASS_CATEGORY_HIGH},
    {BoltClass::Bc_10_9, "10.9", 10.9, 900, 1000, 9, 0.5, 0.85, 0.0,
     BOLT_CLASS_HIGH_STRENGTH | BOLT_CLASS_PRELOADABLE | BOLT_CLASS_CATEGORY_HIGH},
    {BoltClass::Bc_50, "50", 50, 210, 500, 0.6, 0.5, 1.0, 39.1, BOLT_CLASS_STAINLESS | BOLT_CLASS_CATEGORY_HIGH},
    {BoltClass::Bc_70, "70", 70, 450, 700, 0.4, 0.5, 1.0, 24.1, BOLT_CLASS_STAINLESS | BOLT_CLASS_CATEGORY_HIGH},
    {BoltClass::Bc_80, "80", 80, 600, 800, 0.3, 0.5, 1.0, 20.1,
     BOLT_CLASS_STAINLESS | BOLT_CLASS_PRELOADABLE | BOLT_CLASS_CATEGORY_HIGH},
};

namespace {

// Parallel to Bolt_Size_Table: entry 6, "M20", names the row with d = 20. A size has to be
// inserted at the same place in both.
const char *const Bolt_Size_Names[BOLT_SIZE_COUNT] = {"M5",  "M6",  "M8",  "M10", "M12", "M16",
                                                      "M20", "M22", "M24", "M27", "M30", "M36"};

// No class counts as belonging to no set. A negated answer is therefore also true for a missing
// class, and callers that negate have to rule that case out first.
bool In_Set(std::optional<BoltClass> c, unsigned set)
{
    return c && (Bolt_Class_Row(*c).sets & set) != 0;
}

} // namespace

// The range check for class numbers. A number outside the table, such as a negative one for user
// strengths, becomes an empty optional instead of an enumerator without a row.
std::optional<BoltClass> Bolt_Class_From_Number(int number)
{
    if (number < 0 || number >= BOLT_CLASS_COUNT)
        return std::nullopt;
    return static_cast<BoltClass>(number);
}

int Bolt_Class_Number(BoltClass c)
{
    return static_cast<int>(c);
}

// Indexes by position and does not look at the row's cls field, whereas Bolt_Class_From_Name
// returns that field. Both lead to the same row only while the table stands in enumeration order.
const BoltClassRow &Bolt_Class_Row(BoltClass c)
{
    return Bolt_Class_Table[Bolt_Class_Number(c)];
}

const char *Bolt_Class_Name(BoltClass c)
{
    return Bolt_Class_Row(c).name;
}

// The comparison is exact: "10.9" is found, while a name with a blank or a prefix gives an empty
// optional.
std::optional<BoltClass> Bolt_Class_From_Name(std::string_view name)
{
    for (const BoltClassRow &row : Bolt_Class_Table)
        if (name == row.name)
            return row.cls;
    return std::nullopt;
}

bool Is_Stainless(std::optional<BoltClass> c)
{
    return In_Set(c, BOLT_CLASS_STAINLESS);
}

bool Is_High_Strength(std::optional<BoltClass> c)
{
    return In_Set(c, BOLT_CLASS_HIGH_STRENGTH);
}

bool Is_Preloadable(std::optional<BoltClass> c)
{
    return In_Set(c, BOLT_CLASS_PRELOADABLE);
}

bool Is_Category_High(std::optional<BoltClass> c)
{
    return In_Set(c, BOLT_CLASS_CATEGORY_HIGH);
}

bool Is_German_Refused(std::optional<BoltClass> c)
{
    return In_Set(c, BOLT_CLASS_GERMAN_REFUSED);
}

// The counterpart of Bolt_Class_From_Number for sizes; an empty optional marks a non-standard
// size.
std::optional<BoltSize> Bolt_Size_From_Number(int number)
{
    if (number < 0 || number >= BOLT_SIZE_COUNT)
        return std::nullopt;
    return static_cast<BoltSize>(number);
}

int Bolt_Size_Number(BoltSize s)
{
    return static_cast<int>(s);
}

const BoltSizeRow &Bolt_Size_Row(BoltSize s)
{
    return Bolt_Size_Table[Bolt_Size_Number(s)];
}

const char *Bolt_Size_Name(BoltSize s)
{
    return Bolt_Size_Names[Bolt_Size_Number(s)];
}

std::optional<BoltSize> Bolt_Size_From_Name(std::string_view name)
{
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
        if (name == Bolt_Size_Names[i])
            return static_cast<BoltSize>(i);
    return std::nullopt;
}

// Relies on the sizes ascending in the enumeration. M10 and smaller, and a missing size, have no
// row in the large-width table.
bool Has_Large_Width(std::optional<BoltSize> s)
{
    return s && *s >= BoltSize::M12;
}

std::optional<BoltClass> Bolt_Class_Of(const FastenerRecord *f)
{
    return f ? Bolt_Class_From_Number(f->bolt_class) : std::nullopt;
}

// The class whose rules apply: a derived class takes precedence over the chosen one. With
// bolt_class 5 and derived_class 6 the answer is 10.9; with derived_class -1 it is 8.8. A derived
// number past the end of the table gives no class and does not fall back to bolt_class.
std::optional<BoltClass> Rule_Class_Of(const FastenerRecord *f)
{
    if (!f)
        return std::nullopt;
    return Bolt_Class_From_Number(f->derived_class >= 0 ? f->derived_class : f->bolt_class);
}

std::optional<BoltSize> Bolt_Size_Of(const FastenerRecord *f)
{
    return f ? Bolt_Size_From_Number(f->size) : std::nullopt;
}

// Reads derived_size alone, without the fallback to the chosen index that Rule_Class_Of has.
std::optional<BoltSize> Derived_Size_Of(const FastenerRecord *f)
{
    return f ? Bolt_Size_From_Number(f->derived_size) : std::nullopt;
}

// Writes the index only. Strengths already held in the record, such as fub, keep their values
// until they are set separately. A null record is ignored.
void Set_Bolt_Class(FastenerRecord *f, BoltClass c)
{
    if (f)
        f->bolt_class = Bolt_Class_Number(c);
}

// As with the class, only the index changes; d, As, tk and the other dimensions in the record stay
// as they were.
void Set_Bolt_Size(FastenerRecord *f, BoltSize s)
{
    if (f)
        f->size = Bolt_Size_Number(s);
}

// Indexed by the record's kind. The names are German output text, and a slot holds at most 19
// characters and the terminator.
const char Fastener_Kind_Names[4][20] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};

namespace {

// Rivet materials in slots of 7 characters, pin materials in slots of 22.
const char Rivet_Material_Names[2][7] = {"USt 36", "RSt 38"};
// Each pair is yield strength, then ultimate strength, in N/mm²; the pin table below has the same
// layout.
const double Rivet_Material_Strengths[2][2] = {{205, 330}, {225, 370}};
const char Pin_Material_Names[2][22] = {"Festigkeitsklasse 4.8", "S235J2 + C450"};
const double Pin_Material_Strengths[2][2] = {{340, 420}, {350, 450}};
// Indexed by hole type, so the order has to follow the hole-type constants. Type 0 has the factor
// 1.0 and leaves the slip resistance unreduced.
const double Hole_Slip_Factors[6] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};
// Indexed by friction class 0 to 3, in step with the letters A to D below.
const double Friction_Class_Factors[4] = {0.5, 0.4, 0.3, 0.2};
const char Friction_Class_Names[4][2] = {"A", "B", "C", "D"};

bool Size_Ok(int size)
{
    return Bolt_Size_From_Number(size).has_value();
}

// A dimension of the ordinary or the large-width columns.
double Size_Dimension(int size, double def, int large, double BoltSizeRow::*plain, double BoltLargeRow::*wide)
{
    // Must come before either table is indexed, since size is still an unchecked number here.
    if (!Size_Ok(size))
        return def;
    // Asking for the large width with a size below M12 is not an error: the ordinary column
    // answers. For M16 the width across flats is 27 with large set and 24 without; for M10 it is
    // 16 both ways.
    if (large && Has_Large_Width(Bolt_Size_From_Number(size)))
        return Bolt_Large_Table[size - Bolt_Size_Number(BoltSize::M12)].*wide;
    return Bolt_Size_Table[size].*plain;
}

} // namespace

const char *Get_Fastener_Kind_Name(int kind)
{
    return kind >= 0 && kind < 4 ? Fastener_Kind_Names[kind] : "";
}

const char *Get_Bolt_Class_Name(int cls)
{
    const std::optional<BoltClass> c = Bolt_Class_From_Number(cls);
    return c ? Bolt_Class_Name(*c) : "";
}

const char *Get_Bolt_Size_Name(int size)
{
    const std::optional<BoltSize> s = Bolt_Size_From_Number(size);
    return s ? Bolt_Size_Name(*s) : "";
}

// The text lives in one static buffer that the next call overwrites, so a caller that needs two
// names at once has to copy the first. An unknown index gives an empty text, not null.
const char *Get_Rivet_Material_Name(int index)
{
    static char buf[8];
    buf[0] = '\0';
    if (index == 0 || index == 1)
        std::snprintf(buf, sizeof buf, "%s", Rivet_Material_Names[index]);
    return buf;
}

// Has a buffer of its own, so a pin name and a rivet name can be held together, but two pin names
// cannot.
const char *Get_Pin_Material_Name(int index)
{
    static char buf[24];
    buf[0] = '\0';
    if (index == 0 || index == 1)
        std::snprintf(buf, sizeof buf, "%s", Pin_Material_Names[index]);
    return buf;
}

// The default lets a caller pass the user's own strength and get it back when the class number has
// no row.
double Get_Bolt_Class_Fyb(int cls, double def)
{
    const std::optional<BoltClass> c = Bolt_Class_From_Number(cls);
    return c ? Bolt_Class_Row(*c).fyb : def;
}

double Get_Bolt_Class_Fub(int cls, double def)
{
    const std::optional<BoltClass> c = Bolt_Class_From_Number(cls);
    return c ? Bolt_Class_Row(*c).fub : def;
}

double Get_Bolt_Class_Value(int cls, double def)
{
    const std::optional<BoltClass> c = Bolt_Class_From_Number(cls);
    return c ? Bolt_Class_Row(*c).value : def;
}

double Get_Rivet_Material_Fyr(int index, double def)
{
    return index == 0 || index == 1 ? Rivet_Material_Strengths[index][0] : def;
}

double Get_Rivet_Material_Fur(int index, double def)
{
    return index == 0 || index == 1 ? Rivet_Material_Strengths[index][1] : def;
}

double Get_Pin_Material_Fyp(int index, double def)
{
    return index == 0 || index == 1 ? Pin_Material_Strengths[index][0] : def;
}

double Get_Pin_Material_Fup(int index, double def)
{
    return index == 0 || index == 1 ? Pin_Material_Strengths[index][1] : def;
}

// Carbon steel classes store the elongation directly in percent. Stainless classes store it as a
// multiple of d, which becomes a percentage only over a length L: class 70 with d = 20 and L = 100
// gives 0.4 * 20 / 100 * 100 = 8.
double Get_Bolt_Class_Elongation(int cls, double d, double L, double def)
{
    const std::optional<BoltClass> c = Bolt_Class_From_Number(cls);
    // Needed before the test below, because Is_Stainless also answers false for a missing class
    // and the row would then be read from an empty optional.
    if (!c)
        return def;
    if (!Is_Stainless(c))
        return Bolt_Class_Row(*c).elongation;
    // A zero, negative or tiny L would make the quotient meaningless, so the default is returned.
    return L > 0.001 ? Bolt_Class_Row(*c).elongation * d / L * 100.0 : def;
}

// A fitted bolt fills its hole. Together with the 1 mm thicker shank of Get_Bolt_Shank_Diameter, a
// fitted M20 needs a 21 mm hole, an ordinary one 20 + 2 = 22 mm.
double Get_Bolt_Clearance(int size, double def, int fitted)
{
    if (!Size_Ok(size))
        return def;
    return fitted ? 0.0 : Bolt_Size_Table[size].dd;
}

double Get_Bolt_Shank_Diameter(int size, double def, int fitted)
{
    if (!Size_Ok(size))
        return def;
    return Bolt_Size_Table[size].d + (fitted ? 1.0 : 0.0);
}

// The gross area of the shank, including the extra millimetre of a fitted bolt; the threaded part
// has its smaller area in Get_Bolt_Stress_Area.
double Get_Bolt_Shank_Area(int size, double def, int fitted)
{
    if (!Size_Ok(size))
        return def;
    // The 0.0 is never returned here, since the size has already been checked.
    double d = Get_Bolt_Shank_Diameter(size, 0.0, fitted);
    return PI_4_BOLT * d * d;
}

double Get_Bolt_Stress_Area(int size, double def)
{
    // The table holds cm², the record and the formulas use mm²: M20 gives 2.45 * 100 = 245.
    return Size_Ok(size) ? Bolt_Size_Table[size].As_cm2 * 100.0 : def;
}

double Get_Bolt_Width_Across_Flats(int size, double def, int large)
{
    return Size_Dimension(size, def, large, &BoltSizeRow::s, &BoltLargeRow::s);
}

double Get_Bolt_Width_Across_Corners(int size, double def, int large)
{
    return Size_Dimension(size, def, large, &BoltSizeRow::e, &BoltLargeRow::e);
}

double Get_Washer_Thickness(int size, double def, int large)
{
    return Size_Dimension(size, def, large, &BoltSizeRow::tp, &BoltLargeRow::tp);
}

double Get_Washer_Diameter(int size, double def, int large)
{
    return Size_Dimension(size, def, large, &BoltSizeRow::dp, &BoltLargeRow::dp);
}

double Get_Bolt_Head_Height(int size, double def, int large)
{
    return Size_Dimension(size, def, large, &BoltSizeRow::tk, &BoltLargeRow::tk);
}

double Get_Nut_Height(int size, double def, int large)
{
    return Size_Dimension(size, def, large, &BoltSizeRow::tm, &BoltLargeRow::tm);
}

double Get_Hole_Slip_Factor(int hole_type, double def)
{
    return hole_type >= 0 && hole_type < 6 ? Hole_Slip_Factors[hole_type] : def;
}

double Get_Friction_Class_Factor(int friction_class, double def)
{
    return friction_class >= 0 && friction_class < 4 ? Friction_Class_Factors[friction_class] : def;
}

const char *Get_Friction_Class_Name(int friction_class)
{
    return friction_class >= 0 && friction_class < 4 ? Friction_Class_Names[friction_class] : "";
}

// For an oversize hole hole_extra replaces the normal clearance and is not added to it. Slotted
// holes keep dd, so the diameter derived from this is their width, not their length.
double Calc_Fastener_Hole_Clearance(const FastenerRecord *f)
{
    if (!f)
        return 0.0;
    return f->hole_type == HOLE_OVERSIZE ? f->hole_extra : f->dd;
}

double Calc_Fastener_Hole_Diameter(const FastenerRecord *f)
{
    if (!f)
        return 0.0;
    // A rivet is described by its hole diameter d0, so neither d nor a clearance enters.
    if (f->kind == FASTENER_RIVET)
        return f->d0;
    return f->d + Calc_Fastener_Hole_Clearance(f);
}

double Calc_Min_Edge_Distance_E1(const FastenerRecord *f)
{
    if (!f)
        return 0.0;
    // The comparison depends on the slotted types being numbered from HOLE_SHORT_SLOT_PERP
    // upwards. A 22 mm hole needs 1.5 * 22 = 33 mm when slotted and 1.2 * 22 = 26.4 mm when round.
    return (f->hole_type >= HOLE_SHORT_SLOT_PERP ? 1.5 : 1.2) * Calc_Fastener_Hole_Diameter(f);
}

double Calc_Min_Edge_Distance_E2(const FastenerRecord *f)
{
    return Calc_Min_Edge_Distance_E1(f);
}

// Uses 1.2 whatever the hole type, unlike Calc_Min_Edge_Distance_E1. A null record gives 0 because
// its hole diameter is 0; the two spacings below rely on the same.
double Calc_Min_Edge_Distance(const FastenerRecord *f)
{
    return 1.2 * Calc_Fastener_Hole_Diameter(f);
}

double Calc_Min_Spacing_P1(const FastenerRecord *f)
{
    return 2.2 * Calc_Fastener_Hole_Diameter(f);
}

double Calc_Min_Spacing_P2(const FastenerRecord *f)
{
    return 2.4 * Calc_Fastener_Hole_Diameter(f);
}

// All three conditions have to hold, and the kind must be exactly FASTENER_BOLT: an injection bolt
// is not capped even when preloaded and slip-resistant.
int Is_Preload_Capped_Bolt(const FastenerRecord *f)
{
    return f && f->kind == FASTENER_BOLT && f->preloaded && f->slip_resistant ? 1 : 0;
}

// Judges the input first, then calculates the resistance F from the material, and finally limits
// it by the preload where Is_Preload_Capped_Bolt says so. It prints nothing; what the printer
// needs is stored in the answer.
FastenerTensionCheck Calc_Fastener_Tension_Check(const FastenerRecord *f, int rupture, double gamma_M2, double gamma_M7,
                                                 double total_multiplier)
{
    FastenerTensionCheck k;
    if (!f)
        return k;
    const bool rivet = f->kind == FASTENER_RIVET, capped_bolt = Is_Preload_Capped_Bolt(f) != 0;
    // For a rivet the diameter d0 is what gets tested below, since the area A0 is derived from it.
    const double strength = rivet ? f->mat.fu : f->fub, area = rivet ? f->d0 : f->As;
    // gamma_M7 and the given preload are tested only when the cap will use them, so an unusable
    // value there does not refuse a rivet or an ordinary bolt.
    if (!Is_Usable_Partial_Factor(gamma_M2) || (capped_bolt && !Is_Usable_Partial_Factor(gamma_M7)) ||
        !Is_Judgeable(strength, 0.0) || !Is_Judgeable(area, 0.0) ||
        (capped_bolt && !Is_Judgeable(f->given_preload, 0.0)))
        return k;
    // Reached only with usable input; the earlier returns hand back the answer as it was
    // constructed.
    k.refused = false;
    k.rivet = rivet;
    k.rupture = rupture != 0;
    k.countersunk = f->countersunk != 0;
    // With gamma_M2 equal to 1 the result is a characteristic value, and the printer drops the
    // divisor and writes Rk instead of Rd.
    k.unit = std::fabs(gamma_M2 - 1.0) < 0.001;
    k.fu = strength;
    k.As = f->As;
    k.total_multiplier = total_multiplier;
    k.A0 = PI_4_BOLT * f->d0 * f->d0;
    if (rivet) {
        k.F = 0.6 * f->mat.fu * k.A0 / gamma_M2;
    } else {
        // Rupture takes precedence over countersinking. An M20 of class 10.9 with gamma_M2 = 1.25
        // gives 0.9 * 1000 * 245 / 1.25 = 176400 N, for rupture 196000 N.
        k.k2 = rupture ? 1.0 : (f->countersunk ? 0.63 : 0.9);
        k.F = k.k2 * f->fub * f->As / gamma_M2;
    }
    // Deliberate: a preloaded slip-resistant bolt never counts for more in
    // tension than its design preload F_p,C / gamma_M7.
    k.given = f->given_preload > 0.01;
    k.given_preload = f->given_preload;
    // A given preload of 160000 N with gamma_M7 = 1.1 caps at 145455 N, below the 176400 N above,
    // so the cap governs. Without a given preload the design value comes from strength and stress
    // area.
    if (capped_bolt)
        k.cap = k.given ? f->given_preload / gamma_M7 : Calc_Bolt_Preload_Design(f->fub, f->As, gamma_M7, nullptr, 0);
    // The small margins keep an unset cap, or one that merely equals F, from being reported as
    // governing.
    k.capped = k.cap > 0.001 && k.cap < k.F - 0.001;
    k.result = k.capped ? k.cap : k.F;
    return k;
}

// Works from the check alone and recalculates no resistance. Level 0 prints the value, level 1 the
// formula as well, higher levels also the strengths.
void Print_Fastener_Tension(FILE *file, int level, const FastenerTensionCheck &k)
{
    if (!file)
        return;
    if (k.refused) {
        Print_OLI_Text(file, "F╬\\t,Rd╬r = 0.00 kN");
        return;
    }
    const char *dot = OLI_Mult_Dot;
    // Comes before the level is looked at, so the preload is shown as the source of the value even
    // at level 0.
    if (k.capped) {
        Print_OLI_Text(file, "F╬\\t,Rd╬r = ");
        if (k.given)
            Print_OLI_Text(file, "F╬\\p,Cd╬r = %.1lf / └╬\\M7╬r = %.1lf kN", k.given_preload * 0.001, k.cap * 0.001);
        else
            Print_Bolt_Preload_Design(file, level, k.cap, k.fu, k.As);
        return;
    }
    // F in kN as a total that uses it prints it (rounded down), or at 2 decimals
    const double m = k.total_multiplier;
    const int d = m > 0.0 ? Get_Total_Factor_Decimals(m, k.F * 0.001) : 2;
    // The rounding affects the print only; the result in the check keeps its full precision.
    // Without a multiplier 176400 N prints as 176.40 kN.
    const double kN = m > 0.0 ? Round_Down_To_Decimals(k.F * 0.001, d) : k.F * 0.001;
    Print_OLI_Text(file, k.unit ? "F╬\\t,Rk╬r = " : "F╬\\t,Rd╬r = ");
    if (level <= 0) {
        Print_OLI_Text(file, "%.*lf kN", d, kN);
        return;
    }
    if (k.rivet) {
        // Both variants of a format must take the same arguments in the same order, here two dots,
        // the decimals and the value. The rupture format has one dot only.
        Print_OLI_Text(file,
                       k.unit ? "0.6%sf╬\\ur╬r%sA╬\\0╬r = %.*lf kN" : "(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.*lf kN",
                       dot, dot, d, kN);
        if (level > 1)
            Print_OLI_Text(file, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²", k.fu, k.A0);
    } else if (k.rupture) {
        Print_OLI_Text(file, k.unit ? "f╬\\ub╬r%sA╬\\s╬r = %.*lf kN" : "(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.*lf kN", dot,
                       d, kN);
        if (level > 1)
            Print_OLI_Text(file, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²", k.fu);
    } else {
        Print_OLI_Text(file,
                       k.unit ? "k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.*lf kN"
                              : "(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.*lf kN",
                       dot, dot, d, kN);
        Print_OLI_Text(file, ",  k╬\\2╬r = %.2lf", k.k2);
        if (level > 1) {
            if (k.countersunk)
                Print_OLI_Text(file, " (Senkschraube)");
            Print_OLI_Text(file, ",  f╬\\ub╬r = %.1lf N/mm²", k.fu);
        }
    }
}

// The result is in N, while the text is in kN. A null record returns before anything is printed,
// whereas refused input still prints its line.
double Calc_Fastener_Tension_Resistance(const FastenerRecord *f, int rupture, double gamma_M2, double gamma_M7,
                                        FILE *file, int level, double total_multiplier)
{
    if (!f)
        return 0.0;
    const FastenerTensionCheck check = Calc_Fastener_Tension_Check(f, rupture, gamma_M2, gamma_M7, total_multiplier);
    Print_Fastener_Tension(file, level, check);
    return check.result;
}

double Calc_Bolt_Elongation_Length(const FastenerRecord *f, double t_ges, FILE *file, int level)
{
    if (!f)
        return 0.0;
    // A standard size takes the table's thickness even if the record holds another; f->tp counts
    // only for a non-standard size.
    const double tp = Get_Washer_Thickness(f->size, f->tp, f->large_width);
    const bool both = f->washers == 2;
    double Lb;
    if (!f->countersunk) {
        // Half the head and half the nut are added to the clamped length. An M20 with t_ges = 30,
        // two 3 mm washers, tk = 12.5 and tm = 19 gives 30 + 6 + 15.75 = 51.75 mm; with one washer
        // it is 48.75 mm.
        Lb = t_ges + (both ? 2.0 : 1.0) * tp + (f->tk + f->tm) / 2.0;
        if (file && level >= 1) {
            if (level > 1)
                Print_OLI_Text(file, "%sDehnlänge einer Schraube ", OLI_Line_Prefix);
            // the washer is t_s: t_p is the plate's thickness in the same lines
            Print_OLI_Text(file, "L╬\\b╬r = t╬\\ges╬r + %s%st╬\\s╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm", both ? "2" : "",
                           both ? OLI_Mult_Dot : "", Lb);
            Print_OLI_Text(file, ",  t╬\\ges╬r = %.1lf mm,  t╬\\s╬r = %.1lf mm (Unterlegscheibe)", t_ges, tp);
            if (level > 1)
                Print_OLI_Text(file, "\n");
        }
        return Lb;
    }
    // These are true for a side that is not sunk. A sunk side lies within the plates and adds
    // nothing, so with both sides sunk the length is just t_ges.
    const bool head = f->tks < 0.001, nut = f->tms < 0.001;
    Lb = t_ges;
    if (head)
        Lb += f->tk / 2.0 + (both ? tp : 0.0);
    // The nut side has a washer whatever the washer count; a second one belongs under the head.
    // With only the head sunk, the M20 above gives 30 + 3 + 9.5 = 42.5 mm.
    if (nut)
        Lb += tp + f->tm / 2.0;
    if (file && level >= 1) {
        if (level > 1)
            Print_OLI_Text(file, "%sDehnlänge einer Senkschraube ", OLI_Line_Prefix);
        Print_OLI_Text(file, "L╬\\b╬r = t╬\\ges╬r");
        if (head)
            Print_OLI_Text(file, both ? " + t╬\\k╬r/2 + t╬\\s╬r" : " + t╬\\k╬r/2");
        if (nut)
            Print_OLI_Text(file, " + t╬\\s╬r + t╬\\m╬r/2");
        Print_OLI_Text(file, " = %.1lf mm", Lb);
        Print_OLI_Text(file, ",  t╬\\ges╬r = %.1lf mm", t_ges);
        // The washer thickness is explained only if it occurs in the sum printed before, so this
        // condition has to follow the two additions above.
        if ((head && both) || nut)
            Print_OLI_Text(file, ",  t╬\\s╬r = %.1lf mm (Unterlegscheibe)", tp);
        if (level > 1)
            Print_OLI_Text(file, "\n");
    }
    return Lb;
}
