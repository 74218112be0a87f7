#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/apply_step.h"
#include "base/builder_model.h"

namespace qm {

// The five list builders. Each writes one list one item at a time and keeps
// its dialog open between items.
enum class ListKind { Bulleted, Numbered, Descriptive, Directry, Interact };

// Where a list dialog stands; the button captions follow from it.
//   Fresh      at opening: nothing written yet.
//   Started    a new list was opened with its first item; Done closes it.
//   Appending  items were added to a list already in the document; Done
//              writes the last item and no closing tag.
enum class ListState { Fresh, Started, Appending };

// The three buttons every list dialog has.
enum class ListButton { Start, Add, Close };

// One choice of the option frame (Bullet Type, NumberType) and what it
// puts into the opening tag.
struct ListOption {
  std::string_view caption;
  std::string_view type_part;
};

// The fixed texts of one list dialog.
struct ListKindTexts {
  std::string_view form;           // the form's object name
  std::string_view caption;        // the window title
  std::string_view item_frame;     // the frame around the item box(es)
  std::string_view topic_label;    // Descriptive: label of Text1; else empty
  std::string_view text_label;     // Descriptive: label of Text2; else empty
  std::string_view start_caption;  // the start button at opening
  std::string_view option_frame;   // empty when the dialog has no options
  std::vector<ListOption> options;
  std::string_view tag;            // "UL": the opening tag is "<UL" ... ">"
  std::string_view closing_tag;    // "</UL>"
  std::string_view item_prefix;    // before each item; Descriptive: before the topic
  std::string_view text_prefix;    // Descriptive: before the list text; else empty
  std::string_view empty_message;  // Text1 empty (Descriptive: the topic)
  std::string_view text_message;   // Descriptive: Text2 empty; else empty
  // Object names of the three buttons.
  std::string_view start_button;
  std::string_view add_button;
  std::string_view close_button;
};

const ListKindTexts& TextsFor(ListKind kind);

// The object names of the item boxes. Text2 is Descriptive's list text and
// Numbered's "Start=" box; the other lists have no Text2.
inline constexpr std::string_view kItemBox = "Text1";
inline constexpr std::string_view kSecondBox = "Text2";

// The dialog's inputs as they stand when a button is pressed.
struct ListFields {
  std::string text1;          // the item; Descriptive: the topic
  std::string text2;          // Descriptive: the list text; Numbered: "Start="
  std::optional<int> option;  // index into TextsFor(kind).options; none chosen
};

// The fields a list dialog opens with: Text1 holds the editor's selection
// (Descriptive opens empty), Numbered's "Start=" holds "1", no option chosen.
ListFields OpeningFields(ListKind kind, std::string_view selection);

// A double-click on the dialog's background: Bulleted and Numbered clear
// their option, Numbered also puts "1" back into "Start="; the item boxes
// and the other lists are left alone.
ListFields DoubleClickBackground(ListKind kind, ListFields fields);

// True when "Start=" holds a number of at least 1. The number is the one
// the box begins with (blanks before it and a sign allowed); a box that
// begins with no number counts as 0. Only the whole part matters, so no
// length of digits can overflow.
bool StartValueAtLeastOne(std::string_view start_box);

// The state machine behind one list dialog. The dialog copies its boxes
// into ListFields, calls the press that matches the button and carries out
// the returned step; captions and the start button's visibility are read
// back after each press.
class ListBuilder {
 public:
  explicit ListBuilder(ListKind kind) : kind_(kind) {}

  ListKind kind() const { return kind_; }
  ListState state() const { return state_; }
  // True once the close button closed the dialog; presses then do nothing.
  bool closed() const { return closed_; }

  // The button's caption in the current state.
  std::string_view Caption(ListButton button) const;
  // The same, looked up by the button's object name; empty for an unknown one.
  std::string_view Caption(std::string_view object_name) const;
  // The start button is shown only while the dialog is Fresh.
  bool StartVisible() const { return state_ == ListState::Fresh && !closed_; }

  ApplyStep PressStart(const ListFields& fields);
  ApplyStep PressAdd(const ListFields& fields);
  ApplyStep PressClose(const ListFields& fields);
  ApplyStep Press(ListButton button, const ListFields& fields);

 private:
  // The empty-item check: the first failing message, none when the item
  // may be written.
  std::optional<BuilderMessage> CheckItem(const ListFields& fields) const;
  // The item as written: prefix and text (Descriptive: topic and list text).
  std::string ItemPiece(const ListFields& fields) const;
  std::string OpeningTag(const ListFields& fields) const;
  std::vector<std::string> ItemBoxes() const;

  ListKind kind_;
  ListState state_ = ListState::Fresh;
  bool closed_ = false;
};

// The bold, italic and underline buttons of Descriptive, over the topic
// box: a selection is wrapped in the tags and selected again between them;
// with nothing selected the empty pair goes in at the caret and the caret
// ends between the tags. Positions count characters of `text`; a selection
// reaching past the end is cut to the end.
enum class TopicMarkup { Bold, Italic, Underline };

struct TextBoxEdit {
  std::string text;
  std::size_t sel_start = 0;
  std::size_t sel_length = 0;

  friend bool operator==(const TextBoxEdit&, const TextBoxEdit&) = default;
};

TextBoxEdit MarkUpTopic(const TextBoxEdit& box, TopicMarkup markup);

}  // namespace qm
