#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class MetaTagsModel;
class PagePropertiesModel;

// Web Page Properties ("BGCOLOR") and its META Tags dialog ("Metatags").
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, PagePropertiesModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, MetaTagsModel& model);

}  // namespace qm
