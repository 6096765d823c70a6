// Transcripts checked again: runs recorded by whole sessions over the
// memory device, and the end-to-end sessions' golden transcripts, are
// replayed in-process and the report is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "memory_device.h"
#include "replay/file_window.h"
#include "replay/line_ends.h"
#include "replay/replay.h"
#include "replay/run_compare.h"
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

// What a comparison of a run with a replay's text makes of it.
struct ComparedType {
  std::string Diff;
  bool Differs, Complete, Whole, EndsAtLineEnd;
  std::uint64_t FirstDifferent, LineEnds, RunEnd;
  bool operator==(const ComparedType &) const = default;
};
using Compared = ComparedType;

Compared CompareRun(const std::string &File, const std::string &Replay, std::size_t Piece,
                    bool PieceByPiece, std::size_t MostLines) {
  StringBytes Bytes{File, 1000};
  FileWindow Window(ByteReader{ReadString, &Bytes});
  RunCompare Compare(Window, 0, 1, "run", PieceByPiece, MostLines);
  for (std::size_t At = 0; At < Replay.size(); At += Piece) {
    std::size_t Take = std::min(Piece, Replay.size() - At);
    Compare.Write(Replay.data() + At, Take);
  }
  Compare.Finish();
  const HunkWriter &Diff = Compare.Diff();
  return Compared{std::string(Diff.Text()), Diff.Differs(),          Compare.Complete(),
                  Compare.Whole(),          Compare.EndsAtLineEnd(), Diff.FirstDifferentLine(),
                  Compare.LineEnds(),       Compare.RunEnd()};
}

// A run is held against what the replay writes byte for byte while the two
// agree, and piece by piece from the first write that differs.  A run
// whose pointer size differs is compared piece by piece from its start; with
// this build's own size line that changes nothing, so both ways must find
// the same, however the replay's text comes in pieces.
TEST(Replay, ComparingAsTheReplayWritesFindsWhatComparingPieceByPieceFinds) {
  const std::string Run =
      Recorded({"xA", "xEdelta 40\n", "xFecho 50\n", "xEdelta\nDelta 7\n", "xK", "xB", "xT"});
  // Another run after it, which a replay that writes on must not pass for
  // part of this one.
  const std::string Next = std::string(RunOpeningLines) + PointerSizeText + "8\n\n\n" +
                           SelectionPrompt + "A = CreateList\nList is EMPTY\n";
  auto LinesOf = [](const std::string &Text) {
    std::vector<std::string> Lines;
    for (std::size_t At = 0; At < Text.size();) {
      std::size_t End = std::min(Text.find('\n', At), Text.size());
      Lines.push_back(Text.substr(At, End - At));
      At = End + 1;
    }
    return Lines;
  };
  auto Joined = [](const std::vector<std::string> &Of) {
    std::string Text;
    for (const std::string &Line : Of) {
      Text += Line + "\n";
    }
    return Text;
  };
  // The run, and the run with two selection records in a row, the first a
  // piece of one line.
  std::vector<std::string> Doubled = LinesOf(Run);
  auto Second = std::find_if(Doubled.begin(), Doubled.end(), [](const std::string &Line) {
    return Line.starts_with(std::string(SelectionPrompt) + "E");
  });
  ASSERT_NE(Second, Doubled.end());
  Doubled.insert(Second, std::string(SelectionPrompt) + "Z = Nothing");
  std::mt19937 Random(11);
  for (const std::string &Base : {Run, Joined(Doubled)}) {
    const std::vector<std::string> Lines = LinesOf(Base);
    std::vector<std::string> Replays = {
        Base, Base.substr(0, Base.size() - 1), Base + "more\n", Base + Next,
        "",   Base.substr(0, Base.size() / 2)};
    for (int i = 0; i < 40; i++) {
      std::vector<std::string> Changed = Lines;
      std::size_t At = 1 + Random() % (Changed.size() - 1);
      switch (i % 4) {
      case 0:
        Changed[At] += "!";
        break;
      case 1:
        Changed.erase(Changed.begin() + static_cast<std::ptrdiff_t>(At));
        break;
      case 2:
        Changed.insert(Changed.begin() + static_cast<std::ptrdiff_t>(At), Changed[At]);
        break;
      default: // a selection record of its own, where none was
        Changed.insert(Changed.begin() + static_cast<std::ptrdiff_t>(At),
                       std::string(SelectionPrompt) + "Q = Quit");
        break;
      }
      Replays.push_back(Joined(Changed));
    }
    for (const std::string &File : {Base, Base + Next}) {
      for (const std::string &Replay : Replays) {
        for (std::size_t MostLines : {std::size_t{0}, std::size_t{5}, std::size_t{1000}}) {
          Compared Expected = CompareRun(File, Replay, Replay.size() + 1, true, MostLines);
          for (std::size_t Piece :
               {std::size_t{1}, std::size_t{7}, std::size_t{100}, Replay.size() + 1}) {
            EXPECT_TRUE(CompareRun(File, Replay, Piece, false, MostLines) == Expected)
                << "replay of " << Replay.size() << " bytes in pieces of " << Piece << ", diff of "
                << MostLines << " lines:\n"
                << Expected.Diff;
          }
        }
      }
    }
  }
}

