/*
 * Holds the wording of the wizard's pages as compile-time strings. BuildScreens hands each one to
 * a plain-text label with word wrap, so tags and quotes appear as written, only the newlines in
 * the strings force a break, and the window's width decides the rest. The page order comes from
 * the calls in BuildScreens, not from the order here.
 */
#pragma once

// The Web Wizard's teaching texts, one per screen (screen 1 first).
namespace qm::web_wizard_texts {

// Adjacent literals are joined with nothing between them, so a piece that breaks off inside a
// sentence must end in a space.
inline constexpr const char* kWelcome =
    "Welcome to Web Wizard.\n\n"
    "This wizard is mainly for beginners. In a few short steps it introduces the basic "
    "elements of a Web page and puts each of them into your document for you.\n\n"
    "Click Next to begin.";

// The button it points to is placed at the bottom of the page by AddInsertButton.
inline constexpr const char* kHtml =
    "Every Web page is built from a few main elements, and it is good practice to include "
    "all of them.\n\n"
    "The <HTML> tag opens the document and tells the browser that what follows is HTML. "
    "The </HTML> tag ends the document.\n\n"
    "PRESS THE KEY BELOW TO INSERT THE CODE.";

// Speaks of a box and then a button, which is the order in which BuildScreens adds them under this
// text.
inline constexpr const char* kHead =
    "Inside the <HTML> tags comes the <HEAD> element. It holds the heading properties of "
    "the page, such as its title.\n\n"
    "The title is written between the <TITLE> and </TITLE> tags. It names the page (the "
    "browser shows it in its title bar and bookmarks), but it does not appear on the page "
    "itself.\n\n"
    "IN THE BOX BELOW TYPE THE TITLE OF YOUR DOCUMENT AND THEN CLICK ON THE BUTTON TO INSERT IT.";

// Quotes the button's caption from kInsertButtons, so a new caption there needs a change here.
inline constexpr const char* kBody =
    "The <BODY> and </BODY> tags surround everything the visitor sees. The text of your "
    "page and the codes that shape it go between them; whatever stands outside them is "
    "normally not shown.\n\n"
    "Click on the Insert <BODY> tags button below.";

inline constexpr const char* kText = "Type a sentence or paragraph that you would like to appear in your Web page.";

// The last paragraph names two boxes in order, the word first and the location second; the form
// rows in BuildScreens must keep that order.
inline constexpr const char* kHypertext =
    "Hypertext is highlighted text that the visitor can click to reach another page, "
    "another site, another place on the same page, a sound or a picture.\n\n"
    "Its code holds two things: the text that is shown, and the location it links to. "
    "For example, this code makes the word bird a link to a page about birds:\n\n"
    "<A HREF=\"http://www.example.org/birds/index.html\">bird</A>\n\n"
    "A HREF= names the location in double quotes, the text between > and </A> is what "
    "the visitor clicks.\n\n"
    "In the text box below, enter in a word that you would like to be hypertext, and in "
    "the following box enter in the Web page location of the linked site.";

// Also quotes its button's caption. The Browse button beside the box fills in the same filename.
inline constexpr const char* kImage =
    "Images make a page attractive. GIF and BMP images can be included in a Web page.\n\n"
    "For an image file named bird.gif the code is:\n\n"
    "<IMG SRC=\"bird.gif\">\n\n"
    "The SRC attribute names the file in double quotes; other attributes set its size, "
    "border, alignment and more.\n\n"
    "In the text box below, type the filename of an image file you would like to include "
    "in your Web page, then click the Insert Image Code button.";

// Shown on the last screen, where Next is disabled and Exit is the way to finish.
inline constexpr const char* kDone =
    "Congratulations!!!\n\n"
    "You have built your first Web page. Go on editing the document: add more text, "
    "headings, links and pictures from the menus and the toolbar. Save it, then view it "
    "in your browser to see how it looks.\n\n"
    "Click Exit to close the wizard.";

}  // namespace qm::web_wizard_texts
