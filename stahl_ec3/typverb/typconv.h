// The typed connection checked as a hinged connection: the conversion of the
// typed record and its catalogue entry into a complete one-sided hinged
// connection (the catalogue's beam as the secondary beam, a main beam made up
// from the same profile, the end plate, cleats or notches of the entry, the
// bolts with the catalogue's layout, the chosen steel grade and bolt class,
// and the options under which the hinged calculation verifies what the typed
// connection needs).
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/typverb/typverb.h"

// Answers of Convert_Typverb_To_Gelenkanschl beyond the data check's own
// CHECK_PASSED (0) and CHECK_FAILED (1).
enum {
    TYPVERB_CONVERT_OK = 0,             // converted, the data check found nothing
    TYPVERB_CONVERT_DATA_ERROR = 1,     // converted, the data check refused the connection
    TYPVERB_CONVERT_NO_PROFILE = 2,     // the beam or the cleat profile is not in the library
    TYPVERB_CONVERT_NO_CONNECTION = 3   // no typed record or a connection type outside 0 to 3
};

// Converts the typed record into the hinged record: the hinged record is
// initialised, then filled; the typed record's entry gets its gauge and gap
// derived first (their disagreement with the catalogue is ignored).
// TYPVERB_CONVERT_OK or _DATA_ERROR: the silent input data check's answer
// (after the mirroring, when the connection is mirrored); _NO_PROFILE when
// the beam or the cleat is not in the profile library (the hinged record is
// then filled only as far as the conversion came: no common material copied,
// no data check, no mirroring, no print options); _NO_CONNECTION for no typed
// record or a type outside 0 to 3 (the hinged record only initialised). No
// hinged record: nothing is done and the answer is _NO_CONNECTION.
//
// The library profiles come from the given set (the calculation's, so that
// the entry's profiles are looked up once); without one, from a set of the
// conversion's own.
//
// (The first conversion told a missing profile and a refused data check
// apart only by the value 1 against the check's error flags and reported a
// missing connection as success; the answers above keep them apart.)
[[nodiscard]] int Convert_Typverb_To_Gelenkanschl(TypverbRecord *typed, GelenkanschlRecord *hinged,
                                                  TypverbProfiles *profiles = nullptr);

// The height (cm) of the frame that page 1 of a capacity list leaves the
// elevation of a connection of the type (TYPVERB_IS to _IK; 0 for another):
// the sketch's limit that the conversion sets. It holds below the head of a
// capacity list of a catalogue entry, detailed; what a head holds beyond
// that (section forces, the preface) takes room off it.
double Typverb_Page_One_Sketch_Room(int type);

// The size index of the fastener tables for a bolt size "M12" ... "M30" (4
// to 10) in either case (Typverb_Bolt_Size), -1 for any other text.
int Get_Typverb_Bolt_Size_Index(const char *bolt_size);
