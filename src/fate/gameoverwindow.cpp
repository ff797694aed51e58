// The game-over window.
#include "fate/gameoverwindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/display.h"
#include "fate/endgame.h"
#include "ui/linelist.h"
#include "ui/reach.h"
#include "ui/widgets.h"

namespace torvel {

// Installs a new vertical layout on `window` itself, stacks the title, description, version and
// notice labels in that order, and hands the layout back so the caller can append its own widgets
// below them.
QVBoxLayout* makersPage(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    auto* title = new QLabel("<b>Торвель</b>", window);
    auto* desc = new QLabel(
        "Торвель — экономическая игра. Начните с небольших денег, нанимайте рабочих, "
        "покупайте дело и имущество, играйте на бирже и поднимайтесь по служебной "
        "лестнице до звания ТОРВЕЛЬ.",
        window);
    desc->setObjectName("lblDescription");
    auto* version = new QLabel(kVersion, window);
    version->setObjectName("lblVersion");
    auto* notice = new QLabel(
        "Игра распространяется свободно по лицензии MIT. Все события и компании в ней вымышлены, "
        "совпадения случайны.",
        window);
    notice->setObjectName("lblDisclaimer");
    // Only the two long texts wrap; the title and the version line stay on one line each.
    for (QLabel* l : {desc, notice}) l->setWordWrap(true);
    for (QLabel* l : {title, desc, version, notice}) lay->addWidget(l);
    // With the width fixed, wrapped labels grow taller instead of wider. The game-over dialog
    // builds its page on itself, so it keeps this width too.
    window->setFixedWidth(scaled(window, 380));
    return lay;
}

GameOverDialog::GameOverDialog(const GameSummary& summary,
                               std::function<void(QWidget*)> openHistory, QWidget* parent)
    : QDialog(parent) {
    setObjectName("gameover");
    setWindowTitle("О программе");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* lay = makersPage(this);
    auto* summed = new QGroupBox("Итоги игры", this);
    summed->setObjectName("frmsummary");
    auto* summedLay = new QVBoxLayout(summed);
    // Collects the group's title, then each summary line in order, for the description set below;
    // with two lines it reads "Итоги игры:", line one, line two, joined by newlines.
    QStringList said{summed->title() + ":"};
    int n = 0;
    for (const std::string& text : summaryLines(summary)) {
        auto* line = new QLabel(qs(text), summed);
        // Labels are numbered from 0 in summary order: lblsummary0, lblsummary1, and so on.
        line->setObjectName(QString("lblsummary%1").arg(n++));
        line->setWordWrap(true);
        selectableOnUse(line, Qt::TextSelectableByMouse);
        summedLay->addWidget(line);
        said << line->text();
    }
    walkLines(summed, summed->title(), "Стрелки вверх и вниз переходят от строки к строке");
    // A screen reader reads the window's description as it opens: the game's summary.
    setAccessibleDescription(said.join('\n'));
    // An empty function means no history button at all.
    if (openHistory) {
        auto* history = makeButton(summed, "cmdhistory", "История игры");
        history->setToolTip("Открыть историю сезонов этой игры: графики, журнал и таблицу");
        // `openHistory` is captured by value, so the connection keeps its own copy. The dialog
        // itself is passed as the window the history opens over.
        connect(history, &QPushButton::clicked, this, [this, openHistory] { openHistory(this); });
        summedLay->addWidget(history, 0, Qt::AlignRight);
    }
    lay->addWidget(summed);
    auto* buttons = new QHBoxLayout;
    auto* again = makeButton(this, "cmdnew", "Начать сначала");
    auto* exit = makeButton(this, "cmdexit", "Выход из игры");
    again->setToolTip("Начать новую игру с тем же именем, возрастом и сложностью");
    exit->setToolTip("Закрыть игру");
    buttons->addStretch();
    buttons->addWidget(again);
    buttons->addWidget(exit);
    lay->addLayout(buttons);
    // Each button stores its choice before accept(), so choice() read after the dialog returns
    // names the button pressed. Until then choice_ keeps its default, Exit.
    connect(again, &QPushButton::clicked, this, [this] {
        choice_ = GameOverChoice::NewGame;
        accept();
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        choice_ = GameOverChoice::Exit;
        accept();
    });
    // "Начать сначала" is the default button, so Enter starts a new game.
    again->setDefault(true);
    again->setFocus();
    makeReachable(this, WindowKind::Question);
}

// Only one of the two buttons calls accept(), and reject() does nothing. So a close request that
// comes before either button, such as the title bar's, finds the result not Accepted and is
// ignored.
void GameOverDialog::closeEvent(QCloseEvent* e) {
    if (result() == QDialog::Accepted)
        e->accept();
    else
        e->ignore();
}

}  // namespace torvel
