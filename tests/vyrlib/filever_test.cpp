// Version check of the data blocks and its message.
#include "vyrlib/filever.h"

#include "host/hostmsg.h"

#include <gtest/gtest.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace filever_test { namespace {

// Runs a table of version pairs through Check_File_Version and compares the result and the message
// box with the expected ones. A stored version above the program's gives 0, an equal or lower one
// gives 1. The box is separate from the result: the silent kind and refresh mode suppress it, yet
// the data is still refused.
TEST(FileVersion, NewerDataIsRefusedWithItsMessage)
{
    const std::string input = "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                              "Bitte aktualisieren Sie das Programm.";
    const std::string import = "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                               "Bitte fordern Sie eine neue Programmversion an.";
    struct Case {
        // Kind 7 is none of the named kinds and gets the import text.
        int stored, program, kind, refresh;
        int result;
        std::string message; // empty: no box
    } cases[] = {
        {3, 2, FILE_VERSION_INPUT, 0, 0, input},
        {3, 2, FILE_VERSION_IMPORT, 0, 0, import},
        {3, 2, 7, 0, 0, import},
        {3, 2, FILE_VERSION_SILENT, 0, 0, ""},
        {3, 2, FILE_VERSION_INPUT, 1, 0, ""},
        {2, 2, FILE_VERSION_INPUT, 0, 1, ""},
        {1, 2, FILE_VERSION_IMPORT, 0, 1, ""},
    };
    Host_Set_Message_Echo(0);
    for (const Case &c : cases) {
        // Messages pile up across calls, so each count needs an empty list.
        Host_Clear_Messages();
        Host_Set_Refresh_Mode(c.refresh);
        EXPECT_EQ(Check_File_Version(c.stored, c.program, c.kind), c.result) << c.stored << " " << c.kind;
        if (c.message.empty()) {
            EXPECT_EQ(Host_Message_Count(), 0) << c.stored << " " << c.kind << " " << c.refresh;
        } else {
            // ASSERT, because the next lines dereference message 0.
            ASSERT_EQ(Host_Message_Count(), 1) << c.kind;
            EXPECT_EQ(Host_Get_Message(0)->kind, HOST_MSG_PRINT);
            EXPECT_EQ(Host_Get_Message(0)->text, c.message);
        }
    }
    Host_Set_Refresh_Mode(0);
    Host_Clear_Messages();
}

} } // namespace filever_test
