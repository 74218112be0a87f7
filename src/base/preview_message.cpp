/*
 * Packs preview messages into length-prefixed bytes, unpacks them from a stream, and finds the
 * character set a page declares. Feed appends to one buffer and Next reads from start_, so after
 * each Feed call Next until it returns nothing. An empty result means either too few bytes or a
 * failed stream; failed() tells which.
 */
#include "base/preview_message.h"

#include "base/ascii.h"

namespace qm {
namespace {

void PutLength(std::string& out, std::size_t n) {
  // Writes the highest byte first: 300 goes out as 00 00 01 2C. Only the low 32 bits are sent.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((n >> shift) & 0xFF));
}

std::size_t GetLength(std::string_view bytes, std::size_t at) {
  std::size_t n = 0;
  // The cast keeps bytes above 127 from being sign-extended over the higher bits. The caller makes
  // sure four bytes are there.
  for (std::size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(bytes[at + i]);
  return n;
}

void PutField(std::string& out, std::string_view field) {
  PutLength(out, field.size());
  out.append(field);
}

// One field from `body` at `at`, moving `at` past it; nothing when the
// field's length runs past the body.
std::optional<std::string> TakeField(std::string_view body, std::size_t& at) {
  if (body.size() - at < 4) return std::nullopt;
  const std::size_t n = GetLength(body, at);
  at += 4;
  // `at` never passes the end, so this subtraction cannot wrap, whereas adding a huge `n` to `at`
  // might.
  if (body.size() - at < n) return std::nullopt;
  std::string field(body.substr(at, n));
  at += n;
  return field;
}

}  // namespace

std::string EncodePreviewMessage(const PreviewMessage& message) {
  std::string body;
  // One byte for the kind and three four-byte lengths, 13 bytes before any text.
  body.reserve(1 + 12 + message.text.size() + message.baseFolder.size() + message.caption.size());
  body.push_back(static_cast<char>(message.kind));
  PutField(body, message.text);
  PutField(body, message.baseFolder);
  PutField(body, message.caption);
  std::string out;
  out.reserve(4 + body.size());
  PutLength(out, body.size());
  out.append(body);
  return out;
}

void PreviewMessageReader::Feed(std::string_view bytes) {
  if (failed_) return;
  // Drop what was read already before the buffer grows again.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    // Waiting until half the buffer has been read means an erase moves about as many bytes as it
    // frees at most, which keeps many small messages cheap.
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<PreviewMessage> PreviewMessageReader::Next() {
  if (failed_) return std::nullopt;
  const std::string_view unread = std::string_view(buffer_).substr(start_);
  if (unread.size() < 4) return std::nullopt;
  const std::size_t length = GetLength(unread, 0);
  // Checked before the body arrives, so a senseless length fails at once instead of making the
  // reader wait and buffer for it.
  if (length < 1 + 12 || length > kMaxPreviewMessage) {
    failed_ = true;
    return std::nullopt;
  }
  // Nothing has been consumed yet, so the next call reads the same length again.
  if (unread.size() - 4 < length) return std::nullopt;
  const std::string_view body = unread.substr(4, length);
  PreviewMessage message;
  const auto kind = static_cast<unsigned char>(body[0]);
  std::size_t at = 1;
  std::optional<std::string> text = TakeField(body, at);
  // Each field is read only if the one before it succeeded, so testing `caption` alone covers all
  // three.
  std::optional<std::string> base = text ? TakeField(body, at) : std::nullopt;
  std::optional<std::string> caption = base ? TakeField(body, at) : std::nullopt;
  // The three fields fill the body exactly, or the stream is corrupt.
  if ((kind != 1 && kind != 2) || !caption || at != body.size()) {
    failed_ = true;
    return std::nullopt;
  }
  message.kind = static_cast<PreviewMessage::Kind>(kind);
  message.text = std::move(*text);
  message.baseFolder = std::move(*base);
  message.caption = std::move(*caption);
  // `unread` and `body` point into buffer_; the fields are copies, so the buffer may be cleared
  // now.
  start_ += 4 + length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return message;
}

std::string PageCharset(std::string_view page) {
  const std::string head = AsciiLower(page.substr(0, 1024));
  std::size_t at = 0;
  while ((at = head.find("charset", at)) != std::string::npos) {
    // Moving past the word before any test makes sure each round advances, even when no "="
    // follows and the search goes on.
    at += 7;
    std::size_t i = at;
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t')) ++i;
    if (i >= head.size() || head[i] != '=') continue;
    ++i;
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t' || head[i] == '"' || head[i] == '\'')) ++i;
    std::string name;
    // For charset="utf-8" the opening quote was skipped and the closing one ends the name, giving
    // "utf-8". Longer names are cut at 40 characters.
    while (i < head.size() && name.size() < 40) {
      const char c = head[i];
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':')) break;
      name.push_back(c);
      ++i;
    }
    if (!name.empty()) return name;
  }
  return "iso-8859-1";
}

}  // namespace qm
