// Section definition and section request.
#include "kvixextr/seccheck/secdef.h"

#include "kvixextr/profil/profil.h"
#include "kvixextr/profil/profilkat.h"
#include "kvixextr/qimport/qimport.h"
#include "kvixextr/qimport/qimprun.h"
#include "kvixextr/qimport/qimpsolv.h"
#include "kvixextr/qimport/qimpstore.h"

#include <cctype>
#include <cmath>
#include <cstring>

// Keeps a section definition, which is a rolled profile by name, a shape with own dimensions at
// start and end, or a reference to an imported section, and turns it into a request for the
// section check. Sizes pass through SectionShapeValues: build_shapes reads them from the
// dimensions or the profile library, and Set_Section_Definition_Shape writes them back in the
// layout of the type, which is how a type change carries them over. Uses of imported sections are
// counted, so copying, reading and replacing have to keep the count right. A record must be
// initialised before a function replaces its content, as that drops the old reference.
#define N SECTION_DEFINITION_DIMS

// Unsigned, because fgetc gives bytes as 0 to 255; where plain char is signed, 174 would turn
// negative and the comparison in read_quoted_name would fail.
static const unsigned char QUOTE_OPEN = 174;
static const unsigned char QUOTE_CLOSE = 175;
static const int NAME_MAX_LENGTH = SECTION_DEFINITION_NAME_SIZE - 1;

static void copy_name(char *dst, const char *src)
{
    std::strncpy(dst, src, NAME_MAX_LENGTH);
    dst[NAME_MAX_LENGTH] = '\0';
}

// Overwrites imported without counting its use down, so a record in use needs drop_reference
// first. Both dimension sets are 0 until a refresh or a shape fills them.
static void set_defaults(SectionDefinition *def)
{
    std::memset(def, 0, sizeof *def);
    def->type = 0;
    def->grade_id = 5;
    def->aux_code = 110;
    def->series = 5;
    def->entry = 32;
    def->record_number = SECTION_DEFAULT_RECORD;
    def->option_word = 7319;
    def->params[0] = 180.0;
    def->params[1] = 1.0;
    copy_name(def->name, "IPE300");
    def->imported = nullptr;
}

// Clearing the pointer keeps a second drop from counting the same use down twice.
static void drop_reference(SectionDefinition *def)
{
    Add_Qimport_Section_Ref(def->imported, -1);
    def->imported = nullptr;
}

// Linear in each dimension, thicknesses included, and x is not limited to 0..1. Heights 200 and
// 400 at x = 0.25 give 250.
static void interpolate(const double *start, const double *end, double x, double *out)
{
    for (int i = 0; i < N; ++i)
        out[i] = (1.0 - x) * start[i] + x * end[i];
}

// Together with is_rolled this splits definitions into own dimensions, rolled profiles and
// imported sections; for the last both answer 0.
static int has_dimensions(const SectionDefinition *def)
{
    return def->user_dims && def->type != SECTION_TYPE_IMPORTED;
}

static int is_rolled(const SectionDefinition *def)
{
    return !def->user_dims && def->type != SECTION_TYPE_IMPORTED;
}

// Used where there are no sizes to read: an imported section, a type outside the table or a
// profile the library does not give. The values are above 0, so a type change from here still has
// a shape to start from.
static SectionShapeValues default_shape(void)
{
    return SectionShapeValues{20.0, 10.0, 1.0, 1.0, 10.0, 10.0, 2.0, 2.0, 1.0, 1.0};
}

// The shape of the dimensions of a type 0..14.
static SectionShapeValues dims_to_shape(int type, const double *d)
{
    // Members for which a type has no dimension are derived from others, so that a change to
    // another type finds them filled: in type 0 a width of 100 gives b_2 = 40 and e_1 = e_2 = 20.
    switch (type) {
    case 7:
        return {d[3], d[2], d[1], d[0], d[2], 2.0 * d[4], d[4], d[4], d[0], d[0]};
    case 8:
    case 13:
        return {d[0], d[1], d[3], d[4], d[1], d[2], d[6], d[7], d[4], d[5]};
    case 14:
        return {d[0], d[1], d[3], d[4], d[1], d[2], 0.5 * d[3], 0.5 * d[3], d[4], d[4]};
    case 9:
        return {d[0], d[1], d[2], d[3], d[1], 2.0 * d[6], d[5], d[6], d[3], d[4]};
    case 10:
        return {d[0], d[0], d[1], d[1], d[0], 0.4 * d[0], 0.2 * d[0], 0.2 * d[0], d[1], d[1]};
    case 11:
        return {10.0 * d[0], 10.0 * d[0], d[0], d[0], 10.0 * d[0], 4.0 * d[0], 2.0 * d[0], 2.0 * d[0], d[0], d[0]};
    case 12:
        return {d[0], d[1], d[6], d[5], d[1], d[2], 0.2 * d[1], 0.2 * d[1], d[5], d[4]};
    default: // 0..6
        return {d[0], d[1], d[6], d[5], d[1], 0.4 * d[1], 0.2 * d[1], 0.2 * d[1], d[5], d[5]};
    }
}

