#include "platform/imaging/textrender.h"

#include "platform/imaging/glyphink.h"
#include "platform/imaging/lettercompose.h"
#include "platform/imaging/letterparts.h"
#include "platform/imaging/markshapes.h"
#include "platform/system/codepage.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace platform {

int CharsetCodePage(int charset) {
  switch (charset) {
    case ANSI_CHARSET: return 1252;
    case DEFAULT_CHARSET: return AnsiCodePage();
    case MAC_CHARSET: return 10000;
    case JOHAB_CHARSET: return 1361;
    case GREEK_CHARSET: return 1253;
    case TURKISH_CHARSET: return 1254;
    case VIETNAMESE_CHARSET: return 1258;
    case HEBREW_CHARSET: return 1255;
    case ARABIC_CHARSET: return 1256;
    case BALTIC_CHARSET: return 1257;
    case RUSSIAN_CHARSET: return 1251;
    case EASTEUROPE_CHARSET: return 1250;
    case OEM_CHARSET: return AnsiCodePage() == 1251 ? 866 : 437;
    default: return 1252;
  }
}

std::optional<char32_t> CharsetToUnicode(int charset, unsigned char code) {
  int cp = CharsetCodePage(charset);
  if (cp == 1361) {
    if (code < 0x80) return static_cast<char32_t>(code);
    return std::nullopt;
  }
  return CodePage::Get(cp).ToUnicode(code);
}

unsigned char CharsetUpperCase(int charset, unsigned char code) {
  int cp = CharsetCodePage(charset);
  if (cp == 1361) return code >= 'a' && code <= 'z' ? static_cast<unsigned char>(code - 32) : code;
  return CodePage::Get(cp).Upper(code);
}

namespace {

std::mutex& FontMutex() {
  static std::mutex m;
  return m;
}

std::set<std::string>& RegisteredFiles() {
  static std::set<std::string> files;
  return files;
}

// Folders of the private configuration; they are application fonts too.
std::vector<std::string>& PrivateDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}

const FcChar8* Fc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

}  // namespace

bool AddFontResource(const std::string& path) {
  std::lock_guard lock(FontMutex());
  if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), Fc(path))) return false;
  RegisteredFiles().insert(path);
  return true;
}

bool RemoveFontResource(const std::string& path) {
  std::lock_guard lock(FontMutex());
  if (RegisteredFiles().erase(path) == 0) return false;
  // fontconfig forgets application fonts only all at once: clear, then add the others again.
  FcConfig* config = FcConfigGetCurrent();
  FcConfigAppFontClear(config);
  for (const std::string& d : PrivateDirs()) FcConfigAppFontAddDir(config, Fc(d));
  for (const std::string& f : RegisteredFiles()) FcConfigAppFontAddFile(config, Fc(f));
  return true;
}

bool UsePrivateFontDirs(const std::vector<std::string>& dirs) {
  std::lock_guard lock(FontMutex());
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  // The user's usual cache folder; without one fontconfig complains on every scan.
  static const char kCache[] =
      "<?xml version=\"1.0\"?><fontconfig><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
  bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kCache), FcFalse);
  for (const std::string& d : dirs) ok = FcConfigAppFontAddDir(config, Fc(d)) && ok;
  for (const std::string& f : RegisteredFiles()) FcConfigAppFontAddFile(config, Fc(f));
  if (!FcConfigSetCurrent(config)) ok = false;
  else PrivateDirs() = dirs;
  FcConfigDestroy(config);  // the current configuration keeps its own reference
  return ok;
}

std::vector<std::string> ScreenFontFamilies() {
  std::lock_guard lock(FontMutex());
  std::set<std::string> names;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  if (fonts) {
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* family = nullptr;
      for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k) {
        std::string utf8(reinterpret_cast<const char*>(family));
        std::string ansi = FromUtf8(utf8, AnsiCodePage(), '\0');
        // Names the code page cannot spell could never be asked for again.
        if (!ansi.empty() && ansi.find('\0') == std::string::npos && ToUtf8(ansi) == utf8) names.insert(ansi);
      }
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::vector<std::string> list(names.begin(), names.end());
  SortFamilyNames(list);
  return list;
}

