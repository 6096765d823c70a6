/*
 * Checks the text a session leaves behind in three independent ways: by replaying the transcript,
 * by finding its outcome lines on the console, and by rebuilding from the typed answers the record
 * lines that may appear. The transcript is taken as code page 437 and the console as UTF-8, so a
 * line is converted before it is searched for. The two line checks stop at the first line that
 * fails.
 */
#include "session_checks.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "mirror.h"
#include "records.h"
#include "replay/replay.h"
#include "replay/transcript_lines.h"

namespace {

constexpr std::string_view NameAnswer = "Enter name to insert  ───> "_cp437;
constexpr std::string_view NumberAnswer = "Enter number to insert ───> "_cp437;
constexpr std::string_view RecordStart = "│  Number:"_cp437;

/* The lines of an entry that a refused answer leaves within its dialogue. */
bool IsRefusal(std::string_view Line) {
  return Line == "Name already in list; enter a unique name" || Line == "Number MUST be > 0" ||
         Line == "Number already in list; enter a unique number";
}

bool IsSortConfirmation(std::string_view Line) {
  return Line == "List sorted by name" || Line == "List sorted by number";
}

// Text owns no bytes, so the transcript given to LinesOf must outlive the result.
struct ReadLineType {
  std::string_view Text;
  LineKind Kind;
};
using ReadLine = ReadLineType;

std::vector<ReadLine> LinesOf(const std::string &Transcript) {
  std::vector<ReadLine> Lines;
  LineReader Reader(Transcript);
  for (std::string_view Text; Reader.Next(Text);) {
    Lines.push_back({Text, ClassifyLine(Text).Kind});
  }
  return Lines;
}

/* Whether line I is one of the transcript's own empty lines: the three
** that open the run, or the two before a selection record. */
bool IsOwnEmptyLine(const std::vector<ReadLine> &Lines, std::size_t I) {
  if (!Lines[I].Text.empty()) {
    return false;
  }
  if (I < 3) {
    return true;
  }
  // Looks at most two lines ahead, past empty lines only. With two empty lines before a selection,
  // the first finds it at I + 2 and the second at I + 1; any other text in between makes the line
  // an outcome.
  for (std::size_t Ahead = I + 1; Ahead < Lines.size() && Ahead <= I + 2; Ahead++) {
    if (Lines[Ahead].Kind == LineKind::Selection) {
      return true;
    }
    if (!Lines[Ahead].Text.empty()) {
      return false;
    }
  }
  return false;
}

bool IsOutcome(const std::vector<ReadLine> &Lines, std::size_t I) {
  return Lines[I].Kind == LineKind::Outcome && !IsSortConfirmation(Lines[I].Text) &&
         !IsOwnEmptyLine(Lines, I);
}

/* The console copy of a transcript line, with its line end. */
std::string ConsoleCopy(std::string_view Line) {
  std::string Copy = Line.starts_with("ERROR in ") ? ErrorBells : "";
  for (char Byte : Line) {
    // A code page 437 character takes at most three bytes in UTF-8. The cast keeps bytes above 127
    // from turning negative where char is signed.
    char Encoded[3];
    Copy.append(Encoded, Cp437ToUtf8(static_cast<unsigned char>(Byte), Encoded));
  }
  return Copy + "\n";
}

void Tell(const char *What, std::string_view Line) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", What, static_cast<int>(Line.size()), Line.data());
}

/* The record line that a record of Name and Number is shown as. */
std::string RecordLine(std::string_view Name, int Number) {
  char Line[128];
  // The precision 0 shows the number 0 as four blanks, while 7 gives three blanks and the digit.
  // Names are padded or cut to 20 characters.
  std::snprintf(Line, sizeof Line, "%s  Number:  %4.0d  Name:  %-20.20s  %s", "│"_cp437, Number,
                std::string(Name).c_str(), "│"_cp437);
  return Line;
}

/* One entry's answers so far. */
struct EntryType {
  std::string_view Name;
  bool HasName = false;
  int Number = 0;
  bool HasNumber = false;
};
using Entry = EntryType;

} // namespace

bool ReplaysTheSame(const std::string &Transcript) {
  std::string Report;
  auto Append = [](void *Into, const char *Bytes, std::size_t Count) {
    static_cast<std::string *>(Into)->append(Bytes, Count);
  };
  ReplayCounts Counts =
      ReplayTranscript(Transcript.data(), Transcript.size(), ReplaySink{Append, &Report});
  bool Holds = Transcript.empty() ? Counts.Runs == 0 : Counts.Runs == 1 && Counts.Same == 1;
  if (!Holds) {
    std::fprintf(stderr, "the replay differs:\n%s", Report.c_str());
  }
  return Holds;
}

bool OutcomesStandOnTheConsole(const std::string &Transcript, const std::string &Console) {
  std::vector<ReadLine> Lines = LinesOf(Transcript);
  std::size_t From = 0;
  for (std::size_t I = 0; I < Lines.size(); I++) {
    if (!IsOutcome(Lines, I)) {
      continue;
    }
    const std::string Copy = ConsoleCopy(Lines[I].Text);
    std::size_t At = Console.find(Copy, From);
    if (At == std::string::npos) {
      Tell("an outcome line of the transcript is not on the console", Lines[I].Text);
      return false;
    }
    // The next search starts behind this match, which enforces the order and makes two equal
    // outcome lines need two copies on the console.
    From = At + Copy.size();
  }
  return true;
}

bool RecordsShowEnteredPairs(const std::string &Transcript) {
  std::set<std::string> Entered;
  Entry Current;
  // Keeps the finished pair as the exact line it would be shown as, then starts afresh. An entry
  // without a number is dropped. Pairs stay in Entered to the end, so a record may be shown any
  // number of times.
  auto EndEntry = [&Entered, &Current] {
    if (Current.HasName && Current.HasNumber) {
      Entered.insert(RecordLine(Current.Name.substr(0, NameFieldSize), Current.Number));
    }
    Current = Entry{};
  };
  LineReader Reader(Transcript);
  for (std::string_view Line; Reader.Next(Line);) {
    if (Line.starts_with(NameAnswer)) {
      EndEntry();
      Current.Name = Line.substr(NameAnswer.size());
      Current.HasName = true;
    } else if (Line.starts_with(NumberAnswer) && Current.HasName) {
      // A later number answer in the same dialogue overwrites a refused one, so the last one
      // counts.
      Current.Number = std::atoi(std::string(Line.substr(NumberAnswer.size())).c_str());
      Current.HasNumber = true;
    } else if (!IsRefusal(Line)) {
      // Any other line closes the entry, and does so before the lookup, so that a record line
      // directly after the number answer already finds its pair.
      EndEntry();
      if (Line.starts_with(RecordStart) && Entered.count(std::string(Line)) == 0) {
        Tell("a record line shows a pair that no entry took", Line);
        return false;
      }
    }
  }
  return true;
}
