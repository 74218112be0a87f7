/*
 * Draws the toolbar's pictures as vector shapes, so they fit whatever size is asked for.
 * ToolbarIcon looks up a button's name in a fixed table and wraps the picture found in an icon
 * engine. When the icon is needed, the engine maps the 16-unit grid onto the target rectangle and
 * lets an Artist draw the shapes, greyed if the button is disabled. The engine keeps the finished
 * pixmaps, so later requests for the same size and mode skip the drawing.
 */
#include "shell/toolbar_icons.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <map>
#include <string>
#include <tuple>

namespace qm {
namespace {

// The pictures are drawn on a 16 by 16 grid scaled to the size asked for.
constexpr double kGrid = 16.0;

// clang-format off
enum class Picture {
  NewPage, Open, Save, Print, Cut, Copy, Paste, Toolbox,
  PageProperties, Hypertext, Image, Anchor, Frames, Browser1, Browser2, Recolour,
  // The six headings must stay together and in order, because Draw works out the heading level by
  // subtracting Heading1 from the value.
  Bold, Italic, Underline, Heading1, Heading2, Heading3, Heading4, Heading5, Heading6,
  Rule, AlignLeft, AlignCenter, AlignRight, Indent,
  Table, FormMaker, TextBox, TextArea, CheckBox, Radio, Dropdown, FormImage, FormButton, Password,
  Bullets, Numbers, Definitions,
};

// The transparent comparator lets ToolbarIcon search with a string_view without building a string.
// The table is made on the first call and shared by later ones.
const std::map<std::string, Picture, std::less<>>& Pictures() {
  static const std::map<std::string, Picture, std::less<>> pictures = {
      {"SSCommand13", Picture::NewPage},      {"SSCommand14", Picture::Open},
      {"SSCommand16", Picture::Save},         {"SSCommand15", Picture::Print},
      {"SSCommand11", Picture::Cut},          {"SSCommand10", Picture::Copy},
      {"SSCommand12", Picture::Paste},        {"SSCommand28", Picture::Toolbox},
      {"SSCommand32", Picture::PageProperties}, {"SSCommand18", Picture::Hypertext},
      {"SSCommand19", Picture::Image},        {"SSCommand20", Picture::Anchor},
      {"SSCommand39", Picture::Frames},       {"SSCommand24", Picture::Browser1},
      {"SSCommand27", Picture::Browser2},     {"SSCommand38", Picture::Recolour},
      {"SSCommand7", Picture::Bold},          {"SSCommand8", Picture::Italic},
      {"SSCommand9", Picture::Underline},     {"SSCommand1", Picture::Heading1},
      {"SSCommand2", Picture::Heading2},      {"SSCommand3", Picture::Heading3},
      {"SSCommand4", Picture::Heading4},      {"SSCommand5", Picture::Heading5},
      {"SSCommand6", Picture::Heading6},      {"SSCommand23", Picture::Rule},
      {"SSCommand33", Picture::AlignLeft},    {"SSCommand34", Picture::AlignCenter},
      {"SSCommand35", Picture::AlignRight},   {"SSCommand36", Picture::Indent},
      {"SSCommand25(0)", Picture::Table},     {"SSCommand26(0)", Picture::FormMaker},
      {"SSCommand26(1)", Picture::TextBox},   {"SSCommand26(2)", Picture::TextArea},
      {"SSCommand26(3)", Picture::CheckBox},  {"SSCommand26(4)", Picture::Radio},
      {"SSCommand26(5)", Picture::Dropdown},  {"SSCommand26(6)", Picture::FormImage},
      {"SSCommand26(7)", Picture::FormButton}, {"SSCommand26(8)", Picture::Password},
      {"SSCommand17", Picture::Bullets},      {"SSCommand21", Picture::Numbers},
      {"SSCommand22(0)", Picture::Definitions},
  };
  // clang-format on
  return pictures;
}

// Lets the drawing code write corner points as a plain braced list.
QPolygonF Poly(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// Draws one picture on the grid; `off` greys every colour for a disabled button.
class Artist {
 public:
  // Keeps a reference to the painter, so an Artist must not outlive it.
  Artist(QPainter& p, bool off) : p_(p), off_(off) {}

  void Draw(Picture picture);

 private:
  // Grey values are squeezed into 150 to 235: black gives 150 + 0, white gives 150 + 85. Dark
  // lines and light areas stay distinguishable but pale. The alpha is kept, so a transparent pen
  // stays invisible when disabled.
  QColor C(QColor c) const {
    if (!off_) return c;
    const int grey = 150 + qGray(c.rgb()) / 3;
    return QColor(grey, grey, grey, c.alpha());
  }
  // Widths are in grid units: on a 32-pixel button the scale is 2, so a width of 1.0 becomes two
  // pixels. Pen and brush stay in force until changed, so the order of calls within a picture
  // matters.
  void Pen(QColor c, double width = 1.0) { p_.setPen(QPen(C(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }
  void Fill(QColor c) { p_.setBrush(C(c)); }
  void NoFill() { p_.setBrush(Qt::NoBrush); }
  void Line(double x1, double y1, double x2, double y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
  void Box(double x, double y, double w, double h) { p_.drawRect(QRectF(x, y, w, h)); }
  void Text(const QRectF& where, const QString& text, double size, bool bold = true, bool italic = false,
            bool underline = false, QColor colour = QColor(20, 20, 20)) {
    QFont font(QStringLiteral("Serif"));
    // In grid units: the painter's scale makes it fit the button.
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    p_.setFont(font);
    // Text is drawn in the pen's colour, and the pen is left that way, so a picture that draws
    // lines after text sets its pen again.
    Pen(colour);
    p_.drawText(where, Qt::AlignCenter, text);
  }
  // A white sheet with its top right corner folded by 3 units, so width and height must be more
  // than 3. Page(3, 1.5, 10, 13) runs along the top to x 10, slants to (13, 4.5) and goes down to
  // y 14.5. The filled sheet hides whatever was drawn beneath it.
  void Page(double x, double y, double w, double h) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3, y);
    path.lineTo(x + w, y + 3);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    Pen(QColor(60, 60, 60), 0.8);
    Fill(Qt::white);
    p_.drawPath(path);
    Line(x + w - 3, y, x + w - 3, y + 3);
    Line(x + w - 3, y + 3, x + w, y + 3);
  }
  // The lines start at y and go down by step: y 9 with a count of 3 gives lines at 9, 11 and 13.
  // This changes the pen for whatever follows.
  void TextLines(double x, double y, double w, int count, double step = 2.0) {
    Pen(QColor(90, 90, 140), 0.8);
    for (int i = 0; i < count; ++i) Line(x, y + i * step, x + w, y + i * step);
  }
  void Aligned(Qt::Alignment how) {
    Pen(QColor(30, 30, 30), 1.2);
    const double widths[] = {12, 8, 11, 6, 10};
    for (int i = 0; i < 5; ++i) {
      const double w = widths[i];
      // Left lines start at 2, right lines end at 14 and centred ones lie around 8. The second
      // line, 8 wide, thus runs from 2 to 10, from 6 to 14 or from 4 to 12.
      const double x = how == Qt::AlignLeft ? 2 : how == Qt::AlignRight ? 14 - w : 8 - w / 2;
      Line(x, 3 + i * 2.5, x + w, 3 + i * 2.5);
    }
  }
  void Globe(const QString& number) {
    Pen(QColor(20, 70, 150), 0.8);
    Fill(QColor(120, 180, 240));
    p_.drawEllipse(QPointF(7, 8), 6, 6);
    NoFill();
    p_.drawEllipse(QPointF(7, 8), 2.5, 6);
    Line(1, 8, 13, 8);
    Line(2, 5, 12, 5);
    Line(2, 11, 12, 11);
    // Drawn last so that the number lies over the globe's lower right edge.
    Text(QRectF(9, 8, 7, 8), number, 6, true, false, false, QColor(170, 0, 0));
  }
  // The field always spans x 1.5 to 14.5; callers choose only its top and height, and place their
  // contents inside those bounds.
  void Field(double y, double h) {
    Pen(QColor(60, 60, 60), 0.8);
    Fill(Qt::white);
    Box(1.5, y, 13, h);
  }

  QPainter& p_;
  bool off_;
};

// Shapes are painted back to front, later ones covering earlier ones. There is no default case, so
// a new Picture value needs its own case or its icon stays blank.
void Artist::Draw(Picture picture) {
  const QColor ink(30, 30, 30);
  switch (picture) {
    case Picture::NewPage:
      Page(3, 1.5, 10, 13);
      // The plus reaches x 15.5 and y 15, beyond the sheet's edges at 13 and 14.5, so it stands
      // out over the corner.
      Pen(QColor(230, 180, 0), 1.0);
      Line(12.5, 9, 12.5, 15);
      Line(9.5, 12, 15.5, 12);
      break;
    case Picture::Open:
      Pen(QColor(120, 90, 0), 0.8);
      Fill(QColor(240, 200, 80));
      p_.drawPolygon(Poly({{1, 3}, {6, 3}, {7, 4.5}, {13, 4.5}, {13, 13}, {1, 13}}));
      // The lighter front is drawn after the back and covers its lower part, which makes the
      // folder look open.
      Fill(QColor(255, 225, 120));
      p_.drawPolygon(Poly({{3.5, 7}, {15.5, 7}, {13, 13}, {1, 13}}));
      break;
    case Picture::Save:
      Pen(QColor(20, 40, 90), 0.8);
      Fill(QColor(60, 100, 190));
      Box(1.5, 1.5, 13, 13);
      Fill(Qt::white);
      Box(4, 1.5, 8, 5.5);
      Fill(QColor(200, 200, 210));
      Box(4.5, 9.5, 7, 5);
      // The body's blue again, so the small box looks like an opening through the grey part.
      Fill(QColor(60, 100, 190));
      Box(6, 10.5, 1.8, 3);
      break;
    case Picture::Print:
      Page(4, 1.5, 8, 6);
      Pen(QColor(50, 50, 50), 0.8);
      Fill(QColor(190, 190, 200));
      Box(1.5, 7, 13, 5.5);
      Fill(Qt::white);
      Box(4, 11, 8, 3.5);
      Fill(QColor(40, 180, 60));
      p_.drawEllipse(QPointF(12.5, 8.8), 0.8, 0.8);
      break;
    case Picture::Cut:
      Pen(ink, 1.0);
      Line(5, 1.5, 10, 10);
      Line(11, 1.5, 6, 10);
      Pen(QColor(180, 20, 20), 1.2);
      // The painter arrives with whatever brush its owner had set, so outlines need the fill
      // switched off explicitly.
      NoFill();
      p_.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
      p_.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
      break;
    case Picture::Copy:
      Page(1.5, 1.5, 8, 10);
      // The second sheet is shifted 5 right and 3 down and hides part of the first, so the text
      // lines belong to the front sheet alone.
      Page(6.5, 4.5, 8, 10);
      TextLines(8, 9, 4.5, 3);
      break;
    case Picture::Paste:
      Pen(QColor(90, 60, 20), 0.8);
      Fill(QColor(190, 140, 70));
      Box(1.5, 2.5, 10, 12);
      Fill(QColor(160, 160, 170));
      Box(4, 1, 5, 3);
      // Drawn after the board and its clip, so that the sheet overlaps the board's lower right.
      Page(6.5, 6, 8, 9);
      TextLines(8, 10, 4.5, 2);
      break;
    case Picture::Toolbox:
      Pen(QColor(90, 10, 10), 0.8);
      Fill(QColor(200, 40, 40));
      Box(1, 6, 14, 8);
      NoFill();
      Pen(QColor(60, 60, 60), 1.2);
      p_.drawRoundedRect(QRectF(5, 3, 6, 3.5), 1, 1);
      Pen(QColor(90, 10, 10), 0.8);
      Line(1, 9, 15, 9);
      break;
    case Picture::PageProperties:
      Page(2, 1.5, 12, 13);
      Pen(QColor(60, 60, 60), 0.5);
      Fill(QColor(220, 40, 40));
      Box(4, 5, 3, 3);
      Fill(QColor(40, 160, 60));
      Box(8, 5, 3, 3);
      Fill(QColor(40, 80, 220));
      Box(4, 9, 3, 3);
      Fill(QColor(240, 200, 40));
      Box(8, 9, 3, 3);
      break;
    case Picture::Hypertext:
      Pen(QColor(20, 60, 160), 1.4);
      NoFill();
      p_.drawRoundedRect(QRectF(1.5, 5, 7.5, 4.5), 2.2, 2.2);
      Pen(QColor(20, 120, 60), 1.4);
      p_.drawRoundedRect(QRectF(7, 6.5, 7.5, 4.5), 2.2, 2.2);
      break;
    case Picture::Image:
    // Both image buttons share the landscape; the form version adds an outer frame at the end.
    case Picture::FormImage:
      Pen(QColor(60, 60, 60), 0.8);
      Fill(QColor(190, 225, 255));
      Box(1.5, 2.5, 13, 11);
      // The transparent pen keeps the sun and hills free of outlines. Width 0 alone would not do,
      // since Qt draws such a pen one pixel wide.
      Pen(Qt::transparent, 0);
      Fill(QColor(250, 200, 30));
      p_.drawEllipse(QPointF(11, 5.5), 1.5, 1.5);
      Fill(QColor(40, 140, 60));
      p_.drawPolygon(Poly({{1.5, 13.5}, {6, 7}, {9, 11}, {11, 9}, {14.5, 13.5}}));
      if (picture == Picture::FormImage) {
        Pen(QColor(20, 20, 20), 1.2);
        NoFill();
        Box(0.8, 1.8, 14.4, 12.4);
      }
      break;
    case Picture::Anchor:
      Pen(QColor(30, 50, 100), 1.3);
      NoFill();
      p_.drawEllipse(QPointF(8, 3), 1.5, 1.5);
      Line(8, 4.5, 8, 14);
      Line(5, 7, 11, 7);
      // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
      // at 200 degrees and sweeping 140 ends at 340, passing the bottom at 270, where the arc
      // meets the end of the shaft at (8, 14).
      p_.drawArc(QRectF(2.5, 6, 11, 8), 200 * 16, 140 * 16);
      break;
    case Picture::Frames:
      Pen(QColor(40, 40, 40), 0.9);
      Fill(QColor(250, 250, 250));
      // The whole window is filled first; the left and top panes then cover parts of it, and what
      // remains shows as the third pane.
      Box(1.5, 2, 13, 12);
      Fill(QColor(200, 220, 255));
      Box(1.5, 2, 4, 12);
      Fill(QColor(255, 235, 190));
      Box(5.5, 2, 9, 4);
      break;
    case Picture::Browser1: Globe(QStringLiteral("1")); break;
    case Picture::Browser2: Globe(QStringLiteral("2")); break;
    case Picture::Recolour:
      // Each bracket is centred in its own half of the grid, 0 to 8 and 8 to 16, so the two do not
      // overlap.
      Text(QRectF(0, 0, 8, 16), QStringLiteral("<"), 11, true, false, false, QColor(255, 0, 50));
      Text(QRectF(8, 0, 8, 16), QStringLiteral(">"), 11, true, false, false, QColor(0, 0, 255));
      Pen(QColor(0, 140, 60), 1.0);
      Line(2, 14.5, 14, 14.5);
      break;
    case Picture::Bold: Text(QRectF(0, 0, 16, 16), QStringLiteral("B"), 11, true); break;
    case Picture::Italic: Text(QRectF(0, 0, 16, 16), QStringLiteral("I"), 11, false, true); break;
    case Picture::Underline: Text(QRectF(0, 0, 16, 16), QStringLiteral("U"), 11, false, false, true); break;
    case Picture::Heading1:
    case Picture::Heading2:
    case Picture::Heading3:
    case Picture::Heading4:
    case Picture::Heading5:
    case Picture::Heading6: {
      // Heading3 lies two past Heading1, so its level is 3 and its size 9.5 - 2.25 = 7.25. Sizes
      // fall from 8.75 for level 1 to 5 for level 6.
      const int level = static_cast<int>(picture) - static_cast<int>(Picture::Heading1) + 1;
      Text(QRectF(0, 0, 16, 16), QStringLiteral("H%1").arg(level), 9.5 - level * 0.75, true, false, false,
           QColor(20, 40, 120));
      break;
    }
    case Picture::Rule:
      Pen(QColor(120, 120, 120), 1.0);
      Line(1, 7.5, 15, 7.5);
      // A white line one unit below the grey one makes the rule look engraved.
      Pen(Qt::white, 1.0);
      Line(1, 8.5, 15, 8.5);
      TextLines(3, 3.5, 10, 1);
      TextLines(3, 12.5, 10, 1);
      break;
    case Picture::AlignLeft: Aligned(Qt::AlignLeft); break;
    case Picture::AlignCenter: Aligned(Qt::AlignHCenter); break;
    case Picture::AlignRight: Aligned(Qt::AlignRight); break;
    case Picture::Indent:
      Pen(ink, 1.2);
      Line(2, 3, 14, 3);
      // The middle lines start at 7 instead of 2, leaving a gap for the arrow, whose tip is at x
      // 5.
      Line(7, 6.5, 14, 6.5);
      Line(7, 10, 14, 10);
      Line(2, 13.5, 14, 13.5);
      Pen(QColor(20, 90, 200), 1.2);
      Line(1.5, 8.2, 5, 8.2);
      Line(3.5, 6.5, 5, 8.2);
      Line(3.5, 10, 5, 8.2);
      break;
    case Picture::Table:
      Pen(QColor(40, 40, 40), 0.8);
      Fill(Qt::white);
      Box(1.5, 2.5, 13, 11);
      Fill(QColor(190, 210, 240));
      Box(1.5, 2.5, 13, 3);
      // The columns split the width from 1.5 to 14.5 into near thirds. They start at the table's
      // top, so they cross the shaded heading row too.
      for (double x : {5.8, 10.2}) Line(x, 2.5, x, 13.5);
      for (double y : {8.5, 11.0}) Line(1.5, y, 14.5, y);
      break;
    case Picture::FormMaker:
      Pen(QColor(40, 40, 40), 0.8);
      Fill(QColor(235, 235, 235));
      Box(1, 1.5, 14, 13);
      Fill(QColor(40, 70, 160));
      Box(1, 1.5, 14, 2.5);
      Fill(Qt::white);
      Box(3, 6, 10, 2.5);
      Fill(QColor(200, 200, 200));
      Box(8, 10.5, 5, 2.5);
      break;
    case Picture::TextBox:
      Field(4.5, 7);
      Text(QRectF(1.5, 4.5, 10, 7), QStringLiteral("ab"), 6, false);
      // Text left its own pen behind; this one draws the thin caret after the letters.
      Pen(ink, 0.8);
      Line(11, 6, 11, 10);
      break;
    case Picture::TextArea:
      Field(1.5, 13);
      // Five lines at 4, 6, 8, 10 and 12, ending at x 10.5, short of the scroll strip that begins
      // at 11.5.
      TextLines(3, 4, 7.5, 5);
      Pen(QColor(60, 60, 60), 0.6);
      Fill(QColor(210, 210, 210));
      Box(11.5, 1.5, 3, 13);
      break;
    case Picture::CheckBox:
      Pen(QColor(40, 40, 40), 0.9);
      Fill(Qt::white);
      Box(3, 3, 10, 10);
      Pen(QColor(20, 120, 40), 1.6);
      // A polyline is neither closed nor filled, so the tick stays an open stroke.
      p_.drawPolyline(Poly({{5, 8}, {7.3, 10.5}, {11.5, 5}}));
      break;
    case Picture::Radio:
      Pen(QColor(40, 40, 40), 0.9);
      Fill(Qt::white);
      p_.drawEllipse(QPointF(8, 8), 5.5, 5.5);
      Fill(ink);
      p_.drawEllipse(QPointF(8, 8), 2.3, 2.3);
      break;
    case Picture::Dropdown:
      Field(4.5, 7);
      Pen(QColor(60, 60, 60), 0.6);
      Fill(QColor(210, 210, 210));
      Box(10, 4.5, 4.5, 7);
      Fill(ink);
      // The arrow's point at x 12.25 is the middle of the button, which runs from 10 to 14.5.
      p_.drawPolygon(Poly({{10.9, 7}, {13.6, 7}, {12.25, 9}}));
      TextLines(3, 8, 5.5, 1);
      break;
    case Picture::FormButton:
      Pen(QColor(60, 60, 60), 0.8);
      Fill(QColor(215, 215, 215));
      p_.drawRoundedRect(QRectF(1, 4, 14, 8), 1.5, 1.5);
      Text(QRectF(1, 4, 14, 8), QStringLiteral("OK"), 5.5, true);
      break;
    case Picture::Password:
      Field(4.5, 7);
      // The text area starts one unit below the field's top, because asterisks sit high in their
      // line and would otherwise look off centre.
      Text(QRectF(1.5, 5.5, 13, 7), QStringLiteral("***"), 7, true);
      break;
    case Picture::Bullets:
      for (int i = 0; i < 3; ++i) {
        // Set again for each bullet, since TextLines changes the pen; otherwise the second and
        // third dots would get an outline.
        Pen(Qt::transparent, 0);
        Fill(ink);
        p_.drawEllipse(QPointF(3, 3.5 + i * 4.5), 1.3, 1.3);
        TextLines(6, 3.5 + i * 4.5, 8.5, 1);
      }
      break;
    case Picture::Numbers:
      for (int i = 0; i < 3; ++i) {
        // Each box is 6 high and starts at 0.5, so its middle is at 3.5, 8 and 12.5, level with
        // the line beside it.
        Text(QRectF(0, i * 4.5 + 0.5, 5.5, 6), QString::number(i + 1), 4.5, true);
        TextLines(6, 3.5 + i * 4.5, 8.5, 1);
      }
      break;
    case Picture::Definitions:
      Pen(ink, 1.3);
      Line(2, 3, 10, 3);
      TextLines(5, 6, 9, 2);
      // TextLines has replaced the thick pen, so it is set again for the second term.
      Pen(ink, 1.3);
      Line(2, 10.5, 9, 10.5);
      TextLines(5, 13.5, 9, 1);
      break;
  }
}

class PictureEngine : public QIconEngine {
 public:
  explicit PictureEngine(Picture picture) : picture_(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // The painter belongs to the caller, so its transform, pen, brush and font are put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Moving comes before scaling, so the offset stays in the caller's units. In a 32-pixel square
    // at (10, 10), grid point (16, 16) lands on (42, 42); the other order would double the offset.
    painter->translate(rect.topLeft());
    // kGrid is a double, so a width of 24 gives 1.5 rather than a truncated 1. Width and height
    // scale separately, so a rectangle that is not square stretches the picture.
    painter->scale(rect.width() / kGrid, rect.height() / kGrid);
    // Only the disabled mode is greyed; the active and selected modes look like the normal one.
    Artist(*painter, mode == QIcon::Disabled).Draw(picture_);
    painter->restore();
  }

  // The base class would paint over whatever an uncleared pixmap holds. A
  // button repaints often (hover, press), so each size and mode is drawn once.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The on or off state is left out of the key because paint ignores it.
    const auto key = std::make_tuple(size.width(), size.height(), static_cast<int>(mode));
    if (const auto it = drawn_.find(key); it != drawn_.end()) return it->second;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared for the unpainted parts to be
    // transparent.
    image.fill(Qt::transparent);
    {
      // The inner block ends the painter before the image is converted, so that all drawing is
      // complete.
      QPainter painter(&image);
      paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    return drawn_[key] = QPixmap::fromImage(image);
  }

  // The copy starts with an empty cache and belongs to the caller.
  QIconEngine* clone() const override { return new PictureEngine(picture_); }
  QString key() const override { return QStringLiteral("QuillmarkToolbarPicture"); }

 private:
  Picture picture_;
  std::map<std::tuple<int, int, int>, QPixmap> drawn_;
};

}  // namespace

QIcon ToolbarIcon(std::string_view button) {
  const auto& pictures = Pictures();
  const auto it = pictures.find(button);
  // An unknown name gives a null icon. Otherwise the QIcon takes ownership of the new engine, so
  // each call starts its own cache, shared by copies of that icon.
  return it == pictures.end() ? QIcon() : QIcon(new PictureEngine(it->second));
}

}  // namespace qm
