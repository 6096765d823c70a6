/*
 * Exercises how typed input is cut into words by calling Con_ReadWord, through
 * ConsoleSession::Word, over scripted input. A line is taken in up to its line feed, decoded to
 * CP437 and split at blanks, control characters and escape sequences. Words left over answer later
 * reads, and another line is taken in when none remain. Con_ReadKey serves to show where the word
 * reader stopped in the input. The tests also fix the limits on a word and on the stored line, and
 * that the end of input or a signal ends the session.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_fixture.h"

namespace {

// One byte more than the longest word kept, for the terminating null.
constexpr std::size_t NumberBuffer = NumWordMax + 1;
constexpr std::size_t NameBuffer = NameWordMax + 1;

/* A key read as the character it gives, or "<key>". */
std::string Shown(Key Read) {
  return Read.Kind == KeyChar ? std::string(1, static_cast<char>(Read.Code)) : "<key>";
}

std::vector<std::string> AllWords(ConsoleSession &Session, std::size_t Size = NameBuffer) {
  std::vector<std::string> Words;
  // Word puts "<end>" before whatever the buffer holds, so this comparison relies on a failed read
  // leaving the buffer empty.
  for (std::string Word = Session.Word(Size); Word != "<end>"; Word = Session.Word(Size)) {
    Words.push_back(Word);
  }
  return Words;
}

TEST(ConsoleWords, BlankAndEveryControlCharacterSeparate) {
  std::string Input("  one\ttwo\r\nthree");
  // The null is appended as a char because a literal would end at it. In the next line the text is
  // split after \x7f, as the f of "five" would be taken for another hex digit.
  Input += '\0';
  Input += "four\x7f" + std::string("five\x1bsix\x01seven\x1f") + "eight\n";
  ConsoleSession Session(Input);
  EXPECT_EQ(AllWords(Session), (std::vector<std::string>{"one", "two", "three", "four", "five",
                                                         "six", "seven", "eight"}));
}

TEST(ConsoleWords, WordsRunOnAcrossLinesAndBlankLines) {
  ConsoleSession Session("alpha beta\n\n   \n\t\ngamma\n");
  EXPECT_EQ(Session.Word(), "alpha");
  EXPECT_EQ(Session.Word(), "beta");
  EXPECT_EQ(Session.Word(), "gamma");
  EXPECT_EQ(Session.Word(), "<end>");
}

TEST(ConsoleWords, LastLineWithoutLineFeedStillAnswers) {
  ConsoleSession Session("first\nlast one");
  EXPECT_EQ(AllWords(Session), (std::vector<std::string>{"first", "last", "one"}));
  EXPECT_TRUE(Con_AtEnd());
}

TEST(ConsoleWords, EndOfInputEndsTheSessionForGood) {
  ConsoleSession Session("only\n  \n");
  EXPECT_EQ(Session.Word(), "only");
  // The word came from a complete line, so the end has not been met yet; the next read passes the
  // blank line and finds it.
  EXPECT_FALSE(Con_AtEnd());
  EXPECT_EQ(Session.Word(), "<end>") << "the buffer is emptied, not left as it was";
  EXPECT_TRUE(Con_AtEnd());
  EXPECT_EQ(Session.Word(), "<end>");
  EXPECT_EQ(Con_ReadKey().Kind, KeyEnd);
}

TEST(ConsoleWords, LongWordIsCutAndItsRestDropped) {
  const std::string Long50(50, 'n');
  const std::string Long130(130, 'm');
  // A short word follows each long one to show that the rest of a cut word does not answer the
  // next read.
  ConsoleSession Session(Long50 + " 7\n" + Long130 + " next " + Long50 + "\n");
  EXPECT_EQ(Session.Word(NumberBuffer), std::string(NumWordMax, 'n'));
  EXPECT_EQ(Session.Word(NumberBuffer), "7");
  EXPECT_EQ(Session.Word(NameBuffer), std::string(NameWordMax, 'm'));
  EXPECT_EQ(Session.Word(NameBuffer), "next");
  /* The same word read at a name prompt keeps all of it. */
  EXPECT_EQ(Session.Word(NameBuffer), Long50);
}

