#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class AdvancedImageModel;
class ImageMapBuilder;
class InlineImageModel;

// Insert Inline Image ("LinkGraph"), Advanced Inline Image ("Video", over
// the image dialog that opened it) and UseMap ("UseMap"); they write into
// the workspace's active document.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, InlineImageModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, AdvancedImageModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, ImageMapBuilder& model);

}  // namespace qm
