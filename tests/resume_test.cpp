// The kept game: written at every season end and close, removed by every ending, offered at the
// next start. Offscreen, with the recorder answering.
#include "game/resume.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/display.h"
#include "file_support.h"
#include "game/app.h"
#include "game/mainwindow.h"
#include "game/season.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/gamefiles.h"
#include "persistence/savefile.h"
#include "recorder.h"
#include "window_support.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// The bytes of a save of the game and of its history, as "Сохранить" would write them.
std::pair<QByteArray, QByteArray> savedBytes(const GameState& g) {
    QTemporaryDir dir;
    const QString path = dir.filePath("игра.zvk");
    EXPECT_TRUE(succeeded(saveGameFile(g, path)));
    return {contents(path), contents(historyPath(path))};
}

struct Kept : ::testing::Test, WindowGame {
    QTemporaryDir dir;
    ResumeFile resume{dir.filePath("resume.zvk")};

    void SetUp() override {
        start("Вася Пупкин", "30", &resume);
        // A game with something in it: a motorcycle, a stake, a few seasons of history.
        buyAsset(g, screen, asset(AssetId::Motorcycle));
        g.exchange[CompanyId::CocaCola].stake = 7;
        for (int i = 0; i < 3; ++i) season();
        screen.messages.clear();
    }
    // The window goes before the file it keeps the game in.
    void TearDown() override { main.reset(); }
    void season() { click(main.get(), "cmdendturn"); }
    // The kept game, loaded as "Загрузить игру" loads a save.
    GameState kept() {
        EXPECT_TRUE(succeeded(resume.settle()));
        GameState k;
        Recorder quiet;
        EXPECT_TRUE(succeeded(loadGameFile(k, quiet, resume.path())));
        return k;
    }
    bool keptOnDisk() {
        static_cast<void>(resume.settle());
        return QFile::exists(resume.path()) || QFile::exists(historyPath(resume.path()));
    }
};

}  // namespace

TEST_F(Kept, EveryWayOfLeavingKeepsTheSameGame) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"season end", [&] { season(); }},
        {"closed window", [&] { main->close(); }},
        {"session end", [&] { main->keepAtClose(); }},
    };
    for (const auto& [way, leave] : ways) {
        resume.forget();
        g.money.cash += 1234;  // the game in memory, not that of the season end before
        refreshDisplay(g, screen);
        leave();
        EXPECT_TRUE(succeeded(resume.settle())) << way;
        ASSERT_TRUE(QFile::exists(resume.path())) << way;
        const GameState k = kept();
        EXPECT_EQ(savedBytes(k), savedBytes(g)) << way;

        EXPECT_EQ(k.history.seasons.size(), g.history.seasons.size()) << way;
        EXPECT_TRUE(screen.messages.empty()) << way << ": keeping the game shows nothing";
        main->show();
    }
}

TEST_F(Kept, AFailedKeepIsToldOnTheHelpLine) {
    auto* help = find<QLineEdit>(main.get(), "txthelp");
    ASSERT_TRUE(help);
    const QString notKept = "Игра не сохранена для продолжения: ";
    resume.forget();
    // Something that is no file stands where the kept game goes: every write of it fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("resume.zvk"));
    season();
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->text().startsWith(notKept); }))
        << help->text().toStdString();
    EXPECT_GT(help->text().size(), notKept.size()) << "with the reason";
    // Two season ends in a row: the first one's failure is told by the second before it writes.
    help->clear();
    season();
    season();
    EXPECT_TRUE(help->text().startsWith(notKept)) << help->text().toStdString();
    EXPECT_TRUE(screen.messages.empty()) << "no window in the player's way";
    // Kept again: the help line no longer says otherwise.
    ASSERT_TRUE(QDir(dir.path()).rmdir("resume.zvk"));
    season();
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->text().isEmpty(); }))
        << help->text().toStdString();
    EXPECT_TRUE(QFile::exists(resume.path()));
}

