#include "replay/transcript_lines.h"

#include <cstring>

#include "console/transcript_format.h"

namespace {

constexpr std::string_view Lines = RunOpeningLines;
constexpr std::string_view SizeText = PointerSizeText;

constexpr std::size_t MostDigits = 20;

bool IsDigit(char Byte) { return Byte >= '0' && Byte <= '9'; }

} // namespace

bool RunOpensAt(FileWindow &Window, std::uint64_t Offset, std::uint64_t &Size) {
  if (!Window.Have(Offset + 2) || *Window.At(Offset) != '\n' || *Window.At(Offset + 1) != '\n') {
    return false;
  }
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

/* Next for a line the memo does not hold: found here, and kept in the
** memo when it is the newest line found. */
bool RunCursor::NextFound(LineSpan &Line) {
  if (Done || !Find(Line)) {
    return false;
  }
  if (Memo != nullptr && Index == Memo->Found) {
    Memo->Spans[Memo->Found++ % RunLineMemo::Kept] = Line;
  }
  Index++;
  return true;
}

/* The line at At, found in the window. */
bool RunCursor::Find(LineSpan &Line) {
  std::uint64_t LineEnd = Window.Find('\n', At);
  std::uint64_t Size = 0;
  /* A run opens only where a line end is followed by another. */
  bool MayOpen = LineEnd + 1 >= Window.End() || *Window.At(LineEnd + 1) == '\n';
  if (LineEnd == Window.End() ||
      (MayOpen && LineEnd != Start && RunOpensAt(Window, LineEnd, Size))) {
    Done = true;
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
