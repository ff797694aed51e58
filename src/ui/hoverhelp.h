// The help line: a control's sentence appears in it when the mouse moves over the control or
// the control takes the keyboard's focus.
#pragma once

#include <QHash>
#include <QLineEdit>
#include <QObject>

namespace torvel {

class HoverHelp : public QObject {
    Q_OBJECT
public:
    explicit HoverHelp(QLineEdit* line);
    // The sentence also becomes the control's tooltip. Controls without help leave the line.
    void add(QWidget* control, const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* line_;
    QHash<QObject*, QString> sentences_;
};

}  // namespace torvel
