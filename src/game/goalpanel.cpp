// The goal and risk panel: the rules' sentences set into labels, the progress as a bar, and the
// whole text as the frame's description, so that a screen reader hears it at once and hears
// every change of it.
#include "game/goalpanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

#include "core/numbers.h"
#include "fate/endgame.h"
#include "ui/reach.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace torvel {

namespace {

constexpr const char* kWarning = "Внимание:";

}  // namespace

GoalPanel::GoalPanel(HoverHelp& hover, QWidget* parent) : QGroupBox("Цель и риски", parent) {
    setObjectName("frmgoal");
    // Tab stops here, so that the keyboard's player hears the whole panel.
    setFocusPolicy(Qt::TabFocus);
    hover.add(this, "Цель игры, следующий шаг к ней и риски: что грозит игре и почему");

    // On a narrow screen the sentence takes two lines rather than widening the window.
    progress_ = new WrappedLabel(this);
    progress_->setObjectName("lblgoal");
    bar_ = new QProgressBar(this);
    bar_->setObjectName("bargoal");
    bar_->setRange(0, 1000);
    bar_->setAccessibleName("Доля цели");
    hover.add(bar_, QString(kWealthMadeOf) + ". Победа: Состояние " + qs(grouped(kWinningWealth)) +
                        " в конце сезона и звание «Торвель»");
    auto* top = new QHBoxLayout;
    top->addWidget(progress_);
    top->addWidget(bar_, 1);

    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(3);
    lay->addLayout(top);
    for (size_t i = 0; i < lines_.size(); ++i) {
        // A row is a layout, not a widget of its own: a screen reader walking the panel meets the
        // sentences alone, not a nameless frame before each.
        Line& line = lines_[i];
        line.mark = new Caption(kWarning, this);
        line.mark->setObjectName(QString("lblwarning%1").arg(i));
        markWarning(line.mark);
        line.mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The sentence's own label is read with the mark, once.
        markQuiet(line.mark);
        line.text = new WrappedLabel(this);
        line.text->setObjectName(QString("lbladvice%1").arg(i));
        line.text->setTextFormat(Qt::PlainText);
        line.mark->hide();
        line.text->hide();
        auto* row = new QHBoxLayout;
        // The mark stands a space before its sentence, as in one line of text.
        row->setSpacing(fontMetrics().horizontalAdvance(u' '));
        row->addWidget(line.mark, 0, Qt::AlignTop);
        row->addWidget(line.text, 1);
        lay->addLayout(row);
    }
}

void GoalPanel::refresh(const GameState& g) {
    const Outlook o = outlook(g);
    QStringList spoken;
    size_t shown = 0;
    for (const AdviceItem& item : o.items) {
        const QString text = qs(item.text);
        if (item.kind == AdviceKind::Progress) {
            if (progress_->text() != text) progress_->setText(text);
            spoken << text;
            continue;
        }
        if (shown == lines_.size()) break;
        const Line& line = lines_[shown++];
        const QString said = item.warning ? QString(kWarning) + " " + text : text;
        if (line.text->text() != text) line.text->setText(text);
        if (line.text->accessibleName() != said) line.text->setAccessibleName(said);
        line.mark->setVisible(item.warning);
        line.text->show();
        spoken << said;
    }
    for (size_t i = shown; i < lines_.size(); ++i) {
        lines_[i].mark->hide();
        lines_[i].text->hide();
    }
    if (bar_->value() != o.permille) bar_->setValue(o.permille);
    const QString percent = qs(o.percent);
    if (bar_->format() != percent) bar_->setFormat(percent);
    // Qt tells the screen reader of every description set: only a changed one is.
    if (const QString whole = spoken.join('\n'); whole != accessibleDescription())
        setAccessibleDescription(whole);
}

void GoalPanel::paintEvent(QPaintEvent* e) {
    QGroupBox::paintEvent(e);
    if (!hasFocus()) return;
    // The frame that holds the keyboard's focus says so, as a button does.
    QStylePainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace torvel
