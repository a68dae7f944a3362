#include "qt/GridTable.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace qlb::qt {

GridTable::GridTable(QWidget* parent) : QTableWidget(parent) {}

void GridTable::setFixed(int rows, int cols) {
    if (rows == fixedRows_ && cols == fixedCols_) return;
    fixedRows_ = rows;
    fixedCols_ = cols;
    viewport()->update();
}

int GridTable::fixedHeight() const {
    int h = 0;
    for (int row = 0; row < std::min(fixedRows_, rowCount()); ++row) h += rowHeight(row);
    return h;
}

int GridTable::fixedWidth() const {
    int w = 0;
    for (int col = 0; col < std::min(fixedCols_, columnCount()); ++col) w += columnWidth(col);
    return w;
}

QModelIndex GridTable::cellAt(QPoint at) const {
    int row = -1, col = -1;
    for (int r = 0; r < std::min(fixedRows_, rowCount()) && row < 0; ++r) {
        int top = verticalHeader()->sectionPosition(r);
        if (at.y() >= top && at.y() < top + rowHeight(r)) row = r;
    }
    for (int c = 0; c < std::min(fixedCols_, columnCount()) && col < 0; ++c) {
        int left = horizontalHeader()->sectionPosition(c);
        if (at.x() >= left && at.x() < left + columnWidth(c)) col = c;
    }
    if (row < 0) row = rowAt(at.y());
    if (col < 0) col = columnAt(at.x());
    return row < 0 || col < 0 ? QModelIndex() : model()->index(row, col);
}

// Scrolled to its end, the table lines its last row up with the bottom,
// which leaves a row half hidden under the fixed ones; the grid shows whole
// rows and columns after its fixed ones instead. True when that moved them.
bool GridTable::showWholeCellsAfterFixed() {
    if (fixedRows_ == 0 && fixedCols_ == 0) return false;
    int down = verticalOffset(), across = horizontalOffset();
    if (verticalScrollMode() == ScrollPerItem)
        verticalHeader()->setOffsetToSectionPosition(verticalScrollBar()->value());
    if (horizontalScrollMode() == ScrollPerItem)
        horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());
    return verticalOffset() != down || horizontalOffset() != across;
}

void GridTable::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    if (fixedRows_ == 0 && fixedCols_ == 0) return;
    showWholeCellsAfterFixed();
    // Scrolling moves the drawn pixels along, the fixed cells with them:
    // draw the whole view again so they stay where they belong.
    viewport()->update();
}

// The table lines its last row up with the bottom again whenever it lays
// out its scroll bars (its sizes or contents changed), not only on a scroll.
void GridTable::updateGeometries() {
    QTableWidget::updateGeometries();
    if (showWholeCellsAfterFixed()) viewport()->update();
}

void GridTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
    // The table repaints a changed cell where it lies scrolled, not where
    // the fixed rows and columns are drawn over the others.
    if (topLeft.row() < fixedRows_ || topLeft.column() < fixedCols_) viewport()->update();
}

void GridTable::paintCell(QPainter& p, int row, int col, QRect r) {
    if (r.width() <= 0 || r.height() <= 0 || !r.intersects(viewport()->rect())) return;
    // Cover what scrolled beneath, then draw the cell and its grid lines as
    // the table draws its own cells.
    p.fillRect(r, palette().base());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = r.adjusted(0, 0, -1, -1);
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QModelIndex index = model()->index(row, col);
    itemDelegateForIndex(index)->paint(&p, option, index);
    QColor line = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    p.setPen(QPen(line, 1, gridStyle()));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void GridTable::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    int rows = std::min(fixedRows_, rowCount()), cols = std::min(fixedCols_, columnCount());
    bool down = rows > 0 && verticalOffset() > 0;
    bool across = cols > 0 && horizontalOffset() > 0;
    if (!down && !across) return;  // the fixed cells are in their own place
    QPainter p(viewport());
    int fixedH = fixedHeight(), fixedW = fixedWidth();
    auto fixedTop = [this](int row) { return verticalHeader()->sectionPosition(row); };
    auto fixedLeft = [this](int col) { return horizontalHeader()->sectionPosition(col); };
    if (down) {
        // The fixed rows across the scrolled columns, right of the fixed ones.
        p.setClipRect(QRect(fixedW, 0, viewport()->width(), fixedH));
        for (int row = 0; row < rows; ++row)
            for (int col = cols; col < columnCount(); ++col)
                paintCell(p, row, col, QRect(columnViewportPosition(col), fixedTop(row), columnWidth(col), rowHeight(row)));
    }
    if (across) {
        // The fixed columns down the scrolled rows, below the fixed ones.
        p.setClipRect(QRect(0, fixedH, fixedW, viewport()->height()));
        for (int row = rows; row < rowCount(); ++row)
            for (int col = 0; col < cols; ++col)
                paintCell(p, row, col, QRect(fixedLeft(col), rowViewportPosition(row), columnWidth(col), rowHeight(row)));
    }
    p.setClipping(false);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            paintCell(p, row, col, QRect(fixedLeft(col), fixedTop(row), columnWidth(col), rowHeight(row)));
}

}  // namespace qlb::qt
