// Checked writes through QSaveFile, opened unbuffered so that a failed write is seen at the
// write and not lost in a flush that commit() does not report; regular-file reads.
#include "persistence/diskfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace torvel {

namespace {

struct ErrnoText {
    int error;
    const char* text;
};

constexpr ErrnoText kErrnoTexts[] = {
    {EPERM, "операция не разрешена"},
    {ENOENT, "нет такого файла или каталога"},
    {EIO, "ошибка ввода-вывода"},
    {ENXIO, "нет такого устройства или адреса"},
    {EBADF, "неверный дескриптор файла"},
    {ENOMEM, "не хватает памяти"},
    {EACCES, "нет прав доступа"},
    {EBUSY, "устройство или файл заняты"},
    {EEXIST, "файл уже существует"},
    {EXDEV, "файл нельзя перенести на другой диск"},
    {ENODEV, "нет такого устройства"},
    {ENOTDIR, "часть пути не является каталогом"},
    {EISDIR, "это каталог"},
    {EINVAL, "недопустимый аргумент"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {EMFILE, "открыто слишком много файлов"},
    {ETXTBSY, "файл занят"},
    {EFBIG, "файл слишком велик"},
    {ENOSPC, "на диске нет места"},
    {ESPIPE, "недопустимое перемещение в файле"},
    {EROFS, "файловая система доступна только для чтения"},
    {EMLINK, "слишком много ссылок"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ENOTEMPTY, "каталог не пуст"},
    {EAGAIN, "ресурс временно недоступен"},
    {EINTR, "вызов прерван"},
#ifdef ELOOP
    {ELOOP, "слишком много уровней символических ссылок"},
#endif
#ifdef EDQUOT
    {EDQUOT, "превышена дисковая квота"},
#endif
#ifdef ESTALE
    {ESTALE, "файл на сетевом диске больше недоступен"},
#endif
};

QString byKind(QFileDevice::FileError e) {
    switch (e) {
        case QFileDevice::ReadError:
            return "ошибка чтения";
        case QFileDevice::WriteError:
            return "ошибка записи";
        case QFileDevice::ResourceError:
            return "не хватает места на диске или памяти";
        case QFileDevice::OpenError:
            return "файл не открывается";
        case QFileDevice::AbortError:
            return "запись прервана";
        case QFileDevice::RenameError:
            return "не удалось заменить старый файл новым";
        case QFileDevice::PermissionsError:
            return "нет прав доступа";
        case QFileDevice::RemoveError:
            return "не удалось удалить файл";
        case QFileDevice::ResizeError:
            return "не удалось изменить размер файла";
        default:
            return "неизвестная ошибка";
    }
}

bool hasCyrillic(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

SaveFileMaker& maker() {
    static SaveFileMaker m;
    return m;
}

// What stands at the target, when it is not something a write may replace.
QString refusedTarget(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return "это каталог, а не файл";
    if (!S_ISREG(st.st_mode)) return "это не обычный файл, а канал или устройство";
#else
    const QFileInfo info(path);
    if (info.isDir()) return "это каталог, а не файл";
    if (info.exists() && !info.isFile()) return "это не обычный файл";
#endif
    return {};
}

}  // namespace

QString reasonOfErrno(int error) {
    for (const ErrnoText& t : kErrnoTexts)
        if (t.error == error) return t.text;
    return QString("системная ошибка %1").arg(error);
}

QString reasonOf(const QFileDevice& f) {
    const QString text = f.errorString();
    for (const ErrnoText& t : kErrnoTexts)
        if (text == qt_error_string(t.error)) return t.text;
    if (hasCyrillic(text)) return text;
    return byKind(f.error());
}

Result<std::string> readRegularFile(const QString& path, qint64 limit) {
    const Failure tooLarge{"файл слишком велик для игры"};
#ifdef Q_OS_UNIX
    // Opened without waiting: a FIFO with no writer would otherwise hold the game for ever.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failure(reasonOfErrno(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) return failure(reasonOfErrno(errno));
    if (S_ISDIR(st.st_mode)) return Failure{"это каталог, а не файл"};
    if (!S_ISREG(st.st_mode)) return Failure{"это не обычный файл, а канал или устройство"};
    if (st.st_size > limit) return tooLarge;
    std::string read(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == read.size()) {
            // The file grew while it was read; read on, up to the limit.
            if (static_cast<qint64>(got) > limit) return tooLarge;
            read.resize(std::min<size_t>(read.size() * 2, static_cast<size_t>(limit) + 1));
        }
        const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(reasonOfErrno(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (static_cast<qint64>(got) > limit) return tooLarge;
    read.resize(got);
    return read;
#else
    const QFileInfo info(path);
    if (info.isDir()) return Failure{"это каталог, а не файл"};
    if (info.exists() && !info.isFile()) return Failure{"это не обычный файл"};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return failure(reasonOf(f));
    if (f.size() > limit) return tooLarge;
    const QByteArray all = f.read(limit + 1);
    if (f.error() != QFileDevice::NoError) return failure(reasonOf(f));
    if (all.size() > limit) return tooLarge;
    return std::string(all.constData(), static_cast<size_t>(all.size()));
#endif
}

Result<> makeDirectory(const QString& dir) {
    const QString path = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
#ifdef Q_OS_UNIX
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? Result<>() : Failure{"часть пути не является каталогом"};
    if (errno != ENOENT) return failure(reasonOfErrno(errno));
    // The missing directories above come first; their failure is the one to tell.
    if (const QString parent = QFileInfo(path).path(); parent != path)
        if (Result<> made = makeDirectory(parent); !made) return made;
    if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST)
        return failure(reasonOfErrno(errno));
    return {};
#else
    if (!QDir().mkpath(path)) return Failure{"каталог не создаётся"};
    return {};
#endif
}

Result<> renamePath(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return failure(reasonOfErrno(errno));
    return {};
#else
    QFile f(from);
    if (!f.rename(to)) return failure(reasonOf(f));
    return {};
#endif
}

Result<> removePath(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    if (::unlink(native.constData()) == 0) return {};
    const int unlinked = errno;
    if (unlinked == EISDIR && ::rmdir(native.constData()) == 0) return {};
    return failure(reasonOfErrno(unlinked == EISDIR ? errno : unlinked));
#else
    if (QFileInfo(path).isDir() ? QDir().rmdir(path) : QFile::remove(path)) return {};
    return Failure{"не удалось удалить файл"};
#endif
}

QString linkTarget(const QString& path) {
    QString target = path;
    // The system's own bound on links followed in a row.
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink()) return target;
        target = info.symLinkTarget();
    }
    return path;
}

CheckedWrite::CheckedWrite(const QString& path) : path_(path) {}

// A QSaveFile destroyed without its commit removes its temporary file.
CheckedWrite::~CheckedWrite() = default;

Failure CheckedWrite::fail(const QString& why) {
    why_ = why;
    file_.reset();
    return failure(why);
}

Result<> CheckedWrite::prepare(std::string_view bytes) {
    // A FIFO or a device in the target's place is someone else's: never replaced, never opened.
    if (QString refused = refusedTarget(path_); !refused.isEmpty()) return fail(refused);
    file_ = maker() ? maker()(path_) : std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile's own words for a file it may not replace name no cause; the system's do.
#ifdef Q_OS_UNIX
        if (QFileInfo::exists(path_) && ::access(QFile::encodeName(path_).constData(), W_OK) != 0)
            return fail(reasonOfErrno(errno));
#endif
        return fail(reasonOf(*file_));
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file_->write(bytes.data(), size) != size) return fail(reasonOf(*file_));
#ifdef Q_OS_UNIX
    // The data must be on the disk before the file may replace anything; commit() would not
    // tell a failed sync.
    if (file_->handle() >= 0 && ::fsync(file_->handle()) != 0 && errno != EINVAL)
        return fail(reasonOfErrno(errno));
#endif
    // What the system holds must be every byte: a write that claimed more than it kept is seen.
    if (file_->size() != size) return fail("файл записан на диск не полностью");
    return {};
}

Result<> CheckedWrite::commit(Sync sync) {
    if (!file_) return fail(why_.isEmpty() ? "файл не подготовлен" : why_);
    if (!file_->commit()) return fail(reasonOf(*file_));
    file_.reset();
    if (sync == Sync::WithNext) return {};
#ifdef Q_OS_UNIX
    // The new name is kept across a power cut only once the directory is synced. The file is in
    // place already, so a failure here is not reported as a failed write.
    const int dir = ::open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return {};
}

Result<> writeWholeFile(const QString& path, std::string_view bytes) {
    CheckedWrite w(path);
    if (Result<> prepared = w.prepare(bytes); !prepared) return prepared;
    return w.commit();
}

void setSaveFileMaker(SaveFileMaker m) { maker() = std::move(m); }

}  // namespace torvel
