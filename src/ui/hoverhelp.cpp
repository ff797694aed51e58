// The help line keeps the last sentence: nothing clears it when the mouse or the focus leaves.
#include "ui/hoverhelp.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace torvel {

HoverHelp::HoverHelp(QLineEdit* line) : QObject(line), line_(line) {
    line_->setObjectName("txthelp");
    line_->setReadOnly(true);
    line_->setFocusPolicy(Qt::NoFocus);
    line_->setAccessibleName("Подсказка");
}

void HoverHelp::add(QWidget* control, const QString& sentence) {
    sentences_.insert(control, sentence);
    if (!sentence.isEmpty()) control->setToolTip(sentence);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool HoverHelp::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard's focus explains a control as the mouse does. Focus given back to a window
    // that becomes active again is no move of the player's: the line keeps what the window that
    // closed had to say (where a game was saved, say). Focus a click gives was explained when
    // the mouse came over the control; what the click then did may have its own word.
    const Qt::FocusReason reason = event->type() == QEvent::FocusIn
                                       ? static_cast<QFocusEvent*>(event)->reason()
                                       : Qt::OtherFocusReason;
    const bool focusMoved = event->type() == QEvent::FocusIn &&
                            reason != Qt::ActiveWindowFocusReason && reason != Qt::MouseFocusReason;
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || focusMoved) {
        auto it = sentences_.constFind(watched);
        if (it != sentences_.constEnd()) {
            line_->clear();
            line_->setText(*it);
            line_->setCursorPosition(0);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace torvel
