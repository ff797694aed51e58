// Composition of the program.
#include "core/app.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "core/startup.h"

namespace torvel {

// This sets the name, the Fusion style and Russian as the default locale, then looks for Qt's
// qtbase translations in the install's folder. If none load, the translator stays owned by the app
// but uninstalled.
void setupApplication(QApplication& app) {
    QApplication::setApplicationName("Торвель");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

Game::Game(QtScreen& screen) : screen_(screen), window_(state_, screen, rng_, screen.bus()) {
    screen_.setMainWindow(&window_);
}

void Game::start() {
    // formLoad runs before the window is shown, so the first paint already sees the state it sets
    // up.
    formLoad(state_, screen_, rng_);
    window_.show();
}

}  // namespace torvel
