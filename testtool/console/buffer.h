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

/* Count bytes (at most 16) from From to To, without a call: most pieces
** of text written are a few bytes long. */
inline void CopyFew(char *To, const char *From, std::size_t Count) {
  if (Count >= 8) {
    std::uint64_t Head;
    std::uint64_t Tail;
    std::memcpy(&Head, From, 8);
    std::memcpy(&Tail, From + Count - 8, 8);
    std::memcpy(To, &Head, 8);
    std::memcpy(To + Count - 8, &Tail, 8);
  } else if (Count >= 4) {
    std::uint32_t Head;
    std::uint32_t Tail;
    std::memcpy(&Head, From, 4);
    std::memcpy(&Tail, From + Count - 4, 4);
    std::memcpy(To, &Head, 4);
    std::memcpy(To + Count - 4, &Tail, 4);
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
