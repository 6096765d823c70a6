#include "replay/run_compare.h"

#include <cstdio>
#include <cstring>

#include "console/transcript_format.h"
#include "llist.h"

namespace {

/* The pointer-size line as this build writes it. */
std::string_view LocalSizeLine() {
  static char Line[sizeof PointerSizeText + 24];
  static int Length = std::snprintf(Line, sizeof Line, "%s%d", PointerSizeText,
                                    static_cast<int>(sizeof(LLNodePtr)));
  return {Line, static_cast<std::size_t>(Length)};
}

/* The line of a run that holds its pointer size. */
constexpr std::size_t SizeLineIndex = 3;

} // namespace

RunCompare::RunCompare(FileWindow &Over, std::uint64_t RunStart, std::uint64_t RunLine,
                       std::string_view FileName, bool PointerSizeDiffers, std::size_t MostLines,
                       RunLineMemo *Memo)
    : Window(Over), Lines(Over, RunStart, Memo), PieceStart(RunStart),
      SizeDiffers(PointerSizeDiffers), Hunks(FileName, RunLine, MostLines) {}

bool RunCompare::NextLine(LineSpan &Line) {
  if (Ahead) {
    Ahead = false;
    Line = AheadLine;
    return true;
  }
  if (!Lines.Next(Line)) {
    return false;
  }
  Ends += Line.LineEnd ? 1 : 0;
  LastHadEnd = Line.LineEnd;
  return true;
}

/* The file's next piece into FileSpans; its count of lines. */
std::size_t RunCompare::ReadFilePiece() {
  FileSpans.Size = 0;
  std::size_t Count = 0;
  LineSpan Line;
  while (NextLine(Line)) {
    if (Count > 0 && IsSelectionLine(std::string_view(Window.At(Line.Start), Line.Length))) {
      Ahead = true;
      AheadLine = Line;
      break;
    }
    if (!FileSpans.Append(reinterpret_cast<const char *>(&Line), sizeof Line)) {
      Fine = false;
      break;
    }
    Count++;
  }
  return Count;
}

std::size_t RunCompare::ComparePiece(std::string_view Replay) {
  std::size_t Count = ReadFilePiece();
  const auto *Spans = reinterpret_cast<const LineSpan *>(FileSpans.Data);
  bool Substitute = SizeDiffers && Pieces == 0 && Count > SizeLineIndex;
  Pieces++;
  std::uint64_t From = Count > 0 ? Spans[0].Start : PieceStart;
  std::uint64_t To = Count > 0 ? Spans[Count - 1].Start + Spans[Count - 1].Length +
                                     (Spans[Count - 1].LineEnd ? 1 : 0)
                               : From;
  auto FileLine = [&](std::size_t i) {
    if (Substitute && i == SizeLineIndex) {
      return DiffLine{LocalSizeLine(), Spans[i].LineEnd};
    }
    return DiffLine{std::string_view(Window.At(Spans[i].Start), Spans[i].Length), Spans[i].LineEnd};
  };
  if (!Substitute && To - From == Replay.size() &&
      (Replay.empty() || std::memcmp(Window.At(From), Replay.data(), Replay.size()) == 0)) {
    std::size_t i = 0;
    while (i < Count && Hunks.HunkOpen()) {
      Hunks.Same(FileLine(i++));
    }
    if (i < Count) {
      DiffLine Last[HunkWriter::Context];
      std::size_t LastCount = std::min<std::size_t>(Count - i, HunkWriter::Context);
      for (std::size_t j = 0; j < LastCount; j++) {
        Last[j] = FileLine(Count - LastCount + j);
      }
      DiffLine First = FileLine(i);
      Hunks.SameRun(Count - i, Last, LastCount, i == 0 ? &First : nullptr);
    }
  } else {
    FileLines.Size = 0;
    ReplayLines.Size = 0;
    bool Room = FileLines.Reserve(Count * sizeof(DiffLine));
    for (std::size_t i = 0; Room && i < Count; i++) {
      DiffLine Line = FileLine(i);
      FileLines.Append(reinterpret_cast<const char *>(&Line), sizeof Line);
    }
    for (std::size_t At = 0; Room && At < Replay.size();) {
      std::size_t End = Replay.find('\n', At);
      DiffLine Line{Replay.substr(At, End == std::string_view::npos ? End : End - At),
                    End != std::string_view::npos};
      Room = ReplayLines.Append(reinterpret_cast<const char *>(&Line), sizeof Line);
      At = End == std::string_view::npos ? Replay.size() : End + 1;
    }
    Fine = Room && Fine;
    if (Room) {
      Fine = Differ.Pass(reinterpret_cast<const DiffLine *>(FileLines.Data),
                         FileLines.Size / sizeof(DiffLine),
                         reinterpret_cast<const DiffLine *>(ReplayLines.Data),
                         ReplayLines.Size / sizeof(DiffLine), Hunks) &&
             Fine;
    }
  }
  PieceStart = Ahead ? AheadLine.Start : Lines.Offset();
  return Count;
}

void RunCompare::Write(const char *Bytes, std::size_t Count) {
  if (Complete()) {
    return;
  }
  if (!Replay.Append(Bytes, Count)) {
    Fine = false;
    return;
  }
  std::string_view Text = Replay.View();
  for (std::size_t End = Text.find('\n', ReplayScanned); End != std::string_view::npos;
       End = Text.find('\n', ReplayLineStart)) {
    if (ReplayLineStart > 0 &&
        IsSelectionLine(Text.substr(ReplayLineStart, End - ReplayLineStart))) {
      ComparePiece(Text.substr(0, ReplayLineStart));
      std::memmove(Replay.Data, Replay.Data + ReplayLineStart, Replay.Size - ReplayLineStart);
      Replay.Size -= ReplayLineStart;
      End -= ReplayLineStart;
      ReplayLineStart = 0;
      Text = Replay.View();
      if (Complete()) {
        return;
      }
    }
    ReplayLineStart = End + 1;
  }
  ReplayScanned = Text.size();
}

void RunCompare::Finish() {
  if (!Complete()) {
    std::size_t Count = ComparePiece(Replay.View());
    while (!Complete() && Count > 0) {
      Count = ComparePiece({});
    }
  }
  Hunks.Finish();
  /* The rest of the run is read only for its end and its lines. */
  LineSpan Line;
  while (NextLine(Line)) {
    Window.Release(Lines.Offset());
  }
}
