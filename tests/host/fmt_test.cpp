// The print list's formatting gives the C library's bytes: every case is
// compared with snprintf, which is the independent reference here.
#include <gtest/gtest.h>

#include "host/hostnum.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdio_ext.h>
#include <string>
#include <sys/stat.h>
#include <thread>

#include "host/hostfmt.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace fmt_test { namespace {

namespace {

#define EXPECT_SAME_AS_LIBC(...)                                                                                       \
    do {                                                                                                               \
        char expected[512], actual[512];                                                                               \
        const int n_expected = std::snprintf(expected, sizeof expected, __VA_ARGS__);                                  \
        const int n_actual = Host_Snprintf(actual, sizeof actual, __VA_ARGS__);                                        \
        EXPECT_EQ(n_actual, n_expected) << #__VA_ARGS__;                                                               \
        EXPECT_STREQ(actual, expected) << #__VA_ARGS__;                                                                \
    } while (0)

TEST(HostFormat, FixedPointAsTheCLibrary)
{
    // Halves of the last digit that a double holds exactly round to even;
    // those it does not hold round by the exact value.
    const double values[] = {0.0,     -0.0,    0.5,       1.5,        2.5,        -2.5,         0.125,
                             0.375,   -0.125,  1.005,     2.675,      -0.0004,    -0.04,        9.9999995,
                             999.995, 1e15,    123456789.987654321, 1e-7, 5e-324, 1.7976931348623157e300,
                             -69.985, 0.045,   1234.5678};
    for (double v : values) {
        EXPECT_SAME_AS_LIBC("%lf", v);
        EXPECT_SAME_AS_LIBC("%f|%.0lf|%.1lf|%.2lf|%.3f|%.4f", v, v, v, v, v, v);
        EXPECT_SAME_AS_LIBC("[%9.2lf][%-9.2lf][%09.2lf][%+.1lf][% .1lf][%-+8.0f][%012f]", v, v, v, v, v, v, v);
        EXPECT_SAME_AS_LIBC("%*.*f|%-*.*f|%.*f", 12, 3, v, 10, 2, v, -1, v);
    }
}

TEST(HostFormat, RandomDoublesAsTheCLibrary)
{
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 14), precision(0, 9);
    for (int i = 0; i < 20000; ++i) {
        double v = std::ldexp(mantissa(rng), 0) * std::pow(10.0, exponent(rng));
        if (i % 3 == 0) // values on a short decimal grid, where the ties are
            v = std::round(v * 1000.0) / 1000.0 + (i % 2 ? 0.0005 : 0.005);
        const int p = precision(rng);
        EXPECT_SAME_AS_LIBC("%.*lf", p, v);
    }
}

TEST(HostFormat, RandomGeneralFormsAsTheCLibrary)
{
    // Both sides of the switch to the exponent form (10^-4 and 10^precision),
    // ties and carries to the next power of ten among them.
    std::mt19937_64 rng(1215);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-7, 11), precision(0, 12);
    for (int i = 0; i < 20000; ++i) {
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (i % 3 == 0)
            v = std::round(v * 100.0) / 100.0 + (i % 2 ? 0.005 : 0.5);
        const int p = precision(rng);
        EXPECT_SAME_AS_LIBC("%.*g|%g", p, v, v);
    }
    const double edges[] = {1e-4, 0.0001, 9.99995e-5, 0.000099999, 0.00099999995, 999999.5, 9999995.0, 99999.95,
                            0.5, 1e9, 999999999.9, 1e9 - 0.5, 4.9e-324, 123456.0, 12345.65, 0.30000000000000004};
    for (double v : edges)
        EXPECT_SAME_AS_LIBC("%g|%.1g|%.3g|%.6g|%.9g|%.10g|%-12.4g|%+g", v, v, v, v, v, v, v, -v);
}

TEST(HostFormat, GeneralFormAndHexadecimalAsTheCLibrary)
{
    const double values[] = {0.0, -0.0, 1.0, 0.0001234, 123456.5, 1234567.0, 1e-5, -2.5e10, 0.1, 100.0, 999999.5,
                             3.14159265358979};
    for (double v : values)
        EXPECT_SAME_AS_LIBC("%g|%.6g|%.0g|%.1g|%.12g|%12.3g|%-12g|%012.4g", v, v, v, v, v, v, v, v);
    const unsigned hex[] = {0u, 1u, 0x1004u, 0xabcdefu, 0xffffffffu};
    for (unsigned v : hex)
        EXPECT_SAME_AS_LIBC("0x%x|%X|%8x|%-8X|%08x|%.0x", v, v, v, v, v, v);
}

