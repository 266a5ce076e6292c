// Accented letters drawn as their letter and their marks: the letter exactly as the face hints
// it, on its own rows, and the marks as the face draws them where they fit the cell, else
// nearer the letter, smaller, or in a form that keeps their shape in the pixels there are.
#pragma once

#include "platform/imaging/glyphink.h"
#include "platform/imaging/letterparts.h"
#include "platform/imaging/markshapes.h"

namespace platform::glyphink {

// A box of the unhinted outlines in pixels at the font's size: relative to the pen on the
// baseline, y up.
struct OutlineBox {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
};

// Where the face puts the marks of an accented letter against its letter.
struct MarkOutline {
  MarkPlace Place = MarkPlace::Above;
  OutlineBox Letter;       // the letter, where it stands in the accented glyph
  OutlineBox Mark;         // all the marks
  double LetterShift = 0;  // the letter's place in the accented glyph, right of its own
};

// The rows of the character cell: rows above the baseline, and all of them.
struct CellRows {
  int Ascent = 0;
  int Height = 0;
};

// The accented letter made of `letter` (the letter as the font draws it) and the marks of
// `face` (the face's own hinted drawing of the accented letter), with the metrics of `face`.
// With `ownShapes` every mark is drawn in the shape it keeps in few pixels, not as the face
// draws it.
Glyph ComposeLetter(const Glyph& letter, const Glyph& face, const LetterParts& parts, const MarkOutline& outline,
                    CellRows cell, RenderMode mode, bool ownShapes);

// Two drawings of the same ink.
bool SameInk(const Glyph& a, const Glyph& b);

}  // namespace platform::glyphink
