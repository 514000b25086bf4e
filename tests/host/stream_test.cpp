// An input file read into memory reads as the file: every reader of the C
// library and the program's word reader see the same bytes at the same places.
#include "host/hoststream.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stream_test { namespace {

// The word reader's answer, read a character at a time from any stream as
// the word readers did before the input was held in memory: the blanks
// passed over, the word, the blank after it given back, and a word too long
// refused after the byte that did not fit.
std::string word_by_getc(FILE *f, int size)
{
    std::string word;
    for (;;) {
        const int c = std::fgetc(f);
        const bool blank = c == ' ' || (c >= '\t' && c <= '\r');
        if (c == EOF)
            return word.empty() ? "none" : "taken " + word;
        if (blank && word.empty())
            continue;
        if (blank) {
            std::ungetc(c, f);
            return "taken " + word;
        }
        if ((int)word.size() >= size - 1)
            return "too long " + word;
        word += (char)c;
    }
}

std::string word_in_memory(FILE *f, int size)
{
    char buf[64];
    std::memset(buf, '#', sizeof buf);
    switch (Host_Stream_Word(f, buf, size)) {
    case HOST_WORD_TAKEN:
        return "taken " + std::string(buf);
    case HOST_WORD_NONE:
        return buf[0] == '\0' ? "none" : "none, but the buffer holds " + std::string(buf);
    case HOST_WORD_TOO_LONG:
        return "too long " + std::string(buf);
    case HOST_WORD_NOT_IN_MEMORY:
        break;
    }
    return "not in memory";
}

// One step of a reader on the stream, and what it gave.
std::string step(FILE *f, int op, int k, bool memory)
{
    char buf[64];
    switch (op) {
    case 0: {
        const int c = std::fgetc(f);
        return "getc " + std::to_string(c);
    }
    case 1: { // a character read and given back
        const int c = std::fgetc(f);
        return "ungetc " + std::to_string(c == EOF ? EOF : std::ungetc(c, f));
    }
    case 2:
        return "gets " + std::string(std::fgets(buf, 2 + k % 20, f) ? buf : "(none)");
    case 3: {
        int v = 0;
        const int n = std::fscanf(f, "%d", &v);
        return "scanf " + std::to_string(n) + " " + std::to_string(v);
    }
    case 4:
        return "tell " + std::to_string(std::ftell(f));
    case 5:
        return "word " + (memory ? word_in_memory(f, 2 + k % 12) : word_by_getc(f, 2 + k % 12));
    case 6:
        std::rewind(f);
        return "rewind";
    case 7:
        return "seek " + std::to_string(std::fseek(f, k % 300, SEEK_SET));
    default:
        return "eof " + std::to_string(std::feof(f) != 0);
    }
}

TEST(MemoryInput, ReadsAsTheFileWhateverTheReaders)
{
    testutil::TempDir dir("memin");
    // words of every length round the buffer sizes, numbers, blanks of every
    // kind, long lines, and no line end at the end
    std::string text;
    std::mt19937 random(128);
    for (int i = 0; i < 400; ++i) {
        const int kind = (int)(random() % 6);
        text += kind == 0   ? std::to_string((int)(random() % 20000) - 10000)
                : kind == 1 ? std::string(random() % 16, 'a' + (char)(random() % 26))
                : kind == 2 ? std::string(" \t\n\v\f\r").substr(random() % 6, 1 + random() % 3)
                : kind == 3 ? std::string(1, '\n')
                : kind == 4 ? std::string(" ")
                            : std::string(1, (char)(0x80 + random() % 100));
    }
    text += "Ende";
    const std::string path = dir.File("input.txt");
    std::FILE *w = std::fopen(path.c_str(), "wb");
    ASSERT_NE(w, nullptr);
    std::fwrite(text.data(), 1, text.size(), w);
    std::fclose(w);

    for (int run = 0; run < 40; ++run) {
        std::FILE *plain = std::fopen(path.c_str(), "rb");
        std::FILE *memory = Host_Memory_Input(std::fopen(path.c_str(), "rb"));
        ASSERT_TRUE(plain && memory);
        EXPECT_EQ(word_in_memory(plain, 8), "not in memory");
        std::mt19937 steps(run);
        std::string seen[2];
        for (int i = 0; i < 300; ++i) {
            const int op = (int)(steps() % 9), k = (int)(steps() % 1000);
            const std::string a = step(plain, op, k, false), b = step(memory, op, k, true);
            ASSERT_EQ(b, a) << "run " << run << ", step " << i;
        }
        std::fclose(plain);
        EXPECT_EQ(std::fclose(memory), 0);
    }
}

