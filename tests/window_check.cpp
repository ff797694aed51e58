// One check over every window the gallery shows: names for the screen reader, Tab without
// traps, Escape out of secondary windows, readable text in the windows and in the message boxes
// they open, and room on a 1280 × 1024 screen. A window added to the gallery is checked too.
// TORVEL_FONT_POINTS sets the font size; TORVEL_SHOTS names a directory for pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "gallery_windows.h"
#include "ui/reach.h"

using namespace torvel;
using namespace torvel::test;

namespace {

using Problems = std::vector<std::string>;

std::string nameOf(const QWidget* w) {
    QString s = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
    if (const QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
        if (!a->text(QAccessible::Name).isEmpty()) s += " «" + a->text(QAccessible::Name) + "»";
    return s.toStdString();
}

QString plain(QString text) {
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    return text.remove('&').simplified();
}

// The game's windows, ours only: Qt's popups and tooltips are not among them.
std::vector<QWidget*> shownIn(QWidget* window) {
    std::vector<QWidget*> all;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window) all.push_back(w);
    return all;
}

void activate(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

void press(QWidget* window, Qt::Key key) {
    QWidget* to = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(to, key);
}

void checkNames(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    if (!top || (top->role() != QAccessible::Window && top->role() != QAccessible::Dialog &&
                 top->role() != QAccessible::AlertMessage))
        out.push_back(where + "not a window to the accessibility bus");
    for (QWidget* w : shownIn(window)) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a) continue;
        const QString name = plain(a->text(QAccessible::Name));
        const bool quiet = a->state().invisible;
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && name.isEmpty())
            out.push_back(where + nameOf(w) + " can be used but has no name");
        if (auto* label = qobject_cast<QLabel*>(w); label && !quiet) {
            const QString text = plain(label->text());
            if (!text.isEmpty() && !name.contains(text))
                out.push_back(where + nameOf(w) + " hides its text «" + text.toStdString() + "»");
            if (text.isEmpty() && label->pixmap().isNull() && !name.isEmpty())
                out.push_back(where + nameOf(w) + " announces an empty line");
        }
        if (a->role() == QAccessible::Graphic && name.isEmpty() && !quiet)
            out.push_back(where + nameOf(w) + " is an image without a name");
        // A widget that draws for itself and holds nothing is an image or a control: a screen
        // reader must be told which.
        if (a->role() == QAccessible::Client && !quiet && !w->objectName().startsWith("qt_") &&
            w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
            w->testAttribute(Qt::WA_WState_Polished))
            out.push_back(where + nameOf(w) + " is drawn but has no role");
    }
}

void checkTab(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    activate(window);
    std::set<QWidget*> expected;
    for (QWidget* w : shownIn(window))
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            expected.insert(w);
    if (expected.empty()) return;
    QWidget* start = window->focusWidget();
    if (!expected.count(start)) {
        start = *expected.begin();
        start->setFocus(Qt::TabFocusReason);
    }
    std::set<QWidget*> seen{start};
    QWidget* at = start;
    for (size_t i = 0; i <= expected.size() + 1; ++i) {
        press(window, Qt::Key_Tab);
        QWidget* next = window->focusWidget();
        if (next == start) {
            at = start;
            break;
        }
        if (next == at) return out.push_back(where + nameOf(at) + " holds Tab");
        at = next;
        if (at == start) break;
        seen.insert(at);
    }
    if (at != start) out.push_back(where + "Tab does not come back to " + nameOf(start));
    for (QWidget* w : expected)
        if (!seen.count(w)) out.push_back(where + "Tab never reaches " + nameOf(w));
}

