// The history of a game: an entry each season end, cleared by a new game, kept in its own file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/account.h"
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
    // Runs one season end through StartedGame::season with the quiet draws, so a robbed season
    // differs from an unrobbed one only in the bank draw.
    void season(bool robbed = false) {
        auto draws = quietSeason();
        if (robbed) draws[1] = 10.0f / 100.0f;  // difficulty 2: the bank draw runs over 0..100
        StartedGame::season(draws);
    }
};

// Reads the whole fixture file in binary mode so its bytes come back unchanged. A file that cannot
// be opened yields an empty string, which the callers' assertions then reject.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(TORVEL_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The seasons of the golden history files, both written beside the golden save. Every figure
// differs from the others of its season, so that a figure read into another's place shows.
struct GoldenSeason {
    // The figures the reader must give back for this season.
    SeasonEntry entry;
    // The season's journal lines in order, as History::lines returns them. It is empty for the
    // second season, which has none.
    std::vector<std::string_view> lines;
};
// Three seasons in file order. The INT32_MAX, INT32_MIN and negative figures test the reader's
// number parsing at both 32-bit ends.
const GoldenSeason kGoldenSeasons[] = {
    {{.season = 1,
      .year = 1999,
      .cash = 104500,
      .wealth = 9876543,
      .deposit = 50000,
      .credit = 1050,
      .companyValues = {5100000, 4020000, 3003000, 2000400, 1000050, 900006, 812345, 700001, 612000,
                        512300}},
     {"Банк где хронились ваши капиталы ограбили",
      "Sony - Похоже у этой компании неприятности, да ещё какие"}},
    {{.season = 2,
      .year = 1999,
      .cash = -7000,
      .wealth = INT32_MAX,
      .deposit = 0,
      .credit = 1102,
      .companyValues = {INT32_MIN, 1, 22, 333, 4444, 55555, 666666, 7777777, 88888888, 999999999}},
     {}},
    {{.season = 3,
      .year = 1999,
      .cash = 33,
      .wealth = INT32_MIN,
      .deposit = 1234567,
      .credit = 7,
      .companyValues = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
     {"RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть"}},
};

// One golden history file a format the reader takes. The first format has no line for the note
// that the history begins at a load; the second has it, set.
struct GoldenFile {
    const char* name;
    // Whether the reader must report that the history began at a load.
    bool startsAtLoad;
};
// The first file has no note and so must read as false. The second file's note line holds True, as
// the byte-for-byte test asserts.
constexpr GoldenFile kGoldenFiles[] = {{"golden-1.zvh", false}, {"golden-2.zvh", true}};

}  // namespace

// Three season ends, the first of them robbed. Entries pile up, each keeps the money of its own
// season end, and newGame empties the list and clears the load note.
TEST(History, EverySeasonEndAddsAnEntryAndANewGameClearsThem) {
    Played t;
    EXPECT_TRUE(t.g.history.seasons.empty());
    // Deposit 50000 and credit 1000 go in before the robbed season. The entry then shows deposit 0
    // and credit 1050: the robbery empties the deposit, and the credit grows by 50 over the
    // season.
    t.g.bank.deposit = 50000;
    t.g.bank.credit = 1000;
    t.season(true);
    t.season();
    t.season();
    const auto& seasons = t.g.history.seasons;
    ASSERT_EQ(seasons.size(), 3u);
    EXPECT_EQ(seasons[0].season, 1) << "named after the season that ended: spring";
    EXPECT_EQ(seasons[0].year, 1999);
    // The results' lines, then the season's money.
    const std::vector<std::string_view> robbed = t.g.history.lines(seasons[0]);
    // At least the robbery line and the account title, with the money lines after them.
    ASSERT_GE(robbed.size(), 2u);
    EXPECT_EQ(robbed[0], "Банк где хронились ваши капиталы ограбили");
    EXPECT_EQ(robbed[1], kAccountTitle);
    EXPECT_EQ(seasons[0].deposit, 0);
    EXPECT_EQ(seasons[0].credit, 1050);
    // A quiet season's journal begins straight with the account title.
    EXPECT_EQ(t.g.history.lines(seasons[1]).front(), kAccountTitle) << "nothing else befell";
    EXPECT_EQ(seasons[2].season, 3);
    // The last entry matches the live state because no season has run since.
    EXPECT_EQ(seasons[2].cash, t.g.money.cash);
    EXPECT_EQ(seasons[2].wealth, t.g.money.wealth);
    EXPECT_EQ(seasons[2].companyValues, t.g.exchange.values());

    // newGame takes kPriceDraws draws for prices, so the scripted generator gets that many
    // mid-range draws first.
    t.rng.addN(kPriceDraws, 0.5f);
    newGame(t.g, t.screen, t.rng);
    EXPECT_TRUE(t.g.history.seasons.empty());
    EXPECT_FALSE(t.g.history.startsAtLoad);
}

