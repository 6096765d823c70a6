// lltest: the interactive test tool of the list library, on the real
// console (standard input and output) with the transcript in the current
// directory.
#include <signal.h>

#include "console/posix_device.h"
#include "session.h"

namespace {

/* Ends the process the way Signal does by default, so that the parent
** sees it. */
void TakeDefaultCourse(int Signal) {
  struct sigaction Default = {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  sigaction(Signal, &Default, nullptr);
  sigset_t Only;
  sigemptyset(&Only);
  sigaddset(&Only, Signal);
  sigprocmask(SIG_UNBLOCK, &Only, nullptr);
  raise(Signal);
}

/* The session on the real console; the device is gone, and with it the
** tool's signal handling and raw mode, before a signal is passed on. */
int RunOnConsole() {
  int Status = 0;
  int Signal = 0;
  {
    PosixDevice Device;
    Status = RunSession(&Device);
    Signal = Device.EndSignal();
  }
  if (Signal != 0) {
    TakeDefaultCourse(Signal);
    return 128 + Signal; /* as a shell reports it, should the signal not end us */
  }
  return Status;
}

} // namespace

int main() { return RunOnConsole(); }
