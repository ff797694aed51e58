// The high-score window: two header lines over seven columns, ten places.
#include "persistence/scorewindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/reach.h"
#include "ui/widgets.h"

namespace torvel {

namespace {

constexpr const char* kHeader1 =
    "Место:   Имя игрока:               За сколько лет    За сколько лет                        "
    "                Сложность    Кол-во";
constexpr const char* kHeader2 =
    "прошёл игру:      стал торвелем:     Наличные:           игры:            очков:";

// The columns, left to right: the control array's stem, the words of the two header lines
// over it, and what a screen reader says of a cell.
struct ScoreColumn {
    const char* stem;
    const char* top;
    const char* bottom;
    const char* spoken;
};

constexpr ScoreColumn kScoreColumns[] = {
    {"Label3", "Место:", "", "Место"},
    {"lo", "Имя игрока:", "", "Имя игрока"},
    {"lg", "За сколько лет", "прошёл игру:", "За сколько лет прошёл игру"},
    {"lb", "За сколько лет", "стал торвелем:", "За сколько лет стал торвелем"},
    {"ln", "", "Наличные:", "Наличные"},
    {"ls", "Сложность", "игры:", "Сложность игры"},
    {"lp", "Кол-во", "очков:", "Количество очков"},
};

QString cell(const ScoreRecord& r, int column) {
    switch (column) {
        case 1:
            return qs(r.name);
        case 2:
            return qnum(r.age);
        case 3:
            return qnum(r.topAge);
        case 4:
            return qnum(r.cash);
        case 5:
            return qs(r.difficulty);
        default:
            return qnum(r.score);
    }
}

}  // namespace

ScoreTableDialog::ScoreTableDialog(const std::vector<ScoreRecord>& best, QWidget* parent)
    : QDialog(parent) {
    setObjectName("tablica");
    setWindowTitle("Таблица рекордов");
    setModal(true);

    auto* table = new QFrame(this);
    table->setObjectName("frmtablica");
    table->setFrameShape(QFrame::StyledPanel);
    table->setStyleSheet("#frmtablica { background: #fbf7ea; }");
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);

    // The two header lines, their words over the columns they name. A screen reader reads the
    // words; the lines themselves are passed over.
    QFont bold = font();
    bold.setBold(true);
    for (int line = 0; line < 2; ++line) {
        auto* header = new QWidget(table);
        header->setObjectName(line == 0 ? "Label1" : "Label2");
        header->setAccessibleName(line == 0 ? kHeader1 : kHeader2);
        markQuiet(header);
        grid->addWidget(header, line, 0, 1, 7);
        for (int c = 0; c < 7; ++c) {
            auto* l = new QLabel(line == 0 ? kScoreColumns[c].top : kScoreColumns[c].bottom, table);
            l->setFont(bold);
            // On a narrow screen or at a large font a heading breaks, as a long name does.
            l->setWordWrap(l->fontMetrics().horizontalAdvance(l->text()) >
                           screenRoom(this).width() / 8);
            grid->addWidget(l, line, c);
        }
    }
    auto* rule = new QFrame(table);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, 2, 0, 1, 7);

    for (int k = 0; k < 10; ++k) {
        const bool filled = static_cast<size_t>(k) < best.size();
        for (int c = 0; c < 7; ++c) {
            const QString text = c == 0 ? QString::number(k + 1)
                                        : (filled ? cell(best[static_cast<size_t>(k)], c) : "");
            auto* l = new QLabel(text, table);
            l->setObjectName(QString("%1_%2").arg(kScoreColumns[c].stem).arg(k));
            // A cell says its column, its place and its value; a place nobody holds is not read.
            if (c == 0)
                l->setAccessibleName(QString("Место %1").arg(k + 1));
            else if (filled)
                l->setAccessibleName(
                    QString("%1, место %2: %3").arg(kScoreColumns[c].spoken).arg(k + 1).arg(text));
            if (!filled) markQuiet(l);
            if (c == 0) l->setFont(bold);
            // A name wider than an eighth of the screen takes two lines, not the screen's width.
            if (c == 1)
                l->setWordWrap(l->fontMetrics().horizontalAdvance(text) >
                               screenRoom(this).width() / 8);
            if (c >= 2 && c != 5) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(l, k + 3, c);
        }
    }
    grid->setColumnStretch(1, 1);
    markList(table, "Таблица рекордов");

    auto* ok = makeButton(this, "cmdok", "Выход из таблицы рекордов");
    ok->setToolTip("Закрыть таблицу рекордов");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(table);
    lay->addWidget(ok, 0, Qt::AlignRight);
    ok->setFocus();
    makeReachable(this, WindowKind::Secondary);
}

}  // namespace torvel
