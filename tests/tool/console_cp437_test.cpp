#include <string>

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console_fixture.h"

namespace {

/* UTF-8 text as CP437, a string at a time, through the same steps as the
** console's reader: a character CP437 lacks becomes '?', a byte that is
** not valid UTF-8 is taken as the CP437 byte itself. */
std::string Utf8ToCp437(const std::string &Text) {
  std::string Out;
  const auto *Bytes = reinterpret_cast<const unsigned char *>(Text.data());
  std::size_t At = 0;
  while (At < Text.size()) {
    std::size_t Length = Utf8ValidPrefix(Bytes + At, Text.size() - At);
    if (Length == 0) {
      Out.push_back(static_cast<char>(Bytes[At]));
      At++;
    } else {
      Out.push_back(static_cast<char>(Cp437FromUtf8(Bytes + At, Length)));
      At += Length;
    }
  }
  return Out;
}

std::string Utf8Of(const std::string &Cp437) {
  std::string Out;
  for (char Byte : Cp437) {
    char Encoded[3];
    Out.append(Encoded, Cp437ToUtf8(static_cast<unsigned char>(Byte), Encoded));
  }
  return Out;
}

struct MappingCase {
  unsigned char Byte;
  const char *Utf8;
};

/* Points across the table: its ends, the accented letters, the box
** characters the tool draws with, the Greek and mathematical rows. */
// clang-format off
const MappingCase Mapped[] = {
    {0x80, "Ç"}, {0x81, "ü"}, {0x82, "é"}, {0x9E, "₧"}, {0x9F, "ƒ"}, {0xA9, "⌐"},
    {0xB0, "░"}, {0xB3, "│"}, {0xBA, "║"}, {0xBB, "╗"}, {0xBF, "┐"}, {0xC0, "└"},
    {0xC4, "─"}, {0xC9, "╔"}, {0xCD, "═"}, {0xD9, "┘"}, {0xDA, "┌"}, {0xDB, "█"},
    {0xE0, "α"}, {0xE1, "ß"}, {0xE6, "µ"}, {0xF9, "∙"}, {0xFA, "·"}, {0xFC, "ⁿ"},
    {0xFE, "■"}, {0xFF, "\u00A0"},
};
// clang-format on

TEST(ConsoleCp437, TablePointsEncodeAndDecode) {
  for (const MappingCase &Case : Mapped) {
    std::string Byte(1, static_cast<char>(Case.Byte));
    EXPECT_EQ(Utf8Of(Byte), Case.Utf8) << std::hex << int{Case.Byte};
    EXPECT_EQ(Utf8ToCp437(Case.Utf8), Byte) << std::hex << int{Case.Byte};
  }
}

TEST(ConsoleCp437, EveryByteSurvivesTheRoundTrip) {
  std::string All;
  for (int Byte = 0; Byte < 256; Byte++) {
    All.push_back(static_cast<char>(Byte));
  }
  std::string Encoded = Utf8Of(All);
  EXPECT_EQ(Encoded.compare(0, 128, All, 0, 128), 0) << "ASCII, control codes included, as is";
  EXPECT_EQ(Utf8ToCp437(Encoded), All);
}

std::string RunUtf8Of(const std::string &Cp437) {
  std::string Out(Utf8PerCp437 * Cp437.size(), '\0');
  Out.resize(Cp437RunToUtf8(Cp437.data(), Cp437.size(), Out.data()));
  return Out;
}

/* A run converts as its bytes do one by one, wherever a character above
** ASCII stands among the words that the run is taken in. */
TEST(ConsoleCp437, RunConvertsAsItsBytes) {
  std::string All;
  for (int Byte = 0; Byte < 256; Byte++) {
    All.push_back(static_cast<char>(Byte));
  }
  EXPECT_EQ(RunUtf8Of(All), Utf8Of(All));
  EXPECT_EQ(RunUtf8Of(""), "");
  for (std::size_t At = 0; At < 19; At++) {
    std::string Text = "abcdefghijklmnopqr";
    Text.insert(At, "\xB3");
    EXPECT_EQ(RunUtf8Of(Text), Utf8Of(Text)) << "at " << At;
    EXPECT_EQ(RunUtf8Of(Text.substr(0, At)), Text.substr(0, At)) << "ASCII of " << At;
  }
}

TEST(ConsoleCp437, DecodingReplacesWhatCp437LacksAndKeepsInvalidBytes) {
  struct DecodeCase {
    std::string Utf8;
    std::string Cp437;
  };
  const DecodeCase Cases[] = {
      {"€", "?"},                 /* a character CP437 lacks */
      {"\xF0\x9F\x98\x80", "?"},  /* four bytes, CP437 lacks it */
      {"\xC2\x85", "?"},          /* C1 control NEL */
      {"\xC2\x9B", "?"},          /* C1 control CSI */
      {"☺", "?"},                 /* a glyph only some fonts show for 0x01 */
      {"\xFF", "\xFF"},           /* never valid in UTF-8 */
      {"\x82x", "\x82x"},         /* a stray continuation byte */
      {"\xE2\x94", "\xE2\x94"},   /* a sequence cut short by the end */
      {"\xE2\x94x", "\xE2\x94x"}, /* ... or by another byte */
      {"\xC3\xA9\xE2\x41", "\x82\xE2\x41"},
      {"\xC0\xAF", "\xC0\xAF"},                 /* overlong form of '/' */
      {"\xE0\x80\xAF", "\xE0\x80\xAF"},         /* overlong in three bytes */
      {"\xED\xA0\x80", "\xED\xA0\x80"},         /* a surrogate */
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"}, /* beyond U+10FFFF */
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const DecodeCase &Case : Cases) {
    EXPECT_EQ(Utf8ToCp437(Case.Utf8), Case.Cp437) << Case.Utf8;
  }
}

/* The literal is converted while compiling: check it there too. */
constexpr bool SameText(const char *A, const char *B) {
  while (*A != '\0' && *A == *B) {
    A++;
    B++;
  }
  return *A == *B;
}
static_assert(SameText("╔═[ A ]═╗"_cp437, "\xC9\xCD[ A ]\xCD\xBB"));
static_assert(SameText("Enter Selection ───> "_cp437, "Enter Selection \xC4\xC4\xC4> "));
static_assert(SameText("\a\a%-30.30s\n"_cp437, "\a\a%-30.30s\n"));
static_assert(SameText(""_cp437, ""));

TEST(ConsoleCp437, LiteralsAreStoredOnce) {
  EXPECT_EQ("│  Number"_cp437, "│  Number"_cp437);
  EXPECT_STREQ("█═█"_cp437, "\xDB\xCD\xDB");
}

TEST(ConsoleCp437, ConsoleGetsUtf8AndTranscriptGetsCp437) {
  ConsoleSession Session("");
  ASSERT_TRUE(Con_OpenTranscript("TOLMARK"));
  Con_Printf("%s%d\n", "┌─é"_cp437, 7);
  Log_Printf("%s%d\n", "┌─é"_cp437, 7);
  EXPECT_EQ(Session.Device.Console(), "┌─é7\n");
  EXPECT_EQ(Session.Device.Transcript(), "\xDA\xC4\x82"
                                         "7\n");
}

} // namespace
