/*
 * Turns the fields of the page and META dialogs into HTML text, keeps that text in the shared
 * NewPageState and writes it into the active document. ApplyMetaTags only fills the three META
 * strings; ApplyPageProperties stores the title and BODY attributes and, unless NewPageMode is 1,
 * has EditPage place everything at the tags it finds. META tags therefore reach the document only
 * when they are built before the page properties are applied. The searches run on the shared
 * SearchState, whose text and direction are put back afterwards.
 */
#include "builders/page_properties.h"

#include <vector>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "search/find_in_document.h"
#include "search/search_state.h"

namespace qm {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kCrLf = "\r\n";

std::string Quoted(std::string_view value) { return kQuote + std::string(value) + kQuote; }

// Puts the caret at the occurrence of `tag` the page builders mean: a search
// down from the caret itself and then one up, so the caret stands at the
// occurrence found last with the tag selected. False, the caret unmoved,
// when the document has none.
bool Locate(Workspace& ws, std::string_view tag) {
  SearchState& s = ws.Record<SearchState>();
  s.SearchText = std::string(tag);
  s.FreshSearch = true;  // a tag right at the caret counts too
  s.SearchDown = 1;
  // Both searches have to run, so their results are kept in variables: joining the calls directly
  // with || would skip the upward one whenever a match lies below.
  const bool below = FindInDocumentQuietly(ws);
  s.SearchDown = 0;
  const bool above = FindInDocumentQuietly(ws);
  return below || above;
}

// Writes `text` at `offset` past the start of the selection.
void InsertAfter(EditSurface& editor, long offset, const std::string& text) {
  // Counts on the tag being selected, so that SelStart is its first character: a HEAD tag at 10
  // with offset 6 gives 16, just past its closing bracket.
  editor.SetSelStart(editor.SelStart() + offset);
  editor.SetSelText(text);
}

// The steps of an edit, each skipped when its tag is missing. Returns the
// missing tags.
std::vector<std::string_view> EditPage(Workspace& ws, EditSurface& editor, const PagePropertiesModel& model) {
  // The text comes from the stored state, so ApplyPageProperties must fill that first; the model
  // is only asked whether a title was typed.
  const NewPageState& page = ws.state().newPage;
  std::vector<std::string_view> missing;
  // With an empty title box the document keeps its title, and the default one is only stored.
  if (!model.Field(PagePropertiesModel::kTitle).empty()) {
    if (!Locate(ws, "<TITLE>")) {
      missing.push_back("<TITLE>");
    } else {
      // The opening tag is 7 characters long: found at 20, its text starts at 27. This has to be
      // read before the next search moves the selection.
      const long from = editor.SelStart() + 7;
      SearchState& s = ws.Record<SearchState>();
      s.SearchText = "</TITLE>";
      // Locate leaves the direction set to up, and the closing tag lies further down.
      s.SearchDown = 1;
      if (FindInDocumentQuietly(ws)) {
        // With the title text starting at 27 and the closing tag found at 30, the 3 characters
        // between them are replaced.
        const long to = editor.SelStart();
        editor.SetSelStart(from);
        editor.SetSelLength(to - from);
        editor.SetSelText(page.NewPageTitle);
      } else {
        missing.push_back("</TITLE>");
      }
    }
  }
  // The closing bracket is left out of the search text so that a BODY tag with attributes matches
  // too. A missing tag is reported only when there were attributes to write.
  if (Locate(ws, "<BODY"))
    InsertAfter(editor, 5, page.NewPageBodyAttributes);
  else if (!page.NewPageBodyAttributes.empty())
    missing.push_back("<BODY");
  if (!page.MetaDescriptionTag.empty() || !page.MetaKeywordsTag.empty() || !page.MetaRefreshTag.empty()) {
    // Each of the three strings is preceded by its own line break, even an empty one, so key words
    // alone still come with three breaks.
    if (Locate(ws, "<HEAD>"))
      InsertAfter(editor, 6,
                  std::string(kCrLf) + page.MetaDescriptionTag + std::string(kCrLf) + page.MetaKeywordsTag +
                      std::string(kCrLf) + page.MetaRefreshTag);
    else
      missing.push_back("<HEAD>");
  }
  return missing;
}

// Strips spaces only, not tabs; text made up of spaces gives an empty string.
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string PagePropertiesModel::Title() const {
  const std::string& title = Field(kTitle);
  return title.empty() ? std::string(kDefaultTitle) : title;
}

std::string PagePropertiesModel::BodyAttributes() const {
  std::string attributes;
  // An empty field yields no attribute at all. FFFFFF for BGCOLOR becomes BGCOLOR="#FFFFFF", with
  // the # coming from the prefix.
  const auto add = [&](std::string_view name, std::string_view field, std::string_view prefix) {
    const std::string& value = Field(field);
    if (!value.empty()) attributes += " " + std::string(name) + "=" + Quoted(std::string(prefix) + value);
  };
  add("BACKGROUND", kBackgroundImage, "");
  add("BGCOLOR", kBackgroundColor, "#");
  add("TEXT", kTextColor, "#");
  add("LINK", kLinkColor, "#");
  add("VLINK", kVisitedColor, "#");
  add("ALINK", kActiveColor, "#");
  add("LEFTMARGIN", kLeftMargin, "");
  add("TOPMARGIN", kTopMargin, "");
  if (Ticked(kWatermark)) attributes += " BGPROPERTIES=FIXED";
  return attributes;
}

std::optional<BuilderMessage> PagePropertiesModel::RunOk(Workspace& workspace) const {
  // Missing tags are reported inside ApplyPageProperties, so there is no message left to return.
  ApplyPageProperties(workspace, *this);
  return std::nullopt;
}

std::optional<BuilderMessage> MetaTagsModel::RunOk(Workspace& workspace) const {
  ApplyMetaTags(workspace, *this);
  return std::nullopt;
}

void ApplyMetaTags(Workspace& ws, const MetaTagsModel& model) {
  NewPageState& page = ws.state().newPage;
  // Emptied first, so that a field cleared since the last OK also drops its tag.
  page.MetaDescriptionTag.clear();
  page.MetaKeywordsTag.clear();
  page.MetaRefreshTag.clear();
  const std::string& description = model.Field(MetaTagsModel::kDescription);
  const std::string& keywords = model.Field(MetaTagsModel::kKeywords);
  if (!description.empty())
    page.MetaDescriptionTag = "<META Name=" + Quoted("description") + " Content=" + Quoted(description) + ">";
  if (!keywords.empty())
    page.MetaKeywordsTag = "<META Name=" + Quoted("keywords") + " Content=" + Quoted(keywords) + ">";
  // The tick alone decides on the refresh tag. Seconds " 5 " and URL b.htm give the content
  // 5;URL=b.htm; only the seconds are trimmed.
  if (model.Ticked(MetaTagsModel::kSplash))
    page.MetaRefreshTag =
        "<META HTTP-EQUIV=" + Quoted("Refresh") + " Content=" +
        Quoted(Trimmed(model.Field(MetaTagsModel::kSeconds)) + ";URL=" + model.Field(MetaTagsModel::kUrl)) + ">";
}

std::string MissingTagsMessage(const std::string& tags) {
  return "These tags were not found in the document, so nothing was written for them: " + tags;
}

void ApplyPageProperties(Workspace& ws, const PagePropertiesModel& model) {
  NewPageState& page = ws.state().newPage;
  page.NewPageTitle = model.Title();
  page.NewPageBodyAttributes = model.BodyAttributes();
  // In this mode storing the strings is all that happens, and no editor is needed.
  if (page.NewPageMode == 1) return;
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return;
  CaptureActiveText(ws.state().snapshot, *editor);
  // Finding the tags is the program's business: Find Next goes on with the
  // user's own search afterwards.
  SearchState& s = ws.Record<SearchState>();
  // A copy, not a reference: EditPage's searches overwrite the live record.
  const SearchState before = s;
  std::vector<std::string_view> missing;
  {
    // The inner block closes the undo group before the message below can open.
    UndoGroup step(*editor);
    missing = EditPage(ws, *editor, model);
  }
  s.SearchText = before.SearchText;
  s.SearchDown = before.SearchDown;
  s.SearchExhausted = false;
  if (missing.empty()) return;
  std::string names;
  // The views point at string literals, so they outlive EditPage.
  for (std::string_view tag : missing) names += (names.empty() ? "" : ", ") + std::string(tag);
  ws.services().prompts.Message(MissingTagsMessage(names));
}

void OpenPageProperties(Workspace& ws) {
  NewPageState& page = ws.state().newPage;
  page.MetaDescriptionTag.clear();
  page.MetaKeywordsTag.clear();
  page.MetaRefreshTag.clear();
  PagePropertiesModel model;
  ws.services().prompts.RunModal(kPagePropertiesForm, model);
}

}  // namespace qm
