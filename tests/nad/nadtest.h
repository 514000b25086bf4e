// Helpers of the national-annex tests: text in and out of stdio streams.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nad/nadleg.h"
#include "nad/nadset.h"
#include "tests/testutil.h"

using testutil::Fixture_Text;
using testutil::Rest_Of;
using testutil::Stream_Of;
using testutil::Written;

// --- print tables ---

inline std::string Pad(std::string s, size_t width)
{
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

// A partial-factor row: 14 blanks, the symbol in 11 bytes, " = ", the value
// in 5 places, 15 blanks, the meaning in 40 places.
inline std::string Row(const std::string &subscript, const std::string &value, const std::string &meaning)
{
    return std::string(14, ' ') + Pad("└╬\\" + subscript + "╬r", 11) + " = " + Pad(value, 5) + std::string(15, ' ') +
           Pad(meaning, 40) + "\n";
}

// Reads text with a reader of one record: read(file, rec).
template <typename R, typename Fn>
int Read_Text(const std::string &text, R *rec, Fn read)
{
    FILE *f = Stream_Of(text);
    if (!f)
        return -1;
    int r = read(f, rec);
    std::fclose(f);
    return r;
}

// Reads text with read into a copy of start, which a refused read must leave
// byte for byte as it was; returns the read's result.
template <typename R, typename Fn>
int Read_Leaves_Record(const std::string &text, const R &start, Fn read)
{
    R rec = start;
    int r = Read_Text(text, &rec, read);
    EXPECT_EQ(std::memcmp(&rec, &start, sizeof rec), 0) << "record changed by '" << text << "'";
    return r;
}

// Each case's text (a member text) read into a copy of start: the read
// answers the case's result and leaves the record as it was.
template <typename Cases, typename R, typename Fn>
void Expect_Read_Results(const Cases &cases, const R &start, Fn read)
{
    for (const auto &c : cases)
        EXPECT_EQ(Read_Leaves_Record(c.text, start, read), c.result) << c.text;
}

// Writes a record, reads it back into a record of the same type with read,
// and writes that again: the two texts must be equal.
template <typename R>
void Expect_Round_Trip(const R &rec, const std::function<int(FILE *, const R *)> &write,
                       const std::function<int(FILE *, R *)> &read, R *back = nullptr)
{
    std::string first = Written([&](FILE *f) { EXPECT_EQ(write(f, &rec), 1); });
    FILE *in = Stream_Of(first);
    ASSERT_NE(in, nullptr);
    R again{};
    EXPECT_EQ(read(in, &again), 0);
    std::fclose(in);
    std::string second = Written([&](FILE *f) { EXPECT_EQ(write(f, &again), 1); });
    EXPECT_EQ(first, second);
    if (back)
        *back = again;
}

// A fresh folder under the temporary directory, removed at the end.
struct NadTempDir : testutil::TempDir {
    NadTempDir() : testutil::TempDir("nadtest") {}
    // Writes a file (creating its folders); the path written.
    std::string Put(const std::string &name, const std::string &text) const
    {
        std::string p = File(name);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::string Get(const std::string &name) const { return testutil::File_Text(File(name)); }
    bool Has(const std::string &name) const { return std::filesystem::exists(File(name)); }
};

// Sets (or, with none, removes) an environment variable for the life of the guard.
using NadEnv = testutil::EnvGuard;

// The shipped set files of the source tree.
inline std::string Shipped_NAD(const std::string &name)
{
    std::string text = testutil::File_Text(std::string(STAHL_SOURCE_DIR) + "/data/NAD/" + name);
    EXPECT_FALSE(text.empty()) << "data/NAD/" << name;
    return text;
}

// A fresh start of the national-annex module over temporary DATA, DRAM and
// EXEC folders; DATA holds the shipped built-in sets, DRAM an empty folder
// NADS. The application number is the host's default.
class NadWorldTest : public ::testing::Test {
protected:
    NadTempDir data, dram, exec;
    NadEnv e_data{"DATA", nullptr}, e_dram{"DRAM", nullptr}, e_exec{"EXEC", nullptr};

    void SetUp() override
    {
        setenv("DATA", data.path.c_str(), 1);
        setenv("DRAM", dram.path.c_str(), 1);
        setenv("EXEC", exec.path.c_str(), 1);
        data.Put("NAD/Deutschland.NAD", Shipped_NAD("Deutschland.NAD"));
        data.Put("NAD/Standard.NAD", Shipped_NAD("Standard.NAD"));
        std::filesystem::create_directories(dram.File("NADS"));
        Host_Set_Message_Echo(0);
    }
    // Writes user set n: the recommended values with the name, gamma_M1 and
    // the flag row.
    static void User_Set(int n, const char *name, double gamma_M1, int flag = 3)
    {
        static NadParamSet set; // owns EC1 tables: zero-initialised, never copied
        Reset_NAD_Set(&set);
        set.flag_index = flag;
        std::snprintf(set.name, sizeof set.name, "%s", name);
        set.ec3.ec3_1.gamma_M1 = gamma_M1;
        ASSERT_EQ(Write_NAD_User_File(n, &set), 1);
    }
    // A registry entry for the application number, behind "#NADS": a part
    // mask or -1 and the rule words; the host reports that number.
    void Registry(int number, const std::string &nads)
    {
        Forget_App_Registry();
        std::filesystem::remove_all(exec.File("prog"));
        char name[32];
        std::snprintf(name, sizeof name, "prog/APP%04d.DEF", number);
        exec.Put(name, "#NADS " + nads + "\n");
        Host_Set_Application_Number(number);
        Read_App_Registry();
    }
};
