// "Таблица рекордов": the ten best won games.
#pragma once

#include <QDialog>
#include <vector>

#include "persistence/highscores.h"

namespace torvel {

class ScoreTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit ScoreTableDialog(const std::vector<ScoreRecord>& best, QWidget* parent = nullptr);
};

}  // namespace torvel
