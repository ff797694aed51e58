// The game's history: one entry a season end, for the history window and its charts.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"

namespace torvel {

struct SeasonEntry {
    // The season that ended, with the figures at its end and what "Итоги сезона:" said of it.
    int16_t season = 0;  // 1 spring ... 4 winter
    int16_t year = 0;
    int32_t cash = 0;
    int32_t wealth = 0;
    int32_t deposit = 0;
    int32_t credit = 0;
    std::array<int32_t, kCompanyCount> companyValues{};  // in the exchange's order
    uint32_t firstLine = 0;  // its lines of "Итоги сезона:" in the history's journal
    uint32_t lineCount = 0;
};

// The seasons of one game. The journal's lines live one after another in one text, so that a
// season end adds its entry without an allocation of its own.
class History {
public:
    std::vector<SeasonEntry> seasons;
    // The history was lost on loading a game (no history file, or a damaged one): it begins at
    // the load.
    bool startsAtLoad = false;

    // Which history this is. A new game or a load brings a history of its own; a season end
    // adds to the one there is. A copy is the same history, so its additions continue it.
    uint64_t identity() const { return identity_; }

    // Adds a season end and the lines that "Итоги сезона:" showed for it.
    void add(SeasonEntry e, const std::vector<std::string>& lines) {
        e.firstLine = static_cast<uint32_t>(ends_.size());
        e.lineCount = static_cast<uint32_t>(lines.size());
        size_t bytes = 0;
        for (const std::string& l : lines) bytes += l.size();
        makeRoom(text_, bytes);
        makeRoom(ends_, lines.size());
        makeRoom(seasons, 1);
        for (const std::string& l : lines) {
            text_.insert(text_.end(), l.begin(), l.end());
            ends_.push_back(static_cast<uint32_t>(text_.size()));
        }
        seasons.push_back(e);
    }
    std::vector<std::string_view> lines(const SeasonEntry& e) const {
        std::vector<std::string_view> out;
        for (uint32_t k = e.firstLine; k < e.firstLine + e.lineCount && k < ends_.size(); ++k) {
            const uint32_t begin = k == 0 ? 0 : ends_[k - 1];
            out.emplace_back(text_.data() + begin, ends_[k] - begin);
        }
        return out;
    }

private:
    // Room for `more` items: a long game's history grows by an eighth at a time, not double, so
    // that what it holds in reserve stays a small part of what it keeps.
    template <class Items>
    static void makeRoom(Items& items, size_t more) {
        const size_t need = items.size() + more;
        if (need > items.capacity())
            items.reserve(std::max(need, items.size() + items.size() / 8 + 16));
    }

    static uint64_t nextIdentity() {
        static std::atomic<uint64_t> last{0};
        return ++last;
    }

    uint64_t identity_ = nextIdentity();
    std::vector<char> text_;  // not a string: a string's reserve still doubles
    std::vector<uint32_t> ends_;
};

}  // namespace torvel
