/*
 * Checks what Con_Printf and Log_Printf deliver to the console and the transcript of a memory
 * device, and when they deliver nothing. Transcript text is kept only between a successful open
 * and the close, and no longer once a write has failed. FormatText is also run on its own: it
 * hands its output in pieces to Collect, which gathers them in Written, and the result is compared
 * with that of vsnprintf.
 */
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "console/format.h"
#include "console_fixture.h"

namespace {

TEST(ConsoleOutput, TranscriptAppendsToWhatEarlierRunsLeft) {
  MemoryDeviceOptions Earlier;
  Earlier.TranscriptBefore = "earlier run\n";
  ConsoleSession Session("", Earlier);
  Log_Printf("before opening\n");
  ASSERT_TRUE(Con_OpenTranscript("run.log"));
  EXPECT_EQ(Session.Device.TranscriptName(), "run.log");
  Log_Printf("n=%d\n", 5);
  Con_CloseTranscript();
  Log_Printf("after closing\n");
  EXPECT_EQ(Session.Device.Transcript(), "earlier run\nn=5\n");
  EXPECT_FALSE(Session.Device.TranscriptIsOpen());
  EXPECT_EQ(Session.Device.Console(), "") << "transcript text never reaches the console";
}

TEST(ConsoleOutput, UnopenableTranscriptTakesNothing) {
  MemoryDeviceOptions Unopenable;
  Unopenable.TranscriptOpens = false;
  ConsoleSession Session("", Unopenable);
  EXPECT_FALSE(Con_OpenTranscript("run.log"));
  Log_Printf("lost\n");
  Con_FlushTranscript();
  Con_CloseTranscript();
  EXPECT_EQ(Session.Device.Transcript(), "");
}

TEST(ConsoleOutput, ScreenIsClearedOnlyOnATerminal) {
  {
    // The inner scope ends this session, and so runs Con_Finish, before the second session calls
    // Con_Begin.
    ConsoleSession Session("");
    Con_ClearScreen();
    EXPECT_EQ(Session.Device.Console(), "");
  }
  MemoryDeviceOptions Terminal;
  Terminal.ConsoleIsTerminal = true;
  ConsoleSession Session("", Terminal);
  Con_ClearScreen();
  EXPECT_EQ(Session.Device.Console(), "\x1b[H\x1b[2J");
}

TEST(ConsoleOutput, LongTextIsNotCut) {
  ConsoleSession Session("");
  ASSERT_TRUE(Con_OpenTranscript("run.log"));
  std::string Long(5000, '\xCD');
  Con_Printf("[%s]", Long.c_str());
  // Precision 5500 exceeds the 5000 characters, so none are cut, and width 6000 adds 1000 blanks
  // on the right.
  Log_Printf("[%-6000.5500s]", Long.c_str());
  std::string Expected = "[";
  for (int i = 0; i < 5000; i++) {
    Expected += "═";
  }
  EXPECT_EQ(Session.Device.Console(), Expected + "]");
  EXPECT_EQ(Session.Device.Transcript(), "[" + Long + std::string(1000, ' ') + "]");
}

// Shared by Collect and Formatted, since the sink is given a null context. Formatted has to clear
// it first, or the text of the previous call would remain.
std::string Written;
void Collect(void *, const char *Bytes, std::size_t Count) { Written.append(Bytes, Count); }

std::string Formatted(const char *Format, ...) {
  Written.clear();
  va_list Args;
  va_start(Args, Format);
  FormatText(Collect, nullptr, Format, Args);
  va_end(Args);
  return Written;
}

std::string Reference(const char *Format, ...) {
  // Holds the longest text compared here, 145 characters from two fields of 70; a form giving more
  // than 255 would be cut and no longer match.
  char Text[256];
  va_list Args;
  va_start(Args, Format);
  std::vsnprintf(Text, sizeof Text, Format, Args);
  va_end(Args);
  return Text;
}

/* The tool's own formatting gives what printf gives for every form the
** tool uses. */
#define EXPECT_AS_PRINTF(...) EXPECT_EQ(Formatted(__VA_ARGS__), Reference(__VA_ARGS__))

TEST(ConsoleOutput, FormattingIsPrintfsForTheFormsTheToolUses) {
  EXPECT_AS_PRINTF("plain text, 100%% and no argument");
  EXPECT_AS_PRINTF("[%s] [%5s] [%-5s] [%.2s] [%.0s]", "abc", "abc", "abc", "abc", "abc");
  EXPECT_AS_PRINTF("[%-6.6s] [%-6.6s] [%-20.20s]", "AFTER", "LONGLABEL",
                   "abcdefghijklmnopqrstuvwxy");
  // A negative width argument means left-justified, so -4 gives "ab" and two blanks; a negative
  // precision counts as none, so -1 prints all of "xyz".
  EXPECT_AS_PRINTF("[%-*.*s] [%*s] [%.*s] [%.*s]", 30, 30, "", -4, "ab", 1, "xyz", -1, "xyz");
  // Precision 0 prints no digit for the value 0, which leaves four blanks.
  EXPECT_AS_PRINTF("[%4.0d] [%4.0d] [%4.0d] [%4.0d] [%4.0d]", 0, 7, 2000, 32767, -32768);
  EXPECT_AS_PRINTF("[%d] [%d] [%d] [%d] [%.3d] [%-5d] [%*d]", 0, -1, INT_MAX, INT_MIN, 7, -3, -4,
                   9);
  EXPECT_AS_PRINTF("[%c] [%3c] [%-3c] [%c]", 'x', 'y', 'z', '\xC4');
  EXPECT_AS_PRINTF("%s%d\n", "\xDA\xC4\x82", 7);
  /* Pieces and runs of blanks of every length around the sizes that
  ** they are copied in. */
  const std::string Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!";
  // Letters has 63 characters, so precisions 64 to 70 exceed it and the copy must stop at the
  // terminator.
  for (int Length = 0; Length <= 70; Length++) {
    EXPECT_AS_PRINTF("[%*s] [%-*s]", Length, "", Length, "x") << Length << " blanks";
    EXPECT_AS_PRINTF("[%.*s]", Length, Letters.c_str()) << Length << " characters";
  }
}

TEST(ConsoleOutput, FailedTranscriptWriteIsToldOnceAndTheTranscriptTakesNoMore) {
  MemoryDeviceOptions Full;
  // Just the ten characters of "first line" fit, so its line feed is what fails.
  Full.TranscriptRoom = 10;
  ConsoleSession Session("", Full);
  ASSERT_TRUE(Con_OpenTranscript("run.log"));
  Log_Printf("first line\n");
  EXPECT_TRUE(Con_TranscriptLost());
  Log_Printf("second line\n");
  Con_FlushTranscript();
  Con_Printf("console\n");
  Con_CloseTranscript();
  EXPECT_EQ(Session.Device.Transcript(), "first line");
  EXPECT_EQ(Session.Device.TranscriptWrites(), 1U) << "the transcript is not tried again";
  EXPECT_EQ(Session.Device.Errors(), "lltest: cannot write run.log: No space left on device\n");
  EXPECT_EQ(Session.Device.Console(), "console\n");
}

} // namespace