void SortFamilyNames(std::vector<std::string>& names) {
  const CodePage& page = CodePage::Get(AnsiCodePage());
  // As a reader looks a name up: letters of either case together, then byte order for
  // names that differ only in case.
  auto folded = [&page](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&page](char x, char y) {
      return page.Upper(static_cast<unsigned char>(x)) < page.Upper(static_cast<unsigned char>(y));
    });
  };
  std::sort(names.begin(), names.end(), [&folded](const std::string& a, const std::string& b) {
    if (folded(a, b)) return true;
    if (folded(b, a)) return false;
    return a < b;
  });
}

namespace {

using namespace glyphink;  // NOLINT(google-build-using-namespace): the engine's own parts

class FreeTypeFont final : public TextFont {
public:
  FreeTypeFont(const LogFont& font, FT_Face face, bool emboldenFace, bool obliqueFace)
      : TextFont(font), face_(face), embolden_(emboldenFace), oblique_(obliqueFace) {
    Setup();
  }
  ~FreeTypeFont() override {
    std::lock_guard lock(FontMutex());
    FT_Done_Face(face_);
  }

  TextSize TextExtent(unsigned char code) override {
    return TextSize{Render(code, MeasureMode()).Advance, font_.Height};
  }

  // From the hinted outline's box, as the glyph's metrics give it (not from the drawn
  // coverage, whose filter fringe reaches past the outline).
  bool CharABCWidths(unsigned char code, ABC& abc) override {
    const Glyph& g = Render(code, MeasureMode());
    if (g.BoxWidth == 0) {
      abc = ABC{0, g.Advance, 0};
    } else {
      abc.AbcA = g.BoxLeft;
      abc.AbcB = g.BoxWidth;
      abc.AbcC = g.Advance - g.BoxLeft - g.BoxWidth;
    }
    return true;
  }

  int PixelSize() const override { return pixelSize_; }
  int Ascent() const override { return ascent_; }

  void DrawChar(Bitmap& surface, int x, int y, unsigned char code, ColorRef textColor, bool opaqueBackground,
                ColorRef backColor) override;

private:
  RenderMode MeasureMode() const {
    if (font_.Quality == NONANTIALIASED_QUALITY) return RenderMode::Mono;
    if (font_.Quality == CLEARTYPE_QUALITY) return RenderMode::Lcd;
    return RenderMode::Grey;
  }
  // Full hinting, as for bilevel output, serves monochrome and grey drawing alike (the
  // outline and so the widths are the same for both); subpixel drawing hints lightly.
  FT_Int32 HintTarget() const { return font_.Quality == CLEARTYPE_QUALITY ? FT_LOAD_TARGET_LCD : FT_LOAD_TARGET_MONO; }
  void Setup();
  // The character at the current size, as FreeType hints (`loadFlags`) and draws it.
  Glyph RenderRaw(unsigned char code, RenderMode mode, FT_Int32 loadFlags);
  Glyph RenderCharacter(char32_t c, RenderMode mode, FT_Int32 loadFlags);
  Glyph RenderIndex(FT_UInt index, RenderMode mode, FT_Int32 loadFlags);
  const Glyph& Render(unsigned char code, RenderMode mode);
  // Every character of one drawing mode: rendered, fitted to the cell, accented letters
  // made of their letters and marks.
  void PrepareMode(RenderMode mode);
  int ChooseBaseline(RenderMode mode, int natural) const;
  void FitToCell(unsigned char code, RenderMode mode);
  void KeepDescender(unsigned char code, RenderMode mode);
  void ComposeLetters(RenderMode mode);
  void ComposeLetter(int code, const LetterParts& parts, RenderMode mode, bool ownShapes);
  // The letter an accented letter is drawn on, as the font draws it (i without its dot).
  char32_t DrawnLetter(char32_t letter) const;
  Glyph LetterGlyph(char32_t letter, RenderMode mode);
  const MarkOutline& OutlineOf(int code, char32_t accented, const LetterParts& parts);
  std::optional<MarkOutline> MatchedOutline(char32_t accented, char32_t letter) const;
  MarkOutline RasterOutline(char32_t accented, char32_t letter);
  std::optional<int> CodeOf(char32_t c) const;

