#include "replay/run_input.h"

#include <string_view>

#include "console/cp437.h"

namespace {

/* What is pressed at a pause: any key does, and Enter is the one a user
** presses. */
constexpr unsigned char PauseKey = '\n';

} // namespace

void RunInput::BeginKey(unsigned char Key) {
  KeyByte = Key;
  KeyDue = true;
}

/* The burst of the next line that records a read; false when none is left. */
bool RunInput::BeginNextBurst() {
  if (!StartupKeyGiven) {
    StartupKeyGiven = true;
    BeginKey(PauseKey);
    return true;
  }
  LineSpan Span;
  while (Lines.Next(Span)) {
    std::string_view Line(Window.At(Span.Start), Span.Length);
    if (!MayRecordRead(Line)) {
      continue;
    }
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
      return true;
    case LineKind::Outcome:
      break;
    }
  }
  return false;
}

bool RunInput::AtBurstEnd() const {
  return EncodedAt == EncodedLength && !KeyDue && AnswerFrom == AnswerTo && !LineEndDue;
}

int RunInput::NextByte() {
  if (Stopped) {
    return -1;
  }
  while (AtBurstEnd()) {
    if (!BeginNextBurst()) {
      NoMore = true;
      return -1;
    }
  }
  if (EncodedAt == EncodedLength && (KeyDue || AnswerFrom < AnswerTo)) {
    unsigned char Character = KeyByte;
    if (KeyDue) {
      KeyDue = false;
    } else {
      Character = static_cast<unsigned char>(*Window.At(AnswerFrom++));
    }
    EncodedLength = Cp437ToUtf8(Character, Encoded);
    EncodedAt = 0;
  }
  if (EncodedAt < EncodedLength) {
    return static_cast<unsigned char>(Encoded[EncodedAt++]);
  }
  LineEndDue = false;
  return '\n';
}
