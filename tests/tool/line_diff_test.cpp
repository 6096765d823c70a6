// The diff of two lists of lines, over every small pair of lists a seeded
// generator makes: applied to the first list, the hunks give the second,
// and no diff removes or adds more lines than it must.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "console/transcript_format.h"
#include "replay/hunks.h"
#include "replay/line_diff.h"

namespace {

using Lines = std::vector<std::string>;

// The fewest lines removed and added that turn A into B: |A| + |B| less
// twice their longest common subsequence.
std::size_t FewestChanges(const Lines &A, const Lines &B) {
  std::vector<std::vector<std::size_t>> Common(A.size() + 1,
                                               std::vector<std::size_t>(B.size() + 1, 0));
  for (std::size_t i = A.size(); i-- > 0;) {
    for (std::size_t j = B.size(); j-- > 0;) {
      Common[i][j] =
          A[i] == B[j] ? Common[i + 1][j + 1] + 1 : std::max(Common[i + 1][j], Common[i][j + 1]);
    }
  }
  return A.size() + B.size() - 2 * Common[0][0];
}

// A with the unified diff's hunks applied; Changes counts its - and + lines.
Lines Patched(const Lines &A, const std::string &Diff, std::size_t &Changes) {
  Lines Out;
  std::size_t Next = 0; // A's next line not yet copied, from 0
  std::size_t At = 0;
  while (At < Diff.size()) {
    std::size_t End = Diff.find('\n', At);
    std::string Line = Diff.substr(At, End - At);
    At = End + 1;
    if (Line.starts_with("@@ -")) {
      std::size_t Start = std::stoul(Line.substr(4));
      std::size_t Comma = Line.find(',');
      bool Empty = Comma < Line.find(' ', 4) && std::stoul(Line.substr(Comma + 1)) == 0;
      // Lines count from 1 here; an empty range names the line before.
      std::size_t First = Empty ? Start : Start - 1;
      while (Next < First) {
        Out.push_back(A[Next++]);
      }
    } else if (Line.starts_with(" ")) {
      Out.push_back(A[Next++]);
    } else if (Line.starts_with("-") && !Line.starts_with("---")) {
      Next++;
      Changes++;
    } else if (Line.starts_with("+") && !Line.starts_with("+++")) {
      Out.push_back(Line.substr(1));
      Changes++;
    }
  }
  while (Next < A.size()) {
    Out.push_back(A[Next++]);
  }
  return Out;
}

std::vector<DiffLine> Viewed(const Lines &From) {
  std::vector<DiffLine> Viewed;
  for (const std::string &Line : From) {
    Viewed.push_back(DiffLine{Line, true});
  }
  return Viewed;
}

TEST(LineDiff, HunksTurnTheFileIntoTheReplayWithTheFewestChanges) {
  std::mt19937 Random(20261226);
  const char *Words[] = {"a", "b", "c"};
  for (int Pair = 0; Pair < 3000; Pair++) {
    Lines A(Random() % 12);
    Lines B(Random() % 12);
    for (std::string &Line : A) {
      Line = Words[Random() % 3];
    }
    for (std::string &Line : B) {
      Line = Words[Random() % 3];
    }
    std::vector<DiffLine> File = Viewed(A);
    std::vector<DiffLine> Replay = Viewed(B);
    HunkWriter Hunks("file", 1, 100000);
    LineDiff Differ;
    ASSERT_TRUE(Differ.Pass(File.data(), File.size(), Replay.data(), Replay.size(), Hunks));
    Hunks.Finish();
    const std::string Diff(Hunks.Text());
    std::size_t Changes = 0;
    ASSERT_EQ(Patched(A, Diff, Changes), B) << Diff;
    EXPECT_EQ(Changes, FewestChanges(A, B)) << Diff;
    EXPECT_EQ(Hunks.Differs(), A != B);
  }
}

// A hunk's header names the selection record in force at its first line,
// however many records its leading context holds.
TEST(LineDiff, HunkHeaderNamesTheSelectionInForceAtItsFirstLine) {
  const std::string Prompt = SelectionPrompt;
  const std::string A = Prompt + "A = CreateList", B = Prompt + "B = DeleteList",
                    C = Prompt + "C = ClearList";
  const struct {
    Lines Same;
    const char *Named;
  } Cases[] = {
      {{"x", A, B, C}, "A = CreateList"}, // three records held, the oldest in force
      {{A, "x", "y", "z"}, "A = CreateList"},
      {{A, "x", B, "y"}, "A = CreateList"},
      {{A, B, "x", "y"}, "B = DeleteList"},
  };
  for (const auto &Case : Cases) {
    HunkWriter Hunks("file", 1, 1000);
    for (const std::string &Line : Case.Same) {
      Hunks.Same(DiffLine{Line, true});
    }
    Hunks.OnlyInFile(DiffLine{"old", true});
    Hunks.OnlyInReplay(DiffLine{"new", true});
    Hunks.Finish();
    const std::string Diff(Hunks.Text());
    const std::size_t Header = Diff.find("@@ -");
    ASSERT_NE(Header, std::string::npos) << Diff;
    const std::string HeaderLine = Diff.substr(Header, Diff.find('\n', Header) - Header);
    EXPECT_TRUE(HeaderLine.ends_with(Case.Named)) << HeaderLine;
  }
}

} // namespace
