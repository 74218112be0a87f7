#include "builders/list_dialogs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/list_builder.h"
#include "builders/list_commands.h"
#include "qt/carry_step.h"
#include "qt/modal_dialog.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

// A caption without its mnemonic marker, for the help text.
QString Plain(std::string_view caption) { return Ui(caption).remove('&'); }

// The text of a multi-line box as document bytes: its lines end in CRLF,
// as lines do in the document. The raw text keeps non-breaking spaces (the
// plain text would turn them into spaces); its blocks are separated by the
// paragraph separator.
std::string BoxBytes(const QPlainTextEdit& box) {
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return DocumentBytesFromQString(text);
}

// Document bytes into a multi-line box: CRLF and a lone CR or LF each make
// one line break.
void SetBoxBytes(QPlainTextEdit& box, std::string_view bytes) {
  QString text = QStringFromDocumentBytes(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace('\r', '\n');
  box.setPlainText(text);
}

// One dialog for the five lists, driven by the list's texts and state
// machine. Every press of Start, Add or Close is carried out at once: its
// messages shown, its text written at the caret of the active document,
// the item boxes emptied. The dialog stays open until Close; Escape and the
// window's close button close it without writing. The item boxes are
// multi-line, so Enter in them starts a new line, and no button is pressed
// by Enter.
class ListDialog : public ModalDialog {
 public:
  ListDialog(Workspace& workspace, ListKind kind, QWidget* parent);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QWidget* ItemFrame();
  QWidget* OptionFrame();
  QWidget* HelpFrame();
  QString HelpText() const;
  QLayout* ButtonRow();
  QPushButton* AddButton(QHBoxLayout* row, std::string_view name, ListButton button);

  ListFields Fields() const;
  void Press(ListButton button);
  void ShowState();
  void MarkUp(TopicMarkup markup);

  Workspace& workspace_;
  const ListKindTexts& texts_;
  ListBuilder builder_;
  QPlainTextEdit* text1_ = nullptr;
  QPlainTextEdit* listText_ = nullptr;  // Descriptive's Text2
  QLineEdit* startBox_ = nullptr;       // Numbered's Text2, "Start="
  QButtonGroup* options_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* help_ = nullptr;
};

ListDialog::ListDialog(Workspace& workspace, ListKind kind, QWidget* parent)
    : ModalDialog(workspace, Ui(TextsFor(kind).form), Ui(TextsFor(kind).caption), parent),
      workspace_(workspace),
      texts_(TextsFor(kind)),
      builder_(kind) {
  SetHelpTopic(kHelpContents);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ItemFrame());
  if (!texts_.options.empty()) layout->addWidget(OptionFrame());
  layout->addWidget(HelpFrame());
  layout->addLayout(ButtonRow());

  const EditSurface* editor = workspace_.ActiveEditor();
  const ListFields opening = OpeningFields(kind, editor ? editor->SelText() : std::string());
  SetBoxBytes(*text1_, opening.text1);
  if (startBox_) startBox_->setText(QStringFromDocumentBytes(opening.text2));
  ShowState();
  text1_->setFocus();
}

QWidget* ListDialog::ItemFrame() {
  auto* frame = new QGroupBox(Ui(texts_.item_frame), this);
  auto* layout = new QVBoxLayout(frame);
  auto multiLine = [frame](std::string_view name) {
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(Ui(name));
    box->setTabChangesFocus(true);
    return box;
  };
  if (!texts_.topic_label.empty()) layout->addWidget(new QLabel(Ui(texts_.topic_label), frame));
  text1_ = multiLine(kItemBox);
  if (builder_.kind() == ListKind::Descriptive) {
    // The mark-up buttons beside the topic box act on the topic only.
    auto* row = new QHBoxLayout;
    row->addWidget(text1_);
    auto* buttons = new QVBoxLayout;
    const struct {
      const char* name;
      const char* caption;
      TopicMarkup markup;
    } kMarkups[] = {{"BoldButton", "B", TopicMarkup::Bold},
                    {"ItalicButton", "I", TopicMarkup::Italic},
                    {"UnderlineButton", "U", TopicMarkup::Underline}};
    for (const auto& m : kMarkups) {
      auto* button = new QToolButton(frame);
      button->setObjectName(m.name);
      button->setText(m.caption);
      QFont font = button->font();
      font.setBold(m.markup == TopicMarkup::Bold);
      font.setItalic(m.markup == TopicMarkup::Italic);
      font.setUnderline(m.markup == TopicMarkup::Underline);
      button->setFont(font);
      // The topic box keeps the focus, and with it its selection.
      button->setFocusPolicy(Qt::NoFocus);
      const TopicMarkup markup = m.markup;
      connect(button, &QToolButton::clicked, this, [this, markup] { MarkUp(markup); });
      buttons->addWidget(button);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    layout->addWidget(new QLabel(Ui(texts_.text_label), frame));
    listText_ = multiLine(kSecondBox);
    layout->addWidget(listText_);
  } else {
    layout->addWidget(text1_);
  }
  return frame;
}

QWidget* ListDialog::OptionFrame() {
  auto* frame = new QGroupBox(Ui(texts_.option_frame), this);
  auto* layout = new QVBoxLayout(frame);
  // An exclusive group, as option groups are everywhere: Tab enters it once,
  // the arrow keys move between its options, and a chosen option follows
  // the arrows. None is chosen at opening.
  options_ = new QButtonGroup(this);
  options_->setExclusive(true);
  for (std::size_t i = 0; i < texts_.options.size(); ++i) {
    auto* option = new QRadioButton(Ui(texts_.options[i].caption), frame);
    option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    options_->addButton(option, static_cast<int>(i));
    layout->addWidget(option);
  }
  if (builder_.kind() == ListKind::Numbered) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Start=", frame));
    startBox_ = new QLineEdit(frame);
    startBox_->setObjectName(Ui(kSecondBox));
    row->addWidget(startBox_);
    row->addStretch();
    layout->addLayout(row);
  }
  return frame;
}

