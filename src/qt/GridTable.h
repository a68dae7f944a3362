#pragma once
#include <QModelIndex>
#include <QTableWidget>

namespace qlb::qt {

// A grid's widget. Its fixed rows stay at the top when it is scrolled down
// and its fixed columns at the left when it is scrolled sideways, drawn over
// the cells that scrolled beneath them, as the game's grid control keeps its
// titles in sight.
class GridTable : public QTableWidget {
public:
    explicit GridTable(QWidget* parent);

    void setFixed(int rows, int cols);
    // The cell shown at `at` (viewport coordinates): a fixed cell where the
    // fixed rows and columns are drawn, else the scrolled cell beneath.
    QModelIndex cellAt(QPoint at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
    int fixedHeight() const;
    int fixedWidth() const;
    bool showWholeCellsAfterFixed();
    void paintCell(QPainter& p, int row, int col, QRect r);

    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

}  // namespace qlb::qt
