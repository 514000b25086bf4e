// Profile manager: installed tests, switch, command lines and the user's
// choice, with a stand-in manager in a temporary EXEC folder.
#include "profil_testenv.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "host/hostevent.h"
#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profilman_test { namespace {

using namespace proftest;

namespace {

bool Exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// An EXEC folder with the stand-in manager as the newer and the older
// program, and a TEMP folder for the transfer file.
class ProfilManTest : public ::testing::Test {
protected:
    TempDir exec, temp;
    EnvGuard *exec_env = nullptr, *temp_env = nullptr, *choice = nullptr, *seconds = nullptr;

    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        exec_env = new EnvGuard("EXEC", exec.path.c_str());
        temp_env = new EnvGuard("TEMP", temp.path.c_str());
        choice = new EnvGuard("PROF_MANAGER_CHOICE", "  IPE 300");
        seconds = new EnvGuard("PROF_MANAGER_SECONDS", "0.3");
    }
    void TearDown() override
    {
        Host_Wait_All_Tools();
        delete seconds;
        delete choice;
        delete temp_env;
        delete exec_env;
    }
    void Install(const char *program)
    {
        std::vector<unsigned char> script = Read_Bytes(testutil::Fixture_Path("prof/manager.sh"));
        ASSERT_FALSE(script.empty());
        Write_Bytes(exec.File(program), script.data(), script.size());
        chmod(exec.File(program).c_str(), 0755);
    }
    std::vector<std::string> Args() const
    {
        std::vector<std::string> args;
        std::string text = testutil::File_Text(temp.File("manager-args")), line;
        for (char c : text) {
            if (c == '\n') {
                args.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return args;
    }
};

TEST_F(ProfilManTest, NewerManagerReturnsTheUsersChoice)
{
    Install("Palvenor.exe");
    Enable_Profile_Manager();
    EXPECT_EQ(DWQB_Force_Outline, 1);
    ASSERT_EQ(Check_Profile_Manager_Active(), 1);
    Set_Profile_Manager_Default("HE 200 A");
    Set_Profile_Manager_Filter("DL");
    const char *name = Select_Profile_With_Manager(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "IPE 300");
    EXPECT_FALSE(Exists(temp.File("PROFIL")));
    std::vector<std::string> args = Args();
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0], "TRANSFER");
    EXPECT_EQ(args[1], "DEFAULT=HE~200~A");
    EXPECT_EQ(args[2], "FILTER=DL");
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Spawn(0)->path), exec.path + "\\Palvenor");
    EXPECT_EQ(std::string(Host_Get_Spawn(0)->argv[0]), exec.path + "\\Palvenor");
}

TEST_F(ProfilManTest, WithoutDefaultAndFilterOnlyTransferIsPassed)
{
    Install("Palvenor.exe");
    Enable_Profile_Manager();
    Set_Profile_Manager_Default("IPE 300");
    Set_Profile_Manager_Default(nullptr);
    ASSERT_NE(Select_Profile_With_Manager(1), nullptr);
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_EQ(Host_Get_Spawn(0)->argc, 2);
    EXPECT_EQ(Args(), std::vector<std::string>{"TRANSFER"});
}

TEST_F(ProfilManTest, SwitchOffStartsTheOlderManager)
{
    Install("Palvenor.exe");
    Install("PROFILE");
    Set_Profile_Manager_Default("HE 200 A");
    EXPECT_EQ(Check_Palvenor_Installed(), 1);
    EXPECT_EQ(Check_Profile_Manager_Active(), 0);
    const char *name = Select_Profile_With_Manager(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "IPE 300");
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Spawn(0)->path), exec.path + "\\PROFILE");
    EXPECT_EQ(Args(), std::vector<std::string>{"TRANSFER"});
}

TEST_F(ProfilManTest, StaleTransferFileIsNeverTakenAsTheChoice)
{
    Install("PROFILE");
    EnvGuard no_choice("PROF_MANAGER_CHOICE", nullptr);
    Write_Bytes(temp.File("PROFIL"), (const unsigned char *)"HE 100 B\n", 9);
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    // An empty transfer file is an empty choice.
    EnvGuard empty("PROF_MANAGER_CHOICE", "");
    const char *name = Select_Profile_With_Manager(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "");
}

