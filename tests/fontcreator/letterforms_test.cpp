// Every letter as the face draws it, over faces, sizes 5 to 24, the three kinds and four
// character sets, against FreeType's own hinted rendering read here (letter_rules_support.h):
// no plain letter gains or loses ink, accented letters keep their letter on its rows and a mark
// of their own.
#include "fontcreator/charimage.h"
#include "platform/system/codepage.h"

#include "face_test_support.h"
#include "letter_rules_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace fontcreator {
namespace {

using testing::Cell;
using testing::CompactName;
using testing::DrawnFont;
using testing::Exactness;
using testing::Face;
using testing::FaceTest;
using testing::LetterRules;
using testing::LettersOf;
using testing::LetterTable;
using testing::Reference;
using testing::Rendering;

const Face kFaces[] = {
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVu Serif", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"},
    {"DejaVu Sans Mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"},
    {"Liberation Sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"Liberation Serif", "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"},
    {"Noto Sans Mono", "/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf"},
    {"Nimbus Sans", "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"},
    {"C059", "/usr/share/fonts/opentype/urw-base35/C059-Roman.otf"},
};

struct Kind {
  const char* name;
  FontKind type;
  Rendering rendering;
  Exactness exactness;
};

const Kind kKinds[] = {
    {"BlackWhite", FontKind::BlackWhite, {false, true, 1, true}, Exactness::Pixels},
    {"Color", FontKind::Color, {false, false, 1, true}, Exactness::Pixels},
    {"ClearType", FontKind::ClearType, {true, false, 1, true}, Exactness::Rows},
};

struct CharacterSet {
  const char* name;
  int charset;
  const char* codePage;
};

const CharacterSet kSets[] = {
    {"default", platform::DEFAULT_CHARSET, "CP1252"},
    {"east-european", platform::EASTEUROPE_CHARSET, "CP1250"},
    {"russian", platform::RUSSIAN_CHARSET, "CP1251"},
    {"greek", platform::GREEK_CHARSET, "CP1253"},
};

// Black-and-white glyphs are black on white; the others are drawn white on black, so that a
// pixel's coverage is its strongest channel.
Cell CellOf(const TCharImage& image, FontKind type) {
  Cell cell;
  cell.width = image.GetCharWidth();
  cell.height = image.GetHeight();
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x) {
      const ColorRef p = image.Pixel(x, y);
      if (type == FontKind::BlackWhite) {
        cell.ink.push_back(p == 0 ? 255 : 0);
        continue;
      }
      cell.ink.push_back(std::max(
          {static_cast<int>(p & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>((p >> 16) & 0xFF)}));
    }
  return cell;
}

class LetterFormsTest : public FaceTest<std::tuple<int, int, int>> {
protected:
  void SetUp() override {
    face_ = &kFaces[std::get<0>(GetParam())];
    kind_ = &kKinds[std::get<1>(GetParam())];
    set_ = &kSets[std::get<2>(GetParam())];
    UseFace(*face_, true);
  }

  const Face* face_ = nullptr;
  const Kind* kind_ = nullptr;
  const CharacterSet* set_ = nullptr;
};

TEST_P(LetterFormsTest, PlainLettersAsTheFaceDrawsThemAccentsOnTheirLetters) {
  Reference ref(face_->file);
  ASSERT_TRUE(ref.Ok());
  const LetterTable letters = LettersOf(set_->codePage);
  for (int size = 5; size <= 24; ++size) {
    auto image = TCharImage::CreateCharImage({.FontType = kind_->type,
                                              .FaceName = face_->family,
                                              .Charset = set_->charset,
                                              .BackgroundColor = 0x000000,
                                              .TextColor = 0xFFFFFF,
                                              .Size = size});
    ASSERT_EQ(image->GetHeight(), size);
    DrawnFont font;
    font.name = std::string(face_->family) + " " + std::to_string(size) + " " + kind_->name + " " + set_->name;
    font.height = size;
    for (int code = 32; code < 256; ++code) {
      image->SelectChar(static_cast<unsigned char>(code));
      font.cells[code] = CellOf(*image, kind_->type);
    }
    LetterRules rules(ref, ref.NaturalSize(size), kind_->rendering, letters, kind_->exactness);
    for (const std::string& failure : rules.Check(font)) ADD_FAILURE() << failure;
  }
}

std::string ParamName(const ::testing::TestParamInfo<std::tuple<int, int, int>>& info) {
  const std::string face = CompactName(kFaces[std::get<0>(info.param)]);
  std::string set = kSets[std::get<2>(info.param)].name;
  set.erase(std::remove(set.begin(), set.end(), '-'), set.end());
  return face + "_" + kKinds[std::get<1>(info.param)].name + "_" + set;
}

INSTANTIATE_TEST_SUITE_P(Faces, LetterFormsTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kFaces))),
                                            ::testing::Range(0, static_cast<int>(std::size(kKinds))),
                                            ::testing::Range(0, static_cast<int>(std::size(kSets)))),
                         ParamName);

}  // namespace
}  // namespace fontcreator
