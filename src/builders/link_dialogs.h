#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class AnchorModel;
class HyperlinkModel;
class MailLinkModel;

// Anchor ("Anchor1"), Insert HyperText ("LINKTEXT") and MailTo
// ("MailToForm"); each writes into the workspace's active document.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, AnchorModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, HyperlinkModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, MailLinkModel& model);

}  // namespace qm
