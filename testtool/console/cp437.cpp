#include "console/cp437.h"

#include <cstdint>
#include <cstring>

namespace {

/* The UTF-8 form of one byte: its length and up to three bytes. */
struct Utf8FormType {
  unsigned char Length;
  char Bytes[Utf8PerCp437];
};
using Utf8Form = Utf8FormType;

/* Every CP437 character lies below U+10000: one, two or three bytes. */
constexpr Utf8Form FormOf(unsigned Byte) {
  if (Byte < 0x80) {
    return Utf8Form{1, {static_cast<char>(Byte), 0, 0}};
  }
  char32_t Character = Cp437High[Byte - 0x80];
  if (Character < 0x800) {
    return Utf8Form{2,
                    {static_cast<char>(0xC0 | (Character >> 6)),
                     static_cast<char>(0x80 | (Character & 0x3F)), 0}};
  }
  return Utf8Form{3,
                  {static_cast<char>(0xE0 | (Character >> 12)),
                   static_cast<char>(0x80 | ((Character >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (Character & 0x3F))}};
}

struct Utf8TableType {
  Utf8Form Of[256];
};

constexpr Utf8TableType MakeTable() {
  Utf8TableType Table{};
  for (unsigned Byte = 0; Byte < 256; Byte++) {
    Table.Of[Byte] = FormOf(Byte);
  }
  return Table;
}

constexpr Utf8TableType Utf8Table = MakeTable();

/* Eight bytes at once: a word without a high bit is ASCII throughout. */
constexpr std::uint64_t HighBits = 0x8080808080808080u;

} // namespace

std::size_t Cp437ToUtf8(unsigned char Byte, char Out[3]) {
  const Utf8Form &Form = Utf8Table.Of[Byte];
  std::memcpy(Out, Form.Bytes, Utf8PerCp437);
  return Form.Length;
}

std::size_t Cp437RunToUtf8(const char *Text, std::size_t Count, char *Out) {
  char *At = Out;
  std::size_t i = 0;
  while (i < Count) {
    std::uint64_t Word;
    if (Count - i >= sizeof Word) {
      std::memcpy(&Word, Text + i, sizeof Word);
      if ((Word & HighBits) == 0) {
        std::memcpy(At, &Word, sizeof Word);
        At += sizeof Word;
        i += sizeof Word;
        continue;
      }
    }
    const Utf8Form &Form = Utf8Table.Of[static_cast<unsigned char>(Text[i])];
    std::memcpy(At, Form.Bytes, Utf8PerCp437);
    At += Form.Length;
    i++;
  }
  return static_cast<std::size_t>(At - Out);
}
