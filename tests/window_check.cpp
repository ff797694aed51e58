// One check over every window the gallery shows: names for the screen reader, Tab without
// traps, Escape out of secondary windows, readable text in the windows and in the message boxes
// they open, a focus that is seen, and room on a 1280 × 1024 screen. A window added to the gallery
// is checked too. TORVEL_FONT_POINTS sets the font size; TORVEL_SHOTS names a directory for
// pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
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
#include "ui/style.h"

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

// The control that has the focus when the window opens, and its focus mark: the window drawn
// with the focus there and without it. The pixels that change by 3 : 1 or more are the mark; on
// the middle line and column of the box they fill, each of the four sides is at least two
// pixels thick, and the mark stands 3 : 1 from the unchanged pixels beside it.
void checkFocusMark(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    activate(window);
    QApplication::processEvents();
    QWidget* focus = window->focusWidget();
    if (!focus || !focus->isVisible() || !focus->hasFocus())
        return out.push_back(where + "opens with no control in focus");
    const QRect area = QRect(focus->mapTo(window, QPoint()), focus->size())
                           .adjusted(-3, -3, 3, 3)
                           .intersected(window->rect());
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    focus->clearFocus();
    QApplication::processEvents();
    const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    focus->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    if (with.size() != without.size()) return out.push_back(where + "grabs of different sizes");
    auto marked = [&](int x, int y) {
        return contrast(with.pixel(x, y), without.pixel(x, y)) >= 3;
    };
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (marked(x, y)) box |= QRect(x, y, 1, 1);
    const std::string who = where + nameOf(focus);
    if (box.isEmpty()) return out.push_back(who + " looks the same with and without the focus");
    // One side: from the box's edge inwards on the middle line, the first run of marked pixels,
    // and the unchanged pixels beside it, outside and inside; the mark stands out from one of
    // them at least (a ring drawn over a control's own outline may match the outline's colour).
    struct Side {
        const char* name;
        QPoint from, step;
    };
    const QPoint mid = box.center();
    for (const Side& side :
         {Side{"left", {box.left(), mid.y()}, {1, 0}},
          Side{"right", {box.right(), mid.y()}, {-1, 0}}, Side{"top", {mid.x(), box.top()}, {0, 1}},
          Side{"bottom", {mid.x(), box.bottom()}, {0, -1}}}) {
        QPoint p = side.from;
        while (box.contains(p) && p != mid && !marked(p.x(), p.y())) p += side.step;
        const QPoint start = p;
        // A pixel (a logical one: two at twice the scale) that was as dark as the ring already,
        // a stroke of the text beneath it, does not end the run.
        const int gap = std::max(1, static_cast<int>(std::lround(with.devicePixelRatio())));
        auto goesOn = [&](QPoint at) {
            for (int k = 0; k <= gap; ++k, at += side.step)
                if (box.contains(at) && marked(at.x(), at.y())) return true;
            return false;
        };
        int run = 0;
        for (; box.contains(p) && goesOn(p); p += side.step) run += marked(p.x(), p.y()) ? 1 : 0;
        if (run < 2) {
            out.push_back(who + ": focus mark " + std::to_string(run) + " px on the " + side.name);
            continue;
        }
        double best = 0;
        for (const QPoint beside : {start - side.step, p})
            if (with.rect().contains(beside) && !marked(beside.x(), beside.y()))
                best = std::max(best, contrast(with.pixel(start.x(), start.y()),
                                               with.pixel(beside.x(), beside.y())));
        if (best > 0 && best < 3)
            out.push_back(who + ": focus mark at " + std::to_string(best) +
                          " : 1 beside it on the " + side.name);
    }
}

// The width a widget's text may take: its rectangle less what its parents clip of it, up to the
// window's content (which the window may scroll as a whole).
int roomFor(QWidget* w) {
    QWidget* top = w;
    while (!top->isWindow() && top->objectName() != "content" && top->parentWidget())
        top = top->parentWidget();
    QRect r(w->mapTo(top, QPoint()), w->size());
    for (QWidget* a = w->parentWidget(); a && a != top; a = a->parentWidget())
        r &= QRect(a->mapTo(top, QPoint()), a->size());
    return std::min(r.width(), w->width());
}