QWidget* ListDialog::HelpFrame() {
  auto* frame = new QGroupBox("Help", this);
  auto* layout = new QVBoxLayout(frame);
  help_ = new QLabel(frame);
  help_->setObjectName("HelpText");
  help_->setTextFormat(Qt::PlainText);
  help_->setWordWrap(true);
  // As tall as the longest of the three texts, so that the dialog keeps its
  // size when the state changes.
  help_->setMinimumHeight(4 * help_->fontMetrics().lineSpacing());
  help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(help_);
  return frame;
}

// What the buttons on show do now: the start button only while the dialog
// is fresh, the close button as Cancel or Done.
QString ListDialog::HelpText() const {
  const QString add = Plain(builder_.Caption(ListButton::Add));
  const QString close = Plain(builder_.Caption(ListButton::Close));
  switch (builder_.state()) {
    case ListState::Fresh:
      return QStringLiteral(
                 "%1: writes a new list with the item above as its first item.\n"
                 "%2: writes the item above into a list already in the document.\n"
                 "%3: closes this window without writing anything.")
          .arg(Plain(builder_.Caption(ListButton::Start)), add, close);
    case ListState::Started:
      return QStringLiteral(
                 "%1: adds the item above to the new list.\n"
                 "%2: writes the item left in the box, if any, and the list's closing tag, and closes this "
                 "window.")
          .arg(add, close);
    case ListState::Appending:
      return QStringLiteral(
                 "%1: adds the item above to the list already in the document.\n"
                 "%2: writes the item left in the box, if any, and closes this window; the list keeps its own "
                 "closing tag.")
          .arg(add, close);
  }
  return QString();
}

QPushButton* ListDialog::AddButton(QHBoxLayout* row, std::string_view name, ListButton button) {
  // Enter never presses a button: the item boxes take it as a line break.
  QPushButton* b = MakeButton(QString(), Ui(name));
  connect(b, &QPushButton::clicked, this, [this, button] { Press(button); });
  row->addWidget(b);
  return b;
}

QLayout* ListDialog::ButtonRow() {
  auto* row = new QHBoxLayout;
  start_ = AddButton(row, texts_.start_button, ListButton::Start);
  add_ = AddButton(row, texts_.add_button, ListButton::Add);
  close_ = AddButton(row, texts_.close_button, ListButton::Close);
  row->addStretch();
  row->addWidget(MakeHelpButton());
  return row;
}

ListFields ListDialog::Fields() const {
  ListFields fields;
  fields.text1 = BoxBytes(*text1_);
  if (listText_) fields.text2 = BoxBytes(*listText_);
  if (startBox_) fields.text2 = DocumentBytesFromQString(startBox_->text());
  if (options_ && options_->checkedId() >= 0) fields.option = options_->checkedId();
  return fields;
}

void ListDialog::ShowState() {
  start_->setText(Ui(builder_.Caption(ListButton::Start)));
  add_->setText(Ui(builder_.Caption(ListButton::Add)));
  close_->setText(Ui(builder_.Caption(ListButton::Close)));
  start_->setVisible(builder_.StartVisible());
  help_->setText(HelpText());
}

void ListDialog::Press(ListButton button) {
  if (CarryStep(workspace_, *this, builder_.Press(button, Fields()), [this] { ShowState(); })) {
    // Done after a start or an add counts as accepted; Cancel does not.
    if (builder_.state() == ListState::Fresh)
      reject();
    else
      accept();
  }
}

void ListDialog::MarkUp(TopicMarkup markup) {
  QTextCursor cursor = text1_->textCursor();
  QString selected = cursor.selectedText();
  const qsizetype selectedLength = selected.size();
  selected.replace(QChar::ParagraphSeparator, '\n');
  // The rule works on the selection alone; positions in the box are then
  // counted in the box's own characters.
  const TextBoxEdit edit = MarkUpTopic({Utf8(selected), 0, std::string::npos}, markup);
  const int start = cursor.selectionStart();
  cursor.insertText(Ui(edit.text));
  cursor.setPosition(start + static_cast<int>(edit.sel_start));
  cursor.setPosition(start + static_cast<int>(edit.sel_start + selectedLength), QTextCursor::KeepAnchor);
  text1_->setTextCursor(cursor);
  text1_->setFocus();
}

void ListDialog::mouseDoubleClickEvent(QMouseEvent* event) {
  const ListFields before = Fields();
  const ListFields after = DoubleClickBackground(builder_.kind(), before);
  if (options_ && !after.option) {
    // An exclusive group keeps one option checked; clearing them all takes
    // it out of that mode for a moment.
    options_->setExclusive(false);
    for (QAbstractButton* b : options_->buttons()) b->setChecked(false);
    options_->setExclusive(true);
  }
  if (startBox_ && after.text2 != before.text2) startBox_->setText(QStringFromDocumentBytes(after.text2));
  QDialog::mouseDoubleClickEvent(event);
}

}  // namespace

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, ListDialogModel& model) {
  ListDialog dialog(workspace, model.kind, parent);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