  FT_Face face_;
  bool embolden_;
  bool oblique_;
  int pixelSize_ = 0;  // pixels per em the glyphs are hinted and drawn at
  int ascent_ = 0;     // pixels from the cell's top to the baseline
  std::array<bool, 3> prepared_{};
  std::array<Glyph, 256 * 3> glyphs_{};
  std::map<int, MarkOutline> outlines_;  // by code: where the face puts the marks
};

void FreeTypeFont::Setup() {
  // The requested height is the cell height (ascent + descent), as the Windows metrics of
  // the font divide it; the glyphs are hinted at the whole pixels per em nearest to that.
  double asc = 0, desc = 0;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
      os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    asc = os2->usWinAscent;
    desc = os2->usWinDescent;
  } else {
    asc = face_->ascender;
    desc = -face_->descender;
  }
  if (asc + desc <= 0) {
    asc = face_->units_per_EM * 0.8;
    desc = face_->units_per_EM * 0.2;
  }
  const int height = font_.Height;
  pixelSize_ = std::max(1, static_cast<int>(std::lround(height * face_->units_per_EM / (asc + desc))));
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_));
  const RenderMode mode = MeasureMode();
  for (int code = 32; code < 256; ++code)
    glyphs_[code * 3 + static_cast<int>(mode)] = RenderRaw(static_cast<unsigned char>(code), mode, HintTarget());
  ascent_ = ChooseBaseline(mode, static_cast<int>(std::lround(height * asc / (asc + desc))));
  PrepareMode(mode);
}

// The baseline that lets the letters and digits fit the cell, then as many other characters
// as can, nearest to where the metrics put it. One character whose hinting misplaces its
// ink decides nothing: characters that do not fit are fitted each by itself.
int FreeTypeFont::ChooseBaseline(RenderMode mode, int natural) const {
  const int height = font_.Height;
  auto core = [](int code) { return std::isalnum(code) != 0 && code < 128; };
  long best = -1;
  int chosen = std::clamp(natural, 0, height);
  for (int b = 0; b <= height; ++b) {
    long coreFit = 0, fit = 0;
    for (int code = 32; code < 256; ++code) {
      const Glyph& g = glyphs_[code * 3 + static_cast<int>(mode)];
      if (g.Rows == 0 || g.Top > b || g.Rows - g.Top > height - b) continue;
      ++fit;
      if (core(code)) ++coreFit;
    }
    const long score = ((coreFit * 256 + fit) * 64) + (63 - std::min(63, std::abs(b - natural)));
    if (score > best) {
      best = score;
      chosen = b;
    }
  }
  return chosen;
}

void FreeTypeFont::PrepareMode(RenderMode mode) {
  prepared_[static_cast<std::size_t>(mode)] = true;
  for (int code = 32; code < 256; ++code) {
    Glyph& g = glyphs_[code * 3 + static_cast<int>(mode)];
    if (!g.Ready) g = RenderRaw(static_cast<unsigned char>(code), mode, HintTarget());
    KeepDescender(static_cast<unsigned char>(code), mode);
    FitToCell(static_cast<unsigned char>(code), mode);
  }
  ComposeLetters(mode);
}

// Hinting at a few pixels per em may squash a descender onto the baseline (q reads as a,
// p as o): such a character is drawn with lighter hinting, else unhinted, where that keeps
// it below the baseline.
void FreeTypeFont::KeepDescender(unsigned char code, RenderMode mode) {
  Glyph& g = glyphs_[code * 3 + static_cast<int>(mode)];
  if (g.Rows == 0 || g.Rows > g.Top) return;
  FT_UInt index = 0;
  if (auto cp = CharsetToUnicode(font_.Charset, code)) index = FT_Get_Char_Index(face_, *cp);
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
      face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return;
  FT_BBox box;
  FT_Outline_Get_CBox(&face_->glyph->outline, &box);
  // Kept where the outline ends less than three quarters of a pixel below the baseline, or
  // where the hinted ink reaches higher than the outline (moved up whole, not squashed).
  if (box.yMin > -48 || g.Top * 64 > box.yMax + 32) return;
  for (const FT_Int32 flags : std::array<FT_Int32, 2>{FT_LOAD_TARGET_LIGHT, FT_LOAD_NO_HINTING}) {
    Glyph drawn = RenderRaw(code, mode, flags);
    if (drawn.Rows <= drawn.Top) continue;
    drawn.Advance = g.Advance;
    drawn.BoxLeft = g.BoxLeft;
    drawn.BoxWidth = g.BoxWidth;
    drawn.Refitted = true;
    g = std::move(drawn);
    return;
  }
  // No drawing keeps it: the unhinted outline's strongest pixels below the baseline are
  // added under the hinted glyph.
  const Glyph outline = RenderRaw(code, RenderMode::Grey, FT_LOAD_NO_HINTING);
  std::vector<InkPixel> below;
  int most = 0;
  for (int r = 0; r < outline.Rows; ++r)
    for (int c = 0; c < outline.Width && outline.Top - r <= 0; ++c) {
      below.push_back({outline.Left + c, outline.Top - r, outline.At(c, r, 0, 1)});
      most = std::max(most, below.back().Value);
    }
  if (most < 32) return;
  std::erase_if(below, [most](const InkPixel& p) { return p.Value * 2 < most; });
  for (InkPixel& p : below) {
    p.X = MapAxis(p.X, outline.Left, outline.Left + outline.Width - 1, g.Left, g.Left + g.Width - 1);
    p.Value = mode == RenderMode::Mono ? 255 : std::min(255, p.Value * 255 / most);
  }
  AddInk(g, below, Channels(mode));
  g.Refitted = true;
}

