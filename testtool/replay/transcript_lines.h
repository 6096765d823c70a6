/*
** transcript_lines.h -- a transcript read back: where each run of the tool
** begins in it, what each of its lines records, and its lines one at a
** time, as they are read (replay/file_window.h).  The fixed texts are the
** writer's own (console/transcript_format.h).
*/
#ifndef TESTTOOL_REPLAY_TRANSCRIPT_LINES_H
#define TESTTOOL_REPLAY_TRANSCRIPT_LINES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/transcript_format.h"
#include "replay/file_window.h"

/* Whether a run opens at Offset: three empty lines, the pointer-size line
** with one to 20 digits and its line end.  Reads on as needed.  Size gets
** the size a run records, or 0 when it is too large to hold. */
bool RunOpensAt(FileWindow &Window, std::uint64_t Offset, std::uint64_t &Size);

/* False when the bytes had so far after a line end show that no run
** opens there: one opens only where two more line ends and the
** pointer-size line's first byte follow.  LineEnd points at the line end,
** of which Had bytes on are had.  Tells most line ends at once. */
inline bool MayOpenRunAfter(const char *LineEnd, std::uint64_t Had) {
  constexpr std::size_t Ends = sizeof RunOpeningLines - 1;
  for (std::size_t i = 1; i <= Ends; i++) {
    if (i >= Had) {
      return true;
    }
    if (LineEnd[i] != (i < Ends ? '\n' : PointerSizeText[0])) {
      return false;
    }
  }
  return true;
}

inline bool MayOpenRunAt(const FileWindow &Window, std::uint64_t LineEnd) {
  return MayOpenRunAfter(Window.At(LineEnd), Window.End() - LineEnd);
}

/* False for a line that is an outcome by its first byte alone, as most
** lines are (an empty line's first byte is its line end). */
inline bool MayRecordReadFirst(char First) {
  return First == SelectionPrompt[0] || First == PauseText[0] || First == PromptStart[0];
}

/* The offset of the first run that opens at From or later, or the offset
** where the data ends.  Lines counts the line ends passed over; what lies
** before the run is released. */
std::uint64_t FindRunStart(FileWindow &Window, std::uint64_t From, std::uint64_t &Lines);

/* A line of a run in the window: where it begins, its length without its
** line end, and whether it has one. */
struct LineSpanType {
  std::uint64_t Start = 0;
  std::size_t Length = 0;
  bool LineEnd = false;
};
using LineSpan = LineSpanType;

/* The lines of one run, in order: the run ends where the next one opens,
** so its last line may lack a line end, or at the end of the data.  The
** line ends are found a batch at a time (replay/line_ends.h), so that a
** line costs a few steps, not a search. */
class RunCursor {
public:
  RunCursor(FileWindow &Over, std::uint64_t RunStart)
      : Window(Over), At(RunStart), Start(RunStart) {}

