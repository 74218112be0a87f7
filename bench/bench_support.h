#pragma once

#include <QApplication>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"

namespace qm::bench {

// The widgets need one application object for the whole run, on the
// offscreen platform unless the caller chose another.
inline QApplication& App() {
  static int argc = 1;
  static char name[] = "quillmark_bench";
  static char* argv[] = {name, nullptr};
  static const bool platformSet = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
  }();
  (void)platformSet;
  static QApplication app(argc, argv);
  return app;
}


// Prompts that answer nothing: the benchmark page has no broken values.
class SilentPrompts : public qm::Prompts {
 public:
  qm::MessageAnswer Message(std::string_view, std::string_view, qm::MessageButtons,
                            qm::MessageIcon) override {
    return qm::MessageAnswer::Ok;
  }
  std::optional<std::string> OpenFile(const qm::FileDialogRequest&) override { return {}; }
  std::optional<std::string> SaveFile(const qm::FileDialogRequest&) override { return {}; }
  std::optional<qm::Rgb> ChooseColor(qm::Rgb) override { return {}; }
  std::optional<qm::FontChoice> ChooseFont(const qm::FontChoice&) override { return {}; }
  std::optional<std::string> ChooseFolder(std::string_view) override { return {}; }
  void Beep() override {}
  void SetBusy(bool) override {}
  bool RunModal(std::string_view, qm::DialogModel&) override { return false; }
  bool CanRunModal(std::string_view) const override { return false; }
};

}  // namespace qm::bench
