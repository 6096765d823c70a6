#include "replay/line_ends.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

/* One search per line end, for what is left over or where no wide
** compare is to be had. */
std::size_t FindEach(const char *Bytes, std::size_t From, std::size_t Count, std::uint32_t *Ends,
                     std::size_t Found, std::size_t Most) {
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
  auto EndsIn = [&](std::size_t At) {
    __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes + At));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Block, LineEnd))));
  };
  /* Sixty-four bytes at a time, a bit for each line end among them, while
  ** there is room for all of them. */
  for (; From + 64 <= Count && Found + 64 <= Most; From += 64) {
    std::uint64_t Bits =
        EndsIn(From) | EndsIn(From + 16) << 16 | EndsIn(From + 32) << 32 | EndsIn(From + 48) << 48;
    for (; Bits != 0; Bits &= Bits - 1) {
      Ends[Found++] =
          static_cast<std::uint32_t>(From + static_cast<std::size_t>(__builtin_ctzll(Bits)));
    }
  }
  /* Then sixteen at a time, minding the room. */
  for (; From + 16 <= Count && Found < Most; From += 16) {
    for (std::uint64_t Bits = EndsIn(From); Bits != 0; Bits &= Bits - 1) {
      Ends[Found++] =
          static_cast<std::uint32_t>(From + static_cast<std::size_t>(__builtin_ctzll(Bits)));
      if (Found == Most) {
        return Found;
      }
    }
  }
#endif
  return FindEach(Bytes, From, Count, Ends, Found, Most);
}
