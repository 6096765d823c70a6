/*
** line_ends.h -- the line ends of a stretch of bytes found all at once,
** sixteen bytes to a compare where the machine has one: a reader of many
** short lines pays for one scan, not a search per line.
*/
#ifndef TESTTOOL_REPLAY_LINE_ENDS_H
#define TESTTOOL_REPLAY_LINE_ENDS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/* Visit(At) for the offset At of each line end in Bytes[0, Count), in
** order, until a visit answers false; false when one did. */
template <class Visitor> bool ForEachLineEnd(const char *Bytes, std::size_t Count, Visitor Visit) {
  std::size_t From = 0;
#if defined(__SSE2__)
  const __m128i LineEnd = _mm_set1_epi8('\n');
  /* A bit for each line end among the sixteen bytes at At. */
  auto EndsIn = [&](std::size_t At) {
    __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes + At));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Block, LineEnd))));
  };
  auto VisitEach = [&](std::uint64_t Bits, std::size_t At) {
    for (; Bits != 0; Bits &= Bits - 1) {
      if (!Visit(At + static_cast<std::size_t>(__builtin_ctzll(Bits)))) {
        return false;
      }
    }
    return true;
  };
  /* Sixty-four bytes at a time, then sixteen, then the last bytes in one
  ** load that reaches back over bytes already looked at. */
  for (; From + 64 <= Count; From += 64) {
    if (!VisitEach(EndsIn(From) | EndsIn(From + 16) << 16 | EndsIn(From + 32) << 32 |
                       EndsIn(From + 48) << 48,
                   From)) {
      return false;
    }
  }
  for (; From + 16 <= Count; From += 16) {
    if (!VisitEach(EndsIn(From), From)) {
      return false;
    }
  }
  if (Count >= 16 && From < Count) {
    std::size_t Last = Count - 16;
    return VisitEach(EndsIn(Last) >> (From - Last), From);
  }
#endif
  while (From < Count) {
    const void *End = std::memchr(Bytes + From, '\n', Count - From);
    if (End == nullptr) {
      break;
    }
    auto At = static_cast<std::size_t>(static_cast<const char *>(End) - Bytes);
    if (!Visit(At)) {
      return false;
    }
    From = At + 1;
  }
  return true;
}

/* The offsets, from Bytes, of the first line ends in Bytes[0, Count), at
** most Most of them, in order, into Ends; how many there are. */
inline std::size_t FindLineEnds(const char *Bytes, std::size_t Count, std::uint32_t *Ends,
                                std::size_t Most) {
  std::size_t Found = 0;
  if (Most > 0) {
    ForEachLineEnd(Bytes, Count, [&](std::size_t At) {
      Ends[Found++] = static_cast<std::uint32_t>(At);
      return Found < Most;
    });
  }
  return Found;
}

#endif /* TESTTOOL_REPLAY_LINE_ENDS_H */
