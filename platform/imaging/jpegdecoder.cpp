#include "platform/imaging/picturedecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace platform {
namespace {

struct JpegError {
  jpeg_error_mgr Mgr;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->Message);
  std::longjmp(err->Jump, 1);
}

// Warnings pass, except running out of data: a truncated file counts as broken.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JpegErrorExit(cinfo);
}

// One row of CMYK samples (inverted inks when `inverted`) as blue, green, red.
void CmykToBgr(const std::uint8_t* s, std::uint8_t* p, int w, bool inverted) {
  for (int x = 0; x < w; ++x, s += 4, p += 3) {
    unsigned c = s[0], m = s[1], yy = s[2], k = s[3];
    if (!inverted) {
      c = 255 - c;
      m = 255 - m;
      yy = 255 - yy;
      k = 255 - k;
    }
    p[2] = static_cast<std::uint8_t>((c * k + 127) / 255);
    p[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
    p[0] = static_cast<std::uint8_t>((yy * k + 127) / 255);
  }
}

// Bytes of the entropy-coded data from `at` to the next marker other than a restart; `at`
// is left at that marker.
std::size_t EntropyBytes(const std::string& d, std::size_t& at) {
  const std::size_t start = at;
  while (at + 1 < d.size()) {
    const auto next = static_cast<std::uint8_t>(d[at + 1]);
    if (static_cast<std::uint8_t>(d[at]) == 0xFF && next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) break;
    ++at;
  }
  return at - start;
}

// Whether every component of a progressive picture has a first DC scan holding at least one
// bit for each of its blocks. Scans of AC codes alone would leave every pixel to be made up.
bool DcScansCoverBlocks(const std::string& d, const jpeg_decompress_struct& cinfo) {
  std::vector<bool> covered(static_cast<std::size_t>(cinfo.num_components), false);
  std::size_t at = 2;
  while (at + 4 <= d.size()) {
    const auto marker = static_cast<std::uint8_t>(d[at + 1]);
    if (static_cast<std::uint8_t>(d[at]) != 0xFF || marker == 0xFF || marker == 0x01 ||
        (marker >= 0xD0 && marker <= 0xD8)) {
      ++at;
      continue;
    }
    if (marker == 0xD9) break;
    const std::size_t length =
        static_cast<std::size_t>(static_cast<std::uint8_t>(d[at + 2])) << 8 | static_cast<std::uint8_t>(d[at + 3]);
    const std::size_t head = at + 4;
    at += 2 + length;
    if (marker != 0xDA) continue;
    const std::size_t count = head < d.size() ? static_cast<std::uint8_t>(d[head]) : 0;
    if (length < 6 + 2 * count || at > d.size()) break;
    const std::size_t bytes = EntropyBytes(d, at);
    if (d[head + 1 + 2 * count] != 0 || (static_cast<std::uint8_t>(d[head + 3 + 2 * count]) >> 4) != 0) continue;
    std::uint64_t blocks = 0;
    std::vector<std::size_t> scanned;
    for (std::size_t i = 0; i < count; ++i)
      for (int c = 0; c < cinfo.num_components; ++c)
        if (cinfo.comp_info[c].component_id == static_cast<std::uint8_t>(d[head + 1 + 2 * i])) {
          blocks += std::uint64_t{cinfo.comp_info[c].width_in_blocks} * cinfo.comp_info[c].height_in_blocks;
          scanned.push_back(static_cast<std::size_t>(c));
        }
    if (std::uint64_t{bytes} * 8 >= blocks)
      for (std::size_t c : scanned) covered[c] = true;
  }
  return std::all_of(covered.begin(), covered.end(), [](bool b) { return b; });
}

// The picture's size and what the decoder holds for it: the coefficients of every block when
// the file has several scans. Raises the picture's refusal.
TPictureSize JpegSize(const std::string& data, j_decompress_ptr cinfo) {
  CheckPictureSize(cinfo->image_width, cinfo->image_height, data.size(), kJpegPixelsPerFileByte);
  if (cinfo->progressive_mode && !DcScansCoverBlocks(data, *cinfo))
    throw EImageError("Progressive JPEG picture without the data of its pixels");
  TPictureSize size;
  size.Width = static_cast<int>(cinfo->image_width);
  size.Height = static_cast<int>(cinfo->image_height);
  size.DecoderBytes = std::uint64_t{cinfo->image_width} * kRowBufferBytesPerColumn;
  if (jpeg_has_multiple_scans(cinfo))
    for (int c = 0; c < cinfo->num_components; ++c)
      size.DecoderBytes += std::uint64_t{cinfo->comp_info[c].width_in_blocks} * cinfo->comp_info[c].height_in_blocks *
                           DCTSIZE2 * sizeof(JCOEF);
  return size;
}

// Each libjpeg call of its own, so that libjpeg's error jumps back only over plain data; false
// when libjpeg reported an error.
bool CreateDecompress(j_decompress_ptr cinfo, JpegError* err) {
  if (setjmp(err->Jump)) return false;
  jpeg_create_decompress(cinfo);
  return true;
}

bool ReadHeader(j_decompress_ptr cinfo, JpegError* err, const std::string* data) {
  if (setjmp(err->Jump)) return false;
  jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data->data()), static_cast<unsigned long>(data->size()));
  jpeg_read_header(cinfo, TRUE);
  return true;
}