TEST(ConsoleWords, LimitsCountDecodedCharacters) {
  std::string Accented;
  // One character takes two UTF-8 bytes, so 45 characters arrive as 90 bytes but must count as 45.
  for (int i = 0; i < 45; i++) {
    Accented += "é";
  }
  ConsoleSession Session(Accented + "\n" + Accented + "\n");
  EXPECT_EQ(Session.Word(NumberBuffer), std::string(NumWordMax, '\x82'));
  EXPECT_EQ(Session.Word(NameBuffer), std::string(45, '\x82'));
}

TEST(ConsoleWords, HugeLineKeepsItsWordsAndCutsItsHugeWord) {
  std::string Huge(1 << 20, 'h');
  ConsoleSession Session("a " + Huge + " b\nc");
  /* No buffer gets more of a word than NameWordMax characters. */
  EXPECT_EQ(AllWords(Session, Huge.size()),
            (std::vector<std::string>{"a", std::string(NameWordMax, 'h'), "b", "c"}));
}

TEST(ConsoleWords, EscapeSequenceSeparatesAndIsNoPartOfAWord) {
  struct SequenceCase {
    const char *Why;
    std::string Line;
    std::vector<std::string> Words;
  };
  const SequenceCase Cases[] = {
      {"Left twice inside a name", "Bob\x1b[D\x1b[DX", {"Bob", "X"}},
      {"Up before a name", "\x1b[ABob", {"Bob"}},
      {"parameters and a final byte", "a\x1b[1;5Cb\x1b[15~c", {"a", "b", "c"}},
      {"every final byte from @ to ~", "a\x1b[@b\x1b[~c", {"a", "b", "c"}},
      {"ESC O and a final byte (F1)", "a\x1bOPb", {"a", "b"}},
      {"ESC O before a byte that cannot end it", "\x1bO1", {"1"}},
      {"parameter bytes above 9", "a\x1b[?25hb\x1b[<0;3Mc", {"a", "b", "c"}},
      {"ESC O before a blank", "a\x1bO b", {"a", "b"}},
      {"cut short by another byte, which is kept",
       "a\x1b[12\x01"
       "b\x1b[1\xC3\xA9",
       {"a", "b", "\x82"}},
      {"a lone ESC",
       "a\x1b"
       "b\x1b\x1b[Cc",
       {"a", "b", "c"}},
      {"ESC inside a UTF-8 character", "\xC3\x1b[Dx", {"\xC3", "x"}},
  };
  for (const SequenceCase &Case : Cases) {
    // The added line shows that no sequence swallows the line feed or leaves anything behind it.
    ConsoleSession Session(Case.Line + "\nnext\n");
    std::vector<std::string> Expected = Case.Words;
    Expected.emplace_back("next");
    EXPECT_EQ(AllWords(Session), Expected) << Case.Why;
  }
}

TEST(ConsoleWords, SequenceCutShortByTheLineEndEndsThere) {
  for (const char *Line : {"a\x1b[12\nb\n", "a\x1bO\nb\n", "a\x1b\nb\n"}) {
    ConsoleSession Session(Line);
    EXPECT_EQ(Session.Word(), "a");
    EXPECT_EQ(Shown(Con_ReadKey()), "b") << "the line ended at its line feed";
  }
}

TEST(ConsoleWords, WordsPastTheStoreAreDroppedAndTheLineReadToItsEnd) {
  /* Words of five digits take six characters of the store with their
  ** blank, so the store keeps the first TypedAheadStoreSize / 6. */
  const std::size_t Fit = TypedAheadStoreSize / 6;
  std::string Line;
  // The figure of six characters per word holds only while i has at most five digits.
  for (std::size_t i = 0; i < Fit + 1000; i++) {
    char Word[8];
    std::snprintf(Word, sizeof Word, "%05zu ", i);
    Line += Word;
  }
  ConsoleSession Session(Line + "\nafter\n");
  std::vector<std::string> Words = AllWords(Session);
  // The one word beyond Fit is "after": dropping words must not lose the line that follows.
  ASSERT_EQ(Words.size(), Fit + 1);
  char Last[8];
  std::snprintf(Last, sizeof Last, "%05zu", Fit - 1);
  EXPECT_EQ(Words[Fit - 1], Last);
  EXPECT_EQ(Words[Fit], "after");
}

