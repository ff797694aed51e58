// One filter per window for its keys, one accessibility factory for the roles Qt cannot guess,
// and one scroll area that keeps every window within the screen.
#include "ui/reach.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "ui/focusmark.h"

namespace torvel {

namespace {

// Set on a widget that is not announced.
constexpr const char* kQuiet = "torvelQuiet";

// The room a window may take: the screen's free area, less the window manager's frame. The frame
// is known once the window has been on the screen; before that, room is kept for a usual title
// bar and borders, and a frame smaller than that still gets it.
QSize roomOnScreen(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QWidget* window = w->window();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return screen->availableGeometry().size() - frame.expandedTo(QSize(16, 48));
}

QString plainText(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// A widget with a role Qt cannot guess. A label keeps its text as its name, and an empty one
// is not announced.
class RoleInterface : public QAccessibleWidget {
public:
    RoleInterface(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override {
        // A status line is read by what it says.
        if (t == QAccessible::Name && role() == QAccessible::StatusBar)
            if (auto* line = qobject_cast<const QLineEdit*>(widget());
                line && !line->text().isEmpty())
                return line->text();
        if (t == QAccessible::Description && role() == QAccessible::StatusBar)
            return widget()->accessibleName();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto* label = qobject_cast<const QLabel*>(widget()))
                return plainText(label->text());
            if (widget()->isWindow()) return widget()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if ((text(QAccessible::Name).isEmpty() && role() != QAccessible::Window) ||
            widget()->property(kQuiet).toBool())
            s.invisible = true;
        return s;
    }
};

// The role each widget plays to the screen reader, where Qt's own guess would be a mere filler.
// Qt asks the factory for a widget's interface at every change of its name or text; a table
// answers the many widgets without a role at once, where a property would first be looked for
// among all the properties of the widget's classes.
QHash<const QObject*, QAccessible::Role>& roles() {
    static QHash<const QObject*, QAccessible::Role> table;
    return table;
}

QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (const auto role = roles().constFind(w); role != roles().cend())
        return new RoleInterface(w, *role);
    // The game's own top-level windows that are not dialogs would otherwise be fillers.
    if (w->isWindow() && !qobject_cast<QDialog*>(w) &&
        QByteArray(w->metaObject()->className()).startsWith("torvel::"))
        return new RoleInterface(w, QAccessible::Window);
    return nullptr;
}

void installInterfaces() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(gameInterfaces);
}

// Qt makes and keeps a widget's interface as soon as its name or text is first set: one made
// before the widget's role was known is dropped, so that the next one asked for has it.
void forgetInterface(QWidget* w) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setRole(QWidget* w, QAccessible::Role role) {
    installInterfaces();
    auto& table = roles();
    if (!table.contains(w))
        QObject::connect(w, &QObject::destroyed, [](QObject* gone) { roles().remove(gone); });
    table.insert(w, role);
    forgetInterface(w);
}

// A scroll area that asks for its content's whole size, as far as the screen allows.
class Room : public QScrollArea {
public:
    explicit Room(QWidget* parent) : QScrollArea(parent) {
        setObjectName("room");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
    }

    QSize sizeHint() const override {
        const QWidget* content = widget();
        if (!content) return QScrollArea::sizeHint();
        QSize s = content->sizeHint().expandedTo(content->minimumSizeHint());
        s = s.expandedTo(content->minimumSize());
        const QSize most = roomOnScreen(this);
        // Wrapped lines take the height they need at the width the window will have.
        if (content->hasHeightForWidth())
            s.setHeight(std::max(
                s.height(), content->heightForWidth(
                                std::min({s.width(), most.width(), window()->maximumWidth()}))));
        // Under a fractional scale the window is sized in whole device pixels and may come out a
        // fraction short of its content, which would then scroll both ways: a pixel to spare.
        const qreal ratio = devicePixelRatioF();
        if (ratio != std::floor(ratio)) s += QSize(1, 1);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (s.height() > most.height()) s.rwidth() += bar;
        if (s.width() > most.width()) s.rheight() += bar;
        return s.boundedTo(most);
    }
    QSize minimumSizeHint() const override { return QSize(160, 100).boundedTo(sizeHint()); }
};

// Moves the window's content into a scroll area, so that a small screen or a large font
// scrolls it instead of pushing its buttons off the screen.
void giveRoom(QWidget* window) {
    QWidget* focus = window->focusWidget();
    auto* content = new QWidget;
    content->setObjectName("content");
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            shown << w;
    QSize fixed;
    if (QLayout* layout = window->layout()) {
        content->setLayout(layout);  // takes the layout and its controls along
    } else {
        // A window laid out in twips: its controls move over where they are.
        fixed = window->minimumSize().isEmpty() ? window->size() : window->minimumSize();
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow()) w->setParent(content);
        content->setFixedSize(fixed);
        window->setMinimumSize(0, 0);
        // Room for a scroll bar beside the content, should the screen be too low for it.
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        window->setMaximumSize(fixed + QSize(bar, bar));
    }
    for (QWidget* w : shown)
        if (w->parentWidget() == content && w->isHidden()) w->show();
    auto* room = new Room(window);
    room->setWidget(content);
    content->setAutoFillBackground(false);  // the window's own background shows through
    auto* lay = new QVBoxLayout(window);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(room);
    if (focus) focus->setFocus();
}

