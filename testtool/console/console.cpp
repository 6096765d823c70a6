#include "console/console.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace {

constexpr int Escape = 0x1B;

/* How long a terminal may take to send the rest of an escape sequence
** or of a UTF-8 character; a lone ESC is told by this wait running out. */
constexpr int SequenceWaitMillis = 50;

/* The reading state of one session. */
struct ConsoleState {
  ConsoleDevice *Device = nullptr;
  bool Ended = false;
  bool TranscriptOpen = false;
  /* Bytes taken from the device to look ahead and then given back; they
  ** are read again before the device, the last one here first. */
  std::vector<unsigned char> GivenBack;
  /* The word reader's line: its words, each cut to NameWordMax
  ** characters and followed by one blank; NextWord is where the next one
  ** begins. */
  std::string LineWords;
  std::size_t NextWord = 0;
};

ConsoleState State;

/* ---- Bytes from the device, with look-ahead given back. */

int NextByte() {
  if (!State.GivenBack.empty()) {
    int Byte = State.GivenBack.back();
    State.GivenBack.pop_back();
    return Byte;
  }
  return State.Device->ReadByte();
}

/* The next byte if it comes within the sequence wait (on a terminal). */
int NextByteSoon() {
  if (!State.GivenBack.empty()) {
    return NextByte();
  }
  return State.Device->ReadByteWithin(SequenceWaitMillis);
}

/* Bytes[0..Count) go back to be read again in that order. */
void GiveBack(const unsigned char *Bytes, std::size_t Count) {
  while (Count > 0) {
    Count--;
    State.GivenBack.push_back(Bytes[Count]);
  }
}

void GiveBack(int Byte) {
  unsigned char Only = static_cast<unsigned char>(Byte);
  GiveBack(&Only, 1);
}

/* One character as CP437, led by the byte Lead already read: a valid
** UTF-8 sequence becomes its CP437 byte (or '?'); otherwise Lead is taken
** as the CP437 byte itself and the bytes after it are read again.  Next
** reads the continuation bytes. */
template <class ReadFunction> unsigned char DecodeCharacter(int Lead, ReadFunction Next) {
  unsigned char Bytes[4] = {static_cast<unsigned char>(Lead)};
  std::size_t Length = Utf8SequenceLength(Bytes[0]);
  std::size_t Have = 1;
  bool Valid = Length > 0;
  while (Valid && Have < Length) {
    int Byte = Next();
    if (Byte < 0) {
      Valid = false;
    } else {
      Bytes[Have] = static_cast<unsigned char>(Byte);
      Valid = Utf8ContinuationFits(Bytes[0], Have, Bytes[Have]);
      Have++;
    }
  }
  if (Valid) {
    return Cp437FromUtf8(Bytes, Length);
  }
  GiveBack(Bytes + 1, Have - 1);
  return Bytes[0];
}

/* ---- Keys. */

Key CharKey(unsigned char Code) { return Key{KeyChar, Code}; }
Key NoCharKey() { return Key{KeyNoChar, 0}; }
Key EndKey() { return Key{KeyEnd, 0}; }

/* The rest of a sequence begun with ESC "[": parameter and intermediate
** bytes, then the final byte.  A sequence cut short by some other byte
** ends there; that byte is the next key. */
Key RestOfControlSequence() {
  for (;;) {
    int Byte = NextByteSoon();
    if (Byte < 0) {
      return NoCharKey();
    }
    if (Byte >= 0x40 && Byte <= 0x7E) {
      return NoCharKey();
    }
    if (Byte < 0x20 || Byte > 0x3F) {
      GiveBack(Byte);
      return NoCharKey();
    }
  }
}

/* A key begun with ESC: an escape sequence, or ESC itself when no
** sequence follows in time. */
Key KeyAfterEscape() {
  int Byte = NextByteSoon();
  if (Byte < 0) {
    return CharKey(Escape);
  }
  if (Byte == '[') {
    return RestOfControlSequence();
  }
  if (Byte == 'O') {
    NextByteSoon();
    return NoCharKey();
  }
  GiveBack(Byte);
  return CharKey(Escape);
}

Key ParseKey() {
  int Byte = NextByte();
  if (Byte < 0) {
    return EndKey();
  }
  if (Byte == Escape) {
    return KeyAfterEscape();
  }
  return CharKey(DecodeCharacter(Byte, NextByteSoon));
}

/* ---- Words. */

bool IsSeparator(unsigned char Code) { return Code <= ' ' || Code == 0x7F; }

/* Take in the next line, up to and including its line feed or up to the
** end of input, keeping its words; false when the input ended before any
** byte of it. */
bool TakeInLine() {
  State.LineWords.clear();
  State.NextWord = 0;
  std::size_t WordLength = 0;
  bool TookAny = false;
  for (;;) {
    int Byte = NextByte();
    if (Byte < 0) {
      break;
    }
    TookAny = true;
    if (Byte == '\n') {
      break;
    }
    unsigned char Code = DecodeCharacter(Byte, NextByte);
    if (IsSeparator(Code)) {
      if (WordLength > 0) {
        State.LineWords.push_back(' ');
        WordLength = 0;
      }
    } else if (WordLength < NameWordMax) {
      State.LineWords.push_back(static_cast<char>(Code));
      WordLength++;
    }
  }
  if (WordLength > 0) {
    State.LineWords.push_back(' ');
  }
  return TookAny;
}