TEST_F(Kept, NothingIsKeptWhileAModalWindowHoldsTheGame) {
    ASSERT_TRUE(succeeded(resume.keep(g)));
    const QByteArray before = contents(resume.path());
    g.money.cash -= 500;  // paid at the casino's door, say, with chips in hand
    QDialog casino(main.get());
    casino.setModal(true);
    casino.show();
    main->keepAtClose();
    EXPECT_EQ(contents(resume.path()), before) << "the game of the last season end stands";
    casino.close();
    main->keepAtClose();
    EXPECT_NE(contents(resume.path()), before);
}

TEST_F(Kept, EveryEndingRemovesItBeforeThePlayerHearsOfIt) {
    struct Ending {
        const char* name;
        std::function<void()> set;
        const char* button;
        GameOverChoice choice;
    };
    const std::vector<Ending> endings = {
        {"natural death", [&] { g.health.lifeExpectancy = 10; }, "cmdendturn",
         GameOverChoice::NewGame},
        // Every draw 0.14: the beating of a player whose health is at its worst.
        {"death from a beating",
         [&] {
             g.health.level = -5;
             rng.value = 0.14f;
         },
         "cmdendturn", GameOverChoice::Exit},
        // Every draw 0.3: the deadly life-expectancy draw of the worst health.
        {"death of ill health",
         [&] {
             g.health.level = -5;
             rng.value = 0.3f;
         },
         "cmdendturn", GameOverChoice::NewGame},
        {"bankruptcy",
         [&] {
             g.calendar.season = 4;
             g.bank.credit = 1000;
             g.bank.creditYears = 9;
         },
         "cmdendturn", GameOverChoice::Exit},
        {"win",
         [&] {
             g.career.reachedTop = true;
             g.money.cash = 20000000;
         },
         "cmdendturn", GameOverChoice::NewGame},
        {"leaving, then a new game", [] {}, "cmdexit", GameOverChoice::NewGame},
        {"leaving, then the end", [] {}, "cmdexit", GameOverChoice::Exit},
    };
    // A program killed while the player reads of the ending, or sits at the game-over window,
    // must find no game to take up: the ending is gone from the disk before it is told.
    std::vector<std::string> seenKept;
    screen.onMessage = [&](const Shown& m) {
        if (m.title == "Смерть" || m.title == "Конец игры" || m.title == "Конец")
            if (keptOnDisk()) seenKept.push_back("message «" + m.title + "»");
    };
    screen.onGameOver = [&] {
        if (keptOnDisk()) seenKept.push_back("game-over window");
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        rng.value = 0.5f;
        setUpGame(g, screen, rng);
        season();
        ASSERT_TRUE(keptOnDisk());
        screen.gameOvers = 0;
        screen.messages.clear();
        seenKept.clear();
        screen.choice = e.choice;
        e.set();
        if (e.button == std::string("cmdexit")) answerNextQuestion("Да");
        click(main.get(), e.button);
        EXPECT_EQ(screen.gameOvers, 1);
        EXPECT_FALSE(keptOnDisk());
        EXPECT_EQ(seenKept, std::vector<std::string>{});
        if (e.button == std::string("cmdendturn")) {
            EXPECT_FALSE(screen.messages.empty()) << "the ending is told";
        }
        main->show();
    }
    rng.value = 0.5f;
    // A new game after an ending is kept from its own first season end.
    setUpGame(g, screen, rng);
    season();
    EXPECT_EQ(kept().calendar.season, 2);
}

namespace {

struct Start : ::testing::Test {
    QTemporaryDir dir;
    ResumeFile resume{dir.filePath("resume.zvk")};
    Recorder screen;
    SteadyRandom rng;
    GameState played;  // the game of the last run

