// The GUI thread's fills, kept on the GUI thread.
//
// Qt 6 (up to at least 6.4) splits a fill of many spans, an image conversion and a smooth scale
// into pieces started on QThreadPool::globalInstance() through QThreadPool::start(std::function),
// then waits on a semaphore until every piece has run. This program defines that one function
// itself: the dynamic linker binds Qt's calls to the program's definition before the library's.
// A piece started from the GUI thread runs there at once, which is what Qt does for a fill too
// small to split; a piece started from any other thread goes to Qt's own function. Nothing of the
// game starts work on Qt's pools, and Qt's widgets start none on the GUI thread that they do not
// wait for at once.
#include "ui/fills.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <functional>

#if defined(__linux__) && defined(__GLIBC__)
#include <dlfcn.h>

namespace {

using Start = void (*)(QThreadPool*, std::function<void()>, int);

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Qt's own QThreadPool::start(std::function<void()>, int), found past this program's: by its
// version where Qt's symbols carry one, else by its name.
Start qtStart() {
    static const Start start = [] {
        constexpr const char* kName = "_ZN11QThreadPool5startESt8functionIFvvEEi";
        void* found = dlvsym(RTLD_NEXT, kName, "Qt_6");
        if (!found) found = dlsym(RTLD_NEXT, kName);
        return reinterpret_cast<Start>(found);
    }();
    return start;
}

}  // namespace

// The definition the dynamic linker prefers to Qt's.
void QThreadPool::start(std::function<void()> functionToRun, int priority) {
    const Start qt = qtStart();
    if (onGuiThread() || !qt) {
        functionToRun();
        return;
    }
    qt(this, std::move(functionToRun), priority);
}

#endif

namespace torvel {

void keepFillsOnGuiThread() {}

}  // namespace torvel
