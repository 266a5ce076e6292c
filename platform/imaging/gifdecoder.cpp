#include "platform/imaging/picturedecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

namespace platform {
namespace {

struct GifSource {
  const std::string* Data;
  std::size_t Pos;
};

int ReadGif(GifFileType* gif, GifByteType* out, int n) {
  auto* src = static_cast<GifSource*>(gif->UserData);
  const std::size_t left = src->Data->size() - src->Pos;
  const std::size_t take = std::min(left, static_cast<std::size_t>(n < 0 ? 0 : n));
  std::memcpy(out, src->Data->data() + src->Pos, take);
  src->Pos += take;
  return static_cast<int>(take);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

void BrokenGif() { throw EImageError("Broken GIF picture"); }

// One row of colour indices as blue, green, red; the transparent index keeps the white.
void PutGifRow(const GifPixelType* line, int count, const ColorMapObject& map, int transparent, std::uint8_t* p) {
  for (int x = 0; x < count; ++x, p += 3) {
    const int index = line[x];
    if (index == transparent) continue;
    if (index >= map.ColorCount) {
      p[0] = p[1] = p[2] = 0;
      continue;
    }
    const GifColorType& c = map.Colors[index];
    p[0] = c.Blue;
    p[1] = c.Green;
    p[2] = c.Red;
  }
}

// The white screen with the image at its offset, handed on row by row.
class GifScreen {
public:
  GifScreen(const GifImageDesc& desc, const ColorMapObject& map, int transparent, int width, int height)
      : map_(map),
        transparent_(transparent),
        top_(std::max(desc.Top, 0)),
        left_(std::max(desc.Left, 0)),
        visible_(std::clamp(width - left_, 0, std::max(desc.Width, 0))),
        height_(height),
        row_(static_cast<std::size_t>(width) * 3) {}

  // The image's line `line` (0 = its top); the white rows above the image go first.
  void ImageRow(int line, const GifPixelType* indices, TPictureSink& sink) {
    const std::int64_t y = std::int64_t{top_} + line;
    if (y >= height_) return;
    WhiteRowsUpTo(static_cast<int>(y), sink);
    std::fill(row_.begin(), row_.end(), std::uint8_t{255});
    if (visible_ > 0) PutGifRow(indices, visible_, map_, transparent_, row_.data() + std::size_t{3} * left_);
    sink.Row(next_++, row_.data());
  }
  // The white rows below the image.
  void Finish(TPictureSink& sink) { WhiteRowsUpTo(height_, sink); }

private:
  void WhiteRowsUpTo(int y, TPictureSink& sink) {
    if (next_ >= y) return;
    std::fill(row_.begin(), row_.end(), std::uint8_t{255});
    while (next_ < y) sink.Row(next_++, row_.data());
  }

  const ColorMapObject& map_;
  const int transparent_, top_, left_, visible_, height_;
  std::vector<std::uint8_t> row_;
  int next_ = 0;  // the next screen row to hand on
};

// Interlaced images come in four passes of rows: kept as colour indices until the last one.
void ReadInterlaced(GifFileType* gif, int fw, int fh, GifScreen& screen, TPictureSink& sink) {
  static const int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
  std::vector<GifPixelType> lines(static_cast<std::size_t>(fw) * static_cast<std::size_t>(fh));
  for (int pass = 0; pass < 4; ++pass)
    for (int row = kStart[pass]; row < fh; row += kStep[pass])
      if (DGifGetLine(gif, lines.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(fw), fw) ==
          GIF_ERROR)
        BrokenGif();
  for (int row = 0; row < fh; ++row)
    screen.ImageRow(row, lines.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(fw), sink);
}

// The first image on its screen. The white rows above the image are handed on only after its
// first line has been read, so a file cut short fails before a large screen costs anything.
bool ReadGifImage(GifFileType* gif, int transparent, std::size_t fileSize, TPictureSink& sink) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) BrokenGif();
  const GifImageDesc& desc = gif->Image;
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
  if (!map || map->ColorCount <= 0) throw EImageError("GIF picture without colours");
  const int fw = std::max(desc.Width, 0), fh = std::max(desc.Height, 0);
  const int left = std::max(desc.Left, 0), top = std::max(desc.Top, 0);
  CheckPictureSize(static_cast<std::uint64_t>(fw), static_cast<std::uint64_t>(fh), fileSize, kGifPixelsPerFileByte);
  const std::uint64_t sw = gif->SWidth > 0 ? static_cast<std::uint64_t>(gif->SWidth) : std::uint64_t{0} + left + fw;
  const std::uint64_t sh = gif->SHeight > 0 ? static_cast<std::uint64_t>(gif->SHeight) : std::uint64_t{0} + top + fh;
  if (sw * sh > kMaxPicturePixels) throw EPictureTooLarge(sw, sh);
  TPictureSize size;
  size.Width = static_cast<int>(sw);
  size.Height = static_cast<int>(sh);
  const std::uint64_t indices = static_cast<std::uint64_t>(fw) * static_cast<std::uint64_t>(fh);
  size.DecoderBytes = sw * kRowBufferBytesPerColumn + (desc.Interlace ? indices : 0);
  if (!sink.Start(size)) return false;
  GifScreen screen(desc, *map, transparent, size.Width, size.Height);
  if (desc.Interlace) {
    ReadInterlaced(gif, fw, fh, screen, sink);
  } else {
    std::vector<GifPixelType> line(static_cast<std::size_t>(fw));
    for (int row = 0; row < fh; ++row) {
      if (DGifGetLine(gif, line.data(), fw) == GIF_ERROR) BrokenGif();
      screen.ImageRow(row, line.data(), sink);
    }
  }
  screen.Finish(sink);
  return true;
}

}  // namespace

bool TGifDecoder::Read(const std::string& data, TPictureSink& sink) const {
  GifSource src{&data, 0};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&src, ReadGif, &error));
  if (!gif) throw EImageError("Not a GIF picture");
  int transparent = -1;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) BrokenGif();
    if (type == TERMINATE_RECORD_TYPE) throw EImageError("GIF picture without an image");
    if (type == IMAGE_DESC_RECORD_TYPE) return ReadGifImage(gif.get(), transparent, data.size(), sink);
    if (type != EXTENSION_RECORD_TYPE) continue;
    int code = 0;
    GifByteType* ext = nullptr;
    if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR) BrokenGif();
    if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) transparent = (ext[1] & 1) ? ext[4] : -1;
    while (ext) {
      if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR) BrokenGif();
    }
  }
}

}  // namespace platform
