#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/transcript_format.h"
#include "console_fixture.h"

namespace {

/* A key as text: "'c'" as its code in hex, "nochar", "end". */
std::string Shown(Key Read) {
  switch (Read.Kind) {
  case KeyChar: {
    static const char Hex[] = "0123456789abcdef";
    return std::string("0x") + Hex[Read.Code >> 4] + Hex[Read.Code & 15];
  }
  case KeyNoChar:
    return "nochar";
  case KeyEnd:
    break;
  }
  return "end";
}

/* Every key up to and including the end. */
std::vector<std::string> AllKeys(ConsoleSession &Session) {
  std::vector<std::string> Keys;
  for (;;) {
    Keys.push_back(Shown(Con_ReadKey()));
    EXPECT_FALSE(Session.Device.InKeyRead()) << "raw mode left on after a key read";
    if (Keys.back() == "end") {
      return Keys;
    }
  }
}

struct KeyCase {
  std::string Input;
  std::vector<std::string> Keys;
};

using Keys = std::vector<std::string>;

TEST(ConsoleKeys, PipedInputSplitsIntoKeys) {
  const KeyCase Cases[] = {
      {"a", {"0x61", "end"}},
      {"\r\n\x7f", {"0x0d", "0x0a", "0x7f", "end"}},
      {std::string("\0", 1), {"0x00", "end"}},
      /* Escape sequences: cursor keys, with parameters, SS3. */
      {"\x1b[A", {"nochar", "end"}},
      {"\x1b[1;5Cq", {"nochar", "0x71", "end"}},
      {"\x1b[15~\x1b[<0;12;3M\x1b[@", {"nochar", "nochar", "nochar", "end"}},
      {"\x1bOPz", {"nochar", "0x7a", "end"}},
      /* ESC O takes any byte after it at a key read; parameter bytes run
      ** up to "?". */
      {"\x1bO1", {"nochar", "end"}},
      {"\x1b[?25hq", {"nochar", "0x71", "end"}},
      /* A lone ESC: at the end of input, or before a byte that starts no
      ** sequence, or before another ESC. */
      {"\x1b", {"0x1b", "end"}},
      {"\x1bx", {"0x1b", "0x78", "end"}},
      {"\x1b\x1b[B", {"0x1b", "nochar", "end"}},
      /* A sequence cut short: by the end, or by a byte that cannot be in it,
      ** which is then the next key. */
      {"\x1b[12", {"nochar", "end"}},
      {"\x1b[1\rk", {"nochar", "0x0d", "0x6b", "end"}},
      {"\x1b[1\x7f", {"nochar", "0x7f", "end"}},
      /* One UTF-8 character is one key. */
      {"\xC3\xA9\xE2\x94\x80", {"0x82", "0xc4", "end"}},
      {"\xF0\x9F\x98\x80!", {"0x3f", "0x21", "end"}},
      {"\xC2\x9B", {"0x3f", "end"}},
      /* Bytes that are not valid UTF-8 are keys of their own. */
      {"\xFF", {"0xff", "end"}},
      {"\xE2\x41", {"0xe2", "0x41", "end"}},
      {"\xE2\x94", {"0xe2", "0x94", "end"}},
      {"\xC0\xAF", {"0xc0", "0xaf", "end"}},
      {"\xF0\x9F\x98!", {"0xf0", "0x9f", "0x98", "0x21", "end"}},
  };
  for (const KeyCase &Case : Cases) {
    ConsoleSession Session(Case.Input);
    EXPECT_EQ(AllKeys(Session), Case.Keys) << "input of " << Case.Input.size() << " bytes";
  }
}

TEST(ConsoleKeys, TerminalTellsLoneEscapeByTheWait) {
  MemoryDeviceOptions Terminal;
  Terminal.InputIsTerminal = true;
  {
    ConsoleSession Session(std::vector<std::string>{"\x1b[A", "\x1b", "[B", "\x1bO", "Q"},
                           Terminal);
    EXPECT_EQ(AllKeys(Session), (Keys{"nochar", "0x1b", "0x5b", "0x42", "nochar", "0x51", "end"}));
  }
  {
    /* A UTF-8 character that never gets its second byte. */
    ConsoleSession Session(std::vector<std::string>{"\xC3", "\xA9"}, Terminal);
    EXPECT_EQ(AllKeys(Session), (Keys{"0xc3", "0xa9", "end"}));
  }
}

TEST(ConsoleKeys, KeyReadsLeaveWordsOnALineAndTakeTheNextLine) {
  ConsoleSession Session("name 12\nEq\n");
  EXPECT_EQ(Session.Word(), "name");
  EXPECT_EQ(Shown(Con_ReadKey()), "0x45") << "the key after the line the word reader took";
  EXPECT_EQ(Session.Word(), "12") << "a word left on the line answers the next word read";
  EXPECT_EQ(Shown(Con_ReadKey()), "0x71");
  EXPECT_EQ(Shown(Con_ReadKey()), "0x0a");
  EXPECT_EQ(Shown(Con_ReadKey()), "end");
}

TEST(ConsoleKeys, BytesLookedAtByAKeyReadAreReadAgainByTheWordReader) {
  ConsoleSession Session(std::string("\x1bword\n\xE2") + "ab\n");
  EXPECT_EQ(Shown(Con_ReadKey()), "0x1b");
  EXPECT_EQ(Session.Word(), "word");
  EXPECT_EQ(Shown(Con_ReadKey()), "0xe2");
  EXPECT_EQ(Session.Word(), "ab");
}

TEST(ConsoleKeys, OutputIsFlushedBeforeEveryRead) {
  ConsoleSession Session("k w\n");
  Con_Printf("prompt ");
  Con_ReadKey();
  Con_Printf("prompt ");
  Session.Word();
  Con_Printf("prompt ");
  Session.Word();
  EXPECT_FALSE(Session.Device.ReadBeforeFlush());
}

TEST(ConsoleKeys, SignalEndsAKeyRead) {
  {
    ConsoleSession Session("abc", SignalAfter(0));
    EXPECT_EQ(Shown(Con_ReadKey()), "end");
    EXPECT_TRUE(Con_AtEnd());
    EXPECT_FALSE(Session.Device.InKeyRead());
  }
  {
    /* The signal comes while an escape sequence is awaited. */
    ConsoleSession Session("\x1b[A", SignalAfter(1));
    EXPECT_EQ(Shown(Con_ReadKey()), "end");
    EXPECT_EQ(Session.Word(), "<end>");
  }
}

TEST(ConsoleKeys, KeyTextShowsControlCharactersInCaretNotation) {
  struct TextCase {
    unsigned char Code;
    const char *Text;
  };
  const TextCase Cases[] = {{0x00, "^@"}, {0x01, "^A"},   {0x0D, "^M"},  {0x1B, "^["},
                            {0x1F, "^_"}, {0x7F, "^?"},   {' ', " "},    {'a', "a"},
                            {'~', "~"},   {0x80, "\x80"}, {0xFF, "\xFF"}};
  for (const TextCase &Case : Cases) {
    char Text[3] = {'X', 'X', 'X'};
    KeyText(Case.Code, Text);
    EXPECT_STREQ(Text, Case.Text) << "code " << int{Case.Code};
  }
}

// What the transcript shows of a key reads back as that key, for every
// byte, and the caret key itself stays a caret before a label.
TEST(ConsoleKeys, KeyTextReadsBackAsTheSameKey) {
  for (int Code = 0; Code < 256; Code++) {
    char Text[3];
    KeyText(static_cast<unsigned char>(Code), Text);
    unsigned char Back = 0;
    EXPECT_EQ(KeyFromText(std::string(Text) + " = ", Back), std::strlen(Text)) << Code;
    EXPECT_EQ(Back, Code);
  }
}

} // namespace
