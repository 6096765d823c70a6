/*
** cp437.h -- code page 437, the tool's one-byte character set, and its
** conversion to and from UTF-8.
**
** Bytes below 128 are ASCII, control codes included; each byte from 128 to
** 255 stands for the Unicode character of the standard CP437 mapping table.
**
** The source texts are written in UTF-8 as they look on the screen and are
** turned into CP437 at compile time:
**
**     MirrorText("┌─[ DATA FOUND ]───────────────────────────────┐\n"_cp437);
**
** A literal with a character that CP437 lacks, or with bytes that are not
** valid UTF-8, does not compile.
*/
#ifndef TESTTOOL_CONSOLE_CP437_H
#define TESTTOOL_CONSOLE_CP437_H

#include <cstddef>

/* The Unicode character of each CP437 byte from 128 to 255. */
inline constexpr char32_t Cp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, /* 80 */
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, /* 88 */
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, /* 90 */
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, /* 98 */
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, /* A0 */
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, /* A8 */
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, /* B0 */
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, /* B8 */
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, /* C0 */
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, /* C8 */
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, /* D0 */
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, /* D8 */
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, /* E0 */
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, /* E8 */
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, /* F0 */
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, /* F8 */
};

/* The CP437 byte of a Unicode character, or -1 when CP437 lacks it. */
constexpr int Cp437FromUnicode(char32_t Character) {
  if (Character < 0x80) {
    return static_cast<int>(Character);
  }
  for (int i = 0; i < 128; i++) {
    if (Cp437High[i] == Character) {
      return 0x80 + i;
    }
  }
  return -1;
}

/* ---- UTF-8, one step at a time, so that a stream reader and a string
** reader decode alike.  Overlong forms, surrogates and values above
** U+10FFFF are not valid. */

/* How many bytes the sequence led by Lead has: 1 for ASCII, 2 to 4 for a
** lead byte, 0 for a byte that cannot begin a sequence. */
constexpr std::size_t Utf8SequenceLength(unsigned char Lead) {
  if (Lead < 0x80) {
    return 1;
  }
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    return 2;
  }
  if (Lead >= 0xE0 && Lead <= 0xEF) {
    return 3;
  }
  if (Lead >= 0xF0 && Lead <= 0xF4) {
    return 4;
  }
  return 0;
}

/* Whether Byte may stand at Index (1 to 3) of the sequence led by Lead. */
constexpr bool Utf8ContinuationFits(unsigned char Lead, std::size_t Index, unsigned char Byte) {
  unsigned char Low = 0x80;
  unsigned char High = 0xBF;
  if (Index == 1) {
    /* The second byte rules out overlong forms, surrogates and values
    ** beyond U+10FFFF. */
    if (Lead == 0xE0) {
      Low = 0xA0;
    } else if (Lead == 0xED) {
      High = 0x9F;
    } else if (Lead == 0xF0) {
      Low = 0x90;
    } else if (Lead == 0xF4) {
      High = 0x8F;
    }
  }
  return Byte >= Low && Byte <= High;
}

/* The character of a complete, valid sequence of Length bytes. */
constexpr char32_t Utf8Value(const unsigned char *Bytes, std::size_t Length) {
  if (Length == 1) {
    return Bytes[0];
  }
  char32_t Value = Bytes[0] & (0x7F >> Length);
  for (std::size_t i = 1; i < Length; i++) {
    Value = (Value << 6) | (Bytes[i] & 0x3F);
  }
  return Value;
}

/* The CP437 byte that a valid sequence decodes to: '?' for a character
** that CP437 lacks (the C1 controls among them). */
constexpr unsigned char Cp437FromUtf8(const unsigned char *Bytes, std::size_t Length) {
  int Byte = Cp437FromUnicode(Utf8Value(Bytes, Length));
  return Byte < 0 ? '?' : static_cast<unsigned char>(Byte);
}

/* Length of the longest valid sequence at the start of Bytes (Count > 0
** bytes available), or 0 when the first byte is not valid UTF-8 there. */
constexpr std::size_t Utf8ValidPrefix(const unsigned char *Bytes, std::size_t Count) {
  std::size_t Length = Utf8SequenceLength(Bytes[0]);
  if (Length == 0 || Length > Count) {
    return 0;
  }
  for (std::size_t i = 1; i < Length; i++) {
    if (!Utf8ContinuationFits(Bytes[0], i, Bytes[i])) {
      return 0;
    }
  }
  return Length;
}

/* ---- Runtime conversion. */

/* The UTF-8 form of one CP437 byte into Out (room for 3 bytes); returns
** its length. */
std::size_t Cp437ToUtf8(unsigned char Byte, char Out[3]);

/* The UTF-8 form of Count CP437 bytes into Out (room for 3 * Count bytes);
** returns its length. */
std::size_t Cp437TextToUtf8(const char *Text, std::size_t Count, char *Out);

/* ---- Compile-time conversion of source literals. */

/* A string literal as a template argument: its UTF-8 bytes with the
** terminator. */
template <std::size_t N> struct Utf8Literal {
  char Bytes[N];
  constexpr Utf8Literal(const char (&Text)[N]) {
    for (std::size_t i = 0; i < N; i++) {
      Bytes[i] = Text[i];
    }
  }
};

namespace cp437_literal {

/* Not constexpr on purpose: reaching it while converting a literal makes
** the conversion fail to compile. */
inline void LiteralNotCp437() {}

/* Visit each CP437 byte of Literal in order; Sink(Byte) for each. */
template <std::size_t N, class SinkType>
constexpr void Convert(const Utf8Literal<N> &Literal, SinkType Sink) {
  unsigned char Bytes[N] = {};
  for (std::size_t i = 0; i < N; i++) {
    Bytes[i] = static_cast<unsigned char>(Literal.Bytes[i]);
  }
  std::size_t At = 0;
  while (At < N - 1) {
    std::size_t Length = Utf8ValidPrefix(Bytes + At, N - 1 - At);
    if (Length == 0) {
      LiteralNotCp437(); /* not valid UTF-8 */
    }
    int Byte = Cp437FromUnicode(Utf8Value(Bytes + At, Length));
    if (Byte < 0) {
      LiteralNotCp437(); /* a character CP437 lacks */
    }
    Sink(static_cast<char>(Byte));
    At += Length;
  }
}

template <std::size_t N> constexpr std::size_t ConvertedSize(const Utf8Literal<N> &Literal) {
  std::size_t Size = 0;
  Convert(Literal, [&Size](char) { Size++; });
  return Size + 1;
}

template <std::size_t Size> struct Text { char Bytes[Size]; };

template <std::size_t Size, std::size_t N>
constexpr Text<Size> Converted(const Utf8Literal<N> &Literal) {
  Text<Size> Out{};
  std::size_t At = 0;
  Convert(Literal, [&Out, &At](char Byte) { Out.Bytes[At++] = Byte; });
  Out.Bytes[At] = '\0';
  return Out;
}

/* One static CP437 copy of each literal. */
template <Utf8Literal Literal> struct Stored {
  static constexpr Text<ConvertedSize(Literal)> Value = Converted<ConvertedSize(Literal)>(Literal);
};

} // namespace cp437_literal

/* "text"_cp437: the CP437 form of a UTF-8 literal, terminated, static. */
template <Utf8Literal Literal> constexpr const char *operator""_cp437() {
  return cp437_literal::Stored<Literal>::Value.Bytes;
}

#endif /* TESTTOOL_CONSOLE_CP437_H */
