// The save-game file: its exact bytes, the round trip, and every file refused whole.
#include "persistence/savefile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/cp1251.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/lines.h"
#include "recorder.h"
#include "started_game.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Reads a fixture whole in binary mode, so the CRLF line ends reach the tests untouched. The
// directory comes from TORVEL_FIXTURES.
std::string fixture(const char* name) {
    std::ifstream in(std::string(TORVEL_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The state of the golden file, every field set by its name.
GameState goldenState() {
    // A default-constructed state with every saved field set by hand, so writeSave's output can be
    // compared byte for byte with golden.zvk.
    GameState g;
    g.calendar.pricesDue = true;
    g.clock.seconds = 7, g.clock.minutes = -8, g.clock.hours = 0, g.player.difficulty = 3;
    g.player.name = "Кузьма Заречный";
    g.player.age = 45;
    // INT32_MIN and INT32_MAX test the widest 32-bit numbers a line must carry, the same range
    // numberLine is checked against below.
    g.money.cash = INT32_MIN, g.money.property = INT32_MAX, g.bank.deposit = 0,
    g.bank.yearlyInterest = 12;
    g.bank.credit = 13, g.bank.creditYears = 14, g.workers.count = 15, g.money.income = -16,
    g.money.wealth = 17;
    g.calendar.year = 2003, g.calendar.season = 4, g.calendar.seasonName = "Зима",
    g.money.expenses = 20, g.workers.hires = 15;
    g.workers.price = 22, g.staff[ServiceId::Doctor].price = 23,
    g.staff[ServiceId::Lawyer].price = 24, g.staff[ServiceId::Guards].price = 25;
    g.bank.creditLimit = 26;
    g.staff[ServiceId::Doctor].count = 1, g.staff[ServiceId::Lawyer].count = 0,
    g.staff[ServiceId::Guards].count = 1;
    // News values cycle 0 to 5 by company index, so each value in that range appears in the file.
    for (CompanyId c : allIds<CompanyId>())
        g.exchange[c].news = static_cast<int16_t>(indexOf(c) % 6);
    g.exchange.lastNewsRoll = 40, g.health.lifeExpectancy = 41, g.health.level = -5,
    g.health.lastRoll = 43, g.career.rank = 5;
    g.career.yearsWaited = 4, g.health.lastBeatingRoll = 46, g.career.reachedTop = false;
    // A family's figures count up from the number of its first line, a hundredfold.
    const auto businesses = businessHoldings(g);
    // Each h is a reference into g's holdings, so these assignments change g itself. Worked
    // numbers for i = 2: count 0, price 6300, upkeep 7200, income 8100, paid 9000.
    for (size_t i = 0; i < businesses.size(); ++i) {
        Holding& h = businesses[i];
        const auto k = static_cast<int32_t>(i);
        h.count = static_cast<int16_t>(i % 2);
        h.price = (61 + k) * 100, h.upkeep = (70 + k) * 100, h.income = (79 + k) * 100;
        h.paid = (88 + k) * 100;
    }
    // INT16_MIN puts the lower 16-bit bound into one wage entry, which the read test checks after
    // loading.
    g.workers.wages[51] = INT16_MIN;
    g.staff[ServiceId::Doctor].upkeep = 58, g.staff[ServiceId::Lawyer].upkeep = 59,
    g.staff[ServiceId::Guards].upkeep = 60;
    const auto property = propertyHoldings(g);
    for (size_t i = 0; i < property.size(); ++i) {
        Holding& h = property[i];
        const auto k = static_cast<int32_t>(i);
        // Property counts alternate the other way from businesses: (i + 1) % 2 gives 1 for i = 0.
        // The read test's owned flags follow from this.
        h.count = static_cast<int16_t>((i + 1) % 2);
        h.upkeep = (103 + k) * 100, h.paid = (109 + k) * 100, h.price = (115 + k) * 100;
    }
    for (CompanyId c : allIds<CompanyId>()) {
        Stock& s = g.exchange[c];
        const auto i = static_cast<int32_t>(indexOf(c));
        // Worked numbers for company index 3: value 124000, buyPrice 134000, sellPrice 144000,
        // stakeIncome 154000, stake 33.
        s.value = (121 + i) * 1000, s.buyPrice = (131 + i) * 1000, s.sellPrice = (141 + i) * 1000;
        s.stakeIncome = (151 + i) * 1000, s.stake = i * 11;
    }
    return g;
}

// A failed write is recorded as a non-fatal expectation and returns an empty string. Callers can
// then compare safely without dereferencing a failed Result.
std::string saved(const GameState& g) {
    const Result<std::string> bytes = writeSave(g);
    EXPECT_TRUE(succeeded(bytes));
    return bytes ? *bytes : std::string();
}

// A game some seasons in, as a player leaves it.
GameState playedGame() {
    // The game is built through the same hire and buy calls a player makes. Its owned and hired
    // flags therefore match its counts.
    StartedGame t("Игрок Первый");
    t.g.money.cash = 5000000;
    for (int i = 0; i < 3; ++i) hireWorker(t.g, t.screen);
    buyAsset(t.g, t.screen, asset(AssetId::Bar));
    buyAsset(t.g, t.screen, asset(AssetId::Car));
    hireService(t.g, t.screen, service(ServiceId::Doctor));
    return t.g;
}

}  // namespace

// The writer must produce the fixture exactly, all 1301 bytes, and the fixture must split into
// kSaveLines lines.
TEST(SaveFile, WritesTheGoldenBytes) {
    const std::string golden = fixture("golden.zvk");
    ASSERT_EQ(golden.size(), 1301u);
    EXPECT_EQ(saved(goldenState()), golden);
    EXPECT_EQ(splitLines(golden).size(), static_cast<size_t>(kSaveLines));
}

TEST(SaveFile, ReadsTheGoldenFileIntoTheSameRecord) {
    GameState loaded;
    ASSERT_TRUE(succeeded(readSave(fixture("golden.zvk"), loaded)));
    GameState expected = goldenState();
    // Comparing the two saved forms checks every saved field at once. The checks after it pick out
    // the name and the extreme numbers.
    EXPECT_EQ(saved(loaded), saved(expected));
    EXPECT_EQ(loaded.player.name, "Кузьма Заречный");
    EXPECT_EQ(loaded.money.cash, INT32_MIN);
    EXPECT_EQ(loaded.workers.wages[51], INT16_MIN);
    // Flags follow the counts.
    EXPECT_TRUE(loaded.holdings[AssetId::Diner].owned && loaded.holdings[AssetId::Hotel3].owned &&
                loaded.holdings[AssetId::Motorcycle].owned &&
                loaded.staff[ServiceId::Doctor].hired);
    EXPECT_FALSE(loaded.holdings[AssetId::Bar].owned || loaded.holdings[AssetId::Car].owned ||
                 loaded.staff[ServiceId::Lawyer].hired);
    EXPECT_TRUE(loaded.staff[ServiceId::Guards].hired);
}

TEST(SaveFile, NumberLines) {
    // A number line is a leading space or minus sign, the digits, then one trailing space.
    EXPECT_EQ(numberLine(0), " 0 ");
    EXPECT_EQ(numberLine(5), " 5 ");
    EXPECT_EQ(numberLine(-3), "-3 ");
    EXPECT_EQ(numberLine(INT32_MIN), "-2147483648 ");
    // parseNumber accepts surrounding whitespace, a plus sign and leading zeros. It refuses empty
    // or sign-only text, inner spaces, trailing letters, hex, and anything outside the given
    // bounds, such as 101 or -1 against 0 to 100.
    for (const char* line : {" 12 ", "12", "  12\t", "+12", "012"})
        EXPECT_EQ(parseNumber(line, 0, 100), 12) << line;
    for (const char* line : {"", " ", "-", "1 2", "12a", "0x1", "101", "-1"})
        EXPECT_EQ(parseNumber(line, 0, 100), std::nullopt) << line;
}

TEST(SaveFile, RoundTripOfAPlayedGame) {
    GameState g = playedGame();
    // Leading, doubled and trailing spaces, a comma and quotes must all come back unchanged, so
    // the name line cannot be trimmed or quoted.
    g.player.name = "  Имя, с \"кавычками\" и  пробелами ";
    g.bank.credit = -1;
    g.career.reachedTop = true;
    GameState loaded;
    ASSERT_TRUE(succeeded(readSave(saved(g), loaded)));
    EXPECT_EQ(saved(loaded), saved(g));
    EXPECT_EQ(loaded.player.name, g.player.name);
    // With the win flag set in the file, loading sets ageAtTop to 30, as the attached message
    // describes.
    EXPECT_EQ(loaded.career.ageAtTop, 30) << "the loaded age when the win flag is set";
}

TEST(SaveFile, LineEndsOfEveryKindAreRead) {
    const std::string crlf = fixture("golden.zvk");
    std::string lf;
    // Stripping every CR turns the golden CRLF file into an LF-only copy.
    for (char c : crlf)
        if (c != '\r') lf += c;
    for (const std::string& bytes :
         {lf, lf.substr(0, lf.size() - 1), crlf.substr(0, crlf.size() - 2), crlf + "\r\n\r\n"}) {
        GameState loaded;
        EXPECT_TRUE(succeeded(readSave(bytes, loaded)));
        EXPECT_EQ(saved(loaded), crlf);
    }
}

TEST(SaveFile, ADamagedFileIsRefusedWholeAndTheGameStaysAsItWas) {
    const std::string golden = fixture("golden.zvk");
    const auto lines = splitLines(golden);
    // Returns the golden file with one line replaced, counting lines from 1 as the error messages
    // do.
    const auto with = [&](int line, const std::string& text) {
        std::vector<std::string> out(lines.begin(), lines.end());
        out[static_cast<size_t>(line - 1)] = text;
        return joinLines(out);
    };
    struct Case {
        std::string bytes;
        std::string why;
    };
    const auto first = [&](int n) {
        return joinLines(std::vector<std::string>(lines.begin(), lines.begin() + n));
    };
    // The messages use Russian count endings: 1 and 21 take "строка", 3 and 122 take "строки", and
    // 0, 11, 112 and 169 take "строк".
    for (const Case& c : std::vector<Case>{
             {"", "в файле 0 строк из 170"},
             {first(1), "в файле 1 строка из 170"},
             {first(3), "в файле 3 строки из 170"},
             {first(11), "в файле 11 строк из 170"},
             {first(21), "в файле 21 строка из 170"},
             {first(112), "в файле 112 строк из 170"},
             {first(122), "в файле 122 строки из 170"},
             {golden.substr(0, golden.rfind("\r\n", golden.size() - 3) + 2),
              "в файле 169 строк из 170"},
             {golden + "лишнее\r\n", "после строки 170 есть лишние строки"},
             {with(1, "true"), "строка 1: ожидалось True или False"},
             {with(47, "-1"), "строка 47: ожидалось True или False"},
             {with(2, " 32768 "), "строка 2: ожидалось целое число от -32768 до 32767"},
             {with(5, " 4 "), "строка 5: ожидалось целое число от 1 до 3"},
             {with(5, " 0 "), "строка 5: ожидалось целое число от 1 до 3"},
             {with(6, "Кузьма\x98"),
              "строка 6: ожидался текст в одну строку в кодировке "
              "Windows-1251"},
             {with(8, " 2147483648 "),
              "строка 8: ожидалось целое число от -2147483648 до 2147483647"},
             {with(8, "много"), "строка 8: ожидалось целое число от -2147483648 до 2147483647"},
             {with(14, " 51 "), "строка 14: ожидалось целое число от 0 до 50"},
             {with(18, " 5 "), "строка 18: ожидалось целое число от 1 до 4"},
             {with(21, "-1 "), "строка 21: ожидалось целое число от 0 до 50"},
             {with(27, " 2 "), "строка 27: ожидалось целое число от 0 до 1"},
             {with(35, " 6 "), "строка 35: ожидалось целое число от 0 до 5"},
             {with(44, " 6 "), "строка 44: ожидалось целое число от 0 до 5"},
             {with(45, " 5 "), "строка 45: ожидалось целое число от 0 до 4"},
             {with(56, " 1.0 "), "строка 56: ожидалось целое число от 0 до 1"},
             {with(102, " -1 "), "строка 102: ожидалось целое число от 0 до 1"},
             {with(170, " 101 "), "строка 170: ожидалось целое число от 0 до 100"},
         }) {
        SCOPED_TRACE(c.why);
        GameState g = playedGame();
        const std::string before = saved(g);
        Recorder screen;
        // Every case goes through loadGame against a game in play. A refusal must leave the saved
        // form, the flags and the screen exactly as they were, which shows nothing was partly
        // applied.
        const Result<> loaded = loadGame(g, screen, c.bytes);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.why(), c.why);
        EXPECT_EQ(saved(g), before);
        EXPECT_TRUE(g.holdings[AssetId::Bar].owned && g.holdings[AssetId::Car].owned &&
                    g.staff[ServiceId::Doctor].hired);
        // A count of zero on the recorder means no window was redrawn for a refused file.
        EXPECT_EQ(screen.changes, 0);
    }
}

TEST(SaveFile, HealthOutsideItsRangeIsBroughtToTheNearestBound) {
    const std::string golden = fixture("golden.zvk");
    const auto lines = splitLines(golden);
    for (auto [text, health] : {std::pair{"-6 ", -5}, {" 9 ", 5}, {"-1 ", -1}}) {
        std::vector<std::string> out(lines.begin(), lines.end());
        out[41] = text;
        GameState loaded;
        ASSERT_TRUE(succeeded(readSave(joinLines(out), loaded)));
        EXPECT_EQ(loaded.health.level, health);
    }
}

TEST(SaveFile, ALoadedGameIsThatGameAlone) {
    // Saved: a game with three workers, a bar, a car and a doctor.
    GameState before = playedGame();
    const std::string file = saved(before);
    // In memory: another game that owns more and has mishaps waiting.
    GameState g = playedGame();
    Recorder screen;
    // The game in memory is given a lawyer, more assets, a win and a waiting bank mishap. Loading
    // must clear all of these, not only overwrite the saved fields.
    hireService(g, screen, service(ServiceId::Lawyer));
    buyAsset(g, screen, asset(AssetId::Plant));
    buyAsset(g, screen, asset(AssetId::Palace));
    g.career.reachedTop = true;
    g.career.ageAtTop = 77;
    g.mishaps[MishapSlot::Bank].waiting = true;
    g.mishaps[MishapSlot::Bank].text = "Банк где хронились ваши капиталы ограбили";
    ASSERT_TRUE(succeeded(loadGame(g, screen, file)));
    EXPECT_FALSE(g.staff[ServiceId::Lawyer].hired || g.holdings[AssetId::Plant].owned ||
                 g.holdings[AssetId::Palace].owned)
        << "flags cleared with their counts";
    EXPECT_TRUE(g.holdings[AssetId::Bar].owned && g.holdings[AssetId::Car].owned &&
                g.staff[ServiceId::Doctor].hired);
    EXPECT_FALSE(g.career.reachedTop);
    EXPECT_EQ(g.career.ageAtTop, 0);
    EXPECT_FALSE(g.mishaps[MishapSlot::Bank].waiting);
    EXPECT_EQ(g.mishaps[MishapSlot::Bank].text, "");
    EXPECT_EQ(saved(g), file);
    EXPECT_GT(screen.changes, 0) << "every window redraws";

    // Dismissing every worker takes out exactly the wages the books held.
    const int32_t upkeep = g.holdings[AssetId::Bar].upkeep + g.holdings[AssetId::Car].upkeep +
                           g.staff[ServiceId::Doctor].upkeep;
    while (g.workers.hires > 0) dismissWorker(g, screen);
    EXPECT_EQ(g.money.expenses, upkeep);
    EXPECT_EQ(g.workers.count, 0);
}

TEST(SaveFile, ANameTheFileCannotCarryIsRefused) {
    // A line break, a CR, an emoji and CJK text cannot be written as one Windows-1251 line.
    // writeSave must refuse each with a reason, and fitsOneLine must agree.
    for (const char* name : {"Две\nстроки", "Возврат\r", "Смайлик 😀", "中文"}) {
        SCOPED_TRACE(name);
        GameState g = goldenState();
        g.player.name = name;
        const Result<std::string> bytes = writeSave(g);
        EXPECT_FALSE(bytes);
        EXPECT_FALSE(bytes.why().empty());
        EXPECT_FALSE(fitsOneLine(name));
    }
    // Ё, №, the dash, guillemets and € all fit, so the check is about the encoding, not about
    // being ASCII.
    EXPECT_TRUE(fitsOneLine("Ёжик № 1 — «Торвель» €"));
}

TEST(SaveFile, TheStartUpQuestionRefusesSuchANameAndAsksAgain) {
    GameState g;
    Recorder screen;
    ScriptedRandom rng;
    // The first answer is refused with a single message titled "Имя", and the question is asked
    // again. That makes three prompts for the three answers.
    screen.answers = {"Смайлик 😀", "Вася", "20"};
    // The scripted random source is given kPriceDraws values of 0.5 for setUpGame to draw.
    rng.addN(kPriceDraws, 0.5f);
    setUpGame(g, screen, rng);
    EXPECT_EQ(g.player.name, "Вася");
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].title, "Имя");
    EXPECT_EQ(screen.prompts.size(), 3u);
}

