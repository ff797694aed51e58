// The kept game: written at every season end and close, removed by every ending, offered at the
// next start. Offscreen, with the recorder answering.
#include "game/resume.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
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
    // The temporary directory is removed when this returns, so both files are read before that.
    // The history file is compared too, so equal results cover the history as well as the game.
    QTemporaryDir dir;
    const QString path = dir.filePath("игра.zvk");
    // EXPECT is used rather than ASSERT because ASSERT_* only works in functions returning void.
    EXPECT_TRUE(succeeded(saveGameFile(g, path)));
    return {contents(path), contents(historyPath(path))};
}

// Each test gets a running window game that keeps itself in resume.zvk inside its own temporary
// directory. The g, screen, rng and main used below are not declared here and come from
// WindowGame.
struct Kept : ::testing::Test, WindowGame {
    QTemporaryDir dir;
    // resume is declared after dir, so it is built once dir's path exists.
    ResumeFile resume{dir.filePath("resume.zvk")};

    void SetUp() override {
        // The name and age answer the start-up prompts. Passing &resume makes this game keep
        // itself there.
        start("Вася Пупкин", "30", &resume);
        // A game with something in it: a motorcycle, a stake, a few seasons of history.
        buyAsset(g, screen, asset(AssetId::Motorcycle));
        g.exchange[CompanyId::CocaCola].stake = 7;
        for (int i = 0; i < 3; ++i) season();
        // Messages from set-up are cleared, so each test sees only those of its own steps.
        screen.messages.clear();
    }
    // The window goes before the file it keeps the game in.
    void TearDown() override { main.reset(); }
    // A season is ended the way the player ends it: by clicking the end-turn button.
    void season() { click(main.get(), "cmdendturn"); }
    // The kept game, loaded as "Загрузить игру" loads a save.
    GameState kept() {
        // settle must succeed before the file is read back. A separate quiet Recorder takes any
        // messages of the load, so they never reach screen.messages.
        EXPECT_TRUE(succeeded(resume.settle()));
        GameState k;
        Recorder quiet;
        EXPECT_TRUE(succeeded(loadGameFile(k, quiet, resume.path())));
        return k;
    }
    // Either file counts as kept, so an ending that removed only the save and left the history
    // still fails the check. settle's result is ignored because only presence matters here.
    bool keptOnDisk() {
        static_cast<void>(resume.settle());
        return QFile::exists(resume.path()) || QFile::exists(historyPath(resume.path()));
    }
};

}  // namespace

TEST_F(Kept, EveryWayOfLeavingKeepsTheSameGame) {
    // The three ways out are a season end, closing the main window, and a session end through
    // keepAtClose.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"season end", [&] { season(); }},
        {"closed window", [&] { main->close(); }},
        {"session end", [&] { main->keepAtClose(); }},
    };
    for (const auto& [way, leave] : ways) {
        // Each round forgets the last keep, so the file checked below can only come from this
        // round's way of leaving.
        resume.forget();
        g.money.cash += 1234;  // the game in memory, not that of the season end before
        refreshDisplay(g, screen);
        leave();
        EXPECT_TRUE(succeeded(resume.settle())) << way;
        ASSERT_TRUE(QFile::exists(resume.path())) << way;
        const GameState k = kept();
        // Re-saving both states and comparing bytes checks that the kept game gives the same save,
        // not merely some equal fields.
        EXPECT_EQ(savedBytes(k), savedBytes(g)) << way;

        EXPECT_EQ(k.history.seasons.size(), g.history.seasons.size()) << way;
        EXPECT_TRUE(screen.messages.empty()) << way << ": keeping the game shows nothing";
        // The window is shown again because the close in the second round hides it before the
        // third.
        main->show();
    }
}

