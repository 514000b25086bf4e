// Helpers shared by the test programs of several folders: temporary folders,
// environment variables for the life of a test, and text in stdio streams.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace testutil {

// A fresh folder under the temporary directory ($TMPDIR, else /tmp) whose
// name starts with prefix, removed with all it holds at the end; the path is
// empty when no folder could be made.
struct TempDir {
    std::string path;
    explicit TempDir(const char *prefix = "test")
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back(0);
        if (mkdtemp(buf.data()))
            path = buf.data();
    }
    ~TempDir()
    {
        if (!path.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    std::string File(const std::string &name) const { return path + "/" + name; }
};

// Sets (or, with none, removes) an environment variable for the life of the
// guard; the old value comes back at its end.
struct EnvGuard {
    std::string name;
    std::string old;
    bool had;
    EnvGuard(const char *var, const char *value) : name(var)
    {
        const char *o = std::getenv(var);
        had = o != nullptr;
        if (had)
            old = o;
        if (value)
            setenv(var, value, 1);
        else
            unsetenv(var);
    }
    ~EnvGuard()
    {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;
};

// A temporary stream holding the bytes, positioned at its start; none when
// no temporary file could be made.
inline FILE *Stream_Of(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

// The rest of a stream from its current position.
inline std::string Rest_Of(FILE *f)
{
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back((char)c);
    return s;
}

// What a writer writes into a fresh stream, as a string.
inline std::string Written(const std::function<void(FILE *)> &write)
{
    FILE *f = std::tmpfile();
    if (!f)
        return "";
    write(f);
    std::string s;
    long n = std::ftell(f);
    std::rewind(f);
    s.resize(n > 0 ? (size_t)n : 0);
    if (n > 0 && std::fread(s.data(), 1, (size_t)n, f) != (size_t)n)
        s.clear();
    std::fclose(f);
    return s;
}

} // namespace testutil
