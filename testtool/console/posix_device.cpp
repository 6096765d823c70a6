#include "console/posix_device.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/posix_signals.h"
#include "console/posix_terminal.h"
#include "console/posix_write.h"

PosixDevice::PosixDevice(bool EchoWords) : EchoWords(EchoWords) {
  InputIsTerminal = isatty(STDIN_FILENO) == 1;
  OutputIsTerminal = isatty(STDOUT_FILENO) == 1;
  if (InputIsTerminal && !ReadCookedMode()) {
    InputIsTerminal = false;
  }
  static bool AtExitRegistered = false;
  if (!AtExitRegistered) {
    std::atexit([] { PutCookedModeBack(); });
    AtExitRegistered = true;
  }
  InstallSignals();
}

PosixDevice::~PosixDevice() {
  FlushConsole();
  EndKeyRead();
  CloseTranscript();
  RemoveSignals();
}

/* ---- Keyboard. */

void PosixDevice::BeginKeyRead() {
  if (InputIsTerminal) {
    TakeRawMode();
  }
}

void PosixDevice::EndKeyRead() { PutCookedModeBack(); }

int PosixDevice::Fill(int Millis) {
  while (!InputEnded && EndSignalArrived() == 0) {
    int Wake = WakeDescriptor();
    struct pollfd Waits[2] = {{STDIN_FILENO, POLLIN, 0}, {Wake, POLLIN, 0}};
    int Ready = poll(Waits, Wake >= 0 ? 2 : 1, Millis);
    if (Ready < 0) {
      if (errno != EINTR) {
        EndInput(errno);
      }
      continue;
    }
    if (Ready == 0) {
      return -1; /* the wait ran out */
    }
    short Events = Waits[0].revents;
    if (Waits[1].revents != 0 || Events == 0) {
      continue;
    }
    if ((Events & POLLNVAL) != 0) {
      EndInput(EBADF);
      continue;
    }
    ssize_t Got = read(STDIN_FILENO, InBuffer, sizeof InBuffer);
    if (Got > 0) {
      InAt = 0;
      InCount = static_cast<std::size_t>(Got);
      return InBuffer[InAt++];
    }
    /* The end of input (also Ctrl-D on a terminal) is final, since a
    ** terminal would go on giving bytes after it. */
    if (Got == 0) {
      EndInput(0);
    } else if (errno == EAGAIN && (Events & POLLERR) != 0) {
      EndInput(EIO); /* an error that the read does not name */
    } else if (errno != EINTR && errno != EAGAIN) {
      EndInput(errno);
    }
  }
  return -1;
}

void PosixDevice::EndInput(int Error) {
  InputEnded = true;
  ReadError = Error;
}

int PosixDevice::ReadByte() { return NextByte(-1); }

int PosixDevice::ReadByteWithin(int Millis) { return NextByte(InputIsTerminal ? Millis : -1); }

int PosixDevice::NextByte(int Millis) {
  if (EndSignalArrived() != 0) {
    return -1;
  }
  if (InAt < InCount) {
    return InBuffer[InAt++];
  }
  return Fill(Millis);
}

bool PosixDevice::Interrupted() { return EndSignalArrived() != 0; }

int PosixDevice::InputError() { return ReadError; }

bool PosixDevice::EchoesWords() { return EchoWords && !InputIsTerminal; }

int PosixDevice::EndSignal() const { return EndSignalArrived(); }

/* ---- Console. */

void PosixDevice::WriteConsole(const char *Bytes, std::size_t Count) {
  AppendBuffered(Out, Bytes, Count, [this] {
    FlushConsole();
    return 0;
  });
}

/* A console that is gone, or stuck when the session is ending: the output
** is dropped. */
void PosixDevice::FlushConsole() {
  WriteAll(STDOUT_FILENO, Out.Bytes, Out.Used, ConsoleGivenUp);
  Out.Used = 0;
}

bool PosixDevice::ConsoleIsTerminal() { return OutputIsTerminal; }

/* ---- Transcript. */

bool PosixDevice::OpenTranscript(const char *Name) {
  CloseTranscript();
  TranscriptGivenUp = false;
  TranscriptFd = open(Name, O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  return TranscriptFd >= 0;
}

int PosixDevice::WriteTranscript(const char *Bytes, std::size_t Count) {
  if (TranscriptFd < 0) {
    return 0;
  }
  return AppendBuffered(TranscriptOut, Bytes, Count, [this] { return WriteTranscriptLines(); });
}

/* Another run may append to the same file at once, so a full buffer goes
** out up to its last line end, in one write on the appending descriptor,
** and the rest moves to the buffer's start: no line is cut by the other
** run's text.  A buffer without a line end (a line longer than the buffer,
** which the tool never writes) goes out whole. */
int PosixDevice::WriteTranscriptLines() {
  std::size_t Lines = TranscriptOut.Used;
  while (Lines > 0 && TranscriptOut.Bytes[Lines - 1] != '\n') {
    Lines--;
  }
  if (Lines == 0) {
    Lines = TranscriptOut.Used;
  }
  int Error = WriteTranscriptPiece(TranscriptOut.Bytes, Lines);
  if (Error != 0) {
    TranscriptOut.Used = 0; /* the transcript takes nothing more */
    return Error;
  }
  std::memmove(TranscriptOut.Bytes, TranscriptOut.Bytes + Lines, TranscriptOut.Used - Lines);
  TranscriptOut.Used -= Lines;
  return 0;
}

/* Each piece begins at a line start and ends at a line end.  When it
** cannot be written whole (a full disk), the part that was written is
** taken back, if nothing was appended after it and it went out in one
** stretch, so that the file still ends at a line end; when another run
** appended meanwhile, the cut line stays where it is. */
int PosixDevice::WriteTranscriptPiece(const char *Bytes, std::size_t Count) {
  WriteTrail Trail;
  int Error = WriteAll(TranscriptFd, Bytes, Count, TranscriptGivenUp, &Trail);
  struct stat File = {};
  if (Error != 0 && Trail.Start >= 0 && Trail.Contiguous && fstat(TranscriptFd, &File) == 0 &&
      File.st_size == Trail.End) {
    int Ignored = ftruncate(TranscriptFd, Trail.Start);
    (void)Ignored;
  }
  return Error;
}

int PosixDevice::FlushTranscript() {
  if (TranscriptFd < 0) {
    return 0;
  }
  int Error = WriteTranscriptPiece(TranscriptOut.Bytes, TranscriptOut.Used);
  TranscriptOut.Used = 0;
  return Error;
}

int PosixDevice::CloseTranscript() {
  if (TranscriptFd < 0) {
    return 0;
  }
  int Error = FlushTranscript();
  if (close(TranscriptFd) != 0 && Error == 0 && errno != EINTR) {
    Error = errno;
  }
  TranscriptFd = -1;
  return Error;
}

/* ---- Standard error. */

void PosixDevice::WriteError(const char *Bytes, std::size_t Count) {
  WriteAll(STDERR_FILENO, Bytes, Count, ErrorGivenUp);
}
