// Test helpers of the typed connection: a catalogue of the test's own lines
// (or the shipped sample) in a temporary folder, the profile library of the
// build, and a typed record filled from an entry.
#pragma once
#include <cstring>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "itools/ioli/ioliwrt.h"
#include "kvixextr/profil/profil.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprof.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/typverb/typcalc.h"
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

// Writes the build's profile library into the folder as PROFIL, the web of
// the named profile set to t_w (library value 3, cm), with extra further
// records (copies of the first), so that two versions can differ in size.
inline void Write_Library_With_Web(const std::string &folder, const char *name, float t_w, int extra)
{
    std::ifstream in(STAHL_BINARY_DIR "/data/PROFIL", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), (size_t)PROFIL_RECORD_SIZE);
    bytes.resize(bytes.size() / PROFIL_RECORD_SIZE * PROFIL_RECORD_SIZE);
    bool changed = false;
    for (size_t at = 0; at < bytes.size() && !changed; at += PROFIL_RECORD_SIZE) {
        unsigned char *raw = (unsigned char *)bytes.data() + at;
        ProfilRecord r;
        Decode_Profil_Record(raw, &r);
        if (std::strcmp(r.name, name) != 0)
            continue;
        r.values[2] = t_w;
        Encode_Profil_Record(r.name, r.values, r.code, raw);
        changed = true;
    }
    ASSERT_TRUE(changed) << name;
    for (int i = 0; i < extra; ++i)
        bytes.append(bytes, 0, PROFIL_RECORD_SIZE);
    std::ofstream(folder + "/PROFIL", std::ios::binary) << bytes;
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
    // One load combination per pair (N1, V1z) in kN at the hinge; named
    // "Kombination 1", "Kombination 2" ... when `named`, else left as allocated.
    void Hinge_Loads(const std::vector<std::pair<double, double>> &nv, bool named)
    {
        Alloc_Gelenklasten(&rec.loads, (int)nv.size(), GELENKLASTEN_MODE_HINGE);
        int i = 0;
        for (const auto &[n, v] : nv) {
            if (named)
                std::snprintf(rec.loads.rows_b[i].name, sizeof rec.loads.rows_b[i].name, "Kombination %d", i + 1);
            rec.loads.rows_b[i].N1 = n * 1000.0;
            rec.loads.rows_b[i++].V1z = v * 1000.0;
        }
    }
    // The print list of the calculation.
    std::string Calc_Text()
    {
        testutil::Capture c;
        Calc_Typverb(&rec, c.f);
        End_OLI_Para(c.f);
        return c.text();
    }
};

} // namespace typtest
