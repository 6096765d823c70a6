// lltest: the interactive test tool of the list library, on the real
// console (standard input and output) with the transcript in the current
// directory.
#include <unistd.h>

#include <cstring>

#include "console/posix_device.h"
#include "llist.h"
#include "replay/replay_file.h"
#include "session.h"

namespace {

const char Usage[] = "Usage: lltest [--help | --version | --replay FILE]\n"
                     "\n"
                     "Interactive test tool of the list library: a one-key menu of 20 commands\n"
                     "that create, fill, reorder, search and delete a list of test records.\n"
                     "Every run is appended to the transcript file TOLMARK in the current folder.\n"
                     "Input may be typed or piped, for example:\n"
                     "  printf 'xAxEbob 7\\nxT' | lltest\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help         show this text and exit\n"
                     "      --version      show the version and exit\n"
                     "      --replay FILE  check every run in the transcript FILE again: run\n"
                     "                     its input in memory and compare what it writes\n"
                     "                     with the run, a line per run; FILE is only read\n"
                     "\n"
                     "Exit status:\n"
                     "  0  the session ended by Exit or at the end of input;\n"
                     "     with --replay, every run is the same\n"
                     "  1  TOLMARK could not be opened, or a write to it failed;\n"
                     "     with --replay, a run differs\n"
                     "  2  an argument the tool does not know; with --replay, FILE cannot be\n"
                     "     read or holds no run, or no FILE is given\n"
                     "A session ended by SIGINT, SIGTERM or SIGHUP ends as Exit does and then\n"
                     "takes that signal's default course.\n";

void WriteText(int Fd, const char *Text) {
  std::size_t Count = std::strlen(Text);
  while (Count > 0) {
    ssize_t Wrote = write(Fd, Text, Count);
    if (Wrote <= 0) {
      return;
    }
    Text += Wrote;
    Count -= static_cast<std::size_t>(Wrote);
  }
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
    RaiseWithDefaultAction(Signal);
    return 128 + Signal; /* as a shell reports it, should the signal not end us */
  }
  return Status;
}

const char TryHelp[] = "Try 'lltest --help'.\n";

bool Is(const char *Argument, const char *Option) { return std::strcmp(Argument, Option) == 0; }

bool IsKnown(const char *Argument) {
  return Is(Argument, "--help") || Is(Argument, "-h") || Is(Argument, "--version");
}

} // namespace

/* No argument runs a session.  Otherwise every argument must be an option
** the tool knows (--replay with its file), and the first one says what is
** done. */
int main(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    /* --replay takes the argument after it as its file. */
    if (Is(argv[i], "--replay")) {
      if (++i == argc) {
        WriteText(STDERR_FILENO, "lltest: --replay needs a file\n");
        WriteText(STDERR_FILENO, TryHelp);
        return 2;
      }
    } else if (!IsKnown(argv[i])) {
      WriteText(STDERR_FILENO, "lltest: unknown argument '");
      WriteText(STDERR_FILENO, argv[i]);
      WriteText(STDERR_FILENO, "'\n");
      WriteText(STDERR_FILENO, TryHelp);
      return 2;
    }
  }
  if (argc == 1) {
    return RunOnConsole();
  }
  if (Is(argv[1], "--replay")) {
    return ReplayFile(argv[2]);
  }
  WriteText(STDOUT_FILENO, Is(argv[1], "--version") ? "lltest " LISTLIB_VERSION "\n" : Usage);
  return 0;
}
