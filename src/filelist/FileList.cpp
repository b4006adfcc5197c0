#include "FileList.h"

#include "core/AppError.h"

FileList::FileList(QObject *parent)
    : QAbstractListModel(parent)
{
}

void FileList::checkPosition(int position) const
{
    if (position < 1 || position > count())
        throw AppError(tr("Index out of bounds"));
}

QString FileList::itemText(int position) const
{
    checkPosition(position);
    return m_paths.at(position - 1);
}

void FileList::setItemText(int position, const QString &text)
{
    checkPosition(position);
    m_paths[position - 1] = text;
    const QModelIndex changed = index(position - 1);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::ToolTipRole});
}

void FileList::append(const QString &path)
{
    append(QStringList{path});
}

void FileList::append(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    beginInsertRows(QModelIndex(), count(), count() + static_cast<int>(paths.size()) - 1);
    m_paths.append(paths);
    endInsertRows();
}

void FileList::remove(int position)
{
    checkPosition(position);
    beginRemoveRows(QModelIndex(), position - 1, position - 1);
    m_paths.removeAt(position - 1);
    endRemoveRows();
}

void FileList::clear()
{
    beginResetModel();
    m_paths.clear();
    endResetModel();
}

int FileList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FileList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_paths.at(index.row());
    return {};
}

QVariant FileList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headerText;
    return {};
}

void FileList::setHeaderText(const QString &text)
{
    m_headerText = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

bool ListContainsPath(const FileList &list, const QString &path)
{
    return list.paths().contains(path, Qt::CaseSensitive);
}