    void SetUp() override {
        Recorder first;
        first.answers = {"Вася Пупкин", "30"};
        first.difficulty = 3;
        setUpGame(played, first, rng);
        buyAsset(played, first, asset(AssetId::Motorcycle));
        for (int i = 0; i < 6; ++i) endOfSeason(played, first, rng, first);
        ASSERT_TRUE(succeeded(resume.keep(played)));
    }
    QStringList besideIt() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

}  // namespace

TEST_F(Start, YesTakesUpTheKeptGame) {
    GameState g;
    screen.replies = {true};
    EXPECT_TRUE(startOrResume(g, screen, rng, &resume));
    EXPECT_EQ(screen.questions,
              (std::vector<Shown>{{"Продолжить игру?",
                                   "Продолжить игру?\n\nИгрок: Вася Пупкин\nСезон: Осень 2000\n"
                                   "Наличные: " +
                                       std::to_string(played.money.cash)}}));
    EXPECT_TRUE(screen.prompts.empty());
    EXPECT_EQ(screen.difficultyShown, 0);
    EXPECT_EQ(savedBytes(g), savedBytes(played));
    EXPECT_EQ(screen.clock, std::vector<bool>{true});
    EXPECT_TRUE(QFile::exists(resume.path())) << "kept until the next season end replaces it";

    // The same player begins again: name, difficulty and the starting age of the kept game.
    newGame(g, screen, rng);
    EXPECT_TRUE(screen.prompts.empty());
    EXPECT_EQ(g.player.name, "Вася Пупкин");
    EXPECT_EQ(g.player.age, 30);
    EXPECT_EQ(g.money.cash, 300000);
}

TEST_F(Start, NoOrNoOfferGivesTheStartUpAndLeavesTheKeptGame) {
    const QByteArray before = contents(resume.path());
    for (bool offered : {true, false}) {
        GameState g;
        Recorder fresh;
        fresh.replies = {false};
        fresh.answers = {"Петя", "20"};
        EXPECT_FALSE(startOrResume(g, fresh, rng, offered ? &resume : nullptr));
        EXPECT_EQ(fresh.questions.size(), offered ? 1u : 0u);
        EXPECT_EQ(fresh.prompts.size(), 2u);
        EXPECT_EQ(g.player.name, "Петя");
        EXPECT_EQ(g.calendar.seasonName, "Весна");
        EXPECT_EQ(contents(resume.path()), before);
    }
}

TEST_F(Start, ADamagedKeptGameIsSetAsideAndReportedOnce) {
    const QByteArray good = contents(resume.path());
    const std::vector<std::pair<const char*, QByteArray>> damages = {
        {"empty", ""},
        {"cut short", good.left(good.size() / 2)},
        {"a bad line", QByteArray(good).replace("False", "Nein")},
        {"not a save", "\x89PNG\r\n\x1a\n"},
    };
    for (const auto& [damage, bytes] : damages) {
        for (const QString& f : besideIt()) QFile::remove(dir.filePath(f));
        {
            QFile f(resume.path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        for (int run = 0; run < 2; ++run) {
            GameState g;
            Recorder next;
            next.replies = {true};
            EXPECT_FALSE(startOrResume(g, next, rng, &resume)) << damage;
            EXPECT_TRUE(next.questions.empty()) << damage;
            EXPECT_EQ(next.prompts.size(), 2u) << damage << ": the described start follows";
            if (run == 0) {
                ASSERT_EQ(next.messages.size(), 1u) << damage;
                EXPECT_EQ(next.messages[0].title, "Игра не продолжена");
                EXPECT_NE(next.messages[0].text.find("повреждена"), std::string::npos);
            } else {
                EXPECT_TRUE(next.messages.empty()) << damage << ": reported once";
            }
        }
        const QStringList left = besideIt();
        EXPECT_FALSE(left.contains("resume.zvk")) << damage;
        EXPECT_EQ(left.filter(QRegularExpression("^resume-повреждена-.*\\.zvk$")).size(), 1)
            << damage << ": " << left.join(", ").toStdString();
    }
}

TEST_F(Start, ADirectoryInTheWayIsNotReadAndIsMovedAside) {
    resume.forget();
    ASSERT_TRUE(QDir(dir.path()).mkdir("resume.zvk"));
    GameState g;
    screen.answers = {"Петя", "20"};
    EXPECT_FALSE(startOrResume(g, screen, rng, &resume));
    EXPECT_EQ(screen.messages.size(), 1u);
    EXPECT_FALSE(resume.exists());
    EXPECT_EQ(g.player.name, "Петя");
}

TEST_F(Start, UnfinishedWritesOfAKilledRunAreSweptAway) {
    const auto put = [&](const char* name, int ageSeconds) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                      QFileDevice::FileModificationTime);
    };
    put("resume.zvk.AbC123", 3600);
    put("resume.zvh.xYz789", 3600);
    put("resume.zvk.Fresh1", 0);  // perhaps another run writing right now
    put("resume.zvk.old", 3600);
    put("partia.zvk.AbC123", 3600);
    GameState g;
    screen.replies = {true};
    EXPECT_TRUE(startOrResume(g, screen, rng, &resume));
    EXPECT_EQ(besideIt(), QStringList({"partia.zvk.AbC123", "resume.zvh", "resume.zvk",
                                       "resume.zvk.Fresh1", "resume.zvk.old"}));
}

TEST_F(Start, AHistoryThatCannotBeReadIsToldAsALoadTellsIt) {
    QFile::remove(historyPath(resume.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("resume.zvh"));
    GameState g;
    screen.replies = {true};
    EXPECT_TRUE(startOrResume(g, screen, rng, &resume));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].title, "Игра продолжена");
    EXPECT_EQ(g.money.cash, played.money.cash);
    EXPECT_TRUE(g.history.startsAtLoad);
}

