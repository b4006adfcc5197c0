/*
 * Turns the tree view into a single-selection, drop-only file list and translates its raw input
 * into signals: dropped local paths, key presses, Ctrl+arrow row moves, mouse moves with their
 * button state, and context-menu requests with a 1-based row position. Drags are accepted only
 * when they carry local file URLs. A delegate on the Result column paints a coloured dot per
 * verdict kind, and the same dot is used when measuring the width that column needs. Tool tips
 * show an item's own tip only where it has a verdict or its text is clipped; elsewhere the list's
 * general hint appears.
 */
#include "FileListView.h"

#include "filelist/FileList.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUrl>
#include <QtMath>

#include <algorithm>

namespace {

// Null data or data without URLs gives an empty list; non-local URLs are skipped and the remaining
// paths keep their dropped order.
QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

// A drag is welcome over the whole list as long as it carries a local path.
void acceptLocalPaths(QDragMoveEvent *event)
{
    // QDragEnterEvent derives from QDragMoveEvent, so this one check serves both the enter and the
    // move handler.
    if (localPaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

constexpr int DotSize = 12;

// The keypad flag is stripped so the modifier comparison is not thrown off by where the key came
// from; only the Menu key alone or Shift+F10 counts.
bool isMenuKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Each verdict kind gets its own fill colour, with the Failed colour as the fallback; the outline
// is the same colour darkened, and the 9-pixel circle is inset in the 12-pixel transparent square
// so its antialiased edge is not cut off.
QIcon verdictIcon(RowVerdict::Kind kind)
{
    QColor colour(0xc6, 0x28, 0x28); // failed
    if (kind == RowVerdict::Kind::Cleaned)
        colour = QColor(0x2e, 0x9d, 0x4f);
    else if (kind == RowVerdict::Kind::NotChecked)
        colour = QColor(0x7d, 0x8d, 0xa1);
    else if (kind == RowVerdict::Kind::Leftovers)
        colour = QColor(0xe0, 0x9a, 0x1a);
    QPixmap dot(DotSize, DotSize);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(130));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return QIcon(dot);
}

// Draws a small coloured dot before each row's verdict.
class ResultDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Runs the base setup first, then adds the dot only in the Result column and only for rows
    // whose verdict kind is not None.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto kind = static_cast<RowVerdict::Kind>(index.data(FileList::VerdictKindRole).toInt());
        if (index.column() != FileList::ResultColumn || kind == RowVerdict::Kind::None)
            return;
        option->icon = verdictIcon(kind);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(DotSize, DotSize);
    }
};

} // namespace

FileListView::FileListView(QWidget *parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    // Moves without a button matter too: they reset the window's pointer.
    viewport()->setMouseTracking(true);
    // The view is the delegate's parent, so the delegate is deleted with the view.
    setItemDelegateForColumn(FileList::ResultColumn, new ResultDelegate(this));
}

void FileListView::dragEnterEvent(QDragEnterEvent *event)
{
    acceptLocalPaths(event);
}

void FileListView::dragMoveEvent(QDragMoveEvent *event)
{
    acceptLocalPaths(event);
}

void FileListView::dropEvent(QDropEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT pathsDropped(paths);
}

void FileListView::keyPressEvent(QKeyEvent *event)
{
    if (isMenuKey(event)) {
        event->accept();
        requestMenuAtCurrentRow();
        return;
    }
    const bool moveKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Ctrl+Up or Ctrl+Down is consumed here so the base class does not also move the current row;
    // Up gives a step of -1, Down +1.
    if (moveKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        Q_EMIT rowMoveRequested(event->key() == Qt::Key_Up ? -1 : 1);
        event->accept();
        return;
    }
    // Every other key is announced first and then handled as usual by the tree view.
    Q_EMIT keyPressed(event->key(), event->modifiers());
    QTreeView::keyPressEvent(event);
}

void FileListView::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base class changes the selection.
    Q_EMIT mousePressed();
    QTreeView::mousePressEvent(event); // selects the row and emits pressed()
}

void FileListView::mouseMoveEvent(QMouseEvent *event)
{
    // screenY is the global y rounded down, so 412.7 becomes 412.
    Q_EMIT mouseMoved(event->buttons(), event->position().toPoint(), qFloor(event->globalPosition().y()));
    // With a button held the row follows the window's reordering alone; the
    // view's own drag selection and edge scrolling would fight it.
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
}

void FileListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class finishes its release handling before listeners learn of it.
    QTreeView::mouseReleaseEvent(event);
    Q_EMIT mouseReleased();
}

void FileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed();
    QTreeView::mouseDoubleClickEvent(event);
    Q_EMIT listDoubleClicked();
}

void FileListView::contextMenuEvent(QContextMenuEvent *event)
{
    // A menu raised from the keyboard is placed by the current row, not at the pointer.
    if (event->reason() != QContextMenuEvent::Mouse) {
        requestMenuAtCurrentRow();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    // A right click below the last row opens no menu.
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    // The clicked row becomes current, and its position is 1-based, so the first row is reported
    // as 1.
    Q_EMIT rowMenuRequested(index.row() + 1, event->globalPos());
}

// Under the current row's start, where the eye already is.
void FileListView::requestMenuAtCurrentRow()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    // Scrolling first makes visualRect describe a row that is on screen.
    scrollTo(index);
    const QRect row = visualRect(index.siblingAtColumn(FileList::PathColumn));
    // When the view is scrolled right the cell's left edge is negative; clamping it to 0 keeps the
    // menu inside the viewport.
    const QPoint corner(std::max(row.left(), 0), row.bottom());
    Q_EMIT rowMenuRequested(index.row() + 1, viewport()->mapToGlobal(corner));
}

int FileListView::resultColumnWidth() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.decorationSize = QSize(DotSize, DotSize);
    // The icon only gives the measured item room for a decoration; every kind's dot has the same
    // size.
    option.icon = verdictIcon(RowVerdict::Kind::Failed);
    // The header's own size hint is the floor, so the column never gets narrower than its caption
    // needs.
    int widest = header()->sectionSizeHint(FileList::ResultColumn);
    for (const auto kind : {RowVerdict::Kind::Cleaned, RowVerdict::Kind::NotChecked, RowVerdict::Kind::Leftovers,
                            RowVerdict::Kind::Failed}) {
        option.text = RowVerdict{kind, {}}.word();
        // Each verdict word is measured with the style's item metrics, and the widest result wins.
        widest = std::max(widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width());
    }
    return widest;
}

bool FileListView::isCutShort(const QModelIndex &index) const
{
    const QRect cell = visualRect(index);
    const QRect visible = cell.intersected(viewport()->rect());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = cell;
    const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
    // Cut short if the cell starts left of the viewport or its visible part is narrower than the
    // delegate's preferred width; a cell clipped to 200 pixels whose text needs 250 counts as cut
    // short.
    return cell.left() < 0 || visible.width() < needed;
}

bool FileListView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    // The full path where a row is cut short; elsewhere the list's own hint.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    // A row's verdict (what the file carried, or why it failed) shows over its result.
    const bool hasVerdict = index.isValid() && index.column() > 0 && index.data(Qt::DisplayRole).isValid();
    // These cases go to the base class, which shows the item's own tool tip.
    if (hasVerdict || (index.isValid() && isCutShort(index)))
        return QTreeView::viewportEvent(event);
    // With no list hint set, any tip still showing is hidden.
    if (toolTip().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), toolTip(), this);
    // The event counts as handled in both branches, so it goes no further.
    return true;
}
