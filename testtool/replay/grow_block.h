/*
** grow_block.h -- bytes in one block from malloc that grows as they are
** appended; a failed growth leaves the bytes as they were and answers
** false, so a caller tells the failure and goes on without the heap.
*/
#ifndef TESTTOOL_REPLAY_GROW_BLOCK_H
#define TESTTOOL_REPLAY_GROW_BLOCK_H

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

class GrowBlock {
public:
  GrowBlock() = default;
  GrowBlock(const GrowBlock &) = delete;
  GrowBlock &operator=(const GrowBlock &) = delete;
  ~GrowBlock() { std::free(Data); }

  /* Room for at least Wanted bytes in all. */
  bool Reserve(std::size_t Wanted) {
    if (Wanted <= Room) {
      return true;
    }
    std::size_t Grown = Room < 256 ? 256 : Room;
    while (Grown < Wanted) {
      Grown *= 2;
    }
    void *Moved = std::realloc(Data, Grown);
    if (Moved == nullptr) {
      return false;
    }
    Data = static_cast<char *>(Moved);
    Room = Grown;
    return true;
  }
  bool Append(const char *Bytes, std::size_t Count) {
    if (!Reserve(Size + Count)) {
      return false;
    }
    if (Count > 0) {
      std::memcpy(Data + Size, Bytes, Count);
    }
    Size += Count;
    return true;
  }
  bool Append(std::string_view Text) { return Append(Text.data(), Text.size()); }
  std::string_view View() const { return {Data, Size}; }

  char *Data = nullptr;
  std::size_t Size = 0;
  std::size_t Room = 0;
};

#endif /* TESTTOOL_REPLAY_GROW_BLOCK_H */
