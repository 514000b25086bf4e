// Section definition of a member: a rolled profile by its library name, a
// shape of one of fifteen types by its dimensions, or a section imported
// from the sibling cross-section program (qimport.h). A haunched definition
// carries dimensions for the member's start and end and is interpolated at a
// relative position x (0 start, 1 end). The definition's text form, the
// conversions between its dimensions and the common ten-value shape, and the
// section request that the section-values driver and the section checks take.
// All lengths in cm.
#pragma once
#include <cstdio>

struct QimportSection;
struct SectionForces;

#define SECTION_DEFINITION_DIMS 10
#define SECTION_DEFINITION_NAME_SIZE 36 // at most 35 characters and the NUL
#define SECTION_REQUEST_NAME_SIZE 40    // 39 characters and the NUL
#define SECTION_TYPE_IMPORTED 999
#define SECTION_TYPE_COUNT 15        // shape types 0..14
#define SECTION_DEFAULT_RECORD 238   // record number of the default IPE300 in our profile table
#define SECTION_DATABASE_ENTRY 65536 // entry number of a profile of the profile database
#define SECTION_SERIES_DATABASE_TUBE 4096
#define SECTION_SERIES_DATABASE_FLAT 4097

// Shape types: 0 I, 1 rectangular hollow, 2 channel, 3 tee, 4 angle, 5 Z,
// 6 circular hollow, 7 box with two webs and equal flanges, 8 upper flange on
// two webs on their own lower plates, 9 box girder with a lower plate between
// the webs, 10 flat bar, 11 round bar, 12 I with unequal flanges, 13 box
// girder whose two flanges each have their own width and overhang (d0 height,
// d1 and d2 width of the upper and the lower flange, d3 thickness of each
// web, d4 and d5 thickness of the upper and the lower flange, d6 and d7
// distance of each web axis from the edge of the upper and the lower flange
// at that flange's centre line; the webs are inclined when the two differ),
// 14 trapezoid open at the bottom (d0 height, d1 width of the top plate, d2
// width over the webs' outer faces at the bottom, d3 thickness of each web
// normal to it, d4 thickness of the top plate; the webs' outer faces run
// from the top plate's edges to the bottom width).
struct SectionDefinition {
    int type;          // shape type 0..14, SECTION_TYPE_IMPORTED for an imported section
    int grade_id;      // grade id of the grade tables
    int aux_code;      // the caller's code, stored only
    int user_dims;     // 0 rolled profile by name, 1 dimensions given
    int series;        // series of the profile-name catalogue (1..13), 4096/4097 database tube/flat
    int entry;         // 0-based entry in the series; SECTION_DATABASE_ENTRY; tube: diameter entry
    int haunch;        // start and end dimensions differ
    int wall_entry;    // tube catalogue: wall-thickness entry
    int record_number; // Get_Profil_Values of the name (0 or less: unknown name)
    int reserved1;
    int turned; // turned by 90 degrees
    int reserved2;
    int option_word;                        // stored only
    double params[SECTION_DEFINITION_DIMS]; // stored only
    double start[SECTION_DEFINITION_DIMS];  // d0..d9 at the start
    double end[SECTION_DEFINITION_DIMS];    // d0..d9 at the end
    char name[SECTION_DEFINITION_NAME_SIZE];
    QimportSection *imported; // one counted reference
};

// Any shape in one form: height, width, web and flange thickness, upper and
// lower flange width, distance of the web axis from the upper and lower
// flange edge, upper and lower flange thickness.
struct SectionShapeValues {
    double h, b, t_w, t_f, b_1, b_2, e_1, e_2, t_1, t_2;
};

struct SectionRequest {
    int mode; // the caller's
    int grade_id;
    int reserved1;
    int record_number; // kind 0: the library record number; else 0
    int reserved2;
    int kind; // 0 rolled, 1..13, 15, 16 shape kinds, 99 imported, -1 none (14 turned I, driver only)
    int plate_kind; // plate-part kind 1..5 of the N-V-M interaction, 0 none
    SectionForces *forces;
};

// The dimension block of the section checks' check data: eight single floats.
struct SectionCheckDimensions {
    float k[8];
};

// Every operation answers 0 when a required pointer is missing.

