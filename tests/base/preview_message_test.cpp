// The live preview's wire format: messages survive any split of the byte
// stream, a stream that lies about a length fails for good, and a page's
// character set is read from its own head.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/preview_message.h"

namespace qm {
namespace {

using Kind = PreviewMessage::Kind;

PreviewMessage Page(std::string text, std::string base = "/home/u/site", std::string caption = "/home/u/site/a.htm") {
  return {Kind::ShowPage, std::move(text), std::move(base), std::move(caption)};
}

// Next() gives nothing both when more bytes are needed and when the stream has failed, so a test
// that cares which must also ask failed().
std::vector<PreviewMessage> ReadAll(PreviewMessageReader& reader) {
  std::vector<PreviewMessage> out;
  while (auto m = reader.Next()) out.push_back(std::move(*m));
  return out;
}

TEST(PreviewMessageTest, EveryBytePassesThroughAndKindsAreKept) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::vector<PreviewMessage> sent = {Page(all, "/tmp/caf\xE9", "Untitled:1"),
                                            Page("", "", ""),
                                            {Kind::OpenLink, "http://example.invalid/a b", "", ""}};
  PreviewMessageReader reader;
  // Each encoded string is a temporary that is gone before ReadAll runs, so the reader has to keep
  // its own copy of the bytes. Feeding all three first also checks that messages queue up in
  // order.
  for (const auto& m : sent) reader.Feed(EncodePreviewMessage(m));
  EXPECT_EQ(ReadAll(reader), sent);
  EXPECT_FALSE(reader.failed());
}

TEST(PreviewMessageTest, SplitAtEveryByteAndJoinedInOneRead) {
  const std::vector<PreviewMessage> sent = {Page("<P>one</P>"), Page("<P>two</P>", "/x", "/x/two.htm")};
  const std::string stream = EncodePreviewMessage(sent[0]) + EncodePreviewMessage(sent[1]);
  // One byte at a time: nothing comes out before its last byte is in.
  PreviewMessageReader reader;
  std::vector<PreviewMessage> got;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    reader.Feed(stream.substr(i, 1));
    for (auto& m : ReadAll(reader)) got.push_back(std::move(m));
    const std::size_t firstEnd = EncodePreviewMessage(sent[0]).size();
    // A message appears exactly with its last byte: none while fewer than firstEnd bytes are in,
    // one from there until the stream's last byte, then two.
    EXPECT_EQ(got.size(), i + 1 < firstEnd ? 0u : (i + 1 < stream.size() ? 1u : 2u)) << "after byte " << i;
  }
  EXPECT_EQ(got, sent);
  // Both whole and the next one's first half in one read.
  PreviewMessageReader joined;
  const std::string third = EncodePreviewMessage(Page("three"));
  // Seven bytes are the third message's four-byte length and three bytes of its body, so the
  // reader must hold an unfinished body across reads.
  joined.Feed(stream + third.substr(0, 7));
  EXPECT_EQ(ReadAll(joined), sent);
  joined.Feed(third.substr(7));
  EXPECT_EQ(ReadAll(joined), std::vector<PreviewMessage>{Page("three")});
}

TEST(PreviewMessageTest, HugeTextInPieces) {
  // 10 MiB arrives as 160 full pieces and a short tail. The zero byte inside and the 0xFF at the
  // end would expose code that stops at a terminator. kMaxPreviewMessage has to stay above this
  // size, or the reader would refuse the message.
  std::string text(10u << 20, 'x');
  text[12345] = '\0';
  text.back() = '\xFF';
  const std::string wire = EncodePreviewMessage(Page(text));
  PreviewMessageReader reader;
  for (std::size_t at = 0; at < wire.size(); at += 65536) reader.Feed(std::string_view(wire).substr(at, 65536));
  const auto got = reader.Next();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->text, text);
}

struct BadCase {
  const char* name;
  std::string bytes;
};

// Most significant byte first: 0x01020304 gives the bytes 01 02 03 04. The braces build the string
// from a list of characters, so zero bytes count and the result is always four long.
std::string Be32(std::uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8), static_cast<char>(n)};
}

class PreviewMessageBadTest : public ::testing::TestWithParam<BadCase> {};

// After a false length there is no telling where the next message begins, so the failure is
// permanent.
TEST_P(PreviewMessageBadTest, FailsForGoodAndGivesNothingMore) {
  PreviewMessageReader reader;
  reader.Feed(GetParam().bytes);
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(reader.failed());
  // A good message after the bad one is not trusted either.
  reader.Feed(EncodePreviewMessage(Page("after")));
  EXPECT_FALSE(reader.Next());
}

// Leaves out the four length bytes, so the cases below can put a wrong length in front of a valid
// body.
const std::string kGoodBody = EncodePreviewMessage(Page("abc")).substr(4);

// A body needs at least 13 bytes: one for the kind and four for each of three lengths. Five is
// therefore too few, and with exactly 13 a field claiming 100 bytes has none to take. "TooLong"
// and "AllOnes" send no body at all, so the reader must refuse them on the length alone, without
// waiting for more.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PreviewMessageBadTest,
    testing::Values(BadCase{"TooLong", Be32(kMaxPreviewMessage + 1)}, BadCase{"AllOnes", Be32(0xFFFFFFFF)},
                    BadCase{"ShorterThanItsFields", Be32(5) + std::string(5, '\0')},
                    BadCase{"FieldRunsPastBody", Be32(13) + "\x01" + Be32(100) + Be32(0) + Be32(0)},
                    BadCase{"BytesLeftOver", Be32(static_cast<std::uint32_t>(kGoodBody.size() + 1)) + kGoodBody + "!"},
                    BadCase{"UnknownKind",
                            Be32(static_cast<std::uint32_t>(kGoodBody.size())) + "\x07" + kGoodBody.substr(1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewMessageTest, PartialLengthIsNotAFailure) {
  PreviewMessageReader reader;
  // The explicit size matters: without it the string would end at the first zero byte and be
  // empty. Two of the four length bytes mean waiting, not failing.
  reader.Feed(std::string("\0\0", 2));
  EXPECT_FALSE(reader.Next());
  EXPECT_FALSE(reader.failed());
}

// The name is returned in lower case, whether it stands in quotes or inside a longer CONTENT
// value, and spaces around "=" are allowed. A value starting with ";" counts as no name. The 2000
// spaces at the end push the tag beyond the part that is searched.
TEST(PageCharsetTest, NamedByThePageOrLatin1) {
  struct Case {
    const char* page;
    const char* charset;
  } cases[] = {
      {"<HTML><BODY>caf\xE9</BODY></HTML>", "iso-8859-1"},
      {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Windows-1251\">", "windows-1251"},
      {"<meta charset='utf-8'>", "utf-8"},
      {"<META CHARSET = \"Shift_JIS\">", "shift_jis"},
      // No name after it, or a name that would change a MIME type.
      {"<P>charset=</P>", "iso-8859-1"},
      {"<meta charset=\";text/x\">", "iso-8859-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(PageCharset(c.page), c.charset) << c.page;
  // Only the page's head counts.
  EXPECT_EQ(PageCharset(std::string(2000, ' ') + "<meta charset=utf-8>"), "iso-8859-1");
}

}  // namespace
}  // namespace qm
