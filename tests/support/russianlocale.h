// Runs a test under a UTF-8 locale of a language (Russian, or another: "uk_UA", "sk_SK",
// "pl_PL"), so that the C library gives its reasons in that language; LC_ALL names it too, for
// programs started by the test and for a Qt application created later (which takes its locale
// from the environment). When the machine has no such locale, one is compiled with localedef
// (QW_TOOL_LOCALEDEF, which the test program declares) into the test's own folder and found
// through LOCPATH. The locale, LC_ALL, LOCPATH and
// LANGUAGE are put back when the object goes.
#pragma once

#include "support/tempdir.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class UserLocale {
public:
  // `folder`: the test's own temporary folder, for a compiled locale; `language`: the locale's
  // name without its character set ("ru_RU").
  UserLocale(const std::filesystem::path& folder, const std::string& language) {
    const std::string name = language + ".UTF-8";
    const char* old = std::setlocale(LC_ALL, nullptr);
    oldLocale_ = old != nullptr ? old : "C";
    if (const char* p = std::getenv("LOCPATH")) oldLocPath_ = p;
    if (const char* l = std::getenv("LANGUAGE")) oldLanguage_ = l;
    if (const char* a = std::getenv("LC_ALL")) oldAll_ = a;
    ::unsetenv("LANGUAGE");  // it would choose the language of the C library's messages
    ::setenv("LC_ALL", name.c_str(), 1);
    if (std::setlocale(LC_ALL, name.c_str()) != nullptr) {
      active_ = true;
      return;
    }
    const std::filesystem::path dir = folder / "locales";
    std::filesystem::create_directories(dir);
    std::string output;
    RunCommand(ShellQuote(QW_TOOL_LOCALEDEF) + " -i " + language + " -f UTF-8 " + ShellQuote((dir / name).string()),
               &output);
    ::setenv("LOCPATH", dir.c_str(), 1);
    if (std::setlocale(LC_ALL, name.c_str()) != nullptr) active_ = true;
    else problem_ = "localedef could not make " + name + ": " + output;
  }
  ~UserLocale() {
    std::setlocale(LC_ALL, oldLocale_.c_str());
    if (oldLocPath_) ::setenv("LOCPATH", oldLocPath_->c_str(), 1);
    else ::unsetenv("LOCPATH");
    if (oldLanguage_) ::setenv("LANGUAGE", oldLanguage_->c_str(), 1);
    if (oldAll_) ::setenv("LC_ALL", oldAll_->c_str(), 1);
    else ::unsetenv("LC_ALL");
  }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

  bool Active() const { return active_; }
  const std::string& Problem() const { return problem_; }

private:
  std::string oldLocale_;
  std::optional<std::string> oldLocPath_, oldLanguage_, oldAll_;
  bool active_ = false;
  std::string problem_;
};

class RussianLocale : public UserLocale {
public:
  explicit RussianLocale(const std::filesystem::path& folder) : UserLocale(folder, "ru_RU") {}
};

}  // namespace testing_support

// Fails the running test, saying why, when the UTF-8 locale cannot be had.
#define QW_REQUIRE_LOCALE(locale) ASSERT_TRUE((locale).Active()) << (locale).Problem()
#define QW_REQUIRE_RUSSIAN_LOCALE(locale) QW_REQUIRE_LOCALE(locale)