  /* The next line; false once the run has no line left.  A line whose end
  ** is found already and cannot open a run is taken here, without a call. */
  bool Next(LineSpan &Line) {
    if (Taken < Found && !Done) {
      std::uint64_t LineEnd = EndsBase + Ends[Taken];
      if (!MayOpenRunAt(Window, LineEnd)) {
        Taken++;
        Line = LineSpan{At, static_cast<std::size_t>(LineEnd - At), true};
        At = LineEnd + 1;
        return true;
      }
    }
    return NextFound(Line);
  }
  /* The next line whose first byte Wanted takes, the others passed over;
  ** false once the run has no line left.  An empty line's first byte is
  ** its line end, and a last one without a line end has none. */
  template <class FirstWanted> bool NextWhere(LineSpan &Line, FirstWanted Wanted) {
    for (;;) {
      if (PassUnwanted(Line, Wanted)) {
        return true;
      }
      if (!NextFound(Line)) {
        return false;
      }
      if (Line.Length > 0 ? Wanted(*Window.At(Line.Start)) : Line.LineEnd && Wanted('\n')) {
        return true;
      }
    }
  }
  /* A place in the run, to go back to with Return: a line's start (At),
  ** or the run's end (Done).  A reader that went ahead on a guess reads
  ** the same lines again. */
  struct PlaceType {
    std::uint64_t At;
    bool Done;
  };
  void Return(const PlaceType &To) {
    At = To.At;
    Done = To.Done;
    Taken = Found = 0;
  }
  /* The offset of the first byte not yet passed. */
  std::uint64_t Offset() const { return At; }
  /* Meaningful once Next answered false: where the run ends. */
  std::uint64_t RunEnd() const { return At; }

private:
  /* NextWhere over the line ends found ahead, with the window's bytes
  ** held in hand: nothing reads on meanwhile.  False when none of those
  ** lines is wanted or a line end may open a run. */
  template <class FirstWanted> bool PassUnwanted(LineSpan &Line, FirstWanted Wanted) {
    if (Done || Taken == Found) {
      return false;
    }
    /* Offsets from where the cursor stands, the oldest byte it holds. */
    const std::uint64_t Base = At;
    const char *Bytes = Window.At(Base);
    const std::uint64_t Had = Window.End() - Base;
    std::uint64_t From = 0;
    for (std::size_t i = Taken; i < Found; i++) {
      std::uint64_t End = EndsBase + Ends[i] - Base;
      if (MayOpenRunAfter(Bytes + End, Had - End)) {
        break;
      }
      Taken = i + 1;
      At = Base + End + 1;
      if (Wanted(Bytes[From])) {
        Line = LineSpan{Base + From, static_cast<std::size_t>(End - From), true};
        return true;
      }
      From = End + 1;
    }
    return false;
  }
  bool NextFound(LineSpan &Line);
  std::uint64_t NextLineEnd();

  static constexpr std::size_t Batch = 256;

  FileWindow &Window;
  std::uint64_t At;
  std::uint64_t Start;
  bool Done = false;
  /* Line ends found ahead: Ends[Taken, Found), as offsets from EndsBase. */
  std::uint64_t EndsBase = 0;
  std::size_t Taken = 0;
  std::size_t Found = 0;
  std::uint32_t Ends[Batch];
};

/* One line at a time from a text in memory, each without its line end. */
class LineReader {
public:
  explicit LineReader(std::string_view Text) : Rest(Text) {}
  /* False when no line is left; a last line without a line end is a line
  ** too. */
  bool Next(std::string_view &Line);

private:
  std::string_view Rest;
};

enum class LineKind {
  Selection, /* a selection record: Key holds the key typed */
  Prompt,    /* a prompt with its answer: Answer holds the answer */
  Pause,     /* the pause after a command */
  Outcome    /* any other line: what the tool reported */
};

struct TranscriptLineType {
  LineKind Kind = LineKind::Outcome;
  unsigned char Key = 0;   /* Selection: the key's byte */
  std::string_view Answer; /* Prompt: what follows the prompt's arrow */
};
using TranscriptLine = TranscriptLineType;

/* What a line of a run (without its line end) records.  A prompt line
** begins with "Enter " and holds the arrow: a record line or a summary
** line holds the arrow too when a name does, but never begins so.  A
** selection record whose key cannot be read back counts as an outcome. */
TranscriptLine ClassifyLine(std::string_view Line);

/* False for a line that is an outcome by its first byte alone, as most
** lines are: what a caller may skip without classifying it. */
inline bool MayRecordRead(std::string_view Line) {
  return !Line.empty() && MayRecordReadFirst(Line[0]);
}

/* Whether Line is a selection record, readable or not; most lines are
** told by their first byte. */
inline bool IsSelectionLine(std::string_view Line) {
  constexpr std::string_view Prompt = SelectionPrompt; /* its length known here */
  return !Line.empty() && Line[0] == Prompt[0] && Line.starts_with(Prompt);
}

#endif /* TESTTOOL_REPLAY_TRANSCRIPT_LINES_H */