// A manager whose user never answers is stopped at the wait limit, and the
// caller gets no choice but a message; in refresh mode, which never waits for
// a person, the manager is not started at all.
TEST_F(ProfilManTest, ManagerThatNeverAnswersIsStopped)
{
    Install("PROFILE");
    EnvGuard forever("PROF_MANAGER_SECONDS", "60");
    Host_Set_Wait_Limits(0, 300);
    const long start = Host_Clock_Ms();
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    const long took = Host_Clock_Ms() - start;
    Host_Set_Wait_Limits(0, 0);
    EXPECT_LT(took, 10000);
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_EQ(CheckVYRProcess(Host_Get_Spawn(0)->pid, nullptr), 1);
    EXPECT_EQ(kill(Host_Get_Spawn(0)->pid, 0), -1);   // stopped and collected
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("nicht geantwortet und wurde beendet"), std::string::npos);

    Host_Clear_Spawns();
    Host_Clear_Messages();
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    Host_Set_Refresh_Mode(0);
    EXPECT_EQ(Host_Spawn_Count(), 0);
    EXPECT_EQ(Host_Message_Count(), 1);
}

TEST_F(ProfilManTest, RunningManagerIsNotStartedTwice)
{
    Install("PROFILE");
    EnvGuard slow("PROF_MANAGER_SECONDS", "2");
    const char *argv[] = {"PROFILE", "TRANSFER", nullptr};
    ASSERT_GT(VYRSpawnv(VYR_SPAWN_NOWAIT, (exec.path + "\\PROFILE").c_str(), argv), 0);
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    EXPECT_EQ(Host_Spawn_Count(), 1);
    ASSERT_EQ(Host_Message_Count(), 1);
    const HostMessage *m = Host_Get_Message(0);
    EXPECT_EQ(m->kind, HOST_MSG_DRAW);
    EXPECT_STREQ(m->text, "Der Profilmanager ist bereits aktiv.\nBitte schließen Sie das Fenster\n"
                          "und versuchen es erneut.");
}

TEST_F(ProfilManTest, BrowsingStartsTheOlderManagerWithoutWaiting)
{
    Install("PROFILE");
    Enable_Profile_Manager();
    EXPECT_EQ(Select_Profile_With_Manager(0), nullptr);
    ASSERT_EQ(Host_Spawn_Count(), 1);
    EXPECT_EQ(std::string(Host_Get_Spawn(0)->path), exec.path + "\\PROFILE");
    EXPECT_EQ(Host_Get_Spawn(0)->argc, 1);
}

TEST_F(ProfilManTest, InstalledStatesAreTestedOnce)
{
    EnvGuard no_exec("EXEC", nullptr);
    EXPECT_EQ(Select_Profile_With_Manager(1), nullptr);
    Enable_Profile_Manager();
    EXPECT_EQ(Check_Profile_Manager_Active(), 0);
    EXPECT_EQ(Check_Orvanel_Installed(), 0);
    // Installing afterwards changes nothing for the run.
    setenv("EXEC", exec.path.c_str(), 1);
    Install("Palvenor.exe");
    mkdir(exec.File("7K-Vano").c_str(), 0755);
    Write_Bytes(exec.File("7K-Vano/Orvanel.exe"), nullptr, 0);
    EXPECT_EQ(Check_Profile_Manager_Active(), 0);
    EXPECT_EQ(Check_Orvanel_Installed(), 0);
    // A new test (and nothing else) looks again.
    EXPECT_EQ(Check_Palvenor_Installed(), 1);
    EXPECT_EQ(Check_Profile_Manager_Active(), 1);
    // The sibling program only has to exist; the newer manager must be a program.
    Reset_Profile_Manager_State();
    EXPECT_EQ(Check_Orvanel_Installed(), 1);
    chmod(exec.File("Palvenor.exe").c_str(), 0644);
    EXPECT_EQ(Check_Palvenor_Installed(), 0);
}

} // namespace

} } // namespace profilman_test
