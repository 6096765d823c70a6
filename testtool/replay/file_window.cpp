#include "replay/file_window.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/cp437.h"
#include "console/transcript_format.h"

namespace {

constexpr std::size_t ReadPiece = std::size_t{256} << 10;
constexpr std::size_t DecideWithin = std::size_t{1} << 20;

/* The prompt arrow as a transcript that went through UTF-8 holds it. */
constexpr std::string_view Utf8Arrow = "\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80>";

} // namespace

FileWindow::~FileWindow() { std::free(Bytes); }

/* Room for one more piece at the end of Bytes: what is released goes
** first, then the block doubles, up to the bound. */
bool FileWindow::MakeRoom() {
  std::size_t Released =
      Keep > Base ? static_cast<std::size_t>(std::min<std::uint64_t>(Keep - Base, Given)) : 0;
  if (Released > 0 && (Room - Raw < ReadPiece || Released >= Room / 2)) {
    std::memmove(Bytes, Bytes + Released, Raw - Released);
    Base += Released;
    Given -= Released;
    Raw -= Released;
  }
  if (Room - Raw >= ReadPiece) {
    return true;
  }
  std::size_t Grown = Room == 0 ? 2 * ReadPiece : 2 * Room;
  if (Raw + ReadPiece > MostHeld) {
    return false;
  }
  void *Moved = std::realloc(Bytes, Grown);
  if (Moved == nullptr) {
    return false;
  }
  Bytes = static_cast<char *>(Moved);
  Room = Grown;
  return true;
}

/* CRLF from the first line end, UTF-8 from the first prompt arrow: once
** the raw bytes show both, or enough of them has been read. */
void FileWindow::Decide() {
  std::string_view Read(Bytes + Given, Raw - Given);
  std::size_t LineEnd = Read.find('\n');
  std::size_t Cp437At = Read.find(ArrowText);
  std::size_t Utf8At = Read.find(Utf8Arrow);
  bool Enough = AtEnd || Read.size() >= DecideWithin;
  if (!Enough && (LineEnd == std::string_view::npos ||
                  (Cp437At == std::string_view::npos && Utf8At == std::string_view::npos))) {
    return;
  }
  Crlf = LineEnd != std::string_view::npos && LineEnd > 0 && Read[LineEnd - 1] == '\r';
  Utf8 = Utf8At < Cp437At;
  Decided = true;
}

/* The raw bytes read so far given out, as far as they can be: a CR or a
** UTF-8 sequence that the next piece may complete waits for it. */
void FileWindow::Decode() {
  if (!Crlf && !Utf8) {
    Given = Raw;
    return;
  }
  std::size_t To = Given;
  std::size_t From = Given;
  const auto *Raws = reinterpret_cast<const unsigned char *>(Bytes);
  while (From < Raw) {
    unsigned char Byte = Raws[From];
    if (Crlf && Byte == '\r') {
      if (From + 1 == Raw && !AtEnd) {
        break;
      }
      if (From + 1 < Raw && Raws[From + 1] == '\n') {
        From++;
        continue;
      }
    }
    if (!Utf8 || Byte < 0x80) {
      Bytes[To++] = static_cast<char>(Byte);
      From++;
      continue;
    }
    std::size_t Length = Utf8ValidPrefix(Raws + From, Raw - From);
    if (Length == 0 && !AtEnd && Raw - From < Utf8SequenceLength(Byte)) {
      break;
    }
    int Character = Length == 0 ? -1 : Cp437FromUnicode(Utf8Value(Raws + From, Length));
    Bytes[To++] = static_cast<char>(Character < 0 ? 0 : Character);
    From += Length == 0 ? 1 : Length;
  }
  std::memmove(Bytes + To, Bytes + From, Raw - From);
  Raw -= From - To;
  Given = To;
}

bool FileWindow::ReadMore() {
  if (AtEnd || Failure != 0) {
    return false;
  }
  if (!MakeRoom()) {
    Failure = ENOMEM;
    return false;
  }
  long Got = 0;
  do {
    Got = Reader.Read(Reader.Context, Bytes + Raw, Room - Raw);
  } while (Got < 0 && errno == EINTR);
  if (Got < 0) {
    Failure = errno != 0 ? errno : EIO;
    return false;
  }
  std::size_t Before = Given;
  AtEnd = Got == 0;
  Raw += static_cast<std::size_t>(Got);
  if (!Decided) {
    Decide();
  }
  if (Decided) {
    Decode();
  }
  return Given > Before || !AtEnd;
}

/* Have once the bytes had so far end before Through. */
bool FileWindow::HaveMore(std::uint64_t Through) {
  while (End() < Through) {
    if (!ReadMore()) {
      return End() >= Through;
    }
  }
  return true;
}

/* Find once the bytes had so far hold no Byte at From or after. */
std::uint64_t FileWindow::FindOnward(char Byte, std::uint64_t From, bool LetGo) {
  for (;;) {
    if (From < End()) {
      const void *Found = std::memchr(At(From), Byte, static_cast<std::size_t>(End() - From));
      if (Found != nullptr) {
        return From + static_cast<std::uint64_t>(static_cast<const char *>(Found) - At(From));
      }
      From = End();
    }
    if (LetGo) {
      Release(From);
    }
    if (!Have(From + 1)) {
      return End();
    }
  }
}