// A character taller than the cell is drawn with lighter hinting, else smaller, until it
// fits; then it is moved into the cell's rows and its own columns.
void FreeTypeFont::FitToCell(unsigned char code, RenderMode mode) {
  Glyph& g = glyphs_[code * 3 + static_cast<int>(mode)];
  const int channels = Channels(mode);
  if (g.Rows > font_.Height) {
    Glyph fitted = RenderRaw(code, mode, FT_LOAD_TARGET_LIGHT);
    for (int size = pixelSize_ - 1; fitted.Rows > font_.Height && size >= std::max(1, pixelSize_ / 2); --size) {
      FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size));
      fitted = RenderRaw(code, mode, HintTarget());
    }
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_));
    if (fitted.Rows < g.Rows) {
      // The ink is new, the metrics stay those of the character at the font's size; the
      // smaller ink sits where the larger one's middle was.
      fitted.Left = g.Left + (g.Width - fitted.Width) / 2;
      fitted.Advance = g.Advance;
      fitted.BoxLeft = g.BoxLeft;
      fitted.BoxWidth = g.BoxWidth;
      fitted.Refitted = true;
      g = std::move(fitted);
    }
  }
  FitColumns(g, channels);
  const int top = g.Top;
  if (!FitRows(g, ascent_, font_.Height)) CutRows(g, channels, ascent_, font_.Height);
  g.Refitted = g.Refitted || g.Top != top;
}

std::optional<int> FreeTypeFont::CodeOf(char32_t c) const {
  for (int code = 32; code < 256; ++code)
    if (CharsetToUnicode(font_.Charset, static_cast<unsigned char>(code)) == c) return code;
  return std::nullopt;
}

char32_t FreeTypeFont::DrawnLetter(char32_t letter) const {
  // Marks above i and j take the place of the dot.
  const char32_t dotless = letter == U'i' || letter == U'\u0456'   ? U'\u0131'
                           : letter == U'j' || letter == U'\u0458' ? U'\u0237'
                                                                   : letter;
  return FT_Get_Char_Index(face_, dotless) != 0 ? dotless : letter;
}

Glyph FreeTypeFont::LetterGlyph(char32_t letter, RenderMode mode) {
  if (const auto code = CodeOf(letter)) return glyphs_[*code * 3 + static_cast<int>(mode)];
  const int channels = Channels(mode);
  Glyph g = RenderCharacter(letter, mode, HintTarget());
  FitColumns(g, channels);
  if (!FitRows(g, ascent_, font_.Height)) CutRows(g, channels, ascent_, font_.Height);
  return g;
}

// The contours of a character's unhinted outline in font units: points and box of each.
struct Contour {
  int Points = 0;
  FT_Pos Left = LONG_MAX, Right = LONG_MIN, Bottom = LONG_MAX, Top = LONG_MIN;
};

