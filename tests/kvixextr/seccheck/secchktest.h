// Helpers of the section-check tests.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

namespace secchktest {

// printf into a string (at most 1023 characters).
inline std::string Format(const char *f, ...) __attribute__((format(printf, 1, 2)));
inline std::string Format(const char *f, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

} // namespace secchktest
