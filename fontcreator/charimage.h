// Glyph images: one character of an installed font at a time, rendered off-screen, answering
// pixel by pixel the final colour of that character in the font being made. Four kinds serve
// the three font types: black-and-white, colour (supersampled, or through the system's own
// smoothing) and ClearType.
#pragma once

#include "platform/imaging/bitmap.h"
#include "platform/imaging/textrender.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fontcreator {

using platform::ColorRef;

// Makes the logical fonts of glyph images (the platform's text layer unless replaced).
using FontFactory = std::function<std::unique_ptr<platform::TextFont>(const platform::LogFont&)>;

unsigned DivCeil(unsigned a, unsigned b);
// Exchanges bytes 0 and 2 and clears byte 3 (0x00RRGGBB <-> platform colour).
std::uint32_t SwapRedBlue(std::uint32_t c);
ColorRef MakeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// The version test for the colour kind: the system's own smoothing is always there.
bool IsWindowsXP();
// Tests: answer IsWindowsXP with `value` (nullopt: the real answer).
void SetIsWindowsXPForTesting(std::optional<bool> value);

// The font types, numbered as the font file stores them.
enum class FontKind : std::uint8_t { BlackWhite = 0, Color = 1, ClearType = 2 };

// The settings of a font, as the window shows them; colours 0x00RRGGBB.
struct FontSettings {
  FontKind FontType = FontKind::BlackWhite;
  std::string FaceName{};  // "{}" lets designated initializers leave it out
  int Charset = platform::DEFAULT_CHARSET;
  bool Antialiased = false;
  bool UpperCase = false;
  bool Italic = false;
  bool Bold = false;
  float Brightness = 0.5f;  // track bar position / 10
  float Contrast = 0.5f;
  std::uint32_t BackgroundColor = 0xFFFFFF;
  std::uint32_t TextColor = 0x000000;
  int Size = 8;
};

// Which of the font file's two sheets a glyph image draws: the glyphs as set, or their
// negative (ink and paper exchanged).
enum class Sheet : std::uint8_t { Normal, Negative };

class TCharImage {
public:
  // The factory. Black-and-white, colour (TCharImage_ColorXP when IsWindowsXP, else
  // TCharImage_Color) or ClearType, as the settings' FontType says. Another kind, or a font
  // that cannot be made, raises std::logic_error "Assertion failure (T_CharImage)".
  static std::unique_ptr<TCharImage> CreateCharImage(const FontSettings& settings, Sheet sheet = Sheet::Normal,
                                                     const FontFactory& factory = {});
  virtual ~TCharImage() = default;
  TCharImage(const TCharImage&) = delete;
  TCharImage& operator=(const TCharImage&) = delete;

  // Makes the code current: its width, then its rendering.
  void SelectChar(unsigned char code);
  int GetHeight() const { return height_; }
  int GetCharWidth() const { return charWidth_; }
  unsigned char GetCharText() const { return charText_; }

  virtual int Scale() const = 0;
  virtual int FontQuality() const = 0;
  virtual platform::PixelFormat PixelFormat() const = 0;
  // Final colour of glyph pixel (x, y) of the current character, platform order.
  virtual ColorRef Pixel(int x, int y) const = 0;
  // Background of sheets, 0x00RRGGBB.
  virtual std::uint32_t BackColor() const = 0;

  // The rendering surface (tests and tools look at it).
  const platform::Bitmap& Surface() const { return dib_; }

protected:
  TCharImage() = default;
  virtual void Init() = 0;
  virtual void RenderChar() = 0;
  // Construction common to all kinds, once the kind has stored its own fields.
  void Construct(const FontSettings& settings, bool negative, const FontFactory& factory);
  void CreateCharFont(const FontSettings& settings, const FontFactory& factory);
  void MeasureHeight();

  bool upperCase_ = false;
  bool negative_ = false;
  int charset_ = platform::DEFAULT_CHARSET;
  std::unique_ptr<platform::TextFont> font_;
  int height_ = 0;
  unsigned char charCode_ = 0;
  unsigned char charText_ = 0;
  int charWidth_ = 0;
  // Where the character is drawn: right of 0 by its negative left bearing, so that all its
  // ink lands inside its width.
  int drawX_ = 0;
  platform::Bitmap dib_;
};

class TCharImage_BW : public TCharImage {
public:
  int Scale() const override { return 1; }
  int FontQuality() const override { return platform::ANTIALIASED_QUALITY; }
  platform::PixelFormat PixelFormat() const override { return platform::PixelFormat::pf1bit; }
  ColorRef Pixel(int x, int y) const override;
  std::uint32_t BackColor() const override { return negative_ ? 0 : 0xFFFFFF; }

protected:
  void Init() override;
  void RenderChar() override;
  friend class TCharImage;
};

// Base of the colour kinds: ink and paper, contrast and brightness.
class TCharImage_ColorBase : public TCharImage {
public:
  platform::PixelFormat PixelFormat() const override { return platform::PixelFormat::pf24bit; }
  std::uint32_t BackColor() const override { return paper_; }
  // The final colour of a coverage 0..1.
  ColorRef ColorOf(float a) const;

protected:
  void StoreColors(float brightness, float contrast, bool negative, std::uint32_t backgroundColor,
                   std::uint32_t textColor);
  float contrast_ = 0.5f;
  float brightness_ = 0.5f;
  std::uint32_t ink_ = 0;    // 0x00RRGGBB
  std::uint32_t paper_ = 0;  // 0x00RRGGBB
};

class TCharImage_Color : public TCharImage_ColorBase {
public:
  int Scale() const override { return antialiased_ ? 4 : 1; }
  int FontQuality() const override { return platform::ANTIALIASED_QUALITY; }
  ColorRef Pixel(int x, int y) const override;

protected:
  void Init() override;
  void RenderChar() override;
  bool antialiased_ = false;
  friend class TCharImage;
};

class TCharImage_ColorXP : public TCharImage_ColorBase {
public:
  int Scale() const override { return 1; }
  int FontQuality() const override {
    return antialiased_ ? platform::CLEARTYPE_QUALITY : platform::ANTIALIASED_QUALITY;
  }
  ColorRef Pixel(int x, int y) const override;

protected:
  void Init() override;
  void RenderChar() override;
  bool antialiased_ = false;
  friend class TCharImage;
};

class TCharImage_ClearType : public TCharImage_ColorBase {
public:
  int Scale() const override { return 1; }
  int FontQuality() const override { return platform::CLEARTYPE_QUALITY; }
  ColorRef Pixel(int x, int y) const override;

protected:
  void Init() override;
  void RenderChar() override;
  friend class TCharImage;
};

}  // namespace fontcreator
