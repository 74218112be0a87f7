#pragma once

#include "builders/builder_ids.h"
#include "builders/builder_registry.h"
#include "makers/floating_frame.h"
#include "makers/form_maker.h"
#include "makers/frame_chooser.h"
#include "makers/frame_custom.h"
#include "makers/frame_maker.h"
#include "makers/frame_props.h"
#include "makers/maker_commands.h"
#include "makers/table_maker.h"
#include "makers/table_properties.h"
#include "makers/web_wizard.h"

namespace qm {

// Every structure maker once, as RegisterBuilders has the builders. The
// Frame Maker's command ("Frames") starts a new frameset page, so it is
// registered with the page commands; its dialogs are here.
template <typename Registry>
void RegisterMakers(Registry& r) {
  RegisterBuilder<FloatingFrameModel>(r, kFloatingFrameForm);
  RegisterBuilder<FormMaker>(r, kFormMakerForm, OpenFormMaker);
  RegisterBuilder<FormMaker>(r, kFormElementsForm, OpenFormElements);
  RegisterBuilder<TableSizeModel>(r, kTablePropertiesForm, OpenTableProperties);
  RegisterBuilderDialog<TableMakerModel>(r, kTableMakerForm);
  RegisterBuilderDialog<FramesChooserModel>(r, kFramesChooserForm);
  RegisterBuilderDialog<FrameMakerModel>(r, kFrameMakerForm);
  RegisterBuilderDialog<FramePropsModel>(r, kFramePropsForm);
  RegisterBuilderDialog<CustomFramesModel>(r, kCustomFramesForm);
  RegisterBuilder<WebWizardModel>(r, kWebWizardForm, NewWebWizardPage);
}

}  // namespace qm
