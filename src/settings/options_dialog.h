#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <utility>
#include <vector>
#include <string>

#include "settings/options_model.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qm {

// "Options": four tabs, each with its own OK and Cancel, over an opened
// OptionsModel. A tab's OK has the model write that tab and closes the
// dialog; whoever ran the dialog then calls OptionsModel::AfterClose.
class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(OptionsModel& model, std::function<void(int topic)> openHelp, QWidget* parent = nullptr);

 private:
  QWidget* BuildSettingsTab();
  QWidget* BuildToolboxTab();
  QWidget* BuildFavoritesTab();
  QWidget* BuildMenuSystemTab();
  // The OK, Cancel and (when topic > 0) help buttons of one tab.
  QLayout* TabButtons(OptionsTab tab, const QString& prefix, int helpTopic);

  // Settings tab fields to and from the model, around every model action.
  void StoreSettings();
  void ShowSettings();
  void StoreToolbox();
  void ShowFavorites();
  void Accept(OptionsTab tab);

  OptionsModel& model_;
  std::function<void(int)> openHelp_;
  QTabWidget* tabs_ = nullptr;

  std::vector<std::pair<std::string SettingsFields::*, QLineEdit*>> texts_;
  QRadioButton* documentStartOn_ = nullptr;
  QRadioButton* documentStartOff_ = nullptr;
  QRadioButton* mainMenuOn_ = nullptr;
  QRadioButton* mainMenuOff_ = nullptr;
  QRadioButton* colorTagsOn_ = nullptr;
  QRadioButton* colorTagsOff_ = nullptr;
  QCheckBox* quotedItems_ = nullptr;
  QCheckBox* tableTags_ = nullptr;
  QCheckBox* hideRarelyUsed_ = nullptr;

  std::array<QLineEdit*, kToolboxRows> captions_{};
  std::array<QLineEdit*, kToolboxRows> insertTexts_{};

  QListWidget* urlList_ = nullptr;
  QLineEdit* urlText_ = nullptr;

  std::array<QRadioButton*, 4> levels_{};
};

}  // namespace qm
