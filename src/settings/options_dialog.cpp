/*
 * Builds a window of four tabs over an options model and moves values between the two. The
 * Settings and Toolbox boxes are copied into the model by StoreSettings and StoreToolbox, while
 * favorites and the menu level go into it as soon as they change. Each tab has its own OK button,
 * which calls Accept with that tab; Accept stores the tab's boxes where needed, calls the model's
 * Ok and closes the window. The model is held by reference and has to outlive the dialog.
 */
#include "settings/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <variant>

#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

// What the button beside a Settings text field does.
struct NoButton {};
struct FontsButton {};
using FieldButton = std::variant<NoButton, FolderField, ProgramField, FontsButton>;

// One text line of the Settings tab; the alternative held in `button` decides which model call its
// button makes, if it has one.
struct SettingsRow {
  const char* label;
  std::string SettingsFields::*field;
  PrefKey key;  // the text box is named after its key
  FieldButton button;
};

// The order here is the order on screen. Building, storing and showing the text boxes all follow
// from this table, so a new row with one of these button kinds needs no other code in the dialog.
const SettingsRow kSettingsRows[] = {
    {"Working Directory:", &SettingsFields::WorkingDirectory, PrefKey::WorkingDirectory, FolderField::WorkingDirectory},
    {"Image Directory:", &SettingsFields::ImageDirectory, PrefKey::ImageDirectory, FolderField::ImageDirectory},
    {"Working Font:", &SettingsFields::FontName, PrefKey::FontName, FontsButton{}},
    {"Font Size:", &SettingsFields::FontSize, PrefKey::FontSize, NoButton{}},
    {"Browser #1:", &SettingsFields::Browser, PrefKey::Browser, ProgramField::Browser},
    {"Browser #2:", &SettingsFields::Browser2, PrefKey::Browser2, ProgramField::Browser2},
    {"ImageMapper:", &SettingsFields::ImageMapper, PrefKey::ImageMapper, ProgramField::ImageMapper},
    {"FTP Client:", &SettingsFields::FTPClient, PrefKey::FTPClient, ProgramField::FTPClient},
    {"Program used to Print documents:", &SettingsFields::PrinterProgram, PrefKey::PrinterProgram,
     ProgramField::PrinterProgram},
};

// The parent may be null; the button gets one when its layout is installed on a page.
QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// An "On"/"Off" pair of options in its own group.
std::pair<QRadioButton*, QRadioButton*> OnOff(const QString& name, QWidget* parent, QHBoxLayout* row) {
  auto* on = new QRadioButton("On", parent);
  on->setObjectName(name + "On");
  auto* off = new QRadioButton("Off", parent);
  off->setObjectName(name + "Off");
  // Radio buttons with the same parent exclude one another, so without a group for each pair,
  // switching one setting On would uncheck the others.
  auto* group = new QButtonGroup(parent);
  group->addButton(on);
  group->addButton(off);
  row->addWidget(on);
  row->addWidget(off);
  row->addStretch();
  return {on, off};
}

}  // namespace

