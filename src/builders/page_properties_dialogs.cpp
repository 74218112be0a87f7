/*
 * Builds the Web Page Properties and META Tags windows on top of BuilderDialog. Input widgets
 * carry their model field's key as object name and are registered through AddField. The colour
 * boxes and Browse only put text into fields; the coloured panel is a preview, and what reaches
 * the page is the fields' text. Advanced runs the META Tags dialog nested inside the first one, so
 * its tags are ready in the shared state by the time the outer OK writes the page.
 */
#include "builders/page_properties_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"
#include "builders/page_properties.h"
#include "qt/builder_dialog.h"
#include "qt/dialog_parts.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

// The grey of a dialog the panel returns to.
const QColor kDialogGrey(192, 192, 192);

// A bordered box beside a colour field that reads "Select" until its first
// click and paints itself in the colour picked.
class SelectBox : public QLabel {
 public:
  // The handler is given the box as an argument because the box does not exist yet when its caller
  // writes the lambda.
  SelectBox(const QString& name, std::function<void(SelectBox&)> clicked, QWidget* parent)
      : QLabel("Select", parent), clicked_(std::move(clicked)) {
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(48, 22);
    setCursor(Qt::PointingHandCursor);
    // Without this the Window colour set by PaintBackground would not be drawn, as a label leaves
    // its background to its parent.
    setAutoFillBackground(true);
  }
  void PaintBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    // The word goes before the handler runs, so it stays away even when the colour dialog is
    // cancelled.
    setText(QString());
    clicked_(*this);
  }

 private:
  std::function<void(SelectBox&)> clicked_;
};

// Unlike SelectBox::PaintBackground this also switches on background filling, which plain widgets
// and labels need before their Window colour shows.
void SetBackground(QWidget& w, const QColor& colour) {
  QPalette p = w.palette();
  p.setColor(QPalette::Window, colour);
  w.setPalette(p);
  w.setAutoFillBackground(true);
}

// WindowText is the role a label draws its text in. The background is untouched, so a caption can
// carry a picked lettering colour on a picked background.
void SetLettering(QWidget& w, const QColor& colour) {
  QPalette p = w.palette();
  p.setColor(QPalette::WindowText, colour);
  w.setPalette(p);
}

