// "Соранить игру": one window for saving and for loading, with a drive, a directory and a file.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

// Whether the window saves the game or loads one.
enum class SaveMode { Save, Load };

class SaveGameDialog : public QDialog {
    Q_OBJECT
public:
    // Opens for `mode` in the directory `start`.
    SaveGameDialog(GameState& g, Screen& screen, SaveMode mode,
                   const QString& start = QDir::currentPath(), QWidget* parent = nullptr);

    QString directory() const { return dir_; }
    SaveMode mode() const { return mode_; }
    // After a save, the file written without its extension; after a load, the file read; as the
    // player's system writes paths. Empty before either.
    const QString& chosenFile() const { return chosen_; }
    void openDirectory(const QString& path);

public slots:
    void onSave();
    void onLoad();
    void onExit();
    // "Выйти", Escape and the title bar's close alike: nothing saved or loaded.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDrives();
    void fillDirectories();
    void fillFiles();
    // The typed name as a path in the chosen directory; empty when it names no file here.
    QString pathOf(const QString& name) const;

    GameState& g_;
    Screen& screen_;
    SaveMode mode_;
    QString chosen_;
    QString dir_;
    QComboBox* volumes_;
    QListWidget* directories_;
    QListWidget* files_;
    QLineEdit* nameBox_;
    QLabel* path_;
};

}  // namespace torvel
