// Transcripts checked again: runs recorded by whole sessions over the
// memory device, and the end-to-end sessions' golden transcripts, are
// replayed in-process and the report is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "memory_device.h"
#include "replay/file_window.h"
#include "replay/replay.h"
#include "replay/transcript_lines.h"
#include "session.h"

#ifndef E2E_SESSIONS_DIR
#error "E2E_SESSIONS_DIR must name the end-to-end sessions' folder"
#endif

namespace {

namespace fs = std::filesystem;

struct ReplayedType {
  ReplayCounts Counts;
  std::string Report;
};
using Replayed = ReplayedType;

Replayed Replay(const std::string &File) {
  Replayed Result;
  auto Append = [](void *Report, const char *Bytes, std::size_t Count) {
    static_cast<std::string *>(Report)->append(Bytes, Count);
  };
  Result.Counts = ReplayTranscript(File.data(), File.size(), ReplaySink{Append, &Result.Report});
  return Result;
}

// The transcript of one session, typed in Bursts.
std::string Recorded(const std::vector<std::string> &Bursts, MemoryDeviceOptions Options = {}) {
  MemoryDevice Device(Bursts, std::move(Options));
  RunSession(&Device);
  return Device.Transcript();
}

std::string ReadFile(const fs::path &Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

// The line of File (from 1) where Offset stands.
std::size_t LineAt(const std::string &File, std::size_t Offset) {
  const std::string_view Before = std::string_view(File).substr(0, Offset);
  return 1 + static_cast<std::size_t>(std::count(Before.begin(), Before.end(), '\n'));
}

std::string Same(std::size_t Run, std::size_t Line) {
  return "run " + std::to_string(Run) + " at line " + std::to_string(Line) + ": same\n";
}

const std::string OneSame = "1 run: 1 same, 0 differ\n";

TEST(Replay, EveryGoldenTranscriptReplaysTheSame) {
  int Seen = 0;
  for (const fs::directory_entry &Entry : fs::directory_iterator(E2E_SESSIONS_DIR)) {
    if (Entry.path().extension() != ".transcript") {
      continue;
    }
    SCOPED_TRACE(Entry.path().filename().string());
    Seen++;
    // A run an earlier session left may be made by hand; the session's
    // own run, the last one, must be the same.
    fs::path Before = Entry.path();
    Before.replace_extension(".before");
    ReplayCounts Earlier = Replay(fs::exists(Before) ? ReadFile(Before) : "").Counts;
    Replayed Got = Replay(ReadFile(Entry.path()));
    EXPECT_EQ(Got.Counts.Runs, Earlier.Runs + 1) << Got.Report;
    EXPECT_EQ(Got.Counts.Same, Earlier.Same + 1) << Got.Report;
    EXPECT_EQ(Got.Counts.Differ, Earlier.Differ) << Got.Report;
  }
  EXPECT_GE(Seen, 10);
}

// Sessions whose runs must replay the same: what each case types reaches
// a way in which the transcript records input.
TEST(Replay, RecordedSessionsReplayTheSame) {
  MemoryDeviceOptions SignalInQuestion;
  SignalInQuestion.InterruptAfter = 12;
  MemoryDeviceOptions Terminal;
  Terminal.InputIsTerminal = true;
  const std::string Long(130, 'n');
  // Enough records that one command's listing outgrows what the replay
  // gathers between two reads of input.
  std::string ManyRecords = "xA";
  for (int i = 1; i <= 400; i++) {
    ManyRecords += "xFr" + std::to_string(i) + " " + std::to_string(i) + "\n";
  }
  ManyRecords += "xT";
  const struct {
    const char *What;
    std::vector<std::string> Typed;
    MemoryDeviceOptions Options;
    bool CutShort = false;
  } Cases[] = {
      {"input ends inside a question", {"xAxEbob"}, {}, true},
      {"input ends at a number prompt", {"xAxEbob 7\nxFann"}, {}, true},
      {"input ends at a pause", {"xAxEbob 7\n"}, {}, true},
      {"a signal at a question", {"xAxEbob 7\nxFann 3\nxT"}, SignalInQuestion, true},
      {"a unit separator typed at the menu", {"x\x1f\x1exAxT"}, {}},
      {"keys that are no command, in caret notation and CP437",
       {std::string("x1z\x01\t\x7f^ =\xc3\xa9\xe2\x95\xac\x1b") + "xAxT"},
       {}},
      {"cursor and function keys at the menu", {"x\x1b[A\x1bOPAx\x1b[15~T"}, {}},
      {"a lone ESC typed before the keys of a cursor sequence",
       {"x", "\x1b", "[", "A", "x", "\x1b", "O", "P", "T"},
       Terminal,
       true},
      {"answers typed ahead, refused and converted",
       {"xAxFann 0 -7 65536 3\nxFann bob 3 65540\nxL3 4 xL9\nxT"},
       {}},
      {"names that hold the prompt's arrow, or CP437 bytes that read as UTF-8",
       {"xAxFa───> 1\nxFEnter───> 2\nxF├⌐ 3\nxR├⌐\nxT"},
       {}},
      {"words longer than what is kept",
       {"xAxF" + Long + " " + std::string(45, '7') + "1\nxR" + Long + "\nxT"},
       {}},
      {"a listing longer than the replay gathers at once", {ManyRecords}, {}},
      {"every command",
       {"xAxEbob 7\nxFann 3\nxG7 cy 5\nxH3 dee 9\nxCxDxL7 3\nxM7 3\nxN5 9\n"
        "xO9\nxP9\nxQ7\nxRbob\nxS0 2\nxK5\nxIxJxBxAxEeve 1\nxFfay 2\nxT"},
       {}},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.What);
    std::string Run = Recorded(Case.Typed, Case.Options);
    ASSERT_FALSE(Run.empty());
    Replayed Got = Replay(Run);
    std::string Expected = "run 1 at line 1: same";
    if (Case.CutShort) {
      Expected.append(" (cut short at line ")
          .append(std::to_string(LineAt(Run, Run.size() - 1)))
          .append(")");
    }
    Expected.append("\n").append(OneSame);
    EXPECT_EQ(Got.Report, Expected);
  }
}

TEST(Replay, AppendedRunsAreCheckedEachAndAChangedOutcomeIsReportedAtItsLine) {
  const std::string Before = "Notes of the tester, not a run.\n";
  const std::string First = Recorded({"xAxEbob 7\nxT"});
  std::string Second = Recorded({"xAxFann 3\nxFcy 5\nxT"});
  const std::string Third = Recorded({"xAxDxT"});
  // The second run's record of cy, as a new library might list it.
  const std::string Listed = "\xb3  Number:     5  Name:  cy";
  std::size_t At = Second.find(Listed);
  ASSERT_NE(At, std::string::npos) << Second;
  Second.replace(At, Listed.size(), "\xb3  Number:     6  Name:  cy");
  const std::string File = Before + First + Second + Third;
  const std::size_t SecondAt = Before.size() + First.size();
  const std::size_t ThirdAt = SecondAt + Second.size();
  Replayed Got = Replay(File);
  const std::size_t Changed = LineAt(File, SecondAt + At);
  const std::string Lines = std::to_string(Changed - 3) + ",7";
  EXPECT_EQ(Got.Report,
            Same(1, 2) + "run 2 at line " + std::to_string(LineAt(File, SecondAt)) +
                ": differs at line " + std::to_string(Changed) +
                "\n--- transcript\n+++ replay\n@@ -" + Lines + " +" + Lines +
                " @@ Enter Selection ───> F = Add Tail\n"
                " AFTER  Data - count=2 Head = ann                   Tail = cy                  \n"
                " ┌─[ CURRENT LINKED LIST CONTENTS ]─────────────┐\n"
                " │  Number:     3  Name:  ann                   │\n"
                "-│  Number:     6  Name:  cy                    │\n"
                "+│  Number:     5  Name:  cy                    │\n"
                " .............................. Key for Menu\n \n \n" +
                Same(3, LineAt(File, ThirdAt)) + "3 runs: 2 same, 1 differs\n");
  EXPECT_EQ(Got.Counts.Differ, 1U);
}

// The diff's edges: a run cut inside its last line, a run that goes on
// after Exit with a long line of box bytes, shown whole.
TEST(Replay, TheDiffShowsEachSideToItsLastByte) {
  const std::string Run = Recorded({"xAxEbob 7\nxT"});
  const std::string Exit = "Enter Selection \xc4\xc4\xc4> T = Exit\n";
  ASSERT_EQ(Run.substr(Run.size() - Exit.size()), Exit);
  const std::size_t ExitLine = LineAt(Run, Run.size() - Exit.size());
  // Each hunk names the command in force at its first line.
  const std::string Added = "Enter Selection ───> E = Add Head";
  std::string Boxes;
  for (int i = 0; i < 70; i++) {
    Boxes += "═";
  }
  const struct {
    const char *What;
    std::string File;
    std::size_t First;
    std::string Hunk;
  } Cases[] = {
      {"the run lost its last line end", Run.substr(0, Run.size() - 1), ExitLine,
       "@@ -" + std::to_string(ExitLine - 3) + ",4 +" + std::to_string(ExitLine - 3) + ",4 @@ " +
           Added +
           "\n .............................. Key for Menu\n \n \n"
           "-Enter Selection ───> T = Exit\n\\ No newline at end of file\n"
           "+Enter Selection ───> T = Exit\n"},
      {"the run goes on after Exit", Run + std::string(70, '\xcd') + "\n", ExitLine + 1,
       "@@ -" + std::to_string(ExitLine - 2) + ",4 +" + std::to_string(ExitLine - 2) + ",3 @@ " +
           Added + "\n \n \n Enter Selection ───> T = Exit\n-" + Boxes + "\n"},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.What);
    EXPECT_EQ(Replay(Case.File).Report,
              "run 1 at line 1: differs at line " + std::to_string(Case.First) +
                  "\n--- transcript\n+++ replay\n" + Case.Hunk + "1 run: 0 same, 1 differs\n");
  }
}

