/*
** run_compare.h -- a replayed session's transcript held against the run it
** replays, as both are written and read, to make the run's diff.
**
** Both sides are cut into pieces at their selection records, so a piece is
** one command's text; the k-th piece of the replay is compared with the
** k-th of the run, a byte-for-byte match taking the quick way, and the
** pieces are let go once compared.  Memory is that of the pieces being
** compared, not of the run.
**
** While the replay writes exactly what the run holds, as it nearly always
** does, nothing of it is kept: each write is held against the run's bytes
** where the last one ended, and only the run's lines are walked, to cut
** its pieces.  At the first write that differs, the piece it falls in is
** taken up again from the run's bytes, which the replay matched, and
** compared the slow way from there.
*/
#ifndef TESTTOOL_REPLAY_RUN_COMPARE_H
#define TESTTOOL_REPLAY_RUN_COMPARE_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "replay/file_window.h"
#include "replay/grow_block.h"
#include "replay/hunks.h"
#include "replay/line_diff.h"
#include "replay/transcript_lines.h"

class RunCompare {
public:
  /* The run opening at RunStart, on line RunLine of its file; when the
  ** run's pointer size differs from this build's, its line is taken as
  ** this build's.  MostLines: the diff's limit (0: none kept). */
  RunCompare(FileWindow &Over, std::uint64_t RunStart, std::uint64_t RunLine,
             std::string_view FileName, bool PointerSizeDiffers, std::size_t MostLines);

  /* Bytes that the replay wrote next. */
  void Write(const char *Bytes, std::size_t Count);
  /* The replay has ended: the rest of the run is compared, and the run is
  ** read to its end. */
  void Finish();

  /* True once the report of the run can no longer change. */
  bool Complete() const { return Hunks.Complete() || !Fine; }
  std::uint64_t Held() const { return PieceStart; }
  const HunkWriter &Diff() const { return Hunks; }
  bool Whole() const { return Fine && Hunks.Whole(); }
  /* Once finished: where the run ends, and the line ends it holds. */
  std::uint64_t RunEnd() const { return Lines.RunEnd(); }
  std::uint64_t LineEnds() const { return Ends; }
  bool EndsAtLineEnd() const { return LastHadEnd; }

private:
  /* Where the file's reading of a piece begins, to go back to. */
  struct PieceMarkType {
    std::uint64_t From;
    std::uint64_t Ends;
    bool LastHadEnd;
    bool Ahead;
    LineSpan AheadLine;
  };

  bool StepThrough(const char *Bytes, std::size_t Count);
  bool StepLineEnd(const char *Bytes, std::size_t Count, std::size_t End);
  void BeginStepPiece(std::uint64_t LineEnd);
  void PassStepPiece();
  bool StepEndsRun();
  void LeaveStep();
  void CutPieces();
  bool NextLine(LineSpan &Line);
  std::size_t ReadFilePiece();
  std::size_t ComparePiece(std::string_view Replay);

  FileWindow &Window;
  RunCursor Lines;
  bool Ahead = false; /* a line read that begins the next piece */
  LineSpan AheadLine;
  std::uint64_t Ends = 0;
  bool LastHadEnd = false;
  std::uint64_t PieceStart;
  std::uint64_t RunStart;
  std::size_t Pieces = 0;
  bool SizeDiffers;
  bool Fine = true;

  /* While the replay matches the run byte for byte: the offset it matched
  ** to, where the line that holds it begins, the line ends passed in the
  ** run, and of the piece so far, its count of whole lines and where the
  ** last of them end (line k of the piece at StepEnds[k % StepEndsKept]:
  ** the diff's context, and the end of the line before it). */
  static constexpr std::size_t StepEndsKept = HunkWriter::Context + 1;
  bool Stepping;
  std::uint64_t Matched;
  std::uint64_t StepLineStart;
  std::uint64_t StepLineEnds = 0;
  std::uint64_t PieceLines = 0;
  std::uint64_t PieceFirstEnd = 0;
  std::uint64_t StepEnds[StepEndsKept] = {};
  PieceMarkType PieceMark;

  GrowBlock FileSpans;   /* LineSpan per line of the file's piece */
  GrowBlock FileLines;   /* DiffLine per line of the file's piece */
  GrowBlock ReplayLines; /* DiffLine per line of the replay's piece */
  GrowBlock Replay;      /* the replay's piece as it is written */
  std::size_t ReplayLineStart = 0;
  std::size_t ReplayScanned = 0;
  HunkWriter Hunks;
  LineDiff Differ;
};

#endif /* TESTTOOL_REPLAY_RUN_COMPARE_H */