TEST(Cp1251, EveryByteBut0x98MapsBothWays) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        auto text = fromCp1251(byte);
        // 0x98 is the one byte here that fromCp1251 refuses. Every other byte must convert and
        // come back as the same single byte.
        if (b == 0x98) {
            EXPECT_FALSE(text);
            continue;
        }
        ASSERT_TRUE(text) << b;
        EXPECT_EQ(toCp1251(*text), byte) << b;
    }
    EXPECT_EQ(fromCp1251("\xC0\xFF\xA8\xB8\xB9"), "АяЁё№");
    // A UTF-8 lead byte with no continuation byte, and an overlong two-byte form, must both be
    // refused by toCp1251.
    EXPECT_FALSE(toCp1251("\xC3"));      // cut short
    EXPECT_FALSE(toCp1251("\xC0\x80"));  // overlong
    // Appended to a file's bytes, a text that cannot be converted leaves them as they were, and
    // a text line never carries a break of its own.
    for (const char* text : {"Ёж 😀", "Ёж\xC3", "Ёж\r\nещё"}) {
        std::string out = "начало";
        EXPECT_FALSE(appendTextLine(out, text)) << text;
        EXPECT_EQ(out, "начало");
    }
    std::string out;
    EXPECT_TRUE(appendTextLine(out, "Ёж"));
    // Number lines end with a space before CRLF, as in numberLine, and INT32_MIN is written in
    // full.
    appendNumberLine(out, -2147483648LL);
    EXPECT_EQ(out, "\xA8\xE6\r\n-2147483648 \r\n");
}