// A history written against one save reads back only with those same save bytes. Any other save, a
// truncated file, an edited line or empty input is refused.
TEST(History, FileRoundTripBelongsToItsSave) {
    Played t;
    t.g.bank.deposit = 50000;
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
    EXPECT_EQ(back->seasons[1].companyValues, t.g.history.seasons[1].companyValues);
    EXPECT_EQ(back->seasons[1].cash, t.g.history.seasons[1].cash);

    // Another save, a file cut short, a line changed: no history.
    EXPECT_FALSE(readHistory(bytes, save + " "));
    EXPECT_FALSE(readHistory(bytes.substr(0, bytes.size() / 2), save));
    auto lines = splitLines(bytes);
    std::vector<std::string> changed(lines.begin(), lines.end());
    // Only the seventh line changes and the rest stays intact. The reader must still refuse the
    // whole file.
    changed[6] = "много";
    EXPECT_FALSE(readHistory(joinLines(changed), save));
    EXPECT_FALSE(readHistory("", save));
}

// loadGame given the history read for the save takes that history and its note. Given none, the
// loaded game starts an empty history marked as begun at a load.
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
    // other has two seasons of its own, but after the load it holds the saved game's single
    // season: the loaded history replaces the game's history rather than merging with it.
    ASSERT_TRUE(succeeded(loadGame(other.g, other.screen, save, readHistory(bytes, save))));
    EXPECT_EQ(other.g.history.seasons.size(), 1u);
    EXPECT_FALSE(other.g.history.startsAtLoad);
    ASSERT_TRUE(succeeded(loadGame(other.g, other.screen, save)));
    EXPECT_TRUE(other.g.history.seasons.empty());
    EXPECT_TRUE(other.g.history.startsAtLoad);
}

// Measures one widest season's share of the file to show the reader's size limit covers
// kMostSeasons of them. It then round-trips 5000 such seasons, over four mebibytes.
TEST(History, EveryHistoryTheWriterMakesIsReadBack) {
    // A season at its longest: every figure at its widest, nine journal lines of 99 bytes, more
    // than any text of the game takes.
    for (const NewsRow& row : newsTable()) EXPECT_LT(toCp1251(row.message)->size(), 100u);
    // Fields in declaration order: season 4, year INT16_MIN, then cash, wealth, deposit and credit
    // at INT32_MIN, whose decimal text is the longest an int32 takes.
    SeasonEntry wide{4, INT16_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, {}};
    wide.companyValues.fill(INT32_MIN);
    const std::vector<std::string> journal(9, std::string(99, 'W'));
    History one;
    one.add(wide, journal);
    const std::string save = "сохранение";
    // The empty history's bytes are the fixed overhead. Subtracting them from the one-season file
    // leaves the cost of one season.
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
    // Five thousand copies of the widest season, with nine journal lines each.
    for (int i = 0; i < 5000; ++i) many.add(wide, journal);
    written = writeHistory(many, save);
    ASSERT_TRUE(written);
    bytes = *written;
    // 4u << 20 is four mebibytes.
    ASSERT_GT(bytes.size(), 4u << 20);
    auto back = readHistory(bytes, save);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seasons.size(), 5000u);
    EXPECT_TRUE(back->startsAtLoad);
    EXPECT_EQ(back->lines(back->seasons.back()).size(), 9u);
    EXPECT_EQ(back->seasons.back().companyValues, wide.companyValues);
}

// Exactly kMostSeasons plain seasons are written and read back. One more is refused by the writer
// with a reason, so the writer does not produce a file of more seasons than this limit.
TEST(History, TheWriterAndTheReaderShareOneLongestHistory) {
    // Plain seasons, without a journal: the bound counts seasons, not bytes.
    History longest;
    longest.seasons.assign(static_cast<size_t>(kMostSeasons), SeasonEntry{1, 2000, 1, 2, 3, 4, {}});
    const std::string save = "сохранение";
    const Result<std::string> written = writeHistory(longest, save);
    ASSERT_TRUE(written) << written.why();
    const auto back = readHistory(*written, save);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seasons.size(), longest.seasons.size());
    // Appends a copy of the last entry, making kMostSeasons + 1.
    longest.seasons.push_back(longest.seasons.back());
    const Result<std::string> tooLong = writeHistory(longest, save);
    EXPECT_FALSE(tooLong) << "one season past what the reader takes is not written";
    // The reason is checked as a substring of why(), so other wording around it does not matter.
    EXPECT_NE(tooLong.why().find("история длиннее самой долгой игры"), std::string::npos);
}

