// lltest as a program: its command line, and whole scripted sessions on a
// process heap that runs out (a preloaded shim fails every allocation
// from the k-th on, for every k the session reaches).  Every run has a
// fresh folder and a time limit; a run that hangs is killed and fails.

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "llist.h"
#include "tool_run.h"

namespace {

const std::string WelcomeTitle = "WELCOME to the WORLD of LINKED LISTS!";

TEST(LltestCommandLine, HelpGoesToStandardOutputAndStartsNoSession) {
  const ToolRun Help = RunTool({"--help"}, "xT");
  EXPECT_TRUE(ExitedWith(Help, 0)) << StatusText(Help);
  EXPECT_EQ(Help.Out.rfind("Usage: lltest", 0), 0U) << Help.Out;
  for (const char *Told : {"TOLMARK", "pipe", "Exit status"}) {
    EXPECT_NE(Help.Out.find(Told), std::string::npos) << "the usage text tells of " << Told;
  }
  EXPECT_EQ(Help.Err, "");
  EXPECT_EQ(Help.Out.find(WelcomeTitle), std::string::npos);
  EXPECT_FALSE(Help.TranscriptMade);
  const ToolRun Short = RunTool({"-h"}, "");
  EXPECT_TRUE(ExitedWith(Short, 0)) << StatusText(Short);
  EXPECT_EQ(Short.Out, Help.Out);
}

TEST(LltestCommandLine, VersionIsTheLibrarysVersion) {
  const ToolRun Version = RunTool({"--version"}, "xT");
  EXPECT_TRUE(ExitedWith(Version, 0)) << StatusText(Version);
  EXPECT_EQ(Version.Out, std::string("lltest ") + LISTLIB_VERSION + "\n");
  EXPECT_EQ(Version.Err, "");
  EXPECT_FALSE(Version.TranscriptMade);
}

TEST(LltestCommandLine, AnyOtherArgumentIsRefusedByName) {
  const struct {
    std::vector<std::string> Arguments;
    const char *Named;
  } Cases[] = {
      {{"--bogus"}, "--bogus"},    {{"-"}, "-"},
      {{"TOLMARK"}, "TOLMARK"},    {{"--help", "extra"}, "extra"},
      {{"--version", "-x"}, "-x"},
  };
  for (const auto &Case : Cases) {
    const ToolRun Refused = RunTool(Case.Arguments, "xT");
    EXPECT_TRUE(ExitedWith(Refused, 2)) << Case.Named << ": " << StatusText(Refused);
    EXPECT_EQ(Refused.Err,
              std::string("lltest: unknown argument '") + Case.Named + "'\nTry 'lltest --help'.\n");
    EXPECT_EQ(Refused.Out, "");
    EXPECT_FALSE(Refused.TranscriptMade);
  }
}

// With --echo a piped run shows each answer right after its question, as
// the word the question took, on a line of its own; nothing else on the
// console changes, and the transcript is the same.
TEST(LltestCommandLine, EchoShowsEachPipedAnswerAfterItsQuestion) {
  const std::string Script = "xAxEbob abc 7\nxRbob\nxT";
  const ToolRun Plain = RunTool({}, Script);
  const ToolRun Echoed = RunTool({"--echo"}, Script);
  ASSERT_TRUE(ExitedWith(Plain, 0)) << StatusText(Plain);
  ASSERT_TRUE(ExitedWith(Echoed, 0)) << StatusText(Echoed);
  EXPECT_TRUE(Echoed.Transcript == Plain.Transcript);
  const struct {
    const char *Question;
    const char *Answer;
  } Answers[] = {
      {"Enter name to insert  ───> ", "bob"},
      {"Enter number to insert ───> ", "abc"},
      {"Enter number to insert ───> ", "7"},
      {"Enter name to find ───> ", "bob"},
  };
  std::string Expected = Plain.Out;
  std::size_t At = 0;
  for (const auto &Asked : Answers) {
    At = Expected.find(Asked.Question, At);
    ASSERT_NE(At, std::string::npos) << Asked.Question;
    At += std::strlen(Asked.Question);
    Expected.insert(At, std::string(Asked.Answer) + "\n");
  }
  EXPECT_EQ(Echoed.Out, Expected);
}

#ifdef HEAP_SHIM_PATH

// Sessions on a heap that runs out: from the k-th allocation on, every
// one fails.  A failure after the first menu is reported in the words of
// the tool or of the library, and the session goes on to the closing box
// and exit status 0; one before it may only end the run with one line on
// standard error and exit status 1.  Nothing may abort, crash or hang.
class HeapRunsOut : public testing::Test {
protected:
  // Allocations made by a run of Script that fails none.
  static unsigned long Count(const std::string &Script) {
    const fs::path File =
        fs::temp_directory_path() / ("lltest_heap_count_" + std::to_string(getpid()));
    const ToolRun R =
        RunTool({}, Script, {{"LD_PRELOAD", HEAP_SHIM_PATH}, {"LLTEST_HEAP_COUNT", File}});
    EXPECT_TRUE(ExitedWith(R, 0)) << StatusText(R);
    const std::string Made = ReadFile(File);
    fs::remove(File);
    return Made.empty() ? 0 : std::stoul(Made);
  }