OptionsDialog::OptionsDialog(OptionsModel& model, std::function<void(int topic)> openHelp, QWidget* parent)
    : QDialog(parent), model_(model), openHelp_(std::move(openHelp)) {
  setObjectName("OptionsFrm");
  setWindowTitle("Options");
  setModal(true);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("OptionsTabs");
  tabs_->addTab(BuildSettingsTab(), "Settings");
  tabs_->addTab(BuildToolboxTab(), "Toolbox");
  tabs_->addTab(BuildFavoritesTab(), "Favorite URLs");
  tabs_->addTab(BuildMenuSystemTab(), "Menu System");
  // Tabs count from 0, so the dialog opens on Toolbox.
  tabs_->setCurrentIndex(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  CentreOnScreen(*this);
}

// The widgets are made without a parent and pass to the page once the caller adds this row to the
// page's layout. A topic of 0 leaves out the "?" button.
QLayout* OptionsDialog::TabButtons(OptionsTab tab, const QString& prefix, int helpTopic) {
  auto* row = new QHBoxLayout;
  if (helpTopic > 0) {
    auto* help = new QToolButton;
    help->setObjectName(prefix + "Help");
    help->setText("?");
    help->setToolTip("Help");
    connect(help, &QToolButton::clicked, this, [this, helpTopic] {
      // Calling an empty std::function throws, so without a help handler the click does nothing.
      if (openHelp_) openHelp_(helpTopic);
    });
    row->addWidget(help);
  }
  row->addStretch();
  auto* ok = Button("&OK", prefix + "OK", nullptr);
  auto* cancel = Button("&Cancel", prefix + "Cancel", nullptr);
  connect(ok, &QPushButton::clicked, this, [this, tab] { Accept(tab); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// `line` is the next free grid row: the nine text rows take 0 to 8, the On/Off pairs 9 to 11 and
// the three check boxes 12 to 14.
QWidget* OptionsDialog::BuildSettingsTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout;
  int line = 0;
  for (const SettingsRow& row : kSettingsRows) {
    const QString name = Ui(PreferenceKeyName(row.key));
    auto* text = new QLineEdit(page);
    text->setObjectName(name);
    // Pairs each box with its field; StoreSettings and ShowSettings loop over these pairs to copy
    // the texts.
    texts_.emplace_back(row.field, text);
    auto* label = new QLabel(row.label, page);
    label->setBuddy(text);
    grid->addWidget(label, line, 0);
    grid->addWidget(text, line, 1);
    QPushButton* button = nullptr;
    if (const auto* folder = std::get_if<FolderField>(&row.button)) {
      button = Button("&Browse...", name + "Browse", page);
      connect(button, &QPushButton::clicked, this, [this, which = *folder] {
        // Store, change, show, in this order: ShowSettings overwrites every control from the
        // model, so edits not stored first would be lost. The other two kinds of button do the
        // same.
        StoreSettings();
        model_.BrowseFolder(which);
        ShowSettings();
      });
    } else if (const auto* program = std::get_if<ProgramField>(&row.button)) {
      button = Button("&Browse...", name + "Browse", page);
      connect(button, &QPushButton::clicked, this, [this, which = *program] {
        StoreSettings();
        model_.BrowseProgram(which);
        ShowSettings();
      });
    } else if (std::holds_alternative<FontsButton>(row.button)) {
      button = Button("&Fonts...", "FontsButton", page);
      connect(button, &QPushButton::clicked, this, [this] {
        StoreSettings();
        model_.ChooseFont();
        ShowSettings();
      });
    }
    if (button) grid->addWidget(button, line, 2);
    ++line;
  }

  auto addOptions = [&](const char* label, const QString& name) {
    auto* row = new QHBoxLayout;
    grid->addWidget(new QLabel(label, page), line++, 0);
    // `line` has already moved on, hence line - 1: the first pair has its label in row 9, `line`
    // becomes 10, and the options go to row 9 too, across columns 1 and 2.
    grid->addLayout(row, line - 1, 1, 1, 2);
    return OnOff(name, page, row);
  };
  std::tie(documentStartOn_, documentStartOff_) = addOptions("Document Start dialog box:", "DocumentStart");
  std::tie(mainMenuOn_, mainMenuOff_) = addOptions("Main menu dialog box:", "MainMenu");
  std::tie(colorTagsOn_, colorTagsOff_) = addOptions("Colored Tags:", "ColorTags");

  quotedItems_ = new QCheckBox("Quoted items", page);
  quotedItems_->setObjectName("QuotedItems");
  tableTags_ = new QCheckBox("Differentiate Table tags", page);
  tableTags_->setObjectName("DifferentiateTableTags");
  // Hidden, the boxes keep their room, so the dialog neither shrinks nor
  // moves when "Colored Tags:" goes Off.
  for (QCheckBox* box : {quotedItems_, tableTags_}) {
    QSizePolicy policy = box->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
  }
  grid->addWidget(quotedItems_, line++, 1);
  grid->addWidget(tableTags_, line++, 1);
  hideRarelyUsed_ = new QCheckBox("Hide rarely-used HTML menu items", page);
  hideRarelyUsed_->setObjectName("HideRarelyUsedItems");
  grid->addWidget(hideRarelyUsed_, line++, 0, 1, 3);

  // The two colour boxes show exactly while "Colored Tags:" is On.
  connect(colorTagsOn_, &QRadioButton::toggled, this, [this](bool on) {
    quotedItems_->setVisible(on);
    tableTags_->setVisible(on);
  });

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(TabButtons(OptionsTab::Settings, "Settings", kSettingsHelpTopic));
  // F1 anywhere on the tab opens the same page as its "?" button.
  page->setProperty("helpTopic", kSettingsHelpTopic);
  // Runs last, since it fills the controls created above.
  ShowSettings();
  return page;
}

// Reads the hidden colour boxes too, so their ticks are kept while "Colored Tags:" is Off.
void OptionsDialog::StoreSettings() {
  SettingsFields& f = model_.settings;
  for (const auto& [field, text] : texts_) f.*field = Utf8(text->text());
  f.DocumentStartOn = documentStartOn_->isChecked();
  f.MainMenuOn = mainMenuOn_->isChecked();
  f.ColorTagsOn = colorTagsOn_->isChecked();
  f.QuotedItems = quotedItems_->isChecked();
  f.DifferentiateTableTags = tableTags_->isChecked();
  f.HideRarelyUsedItems = hideRarelyUsed_->isChecked();
}

// Only the chosen button of each On/Off pair is checked; its group unchecks the other.
void OptionsDialog::ShowSettings() {
  const SettingsFields& f = model_.settings;
  for (const auto& [field, text] : texts_) text->setText(Ui(f.*field));
  (f.DocumentStartOn ? documentStartOn_ : documentStartOff_)->setChecked(true);
  (f.MainMenuOn ? mainMenuOn_ : mainMenuOff_)->setChecked(true);
  (f.ColorTagsOn ? colorTagsOn_ : colorTagsOff_)->setChecked(true);
  quotedItems_->setChecked(f.QuotedItems);
  tableTags_->setChecked(f.DifferentiateTableTags);
  // Set here as well because toggled fires only on a change: when the tab is first filled with
  // "Colored Tags:" Off, colorTagsOn_ does not change and its handler does not run.
  quotedItems_->setVisible(f.ColorBoxesVisible());
  tableTags_->setVisible(f.ColorBoxesVisible());
  hideRarelyUsed_->setChecked(f.HideRarelyUsedItems);
}

// Unlike the Settings tab, this one fills its boxes from the model once, while they are built;
// StoreToolbox is the only way back.
QWidget* OptionsDialog::BuildToolboxTab() {
  auto* page = new QWidget;
  auto* note = new QLabel(
      "Type in the respective Button text and Insertted text in the appropriate boxes below to "
      "change buttons on the user-defined toolbox.",
      page);
  note->setWordWrap(true);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Text on Button", page), 0, 1);
  grid->addWidget(new QLabel("Inserted Text", page), 0, 2);
  for (int r = 0; r < kToolboxRows; ++r) {
    const auto i = static_cast<size_t>(r);
    // The index r starts at 0 but the stored names at kFirstToolboxKey, so the sum gives the
    // number used in both the label and the box names.
    const QString number = QString::number(r + kFirstToolboxKey);
    captions_[i] = new QLineEdit(Ui(model_.toolbox[i].Caption), page);
    captions_[i]->setObjectName(Ui(PreferenceKeyName(PrefKey::ButtonText, r + kFirstToolboxKey)));
    insertTexts_[i] = new QLineEdit(Ui(model_.toolbox[i].InsertText), page);
    insertTexts_[i]->setObjectName(Ui(PreferenceKeyName(PrefKey::ButtonInsText, r + kFirstToolboxKey)));
    grid->addWidget(new QLabel("Button " + number, page), r + 1, 0);
    grid->addWidget(captions_[i], r + 1, 1);
    grid->addWidget(insertTexts_[i], r + 1, 2);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(note);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(TabButtons(OptionsTab::Toolbox, "Toolbox", kToolboxHelpTopic));
  page->setProperty("helpTopic", kToolboxHelpTopic);
  return page;
}

// Goes by the model's rows, so captions_ and insertTexts_ need a box for each; BuildToolboxTab
// makes kToolboxRows of them.
void OptionsDialog::StoreToolbox() {
  for (size_t i = 0; i < model_.toolbox.size(); ++i)
    model_.toolbox[i] = {Utf8(captions_[i]->text()), Utf8(insertTexts_[i]->text())};
}

QWidget* OptionsDialog::BuildFavoritesTab() {
  auto* page = new QWidget;
  urlList_ = new QListWidget(page);
  urlList_->setObjectName("URLList");
  urlText_ = new QLineEdit(page);
  urlText_->setObjectName("URLText");
  auto* note = new QLabel(
      "Select a URL or empty space above, type a new URL in the text box below and click the "
      "'Replace/Insert URL' button.  Click OK when finished.",
      page);
  note->setWordWrap(true);
  auto* replace = Button("&Replace/Insert URL", "ReplaceInsertURL", page);

  connect(urlList_, &QListWidget::currentRowChanged, this,
          [this](int row) { model_.favorites.Select(row >= 0 ? std::optional<int>(row) : std::nullopt); });
  connect(replace, &QPushButton::clicked, this, [this] {
    // ReplaceOrInsert empties the string it is given, so writing it back clears the text box. The
    // list is then rebuilt from the model, where the replaced line is no longer selected.
    std::string text = Utf8(urlText_->text());
    model_.favorites.ReplaceOrInsert(text);
    urlText_->setText(Ui(text));
    ShowFavorites();
  });

  auto* row = new QHBoxLayout;
  row->addWidget(urlText_, 1);
  row->addWidget(replace);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(urlList_, 1);
  layout->addWidget(note);
  layout->addLayout(row);
  layout->addLayout(TabButtons(OptionsTab::FavoriteURLs, "Favorites", 0));
  ShowFavorites();
  return page;
}

void OptionsDialog::ShowFavorites() {
  // Signals stay blocked while the list is rebuilt: clear() would report row -1, and the handler
  // would drop the model's selection before it is read below.
  const QSignalBlocker quiet(urlList_);
  urlList_->clear();
  for (const std::string& line : model_.favorites.Lines()) urlList_->addItem(Ui(line));
  if (const auto selected = model_.favorites.Selected())
    urlList_->setCurrentRow(*selected);
  else
    urlList_->setCurrentRow(-1);
}

QWidget* OptionsDialog::BuildMenuSystemTab() {
  auto* page = new QWidget;
  auto* frame = new QGroupBox("Pick Menu System", page);
  auto* grid = new QGridLayout(frame);
  auto* group = new QButtonGroup(frame);
  int line = 0;
  for (const MenuLevelInfo& level : MenuLevels()) {
    auto* option = new QRadioButton(Ui(level.caption), frame);
    option->setObjectName(QString(Ui(level.word)) + "Option");
    group->addButton(option);
    // Stored by the option's number, so the model's level finds its button directly.
    levels_[static_cast<size_t>(level.option)] = option;
    auto* description = new QLabel(Ui(level.description), frame);
    description->setWordWrap(true);
    grid->addWidget(option, line, 0, Qt::AlignTop);
    grid->addWidget(description, line++, 1);
    // Only a click picks a level: filling the tab below does not, so a
    // stored custom level does not open the Custom Menu Settings dialog.
    connect(option, &QRadioButton::clicked, this, [this, which = level.option] { model_.PickMenuLevel(which); });
  }
  // With no level in the model, all four options stay unchecked.
  if (model_.menuLevel) levels_[static_cast<size_t>(*model_.menuLevel)]->setChecked(true);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(frame);
  layout->addStretch();
  layout->addLayout(TabButtons(OptionsTab::MenuSystem, "Menu", 0));
  return page;
}

// Only the tab whose OK was clicked is read from its boxes: text typed on the Toolbox tab is left
// behind by OK on Settings.
void OptionsDialog::Accept(OptionsTab tab) {
  switch (tab) {
    case OptionsTab::Settings: StoreSettings(); break;
    case OptionsTab::Toolbox: StoreToolbox(); break;
    case OptionsTab::FavoriteURLs:
    case OptionsTab::MenuSystem: break;  // kept in the model as they change
  }
  // Comes after the copying, so that the model's Ok works with what the boxes show.
  model_.Ok(tab);
  accept();
}

}  // namespace qm
