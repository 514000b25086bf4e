// Linked into every benchmark: before main the folders of a run point at the
// build (EXEC at the build folder, DATA at its data folder with the profile
// library and the annex sets) and at a fresh temporary folder (TEMP and DRAM,
// removed at the end), so that a benchmark needs no set-up from outside and
// is not led astray by the caller's environment.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct BenchEnvironment {
    std::string temp;
    BenchEnvironment()
    {
        setenv("EXEC", STAHL_BINARY_DIR, 1);
        setenv("DATA", STAHL_BINARY_DIR "/data", 1);
        unsetenv("STAHL_EC3_PRIVATE");
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/stahlbenchXXXXXX";
        if (mkdtemp(pattern.data())) {
            temp = pattern;
            setenv("TEMP", temp.c_str(), 1);
            setenv("DRAM", temp.c_str(), 1);
        }
    }
    ~BenchEnvironment()
    {
        std::error_code ec;
        if (!temp.empty())
            std::filesystem::remove_all(temp, ec);
    }
};

const BenchEnvironment environment;

} // namespace
