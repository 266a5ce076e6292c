#include "assembly/findfile.h"

#include "assembly/textpaths.h"
#include "platform/system/codepage.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace assembly {

namespace {

std::vector<std::string> Components(const std::string& relative) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= relative.size(); ++i) {
    if (i == relative.size() || relative[i] == '/' || relative[i] == '\\') {
      std::string part = relative.substr(start, i - start);
      if (!part.empty() && part != ".") parts.push_back(std::move(part));
      start = i + 1;
    }
  }
  return parts;
}

// The name case-folded as Unicode; none when it is not well-formed UTF-8 (such a name matches
// only itself).
std::optional<std::u32string> Folded(const std::string& name) {
  std::u32string text = platform::DecodeUtf8(name);
  for (char32_t& c : text) {
    if (c == U'\uFFFD') return std::nullopt;
    c = platform::FoldCase(c);
  }
  return text;
}

// Keeps the first name in byte order under `key`.
template <typename Map, typename Key>
void KeepFirst(Map& map, Key key, const std::string& name) {
  auto [it, added] = map.try_emplace(std::move(key), name);
  if (!added && name < it->second) it->second = name;
}

template <typename Map, typename Key>
void TakeFirst(const Map& map, const Key& key, std::string& found) {
  const auto it = map.find(key);
  if (it != map.end() && (found.empty() || it->second < found)) found = it->second;
}

}  // namespace

const FolderListings::Listing& FolderListings::ListingOf(const std::string& folder) {
  namespace fs = std::filesystem;
  const auto [it, added] = listings_.try_emplace(folder);
  Listing& listing = it->second;
  if (!added) return listing;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    KeepFirst(listing.Upper, platform::UpperCase(name), name);
    KeepFirst(listing.UpperFromUtf8, platform::UpperCase(PathText(name)), name);
    if (std::optional<std::u32string> folded = Folded(name)) KeepFirst(listing.Folded, std::move(*folded), name);
  }
  return listing;
}

// The name in `folder` that `part` matches, as SameText, SameText of the name in the code page
// or SameTextUtf8 would find it.
std::string FolderListings::Match(const std::string& folder, const std::string& part) {
  const Listing& listing = ListingOf(folder);
  std::string found;
  const std::string upper = platform::UpperCase(part);
  TakeFirst(listing.Upper, upper, found);
  TakeFirst(listing.UpperFromUtf8, upper, found);
  if (const std::optional<std::u32string> folded = Folded(part)) TakeFirst(listing.Folded, *folded, found);
  return found;
}

std::string FolderListings::Find(const std::string& folder, const std::string& relative) {
  namespace fs = std::filesystem;
  const std::vector<std::string> parts = Components(relative);
  if (parts.empty()) return std::string();
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  std::error_code error;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::string& part = parts[k];
    std::string found;
    if (part == ".." || fs::exists(path + part, error)) {
      found = part;
    } else {
      found = Match(path.empty() ? "." : path, part);
      if (found.empty()) return std::string();
    }
    path += found;
    if (k + 1 < parts.size()) path += '/';
  }
  return fs::is_regular_file(path, error) ? path : std::string();
}

}  // namespace assembly