// A run of another pointer size is the same past its pointer-size line,
// and differs where it differs otherwise.
TEST(Replay, ARunOfAnotherPointerSizeIsComparedPastThatLine) {
  const std::string Run = Recorded({"xAxEbob 7\nxT"});
  const std::string Size = "sizeof LLNodePtr=" + std::to_string(sizeof(void *)) + "\n";
  std::string Other = Run;
  Other.replace(Other.find(Size), Size.size(), "sizeof LLNodePtr=4\n");
  const std::string Note =
      " (pointer size 4 in transcript, " + std::to_string(sizeof(void *)) + " here)\n";
  EXPECT_EQ(Replay(Other).Report, "run 1 at line 1: same" + Note + OneSame);
  std::string Changed = Other;
  Changed.replace(Changed.find("count=1"), 7, "count=3");
  EXPECT_EQ(Replay(Changed).Report.substr(0, 37 + Note.size()),
            "run 1 at line 1: differs at line 15" + Note.substr(0, Note.size() - 1) + "\n--");
}

// A diff longer than its limit is cut there, with a line that says so.
TEST(Replay, ALongDiffIsCutAtItsLimit) {
  std::string Typed = "xA";
  for (int i = 1; i <= 60; i++) {
    Typed += "xEn" + std::to_string(i) + " " + std::to_string(i) + "\n";
  }
  const std::string Run = Recorded({Typed + "xT"});
  std::string Unlisted;
  LineReader Lines(Run);
  for (std::string_view Line; Lines.Next(Line);) {
    if (!Line.starts_with("\xb3  Number:")) {
      Unlisted.append(Line).append("\n");
    }
  }
  const std::string Report = Replay(Unlisted).Report;
  const std::string Cut = "[diff cut after 1000 lines]\n";
  ASSERT_NE(Report.find(Cut), std::string::npos);
  const std::string Diff =
      Report.substr(Report.find('\n') + 1, Report.find(Cut) - Report.find('\n') - 1);
  EXPECT_EQ(std::count(Diff.begin(), Diff.end(), '\n'), 1000);
  EXPECT_EQ(Report.substr(Report.find(Cut) + Cut.size()), "1 run: 0 same, 1 differs\n");
}

