#pragma once
#include <string>
#include <vector>

#include "forms/Control.h"

namespace qlb {

// A grid of text cells with fixed title rows and columns, a current cell
// and a selection. Indexes out of range throw RuntimeError 381.
class Grid : public Control {
public:
    Grid(Form& f, std::string name, int rows = 2, int cols = 2, int index = -1);

    int rows() const { touch(); return static_cast<int>(cells_.size()); }
    int cols() const { touch(); return cols_; }
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { touch(); return fixedRows_; }
    int fixedCols() const { touch(); return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string v);
    // The current cell.
    int row() const { touch(); return row_; }
    int col() const { touch(); return col_; }
    void setRow(int r);
    void setCol(int c);
    const std::string& text() const { return textMatrix(row_, col_); }
    void setText(std::string v) { setTextMatrix(row_, col_, std::move(v)); }
    // End of the selection that starts at the current cell.
    int rowSel() const { touch(); return rowSel_; }
    int colSel() const { touch(); return colSel_; }
    void setRowSel(int r);
    void setColSel(int c);
    int topRow() const { touch(); return topRow_; }
    void setTopRow(int r);
    // 0 never, 1 always, 2 only while the grid has the focus.
    int highLight() const { touch(); return highLight_; }
    void setHighLight(int v) { set(property::Content, highLight_, v); }

    float colWidth(int col) const;
    void setColWidth(int col, float twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // Per-cell colours (0: the grid's own colour).
    Colour cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, Colour c);

    // Appends a row (or inserts it at `at`) with tab-separated cell texts.
    void addItem(const std::string& tabbed, int at = -1);
    void removeItem(int row);
    // Empties every cell, title cells included; sizes stay.
    void clear();

    void captureDesign() override;
    void restoreDesign() override;
    std::any state() const override { return StateWith<Data>{Control::state(), save()}; }
    void setState(const std::any& a) override {
        const auto& [base, data] = std::any_cast<const StateWith<Data>&>(a);
        Control::setState(base);
        load(data);
    }

    // Everything the grid holds: cells, sizes, current cell and selection.
    // A copy lets a step that replaces the grid be taken back.
    struct Cell {
        std::string text;
        Colour back = 0;
    };
    struct Data {
        std::vector<std::vector<Cell>> cells;
        std::vector<float> colWidths;
        std::vector<int> colAligns;
        int cols = 2, fixedRows = 1, fixedCols = 1;
        int row = 1, col = 1, rowSel = 1, colSel = 1, topRow = 1, highLight = 1;
    };
    Data contents() const { touch(); return save(); }
    void setContents(const Data& d);

    // A change of one cell's text or colour names the cell by this part.
    static int cellPart(int row, int col);

protected:
    void takeOwn(const std::any& from, Properties properties, int part) override;

private:
    static constexpr int kPartCols = 1024;
    void checkCell(int row, int col) const;
    Data save() const;
    void load(const Data& d);

    std::vector<std::vector<Cell>> cells_;
    std::vector<float> colWidths_;
    std::vector<int> colAligns_;
    int cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1, topRow_ = 1, highLight_ = 1;
    Data design_;
};

}  // namespace qlb
