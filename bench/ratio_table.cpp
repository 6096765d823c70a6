#include "ratio_table.h"

#include <unistd.h>

#include <algorithm>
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

/* "512k / 473k": both sides' callback calls, where they are counted. */
std::string FormatCalls(std::optional<double> Library, std::optional<double> Std) {
  if (!Library || !Std) {
    return "";
  }
  char Text[48];
  std::snprintf(Text, sizeof Text, "%.0fk / %.0fk", *Library / 1e3, *Std / 1e3);
  return Text;
}

/* One row of the table, columns padded to line up. */
std::string Line(const std::string &Label, const std::string &Library, const std::string &ToStd,
                 const std::string &ToTailq, const std::string &Target, const std::string &Calls) {
  char Text[200];
  std::snprintf(Text, sizeof Text, "%-52s %10s %8s %9s  %-15s %s\n", Label.c_str(), Library.c_str(),
                ToStd.c_str(), ToTailq.c_str(), Target.c_str(), Calls.c_str());
  return Text;
}

/* The median of the values present; none when none is. */
std::optional<double> MedianOfSome(const std::vector<std::optional<double>> &Values) {
  std::vector<double> Present;
  for (const auto &Value : Values) {
    if (Value) {
      Present.push_back(*Value);
    }
  }
  if (Present.empty()) {
    return std::nullopt;
  }
  std::sort(Present.begin(), Present.end());
  const size_t Middle = Present.size() / 2;
  return Present.size() % 2 == 1 ? Present[Middle] : (Present[Middle - 1] + Present[Middle]) / 2;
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
    for (auto [Name, Value] :
         {std::pair{"lib/std", &Row.ToStd}, std::pair{"lib/tailq", &Row.ToTailq},
          std::pair{"lib calls", &Row.LibraryCalls}, std::pair{"std calls", &Row.StdCalls}}) {
      auto Found = Result.counters.find(Name);
      if (Found != Result.counters.end()) {
        *Value = Found->second.value;
      }
    }
    Repetitions = Result.repetitions;
  }
}

RatioTableReporter::Median RatioTableReporter::MedianOf(const std::vector<Median> &Rows) {
  auto Field = [&Rows](auto Member) {
    std::vector<std::optional<double>> Values(Rows.size());
    for (size_t Index = 0; Index < Rows.size(); Index++) {
      Values[Index] = Rows[Index].*Member;
    }
    return MedianOfSome(Values);
  };
  std::vector<std::optional<double>> Times(Rows.size());
  for (size_t Index = 0; Index < Rows.size(); Index++) {
    Times[Index] = Rows[Index].LibraryNanoseconds;
  }
  return {MedianOfSome(Times).value_or(0), Field(&Median::ToStd), Field(&Median::ToTailq),
          Field(&Median::LibraryCalls), Field(&Median::StdCalls)};
}

void RatioTableReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream &Out = GetOutputStream();
  Out << "\nThe library against std::list and TAILQ, built by " << LL_BENCH_BUILD
      << ",\ntimed side by side: medians of " << Repetitions
      << " repetitions;\nthe library's time is per call where a case works on "
      << "single nodes, else per pass;\na case run on several seeds shows the median over them; "
      << "calls: the callback's calls in one pass\n";
  Out << Line("case", "library", "lib/std", "lib/TAILQ", "target lib/std", "calls lib / std");
  for (size_t First = 0; First < Cases.size();) {
    const Case &Row = Cases[First];
    std::vector<Median> Runs;
    size_t Next = First;
    for (; Next < Cases.size() && std::string(Cases[Next].Label) == Row.Label; Next++) {
      auto Found = Medians.find(Cases[Next].Id);
      if (Found != Medians.end()) {
        Runs.push_back(Found->second);
      }
    }
    First = Next;
    if (Runs.empty()) {
      continue;
    }
    std::string Label = Row.Label;
    if (Runs.size() > 1) {
      Label += " (" + std::to_string(Runs.size()) + " seeds)";
    }
    const Median Times = MedianOf(Runs);
    Out << Line(Label, FormatTime(Times.LibraryNanoseconds / Row.BatchLength),
                FormatRatio(Times.ToStd), FormatRatio(Times.ToTailq),
                FormatTarget(Row.Target, Times.ToStd),
                FormatCalls(Times.LibraryCalls, Times.StdCalls));
  }
  Out.flush();
}