TEST(Replay, BytesWithoutARunGiveNoReport) {
  const std::string Run = Recorded({"xAxT"});
  // The opening lines need the pointer size and its line end.
  const std::size_t Size = Run.find('=') + 1;
  const std::string Cases[] = {"",
                               "no run\n",
                               Run.substr(0, Size),
                               Run.substr(0, Size + 1),
                               Run.substr(0, Size) + "\n" + Run.substr(Size + 2),
                               Run.substr(1)};
  for (const std::string &File : Cases) {
    Replayed Got = Replay(File);
    EXPECT_EQ(Got.Counts.Runs, 0U) << File;
    EXPECT_EQ(Got.Report, "");
  }
}

/* Bytes from a string, as a file gives them, in pieces of at most Piece. */
struct StringBytesType {
  std::string_view Left;
  std::size_t Piece;
};
using StringBytes = StringBytesType;

long ReadString(void *Context, char *Into, std::size_t Room) {
  auto *From = static_cast<StringBytes *>(Context);
  std::size_t Take = std::min({Room, From->Left.size(), From->Piece});
  From->Left.copy(Into, Take);
  From->Left.remove_prefix(Take);
  return static_cast<long>(Take);
}

using SpanFields = std::tuple<std::uint64_t, std::size_t, bool>;