// A reader that gives bytes back with ungetc, bytes other than those it read
// among them: the window shows the bytes the stream gives next or nothing
// (the reader then takes them a character at a time), never a place beyond
// them. Each script against the file read by getc and against the hand's
// words of "abc defghij" (11 bytes).
TEST(MemoryInput, BytesGivenBackAreReadFirst)
{
    testutil::TempDir dir("memunget");
    const std::string path = dir.File("input.txt");
    std::FILE *w = std::fopen(path.c_str(), "wb");
    ASSERT_NE(w, nullptr);
    std::fputs("abc defghij", w);
    std::fclose(w);
    // g: getc, u<c>: ungetc of c, w: a word (by the window where it shows the
    // bytes, else a character at a time)
    const struct {
        const char *script, *words;
    } cases[] = {
        {"g uX w w", "taken Xbc|taken defghij|"},
        {"g ua w w", "taken abc|taken defghij|"},
        {"g g uY uZ w", "taken ZYc|"},
        {"uW w", "taken Wabc|"},
        {"w g uQ w", "taken abc|taken Qdefghij|"},
        {"w g g uX w", "taken abc|taken Xefghij|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        std::FILE *plain = std::fopen(path.c_str(), "rb");
        std::FILE *memory = Host_Memory_Input(std::fopen(path.c_str(), "rb"));
        ASSERT_TRUE(plain && memory);
        std::string by_file, by_memory;
        for (const char *op = c.script; *op; ++op) {
            if (*op == 'g') {
                EXPECT_EQ(std::fgetc(memory), std::fgetc(plain));
            } else if (*op == 'u') {
                ++op;
                EXPECT_EQ(std::ungetc(*op, memory), std::ungetc(*op, plain));
            } else if (*op == 'w') {
                by_file += word_by_getc(plain, 20) + "|";
                const std::string m = word_in_memory(memory, 20);
                by_memory += (m == "not in memory" ? word_by_getc(memory, 20) : m) + "|";
            }
        }
        EXPECT_EQ(by_file, c.words);
        EXPECT_EQ(by_memory, c.words);
        EXPECT_EQ(std::ftell(memory), std::ftell(plain));
        std::fclose(plain);
        std::fclose(memory);
    }
}

// From the middle of a file, and for an empty one, the memory holds what is
// left; beyond the memory inputs that can be open at once a file is read
// from the file.
TEST(MemoryInput, HoldsTheRestOfTheFile)
{
    testutil::TempDir dir("memrest");
    const std::string path = dir.File("input.txt"), empty = dir.File("empty.txt");
    std::FILE *w = std::fopen(path.c_str(), "wb");
    std::fputs("erstes zweites drittes", w);
    std::fclose(w);
    std::fclose(std::fopen(empty.c_str(), "wb"));

    std::FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fseek(f, 7, SEEK_SET), 0);
    f = Host_Memory_Input(f);
    EXPECT_EQ(word_in_memory(f, 20), "taken zweites");
    EXPECT_EQ(word_in_memory(f, 20), "taken drittes");
    EXPECT_EQ(word_in_memory(f, 20), "none");
    EXPECT_EQ(std::fgetc(f), EOF);
    std::fclose(f);

    std::FILE *e = Host_Memory_Input(std::fopen(empty.c_str(), "rb"));
    EXPECT_EQ(word_in_memory(e, 20), "none");
    EXPECT_EQ(std::fgetc(e), EOF);
    std::fclose(e);

    std::vector<std::FILE *> open;
    for (int i = 0; i < 8; ++i)
        open.push_back(Host_Memory_Input(std::fopen(path.c_str(), "rb")));
    EXPECT_EQ(word_in_memory(open.back(), 20), "not in memory"); // read from its file
    EXPECT_EQ(word_by_getc(open.back(), 20), "taken erstes");
    for (std::FILE *o : open)
        std::fclose(o);
    EXPECT_EQ(Host_Memory_Input(nullptr), nullptr);
}

// Another process truncates the input file while the program reads it (the
// file cut before the first byte is read, or in the middle of a page after
// the first line): the stream goes on giving the bytes the file held when
// it was taken into memory, to its end; the reader never dies of a fault.
// The reading runs in a child, so that a fault fails the test, not the
// program.
TEST(MemoryInputDeathTest, AFileTruncatedUnderItsReaderReadsAsItWasTaken)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testutil::TempDir dir("memcut");
    std::string text;
    for (int i = 1; i <= 3000; ++i) // 40 kB: pages of the file beyond every cut
        text += "Zeile " + std::to_string(i) + " 12.5 Lk\n";
    const std::string path = dir.File("input.txt");
    const struct {
        const char *what;
        long cut;          // the file's length after the cut
        bool first_line;   // the first line read before the cut
    } cases[] = {
        {"cut to nothing before the first byte is read", 0, false},
        {"cut in the middle of a page after the first line", 5000, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::FILE *w = std::fopen(path.c_str(), "wb");
        ASSERT_NE(w, nullptr);
        std::fwrite(text.data(), 1, text.size(), w);
        std::fclose(w);
        const auto read_cut = [&] {
            std::FILE *f = Host_Memory_Input(std::fopen(path.c_str(), "rb"));
            std::string seen;
            char line[64];
            if (c.first_line && std::fgets(line, sizeof line, f))
                seen += line;
            if (truncate(path.c_str(), c.cut) != 0)
                std::_Exit(2);
            // the rest as the word reader and fgets take it
            for (int i = 0; i < 4; ++i) {
                char word[32];
                if (Host_Stream_Word(f, word, sizeof word) == HOST_WORD_TAKEN)
                    seen += word;
            }
            while (std::fgets(line, sizeof line, f))
                seen += line;
            std::fclose(f);
            std::string want = text; // the four words of the line read by words, without their blanks
            const size_t from = c.first_line ? want.find('\n') + 1 : 0;
            const size_t to = want.find('\n', from);
            std::string words = want.substr(from, to - from);
            words.erase(std::remove(words.begin(), words.end(), ' '), words.end());
            want.replace(from, to - from, words);
            std::_Exit(seen == want ? 0 : 1);
        };
        EXPECT_EXIT(read_cut(), ::testing::ExitedWithCode(0), "");
    }
}

} } // namespace stream_test