// A window that tells lines (the season's results, the game's summary, a message) is read as it
// opens: its description holds every line. Tab reaches each list of them and the arrows walk it
// line by line, each read by its text. The walk above sees only what takes Tab, not this.
void checkLinesRead(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    const QString description =
        QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description);
    activate(window);
    for (QWidget* list : shownIn(window)) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
        if (!a || a->role() != QAccessible::List || qobject_cast<QAbstractItemView*>(list))
            continue;
        std::vector<QWidget*> lines;
        for (QLabel* l : list->findChildren<QLabel*>())
            if (l->isVisible() && !QAccessible::queryAccessibleInterface(l)->state().invisible)
                lines.push_back(l);
        for (QWidget* l : lines)
            if (!description.contains(plain(static_cast<QLabel*>(l)->text())))
                out.push_back(where + nameOf(l) + " is not read as the window opens");
        if (lines.empty()) continue;
        const auto inList = [&] {
            return std::find(lines.begin(), lines.end(), window->focusWidget()) != lines.end();
        };
        for (size_t i = 0; i < shownIn(window).size() && !inList(); ++i) press(window, Qt::Key_Tab);
        if (!inList()) {
            out.push_back(where + "Tab never reaches the list " + nameOf(list));
            continue;
        }
        press(window, Qt::Key_Home);
        for (QWidget* l : lines) {
            if (window->focusWidget() != l) {
                out.push_back(where + "the arrows never reach " + nameOf(l));
                break;
            }
            if (QAccessible::queryAccessibleInterface(l)->role() != QAccessible::ListItem)
                out.push_back(where + nameOf(l) + " is not read as an item of its list");
            press(window, Qt::Key_Down);
        }
    }
}

// Every button, check box and tab with a letter in its caption has an Alt mnemonic, and no two
// of one window share one.
void checkMnemonics(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    std::map<QChar, QString> owners;
    auto check = [&](const QString& text, const QString& who) {
        if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) return;
        const QChar m = mnemonicOf(text);
        if (m.isNull()) return out.push_back(where + who.toStdString() + " has no mnemonic");
        if (const auto [at, fresh] = owners.emplace(m, who); !fresh)
            out.push_back(where + who.toStdString() + " and " + at->second.toStdString() +
                          " share Alt+" + QString(m).toStdString());
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window) check(b->text(), QString::fromStdString(nameOf(b)));
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (bar->window() == window)
            for (int i = 0; i < bar->count(); ++i)
                check(bar->tabText(i), "tab «" + bar->tabText(i) + "»");
}

void checkEscape(QWidget* window, Problems& out) {
    // The main window and the game-over question are not left by Escape; every other is.
    const bool secondary =
        window->objectName() != "MainWindow" && window->objectName() != "gameover";
    activate(window);
    press(window, Qt::Key_Escape);
    if (window->isVisible() == secondary)
        out.push_back(window->objectName().toStdString() +
                      (secondary ? ": Escape does not leave it" : ": Escape closes it"));
}

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's text: the window drawn with and without the text; where they
// differ the text lies, and its strongest pixels against the ground beneath are its colour.
// Negative when no text is drawn.
double textContrast(QWidget* window, QWidget* w) {
    QString text;
    std::function<void(const QString&)> set;
    if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) {
        text = l->text();
        set = [l](const QString& t) { l->setText(t); };
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
        set = [b](const QString& t) { b->setText(t); };
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        text = e->text();
        set = [e](const QString& t) { e->setText(t); };
    }
    if (!set || plain(text).isEmpty()) return -1;
    const QRect area = w->visibleRegion().boundingRect().translated(w->mapTo(window, QPoint()));
    if (area.isEmpty()) return -1;
    const QSignalBlocker quiet(w);
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    set(QString());
    const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    set(text);
    double best = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, contrast(with.pixel(x, y), without.pixel(x, y)));
    return best;
}

void checkContrast(QWidget* window, Problems& out) {
    QApplication::processEvents();
    for (QWidget* w : shownIn(window)) {
        if (!w->isEnabled()) continue;
        const double c = textContrast(window, w);
        if (c >= 0 && c < 4.5)
            out.push_back(window->objectName().toStdString() + ": " + nameOf(w) + " contrast " +
                          std::to_string(c));
    }
}