TEST(HostFormat, IntegersTextsAndCharactersAsTheCLibrary)
{
    const long long ints[] = {0, 1, -1, 7, -42, 99999, 2147483647, -2147483647 - 1};
    for (long long v : ints) {
        const int i = (int)v;
        EXPECT_SAME_AS_LIBC("%d|%i|%5d|%-5d|%05d|%+d|% d|%.3d|%8.3d|%-8.3d|%.0d|%0*d", i, i, i, i, i, i, i, i, i, i, i,
                            6, i);
        EXPECT_SAME_AS_LIBC("%ld|%lld|%-12lld|%u|%lu|%zu|%zd", (long)v, v, v, (unsigned)i, (unsigned long)v,
                            (size_t)v, (ssize_t)v);
    }
    EXPECT_SAME_AS_LIBC("%s|%10s|%-10s|%.3s|%.41s|%*s|%-*s.", "Lk 12", "abc", "abc", "abcdef", "x", 4, "ab", -4, "ab");
    // The print list's own bytes (code page 850) pass unchanged.
    EXPECT_SAME_AS_LIBC("\xce\\Ed\xcer = %.1lf kN: %c%3c%-3c| 100%% ok", 70.0, 'a', 'b', 'c');
    EXPECT_SAME_AS_LIBC("no conversion at all");
    EXPECT_SAME_AS_LIBC("%s", "");
}

TEST(HostFormat, OtherConversionsGoToTheCLibrary)
{
    EXPECT_SAME_AS_LIBC("%o %#x %e %G %a %X", 8u, 255u, 1234.5, 1e20, 1.0, 0xabu);
    EXPECT_SAME_AS_LIBC("%hd %hhu %Lf", (short)-3, (unsigned char)200, (long double)2.5);
    EXPECT_SAME_AS_LIBC("%f %f %f %5.1f %-6f|", INFINITY, -INFINITY, NAN, INFINITY, NAN);
    EXPECT_SAME_AS_LIBC("%2$d %1$d", 1, 2);
    EXPECT_SAME_AS_LIBC("%#.0f|%'d", 3.0, 1234567);
    // A mix: the conversions before the one the C library must make are not
    // written twice.
    EXPECT_SAME_AS_LIBC("%d %.2f %s %e %d", 5, 2.5, "x", 3.0, 9);
}

TEST(HostFormat, FixedWithoutAFormatAsTheCLibrary)
{
    const double values[] = {0.0,  -0.0,   0.0005, -0.0005, 2.675,  1e9 - 0.0005, 1e9,    -1e15, 1.7976931348623157e308,
                             5e-324, 0.125, 999.9995, NAN,    -NAN,   INFINITY,     -INFINITY};
    for (double v : values) {
        for (int p : {0, 1, 3, 9, 10, 17}) {
            char expected[400], actual[400];
            const int n_expected = std::snprintf(expected, sizeof expected, "%.*f", p, v);
            EXPECT_EQ(Host_Format_Fixed(actual, sizeof actual, v, p), n_expected) << v << " " << p;
            EXPECT_STREQ(actual, expected) << v << " " << p;
        }
    }
    // Cut as snprintf cuts, counted whole.
    char small[4];
    EXPECT_EQ(Host_Format_Fixed(small, sizeof small, -12.5, 2), 6);
    EXPECT_STREQ(small, "-12");
    EXPECT_EQ(Host_Format_Fixed(nullptr, 0, 0.5, 0), 1);
}

TEST(HostFormat, LinePiecesAsTheCLibrary)
{
    std::mt19937_64 rng(4711);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 12), precision(0, 11);
    std::uniform_int_distribution<long long> whole(-5000000000LL, 5000000000LL);
    for (int i = 0; i < 5000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        const int p = precision(rng);
        const long long k = whole(rng);
        const unsigned x = (unsigned)k;
        char expected[512];
        std::snprintf(expected, sizeof expected, "#K %lld 0x%x %.*g|%.*f|%.6g\n", k, x, p, v, p, v, v);
        HostLine line;
        line.text("#K ").integer(k).text(" 0x").hex(x).text(" ").general(v, p).text("|").fixed(v, p).text("|");
        line.general(v, 6).text("\n");
        EXPECT_EQ(std::string(line.c_str(), line.size()), expected) << v << " " << p;
    }
    const double others[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, 1e20, -5e-324, 0.0001, 999999.5};
    for (double v : others) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%g %.0g %.1f", v, v, v);
        HostLine line;
        line.general(v, 6).text(" ").general(v, 0).text(" ").fixed(v, 1);
        EXPECT_STREQ(line.c_str(), expected) << v;
    }
    // A line keeps its room: what goes beyond is cut.
    HostLine full;
    const std::string long_text(400, 'a');
    full.text(long_text.c_str()).integer(7);
    EXPECT_EQ(full.size(), (size_t)HOST_LINE_ROOM);
    EXPECT_EQ(std::string(full.c_str()), long_text.substr(0, HOST_LINE_ROOM));
}