bool HasWordLeft() { return State.NextWord < State.LineWords.size(); }

/* ---- Output. */

void WriteCp437(const char *Text, std::size_t Count) {
  std::string Encoded;
  AppendCp437AsUtf8(Encoded, Text, Count);
  State.Device->WriteConsole(Encoded.data(), Encoded.size());
}

/* Format into a string; the output of one call. */
std::string Format(const char *Format, va_list Args) {
  char Short[512];
  va_list Again;
  va_copy(Again, Args);
  int Length = std::vsnprintf(Short, sizeof Short, Format, Args);
  if (Length < 0) {
    va_end(Again);
    return std::string();
  }
  if (static_cast<std::size_t>(Length) < sizeof Short) {
    va_end(Again);
    return std::string(Short, static_cast<std::size_t>(Length));
  }
  std::string Long(static_cast<std::size_t>(Length) + 1, '\0');
  std::vsnprintf(Long.data(), Long.size(), Format, Again);
  va_end(Again);
  Long.resize(static_cast<std::size_t>(Length));
  return Long;
}

void FlushBeforeRead() { State.Device->FlushConsole(); }

} // namespace

void Con_Begin(ConsoleDevice *Device) {
  State = ConsoleState{};
  State.Device = Device;
}

void Con_Finish() {
  if (State.Device == nullptr) {
    return;
  }
  State.Device->FlushConsole();
  if (State.TranscriptOpen) {
    State.Device->FlushTranscript();
  }
  State.Device->EndKeyRead();
  State.Device = nullptr;
}

void Con_VPrintf(const char *FormatText, va_list Args) {
  if (State.Device == nullptr) {
    return;
  }
  std::string Text = Format(FormatText, Args);
  WriteCp437(Text.data(), Text.size());
}

void Log_VPrintf(const char *FormatText, va_list Args) {
  if (State.Device == nullptr || !State.TranscriptOpen) {
    return;
  }
  std::string Text = Format(FormatText, Args);
  State.Device->WriteTranscript(Text.data(), Text.size());
}

void Con_Printf(const char *FormatText, ...) {
  va_list Args;
  va_start(Args, FormatText);
  Con_VPrintf(FormatText, Args);
  va_end(Args);
}

void Log_Printf(const char *FormatText, ...) {
  va_list Args;
  va_start(Args, FormatText);
  Log_VPrintf(FormatText, Args);
  va_end(Args);
}

bool Con_OpenTranscript() {
  if (State.Device == nullptr) {
    return false;
  }
  if (!State.TranscriptOpen) {
    State.TranscriptOpen = State.Device->OpenTranscript("TOLMARK");
  }
  return State.TranscriptOpen;
}

void Con_FlushTranscript() {
  if (State.Device != nullptr && State.TranscriptOpen) {
    State.Device->FlushTranscript();
  }
}

void Con_CloseTranscript() {
  if (State.Device != nullptr && State.TranscriptOpen) {
    State.Device->CloseTranscript();
    State.TranscriptOpen = false;
  }
}

void Con_ClearScreen() {
  if (State.Device != nullptr && State.Device->ConsoleIsTerminal()) {
    static const char Clear[] = "\x1b[H\x1b[2J";
    State.Device->WriteConsole(Clear, sizeof Clear - 1);
  }
}

Key Con_ReadKey() {
  if (Con_AtEnd()) {
    return EndKey();
  }
  FlushBeforeRead();
  State.Device->BeginKeyRead();
  Key Read = ParseKey();
  State.Device->EndKeyRead();
  /* A signal during the read ends the session, whatever the read got. */
  if (Read.Kind == KeyEnd || State.Device->Interrupted()) {
    State.Ended = true;
    return EndKey();
  }
  return Read;
}

void Con_KeyText(unsigned char Code, char Text[3]) {
  if (Code < 0x20 || Code == 0x7F) {
    Text[0] = '^';
    Text[1] = static_cast<char>(Code ^ 0x40);
    Text[2] = '\0';
  } else {
    Text[0] = static_cast<char>(Code);
    Text[1] = '\0';
  }
}

bool Con_ReadWord(char *Buffer, std::size_t Size) {
  if (Size > 0) {
    Buffer[0] = '\0';
  }
  if (Con_AtEnd()) {
    return false;
  }
  FlushBeforeRead();
  while (!HasWordLeft()) {
    if (!TakeInLine() || State.Device->Interrupted()) {
      State.Ended = true;
      return false;
    }
  }
  std::size_t End = State.LineWords.find(' ', State.NextWord);
  std::size_t Length = End - State.NextWord;
  if (Size > 0) {
    std::size_t Kept = Length < Size - 1 ? Length : Size - 1;
    State.LineWords.copy(Buffer, Kept, State.NextWord);
    Buffer[Kept] = '\0';
  }
  State.NextWord = End + 1;
  return true;
}

bool Con_AtEnd() {
  if (State.Device == nullptr) {
    return true;
  }
  /* A signal that has arrived ends the session for good. */
  if (State.Device->Interrupted()) {
    State.Ended = true;
  }
  return State.Ended;
}