  static ToolRun FailingFrom(const std::string &Script, unsigned long FailFrom) {
    return RunTool(
        {}, Script,
        {{"LD_PRELOAD", HEAP_SHIM_PATH}, {"LLTEST_HEAP_FAIL_FROM", std::to_string(FailFrom)}});
  }
};

// Every command, each allocating one more than once; "x" answers every
// pause.
const std::string EveryCommand =
    "xAxEbob 7\nxFann 3\nxG7 cy 5\nxH3 dee 9\nxCxDxL7 3\nxM7 3\nxN5 9\n"
    "xO9\nxP9\nxQ7\nxRbob\nxS2\nxK5\nxIxJxBxAxEeve 1\nxFfay 2\nxT";

const std::string ClosingBoxEnd =
    "║      Thanks for testing VORTANEX.OBJ Object Oriented Class Library         ║\n"
    "║                                                                            ║\n"
    "█════════════════════════════════════════════════════════════════════════════█\n";

bool EndsWith(const std::string &Text, const std::string &End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

bool ReportsNoRoom(const std::string &Text) {
  return Text.find("Memory Allocation Error in AddData\n") != std::string::npos ||
         Text.find(":  MEMORY Allocation Err\n") != std::string::npos;
}

TEST_F(HeapRunsOut, FromAnyAllocationOnTheFailureIsReportedAndTheSessionEndsNormally) {
  // What start-up takes up to the first menu is what a session that only
  // exits takes.
  const unsigned long StartUp = Count("xT");
  const unsigned long Total = Count(EveryCommand);
  ASSERT_GT(Total, StartUp + 20) << "the session allocates its records and nodes";
  for (unsigned long FailFrom = 1; FailFrom <= Total; FailFrom++) {
    SCOPED_TRACE("every allocation from number " + std::to_string(FailFrom) + " on fails");
    const ToolRun R = FailingFrom(EveryCommand, FailFrom);
    ASSERT_FALSE(R.TimedOut);
    if (FailFrom <= StartUp && ExitedWith(R, 1)) {
      EXPECT_EQ(R.Err.find('\n'), R.Err.size() - 1) << "one line: " << R.Err;
      EXPECT_EQ(R.Out.find("MENU SELECTIONS"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(ExitedWith(R, 0)) << StatusText(R);
    EXPECT_EQ(R.Err, "");
    EXPECT_TRUE(EndsWith(R.Out, ClosingBoxEnd)) << "the closing box ends the session";
    if (FailFrom > StartUp) {
      EXPECT_TRUE(ReportsNoRoom(R.Out)) << "the console tells of the failure";
      EXPECT_TRUE(ReportsNoRoom(R.Transcript)) << "so does the transcript";
    }
  }
}

#endif

} // namespace