TEST(HostFormat, LinePiecesOfAwkwardValuesAsTheCLibrary)
{
    // Built in place after a keyword, and in the last bytes of a nearly
    // full line, where the piece is made aside and cut.
    const double values[] = {0.0,        -0.0,         0.5,      -0.5,      2.5,        0.125,   -0.0005,
                             1.0005,     2.675,        0.254,    -20.005,   999999999.4, 999999999.5,
                             1e9 - 1e-7, 1e9,          -1e9,     4294967296.5, 1e15 + 0.5, 5e-324, 1e-10,
                             1.7976931348623157e308,   NAN,      -NAN,      INFINITY,   -INFINITY};
    const int precisions[] = {0, 1, 2, 3, 6, 9, 10, 17, 40};
    const std::string filler(HOST_LINE_ROOM - 6, 'f');
    // Twice: the second time the line's recent pieces are met again (the
    // same value in both signs, other precisions and kinds among them).
    for (int pass = 0; pass < 2; ++pass) {
        for (double v : values) {
            for (int p : precisions) {
                char expected[1024];
                std::snprintf(expected, sizeof expected, "#KEY %.*f %lld|%.*g", p, v, (long long)p * -1234567, p, v);
                HostLine line;
                line.text("#KEY ", 5).fixed(v, p).text(" ").integer((long long)p * -1234567).text("|").general(v, p);
                EXPECT_EQ(std::string(line.c_str(), line.size()), std::string(expected).substr(0, HOST_LINE_ROOM))
                    << v << " " << p;

                char whole[1024];
                const int n = std::snprintf(whole, sizeof whole, "%s%.*f", filler.c_str(), p, v);
                HostLine full;
                full.text(filler.c_str()).fixed(v, p);
                const size_t kept = n < HOST_LINE_ROOM ? (size_t)n : (size_t)HOST_LINE_ROOM;
                EXPECT_EQ(std::string(full.c_str(), full.size()), std::string(whole, kept)) << v << " " << p;
            }
        }
    }
    // A piece of a given length: the bytes up to it, a line end among them.
    HostLine piece;
    piece.text("ab\ncd", 4).text("xyz", 0).text("-");
    EXPECT_STREQ(piece.c_str(), "ab\nc-");
    EXPECT_EQ(piece.size(), 5u);
}

// The text Host_Fprintf_Exact writes for the format and one value.
std::string exact_text(const char *format, double v)
{
    char *mem = nullptr;
    size_t mem_size = 0;
    FILE *f = open_memstream(&mem, &mem_size);
    EXPECT_NE(f, nullptr);
    if (!f)
        return {};
    const int n = Host_Fprintf_Exact(f, format, v);
    std::fclose(f);
    std::string text(mem, mem_size);
    std::free(mem);
    EXPECT_EQ(n, (int)text.size());
    return text;
}

// The file blocks' writer: the C library's six digits where they read back
// as the value (the bytes a block always had), else the fewest that do.
TEST(HostFormat, ExactWritesReadBackAsTheirValues)
{
    const struct {
        double v;
        const char *fixed, *scientific;
    } cases[] = {
        {100.0, "100.000000", "1.000000e+02"},                       // six digits read back: as ever
        {-2.5, "-2.500000", "-2.500000e+00"},
        {0.0, "0.000000", "0.000000e+00"},
        {-0.0, "-0.000000", "-0.000000e+00"},
        {1e15, "1000000000000000.000000", "1.000000e+15"},
        {100.0000007, "100.0000007", "1.000000007e+02"},             // %f gave 100.000001
        {0.1 + 0.2, "0.30000000000000004", "3.0000000000000004e-01"},
        {1.0 / 3.0, "0.3333333333333333", "3.333333333333333e-01"},
        {1e-7, "0.0000001", "1.000000e-07"},                        // %f gave 0.000000
        {123456789.987654321, "123456789.98765433", "1.2345678998765433e+08"},
        {1e-300, nullptr, "1.000000e-300"},                         // 299 zeros behind the point in fixed
        {1.7976931348623157e308, nullptr, "1.7976931348623157e+308"}, // %f: all 309 digits read back
    };
    for (const auto &c : cases) {
        const std::string f = exact_text("%lf", c.v), e = exact_text("%e", c.v);
        if (c.fixed) {
            EXPECT_EQ(f, c.fixed);
        }
        EXPECT_EQ(e, c.scientific);
        for (const std::string &t : {f, e}) {
            const double back = std::strtod(t.c_str(), nullptr);
            EXPECT_EQ(std::memcmp(&back, &c.v, sizeof back), 0) << t;
        }
    }
    // Given precisions, other conversions and texts are written as the C library writes them.
    char *mem = nullptr;
    size_t mem_size = 0;
    FILE *f = open_memstream(&mem, &mem_size);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Host_Fprintf_Exact(f, " %d %s %.2f %g %lf\n", -3, "a", 100.0000007, 0.1 + 0.2, NAN), 21);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(std::string(mem, mem_size), " -3 a 100.00 0.3 nan\n");
    std::free(mem);
}

