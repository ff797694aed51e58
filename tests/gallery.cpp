// Draws every window of the game into PNG files, for a look at them as a player sees them.
// Usage: window_gallery DIR (run under a real X display or offscreen; QT_SCALE_FACTOR=2 or a
// larger font show how the windows fit).
#include <QApplication>
#include <QDir>

#include "gallery_windows.h"
#include "ui/style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvel::useGameStyle();
    const QString dir = argc > 1 ? argv[1] : ".";
    QDir().mkpath(dir);
    torvel::test::showEveryWindow(
        [&dir](const char* name, QWidget* w) { w->grab().save(dir + "/" + name + ".png"); });
    return 0;
}
