// Sets words in fonts of the sample archive and of the font creator, each line above the same
// words as FreeType itself draws the face at that size, enlarged, to look at accents.
//   render_words <output folder> [archive]
// Writes <name>.png for every sample; the archive defaults to quirewright.dat beside the program.
#include "assembly/buildinput.h"
#include "assembly/fontfile.h"
#include "assembly/zipfile.h"
#include "fontcreator/colorquantizer.h"
#include "fontcreator/fontbuilder.h"
#include "platform/imaging/picturedecoder.h"
#include "platform/imaging/png.h"
#include "platform/imaging/textrender.h"
#include "platform/system/codepage.h"
#include "platform/system/exedir.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::Rgb;

constexpr int kZoom = 12;
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One font to look at: a font of the archive, or settings of the font creator, and the face
// file FreeType draws the same words from.
struct Sample {
  const char* Name;
  const char* ArchiveEntry;  // or nullptr
  const char* Face;          // family for the font creator
  const char* File;
  int Size;
  int Charset;
  fontcreator::FontKind Kind;
};

const Sample kSamples[] = {
    {"archive_6x3we", "fonts/EnglishWE/6x3we.fnt", nullptr, kDejaVuSans, 6, platform::ANSI_CHARSET,
     fontcreator::FontKind::BlackWhite},
    {"archive_7x5ce", "fonts/EnglishCE/7x5ce.fnt", nullptr, kDejaVuSans, 7, platform::EASTEUROPE_CHARSET,
     fontcreator::FontKind::BlackWhite},
    {"archive_8x5we", "fonts/EnglishWE/8x5we.fnt", nullptr, kDejaVuSans, 8, platform::ANSI_CHARSET,
     fontcreator::FontKind::BlackWhite},
    {"liberation_serif_10", nullptr, "Liberation Serif",
     "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf", 10, platform::EASTEUROPE_CHARSET,
     fontcreator::FontKind::BlackWhite},
    {"liberation_sans_12_cleartype_ce", nullptr, "Liberation Sans",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 12, platform::EASTEUROPE_CHARSET,
     fontcreator::FontKind::ClearType},
    {"dejavu_sans_8_ce", nullptr, "DejaVu Sans", kDejaVuSans, 8, platform::EASTEUROPE_CHARSET,
     fontcreator::FontKind::BlackWhite},
    {"noto_sans_mono_8", nullptr, "Noto Sans Mono", "/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf", 8,
     platform::EASTEUROPE_CHARSET, fontcreator::FontKind::BlackWhite},
};

const char* const kWords[] = {"odque", "ÉCOLE ÂGE Ärger", "ŘEŠENÍ", "Łódź żółw źle", "šśž ňń"};

// A line of text: black ink on white, H rows.
using Line = std::vector<std::vector<Rgb>>;

void Put(Line& line, int x, int y, Rgb c) {
  if (y < 0 || y >= static_cast<int>(line.size()) || x < 0) return;
  if (x >= static_cast<int>(line[static_cast<std::size_t>(y)].size()))
    line[static_cast<std::size_t>(y)].resize(static_cast<std::size_t>(x) + 1, Rgb{255, 255, 255});
  line[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
}

// The word in a font file's first sheet, glyph by glyph as the layout places them.
Line FromFontFile(const assembly::FontFile& font, const std::string& word) {
  const Bitmap sheet = platform::TPngDecoder().Decode(font.Sheet);
  const fontcreator::SheetLayout layout = fontcreator::LayoutSheet(font.Height, font.Widths);
  Line line(font.Height);
  int pen = 0;
  for (unsigned char code : word) {
    if (code < 32) continue;
    const std::size_t i = code - 32u;
    for (int y = 0; y < font.Height; ++y)
      for (int x = 0; x < font.Widths[i]; ++x) Put(line, pen + x, y, sheet.GetPixel(layout.X[i] + x, layout.Y[i] + y));
    pen += font.Widths[i];
  }
  return line;
}

// The word as the font creator draws it.
Line FromFontCreator(const Sample& s, const std::string& word) {
  fontcreator::FontSettings settings;
  settings.FontType = s.Kind;
  settings.FaceName = s.Face;
  settings.Size = s.Size;
  settings.Charset = s.Charset;
  auto image = fontcreator::TCharImage::CreateCharImage(settings);
  Line line(image->GetHeight());
  int pen = 0;
  for (unsigned char code : word) {
    image->SelectChar(code);
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetCharWidth(); ++x) {
        const platform::ColorRef c = image->Pixel(x, y);
        Put(line, pen + x, y, platform::RgbOf(c));
      }
    pen += image->GetCharWidth();
  }
  return line;
}

std::u32string Utf32(const std::string& utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    text.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return text;
}