TEST(HostFormat, CutsLikeSnprintfAndWritesFiles)
{
    char buf[8];
    std::memset(buf, 'z', sizeof buf);
    EXPECT_EQ(Host_Snprintf(buf, sizeof buf, "%s=%.2f", "value", 12.345), 11);
    EXPECT_STREQ(buf, "value=1");
    EXPECT_EQ(Host_Snprintf(buf, 0, "%d", 12345), 5);
    EXPECT_EQ(buf[0], 'v'); // size 0 writes nothing
    EXPECT_EQ(Host_Snprintf(nullptr, 0, "%d", -7), 2);

    std::string long_text(3000, 'q');
    char *mem = nullptr;
    size_t mem_size = 0;
    FILE *f = open_memstream(&mem, &mem_size);
    ASSERT_NE(f, nullptr);
    auto write = [f](const char *format, ...) {
        va_list ap;
        va_start(ap, format);
        const int n = Host_Vfprintf(f, format, ap);
        va_end(ap);
        return n;
    };
    EXPECT_EQ(write(" %d %lf\n", 3, -0.5), 13);
    EXPECT_EQ(write("%s|%e\n", long_text.c_str(), 1.0), 3000 + 14);
    ASSERT_EQ(std::fclose(f), 0);
    const std::string written(mem, mem_size);
    std::free(mem);
    EXPECT_EQ(written, " 3 -0.500000\n" + long_text + "|1.000000e+00\n");
}

// The stream's bytes and the count of a format written by Host_Vfprintf and
// by the C library's vfprintf.
struct Written {
    std::string text;
    int count;
};

Written written_by(bool host, const char *format, ...)
{
    char *mem = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&mem, &size);
    if (!f)
        return {"", -99};
    va_list ap;
    va_start(ap, format);
    const int n = host ? Host_Vfprintf(f, format, ap) : std::vfprintf(f, format, ap);
    va_end(ap);
    std::fclose(f);
    Written w{std::string(mem, size), n};
    std::free(mem);
    return w;
}

TEST(HostFormat, PlainTextsReachTheStreamAsTheCLibraryWritesThem)
{
    // Texts without a conversion and texts alone, written without being
    // formatted: each as vfprintf writes it, with its count.
    const std::string long_text(5000, 'w');
    const char *l = long_text.c_str();
    struct Case {
        const char *format;
        int precision; // for %.*s
        const char *text;
    };
    const Case cases[] = {
        {"#END_OF_TEXT\n", 0, nullptr}, {"", 0, nullptr},          {"-1\n", 0, nullptr},
        {"%s", 0, "Lk 7: \xce\\Ed"},   {"%s", 0, ""},             {"%s", 0, l},
        {"%.*s", 3, "abcdef"},          {"%.*s", 0, "abc"},        {"%.*s", 9, "ab"},
        {"%.*s", -1, "negative: whole"}, {"%.*s", 4000, l},         {"%s%%", 0, "x"},
        {"%s|%s", 0, "two"},
    };
    for (const Case &c : cases) {
        const bool star = std::strstr(c.format, "*") != nullptr;
        const bool two = std::strstr(c.format, "|") != nullptr;
        const Written host = star  ? written_by(true, c.format, c.precision, c.text)
                             : two ? written_by(true, c.format, c.text, c.text)
                                   : written_by(true, c.format, c.text);
        const Written libc = star  ? written_by(false, c.format, c.precision, c.text)
                             : two ? written_by(false, c.format, c.text, c.text)
                                   : written_by(false, c.format, c.text);
        EXPECT_EQ(host.text, libc.text) << c.format;
        EXPECT_EQ(host.count, libc.count) << c.format;
    }
    // A null text is the C library's affair.
    EXPECT_EQ(written_by(true, "%s", (const char *)nullptr).text,
              written_by(false, "%s", (const char *)nullptr).text);
}

