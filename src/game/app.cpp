// Composition of the program.
#include "game/app.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>
#endif

#include "core/version.h"
#include "game/commandline.h"
#include "game/resume.h"
#include "game/startup.h"
#include "persistence/gamefiles.h"
#include "ui/style.h"

namespace torvel {

namespace {

// The game's coin at every size the build ships, each decoded only when a size is asked for:
// Qt's own engine decodes every file as it is added, and the start paid for seven pictures
// where no window manager may ever show one.
class CoinIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = shippedSide(std::max(size.width(), size.height()));
        auto [at, added] = loaded_.try_emplace(side);
        if (added)
            at->second.load(QString(":/icons/hicolor/%1x%1/apps/torvel.png").arg(side), "PNG");
        if (at->second.isNull() || at->second.size() == size) return at->second;
        return at->second.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kIconSizes.back()});
        return {side, side};
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kIconSizes) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new CoinIconEngine; }
    QString key() const override { return "torvel-coin"; }

private:
    // The smallest picture shipped that is at least `side` across, else the largest.
    static int shippedSide(int side) {
        for (int shipped : kIconSizes)
            if (shipped >= side) return shipped;
        return kIconSizes.back();
    }
    std::map<int, QPixmap> loaded_;
};

QIcon gameIcon() { return QIcon(new CoinIconEngine); }

}  // namespace

namespace {

void installRussian(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void nameApplication() {
    // The plain name makes the per-user data directory and the window class. No display name is
    // set: the window system would add it to every window's title.
    QCoreApplication::setApplicationName("torvel");
    QCoreApplication::setApplicationVersion(kProgramVersion);
}

}  // namespace

void setupApplication(QApplication& app, const CommandLine& cl) {
    nameApplication();
    QApplication::setDesktopFileName("ru.torvel.Torvel");
    if (!cl.qtStyle) useGameStyle();
    QApplication::setWindowIcon(gameIcon());
    installRussian(app);
}

#ifdef Q_OS_UNIX
namespace {

int terminationPipe[2] = {-1, -1};

void onTermination(int signal) {
    const char which = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(terminationPipe[1], &which, 1);
}

// SIGTERM (a shutdown, the end of a session that ends its processes), SIGHUP (the terminal
// gone) and SIGINT (Ctrl+C in the terminal) end the program as a closed window does: the game
// is kept first, and a keep that fails is logged. Within a season end or
// under a modal window the game is between two of its own states: then the last kept game
// stands and the signal ends the program as it would have anyway.
void keepOnTermination(MainWindow& window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminationPipe) != 0) return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char which = SIGTERM;
        [[maybe_unused]] const ssize_t n = ::read(terminationPipe[0], &which, 1);
        if (window.keepAtClose()) return QCoreApplication::exit(0);
        std::signal(which, SIG_DFL);
        std::raise(which);
    });
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace
#endif

Game::Game(QtScreen& screen, HighScores& table, const QString& resumePath)
    : screen_(screen),
      resume_(resumePath),
      keeps_(resume_.lock()),
      window_(state_, screen, rng_, table, screen.bus()) {
    screen_.setMainWindow(&window_);
    window_.useSettings(QFileInfo(resumePath).dir().filePath("settings.ini"));
    // A second copy plays as a fresh start does and leaves the kept game to the first.
    if (keeps_) window_.keepIn(&resume_);
#ifdef Q_OS_UNIX
    keepOnTermination(window_);
#endif
}

std::optional<int> answerCommandLine(const CommandLine& cl) {
    if (!cl.error.empty()) {
        std::fputs(commandLineRefusal(cl).c_str(), stderr);
        return 2;
    }
    if (cl.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("Торвель, версия %s\n", kProgramVersion);
        return 0;
    }
#if defined(__unix__) && !defined(__APPLE__)
    // Without a display Qt aborts with an English text; the player is told in Russian instead.
    const std::string refusal = displayRefusal(
        cl.qtPlatform.empty() ? std::getenv("QT_QPA_PLATFORM") : cl.qtPlatform.c_str(),
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!refusal.empty()) {
        std::fputs(refusal.c_str(), stderr);
        return 1;
    }
#endif
    return std::nullopt;
}

