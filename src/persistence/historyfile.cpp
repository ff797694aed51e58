// The history file: Windows-1251 lines like every file of the game, numbers as in the save.
#include "persistence/historyfile.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "core/display.h"
#include "core/numbers.h"
#include "exchange/shares.h"
#include "persistence/lines.h"

namespace torvel {

namespace {

constexpr const char* kMark = "Торвель: история сезонов";
constexpr const char* kEnd = "Конец истории";
// Format 1 had no line for the note that the history begins at a load; it is read still.
constexpr int64_t kFormat = 2;

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Reads the lines in order, straight from the bytes: a long history is never split into a
// table of lines first. The first failure spoils the rest.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return next_ >= bytes_.size(); }
    std::string_view raw() {
        if (atEnd()) {
            ok_ = false;
            return {};
        }
        size_t end = bytes_.find('\n', next_);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes_.size();
        std::string_view line = bytes_.substr(next_, end - next_);
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        next_ = end + 1;
        return line;
    }
    int64_t number(int64_t lo, int64_t hi) {
        auto v = parseNumber(raw(), lo, hi);
        if (!v) ok_ = false;
        return v.value_or(0);
    }
    std::string text() {
        auto v = parseText(raw());
        if (!v) ok_ = false;
        return v.value_or("");
    }
    bool flag() {
        auto v = parseFlag(raw());
        if (!v) ok_ = false;
        return v.value_or(false);
    }

private:
    std::string_view bytes_;
    size_t next_ = 0;
    bool ok_ = true;
};

}  // namespace

uint64_t saveFingerprint(std::string_view saveBytes) {
    uint64_t h = 14695981039346656037ull;
    for (char c : saveBytes) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

Result<std::string> writeHistory(const History& h, std::string_view saveBytes) {
    // The reader's own bound: a history it would refuse is not written.
    if (static_cast<int64_t>(h.seasons.size()) > kMostSeasons)
        return Failure{"история длиннее самой долгой игры (" + num(kMostSeasons) + " сезонов)"};
    // Written straight into the file's bytes: a table of a long history's lines first would
    // hold several times the history's own size at every keep of the game.
    std::string out;
    out.reserve(h.seasons.size() * 160 + 256);
    appendTextLine(out, kMark);
    appendNumberLine(out, kFormat);
    appendTextLine(out, hex(saveFingerprint(saveBytes)));
    appendTextLine(out, flagLine(h.startsAtLoad));
    appendNumberLine(out, static_cast<int64_t>(h.seasons.size()));
    for (const SeasonEntry& e : h.seasons) {
        walkSeason(e, [&out](int64_t v, const SeasonFigure&) { appendNumberLine(out, v); });
        appendNumberLine(out, e.lineCount);
        for (std::string_view journal : h.lines(e)) {
            if (!appendTextLine(out, journal)) {
                return Failure{"строку «" + std::string(journal) +
                               "» нельзя записать в файл истории"};
            }
        }
    }
    appendTextLine(out, kEnd);
    return out;
}

std::optional<History> readHistory(std::string_view bytes, std::string_view saveBytes) {
    if (static_cast<int64_t>(bytes.size()) > kLargestHistoryFile) return std::nullopt;
    Reader r(bytes);
    if (r.text() != kMark) return std::nullopt;
    const int64_t format = r.number(1, kFormat);
    if (!r.ok() || r.raw() != hex(saveFingerprint(saveBytes))) return std::nullopt;
    History h;
    if (format >= 2) h.startsAtLoad = r.flag();
    const int64_t seasons = r.number(0, kMostSeasons);
    for (int64_t i = 0; r.ok() && i < seasons; ++i) {
        SeasonEntry e;
        walkSeason(e, [&r]<class Number>(Number& v, const SeasonFigure& f) {
            v = static_cast<Number>(r.number(f.lo, f.hi));
        });
        const int64_t count = r.number(0, 1000);
        std::vector<std::string> lines;
        for (int64_t k = 0; r.ok() && k < count; ++k) lines.push_back(r.text());
        h.add(e, lines);
    }
    if (!r.ok() || r.text() != kEnd) return std::nullopt;
    while (!r.atEnd())
        if (!r.raw().empty()) return std::nullopt;
    return h;
}

std::string historyCsv(const History& h, char separator) {
    const std::string sep(1, separator);
    std::string csv = "\xEF\xBB\xBF";
    // Appended, not summed: a separator put in front of a temporary string sets off a false
    // overlap warning in the optimiser of the release build.
    std::string_view before;  // nothing before a row's first column
    const SeasonEntry none;
    walkSeason(none, [&](int64_t, const SeasonFigure& f) {
        csv += before;
        csv += f.header;
        before = sep;
    });
    csv += "\r\n";
    for (const SeasonEntry& e : h.seasons) {
        before = {};
        walkSeason(e, [&](int64_t v, const SeasonFigure& f) {
            csv += before;
            // The season is held in 16 bits: the cast only undoes the widening for the walk.
            csv += f.kind == SeasonFigure::Season ? seasonName(static_cast<int16_t>(v)) : num(v);
            before = sep;
        });
        csv += "\r\n";
    }
    return csv;
}

}  // namespace torvel
