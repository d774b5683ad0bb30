#pragma once
// A two-dimensional array of bools addressed as (column, row), both from 0. Content writes
// it as rows of text, top row first: '#' is true, '.' is false.
#include <vector>

namespace af::content {

class BoolGrid {
 public:
  BoolGrid() = default;
  BoolGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool operator()(int column, int row) const { return cells_[Index(column, row)]; }
  void Set(int column, int row, bool value) { cells_[Index(column, row)] = value; }
  bool operator==(const BoolGrid&) const = default;

 private:
  int Index(int column, int row) const { return row * columns_ + column; }
  int columns_ = 0;
  int rows_ = 0;
  std::vector<bool> cells_;
};

}  // namespace af::content