int widest(const QFontMetrics& metrics, QString text) {
    int most = 0;
    for (const QString& line : text.remove('&').split('\n'))
        most = std::max(most, metrics.horizontalAdvance(line));
    return most;
}

// The width a label's text needs, rich text laid out in the label's font.
int labelNeeds(const QLabel* l) {
    if (!Qt::mightBeRichText(l->text())) return widest(l->fontMetrics(), l->text());
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    return static_cast<int>(std::ceil(doc.idealWidth()));
}

// Every text of the window in full: labels, buttons, boxes, group and tab titles, headers and
// cells, each within its own rectangle and not clipped by its parents. A window that opens scrolled
// sideways is reported too: it hides the first letters of what it shows.
void checkCut(QWidget* window, Problems& out) {
    const std::string where = window->objectName().toStdString() + ": ";
    activate(window);
    QApplication::processEvents();
    auto cut = [&](const std::string& who, const QString& text, int needs, int has) {
        if (needs > has)
            out.push_back(where + who + " cuts «" + plain(text).toStdString() +
                          "»: " + std::to_string(needs) + " px in " + std::to_string(has));
    };
    if (auto* room = window->findChild<QScrollArea*>("room");
        room && room->isVisible() && room->horizontalScrollBar()->isVisible())
        out.push_back(where + "opens scrolled sideways");
    for (QWidget* w : shownIn(window)) {
        QStyle* style = w->style();
        if (auto* l = qobject_cast<QLabel*>(w);
            l && l->pixmap().isNull() && !plain(l->text()).isEmpty()) {
            const int margins = 2 * l->margin() + std::max(0, l->indent());
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    out.push_back(where + nameOf(l) + " cuts its last lines");
            } else {
                cut(nameOf(l), l->text(), labelNeeds(l) + margins,
                    std::min(l->contentsRect().width(), roomFor(l)));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !plain(b->text()).isEmpty()) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            const bool push = qobject_cast<QPushButton*>(b);
            const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents
                                                : qobject_cast<QRadioButton*>(b)
                                                    ? QStyle::SE_RadioButtonContents
                                                    : QStyle::SE_CheckBoxContents;
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const int has = style->subElementRect(contents, &opt, b).width();
            cut(nameOf(b), b->text(), widest(b->fontMetrics(), b->text()) + icon,
                std::min(has, roomFor(b)));
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
            // A box scrolls a text longer than itself: its first or last letters are unseen.
            const QMargins m = e->textMargins();
            cut(nameOf(e), e->text(),
                e->fontMetrics().horizontalAdvance(e->text()) + m.left() + m.right() + 4,
                std::min(e->contentsRect().width(), roomFor(e)));
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            cut(nameOf(g), g->title(), widest(g->fontMetrics(), g->title()) + 8, roomFor(g));
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i)
                cut("tab", bar->tabText(i), widest(bar->fontMetrics(), bar->tabText(i)) + space / 2,
                    bar->tabRect(i).width());
        } else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
            const int margin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int n = header->count();
            for (int i = 0; i < n; ++i) {
                if (header->isSectionHidden(i)) continue;
                const QString text =
                    header->model()->headerData(i, header->orientation()).toString();
                if (header->orientation() == Qt::Horizontal)
                    cut("header", text, widest(header->fontMetrics(), text) + margin,
                        header->sectionSize(i));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            const int margin =
                2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            for (int r = 0; r < std::min(model->rowCount(), 200); ++r)
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex i = model->index(r, c);
                    const QString text = i.data().toString();
                    const QRect at = view->visualRect(i);
                    if (text.isEmpty() || at.isEmpty()) continue;
                    QFont font = view->font();
                    if (const QVariant f = i.data(Qt::FontRole); f.isValid())
                        font = f.value<QFont>();
                    cut("cell " + std::to_string(r) + "," + std::to_string(c), text,
                        widest(QFontMetrics(font), text) + margin, at.width());
                }
        }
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

TEST(EveryWindow, OpensWithAVisibleFocus) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) { checkFocusMark(w, problems); });
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(EveryWindow, ShowsEveryTextWhole) {
    Problems problems;
    showEveryWindow([&](const char*, QWidget* w) { checkCut(w, problems); });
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
    useGameStyle();
    if (const int points = qEnvironmentVariableIntValue("TORVEL_FONT_POINTS"); points > 0) {
        QFont f = QApplication::font();
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
