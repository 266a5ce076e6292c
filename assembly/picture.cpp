#include "assembly/picture.h"

#include "assembly/bitmaputils.h"
#include "assembly/colorreduce.h"
#include "assembly/downsample.h"
#include "assembly/pictureformats.h"
#include "assembly/textpaths.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/picturedecoder.h"
#include "platform/imaging/png.h"
#include "platform/system/codepage.h"
#include "platform/system/uilanguage.h"
#include "platform/system/wholefile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace assembly {
namespace {

using platform::Bitmap;
using platform::PixelFormat;

std::string NameOnly(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool IgnoredByName(const std::string& path, const std::string& words) {
  if (words.empty()) return false;
  // The words are code-page text, the name a UTF-8 host path; a letter the code page lacks
  // matches no word.
  const std::string name = platform::UpperCase(platform::FromUtf8(NameOnly(path), platform::AnsiCodePage(), '\x01'));
  std::string list = platform::UpperCase(words);
  std::replace(list.begin(), list.end(), ';', '\n');
  std::istringstream lines(list);
  for (std::string word; std::getline(lines, word);) {
    if (!word.empty() && word.back() == '\r') word.pop_back();
    if (!word.empty() && name.find(word) != std::string::npos) return true;
  }
  return false;
}

// The largest size allowed, width fitted first; never below one pixel.
void FitSize(int& w, int& h, int maxW, int maxH) {
  if (maxW != -1 && w > maxW) {
    h = static_cast<int>(static_cast<long long>(h) * maxW / w);
    w = maxW;
  }
  if (maxH != -1 && h > maxH) {
    w = static_cast<int>(static_cast<long long>(w) * maxH / h);
    h = maxH;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
}

// Shows why the picture at `path` cannot be converted (`why`, a composed named text) and does
// what its format's rule says: the picture is left out (false), or the build ends.
bool PictureFailed(const TPictureFormat& format, const std::string& path, const platform::TMessage& why,
                   BuildHost& host) {
  const platform::TNamedTexts& texts = host.Texts();
  const bool leftOut = format.OnFailure == DecodeFailure::SkipPicture;
  platform::TMessage text(why);
  text.Own(" ", platform::InterfaceCodePage()).Append(texts.Compose(leftOut ? "PictureLeftOut" : "PictureEndsBuild"));
  host.ShowComposedMessage(text, texts.TextByName(leftOut ? "WarningTitle" : "ErrorTitle"),
                           leftOut ? MessageIcon::Warning : MessageIcon::Error);
  if (!leftOut) throw EPictureEndsBuild("The picture \"" + PathText(path) + "\" ends the build");
  return false;
}

// What is wrong with a picture its decoder refused, in the user's words: damaged, or too large
// with its size.
platform::TMessage Refusal(const std::string& path, const platform::EImageError& error,
                           const platform::TNamedTexts& texts) {
  const auto* large = dynamic_cast<const platform::EPictureTooLarge*>(&error);
  if (large == nullptr) return texts.Compose("PictureIsDamaged", {platform::TMessage().Path(path)});
  const int cp = platform::InterfaceCodePage();
  return texts.Compose("PictureTooLarge",
                       {platform::TMessage().Path(path), platform::TMessage(std::to_string(large->Width()), cp),
                        platform::TMessage(std::to_string(large->Height()), cp)});
}

// Takes the decoder's rows: skips a picture below the smallest size, books the conversion's
// memory, and shrinks the rows as they come (or keeps them, when the picture is not shrunk).
class TConversionSink final : public platform::TPictureSink {
public:
  explicit TConversionSink(const TImageConversionParameters& params) : params_(params) {}

  bool Start(const platform::TPictureSize& size) override {
    if (params_.MinWidth > size.Width || params_.MinHeight > size.Height) return false;
    int w = size.Width, h = size.Height;
    FitSize(w, h, params_.MaxWidth, params_.MaxHeight);
    const bool scaled = w != size.Width || h != size.Height;
    // While decoding: the decoder's own memory, the picture at its converted size (3 bytes a
    // pixel) and, while shrinking, two rows of cells. Then the picture and its reduced copies
    // with the PNG: 5 bytes a pixel at most.
    const std::uint64_t pixels = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
    const std::uint64_t cells = scaled ? TRowDownsampler::kBytesPerColumn * static_cast<std::uint64_t>(w) : 0;
    platform::BookPictureMemory(std::max(size.DecoderBytes + 3 * pixels + cells, 5 * pixels),
                                static_cast<std::uint64_t>(size.Width), static_cast<std::uint64_t>(size.Height));
    picture_ = Bitmap(w, h, PixelFormat::pf24bit);
    rows_.emplace(picture_);
    if (scaled) shrink_.emplace(size.Width, size.Height, w, h, *rows_);
    return true;
  }

  void Row(int y, const std::uint8_t* bgr) override {
    if (shrink_) shrink_->AddRow(y, bgr);
    else std::memcpy(picture_.ScanLine(y), bgr, static_cast<std::size_t>(picture_.Width()) * 3);
  }

  // The picture at its converted size, once every row is in.
  Bitmap Take() {
    if (shrink_) shrink_->Finish();
    shrink_.reset();
    rows_.reset();
    return std::move(picture_);
  }

private:
  const TImageConversionParameters& params_;
  Bitmap picture_;
  std::optional<TBitmapRows> rows_;  // into picture_
  std::optional<TRowDownsampler> shrink_;
};

// Decodes the picture row by row into `sink`. A picture that cannot be decoded, or is too
// large, does what its format's rule says (PictureFailed).
bool DecodePicture(const TPictureFormat& format, const std::string& path, const std::string& data,
                   TConversionSink& sink, BuildHost& host) {
  try {
    return format.Decoder.Read(data, sink);
  } catch (const platform::EImageError& e) {
    return PictureFailed(format, path, Refusal(path, e, host.Texts()), host);
  }
}

bool ConvertPicture(const TPictureFormat& format, const std::string& path, const std::string& data, std::string& stream,
                    const TImageConversionParameters& params, BuildHost& host) {
  TConversionSink sink(params);
  if (!DecodePicture(format, path, data, sink, host)) return false;
  Bitmap picture = sink.Take();
  const bool dither = params.Dithering == 1;
  Bitmap reduced;
  switch (params.Colors) {
    case 1: reduced = ReducePictureColors(picture, 4, dither ? 2 : 0); break;
    case 2: reduced = ReducePictureColors(picture, 7, dither ? 1 : 0, 4); break;
    case 3: reduced = ReducePictureColors(picture, 7, dither ? 1 : 0, 6); break;
    case 4: reduced = ReducePictureColors(picture, 7, dither ? 1 : 0, 8); break;
    default: return false;
  }
  picture = Bitmap();

  if (params.Colors == 1) reduced = reduced.Converted(PixelFormat::pf1bit, reduced.GetPalette());
  else if (params.Colors == 2) ConvertTo16Colors(reduced);

  if (params.IgnoreEmpty && IsMostlyOneColor(reduced)) return false;

  stream = platform::EncodePalettePng(reduced);
  return true;
}

}  // namespace

void CheckLargestPictureSize(const TImageConversionParameters& params) {
  const auto refused = [](int32_t limit) { return limit != -1 && limit < 1; };
  if (refused(params.MaxWidth) || refused(params.MaxHeight))
    throw std::invalid_argument("Largest picture size out of range: " + std::to_string(params.MaxWidth) + " x " +
                                std::to_string(params.MaxHeight) + " (at least 1, or -1 for no limit).");
}

bool ConvertImage(const std::string& path, std::string& stream, const TImageConversionParameters& params,
                  BuildHost& host) {
  if (params.Colors == 0) return false;
  if (IgnoredByName(path, params.IgnoreNames)) return false;
  const TPictureFormat* format = PictureFormatOf(path);
  if (format == nullptr) return ConvertImageData(path, std::string(), stream, params, host);
  std::string data;
  try {
    data = platform::ReadWholeFile(path);
  } catch (const platform::EFileError& e) {
    const platform::TMessage why =
        host.Texts().Compose("PictureCannotBeRead", {platform::TMessage().Path(path), e.ReasonText});
    return PictureFailed(*format, path, why, host);
  }
  return ConvertImageData(path, data, stream, params, host);
}

bool ConvertImageData(const std::string& path, const std::string& data, std::string& stream,
                      const TImageConversionParameters& params, BuildHost& host) {
  if (params.Colors == 0) return false;
  if (IgnoredByName(path, params.IgnoreNames)) return false;
  const TPictureFormat* format = PictureFormatOf(path);
  if (format == nullptr) {
    host.ShowNamedMessage("UnsupportedImageFormat", {platform::TMessage().Path(path)}, "ErrorTitle", MessageIcon::None);
    return false;
  }
  CheckLargestPictureSize(params);
  // The picture's share of the memory of the pictures converted at once.
  const platform::TPictureMemory memory;
  try {
    return ConvertPicture(*format, path, data, stream, params, host);
  } catch (const std::bad_alloc&) {
    throw platform::EMessageError(host.Texts().Compose("PictureOutOfMemory", {platform::TMessage().Path(path)}));
  }
}

}  // namespace assembly
