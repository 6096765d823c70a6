/*
 * Keeps the medians that the benchmark framework reports and prints them as a table after the
 * usual console output. ReportRuns stores figures by case as results arrive; Finalize walks the
 * cases in their given order and reduces each group with a common label to one figure per column.
 * A missing figure stays an empty optional throughout and ends as a dash, not as zero. Groups are
 * formed from neighbours, so cases that share a label must stand next to each other.
 */
#include "ratio_table.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <utility>

namespace {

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

/* One line of the table, columns padded to line up. */
std::string Line(const std::string &Label, const std::string &Against, const std::string &Figure,
                 const std::string &Target) {
  char Text[200];
  std::snprintf(Text, sizeof Text, "%-56s %-32s %6s  %s\n", Label.c_str(), Against.c_str(),
                Figure.c_str(), Target.c_str());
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
  // An even count takes the mean of the middle two: 0.8, 0.9, 1.1 and 1.4 give 1.0.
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
    // Single repetitions and the other aggregates, such as the mean, are passed over.
    if (Result.error_occurred || Result.run_type != Run::RT_Aggregate ||
        Result.aggregate_name != "median") {
      continue;
    }
    // The key is the name the benchmark was registered under, which is the case's Id; LabelRuns
    // looks it up by that Id.
    Median &Row = Medians[Result.run_name.function_name];
    // Each counter name is paired with the field it fills. A counter the case did not report
    // leaves its field empty.
    for (auto [Name, Value] :
         {std::pair{"lib/std", &Row.ToStd}, std::pair{"lib/tree", &Row.ToTree},
          std::pair{"so/lib", &Row.SharedToArchive}, std::pair{"lib calls", &Row.LibraryCalls},
          std::pair{"std calls", &Row.StdCalls}}) {
      auto Found = Result.counters.find(Name);
      if (Found != Result.counters.end()) {
        *Value = Found->second.value;
      }
    }
    Repetitions = Result.repetitions;
  }
}

// Next moves past cases without a result too, such as those filtered out on the command line. The
// case at First matches its own label, so Next ends at least one further on and the loop in
// Finalize advances.
std::vector<RatioTableReporter::Median> RatioTableReporter::LabelRuns(size_t First,
                                                                      size_t &Next) const {
  std::vector<Median> Runs;
  for (Next = First; Next < Cases.size() && std::string(Cases[Next].Label) == Cases[First].Label;
       Next++) {
    auto Found = Medians.find(Cases[Next].Id);
    if (Found != Medians.end()) {
      Runs.push_back(Found->second);
    }
  }
  return Runs;
}

void RatioTableReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream &Out = GetOutputStream();
  Out << "\nThe library built by " << LL_BENCH_BUILD << ",\ntimed side by side: medians of "
      << Repetitions << " repetitions; a case run on several seeds shows the median over them\n";
  Out << Line("case", "measured against", "figure", "target");
  /* The ordering's calls over std::list::sort's, one ratio per sort. */
  std::vector<std::optional<double>> CallRatios;
  for (size_t First = 0, Next = 0; First < Cases.size(); First = Next) {
    const Case &Row = Cases[First];
    const std::vector<Median> Runs = LabelRuns(First, Next);
    if (Runs.empty()) {
      continue;
    }
    // Runs that lack the member go in as empty values, and MedianOfSome leaves them out.
    auto Field = [&Runs](std::optional<double> Median::*Member) {
      std::vector<std::optional<double>> Values;
      Values.reserve(Runs.size());
      for (const Median &Run : Runs) {
        Values.push_back(Run.*Member);
      }
      return MedianOfSome(Values);
    };
    std::string Label = Row.Label;
    // Counts the runs that have results, not the cases that share the label.
    if (Runs.size() > 1) {
      Label += " (" + std::to_string(Runs.size()) + " seeds)";
    }
    const bool ByTree = Row.PlainTree != nullptr;
    const std::optional<double> Figure = Field(ByTree ? &Median::ToTree : &Median::ToStd);
    // A case's own Against text changes only the wording; the figure still comes from the tree or
    // std::list ratio chosen above.
    const char *Against = Row.Against != nullptr ? Row.Against
                          : ByTree               ? "a plain build of the same tree"
                                                 : "std::list";
    Out << Line(Label, Against, FormatRatio(Figure), FormatTarget(Row.Target, Figure));
    if (Row.Shared != nullptr) {
      const std::optional<double> Shared = Field(&Median::SharedToArchive);
      Out << Line("  the same through the shared library", "the static archive",
                  FormatRatio(Shared), FormatTarget(SharedTarget, Shared));
    }
    // Each run adds its own ratio, pooled over all labels: 450000 calls against 500000 add 0.90.
    // Runs without both counts add nothing, and a zero count never becomes a divisor.
    for (const Median &Run : Runs) {
      if (Run.LibraryCalls && Run.StdCalls && *Run.StdCalls > 0) {
        CallRatios.emplace_back(*Run.LibraryCalls / *Run.StdCalls);
      }
    }
  }
  if (!CallRatios.empty()) {
    Out << Line("LList_Sort 32767 random: the ordering's calls (" +
                    std::to_string(CallRatios.size()) + " sorts)",
                "std::list::sort's calls", FormatRatio(MedianOfSome(CallRatios)), "-");
  }
  Out.flush();
}