std::vector<Contour> ContoursOf(FT_Face face, char32_t c) {
  std::vector<Contour> contours;
  const FT_UInt index = FT_Get_Char_Index(face, c);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return contours;
  const FT_Outline& o = face->glyph->outline;
  int first = 0;
  for (int i = 0; i < o.n_contours; ++i) {
    Contour k;
    k.Points = o.contours[i] - first + 1;
    for (int p = first; p <= o.contours[i]; ++p) {
      k.Left = std::min(k.Left, o.points[p].x);
      k.Right = std::max(k.Right, o.points[p].x);
      k.Bottom = std::min(k.Bottom, o.points[p].y);
      k.Top = std::max(k.Top, o.points[p].y);
    }
    contours.push_back(k);
    first = o.contours[i] + 1;
  }
  return contours;
}

// Which contours of `accented` are the letter's, moved right by `shift`: nullopt unless every
// contour of the letter is there.
std::optional<std::vector<bool>> MatchContours(const std::vector<Contour>& accented, const std::vector<Contour>& letter,
                                               FT_Pos shift, FT_Pos tolerance) {
  std::vector<bool> used(accented.size(), false);
  for (const Contour& k : letter) {
    bool found = false;
    for (std::size_t j = 0; j < accented.size() && !found; ++j) {
      const Contour& a = accented[j];
      found = !used[j] && a.Points == k.Points && std::abs(a.Left - k.Left - shift) <= tolerance &&
              std::abs(a.Right - k.Right - shift) <= tolerance && std::abs(a.Bottom - k.Bottom) <= tolerance &&
              std::abs(a.Top - k.Top) <= tolerance;
      if (found) used[j] = true;
    }
    if (!found) return std::nullopt;
  }
  return used;
}

// Where the marks are, from the outlines: the accented letter's contours that are not its
// letter's (a letter drawn with its marks as separate contours).
std::optional<MarkOutline> FreeTypeFont::MatchedOutline(char32_t accented, char32_t letter) const {
  const std::vector<Contour> a = ContoursOf(face_, accented), l = ContoursOf(face_, letter);
  if (l.empty() || a.size() <= l.size()) return std::nullopt;
  const FT_Pos tolerance = std::max<FT_Pos>(2, face_->units_per_EM / 500);
  const double scale = static_cast<double>(pixelSize_) / face_->units_per_EM;
  for (const Contour& candidate : a) {
    const FT_Pos shift = candidate.Left - l[0].Left;
    const auto used = MatchContours(a, l, shift, tolerance);
    if (!used) continue;
    MarkOutline m;
    m.LetterShift = static_cast<double>(shift) * scale;
    OutlineBox* boxes[2] = {&m.Mark, &m.Letter};
    bool seen[2] = {false, false};
    for (std::size_t j = 0; j < a.size(); ++j) {
      const int which = (*used)[j] ? 1 : 0;
      OutlineBox& box = *boxes[which];
      const OutlineBox k{a[j].Left * scale, a[j].Right * scale, a[j].Bottom * scale, a[j].Top * scale};
      box = seen[which] ? OutlineBox{std::min(box.Left, k.Left), std::max(box.Right, k.Right),
                                     std::min(box.Bottom, k.Bottom), std::max(box.Top, k.Top)}
                        : k;
      seen[which] = true;
    }
    return m;
  }
  return std::nullopt;
}

// Where the marks are where the outlines do not tell them apart (a stroke drawn into its
// letter's contour): the pixels of the accented letter beyond its letter's, unhinted at four
// times the size.
MarkOutline FreeTypeFont::RasterOutline(char32_t accented, char32_t letter) {
  constexpr int kScale = 4;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_ * kScale));
  const Glyph a = RenderCharacter(accented, RenderMode::Grey, FT_LOAD_NO_HINTING);
  const Glyph l = RenderCharacter(letter, RenderMode::Grey, FT_LOAD_NO_HINTING);
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize_));
  MarkOutline m;
  m.Letter = {static_cast<double>(l.Left) / kScale, static_cast<double>(l.Left + l.Width) / kScale,
              static_cast<double>(l.Top - l.Rows) / kScale, static_cast<double>(l.Top) / kScale};
  bool seen = false;
  for (int r = 0; r < a.Rows; ++r)
    for (int c = 0; c < a.Width; ++c) {
      const int x = a.Left + c, y = a.Top - r;
      const int lc = x - l.Left, lr = l.Top - y;
      const int under = lc >= 0 && lc < l.Width && lr >= 0 && lr < l.Rows ? l.At(lc, lr, 0, 1) : 0;
      if (a.At(c, r, 0, 1) < 128 || under >= 64) continue;
      const OutlineBox p{static_cast<double>(x) / kScale, static_cast<double>(x + 1) / kScale,
                         static_cast<double>(y - 1) / kScale, static_cast<double>(y) / kScale};
      m.Mark = seen ? OutlineBox{std::min(m.Mark.Left, p.Left), std::max(m.Mark.Right, p.Right),
                                 std::min(m.Mark.Bottom, p.Bottom), std::max(m.Mark.Top, p.Top)}
                    : p;
      seen = true;
    }
  // Nothing beyond the letter: a mark on its top.
  if (!seen) m.Mark = {m.Letter.Left, m.Letter.Right, m.Letter.Top, m.Letter.Top + 1};
  return m;
}

