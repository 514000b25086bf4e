// The text of a section check's account.
#include "kvixextr/seccheck/sectext.h"

#include <vector>

// Formats in two passes, first into a stack buffer and then, for longer results, into one sized
// from the returned length, so texts are not cut; a formatting error appends nothing.
void Append_Check_Text_V(std::string *text, const char *format, va_list ap)
{
    if (!text || !format)
        return;
    char small[512];
    va_list again;
    // The first vsnprintf consumes ap, so the second pass over a long text needs its own copy.
    va_copy(again, ap);
    const int n = std::vsnprintf(small, sizeof small, format, ap);
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        text->append(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        (void)std::vsnprintf(big.data(), big.size(), format, again);
        text->append(big.data(), static_cast<size_t>(n));
    }
    va_end(again);
}

void Append_Check_Text(std::string *text, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    Append_Check_Text_V(text, format, ap);
    va_end(ap);
}

int Write_Check_Text(FILE *file, const std::string &text)
{
    if (!file)
        return 0;
    (void)std::fwrite(text.data(), 1, text.size(), file);
    return 1;
}
