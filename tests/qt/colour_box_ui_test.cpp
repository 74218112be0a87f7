/*
 * Clicks a colour box whose chooser is a callback: a colour it returns goes into the linked field
 * and the box's background, and an empty answer changes neither.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "qt/colour_box.h"

namespace qm {
namespace {

TEST(ColourBox, AChosenColourFillsTheFieldAndPaintsTheBoxACancelLeavesBoth) {
  QWidget dialog;
  auto* field = new QLineEdit("123456", &dialog);
  // The box's callback reads this variable at each click, so resetting it turns the next click
  // into a cancel.
  std::optional<std::string> answer = "FF0F00";
  ColourBox box(
      field, [&] { return answer; }, &dialog);
  const auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
  };
  click();
  EXPECT_EQ(field->text(), "FF0F00");
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(255, 15, 0));
  answer.reset();
  click();
  EXPECT_EQ(field->text(), "FF0F00");
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(255, 15, 0));
}

}  // namespace
}  // namespace qm
