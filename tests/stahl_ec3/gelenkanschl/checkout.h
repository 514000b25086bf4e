// What a check of the hinged connection answered and what it printed.
#pragma once
#include "host/results.h"

#include <string>

struct CheckOutcome {
    CheckResult result;
    std::string text;
};

inline bool Contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}