const MarkOutline& FreeTypeFont::OutlineOf(int code, char32_t accented, const LetterParts& parts) {
  const auto known = outlines_.find(code);
  if (known != outlines_.end()) return known->second;
  const char32_t letter = DrawnLetter(parts.Letter);
  MarkOutline m;
  if (const auto matched = MatchedOutline(accented, letter)) m = *matched;
  else m = RasterOutline(accented, letter);
  const double height = m.Letter.Top - m.Letter.Bottom;
  if (UsualPlace(parts.Marks[0]) == MarkPlace::Through) m.Place = MarkPlace::Through;
  else if (m.Mark.Bottom >= m.Letter.Top - 0.1 * height) m.Place = MarkPlace::Above;
  else if (m.Mark.Top <= m.Letter.Bottom + 0.1 * height) m.Place = MarkPlace::Below;
  else m.Place = MarkPlace::Beside;
  return outlines_[code] = m;
}

void FreeTypeFont::ComposeLetter(int code, const LetterParts& parts, RenderMode mode, bool ownShapes) {
  const auto c = CharsetToUnicode(font_.Charset, static_cast<unsigned char>(code));
  const MarkOutline& outline = OutlineOf(code, *c, parts);
  const Glyph letter = LetterGlyph(DrawnLetter(parts.Letter), mode);
  const Glyph face = RenderRaw(static_cast<unsigned char>(code), mode, HintTarget());
  glyphs_[code * 3 + static_cast<int>(mode)] =
      glyphink::ComposeLetter(letter, face, parts, outline, CellRows{ascent_, font_.Height}, mode, ownShapes);
}

// Every accented letter the face has is its letter with its marks; where one comes out like
// its letter or like another accented form of it, all forms of that letter get their marks
// in the shapes that tell them apart.
void FreeTypeFont::ComposeLetters(RenderMode mode) {
  std::map<char32_t, std::vector<std::pair<int, LetterParts>>> forms;
  for (int code = 32; code < 256; ++code) {
    const auto c = CharsetToUnicode(font_.Charset, static_cast<unsigned char>(code));
    const auto parts = c ? LetterPartsOf(*c) : std::nullopt;
    if (!parts || FT_Get_Char_Index(face_, *c) == 0 || FT_Get_Char_Index(face_, parts->Letter) == 0) continue;
    ComposeLetter(code, *parts, mode, false);
    forms[parts->Letter].emplace_back(code, *parts);
  }
  auto glyph = [this, mode](int code) -> const Glyph& { return glyphs_[code * 3 + static_cast<int>(mode)]; };
  for (const auto& [letter, codes] : forms) {
    const auto base = CodeOf(letter);
    bool alike = false;
    for (std::size_t i = 0; i < codes.size() && !alike; ++i) {
      alike = base && SameInk(glyph(codes[i].first), glyph(*base));
      for (std::size_t j = 0; j < i && !alike; ++j) alike = SameInk(glyph(codes[i].first), glyph(codes[j].first));
    }
    if (!alike) continue;
    for (const auto& [code, parts] : codes) ComposeLetter(code, parts, mode, true);
  }
}

// The outline's box on whole pixels, as FreeType fits the metrics of a hinted glyph (the
// synthesised slant does not update them).
void SetOutlineBox(Glyph& g, FT_GlyphSlot slot) {
  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  const FT_Pos left = box.xMin & ~63;
  const FT_Pos right = (box.xMax + 63) & ~63;
  g.BoxLeft = static_cast<int>(left >> 6);
  g.BoxWidth = static_cast<int>((right - left) >> 6);
}

