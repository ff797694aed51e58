// The save and load window: lists of this desktop's volumes, directories and saved games.
#include "persistence/savewindow.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include "core/display.h"
#include "persistence/gamefiles.h"
#include "ui/reach.h"
#include "ui/widgets.h"

namespace torvel {

namespace {

// The role under which each directory item keeps its absolute path. The item's shown text is
// indented, and for the root it uses native separators, so that text cannot be opened as it
// stands. Volumes keep their root path as the combo box's item data instead.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

// dir_ starts as the absolute form of `start`. If openDirectory refuses it at the end of this
// constructor, the path label and both lists stay empty while the volume box is already filled.
SaveGameDialog::SaveGameDialog(GameState& g, Screen& screen, SaveMode mode, const QString& start,
                               QWidget* parent)
    : QDialog(parent), g_(g), screen_(screen), mode_(mode), dir_(QDir(start).absolutePath()) {
    setObjectName("savegame");
    setWindowTitle("Соранить игру");
    setModal(true);

    volumes_ = new QComboBox(this);
    volumes_->setObjectName("disksave");
    volumes_->setAccessibleName("Диск");
    volumes_->setToolTip("Диск, на котором искать сохранённые игры");
    path_ = new QLabel(this);
    path_->setObjectName("lblpath");
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    directories_ = new QListWidget(this);
    directories_->setObjectName("Dirsave");
    directories_->setAccessibleName("Каталоги");
    directories_->setIconSize(QSize(16, 16));
    files_ = new QListWidget(this);
    files_->setObjectName("filesave");
    files_->setAccessibleName("Сохранённые игры");
    files_->setToolTip("Сохранённые игры этого каталога: выбранная даёт имя файла");
    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName("txtsavegame");
    nameBox_->setAccessibleName("Имя файла");
    nameBox_->setToolTip("Имя файла игры, без расширения");
    auto* label1 = new QLabel("Введите имя файла:", this);
    label1->setObjectName("Label1");
    auto* label2 = new QLabel("Выбирете файл игры из списка:", this);
    label2->setObjectName("Label2");
    // Both labels lead to the name box, and the mode settings below show only one of them. Either
    // way, the label that shows focuses the one name field.
    for (QLabel* l : {label1, label2}) l->setBuddy(nameBox_);
    auto* save = makeButton(this, "cmdsave", "Сохранить");
    auto* load = makeButton(this, "cmdload", "Загрузить");
    auto* exit = makeButton(this, "cmdexit", "Выйти");
    save->setToolTip("Записать игру в выбранный каталог");
    load->setToolTip("Загрузить выбранную игру");
    exit->setToolTip("Закрыть окно, ничего не записывая");
    directories_->setToolTip("Enter или двойной щелчок открывает каталог");

    auto* lists = new QGridLayout;
    auto* drives = new QLabel("Диск:", this);
    drives->setBuddy(volumes_);
    auto* dirs = new QLabel("Каталоги:", this);
    dirs->setBuddy(directories_);
    // The extension comes from the save format, so the label reads as, for example, "Игры
    // (*.zvk):".
    auto* files = new QLabel(QString("Игры (*%1):").arg(kSaveExtension), this);
    files->setBuddy(files_);
    lists->addWidget(drives, 0, 0);
    lists->addWidget(volumes_, 1, 0);
    lists->addWidget(path_, 2, 0, 1, 2);
    lists->addWidget(dirs, 3, 0);
    lists->addWidget(files, 3, 1);
    lists->addWidget(directories_, 4, 0);
    lists->addWidget(files_, 4, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 1);

    auto* name = new QVBoxLayout;
    name->addWidget(label1);
    name->addWidget(label2);
    name->addWidget(nameBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {save, load, exit}) buttons->addWidget(b);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(lists, 1);
    lay->addLayout(name);
    lay->addLayout(buttons);
    resize(560, 420);

    // The mode decides what shows.
    const bool saving = mode_ == SaveMode::Save;
    save->setVisible(saving);
    load->setVisible(!saving);
    label1->setVisible(saving);
    label2->setVisible(!saving);
    // In load mode the name is never typed. It comes only from the current item of the file list,
    // through the currentItemChanged handler below.
    nameBox_->setReadOnly(!saving);
    (saving ? save : load)->setDefault(true);

    connect(save, &QPushButton::clicked, this, &SaveGameDialog::onSave);
    connect(load, &QPushButton::clicked, this, &SaveGameDialog::onLoad);
    connect(exit, &QPushButton::clicked, this, &SaveGameDialog::onExit);
    // `activated` follows only the player's choice. The setCurrentIndex calls in fillDrives
    // therefore open nothing while the box is filled.
    connect(volumes_, &QComboBox::activated, this,
            [this](int i) { openDirectory(volumes_->itemData(i).toString()); });
    connect(directories_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openDirectory(item->data(kPathRole).toString()); });
    // fillFiles blocks this list's signals while it clears and refills. A refill therefore leaves
    // the name box's text as it was until the player picks another item.
    connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // In save mode the player types the name; a click in the list changes nothing.
        if (item && mode_ == SaveMode::Load) nameBox_->setText(item->text());
    });
    // The filter sees Enter in the directory list before the dialog does. Without it, Enter would
    // also press the default button, which is Save or Load.
    directories_->installEventFilter(this);

    fillDrives();
    openDirectory(dir_);
    (saving ? static_cast<QWidget*>(nameBox_) : files_)->setFocus();
    makeReachable(this, WindowKind::Secondary);
}

