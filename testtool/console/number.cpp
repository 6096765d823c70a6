#include "console/number.h"

int16_t ConvertNumber(const char *Word) {
  bool Negative = false;
  if (*Word == '+' || *Word == '-') {
    Negative = *Word == '-';
    Word++;
  }
  /* Unsigned arithmetic wraps by definition; the signed 32-bit value it
  ** stands for has the same low 16 bits. */
  uint32_t Value = 0;
  while (*Word >= '0' && *Word <= '9') {
    Value = Value * 10u + static_cast<uint32_t>(*Word - '0');
    Word++;
  }
  if (Negative) {
    Value = 0u - Value;
  }
  return static_cast<int16_t>(static_cast<uint16_t>(Value & 0xFFFFu));
}