// Three samples per pixel, spread by the five-tap filter, grouped red, green, blue.
void RenderLcd(Glyph& g, FT_GlyphSlot slot) {
  FT_Matrix triple{3 << 16, 0, 0, 1 << 16};
  FT_Outline_Transform(&slot->outline, &triple);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width == 0 || bm.rows == 0) return;
  static constexpr int kFilter[5] = {0x08, 0x4D, 0x56, 0x4D, 0x08};
  int subLeft = slot->bitmap_left - 2;
  int subWidth = static_cast<int>(bm.width) + 4;
  int pixLeft = static_cast<int>(std::floor(subLeft / 3.0));
  int pixRight = static_cast<int>(std::floor((subLeft + subWidth - 1) / 3.0));
  g.Left = pixLeft;
  g.Width = pixRight - pixLeft + 1;
  g.Top = slot->bitmap_top;
  g.Rows = static_cast<int>(bm.rows);
  g.Coverage.assign(static_cast<std::size_t>(g.Width) * g.Rows * 3, 0);
  for (int r = 0; r < g.Rows; ++r) {
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
    for (int s = subLeft; s < subLeft + subWidth; ++s) {
      int sum = 0;
      for (int k = -2; k <= 2; ++k) {
        int i = s + k - slot->bitmap_left;
        if (i >= 0 && i < static_cast<int>(bm.width)) sum += kFilter[k + 2] * src[i];
      }
      int v = std::min(255, (sum + 128) >> 8);
      std::size_t at = (static_cast<std::size_t>(r) * g.Width * 3) + static_cast<std::size_t>(s - pixLeft * 3);
      g.Coverage[at] = static_cast<std::uint8_t>(v);
    }
  }
  TrimInk(g, 3);
}

// One coverage byte per pixel, 0 or 255 in monochrome.
void RenderPixels(Glyph& g, FT_GlyphSlot slot, RenderMode mode) {
  if (FT_Render_Glyph(slot, mode == RenderMode::Mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  g.Left = slot->bitmap_left;
  g.Top = slot->bitmap_top;
  g.Width = static_cast<int>(bm.width);
  g.Rows = static_cast<int>(bm.rows);
  g.Coverage.assign(static_cast<std::size_t>(g.Width) * g.Rows, 0);
  for (int r = 0; r < g.Rows; ++r) {
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
    for (int c = 0; c < g.Width; ++c) {
      std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[c >> 3] >> (7 - (c & 7))) & 1 ? 255 : 0) : src[c];
      g.Coverage[static_cast<std::size_t>(r) * g.Width + c] = v;
    }
  }
  TrimInk(g, 1);
}

Glyph FreeTypeFont::RenderRaw(unsigned char code, RenderMode mode, FT_Int32 loadFlags) {
  const auto cp = CharsetToUnicode(font_.Charset, code);
  return RenderIndex(cp ? FT_Get_Char_Index(face_, *cp) : 0, mode, loadFlags);
}

Glyph FreeTypeFont::RenderCharacter(char32_t c, RenderMode mode, FT_Int32 loadFlags) {
  return RenderIndex(FT_Get_Char_Index(face_, c), mode, loadFlags);
}

Glyph FreeTypeFont::RenderIndex(FT_UInt index, RenderMode mode, FT_Int32 loadFlags) {
  Glyph g;
  g.Ready = true;
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | loadFlags) != 0) return g;
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return g;
  if (oblique_) FT_GlyphSlot_Oblique(slot);
  if (embolden_) FT_GlyphSlot_Embolden(slot);
  g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (slot->outline.n_points > 0) SetOutlineBox(g, slot);
  if (mode == RenderMode::Lcd) RenderLcd(g, slot);
  else RenderPixels(g, slot, mode);
  return g;
}

const Glyph& FreeTypeFont::Render(unsigned char code, RenderMode mode) {
  if (!prepared_[static_cast<std::size_t>(mode)]) PrepareMode(mode);
  Glyph& g = glyphs_[code * 3 + static_cast<int>(mode)];
  // Codes below 32 are no part of the font's characters; drawn as they come.
  if (!g.Ready) g = RenderRaw(code, mode, HintTarget());
  return g;
}

std::uint8_t Blend(std::uint8_t dst, std::uint8_t src, int a) {
  return static_cast<std::uint8_t>((dst * (255 - a) + src * a + 127) / 255);
}

