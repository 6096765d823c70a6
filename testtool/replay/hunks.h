/*
** hunks.h -- the differences of one run as a unified diff (three lines of
** context), built from the run's lines as they are compared: each line is
** passed as the same on both sides, only in the file, or only in the
** replay, in order.  Text is CP437 in, UTF-8 out.
**
** Line numbers count on from the run's first line on both sides.  Each
** hunk header ends with the selection record in force at the hunk's first
** line.  The diff is cut once it would pass its line limit, with one line
** saying so; from then on it is complete and takes nothing more.
*/
#ifndef TESTTOOL_REPLAY_HUNKS_H
#define TESTTOOL_REPLAY_HUNKS_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "replay/grow_block.h"

/* A line of either side: its CP437 text without the line end. */
struct DiffLineType {
  std::string_view Text;
  bool LineEnd = true;
};
using DiffLine = DiffLineType;

inline bool SameLine(const DiffLine &A, const DiffLine &B) {
  return A.LineEnd == B.LineEnd && A.Text == B.Text;
}

class HunkWriter {
public:
  /* FileName heads the diff; MostLines is its limit, 0 to keep no diff
  ** and be complete at the first difference. */
  HunkWriter(std::string_view FileName, std::uint64_t FirstLine, std::size_t MostLines)
      : Name(FileName), FileLine(FirstLine), ReplayLine(FirstLine), Limit(MostLines) {}

  void Same(const DiffLine &Line);
  /* Count lines that are the same, of which Last are the last ones (at
  ** most three) and Selection, when not null, the last selection record. */
  void SameRun(std::uint64_t Count, const DiffLine *Last, std::size_t LastCount,
               const DiffLine *Selection);
  void OnlyInFile(const DiffLine &Line);
  void OnlyInReplay(const DiffLine &Line);
  /* No more lines: the last hunk is closed. */
  void Finish();

  bool HunkOpen() const { return Open; }
  bool Differs() const { return FirstDifference != 0; }
  /* The file's line where the first difference stands (where a line only
  ** in the replay would go). */
  std::uint64_t FirstDifferentLine() const { return FirstDifference; }
  bool Complete() const { return Cut; }
  /* False once the heap ran out: the diff is then not whole. */
  bool Whole() const { return !OutOfMemory; }
  std::string_view Text() const { return Out.View(); }

  static constexpr std::size_t Context = 3;

private:
  struct HeldLineType {
    GrowBlock Text; /* the line's CP437 text */
    bool LineEnd = true;
    std::uint64_t Selection = 0; /* the number of the selection in force at it */
  };

  void Render(GrowBlock &Into, char Mark, const DiffLine &Line, std::size_t &Lines);
  void NoteSelection(const DiffLine &Line);
  void Change(char Mark, const DiffLine &Line);
  bool Fits(std::size_t More);
  void CloseHunk();
  /* The Nth newest held line, from 1. */
  HeldLineType &HeldAt(std::size_t N) { return Held[(HeldNewest + Context + 1 - N) % Context]; }
  void Hold(const DiffLine &Line);

  std::string_view Name;
  std::uint64_t FileLine;
  std::uint64_t ReplayLine;
  std::size_t Limit;
  std::uint64_t FirstDifference = 0;
  bool Cut = false;
  bool OutOfMemory = false;

  /* The selection records lately noted, in CP437 as the lines are: the
  ** one numbered N at Selections[N % SelectionsKept], the one in force
  ** numbered Selection (0: none yet).  A held line names the one in force
  ** at it.  When a hunk opens its held lines are the last lines, all the
  ** same, so no more than one note per held line and one for the line
  ** that opens the hunk follow the oldest one's: Context + 1 are enough. */
  static constexpr std::size_t SelectionsKept = Context + 1;
  GrowBlock Selections[SelectionsKept];
  std::uint64_t Selection = 0;
  HeldLineType Held[Context];
  std::size_t HeldCount = 0;
  std::size_t HeldNewest = 0;

  bool Open = false;
  std::uint64_t HunkFileStart = 0;
  std::uint64_t HunkReplayStart = 0;
  std::uint64_t HunkFileCount = 0;
  std::uint64_t HunkReplayCount = 0;
  std::size_t Trailing = 0; /* lines the same since the hunk's last change */
  GrowBlock HunkSelection;
  GrowBlock Body;
  std::size_t BodyLines = 0;

  GrowBlock Out;
  std::size_t OutLines = 0;
};

#endif /* TESTTOOL_REPLAY_HUNKS_H */
