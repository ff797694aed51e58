// Composition of the program.
#include "game/app.h"

#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <optional>

#include "game/startup.h"
#include "persistence/gamefiles.h"

namespace torvel {

namespace {

// The game's coin, at every size the build ships.
QIcon gameIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/hicolor/%1x%1/apps/torvel.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

namespace {

struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, "Показать эту справку и выйти."};
    QCommandLineOption version{{"v", "version"}, "Показать версию игры и выйти."};
    QCommandLineOption check{"start-check",
                             "Открыть главное окно новой игры и сразу выйти (проверка установки)."};
    Options() {
        parser.setApplicationDescription("Торвель — экономическая игра по сезонам.");
        for (const QCommandLineOption& o : {help, version, check}) parser.addOption(o);
    }
};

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
    QCoreApplication::setApplicationVersion("3.5b");
}

}  // namespace

void setupApplication(QApplication& app) {
    nameApplication();
    QApplication::setDesktopFileName("ru.torvel.Torvel");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(gameIcon());
    installRussian(app);
}

Game::Game(QtScreen& screen) : screen_(screen), window_(state_, screen, rng_, screen.bus()) {
    screen_.setMainWindow(&window_);
}

std::optional<int> answerCommandLine(int argc, char** argv) {
    // Help and version need no screen: they are answered before any window system is asked.
    QCoreApplication core(argc, argv);
    nameApplication();
    installRussian(core);
    Options o;
    o.parser.parse(QCoreApplication::arguments());  // Qt's own options are judged later
    if (o.parser.isSet(o.help)) {
        std::fputs(qPrintable(o.parser.helpText()), stdout);
        return 0;
    }
    if (o.parser.isSet(o.version)) {
        std::printf("Торвель, версия %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

int run(QApplication& app) {
    setupApplication(app);
    Options o;
    if (!o.parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\nПодробнее: torvel --help\n", qPrintable(o.parser.errorText()));
        return 2;
    }
    if (o.parser.isSet(o.check)) {
        // Everything a first start does, without waiting on the player; then a word on where
        // the game keeps its files.
        AutoScreen screen;
        Game game(screen);
        game.start();
        QTimer::singleShot(0, &app, [&] {
            const bool shown = game.window().isVisible();
            std::printf(
                "Главное окно: %s\nТаблица рекордов: %s\nТаблица рекордов лежит: %s\n",
                shown ? "открыто" : "нет", qPrintable(QDir::toNativeSeparators(scoreDirectory())),
                scorePlace() == ScorePlace::BesideProgram ? "рядом с программой"
                                                          : "в каталоге данных пользователя");
            QCoreApplication::exit(shown ? 0 : 1);
        });
        return app.exec();
    }
    QtScreen screen;
    Game game(screen);
    game.start();
    return app.exec();
}

void Game::start() {
    formLoad(state_, screen_, rng_);
    window_.show();
}

}  // namespace torvel
