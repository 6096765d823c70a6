/*
 * Turns CP437 bytes into UTF-8, the text form by running the one-byte form over each byte.
 */
#include "console/cp437.h"

std::size_t Cp437ToUtf8(unsigned char Byte, char Out[3]) {
  if (Byte < 0x80) {
    Out[0] = static_cast<char>(Byte);
    return 1;
  }
  /* Every CP437 character lies below U+10000: two or three bytes. */
  char32_t Character = Cp437High[Byte - 0x80];
  if (Character < 0x800) {
    // Byte 0x82 is U+00E9, which becomes C3 A9.
    Out[0] = static_cast<char>(0xC0 | (Character >> 6));
    Out[1] = static_cast<char>(0x80 | (Character & 0x3F));
    return 2;
  }
  // Byte 0xC4 is U+2500, which becomes E2 94 80.
  Out[0] = static_cast<char>(0xE0 | (Character >> 12));
  Out[1] = static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
  Out[2] = static_cast<char>(0x80 | (Character & 0x3F));
  return 3;
}

std::size_t Cp437TextToUtf8(const char *Text, std::size_t Count, char *Out) {
  std::size_t Length = 0;
  for (std::size_t i = 0; i < Count; i++) {
    Length += Cp437ToUtf8(static_cast<unsigned char>(Text[i]), Out + Length);
  }
  // No terminator is written, so only this length marks the end.
  return Length;
}