// Web Page Properties. A double click on its background empties the colour
// fields and the background image and puts the preview back to grey.
class PagePropertiesDialog : public BuilderDialog {
 public:
  // Builds the window from top to bottom and gathers the captions and colour boxes, which Pick and
  // the double click repaint later.
  PagePropertiesDialog(Workspace& ws, PagePropertiesModel& model, QWidget* parent)
      : BuilderDialog(ws, model, Ui(kPagePropertiesForm), "Web Page Properties", kHelpContents, parent), ws_(ws) {
    auto* layout = new QVBoxLayout(this);
    auto* titleFrame = new QGroupBox("Enter the Title of your Web page:", this);
    auto* titleLayout = new QVBoxLayout(titleFrame);
    titleLayout->addWidget(Field(PagePropertiesModel::kTitle, titleFrame));
    layout->addWidget(titleFrame);
    layout->addWidget(new QLabel("Click on the outlined boxes to the right to select Web page colors.", this));

    panel_ = new QWidget(this);
    panel_->setObjectName("ColorPanel");
    SetBackground(*panel_, kDialogGrey);
    auto* grid = new QGridLayout(panel_);
    // One entry for each colour row: caption, model field, object name of the box. The background
    // colour must stay first, because row 0 is what marks it as the one that paints the whole
    // panel.
    const struct {
      const char* caption;
      std::string_view field;
      const char* box;
    } colours[] = {{"Background color:", PagePropertiesModel::kBackgroundColor, "Label9"},
                   {"Text Color:", PagePropertiesModel::kTextColor, "Label10"},
                   {"Link Color:", PagePropertiesModel::kLinkColor, "Label11"},
                   {"Visited Link Color:", PagePropertiesModel::kVisitedColor, "Label12"},
                   {"Active Link Color:", PagePropertiesModel::kActiveColor, "Label13"}};
    int row = 0;
    for (const auto& c : colours) {
      auto* caption = new QLabel(c.caption, panel_);
      caption->setAutoFillBackground(true);
      QLineEdit* field = Field(c.field, panel_);
      // Room for six hex digits and no #, which BodyAttributes adds itself.
      field->setMaxLength(6);
      const bool background = row == 0;
      // The pointers are captured by value, since the loop variables are gone by the time of a
      // click. The field and caption are children of the same panel as the box, so they live as
      // long as it does.
      auto* box = new SelectBox(
          c.box, [this, field, caption, background](SelectBox& self) { Pick(self, *field, *caption, background); },
          panel_);
      grid->addWidget(caption, row, 0);
      grid->addWidget(field, row, 1);
      grid->addWidget(box, row, 2);
      captions_.push_back(caption);
      boxes_.push_back(box);
      ++row;
    }
    layout->addWidget(panel_);

    auto* margins = new QGridLayout;
    margins->addWidget(new QLabel("Left Margin (pixels):", this), 0, 0);
    margins->addWidget(Field(PagePropertiesModel::kLeftMargin, this), 0, 1);
    margins->addWidget(new QLabel("Top Margin (pixels):", this), 1, 0);
    margins->addWidget(Field(PagePropertiesModel::kTopMargin, this), 1, 1);
    layout->addLayout(margins);

    auto* imageFrame = new QGroupBox("Enter graphic filename for background:", this);
    auto* imageRow = new QHBoxLayout(imageFrame);
    QLineEdit* image = Field(PagePropertiesModel::kBackgroundImage, imageFrame);
    auto* browse = new QPushButton("&Browse...", imageFrame);
    browse->setObjectName("Command4");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then open
    // the file picker instead of confirming the dialog.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this, image] {
      AppState& state = ws_.state();
      // What Browse returns replaces the whole text of the box, after conversion from the
      // document's bytes.
      image->setText(QStringFromDocumentBytes(Browse(ws_.services().prompts, state, BrowseButton::PageBackground)));
      image->setFocus();
    });
    imageRow->addWidget(image);
    imageRow->addWidget(browse);
    layout->addWidget(imageFrame);

    auto* watermark = new QCheckBox("Make background image a fixed watermark on page.", this);
    watermark->setObjectName(Ui(PagePropertiesModel::kWatermark));
    // The second argument tells whether Enter in the field ends the dialog; for the check box it
    // does not.
    AddField(watermark, false);
    layout->addWidget(watermark);

    auto* buttons = new QHBoxLayout;
    auto* advanced = new QPushButton("&Advanced...", this);
    advanced->setObjectName("Command3");
    advanced->setAutoDefault(false);
    connect(advanced, &QPushButton::clicked, this, &PagePropertiesDialog::Advanced);
    buttons->addWidget(advanced);
    buttons->addStretch();
    // Kept in a member because Advanced hands it the focus later.
    ok_ = MakeOkButton("Command2");
    buttons->addWidget(ok_);
    buttons->addWidget(MakeCancelButton("Command1"));
    buttons->addWidget(MakeHelpButton());
    layout->addLayout(buttons);
  }

 protected:
  // The title, the margins and the watermark tick keep their values; only the colours and the
  // image are reset.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return BuilderDialog::mouseDoubleClickEvent(event);
    for (std::string_view name :
         {PagePropertiesModel::kBackgroundColor, PagePropertiesModel::kTextColor, PagePropertiesModel::kLinkColor,
          PagePropertiesModel::kVisitedColor, PagePropertiesModel::kActiveColor, PagePropertiesModel::kBackgroundImage})
      if (auto* field = findChild<QLineEdit*>(Ui(name))) field->clear();
    // The preview has to be reset by hand: clearing the fields does not repaint it, since only
    // Pick colours it.
    SetBackground(*panel_, kDialogGrey);
    for (QLabel* caption : captions_) {
      SetBackground(*caption, kDialogGrey);
      SetLettering(*caption, Qt::black);
    }
    for (SelectBox* box : boxes_) box->PaintBackground(kDialogGrey);
  }

 private:
  // Makes a text box for a model field and looks its name up in kEnterFields to decide on Enter:
  // the title is listed and gets true, the active link colour is not and gets false.
  QLineEdit* Field(std::string_view name, QWidget* parent) {
    QLineEdit* box = dialog_parts::TextBox(parent, name);
    bool enter = false;
    for (std::string_view f : PagePropertiesModel::kEnterFields) enter = enter || f == name;
    AddField(box, enter);
    return box;
  }

  // The colour picker; a pick fills the field, gives it the focus and
  // paints the preview: the background colour behind the whole panel, each
  // other colour in its caption's lettering.
  void Pick(SelectBox& box, QLineEdit& field, QLabel& caption, bool background) {
    // The picker reports through the shared state, not through a return value, so both the cancel
    // mark and the colour are read from there after the call.
    AppState& state = ws_.state();
    ChooseColorHex(ws_.services().prompts, state);
    // The mark is a string, not a bool. On a cancel the field and the preview stay as they were.
    if (state.ColorPickCancelled == "true") return;
    field.setText(Ui(state.ChosenColorHex));
    // Also when the colour dialog has just closed and this window is not
    // active again yet: the field is then the one that gets the keyboard.
    field.setFocus(Qt::OtherFocusReason);
    // The field holds bare digits while QColor wants a leading #: FF0000 in the field is painted
    // as #FF0000.
    const QColor colour(QString("#") + Ui(state.ChosenColorHex));
    box.PaintBackground(colour);
    if (background) {
      SetBackground(*panel_, colour);
      // The captions fill their own background and would otherwise stand out as patches on the
      // panel; their lettering colours are kept.
      for (QLabel* c : captions_) SetBackground(*c, colour);
    } else {
      SetLettering(caption, colour);
    }
  }

  void Advanced() {
    // A new model on each click, so nothing typed in an earlier visit is carried in it. The tags
    // themselves go into the shared state on OK and are written when this dialog is confirmed.
    MetaTagsModel meta;
    ws_.services().prompts.RunModal(kMetaTagsForm, meta);
    // The focus goes to OK whether the META dialog was confirmed or cancelled.
    ok_->setFocus();
  }

  Workspace& ws_;
  QWidget* panel_ = nullptr;
  QPushButton* ok_ = nullptr;
  // These pointers own nothing: the labels and boxes are children of the panel, and Qt deletes
  // them with it.
  std::vector<QLabel*> captions_;
  std::vector<SelectBox*> boxes_;
};

