/*
 * Counts how many bytes of the replay match the run as they arrive, and from the first that
 * differs stores just the rest of that line, from which FirstDifference puts together both sides'
 * line.
 */
#include "replay/run_match.h"

#include <algorithm>
#include <cstring>

void RunMatch::Write(const char *Bytes, std::size_t Count) {
  if (!Parted) {
    std::size_t Room = Expected.size() - Matched;
    std::size_t Alike =
        std::mismatch(Bytes, Bytes + std::min(Count, Room), Expected.data() + Matched).first -
        Bytes;
    Matched += Alike;
    Bytes += Alike;
    Count -= Alike;
    // Bytes written past the run's end part the two as well: Room is then 0, so none is alike.
    Parted = Count > 0;
  }
  if (ReplayRestEnded || Count == 0) {
    return;
  }
  const void *LineEnd = std::memchr(Bytes, '\n', Count);
  std::size_t Kept = LineEnd == nullptr
                         ? Count
                         : static_cast<std::size_t>(static_cast<const char *>(LineEnd) - Bytes);
  // With the store full Kept is 0, yet later writes are still searched, so a cut line's end is
  // noticed.
  Kept = std::min(Kept, RestSize - ReplayRestLength);
  std::memcpy(ReplayRest + ReplayRestLength, Bytes, Kept);
  ReplayRestLength += Kept;
  ReplayRestEnded = LineEnd != nullptr;
}

bool RunMatch::Same() const { return !Parted && Matched == Expected.size(); }

// For the run "ab\ncd\n" and a replay "ab\ncx\n", Matched is 4: Line is 1, the file's text "cd",
// the replay's "c" followed by "x".
LineDifference RunMatch::FirstDifference() const {
  LineDifference Found;
  std::string_view Before = Expected.substr(0, Matched);
  std::size_t LastLineEnd = Before.rfind('\n');
  std::size_t LineStart = LastLineEnd == std::string_view::npos ? 0 : LastLineEnd + 1;
  Found.Line = static_cast<std::size_t>(std::count(Before.begin(), Before.end(), '\n'));
  std::string_view Common = Expected.substr(LineStart, Matched - LineStart);

  std::string_view FileRest = Expected.substr(LineStart);
  std::size_t FileEnd = FileRest.find('\n');
  Found.File.Present = !FileRest.empty();
  Found.File.Text = FileRest.substr(0, FileEnd);
  Found.File.LineEnd = FileEnd != std::string_view::npos;

  /* A replay that stopped at the end of a line has no line here. */
  Found.Replay.Present = Parted || !Common.empty();
  Found.Replay.Text = Common;
  Found.Replay.More = std::string_view(ReplayRest, ReplayRestLength);
  Found.Replay.LineEnd = ReplayRestEnded;
  return Found;
}
