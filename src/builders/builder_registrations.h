#pragma once

#include "builders/advanced_image.h"
#include "builders/applet_builder.h"
#include "builders/applet_param.h"
#include "builders/background_sound.h"
#include "builders/builder_commands.h"
#include "builders/builder_ids.h"
#include "builders/builder_registry.h"
#include "builders/char_format.h"
#include "builders/embedded_object.h"
#include "builders/image_map_builder.h"
#include "builders/inline_image.h"
#include "builders/link_builders.h"
#include "builders/list_commands.h"
#include "builders/marquee_builder.h"
#include "builders/page_properties.h"
#include "builders/rule_builder.h"
#include "builders/special_chars.h"

namespace qm {

// Every builder once: its id, its model, and the command that opens it when
// that does more than run the dialog over a fresh model. The program takes
// the commands and the dialogs from this list, the headless tests the
// commands.
template <typename Registry>
void RegisterBuilders(Registry& r) {
  RegisterBuilder<AnchorModel>(r, kAnchorForm);
  RegisterBuilder<HyperlinkModel>(r, kHyperlinkForm);
  RegisterBuilder<MailLinkModel>(r, kMailLinkForm);
  RegisterBuilder<ListDialogModel>(r, kBulletedListForm, OpenListBuilder(ListKind::Bulleted));
  RegisterBuilder<ListDialogModel>(r, kNumberedListForm, OpenListBuilder(ListKind::Numbered));
  RegisterBuilder<ListDialogModel>(r, kDescriptiveListForm, OpenListBuilder(ListKind::Descriptive));
  RegisterBuilder<ListDialogModel>(r, kDirectoryListForm, OpenListBuilder(ListKind::Directry));
  RegisterBuilder<ListDialogModel>(r, kInteractiveListForm, OpenListBuilder(ListKind::Interact));
  RegisterBuilder<BackgroundSoundModel>(r, kBackgroundSoundForm);
  RegisterBuilder<MarqueeModel>(r, kMarqueeForm);
  RegisterBuilder<EmbeddedObjectModel>(r, kEmbeddedObjectForm);
  RegisterBuilder<AppletModel>(r, kAppletForm);
  RegisterBuilder<AppletParamModel>(r, kAppletParamForm);
  RegisterBuilder<RuleModel>(r, kRuleForm);
  RegisterBuilder<SpecialCharsModel>(r, kSpecialCharsForm);
  RegisterBuilder<CharFormatModel>(r, kCharFormatForm, OpenCharFormat);
  RegisterBuilder<InlineImageModel>(r, kInlineImageForm);
  RegisterBuilderDialog<AdvancedImageModel>(r, kAdvancedImageForm);
  RegisterBuilder<ImageMapBuilder>(r, kUseMapForm, OpenUseMap);
  RegisterBuilder<PagePropertiesModel>(r, kPagePropertiesForm, OpenPagePropertiesCommand);
  RegisterBuilderDialog<MetaTagsModel>(r, kMetaTagsForm);
}

}  // namespace qm
