// Company news: the bad news of the season, written into the season results.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/gamestate.h"
#include "core/random.h"
#include "exchange/shares.h"

namespace torvel {

struct NewsRow {
    CompanyId company;
    int severity;  // 1..5, the worst first
    std::initializer_list<int> rolls;
    const char* message;
};

std::span<const NewsRow> newsTable();

// One news call: the waiting mishap messages, then one roll of 0..150 and every row it selects.
// Lines go to the end of `lines`.
void companyNews(GameState& g, Random& rng, std::vector<std::string>& lines);

}  // namespace torvel