// d0, d1, d5, d6 from height, width, flange and web thickness.
static void write_main_dims(const SectionShapeValues &s, double *d)
{
    d[0] = s.h;
    d[1] = s.b;
    d[5] = s.t_f;
    d[6] = s.t_w;
}

// The dimensions of a type from a shape; only the type's dimensions are written.
static void shape_to_dims(int type, const SectionShapeValues &s, double *d)
{
    // The reverse of dims_to_shape for what the type stores; derived members are dropped. Entries
    // not assigned keep their old numbers, such as d[3] in type 12.
    switch (type) {
    case 7:
        d[0] = s.t_f, d[1] = s.t_w, d[2] = s.b, d[3] = s.h, d[4] = s.e_1;
        break;
    case 8:
    case 13:
        d[0] = s.h, d[1] = s.b_1, d[2] = s.b_2, d[3] = s.t_w, d[4] = s.t_1, d[5] = s.t_2, d[6] = s.e_1, d[7] = s.e_2;
        break;
    case 14:
        d[0] = s.h, d[1] = s.b_1, d[2] = s.b_2, d[3] = s.t_w, d[4] = s.t_1;
        break;
    case 9:
        d[0] = s.h, d[1] = s.b_1, d[2] = s.t_w, d[3] = s.t_1, d[4] = s.t_2, d[5] = s.e_1, d[6] = s.e_2;
        break;
    case 10:
        d[0] = s.h, d[1] = s.t_w;
        break;
    case 11:
        d[0] = s.t_w;
        break;
    case 12:
        d[0] = s.h, d[1] = s.b_1, d[2] = s.b_2, d[4] = s.t_2, d[5] = s.t_1, d[6] = s.t_w;
        break;
    default: // 0..6 and types outside the table
        write_main_dims(s, d);
        break;
    }
}

