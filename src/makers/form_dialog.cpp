/*
 * Builds the dialog around a FormMaker and keeps its widgets in step with it. The maker answers
 * for the method, type and layout, while the typed texts live in the widgets. A handler calls the
 * maker, gets an ApplyStep back and hands it to Carry, which passes Sync along as the way to
 * refresh and closes the dialog when the step asks for it. Sync then sets what is shown and
 * enabled from the maker's state, so the widgets it touches must exist before its first call.
 */
#include "makers/form_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

#include "base/edit_surface.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "makers/form_elements.h"
#include "makers/form_maker.h"
#include "makers/form_preview_widget.h"
#include "qt/carry_step.h"
#include "qt/dialog_parts.h"
#include "qt/modal_dialog.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

namespace ff = form_field;
using dialog_parts::CheckBox;
using dialog_parts::TextBox;

// Counted from the last enumerator: RowsColumns is 6, so there are 7 rows. A row added after it in
// FormRow would need this line changed, because rows_ is indexed by the FormRow value.
constexpr int kRowCount = static_cast<int>(FormRow::RowsColumns) + 1;

// The widgets of one row of the "Attributes:" frame. The value row holds
// the "Multiple:" box beside its text box (one of them shows), the rows row
// its "Columns:" label and box.
struct AttributeRow {
  QLabel* label = nullptr;
  QWidget* field = nullptr;
  // Set only for the rows row. field2 is set for the value row and the rows row and stays null in
  // the others, so Sync tests both before use.
  QLabel* label2 = nullptr;
  QWidget* field2 = nullptr;
  QLabel* mark = nullptr;
};

