// The difficulty names.
#include "core/difficulty.h"

namespace torvel {

namespace {

const DifficultyNames* namesOf(int16_t sloznost) {
    if (sloznost < 1 || sloznost > static_cast<int16_t>(kDifficulties.size())) return nullptr;
    return &kDifficulties[static_cast<size_t>(sloznost - 1)];
}

}  // namespace

std::string difficultyName(int16_t sloznost) {
    const DifficultyNames* n = namesOf(sloznost);
    return n ? n->shown : "";
}

std::string difficultyRecordName(int16_t sloznost) {
    const DifficultyNames* n = namesOf(sloznost);
    return n ? n->chosen : "";
}

}  // namespace torvel