bool StartDecompress(j_decompress_ptr cinfo, JpegError* err) {
  if (setjmp(err->Jump)) return false;
  jpeg_start_decompress(cinfo);
  return true;
}

bool ReadScanline(j_decompress_ptr cinfo, JpegError* err, JSAMPROW row) {
  if (setjmp(err->Jump)) return false;
  jpeg_read_scanlines(cinfo, &row, 1);
  return true;
}

bool FinishDecompress(j_decompress_ptr cinfo, JpegError* err) {
  if (setjmp(err->Jump)) return false;
  jpeg_finish_decompress(cinfo);
  return true;
}

// A decompressor, destroyed on every way out.
class JpegDecompressor {
public:
  JpegDecompressor() {
    cinfo_.err = jpeg_std_error(&err_.Mgr);
    err_.Mgr.error_exit = JpegErrorExit;
    err_.Mgr.emit_message = JpegMessage;
    err_.Message[0] = 0;
    Check(CreateDecompress(&cinfo_, &err_));
    cinfo_.mem->max_memory_to_use = static_cast<long>(kPictureMemoryBudget);
  }
  ~JpegDecompressor() { jpeg_destroy_decompress(&cinfo_); }
  JpegDecompressor(const JpegDecompressor&) = delete;
  JpegDecompressor& operator=(const JpegDecompressor&) = delete;

  j_decompress_ptr Info() { return &cinfo_; }
  JpegError* Error() { return &err_; }
  // Raises libjpeg's error when a call failed.
  void Check(bool ok) const {
    if (!ok) throw EImageError(std::string("Broken JPEG picture: ") + err_.Message);
  }

private:
  jpeg_decompress_struct cinfo_{};
  JpegError err_{};
};

}  // namespace

bool TJpegDecoder::Read(const std::string& data, TPictureSink& sink) const {
  JpegDecompressor jpeg;
  j_decompress_ptr cinfo = jpeg.Info();
  jpeg.Check(ReadHeader(cinfo, jpeg.Error(), &data));
  if (!sink.Start(JpegSize(data, cinfo))) return false;
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg.Check(StartDecompress(cinfo, jpeg.Error()));
  const auto w = static_cast<std::size_t>(cinfo->output_width);
  std::vector<std::uint8_t> bgr(w * 3), inks(cmyk ? w * 4 : 0);
  // Adobe's CMYK files store the inks inverted.
  const bool inverted = cinfo->saw_Adobe_marker;
  for (int y = 0; cinfo->output_scanline < cinfo->output_height; ++y) {
    jpeg.Check(ReadScanline(cinfo, jpeg.Error(), cmyk ? inks.data() : bgr.data()));
    if (cmyk) CmykToBgr(inks.data(), bgr.data(), static_cast<int>(w), inverted);
    sink.Row(y, bgr.data());
  }
  jpeg.Check(FinishDecompress(cinfo, jpeg.Error()));
  return true;
}

}  // namespace platform