class Reach : public QObject {
public:
    Reach(QWidget* window, WindowKind kind) : QObject(window), window_(window), kind_(kind) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                return key(static_cast<QKeyEvent*>(event));
            case QEvent::Show:
                untrap();
                fit();
                break;
            case QEvent::WindowActivate:
                // The focused control shows its mark from the start, not only once Tab is used.
                QTimer::singleShot(0, window_, [w = QPointer<QWidget>(window_)] {
                    if (!w) return;
                    w->setAttribute(Qt::WA_KeyboardFocusChange);
                    if (QWidget* f = w->focusWidget()) f->update();
                });
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool key(QKeyEvent* e) {
        const bool escape = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
        if (kind_ == WindowKind::Secondary && (escape || e->matches(QKeySequence::Close))) {
            if (auto* dialog = qobject_cast<QDialog*>(window_))
                dialog->reject();
            else
                window_->close();
            return true;
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !(e->modifiers() & ~Qt::KeypadModifier)) {
            auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
            // Elsewhere (an option, a box) Enter is the default button's, whether the platform
            // theme honours default buttons or not.
            if (!button)
                for (QPushButton* b : window_->findChildren<QPushButton*>())
                    if (b->isDefault() && b->window() == window_) button = b;
            if (button && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return false;
    }

    // Tab leaves tables, lists and text boxes; their arrows move inside.
    void untrap() {
        for (auto* view : window_->findChildren<QAbstractItemView*>())
            view->setTabKeyNavigation(false);
        for (auto* text : window_->findChildren<QPlainTextEdit*>()) text->setTabChangesFocus(true);
        for (auto* text : window_->findChildren<QTextEdit*>()) text->setTabChangesFocus(true);
    }

    // The window opens at its content's size, no larger than the screen; a size it was given
    // grows to what its content needs at the user's font.
    void fit() {
        // Texts set while the window was hidden have not reached its layouts' measures: a hidden
        // control tells no layout of its change, and the layouts keep what they measured before.
        // Each control's measure is asked for afresh now; what the controls keep of their own
        // texts' sizes stays.
        for (QWidget* w : window_->findChildren<QWidget*>()) w->updateGeometry();
        for (QLayout* layout : window_->findChildren<QLayout*>()) layout->invalidate();
        const QSize most = roomOnScreen(window_);
        QSize s = window_->sizeHint();
        if (window_->testAttribute(Qt::WA_Resized)) s = s.expandedTo(window_->size());
        s = s.boundedTo(most).boundedTo(window_->maximumSize()).expandedTo(window_->minimumSize());
        if (s != window_->size()) window_->resize(s);
        // A window that scrolls opens with its focused control in view.
        QTimer::singleShot(0, window_, [w = QPointer<QWidget>(window_)] {
            auto* room =
                w ? w->findChild<QScrollArea*>("room", Qt::FindDirectChildrenOnly) : nullptr;
            if (room && w->focusWidget()) room->ensureWidgetVisible(w->focusWidget());
        });
    }

    QWidget* window_;
    WindowKind kind_;
};

}  // namespace

QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1].toUpper();
        ++i;  // "&&" is an ampersand written out
    }
    return {};
}

