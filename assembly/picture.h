// Conversion of a book's pictures (GIF, JPEG, PNG) into small palette PNG files for the phone.
#pragma once

#include "assembly/host.h"
#include "assembly/midletconfig.h"

#include <stdexcept>
#include <string>

namespace assembly {

// Largest width and height are -1 (no limit) or at least 1: any other value raises
// std::invalid_argument naming them.
void CheckLargestPictureSize(const TImageConversionParameters& params);

// A picture that ends the build converting it (a PNG picture that cannot be decoded): its
// message has been shown, and the build stops without another.
class EPictureEndsBuild : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Loads the picture at `path`, filters, scales, reduces and encodes it by `params` (gathered by
// the caller for this picture) and writes the PNG file into `stream`. Returns false when the
// picture is left out of the book: no pictures wanted, skipped by name, size or emptiness, an
// unsupported ending ("Unsupported image format: " + path), or a picture that cannot be read,
// is damaged or is larger than this program converts, when its format leaves such a picture
// out. A message names it and says why, and the build goes on; where its format ends the
// build instead, the message is shown and EPictureEndsBuild raised. Nothing asks the program
// to end. The endings and these rules come from PictureFormatOf. The picture is decoded row
// by row into its converted size, so memory follows that size, not the picture's.
bool ConvertImage(const std::string& path, std::string& stream, const TImageConversionParameters& params,
                  BuildHost& host);

// The same for a file already in memory; `path` gives the name, the ending and the messages.
bool ConvertImageData(const std::string& path, const std::string& data, std::string& stream,
                      const TImageConversionParameters& params, BuildHost& host);

}  // namespace assembly
