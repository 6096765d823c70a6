#include "ratio_table.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <utility>

namespace {

/* "12.3 us": three significant digits in a unit that keeps it above 1. */
std::string FormatTime(double Nanoseconds) {
  const char *Unit = "ns";
  double Value = Nanoseconds;
  if (Value >= 1e6) {
    Value /= 1e6;
    Unit = "ms";
  } else if (Value >= 1e3) {
    Value /= 1e3;
    Unit = "us";
  }
  char Text[32];
  std::snprintf(Text, sizeof Text,
                Value >= 100  ? "%.0f %s"
                : Value >= 10 ? "%.1f %s"
                              : "%.2f %s",
                Value, Unit);
  return Text;
}

std::string FormatRatio(std::optional<double> Ratio) {
  if (!Ratio) {
    return "-";
  }
  char Text[32];
  std::snprintf(Text, sizeof Text, "%.2f", *Ratio);
  return Text;
}

std::string FormatTarget(double Target, std::optional<double> Ratio) {
  if (Target <= 0 || !Ratio) {
    return "-";
  }
  char Text[32];
  std::snprintf(Text, sizeof Text, "<= %.2f %s", Target, *Ratio <= Target ? "met" : "MISSED");
  return Text;
}

/* One row of the table, columns padded to line up. */
std::string Line(const std::string &Label, const std::string &Library, const std::string &ToStd,
                 const std::string &ToTailq, const std::string &Target) {
  char Text[160];
  std::snprintf(Text, sizeof Text, "%-52s %10s %8s %9s  %s\n", Label.c_str(), Library.c_str(),
                ToStd.c_str(), ToTailq.c_str(), Target.c_str());
  return Text;
}

} // namespace

/* Colours only on a terminal, so that a log or a pipe gets plain text. */
RatioTableReporter::RatioTableReporter(std::vector<Case> Cases)
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular),
      Cases(std::move(Cases)) {}

void RatioTableReporter::ReportRuns(const std::vector<Run> &Runs) {
  ConsoleReporter::ReportRuns(Runs);
  for (const Run &Result : Runs) {
    if (Result.error_occurred || Result.run_type != Run::RT_Aggregate ||
        Result.aggregate_name != "median") {
      continue;
    }
    Median &Row = Medians[Result.run_name.function_name];
    Row.LibraryNanoseconds =
        Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit) * 1e9;
    for (auto [Name, Ratio] :
         {std::pair{"lib/std", &Row.ToStd}, std::pair{"lib/tailq", &Row.ToTailq}}) {
      auto Found = Result.counters.find(Name);
      if (Found != Result.counters.end()) {
        *Ratio = Found->second.value;
      }
    }
    Repetitions = Result.repetitions;
  }
}

void RatioTableReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream &Out = GetOutputStream();
  Out << "\nThe library against std::list and TAILQ, timed side by side: medians of " << Repetitions
      << " repetitions;\nthe library's time is per call where a case works on "
      << "single nodes, else per pass\n";
  Out << Line("case", "library", "lib/std", "lib/TAILQ", "target lib/std");
  for (const Case &Row : Cases) {
    auto Found = Medians.find(Row.Id);
    if (Found == Medians.end()) {
      continue;
    }
    const Median &Times = Found->second;
    Out << Line(Row.Label, FormatTime(Times.LibraryNanoseconds / Row.BatchLength),
                FormatRatio(Times.ToStd), FormatRatio(Times.ToTailq),
                FormatTarget(Row.Target, Times.ToStd));
  }
  Out.flush();
}
