// Test helpers of the typed connection: a catalogue of the test's own lines
// (or the shipped sample) in a temporary folder, the profile library of the
// build, and a typed record filled from an entry.
#pragma once
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "material/stprof/proflib.h"
#include "material/stprof/stprof.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/testutil.h"

namespace typtest {

// Library values of a profile; false when the library lacks it.
inline bool Library_Profile(const char *name, SteelProfile *p)
{
    ProfileLookup look;
    (void)Init_Profile_Library(&look);
    Find_Profile_In_Library(&look, name);
    if (!look.record)
        return false;
    Reset_Profile(p);
    Fill_Profile_From_Library(&look, p);
    return true;
}

class TypedFixture : public ::testing::Test {
protected:
    testutil::TempDir dir{"typverb"};
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard dram{"DRAM", dir.path.c_str()};
    TypverbRecord rec{};

    ~TypedFixture() override { Free_Typverb(&rec); }

    // Reads the catalogue text (a count line, then entries in the file's form).
    void Catalog(const std::string &text)
    {
        std::string path = dir.File("EC3_TypVIS.dat");
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_EQ(Read_Typverb_Catalog_File(path.c_str()), 0) << Get_Typverb_Catalog_Error();
    }
    // The shipped sample catalogue.
    void Sample_Catalog()
    {
        ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_SOURCE_DIR "/data/EC3_TypVIS.dat"), 0)
            << Get_Typverb_Catalog_Error();
    }
    // The record initialised with the entry of the running number; chosen
    // is the page's dimension (IS gauge, IK notch length).
    void Use(int number, double chosen, int bolt_class = 0, int steel = 0)
    {
        Init_Typverb(&rec);
        rec.entry.number = number;
        ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0) << number;
        Set_Typverb_Entry_Cleat(&rec.entry);
        rec.type = Get_Typverb_Type_Code(&rec.entry);
        rec.entry.chosen = chosen;
        rec.bolt_class = bolt_class;
        rec.steel_grade = steel;
    }
};

} // namespace typtest
