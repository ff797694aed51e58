// Named controls and twips.
#include "ui/widgets.h"

namespace torvel {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* makeField(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

QFont compactFont() {
    QFont f("DejaVu Sans");
    f.setStretch(QFont::Condensed);
    f.setPointSizeF(8.5);
    return f;
}

void compact(QLineEdit* box) {
    box->setTextMargins(0, 0, 0, 0);
    box->setContentsMargins(0, 0, 0, 0);
    box->setStyleSheet("QLineEdit { padding: 0px 1px; }");
}

namespace {

// Whether the box shows the whole of its text: the caret goes from the first character to the
// last without the text scrolling under it.
bool showsWhole(QLineEdit* box) {
    auto caret = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    box->setCursorPosition(0);
    const int start = caret().center().x();
    box->setCursorPosition(static_cast<int>(box->text().size()));
    const QRect end = caret();
    return end.center().x() - start >= box->fontMetrics().horizontalAdvance(box->text()) - 1 &&
           box->rect().contains(end.center());
}

}  // namespace

void setText(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    box->setText(text);
    // A figure beyond what its box was laid out for is written smaller rather than cut: the
    // windows keep their layout, and the player still reads every digit. The box takes its own
    // size again for a figure that fits.
    const QVariant own = box->property("ownFont");
    if (own.isValid()) box->setFont(own.value<QFont>());
    if (!showsWhole(box)) {
        if (!own.isValid()) box->setProperty("ownFont", box->font());
        QFont smaller = box->font();
        for (int step = 0; step < 6 && !showsWhole(box); ++step) {
            smaller.setPointSizeF(smaller.pointSizeF() * 0.88);
            box->setFont(smaller);
        }
    }
    box->setCursorPosition(0);
}

}  // namespace torvel
