/*
 * Builds a new page's text from top to bottom. The empty lines near the end are counted by the
 * caret offsets in the header, so both must change together.
 */
#include "files/page_skeleton.h"

#include "base/date_format.h"

namespace qm {

std::string PageSkeleton(SkeletonForm form, const std::string& title, const std::string& attributes,
                         const DateTime& created) {
  const std::string nl = "\r\n";
  std::string s = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">" + nl;
  s += "<HTML>" + nl;
  s += "<HEAD>" + nl;
  s += "<TITLE>" + title + "</TITLE>" + nl;
  s += "</HEAD>" + nl;
  s += nl;
  if (form == SkeletonForm::Long) s += nl;
  s += "<!-- Created on " + LongDateText(created) + " at " + TimeText(created, true) + " -->" + nl;
  // 4 × 2 + 7 = 15, kFramesetCaretBack.
  if (form == SkeletonForm::Frameset) return s + nl + nl + nl + nl + "</HTML>";
  s += nl;
  s += "<BODY" + attributes + ">" + nl;
  // 3 × 2 + 9 + 7 = 22, kPageCaretBack.
  s += nl + nl + nl;
  s += "</BODY>" + nl;
  s += "</HTML>";
  return s;
}

}  // namespace qm
