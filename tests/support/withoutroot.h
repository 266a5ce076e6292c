// Writes that a folder made read-only with chmod must refuse, also when the tests run as root
// (whom the mode does not stop): for the life of the object the process's effective user and
// group are nobody's (65534), and root's come back when it goes. The folders the scope works in
// must be open to others (see OpenToOthers).
#pragma once

#include <filesystem>

#include <unistd.h>

namespace testing_support {

class WithoutRootRights {
public:
  WithoutRootRights() {
    if (::geteuid() != 0) return;
    if (::setegid(kNobody) != 0) return;
    if (::seteuid(kNobody) != 0) {
      (void)::setegid(0);
      return;
    }
    dropped_ = true;
  }
  ~WithoutRootRights() {
    if (!dropped_) return;
    (void)::seteuid(0);
    (void)::setegid(0);
  }
  WithoutRootRights(const WithoutRootRights&) = delete;
  WithoutRootRights& operator=(const WithoutRootRights&) = delete;

  // True when the process writes as nobody or was no super-user to begin with.
  bool Unprivileged() const { return dropped_ || ::geteuid() != 0; }

private:
  static constexpr uid_t kNobody = 65534;
  bool dropped_ = false;
};

// Lets every user into `folder` and read what is there (a test's own temporary folder is
// private to its owner).
inline void OpenToOthers(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
}

// Makes `folder` (and the folders above it) and lets nobody write into it.
inline void MakeReadOnlyFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace testing_support
