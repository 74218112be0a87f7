/*
 * Writes an HTML list step by step, as a state machine that answers button presses with steps for
 * a dialog to carry out. TextsFor supplies the wording, tags and button names of a kind, while
 * ListBuilder holds the state and the closed flag. A press looks at both, reads the fields it is
 * given and returns an ApplyStep with text, messages, boxes to clear and the next focus. From
 * Fresh, a successful start leads to Started and a successful add to Appending; neither changes
 * into the other, and closing ends both.
 */
#include "builders/list_builder.h"

#include <algorithm>
#include <array>

#include "builders/builder_ids.h"

namespace qm {
namespace {

constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kLiPrefix = "     <LI> ";

constexpr std::string_view kStartNew = "&Start a New List";
// This caption and the next share the access key A, which is no clash because one button shows
// them in turn.
constexpr std::string_view kAddToExisting = "&Add to Existing List";
constexpr std::string_view kAddItem = "&Add a List Item";
constexpr std::string_view kCancel = "&Cancel";
constexpr std::string_view kDone = "&Done";

constexpr std::string_view kStartValueMessage = "The Netscape Start value must be equal to or greater than 1.";

// Where the text names no buttons, they carry these names.
constexpr std::string_view kStartButton = "StartButton";
constexpr std::string_view kAddButton = "AddButton";
constexpr std::string_view kCloseButton = "CloseButton";

// Fills in the defaults first, then lets the case overwrite them: Numbered renames two buttons,
// Interact changes the start caption and Descriptive the item prefix. A text that is not set stays
// an empty view. The views point at string literals, so copies of the result remain valid.
ListKindTexts MakeTexts(ListKind kind) {
  ListKindTexts t;
  t.start_caption = kStartNew;
  t.item_prefix = kLiPrefix;
  t.start_button = kStartButton;
  t.add_button = kAddButton;
  t.close_button = kCloseButton;
  switch (kind) {
    case ListKind::Bulleted:
      t.form = kBulletedListForm;
      t.caption = "Bulleted (Unordered) List";
      t.item_frame = "Enter text for each bulleted list item:";
      t.option_frame = "Bullet Type";
      // The position in this list is the index held in ListFields::option, so a new order changes
      // what an index means. Each type part begins with a blank because OpeningTag puts it
      // straight after the tag name.
      t.options = {{"Disc", " TYPE=disc"}, {"Circle", " TYPE=circle"}, {"Square", " TYPE=square"}};
      t.tag = "UL";
      t.closing_tag = "</UL>";
      t.empty_message = "Please enter text for a Bulleted List item.";
      break;
    case ListKind::Numbered:
      t.form = kNumberedListForm;
      t.caption = "Numbered (Ordered) List";
      t.item_frame = "Enter text for each Numbered list item:";
      t.option_frame = "NumberType";
      t.options = {{"Capital Letters", " TYPE=A"},
                   {"Small Letters", " TYPE=a"},
                   {"Large Roman Numerals", " TYPE=I"},
                   {"Small Roman Numerals", " TYPE=i"},
                   {"Numbers (default)", " TYPE=1"}};
      t.tag = "OL";
      t.closing_tag = "</OL>";
      t.empty_message = "Please enter text for a Numbered List item.";
      t.start_button = "SubmitOL";
      t.add_button = "AddOL";
      break;
    case ListKind::Descriptive:
      t.form = kDescriptiveListForm;
      t.caption = "Descriptive List";
      t.item_frame = "Enter Descriptive List Topic and List Text:";
      t.topic_label = "Descriptive List Topic:";
      t.text_label = "List Text to follow List Topic:";
      t.tag = "DL";
      t.closing_tag = "</DL>";
      t.item_prefix = "     <DT> ";
      t.text_prefix = "          <DD> ";
      t.empty_message = "Please enter text for a Descriptive list Topic.";
      t.text_message = "Please enter text for the Descriptive list Text.";
      break;
    case ListKind::Directry:
      t.form = kDirectoryListForm;
      t.caption = "Directory List";
      t.item_frame = "Enter text for each Directory List item:";
      t.tag = "DIR";
      t.closing_tag = "</DIR>";
      t.empty_message = "Please enter text for an Directory List item.";
      break;
    case ListKind::Interact:
      t.form = kInteractiveListForm;
      t.caption = "Interactive Menu";
      t.item_frame = "Enter text for each Interactive Menu item:";
      t.start_caption = "&Insert 1st List Item";
      t.tag = "MENU";
      t.closing_tag = "</MENU>";
      t.empty_message = "Please enter text for an Interactive Menu item.";
      break;
  }
  return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const ListKindTexts& TextsFor(ListKind kind) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The enum value is the index, so the entries must follow the enum's order: Descriptive
  // is 2 and finds the third entry. A new kind needs its entry here and a larger array.
  static const std::array<ListKindTexts, 5> kTable = {MakeTexts(ListKind::Bulleted), MakeTexts(ListKind::Numbered),
                                                      MakeTexts(ListKind::Descriptive), MakeTexts(ListKind::Directry),
                                                      MakeTexts(ListKind::Interact)};
  return kTable[static_cast<std::size_t>(kind)];
}

ListFields OpeningFields(ListKind kind, std::string_view selection) {
  ListFields fields;
  if (kind != ListKind::Descriptive) fields.text1 = std::string(selection);
  // A 1 passes the start check but adds nothing to the opening tag, so an untouched box leaves the
  // tag plain.
  if (kind == ListKind::Numbered) fields.text2 = "1";
  return fields;
}

ListFields DoubleClickBackground(ListKind kind, ListFields fields) {
  if (kind == ListKind::Bulleted || kind == ListKind::Numbered) fields.option.reset();
  if (kind == ListKind::Numbered) fields.text2 = "1";
  return fields;
}

// One index moves over blanks, then at most one sign, then digits, and stops at the first other
// character. So 12abc and +3 give true, 0.9 gives false because only the 0 is seen before the
// point, and -5 gives false for its sign.
bool StartValueAtLeastOne(std::string_view box) {
  std::size_t i = 0;
  while (i < box.size() && (box[i] == ' ' || box[i] == '\t')) ++i;
  bool negative = false;
  if (i < box.size() && (box[i] == '+' || box[i] == '-')) {
    negative = box[i] == '-';
    ++i;
  }
  // A fraction never lifts a whole part of 0 to 1, so the whole part
  // decides: at least 1 when it holds a digit other than 0 and no minus.
  bool nonzero = false;
  for (; i < box.size() && IsDigit(box[i]); ++i) nonzero = nonzero || box[i] != '0';
  return nonzero && !negative;
}

std::string_view ListBuilder::Caption(ListButton button) const {
  switch (button) {
    case ListButton::Start: return TextsFor(kind_).start_caption;
    // Appending keeps the caption that Fresh had; only a list started here changes it.
    case ListButton::Add: return state_ == ListState::Started ? kAddItem : kAddToExisting;
    case ListButton::Close: return state_ == ListState::Fresh ? kCancel : kDone;
  }
  return {};
}

std::string_view ListBuilder::Caption(std::string_view object_name) const {
  // The names are those of this kind: SubmitOL finds the start button of Numbered and is unknown
  // to the other lists.
  const ListKindTexts& t = TextsFor(kind_);
  if (object_name == t.start_button) return Caption(ListButton::Start);
  if (object_name == t.add_button) return Caption(ListButton::Add);
  if (object_name == t.close_button) return Caption(ListButton::Close);
  return {};
}

// Text1 comes first, so a Descriptive item with both boxes empty reports only the topic. A single
// blank counts as text and passes.
std::optional<BuilderMessage> ListBuilder::CheckItem(const ListFields& fields) const {
  const ListKindTexts& t = TextsFor(kind_);
  if (fields.text1.empty()) return BuilderMessage{std::string(t.empty_message), std::string(kItemBox)};
  if (kind_ == ListKind::Descriptive && fields.text2.empty())
    return BuilderMessage{std::string(t.text_message), std::string(kSecondBox)};
  return std::nullopt;
}

// The piece has no line break at its end; the callers add one where they need it, and PressClose
// leaves it off when appending.
std::string ListBuilder::ItemPiece(const ListFields& fields) const {
  const ListKindTexts& t = TextsFor(kind_);
  std::string piece(t.item_prefix);
  piece += fields.text1;
  if (kind_ == ListKind::Descriptive) {
    piece += kCrlf;
    piece += t.text_prefix;
    piece += fields.text2;
  }
  return piece;
}

// For Numbered with option 0 and a start value of 5, the parts join to OL TYPE=A START=5 between
// the angle brackets.
std::string ListBuilder::OpeningTag(const ListFields& fields) const {
  const ListKindTexts& t = TextsFor(kind_);
  std::string tag = "<";
  tag += t.tag;
  // An index outside the table is taken as no choice rather than read past it.
  if (fields.option && *fields.option >= 0 && static_cast<std::size_t>(*fields.option) < t.options.size())
    tag += t.options[static_cast<std::size_t>(*fields.option)].type_part;
  // A start value that fails the check is left out here, which lets PressStart warn about it and
  // still write the list.
  if (kind_ == ListKind::Numbered && StartValueAtLeastOne(fields.text2) && fields.text2 != "1") {
    tag += " START=";
    tag += fields.text2;
  }
  tag += ">";
  return tag;
}

// These are the boxes to empty after an item is written. Numbered's Text2 is not among them, so
// its start value stays in place.
std::vector<std::string> ListBuilder::ItemBoxes() const {
  if (kind_ == ListKind::Descriptive) return {std::string(kItemBox), std::string(kSecondBox)};
  return {std::string(kItemBox)};
}

ApplyStep ListBuilder::PressStart(const ListFields& fields) {
  ApplyStep step;
  // The start button is hidden once a list is under way.
  if (closed_ || state_ != ListState::Fresh) return step;
  // The start value is checked first and only warns: the list still starts,
  // without a start value, when the item is there.
  if (kind_ == ListKind::Numbered && !StartValueAtLeastOne(fields.text2))
    step.messages.push_back({std::string(kStartValueMessage), std::string(kItemBox)});
  // With a start value of 0 and an empty item, the step carries two messages, the start value's
  // first, and no text; the state stays Fresh, so the press can be repeated.
  if (auto failed = CheckItem(fields)) {
    // The focus is copied before the move below, which takes the strings out of the failed
    // message.
    step.focus = failed->focus;
    step.messages.push_back(std::move(*failed));
    return step;
  }
  // The text begins and ends with a line break, so the tag gets its own line and the next item or
  // the closing tag can follow directly.
  step.text = std::string(kCrlf) + OpeningTag(fields) + std::string(kCrlf) + ItemPiece(fields) + std::string(kCrlf);
  step.clear = ItemBoxes();
  step.focus = kItemBox;
  state_ = ListState::Started;
  return step;
}

// Works in all three states and writes only the item, without any list tag.
ApplyStep ListBuilder::PressAdd(const ListFields& fields) {
  ApplyStep step;
  if (closed_) return step;
  if (auto failed = CheckItem(fields)) {
    step.focus = failed->focus;
    step.messages.push_back(std::move(*failed));
    return step;
  }
  step.text = ItemPiece(fields) + std::string(kCrlf);
  step.clear = ItemBoxes();
  step.focus = kItemBox;
  // Started must stay as it is: turned into Appending, the list would be closed without its
  // closing tag.
  if (state_ == ListState::Fresh) state_ = ListState::Appending;
  return step;
}

// Closing does not call CheckItem and returns no message, so it cannot be refused; what remains in
// the boxes is either written or dropped, depending on the state.
ApplyStep ListBuilder::PressClose(const ListFields& fields) {
  ApplyStep step;
  if (closed_) return step;
  step.close = true;
  closed_ = true;
  const ListKindTexts& t = TextsFor(kind_);
  const bool descriptive = kind_ == ListKind::Descriptive;
  switch (state_) {
    // Nothing has been written yet, so the button acts as Cancel and the step only closes the
    // dialog.
    case ListState::Fresh: break;
    case ListState::Started: {
      // A Descriptive item needs both halves; a half-filled one is dropped.
      const bool item = descriptive ? !fields.text1.empty() && !fields.text2.empty() : !fields.text1.empty();
      if (item) {
        // The last item still needs its own line break before the closing tag. After the tag, only
        // Descriptive adds another one.
        step.text = ItemPiece(fields) + std::string(kCrlf) + std::string(t.closing_tag);
        if (descriptive) step.text += kCrlf;
      } else {
        step.text = std::string(t.closing_tag) + std::string(kCrlf);
      }
      break;
    }
    case ListState::Appending: {
      // Unlike in Started, one filled half is enough for Descriptive here, and the piece is
      // written with both prefixes.
      const bool item = descriptive ? !fields.text1.empty() || !fields.text2.empty() : !fields.text1.empty();
      if (item) step.text = ItemPiece(fields);
      break;
    }
  }
  return step;
}

ApplyStep ListBuilder::Press(ListButton button, const ListFields& fields) {
  switch (button) {
    case ListButton::Start: return PressStart(fields);
    case ListButton::Add: return PressAdd(fields);
    case ListButton::Close: return PressClose(fields);
  }
  return {};
}

TextBoxEdit MarkUpTopic(const TextBoxEdit& box, TopicMarkup markup) {
  std::string_view open = "<B>";
  std::string_view close = "</B>";
  if (markup == TopicMarkup::Italic) {
    open = "<I>";
    close = "</I>";
  } else if (markup == TopicMarkup::Underline) {
    open = "<U>";
    close = "</U>";
  }
  // The start is cut to the text first, so the subtraction in the next line cannot wrap below zero
  // and the appends never begin past the end. For a text of 4 characters, a start of 3 and a
  // length of 9 become 3 and 1.
  const std::size_t start = std::min(box.sel_start, box.text.size());
  const std::size_t length = std::min(box.sel_length, box.text.size() - start);
  TextBoxEdit out;
  out.text.reserve(box.text.size() + open.size() + close.size());
  out.text.append(box.text, 0, start);
  out.text += open;
  out.text.append(box.text, start, length);
  out.text += close;
  out.text.append(box.text, start + length);
  // The selection moves by the length of the opening tag, which is 3 for all three markups: a
  // start of 1 becomes 4 and the length stays the same, so the same characters are selected and a
  // second markup would nest inside the first.
  out.sel_start = start + open.size();
  out.sel_length = length;
  return out;
}

}  // namespace qm
