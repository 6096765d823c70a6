/*
 * Pins down how ConvertNumber reads a word as a 16-bit number: one optional sign, then digits up
 * to the first other character, with the value wrapped modulo 65536 into -32768 to 32767. A table
 * holds edge cases worked out by hand. A second test grows a word digit by digit and compares it
 * with a remainder computed separately.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "console/number.h"

namespace {

struct NumberCase {
  const char *Word;
  int16_t Expected;
};

TEST(ConsoleNumber, ConvertsWordsModulo65536) {
  const NumberCase Cases[] = {
      {"12", 12},
      {"+12", 12},
      {"-7", -7},
      {"0", 0},
      {"12abc", 12},
      {"1-2", 1},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {"", 0},
      {"--5", 0},
      {"+-5", 0},
      {" 5", 0},
      {"32767", 32767},
      {"32768", -32768},
      {"65535", -1},
      {"65536", 0},
      {"65537", 1},
      {"65548", 12},
      {"-32768", -32768},
      {"-32769", 32767},
      {"-65537", -1},
      {"0000000000000000000000000042", 42},
      /* Past 32 bits: 2^32 + 5 wraps to 5, 2^31 to -2^31 (low 16 bits 0). */
      {"4294967301", 5},
      {"2147483648", 0},
      {"2147483649", 1},
      /* 10^30 mod 2^32 = 2^30 * (5^30 mod 4) = 2^30, low 16 bits 0;
      ** 10^30 + 7 therefore gives 7. */
      {"1000000000000000000000000000007", 7},
      {"-1000000000000000000000000000007", -7},
  };
  for (const NumberCase &Case : Cases) {
    EXPECT_EQ(ConvertNumber(Case.Word), Case.Expected) << "word \"" << Case.Word << "\"";
  }
}

/* Each wrapped step must agree with the exact value modulo 2^16. */
TEST(ConsoleNumber, LongWordsAgreeWithExactValueModulo65536) {
  std::string Word;
  unsigned Exact = 0; /* the value modulo 2^16 */
  for (int i = 0; i < 60; i++) {
    // Steps of 7 visit all ten digits before repeating: 3, 0, 7, 4, 1, 8, 5, 2, 9, 6.
    char Digit = static_cast<char>('0' + (i * 7 + 3) % 10);
    Word.push_back(Digit);
    Exact = (Exact * 10 + static_cast<unsigned>(Digit - '0')) % 65536;
    EXPECT_EQ(static_cast<uint16_t>(ConvertNumber(Word.c_str())), Exact) << Word;
    // The outer remainder matters when Exact is 0, where 65536 - 0 must compare as 0. After the
    // first digit, -3 compares as 65533.
    EXPECT_EQ(static_cast<uint16_t>(ConvertNumber(("-" + Word).c_str())), (65536 - Exact) % 65536)
        << "-" << Word;
  }
}

} // namespace
