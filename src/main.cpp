// Torvel: composes the game record, the generator, the screen and the main window.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "core/mainwindow.h"
#include "core/qtscreen.h"
#include "core/random.h"
#include "core/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Торвель");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    // Qt's own dialogs speak Russian like the rest of the game.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    torvel::GameState game;
    torvel::StdRandom rng;
    torvel::QtScreen screen;
    torvel::Dengor window(game, screen, rng, screen.bus());
    screen.setMainWindow(&window);

    torvel::formLoad(game, screen, rng);
    window.show();
    return app.exec();
}
