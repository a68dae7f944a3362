/*
 * Keeps the cells as a vector of rows of cols_ cells each, with column widths and alignments in
 * parallel vectors of length cols_. Each public accessor loads the form first, checks its indexes
 * and reports a real change with a property mask and, for one cell, a part number from cellPart.
 * save and load copy the whole Data without reporting; the design copy, state snapshots and
 * setContents use them. takeOwn copies chosen properties from another grid's state and then clamps
 * the selection into range.
 */
#include "forms/Grid.h"

#include <algorithm>

#include "forms/RuntimeError.h"

namespace qlb {

Grid::Grid(Form& f, std::string name, int rows, int cols, int index)
    : Control(f, Kind::Grid, std::move(name), index) {
    s_.backColor = colours::WindowBackground;
    s_.foreColor = colours::WindowText;
    cols_ = cols;
    cells_.assign(rows, std::vector<Cell>(cols));
    // New columns start 960 twips wide with alignment 0.
    colWidths_.assign(cols, 960.0f);
    colAligns_.assign(cols, 0);
}

void Grid::checkCell(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(cells_.size()) || col < 0 || col >= cols_) throw errors::invalidIndex();
}

void Grid::setRows(int n) {
    touch();
    if (n < 0) throw errors::invalidCall();
    // Shrinking drops rows from the end, growing appends empty rows; a current row of 5 with 3
    // rows left becomes 2, and 0 when none remain, and a selection end beyond the end collapses
    // onto it.
    cells_.resize(n, std::vector<Cell>(cols_));
    if (row_ >= n) row_ = std::max(n - 1, 0);
    if (rowSel_ >= n) rowSel_ = row_;
    changed(property::Content | property::Selection);
}

void Grid::setCols(int n) {
    touch();
    if (n < 0) throw errors::invalidCall();
    cols_ = n;
    for (auto& r : cells_) r.resize(n);
    colWidths_.resize(n, 960.0f);
    colAligns_.resize(n, 0);
    if (col_ >= n) col_ = std::max(n - 1, 0);
    if (colSel_ >= n) colSel_ = col_;
    changed(property::Content | property::Selection);
}

void Grid::setFixedRows(int n) {
    touch();
    // Fixed rows may equal the row count.
    if (n < 0 || n > rows()) throw errors::invalidCall();
    set(property::Content, fixedRows_, n);
}

void Grid::setFixedCols(int n) {
    touch();
    if (n < 0 || n > cols_) throw errors::invalidCall();
    set(property::Content, fixedCols_, n);
}

const std::string& Grid::textMatrix(int row, int col) const {
    touch();
    checkCell(row, col);
    return cells_[row][col].text;
}

void Grid::setTextMatrix(int row, int col, std::string v) {
    touch();
    checkCell(row, col);
    if (cells_[row][col].text == v) return;
    cells_[row][col].text = std::move(v);
    changed(property::Content, cellPart(row, col));
}

void Grid::setRow(int r) {
    touch();
    checkCell(r, 0);
    // Setting the current cell also moves the selection end to it, leaving a one-cell selection.
    row_ = r;
    rowSel_ = r;
    changed(property::Selection);
}

void Grid::setCol(int c) {
    touch();
    checkCell(0, c);
    col_ = c;
    colSel_ = c;
    changed(property::Selection);
}

void Grid::setRowSel(int r) {
    touch();
    checkCell(r, 0);
    set(property::Selection, rowSel_, r);
}

void Grid::setColSel(int c) {
    touch();
    checkCell(0, c);
    set(property::Selection, colSel_, c);
}

void Grid::setTopRow(int r) {
    touch();
    checkCell(r, 0);
    set(property::Selection, topRow_, r);
}

float Grid::colWidth(int col) const {
    touch();
    checkCell(0, col);
    return colWidths_[col];
}

void Grid::setColWidth(int col, float twips) {
    touch();
    // Checked against cols_ alone, so a grid with no rows still takes a width.
    if (col < 0 || col >= cols_) throw errors::invalidIndex();
    set(property::Content, colWidths_[col], twips);
}

int Grid::colAlignment(int col) const {
    touch();
    if (col < 0 || col >= cols_) throw errors::invalidIndex();
    return colAligns_[col];
}

void Grid::setColAlignment(int col, int alignment) {
    touch();
    if (col < 0 || col >= cols_) throw errors::invalidIndex();
    set(property::Content, colAligns_[col], alignment);
}

Colour Grid::cellBackColor(int row, int col) const {
    touch();
    checkCell(row, col);
    return cells_[row][col].back;
}