void SaveGameDialog::fillDrives() {
    volumes_->clear();
    // The root of the volume holding dir_. The matching entry becomes the current one, so the box
    // shows where the lists are.
    const QString mine = QStorageInfo(dir_).rootPath();
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        // The display name is added only when it differs from the root path, so a volume whose
        // name is its root shows its root once.
        const QString label = v.displayName() == v.rootPath()
                                  ? v.rootPath()
                                  : v.rootPath() + "  (" + v.displayName() + ")";
        volumes_->addItem(label, v.rootPath());
        if (v.rootPath() == mine) volumes_->setCurrentIndex(volumes_->count() - 1);
    }
}

// dir_ is set before the two lists are refilled, since both of those methods read it.
void SaveGameDialog::openDirectory(const QString& path) {
    QDir d(path);
    // A volume or directory that cannot be read leaves the lists as they were.
    if (!d.exists() || !d.isReadable()) return;
    dir_ = d.absolutePath();
    path_->setText(QDir::toNativeSeparators(dir_));
    fillDirectories();
    fillFiles();
}

// The list is a path down from the root to dir_, with open icons, followed by dir_'s
// subdirectories, with closed icons. Each level is indented two spaces more than the last. For
// "/usr/share" the list reads "/", "  usr", "    share", and then each subdirectory indented six
// spaces. The current row is dir_ itself.
void SaveGameDialog::fillDirectories() {
    directories_->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The way down from the root, then the directories below the current one, indented.
    QStringList chain;
    // Climbing by prepending puts the root first. The loop stops at the root, or when cdUp fails.
    for (QDir d(dir_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name =
            QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, ' ') + name, directories_);
        item->setData(kPathRole, p);
        ++depth;
    }
    directories_->setCurrentRow(directories_->count() - 1);
    // depth now equals the chain's length, so the subdirectories sit one level below dir_.
    const QStringList below =
        QDir(dir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : below) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, ' ') + sub, directories_);
        item->setData(kPathRole, QDir(dir_).filePath(sub));
    }
}

void SaveGameDialog::fillFiles() {
    const QSignalBlocker quiet(files_);
    files_->clear();
    QDir d(dir_);
    // Only regular files ending in the save extension are listed, sorted by name without regard to
    // case. Subdirectories are excluded by the Files filter.
    d.setNameFilters({QString("*") + kSaveExtension});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    files_->addItems(d.entryList());
}

QString SaveGameDialog::pathOf(const QString& name) const {
    // An empty result means refusal. This covers a name that would leave dir_ or cannot name a
    // file: one holding a slash or NUL, "." or "..". onSave and onLoad both turn an empty result
    // into a message.
    if (name.contains('/') || name.contains(QChar(0)) || name == "." || name == "..") return {};
    return QDir(dir_).filePath(name);
}

void SaveGameDialog::onSave() {
    const QString name = nameBox_->text();
    if (name.isEmpty())
        return screen_.message("Нет имени", "Введите имя записываемой игры", Icon::Critical);
    // A name typed with its extension does not get it twice.
    const QString base = withoutSaveExtension(pathOf(name));
    if (base.isEmpty())
        return screen_.message("Игра не сохранена", "«" + ss(name) + "» не может быть именем файла",
                               Icon::Critical);
    const QString file = base + kSaveExtension;
    // The outer result fails when the game itself was not written. The inner one fails when the
    // game was written but its season history was not. Only the outer failure keeps the dialog
    // open.
    const Result<Result<>> saved = saveGameFile(g_, file);
    if (!saved)
        return screen_.message(
            "Игра не сохранена",
            "Не удалось записать «" + ss(QDir::toNativeSeparators(file)) + "»: " + saved.why(),
            Icon::Critical);
    // chosen_ here is the base path without the extension. onLoad stores the full file path
    // instead.
    chosen_ = QDir::toNativeSeparators(base);
    // The game was written, so the windows are redrawn before the warning about the history is
    // shown.
    refreshDisplay(g_, screen_);
    if (!*saved)
        screen_.message("Игра сохранена",
                        "Игра сохранена, но её история сезонов не записана: " + saved->why(),
                        Icon::Exclamation);
    accept();
}

void SaveGameDialog::onLoad() {
    const QString name = nameBox_->text();
    if (name.isEmpty())
        return screen_.message("Выберите имя игры", "Выберите имя ранее записанной игры из списка",
                               Icon::Critical);
    const QString file = pathOf(name);
    // An empty path from pathOf becomes a failure here, so the single message below covers a bad
    // name and a refused file alike.
    if (const Result<> loaded = file.isEmpty()
                                    ? Result<>(Failure{"это не имя файла"})
                                    : loadGameFileTold(g_, screen_, file, "Игра загружена");
        !loaded)
        return screen_.message("Игра не загружена",
                               "Игра «" + ss(name) + "» не загружена: " + loaded.why(),
                               Icon::Critical);
    chosen_ = QDir::toNativeSeparators(file);
    accept();
}

void SaveGameDialog::onExit() { reject(); }

void SaveGameDialog::reject() { QDialog::reject(); }

// Returning true swallows Enter in the directory list, so the default button never sees it. Every
// other event goes on to QDialog.
bool SaveGameDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the directory list opens the directory and goes no further: it saves nothing.
    if (watched == directories_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QListWidgetItem* item = directories_->currentItem())
                openDirectory(item->data(kPathRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace torvel
