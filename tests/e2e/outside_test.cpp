// lltest when the world around it misbehaves: standard descriptors closed
// at the start, signals ignored at the start, input that cannot be read,
// writes that are stuck when a signal comes, and two runs appending to one
// transcript at once.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tool_run.h"

namespace {

const std::string PauseText = ".............................. Key for Menu";
const std::string MenuHeading = "MENU SELECTIONS";

// Input that keeps a session writing: a list, then Key count times the
// key A (the list exists already), then Exit.
std::string Repeated(int Count) {
  std::string Input = "xA";
  for (int i = 0; i < Count; i++) {
    Input += "xA";
  }
  return Input + "xT";
}

// Waits until the tool is blocked writing into the pipe or FIFO whose
// reading end is Fd: the kernel says so, or (where it does not tell) the
// pipe has stopped filling.  Either way the signal that follows may also
// come just before the write blocks, which the tool must handle as well.
testing::AssertionResult WaitUntilStuck(pid_t Tool, int Fd) {
  const fs::path Wait = "/proc/" + std::to_string(Tool) + "/wchan";
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int Held = 0;
  int Unchanged = 0;
  while (std::chrono::steady_clock::now() < Deadline) {
    if (ReadFile(Wait).find("pipe_write") != std::string::npos) {
      return testing::AssertionSuccess();
    }
    int Now = 0;
    ioctl(Fd, FIONREAD, &Now);
    Unchanged = Now > 0 && Now == Held ? Unchanged + 1 : 0;
    Held = Now;
    if (Unchanged == 100) {
      return testing::AssertionSuccess();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return testing::AssertionFailure() << "the tool did not block on its write";
}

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
    WriteFile(Run.Folder / Run.InputFile, Repeated(3000));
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

// A terminating signal while a write is stuck ends the tool by that signal
// all the same: the output that cannot be written is given up, what was
// written stays.  The write may be stuck when the signal comes, or block
// only afterwards, as the session ends.
TEST(LltestOutside, SignalEndsTheToolWhileTheConsoleIsStuck) {
  {
    ToolChild Run;
    Run.OutputPipe = true;
    WriteFile(Run.Folder / Run.InputFile, Repeated(300));
    ASSERT_TRUE(Run.Start());
    ASSERT_TRUE(WaitUntilStuck(Run.Pid(), Run.Output));
    Run.Signal(SIGTERM);
    const ToolRun R = Run.Finish();
    EXPECT_TRUE(EndedBySignal(R, SIGTERM)) << StatusText(R);
    EXPECT_EQ(R.Transcript.rfind("\n\n\nto show if pointers", 0), 0U);
    EXPECT_EQ(R.Transcript.back(), '\n') << "the transcript is whole";
  }
  {
    ToolChild Run;
    Run.InputPipe = true;
    Run.OutputPipe = true;
    ASSERT_TRUE(Run.Start());
    ASSERT_EQ(write(Run.Input, "xA", 2), 2);
    ASSERT_TRUE(Run.WaitForOutput("List is EMPTY\n" + std::string(30, ' ') + PauseText));
    Run.FillOutput(); // the closing box cannot be written
    Run.Signal(SIGINT);
    const ToolRun R = Run.Finish();
    EXPECT_TRUE(EndedBySignal(R, SIGINT)) << StatusText(R);
  }
}

// The tool's own end of the console pipe made blocking again, and the
// pipe filled through an open of its own, which the tool does not share:
// the tool's next console write blocks in the kernel.
int BlockTheConsole(ToolChild &Run) {
  fcntl(Run.OutputFiller, F_SETFL, 0);
  const std::string Own = "/proc/self/fd/" + std::to_string(Run.OutputFiller);
  const int Filler = open(Own.c_str(), O_WRONLY | O_NONBLOCK);
  const std::string Dots(4096, '.');
  while (Filler >= 0 && write(Filler, Dots.data(), Dots.size()) > 0) {
  }
  while (Filler >= 0 && write(Filler, Dots.data(), 1) > 0) {
  }
  return Filler;
}

// Only the stuck-write timer's tick can cut short a write that blocks in
// the kernel: without it the closing box would hold the tool for good.
TEST(LltestOutside, SignalAtAKeyReadEndsTheToolWhenTheClosingBoxBlocks) {
  ToolChild Run;
  Run.InputPipe = true;
  Run.OutputPipe = true;
  ASSERT_TRUE(Run.Start());
  ASSERT_EQ(write(Run.Input, "xA", 2), 2);
  ASSERT_TRUE(Run.WaitForOutput("List is EMPTY\n" + std::string(30, ' ') + PauseText));
  const int Filler = BlockTheConsole(Run);
  ASSERT_GE(Filler, 0);
  Run.Signal(SIGINT);
  const ToolRun R = Run.Finish();
  close(Filler);
  EXPECT_TRUE(EndedBySignal(R, SIGINT)) << StatusText(R);
}

bool Stopped(pid_t Tool) {
  const std::string Stat = ReadFile("/proc/" + std::to_string(Tool) + "/stat");
  const std::size_t Name = Stat.rfind(')');
  return Name != std::string::npos && Stat.compare(Name, 4, ") T ") == 0;
}

// Stopping and continuing the tool while its console write waits is no
// reason to give the output up: the reader gets all of it.
TEST(LltestOutside, StopAndContinueDuringABlockedWriteLoseNothing) {
  const std::string Input = Repeated(300);
  const ToolRun Whole = RunTool({}, Input);
  ASSERT_TRUE(ExitedWith(Whole, 0)) << StatusText(Whole);
  ToolChild Run;
  Run.OutputPipe = true;
  WriteFile(Run.Folder / Run.InputFile, Input);
  ASSERT_TRUE(Run.Start());
  fcntl(Run.OutputFiller, F_SETFL, 0);
  ASSERT_TRUE(WaitUntilStuck(Run.Pid(), Run.Output));
  Run.Signal(SIGTSTP);
  for (int i = 0; i < 1000 && !Stopped(Run.Pid()); i++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(Stopped(Run.Pid()));
  Run.Signal(SIGCONT);
  EXPECT_TRUE(Run.WaitForOutput("Thanks for testing"));
  const ToolRun R = Run.Finish();
  EXPECT_TRUE(ExitedWith(R, 0)) << StatusText(R);
  EXPECT_TRUE(R.Out == Whole.Out) << R.Out.size() << " bytes of " << Whole.Out.size();
}

// A reader that is only slow, and reads within the second that a write
// stuck after a signal is allowed, gets the whole output, the closing box
// included.
TEST(LltestOutside, SlowReaderAfterASignalGetsTheClosingBox) {
  ToolChild Run;
  Run.OutputPipe = true;
  WriteFile(Run.Folder / Run.InputFile, Repeated(300));
  ASSERT_TRUE(Run.Start());
  ASSERT_TRUE(WaitUntilStuck(Run.Pid(), Run.Output));
  Run.Signal(SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(Run.WaitForOutput("Thanks for testing"));
  const ToolRun R = Run.Finish();
  EXPECT_TRUE(EndedBySignal(R, SIGTERM)) << StatusText(R);
  EXPECT_NE(R.Out.find("Thanks for testing"), std::string::npos);
  EXPECT_EQ(R.Out.compare(R.Out.size() - 4, 4, "█\n"), 0) << "the box ends the output";
}

TEST(LltestOutside, SignalEndsTheToolWhileTheTranscriptIsStuck) {
  ToolChild Run;
  ASSERT_EQ(mkfifo((Run.Folder / "TOLMARK").c_str(), 0644), 0);
  WriteFile(Run.Folder / Run.InputFile, Repeated(3000));
  ASSERT_TRUE(Run.Start());
  // A reader that never reads.
  const int Reader = open((Run.Folder / "TOLMARK").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  EXPECT_TRUE(WaitUntilStuck(Run.Pid(), Reader));
  Run.Signal(SIGHUP);
  const ToolRun R = Run.Finish();
  close(Reader);
  EXPECT_TRUE(EndedBySignal(R, SIGHUP)) << StatusText(R);
  EXPECT_EQ(R.Err, "lltest: cannot write TOLMARK: Interrupted system call\n");
}

// A transcript that cannot grow (here past the largest file the run may
// write, which the tool meets as a full disk) ends at a line end: the
// piece that could not be written whole is taken back, and the rest of
// the run is not written.
TEST(LltestOutside, TranscriptThatCannotGrowEndsAtALineEnd) {
  const std::string Input = Repeated(300);
  const ToolRun Whole = RunTool({}, Input);
  ASSERT_TRUE(ExitedWith(Whole, 0)) << StatusText(Whole);
  ToolChild Run;
  Run.OutputFile = "/dev/null";
  Run.FileSizeLimit = 10000;
  Run.Ignored = {SIGXFSZ};
  WriteFile(Run.Folder / Run.InputFile, Input);
  ASSERT_TRUE(Run.Start());
  const ToolRun R = Run.Finish();
  EXPECT_TRUE(ExitedWith(R, 1)) << StatusText(R);
  EXPECT_EQ(R.Err, "lltest: cannot write TOLMARK: File too large\n");
  ASSERT_FALSE(R.Transcript.empty());
  EXPECT_EQ(R.Transcript.back(), '\n') << "no cut line at the end";
  EXPECT_LT(R.Transcript.size(), 10000U);
  EXPECT_EQ(Whole.Transcript.compare(0, R.Transcript.size(), R.Transcript), 0)
      << "the transcript is the run's own beginning";
}

std::vector<std::string> LinesOf(const std::string &Text) {
  std::vector<std::string> Lines;
  std::size_t At = 0;
  for (std::size_t End = Text.find('\n'); End != std::string::npos; End = Text.find('\n', At)) {
    Lines.push_back(Text.substr(At, End + 1 - At));
    At = End + 1;
  }
  if (At < Text.size()) {
    Lines.push_back(Text.substr(At));
  }
  return Lines;
}

// The lines of Lines that are in Only, in their order.
std::vector<std::string> Keep(const std::vector<std::string> &Lines,
                              const std::set<std::string> &Only) {
  std::vector<std::string> Kept;
  std::copy_if(Lines.begin(), Lines.end(), std::back_inserter(Kept),
               [&Only](const std::string &Line) { return Only.count(Line) != 0; });
  return Kept;
}

// Two runs appending to one TOLMARK at once leave only lines that one of
// them wrote, each run's own lines in its own order.  Each adds 400
// records, so that the list shown after a command outgrows the
// transcript's buffer and a command's record goes out in pieces.
TEST(LltestOutside, TwoRunsOnOneTranscriptCutNoLine) {
  const auto Script = [](const std::string &Prefix) {
    std::string Input = "xA";
    for (int i = 1; i <= 400; i++) {
      Input += "xF" + Prefix + std::to_string(i) + " " + std::to_string(i) + "\n";
    }
    return Input + "xT";
  };
  const std::string Scripts[2] = {Script("first"), Script("second")};
  std::vector<std::string> Alone[2];
  for (int Run = 0; Run < 2; Run++) {
    const ToolRun R = RunTool({}, Scripts[Run]);
    ASSERT_TRUE(ExitedWith(R, 0)) << StatusText(R);
    Alone[Run] = LinesOf(R.Transcript);
  }
  ToolChild First;
  ToolChild Second(First, "second");
  WriteFile(First.Folder / First.InputFile, Scripts[0]);
  WriteFile(Second.Folder / Second.InputFile, Scripts[1]);
  First.OutputFile = Second.OutputFile = "/dev/null";
  ASSERT_TRUE(First.Start());
  ASSERT_TRUE(Second.Start());
  const ToolRun Ends[2] = {First.Finish(), Second.Finish()};
  ASSERT_TRUE(ExitedWith(Ends[0], 0)) << StatusText(Ends[0]);
  ASSERT_TRUE(ExitedWith(Ends[1], 0)) << StatusText(Ends[1]);
  const std::vector<std::string> Both = LinesOf(Ends[1].Transcript);

  const std::set<std::string> Written[2] = {{Alone[0].begin(), Alone[0].end()},
                                            {Alone[1].begin(), Alone[1].end()}};
  std::size_t Foreign = 0;
  for (const std::string &Line : Both) {
    if (Written[0].count(Line) == 0 && Written[1].count(Line) == 0 && Foreign++ < 3) {
      ADD_FAILURE() << "a line that neither run wrote: " << Line;
    }
  }
  EXPECT_EQ(Foreign, 0U) << "lines that neither run wrote";
  for (int Run = 0; Run < 2; Run++) {
    std::set<std::string> Own;
    std::set_difference(Written[Run].begin(), Written[Run].end(), Written[1 - Run].begin(),
                        Written[1 - Run].end(), std::inserter(Own, Own.end()));
    EXPECT_TRUE(Keep(Both, Own) == Keep(Alone[Run], Own)) << "run " << Run << " out of order";
  }
}

} // namespace
