// The difficulty names.
#include "core/difficulty.h"

namespace torvel {

namespace {

const DifficultyNames* namesOf(int16_t difficulty) {
    if (difficulty < 1 || difficulty > static_cast<int16_t>(kDifficulties.size())) return nullptr;
    return &kDifficulties[static_cast<size_t>(difficulty - 1)];
}

}  // namespace

std::string difficultyName(int16_t difficulty) {
    const DifficultyNames* n = namesOf(difficulty);
    return n ? n->shown : "";
}

std::string difficultyRecordName(int16_t difficulty) {
    const DifficultyNames* n = namesOf(difficulty);
    return n ? n->chosen : "";
}

}  // namespace torvel
