#include "replay/replay_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "replay/replay.h"

namespace {

/* A file's bytes, in one block from malloc. */
struct FileBytesType {
  char *Data = nullptr;
  std::size_t Size = 0;
};
using FileBytes = FileBytesType;

constexpr std::size_t FirstRoom = std::size_t{1} << 16;

/* All of Fd into Into, the block doubled whenever it fills; 0, or the
** errno value of the failure (ENOMEM when the block cannot grow). */
int ReadAll(int Fd, FileBytes &Into) {
  std::size_t Room = 0;
  for (;;) {
    if (Into.Size == Room) {
      std::size_t Grown = Room == 0 ? FirstRoom : 2 * Room;
      void *Block = Grown > Room ? std::realloc(Into.Data, Grown) : nullptr;
      if (Block == nullptr) {
        return ENOMEM;
      }
      Into.Data = static_cast<char *>(Block);
      Room = Grown;
    }
    ssize_t Got = read(Fd, Into.Data + Into.Size, Room - Into.Size);
    if (Got < 0 && errno == EINTR) {
      continue;
    }
    if (Got < 0) {
      return errno;
    }
    if (Got == 0) {
      return 0;
    }
    Into.Size += static_cast<std::size_t>(Got);
  }
}

/* FILE's bytes; 0, or the errno value of why it cannot be read. */
int ReadFile(const char *Path, FileBytes &Into) {
  int Fd = open(Path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return errno;
  }
  int Error = ReadAll(Fd, Into);
  close(Fd);
  return Error;
}

/* The errno value of the report's first failed write, or 0. */
int ReportError = 0;

/* The report on standard output, each line as soon as it is complete. */
void Report(void *, const char *Bytes, std::size_t Count) {
  if (ReportError != 0 || Count == 0) {
    return;
  }
  if (std::fwrite(Bytes, 1, Count, stdout) != Count ||
      (Bytes[Count - 1] == '\n' && std::fflush(stdout) != 0)) {
    ReportError = errno != 0 ? errno : EIO;
  }
}

int Replay(const FileBytes &File, const char *Path) {
  ReplayCounts Counts = ReplayTranscript(File.Data, File.Size, ReplaySink{Report, nullptr});
  if (Counts.Runs == 0) {
    std::fprintf(stderr, "lltest: %s holds no run of lltest\n", Path);
    return 2;
  }
  if (ReportError == 0 && std::fflush(stdout) != 0) {
    ReportError = errno;
  }
  if (ReportError != 0) {
    std::fprintf(stderr, "lltest: cannot write the report: %s\n", std::strerror(ReportError));
    return 2;
  }
  return Counts.Differ == 0 ? 0 : 1;
}

} // namespace

int ReplayFile(const char *Path) {
  FileBytes File;
  int Error = ReadFile(Path, File);
  int Status = 2;
  if (Error != 0) {
    std::fprintf(stderr, "lltest: cannot read %s: %s\n", Path, std::strerror(Error));
  } else {
    Status = Replay(File, Path);
  }
  std::free(File.Data);
  return Status;
}
