#include "tools/tag_nesting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "tools/html_elements.h"

namespace qm {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Where a tag's attributes end.
struct TagEnd {
  enum Status { Closed, NoGreaterThan, OpenQuote } status = Closed;
  size_t next = 0;  // the walk goes on here
  bool selfClosing = false;
};

class Walk {
 public:
  explicit Walk(std::string_view text) : t_(text), n_(text.size()) {
    const size_t known = ElementTable().size();
    where_.resize(known);
    dropped_.resize(known);
  }

  std::vector<NestingProblem> Run() {
    size_t i = 0;
    while (i < n_) {
      const char c = t_[i];
      if (c == '>') {
        Report(NestingProblemKind::StrayGreaterThan, i, 1, "Stray \">\" outside any tag");
        ++i;
      } else if (c != '<') {
        ++i;
      } else {
        i = Markup(i);
      }
    }
    for (const Open& e : stack_)
      if (!HasTrait(e.id, kOptionalEnd))
        Report(NestingProblemKind::NeverClosed, e.at, e.length, Tag(e.id) + " is never closed");
    // The reports of elements left open come last but belong to their start tags.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const NestingProblem& a, const NestingProblem& b) { return a.offset < b.offset; });
    return std::move(problems_);
  }

 private:
  struct Open {
    ElementId id;
    size_t at;
    size_t length;
  };

  // The "<" at i and what it starts; returns where the walk goes on.
  size_t Markup(size_t i) {
    const char next = i + 1 < n_ ? t_[i + 1] : '\0';
    if (next == '!') return Declaration(i);
    if (next == '?') return SkipTo(i, i + 2, ">", "\"<?\" has no closing \">\"");
    if (next == '/' && i + 2 < n_ && IsLetter(t_[i + 2])) return EndTag(i);
    if (IsLetter(next) && i + 1 < n_) return StartTag(i);
    return i + 1;  // a "<" that starts no tag is text
  }

  size_t Declaration(size_t i) {
    const std::string_view rest = t_.substr(i);
    if (rest.starts_with("<!--")) {
      // "<!-->" and "<!--->" are empty comments.
      if (rest.substr(4).starts_with(">")) return i + 5;
      if (rest.substr(4).starts_with("->")) return i + 6;
      return SkipTo(i, i + 4, "-->", "Comment \"<!--\" is never closed with \"-->\"");
    }
    if (rest.starts_with("<![CDATA[")) return SkipTo(i, i + 9, "]]>", "\"<![CDATA[\" is never closed with \"]]>\"");
    return SkipTo(i, i + 2, ">", "\"<!\" has no closing \">\"");
  }

  // Skips from `from` past `end`; when the text ends first, reports `message`
  // at the markup starting at i.
  size_t SkipTo(size_t i, size_t from, std::string_view end, const char* message) {
    const size_t found = from <= n_ ? t_.find(end, from) : std::string_view::npos;
    if (found != std::string_view::npos) return found + end.size();
    Report(NestingProblemKind::UnendedTag, i, n_ - i, message);
    return n_;
  }

  // The element name from `from`: up to a blank, "/", ">" or "<".
  size_t NameEnd(size_t from) const {
    size_t j = from;
    while (j < n_ && !IsSpace(t_[j]) && t_[j] != '/' && t_[j] != '>' && t_[j] != '<') ++j;
    return j;
  }

  // Reads a tag's attributes from j up to and past its ">". Quoted values
  // may hold ">", "/" and "<"; outside them a "<" means the ">" is missing.
  TagEnd Attributes(size_t j) const {
    for (;;) {
      while (j < n_ && IsSpace(t_[j])) ++j;
      if (j >= n_) return {TagEnd::NoGreaterThan, n_};
      const char c = t_[j];
      if (c == '>') return {TagEnd::Closed, j + 1};
      if (c == '<') return {TagEnd::NoGreaterThan, j};
      if (c == '/') {
        if (j + 1 < n_ && t_[j + 1] == '>') return {TagEnd::Closed, j + 2, true};
        ++j;
        continue;
      }
      ++j;  // an attribute name, its first character whatever it is
      while (j < n_ && !IsSpace(t_[j]) && t_[j] != '/' && t_[j] != '>' && t_[j] != '=' && t_[j] != '<') ++j;
      while (j < n_ && IsSpace(t_[j])) ++j;
      if (j >= n_ || t_[j] != '=') continue;
      ++j;
      while (j < n_ && IsSpace(t_[j])) ++j;
      if (j < n_ && (t_[j] == '"' || t_[j] == '\'')) {
        const size_t close = t_.find(t_[j], j + 1);
        if (close == std::string_view::npos) {
          // The value runs to the end of the text: take the tag as ending at
          // the first ">" after the quote, which is what was meant.
          const size_t gt = t_.find('>', j + 1);
          return {TagEnd::OpenQuote, gt == std::string_view::npos ? n_ : gt + 1};
        }
        j = close + 1;
      } else {
        while (j < n_ && !IsSpace(t_[j]) && t_[j] != '>' && t_[j] != '<') ++j;
      }
    }
  }

