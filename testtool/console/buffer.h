/*
** buffer.h -- output gathered in a fixed buffer and handed on in pieces:
** the console layer's one way to write through a buffer of its own, so
** that no output needs the heap.
*/
#ifndef TESTTOOL_CONSOLE_BUFFER_H
#define TESTTOOL_CONSOLE_BUFFER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

/* Count bytes, from sizeof(Word) to twice that, from From to To: a word
** from the front and a word from the back, which overlap as need be. */
template <class Word> inline void CopyFrontAndBack(char *To, const char *From, std::size_t Count) {
  Word Front;
  Word Back;
  std::memcpy(&Front, From, sizeof Front);
  std::memcpy(&Back, From + Count - sizeof Back, sizeof Back);
  std::memcpy(To, &Front, sizeof Front);
  std::memcpy(To + Count - sizeof Back, &Back, sizeof Back);
}

/* Count bytes (at most 16) from From to To, without a call: most pieces
** of text written are a few bytes long. */
inline void CopyFew(char *To, const char *From, std::size_t Count) {
  if (Count >= 8) {
    CopyFrontAndBack<std::uint64_t>(To, From, Count);
  } else if (Count >= 4) {
    CopyFrontAndBack<std::uint32_t>(To, From, Count);
  } else {
    for (std::size_t i = 0; i < Count; i++) {
      To[i] = From[i];
    }
  }
}

template <std::size_t Size> struct OutputBuffer {
  char Bytes[Size];
  std::size_t Used = 0;
};

/* Count bytes into the buffer Into, handing it to Drain whenever it is
** full.  Drain makes room: it writes out the buffer, or a leading part of
** it whose rest it moves to the start, and answers 0 or an error number;
** the first error ends the append and is returned. */
template <std::size_t Size, class DrainFunction>
int AppendBuffered(OutputBuffer<Size> &Into, const char *Bytes, std::size_t Count,
                   DrainFunction Drain) {
  while (Count > 0) {
    if (Into.Used == Size) {
      int Error = Drain();
      if (Error != 0) {
        return Error;
      }
    }
    std::size_t Take = std::min(Size - Into.Used, Count);
    std::memcpy(Into.Bytes + Into.Used, Bytes, Take);
    Into.Used += Take;
    Bytes += Take;
    Count -= Take;
  }
  return 0;
}

#endif /* TESTTOOL_CONSOLE_BUFFER_H */
