/*
 * Builds unified diff text from lines that arrive in order as equal, removed or added. Equal lines
 * are copied into a ring of the last three, from which a change takes the context before it.
 * Changed lines and the equal ones close to them gather in Body, and CloseHunk moves Body to Out
 * behind a header whose counts are known only then. Finish has to follow the last line, or a hunk
 * still open stays in Body. A failed allocation sets OutOfMemory while the line counting goes on.
 */
#include "replay/hunks.h"

#include <cinttypes>
#include <cstdio>

#include "console/cp437.h"
#include "replay/transcript_lines.h"

namespace {

constexpr std::string_view NoLineEnd = "\\ No newline at end of file\n";

bool AppendUtf8(GrowBlock &Into, std::string_view Text) {
  // Room for the longest encoding of each character is taken first, since the conversion writes
  // straight into the block; Size then grows by the bytes really written.
  if (!Into.Reserve(Into.Size + Utf8PerCp437 * Text.size())) {
    return false;
  }
  Into.Size += Cp437RunToUtf8(Text.data(), Text.size(), Into.Data + Into.Size);
  return true;
}

/* A hunk's range as diff writes it: "start,count", the count left out when
** it is 1, and an empty range named by the line before it. */
void AppendRange(GrowBlock &Into, char Mark, std::uint64_t Start, std::uint64_t Count, bool &Fine) {
  char Text[64];
  int Length = 0;
  if (Count == 1) {
    Length = std::snprintf(Text, sizeof Text, "%c%" PRIu64, Mark, Start);
  } else {
    Length = std::snprintf(Text, sizeof Text, "%c%" PRIu64 ",%" PRIu64, Mark,
                           Count == 0 ? Start - 1 : Start, Count);
  }
  Fine = Into.Append(Text, static_cast<std::size_t>(Length)) && Fine;
}

} // namespace

void HunkWriter::Render(GrowBlock &Into, char Mark, const DiffLine &Line, std::size_t &Lines) {
  bool Fine = Into.Append(&Mark, 1) && AppendUtf8(Into, Line.Text) && Into.Append("\n", 1);
  Lines++;
  // The marker is a diff line of its own, so such a line counts 2, the figure callers give Fits
  // beforehand.
  if (!Line.LineEnd) {
    Fine = Into.Append(NoLineEnd) && Fine;
    Lines++;
  }
  OutOfMemory = OutOfMemory || !Fine;
}

void HunkWriter::NoteSelection(const DiffLine &Line) {
  if (IsSelectionLine(Line.Text)) {
    // The number rises before it picks the slot: the first record is number 1 in slot 1, and
    // number 5 reuses that slot.
    GrowBlock &Into = Selections[++Selection % SelectionsKept];
    Into.Size = 0;
    // The append stands before the flag, so an earlier failure does not skip it.
    OutOfMemory = !Into.Append(Line.Text) || OutOfMemory;
  }
}

/* Keep Line as one of the last lines that are the same. */
void HunkWriter::Hold(const DiffLine &Line) {
  HeldNewest = (HeldNewest + 1) % Context;
  HeldLineType &Into = Held[HeldNewest];
  Into.Text.Size = 0;
  OutOfMemory = !Into.Text.Append(Line.Text) || OutOfMemory;
  Into.LineEnd = Line.LineEnd;
  Into.Selection = Selection;
  HeldCount = HeldCount < Context ? HeldCount + 1 : Context;
}

/* Whether More lines still fit in the diff with the open hunk; when not,
** the hunk is closed as it stands and the diff is cut. */
bool HunkWriter::Fits(std::size_t More) {
  // Until Out has text, the two file heading lines count too; the 1 is the hunk's @@ line. With a
  // limit of 10 and Out empty, 6 body lines and 1 more just fit.
  std::size_t Heading = Out.Size == 0 ? 2 : 0;
  if (OutLines + Heading + 1 + BodyLines + More <= Limit) {
    return true;
  }
  // A hunk without body lines is dropped. Callers raise the range counts only after Fits agrees,
  // so the header matches the lines kept.
  if (BodyLines > 0) {
    CloseHunk();
  }
  char Said[64];
  int Length = std::snprintf(Said, sizeof Said, "[diff cut after %zu lines]\n", Limit);
  OutOfMemory = !Out.Append(Said, static_cast<std::size_t>(Length)) || OutOfMemory;
  Cut = true;
  return false;
}

