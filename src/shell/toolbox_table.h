#pragma once

#include <span>
#include <string_view>

namespace qm {

class CommandHandlers;
class Workspace;

// The toolbox's five groups. `None` is the three buttons shown before any
// group is chosen.
enum class ToolboxGroup { None, Paragraph, Logical, Physical, Netscape, Table };

// A group button: its caption, the window caption it sets, and its status text.
struct ToolboxGroupRow {
  ToolboxGroup group;
  std::string_view name;  // object name of the button
  std::string_view caption;
  std::string_view windowCaption;
  std::string_view status;
};

enum class ToolboxAction {
  Wrap,     // WrapSelection with text and closeTag
  Insert,   // text replaces the selection, focus back to the edit control
  OpenTag,  // OpenTag = text, undo snapshot, text replaces the selection, focus back
  Dialog,   // runs the document menu row `text` (a modal builder)
};

// A tag button.
struct ToolboxButtonRow {
  ToolboxGroup group;
  std::string_view name;  // object name of the button
  std::string_view caption;
  ToolboxAction action;
  std::string_view text;
  std::string_view closeTag;
  std::string_view status;
};

inline constexpr std::string_view kToolboxCaption = "ToolBox";

std::span<const ToolboxGroupRow> ToolboxGroups();
std::span<const ToolboxButtonRow> ToolboxButtons();

// What a tag button does in the active document; nothing without one. A
// dialog button runs its menu row's handler (found in `handlers`).
void RunToolboxButton(Workspace& workspace, const CommandHandlers& handlers, const ToolboxButtonRow& button);

}  // namespace qm
