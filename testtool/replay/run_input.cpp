#include "replay/run_input.h"

#include <algorithm>
#include <string_view>

#include "console/cp437.h"

namespace {

/* What is pressed at a pause: any key does, and Enter is the one a user
** presses. */
constexpr unsigned char PauseKey = '\n';

} // namespace

void RunInput::BeginKey(unsigned char Key) {
  EncodedLength = Cp437ToUtf8(Key, Encoded);
  EncodedAt = 0;
}

/* The answer's next characters, and its line end once they are all
** given, as the bytes to give. */
void RunInput::EncodeMore() {
  auto Count =
      static_cast<std::size_t>(std::min<std::uint64_t>(AnswerTo - AnswerFrom, EncodedAtOnce));
  EncodedLength = Cp437RunToUtf8(Window.At(AnswerFrom), Count, Encoded);
  AnswerFrom += Count;
  if (AnswerFrom == AnswerTo && LineEndDue) {
    Encoded[EncodedLength++] = '\n';
    LineEndDue = false;
  }
  EncodedAt = 0;
}

/* The burst of the next line that records a read; false when none is left. */
bool RunInput::BeginNextBurst() {
  if (!StartupKeyGiven) {
    StartupKeyGiven = true;
    BeginKey(PauseKey);
    return true;
  }
  LineSpan Span;
  while (Lines.NextWhere(Span, MayRecordReadFirst)) {
    std::string_view Line(Window.At(Span.Start), Span.Length);
    TranscriptLine Read = ClassifyLine(Line);
    switch (Read.Kind) {
    case LineKind::Selection:
      BeginKey(Read.Key);
      return true;
    case LineKind::Pause:
      BeginKey(PauseKey);
      return true;
    case LineKind::Prompt:
      AnswerFrom = Span.Start + (Span.Length - Read.Answer.size());
      AnswerTo = Span.Start + Span.Length;
      LineEndDue = true;
      EncodeMore();
      return true;
    case LineKind::Outcome:
      break;
    }
  }
  return false;
}

/* NextByte once the bytes encoded are all given. */
int RunInput::EncodeOnAndTake() {
  if (Stopped) {
    return -1;
  }
  if (AnswerFrom < AnswerTo || LineEndDue) {
    EncodeMore();
  } else if (!BeginNextBurst()) {
    NoMore = true;
    return -1;
  }
  return TakeEncoded();
}
