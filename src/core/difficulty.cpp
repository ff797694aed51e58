// The difficulty names and starting cash.
#include "core/difficulty.h"

namespace torvel {

namespace {

// This maps difficulty 1..3 to its row of kDifficulties; zero, negatives and anything past the
// table give null.
const Difficulty* rowOf(int16_t difficulty) {
    if (difficulty < 1 || difficulty > static_cast<int16_t>(kDifficulties.size())) return nullptr;
    return &kDifficulties[static_cast<size_t>(difficulty - 1)];
}

}  // namespace

std::string difficultyName(int16_t difficulty) {
    const Difficulty* n = rowOf(difficulty);
    return n ? n->shown : "";
}

std::string difficultyRecordName(int16_t difficulty) {
    const Difficulty* n = rowOf(difficulty);
    return n ? n->chosen : "";
}

int32_t startingCash(int16_t difficulty) {
    const Difficulty* d = rowOf(difficulty);
    // Any out-of-range difficulty falls back to row 0, so the zero of a fresh state starts with
    // 100000.
    return (d ? *d : kDifficulties[0]).startingCash;
}

}  // namespace torvel
