// lltest: the interactive test tool of the list library, on the real
// console (standard input and output) with the transcript in the current
// directory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "console/posix_device.h"
#include "console/posix_signals.h"
#include "console/posix_write.h"
#include "llist.h"
#include "replay/replay_file.h"
#include "session.h"

namespace {

const char Usage[] = "Usage: lltest [--echo]\n"
                     "       lltest --replay [-q | --tap] [--run N] [--write NEW] FILE...\n"
                     "       lltest --input [--run N] FILE...\n"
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
                     "      --replay       check every run in each transcript FILE again: run\n"
                     "                     its input in memory and compare what it writes\n"
                     "                     with the run, a line per run and a unified diff\n"
                     "                     under each run that differs; FILE is only read,\n"
                     "                     \"-\" is standard input\n"
                     "  -q, --quiet        with --replay, only the lines of runs that differ\n"
                     "                     and the summary\n"
                     "      --tap          with --replay, the report in TAP version 13\n"
                     "      --run N        only run N of each FILE, counted from 1\n"
                     "      --write NEW    with --replay, also write the transcript the replay\n"
                     "                     made to NEW, replaced only when all went well (NEW\n"
                     "                     may be FILE itself: the new outcome accepted)\n"
                     "      --input        write the input of each run to standard output,\n"
                     "                     ready to pipe into lltest\n"
                     "  -h, --help         show this text and exit\n"
                     "      --version      show the version and exit\n"
                     "\n"
                     "Exit status:\n"
                     "  0  the session ended by Exit or at the end of input;\n"
                     "     with --replay, every run is the same\n"
                     "  1  TOLMARK could not be opened, a write to it failed, or standard\n"
                     "     input could not be read; with --replay, a run differs\n"
                     "  2  an argument the tool does not know; with --replay or --input, a\n"
                     "     FILE cannot be read, holds no run or no run N, no FILE is given,\n"
                     "     or the report or NEW cannot be written\n"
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

/* A run number from 1, or 0 when Text is none. */
std::size_t RunNumber(const char *Text) {
  std::size_t Number = 0;
  for (const char *At = Text; *At != '\0'; At++) {
    if (*At < '0' || *At > '9' || Number > (SIZE_MAX - 9) / 10) {
      return 0;
    }
    Number = Number * 10 + static_cast<std::size_t>(*At - '0');
  }
  return Number;
}

int Refuse(const char *First, const char *Argument, const char *Rest) {
  WriteText(STDERR_FILENO, First);
  WriteText(STDERR_FILENO, Argument);
  WriteText(STDERR_FILENO, Rest);
  WriteText(STDERR_FILENO, TryHelp);
  return 2;
}

} // namespace

/* Every argument must be an option the tool knows, or a FILE of --replay
** or --input.  The first of --help and --version says what is printed;
** else --replay or --input works on the files; else a session runs, with
** --echo showing the answers it reads. */
int main(int argc, char **argv) {
  OpenClosedStandardDescriptors();
  bool EchoWords = false;
  const char *Print = nullptr;
  const char *Mode = nullptr;
  ReplayCommand Command;
  char **Files = argv + 1; /* the files, gathered in place */
  int FileCount = 0;
  for (int i = 1; i < argc; i++) {
    const char *Argument = argv[i];
    if (Is(Argument, "--echo")) {
      EchoWords = true;
    } else if (PrintsText(Argument)) {
      Print = Print == nullptr ? Argument : Print;
    } else if (Is(Argument, "--replay") || Is(Argument, "--input")) {
      if (Mode != nullptr && !Is(Mode, Argument)) {
        return Refuse("lltest: --replay and --input do not go together", "", "\n");
      }
      Mode = Argument;
      Command.Input = Is(Argument, "--input");
    } else if (Is(Argument, "-q") || Is(Argument, "--quiet")) {
      Command.Quiet = true;
    } else if (Is(Argument, "--tap")) {
      Command.Tap = true;
    } else if (Is(Argument, "--run") || Is(Argument, "--write")) {
      if (i + 1 == argc) {
        return Refuse("lltest: ", Argument,
                      Is(Argument, "--run") ? " needs a run number\n" : " needs a file\n");
      }
      if (Is(Argument, "--write")) {
        Command.Write = argv[++i];
      } else if ((Command.OnlyRun = RunNumber(argv[++i])) == 0) {
        return Refuse("lltest: --run needs a run number from 1, not '", argv[i], "'\n");
      }
    } else if (Argument[0] != '-' || Is(Argument, "-")) {
      Files[FileCount++] = argv[i];
    } else {
      return Refuse("lltest: unknown argument '", Argument, "'\n");
    }
  }
  if (Mode == nullptr && FileCount > 0) {
    return Refuse("lltest: unknown argument '", Files[0], "'\n");
  }
  if (Print != nullptr) {
    WriteText(STDOUT_FILENO, Is(Print, "--version") ? "lltest " LISTLIB_VERSION "\n" : Usage);
    return 0;
  }
  if (Mode == nullptr) {
    if (Command.Quiet || Command.Tap || Command.OnlyRun != 0 || Command.Write != nullptr) {
      return Refuse("lltest: -q, --tap, --run and --write go with --replay or --input", "", "\n");
    }
    return RunOnConsole(EchoWords);
  }
  if (FileCount == 0) {
    return Refuse("lltest: ", Mode, " needs a file\n");
  }
  if (Command.Input && (Command.Quiet || Command.Tap || Command.Write != nullptr)) {
    return Refuse("lltest: -q, --tap and --write go with --replay", "", "\n");
  }
  Command.Files = Files;
  Command.FileCount = FileCount;
  return ReplayFiles(Command);
}
