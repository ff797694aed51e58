// One Tab stop per list that moves with the arrows, as a list of items does, over labels that
// keep their own look and their own reading.
#include "ui/linelist.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "ui/reach.h"

namespace torvel {

namespace {

// The frame of the line in focus, drawn over it in its own text's colour: a label draws no focus
// mark of its own, and a frame of its own would reflow its words as the focus came and went.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* line) : QWidget(line) {
        setObjectName("focusframe");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        markQuiet(this);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(parentWidget()->palette().color(parentWidget()->foregroundRole()), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

class LineWalk : public QObject {
public:
    LineWalk(QWidget* list, std::vector<QLabel*> lines) : QObject(list), lines_(std::move(lines)) {
        // Only the list's Tab stop takes the focus by itself; a click gives it to any line. Qt lays
        // out a label that may take the focus as a whole document, many times dearer to measure
        // and to draw, so the others are left without.
        for (QLabel* line : lines_) {
            line->setFocusPolicy(Qt::NoFocus);
            line->installEventFilter(this);
            new FocusFrame(line);
        }
        if (!lines_.empty()) lines_.front()->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A line being destroyed still sends events, as a plain widget by then: it is left alone.
        auto* line = qobject_cast<QLabel*>(watched);
        auto* frame =
            line ? line->findChild<FocusFrame*>("focusframe", Qt::FindDirectChildrenOnly) : nullptr;
        if (!frame) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (!line->hasFocus()) line->setFocus(Qt::MouseFocusReason);
                break;
            case QEvent::FocusIn:
                // The line in focus is the list's Tab stop: Tab and Shift+Tab come back to it.
                for (QLabel* l : lines_)
                    if (l != line && l->focusPolicy() != Qt::NoFocus)
                        l->setFocusPolicy(Qt::NoFocus);
                line->setFocusPolicy(Qt::StrongFocus);
                frame->setGeometry(line->rect());
                frame->show();
                break;
            case QEvent::FocusOut:
                frame->hide();
                break;
            case QEvent::Resize:
                frame->setGeometry(line->rect());
                break;
            case QEvent::KeyPress:
                return walk(line, static_cast<QKeyEvent*>(event));
            default:
                break;
        }
        return false;
    }

private:
    bool walk(QLabel* from, const QKeyEvent* e) {
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        const auto at =
            static_cast<size_t>(std::find(lines_.begin(), lines_.end(), from) - lines_.begin());
        size_t to = at;
        switch (e->key()) {
            case Qt::Key_Up:
                to = at > 0 ? at - 1 : at;
                break;
            case Qt::Key_Down:
                to = at + 1 < lines_.size() ? at + 1 : at;
                break;
            case Qt::Key_Home:
                to = 0;
                break;
            case Qt::Key_End:
                to = lines_.size() - 1;
                break;
            default:
                return false;
        }
        lines_[to]->setFocus(Qt::OtherFocusReason);
        return true;
    }

    std::vector<QLabel*> lines_;
};

}  // namespace

void walkLines(QWidget* list, const QString& name, const QString& help) {
    markList(list, name);
    std::vector<QLabel*> lines;
    for (QLabel* label : list->findChildren<QLabel*>())
        if (!label->text().isEmpty()) {
            label->setToolTip(help);
            lines.push_back(label);
        }
    new LineWalk(list, std::move(lines));
}

}  // namespace torvel
