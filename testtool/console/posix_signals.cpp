#include "console/posix_signals.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <iterator>

#include "console/posix_terminal.h"

namespace {

/* The first terminating signal that arrived, or 0. */
volatile sig_atomic_t Signalled = 0;
/* Written to by a handler so that a blocked poll wakes: a signal that
** comes just before the poll is not lost. */
int WakePipe[2] = {-1, -1};

constexpr int EndSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction PreviousEnd[std::size(EndSignals)];
struct sigaction PreviousStop;
struct sigaction PreviousQuit;
struct sigaction PreviousPipe;

/* Once a terminating signal has arrived, a write that blocks (a pipe that
** nobody reads, a FIFO whose reader stopped) must not hold the tool: a
** repeating timer, armed by the signal's handler, cuts every blocked
** write short at each tick.  A handler that only set a flag could not cut
** short a write that began just after it.  The write is taken up again
** until this many ticks have passed (0.9 s), so that a reader that is
** only slow still gets everything, and what cannot be written within the
** second is given up. */
constexpr suseconds_t StuckWriteTickMicros = 100000;
constexpr sig_atomic_t StuckWriteTicksAllowed = 9;
volatile sig_atomic_t StuckWriteTicks = 0;
volatile sig_atomic_t StuckWriteTimerOn = 0;
struct sigaction PreviousAlarm;
struct itimerval PreviousTimer;

/* Counts the ticks; cutting a blocked write short is the tick's work. */
void OnStuckWriteTick(int) {
  if (StuckWriteTicks < StuckWriteTicksAllowed) {
    StuckWriteTicks = StuckWriteTicks + 1;
  }
}

/* Safe in a signal handler. */
void StartStuckWriteTimer() {
  StuckWriteTicks = 0;
  struct sigaction Tick = {};
  Tick.sa_handler = OnStuckWriteTick;
  sigemptyset(&Tick.sa_mask);
  Tick.sa_flags = 0; /* no SA_RESTART: the blocked write must return */
  sigaction(SIGALRM, &Tick, &PreviousAlarm);
  struct itimerval Every = {{0, StuckWriteTickMicros}, {0, StuckWriteTickMicros}};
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
  bool WasRaw = RawModeOn();
  PutCookedModeBack();
  DefaultCourse(Signal, OnStopSignal);
  if (WasRaw) {
    RetakeRawMode();
  }
  errno = Saved;
}

/* Quitting leaves the terminal in its own mode. */
void OnQuitSignal(int Signal) {
  PutCookedModeBack();
  DefaultCourse(Signal, OnQuitSignal);
}

} // namespace

void InstallSignals() {
  Signalled = 0;
  if (WakePipe[0] < 0 && pipe(WakePipe) == 0) {
    for (int End : WakePipe) {
      fcntl(End, F_SETFL, fcntl(End, F_GETFL) | O_NONBLOCK);
      fcntl(End, F_SETFD, FD_CLOEXEC);
    }
  }
  for (std::size_t i = 0; i < std::size(EndSignals); i++) {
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
  for (std::size_t i = 0; i < std::size(EndSignals); i++) {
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

int EndSignalArrived() { return Signalled; }

int WakeDescriptor() { return WakePipe[0]; }

bool StuckWriteGivesUp() { return Signalled != 0 && StuckWriteTicks >= StuckWriteTicksAllowed; }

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
