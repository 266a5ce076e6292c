// Looking up a file named without regard to case.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

namespace assembly {

// The folders a build has looked into, each listed once: a book that names thousands of
// pictures in another letter case reads each folder's names a single time. A listing is kept
// as long as the object, so one object serves one build.
class FolderListings {
public:
  // The file that `relative` names inside `folder`, each component matched without regard to
  // case ('/' and '\' both separate); empty when there is no such regular file. A component
  // that exists as written is taken as written; otherwise, of several names that match, the
  // first in byte order.
  std::string Find(const std::string& folder, const std::string& relative);

private:
  // One folder's names under the three ways a component matches a name: upper-cased in the
  // process code page as stored, upper-cased after conversion from UTF-8 to the code page,
  // and case-folded as Unicode. Each key keeps the first name in byte order.
  struct Listing {
    std::unordered_map<std::string, std::string> Upper, UpperFromUtf8;
    std::unordered_map<std::u32string, std::string> Folded;
  };
  const Listing& ListingOf(const std::string& folder);
  std::string Match(const std::string& folder, const std::string& part);

  std::map<std::string, Listing> listings_;
};

}  // namespace assembly
