// The history of a game: an entry each season end, cleared by a new game, kept in its own file.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cp1251.h"
#include "exchange/news.h"
#include "game/season.h"
#include "game/startup.h"
#include "persistence/historyfile.h"
#include "persistence/lines.h"
#include "persistence/savefile.h"
#include "recorder.h"
#include "started_game.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// The shared started game, with a season end that can have the bank robbed.
struct Played : StartedGame {
    void season(bool robbed = false) {
        auto draws = quietSeason();
        if (robbed) draws[1] = 10.0f / 100.0f;  // difficulty 2: the bank draw runs over 0..100
        StartedGame::season(draws);
    }
};

}  // namespace

TEST(History, EverySeasonEndAddsAnEntryAndANewGameClearsThem) {
    Played t;
    EXPECT_TRUE(t.g.history.seasons.empty());
    t.g.bank = 50000;
    t.g.kredit = 1000;
    t.season(true);
    t.season();
    t.season();
    const auto& seasons = t.g.history.seasons;
    ASSERT_EQ(seasons.size(), 3u);
    EXPECT_EQ(seasons[0].sezon, 1) << "named after the season that ended: spring";
    EXPECT_EQ(seasons[0].god, 1999);
    EXPECT_EQ(t.g.history.lines(seasons[0]),
              (std::vector<std::string_view>{"Банк где хронились ваши капиталы ограбили"}));
    EXPECT_EQ(seasons[0].bank, 0);
    EXPECT_EQ(seasons[0].kredit, 1050);
    EXPECT_TRUE(t.g.history.lines(seasons[1]).empty());
    EXPECT_EQ(seasons[2].sezon, 3);
    EXPECT_EQ(seasons[2].nalichnie, t.g.nalichnie);
    EXPECT_EQ(seasons[2].all, t.g.all);
    EXPECT_EQ(seasons[2].stoimost, t.g.stoimost);

    t.rng.addN(kPriceDraws, 0.5f);
    newGame(t.g, t.screen, t.rng);
    EXPECT_TRUE(t.g.history.seasons.empty());
    EXPECT_FALSE(t.g.history.startsAtLoad);
}

TEST(History, FileRoundTripBelongsToItsSave) {
    Played t;
    t.g.bank = 50000;
    t.season(true);
    t.season();
    const Result<std::string> saved = writeSave(t.g);
    ASSERT_TRUE(saved);
    const std::string& save = *saved;
    const Result<std::string> written = writeHistory(t.g.history, save);
    ASSERT_TRUE(succeeded(written));
    const std::string& bytes = *written;
    auto back = readHistory(bytes, save);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->seasons.size(), 2u);
    EXPECT_EQ(back->lines(back->seasons[0]), t.g.history.lines(t.g.history.seasons[0]));
    EXPECT_EQ(back->seasons[1].stoimost, t.g.history.seasons[1].stoimost);
    EXPECT_EQ(back->seasons[1].nalichnie, t.g.history.seasons[1].nalichnie);

    // Another save, a file cut short, a line changed: no history.
    EXPECT_FALSE(readHistory(bytes, save + " "));
    EXPECT_FALSE(readHistory(bytes.substr(0, bytes.size() / 2), save));
    auto lines = splitLines(bytes);
    std::vector<std::string> changed(lines.begin(), lines.end());
    changed[6] = "много";
    EXPECT_FALSE(readHistory(joinLines(changed), save));
    EXPECT_FALSE(readHistory("", save));
}

TEST(History, LoadingTakesTheFilesHistoryOrBeginsAnew) {
    Played t;
    t.season();
    const Result<std::string> saved = writeSave(t.g);
    ASSERT_TRUE(saved);
    const std::string& save = *saved;
    const Result<std::string> written = writeHistory(t.g.history, save);
    ASSERT_TRUE(written);
    const std::string& bytes = *written;

    Played other;
    other.season();
    other.season();
    ASSERT_TRUE(succeeded(loadGame(other.g, other.screen, save, readHistory(bytes, save))));
    EXPECT_EQ(other.g.history.seasons.size(), 1u);
    EXPECT_FALSE(other.g.history.startsAtLoad);
    ASSERT_TRUE(succeeded(loadGame(other.g, other.screen, save)));
    EXPECT_TRUE(other.g.history.seasons.empty());
    EXPECT_TRUE(other.g.history.startsAtLoad);
}