TEST(ConsoleWords, StoreKeepsAWordUpToItsLastByteAndNoFurther) {
  /* Words of five digits fill all but Room bytes of the store; a last word
  ** of Room - 1 characters still fits with its blank, one of Room does not. */
  const std::size_t Fit = TypedAheadStoreSize / 6;
  // Room is the remainder of the store size divided by 6, and the test needs it to be at least 2:
  // at 1 the shorter last word would be empty, at 0 Room - 1 would wrap. A store of 100 bytes, for
  // example, gives Fit 16 and Room 4, so three characters and a blank fit and four do not.
  const std::size_t Room = TypedAheadStoreSize - 6 * Fit;
  std::string Line;
  for (std::size_t i = 0; i < Fit; i++) {
    char Word[8];
    std::snprintf(Word, sizeof Word, "%05zu ", i);
    Line += Word;
  }
  for (std::size_t Length : {Room - 1, Room}) {
    const std::string Last(Length, 'w');
    ConsoleSession Session(Line + Last + "\nafter\n");
    std::vector<std::string> Words = AllWords(Session);
    const bool Kept = Length < Room;
    ASSERT_EQ(Words.size(), Fit + (Kept ? 2 : 1)) << "a last word of " << Length;
    EXPECT_EQ(Words[Fit], Kept ? Last : "after");
  }
}

TEST(ConsoleWords, InputIsDecodedFromUtf8) {
  /* NEL (U+0085) is a C1 control: it becomes '?', which is a character
  ** like any other and so no separator. */
  ConsoleSession Session("caf\xC3\xA9 \xE2\x82\xAC x\xC2\x85y \xFFz \xE2\n");
  EXPECT_EQ(AllWords(Session), (std::vector<std::string>{"caf\x82", "?", "x?y", "\xFFz", "\xE2"}));
}

TEST(ConsoleWords, EchoedWordIsTheWordAsKeptOnALineOfItsOwn) {
  MemoryDeviceOptions Echo;
  Echo.EchoWords = true;
  ConsoleSession Session(std::string(50, 'n') + " 7\n", Echo);
  Con_Printf("number? ");
  EXPECT_EQ(Session.Word(NumberBuffer), std::string(NumWordMax, 'n'));
  Con_Printf("number? ");
  EXPECT_EQ(Session.Word(NumberBuffer), "7");
  Con_Printf("number? ");
  // A read that finds the end echoes nothing, not even a line feed, so the console text ends with
  // the prompt.
  EXPECT_EQ(Session.Word(NumberBuffer), "<end>");
  EXPECT_EQ(Session.Device.Console(),
            "number? " + std::string(NumWordMax, 'n') + "\nnumber? 7\nnumber? ");
}

TEST(ConsoleWords, SignalEndsTheSessionEvenWithWordsLeft) {
  ConsoleSession Session("one two\n");
  EXPECT_EQ(Session.Word(), "one");
  // The first read took in the whole line, so "two" is already stored; the signal must win over
  // it.
  Session.Device.Interrupt();
  EXPECT_EQ(Session.Word(), "<end>");
  EXPECT_TRUE(Con_AtEnd());
}

TEST(ConsoleWords, SignalWhileALineIsTakenInEndsTheSession) {
  // The signal comes once "one" has been read but before the line is complete, and the partial
  // line gives no word.
  ConsoleSession Session("one two\n", SignalAfter(3));
  EXPECT_EQ(Session.Word(), "<end>");
  EXPECT_TRUE(Con_AtEnd());
}

} // namespace
