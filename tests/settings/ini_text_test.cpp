#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "settings/ini_settings_store.h"
#include "settings/ini_text.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// Shows every byte of a value, so a failure can be read and typed back in.
std::string Shown(std::string_view value) {
  std::string out = "\"";
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    }
  }
  return out + "\"";
}

// Settings files the value is written into. The last one holds lines that
// must read the same before and after: other sections with the same key,
// a CR LF file with a value ending in CR, a comment, a line that is no
// setting, blanks round a value, and no line end at the very end.
const char* const kFiles[] = {
    "",
    "[S]\nk=old\n",
    "[Other]\nx=1",
    "; settings\r\n"
    "[Other]\r\n"
    "k=other\r\n"
    "[S]\r\n"
    "a=ends in CR\r\r\n"
    "k=old value\r\n"
    "not a setting\n"
    "[T]\n"
    "k= spaced \n"
    "\"odd line",
};

// What the lines of kFiles other than [S] k read as.
struct Neighbour {
  const char* section;
  const char* key;
};
const Neighbour kNeighbours[] = {{"Other", "k"}, {"Other", "x"}, {"S", "a"}, {"T", "k"}};

// Writes `value` as [S] k into each file, turns the result into text, parses
// that again and reads it back; the other values must read as they did.
// Returns false after reporting the first difference.
bool SurvivesARewrite(const std::string& value, const std::string& context) {
  for (const char* file : kFiles) {
    IniText ini = IniText::Parse(file);
    std::vector<std::optional<std::string>> before;
    for (const auto& n : kNeighbours) before.push_back(ini.Find(n.section, n.key));
    ini.Set("S", "k", value);
    const std::string text = ini.Serialize();
    const IniText back = IniText::Parse(text);
    const auto read = back.Find("S", "k");
    if (read != value) {
      ADD_FAILURE() << context << "\nvalue " << Shown(value) << "\nread  " << (read ? Shown(*read) : "nothing")
                    << "\nfile  " << Shown(file) << "\ntext  " << Shown(text);
      return false;
    }
    for (size_t i = 0; i < std::size(kNeighbours); ++i) {
      if (back.Find(kNeighbours[i].section, kNeighbours[i].key) != before[i]) {
        ADD_FAILURE() << context << "\nvalue " << Shown(value) << " changed [" << kNeighbours[i].section << "] "
                      << kNeighbours[i].key << " in " << Shown(file);
        return false;
      }
    }
  }
  return true;
}

TEST(IniText, ValuesThatNeedCareReadBackAsWritten) {
  const std::string tricky[] = {
      "",
      " ",
      "\t",
      "  x  ",
      "v\r",
      "\r",
      "\n",
      "\r\n",
      "a\rb",
      "a\nb",
      "\"",
      "\"\"",
      "\"x\"",
      "\"x",
      "x\"",
      "\\",
      "x\\",
      "\\\"",
      "\\x41",
      "\\x4",
      "\"\\x41\"",
      "=",
      "=x",
      ";x",
      "#x",
      "[x]",
      "[",
      std::string(1, '\0'),
      std::string("a\0b", 3),
      "\x7F",
      "\x80\xFF",
      "\xA0",
      "\x1B[0m",
      "k=v",
      "\\r\\n",
  };
  for (const std::string& value : tricky) SurvivesARewrite(value, "a listed value");
}

// Values of random length over all 256 byte values, and over the characters
// the format gives a meaning to. The seed is fixed so that a failure shows
// again on the next run.
TEST(IniText, RandomValuesReadBackAsWritten) {
  constexpr std::mt19937::result_type kSeed = 20240611;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> anyByte(0, 255);
  const std::string meaningful = std::string(" \t\r\n\"\\=;#[]x0Aa\x7F\xFF") + '\0';
  std::uniform_int_distribution<size_t> pick(0, meaningful.size() - 1);

  for (int round = 0; round < 3000; ++round) {
    std::string value;
    const int n = length(random);
    for (int i = 0; i < n; ++i) value += static_cast<char>(anyByte(random));
    if (!SurvivesARewrite(value, "any bytes, seed " + std::to_string(kSeed) + " round " + std::to_string(round)))
      return;
  }
  for (int round = 0; round < 3000; ++round) {
    std::string value;
    const int n = length(random);
    for (int i = 0; i < n; ++i) value += meaningful[pick(random)];
    if (!SurvivesARewrite(value, "meaningful bytes, seed " + std::to_string(kSeed) + " round " + std::to_string(round)))
      return;
  }
}

// The same values through the store and a real file, the way the program
// keeps them.
TEST(IniSettingsStore, RandomValuesReadBackFromTheFile) {
  constexpr std::mt19937::result_type kSeed = 7;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> anyByte(0, 255);
  TempDir dir;
  const auto file = dir.WriteFile("Quillmark.ini", kFiles[std::size(kFiles) - 1]);
  IniSettingsStore store(file);
  for (int round = 0; round < 300; ++round) {
    std::string value;
    const int n = length(random);
    for (int i = 0; i < n; ++i) value += static_cast<char>(anyByte(random));
    store.Write("S", "k", value);
    const IniSettingsStore fresh(file);
    ASSERT_EQ(fresh.Read("S", "k", "(none)"), value)
        << "seed " << kSeed << " round " << round << " value " << Shown(value);
    ASSERT_EQ(fresh.Read("S", "a", "(none)"), "ends in CR\r") << "round " << round;
  }
}

// A file saved with CR LF line ends reads as the same file with LF, and a
// rewrite keeps each line's own end.
TEST(IniText, CrLfAndLfLinesReadAlike) {
  const std::string lines[] = {"; note",      "[Font]",          "FontName = Courier New ",
                               "FontSize=12", "[Favorite URLs]", "URL1=\"http://a/ b \"",
                               "URL2="};
  std::string lf, crlf;
  for (const auto& line : lines) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  const IniText a = IniText::Parse(lf);
  const IniText b = IniText::Parse(crlf);
  const std::pair<const char*, const char*> keys[] = {{"Font", "FontName"},
                                                      {"Font", "FontSize"},
                                                      {"Favorite URLs", "URL1"},
                                                      {"Favorite URLs", "URL2"},
                                                      {"Favorite URLs", "URL3"}};
  for (const auto& [section, key] : keys) EXPECT_EQ(a.Find(section, key), b.Find(section, key)) << key;
  EXPECT_EQ(b.Find("Font", "FontName"), "Courier New");
  EXPECT_EQ(b.Find("Favorite URLs", "URL1"), "http://a/ b ");
  EXPECT_EQ(b.Find("Favorite URLs", "URL2"), "");

  EXPECT_EQ(a.Serialize(), lf);
  EXPECT_EQ(b.Serialize(), crlf);
  IniText changed = b;
  changed.Set("Font", "FontSize", "14");
  changed.Set("Font", "FontBold", "on");
  EXPECT_EQ(changed.Serialize(),
            "; note\r\n[Font]\r\nFontName = Courier New \r\nFontSize=14\r\nFontBold=on\n"
            "[Favorite URLs]\r\nURL1=\"http://a/ b \"\r\nURL2=\r\n");
}

}  // namespace
}  // namespace qm