// Writes a one-season history with and without the load note. It then turns the last file into the
// first format and checks that the reader still takes it.
TEST(History, TheNoteOfALoadTravelsWithTheFileAndOldFilesAreRead) {
    std::string save = "сохранение", bytes;
    for (bool note : {false, true}) {
        History h;
        h.startsAtLoad = note;
        // Season 2, year 2001, cash 1, wealth 2, deposit 3, credit 4, no company values, and one
        // journal line.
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
    // The second line becomes " 1 " and the fourth line, the note, is erased, turning the file
    // into the first format.
    first[1] = " 1 ";
    first.erase(first.begin() + 3);
    auto old = readHistory(joinLines(first), save);
    ASSERT_TRUE(old);
    // A first-format file always reads with the note unset.
    EXPECT_FALSE(old->startsAtLoad);
    ASSERT_EQ(old->seasons.size(), 1u);
    EXPECT_EQ(old->seasons[0].year, 2001);
}

// The CSV starts with a UTF-8 byte-order mark, then a header of the six figures and the ten
// companies, then a CRLF-ended row per season, using the separator the caller passes.
TEST(History, CsvHasAHeaderAndARowASeason) {
    History h;
    SeasonEntry e;
    e.season = 2;
    e.year = 1999;
    e.cash = -5;
    e.wealth = 10000000;
    e.deposit = 3;
    e.credit = 4;
    // Company i gets value i, so a column in the wrong place shows in the row.
    for (int i = 0; i < 10; ++i) e.companyValues[static_cast<size_t>(i)] = i;
    h.add(e, {});
    for (char sep : {',', ';'}) {
        std::string csv = historyCsv(h, sep);
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << "the byte-order mark comes first";
        csv.erase(0, 3);
        std::string header =
            "Сезон,Год,Наличные,Состояние,В банке,Кредит,MicroSoft,IBM,CocaCola,RussianOil,"
            "АО МММ,Creative,Sony,GeneralMotors,Mitsumi,Kodak";
        // Season 2 appears by its name, Лето, rather than as a number, and the row sits between
        // CRLFs.
        std::string row = "\r\nЛето,1999,-5,10000000,3,4,0,1,2,3,4,5,6,7,8,9\r\n";
        // Both expectations are written with commas and converted, so one pair of strings serves
        // each separator.
        std::replace(header.begin(), header.end(), ',', sep);
        std::replace(row.begin(), row.end(), ',', sep);
        EXPECT_EQ(csv.substr(0, csv.find("\r\n")), header);
        EXPECT_NE(csv.find(row), std::string::npos) << sep;
    }
}

// Both golden formats, read against the golden save, must give the three expected seasons figure
// by figure and line by line. Neither reads with CRLF appended to the save.
TEST(History, GoldenFilesOfEveryFormatAreReadFigureByFigure) {
    const std::string save = fixture("golden.zvk");
    // Pins the save fixture, so a missing or altered file fails here instead of later as a
    // confusing mismatch.
    ASSERT_EQ(save.size(), 1301u);
    for (const GoldenFile& file : kGoldenFiles) {
        SCOPED_TRACE(file.name);
        const auto h = readHistory(fixture(file.name), save);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->startsAtLoad, file.startsAtLoad);
        ASSERT_EQ(h->seasons.size(), std::size(kGoldenSeasons));
        for (size_t i = 0; i < h->seasons.size(); ++i) {
            SCOPED_TRACE(i);
            const SeasonEntry& got = h->seasons[i];
            const SeasonEntry& want = kGoldenSeasons[i].entry;
            EXPECT_EQ(got.season, want.season);
            EXPECT_EQ(got.year, want.year);
            EXPECT_EQ(got.cash, want.cash);
            EXPECT_EQ(got.wealth, want.wealth);
            EXPECT_EQ(got.deposit, want.deposit);
            EXPECT_EQ(got.credit, want.credit);
            EXPECT_EQ(got.companyValues, want.companyValues);
            EXPECT_EQ(h->lines(got), kGoldenSeasons[i].lines);
        }
        EXPECT_FALSE(readHistory(fixture(file.name), save + "\r\n")) << "another save's history";
    }
}

// Reading either golden file and writing it again must give the second format's bytes. The first
// file's missing note comes out as False.
TEST(History, TheWriterMakesTheGoldenFileByteForByte) {
    // A history of either format is written in the second; the first's reads with no note.
    const std::string save = fixture("golden.zvk");
    const std::string golden = fixture("golden-2.zvh");
    const auto lines = splitLines(golden);
    // Index 3 is the note line in the second format.
    ASSERT_EQ(lines.at(3), "True");
    std::vector<std::string> quiet(lines.begin(), lines.end());
    quiet[3] = "False";
    // Ordered like kGoldenFiles: golden-1 expects the False variant, golden-2 its own bytes.
    const std::string expected[] = {joinLines(quiet), golden};
    for (size_t k = 0; k < std::size(kGoldenFiles); ++k) {
        SCOPED_TRACE(kGoldenFiles[k].name);
        const auto h = readHistory(fixture(kGoldenFiles[k].name), save);
        ASSERT_TRUE(h);
        const Result<std::string> bytes = writeHistory(*h, save);
        ASSERT_TRUE(succeeded(bytes));
        EXPECT_EQ(*bytes, expected[k]);
    }
}
