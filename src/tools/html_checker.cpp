#include "tools/html_checker.h"

#include <algorithm>
#include <optional>

#include "base/ascii.h"

namespace qm {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

// Whether `s` begins with `prefix` (upper case) in any letter case.
bool StartsWithUpper(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t k = 0; k < prefix.size(); ++k)
    if (Upper(s[k]) != prefix[k]) return false;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Whether an end tag's name, with its blanks, carriage returns and line
// feeds left out, is `entry` in any letter case.
bool EqualsWithoutBlanks(std::string_view name, std::string_view entry) {
  size_t k = 0;
  for (const char c : name) {
    if (IsBlank(c)) continue;
    if (k == entry.size() || Upper(c) != Upper(entry[k])) return false;
    ++k;
  }
  return k == entry.size();
}

// The walk over the text, 1-based as the positions it reports.
class Walk {
 public:
  explicit Walk(std::string_view text) : t_(text), n_(static_cast<long>(text.size())) {}

  TagCheck Run() {
    long i = 1;
    while (i <= n_) {
      const char c = At(i);
      if (c == '>') {
        Report(TagErrorKind::MissingLessThan, i);
        i += 2;  // the character after a stray ">" is passed over too
        continue;
      }
      if (c != '<') {
        ++i;
        continue;
      }
      const std::optional<long> last = Tag(i);
      if (!last) break;  // the text ends inside this tag
      i = *last + 1;
    }
    result_.open = stack_;
    return std::move(result_);
  }

 private:
  char At(long i) const { return t_[static_cast<size_t>(i - 1)]; }
  // T from `from` (1-based) for `count` characters; nothing for a count below 1.
  std::string_view Span(long from, long count) const {
    return count > 0 ? t_.substr(static_cast<size_t>(from - 1), static_cast<size_t>(count)) : std::string_view();
  }
  void Report(TagErrorKind kind, long position) { result_.errors.push_back({kind, position}); }
  void Select(long from, long count) {
    result_.lastStart = from - 1;
    result_.lastLength = std::max(count, 0L);
  }

  // The tag whose "<" is at s. Returns the position where the walk goes on
  // from (the next character is the walk's next), or nothing when the text
  // ends before the tag does.
  std::optional<long> Tag(long s) {
    long i = s;
    for (;;) {
      if (At(i) == '>') {
        StartTag(s, i);
        return i;
      }
      if (++i > n_) return std::nullopt;
      const char c = At(i);
      if (c == '<') {
        // The character before the unexpected "<" ends the tag; the walk
        // resumes at the "<".
        Report(TagErrorKind::MissingGreaterThan, i);
        --i;
        StartTag(s, i);
        return i;
      }
      if (c == '!') {
        // A comment or declaration, not examined: on to the next ">".
        while (i <= n_ && At(i) != '>') ++i;
        return i <= n_ ? std::optional<long>(i) : std::nullopt;
      }
      if (c == '/') return EndTag(i);
    }
  }

  // A start tag from the "<" at s to `end` (its ">", or the character before
  // an unexpected "<").
  void StartTag(long s, long end) {
    const long count = end - s - 1;
    Select(s + 1, count);
    const std::string_view g = Span(s + 1, count);
    for (std::string_view never : {"BR", "HR", "DT", "DD", "LI", "IMG"})
      if (StartsWithUpper(g, never)) return;
    for (std::string_view unlisted : {"BODY", "TABLE", "TD"})
      if (StartsWithUpper(g, unlisted)) {
        Push(std::string(unlisted), false);
        return;
      }
    if ((g.size() == 1 && Upper(g[0]) == 'P') || StartsWithUpper(g, "P ")) return;
    if (StartsWithUpper(g, "A HREF") || StartsWithUpper(g, "A NAME"))
      Push("A", true);
    else if (StartsWithUpper(g, "FONT"))
      Push("FONT", true);
    else if (!StartsWithUpper(g, "!"))
      Push(UpperCopy(g), true);
  }

  void Push(std::string entry, bool listed) {
    if (listed) result_.pushed.append(", ").append(entry);
    stack_.push_back(std::move(entry));
  }

  // An end tag from the "/" at e: its name runs to the next ">", or to the
  // character before a "<" met first.
  std::optional<long> EndTag(long e) {
    long i = e + 1;
    while (i <= n_ && At(i) != '>' && At(i) != '<') ++i;
    if (i > n_) return std::nullopt;
    if (At(i) == '<') {
      Report(TagErrorKind::MissingGreaterThan, i);
      --i;
    }
    const std::string_view name = Span(e + 1, i - e - 1);
    Select(e + 1, i - e - 1);
    result_.ended.append(", ").append(name);
    Close(name, i);
    return i;
  }

  // Takes the end tag `name` off the stack; errors are reported at `at`.
  void Close(std::string_view name, long at) {
    if (stack_.empty()) {
      Report(TagErrorKind::NoStartTag, at);
      return;
    }
    if (EqualsWithoutBlanks(name, stack_.back())) {
      stack_.pop_back();
      return;
    }
    // Below the top the name is compared as written.
    for (size_t k = stack_.size() - 1; k-- > 0;) {
      if (EqualsNoCase(name, stack_[k])) {
        Report(TagErrorKind::OutOfOrder, at);
        stack_.erase(stack_.begin() + static_cast<long>(k));
        return;
      }
    }
    if (stack_.size() == 1)
      stack_.pop_back();  // the only open tag, unmatched, goes without a word
    else
      Report(TagErrorKind::NoStartTag, at);
  }

  std::string_view t_;
  long n_;
  std::vector<std::string> stack_;
  TagCheck result_;
};

}  // namespace

TagCheck CheckHtmlTags(std::string_view text) { return Walk(text).Run(); }

std::string_view TagErrorMessage(TagErrorKind kind) {
  switch (kind) {
    case TagErrorKind::MissingLessThan: return "Missing less than sign < on HTML tag";
    case TagErrorKind::MissingGreaterThan: return "There is a missing greater than sign > on HTML tag.";
    case TagErrorKind::OutOfOrder: return "Out of order error";
    case TagErrorKind::NoStartTag: return "no start tag error";
  }
  return {};
}

std::string_view TagErrorDescription(TagErrorKind kind) {
  switch (kind) {
    case TagErrorKind::MissingLessThan: return "There is a missing less than sign < on HTML tag.";
    case TagErrorKind::MissingGreaterThan: return "There is a missing greater than sign > on HTML tag.";
    case TagErrorKind::OutOfOrder: return "HTML tag is out of order.";
    case TagErrorKind::NoStartTag: return "There is no start tag preceding the end tag.";
  }
  return {};
}

std::string TagErrorLine(const TagError& error) {
  // The position as decimal text with its leading blank for the sign.
  return "Char  " + std::to_string(error.position) + ": " + std::string(TagErrorDescription(error.kind));
}

std::string OpenTagsText(const std::vector<std::string>& open) {
  std::string out;
  for (const std::string& tag : open) out.append(" ").append(tag);
  return out;
}

}  // namespace qm