namespace {

// What Qt said while the display was being opened: the detail of the refusal.
std::string displayLog;
QtMessageHandler qtHandler = nullptr;

void guardedMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        displayLog += text.toStdString() + "\n";
        return;
    }
    // Qt gives up on the display: the player is told why in Russian, and no core is dumped.
    displayLog += text.toStdString() + "\n";
    std::fputs(unusableDisplay(displayLog).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard() {
    displayLog.clear();
    qtHandler = qInstallMessageHandler(guardedMessage);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(qtHandler);
    // The display opened: what Qt said on the way is said as it would have been.
    if (!displayLog.empty()) std::fputs(displayLog.c_str(), stderr);
    displayLog.clear();
}

int run(QApplication& app, const CommandLine& cl, PlayInstead instead) {
    setupApplication(app, cl);
    const QString saveFile = qs(cl.saveFile);
    if (cl.startCheck) {
        // Everything a first start does, without waiting on the player; then a word on where
        // the game keeps its files.
        AutoScreen screen;
        HighScoreFiles table;
        Game game(screen, table);
        game.start(saveFile, false);
        QTimer::singleShot(0, &app, [&] {
            const bool shown = game.window().isVisible();
            std::printf(
                "Главное окно: %s\nТаблица рекордов: %s\nТаблица рекордов лежит: %s\n",
                shown ? "открыто" : "нет", qPrintable(QDir::toNativeSeparators(scoreDirectory())),
                scorePlace() == ScorePlace::BesideProgram ? "рядом с программой"
                                                          : "в каталоге данных пользователя");
            if (!game.loadedFile().isEmpty())
                std::printf("Загружена игра: %s\n", qPrintable(game.loadedFile()));
            QCoreApplication::exit(shown ? 0 : 1);
        });
        return app.exec();
    }
    if (instead)
        if (auto played = instead(app, saveFile, !cl.fresh)) return *played;
    QtScreen screen;
    HighScoreFiles table;
    Game game(screen, table);
    game.start(saveFile, !cl.fresh);
    return app.exec();
}

void AutoScreen::message(const std::string& title, const std::string& text, Icon) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void Game::start(const QString& saveFile, bool offerResume) {
    if (!keeps_)
        screen_.message("Торвель",
                        "Уже запущена другая копия игры. Эта игра не будет сохранена для "
                        "продолжения.",
                        Icon::Information);
    // A file named on the command line is what the player asked for: no offer then.
    if (!saveFile.isEmpty()) {
        if (!openSave(saveFile)) setUpGame(state_, screen_, rng_);
    } else if (startOrResume(state_, screen_, rng_, offerResume && keeps_ ? &resume_ : nullptr)) {
        window_.tell("Игра продолжена: " + qs(state_.player.name) + ", " +
                     qs(state_.calendar.seasonName) + " " + qnum(state_.calendar.year));
    }
    window_.show();
    window_.openStartPageIfDue();
}

bool Game::openSave(const QString& file) {
    // The file manager's way in: the whole game from the file, or a word on why not and the
    // usual start.
    const QString path = QFileInfo(file).absoluteFilePath();
    if (const Result<> loaded = loadGameFileTold(state_, screen_, path, "Игра загружена");
        !loaded) {
        screen_.message(
            "Игра не загружена",
            "Игра «" + ss(QDir::toNativeSeparators(path)) + "» не загружена: " + loaded.why(),
            Icon::Critical);
        return false;
    }
    loadedFile_ = QDir::toNativeSeparators(path);
    takeUpLoadedGame(state_, screen_);
    // Said as a load from the window says it: the player sees which game is on the table.
    window_.tellLoaded(loadedFile_);
    return true;
}

int runProgram(int argc, char** argv, PlayInstead instead) {
    // Read before QApplication exists: a wrong command line, help and version need no display.
    const CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto answered = answerCommandLine(cl)) return *answered;
    std::optional<DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    return run(app, cl, instead);
}

}  // namespace torvel
