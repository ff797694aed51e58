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

void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

}  // namespace torvel