// The shape of a rolled profile from the library's first four values.
static SectionShapeValues rolled_shape(const SectionDefinition *def)
{
    float p[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
    if (Get_Profil_Values(def->name, p, code) <= 0)
        return default_shape();
    SectionShapeValues s;
    s.h = p[0];
    s.b = p[1];
    s.t_w = p[2];
    s.t_f = p[3];
    int first = std::toupper((unsigned char)def->name[0]);
    if (first == 'Z')
        s.b = (p[1] + p[2]) / 2.0;
    // For these names the first two values are height and web: 100 and 10 give h = 100 and t_w =
    // 10, or h = 10 and t_w = 100 when turned. The width is the third value either way.
    if (first == 'F') {
        s.b = p[2];
        s.t_w = p[1];
        if (def->turned) {
            s.h = p[1];
            s.t_w = p[0];
        }
        s.b_1 = s.b_2 = p[2];
    } else {
        s.b_1 = s.b_2 = s.b;
    }
    // Has to follow the branches above, which may replace t_w.
    s.e_1 = s.e_2 = 2.0 * s.t_w;
    s.t_1 = s.t_2 = s.t_f;
    return s;
}

// The start and end shapes as the refresh and the type change build them.
static void build_shapes(const SectionDefinition *def, SectionShapeValues *start, SectionShapeValues *end)
{
    // A type outside the table has no known layout, so its dimensions are not read.
    int dims = has_dimensions(def) && def->type >= 0 && def->type < SECTION_TYPE_COUNT;
    if (dims)
        *start = dims_to_shape(def->type, def->start);
    else if (is_rolled(def))
        *start = rolled_shape(def);
    else
        *start = default_shape();
    if (dims && def->haunch)
        *end = dims_to_shape(def->type, def->end);
    else
        *end = *start;
}

int Init_Section_Definition(SectionDefinition *def)
{
    if (!def)
        return 0;
    set_defaults(def);
    return 1;
}

// name must not point into def, because the defaults replace def->name before it is copied.
// Without a name the default profile stays and its sizes are not looked up.
int Set_Section_Definition_Profile(SectionDefinition *def, int grade_id, int aux_code, const char *name)
{
    if (!def)
        return 0;
    drop_reference(def);
    set_defaults(def);
    def->grade_id = grade_id;
    def->aux_code = aux_code;
    if (name) {
        copy_name(def->name, name);
        Refresh_Section_Definition(def);
    }
    return 1;
}

int Set_Section_Definition_User(SectionDefinition *def, int grade_id, int aux_code, int type, int haunch,
                                const SectionShapeValues *start, const SectionShapeValues *end)
{
    if (!def)
        return 0;
    drop_reference(def);
    set_defaults(def);
    def->type = type;
    def->user_dims = 1;
    def->grade_id = grade_id;
    def->aux_code = aux_code;
    def->haunch = haunch ? 1 : 0;
    // Comes after type, user_dims and haunch, which decide the layout and whether the end gets its
    // own values. If either shape is missing, the dimensions stay 0.
    if (start && end)
        Set_Section_Definition_Shape(def, start, end);
    return 1;
}

int Set_Section_Definition_Imported(SectionDefinition *def, int grade_id, int aux_code, QimportSection *section)
{
    if (!def)
        return 0;
    drop_reference(def);
    set_defaults(def);
    def->type = SECTION_TYPE_IMPORTED;
    def->grade_id = grade_id;
    def->aux_code = aux_code;
    def->imported = Add_Qimport_Section_Ref(section, 1);
    return 1;
}

int Copy_Section_Definition(SectionDefinition *dst, const SectionDefinition *src)
{
    if (!dst || !src)
        return 0;
    // Copying onto itself would clear the reference before it is copied.
    if (dst == src)
        return 1;
    drop_reference(dst);
    *dst = *src;
    Add_Qimport_Section_Ref(dst->imported, 1);
    return 1;
}

// Gives the uniform section at x: start and end both become the interpolated dimensions, while the
// haunch flag stays as it was.
int Copy_Section_Definition_At(SectionDefinition *dst, const SectionDefinition *src, double x)
{
    if (!dst || !src)
        return 0;
    SectionDefinition copy = *src;
    if (copy.haunch) {
        interpolate(src->start, src->end, x, copy.start);
        std::memcpy(copy.end, copy.start, sizeof copy.end);
    } else {
        std::memcpy(copy.end, copy.start, sizeof copy.end);
    }
    // Counted before dst drops its own use, so the count does not pass through 0 when both hold
    // the same section. Working on a local copy also allows dst to be src.
    Add_Qimport_Section_Ref(copy.imported, 1);
    drop_reference(dst);
    *dst = copy;
    return 1;
}

// The returned pointer no longer counts as a use by def; a caller that keeps it has to count its
// own.
QimportSection *Release_Section_Definition(SectionDefinition *def)
{
    if (!def)
        return nullptr;
    QimportSection *section = def->imported;
    drop_reference(def);
    return section;
}

// Makes the piece from a to b the new whole: heights 200 and 400 cut at 0.25 and 0.75 become 250
// and 350.
int Cut_Section_Definition(SectionDefinition *def, double a, double b)
{
    if (!def)
        return 0;
    if (!def->haunch)
        return 1;
    // An end that is not cut keeps its exact numbers, so repeated cuts do not let it drift.
    int from_start = std::fabs(a) <= 1e-6;
    int to_end = std::fabs(b - 1.0) <= 1e-6;
    if (from_start && to_end)
        return 1;
    // Both ends are worked out before either is stored, as each needs the old start and end.
    double start[N], end[N];
    interpolate(def->start, def->end, a, start);
    interpolate(def->start, def->end, b, end);
    if (!from_start)
        std::memcpy(def->start, start, sizeof start);
    if (!to_end)
        std::memcpy(def->end, end, sizeof end);
    return 1;
}

int Refresh_Section_Definition(SectionDefinition *def)
{
    if (!def)
        return 0;
    float values[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
    // Looked up by name for own dimensions and imported sections too. Whatever the library returns
    // is stored, also when it finds nothing.
    def->record_number = Get_Profil_Values(def->name, values, code);
    SectionShapeValues start, end;
    build_shapes(def, &start, &end);
    Set_Section_Definition_Shape(def, &start, &end);
    return 1;
}

int Refresh_Section_Definition_Profile(SectionDefinition *def)
{
    if (!def)
        return 0;
    if (!is_rolled(def))
        return 1;
    return Refresh_Section_Definition(def);
}

int Get_Section_Definition_Shape(const SectionDefinition *def, SectionShapeValues *start, SectionShapeValues *end)
{
    if (!def || !start || !end)
        return 0;
    build_shapes(def, start, end);
    return 1;
}

int Set_Section_Definition_Shape(SectionDefinition *def, const SectionShapeValues *start, const SectionShapeValues *end)
{
    if (!def || !start || !end)
        return 0;
    if (has_dimensions(def)) {
        shape_to_dims(def->type, *start, def->start);
        // Type 6 has no haunch. It ends, like the other uniform cases, in the copy below that
        // makes end equal to start.
        if (def->haunch && def->type != 6) {
            shape_to_dims(def->type, *end, def->end);
            return 1;
        }
    } else {
        write_main_dims(*start, def->start);
    }
    std::memcpy(def->end, def->start, sizeof def->end);
    return 1;
}

// Catalogue series of a rolled profile that becomes a shape type 0..5.
static int series_for_type(int type, int series)
{
    // Keeps the current series if it fits the type, otherwise takes the default of the type: type
    // 0 keeps 4 but turns 8 into 5.
    switch (type) {
    case 0:
        return (series == 3 || series == 4 || series == 5 || series == 7 || series == 9 || series == 12) ? series : 5;
    case 1:
        return 8;
    case 2:
        return series == 11 ? 11 : 2;
    case 3:
        return (series == 10 || series == 1) ? series : 10;
    case 4:
        return 6;
    default:
        return 13;
    }
}

static int clamp_int(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int Change_Section_Definition_Type(int new_type, SectionDefinition *def)
{
    if (!def)
        return 0;
    SectionShapeValues start, end;
    // Read before anything changes, because the old type tells how to read the old dimensions.
    build_shapes(def, &start, &end);
    if (new_type == SECTION_TYPE_IMPORTED) {
        def->type = SECTION_TYPE_IMPORTED;
        write_main_dims(start, def->start);
        std::memcpy(def->end, def->start, sizeof def->end);
        return 1;
    }
    if (!def->user_dims) {
        if (new_type >= 0 && new_type <= 5) {
            int series = series_for_type(new_type, def->series);
            int renamed = 0;
            // A database entry has no position in a series, so its name stays and no new one is
            // looked up.
            if (def->entry != SECTION_DATABASE_ENTRY) {
                int count = Get_Profile_Series_Count(series);
                // Keeps the position where the new series is long enough: 32 in a series of 20
                // becomes 19, and an empty series gives 0.
                def->entry = clamp_int(def->entry, 0, count > 0 ? count - 1 : 0);
                const char *name = Get_Profile_Series_Name(series, def->entry);
                if (name) {
                    copy_name(def->name, name);
                    renamed = 1;
                }
            }
            def->series = series;
            def->haunch = 0;
            def->type = new_type;
            // Keeps the old sizes in case there is no new name; after a rename the refresh
            // replaces them. type must be set by then, since the refresh reads it.
            write_main_dims(start, def->start);
            std::memcpy(def->end, def->start, sizeof def->end);
            if (renamed)
                Refresh_Section_Definition(def);
            return 1;
        }
        if (new_type == 6) {
            int renamed = 0;
            if (def->entry == SECTION_DATABASE_ENTRY) {
                def->series = SECTION_SERIES_DATABASE_TUBE;
                def->haunch = 0;
            } else {
                char tube[16];
                // The name comes from two positions, diameter and wall; they are limited for this
                // lookup only, not in the record.
                Find_Tube_Profile_Name(clamp_int(def->entry, 0, TUBE_DIAMETER_COUNT - 1),
                                       clamp_int(def->wall_entry, 0, TUBE_THICKNESS_COUNT - 1), tube);
                copy_name(def->name, tube);
                renamed = 1;
            }
            def->type = 6;
            write_main_dims(start, def->start);
            std::memcpy(def->end, def->start, sizeof def->end);
            if (renamed)
                Refresh_Section_Definition(def);
            return 1;
        }
        // A flat bar from the database stays a rolled profile; one from a series goes on below and
        // gets own dimensions.
        if (new_type == 10 && def->entry == SECTION_DATABASE_ENTRY) {
            def->series = SECTION_SERIES_DATABASE_FLAT;
            def->haunch = 0;
            def->type = 10;
            write_main_dims(start, def->start);
            std::memcpy(def->end, def->start, sizeof def->end);
            return 1;
        }
        def->user_dims = 1;
    }
    if (new_type == 6)
        def->haunch = 0;
    def->type = new_type;
    // Writes the old shape in the layout of the new type. Type 0 with own dimensions of height
    // 300, width 150, flange 10 and web 7 becomes 300, 150, 60, 7, 10, 10, 30, 30 in type 8.
    Set_Section_Definition_Shape(def, &start, &end);
    return 1;
}

// Request kind of a shape type, -1 outside the table.
static int kind_of_type(int type)
{
    static const int kinds[SECTION_TYPE_COUNT] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16};
    return (type >= 0 && type < SECTION_TYPE_COUNT) ? kinds[type] : -1;
}

static void fill_dimension_block(int type, const double *d, SectionCheckDimensions *dims)
{
    float *k = dims->k;
    auto f = [](double v) { return static_cast<float>(v); };
    // Writes only the entries of the type; the caller has to clear the block if the others matter.
    switch (type) {
    case 6:
        k[0] = f(d[0]), k[2] = f(d[5]);
        break;
    // Types 7, 8 and 9 share one layout: a flange, two edge values, the other flange, the doubled
    // web and the height. A web of 8 goes in as 16, and type 7 enters its one flange twice.
    case 7:
        k[0] = f(d[2]), k[1] = f(d[0]), k[2] = f(d[4]), k[3] = 0.0f;
        k[4] = f(d[2]), k[5] = f(d[0]), k[6] = f(2.0 * d[1]), k[7] = f(d[3]);
        break;
    case 8:
        k[0] = f(d[2]), k[1] = f(d[5]), k[2] = f(d[6]), k[3] = f(d[7]);
        k[4] = f(d[1]), k[5] = f(d[4]), k[6] = f(2.0 * d[3]), k[7] = f(d[0]);
        break;
    case 9:
        k[0] = f(d[1]), k[1] = f(d[4]), k[2] = f(d[5]), k[3] = f(d[6]);
        k[4] = f(d[1]), k[5] = f(d[3]), k[6] = f(2.0 * d[2]), k[7] = f(d[0]);
        break;
    case 10:
        k[0] = f(d[0]), k[1] = f(d[1]);
        break;
    case 11:
        k[0] = f(d[0]), k[1] = 0.0f;
        break;
    case 12:
        k[0] = f(d[0]), k[1] = f(d[5]), k[2] = f(d[4]), k[3] = f(d[6]), k[4] = f(d[1]), k[5] = f(d[2]);
        break;
    case 13:
        for (int i = 0; i < 8; ++i)
            k[i] = f(d[i]);
        break;
    case 14:
        for (int i = 0; i < 5; ++i)
            k[i] = f(d[i]);
        break;
    default: // 0..5
        k[0] = f(d[0]), k[1] = f(d[1]), k[2] = f(d[6]), k[3] = f(d[5]);
        break;
    }
}

// Does not touch the mode of the request, which stays with the caller. dims is filled for own
// dimensions only, and name for rolled and imported sections only.
int Make_Section_Request(const SectionDefinition *def, SectionRequest *request, SectionCheckDimensions *dims, double x,
                         char *name)
{
    if (!def || !request)
        return 0;
    double d[N];
    if (def->haunch)
        interpolate(def->start, def->end, x, d);
    else
        std::memcpy(d, def->start, sizeof d);
    // Set before the type is examined, so a refused definition leaves kind -1 and not that of an
    // earlier request.
    request->forces = nullptr;
    request->record_number = 0;
    request->kind = -1;
    request->plate_kind = 0;
    request->grade_id = def->grade_id;
    if (def->type == SECTION_TYPE_IMPORTED) {
        // An imported section is named by its position, counted from 1: position 12 gives #Q000012
        // after four blanks.
        int position = def->imported ? Get_Qimport_Section_Index(def->imported) : 0;
        if (position < 1)
            return 0;
        if (name)
            std::snprintf(name, SECTION_REQUEST_NAME_SIZE, "    #Q%06d", position);
        request->kind = 99;
        return 1;
    }
    if (def->user_dims) {
        int kind = kind_of_type(def->type);
        if (kind < 0)
            return 0;
        request->kind = kind;
        if (dims)
            fill_dimension_block(def->type, d, dims);
        return 1;
    }
    if (name) {
        // The name starts at the fifth character, as in the imported form, and is padded to 35;
        // the first character marks a turned profile.
        std::snprintf(name, SECTION_REQUEST_NAME_SIZE, "%c   %-35.35s", def->turned ? '-' : ' ', def->name);
    }
    request->kind = 0;
    request->record_number = def->record_number;
    return 1;
}

int Get_Section_Definition_Request(const SectionDefinition *def, double x, SectionRequest *request,
                                   SectionCheckDimensions *dims, char *name)
{
    if (!def || !request || !dims || !name)
        return 0;
    return Make_Section_Request(def, request, dims, x, name);
}

int Get_Section_Type_Of_Profile(const char *name)
{
    // Indexed by class - 1, and the reverse of the table in kind_of_type for types 0 to 12: class
    // 4 gives type 1, whose kind is 4. Types 13 and 14 are not reached by a profile class.
    static const int types[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int c = Get_Profil_Class(name);
    if (c < 1 || c > 13)
        return -1;
    return types[c - 1];
}

int Get_Flat_Bar_Size(const SectionDefinition *def, double x, double *first, double *second)
{
    double a = 0.0, b = 0.0;
    int flat = 0;
    if (def && is_rolled(def) && Get_Section_Type_Of_Profile(def->name) == 10) {
        float p[PROFIL_VALUE_COUNT];
        char code[PROFIL_CODE_SIZE + 1];
        // If the library now gives another record than the one stored, the bar is reported as not
        // flat, with sizes 0.
        if (Get_Profil_Values(def->name, p, code) == def->record_number) {
            a = def->turned ? p[1] : p[0];
            b = def->turned ? p[0] : p[1];
            flat = 1;
        }
    } else if (def && has_dimensions(def) && def->type == 10) {
        double d[N];
        if (def->haunch)
            interpolate(def->start, def->end, x, d);
        else
            std::memcpy(d, def->start, sizeof d);
        a = d[0];
        b = d[1];
        flat = 1;
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    return flat;
}

// Read_Section_Definition expects exactly this order. Numbers go out with six decimals, so
// 0.1234567 comes back as 0.123457.
int Write_Section_Definition(FILE *file, const SectionDefinition *def)
{
    if (!file || !def)
        return 0;
    int ok = std::fprintf(file, "%d %d %d\n", def->type, def->grade_id, def->aux_code) > 0;
    const int ints[10] = {def->user_dims,     def->series,    def->entry,  def->haunch,    def->wall_entry,
                          def->record_number, def->reserved1, def->turned, def->reserved2, def->option_word};
    for (int i = 0; ok && i < 10; ++i)
        ok = std::fprintf(file, " %d", ints[i]) > 0;
    ok = ok && std::fputc('\n', file) != EOF;
    const double *rows[3] = {def->params, def->start, def->end};
    for (int r = 0; ok && r < 3; ++r) {
        for (int i = 0; ok && i < N; ++i)
            ok = std::fprintf(file, " %lf", rows[r][i]) > 0;
        ok = ok && std::fputc('\n', file) != EOF;
    }
    ok = ok && std::fprintf(file, "%c%s%c\n", QUOTE_OPEN, def->name, QUOTE_CLOSE) > 0;
    // A pointer has no meaning in a later run, so the position is written, 0 for none. The
    // imported sections must be loaded in the same order before definitions are read back.
    int position = def->imported ? Get_Qimport_Section_Index(def->imported) : 0;
    ok = ok && std::fprintf(file, "%d\n", position) > 0;
    return ok ? 1 : 0;
}

static int read_int(FILE *file, int *v)
{
    return std::fscanf(file, " %d", v) == 1;
}

// fscanf also accepts inf and nan as numbers; the check refuses them.
static int read_finite(FILE *file, double *v)
{
    return std::fscanf(file, " %lf", v) == 1 && std::isfinite(*v);
}

// A quoted name of 1 to 35 characters, closed on the same read.
static int read_quoted_name(FILE *file, char *name)
{
    int c;
    do
        c = std::fgetc(file);
    while (c != EOF && std::isspace(c));
    if (c != QUOTE_OPEN)
        return 0;
    int n = 0;
    for (;;) {
        c = std::fgetc(file);
        if (c == EOF)
            return 0;
        if (c == QUOTE_CLOSE)
            break;
        // A longer name makes the whole read fail, where copy_name would cut it.
        if (n >= NAME_MAX_LENGTH)
            return 0;
        name[n++] = static_cast<char>(c);
    }
    name[n] = '\0';
    return n > 0;
}

int Read_Section_Definition(FILE *file, SectionDefinition *def)
{
    if (!file || !def)
        return 0;
    // Everything is read into a local record, so def and its reference stay as they were if any
    // part fails.
    SectionDefinition s;
    set_defaults(&s);
    int ok = read_int(file, &s.type) && read_int(file, &s.grade_id) && read_int(file, &s.aux_code);
    int *ints[10] = {&s.user_dims,     &s.series,    &s.entry,  &s.haunch,    &s.wall_entry,
                     &s.record_number, &s.reserved1, &s.turned, &s.reserved2, &s.option_word};
    for (int i = 0; ok && i < 10; ++i)
        ok = read_int(file, ints[i]);
    for (int i = 0; ok && i < N; ++i)
        ok = read_finite(file, &s.params[i]);
    // Dimensions below 0 are refused here and for the end, while params may be negative.
    for (int i = 0; ok && i < N; ++i)
        ok = read_finite(file, &s.start[i]) && s.start[i] >= 0.0;
    for (int i = 0; ok && i < N; ++i)
        ok = read_finite(file, &s.end[i]) && s.end[i] >= 0.0;
    ok = ok && read_quoted_name(file, s.name);
    int position = 0;
    ok = ok && read_int(file, &position);
    if (!ok)
        return 0;
    s.imported = position > 0 ? Get_Qimport_Section_By_Index(position) : nullptr;
    // For an imported type, a position that finds no section is an error, but position 0 is
    // accepted as having none. Other types simply go without the reference.
    if (s.type == SECTION_TYPE_IMPORTED && position != 0 && !s.imported)
        return 0;
    Add_Qimport_Section_Ref(s.imported, 1);
    drop_reference(def);
    *def = s;
    return 1;
}

int Load_Imported_Sections(void)
{
    // Both steps run whatever the first one gives; the answer is 1 only if both succeed.
    const int loaded = Load_Qimport_Sections(-1) == QIMPORT_LOAD_OK;
    const int written = Write_VANO_EIN() == WRITE_OK;
    return loaded && written;
}

int Save_Imported_Sections(void)
{
    // Comes first, so that the sections it frees get into neither of the two outputs.
    Free_Unused_Qimport_Sections();
    const int saved = Save_Qimport_Sections(-1) == WRITE_OK;
    const int written = Write_VANO_EIN() == WRITE_OK;
    return saved && written;
}

int Edit_Imported_Section(SectionDefinition *def)
{
    if (!def || def->type != SECTION_TYPE_IMPORTED)
        return 0;
    // The import works on a copy, so a failure leaves the section as it was for all definitions
    // that use it.
    QimportSection *copy = Copy_Qimport_Section(def->imported);
    if (!copy)
        return 1;
    if (!Import_VANO_Section(1, copy)) {
        Free_Qimport_Section(copy);
        return 0;
    }
    // From here on only the returned section is used. If it is the one def already holds, no count
    // changes.
    QimportSection *result = Merge_Qimport_Section_Duplicate(copy);
    if (result != def->imported) {
        // The new use is counted before the old one is dropped, and both before the cleanup below,
        // which would otherwise find the new section without a use.
        Add_Qimport_Section_Ref(result, 1);
        drop_reference(def);
        def->imported = result;
    }
    Free_Unused_Qimport_Sections();
    // A store that cannot be written has shown its box; the next write renews it.
    (void)Write_VANO_EIN();
    return 1;
}