SpanFields FieldsOf(const LineSpan &Line) { return {Line.Start, Line.Length, Line.LineEnd}; }

TEST(RunLines, CursorsSharingAMemoEachGetTheLinesOfOneAlone) {
  // A run of lines of many lengths, empty ones among them, whose last line
  // has no line end since another run opens right after it.
  const std::size_t Kept = RunLineMemo::Kept;
  std::string File = std::string(RunOpeningLines) + PointerSizeText + "8\n";
  for (std::size_t i = 0; i < 3 * Kept + 7; i++) {
    File += std::string(i % 5, 'x') + std::to_string(i % 3 == 0 ? 0 : i) + "\n";
    File += i % 97 == 0 ? "\n" : "";
  }
  File += std::string("last") + RunOpeningLines + PointerSizeText + "8\nnext\n";
  auto LinesOf = [](RunCursor &Cursor) {
    std::vector<SpanFields> Lines;
    for (LineSpan Line; Cursor.Next(Line);) {
      Lines.push_back(FieldsOf(Line));
    }
    return Lines;
  };
  StringBytes AloneBytes{File, 1000};
  FileWindow AloneWindow(ByteReader{ReadString, &AloneBytes});
  RunCursor Alone(AloneWindow, 0);
  const std::vector<SpanFields> Expected = LinesOf(Alone);
  ASSERT_GT(Expected.size(), 3 * Kept);
  ASSERT_FALSE(std::get<bool>(Expected.back()));

  // How far the leading cursor is ahead before both go on in step.
  for (std::size_t Lead : {std::size_t{0}, std::size_t{1}, Kept - 1, Kept, Kept + 1, 3 * Kept}) {
    StringBytes Bytes{File, 1000};
    FileWindow Window(ByteReader{ReadString, &Bytes});
    RunLineMemo Memo;
    RunCursor Ahead(Window, 0, &Memo);
    RunCursor Behind(Window, 0, &Memo);
    std::vector<SpanFields> AheadLines;
    std::vector<SpanFields> BehindLines;
    LineSpan Line;
    for (std::size_t i = 0; i < Lead && Ahead.Next(Line); i++) {
      AheadLines.push_back(FieldsOf(Line));
    }
    bool More = true;
    while (More) {
      More = false;
      if (Behind.Next(Line)) {
        BehindLines.push_back(FieldsOf(Line));
        More = true;
      }
      if (Ahead.Next(Line)) {
        AheadLines.push_back(FieldsOf(Line));
        More = true;
      }
    }
    EXPECT_TRUE(AheadLines == Expected) << "lead " << Lead;
    EXPECT_TRUE(BehindLines == Expected) << "lead " << Lead;
    EXPECT_EQ(Behind.RunEnd(), Alone.RunEnd()) << "lead " << Lead;
    EXPECT_EQ(Ahead.RunEnd(), Alone.RunEnd()) << "lead " << Lead;
  }
}

} // namespace