// The Form Maker and Form Elements: one dialog, the second without the
// method, action and type part. Every insert button writes at once and the
// dialog stays open until Done or Cancel; Escape and the window's close
// button are Cancel. No field runs anything on Enter.
class FormDialog : public ModalDialog {
 public:
  FormDialog(Workspace& workspace, FormMaker& maker, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void reject() override;

 private:
  bool IsMaker() const { return maker_.kind() == FormDialogKind::Maker; }
  QLayout* MethodPart();
  QWidget* AttributesFrame();
  QWidget* PreviewFrame();
  QLayout* ButtonRow();

  FormElementFields Fields() const;
  void Carry(const ApplyStep& step);
  void Sync();
  void Focus(std::string_view name);

  Workspace& workspace_;
  FormMaker& maker_;
  std::array<AttributeRow, kRowCount> rows_;
  QFrame* separator_ = nullptr;
  // Null in Form Elements, as are the action, insert-form and type-list pointers below, since only
  // MethodPart creates them. Sync takes this one pointer as the test for the whole group.
  QButtonGroup* methods_ = nullptr;
  QGroupBox* actionFrame_ = nullptr;
  QLineEdit* action_ = nullptr;
  QPushButton* insertForm_ = nullptr;
  QComboBox* types_ = nullptr;
  QLineEdit* formText_ = nullptr;
  FormPreviewWidget* preview_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* insertOption_ = nullptr;
  QPushButton* doneSelect_ = nullptr;
};

// Creates the parts from top to bottom, then calls Sync, then sets the focus. The focus has to
// come last because Focus passes over a field that Sync has hidden or disabled.
FormDialog::FormDialog(Workspace& workspace, FormMaker& maker, QWidget* parent)
    : ModalDialog(workspace, maker.kind() == FormDialogKind::Maker ? "FormElement" : "FormStuff",
                  maker.kind() == FormDialogKind::Maker ? "Form Maker" : "Form Elements", parent),
      workspace_(workspace),
      maker_(maker) {
  SetHelpTopic(kHelpContents);

  auto* layout = new QVBoxLayout(this);
  if (IsMaker()) layout->addLayout(MethodPart());
  auto* middle = new QHBoxLayout;
  middle->addWidget(AttributesFrame(), 1);
  middle->addWidget(PreviewFrame(), 1);
  layout->addLayout(middle);
  layout->addWidget(new QLabel(IsMaker() ? "Form Text (text to accompany/precede the Form input element):"
                                         : "Form Text (text to accompany/precede the Form element):",
                               this));
  formText_ = TextBox(this, ff::kFormText);
  layout->addWidget(formText_);
  layout->addLayout(ButtonRow());

  Sync();
  // Giving a radio button the focus from code does not check it, so GET is ready for the keyboard
  // while the method is still unchosen.
  if (IsMaker())
    methods_->button(static_cast<int>(FormMethod::Get))->setFocus();
  else
    Focus(maker_.NextElementFocus());
}

QLayout* FormDialog::MethodPart() {
  auto* top = new QHBoxLayout;
  auto* methodFrame = new QGroupBox("Form Method:", this);
  methodFrame->setObjectName("MethodFrame");
  auto* methodRow = new QHBoxLayout(methodFrame);
  // None is selected at opening; Sync deselects both after a double-click.
  // The arrow keys move between them and select, as in any option group.
  methods_ = new QButtonGroup(this);
  // The button ids are the enumerator values, Get 1 and Post 2. None is 0 and has no button, which
  // is how Sync recognises that nothing is chosen.
  const struct {
    const char* caption;
    const char* name;
    FormMethod method;
  } kMethods[] = {{"GET", "GetOption", FormMethod::Get}, {"POST", "PostOption", FormMethod::Post}};
  for (const auto& m : kMethods) {
    auto* option = new QRadioButton(m.caption, methodFrame);
    option->setObjectName(m.name);
    methods_->addButton(option, static_cast<int>(m.method));
    option->installEventFilter(this);
    methodRow->addWidget(option);
  }
  // idClicked comes from a click, real or through click(), and not from setChecked. Sync can
  // therefore check a button without calling ChooseMethod again.
  connect(methods_, &QButtonGroup::idClicked, this,
          [this](int id) { Carry(maker_.ChooseMethod(static_cast<FormMethod>(id))); });
  top->addWidget(methodFrame);

  actionFrame_ = new QGroupBox("Form Action:", this);
  actionFrame_->setObjectName("ActionFrame");
  auto* actionRow = new QHBoxLayout(actionFrame_);
  action_ = TextBox(actionFrame_, ff::kAction);
  action_->setMinimumWidth(220);
  actionRow->addWidget(action_);
  top->addWidget(actionFrame_, 1);

  insertForm_ = MakeButton("Insert Form &Method/Action", "InsertFormButton");
  // Only the action text is passed, because the maker already learned the method from
  // ChooseMethod.
  connect(insertForm_, &QPushButton::clicked, this,
          [this] { Carry(maker_.InsertForm(DocumentBytesFromQString(action_->text()))); });
  top->addWidget(insertForm_);

  auto* typeRow = new QHBoxLayout;
  auto* typeLabel = new QLabel("Input Type:", this);
  typeRow->addWidget(typeLabel);
  types_ = new QComboBox(this);
  types_->setObjectName(Ui(ff::kTypeList));
  for (std::string_view name : SortedFormElementTypeNames()) types_->addItem(Ui(name));
  // Qt makes the first item current when items go into an empty list, so the selection is cleared
  // here. Otherwise the box would show Checkbox before any type was chosen.
  types_->setCurrentIndex(-1);
  typeLabel->setBuddy(types_);
  // Chosen again, the same type lays the dialog out again.
  connect(types_, &QComboBox::activated, this, [this](int index) {
    // The type is found by its name and not by the index, since the list is sorted: index 0 is
    // Checkbox here, while the enumerator with value 0 is Text.
    if (const std::optional<FormElementType> type = FormElementTypeNamed(Utf8(types_->itemText(index))))
      Carry(maker_.ChooseType(*type));
  });
  typeRow->addWidget(types_);
  typeRow->addStretch();

  auto* part = new QVBoxLayout;
  part->addLayout(top);
  part->addLayout(typeRow);
  return part;
}

// Creates every row once, whatever the type; Sync later only shows, hides and renames them. The
// size hint at the end must be taken while nothing is hidden, because a layout leaves hidden
// widgets out of its size.
QWidget* FormDialog::AttributesFrame() {
  auto* frame = new QGroupBox("Attributes:", this);
  frame->setObjectName("AttributesFrame");
  auto* grid = new QGridLayout(frame);
  const struct {
    FormRow row;
    std::string_view field;
    const char* name;  // the row's own name, for its label and mark
    bool check;
  } kRows[] = {
      {FormRow::Name, ff::kName, "Name", false},         {FormRow::Value, ff::kValue, "Value", false},
      {FormRow::Size, ff::kSize, "Size", false},         {FormRow::MaxLength, ff::kMaxLength, "MaxLength", false},
      {FormRow::Checked, ff::kChecked, "Checked", true}, {FormRow::Source, ff::kSource, "Src", false},
      {FormRow::RowsColumns, ff::kRows, "Rows", false}};
  int line = 0;
  for (const auto& r : kRows) {
    if (r.row == FormRow::MaxLength) {
      separator_ = new QFrame(frame);
      separator_->setObjectName("SelectLine");
      separator_->setFrameShape(QFrame::HLine);
      separator_->setFrameShadow(QFrame::Sunken);
      grid->addWidget(separator_, line++, 0, 1, 3);
    }
    AttributeRow& row = rows_[static_cast<size_t>(r.row)];
    row.label = new QLabel(Ui(FormRowCaption(r.row, false)), frame);
    row.label->setObjectName(QStringLiteral("%1Label").arg(r.name));
    grid->addWidget(row.label, line, 0);
    // The cast gives both branches the common type QWidget*; a check box and a text box pointer do
    // not convert to each other.
    row.field = r.check ? static_cast<QWidget*>(CheckBox(frame, r.field)) : TextBox(frame, r.field);
    row.label->setBuddy(row.field);
    if (r.row == FormRow::RowsColumns) {
      auto* pair = new QHBoxLayout;
      pair->addWidget(row.field);
      row.label2 = new QLabel(Ui(kColumnsCaption), frame);
      row.label2->setObjectName("ColsLabel");
      pair->addWidget(row.label2);
      row.field2 = TextBox(frame, ff::kColumns);
      row.label2->setBuddy(row.field2);
      pair->addWidget(row.field2);
      pair->addStretch();
      // These casts hold because the rows row has check set to false in kRows, so its field is a
      // text box, and field2 was made by TextBox just above.
      static_cast<QLineEdit*>(row.field)->setMaximumWidth(60);
      static_cast<QLineEdit*>(row.field2)->setMaximumWidth(60);
      grid->addLayout(pair, line, 1);
    } else if (r.row == FormRow::Value) {
      // A Select's "Multiple:" box takes the value box's place.
      auto* cell = new QHBoxLayout;
      cell->addWidget(row.field);
      row.field2 = CheckBox(frame, ff::kMultiple);
      cell->addWidget(row.field2);
      grid->addLayout(cell, line, 1);
    } else {
      grid->addWidget(row.field, line, 1);
    }
    row.mark = new QLabel(frame);
    row.mark->setObjectName(QStringLiteral("%1Mark").arg(r.name));
    row.mark->setText("Required");  // the wider word, for the frame's size
    grid->addWidget(row.mark, line, 2);
    ++line;
  }
  grid->setRowStretch(line, 1);
  grid->setColumnStretch(1, 1);
  // The captions' column fits the widest caption of any type, so the boxes
  // stay in place from one type to the next.
  int captions = 0;
  for (int i = 0; i < kRowCount; ++i)
    for (bool select : {false, true})
      captions = std::max(captions,
                          frame->fontMetrics().horizontalAdvance(Ui(FormRowCaption(static_cast<FormRow>(i), select))));
  for (AttributeRow& row : rows_) row.label->setMinimumWidth(captions + 4);
  // The frame keeps the size of its fullest layout, so that choosing a type
  // never makes the dialog jump.
  frame->setMinimumSize(frame->sizeHint());
  return frame;
}

QWidget* FormDialog::PreviewFrame() {
  auto* frame = new QGroupBox("Preview/Example", this);
  frame->setObjectName("PreviewFrame");
  auto* layout = new QVBoxLayout(frame);
  preview_ = new FormPreviewWidget(frame);
  layout->addWidget(preview_);
  layout->addStretch();
  return frame;
}

QLayout* FormDialog::ButtonRow() {
  auto* row = new QHBoxLayout;
  insert_ = MakeButton(IsMaker() ? "Insert Form &Input Line" : "Insert Form &Element",
                       IsMaker() ? "InsertInputButton" : "InsertElementButton");
  // Fields is called at the click, so the maker gets the texts as they stand at that moment and
  // needs no link to the widgets.
  connect(insert_, &QPushButton::clicked, this, [this] { Carry(maker_.InsertElement(Fields())); });
  row->addWidget(insert_);
  // Created for both kinds of dialog and for any type. Sync shows this button and the next for a
  // Select only, and enables them once its start tag stage is over.
  insertOption_ = MakeButton("Insert &Option", "InsertOptionButton");
  connect(insertOption_, &QPushButton::clicked, this, [this] { Carry(maker_.InsertOption(Fields())); });
  row->addWidget(insertOption_);
  doneSelect_ = MakeButton("Done with &Select", "DoneSelectButton");
  connect(doneSelect_, &QPushButton::clicked, this, [this] { Carry(maker_.DoneWithSelect()); });
  row->addWidget(doneSelect_);
  row->addStretch();
  QPushButton* done = MakeButton(IsMaker() ? "&Done with Form" : "&Done", IsMaker() ? "DoneFormButton" : "DoneButton");
  connect(done, &QPushButton::clicked, this, [this] { Carry(maker_.Done()); });
  row->addWidget(done);
  QPushButton* cancel = MakeButton("&Cancel", "CancelButton");
  connect(cancel, &QPushButton::clicked, this, &FormDialog::reject);
  row->addWidget(cancel);
  if (IsMaker()) {
    row->addWidget(MakeHelpButton("SSCommand1"));
  }
  return row;
}

// Collects the boxes by object name, so a box must bear its form_field name to be read; one that
// is not found counts as empty or unticked. Hidden boxes are read too, and it is left to
// FormElementMarkup to use just the fields that belong to the type.
FormElementFields FormDialog::Fields() const {
  auto text = [this](std::string_view name) {
    const auto* box = findChild<QLineEdit*>(Ui(name));
    return box ? DocumentBytesFromQString(box->text()) : std::string();
  };
  auto ticked = [this](std::string_view name) {
    const auto* box = findChild<QCheckBox*>(Ui(name));
    return box && box->isChecked();
  };
  FormElementFields f;
  f.formText = text(ff::kFormText);
  f.name = text(ff::kName);
  f.value = text(ff::kValue);
  f.size = text(ff::kSize);
  f.maxLength = text(ff::kMaxLength);
  f.source = text(ff::kSource);
  f.rows = text(ff::kRows);
  f.columns = text(ff::kColumns);
  f.checked = ticked(ff::kChecked);
  f.multiple = ticked(ff::kMultiple);
  return f;
}

// An empty name leaves the focus where it is. isVisibleTo is used instead of isVisible because the
// constructor calls this before the dialog is on screen, when isVisible is still false for every
// child.
void FormDialog::Focus(std::string_view name) {
  if (name.empty()) return;
  auto* w = findChild<QWidget*>(Ui(name));
  if (w && w->isVisibleTo(this) && w->isEnabled()) w->setFocus();
}

// The maker has already acted when this runs, as the step is the result of its call. CarryStep
// receives Sync as a callback, and its true result closes the dialog as accepted; with false the
// dialog stays open.
void FormDialog::Carry(const ApplyStep& step) {
  if (CarryStep(workspace_, *this, step, [this] { Sync(); })) accept();
}

// Brings the widgets in line with the maker. It leaves the contents of the text and check boxes
// alone, and does not change the item selected in the type list, so it can run again at any time
// without losing input.
void FormDialog::Sync() {
  if (methods_) {
    if (QAbstractButton* chosen = methods_->button(static_cast<int>(maker_.method()))) {
      chosen->setChecked(true);
    } else if (methods_->checkedButton()) {
      // An exclusive group keeps one selected; it lets go only while not exclusive.
      methods_->setExclusive(false);
      methods_->checkedButton()->setChecked(false);
      methods_->setExclusive(true);
    }
    actionFrame_->setEnabled(maker_.ActionEnabled());
    insertForm_->setEnabled(maker_.ActionEnabled());
    types_->setEnabled(maker_.TypeListEnabled());
  }
  // Kept as a named copy because view points into its rows during the loop. A row that the layout
  // does not list leaves view null and is hidden with all its widgets.
  const FormLayout layout = maker_.Layout();
  const bool select = maker_.type() == FormElementType::Select;
  for (size_t i = 0; i < rows_.size(); ++i) {
    AttributeRow& row = rows_[i];
    const FormRow which = static_cast<FormRow>(i);
    const FormRowView* view = nullptr;
    for (const FormRowView& v : layout.rows)
      if (v.row == which) view = &v;
    const bool shown = view != nullptr;
    row.label->setText(Ui(FormRowCaption(which, select)));
    row.label->setVisible(shown);
    // Both boxes share one cell, so at most one may show. For a Select at its start tag only the
    // \"Multiple:\" box shows; in its options stage the layout has no Value row and both are
    // hidden.
    if (which == FormRow::Value) {
      row.field->setVisible(shown && !select);
      row.field2->setVisible(shown && select);
    } else {
      row.field->setVisible(shown);
      if (row.field2) row.field2->setVisible(shown);
      if (row.label2) row.label2->setVisible(shown);
    }
    // A row can be shown without a mark, as with the rows row of a Textarea. The label then keeps
    // its old text and colour but is hidden, so neither needs resetting.
    const FormMark mark = shown ? view->mark : FormMark::None;
    row.mark->setVisible(mark != FormMark::None);
    QPalette palette = row.mark->palette();
    QFont font = row.mark->font();
    if (mark == FormMark::Required) {
      row.mark->setText("Required");
      palette.setColor(QPalette::WindowText, Qt::red);
      font.setItalic(false);
    } else if (mark == FormMark::Optional) {
      row.mark->setText("Optional");
      palette.setColor(QPalette::WindowText, Qt::blue);
      font.setItalic(true);
    }
    row.mark->setPalette(palette);
    row.mark->setFont(font);
  }
  separator_->setVisible(layout.separator);
  insert_->setVisible(layout.insertButton);
  insertOption_->setVisible(layout.optionButtons);
  doneSelect_->setVisible(layout.optionButtons);
  insertOption_->setEnabled(layout.optionButtonsEnabled);
  doneSelect_->setEnabled(layout.optionButtonsEnabled);
  preview_->Show(layout.preview);
}

// MethodPart installs this filter on the two method buttons. With two of them, any arrow key means
// the one that is not watched. Returning true keeps the radio button from handling the same key
// press a second time.
bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
  // An arrow key on one method selects the other, as in any option group.
  if (event->type() == QEvent::KeyPress && methods_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
      for (QAbstractButton* option : methods_->buttons())
        if (option != watched) {
          option->setFocus();
          // click() checks the button and emits idClicked, so the keyboard takes the same way
          // through ChooseMethod and Carry as the mouse does.
          option->click();
        }
      return true;
    }
  }
  return ModalDialog::eventFilter(watched, event);
}

// Qt passes a double-click up to the dialog when the child under the pointer does not accept it,
// so this also covers places such as a plain label, not just the bare margin.
void FormDialog::mouseDoubleClickEvent(QMouseEvent* event) {
  Carry(maker_.DoubleClickBackground());
  QDialog::mouseDoubleClickEvent(event);
}

// The Cancel button is connected here, and Qt calls reject for Escape and for closing the window,
// so this one override tells the maker in all three cases. The maker is told before the base class
// ends the dialog.
void FormDialog::reject() {
  maker_.Cancel();
  ModalDialog::reject();
}

}  // namespace

// The result says how the dialog was closed: true when Carry accepted it, false after reject. It
// does not say whether any markup was inserted, since that happens while the dialog is open.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FormMaker& model) {
  FormDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