// The word as FreeType hints and draws the face at the size the cell metrics give, on the
// baseline those metrics give.
Line FromFreeType(const Sample& s, const std::string& utf8, int height) {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&lib);
  FT_Library_SetLcdFilter(lib, FT_LCD_FILTER_DEFAULT);
  Line line(height);
  if (FT_New_Face(lib, s.File, 0, &face) == 0) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double sum = os2->usWinAscent + os2->usWinDescent;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(height * face->units_per_EM / sum)));
    const int ascent = static_cast<int>(std::lround(height * os2->usWinAscent / sum));
    const bool lcd = s.Kind == fontcreator::FontKind::ClearType;
    const std::u32string text = Utf32(utf8);
    int pen = 0;
    for (char32_t c : text) {
      FT_Load_Char(face, c, FT_LOAD_NO_BITMAP | (lcd ? FT_LOAD_TARGET_LCD : FT_LOAD_TARGET_MONO));
      FT_Render_Glyph(face->glyph, lcd ? FT_RENDER_MODE_LCD : FT_RENDER_MODE_MONO);
      const FT_Bitmap& bm = face->glyph->bitmap;
      const int width = static_cast<int>(bm.width) / (lcd ? 3 : 1);
      for (int y = 0; y < static_cast<int>(bm.rows); ++y)
        for (int x = 0; x < width; ++x) {
          const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
          const int px = pen + std::max(0, face->glyph->bitmap_left) + x, py = ascent - face->glyph->bitmap_top + y;
          if (lcd)
            Put(line, px, py,
                Rgb{static_cast<std::uint8_t>(255 - row[x * 3]), static_cast<std::uint8_t>(255 - row[x * 3 + 1]),
                    static_cast<std::uint8_t>(255 - row[x * 3 + 2])});
          else if ((row[x >> 3] >> (7 - (x & 7))) & 1) Put(line, px, py, Rgb{0, 0, 0});
        }
      pen += static_cast<int>((face->glyph->advance.x + 32) >> 6);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return line;
}

// The lines one above the other with a blank row between pairs, each pixel a square of
// kZoom, the cell's rows framed in light grey.
Bitmap Zoomed(const std::vector<Line>& lines) {
  int width = 1, height = 1;
  for (const Line& l : lines) {
    for (const auto& row : l) width = std::max(width, static_cast<int>(row.size()));
    height += static_cast<int>(l.size()) + 1;
  }
  Bitmap out((width + 2) * kZoom, height * kZoom, platform::PixelFormat::pf24bit);
  out.Fill(Rgb{230, 230, 230});
  int top = 1;
  for (const Line& l : lines) {
    for (int y = 0; y < static_cast<int>(l.size()); ++y)
      for (int x = 0; x < width; ++x) {
        const auto& row = l[static_cast<std::size_t>(y)];
        const Rgb c = x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : Rgb{255, 255, 255};
        for (int j = 0; j < kZoom; ++j)
          for (int i = 0; i < kZoom; ++i) out.SetPixel((x + 1) * kZoom + i, (top + y) * kZoom + j, c);
      }
    top += static_cast<int>(l.size()) + 1;
  }
  return out;
}

bool Save(const fs::path& file, Bitmap bitmap) {
  fontcreator::ReduceToPalette(bitmap, platform::PixelFormat::pf8bit, 256);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string png = platform::EncodePalettePng(bitmap);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

// Every word the sample's code page spells, in the font and then as FreeType draws it.
std::vector<Line> LinesOf(const Sample& s, const assembly::TZipFile& archive) {
  const int cp = platform::CharsetCodePage(s.Charset);
  std::vector<Line> lines;
  for (const char* word : kWords) {
    const std::string bytes = platform::FromUtf8(word, cp, '\0');
    if (bytes.find('\0') != std::string::npos) continue;
    if (s.ArchiveEntry) {
      const auto font = assembly::ReadFontFile(assembly::ReadArchiveEntry(archive, s.ArchiveEntry));
      if (!font) continue;
      lines.push_back(FromFontFile(*font, bytes));
    } else {
      lines.push_back(FromFontCreator(s, bytes));
    }
    lines.push_back(FromFreeType(s, word, static_cast<int>(lines.back().size())));
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: render_words <output folder> [archive]\n");
    return 2;
  }
  const fs::path out = argv[1];
  const std::string archivePath =
      argc == 3 ? argv[2] : (fs::path(platform::ExecutableDir()) / "quirewright.dat").string();
  assembly::TZipFile archive;
  try {
    archive.LoadFromFile(archivePath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_words: cannot read %s: %s\n", archivePath.c_str(), e.what());
    return 1;
  }
  if (!platform::UsePrivateFontDirs({"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation",
                                     "/usr/share/fonts/truetype/noto"})) {
    std::fprintf(stderr, "render_words: cannot use the installed fonts\n");
    return 1;
  }
  fs::create_directories(out);
  for (const Sample& s : kSamples)
    if (!Save(out / (std::string(s.Name) + ".png"), Zoomed(LinesOf(s, archive)))) {
      std::fprintf(stderr, "render_words: cannot write into %s\n", out.c_str());
      return 1;
    }
  return 0;
}
