/*
** file_window.h -- a transcript read as it goes: the bytes between the
** oldest one a reader still needs and the newest one read, never the whole
** file.  Offsets count the bytes as the window gives them, from 0.
**
** The window also reads the transcript as the tool wrote it when it has
** travelled: CRLF line ends are read as LF when the first line end is CRLF,
** and a transcript whose first prompt arrow is in UTF-8 is read as UTF-8
** and given back in CP437 (a character without a CP437 byte, and a byte
** that is no UTF-8, is given as NUL, which the tool never writes).  Both are
** decided from the first MB before any byte is given.
*/
#ifndef TESTTOOL_REPLAY_FILE_WINDOW_H
#define TESTTOOL_REPLAY_FILE_WINDOW_H

#include <cstddef>
#include <cstdint>
#include <cstring>

/* Where bytes come from: Read(Context, Into, Room) answers how many it
** put in Into, 0 at the end of the data, or -1 with errno set. */
struct ByteReaderType {
  long (*Read)(void *Context, char *Into, std::size_t Room);
  void *Context;
};
using ByteReader = ByteReaderType;

class FileWindow {
public:
  explicit FileWindow(ByteReader From) : Reader(From) {}
  FileWindow(const FileWindow &) = delete;
  FileWindow &operator=(const FileWindow &) = delete;
  ~FileWindow();

  /* Whether the bytes before offset Through can be had, reading on as
  ** needed; false when the data ends before, or reading failed. */
  bool Have(std::uint64_t Through) { return Through <= End() || HaveMore(Through); }
  /* The byte at Offset, which Have made available and no Release freed;
  ** the pointer is good until the next Have. */
  const char *At(std::uint64_t Offset) const { return Bytes + (Offset - Base); }
  /* The offset of the first Byte at From or after, reading on as needed;
  ** the offset where the data ends when there is none.  With LetGo, the
  ** bytes passed over are released as it reads on. */
  std::uint64_t Find(char Byte, std::uint64_t From, bool LetGo = false) {
    if (From < End()) {
      const void *Found = std::memchr(At(From), Byte, static_cast<std::size_t>(End() - From));
      if (Found != nullptr) {
        return From + static_cast<std::uint64_t>(static_cast<const char *>(Found) - At(From));
      }
    }
    return FindOnward(Byte, From, LetGo);
  }
  /* The offset where the bytes had so far end. */
  std::uint64_t End() const { return Base + Given; }
  /* The bytes before Offset are no longer needed. */
  void Release(std::uint64_t Offset) { Keep = Offset > Keep ? Offset : Keep; }

  /* 0, or the errno value of why reading stopped early (ENOMEM when the
  ** window could not grow or would exceed its bound). */
  int Error() const { return Failure; }
  bool ReadCrlf() const { return Crlf; }
  bool ReadUtf8() const { return Utf8; }

  /* The most the window holds: a stretch of a run longer than this
  ** between what a reader still needs and what it reads is refused. */
  static constexpr std::size_t MostHeld = std::size_t{64} << 20;

private:
  bool HaveMore(std::uint64_t Through);
  std::uint64_t FindOnward(char Byte, std::uint64_t From, bool LetGo);
  bool ReadMore();
  bool MakeRoom();
  void Decide();
  void Decode();

  ByteReader Reader;
  char *Bytes = nullptr;
  std::size_t Room = 0;
  std::uint64_t Base = 0; /* the offset of Bytes[0] */
  std::uint64_t Keep = 0; /* the oldest offset still needed */
  std::size_t Given = 0;  /* Bytes[0, Given) are given out */
  std::size_t Raw = 0;    /* Bytes[Given, Raw) are read but not yet given */
  bool AtEnd = false;
  int Failure = 0;
  bool Decided = false;
  bool Crlf = false;
  bool Utf8 = false;
};

#endif /* TESTTOOL_REPLAY_FILE_WINDOW_H */
