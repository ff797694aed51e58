// Any bytes as the history file of a save: refused, or read into a history that writes back to
// a file read as the same history.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/historyfile.h"

namespace {

// The seeds are histories of a save with these bytes, so that their fingerprint matches.
constexpr const char* kSave = "fuzz";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto history = torvel::readHistory(bytes, kSave);
    if (!history) return 0;
    const torvel::Result<std::string> written = torvel::writeHistory(*history, kSave);
    if (!written) std::abort();
    auto again = torvel::readHistory(*written, kSave);
    if (!again || again->startsAtLoad != history->startsAtLoad ||
        again->seasons.size() != history->seasons.size())
        std::abort();
    for (size_t i = 0; i < history->seasons.size(); ++i) {
        const auto& a = history->seasons[i];
        const auto& b = again->seasons[i];
        if (a.season != b.season || a.year != b.year || a.cash != b.cash || a.wealth != b.wealth ||
            a.deposit != b.deposit || a.credit != b.credit || a.companyValues != b.companyValues ||
            history->lines(a) != again->lines(b))
            std::abort();
    }
    const torvel::Result<std::string> rewritten = torvel::writeHistory(*again, kSave);
    if (!rewritten || *rewritten != *written) std::abort();
    return 0;
}
