// What the midlet engine needs of the program that drives it: the program's named texts,
// message boxes, progress, letting pending window events through, enabling the window, and
// the deferred request to end the program. The builder window implements it; tests use a
// recording fake. A host that passes calls on to another derives from ForwardingHost.
#pragma once

#include "platform/system/message.h"
#include "platform/system/namedtexts.h"
#include "platform/system/uilanguage.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>

namespace assembly {

enum class MessageIcon { None, Information, Warning, Error };

class BuildHost {
public:
  virtual ~BuildHost() = default;

  // The program's named texts in its current language: every message of the engine is one of
  // them (ShowNamedMessage), its title too. Also asked from threads that convert pictures.
  virtual const platform::TNamedTexts& Texts() const = 0;

  // A modal message box with an OK button; the texts are in the interface code page.
  virtual void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
  // The same for a message kept in parts, each in its own encoding (converted once, where it
  // is shown). Without an override: in the interface code page, through ShowMessage.
  virtual void ShowComposedMessage(const platform::TMessage& text, const std::string& caption, MessageIcon icon) {
    ShowMessage(text.InCodePage(platform::InterfaceCodePage()), caption, icon);
  }
  // The named text `name`, its "%s" marks filled with `parts`, under the named title `title`:
  //   host.ShowNamedMessage("UnsupportedImageFormat", {platform::TMessage().Path(path)}, "ErrorTitle", icon);
  void ShowNamedMessage(std::string_view name, std::initializer_list<platform::TMessage> parts, std::string_view title,
                        MessageIcon icon) {
    ShowComposedMessage(Texts().Compose(name, parts), Texts().TextByName(title), icon);
  }
  // Ends the program once control returns to the event loop; work in progress goes on.
  virtual void RequestTerminate() = 0;

  // Progress gauge and status line of the build page.
  virtual void SetProgress(int /*position*/, int /*max*/) {}
  virtual void SetStatus(const std::string& /*text*/) {}
  // Lets pending window events through between build steps.
  virtual void ProcessMessages() {}
  // Disables the window and its buttons while a build runs, and enables them again.
  virtual void SetWindowEnabled(bool /*enabled*/) {}
  // Pauses the build, so that the full gauge stays in view a moment.
  virtual void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

// Passes every call on to another host; a wrapper overrides only what it changes, so that no
// call (a composed message, the texts) is lost on the way.
class ForwardingHost : public BuildHost {
public:
  explicit ForwardingHost(BuildHost& host) : host_(host) {}
  const platform::TNamedTexts& Texts() const override { return host_.Texts(); }
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override {
    host_.ShowMessage(text, caption, icon);
  }
  void ShowComposedMessage(const platform::TMessage& text, const std::string& caption, MessageIcon icon) override {
    host_.ShowComposedMessage(text, caption, icon);
  }
  void RequestTerminate() override { host_.RequestTerminate(); }
  void SetProgress(int position, int max) override { host_.SetProgress(position, max); }
  void SetStatus(const std::string& text) override { host_.SetStatus(text); }
  void ProcessMessages() override { host_.ProcessMessages(); }
  void SetWindowEnabled(bool enabled) override { host_.SetWindowEnabled(enabled); }
  void Wait(int milliseconds) override { host_.Wait(milliseconds); }

private:
  BuildHost& host_;
};

// Disables the host's window for a build or a batch and enables it again on every way out.
class DisabledWindow {
public:
  explicit DisabledWindow(BuildHost& host) : host_(host) { host_.SetWindowEnabled(false); }
  ~DisabledWindow() { host_.SetWindowEnabled(true); }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
  BuildHost& host_;
};

}  // namespace assembly