void FreeTypeFont::DrawChar(Bitmap& surface, int x, int y, unsigned char code, ColorRef textColor,
                            bool opaqueBackground, ColorRef backColor) {
  const bool mono = surface.Format() == PixelFormat::pf1bit;
  if (!mono && surface.Format() != PixelFormat::pf32bit)
    throw EBitmapError("DrawChar: 1-bit or 32-bit bitmap expected");
  RenderMode mode = mono ? RenderMode::Mono : MeasureMode();
  const Glyph& g = Render(code, mode);
  const Rgb ink = RgbOf(textColor);
  const Rgb paper = RgbOf(backColor);
  auto put = [&](int px, int py, Rgb c) {
    if (px < 0 || py < 0 || px >= surface.Width() || py >= surface.Height()) return;
    surface.SetPixel(px, py, c);
  };
  if (opaqueBackground)
    for (int j = 0; j < font_.Height; ++j)
      for (int i = 0; i < g.Advance; ++i) put(x + i, y + j, paper);

  const int ox = x + g.Left;
  const int oy = y + ascent_ - g.Top;
  for (int r = 0; r < g.Rows; ++r) {
    int py = oy + r;
    if (py < 0 || py >= surface.Height()) continue;
    std::uint8_t* line = surface.ScanLine(py);
    for (int c = 0; c < g.Width; ++c) {
      int px = ox + c;
      if (px < 0 || px >= surface.Width()) continue;
      if (mono) {
        if (g.Coverage[static_cast<std::size_t>(r) * g.Width + c] >= 128) put(px, py, ink);
        continue;
      }
      std::uint8_t* p = line + static_cast<std::size_t>(px) * 4;  // blue, green, red
      if (mode == RenderMode::Lcd) {
        const std::uint8_t* cov = &g.Coverage[(static_cast<std::size_t>(r) * g.Width + c) * 3];
        p[2] = Blend(p[2], ink.Red, cov[0]);
        p[1] = Blend(p[1], ink.Green, cov[1]);
        p[0] = Blend(p[0], ink.Blue, cov[2]);
      } else {
        int a = g.Coverage[static_cast<std::size_t>(r) * g.Width + c];
        if (mode == RenderMode::Mono) a = a >= 128 ? 255 : 0;
        p[2] = Blend(p[2], ink.Red, a);
        p[1] = Blend(p[1], ink.Green, a);
        p[0] = Blend(p[0], ink.Blue, a);
      }
    }
  }
}

bool SameFamily(FcPattern* match, const std::string& wanted) {
  FcChar8* family = nullptr;
  for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &family) == FcResultMatch; ++k)
    if (FcStrCmpIgnoreCase(family, Fc(wanted)) == 0) return true;
  return false;
}

}  // namespace

std::unique_ptr<TextFont> CreateTextFont(const LogFont& font) {
  if (font.Height <= 0 || font.FaceName.empty()) return nullptr;
  const std::string family = ToUtf8(font.FaceName);
  const bool bold = font.Weight >= 600;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, Fc(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(font.Weight == 0 ? 400 : font.Weight));
  FcPatternAddInteger(pattern, FC_SLANT, font.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);

  std::string file;
  int faceIndex = 0;
  int matchedWeight = FC_WEIGHT_REGULAR;
  int matchedSlant = FC_SLANT_ROMAN;
  bool found = false;
  {
    std::lock_guard lock(FontMutex());
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
      FcChar8* path = nullptr;
      FcBool scalable = FcFalse;
      if (SameFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
          (FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable)) {
        file = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight);
        FcPatternGetInteger(match, FC_SLANT, 0, &matchedSlant);
        found = true;
      }
      FcPatternDestroy(match);
    }
  }
  FcPatternDestroy(pattern);
  if (!found) return nullptr;

  FT_Face face = nullptr;
  {
    std::lock_guard lock(FontMutex());
    if (FT_New_Face(Library(), file.c_str(), faceIndex, &face) != 0) return nullptr;
  }
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  const bool embolden = bold && matchedWeight < FC_WEIGHT_DEMIBOLD;
  const bool oblique = font.Italic && matchedSlant == FC_SLANT_ROMAN;
  return std::make_unique<FreeTypeFont>(font, face, embolden, oblique);
}

}  // namespace platform
