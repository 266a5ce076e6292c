// Feeds arbitrary bytes through the picture converter as a file of every format of the
// registry (assembly/pictureformats): its decoder, the downscaler, the colour reduction and the
// PNG encoder.
#include "assembly/picture.h"
#include "assembly/pictureformats.h"
#include "localisation/langmanager.h"
#include "platform/imaging/picturedecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class QuietHost : public assembly::BuildHost {
public:
  const platform::TNamedTexts& Texts() const override { return localisation::ProgramTexts(); }
  void ShowMessage(const std::string&, const std::string&, assembly::MessageIcon) override {}
  void RequestTerminate() override {}
};

// Converts the bytes as a file of the format; what was written must decode again.
void ConvertAs(const assembly::TPictureFormat& format, const std::string& data) {
  assembly::TImageConversionParameters params;
  params.Colors = static_cast<std::uint8_t>(1 + data.size() % 4);
  params.Dithering = static_cast<std::uint8_t>(data.size() / 4 % 2);
  params.MaxWidth = 40;
  params.MaxHeight = 40;
  params.IgnoreEmpty = static_cast<std::uint8_t>(data.size() / 8 % 2);
  QuietHost host;
  std::string png;
  try {
    if (!assembly::ConvertImageData("picture" + std::string(format.Endings.front()), data, png, params, host)) return;
  } catch (const assembly::EPictureEndsBuild&) {
    return;  // a picture of a format whose decoding error ends the build
  } catch (const platform::EImageError&) {
    return;  // not enough memory for the picture ends the build too
  }
  const platform::Bitmap back = platform::TPngDecoder().Decode(png);
  if (back.Width() < 1 || back.Width() > 40 || back.Height() < 1 || back.Height() > 40) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string data(reinterpret_cast<const char*>(bytes), size);
  for (const assembly::TPictureFormat& format : assembly::PictureFormats()) ConvertAs(format, data);
  return 0;
}