void giveMnemonics(QWidget* window) {
    // A caption and the way to write it back.
    struct Written {
        QString text;
        std::function<void(const QString&)> set;
    };
    std::vector<Written> captions;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window && !b->text().isEmpty())
            captions.push_back({b->text(), [b](const QString& t) { b->setText(t); }});
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (bar->window() == window)
            for (int i = 0; i < bar->count(); ++i)
                captions.push_back(
                    {bar->tabText(i), [bar, i](const QString& t) { bar->setTabText(i, t); }});
    // The letters each caption may take, the first letters of its words first; captions that
    // have one already keep it.
    QSet<QChar> kept;
    for (const Written& c : captions)
        if (const QChar m = mnemonicOf(c.text); !m.isNull()) kept.insert(m);
    std::vector<std::vector<qsizetype>> choices(captions.size());
    for (size_t k = 0; k < captions.size(); ++k) {
        const QString& t = captions[k].text;
        if (!mnemonicOf(t).isNull()) continue;
        for (bool wordStart : {true, false})
            for (qsizetype i = 0; i < t.size(); ++i)
                if (t[i].isLetter() && !kept.contains(t[i].toUpper()) &&
                    (i == 0 || !t[i - 1].isLetterOrNumber()) == wordStart)
                    choices[k].push_back(i);
    }
    // As many captions as can be given a letter of their own (a bipartite matching, each caption
    // trying its preferred letters first): a window of many buttons does not run out early.
    std::map<QChar, size_t> owner;
    std::vector<qsizetype> at(captions.size(), -1);
    std::function<bool(size_t, QSet<QChar>&)> place = [&](size_t k, QSet<QChar>& tried) {
        for (qsizetype i : choices[k]) {
            const QChar letter = captions[k].text[i].toUpper();
            if (tried.contains(letter)) continue;
            tried.insert(letter);
            const auto held = owner.find(letter);
            if (held == owner.end() || place(held->second, tried)) {
                owner[letter] = k;
                at[k] = i;
                return true;
            }
        }
        return false;
    };
    for (size_t k = 0; k < captions.size(); ++k) {
        QSet<QChar> tried;
        place(k, tried);
    }
    for (size_t k = 0; k < captions.size(); ++k) {
        if (at[k] < 0) continue;
        QString marked = captions[k].text;
        marked.insert(at[k], '&');
        captions[k].set(marked);
    }
}

QSize screenRoom(const QWidget* w) { return roomOnScreen(w); }

void makeReachable(QWidget* window, WindowKind kind) {
    installInterfaces();
    showFocusMarks();
    giveMnemonics(window);
    giveRoom(window);
    window->installEventFilter(new Reach(window, kind));
}

void markRole(QWidget* w, QAccessible::Role role) { setRole(w, role); }

void markQuiet(QWidget* w) {
    w->setProperty(kQuiet, true);
    if (!roles().contains(w))
        setRole(w, QAccessible::StaticText);
    else
        forgetInterface(w);
}

void markImage(QWidget* picture, const QString& what) {
    setRole(picture, QAccessible::Graphic);
    picture->setAccessibleName(what);
}

void markList(QWidget* container, const QString& name) {
    setRole(container, QAccessible::List);
    container->setAccessibleName(name);
    for (QLabel* label : container->findChildren<QLabel*>()) setRole(label, QAccessible::ListItem);
}

void markStatusLine(QLineEdit* line) {
    setRole(line, QAccessible::StatusBar);
    // The reader hears of every new text, not only of the results: its name is the text.
    QObject::connect(line, &QLineEdit::textChanged, line, [line] {
        QAccessibleEvent changed(line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

void announce(QLineEdit* statusLine, const QString& result) {
    statusLine->setText(result);
    statusLine->setCursorPosition(0);
    if (result.isEmpty()) return;
    QWidget* window = statusLine->window();
    auto* note = window->findChild<QWidget*>("announcement");
    if (!note) {
        note = new QWidget(statusLine);
        note->setObjectName("announcement");
        note->setFocusPolicy(Qt::NoFocus);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setGeometry(0, 0, 1, 1);
        setRole(note, QAccessible::Notification);
    }
    note->setAccessibleName(result);
    // Shown anew, it is a new notification to the accessibility bus.
    note->hide();
    note->show();
}

QMessageBox* makeMessageBox(QWidget* over, const QString& title, const QString& text, Icon icon) {
    // A style sheet cascades to every child, dialogs included: the box goes to a plain window.
    auto styled = [](const QWidget* w) {
        for (; w; w = w->parentWidget())
            if (!w->styleSheet().isEmpty()) return true;
        return false;
    };
    QWidget* parent = over ? over->window() : nullptr;
    while (parent && styled(parent))
        parent = parent->parentWidget() ? parent->parentWidget()->window() : nullptr;
    showFocusMarks();
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(title);
    box->setText(text);
    // A screen reader reads the window's description as it opens: the message itself.
    box->setAccessibleDescription(plainText(text));
    box->setIcon(icon == Icon::Critical      ? QMessageBox::Critical
                 : icon == Icon::Exclamation ? QMessageBox::Warning
                                             : QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    if (auto* picture = box->findChild<QLabel*>("qt_msgboxex_icon_label"))
        markImage(picture, icon == Icon::Critical      ? "Ошибка"
                           : icon == Icon::Exclamation ? "Предупреждение"
                                                       : "Сообщение");
    giveMnemonics(box);
    return box;
}

}  // namespace torvel
