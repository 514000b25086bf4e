// Boxes shown when the memory has run out.
#include "host/host.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its
// own, but for the allocation operators, which belong to the whole program.
namespace oom_test { namespace {
int g_fail_new = 0;
} } // namespace oom_test

// The allocation operators of this test program; while g_fail_new is set every
// request fails, as when the machine has no memory left.
using oom_test::g_fail_new;

void *operator new(std::size_t n)
{
    void *p = g_fail_new ? nullptr : std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
void *operator new[](std::size_t n) { return operator new(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    return g_fail_new ? nullptr : std::malloc(n ? n : 1);
}
void *operator new[](std::size_t n, const std::nothrow_t &t) noexcept { return operator new(n, t); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace oom_test { namespace {

TEST(NoMemory, BoxIsEchoedWhenTheLogCannotGrow)
{
    Host_Set_Message_Echo(0);
    Host_Clear_Messages();
    ::testing::internal::CaptureStderr();
    int r = 0;
    g_fail_new = 1;
    try {
        Init_Message();
        Fill_Message("kein Speicher mehr");
        r = Draw_Message();
    } catch (...) {
        r = -1;
    }
    g_fail_new = 0;
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_NE(err.find("kein Speicher mehr"), std::string::npos) << err;
    Host_Set_Message_Echo(1);
}

TEST(NoMemoryDeathTest, StopsNeedNoNewMemory)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The tools library's stop in the initial mode (the host's message line).
    auto tools_stop = [] {
        Set_Message_Mode(MSG_MODE_HOST);
        Host_Clear_Messages();
        g_fail_new = 1;
        Vyr_Set_Alloc_Failure(0);
        Realloc_Mem(nullptr, 64, 0);
    };
    EXPECT_EXIT(tools_stop(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    auto session_stop = [] {
        Host_Clear_Messages();
        g_fail_new = 1;
        Abort_Session_No_Memory();
    };
    EXPECT_EXIT(session_stop(), ::testing::ExitedWithCode(0), "Sitzung mu");
}

} } // namespace oom_test