void checkFits(QWidget* window, Problems& out) {
    const QRect room = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    if (size.width() > room.width() || size.height() > room.height())
        out.push_back(window->objectName().toStdString() + ": " + std::to_string(size.width()) +
                      "×" + std::to_string(size.height()) + " on a screen of " +
                      std::to_string(room.width()) + "×" + std::to_string(room.height()));
}

// What the player can use, and every figure shown, says on hover what it is or does: as a tooltip,
// and on the window's help line where the window has one. Qt's own parts of a control (a scroll
// bar, a viewport) are the control's.
bool needsHelp(QWidget* w) {
    if (w->objectName().startsWith("qt_") || w->objectName() == "txthelp") return false;
    if (qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
        return false;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QProgressBar*>(w)) return true;
    return w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

void checkHoverHelp(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    auto* line = window->findChild<QLineEdit*>("txthelp");
    for (QWidget* w : shownIn(window)) {
        if (!needsHelp(w)) continue;
        if (plain(w->toolTip()).isEmpty()) out.push_back(where + nameOf(w) + " has no hover help");
        if (!line) continue;
        const QString untouched = "\u2014";
        line->setText(untouched);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        if (line->text() == untouched)
            out.push_back(where + nameOf(w) + " says nothing on the help line");
    }
}

std::string report(const Problems& p) {
    std::string s;
    for (const std::string& line : p) s += "\n  " + line;
    return s;
}

}  // namespace

TEST(EveryWindow, IsReadByAScreenReader) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) { checkNames(w, problems); });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, ThatTellsLinesIsReadAsItOpensAndWalkedLineByLine) {
    Problems problems;
    showEveryWindow([&](const char* name, QWidget* w) {
        if (std::string_view(name) == "results" || std::string_view(name) == "gameover")
            checkLinesRead(w, problems);
        std::unique_ptr<QMessageBox> box(
            makeMessageBox(w, "Выигрыш", "Поздравляю, вы выиграли :-|", Icon::Information));
        box->setObjectName("message over " + w->objectName());
        box->show();
        if (!QAccessible::queryAccessibleInterface(box.get())
                 ->text(QAccessible::Description)
                 .contains("Поздравляю, вы выиграли :-|"))
            problems.push_back(box->objectName().toStdString() +
                               ": its text is not read as it opens");
    });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, AndItsMessageBoxesGiveEachControlAMnemonicOfItsOwn) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) {
        checkMnemonics(w, problems);
        std::unique_ptr<QMessageBox> box(
            makeMessageBox(w, "Выигрыш", "Поздравляю, вы выиграли :-|", Icon::Information));
        box->setObjectName("message over " + w->objectName());
        checkMnemonics(box.get(), problems);
    });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, IsWalkedByTabAndLeftByEscape) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) {
        checkTab(w, problems);
        checkEscape(w, problems);
    });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, AndItsMessageBoxesHaveReadableText) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) {
        checkContrast(w, problems);
        std::unique_ptr<QMessageBox> box(
            makeMessageBox(w, "Выигрыш", "Поздравляю, вы выиграли :-|", Icon::Information));
        box->setObjectName("message over " + w->objectName());
        box->show();
        QApplication::processEvents();
        checkContrast(box.get(), problems);
        checkNames(box.get(), problems);
    });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, ExplainsEveryControlAndFigureOnHover) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) { checkHoverHelp(w, problems); });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, FitsTheScreen) {
    Problems problems;
    const QString shots = qEnvironmentVariable("TORVEL_SHOTS");
    if (!shots.isEmpty()) QDir().mkpath(shots);
    showEveryWindow([&](const char* name, QWidget* w) {
        checkFits(w, problems);
        if (!shots.isEmpty()) w->grab().save(shots + "/" + name + ".png");
    });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (const int points = qEnvironmentVariableIntValue("TORVEL_FONT_POINTS"); points > 0) {
        QFont f = QApplication::font();
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
