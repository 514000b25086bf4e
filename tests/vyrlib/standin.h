// Stand-in host tools for the tests of this folder: small shell scripts in a
// temporary EXEC folder, and the files they read and write; and the fixture
// of a test that works in a temporary folder.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testutil.h"

// A fixture with a fresh temporary folder, dir, for each test; it is
// removed with all it holds after the test.
struct TempDirTest : ::testing::Test {
    testutil::TempDir tmp{"vyrtest"};
    std::filesystem::path dir{tmp.path};
};

inline void Write_All(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The lines of a file, without their ends.
inline std::vector<std::string> Lines(const std::string &path)
{
    std::istringstream in(testutil::File_Text(path));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// An executable shell script with the body.
inline void Tool(const std::string &path, const std::string &body)
{
    Write_All(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
}

// A tool body that writes its arguments, one a line, to $TEMP/args.txt.
inline const char ECHO_ARGS[] = "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/args.txt\"\n";
