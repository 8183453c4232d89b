#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPoint>
#include <QPointer>

#include <map>

namespace reversi {

class BoardView;
struct BoardCells;

// What a screen reader says of the board and its cells, with the coordinates of the move list:
// "棋盤，8 x 8"; "d3，空，可下" (empty, a legal move), "e4，黑，最後一手" (black, the last move).
class BoardSpeech {
    Q_DECLARE_TR_FUNCTIONS(BoardSpeech)

public:
    static QString boardName(int size);
    static QString cellName(const BoardCells& cells, QPoint cell);
};

// The board for assistive technology: a table with a row for each row of the board, from the
// top, and a cell for each square, children in reading order (a1, b1, ... then a2, ...). Each cell
// says what it holds, is focused while the keyboard cursor stands on it in the focused board, is
// unavailable unless the person may play there now, and offers the press action (playing it, as
// Enter does) where they may; any cell takes the focus action (the cursor goes there).
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardView* view);
    ~BoardAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return size(); }
    int rowCount() const override { return size(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A board of another size: the cells of the old one go.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The index of `cell` among the children of a board of `size`.
    static int indexOf(QPoint cell, int size) { return cell.y() * size + cell.x(); }

private:
    BoardView* view() const;
    int size() const;
    void forgetCells() const;

    // The cells' interfaces made so far, by index, for the board size they were made for.
    mutable std::map<int, QAccessible::Id> cells_;
    mutable int cellsSize_ = 0;
};

// Gives every BoardView its BoardAccessible; the board view installs it.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

}  // namespace reversi
