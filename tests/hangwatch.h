// The watchdog of the test programs (tests/testmain.cpp): a test that does not
// end within its limit ends the program, saying which test it was, where it
// stood and, where a debugger can attach, what every thread was doing.
#pragma once

#include <functional>
#include <string>

namespace testutil {

// The seconds a test may take before the watchdog ends the program:
// STAHL_TEST_HANG_SECONDS, else 300.
int Hang_Limit_Seconds();

// A text the watchdog prints with a test that did not end (where the test's
// steps stood), asked for at that moment from the watchdog's thread; none
// (an empty function) clears it. Each test starts without one.
void Set_Hang_Report(std::function<std::string()> report);

} // namespace testutil