namespace {

// Answers the start at once, as a player pressing Enter would, and records what it says.
class CopyScreen : public AutoScreen {
public:
    std::vector<Shown> messages;
    int questions = 0;
    void message(const std::string& title, const std::string& text, Icon) override {
        messages.push_back({title, text});
    }
    bool ask(const std::string&, const std::string&) override {
        ++questions;
        return true;
    }
};

}  // namespace

TEST(TwoCopies, TheLockIsHeldForLifeAndTakenOverFromADeadCopy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("resume.zvk");
    {
        ResumeFile first(path), second(path);
        EXPECT_TRUE(first.lock());
        // A game played for an hour still holds its lock: only a dead holder loses it.
        QFile lockFile(path + ".lock");
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        lockFile.close();
        EXPECT_FALSE(second.lock());
    }
    ResumeFile after(path);
    EXPECT_TRUE(after.lock()) << "released with the copy that held it";
#ifdef Q_OS_UNIX
    ResumeFile released(dir.filePath("other.zvk"));
    // A copy killed while it holds the lock leaves it on the disk.
    const pid_t child = ::fork();
    if (child == 0) {
        ResumeFile dying(dir.filePath("other.zvk"));
        ::_exit(dying.lock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(dir.filePath("other.zvk.lock")));
    EXPECT_TRUE(released.lock());
#endif
}

TEST(TwoCopies, TheSecondNeitherOffersNorTouchesTheKeptGame) {
    QTemporaryDir dir;
    const QString path = dir.filePath("resume.zvk");
    {
        GameState played;
        Recorder quiet;
        quiet.answers = {"Вася Пупкин", "30"};
        SteadyRandom rng;
        setUpGame(played, quiet, rng);
        ASSERT_TRUE(succeeded(ResumeFile(path).keep(played)));
    }
    const QByteArray before = contents(path);
    CopyScreen firstScreen, secondScreen;
    Recorder table;
    Game first(firstScreen, table, path);
    ASSERT_TRUE(first.keeps());
    Game second(secondScreen, table, path);
    EXPECT_FALSE(second.keeps());
    second.start();
    EXPECT_EQ(secondScreen.questions, 0) << "the kept game is not offered";
    EXPECT_EQ(secondScreen.messages,
              (std::vector<Shown>{{"Торвель",
                                   "Уже запущена другая копия игры. Эта игра не будет "
                                   "сохранена для продолжения."}}));
    EXPECT_TRUE(second.window().isVisible()) << "the game is played as a fresh start";
    // Neither a close nor an ending writes or removes the first copy's game.
    EXPECT_FALSE(second.window().keepAtClose());
    second.window().close();
    emit secondScreen.bus().gameEnded();
    EXPECT_EQ(contents(path), before);
    EXPECT_TRUE(QFile::exists(historyPath(path)));
}
