/*
** buffer.h -- output gathered in a fixed buffer and handed on in pieces:
** the console layer's one way to write through a buffer of its own, so
** that no output needs the heap.
*/
#ifndef TESTTOOL_CONSOLE_BUFFER_H
#define TESTTOOL_CONSOLE_BUFFER_H

#include <algorithm>
#include <cstddef>
#include <cstring>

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
