#include "console/input.h"

#include <cstring>

#include "console/cp437.h"
#include "console/output.h"

namespace {

constexpr int Escape = 0x1B;

/* How long a terminal may take to send the rest of an escape sequence
** or of a UTF-8 character; a lone ESC is told by this wait running out. */
constexpr int SequenceWaitMillis = 50;

/* Bytes given back after a look-ahead: at most the three continuation
** bytes of a UTF-8 character cut short, or the one byte that ended an
** escape sequence.  What is given back was read just before, from here
** first, so the store never holds more than three. */
constexpr std::size_t LookAheadSize = 4;

/* The reading state of one session. */
struct InputStateType {
  ConsoleDevice *Device;
  bool Ended;
  bool Failed; /* the input ended with a failed read, which was told */
  /* Bytes taken from the device to look ahead and then given back; they
  ** are read again before the device, the last one here first. */
  unsigned char GivenBack[LookAheadSize];
  std::size_t GivenBackCount;
  /* The word reader's line: its words, each cut to NameWordMax
  ** characters and followed by one blank; NextWord is where the next one
  ** begins. */
  char Words[TypedAheadStoreSize];
  std::size_t WordsEnd;
  std::size_t NextWord;
};
using InputState = InputStateType;

InputState State;

/* ---- Bytes from the device, with look-ahead given back. */

int NextByte() {
  if (State.GivenBackCount > 0) {
    return State.GivenBack[--State.GivenBackCount];
  }
  return State.Device->ReadByte();
}

/* The next byte if it comes within the sequence wait (on a terminal). */
int NextByteSoon() {
  if (State.GivenBackCount > 0) {
    return NextByte();
  }
  return State.Device->ReadByteWithin(SequenceWaitMillis);
}

/* Bytes[0..Count) go back to be read again in that order. */
void GiveBack(const unsigned char *Bytes, std::size_t Count) {
  while (Count > 0 && State.GivenBackCount < LookAheadSize) {
    Count--;
    State.GivenBack[State.GivenBackCount++] = Bytes[Count];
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

/* ---- Escape sequences, for keys and for words alike. */

bool IsFinalByte(int Byte) { return Byte >= '@' && Byte <= '~'; }

/* What follows an ESC that has been read: ESC "[", any bytes from 32 to
** 63 and one final byte from "@" to "~"; or ESC "O" and one byte from "@"
** to "~" (any byte at all with AnyAfterO).  The sequence is taken whole;
** one cut short ends before the byte that cannot belong to it, which is
** read again.  False, with nothing taken, when no sequence follows: the
** ESC stands alone.  Next reads the bytes after the ESC. */
template <class ReadFunction> bool TakeEscapeSequence(ReadFunction Next, bool AnyAfterO) {
  int Byte = Next();
  if (Byte == '[') {
    for (Byte = Next(); Byte >= 0x20 && Byte <= 0x3F; Byte = Next()) {
    }
    if (Byte >= 0 && !IsFinalByte(Byte)) {
      GiveBack(Byte);
    }
    return true;
  }
  if (Byte == 'O') {
    Byte = Next();
    if (Byte >= 0 && !AnyAfterO && !IsFinalByte(Byte)) {
      GiveBack(Byte);
    }
    return true;
  }
  if (Byte >= 0) {
    GiveBack(Byte);
  }
  return false;
}

/* ---- Keys. */

Key CharKey(unsigned char Code) { return Key{KeyChar, Code}; }
Key NoCharKey() { return Key{KeyNoChar, 0}; }
Key EndKey() { return Key{KeyEnd, 0}; }

Key ParseKey() {
  int Byte = NextByte();
  if (Byte < 0) {
    return EndKey();
  }
  if (Byte == Escape) {
    /* On a terminal a lone ESC is told by the wait running out. */
    return TakeEscapeSequence(NextByteSoon, true) ? NoCharKey() : CharKey(Escape);
  }
  return CharKey(DecodeCharacter(Byte, NextByteSoon));
}

/* ---- Words. */

bool IsSeparator(unsigned char Code) { return Code <= ' ' || Code == 0x7F; }

/* The words of one line as they are taken in. */
struct LineWordsType {
  std::size_t WordStart = 0; /* where the word being read begins in the store */
  std::size_t Length = 0;    /* its characters kept so far */
  bool StoreFull = false;    /* a word did not fit: it and the rest are dropped */
};
using LineWords = LineWordsType;

void AddCharacter(LineWords &Line, unsigned char Code) {
  if (Line.StoreFull || Line.Length == NameWordMax) {
    return;
  }
  /* The word must fit with the blank that ends it. */
  if (State.WordsEnd + 2 > TypedAheadStoreSize) {
    State.WordsEnd = Line.WordStart;
    Line.Length = 0;
    Line.StoreFull = true;
    return;
  }
  State.Words[State.WordsEnd++] = static_cast<char>(Code);
  Line.Length++;
}

void EndWord(LineWords &Line) {
  if (Line.Length > 0) {
    State.Words[State.WordsEnd++] = ' ';
    Line.Length = 0;
  }
  Line.WordStart = State.WordsEnd;
}

/* Take in the next line, up to and including its line feed or up to the
** end of input, keeping its words; false when the input ended before any
** byte of it.  The line is read to its end whatever the store can keep. */
bool TakeInLine() {
  State.WordsEnd = 0;
  State.NextWord = 0;
  LineWords Line;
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
    /* A cursor or function key typed into an answer separates words,
    ** and none of its bytes is part of one. */
    if (Byte == Escape) {
      TakeEscapeSequence(NextByte, false);
      EndWord(Line);
      continue;
    }
    unsigned char Code = DecodeCharacter(Byte, NextByte);
    if (IsSeparator(Code)) {
      EndWord(Line);
    } else {
      AddCharacter(Line, Code);
    }
  }
  EndWord(Line);
  return TookAny;
}

bool HasWordLeft() { return State.NextWord < State.WordsEnd; }

/* The session's input is over for good.  A failed read is told once: it
** ends the session as the end of input does, but it is no normal end. */
void EndInput() {
  if (State.Ended) {
    return;
  }
  State.Ended = true;
  int Error = State.Device->InputError();
  if (Error != 0) {
    State.Failed = true;
    Con_TellFailure("read", "standard input", Error);
  }
}

} // namespace

void Con_AttachInput(ConsoleDevice *Device) {
  State.Device = Device;
  State.Ended = false;
  State.Failed = false;
  State.GivenBackCount = 0;
  State.WordsEnd = 0;
  State.NextWord = 0;
}

void Con_DetachInput() {
  if (State.Device != nullptr) {
    State.Device->EndKeyRead();
    State.Device = nullptr;
  }
}

Key Con_ReadKey() {
  if (Con_AtEnd()) {
    return EndKey();
  }
  Con_Flush();
  State.Device->BeginKeyRead();
  Key Read = ParseKey();
  State.Device->EndKeyRead();
  /* A signal during the read ends the session, whatever the read got. */
  if (Read.Kind == KeyEnd || State.Device->Interrupted()) {
    EndInput();
    return EndKey();
  }
  return Read;
}

bool Con_ReadWord(char *Buffer, std::size_t Size) {
  if (Size > 0) {
    Buffer[0] = '\0';
  }
  if (Con_AtEnd()) {
    return false;
  }
  Con_Flush();
  while (!HasWordLeft()) {
    if (!TakeInLine() || State.Device->Interrupted()) {
      EndInput();
      return false;
    }
  }
  const char *Word = State.Words + State.NextWord;
  const auto *End =
      static_cast<const char *>(std::memchr(Word, ' ', State.WordsEnd - State.NextWord));
  auto Length = static_cast<std::size_t>(End - Word);
  if (Size > 0) {
    std::size_t Kept = Length < Size - 1 ? Length : Size - 1;
    std::memcpy(Buffer, Word, Kept);
    Buffer[Kept] = '\0';
    /* After its prompt, as the typed line would have stood there. */
    if (State.Device->EchoesWords()) {
      Con_Printf("%s\n", Buffer);
    }
  }
  State.NextWord += Length + 1;
  return true;
}

bool Con_AtEnd() {
  if (State.Device == nullptr) {
    return true;
  }
  /* A signal that has arrived ends the session for good. */
  if (State.Device->Interrupted()) {
    EndInput();
  }
  return State.Ended;
}

bool Con_InputFailed() { return State.Failed; }
