#include <string>

#include <gtest/gtest.h>

#include "console_fixture.h"

namespace {

TEST(ConsoleOutput, TranscriptAppendsToWhatEarlierRunsLeft) {
  MemoryDeviceOptions Earlier;
  Earlier.TranscriptBefore = "earlier run\n";
  ConsoleSession Session("", Earlier);
  Log_Printf("before opening\n");
  ASSERT_TRUE(Con_OpenTranscript());
  EXPECT_EQ(Session.Device.TranscriptName(), "TOLMARK");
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
  EXPECT_FALSE(Con_OpenTranscript());
  Log_Printf("lost\n");
  Con_FlushTranscript();
  Con_CloseTranscript();
  EXPECT_EQ(Session.Device.Transcript(), "");
}

TEST(ConsoleOutput, ScreenIsClearedOnlyOnATerminal) {
  {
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
  std::string Long(5000, '\xCD');
  Con_Printf("[%s]", Long.c_str());
  std::string Expected = "[";
  for (int i = 0; i < 5000; i++) {
    Expected += "═";
  }
  EXPECT_EQ(Session.Device.Console(), Expected + "]");
}

} // namespace
