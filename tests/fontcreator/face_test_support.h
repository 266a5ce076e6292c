// The fixture of the tests over real faces: each test draws with one installed face made the
// only face fontconfig sees, in code page 1252, with the system's smoothing there or not.
#pragma once

#include "fontcreator/charimage.h"
#include "platform/imaging/textrender.h"
#include "platform/system/codepage.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace fontcreator::testing {

struct Face {
  const char* family;
  const char* file;
};

// The family without its spaces, for test names ("DejaVuSans").
inline std::string CompactName(const Face& face) {
  std::string name = face.family;
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

template <class Param>
class FaceTest : public ::testing::TestWithParam<Param> {
protected:
  // Copies the face's file into the test's own folder and makes that the only font folder, so
  // that fontconfig cannot pick another file of the family; skips the test when the face is
  // not installed.
  void UseFace(const Face& face, bool systemSmoothing) {
    platform::SetAnsiCodePage(1252);
    if (!std::filesystem::exists(face.file)) GTEST_SKIP() << face.file << " is not installed";
    std::filesystem::copy_file(face.file, tmp_.Path() / std::filesystem::path(face.file).filename());
    ASSERT_TRUE(platform::UsePrivateFontDirs({tmp_.Path().string()}));
    SetIsWindowsXPForTesting(systemSmoothing);
  }
  void TearDown() override {
    SetIsWindowsXPForTesting(std::nullopt);
    platform::SetAnsiCodePage(1252);
  }

  testing_support::TempDir tmp_;
};

}  // namespace fontcreator::testing
