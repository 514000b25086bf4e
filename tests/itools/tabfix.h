// Shared set-up of the print-list table tests: a captured stream, the writer
// and layout state of a fresh print list, and the golden files of
// tests/fixtures/tables.
#pragma once
#include "itools/iolitabkey.h"
#include "itools/ioliwrt.h"
#include "itools/ioliwrtlay.h"
#include "itools/ioliwrtln.h"
#include "itools/ioliwrtver.h"
#include "tests/itools/olicapture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Table_Fixture(const char *name)
{
    std::ifstream in(std::string(STAHL_FIXTURES) + "/tables/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The print list as it stands when a new one is opened.
inline void Reset_Print_List_State(void)
{
    Set_OLI_Format_Version(OLI_FORMAT_VERSION);
    Restart_OLI_Writer();
    End_OLI_List(nullptr);
    Set_OLI_Left_Margin(nullptr, 0.0);
    Set_OLI_Right_Margin(nullptr, 0.0);
    Set_OLI_Text_Width(17.0);
    Free_All_OLI_Y_Slots();
    Set_OLI_List_Style(7);
    Set_OLI_Number_Tidying(0);
    Clear_OLI_Table_Keys();
}

inline std::vector<std::string> Split_Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
