// The game-over window.
#include "fate/gameoverwindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/smallwindows.h"
#include "ui/widgets.h"

namespace torvel {

GameOverDialog::GameOverDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("gameover");
    setWindowTitle("О программе");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* lay = makersPage(this);
    auto* buttons = new QHBoxLayout;
    auto* again = makeButton(this, "cmdnew", "Начать сначала");
    auto* exit = makeButton(this, "cmdexit", "Выход из игры");
    buttons->addStretch();
    buttons->addWidget(again);
    buttons->addWidget(exit);
    lay->addLayout(buttons);
    connect(again, &QPushButton::clicked, this, [this] {
        choice_ = GameOverChoice::NewGame;
        accept();
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        choice_ = GameOverChoice::Exit;
        accept();
    });
    again->setDefault(true);
    again->setFocus();
}

void GameOverDialog::closeEvent(QCloseEvent* e) {
    if (result() == QDialog::Accepted)
        e->accept();
    else
        e->ignore();
}

}  // namespace torvel
