#pragma once

#include "RowVerdict.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The list of input paths and, in a second column, each row's verdict from
// the last run that handled it. The model is the only store of the paths; its
// public operations count positions from 1, as every caller does. A verdict
// belongs to its row: it moves with swap() and goes with the row.
class FileList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FileList(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return static_cast<int>(m_paths.size()); }
    // Throws AppError when there is no item at the position.
    [[nodiscard]] QString itemText(int position) const;
    // Exchanges two rows, texts and verdicts alike.
    void swap(int first, int second);
    [[nodiscard]] RowVerdict verdict(int position) const;
    void setVerdict(int position, const RowVerdict &verdict);
    void clearVerdict(int position) { setVerdict(position, {}); }
    // Gives the verdict to the row that holds path: the one at position when
    // it still does, or else the first such row (rows may have been swapped
    // or removed since the run took the path). False when no row holds it.
    bool setVerdictOf(const QString &path, int position, const RowVerdict &verdict);
    void append(const QString &path);
    void append(const QStringList &paths);
    void remove(int position);
    void clear();
    [[nodiscard]] QStringList paths() const { return m_paths; }

    static constexpr int PathColumn = 0;
    static constexpr int ResultColumn = 1;
    // The result column's RowVerdict::Kind, as an int, for views that draw an icon for it.
    static constexpr int VerdictKindRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void setHeaderText(const QString &text);

private:
    void checkPosition(int position) const;
    void rowChanged(int row);
    [[nodiscard]] QVariant resultData(int row, int role) const;

    QStringList m_paths;
    QList<RowVerdict> m_verdicts; // one per path
    QString m_headerText;
};

// Exact, case-sensitive comparison with every item of the list.
[[nodiscard]] bool ListContainsPath(const FileList &list, const QString &path);