// A directory with the file's name makes every write of the kept game fail.
TEST_F(Kept, AFailedKeepIsToldOnTheHelpLine) {
    auto* help = find<QLineEdit>(main.get(), "txthelp");
    ASSERT_TRUE(help);
    const QString notKept = "Игра не сохранена для продолжения: ";
    resume.forget();
    // Something that is no file stands where the kept game goes: every write of it fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir("resume.zvk"));
    season();
    // The failure can reach the help line after the click returns, so the event loop is polled
    // until it does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->text().startsWith(notKept); }))
        << help->text().toStdString();
    EXPECT_GT(help->text().size(), notKept.size()) << "with the reason";
    // The help line belongs to the mouse; the mark stays, in words a screen reader reads, until
    // a keep succeeds.
    QLabel* mark = main->keepMark();
    // Hovering another button replaces the help text, which is why the mark must carry the failure
    // on its own.
    hover(find(main.get(), "cmdbankir"));
    EXPECT_FALSE(help->text().startsWith(notKept));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->text().startsWith(notKept)) << mark->text().toStdString();
    EXPECT_GT(mark->text().size(), notKept.size()) << "with the reason";
    EXPECT_EQ(mark->accessibleName(), mark->text()) << "a screen reader reads it whole";
    EXPECT_FALSE(mark->toolTip().isEmpty());
    EXPECT_TRUE(mark->focusPolicy() & Qt::TabFocus) << "reached by the keyboard";
    // Two season ends in a row: the first one's failure is told by the second before it writes.
    help->clear();
    season();
    season();
    EXPECT_TRUE(help->text().startsWith(notKept)) << help->text().toStdString();
    EXPECT_TRUE(screen.messages.empty()) << "no window in the player's way";
    EXPECT_TRUE(mark->isVisible()) << "a second failure keeps the mark";
    // Kept again: the help line no longer says otherwise.
    ASSERT_TRUE(QDir(dir.path()).rmdir("resume.zvk"));
    // With the directory gone, this keep succeeds, and the help line must then go empty.
    season();
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->text().isEmpty(); }))
        << help->text().toStdString();
    EXPECT_TRUE(QFile::exists(resume.path()));
    EXPECT_FALSE(mark->isVisible()) << "kept again: the mark goes";
}

// close() blocks in the question box's own event loop. The zero-delay timer therefore fires inside
// it, reads the box and clicks the button under test.
TEST_F(Kept, AClosingWhoseKeepFailsAsksFirst) {
    resume.forget();
    ASSERT_TRUE(QDir(dir.path()).mkdir("resume.zvk"));
    struct Answer {
        const char* button;
        bool closes;
    };
    // cmdstay must leave the window open and cmdcloseunkept must close it; the mark stays in both
    // cases because the keep still failed.
    for (const Answer& a : std::vector<Answer>{{"cmdstay", false}, {"cmdcloseunkept", true}}) {
        SCOPED_TRACE(a.button);
        main->show();
        QString asked;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no box opened, asked stays empty and the startsWith check below fails.
            if (!box) return;
            asked = box->text();
            EXPECT_EQ(box->defaultButton()->objectName(), "cmdstay") << "the safe answer";
            EXPECT_TRUE(box->findChild<QAbstractButton*>("cmdsaveelsewhere"))
                << "a way to save the game elsewhere";
            box->findChild<QAbstractButton*>(a.button)->click();
        });
        main->close();
        EXPECT_TRUE(asked.startsWith("Игра не сохранена для продолжения: это каталог"))
            << asked.toStdString();
        EXPECT_TRUE(asked.endsWith(". Закрыть всё равно?")) << asked.toStdString();
        EXPECT_EQ(main->isVisible(), !a.closes);
        EXPECT_FALSE(main->keepMark()->isHidden());
    }
    // Kept, the window closes without a word.
    ASSERT_TRUE(QDir(dir.path()).rmdir("resume.zvk"));
    main->show();
    bool askedAgain = false;
    // If a box opened, the timer would run inside its loop and record it. With a working keep,
    // close returns without one.
    QTimer::singleShot(0, [&] { askedAgain = QApplication::activeModalWidget() != nullptr; });
    main->close();
    EXPECT_FALSE(askedAgain);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(QFile::exists(resume.path()));
}

