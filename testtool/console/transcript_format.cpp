/*
 * Turns control codes into caret notation and back by flipping bit 0x40, so the same XOR serves
 * both directions.
 */
#include "console/transcript_format.h"

namespace {

/* Caret notation names a control character by the character 64 above it,
** DEL by "?". */
constexpr unsigned char CaretFlip = 0x40;

bool IsCaretCharacter(char Byte) { return (Byte >= '@' && Byte <= '_') || Byte == '?'; }

} // namespace

void KeyText(unsigned char Code, char Text[3]) {
  if (Code < 0x20 || Code == 0x7F) {
    Text[0] = '^';
    Text[1] = static_cast<char>(Code ^ CaretFlip);
    Text[2] = '\0';
  } else {
    Text[0] = static_cast<char>(Code);
    Text[1] = '\0';
  }
}

std::size_t KeyFromText(std::string_view Shown, unsigned char &Code) {
  if (Shown.empty()) {
    return 0;
  }
  // "^M" is 0x4D ^ 0x40 = 0x0D and takes two bytes; "^a" gives the caret, 0x5E, and takes one,
  // leaving the a.
  if (Shown.size() >= 2 && Shown[0] == '^' && IsCaretCharacter(Shown[1])) {
    Code = static_cast<unsigned char>(Shown[1] ^ CaretFlip);
    return 2;
  }
  Code = static_cast<unsigned char>(Shown[0]);
  return 1;
}
