// A session of the interactive program in a fresh project folder: the
// input file written beforehand, the user's clicks on the toolbar, the
// register and the dialogs put into the script queue, and the program run
// headless from its command line.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "nad/nadset.h"
#include "stahl_ec3/reset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/testutil.h"

namespace typsession {

// The program run from its command line (the program name is put first);
// its exit code, what it wrote on stderr in *err.
inline int Run_Program(std::vector<std::string> args, std::string *err)
{
    args.insert(args.begin(), "stahl_ec3");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    const int rc = Run_Stahl_Ec3((int)args.size(), argv.data());
    *err = testing::internal::GetCapturedStderr();
    return rc;
}

// Writes the bytes into the file of the folder; a file that cannot be
// opened fails the test.
inline void Write_Folder_File(const testutil::TempDir &dir, const char *name, const std::string &text)
{
    FILE *f = std::fopen(dir.File(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// A project folder of its own, the current folder while the test runs,
// with the build as EXEC (its data as the private data), DATA the build's
// data and TEMP and DRAM the project: the program started as a host starts
// it. err holds what a run wrote on stderr.
struct Project_Run : ::testing::Test {
    testutil::TempDir project;
    testutil::EnvGuard exec{"EXEC", STAHL_BINARY_DIR};
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard temp{"TEMP", project.path.c_str()};
    testutil::EnvGuard priv{"STAHL_EC3_PRIVATE", nullptr};
    testutil::EnvGuard dram{"DRAM", project.path.c_str()};
    testutil::ChdirGuard in_project{project.path};
    std::string err;

    explicit Project_Run(const char *prefix) : project(prefix) { Host_Set_Message_Echo(0); }

    // Writes the record as the project's input file (B001), frees it and
    // refreshes the print list: the exit code, the list in *list (empty
    // when none was written).
    int Refresh_Record(TypverbRecord *rec, std::string *list)
    {
        FILE *f = std::fopen(project.File("B001_01.INP").c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_EQ(Write_Typverb(f, rec), IO_OK);
            std::fclose(f);
        }
        Free_Typverb(rec);
        std::remove(project.File("B001_01.OLI").c_str());
        const int code = Run_Program({"B001", "1", "1", "1", "-refresh"}, &err);
        *list = testutil::File_Text(project.File("B001_01.OLI"));
        return code;
    }

    // The record of a catalogue entry with (N, V_z) rows in kN at the hinge
    // (none: the capacity search), at a results mode, with or without the
    // intermediate results. `chosen` is the dimension the page sets where the
    // entry leaves one to choose.
    static void Entry_Record(TypverbRecord *rec, int entry, int steel,
                             const std::vector<std::pair<double, double>> &loads, int mode, int intermediate,
                             double chosen)
    {
        Init_Typverb(rec);
        rec->entry.number = entry;
        EXPECT_EQ(Fill_Typverb_Entry(&rec->entry), 0) << entry;
        rec->type = Get_Typverb_Type_Code(&rec->entry);
        rec->entry.chosen = chosen;
        rec->bolt_class = Get_Typverb_Grade_Class(rec->entry.bolt_grade);
        rec->steel_grade = steel;
        rec->props.results_mode = mode;
        rec->props.intermediate_results = intermediate;
        if (loads.empty())
            return;
        Alloc_Gelenklasten(&rec->loads, (int)loads.size(), GELENKLASTEN_MODE_HINGE);
        int i = 0;
        for (const auto &[n, v] : loads) {
            rec->loads.rows_b[i].N1 = n * 1000.0;
            rec->loads.rows_b[i++].V1z = v * 1000.0;
        }
    }

    // Names the record's first n combinations "Kombination 1", "Kombination 2" ...
    static void Name_Combinations(TypverbRecord *rec, int n)
    {
        for (int i = 0; i < n; ++i)
            std::snprintf(rec->loads.rows_b[i].name, sizeof rec->loads.rows_b[i].name, "Kombination %d", i + 1);
    }

    // The print list of a catalogue entry refreshed as Entry_Record sets it
    // up; empty when the refresh did not end with 1.
    std::string Refresh_Entry(int entry, int steel, const std::vector<std::pair<double, double>> &loads, int mode,
                              int intermediate, double chosen)
    {
        TypverbRecord rec{};
        Entry_Record(&rec, entry, steel, loads, mode, intermediate, chosen);
        std::string list;
        return Refresh_Record(&rec, &list) == STAHL_EXIT_OK ? list : std::string();
    }
};

using Loads = std::vector<std::pair<std::string, double>>; // name, V_z of side 1 in kN

struct Session : ::testing::Test {
    testutil::TempDir project{"session"};
    testutil::TempDir exec{"sessionexec"};
    testutil::TempDir temp{"sessiontemp"};
    testutil::EnvGuard exec_env{"EXEC", exec.path.c_str()};
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard temp_env{"TEMP", temp.path.c_str()};
    testutil::EnvGuard priv{"STAHL_EC3_PRIVATE", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard dram{"DRAM", temp.path.c_str()};
    testutil::EnvGuard headless{"STAHL_EC3_HEADLESS", "1"};
    testutil::EnvGuard viewer{"STAHL_EC3_PDF_VIEWER", nullptr};
    testutil::ChdirGuard in_project{project.path};
    std::string err;

    Session() { Host_Set_Message_Echo(0); }

    // The program started interactively for the component B001, file 1,
    // position 1: its exit code.
    int Run_Interactive()
    {
        return Run_Program({"B001", "1", "1", "1"}, &err);
    }

    // A fresh run in an empty project folder within the same test.
    void Reset_All_For_Next_Run()
    {
        Reset_All_State();
        Host_Set_Message_Echo(0);
        for (const auto &e : std::filesystem::directory_iterator(project.path))
            std::filesystem::remove_all(e.path());
        for (const auto &e : std::filesystem::directory_iterator(temp.path))
            std::filesystem::remove_all(e.path());
    }

    std::string File(const char *name) { return testutil::File_Text(project.File(name)); }
    void Write_File(const char *name, const std::string &text) { Write_Folder_File(project, name, text); }
    // The names in the project folder, sorted.
    std::vector<std::string> Project_Files()
    {
        std::vector<std::string> names;
        for (const auto &e : std::filesystem::directory_iterator(project.path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The input file of a typed connection (by default catalogue entry 123,
    // bolts 4.6; its grade from the entry; S 235) with load combinations of the
    // shear force at the hinge, or capacities only without any; returns its
    // text. chosen: the dimension chosen on the page (IS gauge w).
    std::string Write_Input(const Loads &loads, int results_mode = OLI_RESULTS_GOVERNING, int online = 0,
                            int entry = TYPVERB_DEFAULT_ENTRY, double chosen = 100.0)
    {
        TypverbRecord rec{};
        Init_Entry_Record(&rec, entry);
        rec.entry.chosen = chosen;
        rec.online = online;
        rec.props.results_mode = results_mode;
        if (!loads.empty()) {
            Alloc_Gelenklasten(&rec.loads, (int)loads.size(), GELENKLASTEN_MODE_HINGE);
            for (size_t i = 0; i < loads.size(); ++i) {
                std::snprintf(rec.loads.rows_b[i].name, sizeof rec.loads.rows_b[i].name, "%s", loads[i].first.c_str());
                rec.loads.rows_b[i].V1z = loads[i].second * 1000.0;
            }
        }
        return Write_Record(&rec);
    }

    // A record of a catalogue entry (its grade from the entry, S 235, the
    // chosen length 100) as Write_Input starts it; the catalogue is read
    // until Write_Record.
    static void Init_Entry_Record(TypverbRecord *rec, int entry = TYPVERB_DEFAULT_ENTRY)
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
        Init_Typverb(rec);
        rec->entry.number = entry;
        EXPECT_EQ(Fill_Typverb_Entry(&rec->entry), 0);
        rec->type = Get_Typverb_Type_Code(&rec->entry);
        rec->entry.chosen = 100.0;
        rec->bolt_class = Get_Typverb_Grade_Class(rec->entry.bolt_grade);
    }

    // Writes the record as the input file B001_01.INP, frees it and lets
    // the catalogue go (the program reads it itself); the file's text.
    std::string Write_Record(TypverbRecord *rec)
    {
        FILE *f = std::fopen(project.File("B001_01.INP").c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_EQ(Write_Typverb(f, rec), IO_OK);
            Write_NAD_Selection(f);
            std::fclose(f);
        }
        Free_Typverb(rec);
        Reset_Typverb_Catalog();
        return File("B001_01.INP");
    }

    // A stand-in plan tool that writes its arguments to TEMP/args.txt.
    void Plan_Tool()
    {
        const std::string path = exec.File("Torvane.exe");
        Write_File_At(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TEMP/args.txt\"\n");
        ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    }
    static void Write_File_At(const std::string &path, const std::string &text)
    {
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    // A temporary file of the input's replacement left in the project folder.
    bool Temporary_File_Left()
    {
        for (const std::string &name : Project_Files())
            if (name.rfind("B001_01.INP.", 0) == 0)
                return true;
        return false;
    }

    // The record of the run as the input file holds it: its block and the
    // national-annex key.
    static std::string Record_Text()
    {
        FILE *f = std::tmpfile();
        if (!f)
            return "no temporary stream";
        EXPECT_EQ(Write_Typverb(f, Get_Typverb_Record()), IO_OK);
        Write_NAD_Selection(f);
        const std::string text = testutil::Stream_Text(f);
        std::fclose(f);
        return text;
    }

    // The title of the first message box whose text holds the text; "-"
    // when none does.
    static std::string Message_Title(const char *text)
    {
        for (int i = 0; i < Host_Message_Count(); ++i)
            if (std::string(Host_Get_Message(i)->text).find(text) != std::string::npos)
                return Host_Get_Message(i)->title;
        return "-";
    }

    // 1 when a message box's text holds the text.
    static bool Message_Holds(const char *text)
    {
        for (int i = 0; i < Host_Message_Count(); ++i)
            if (std::string(Host_Get_Message(i)->text).find(text) != std::string::npos)
                return true;
        return false;
    }
};

// --- the user's actions ---

// Where the user's input goes: the script queue of the headless host (the
// start), or a window's event queue. pending counts what is not yet taken.
struct UserInput {
    void (*click)(int x, int y);
    void (*move)(int x, int y);
    void (*text)(const char *text);
    void (*key)(int key);
    int (*pending)(void);
};
inline UserInput &User()
{
    static UserInput input = {Host_Script_Click, Host_Script_Move, Host_Script_Text, Host_Script_Key,
                              Host_Script_Pending};
    return input;
}

// The toolbar button of an action: its order in the bar and its x in it.
inline void Toolbar_Button_Centre(int action, int *x, int *y)
{
    static const int actions[8] = {9, 8, 1, 2, 3, 4, 6, 7};
    static const int xs[8] = {45, 100, 155, 200, 245, 290, 335, 380};
    for (int i = 0; i < 8; ++i)
        if (actions[i] == action) {
            *x = NPIXEL_X - 428 + xs[i] + (i == 0 ? 45 : 42) / 2;
            *y = 3 + 6 + 37 / 2;
        }
}

// The mouse enters the bar over the button, then clicks it.
inline void Toolbar_Click(int action)
{
    int x = 0, y = 0;
    Toolbar_Button_Centre(action, &x, &y);
    User().move(x, y);
    User().click(x, y);
}

// A tab of the register: 10001 over x 4 to 74, 10004 over 75 to 145, in
// the 50 pixels below the register's top (6).
inline void Register_Click(int member)
{
    User().click(member == TYPSHEET_PAGE_LOADS ? 110 : 40, 30);
}

// The end dialog "BEARBEITUNG BEENDEN": 260 x 155 pixels, its top 77 above
// the screen centre; the options at the content's y 38 ("speichern und
// beenden") and 56 ("beenden ohne zu speichern"); cancel and OK in the row
// 28 above the bottom.
inline void End_Dialog_Ok()
{
    const int x2 = NPIXEL_X / 2 - 130 + 259, y2 = NPIXEL_Y / 2 - 77 + 154;
    User().click(x2 - 50 + 5, y2 - 28 + 5);
}
inline void End_Dialog_Cancel()
{
    const int x1 = NPIXEL_X / 2 - 130, y2 = NPIXEL_Y / 2 - 77 + 154;
    User().click(x1 + 30 + 5, y2 - 28 + 5);
}
inline void End_Dialog_Choose(int option_y)
{
    const int x1 = NPIXEL_X / 2 - 130, y1 = NPIXEL_Y / 2 - 77;
    User().click(x1 + 10 + 40 - 15, y1 + 40 + option_y - 4);
    End_Dialog_Ok();
}

// The close handler is refused if the script runs dry before the session
// ends, so that a test that goes astray ends its run instead of the test
// program.
inline void Refuse_Close() { Host_Script_Answer(0); }

inline void End_Without_Saving()
{
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Choose(56);
    Refuse_Close();
}

// The question before printing many load combinations: a box of
// TYPSHEET_MANY_BOX_W x TYPSHEET_MANY_BOX_H pixels of content (20 wider and
// 85 higher in all) at the screen centre; OK at its right - 50 and cancel at
// its left + 30, 28 above its bottom.
inline void Question_Answer(int ok)
{
    const int w = TYPSHEET_MANY_BOX_W + 20, h = TYPSHEET_MANY_BOX_H + 85;
    const int x1 = NPIXEL_X / 2 - w / 2, x2 = x1 + w - 1, y2 = NPIXEL_Y / 2 - h / 2 + h - 1;
    User().click(ok ? x2 - 50 + 5 : x1 + 30 + 5, y2 - 28 + 5);
}

// The text lines of a print list as a reader sees them: the paragraph and
// table lines without the mark-up (a brace group, or the mark-up byte and
// the letter after it), the graphics' records left out.
inline std::vector<std::string> Page_Lines(const std::string &list)
{
    std::vector<std::string> out;
    std::istringstream in(list);
    bool graphic = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#SHOWGRAFIC", 0) == 0)
            graphic = true;
        else if (line.rfind("#SHOWPARA", 0) == 0 || line.rfind("#SHOWTABLE", 0) == 0)
            graphic = false;
        if (graphic || line.empty() || line[0] != ' ')
            continue;
        std::string text;
        for (size_t i = 0; i < line.size(); ++i) {
            if ((unsigned char)line[i] != 0xCE) {
                text += line[i];
                continue;
            }
            if (i + 1 < line.size() && line[i + 1] == '{') {
                const size_t end = line.find('}', i);
                i = end == std::string::npos ? line.size() : end;
            } else {
                ++i; // the letter of a one-letter mark-up
            }
        }
        out.push_back(text);
    }
    return out;
}

} // namespace typsession
