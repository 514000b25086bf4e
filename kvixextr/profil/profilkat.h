// Tube catalogue (circular hollow sections by outside diameter and wall
// thickness) and the profile-series catalogue (profile names by series and
// position) of the rolled-profile library.
#pragma once

struct PSStringList;

#define TUBE_DIAMETER_COUNT 55
#define TUBE_THICKNESS_COUNT 38
#define PROFILE_SERIES_COUNT 13

struct TubeDiameter {
    char text[8];        // diameter right-aligned in 6 characters, then NULs
    int first, last;     // range of wall-thickness numbers offered for it
};

struct ProfileSeries {
    int count;
    const char *const *names;
};

// The 13 series, numbered 1 to 13 (index 0 is series 1).
struct ProfileSeriesCatalogue {
    ProfileSeries series[PROFILE_SERIES_COUNT];
};

extern const char TUBE_THICKNESS_TEXT[TUBE_THICKNESS_COUNT][5];
extern const TubeDiameter TUBE_DIAMETERS[TUBE_DIAMETER_COUNT];
extern const ProfileSeriesCatalogue PROFILE_SERIES_CATALOGUE;

// Name of the table's circular hollow section of a diameter and thickness
// number, copied with its padding blanks into name (16 bytes); " ??? " when
// the numbers are out of range or the table holds no such tube.
void Find_Tube_Profile_Name(int diameter, int thickness, char name[16]);
// Diameter number, position in the diameter's thickness range and thickness
// number of a name "R<d>X<t>"; all -1 when not found; 1 when a thickness was found.
int Parse_Tube_Profile_Name(const char *name, int *diameter, int *position, int *thickness);
// Limits the numbers to the catalogue and sets the position.
void Clamp_Tube_Indexes(int *diameter, int *thickness, int *position);
// Appends the 55 diameter texts to a drop-down list of a sheet.
void Fill_Tube_Diameter_Stringlist(PSStringList *list, int colour);
// Appends the thickness texts offered for the diameter number.
void Fill_Tube_Thickness_Stringlist(int diameter, PSStringList *list, int colour);
// Name at a position (from 0) of a series (1 to 13), the position limited to
// the series; none for a series out of range.
const char *Get_Profile_Series_Name(int series, int position);
int Get_Profile_Series_Count(int series);
