/*
 * Holds the fixed table of tags, separators, submenus, dialogs and user buttons behind the
 * document window's tag menus and the toolbar's palette pages, with lookups over it. Each row is
 * made at compile time by a helper for its kind, which fills the shared CatalogueItem members in
 * that kind's own way. The table is flat: a row names its submenu in parent, and an empty parent
 * puts it directly in its top menu. Other code reads the rows in order through TagCatalogue, finds
 * one by name through FindCatalogueItem, or climbs the parent names through SubmenuPath.
 */
#include "tags/tag_catalogue.h"

#include <algorithm>

namespace qm {

namespace {

using M = CatalogueMenu;
using K = ItemKind;
// Values for the last argument of Single. The flag belongs to the row and not to the tag: the
// menu's HR row passes kNoFocus, while the toolbar button SSCommand23 inserts the same <HR> with
// kFocus.
constexpr bool kFocus = true;
constexpr bool kNoFocus = false;

// Rows are built member by member: aggregate initialisation with designators
// would make the compiler warn about every field a row leaves at its default.
constexpr CatalogueItem Row(M m, std::string_view parent, std::string_view name, std::string_view caption, K kind) {
  // Sets only what every kind has. The helpers below add the rest, and the meaning of text and
  // number depends on the kind: number is a caret distance for CaretBack, a level for Heading and
  // a slot for UserButton.
  CatalogueItem item;
  item.menu = m;
  item.parent = parent;
  item.name = name;
  item.caption = caption;
  item.kind = kind;
  return item;
}

// The name doubles as the key that later rows give as their parent, so this row must stand before
// them: FillCatalogueMenus looks the parent up among the submenus it has already built and skips a
// row whose parent is not there yet. Submenus can nest, as mnuIndent does in mnuTab, which is
// itself in mnuParagraphTags.
constexpr CatalogueItem Sub(M m, std::string_view parent, std::string_view name, std::string_view caption) {
  return Row(m, parent, name, caption, K::Submenu);
}

// Separators here have names, unlike those of the command table, because the menu levels hide
// sep14 and sep15 by name.
constexpr CatalogueItem Sep(M m, std::string_view parent, std::string_view name) {
  return Row(m, parent, name, "", K::Separator);
}

// A pair of texts, the opening one in text and the closing one in closeTag. They need not mirror
// each other: mnuPCenter pairs <P ALIGN=Center> with </P>, and Comment pairs <!-- with -->.
constexpr CatalogueItem Wrap(M m, std::string_view parent, std::string_view name, std::string_view caption,
                             std::string_view key, std::string_view open, std::string_view close) {
  CatalogueItem item = Row(m, parent, name, caption, K::Wrap);
  // An empty key means no shortcut. Toolbar rows leave it empty, so Ctrl+B stands once, on the
  // menu's Bold row. A new key must differ from those already used in this table and in the
  // document rows of the command table: Qt treats a key shared by two enabled actions of one
  // window as ambiguous and triggers neither.
  item.shortcut = key;
  item.text = open;
  item.closeTag = close;
  return item;
}

// One text without a closing counterpart, so closeTag keeps its default. The text is inserted as
// written, including any padding: the mnuIndentnum rows have a space before a one-digit number,
// which makes <TAB INDENT= 9> as long as <TAB INDENT=10>.
constexpr CatalogueItem Single(M m, std::string_view parent, std::string_view name, std::string_view caption,
                               std::string_view key, std::string_view text, bool focus) {
  CatalogueItem item = Row(m, parent, name, caption, K::Single);
  item.shortcut = key;
  item.text = text;
  item.focus = focus;
  return item;
}

// Text whose caret ends between its two closing quotes.
constexpr CatalogueItem Quoted(std::string_view parent, std::string_view name, std::string_view caption,
                               std::string_view text) {
  CatalogueItem item = Row(M::InsertHtml, parent, name, caption, K::CaretBack);
  item.text = text;
  // The caret goes back two characters from the end of the text, over the final bracket and the
  // second quote. <TAB ID=""> has 11 characters, so the caret lands after the ninth, between the
  // quotes. A new row must therefore end in two quotes and one bracket, or this number no longer
  // fits.
  item.number = 2;
  return item;
}

// The level is passed by hand and not read from the name or the tag, so the arguments must be kept
// in step: heading(3) has Shift+F3, <H3>, </H3> and level 3. The toolbar's H1 to H6 buttons are
// Wrap rows instead and carry no level.
constexpr CatalogueItem Heading(std::string_view name, std::string_view caption, std::string_view key,
                                std::string_view open, std::string_view close, int level) {
  CatalogueItem item = Row(M::InsertHtml, "mnuHeadings", name, caption, K::Heading);
  item.shortcut = key;
  item.text = open;
  item.closeTag = close;
  item.number = level;
  return item;
}

// Only the class word, such as CAUTION, is stored in text; the row holds no tag, unlike a Wrap or
// Single row.
constexpr CatalogueItem Note(std::string_view name, std::string_view caption, std::string_view word) {
  CatalogueItem item = Row(M::InsertHtml, "mnuNote", name, caption, K::Note);
  item.text = word;
  return item;
}

// The row has no text of its own, because a table fixed at compile time cannot hold the current
// date and time.
constexpr CatalogueItem DateAndTime(std::string_view name, std::string_view caption) {
  return Row(M::InsertHtml, "", name, caption, K::DateTime);
}

// A row that opens a dialog. FromCatalogue turns form into the command id, so rows with the same
// form reach the same command: mnuListCnvrt and TblCnvrt both give Convert, as does HTMLCnvrt in
// the command table. The menu action starts disabled, and there is no key parameter, so such rows
// have no shortcut.
constexpr CatalogueItem Builder(M m, std::string_view parent, std::string_view name, std::string_view caption,
                                std::string_view form, std::string_view title, std::string_view preset = {}) {
  CatalogueItem item = Row(m, parent, name, caption, K::Builder);
  item.form = form;
  item.title = title;
  // Here text is a preset for the dialog and not something to insert. The eight FormStuff buttons
  // differ in it alone, apart from their names: SSCommand26(1) has Text and SSCommand26(2) has
  // Textarea. Other builders leave it empty.
  item.text = preset;
  return item;
}

// The slot is not the index in the name: Command1(0) has slot 4 and Command1(4) has slot 8, so the
// slot is the index plus 4. Caption and text stay empty, since the row fixes only the place and
// number of the button.
constexpr CatalogueItem User(std::string_view name, int slot) {
  CatalogueItem item = Row(M::Toolbar, "pageCustom", name, "", K::UserButton);
  item.number = slot;
  return item;
}

// Rules for the rows below: names must be unique across the whole table, toolbar included, because
// FindCatalogueItem returns the first match and object names are taken from them. Captions and
// texts may repeat. The order of the rows is the order on screen, whatever the numbers in the
// names say: SSCommand22(1) stands after SSCommand22(4). Names are also used by the menu level
// table, so renaming a row here means changing it there too.
constexpr M I = M::InsertHtml;
constexpr M F = M::Format;
constexpr M X = M::HtmlExtensions;
constexpr M T = M::Toolbar;

// The menus read top to bottom, then the palette pages left to right.
constexpr CatalogueItem kCatalogue[] = {
    // &Insert HTML
    Builder(I, "", "mnuPageProps", "&Page Properties...", "BGCOLOR", "Web Page Properties"),
    Sub(I, "", "HeadElements", "&Structure Tags"),
    Wrap(I, "HeadElements", "mnuBanner", "&Banner", "", "<BANNER>", "</BANNER>"),
    Single(I, "HeadElements", "BASE", "B&ase", "", "<BASE>", kFocus),
    Wrap(I, "HeadElements", "BODY", "Bo&dy", "", "<BODY>", "</BODY>"),
    Wrap(I, "HeadElements", "head", "&Head", "", "<HEAD>", "</HEAD>"),
    Wrap(I, "HeadElements", "HTML", "HT&ML", "", "<HTML>", "</HTML>"),
    Single(I, "HeadElements", "ISINDEX", "&IsIndex", "", "<ISINDEX>", kFocus),
    Single(I, "HeadElements", "LINK", "&Link", "", "<LINK>", kFocus),
    Single(I, "HeadElements", "NEXTID", "&Nextid", "", "<NEXTID>", kFocus),
    Wrap(I, "HeadElements", "TITLE", "&Title", "", "<TITLE>", "</TITLE>"),
    Sub(I, "", "mnuParagraphTags", "&Paragraph/Text Element Tags"),
    Sub(I, "mnuParagraphTags", "mnuHeadings", "Hea&dings"),
    Heading("heading(1)", "<H&1>", "Shift+F1", "<H1>", "</H1>", 1),
    Heading("heading(2)", "<H&2>", "Shift+F2", "<H2>", "</H2>", 2),
    Heading("heading(3)", "<H&3>", "Shift+F3", "<H3>", "</H3>", 3),
    Heading("heading(4)", "<H&4>", "Shift+F4", "<H4>", "</H4>", 4),
    Heading("heading(5)", "<H&5>", "Shift+F5", "<H5>", "</H5>", 5),
    Heading("heading(6)", "<H&6>", "Shift+F6", "<H6>", "</H6>", 6),
    Wrap(I, "mnuParagraphTags", "Address", "&Address - <ADDRESS>", "", "<ADDRESS>", "</ADDRESS>"),
    Sub(I, "mnuParagraphTags", "mnuAlignP", "Align&ed Paragraph - <P ALIGN=>"),
    Wrap(I, "mnuAlignP", "mnuPCenter", "&Center", "", "<P ALIGN=Center>", "</P>"),
    Wrap(I, "mnuAlignP", "mnuPLeft", "&Left", "", "<P ALIGN=Left>", "</P>"),
    Wrap(I, "mnuAlignP", "mnuPRight", "&Right", "", "<P ALIGN=Right>", "</P>"),
    Wrap(I, "mnuParagraphTags", "Blockquote", "Block&quote - <BLOCKQUOTE>", "", "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
    Wrap(I, "mnuParagraphTags", "mnuByline", "B&yline - <BYLINE>", "", "<BYLINE>", "</BYLINE>"),
    Wrap(I, "mnuParagraphTags", "Comment", "&Comment - <!-- -->", "", "<!--", "-->"),
    Single(I, "mnuParagraphTags", "HR", "&Horizontal Rule - <HR>", "Ctrl+H", "<HR>", kNoFocus),
    Single(I, "mnuParagraphTags", "mnuBR", "Line &Break - <BR>", "Ctrl+K", "<BR>", kFocus),
    Wrap(I, "mnuParagraphTags", "Listing", "&Listing - <LISTING>", "", "<LISTING>", "</LISTING>"),
    Wrap(I, "mnuParagraphTags", "mnuLit", "Li&teral - <LIT>", "", "<LIT>", "</LIT>"),
    Wrap(I, "mnuParagraphTags", "P", "&Paragraph - <P>", "Ctrl+P", "<P>", "</P>"),
    Wrap(I, "mnuParagraphTags", "Plaintext", "Plai&ntext - <PLAINTEXT>", "", "<PLAINTEXT>", "</PLAINTEXT>"),
    Wrap(I, "mnuParagraphTags", "Pre", "P&reformatted Text - <PRE>", "", "<PRE>", "</PRE>"),
    Sub(I, "mnuParagraphTags", "mnuTab", "T&ab - <TAB>"),
    Quoted("mnuTab", "mnuTabID", "&ID", "<TAB ID=\"\">"),
    Sub(I, "mnuTab", "mnuIndent", "I&ndent"),
    Single(I, "mnuIndent", "mnuIndentnum(1)", "&1", "", "<TAB INDENT= 1>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(2)", "&2", "", "<TAB INDENT= 2>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(3)", "&3", "", "<TAB INDENT= 3>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(4)", "&4", "", "<TAB INDENT= 4>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(5)", "&5", "", "<TAB INDENT= 5>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(6)", "&6", "", "<TAB INDENT= 6>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(7)", "&7", "", "<TAB INDENT= 7>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(8)", "&8", "", "<TAB INDENT= 8>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(9)", "&9", "", "<TAB INDENT= 9>", kFocus),
    Single(I, "mnuIndent", "mnuIndentnum(10)", "1&0", "", "<TAB INDENT=10>", kFocus),
    Quoted("mnuTab", "mnuIndentTo", "&To", "<TAB TO=\"\">"),
    Sub(I, "", "mnuLogicalTags", "L&ogical Style Tags"),
    Wrap(I, "mnuLogicalTags", "mnuAbbrev", "&Abbreviation - <ABBREV>", "", "<ABBREV>", "</ABBREV>"),
    Wrap(I, "mnuLogicalTags", "mnuAcronym", "Acron&ym - <ACRONYM>", "", "<ACRONYM>", "</ACRONYM>"),
    Wrap(I, "mnuLogicalTags", "mnuArg", "Ar&gument - <ARG>", "", "<ARG>", "</ARG>"),
    Wrap(I, "mnuLogicalTags", "mnuAuthor", "A&uthor - <AU>", "", "<AU>", "</AU>"),
    Wrap(I, "mnuLogicalTags", "CITE", "C&itation - <CITE>", "", "<CITE>", "</CITE>"),
    Wrap(I, "mnuLogicalTags", "mnuCode", "&Code - <CODE>", "", "<CODE>", "</CODE>"),
    Wrap(I, "mnuLogicalTags", "mnuCredit", "C&redit - <CREDIT>", "", "<CREDIT>", "</CREDIT>"),
    Wrap(I, "mnuLogicalTags", "DFN", "D&efining Instance - <DFN>", "", "<DFN>", "</DFN>"),
    Wrap(I, "mnuLogicalTags", "mnuDeleteText", "&Deleted Text - <DEL>", "", "<DEL>", "</DEL>"),
    Wrap(I, "mnuLogicalTags", "mnuEmphasis", "E&mphasis - <EM>", "", "<EM>", "</EM>"),
    Wrap(I, "mnuLogicalTags", "mnuFootNote", "&Footnote - <FN>", "", "<FN>", "</FN>"),
    Wrap(I, "mnuLogicalTags", "mnuInlineQuote", "Inline &Quote - <Q>", "", "<Q>", "</Q>"),
    Wrap(I, "mnuLogicalTags", "mnuInsertText", "&Inserted Text - <INS>", "", "<INS>", "</INS>"),
    Wrap(I, "mnuLogicalTags", "mnuKBD", "&Keyboard - <KBD>", "", "<KBD>", "</KBD>"),
    Sub(I, "mnuLogicalTags", "mnuNote", "&Note - <NOTE CLASS=>"),
    Note("mnuNoteClass(1)", "&Caution", "CAUTION"),
    Note("mnuNoteClass(2)", "&Note", "NOTE"),
    Note("mnuNoteClass(3)", "&Warning", "WARNING"),
    Wrap(I, "mnuLogicalTags", "mnuPerson", "&Person - <PERSON>", "", "<PERSON>", "</PERSON>"),
    Wrap(I, "mnuLogicalTags", "SAMP", "&Sample - <SAMP>", "", "<SAMP>", "</SAMP>"),
    Wrap(I, "mnuLogicalTags", "mnuStrong", "Stron&g Emphasis - <STRONG>", "", "<STRONG>", "</STRONG>"),
    Wrap(I, "mnuLogicalTags", "VAR", "&Variable - <VAR>", "", "<VAR>", "</VAR>"),
    Sub(I, "", "mnuPhysicalTags", "Physical &Style Tags"),
    Wrap(I, "mnuPhysicalTags", "Bold", "&Bold - <B>", "Ctrl+B", "<B>", "</B>"),
    Wrap(I, "mnuPhysicalTags", "Italic", "&Italic - <I>", "Ctrl+I", "<I>", "</I>"),
    Wrap(I, "mnuPhysicalTags", "mnuStrikethru", "St&rikethrough - <S>", "", "<S>", "</S>"),
    Wrap(I, "mnuPhysicalTags", "mnuSUB", "&Subscript - <SUB>", "Ctrl+F1", "<SUB>", "</SUB>"),
    Wrap(I, "mnuPhysicalTags", "mnuSUP", "Su&perscript - <SUP>", "Ctrl+Shift+F1", "<SUP>", "</SUP>"),
    Wrap(I, "mnuPhysicalTags", "TT", "&Typewriter Text - <TT>", "", "<TT>", "</TT>"),
    Wrap(I, "mnuPhysicalTags", "Underline", "&Underline - <U>", "Ctrl+U", "<U>", "</U>"),
    Builder(I, "", "mnuChars", "Special &Characters...", "Vowels", "Special Characters"),
    Builder(I, "", "Anchor", "&Anchor/Bookmark...", "Anchor1", "Anchor"),
    Builder(I, "", "mnuembed", "&Embedded Object...", "EMBEDITEM", "Embedded Object"),
    Builder(I, "", "mnuForm", "&Form Maker...", "FormElement", "Form Maker"),
    Builder(I, "", "mnuFrameMaker", "Frame Ma&ker...", "Frames", "Frames"),
    Builder(I, "", "Hypertext", "H&ypertext...", "LINKTEXT", "Insert HyperText"),
    Builder(I, "", "Graphics", "&Inline Image...", "LinkGraph", "Insert Inline Image"),
    Sub(I, "", "mnuLists", "&Lists"),
    Builder(I, "mnuLists", "BulletList", "&Bulleted List...", "Bulleted", "Bulleted (Unordered) List"),
    Builder(I, "mnuLists", "DescriptList", "&Descriptive List...", "Descriptive", "Descriptive List"),
    Builder(I, "mnuLists", "DirectoryList", "Directory &List...", "Directry", "Directory List"),
    Builder(I, "mnuLists", "InteractList", "&Interactive Menu...", "Interact", "Interactive Menu"),
    Builder(I, "mnuLists", "NumList", "&Numbered List...", "Numbered", "Numbered (Ordered) List"),
    Builder(I, "mnuLists", "mnuListCnvrt", "&Convert Text To List...", "Convert", "Convert to HTML"),
    Single(I, "mnuLists", "mnuListItem", "Li&st Item - <LI>", "Ctrl+L", "<LI>", kFocus),
    Sub(I, "", "mnuTable", "&Table"),
    Builder(I, "mnuTable", "mnuTableMaker", "&Table Maker...", "TableSizeForm", "Table Properties"),
    Builder(I, "mnuTable", "TblCnvrt", "Con&vert Text to Table...", "Convert", "Convert to HTML"),
    Wrap(I, "mnuTable", "mnuTableTable", "<TA&BLE></TABLE>", "Ctrl+T", "<TABLE>", "</TABLE>"),
    Wrap(I, "mnuTable", "mnuTableData", "&Data - <TD>", "Ctrl+D", "<TD>", "</TD>"),
    Wrap(I, "mnuTable", "mnuTableHeader", "&Header - <TH>", "", "<TH>", "</TH>"),
    Wrap(I, "mnuTable", "mnuTableRow", "&Row - <TR>", "Ctrl+R", "<TR>", "</TR>"),
    DateAndTime("mnuDate", "&Date and Time"),

    // Fo&rmat
    Builder(F, "", "mnuFormatChar", "&Character...", "FormatChar", "Format Characters"),

    // &HTML Extensions
    Sub(X, "", "mnuBaseFont", "B&aseFont - <BASEFONT SIZE=>"),
    Single(X, "mnuBaseFont", "mnuBfont(1)", "&1", "", "<BASEFONT SIZE=1>", kFocus),
    Single(X, "mnuBaseFont", "mnuBfont(2)", "&2", "", "<BASEFONT SIZE=2>", kFocus),
    Single(X, "mnuBaseFont", "mnuBfont(3)", "&3", "", "<BASEFONT SIZE=3>", kFocus),
    Single(X, "mnuBaseFont", "mnuBfont(4)", "&4", "", "<BASEFONT SIZE=4>", kFocus),
    Single(X, "mnuBaseFont", "mnuBfont(5)", "&5", "", "<BASEFONT SIZE=5>", kFocus),
    Single(X, "mnuBaseFont", "mnuBfont(6)", "&6", "", "<BASEFONT SIZE=6>", kFocus),
    Single(X, "mnuBaseFont", "mnuBfont(7)", "&7", "", "<BASEFONT SIZE=7>", kFocus),
    Wrap(X, "", "mnuCenter", "&Center - <CENTER>", "Ctrl+E", "<CENTER>", "</CENTER>"),
    Builder(X, "", "mnuNSHR", "&Horizontal Rule - <HR>...", "HRForm", "<HR> - Netscape"),
    Sub(X, "", "mnuLineBreak", "Line &Break - <BR>"),
    Single(X, "mnuLineBreak", "mnuClearLeftBR", "Clear = &left", "", "<BR CLEAR=left>", kFocus),
    Single(X, "mnuLineBreak", "mnuClearRightBR", "Clear = &right", "", "<BR CLEAR=right>", kFocus),
    Single(X, "mnuLineBreak", "mnuClearAllBR", "Clear = &all", "", "<BR CLEAR=all>", kFocus),
    Builder(X, "", "mnuMailto", "&MailTo - <MAILTO>...", "MailToForm", "MailTo:"),
    Wrap(X, "", "mnuNoBreak", "&No Break - <NOBR>", "", "<NOBR>", "</NOBR>"),
    Builder(X, "", "mnuUsemap", "&UseMap - Client Side ImageMap", "UseMap", "UseMap - Client Side ImageMap"),
    Single(X, "", "mnuWordBreak", "&Word Break - <WBR>", "", "<WBR>", kNoFocus),
    Sep(X, "", "sep14"),
    Sub(X, "", "mnuIEtags", "&Internet Explorer Tags"),
    Builder(X, "mnuIEtags", "mnuBGSound", "&BGSound...", "BGSound", "Background Sound"),
    Builder(X, "mnuIEtags", "mnuFloatFrame", "&Floating Frames...", "Float", "Floating Frame"),
    Builder(X, "mnuIEtags", "mnuMarquee", "&Marquee...", "Marquee", "Marquee"),
    Sep(X, "", "sep15"),
    Sub(X, "", "mnuJavaTags", "&Java Tags"),
    Builder(X, "mnuJavaTags", "mnuJavaApplet", "Apple&t - <APPLET>...", "Applet", "Java Applet"),
    Builder(X, "mnuJavaTags", "mnuJavaParam", "&Parameter - <PARAM>...", "Parametr", "Applet Parameter"),

    // The palette pages of the main window's toolbar. Captions are the faces
    // of buttons that show text instead of a picture.
    Sub(T, "", "pageCharacter", "Character"),
    Wrap(T, "pageCharacter", "SSCommand7", "", "", "<B>", "</B>"),
    Wrap(T, "pageCharacter", "SSCommand8", "", "", "<I>", "</I>"),
    Wrap(T, "pageCharacter", "SSCommand9", "", "", "<U>", "</U>"),
    Builder(T, "pageCharacter", "SSCommand37", "A", "FormatChar", "Format Characters"),
    Wrap(T, "pageCharacter", "SSCommand1", "", "", "<H1>", "</H1>"),
    Wrap(T, "pageCharacter", "SSCommand2", "", "", "<H2>", "</H2>"),
    Wrap(T, "pageCharacter", "SSCommand3", "", "", "<H3>", "</H3>"),
    Wrap(T, "pageCharacter", "SSCommand4", "", "", "<H4>", "</H4>"),
    Wrap(T, "pageCharacter", "SSCommand5", "", "", "<H5>", "</H5>"),
    Wrap(T, "pageCharacter", "SSCommand6", "", "", "<H6>", "</H6>"),
    Sub(T, "", "pageParagraph", "Paragraph"),
    Wrap(T, "pageParagraph", "SSCommand29", "<P>", "", "<P>", "</P>"),
    Single(T, "pageParagraph", "SSCommand30", "<BR>", "", "<BR>", kFocus),
    Single(T, "pageParagraph", "SSCommand23", "", "", "<HR>", kFocus),
    Wrap(T, "pageParagraph", "SSCommand33", "", "", "<P ALIGN=Left>", "</P>"),
    Wrap(T, "pageParagraph", "SSCommand34", "", "", "<P ALIGN=Center>", "</P>"),
    Wrap(T, "pageParagraph", "SSCommand35", "", "", "<P ALIGN=Right>", "</P>"),
    Wrap(T, "pageParagraph", "SSCommand36", "", "", "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
    Wrap(T, "pageParagraph", "SSCommand31", "<!- ->", "", "<!--", "-->"),
    Sub(T, "", "pageTables", "Tables"),
    Builder(T, "pageTables", "SSCommand25(0)", "", "TableSizeForm", "Table Properties"),
    Wrap(T, "pageTables", "SSCommand25(1)", "TABLE", "", "<TABLE>", "</TABLE>"),
    Wrap(T, "pageTables", "SSCommand25(2)", "TR", "", "<TR>", "</TR>"),
    Wrap(T, "pageTables", "SSCommand25(3)", "TH", "", "<TH>", "</TH>"),
    Wrap(T, "pageTables", "SSCommand25(4)", "TD", "", "<TD>", "</TD>"),
    Sub(T, "", "pageForms", "Forms"),
    Builder(T, "pageForms", "SSCommand26(0)", "", "FormElement", "Form Maker"),
    Builder(T, "pageForms", "SSCommand26(1)", "", "FormStuff", "Form Elements", "Text"),
    Builder(T, "pageForms", "SSCommand26(2)", "", "FormStuff", "Form Elements", "Textarea"),
    Builder(T, "pageForms", "SSCommand26(3)", "", "FormStuff", "Form Elements", "Checkbox"),
    Builder(T, "pageForms", "SSCommand26(4)", "", "FormStuff", "Form Elements", "Radio"),
    Builder(T, "pageForms", "SSCommand26(5)", "", "FormStuff", "Form Elements", "Select"),
    Builder(T, "pageForms", "SSCommand26(6)", "", "FormStuff", "Form Elements", "Image"),
    Builder(T, "pageForms", "SSCommand26(7)", "", "FormStuff", "Form Elements", "Submit"),
    Builder(T, "pageForms", "SSCommand26(8)", "", "FormStuff", "Form Elements", "Password"),
    Sub(T, "", "pageLists", "Lists"),
    Builder(T, "pageLists", "SSCommand17", "", "Bulleted", "Bulleted (Unordered) List"),
    Builder(T, "pageLists", "SSCommand21", "", "Numbered", "Numbered (Ordered) List"),
    Builder(T, "pageLists", "SSCommand22(0)", "", "Descriptive", "Descriptive List"),
    Wrap(T, "pageLists", "SSCommand22(2)", "UL", "", "<UL>", "</UL>"),
    Wrap(T, "pageLists", "SSCommand22(3)", "OL", "", "<OL>", "</OL>"),
    Wrap(T, "pageLists", "SSCommand22(4)", "DL", "", "<DL>", "</DL>"),
    Single(T, "pageLists", "SSCommand22(1)", "LI", "", "<LI>", kFocus),
    Sub(T, "", "pageCustom", "Custom"),
    User("Command1(0)", 4),
    User("Command1(1)", 5),
    User("Command1(2)", 6),
    User("Command1(3)", 7),
    User("Command1(4)", 8),
};

}  // namespace

// The array has static storage, so the span and the address of each row stay valid for the whole
// run. FillCatalogueMenus depends on this when its actions keep pointers to their rows.
std::span<const CatalogueItem> TagCatalogue() { return kCatalogue; }

// A linear search over menu and toolbar rows alike. The comparison is exact and case-sensitive, so
// "head" finds a row and "HEAD" does not. No row has an empty name, so an empty argument gives
// nullptr, like an unknown one. The pointer refers to the static table and must not be freed.
const CatalogueItem* FindCatalogueItem(std::string_view name) {
  const auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                               [name](const CatalogueItem& item) { return item.name == name; });
  return it == std::end(kCatalogue) ? nullptr : &*it;
}

// The ampersand marks the letter used with Alt, such as R in "Fo&rmat". The same three captions
// are written in the Menu rows of command_table.cpp, so a change has to be made in both places.
std::string_view MenuCaption(CatalogueMenu menu) {
  switch (menu) {
    case CatalogueMenu::InsertHtml: return "&Insert HTML";
    case CatalogueMenu::Format: return "Fo&rmat";
    case CatalogueMenu::HtmlExtensions: return "&HTML Extensions";
    // The toolbar has no menu caption and falls through to the empty result. With no default
    // label, compilers that check enum switches can point out a newly added menu.
    case CatalogueMenu::Toolbar: break;
  }
  return {};
}

// Collects the captions of the submenus around an item, outermost first. For mnuIndentnum(3) the
// walk visits mnuIndent, mnuTab and mnuParagraphTags, then stops at the empty parent; the result
// is "&Paragraph/Text Element Tags", "T&ab - <TAB>", "I&ndent". Neither the top menu's caption nor
// the item's own is included, so an item directly in a top menu gives an empty path.
std::vector<std::string_view> SubmenuPath(const CatalogueItem& item) {
  std::vector<std::string_view> path;
  for (std::string_view parent = item.parent; !parent.empty();) {
    const CatalogueItem* sub = FindCatalogueItem(parent);
    // An unknown parent ends the walk with the captions found so far. The loop itself has no guard
    // against submenus that name each other as parent; it ends because each submenu's parent
    // stands earlier in the table.
    if (sub == nullptr) break;
    // The walk goes from the inside out, so each caption is put in front of the ones already
    // found.
    path.insert(path.begin(), sub->caption);
    parent = sub->parent;
  }
  return path;
}

}  // namespace qm
