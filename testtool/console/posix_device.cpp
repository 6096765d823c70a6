#include "console/posix_device.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

/* ---- Process-wide state, shared with the signal handlers. */

/* The first terminating signal that arrived, or 0. */
volatile sig_atomic_t Signalled = 0;
/* Written to by a handler so that a blocked poll wakes: a signal that
** comes just before the poll is not lost. */
int WakePipe[2] = {-1, -1};

/* The terminal's own mode, and raw mode, while a key read has it. */
struct termios CookedMode;
struct termios RawMode;
volatile sig_atomic_t RawNow = 0;

constexpr int EndSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction PreviousEnd[3];
struct sigaction PreviousStop;
struct sigaction PreviousQuit;
struct sigaction PreviousPipe;

/* Once a terminating signal has arrived, a write that blocks (a pipe that
** nobody reads, a FIFO whose reader stopped) must not hold the tool: a
** repeating timer, armed by the signal's handler, cuts every such write
** short within this time, and the output it could not write is given up.
** A handler that only set a flag could not cut short a write that began
** just after it. */
constexpr suseconds_t StuckWriteMicros = 100000;
volatile sig_atomic_t StuckWriteTimerOn = 0;
struct sigaction PreviousAlarm;
struct itimerval PreviousTimer;

/* Safe in a signal handler. */
void PutCookedModeBack() {
  if (RawNow) {
    tcsetattr(STDIN_FILENO, TCSANOW, &CookedMode);
    RawNow = 0;
  }
}

void AtExitPutCookedModeBack() { PutCookedModeBack(); }

/* Does nothing: a tick only cuts a blocked write short. */
void OnStuckWriteTick(int) {}

/* Safe in a signal handler. */
void StartStuckWriteTimer() {
  struct sigaction Tick = {};
  Tick.sa_handler = OnStuckWriteTick;
  sigemptyset(&Tick.sa_mask);
  Tick.sa_flags = 0; /* no SA_RESTART: the blocked write must return */
  sigaction(SIGALRM, &Tick, &PreviousAlarm);
  struct itimerval Every = {{0, StuckWriteMicros}, {0, StuckWriteMicros}};
  setitimer(ITIMER_REAL, &Every, &PreviousTimer);
  StuckWriteTimerOn = 1;
}

/* The timer and SIGALRM as they were, before the signal is passed on. */
void StopStuckWriteTimer() {
  if (!StuckWriteTimerOn) {
    return;
  }
  struct itimerval Off = {};
  setitimer(ITIMER_REAL, &Off, nullptr);
  /* Ignoring SIGALRM for a moment drops a tick still pending. */
  struct sigaction Ignore = {};
  Ignore.sa_handler = SIG_IGN;
  sigemptyset(&Ignore.sa_mask);
  sigaction(SIGALRM, &Ignore, nullptr);
  sigaction(SIGALRM, &PreviousAlarm, nullptr);
  setitimer(ITIMER_REAL, &PreviousTimer, nullptr);
  StuckWriteTimerOn = 0;
}

/* The other terminating signals wait while this runs, so the timer is
** started once. */
void OnEndSignal(int Signal) {
  int Saved = errno;
  if (Signalled == 0) {
    Signalled = Signal;
    StartStuckWriteTimer();
  }
  if (WakePipe[1] >= 0) {
    char Byte = 0;
    ssize_t Ignored = write(WakePipe[1], &Byte, 1);
    (void)Ignored;
  }
  errno = Saved;
}

/* Catch Signal with Handler; what it had before goes to Previous.  A
** signal that was ignored when the tool started (under nohup, or in a
** background job of a shell without job control) is left ignored. */
void Install(int Signal, void (*Handler)(int), struct sigaction *Previous) {
  struct sigaction Before = {};
  sigaction(Signal, nullptr, &Before);
  if (Previous != nullptr) {
    *Previous = Before;
  }
  if (Before.sa_handler == SIG_IGN) {
    return;
  }
  struct sigaction Action = {};
  Action.sa_handler = Handler;
  sigemptyset(&Action.sa_mask);
  if (Handler == OnEndSignal) {
    for (int End : EndSignals) {
      sigaddset(&Action.sa_mask, End);
    }
  }
  Action.sa_flags = 0; /* no SA_RESTART: a blocked read must wake */
  sigaction(Signal, &Action, nullptr);
}

/* Let Signal, caught by Handler, take its default course (stop or quit),
** and catch it again if the process is continued. */
void DefaultCourse(int Signal, void (*Handler)(int)) {
  RaiseWithDefaultAction(Signal);
  /* Here only once continued after a stop. */
  Install(Signal, Handler, nullptr);
}

/* Ctrl-Z during a key read: stop with the terminal in its own mode, and
** take raw mode again when continued. */
void OnStopSignal(int Signal) {
  int Saved = errno;
  bool WasRaw = RawNow != 0;
  PutCookedModeBack();
  DefaultCourse(Signal, OnStopSignal);
  if (WasRaw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &RawMode);
    RawNow = 1;
  }
  errno = Saved;
}

/* Quitting leaves the terminal in its own mode. */
void OnQuitSignal(int Signal) {
  PutCookedModeBack();
  DefaultCourse(Signal, OnQuitSignal);
}

void InstallSignals() {
  Signalled = 0;
  if (WakePipe[0] < 0 && pipe(WakePipe) == 0) {
    for (int End : WakePipe) {
      fcntl(End, F_SETFL, fcntl(End, F_GETFL) | O_NONBLOCK);
      fcntl(End, F_SETFD, FD_CLOEXEC);
    }
  }
  for (std::size_t i = 0; i < 3; i++) {
    Install(EndSignals[i], OnEndSignal, &PreviousEnd[i]);
  }
  Install(SIGTSTP, OnStopSignal, &PreviousStop);
  Install(SIGQUIT, OnQuitSignal, &PreviousQuit);
  struct sigaction Ignore = {};
  Ignore.sa_handler = SIG_IGN;
  sigemptyset(&Ignore.sa_mask);
  sigaction(SIGPIPE, &Ignore, &PreviousPipe);
}

