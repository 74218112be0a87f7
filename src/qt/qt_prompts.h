#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "base/prompts.h"

namespace qm {

// Prompts through Qt's dialogs (and our own Open dialog), parented to the
// main window.
class QtPrompts : public Prompts {
 public:
  using DialogRunner = std::function<bool(QWidget* parent, DialogModel& model)>;

  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  // Makes RunModal(name, ...) open the dialog that `runner` builds.
  void RegisterDialog(std::string name, DialogRunner runner);
  // Makes ShowModeless(name, ...) show the window that `show` makes or, when
  // `open` is the window already open, fills again; it returns the window,
  // which deletes itself when closed.
  using ModelessShower = std::function<QWidget*(QWidget* parent, QWidget* open, const DialogModel& model)>;
  void RegisterModeless(std::string name, ModelessShower show);

  MessageAnswer Message(std::string_view text, std::string_view title, MessageButtons buttons,
                        MessageIcon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<Rgb> ChooseColor(Rgb initial) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
  std::optional<std::string> ChooseFolder(std::string_view startFolder) override;
  void Beep() override;
  void SetBusy(bool busy) override;
  bool RunModal(std::string_view name, DialogModel& model) override;
  bool CanRunModal(std::string_view name) const override { return dialogs_.find(name) != dialogs_.end(); }
  void ShowModeless(std::string_view name, const DialogModel& model) override;
  void CloseModeless(std::string_view name) override;
  bool RaiseModeless(std::string_view name) override;

 private:
  QPointer<QWidget> parent_;
  std::map<std::string, DialogRunner, std::less<>> dialogs_;
  struct Modeless {
    ModelessShower show;
    QPointer<QWidget> window;
  };
  std::map<std::string, Modeless, std::less<>> modeless_;
};

}  // namespace qm
