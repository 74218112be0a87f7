/*
 * Shows a WebWizardModel as a modal window and carries the user's clicks back to it. The
 * constructor builds the pages in the order of the model's screens, and ShowScreen then picks the
 * page and the focus from the model's screen number. Previous and Next change the model first and
 * redraw from it afterwards. An insert button copies the fields into the model, leaves the
 * decision and the writing to the model, and is disabled only after a success.
 */
#include "makers/web_wizard_dialog.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

#include "base/app_state.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"
#include "makers/web_wizard.h"
#include "makers/web_wizard_texts.h"
#include "qt/dialog_parts.h"
#include "qt/modal_dialog.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = WebWizardModel;
namespace texts = web_wizard_texts;

struct InsertButton {
  WizardStep step;
  const char* caption;
  const char* objectName;
};

// AddInsertButton uses the step's number as the index here, so the rows must stay in the order of
// WizardStep: Text is 3 and takes the fourth row.
constexpr std::array<InsertButton, kWizardSteps> kInsertButtons{{
    {WizardStep::Html, "&Insert <HTML> Tag", "cmdInsertHtml"},
    {WizardStep::Head, "&Insert <HEAD> Tag and Title", "cmdInsertHead"},
    {WizardStep::Body, "&Insert <BODY> tags", "cmdInsertBody"},
    {WizardStep::Text, "&Insert Text into Document", "cmdInsertText"},
    {WizardStep::Hypertext, "&Insert Hypertext Code", "cmdInsertHypertext"},
    {WizardStep::Image, "&Insert Image Code", "cmdInsertImage"},
}};

