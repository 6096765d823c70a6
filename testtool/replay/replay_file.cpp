#include "replay/replay_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "replay/replay.h"

namespace {

constexpr std::size_t ReadPiece = std::size_t{1} << 16;

/* All of Fd into Bytes; 0, or the errno value of the failure. */
int ReadAll(int Fd, std::string &Bytes) {
  std::size_t Used = 0;
  try {
    for (;;) {
      Bytes.resize(Used + ReadPiece);
      ssize_t Got = read(Fd, Bytes.data() + Used, ReadPiece);
      if (Got < 0 && errno == EINTR) {
        continue;
      }
      if (Got < 0) {
        return errno;
      }
      if (Got == 0) {
        Bytes.resize(Used);
        return 0;
      }
      Used += static_cast<std::size_t>(Got);
    }
  } catch (const std::bad_alloc &) {
    return ENOMEM;
  }
}

/* FILE's bytes; 0, or the errno value of why it cannot be read. */
int ReadFile(const char *Path, std::string &Bytes) {
  int Fd = open(Path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return errno;
  }
  int Error = ReadAll(Fd, Bytes);
  close(Fd);
  return Error;
}

void CannotRead(const char *Path, int Error) {
  std::fprintf(stderr, "lltest: cannot read %s: %s\n", Path, std::strerror(Error));
}

/* The errno value of the report's first failed write, or 0. */
int ReportError = 0;

/* Each report line is on standard output as soon as its run is checked. */
void Report(std::string_view Line) {
  if (ReportError == 0 && (std::fwrite(Line.data(), 1, Line.size(), stdout) != Line.size() ||
                           std::fflush(stdout) != 0)) {
    ReportError = errno != 0 ? errno : EIO;
  }
}

int Replay(const char *Path) {
  std::string Bytes;
  if (int Error = ReadFile(Path, Bytes); Error != 0) {
    CannotRead(Path, Error);
    return 2;
  }
  ReplayCounts Counts = ReplayTranscript(Bytes.data(), Bytes.size(), Report);
  if (Counts.Runs == 0) {
    std::fprintf(stderr, "lltest: %s holds no run of lltest\n", Path);
    return 2;
  }
  if (ReportError != 0) {
    std::fprintf(stderr, "lltest: cannot write the report: %s\n", std::strerror(ReportError));
    return 2;
  }
  return Counts.Differ == 0 ? 0 : 1;
}

} // namespace

int ReplayFile(const char *Path) {
  try {
    return Replay(Path);
  } catch (const std::bad_alloc &) {
    /* What checking FILE needs does not fit in memory. */
    CannotRead(Path, ENOMEM);
    return 2;
  }
}