  // Reports a tag that does not end properly; the walk takes it as ending
  // where it stopped. The text of the tag is made only for a report.
  void ReportEnd(const TagEnd& end, size_t at, ElementId id, bool endTag) {
    if (end.status == TagEnd::Closed) return;
    const std::string tag = endTag ? "</" + std::string(Name(id)) + ">" : Tag(id);
    if (end.status == TagEnd::NoGreaterThan)
      Report(NestingProblemKind::UnendedTag, at, end.next - at, tag + " has no closing \">\"");
    else
      Report(NestingProblemKind::UnendedTag, at, end.next - at, tag + " has a quoted value that never ends");
  }

  // A start or end tag from its "<" at i: its element, where it ends (a
  // tag that does not end properly reported) and its length.
  struct Scanned {
    ElementId id;
    TagEnd end;
    size_t length;
  };
  Scanned ScanTag(size_t i, bool endTag) {
    const size_t nameStart = i + (endTag ? 2 : 1);
    const size_t nameEnd = NameEnd(nameStart);
    const ElementId id = Intern(t_.substr(nameStart, nameEnd - nameStart));
    const TagEnd end = Attributes(nameEnd);
    ReportEnd(end, i, id, endTag);
    return {id, end, end.next - i};
  }

  size_t StartTag(size_t i) {
    const auto [id, end, length] = ScanTag(i, false);
    // A tag the text cuts off opens nothing: it has been reported.
    if (end.status != TagEnd::Closed && end.next == n_) return n_;

    // Anything but head content ends an open HEAD.
    if (!stack_.empty() && stack_.back().id == head_ && !HasTrait(id, kHeadContent)) Pop();
    if (const ImplicitClose* rule = ImplicitCloseFor(id)) EndImplicitly(*rule, id, i, length);

    if (end.selfClosing || HasTrait(id, kEmptyElement)) return end.next;
    if (HasTrait(id, kRawText)) return RawText(id, i, length, end.next);
    Push({id, i, length});
    return end.next;
  }

  // The text of a SCRIPT, STYLE and the like runs to its own end tag.
  size_t RawText(ElementId id, size_t at, size_t length, size_t from) {
    const std::string_view name = Name(id);
    for (size_t j = from; (j = t_.find("</", j)) != std::string_view::npos; j += 2) {
      const size_t k = j + 2;
      if (n_ - k < name.size()) break;
      bool same = true;
      for (size_t m = 0; m < name.size() && same; ++m) same = Upper(t_[k + m]) == name[m];
      const size_t after = k + name.size();
      if (!same || (after < n_ && !IsSpace(t_[after]) && t_[after] != '/' && t_[after] != '>')) continue;
      const TagEnd end = Attributes(after);
      ReportEnd(end, j, id, true);
      return end.next;
    }
    // A PLAINTEXT runs to the end of the page by its nature.
    if (name != "PLAINTEXT") Report(NestingProblemKind::NeverClosed, at, length, Tag(id) + " is never closed");
    return n_;
  }

  size_t EndTag(size_t i) {
    const auto [id, end, length] = ScanTag(i, true);
    if (where_[static_cast<size_t>(id)].empty()) {
      if (dropped_[static_cast<size_t>(id)] > 0) {
        --dropped_[static_cast<size_t>(id)];  // already reported with what ended it
      } else if (!HasTrait(id, kEmptyElement) && !HasTrait(id, kOptionalStart)) {
        Report(NestingProblemKind::NoOpenElement, i, length,
               "</" + std::string(Name(id)) + "> has no open " + Tag(id) + " to close");
      }
      return end.next;
    }
    const size_t target = where_[static_cast<size_t>(id)].back();
    CloseDownTo(target, kNoElement, i, length);
    return end.next;
  }

