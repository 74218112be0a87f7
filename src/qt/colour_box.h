#pragma once

#include <QFrame>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;

namespace qm {

// The small bordered box beside a colour field. A click asks `choose` for a
// colour (six hexadecimal digits, red first; none when the colour dialog
// was cancelled); a chosen colour goes into the field, which gets the
// focus, and paints the box. A cancel leaves both as they were.
class ColourBox : public QFrame {
 public:
  ColourBox(QLineEdit* field, std::function<std::optional<std::string>()> choose, QWidget* parent = nullptr);

  // Paints the box in a colour given as six hexadecimal digits, red first.
  void Paint(const std::string& hex);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLineEdit* field_;
  std::function<std::optional<std::string>()> choose_;
};

}  // namespace qm