TEST(History, EveryHistoryTheWriterMakesIsReadBack) {
    // A season at its longest: every figure at its widest, nine journal lines of 99 bytes, more
    // than any text of the game takes.
    for (const NewsRow& row : newsTable()) EXPECT_LT(toCp1251(row.message)->size(), 100u);
    SeasonEntry wide{4, INT16_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, {}};
    wide.stoimost.fill(INT32_MIN);
    const std::vector<std::string> journal(9, std::string(99, 'W'));
    History one;
    one.add(wide, journal);
    const std::string save = "сохранение";
    const Result<std::string> empty = writeHistory(History{}, save);
    ASSERT_TRUE(empty);
    Result<std::string> written = writeHistory(one, save);
    ASSERT_TRUE(written);
    std::string bytes = *written;
    EXPECT_LE(static_cast<int64_t>(bytes.size() - empty->size()) * kMostSeasons,
              kLargestHistoryFile)
        << "the longest game's history is within the reader's limit";

    // A history far past the old limit of one mebibyte comes back whole, with its note that it
    // began at a load.
    History many;
    many.startsAtLoad = true;
    for (int i = 0; i < 5000; ++i) many.add(wide, journal);
    written = writeHistory(many, save);
    ASSERT_TRUE(written);
    bytes = *written;
    ASSERT_GT(bytes.size(), 4u << 20);
    auto back = readHistory(bytes, save);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seasons.size(), 5000u);
    EXPECT_TRUE(back->startsAtLoad);
    EXPECT_EQ(back->lines(back->seasons.back()).size(), 9u);
    EXPECT_EQ(back->seasons.back().stoimost, wide.stoimost);
}

TEST(History, TheNoteOfALoadTravelsWithTheFileAndOldFilesAreRead) {
    std::string save = "сохранение", bytes;
    for (bool note : {false, true}) {
        History h;
        h.startsAtLoad = note;
        h.add({2, 2001, 1, 2, 3, 4, {}}, {"Строка"});
        const Result<std::string> written = writeHistory(h, save);
        ASSERT_TRUE(written);
        bytes = *written;
        auto back = readHistory(bytes, save);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->startsAtLoad, note);
    }
    // The first format had no line for the note.
    auto lines = splitLines(bytes);
    std::vector<std::string> first(lines.begin(), lines.end());
    first[1] = " 1 ";
    first.erase(first.begin() + 3);
    auto old = readHistory(joinLines(first), save);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->startsAtLoad);
    ASSERT_EQ(old->seasons.size(), 1u);
    EXPECT_EQ(old->seasons[0].god, 2001);
}

TEST(History, CsvHasAHeaderAndARowASeason) {
    History h;
    SeasonEntry e;
    e.sezon = 2;
    e.god = 1999;
    e.nalichnie = -5;
    e.all = 10000000;
    e.bank = 3;
    e.kredit = 4;
    for (int i = 0; i < 10; ++i) e.stoimost[static_cast<size_t>(i)] = i;
    h.add(e, {});
    for (char sep : {',', ';'}) {
        std::string csv = historyCsv(h, sep);
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << "the byte-order mark comes first";
        csv.erase(0, 3);
        std::string header =
            "Сезон,Год,Наличные,Состояние,В банке,Кредит,MicroSoft,IBM,CocaCola,RussianOil,"
            "АО МММ,Creative,Sony,GeneralMotors,Mitsumi,Kodak";
        std::string row = "\r\nЛето,1999,-5,10000000,3,4,0,1,2,3,4,5,6,7,8,9\r\n";
        std::replace(header.begin(), header.end(), ',', sep);
        std::replace(row.begin(), row.end(), ',', sep);
        EXPECT_EQ(csv.substr(0, csv.find("\r\n")), header);
        EXPECT_NE(csv.find(row), std::string::npos) << sep;
    }
}