// Of a run that matches, the comparison holds on to the command being
// written, not to the run: the window may let go of all before it.
TEST(Replay, AComparisonHoldsOnlyTheCommandBeingWritten) {
  std::vector<std::string> Typed = {"xA"};
  for (int i = 1; i <= 50; i++) {
    Typed.emplace_back("xFr" + std::to_string(i) + " " + std::to_string(i) + "\n");
  }
  Typed.emplace_back("xT");
  const std::string Run = Recorded(Typed);
  const std::size_t LastCommand = Run.rfind(std::string("\n") + SelectionPrompt) + 1;
  for (bool PieceByPiece : {false, true}) {
    StringBytes Bytes{Run, 1000};
    FileWindow Window(ByteReader{ReadString, &Bytes});
    RunCompare Compare(Window, 0, 1, "run", PieceByPiece, 1000);
    for (std::size_t At = 0; At < Run.size(); At += 100) {
      Compare.Write(Run.data() + At, std::min<std::size_t>(100, Run.size() - At));
    }
    EXPECT_EQ(Compare.Held(), LastCommand) << (PieceByPiece ? "piece by piece" : "as written");
    Compare.Finish();
    EXPECT_TRUE(Compare.Whole() && !Compare.Diff().Differs());
  }
}

TEST(RunLines, LineEndsFoundAtOnceAreThoseFoundOneByOne) {
  std::mt19937 Random(7);
  for (std::size_t Size : {0, 1, 15, 16, 17, 31, 32, 33, 100, 1000}) {
    std::string Bytes(Size, 'x');
    for (char &Byte : Bytes) {
      Byte = Random() % 4 == 0 ? '\n' : static_cast<char>(Random() % 256);
    }
    std::vector<std::uint32_t> Expected;
    for (std::size_t i = 0; i < Size; i++) {
      if (Bytes[i] == '\n') {
        Expected.push_back(static_cast<std::uint32_t>(i));
      }
    }
    for (std::size_t Most : {std::size_t{1}, std::size_t{3}, Expected.size(), Size + 1}) {
      std::vector<std::uint32_t> Ends(Size + 1);
      std::size_t Found = FindLineEnds(Bytes.data(), Size, Ends.data(), Most);
      Ends.resize(Found);
      std::vector<std::uint32_t> First = Expected;
      First.resize(std::min(Most, Expected.size()));
      EXPECT_EQ(Ends, First) << "size " << Size << ", at most " << Most;
    }
  }
}

TEST(RunLines, CursorGivesEachLineOfTheRunWhateverPiecesTheFileComesIn) {
  // Lines of many lengths, empty ones among them, more of them than are
  // found at once; the last has no line end since another run opens right
  // after it.
  std::string Run = std::string(RunOpeningLines) + PointerSizeText + "8\n";
  for (std::size_t i = 0; i < 2000; i++) {
    Run += std::string(i % 41, 'x') + std::to_string(i) + "\n";
    Run += i % 97 == 0 ? "\n\n" : "";
  }
  Run += "last";
  std::string File = Run + RunOpeningLines + PointerSizeText + "8\nnext\n";
  std::vector<SpanFields> Expected;
  for (std::size_t At = 0; At < Run.size();) {
    std::size_t End = std::min(Run.find('\n', At), Run.size());
    Expected.emplace_back(At, End - At, End < Run.size());
    At = End + 1;
  }
  for (std::size_t Piece : {std::size_t{1}, std::size_t{7}, std::size_t{1000}, File.size()}) {
    StringBytes Bytes{File, Piece};
    FileWindow Window(ByteReader{ReadString, &Bytes});
    RunCursor Lines(Window, 0);
    std::vector<SpanFields> Got;
    LineSpan Line;
    RunCursor::PlaceType Back{};
    std::size_t BackAt = 0;
    while (Lines.Next(Line)) {
      Got.push_back(FieldsOf(Line));
      if (Got.size() == 1234) {
        Back = RunCursor::PlaceType{Lines.Offset(), false};
        BackAt = Got.size();
      }
    }
    EXPECT_TRUE(Got == Expected) << "pieces of " << Piece;
    EXPECT_EQ(Lines.RunEnd(), Run.size()) << "pieces of " << Piece;
    // Gone back to, a place gives the same lines again.
    Lines.Return(Back);
    Got.resize(BackAt);
    while (Lines.Next(Line)) {
      Got.push_back(FieldsOf(Line));
    }
    EXPECT_TRUE(Got == Expected) << "again, pieces of " << Piece;
  }
}

} // namespace
