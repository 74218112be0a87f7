#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// What the editor and the live preview program say to each other over their
// local socket. The editor sends a page to show; the preview sends back a
// link the user clicked, for the editor to open in the user's browser.
struct PreviewMessage {
  enum class Kind : std::uint8_t { ShowPage = 1, OpenLink = 2 };
  Kind kind = Kind::ShowPage;
  // ShowPage: the document's bytes as they stand; OpenLink: the address.
  std::string text;
  // ShowPage: the folder relative addresses resolve against (the file
  // system's bytes), and the document window's caption.
  std::string baseFolder;
  std::string caption;

  bool operator==(const PreviewMessage&) const = default;
};

// The largest message either side accepts: far above any document, low
// enough that a corrupt length cannot make the reader claim the memory.
inline constexpr std::size_t kMaxPreviewMessage = 64u << 20;

// One message as it goes on the wire: its length in four bytes (big-endian),
// then the kind in one byte and the three fields, each as a four-byte length
// and its bytes.
std::string EncodePreviewMessage(const PreviewMessage& message);

// Takes the bytes as they arrive, in pieces of any size, and hands out whole
// messages. Once a length or a kind makes no sense the reader has failed for
// good: the stream cannot be trusted past it, and the caller closes it.
class PreviewMessageReader {
 public:
  void Feed(std::string_view bytes);
  // The next whole message, or nothing until more bytes arrive.
  std::optional<PreviewMessage> Next();
  bool failed() const { return failed_; }

 private:
  std::string buffer_;
  std::size_t start_ = 0;  // where the unread bytes begin in buffer_
  bool failed_ = false;
};

// The character set a page names for itself in its first 1024 bytes
// (<META charset=...> or the http-equiv form), lower case; "iso-8859-1" when
// it names none, since the editor's text is one byte per character.
std::string PageCharset(std::string_view page);

}  // namespace qm
