// Readable Latin letters for a text in any script, for the names that must be plain ASCII.
#pragma once

#include <string>
#include <string_view>

namespace assembly {

// ASCII stays. A Cyrillic letter takes TransliterateChar's letter. Greek is transliterated by
// ISO 843 without its marks (γ before γ, κ, ξ, χ is "n"; υ after α, ε, η, ο, ω is "u" unless
// it has a diaeresis; θ "th", χ "ch", ψ "ps"). A Latin letter with marks or a stroke becomes its
// letter ("\u010D" -> "c", "\u0142" -> "l"; platform/imaging/letterparts.h), a few others
// theirs ("\u00DF" -> "ss", "\u00E6" -> "ae"). Combining marks are dropped; every other
// character becomes "x". A capital that gives two letters is written in capitals
// before another capital ("TH"), else with one ("Th").
std::string LatinLetters(std::u32string_view text);

}  // namespace assembly
