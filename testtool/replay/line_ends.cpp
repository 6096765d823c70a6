#include "replay/line_ends.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

/* The line ends in Bytes[From, Count) one at a time, for what is left
** when there is little room or no wide compare is to be had. */
std::size_t FindEach(const char *Bytes, std::size_t From, std::size_t Count, std::uint32_t *Ends,
                     std::size_t Found, std::size_t Most) {
  if (Count - From < 16) { /* too few bytes for a search to pay */
    for (; From < Count && Found < Most; From++) {
      if (Bytes[From] == '\n') {
        Ends[Found++] = static_cast<std::uint32_t>(From);
      }
    }
    return Found;
  }
  while (Found < Most && From < Count) {
    const void *End = std::memchr(Bytes + From, '\n', Count - From);
    if (End == nullptr) {
      break;
    }
    auto At = static_cast<std::size_t>(static_cast<const char *>(End) - Bytes);
    Ends[Found++] = static_cast<std::uint32_t>(At);
    From = At + 1;
  }
  return Found;
}

} // namespace

std::size_t FindLineEnds(const char *Bytes, std::size_t Count, std::uint32_t *Ends,
                         std::size_t Most) {
  std::size_t Found = 0;
  std::size_t From = 0;
#if defined(__SSE2__)
  const __m128i LineEnd = _mm_set1_epi8('\n');
  /* A bit for each line end among the sixteen bytes at At. */
  auto EndsIn = [&](std::size_t At) {
    __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes + At));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Block, LineEnd))));
  };
  auto Take = [&](std::uint64_t Bits, std::size_t At) {
    for (; Bits != 0; Bits &= Bits - 1) {
      Ends[Found++] =
          static_cast<std::uint32_t>(At + static_cast<std::size_t>(__builtin_ctzll(Bits)));
    }
  };
  /* Sixty-four bytes at a time, then sixteen, while there is room for a
  ** line end in each; then the last bytes in one load that reaches back
  ** over bytes already looked at. */
  for (; From + 64 <= Count && Found + 64 <= Most; From += 64) {
    Take(EndsIn(From) | EndsIn(From + 16) << 16 | EndsIn(From + 32) << 32 | EndsIn(From + 48) << 48,
         From);
  }
  for (; From + 16 <= Count && Found + 16 <= Most; From += 16) {
    Take(EndsIn(From), From);
  }
  if (Count >= 16 && From < Count && Found + 16 <= Most) {
    Take(EndsIn(Count - 16) >> (From - (Count - 16)), From);
    From = Count;
  }
#endif
  return FindEach(Bytes, From, Count, Ends, Found, Most);
}
