#include "replay/transcript_lines.h"

#include <algorithm>
#include <cstring>

#include "console/transcript_format.h"
#include "replay/line_ends.h"

namespace {

constexpr std::string_view Lines = RunOpeningLines;
constexpr std::string_view SizeText = PointerSizeText;

constexpr std::size_t MostDigits = 20;

bool IsDigit(char Byte) { return Byte >= '0' && Byte <= '9'; }

} // namespace

bool RunOpensAt(FileWindow &Window, std::uint64_t Offset, std::uint64_t &Size) {
  std::uint64_t At = Offset + Lines.size() + SizeText.size();
  if (!Window.Have(At + 2) || std::memcmp(Window.At(Offset), Lines.data(), Lines.size()) != 0 ||
      std::memcmp(Window.At(Offset + Lines.size()), SizeText.data(), SizeText.size()) != 0) {
    return false;
  }
  std::uint64_t Value = 0;
  bool Fits = true;
  std::size_t Digits = 0;
  while (Digits <= MostDigits && Window.Have(At + 1) && IsDigit(*Window.At(At))) {
    std::uint64_t Digit = static_cast<std::uint64_t>(*Window.At(At) - '0');
    Fits = Fits && Value <= (UINT64_MAX - Digit) / 10;
    Value = Value * 10 + Digit;
    Digits++;
    At++;
  }
  if (Digits == 0 || Digits > MostDigits || !Window.Have(At + 1) || *Window.At(At) != '\n') {
    return false;
  }
  Size = Fits ? Value : 0;
  return true;
}

std::uint64_t FindRunStart(FileWindow &Window, std::uint64_t From, std::uint64_t &LinesPassed) {
  /* No run opens before a line end, so what lies before one may go. */
  for (std::uint64_t At = Window.Find('\n', From, true); At < Window.End();
       At = Window.Find('\n', At + 1, true)) {
    std::uint64_t Size = 0;
    if (RunOpensAt(Window, At, Size)) {
      return At;
    }
    LinesPassed++;
    Window.Release(At);
  }
  return Window.End();
}

/* The first line end at At or after, or where the data ends; those that
** follow it in the bytes had so far are found with it. */
std::uint64_t RunCursor::NextLineEnd() {
  if (Taken < Found) {
    return EndsBase + Ends[Taken++];
  }
  std::uint64_t LineEnd = Window.Find('\n', At);
  if (LineEnd < Window.End()) {
    constexpr std::size_t MostScanned = 1024;
    std::size_t Scanned = static_cast<std::size_t>(
        std::min<std::uint64_t>(Window.End() - (LineEnd + 1), MostScanned));
    EndsBase = LineEnd + 1;
    Found = FindLineEnds(Window.At(EndsBase), Scanned, Ends, Batch);
    Taken = 0;
  }
  return LineEnd;
}

/* Next for a line whose end is not at hand, or whose end may open a run. */
bool RunCursor::NextFound(LineSpan &Line) {
  if (Done) {
    return false;
  }
  std::uint64_t LineEnd = NextLineEnd();
  std::uint64_t Size = 0;
  if (LineEnd == Window.End() ||
      (LineEnd != Start && MayOpenRunAt(Window, LineEnd) && RunOpensAt(Window, LineEnd, Size))) {
    Done = true;
    Taken = Found = 0;
    if (LineEnd == At) {
      return false;
    }
    Line = LineSpan{At, static_cast<std::size_t>(LineEnd - At), false};
    At = LineEnd;
    return true;
  }
  Line = LineSpan{At, static_cast<std::size_t>(LineEnd - At), true};
  At = LineEnd + 1;
  return true;
}

bool LineReader::Next(std::string_view &Line) {
  if (Rest.empty()) {
    return false;
  }
  std::size_t End = Rest.find('\n');
  Line = Rest.substr(0, End);
  Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
  return true;
}

TranscriptLine ClassifyLine(std::string_view Line) {
  TranscriptLine Read;
  /* Most lines are outcomes, told by their first byte alone. */
  if (!MayRecordRead(Line)) {
    return Read;
  }
  if (IsSelectionLine(Line)) {
    std::string_view KeyAndLabel = Line.substr(std::strlen(SelectionPrompt));
    unsigned char Key = 0;
    std::size_t Length = KeyFromText(KeyAndLabel, Key);
    if (Length > 0) {
      /* "^" alone before the separator is the caret key; "^X" is a
      ** control character only when the separator follows it. */
      if (Length == 2 && !KeyAndLabel.substr(2).starts_with(KeyLabelSeparator)) {
        Key = '^';
      }
      Read.Kind = LineKind::Selection;
      Read.Key = Key;
    }
    return Read;
  }
  if (Line == PauseText) {
    Read.Kind = LineKind::Pause;
    return Read;
  }
  std::string_view Arrow = ArrowText;
  if (!Line.starts_with(PromptStart)) {
    return Read;
  }
  std::size_t ArrowAt = Line.find(Arrow);
  if (ArrowAt != std::string_view::npos) {
    Read.Kind = LineKind::Prompt;
    Read.Answer = Line.substr(ArrowAt + Arrow.size());
  }
  return Read;
}
