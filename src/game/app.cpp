// Composition of the program.
#include "game/app.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#include "game/startup.h"

namespace torvel {

namespace {

// A gold coin with the letter Т, drawn rather than shipped.
QIcon coinIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 3));
    p.setBrush(QColor(235, 190, 60));
    p.drawEllipse(QRectF(4, 4, 56, 56));
    p.setPen(QColor(120, 80, 10));
    QFont f("DejaVu Sans", 26, QFont::Bold);
    p.setFont(f);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, "Т");
    return QIcon(pm);
}

}  // namespace

void setupApplication(QApplication& app) {
    QApplication::setApplicationName("Торвель");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setWindowIcon(coinIcon());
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
    formLoad(state_, screen_, rng_);
    window_.show();
}

}  // namespace torvel
