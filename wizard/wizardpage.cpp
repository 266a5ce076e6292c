#include "wizard/wizardpage.h"

#include "localisation/langmanager.h"

#include <filesystem>

#include <unistd.h>

namespace wizard {

std::string Text(const char* name) { return localisation::LangManager().TextByName(name); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool ReadableFile(const std::string& path) { return FileExists(path) && ::access(path.c_str(), R_OK) == 0; }

}  // namespace wizard