// Every field its default: type 0, grade 5, auxiliary code 110, series 5,
// entry 32, the library record of IPE300, option word 7319, parameters 180 and 1, name IPE300,
// no imported section (an old reference is not dropped). 1.
int Init_Section_Definition(SectionDefinition *def);
// Drops the imported reference and resets; a rolled profile of the name (at
// most 35 characters; a longer one is cut) refreshed from the library. 1.
int Set_Section_Definition_Profile(SectionDefinition *def, int grade_id, int aux_code, const char *name);
// Drops the reference and resets; a shape of the type by dimensions, taken
// from the two shapes when both are given. 1.
int Set_Section_Definition_User(SectionDefinition *def, int grade_id, int aux_code, int type, int haunch,
                                const SectionShapeValues *start, const SectionShapeValues *end);
// Drops the reference and resets; the imported section (one reference added). 1.
int Set_Section_Definition_Imported(SectionDefinition *def, int grade_id, int aux_code, QimportSection *section);
// dst drops its reference and becomes src with one more reference. 1.
int Copy_Section_Definition(SectionDefinition *dst, const SectionDefinition *src);
// As the copy, the dimensions of a haunched source interpolated at x in both
// sets (the haunch flag stays), else end = start. 1.
int Copy_Section_Definition_At(SectionDefinition *dst, const SectionDefinition *src, double x);
// Drops the reference; returns the section it referred to (or none).
QimportSection *Release_Section_Definition(SectionDefinition *def);
// A haunched definition restricted to the member between a and b. 1.
int Cut_Section_Definition(SectionDefinition *def, double a, double b);
// The record number from the library and the dimensions in their normal form
// (a rolled profile takes the library's height, width, flange and web). 1.
int Refresh_Section_Definition(SectionDefinition *def);
// The same for rolled profiles only. 1.
int Refresh_Section_Definition_Profile(SectionDefinition *def);
// The start and end shapes of the definition (end = start unless haunched). 1.
int Get_Section_Definition_Shape(const SectionDefinition *def, SectionShapeValues *start, SectionShapeValues *end);
// The dimensions of the definition's type from the shapes. 1.
int Set_Section_Definition_Shape(SectionDefinition *def, const SectionShapeValues *start,
                                 const SectionShapeValues *end);
// Converts to another type keeping the dimensions the two types share. A
// rolled profile that changes its name (catalogue series or tube) is then
// refreshed, so that its record number and dimensions are the new name's. 1.
int Change_Section_Definition_Type(int new_type, SectionDefinition *def);
// Fills the request, the dimension block and the name (40 bytes) for position
// x: 1; 0 for an imported section no longer in the list or a shape type
// outside 0..14 (request kind then -1). Block and name may be none. The box
// girder (type 13) is kind 15 with its eight dimensions d0..d7 as k0..k7,
// the trapezoid (type 14) kind 16 with d0..d4 as k0..k4.
int Make_Section_Request(const SectionDefinition *def, SectionRequest *request, SectionCheckDimensions *dims, double x,
                         char *name);
// Make_Section_Request when all four pointers are given, else 0.
int Get_Section_Definition_Request(const SectionDefinition *def, double x, SectionRequest *request,
                                   SectionCheckDimensions *dims, char *name);
// Shape type of a library name (profile class mapped), -1 for none.
int Get_Section_Type_Of_Profile(const char *name);
// The two side lengths of a flat bar at x: 1; else 0 with both 0.
int Get_Flat_Bar_Size(const SectionDefinition *def, double x, double *first, double *second);

// Text form. The writer: 1, 0 when a write fails. The reader works on a
// scratch record and commits only a whole definition: 1; 0 for a field that
// cannot be read, a number that is not finite, a negative dimension, a name
// that is empty, longer than 35 characters or not closed, or a position that
// names no imported section for an imported definition.
int Write_Section_Definition(FILE *file, const SectionDefinition *def);
int Read_Section_Definition(FILE *file, SectionDefinition *def);

// The imported sections of the position (-1) and their section store.
// Reloads the list from its saved store and rewrites the solver's store:
// 1; 0 when the saved store was refused as damaged (the list is then kept)
// or the solver's store could not be written.
[[nodiscard]] int Load_Imported_Sections(void);
// Frees the sections without references, saves the list and rewrites the
// solver's store: 1; 0 when either could not be written (the old files are
// kept).
[[nodiscard]] int Save_Imported_Sections(void);
// Runs the sibling program on a copy of the definition's imported section;
// the result (or an equal section already in the list) becomes the
// definition's section, and the solver's store is rewritten. 1 when the
// definition took the result, or when the copy could not be made; 0 for a
// definition that is not imported and for a failed import (the definition
// and the list are then unchanged).
int Edit_Imported_Section(SectionDefinition *def);