// META Tags: OK builds the three tags; Cancel keeps the ones built before.
class MetaTagsDialog : public BuilderDialog {
 public:
  // Two multi-line frames come first, then the splash group, whose inputs follow its check box.
  MetaTagsDialog(Workspace& ws, MetaTagsModel& model, QWidget* parent)
      : BuilderDialog(ws, model, Ui(kMetaTagsForm), "META Tags", kHelpContents, parent) {
    auto* layout = new QVBoxLayout(this);
    Frame(layout, "Description of your Web page:",
          "Many search engines use the first 250 words of your Web page to index it.  Type a more "
          "suitable description so people will understand what your page contains.",
          MetaTagsModel::kDescription);
    Frame(layout, "Key Words of your Web page:",
          "Search engines, robots, and spiders search your page for key words(words that appear more "
          "frequently than others).  Type more suitable key words/phrases (separated by a comma) to be "
          "used.",
          MetaTagsModel::kKeywords);
    auto* splash = new QGroupBox("Make this Web page into a Splash Screen:", this);
    auto* splashLayout = new QGridLayout(splash);
    auto* note = new QLabel(
        "Splash screens are Web pages that have a timed expiration.  When the specified time limit has expired, "
        "another Web page loads in the browser.",
        splash);
    note->setWordWrap(true);
    auto* check = new QCheckBox("Make this page a splash screen.", splash);
    check->setObjectName(Ui(MetaTagsModel::kSplash));
    auto* seconds = new QLineEdit(splash);
    seconds->setObjectName(Ui(MetaTagsModel::kSeconds));
    auto* url = new QLineEdit(splash);
    url->setObjectName(Ui(MetaTagsModel::kUrl));
    // Both start disabled to match the unticked box, because toggled fires only on a change and
    // would not set this first state.
    seconds->setEnabled(false);
    url->setEnabled(false);
    // Unticking only disables the boxes and keeps their text; ApplyMetaTags goes by the tick and
    // then writes no refresh tag.
    connect(check, &QCheckBox::toggled, this, [seconds, url](bool on) {
      seconds->setEnabled(on);
      url->setEnabled(on);
    });
    splashLayout->addWidget(note, 0, 0, 1, 2);
    splashLayout->addWidget(check, 1, 0, 1, 2);
    splashLayout->addWidget(new QLabel("Number of seconds to wait before loading second page:", splash), 2, 0);
    splashLayout->addWidget(seconds, 2, 1);
    splashLayout->addWidget(new QLabel("URL of second Web page:", splash), 3, 0);
    splashLayout->addWidget(url, 3, 1);
    layout->addWidget(splash);
    AddField(check, false);
    AddField(seconds, true);
    AddField(url, true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The button names are the other way round from Web Page Properties, where OK is Command2 and
    // Cancel is Command1.
    buttons->addWidget(MakeOkButton("Command1"));
    buttons->addWidget(MakeCancelButton("Command2"));
    layout->addLayout(buttons);
  }

 private:
  // A frame with its note and a box of several lines, in which Enter ends
  // the dialog all the same.
  void Frame(QVBoxLayout* layout, const char* title, const char* text, std::string_view field) {
    auto* frame = new QGroupBox(title, this);
    auto* inner = new QVBoxLayout(frame);
    auto* note = new QLabel(text, frame);
    note->setWordWrap(true);
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(Ui(field));
    // Otherwise Tab would type a tab character into the box instead of moving on to the next
    // field.
    box->setTabChangesFocus(true);
    // Three text lines plus 12 pixels for the edges: a line spacing of 16 gives a height of 60.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    AddField(box, true);
    inner->addWidget(note);
    inner->addWidget(box);
    layout->addWidget(frame);
  }
};

}  // namespace

// The dialog lives on the stack and takes its child widgets with it on return, while the model
// belongs to the caller and keeps what was entered.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, PagePropertiesModel& model) {
  PagePropertiesDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}
// Advanced reaches this through RunModal while Web Page Properties is still open, and it does not
// look at the result.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, MetaTagsModel& model) {
  MetaTagsDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