// Host_Fwrite writes what fwrite writes, and at the same moments: into a
// stream that takes no lock of its own as into any other, fully, line or not
// buffered, through a buffer smaller than some of the pieces, across the
// switch from reading to writing of an update stream, and into a full device.
TEST(HostFormat, StraightWritesAreFwrites)
{
    const std::string big(300, 'b');
    const std::string pieces[] = {
        "a", "",   "line\n", std::string(63, 'x'), std::string(64, 'y'), "mid\nline", std::string(65, 'z'),
        big, "\n", "end"};
    struct Mode {
        int buffering;
        size_t size;
        bool caller_locks;
    };
    const Mode modes[] = {
        {_IOFBF, 64, true}, {_IOFBF, 64, false}, {_IOLBF, 64, true}, {_IONBF, 0, true}, {_IOFBF, 4096, true}};
    for (const Mode &m : modes) {
        std::string seen[2];
        for (int host = 0; host < 2; ++host) {
            FILE *f = std::tmpfile();
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(std::setvbuf(f, nullptr, m.buffering, m.size), 0);
            if (m.caller_locks)
                __fsetlocking(f, FSETLOCKING_BYCALLER);
            // an update stream: read first, then written over from its second byte
            ASSERT_GE(std::fputs("0123", f), 0);
            std::rewind(f);
            ASSERT_EQ(std::fgetc(f), '0');
            ASSERT_EQ(std::fseek(f, 0, SEEK_CUR), 0);
            std::string what;
            for (const std::string &p : pieces) {
                const int n = host ? Host_Fwrite(f, p.data(), p.size()) : (int)std::fwrite(p.data(), 1, p.size(), f);
                EXPECT_EQ(n, (int)p.size()) << m.buffering << " " << p.size();
                // what the file holds so far: the moments of the writes to it
                struct stat st;
                ASSERT_EQ(fstat(fileno(f), &st), 0);
                what += std::to_string(st.st_size) + " ";
                std::fputc('|', f);
            }
            ASSERT_EQ(std::fflush(f), 0);
            std::rewind(f);
            std::string bytes;
            for (int c; (c = std::fgetc(f)) != EOF;)
                bytes += (char)c;
            std::fclose(f);
            seen[host] = what + "\n" + bytes;
        }
        EXPECT_EQ(seen[1], seen[0]) << m.buffering << " " << m.size << " " << m.caller_locks;
    }
    // a full device: the same answers and the same error as fwrite's
    std::string answers[2];
    for (int host = 0; host < 2; ++host) {
        FILE *full = std::fopen("/dev/full", "w");
        if (!full)
            return;
        __fsetlocking(full, FSETLOCKING_BYCALLER);
        std::setvbuf(full, nullptr, _IOFBF, 64);
        for (const std::string &p : {std::string("ab"), big, big}) {
            const int n = host ? Host_Fwrite(full, p.data(), p.size()) : (int)std::fwrite(p.data(), 1, p.size(), full);
            answers[host] +=
                std::to_string(n < (int)p.size() ? -1 : n) + " " + std::to_string(std::ferror(full) != 0) + " ";
        }
        answers[host] += std::to_string(std::fclose(full));
    }
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(answers[0].back(), '1'); // the device's error is seen at the latest when it is closed: -1
}

// A thread's first text may be empty: its working buffer has then never held a
// byte, and the copy into the caller's buffer must not read from nowhere (the
// sanitizer build stops on it).
TEST(HostFormat, AnEmptyFirstTextOfAThreadIsCopiedWhole)
{
    char out[8] = "xxxxxxx";
    int n = -2;
    std::thread first([&] { n = Host_Snprintf(out, sizeof out, "%s", ""); });
    first.join();
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(out, "");
}

} // namespace

// A text direction is folded into (-90, 90]: an upside-down text is turned
// by half a turn, whatever whole turns the angle holds.
TEST(ReadableAngle, UpsideDownTextsTurnByHalfATurn)
{
    const struct { double in, out; } cases[] = {
        {0.0, 0.0},    {90.0, 90.0},  {91.0, -89.0}, {180.0, 0.0},   {270.0, 90.0},
        {271.0, -89.0}, {-90.0, 90.0}, {-89.0, -89.0}, {-91.0, 89.0}, {720.0 + 45.0, 45.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Host_Readable_Angle(c.in), c.out, 1e-12) << c.in;
}

} } // namespace fmt_test
