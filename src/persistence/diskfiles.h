// Checked file access: writes seen to their last byte before they replace anything, reads of
// regular files only, and the system's reasons in Russian.
#pragma once

#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/result.h"

namespace torvel {

// The system's reason for a failed file operation (an errno value), in Russian.
QString reasonOfErrno(int error);
// The reason a file device gives for its last failure, in Russian: Qt's text of a system error
// is recognised and told in the game's words; Qt's own texts come through its translation.
QString reasonOf(const QFileDevice& f);
// A failure for a reason told in Qt's strings.
inline Failure failure(const QString& why) { return {why.toStdString()}; }

// The whole file, when it is a regular file of at most `limit` bytes. A FIFO, a device or a
// directory is refused at once, never waited on.
Result<std::string> readRegularFile(const QString& path, qint64 limit);

// Makes the directory and any missing above it. On failure, the reason of the first call the
// system refused (a read-only file system, no right to write), not of what failed after it.
Result<> makeDirectory(const QString& dir);
// Renames a file or a directory, or removes one, with the system's reason when it cannot be done.
Result<> renamePath(const QString& from, const QString& to);
Result<> removePath(const QString& path);
// The file that a write of `path` really writes: symbolic links in its last part followed to
// their end, so that files kept beside it go beside the real file. The path as it is when it is
// no link, or a link that goes round in a circle.
QString linkTarget(const QString& path);

// One file written beside its target and put in its place only by commit(). Several of them
// make one act: prepare all, then commit in order; one that is never committed leaves no trace.
class CheckedWrite {
public:
    explicit CheckedWrite(const QString& path);
    ~CheckedWrite();
    CheckedWrite(const CheckedWrite&) = delete;
    CheckedWrite& operator=(const CheckedWrite&) = delete;

    // Writes the bytes to a temporary file and syncs it; every byte must reach the disk. On any
    // failure nothing is left behind.
    Result<> prepare(std::string_view bytes);
    // Puts the prepared file in place of the target. When it cannot be done, the old file is
    // whole. The directory is synced after, unless the act has another file to put in place
    // right after this one: then its commit syncs both names at once.
    enum class Sync { Directory, WithNext };
    Result<> commit(Sync sync = Sync::Directory);

private:
    Failure fail(const QString& why);

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    QString why_;
};

// Writes one file whole through a CheckedWrite.
Result<> writeWholeFile(const QString& path, std::string_view bytes);

// Seam for the tests: what makes the QSaveFile of every write; empty restores QSaveFile itself.
// A test gives a device that fails part way, as a full or broken disk does.
using SaveFileMaker = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;
void setSaveFileMaker(SaveFileMaker maker);

}  // namespace torvel