void Grid::setCellBackColor(int row, int col, Colour c) {
    touch();
    checkCell(row, col);
    if (cells_[row][col].back == c) return;
    cells_[row][col].back = c;
    changed(property::Content, cellPart(row, col));
}

void Grid::addItem(const std::string& tabbed, int at) {
    touch();
    int n = static_cast<int>(cells_.size());
    // at is -1 to append or 0 up to the row count; the row count inserts at the end as well.
    if (at < -1 || at > n) throw errors::subscript();
    std::vector<Cell> r(cols_);
    std::size_t start = 0;
    // Splits on tabs into at most cols_ cells: with two columns "a\tb\tc" fills "a" and "b" and
    // drops "c", while "a" alone leaves the second cell empty.
    for (int c = 0; c < cols_; ++c) {
        auto tab = tabbed.find('\t', start);
        r[c].text = tabbed.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (at == -1)
        cells_.push_back(std::move(r));
    else
        cells_.insert(cells_.begin() + at, std::move(r));
    changed(property::Content);
}

void Grid::removeItem(int row) {
    touch();
    checkCell(row, 0);
    cells_.erase(cells_.begin() + row);
    if (row_ >= rows()) row_ = std::max(rows() - 1, 0);
    changed(property::Content | property::Selection);
}

void Grid::clear() {
    touch();
    for (auto& r : cells_)
        for (auto& c : r) c = Cell{};
    changed(property::Content);
}

Grid::Data Grid::save() const {
    return Data{cells_, colWidths_, colAligns_, cols_, fixedRows_, fixedCols_,
                row_, col_, rowSel_, colSel_, topRow_, highLight_};
}

void Grid::load(const Data& d) {
    // No touch and no report, so setState and restoreDesign put contents back silently;
    // setContents reports afterwards.
    cells_ = d.cells, colWidths_ = d.colWidths, colAligns_ = d.colAligns;
    cols_ = d.cols, fixedRows_ = d.fixedRows, fixedCols_ = d.fixedCols;
    row_ = d.row, col_ = d.col, rowSel_ = d.rowSel, colSel_ = d.colSel, topRow_ = d.topRow, highLight_ = d.highLight;
}

void Grid::setContents(const Data& d) {
    touch();
    load(d);
    changed(property::Content | property::Selection);
}

// Row 3, column 5 gives 3 × 1024 + 5 = 3077, which takeOwn decodes as 3077 / 1024 = 3 and 3077 %
// 1024 = 5. A column of 1024 or more gives -1, which takeOwn treats as the whole content.
int Grid::cellPart(int row, int col) { return col < kPartCols ? row * kPartCols + col : -1; }

void Grid::takeOwn(const std::any& from, Properties properties, int part) {
    // from must hold a StateWith<Data> as state() makes it; any other type makes any_cast throw
    // std::bad_any_cast.
    const Data& d = std::get<1>(std::any_cast<const StateWith<Data>&>(from));
    if (properties & property::Content) {
        // A whole-content copy takes cells, sizes, fixed counts and highlight, but not the current
        // cell or selection, which follow only a Selection change.
        if (part < 0) {
            cells_ = d.cells, colWidths_ = d.colWidths, colAligns_ = d.colAligns;
            cols_ = d.cols, fixedRows_ = d.fixedRows, fixedCols_ = d.fixedCols, highLight_ = d.highLight;
        } else {
            // One cell, where both grids have it.
            const std::size_t row = static_cast<std::size_t>(part / kPartCols);
            const std::size_t col = static_cast<std::size_t>(part % kPartCols);
            if (row < cells_.size() && row < d.cells.size() && col < cells_[row].size() && col < d.cells[row].size())
                cells_[row][col] = d.cells[row][col];
        }
    }
    if (properties & property::Selection) {
        row_ = d.row, col_ = d.col, rowSel_ = d.rowSel, colSel_ = d.colSel, topRow_ = d.topRow;
    }
    // A selection kept from a grid of another size stays inside this one.
    const int lastRow = std::max(rows() - 1, 0), lastCol = std::max(cols_ - 1, 0);
    row_ = std::min(row_, lastRow), rowSel_ = std::min(rowSel_, lastRow), topRow_ = std::min(topRow_, lastRow);
    col_ = std::min(col_, lastCol), colSel_ = std::min(colSel_, lastCol);
}

void Grid::captureDesign() {
    Control::captureDesign();
    // This copy is what restoreDesign, run on unload, loads back.
    design_ = save();
}

void Grid::restoreDesign() {
    Control::restoreDesign();
    load(design_);
}

}  // namespace qlb
