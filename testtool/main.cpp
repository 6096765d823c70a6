// lltest: the interactive test tool of the list library, on the real
// console (standard input and output) with the transcript in the current
// directory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/posix_device.h"
#include "console/posix_signals.h"
#include "console/posix_write.h"
#include "llist.h"
#include "replay/replay_file.h"
#include "session.h"

namespace {

const char Usage[] = "Usage: lltest [--echo]\n"
                     "       lltest --replay FILE\n"
                     "       lltest --help | --version\n"
                     "\n"
                     "Interactive test tool of the list library: a one-key menu of 20 commands\n"
                     "that create, fill, reorder, search and delete a list of test records.\n"
                     "Every run is appended to the transcript file TOLMARK in the current folder.\n"
                     "Input may be typed or piped, for example:\n"
                     "  printf 'xAxEbob 7\\nxT' | lltest --echo\n"
                     "\n"
                     "Options:\n"
                     "      --echo         show each answer read from a pipe or a file after its\n"
                     "                     question, as a terminal would have shown it\n"
                     "      --replay FILE  check every run in the transcript FILE again: run\n"
                     "                     its input in memory and compare what it writes\n"
                     "                     with the run, a line per run; FILE is only read\n"
                     "  -h, --help         show this text and exit\n"
                     "      --version      show the version and exit\n"
                     "\n"
                     "Exit status:\n"
                     "  0  the session ended by Exit or at the end of input;\n"
                     "     with --replay, every run is the same\n"
                     "  1  TOLMARK could not be opened, a write to it failed, or standard\n"
                     "     input could not be read; with --replay, a run differs\n"
                     "  2  an argument the tool does not know; with --replay, FILE cannot be\n"
                     "     read or holds no run, or no FILE is given\n"
                     "A session ended by SIGINT, SIGTERM or SIGHUP ends as Exit does and then\n"
                     "takes that signal's default course.\n";

/* Text that could not be written is dropped: there is nowhere to tell. */
void WriteText(int Fd, const char *Text) {
  bool GivenUp = false;
  WriteAll(Fd, Text, std::strlen(Text), GivenUp);
}

/* The session on the real console; the device is gone, and with it the
** tool's signal handling, its stuck-write timer and raw mode, before a
** signal is passed on. */
int RunOnConsole(bool EchoWords) {
  int Status = 0;
  int Signal = 0;
  {
    PosixDevice Device(EchoWords);
    Status = RunSession(&Device);
    Signal = Device.EndSignal();
  }
  if (Signal != 0) {
    RaiseWithDefaultAction(Signal);
    return 128 + Signal; /* as a shell reports it, should the signal not end us */
  }
  return Status;
}

/* A closed standard descriptor would be taken by the next file the tool
** opens (its wake pipe, the transcript), which would then be read as the
** input or written with error lines: each closed one of 0, 1 and 2 is
** opened on /dev/null first. */
void OpenClosedStandardDescriptors() {
  for (int Fd = STDIN_FILENO; Fd <= STDERR_FILENO; Fd++) {
    if (fcntl(Fd, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    /* The lowest free descriptor: Fd itself, as those below it are open. */
    int Opened = open("/dev/null", O_RDWR);
    if (Opened >= 0 && Opened != Fd) {
      dup2(Opened, Fd);
      close(Opened);
    }
  }
}

const char TryHelp[] = "Try 'lltest --help'.\n";

bool Is(const char *Argument, const char *Option) { return std::strcmp(Argument, Option) == 0; }

/* The options that print a text instead of running a session. */
bool PrintsText(const char *Argument) {
  return Is(Argument, "--help") || Is(Argument, "-h") || Is(Argument, "--version");
}

} // namespace

/* Every argument must be an option the tool knows, --replay with its file.
** The first of --help and --version says what is printed; else --replay
** checks a transcript; else a session runs, with --echo showing the
** answers it reads. */
int main(int argc, char **argv) {
  OpenClosedStandardDescriptors();
  bool EchoWords = false;
  const char *Print = nullptr;
  const char *Replay = nullptr;
  for (int i = 1; i < argc; i++) {
    if (Is(argv[i], "--echo")) {
      EchoWords = true;
    } else if (PrintsText(argv[i])) {
      Print = Print == nullptr ? argv[i] : Print;
    } else if (Is(argv[i], "--replay")) {
      /* --replay takes the argument after it as its file. */
      if (++i == argc) {
        WriteText(STDERR_FILENO, "lltest: --replay needs a file\n");
        WriteText(STDERR_FILENO, TryHelp);
        return 2;
      }
      Replay = Replay == nullptr ? argv[i] : Replay;
    } else {
      WriteText(STDERR_FILENO, "lltest: unknown argument '");
      WriteText(STDERR_FILENO, argv[i]);
      WriteText(STDERR_FILENO, "'\n");
      WriteText(STDERR_FILENO, TryHelp);
      return 2;
    }
  }
  if (Print != nullptr) {
    WriteText(STDOUT_FILENO, Is(Print, "--version") ? "lltest " LISTLIB_VERSION "\n" : Usage);
    return 0;
  }
  if (Replay != nullptr) {
    return ReplayFile(Replay);
  }
  return RunOnConsole(EchoWords);
}
