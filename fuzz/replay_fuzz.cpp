// The replay over arbitrary bytes, not only transcripts the tool wrote:
// whatever the bytes, the replay ends, its report is in whole lines, its
// run lines and summary agree with its counts, and the same bytes give the
// same report again.  The sanitizers watch every read and write; the
// replay's window bounds what it holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/replay.h"

namespace {

struct ReplayedType {
  ReplayCounts Counts;
  std::string Report;
};
using Replayed = ReplayedType;

Replayed ReplayOnce(const uint8_t *Data, size_t Size) {
  Replayed Result;
  auto Append = [](void *Into, const char *Bytes, std::size_t Count) {
    static_cast<std::string *>(Into)->append(Bytes, Count);
  };
  Result.Counts = ReplayTranscript(reinterpret_cast<const char *>(Data), Size,
                                   ReplaySink{Append, &Result.Report});
  return Result;
}

void Fail(const char *What, const std::string &Report) {
  std::fprintf(stderr, "%s; the report:\n%s\n", What, Report.c_str());
  std::abort();
}

/* The run lines and the summary, counted against the counts. */
void CheckReport(const Replayed &Got) {
  const std::string &Report = Got.Report;
  if (!Report.empty() && Report.back() != '\n') {
    Fail("the report ends inside a line", Report);
  }
  std::size_t RunLines = 0;
  std::size_t SameLines = 0;
  std::string_view Last;
  for (std::size_t At = 0; At < Report.size();) {
    std::size_t End = Report.find('\n', At);
    std::string_view Line(Report.data() + At, End - At);
    if (Line.starts_with("run ") && Line.find(" at line ") != std::string_view::npos) {
      RunLines++;
      SameLines += Line.find(": same") != std::string_view::npos ? 1 : 0;
    }
    Last = Line;
    At = End + 1;
  }
  const ReplayCounts &Counts = Got.Counts;
  if (Counts.Same + Counts.Differ != Counts.Runs || RunLines < Counts.Runs ||
      SameLines < Counts.Same) {
    Fail("the counts do not add up", Report);
  }
  std::string Summary = std::to_string(Counts.Runs) + (Counts.Runs == 1 ? " run: " : " runs: ") +
                        std::to_string(Counts.Same) + " same, " + std::to_string(Counts.Differ) +
                        (Counts.Differ == 1 ? " differs" : " differ");
  if (Counts.Runs == 0 ? !Report.empty() : Last != Summary) {
    Fail("the summary does not match the counts", Report);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  Replayed First = ReplayOnce(Data, Size);
  CheckReport(First);
  Replayed Second = ReplayOnce(Data, Size);
  if (Second.Report != First.Report) {
    Fail("the same bytes gave another report", Second.Report);
  }
  return 0;
}
