// Fixtures of the print sections of a hinged connection: a record with the
// default connection (two angle cleats bolted at both beams, an IPE 300 on
// the right of an IPE 400, S235, M20 4.6), the calculation's working record
// filled by hand, and the text lines of what a section printed.
#pragma once
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"

#include "itools/ioli/ioliwrt.h"
#include "tests/testutil.h"

#include <string>
#include <vector>

// The default connection in a record of its own, freed at the end.
struct PrintRecord {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"}; // the profile library
    GelenkanschlRecord r{};
    PrintRecord() { EXPECT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED); }
    ~PrintRecord() { Free_Gelenkanschl(&r); }
    PrintRecord(const PrintRecord &) = delete;
    PrintRecord &operator=(const PrintRecord &) = delete;
    GelenkanschlModel &m() { return r.model; }
    // The derived values (plate distances, effective notches) brought up to
    // date as the calculation does before it prints.
    void derive() { (void)Check_Gelenkanschl_Data(r.design_code, &r.model, nullptr, 0, 0); }
};

// The calculation's working record as the default connection with n load
// combinations in mode 1 and cleared results.
inline GelenkanschlRecord *Work_Record(int n)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    EXPECT_EQ(Set_Gelenkanschl_Defaults(w), CHECK_PASSED);
    Alloc_Gelenklasten(&w->loads, n, GELENKLASTEN_MODE_HINGE);
    Reset_Gelenkanschl_Results(w);
    w->loads_verified = 1;
    w->loaded_count = n;
    return w;
}

// The text lines of the paragraphs in a print list (without their leading
// blank); the records and table blocks are left out.
inline std::vector<std::string> Para_Lines(const std::string &oli)
{
    std::vector<std::string> lines;
    bool in_table = false;
    for (const std::string &l : testutil::Lines_Of(oli)) {
        if (l == "#SHOWTABLE")
            in_table = true;
        else if (l == "#END_OF_TEXT")
            in_table = false;
        else if (!in_table && !l.empty() && l[0] == ' ')
            lines.push_back(l.substr(1));
    }
    return lines;
}

// The lines of the first "#SHOWTABLE" block, from the block's head on.
inline std::vector<std::string> Table_Lines(const std::string &oli)
{
    std::vector<std::string> lines;
    bool in_table = false;
    for (const std::string &l : testutil::Lines_Of(oli)) {
        if (l == "#SHOWTABLE")
            in_table = true;
        else if (in_table && l == "#END_OF_TEXT")
            break;
        else if (in_table)
            lines.push_back(l);
    }
    return lines;
}

inline bool Has_Line(const std::vector<std::string> &lines, const std::string &part)
{
    for (const auto &l : lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

// What a section wrote, with the open paragraph ended.
template <class F> std::string Printed(F &&write)
{
    return testutil::Written([&](FILE *f) {
        write(f);
        End_OLI_Para(f);
    });
}