void RemoveSignals() {
  for (std::size_t i = 0; i < 3; i++) {
    sigaction(EndSignals[i], &PreviousEnd[i], nullptr);
  }
  StopStuckWriteTimer();
  sigaction(SIGTSTP, &PreviousStop, nullptr);
  sigaction(SIGQUIT, &PreviousQuit, nullptr);
  sigaction(SIGPIPE, &PreviousPipe, nullptr);
  for (int &End : WakePipe) {
    close(End);
    End = -1;
  }
}

/* All Count bytes to Fd; 0, or the errno value of the failure.  A write
** cut short by a signal is taken up again, until a terminating signal has
** arrived: from then on a write that is cut short (by the stuck-write
** timer, at the latest) is final: the rest of the output is given up, the
** write answers EINTR, and Fd takes nothing more (GivenUp) without a
** further failure. */
int WriteAll(int Fd, const char *Bytes, std::size_t Count, bool &GivenUp) {
  while (Count > 0 && !GivenUp) {
    ssize_t Wrote = write(Fd, Bytes, Count);
    if (Wrote > 0) {
      Bytes += Wrote;
      Count -= static_cast<std::size_t>(Wrote);
      continue;
    }
    if (Wrote == 0) {
      return EIO;
    }
    int Error = errno;
    if (Error == EAGAIN || Error == EWOULDBLOCK) {
      struct pollfd Wait = {Fd, POLLOUT, 0};
      Error = poll(&Wait, 1, -1) < 0 ? errno : 0;
    }
    if (Error != 0 && Error != EINTR) {
      return Error;
    }
    if (Error == EINTR && Signalled) {
      GivenUp = true;
      return EINTR;
    }
  }
  return 0;
}

} // namespace

/* Raised while blocked (in its own handler), the signal is pending until
** the unblocking, which delivers it. */
void RaiseWithDefaultAction(int Signal) {
  struct sigaction Default = {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  sigaction(Signal, &Default, nullptr);
  raise(Signal);
  sigset_t Only;
  sigemptyset(&Only);
  sigaddset(&Only, Signal);
  sigprocmask(SIG_UNBLOCK, &Only, nullptr);
}

PosixDevice::PosixDevice(bool EchoWords) : EchoWords(EchoWords) {
  InputIsTerminal = isatty(STDIN_FILENO) == 1;
  OutputIsTerminal = isatty(STDOUT_FILENO) == 1;
  if (InputIsTerminal && tcgetattr(STDIN_FILENO, &CookedMode) != 0) {
    InputIsTerminal = false;
  }
  static bool AtExitRegistered = false;
  if (!AtExitRegistered) {
    std::atexit(AtExitPutCookedModeBack);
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
  if (!InputIsTerminal || RawNow) {
    return;
  }
  /* The mode may have been changed while the tool was stopped. */
  if (tcgetattr(STDIN_FILENO, &CookedMode) != 0) {
    return;
  }
  RawMode = CookedMode;
  RawMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  /* ICRNL stays as the terminal has it, so that Enter typed during a key
  ** read is the line feed that ends a line of answers typed ahead. */
  RawMode.c_iflag &= ~static_cast<tcflag_t>(INLCR | IGNCR | IXON | ISTRIP);
  RawMode.c_cc[VMIN] = 1;
  RawMode.c_cc[VTIME] = 0;
  /* TCSANOW: what was typed ahead stays to be read. */
  RawNow = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &RawMode) != 0) {
    RawNow = 0;
  }
}

void PosixDevice::EndKeyRead() { PutCookedModeBack(); }

int PosixDevice::Fill(int Millis) {
  while (!InputEnded && !Signalled) {
    struct pollfd Waits[2] = {{STDIN_FILENO, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
    int Ready = poll(Waits, WakePipe[0] >= 0 ? 2 : 1, Millis);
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

int PosixDevice::ReadByte() {
  if (Signalled) {
    return -1;
  }
  if (InAt < InCount) {
    return InBuffer[InAt++];
  }
  return Fill(-1);
}

int PosixDevice::ReadByteWithin(int Millis) {
  if (!InputIsTerminal) {
    return ReadByte();
  }
  if (Signalled) {
    return -1;
  }
  if (InAt < InCount) {
    return InBuffer[InAt++];
  }
  return Fill(Millis);
}

bool PosixDevice::Interrupted() { return Signalled != 0; }

int PosixDevice::InputError() { return ReadError; }

bool PosixDevice::EchoesWords() { return EchoWords && !InputIsTerminal; }

int PosixDevice::EndSignal() const { return Signalled; }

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
  int Error = WriteAll(TranscriptFd, TranscriptOut.Bytes, Lines, TranscriptGivenUp);
  if (Error != 0) {
    TranscriptOut.Used = 0; /* the transcript takes nothing more */
    return Error;
  }
  std::memmove(TranscriptOut.Bytes, TranscriptOut.Bytes + Lines, TranscriptOut.Used - Lines);
  TranscriptOut.Used -= Lines;
  return 0;
}

int PosixDevice::FlushTranscript() {
  if (TranscriptFd < 0) {
    return 0;
  }
  int Error = WriteAll(TranscriptFd, TranscriptOut.Bytes, TranscriptOut.Used, TranscriptGivenUp);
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