void HunkWriter::CloseHunk() {
  bool Fine = true;
  if (Out.Size == 0) {
    Fine = Out.Append("--- ") && Out.Append(Name) && Out.Append("\n+++ replay\n");
    OutLines += 2;
  }
  Fine = Out.Append("@@ ") && Fine;
  AppendRange(Out, '-', HunkFileStart, HunkFileCount, Fine);
  Fine = Out.Append(" ") && Fine;
  AppendRange(Out, '+', HunkReplayStart, HunkReplayCount, Fine);
  Fine = Out.Append(" @@") && Fine;
  if (HunkSelection.Size > 0) {
    Fine = Out.Append(" ") && AppendUtf8(Out, HunkSelection.View()) && Fine;
  }
  Fine = Out.Append("\n") && Out.Append(Body.View()) && Fine;
  OutLines += 1 + BodyLines;
  OutOfMemory = OutOfMemory || !Fine;
  Body.Size = 0;
  BodyLines = 0;
  Open = false;
}

void HunkWriter::Same(const DiffLine &Line) {
  if (Cut) {
    return;
  }
  if (Limit == 0) { /* no diff is kept, so no context either */
    FileLine++;
    ReplayLine++;
    return;
  }
  NoteSelection(Line);
  if (Open) {
    Trailing++;
    if (Trailing <= Context) {
      std::size_t Lines = 0;
      if (!Fits(Line.LineEnd ? 1 : 2)) {
        return;
      }
      Render(Body, ' ', Line, Lines);
      BodyLines += Lines;
      HunkFileCount++;
      HunkReplayCount++;
    } else if (Trailing == 2 * Context + 1) {
      CloseHunk();
    }
  }
  Hold(Line);
  FileLine++;
  ReplayLine++;
}

void HunkWriter::SameRun(std::uint64_t Count, const DiffLine *Last, std::size_t LastCount,
                         const DiffLine *SelectionLine) {
  if (Cut || Count == 0) {
    return;
  }
  if (Limit == 0) {
    FileLine += Count;
    ReplayLine += Count;
    return;
  }
  if (SelectionLine != nullptr) {
    NoteSelection(*SelectionLine);
  }
  // Lines before Last are only counted, so LastCount must not exceed Count. Trailing and Body stay
  // untouched, which suits a run passed while no hunk is open.
  FileLine += Count - LastCount;
  ReplayLine += Count - LastCount;
  for (std::size_t i = 0; i < LastCount; i++) {
    Hold(Last[i]);
    FileLine++;
    ReplayLine++;
  }
}

void HunkWriter::Change(char Mark, const DiffLine &Line) {
  if (Cut) {
    return;
  }
  if (FirstDifference == 0) {
    FirstDifference = FileLine;
  }
  if (Limit == 0) {
    Cut = true;
    return;
  }
  if (Mark == '-') {
    NoteSelection(Line);
  }
  // After 5 equal lines, 3 are in Body already and Lead is 2, the ones found only in Held.
  std::size_t Lead = Trailing > Context ? Trailing - Context : 0;
  if (!Open) {
    Open = true;
    HunkFileStart = FileLine - HeldCount;
    HunkReplayStart = ReplayLine - HeldCount;
    HunkFileCount = HunkReplayCount = 0;
    HunkSelection.Size = 0;
    // The oldest held line is the hunk's first; without one, the changed line is, and a removed
    // selection record has just been noted above.
    std::uint64_t InForce = HeldCount > 0 ? HeldAt(HeldCount).Selection : Selection;
    if (InForce > 0) {
      OutOfMemory =
          !HunkSelection.Append(Selections[InForce % SelectionsKept].View()) || OutOfMemory;
    }
    // Trailing may still stand at 7 from the hunk closed before, so the Lead worked out from it is
    // replaced.
    Lead = HeldCount;
  }
  if (Lead > 0) {
    // The lead is measured whole before any of it is rendered, so it goes in together or not at
    // all.
    std::size_t More = 0;
    for (std::size_t i = Lead; i > 0; i--) {
      More += HeldAt(i).LineEnd ? 1 : 2;
    }
    if (!Fits(More)) {
      return;
    }
    for (std::size_t i = Lead; i > 0; i--) {
      std::size_t Lines = 0;
      Render(Body, ' ', DiffLine{HeldAt(i).Text.View(), HeldAt(i).LineEnd}, Lines);
    }
    BodyLines += More;
    HunkFileCount += Lead;
    HunkReplayCount += Lead;
  }
  Trailing = 0;
  if (!Fits(Line.LineEnd ? 1 : 2)) {
    return;
  }
  std::size_t Lines = 0;
  Render(Body, Mark, Line, Lines);
  BodyLines += Lines;
  if (Mark == '-') {
    HunkFileCount++;
    FileLine++;
  } else {
    HunkReplayCount++;
    ReplayLine++;
  }
}

void HunkWriter::OnlyInFile(const DiffLine &Line) { Change('-', Line); }

void HunkWriter::OnlyInReplay(const DiffLine &Line) { Change('+', Line); }

void HunkWriter::Finish() {
  if (Open && !Cut) {
    CloseHunk();
  }
}
