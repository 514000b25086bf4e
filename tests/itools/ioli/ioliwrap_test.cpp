// Word-wrapped texts of the print list.
#include "itools/ioli/ioliwrap.h"

#include "itools/ioli/ioliwrt.h"
#include "tests/testutil.h"
#include "vyrlib/vyrtext.h"

#include <gtest/gtest.h>

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliwrap_test { namespace {

TEST(WrappedText, BreaksAtBlanksAndKeepsEmptyLines)
{
    Set_Wrap_Width(600);
    testutil::Capture wide;
    Restart_OLI_Writer();
    Print_Wrapped_Text(wide.f, "eins\n\nzwei");
    End_OLI_Para(wide.f);
    std::string out = wide.text();
    EXPECT_NE(out.find("eins\n"), std::string::npos);
    EXPECT_NE(out.find(" \n"), std::string::npos);
    EXPECT_NE(out.find("zwei\n"), std::string::npos);

    // A narrow width: every line fits it and ends behind a blank.
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "Wort" + std::to_string(i) + " ";
    int width = Get_Text_Width("Wort10 Wort11 Wort12 ");
    Set_Wrap_Width(width);
    testutil::Capture narrow;
    Restart_OLI_Writer();
    Print_Wrapped_Text(narrow.f, words.c_str());
    End_OLI_Para(narrow.f);
    out = narrow.text();
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(out.find("Wort" + std::to_string(i) + " "), std::string::npos) << i;
    EXPECT_NE(out.find("Wort3 Wort4 Wort5 \n"), std::string::npos);
    Set_Wrap_Width(600);
}

} } // namespace ioliwrap_test
