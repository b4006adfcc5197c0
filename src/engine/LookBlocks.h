#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class ExifToolPool;

// The EXIF block ExifTool writes into a JPEG's clean copy for a set of look
// values, handed back to ExifTool whole.
//
// Given the values one by one (-IFD0:Orientation#=1 ...), ExifTool builds the
// block field by field, which costs it as much again as removing everything
// else. The block depends on the values alone: the source's own EXIF is
// removed before it is made. So it is learned once per set of values, by
// having ExifTool clean a tiny JPEG of the program's own with them in the
// engine's private folder, and the next copies get it as a whole (-EXIF<=FILE):
// the same bytes, for the cost of a plain removal.
//
// What was learned is kept for the next runs in a private folder of the
// user's cache, under the set of values and the ExifTool that made it (its
// path, size and modification time): an ExifTool
// building its first block from values costs a run a sixth of a second. A
// set is learned when it first comes, if it can be kept; otherwise when it
// comes a second time, so that a run of one file, or of files that each look
// their own way, is not held up by learning what is forgotten at its end.
class LookBlocks : public QObject
{
    Q_OBJECT

public:
    // ExifTool learns the blocks on pool, as tasks.
    explicit LookBlocks(ExifToolPool &pool, QObject *parent = nullptr);

    // The private folder the template and the blocks are written to, for
    // exiftool; what was learned for an earlier folder is forgotten. Empty:
    // nothing is learned.
    void setFolder(const QString &folder, const QString &exiftool = QString());
    // Where blocks are kept for the next runs with the same exiftool, until
    // the next setFolder(); it must be a folder only this user may enter, or
    // nothing is kept.
    void keepIn(const QString &folder);

    // The command that writes the very copy command writes, for a JPEG
    // source: its look values replaced by their block once that is known.
    // Until then command itself, while the block is learned. Any other
    // command comes back unchanged.
    [[nodiscard]] QList<QByteArray> fasterCommand(const QList<QByteArray> &command);

    // The block ExifTool wrote into a cleaned JPEG: the payload of its first
    // segment when that is an APP1 Exif segment (without the "Exif\0\0"
    // header), else nothing.
    [[nodiscard]] static QByteArray BlockIn(const QByteArray &jpeg);

    // A baseline JPEG of 8 x 8 grey pixels with nothing else in it.
    [[nodiscard]] static QByteArray TemplateJpeg();

private:
    struct Learning
    {
        QByteArray key;
        QByteArray cleaned; // the template's clean copy
        QByteArray block; // where its block goes
    };

    void learn(const QByteArray &key, const QList<QByteArray> &values);
    [[nodiscard]] QString keptPath(const QByteArray &key) const;
    [[nodiscard]] QByteArray keptBlock(const QByteArray &key) const;
    void keep(const QByteArray &key, const QByteArray &block) const;
    void onTaskFinished(quint64 task, bool ok, int status);
    [[nodiscard]] bool haveTemplate();

    ExifToolPool &m_pool;
    QString m_folder;
    QString m_keptFolder; // where blocks are kept for the next runs; empty when nowhere
    QByteArray m_toolKey; // the ExifTool the kept blocks are for
    QSet<QByteArray> m_seen; // the values, one per line, of every command so far
    QHash<QByteArray, QByteArray> m_blocks; // the values -> the block's file; empty while learned or when it failed
    QHash<quint64, Learning> m_learning; // by the pool's task
    int m_learned = 0; // names the files
};
