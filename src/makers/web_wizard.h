#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"
#include "builders/builder_ids.h"

namespace qm {

class EditSurface;
class Workspace;

// The six elements the Web Wizard inserts, in the only order it allows.
enum class WizardStep { Html, Head, Body, Text, Hypertext, Image };
inline constexpr int kWizardSteps = 6;

// Why an insert button did nothing: the message shown, and the field that
// takes the focus afterwards (empty: the focus stays where it was).
struct WizardRefusal {
  std::string message;
  std::string focus;

  friend bool operator==(const WizardRefusal&, const WizardRefusal&) = default;
};

// What the user typed into the wizard's fields, inserted as typed.
struct WizardFields {
  std::string title;
  std::string text;
  std::string hypertext;
  std::string url = "http://";
  std::string image;
};

// The Web Wizard (WebWiz) without its window: eight screens walked with
// Previous and Next, and six insert buttons. Each button works once per
// opening, and only after the one before it, so a beginner's page always
// grows as HTML, HEAD with its title, BODY, text, hypertext, image.
class WebWizardModel : public DialogModel {
 public:
  static constexpr std::string_view kForm = kWebWizardForm;
  static constexpr int kScreens = 8;

  // The fields' object names.
  static constexpr std::string_view kTitle = "txtTitle";
  static constexpr std::string_view kText = "txtText";
  static constexpr std::string_view kHypertext = "txtHypertext";
  static constexpr std::string_view kUrl = "cboURL";
  static constexpr std::string_view kImage = "txtImage";

  int Screen() const { return screen_; }
  bool CanGoBack() const { return screen_ > 1; }
  bool CanGoOn() const { return screen_ < kScreens; }
  void Previous();
  void Next();

  // True once the step's button has inserted it; its button is then
  // disabled until the wizard closes.
  bool Inserted(WizardStep step) const { return inserted_[Index(step)]; }
  // Why the step's button may not insert now, or nothing when it may.
  std::optional<WizardRefusal> Refusal(WizardStep step) const;
  // The button: refuses with its message (inserting nothing), or writes the
  // step into the editor and marks it inserted. True when it inserted.
  bool Insert(Workspace& workspace, WizardStep step);

  // The screen that carries the step's button (2 to 7).
  static int ScreenOf(WizardStep step) { return Index(step) + 2; }

  WizardFields fields;

 private:
  static size_t Index(WizardStep step) { return static_cast<size_t>(step); }

  int screen_ = 1;
  std::array<bool, kWizardSteps> inserted_{};
};

// Writes one step at the editor's caret (the HTML step replaces the whole
// text) and leaves the caret where the next step expects it.
void WriteWizardStep(EditSurface& editor, WizardStep step, const WizardFields& fields);

}  // namespace qm
