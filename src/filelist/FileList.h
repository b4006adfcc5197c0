#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The list of input paths. The model is the only store of the paths; its
// public operations count positions from 1, as every caller does.
class FileList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FileList(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return static_cast<int>(m_paths.size()); }
    // Throws AppError when there is no item at the position.
    [[nodiscard]] QString itemText(int position) const;
    void setItemText(int position, const QString &text);
    void append(const QString &path);
    void append(const QStringList &paths);
    void remove(int position);
    void clear();
    [[nodiscard]] QStringList paths() const { return m_paths; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void setHeaderText(const QString &text);

private:
    void checkPosition(int position) const;

    QStringList m_paths;
    QString m_headerText;
};

// Exact, case-sensitive comparison with every item of the list.
[[nodiscard]] bool ListContainsPath(const FileList &list, const QString &path);
