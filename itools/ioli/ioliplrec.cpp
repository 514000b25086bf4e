// Records of the print-list graphics and of the plot files built in place.
#include "itools/ioli/ioliplrec.h"

#include <cstdint>

namespace {

// A number's "%lf" by the bits of the number; an empty text is a free slot.
struct KeptNumber {
    uint64_t bits;
    char text[23];
    unsigned char length;
};

KeptNumber kept_numbers[256];

} // namespace

PlotRecord &PlotRecord::fixed(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    KeptNumber &k = kept_numbers[(bits * 0x9E3779B97F4A7C15ull) >> 56];
    if (k.length == 0 || k.bits != bits) {
        const int n = Host_Format_Fixed(k.text, sizeof k.text, v, 6);
        if (n <= 0 || n >= (int)sizeof k.text) { // not kept (Fits does not hold)
            k.length = 0;
            used += (size_t)Host_Format_Fixed(bytes + used, 24, v, 6);
            return *this;
        }
        k.bits = bits;
        k.length = (unsigned char)n;
    }
    std::memcpy(bytes + used, k.text, 24 > sizeof k.text ? sizeof k.text : 24);
    used += k.length;
    return *this;
}