// The wizard's window: a heading, one page per screen, and the three
// navigation buttons. No button is a default button: Enter in a field does
// nothing, Enter on a focused button presses it, Escape is Exit.
class WebWizardDialog : public ModalDialog {
 public:
  // The order matters: BuildScreens puts its pages into pages_, and ShowScreen uses the navigation
  // buttons and the text boxes, so it comes last, when all of them exist.
  WebWizardDialog(Workspace& workspace, WebWizardModel& model, QWidget* parent)
      : ModalDialog(workspace, Ui(M::kForm), "Web Wizard", parent), workspace_(workspace), model_(model) {
    SetEnterPressesFocusedButton(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Web Wizard!", this);
    heading->setObjectName("lblHeading");
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    pages_ = new QStackedWidget(this);
    layout->addWidget(pages_, 1);
    BuildScreens();

    auto* navigation = new QHBoxLayout;
    previous_ = MakeButton("<< &Previous", "cmdPrevious");
    next_ = MakeButton("&Next >>", "cmdNext");
    QPushButton* exit = MakeButton("&Exit", "cmdExit");
    navigation->addWidget(previous_);
    navigation->addWidget(next_);
    navigation->addStretch();
    navigation->addWidget(exit);
    layout->addLayout(navigation);
    connect(previous_, &QPushButton::clicked, this, [this] { Go(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { Go(+1); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 480);
    ShowScreen();
  }

 private:
  // Adds the next page to the stack, with its teaching text at the top. The caller adds the
  // fields, then the insert button. The name is taken before the page is added: the first page
  // finds a count of 0 and becomes Screen1.
  QWidget* NewScreen(const char* text) {
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("Screen%1").arg(pages_->count() + 1));
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(text, page);
    // The texts contain HTML tags that the user has to read. Left to detect the format itself, the
    // label could take them for markup and hide them.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(label);
    pages_->addWidget(page);
    return page;
  }

  // Call this last for a page: the stretch added here pushes the button to the bottom, and a field
  // added afterwards would land below it. The casts rely on NewScreen having given the page a
  // QVBoxLayout.
  void AddInsertButton(QWidget* page, WizardStep step) {
    const InsertButton& entry = kInsertButtons[static_cast<size_t>(step)];
    QPushButton* button = MakePlainButton(page, entry.caption, entry.objectName);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    row->addStretch();
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    connect(button, &QPushButton::clicked, this, [this, step, button] { Insert(step, button); });
  }

  // The order of the NewScreen calls is what ties a page to a screen number: the welcome page is
  // 1, the six steps are 2 to 7 as in ScreenOf, the closing page is 8. A page added or moved here
  // also needs kScreens, ScreenOf and the cases in ShowScreen changed.
  void BuildScreens() {
    NewScreen(texts::kWelcome);
    AddInsertButton(NewScreen(texts::kHtml), WizardStep::Html);

    QWidget* head = NewScreen(texts::kHead);
    title_ = dialog_parts::TextBox(head, M::kTitle);
    head->layout()->addWidget(title_);
    AddInsertButton(head, WizardStep::Head);

    AddInsertButton(NewScreen(texts::kBody), WizardStep::Body);

    QWidget* text = NewScreen(texts::kText);
    text_ = dialog_parts::TextBox(text, M::kText);
    text->layout()->addWidget(text_);
    AddInsertButton(text, WizardStep::Text);

    QWidget* link = NewScreen(texts::kHypertext);
    auto* form = new QFormLayout;
    hypertext_ = dialog_parts::TextBox(link, M::kHypertext);
    // Every favourite slot, under "http://".
    url_ = dialog_parts::FavouriteUrlBox(link, M::kUrl, workspace_.state().preferences.FavoriteURLs,
                                         QStringFromDocumentBytes(model_.fields.url));
    form->addRow("Hypertext:", hypertext_);
    form->addRow("Web Site URL:", url_);
    static_cast<QVBoxLayout*>(link->layout())->addLayout(form);
    AddInsertButton(link, WizardStep::Hypertext);

    QWidget* image = NewScreen(texts::kImage);
    auto* imageRow = new QHBoxLayout;
    image_ = dialog_parts::TextBox(image, M::kImage);
    QPushButton* browse = MakePlainButton(image, "&Browse...", "cmdBrowse");
    // Browsing only fills the box; the document is not touched until the insert button is pressed.
    connect(browse, &QPushButton::clicked, this, [this] {
      const std::string name = Browse(workspace_.services().prompts, workspace_.state(), BrowseButton::WizardImage);
      image_->setText(QStringFromDocumentBytes(name));
    });
    imageRow->addWidget(image_);
    imageRow->addWidget(browse);
    static_cast<QVBoxLayout*>(image->layout())->addLayout(imageRow);
    AddInsertButton(image, WizardStep::Image);

    NewScreen(texts::kDone);
  }

  // Only the sign of step counts: the model moves one screen for each call.
  void Go(int step) {
    if (step < 0)
      model_.Previous();
    else
      model_.Next();
    ShowScreen();
  }

  // Shows only the current screen's parts and puts the keyboard where the
  // screen expects typing; Previous and Next stop at the ends.
  void ShowScreen() {
    // Screens count from 1 and the stack from 0, so screen 3, the title page, is index 2.
    pages_->setCurrentIndex(model_.Screen() - 1);
    previous_->setEnabled(model_.CanGoBack());
    next_->setEnabled(model_.CanGoOn());
    QWidget* focus = nullptr;
    // These are the screens with a text box: Head is step 1 and so screen 3, Text is step 3 and so
    // screen 5. The other screens have nothing to type into.
    switch (model_.Screen()) {
      case 3: focus = title_; break;
      case 5: focus = text_; break;
      case 6: focus = hypertext_; break;
      case 7: focus = image_; break;
      default: break;
    }
    // Without a usable field the focus goes to Next, or to Previous on screen 8, where Next is
    // disabled. The buttons are enabled above first, because a disabled widget does not take the
    // focus.
    if (!focus || !focus->isEnabled()) focus = model_.CanGoOn() ? next_ : previous_;
    focus->setFocus();
  }

  // Copies all five fields, not just the step's own, so the model sees the window as it is at this
  // press.
  void Insert(WizardStep step, QPushButton* button) {
    model_.fields.title = DocumentBytesFromQString(title_->text());
    model_.fields.text = DocumentBytesFromQString(text_->text());
    model_.fields.hypertext = DocumentBytesFromQString(hypertext_->text());
    model_.fields.url = DocumentBytesFromQString(url_->currentText());
    model_.fields.image = DocumentBytesFromQString(image_->text());
    // Asked before Insert, which answers only true or false; the refusal is kept to learn which
    // field gets the focus once Insert has returned.
    const std::optional<WizardRefusal> refusal = model_.Refusal(step);
    if (!model_.Insert(workspace_, step)) {
      if (refusal && !refusal->focus.empty()) {
        if (auto* field = findChild<QWidget*>(Ui(refusal->focus))) field->setFocus();
      }
      return;
    }
    // Once in, never twice in this opening; the keyboard moves on.
    button->setEnabled(false);
    next_->setFocus();
  }

  Workspace& workspace_;
  WebWizardModel& model_;
  // These stay null until the constructor has built the window. The widgets belong to Qt's parent
  // tree, so nothing here deletes them.
  QStackedWidget* pages_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLineEdit* title_ = nullptr;
  QLineEdit* text_ = nullptr;
  QLineEdit* hypertext_ = nullptr;
  QComboBox* url_ = nullptr;
  QLineEdit* image_ = nullptr;
};

}  // namespace

// The window lives only for this call and works on the caller's model. The steps are written as
// their buttons are pressed, so closing the wizard has nothing left to confirm or undo, and the
// answer is true however it was closed.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, WebWizardModel& model) {
  WebWizardDialog dialog(workspace, model, parent);
  dialog.Run();
  return true;
}

}  // namespace qm
