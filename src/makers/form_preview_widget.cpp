/*
 * Builds a stack of sample form controls and brings one page to the front on request. Each page
 * starts with Page, which installs the vertical layout that Sample and End then use, and finishes
 * with End once its controls are in. The constructor creates the pages once, and Show turns the
 * preview value straight into a page index, so the order of the addWidget calls is what ties a
 * value to its sample.
 */
#include "makers/form_preview_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qm {
namespace {

// A sample control: shown, never focused.
template <typename W>
W* Sample(QWidget* page, W* widget) {
  widget->setFocusPolicy(Qt::NoFocus);
  // The page must come from Page, since a widget without a layout would give a null pointer here.
  page->layout()->addWidget(widget);
  return widget;
}

QWidget* Page(const QString& name, const QString& label) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  // An empty label adds no widget at all; the blank page and the button pages use this.
  if (!label.isEmpty()) layout->addWidget(new QLabel(label, page));
  return page;
}

// The stretch takes the spare height, so the controls stay at the top; it has to be added last.
// The cast holds because Page installs a QVBoxLayout, and addStretch is not part of the QLayout
// base.
void End(QWidget* page) { static_cast<QVBoxLayout*>(page->layout())->addStretch(); }

QWidget* TextPage(const QString& name, const QString& label, const QString& text) {
  QWidget* page = Page(name, label);
  auto* box = Sample(page, new QLineEdit(text, page));
  box->setReadOnly(true);
  End(page);
  return page;
}

QWidget* TextareaPage() {
  QWidget* page = Page("PreviewTextarea", "Enter your address:");
  auto* box = Sample(page, new QPlainTextEdit("34 Dover Road\nNew York, NY 00000", page));
  box->setReadOnly(true);
  // Three text lines plus 12 pixels: a line spacing of 16 gives a height of 60.
  box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
  End(page);
  return page;
}

QWidget* SelectPage() {
  QWidget* page = Page("PreviewSelect", "Which do you like better?");
  auto* list = Sample(page, new QComboBox(page));
  list->addItems({"Chocolate Cake", "Apple Pie", "Oatmeal Cookies"});
  End(page);
  return page;
}

QWidget* CheckboxPage() {
  QWidget* page = Page("PreviewCheckbox", "Which do you like better?");
  Sample(page, new QCheckBox("History", page));
  Sample(page, new QCheckBox("Science", page))->setChecked(true);
  End(page);
  return page;
}

QWidget* RadioPage() {
  QWidget* page = Page("PreviewRadio", "Which do you like better?");
  // Radio buttons under one parent exclude each other by default, so sharing the page is enough to
  // make these two a group.
  Sample(page, new QRadioButton("Chocolate Cake", page))->setChecked(true);
  Sample(page, new QRadioButton("Strawberry Ice Cream", page));
  End(page);
  return page;
}

QWidget* ButtonPage(const QString& name, const QString& caption, const QString& label) {
  QWidget* page = Page(name, QString());
  auto* row = new QHBoxLayout;
  auto* button = new QPushButton(caption, page);
  button->setFocusPolicy(Qt::NoFocus);
  // Inside a QDialog a push button is auto-default, which would let Enter press the sample.
  button->setAutoDefault(false);
  row->addWidget(button);
  auto* text = new QLabel(label, page);
  text->setWordWrap(true);
  row->addWidget(text, 1);
  static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
  End(page);
  return page;
}

}  // namespace

FormPreviewWidget::FormPreviewWidget(QWidget* parent) : QStackedWidget(parent) {
  setObjectName("PreviewSample");
  // One page per FormPreview, in its order.
  addWidget(Page("PreviewNone", QString()));
  addWidget(TextPage("PreviewText", "Enter your name:", QString()));
  addWidget(TextPage("PreviewPassword", "Enter Password:", "********"));
  addWidget(TextareaPage());
  addWidget(SelectPage());
  addWidget(CheckboxPage());
  addWidget(RadioPage());
  addWidget(ButtonPage("PreviewSubmit", "Submit!", "Press this button to submit this form!"));
  addWidget(ButtonPage("PreviewReset", "Reset!", "Click this to reset all form values to zero."));
  Show(FormPreview::None);
}

void FormPreviewWidget::Show(FormPreview preview) {
  shown_ = preview;
  setCurrentIndex(static_cast<int>(preview));
}

}  // namespace qm
