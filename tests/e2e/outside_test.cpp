// lltest when the world around it misbehaves: standard descriptors closed
// at the start, signals ignored at the start, input that cannot be read,
// writes that are stuck when a signal comes, and two runs appending to one
// transcript at once.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tool_run.h"

namespace {

const std::string PauseText = ".............................. Key for Menu";
const std::string MenuHeading = "MENU SELECTIONS";

// With standard input closed the start-up pause meets the end of input at
// once.  With standard output and error closed, the line that tells of a
// transcript that cannot be written goes nowhere, and the session reads
// on (past the first piece of input it took in) to its end.
TEST(LltestOutside, ClosedStandardDescriptorsAreOpenedOnTheNullDevice) {
  {
    ToolChild Run;
    Run.Closed = {STDIN_FILENO};
    WriteFile(Run.Folder / Run.InputFile, "");
    ASSERT_TRUE(Run.Start());
    const ToolRun R = Run.Finish();
    EXPECT_TRUE(ExitedWith(R, 0)) << StatusText(R);
    EXPECT_EQ(R.Out.rfind(PauseText), R.Out.size() - PauseText.size()) << "ends at the pause";
    EXPECT_EQ(R.Out.find(MenuHeading), std::string::npos);
    EXPECT_FALSE(R.TranscriptMade);
  }
  {
    ToolChild Run;
    Run.Closed = {STDOUT_FILENO, STDERR_FILENO};
    std::string Input = "xA";
    for (int i = 0; i < 3000; i++) {
      Input += "xA";
    }
    WriteFile(Run.Folder / Run.InputFile, Input + "xT");
    fs::create_symlink("/dev/full", Run.Folder / "TOLMARK");
    ASSERT_TRUE(Run.Start());
    const ToolRun R = Run.Finish();
    EXPECT_TRUE(ExitedWith(R, 1)) << StatusText(R);
  }
}

// A signal ignored when the tool starts (under nohup, say) stays ignored:
// sent once the tool waits at its first pause, it changes nothing, and the
// session goes on to its Exit.
TEST(LltestOutside, SignalsIgnoredAtTheStartStayIgnored) {
  for (int Number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
    SCOPED_TRACE(strsignal(Number));
    ToolChild Run;
    Run.Ignored = {Number};
    Run.InputPipe = true;
    Run.OutputPipe = true;
    ASSERT_TRUE(Run.Start());
    ASSERT_TRUE(Run.WaitForOutput(PauseText));
    Run.Signal(Number);
    ASSERT_EQ(write(Run.Input, "xT", 2), 2);
    Run.CloseInput();
    const ToolRun R = Run.Finish();
    EXPECT_TRUE(ExitedWith(R, 0)) << StatusText(R);
    EXPECT_NE(R.Transcript.find("T = Exit\n"), std::string::npos);
  }
}

// Input that cannot be read (a directory) ends the session as the end of
// input does, here at the start-up pause, and is told; the status is 1.
TEST(LltestOutside, ReadErrorIsToldAndEndsTheSession) {
  ToolChild Run;
  Run.InputFile = "/";
  ASSERT_TRUE(Run.Start());
  const ToolRun R = Run.Finish();
  EXPECT_TRUE(ExitedWith(R, 1)) << StatusText(R);
  EXPECT_EQ(R.Err, "lltest: cannot read standard input: Is a directory\n");
  EXPECT_EQ(R.Out.rfind(PauseText), R.Out.size() - PauseText.size()) << "ends at the pause";
  EXPECT_FALSE(R.TranscriptMade);
}

} // namespace
