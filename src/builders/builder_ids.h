/*
 * Holds the dialog ids as compile-time string views, plus one array that repeats them for walking
 * the whole set. RegisterBuilders passes these constants to a registry and the open commands hand
 * the same ones to RunModal, so the two sides meet on equal text. The views refer to string
 * literals, which live as long as the program, so a command lambda can keep a copy of one. The
 * array's length is deduced from its entries, so an id left out of it still compiles; a new id has
 * to be added in both places.
 */
#pragma once

#include <array>
#include <string_view>

namespace qm {

// The id of every builder and maker dialog: the form's object name, the name
// its dialog is registered and opened by, and, for a dialog that a menu item
// or a button opens, the command id of that row too.
inline constexpr std::string_view kAnchorForm = "Anchor1";
inline constexpr std::string_view kHyperlinkForm = "LINKTEXT";
inline constexpr std::string_view kMailLinkForm = "MailToForm";
// The five list ids share ListDialogModel; the ListKind given to OpenListBuilder tells their
// commands apart.
inline constexpr std::string_view kBulletedListForm = "Bulleted";
inline constexpr std::string_view kNumberedListForm = "Numbered";
inline constexpr std::string_view kDescriptiveListForm = "Descriptive";
inline constexpr std::string_view kDirectoryListForm = "Directry";
inline constexpr std::string_view kInteractiveListForm = "Interact";
inline constexpr std::string_view kBackgroundSoundForm = "BGSound";
inline constexpr std::string_view kMarqueeForm = "Marquee";
inline constexpr std::string_view kEmbeddedObjectForm = "EMBEDITEM";
inline constexpr std::string_view kAppletForm = "Applet";
// AppletParamDialog passes this same text to BuilderDialog as a literal, so the two have to change
// together.
inline constexpr std::string_view kAppletParamForm = "Parametr";
inline constexpr std::string_view kRuleForm = "HRForm";
inline constexpr std::string_view kSpecialCharsForm = "Vowels";
inline constexpr std::string_view kCharFormatForm = "FormatChar";
inline constexpr std::string_view kInlineImageForm = "LinkGraph";
// RegisterBuilders gives this id and kMetaTagsForm a dialog but no command of their own.
inline constexpr std::string_view kAdvancedImageForm = "Video";
inline constexpr std::string_view kUseMapForm = "UseMap";
inline constexpr std::string_view kPagePropertiesForm = "BGCOLOR";
inline constexpr std::string_view kMetaTagsForm = "Metatags";
inline constexpr std::string_view kFloatingFrameForm = "Float";
inline constexpr std::string_view kFormMakerForm = "FormElement";
inline constexpr std::string_view kFormElementsForm = "FormStuff";
inline constexpr std::string_view kTablePropertiesForm = "TableSizeForm";
inline constexpr std::string_view kTableMakerForm = "HTMLTable";
inline constexpr std::string_view kFramesChooserForm = "Frames";
inline constexpr std::string_view kFrameMakerForm = "FrameMaker";
inline constexpr std::string_view kFramePropsForm = "FrameProps";
inline constexpr std::string_view kCustomFramesForm = "CstmFrame";
inline constexpr std::string_view kWebWizardForm = "WebWiz";

// Every id above: each must have its dialog registered.
inline constexpr std::array kBuilderForms = {
    kAnchorForm,          kHyperlinkForm,
    kMailLinkForm,        kBulletedListForm,
    kNumberedListForm,    kDescriptiveListForm,
    kDirectoryListForm,   kInteractiveListForm,
    kBackgroundSoundForm, kMarqueeForm,
    kEmbeddedObjectForm,  kAppletForm,
    kAppletParamForm,     kRuleForm,
    kSpecialCharsForm,    kCharFormatForm,
    kInlineImageForm,     kAdvancedImageForm,
    kUseMapForm,          kPagePropertiesForm,
    kMetaTagsForm,        kFloatingFrameForm,
    kFormMakerForm,       kFormElementsForm,
    kTablePropertiesForm, kTableMakerForm,
    kFramesChooserForm,   kFrameMakerForm,
    kFramePropsForm,      kCustomFramesForm,
    kWebWizardForm,
};

}  // namespace qm
