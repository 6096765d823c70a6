#include "replay/replay_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "replay/replay.h"

namespace {

long ReadFd(void *Context, char *Into, std::size_t Room) {
  return static_cast<long>(read(*static_cast<int *>(Context), Into, Room));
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

/* Bytes for standard output as they come, the input of --input. */
void Give(void *, const char *Bytes, std::size_t Count) {
  if (ReportError == 0 && Count > 0 && std::fwrite(Bytes, 1, Count, stdout) != Count) {
    ReportError = errno != 0 ? errno : EIO;
  }
}

/* The temporary file that becomes NEW. */
struct NewFileType {
  char Path[4096] = {};
  std::FILE *Stream = nullptr;
  int Error = 0;
};
using NewFile = NewFileType;

void WriteNew(void *Context, const char *Bytes, std::size_t Count) {
  auto *Into = static_cast<NewFile *>(Context);
  if (Into->Error == 0 && Count > 0 && std::fwrite(Bytes, 1, Count, Into->Stream) != Count) {
    Into->Error = errno != 0 ? errno : EIO;
  }
}

/* A temporary file in the folder of Path, with the mode NEW has or would
** have; false with errno set when it cannot be made. */
bool OpenNew(const char *Path, NewFile &Into) {
  const char *Slash = std::strrchr(Path, '/');
  int Folder = Slash == nullptr ? 0 : static_cast<int>(Slash - Path + 1);
  if (std::snprintf(Into.Path, sizeof Into.Path, "%.*s.lltest-XXXXXX", Folder, Path) >=
      static_cast<int>(sizeof Into.Path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  int Fd = mkstemp(Into.Path);
  if (Fd < 0) {
    return false;
  }
  struct stat Old;
  mode_t Mode = 0;
  if (stat(Path, &Old) == 0) {
    Mode = Old.st_mode & 07777;
  } else {
    mode_t Mask = umask(0);
    umask(Mask);
    Mode = 0666 & ~Mask;
  }
  Into.Stream = fdopen(Fd, "w");
  if (Into.Stream == nullptr || fchmod(Fd, Mode) != 0) {
    int Error = errno;
    if (Into.Stream != nullptr) {
      std::fclose(Into.Stream);
    } else {
      close(Fd);
    }
    unlink(Into.Path);
    errno = Error;
    return false;
  }
  return true;
}

/* NEW in place when Keep, else the temporary file gone; 0 or errno. */
int CloseNew(const char *Path, NewFile &From, bool Keep) {
  int Error = From.Error;
  if (std::fflush(From.Stream) != 0 && Error == 0) {
    Error = errno;
  }
  if (Keep && Error == 0 && fsync(fileno(From.Stream)) != 0) {
    Error = errno;
  }
  if (std::fclose(From.Stream) != 0 && Error == 0) {
    Error = errno;
  }
  if (Keep && Error == 0 && std::rename(From.Path, Path) != 0) {
    Error = errno;
  }
  if (!Keep || Error != 0) {
    unlink(From.Path);
  }
  return Error;
}

/* Path could not be read, for Error: told on standard error and in the
** report. */
bool CannotRead(ReplayReport &Into, const char *Path, int Error) {
  std::fprintf(stderr, "lltest: cannot read %s: %s\n", Path, std::strerror(Error));
  Into.Unreadable(Path, std::strerror(Error));
  return false;
}

/* One file replayed into Report; true when it was read whole and held
** the runs asked for. */
bool ReplayOne(ReplayReport &Into, const ReplayCommand &Command, const char *Path) {
  bool Standard = std::strcmp(Path, "-") == 0;
  int Fd = Standard ? STDIN_FILENO : open(Path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return CannotRead(Into, Path, errno);
  }
  int Error = 0;
  std::size_t Runs = Into.Replay(ByteReader{ReadFd, &Fd}, Path, Command.FileCount > 1, Error);
  if (!Standard) {
    close(Fd);
  }
  if (Error != 0) {
    return CannotRead(Into, Path, Error);
  }
  if (Runs == 0) {
    std::fprintf(stderr, "lltest: %s holds no run of lltest\n", Path);
    Into.Unreadable(Path, "holds no run of lltest");
    return false;
  }
  if (Command.OnlyRun > Runs) {
    std::fprintf(stderr, "lltest: %s holds %zu run%s: there is no run %zu\n", Path, Runs,
                 Runs == 1 ? "" : "s", Command.OnlyRun);
    Into.Unreadable(Path, "holds no such run");
    return false;
  }
  return true;
}

} // namespace

int ReplayFiles(const ReplayCommand &Command) {
  NewFile New;
  if (Command.Write != nullptr && !OpenNew(Command.Write, New)) {
    std::fprintf(stderr, "lltest: cannot write %s: %s\n", Command.Write, std::strerror(errno));
    return 2;
  }
  ReplayOptions Options;
  Options.Work = Command.Input ? ReplayWork::Input : ReplayWork::Check;
  Options.Quiet = Command.Quiet;
  Options.Tap = Command.Tap;
  Options.OnlyRun = Command.OnlyRun;
  if (Command.Input) {
    Options.Written = ReplaySink{Give, nullptr};
  } else if (Command.Write != nullptr) {
    Options.Written = ReplaySink{WriteNew, &New};
  }
  ReplayReport Into(Options, ReplaySink{Report, nullptr});
  bool AllRead = true;
  for (int i = 0; i < Command.FileCount; i++) {
    AllRead = ReplayOne(Into, Command, Command.Files[i]) && AllRead;
  }
  Into.Finish();
  int Status = AllRead ? 0 : 2;
  if (Command.Write != nullptr) {
    int Error = CloseNew(Command.Write, New, AllRead);
    if (AllRead && Error != 0) {
      std::fprintf(stderr, "lltest: cannot write %s: %s\n", Command.Write, std::strerror(Error));
      Status = 2;
    }
  }
  if (ReportError == 0 && std::fflush(stdout) != 0) {
    ReportError = errno;
  }
  if (ReportError != 0) {
    std::fprintf(stderr, "lltest: cannot write the report: %s\n", std::strerror(ReportError));
    return 2;
  }
  if (Status == 0 && Into.Counts().Differ > 0) {
    Status = 1;
  }
  return Status;
}
