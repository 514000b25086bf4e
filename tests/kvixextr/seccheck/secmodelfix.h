// Helpers of the section-model tests: database records in memory, a small
// database file of the shapes the built library lacks, and model queries.
#pragma once
#include "kvixextr/profil/profildb.h"
#include "kvixextr/seccheck/secmodel.h"
#include "tests/kvixextr/profil/profil_testenv.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace secfix {

// A record of the letter and series with the given values (index, value).
inline ProfilDataRecord Record(int letter, int series, std::initializer_list<std::pair<int, float>> values)
{
    ProfilDataRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.letter = letter;
    rec.series = series;
    for (const auto &[i, v] : values)
        rec.values[i] = v;
    return rec;
}

// Owns a model for the life of a test.
struct ModelGuard {
    ProfilModel *m;
    explicit ModelGuard(ProfilModel *model) : m(model) {}
    ~ModelGuard() { Free_Profil_Model(m); }
    ModelGuard(const ModelGuard &) = delete;
    ModelGuard &operator=(const ModelGuard &) = delete;
    ProfilModel *operator->() const { return m; }
    ProfilModelNode &node(int i) const { return *m->nodes[i]; }
    ProfilModelLine &line(int i) const { return *m->lines[i]; }
};

// A database of a flat bar FL 100x10 (10 cm wide, 1 cm thick), a round bar
// RD 20 (2 cm) and a Z section, sorted by name.
inline void Write_Shape_Database(const std::string &path)
{
    struct Entry {
        int letter;
        const char *name;
        std::vector<std::pair<int, float>> values;
    };
    const Entry entries[] = {
        {'F', "FL 100x10", {{PDV_H, 1.0f}, {PDV_B, 10.0f}, {PDV_A, 10.0f}}},
        {'O', "RD 20", {{PDV_H, 2.0f}, {PDV_A, 3.1416f}}},
        // stored b is the flange width: read as 2 b - t_w
        {'Z', "Z 100", {{PDV_H, 10.0f}, {PDV_B, 5.5f}, {PDV_TW, 0.65f}, {PDV_TF, 0.8f}, {PDV_R, 0.65f}, {PDV_R2, 0.35f}}},
    };
    std::vector<unsigned char> bytes;
    for (const Entry &e : entries) {
        float v[PROFILDATA_VALUE_COUNT] = {};
        for (const auto &[i, x] : e.values)
            v[i] = x;
        unsigned char rec[PROFILDATA_RECORD_SIZE];
        if (!Encode_ProfilData_Record(e.letter, 1, 3, e.name, nullptr, v, rec))
            return;
        bytes.insert(bytes.end(), rec, rec + PROFILDATA_RECORD_SIZE);
    }
    proftest::Write_Bytes(path, bytes.data(), bytes.size());
}

} // namespace secfix
