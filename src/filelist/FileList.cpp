/*
 * Holds the file list as two parallel arrays, paths and verdicts, shown as a two-column Qt list
 * model of path and result. Public positions are 1-based and checked by checkPosition, which
 * throws AppError, while model rows are 0-based, so each method subtracts one. Every change keeps
 * both arrays the same length and wraps itself in the matching begin/end call or dataChanged, so
 * attached views stay in step.
 */
#include "FileList.h"

#include "core/AppError.h"

FileList::FileList(QObject *parent)
    : QAbstractListModel(parent)
{
}

void FileList::checkPosition(int position) const
{
    // Valid positions run from 1 to count(); on an empty list every position throws.
    if (position < 1 || position > count())
        throw AppError(tr("Index out of bounds"));
}

QString FileList::itemText(int position) const
{
    checkPosition(position);
    return m_paths.at(position - 1);
}

void FileList::swap(int first, int second)
{
    checkPosition(first);
    checkPosition(second);
    // Paths and verdicts swap together so each verdict stays with its file.
    m_paths.swapItemsAt(first - 1, second - 1);
    m_verdicts.swapItemsAt(first - 1, second - 1);
    rowChanged(first - 1);
    rowChanged(second - 1);
}

RowVerdict FileList::verdict(int position) const
{
    checkPosition(position);
    return m_verdicts.at(position - 1);
}

void FileList::setVerdict(int position, const RowVerdict &verdict)
{
    checkPosition(position);
    m_verdicts[position - 1] = verdict;
    rowChanged(position - 1);
}

bool FileList::setVerdictOf(const QString &path, int position, const RowVerdict &verdict)
{
    int row = position - 1;
    // The position is only a hint: if that row no longer holds path, the first row that does is
    // used, so a hint of 3 with the path at row 0 updates position 1.
    if (row < 0 || row >= count() || m_paths.at(row) != path)
        row = static_cast<int>(m_paths.indexOf(path));
    if (row < 0)
        return false;
    setVerdict(row + 1, verdict);
    return true;
}

void FileList::rowChanged(int row)
{
    // Both columns are signalled because the path column's tooltip also carries the verdict's
    // details.
    Q_EMIT dataChanged(index(row, PathColumn), index(row, ResultColumn),
                       {Qt::DisplayRole, Qt::ToolTipRole, Qt::DecorationRole});
}

void FileList::append(const QString &path)
{
    append(QStringList{path});
}

void FileList::append(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // Appending 3 paths to 5 rows announces rows 5 to 7 before they are inserted.
    beginInsertRows(QModelIndex(), count(), count() + static_cast<int>(paths.size()) - 1);
    m_paths.append(paths);
    // New rows get default verdicts, keeping both arrays the same length.
    m_verdicts.resize(m_paths.size());
    endInsertRows();
}

void FileList::remove(int position)
{
    checkPosition(position);
    beginRemoveRows(QModelIndex(), position - 1, position - 1);
    m_paths.removeAt(position - 1);
    m_verdicts.removeAt(position - 1);
    endRemoveRows();
}

void FileList::clear()
{
    beginResetModel();
    m_paths.clear();
    m_verdicts.clear();
    endResetModel();
}

int FileList::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : count();
}

int FileList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FileList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (index.column() == ResultColumn)
        return resultData(index.row(), role);
    const RowVerdict &verdict = m_verdicts.at(index.row());
    if (role == Qt::DisplayRole)
        return m_paths.at(index.row());
    if (role == Qt::ToolTipRole)
        return verdict.details.isEmpty() ? m_paths.at(index.row())
                                         : m_paths.at(index.row()) + QStringLiteral("\n\n") + verdict.details;
    return {};
}

QVariant FileList::resultData(int row, int role) const
{
    const RowVerdict &verdict = m_verdicts.at(row);
    // A row without a verdict shows an empty result cell in every role.
    if (verdict.kind == RowVerdict::Kind::None)
        return {};
    if (role == Qt::DisplayRole)
        return verdict.word();
    if (role == Qt::ToolTipRole)
        return verdict.details.isEmpty() ? verdict.word() : verdict.details;
    if (role == VerdictKindRole)
        return static_cast<int>(verdict.kind);
    return {};
}

QVariant FileList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == PathColumn)
        return m_headerText;
    // Any other section gets an empty QVariant.
    return section == ResultColumn ? tr("Result") : QVariant();
}

void FileList::setHeaderText(const QString &text)
{
    m_headerText = text;
    // Only section 0, the path column, is announced as changed.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

bool ListContainsPath(const FileList &list, const QString &path)
{
    return list.paths().contains(path, Qt::CaseSensitive);
}
