// The picture formats a book may hold: by which file name endings they are known, which
// decoder reads them and what a file of theirs that cannot be decoded does to the build.
#pragma once

#include "platform/imaging/picturedecoder.h"

#include <string>
#include <string_view>
#include <vector>

namespace assembly {

// What a picture that cannot be read or decoded does, after a message that names it and says
// why (damaged, too large, unreadable). Neither asks the program to end.
enum class DecodeFailure {
  // The build that converts it ends (EPictureEndsBuild).
  EndBuild,
  // The build goes on without the picture.
  SkipPicture,
};

struct TPictureFormat {
  std::string_view Name;
  std::vector<std::string_view> Endings;  // upper case, with their dot
  const platform::TPictureDecoder& Decoder;
  DecodeFailure OnFailure;
};

// Every format, one row each.
const std::vector<TPictureFormat>& PictureFormats();

// The format whose ending the path has (any case), or nullptr.
const TPictureFormat* PictureFormatOf(const std::string& path);

}  // namespace assembly
