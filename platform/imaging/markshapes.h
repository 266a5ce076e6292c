// Marks of letters in a few pixels: each mark drawn in the rows and columns there are so that it
// keeps the shape that tells it from the others (an acute rises to the right, a grave falls, a
// circumflex points up, a caron down, ...), and whether a drawn mark still shows that shape.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A small grid of coverage 0..255, rows from the top.
struct MarkPixels {
  int Rows = 0;
  int Cols = 0;
  std::vector<std::uint8_t> Ink;

  MarkPixels() = default;
  MarkPixels(int rows, int cols)
      : Rows(rows), Cols(cols), Ink(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0) {}
  std::uint8_t At(int col, int row) const {
    return Ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(Cols) + static_cast<std::size_t>(col)];
  }
  // Full ink at (col, row); nothing outside the grid.
  void Set(int col, int row) {
    if (col >= 0 && col < Cols && row >= 0 && row < Rows)
      Ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(Cols) + static_cast<std::size_t>(col)] = 255;
  }
  bool Empty() const;
};

// Where a mark sits against its letter.
enum class MarkPlace { Above, Below, Beside, Through };

// Where the mark sits on most letters (a caron beside ď ľ ť and the Greek tonos beside capitals
// are found from the face's outlines).
MarkPlace UsualPlace(char32_t mark);

// The rows a mark needs to show its shape: two for the marks told apart by their slant or
// point, one for the others.
int RowsToShow(char32_t mark);

// The mark in `rows` rows (at least one) and about `cols` columns: as few as its shape needs,
// as many as given where the shape grows with them.
MarkPixels DrawMark(char32_t mark, MarkPlace place, int rows, int cols);

// Whether the pixels (coverage 128 and more) show the mark's shape, given the rows there are
// for it.
bool ShowsMark(char32_t mark, MarkPlace place, const MarkPixels& pixels, int rowsThere);

}  // namespace platform