TEST_F(Kept, NothingIsKeptWhileAModalWindowHoldsTheGame) {
    // One keep sets the baseline that the modal window must leave untouched.
    ASSERT_TRUE(succeeded(resume.keep(g)));
    const QByteArray before = contents(resume.path());
    g.money.cash -= 500;  // paid at the casino's door, say, with chips in hand
    QDialog casino(main.get());
    casino.setModal(true);
    casino.show();
    // While a modal window is open, keepAtClose writes nothing, and the season end's game stays on
    // disk.
    main->keepAtClose();
    EXPECT_EQ(contents(resume.path()), before) << "the game of the last season end stands";
    casino.close();
    // Once the modal window is closed, the same call writes the changed game.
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
    // Each row holds a set-up that makes the next click end the game in the named way, the button
    // to click, and the answer given at the game-over window.
    const std::vector<Ending> endings = {
        {"natural death", [&] { g.health.lifeExpectancy = 10; }, "cmdendturn",
         GameOverChoice::NewGame},
        // Every draw 0.14: the beating of a player whose health is at its worst.
        {"death from a beating",
         [&] {
             // Worst health, and a draw that the test's comment above calls the beating.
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
    // Only messages with these titles are checked. At the moment each opens, nothing may be kept
    // on disk.
    screen.onMessage = [&](const Shown& m) {
        if (m.title == "Смерть" || m.title == "Конец игры" || m.title == "Конец")
            if (keptOnDisk()) seenKept.push_back("message «" + m.title + "»");
    };
    screen.onGameOver = [&] {
        if (keptOnDisk()) seenKept.push_back("game-over window");
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        // A neutral draw is set before set-up; rows that need another value set it afterwards in
        // e.set().
        rng.value = 0.5f;
        setUpGame(g, screen, rng);
        season();
        // The first season end must have kept the game, so its absence after the ending shows the
        // ending removed it.
        ASSERT_TRUE(keptOnDisk());
        // The counters are reset so the checks below count only this ending.
        screen.gameOvers = 0;
        screen.messages.clear();
        seenKept.clear();
        screen.choice = e.choice;
        e.set();
        // Leaving asks for confirmation first, so a "Да" reply is scripted for it.
        if (e.button == std::string("cmdexit")) answerNextQuestion("Да");
        click(main.get(), e.button);
        // Every ending, whatever its cause, leads to exactly one game-over window.
        EXPECT_EQ(screen.gameOvers, 1);
        EXPECT_FALSE(keptOnDisk());
        EXPECT_EQ(seenKept, std::vector<std::string>{});
        if (e.button == std::string("cmdendturn")) {
            EXPECT_FALSE(screen.messages.empty()) << "the ending is told";
        }
        // The window is shown again because an ending may hide it before the next row.
        main->show();
    }
    rng.value = 0.5f;
    // A new game after an ending is kept from its own first season end.
    setUpGame(g, screen, rng);
    season();
    // The new game's first season end has both kept the game and moved it on to season 2.
    EXPECT_EQ(kept().calendar.season, 2);
}

namespace {

// The fixture plays a game for six seasons with its own Recorder and keeps it. This leaves a kept
// game from an earlier run, with the test's screen still empty.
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
        // first is passed twice, as the screen and as the high-score table, as Recorder is meant
        // to be used.
        for (int i = 0; i < 6; ++i) endOfSeason(played, first, rng, first);
        ASSERT_TRUE(succeeded(resume.keep(played)));
    }
    // Only files are listed, sorted by name, so a test can compare the directory's contents
    // exactly.
    QStringList besideIt() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

}  // namespace

// A "yes" resumes the kept game. Exactly one question is asked, naming the player, season and
// cash. There are no prompts or difficulty window, and the clock is started once.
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

// Whether the offer is declined or no file is passed at all, the normal start asks for name and
// age and leaves the kept bytes alone.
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

// Each kind of damage is started twice. The first run reports it and sets the file aside as
// resume-повреждена-*.zvk; the second finds nothing to report.
TEST_F(Start, ADamagedKeptGameIsSetAsideAndReportedOnce) {
    const QByteArray good = contents(resume.path());
    const std::vector<std::pair<const char*, QByteArray>> damages = {
        {"empty", ""},
        {"cut short", good.left(good.size() / 2)},
        {"a bad line", QByteArray(good).replace("False", "Nein")},
        {"not a save", "\x89PNG\r\n\x1a\n"},
    };
    for (const auto& [damage, bytes] : damages) {
        // The directory is emptied, so the count of set-aside files below covers only this damage.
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
            // No offer is made, even though a "yes" reply is queued.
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

#ifdef Q_OS_UNIX
// Mounting needs privileges, so the test skips without them. A read-only tmpfs stops both renaming
// and removing the damaged file.
TEST_F(Start, AKeptGameThatCanNeitherBeMovedNorRemovedIsToldTrulyAndOnce) {
    // A data directory the game may not change: a read-only file system holding a damaged game.
    const QString mnt = dir.filePath("только-чтение");
    ASSERT_TRUE(QDir().mkpath(mnt));
    const QByteArray native = QFile::encodeName(mnt);
    if (::mount("tmpfs", native.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no file system can be mounted here";
    // Unmount detaches the mount on every way out of the test, including a failed ASSERT.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{native};
    const QString path = QDir(mnt).filePath("resume.zvk");
    // The damaged file is written while the mount is still writable.
    put(path, "not a saved game\r\n");
    ASSERT_EQ(::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // The second path lies in the writable temporary directory, outside the read-only mount.
    ResumeFile stuck(path, dir.filePath("заметка"));
    // Three runs: only the first tells of the file; the later ones see it unchanged and stay
    // silent.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        GameState g;
        Recorder next;
        next.answers = {"Петя", "20"};
        EXPECT_FALSE(startOrResume(g, next, rng, &stuck));
        if (run == 0) {
            ASSERT_EQ(next.messages.size(), 1u);
            const std::string& text = next.messages[0].text;
            EXPECT_EQ(text.find("удалена"), std::string::npos) << text;
            EXPECT_NE(text.find("не удалось ни отложить, ни удалить (файловая система доступна "
                                "только для чтения)"),
                      std::string::npos)
                << text;
        } else {
            EXPECT_TRUE(next.messages.empty()) << "nothing changed: not told again";
        }
        EXPECT_EQ(g.player.name, "Петя");
        EXPECT_TRUE(QFile::exists(path)) << "it is still there, as told";
    }
    // Changed since, it is told again.
    ASSERT_EQ(::mount(nullptr, native.constData(), nullptr, MS_REMOUNT, nullptr), 0);
    put(path, "another damage\r\n");
    ASSERT_EQ(::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    GameState g;
    Recorder next;
    next.answers = {"Петя", "20"};
    EXPECT_FALSE(startOrResume(g, next, rng, &stuck));
    EXPECT_EQ(next.messages.size(), 1u);
    // Nor can the game be kept there: the reason is the file system's, not a missing file.
    ResumeFile below(QDir(mnt).filePath("torvel/resume.zvk"));
    const Result<> kept = below.keep(played);
    EXPECT_NE(kept.why().find("файловая система доступна только для чтения"), std::string::npos)
        << kept.why();
}

// chmod 0 makes the file unreadable to its owner, but root reads past it. As root, the player is
// played by a child process running as nobody.
TEST_F(Start, AKeptGameThatCannotBeOpenedIsNotCalledDamaged) {
    if (::geteuid() == 0) {
        // Root reads through any permission bits: the player's own account is played by a child.
        if (::getpwnam("nobody") == nullptr) GTEST_SKIP() << "no unprivileged account";
    }
    ASSERT_EQ(::chmod(QFile::encodeName(resume.path()).constData(), 0), 0);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    // The child ends with _exit, so it never returns into the parent's test run or runs its
    // destructors. It reports through the pipe instead of gtest.
    if (child == 0) {
        ::close(pipe[0]);
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            ::chown(QFile::encodeName(dir.path()).constData(), nobody->pw_uid, nobody->pw_gid);
            ::chown(QFile::encodeName(resume.path()).constData(), nobody->pw_uid, nobody->pw_gid);
            // Exit status 2 marks a failed switch to nobody; the parent's status check then fails.
            if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(2);
        }
        GameState g;
        Recorder next;
        next.answers = {"Петя", "20"};
        static_cast<void>(startOrResume(g, next, rng, &resume));
        std::string said;
        for (const Shown& m : next.messages) said += m.text + "\n";
        for (const QString& f : besideIt()) said += "файл: " + f.toStdString() + "\n";
        [[maybe_unused]] const ssize_t n = ::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    // The message must name the missing permission and must not call the file damaged. The file is
    // set aside as resume-не-читается-*.
    EXPECT_NE(said.find("Игру, сохранённую при выходе, не удалось прочитать (нет прав доступа)."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("повреждена"), std::string::npos) << said;
    EXPECT_NE(said.find("файл: resume-не-читается-"), std::string::npos) << said;
}
#endif

#ifdef Q_OS_UNIX
// Opening a FIFO for reading blocks until a writer appears. startOrResume is therefore run on
// another thread and given one second.
TEST_F(Start, AFifoAtTheKeptGameOrItsHistoryHoldsNothing) {
    const QString history = historyPath(resume.path());
    struct Case {
        const char* what;
        QString fifo;
        bool yes;  // the answer to the offer, when one comes
    };
    for (const Case& c : std::vector<Case>{{"the kept game", resume.path(), false},
                                           {"its history", history, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(succeeded(resume.keep(played)));
        QFile::remove(c.fifo);
        ASSERT_EQ(::mkfifo(QFile::encodeName(c.fifo).constData(), 0600), 0);
        GameState g;
        Recorder next;
        next.replies = {c.yes};
        next.answers = {"Петя", "20"};
        auto started =
            std::async(std::launch::async, [&] { return startOrResume(g, next, rng, &resume); });
        if (started.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
            ADD_FAILURE() << "the start waits on the FIFO";
            // Opening the FIFO read-write and non-blocking supplies a writer, so a stuck start
            // returns. The test then waits on it rather than leaving the thread using g and next.
            const int fd = ::open(QFile::encodeName(c.fifo).constData(), O_RDWR | O_NONBLOCK);
            started.wait();
            if (fd >= 0) ::close(fd);
        }
        // In the history case the game is still taken up; only the history is lost.
        EXPECT_EQ(started.get(), c.yes) << "the kept game itself is taken up past its history";
        ASSERT_EQ(next.messages.size(), 1u);
        EXPECT_NE(next.messages[0].text.find("это не обычный файл, а канал или устройство"),
                  std::string::npos)
            << next.messages[0].text;
        EXPECT_EQ(next.messages[0].text.find("повреждена ("), std::string::npos)
            << "a FIFO is not a damaged game";
        QFile::remove(c.fifo);
        // Set-aside files are removed so the next case starts with a clean directory.
        for (const QString& f : besideIt())
            if (f.contains("-не-читается-") || f.contains("-повреждена-"))
                QFile::remove(dir.filePath(f));
    }
}
#endif

TEST_F(Start, AHistoryThatWouldNotComeWithTheKeptGameIsSetAsideAndTold) {
    const QString history = historyPath(resume.path());
    const QByteArray own = contents(history);
    // The history of the season before, left by a kill between the save's rename and its own.
    GameState earlier = played;
    earlier.money.cash -= 1;
    ResumeFile other(dir.filePath("другая.zvk"));
    ASSERT_TRUE(succeeded(other.keep(earlier)));
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"damaged", own.left(own.size() / 2)},
        {"another save's", contents(historyPath(other.path()))},
    };
    for (const auto& [which, bytes] : cases) {
        SCOPED_TRACE(which);
        for (const QString& f : besideIt().filter("повреждена")) QFile::remove(dir.filePath(f));
        put(history, bytes);
        GameState g;
        Recorder next;
        next.replies = {true};
        // The game is taken up from the save alone; startsAtLoad shows that its history begins at
        // this load.
        EXPECT_TRUE(startOrResume(g, next, rng, &resume));
        EXPECT_EQ(g.money.cash, played.money.cash);
        EXPECT_TRUE(g.history.startsAtLoad);
        ASSERT_EQ(next.messages.size(), 1u);
        EXPECT_EQ(next.messages[0].title, "Игра продолжена");
        EXPECT_NE(next.messages[0].text.find("«resume.zvh» повреждена или записана не для этой "
                                             "игры. Файл истории отложен"),
                  std::string::npos)
            << next.messages[0].text;
        const QStringList aside =
            besideIt().filter(QRegularExpression("^resume-повреждена-.*\\.zvh$"));
        ASSERT_EQ(aside.size(), 1) << besideIt().join(", ").toStdString();
        // The set-aside history keeps its exact bytes.
        EXPECT_EQ(contents(dir.filePath(aside[0])), bytes) << "kept as it was";
        EXPECT_FALSE(QFile::exists(history));
        // Both files are kept again for the next case.
        ASSERT_TRUE(succeeded(resume.keep(played)));
    }
}

// A directory where the kept game belongs is not read. It is moved out of the way, one message is
// shown, and a fresh start follows.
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
    // This local put makes a file aged by the given number of seconds through its modification
    // time.
    const auto put = [&](const char* name, int ageSeconds) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                      QFileDevice::FileModificationTime);
    };
    // Names are the kept file's name, a dot and six Latin letters or digits. Those an hour old are
    // swept away.
    put("resume.zvk.AbC123", 3600);
    put("resume.zvh.xYz789", 3600);
    // Files with a fresh time are left, as another run may still be writing them.
    put("resume.zvk.Fresh1", 0);  // perhaps another run writing right now
    put("resume.zvk.old", 3600);
    put("partia.zvk.AbC123", 3600);
    // Near misses: a seventh letter, a sign, letters that are not Latin, another name before.
    for (const char* kept : {"resume.zvk.AbC1234", "resume.zvk.AbC12!", "resume.zvk.абвгде",
                             "xresume.zvk.AbC123", "resume.zvkAbC1234"})
        put(kept, 3600);
    GameState g;
    screen.replies = {true};
    EXPECT_TRUE(startOrResume(g, screen, rng, &resume));
    // Of the files made here, only the three an hour old named resume.zvk or resume.zvh plus six
    // Latin letters or digits are gone. All the others remain.
    EXPECT_EQ(besideIt(),
              QStringList({"partia.zvk.AbC123", "resume.zvh", "resume.zvk", "resume.zvk.AbC12!",
                           "resume.zvk.AbC1234", "resume.zvk.Fresh1", "resume.zvk.old",
                           "resume.zvk.абвгде", "resume.zvkAbC1234", "xresume.zvk.AbC123"}));
}

// An unreadable history is told the way a load tells it; the game itself still resumes with its
// cash.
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
    // Every question is answered "yes" and counted, so a test can check that none was asked.
    bool ask(const std::string&, const std::string&) override {
        ++questions;
        return true;
    }
};

}  // namespace

// While one ResumeFile holds the lock, a second ResumeFile cannot take it. Destroying the holder
// releases it.
TEST(TwoCopies, TheLockIsHeldForLifeAndTakenOverFromADeadCopy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("resume.zvk");
    {
        ResumeFile first(path), second(path);
        EXPECT_TRUE(first.lock());
        // A game played for an hour still holds its lock: only a dead holder loses it.
        QFile lockFile(path + ".lock");
        ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
        // The lock file's time is set an hour back. A lock must not be judged dead by its age.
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
        // The ResumeFile that writes the game is destroyed inside the block, so it holds no lock
        // when the two games start.
        ASSERT_TRUE(succeeded(ResumeFile(path).keep(played)));
    }
    const QByteArray before = contents(path);
    CopyScreen firstScreen, secondScreen;
    Recorder table;
    // The first Game takes the lock; the second finds it held and does not keep.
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
    // An ending is signalled on the second copy's bus. It must leave the first copy's save and
    // history in place.
    emit secondScreen.bus().gameEnded();
    EXPECT_EQ(contents(path), before);
    EXPECT_TRUE(QFile::exists(historyPath(path)));
}

#ifdef Q_OS_UNIX
TEST(TwoCopies, NothingAtTheLocksPathHoldsTheStartOrPassesForARunningCopy) {
    struct Case {
        const char* what;
        std::function<void(const QByteArray& lock)> make;
    };
    // Each case puts something other than a plain lock file at the lock's path.
    const std::vector<Case> cases = {
        {"a FIFO", [](const QByteArray& l) { ASSERT_EQ(::mkfifo(l.constData(), 0600), 0); }},
        {"a link to /dev/zero",
         [](const QByteArray& l) { ASSERT_EQ(::symlink("/dev/zero", l.constData()), 0); }},
        {"a link to /dev/urandom",
         [](const QByteArray& l) { ASSERT_EQ(::symlink("/dev/urandom", l.constData()), 0); }},
        {"a directory", [](const QByteArray& l) { ASSERT_EQ(::mkdir(l.constData(), 0700), 0); }},
        {"a link to nowhere",
         [](const QByteArray& l) { ASSERT_EQ(::symlink("/нет/такого", l.constData()), 0); }},
        {"a large file of no lines",
         [](const QByteArray& l) { put(QFile::decodeName(l), QByteArray(8 << 20, 'x')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("resume.zvk");
        const QByteArray lock = QFile::encodeName(path + ".lock");
        c.make(lock);
        {
            ResumeFile first(path), second(path);
            // lock() runs on another thread, so something that blocks fails the test instead of
            // stalling the run.
            auto taken = std::async(std::launch::async, [&] { return first.lock(); });
            ASSERT_EQ(taken.wait_for(std::chrono::seconds(1)), std::future_status::ready)
                << "the lock's path holds the start";
            EXPECT_TRUE(taken.get());
            EXPECT_FALSE(second.lock()) << "the first copy holds a real lock now";
            struct stat st;
            ASSERT_EQ(::lstat(lock.constData(), &st), 0);
            // After locking, the path holds a regular file, whatever stood there before.
            EXPECT_TRUE(S_ISREG(st.st_mode));
        }
        struct stat st;
        EXPECT_NE(::lstat(lock.constData(), &st), 0) << "released and gone with its copy";
    }
    // A directory with something in it is not the game's to empty: no lock, no copy claimed.
    QTemporaryDir dir;
    const QString path = dir.filePath("resume.zvk");
    ASSERT_TRUE(QDir().mkpath(path + ".lock"));
    put(path + ".lock/чужое", "x");
    ResumeFile first(path);
    // Here the lock is still taken, and the directory's contents are left as they were.
    EXPECT_TRUE(first.lock());
    EXPECT_EQ(contents(path + ".lock/чужое"), "x");
}
#endif

TEST(CommandLine, AGameOpenedByNameIsToldOnTheHelpLine) {
    QTemporaryDir dir;
    const QString save = dir.filePath("партия.zvk");
    GameState g = startedGame("Вася Пупкин");
    ASSERT_TRUE(succeeded(saveGameFile(g, save)));
    CopyScreen screen;
    Recorder table;
    Game game(screen, table, dir.filePath("resume.zvk"));
    // Starting with a save's path loads that game. The help line then names the file in native
    // separators, with the player, season and year.
    game.start(save);
    const QString help = text(&game.window(), "txthelp");
    EXPECT_EQ(help, "Игра загружена: " + QDir::toNativeSeparators(save) + " (Вася Пупкин, " +
                        qs(g.calendar.seasonName) + " " + qnum(g.calendar.year) + ")")
        << help.toStdString();
}
