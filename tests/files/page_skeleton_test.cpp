/*
 * Checks the HTML skeleton of a new page in its three forms. The first test builds each form from
 * a fixed DateTime and splits it at CRLF, so a lost blank line or a changed line end shifts the
 * lines and fails. The short and frameset forms are compared whole, the long one at chosen lines.
 * The second test checks the caret constants against the built text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/page_skeleton.h"

namespace qm {
namespace {

// The piece after the last CRLF is kept too, so a text ending in CRLF gives a final empty string.
// On that last round npos - from still covers what is left, and substr takes the rest.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    const auto at = text.find("\r\n", from);
    lines.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return lines;
    from = at + 2;
  }
}

TEST(PageSkeleton, ShortLongAndFramesetForms) {
  const DateTime t{2026, 12, 16, 19, 5, 0};
  const std::string comment = "<!-- Created on December 16, 2026  at 07:05 PM -->";
  const auto shortPage = Lines(PageSkeleton(SkeletonForm::Short, "Title", " BGCOLOR=\"#FFFFFF\"", t));
  const std::vector<std::string> want = {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
                                         "<HTML>",
                                         "<HEAD>",
                                         "<TITLE>Title</TITLE>",
                                         "</HEAD>",
                                         "",
                                         comment,
                                         "",
                                         "<BODY BGCOLOR=\"#FFFFFF\">",
                                         "",
                                         "",
                                         "",
                                         "</BODY>",
                                         "</HTML>"};
  EXPECT_EQ(shortPage, want);

  const auto longPage = Lines(PageSkeleton(SkeletonForm::Long, "", "", t));
  // One line more than the short form's 14, and it comes before the date comment, which moves from
  // index 6 to 7.
  ASSERT_EQ(longPage.size(), 15u);
  EXPECT_EQ(longPage[3], "<TITLE></TITLE>");
  EXPECT_EQ(longPage[7], comment);
  EXPECT_EQ(longPage[9], "<BODY>");

  const auto frames = Lines(PageSkeleton(SkeletonForm::Frameset, "", "", t));
  const std::vector<std::string> wantFrames = {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
                                               "<HTML>",
                                               "<HEAD>",
                                               "<TITLE></TITLE>",
                                               "</HEAD>",
                                               "",
                                               comment,
                                               "",
                                               "",
                                               "",
                                               "",
                                               "</HTML>"};
  EXPECT_EQ(frames, wantFrames);
}

TEST(PageSkeleton, TheCaretOffsetsLandOnTheFirstEmptyLine) {
  const DateTime t{2026, 1, 1, 9, 0, 0};
  const std::string page = PageSkeleton(SkeletonForm::Short, "T", "", t);
  const std::string body = "<BODY>\r\n";
  // Counting back from the end makes the title's length irrelevant. Behind the BODY line stand
  // three empty lines and the two closing tags: 6 + 9 + 7 = 22 characters.
  EXPECT_EQ(page.size() - kPageCaretBack, page.find(body) + body.size());
  const std::string frames = PageSkeleton(SkeletonForm::Frameset, "T", "", t);
  // The 5 is the comment's end mark with its CRLF; four empty lines and the closing HTML tag
  // follow, 8 + 7 = 15 characters.
  EXPECT_EQ(frames.size() - kFramesetCaretBack, frames.find("-->\r\n") + 5);
}

}  // namespace
}  // namespace qm