  // A start tag ending elements as browsers do (a new LI ends the open one).
  void EndImplicitly(const ImplicitClose& rule, ElementId id, size_t at, size_t length) {
    long container = -1;
    for (const ElementId c : rule.containers)
      if (!where_[static_cast<size_t>(c)].empty())
        container = std::max(container, static_cast<long>(where_[static_cast<size_t>(c)].back()));
    long target = -1;
    for (const ElementId t : rule.targets) {
      const std::vector<size_t>& open = where_[static_cast<size_t>(t)];
      if (open.empty() || static_cast<long>(open.back()) <= container) continue;
      if (rule.wholeContainer && container >= 0) {
        // The lowest open one inside the container.
        const auto first = std::upper_bound(open.begin(), open.end(), static_cast<size_t>(container));
        if (target < 0 || static_cast<long>(*first) < target) target = static_cast<long>(*first);
      } else {
        target = std::max(target, static_cast<long>(open.back()));
      }
    }
    if (target < 0) return;
    const size_t t = static_cast<size_t>(target);
    CloseDownTo(t, id, at, length);
  }

  // Ends the open element at stack index `target` and everything inside it,
  // for an end tag or for the start tag `starting`. Elements inside it whose
  // end tag is required are reported; when any was, their own end tags that
  // may still come are taken quietly, and so is the target's if a start tag
  // ended it.
  void CloseDownTo(size_t target, ElementId starting, size_t at, size_t length) {
    bool faulty = false;
    for (size_t k = target + 1; k < stack_.size(); ++k)
      if (!HasTrait(stack_[k].id, kOptionalEnd)) {
        const ElementId ended = stack_[target].id;
        const std::string what = starting == kNoElement ? "</" + std::string(Name(ended)) + "> closes " + Tag(ended)
                                                        : Tag(starting) + " closes " + Tag(ended);
        Report(NestingProblemKind::ClosedOutOfOrder, at, length,
               what + " while " + Tag(stack_[k].id) + " is still open");
        faulty = true;
      }
    while (stack_.size() > target + 1) {
      if (faulty) ++dropped_[static_cast<size_t>(stack_.back().id)];
      Pop();
    }
    if (faulty && starting != kNoElement) ++dropped_[static_cast<size_t>(stack_.back().id)];
    Pop();
  }

  void Push(const Open& e) {
    where_[static_cast<size_t>(e.id)].push_back(stack_.size());
    stack_.push_back(e);
  }
  void Pop() {
    where_[static_cast<size_t>(stack_.back().id)].pop_back();
    stack_.pop_back();
  }

  // The id of an element name: the table's row, or one of its own for a
  // name the table does not know.
  ElementId Intern(std::string_view name) {
    const ElementId known = FindElement(name);
    if (known != kNoElement) return known;
    std::string upper(name);
    for (char& c : upper) c = Upper(c);
    const auto [it, added] =
        unknownIds_.try_emplace(upper, static_cast<ElementId>(ElementTable().size() + unknownNames_.size()));
    if (added) {
      unknownNames_.push_back(std::move(upper));
      where_.emplace_back();
      dropped_.push_back(0);
    }
    return it->second;
  }

  std::string_view Name(ElementId id) const {
    const size_t known = ElementTable().size();
    const auto k = static_cast<size_t>(id);
    return k < known ? ElementTable()[k].name : std::string_view(unknownNames_[k - known]);
  }
  std::string Tag(ElementId id) const { return "<" + std::string(Name(id)) + ">"; }

  void Report(NestingProblemKind kind, size_t offset, size_t length, std::string message) {
    problems_.push_back({kind, offset, length, std::move(message)});
  }

  std::string_view t_;
  size_t n_;
  const ElementId head_ = FindElement("HEAD");
  std::vector<Open> stack_;
  // Per element id: the stack indices where it is open, lowest first.
  std::vector<std::vector<size_t>> where_;
  // Per element id: end tags still to come for elements already reported.
  std::vector<std::uint32_t> dropped_;
  std::unordered_map<std::string, ElementId> unknownIds_;
  std::vector<std::string> unknownNames_;
  std::vector<NestingProblem> problems_;
};

}  // namespace

std::vector<NestingProblem> CheckTagNesting(std::string_view text) { return Walk(text).Run(); }

LineCounter::Position LineCounter::At(size_t offset) {
  offset = std::min(offset, text_.size());
  if (offset < at_) *this = LineCounter(text_);
  for (; at_ < offset; ++at_) {
    const char c = text_[at_];
    // A CR LF pair counts once, at its LF.
    if (c == '\n' || (c == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) {
      ++line_;
      lineStart_ = at_ + 1;
    }
  }
  return {line_, offset - lineStart_ + 1};
}

}  // namespace qm
