/*
 * Presents the board to assistive technology as a table whose cells are made only when asked for.
 * BoardAccessible::child() is the one place that makes a cell: it registers it with Qt and keeps
 * the id by index, so a square gives the same interface until forgetCells() deletes it. childAt(),
 * cellAt() and focusChild() turn what they are given into an index and go through child(). A cell
 * keeps just the view and its coordinates, reads the view's state at each call, and passes actions
 * back to the view.
 */
#include "ui/BoardAccessible.h"

#include "board/MoveNotation.h"
#include "ui/BoardView.h"

#include <QKeySequence>

#include <algorithm>

namespace reversi {

namespace {

// One cell of the board for assistive technology. It holds no state of its own: it reads the board
// view, and is valid while the view stands and the cell lies on its board.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(BoardView* view, QPoint cell) : view_(view), cell_(cell) {}

    bool isValid() const override { return view_ && view_->cells().board.inPlay(cell_.x(), cell_.y()); }
    // A cell is no QObject, so Qt cannot look it up by object; child() registers it and finds it
    // again by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return BoardSpeech::cellName(view_->cells(), cell_);
        // The news of the game, for a screen reader that reads what changes on the focus.
        if (t == QAccessible::Description && focused() && view_->announcementFresh())
            return view_->announcement();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Whole pixels per cell: a view 403 wide with 8 cells gives 50 each, so cell (3, 2) starts
        // at (150, 100) before the mapping to screen coordinates.
        const int size = view_->width() / view_->cells().board.BoardSize;
        return {view_->mapToGlobal(QPoint(cell_.x() * size, cell_.y() * size)), QSize(size, size)};
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = focused();
        state.disabled = !view_->cells().isPlayable(cell_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts matter: each base lies at its own address within the object, and the caller
        // gets a bare void*, which carries nothing to adjust it by.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.x(); }
    int rowIndex() const override { return cell_.y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        if (view_->cells().isPlayable(cell_))
            return {pressAction(), setFocusAction()};
        return {setFocusAction()};
    }

    void doAction(const QString& name) override
    {
        // The names are worked out anew at the call, so a press on a cell that is not playable by
        // now, or any action on a cell no longer valid, does nothing.
        if (!actionNames().contains(name))
            return;
        if (name == pressAction())
            view_->chooseCell(cell_);
        else
            view_->focusCell(cell_);
    }

    QPoint cell() const { return cell_; }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction())
            return {};
        return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    }

private:
    // Uses the view without a check, so a caller must have passed isValid() first, as text() and
    // state() do.
    bool focused() const { return view_->hasFocus() && view_->cursorCell() == cell_; }

    // Turns null by itself when the view is destroyed, which isValid() then reports; a raw pointer
    // would be left dangling.
    QPointer<BoardView> view_;
    QPoint cell_;
};

QString StoneName(char code)
{
    if (code == Empty)
        return BoardSpeech::tr("空");
    // Any other letter than White is drawn as a black stone.
    return code == White ? BoardSpeech::tr("白") : BoardSpeech::tr("黑");
}

}  // namespace

QString BoardSpeech::boardName(int size) { return tr("棋盤，%1 x %1").arg(size); }

// CellAccessible::text() asks this only for a cell in play. The remarks keep a fixed order and can
// combine: a playable, hinted d3 gives "d3，空，可下，提示".
QString BoardSpeech::cellName(const BoardCells& cells, QPoint cell)
{
    QStringList parts{QString::fromStdString(CellName(cell.x(), cell.y())),
                      StoneName(cells.board.board.at(cell.x(), cell.y()))};
    if (cells.isPlayable(cell))
        parts.append(tr("可下"));
    if (cell == cells.lastMove)
        parts.append(tr("最後一手"));
    if (cell == cells.hint)
        parts.append(tr("提示"));
    return parts.join(tr("，"));
}

BoardAccessible::BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() { forgetCells(); }

// The cast holds because the constructor accepts nothing but a BoardView.
BoardView* BoardAccessible::view() const { return static_cast<BoardView*>(widget()); }

// Zero once the widget is no longer valid, which leaves no children and makes the lookups return
// before they divide by the size.
int BoardAccessible::size() const { return isValid() ? view()->cells().board.BoardSize : 0; }

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return BoardSpeech::boardName(size());
    if (t == QAccessible::Description && isValid())
        return view()->announcement();
    return QAccessibleWidget::text(t);
}

int BoardAccessible::childCount() const { return size() * size(); }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An index means another square at another size: 19 is d3 on 8 x 8 but b4 on 6 x 6. Checking
    // here keeps this right even if modelChange() has not run yet.
    if (cellsSize_ != size()) {
        forgetCells();
        cellsSize_ = size();
    }
    const auto known = cells_.find(index);
    if (known != cells_.end())
        return QAccessible::accessibleInterface(known->second);
    auto* cell = new CellAccessible(view(), QPoint(index % size(), index / size()));
    // Qt's registry owns the cell from here on, so it must be removed through its id and not with
    // a plain delete.
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A foreign interface, a cell that is no longer valid and a cell of another board all give -1.
    const auto* cell = dynamic_cast<const CellAccessible*>(child);
    if (!cell || !cell->isValid() || cell->parent() != this)
        return -1;
    return indexOf(cell->cell(), size());
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    if (size() == 0)
        return nullptr;
    const QPoint at = view()->mapFromGlobal(QPoint(x, y));
    const int cell = view()->width() / size();
    // The strip left over by the division belongs to no cell: in a view 403 wide with 8 cells, x
    // from 400 on.
    if (at.x() < 0 || at.y() < 0 || at.x() >= cell * size() || at.y() >= cell * size())
        return nullptr;
    return child(indexOf(at / cell, size()));
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    if (size() == 0 || !view()->hasFocus())
        return nullptr;
    return child(indexOf(view()->cursorCell(), size()));
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= size() || column >= size())
        return nullptr;
    return child(indexOf(QPoint(column, row), size()));
}

QString BoardAccessible::columnDescription(int column) const { return QString::fromStdString(ColumnName(column)); }

QString BoardAccessible::rowDescription(int row) const { return QString::fromStdString(RowName(row)); }

void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // Other changes keep the cells, since they hold no copy of the board that could go stale.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
        forgetCells();
}

// Pointers to cells handed out earlier are dead after this. It is const, and the map mutable,
// because the const child() calls it.
void BoardAccessible::forgetCells() const
{
    for (const auto& [index, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

// Null for an object of another class lets Qt go on to its other factories.
QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<BoardView*>(object))
        return new BoardAccessible(view);
    return nullptr;
}

}  // namespace reversi
