#include "replay/run_input.h"

#include "console/cp437.h"

namespace {

/* What is pressed at a pause: any key does, and Enter is the one a user
** presses. */
constexpr unsigned char PauseKey = '\n';

} // namespace

void RunInput::BeginKey(unsigned char Key) {
  KeyByte = Key;
  Characters = std::string_view(reinterpret_cast<const char *>(&KeyByte), 1);
  LineEndDue = false;
}

/* The burst of the next line that records a read; false when none is left. */
bool RunInput::BeginNextBurst() {
  if (!StartupKeyGiven) {
    StartupKeyGiven = true;
    BeginKey(PauseKey);
    return true;
  }
  std::string_view Line;
  while (Lines.Next(Line)) {
    TranscriptLine Read = ClassifyLine(Line);
    switch (Read.Kind) {
    case LineKind::Selection:
      BeginKey(Read.Key);
      return true;
    case LineKind::Pause:
      BeginKey(PauseKey);
      return true;
    case LineKind::Prompt:
      Characters = Read.Answer;
      LineEndDue = true;
      return true;
    case LineKind::Outcome:
      break;
    }
  }
  return false;
}

bool RunInput::AtBurstEnd() const {
  return EncodedAt == EncodedLength && Characters.empty() && !LineEndDue;
}

int RunInput::NextByte() {
  while (AtBurstEnd()) {
    if (!BeginNextBurst()) {
      return -1;
    }
  }
  if (EncodedAt == EncodedLength && !Characters.empty()) {
    EncodedLength = Cp437ToUtf8(static_cast<unsigned char>(Characters[0]), Encoded);
    EncodedAt = 0;
    Characters.remove_prefix(1);
  }
  if (EncodedAt < EncodedLength) {
    return static_cast<unsigned char>(Encoded[EncodedAt++]);
  }
  LineEndDue = false;
  return '\n';
}
