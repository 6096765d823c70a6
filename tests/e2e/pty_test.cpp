// lltest on a pseudo-terminal: what only a terminal shows.  One key acts
// without Enter, the pauses do not echo, typed words are echoed by the
// terminal itself, cursor keys are ignored at the selection prompt, the
// screen is cleared, the boxes arrive as UTF-8, Enter is the same line end
// as on a pipe also when it is typed ahead, the transcript holds every
// finished command while the menu waits, and the terminal's mode is the
// same afterwards as before, also when a signal ends the session.
//
// Every wait is bounded; a tool that hangs fails the test and is killed.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#ifndef LLTEST_PATH
#error "LLTEST_PATH must name the lltest executable"
#endif

namespace {

constexpr int WaitMillis = 10000;

// Console text (UTF-8).
const std::string Rule =
    "█════════════════════════════════════════════════════════════════════════════█\n";
const std::string WelcomeTitle =
    "║                   WELCOME to the WORLD of LINKED LISTS!                    ║\n";
const std::string Closing =
    Rule +
    "║                                                                            ║\n"
    "║      Thanks for testing VORTANEX.OBJ Object Oriented Class Library         ║\n"
    "║                                                                            ║\n" +
    Rule;
const std::string PauseText = ".............................. Key for Menu";
const std::string ClearScreen = "\x1b[H\x1b[2J";
const std::string PointerLine = "to show if pointers are near (2) or far (4): sizeof LLNodePtr=8\n";
const std::string MenuHeading =
    "╔═════════════════════════════[ MENU SELECTIONS ]═════════════════════════════╗\n";
const std::string SelectionPrompt = "Enter Selection ───> ";
const std::string Field(30, ' ');
const std::string NamePrompt = Field + "Enter name to insert  ───> ";
const std::string NumberPrompt = Field + "Enter number to insert ───> ";
const std::string ListHeading = "┌─[ CURRENT LINKED LIST CONTENTS ]─────────────┐\n";

// Transcript text (code page 437: 0xC4 ─, 0xDA ┌, 0xBF ┐, 0xB3 │).
const std::string TrArrow = "\xC4\xC4\xC4>";
const std::string TrStart =
    "\n\n\nto show if pointers are near (2) or far (4): sizeof LLNodePtr=8\n";
std::string TrSelection(const std::string &KeyAndLabel) {
  return "\n\nEnter Selection " + TrArrow + " " + KeyAndLabel + "\n";
}
const std::string TrPause = PauseText + "\n";

std::string Normalised(const std::string &Raw) {
  // The terminal turns each line feed into CR LF; compare without the CR.
  std::string Text;
  for (std::size_t I = 0; I < Raw.size(); ++I) {
    if (Raw[I] == '\r' && I + 1 < Raw.size() && Raw[I + 1] == '\n')
      continue;
    Text += Raw[I];
  }
  return Text;
}

std::string Shown(const std::string &Text) {
  std::string Out;
  for (unsigned char C : Text) {
    if (C == '\n')
      Out += "\\n\n";
    else if (C < 32 || C == 127) {
      char Buf[8];
      std::snprintf(Buf, sizeof Buf, "\\x%02X", C);
      Out += Buf;
    } else
      Out += static_cast<char>(C);
  }
  return Out;
}

bool SameMode(const termios &A, const termios &B) {
  return A.c_iflag == B.c_iflag && A.c_oflag == B.c_oflag && A.c_lflag == B.c_lflag &&
         std::memcmp(A.c_cc, B.c_cc, sizeof A.c_cc) == 0;
}

std::string ModeText(const termios &T) {
  std::ostringstream S;
  S << std::hex << "iflag=" << T.c_iflag << " oflag=" << T.c_oflag << " lflag=" << T.c_lflag
    << " cc=";
  for (cc_t C : T.c_cc)
    S << static_cast<int>(C) << ",";
  return S.str();
}

// The tool on its own pseudo-terminal, in a fresh folder.
class Terminal {
public:
  Terminal() {
    char Template[] = "/tmp/lltest_pty_XXXXXX";
    if (mkdtemp(Template))
      Folder = Template;
  }

  ~Terminal() {
    if (Child > 0) {
      kill(Child, SIGKILL);
      waitpid(Child, nullptr, 0);
    }
    if (Master >= 0)
      close(Master);
    if (Slave >= 0)
      close(Slave);
    if (!Folder.empty()) {
      std::error_code Ignored;
      std::filesystem::remove_all(Folder, Ignored);
    }
  }

  // Starts the tool, with Option as its one argument when given.
  bool Start(const char *Option = nullptr) {
    if (Folder.empty())
      return false;
    winsize Size{};
    Size.ws_row = 25;
    Size.ws_col = 80;
    if (openpty(&Master, &Slave, nullptr, nullptr, &Size) != 0)
      return false;
    // The mode the terminal has before the tool runs.  The parent keeps
    // the slave open, so the terminal's mode can still be read after the
    // tool has ended.
    if (tcgetattr(Master, &Before) != 0)
      return false;
    Child = fork();
    if (Child < 0)
      return false;
    if (Child == 0) {
      close(Master);
      rlimit NoCore{0, 0}; // a quit signal leaves no core file behind
      setrlimit(RLIMIT_CORE, &NoCore);
      if (login_tty(Slave) != 0 || chdir(Folder.c_str()) != 0)
        _exit(127);
      // The tool keeps a signal ignored that it was started with, so it
      // gets each with its default, whatever this process has.
      for (int Number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP})
        signal(Number, SIG_DFL);
      execl(LLTEST_PATH, LLTEST_PATH, Option, static_cast<char *>(nullptr));
      _exit(127);
    }
    return true;
  }

  const termios &ModeBefore() const { return Before; }

  termios ModeNow() const {
    termios Now{};
    tcgetattr(Master, &Now);
    return Now;
  }

  // Changes the terminal's mode, as stty in another window would.
  void SetMode(const termios &Mode) { ASSERT_EQ(tcsetattr(Master, TCSANOW, &Mode), 0); }

  void Send(const std::string &Bytes) {
    ASSERT_EQ(write(Master, Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
  }

  // Waits until Needle appears after the part of the output already
  // consumed; returns the output between the consumed part and Needle
  // (line ends as "\n") and consumes up to the end of Needle.
  testing::AssertionResult WaitFor(const std::string &Needle, std::string *Preceding = nullptr) {
    auto Deadline = Clock::now() + std::chrono::milliseconds(WaitMillis);
    for (;;) {
      std::string Text = Normalised(Raw);
      std::size_t At = Text.find(Needle, Consumed);
      if (At != std::string::npos) {
        if (Preceding)
          *Preceding = Text.substr(Consumed, At - Consumed);
        Consumed = At + Needle.size();
        return testing::AssertionSuccess();
      }
      if (Clock::now() >= Deadline)
        return testing::AssertionFailure() << "no \"" << Shown(Needle) << "\" within " << WaitMillis
                                           << " ms; output after the last match:\n"
                                           << Shown(Text.substr(Consumed));
      Pump(20);
    }
  }

  // Waits until the tool reads a key: the terminal is out of canonical
  // mode.  Then typed bytes reach the tool at once, without the terminal
  // echoing them.
  testing::AssertionResult WaitKeyRead() {
    auto Deadline = Clock::now() + std::chrono::milliseconds(WaitMillis);
    for (;;) {
      termios Now = ModeNow();
      if (!(Now.c_lflag & ICANON))
        return testing::AssertionSuccess();
      if (Clock::now() >= Deadline)
        return testing::AssertionFailure()
               << "the tool did not start a key read; mode " << ModeText(Now);
      Pump(5);
    }
  }

  void Signal(int Number) { ASSERT_EQ(kill(Child, Number), 0); }

  // Waits for the tool to end; its wait status, or -1 on a timeout.
  int WaitExit() {
    auto Deadline = Clock::now() + std::chrono::milliseconds(WaitMillis);
    for (;;) {
      int Status = 0;
      pid_t Done = waitpid(Child, &Status, WNOHANG);
      if (Done == Child) {
        Child = -1;
        Pump(0);
        return Status;
      }
      if (Clock::now() >= Deadline)
        return -1;
      Pump(20);
    }
  }

  const std::string &RawOutput() const { return Raw; }

  std::string Transcript() const {
    std::ifstream In(Folder + "/TOLMARK", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

private:
  using Clock = std::chrono::steady_clock;

  // Reads what the tool wrote, waiting at most Millis for the first byte.
  void Pump(int Millis) {
    pollfd P{Master, POLLIN, 0};
    while (poll(&P, 1, Millis) > 0 && (P.revents & POLLIN)) {
      char Buf[4096];
      ssize_t N = read(Master, Buf, sizeof Buf);
      if (N <= 0)
        break;
      Raw.append(Buf, static_cast<std::size_t>(N));
      Millis = 0;
    }
  }

  std::string Folder;
  int Master = -1;
  int Slave = -1;
  pid_t Child = -1;
  termios Before{};
  std::string Raw;
  std::size_t Consumed = 0;
};

// From the start to the selection prompt of the first menu.
void PassStartUp(Terminal &T) {
  ASSERT_TRUE(T.WaitFor(PauseText));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send("x");
  std::string Between;
  ASSERT_TRUE(T.WaitFor(ClearScreen, &Between));
  EXPECT_EQ(Between, "\n") << "the start-up pause shows its key";
  ASSERT_TRUE(T.WaitFor(PointerLine, &Between));
  EXPECT_EQ(Between, "");
  ASSERT_TRUE(T.WaitFor(MenuHeading));
  ASSERT_TRUE(T.WaitFor(SelectionPrompt));
}

// Types Keys at the selection prompt; expects Echo, a line end, then
// Next.
void Select(Terminal &T, const std::string &Keys, const std::string &Echo,
            const std::string &Next) {
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send(Keys);
  std::string Between;
  ASSERT_TRUE(T.WaitFor(Next, &Between));
  EXPECT_EQ(Between, Echo + "\n");
}

void Select(Terminal &T, const std::string &Key, const std::string &Next) {
  Select(T, Key, Key, Next);
}

// Presses a key at a Key-for-Menu pause; nothing but the line end follows.
void PassPause(Terminal &T, const std::string &Key) {
  ASSERT_TRUE(T.WaitFor(PauseText));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send(Key);
  std::string Between;
  ASSERT_TRUE(T.WaitFor(MenuHeading, &Between));
  EXPECT_EQ(Between, "\n") << "the pause shows its key";
  ASSERT_TRUE(T.WaitFor(SelectionPrompt));
}

TEST(LltestOnTerminal, SessionAsATerminalShowsIt) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_TRUE(T.WaitFor(Rule + WelcomeTitle));
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));

  // A key read takes one key without Enter and without the terminal's
  // echo, keeps Ctrl-C a signal, and the tool shows the key itself.  A
  // cursor key arriving first is ignored.
  ASSERT_TRUE(T.WaitKeyRead());
  termios AtKey = T.ModeNow();
  EXPECT_FALSE(AtKey.c_lflag & ECHO) << ModeText(AtKey);
  EXPECT_TRUE(AtKey.c_lflag & ISIG) << ModeText(AtKey);
  ASSERT_NO_FATAL_FAILURE(Select(T,
                                 "\x1b[A"
                                 "a",
                                 "a", "List is EMPTY\n"));
  ASSERT_NO_FATAL_FAILURE(PassPause(T, "z"));

  // While the menu waits, the file already holds the finished command.
  ASSERT_TRUE(T.WaitKeyRead());
  std::string Finished = TrStart + TrSelection("A = CreateList") + "List is EMPTY\n" + TrPause;
  EXPECT_EQ(T.Transcript(), Finished);

  // Enter at the selection prompt is the line feed, as on a pipe.
  ASSERT_NO_FATAL_FAILURE(Select(T, "\r", "^J", Field + SelectionPrompt));

  // At a word question the terminal is back in its own mode and echoes
  // what is typed; the tool does not echo it a second time.
  ASSERT_NO_FATAL_FAILURE(Select(T, "e", NamePrompt));
  {
    termios AtWord = T.ModeNow();
    EXPECT_TRUE(SameMode(AtWord, T.ModeBefore()))
        << "at a word question: " << ModeText(AtWord) << "\nbefore: " << ModeText(T.ModeBefore());
  }
  T.Send("alice\r");
  std::string Between;
  ASSERT_TRUE(T.WaitFor(NumberPrompt, &Between));
  EXPECT_EQ(Between, "alice\n");
  T.Send("7\r");
  ASSERT_TRUE(T.WaitFor(ListHeading, &Between));
  EXPECT_EQ(Between, "7\nAFTER  Data - count=1 Head = alice                 "
                     "Tail = alice               \n");
  ASSERT_TRUE(T.WaitFor("│  Number:     7  Name:  alice                 │\n", &Between));
  EXPECT_EQ(Between, "");

  // A key typed before the tool asks for it is kept for the next key
  // read: the pause key and Exit arrive together.
  ASSERT_TRUE(T.WaitFor(PauseText));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send(" t");
  ASSERT_TRUE(T.WaitFor(MenuHeading, &Between));
  EXPECT_EQ(Between, "\n") << "the pause shows its key";
  ASSERT_TRUE(T.WaitFor(SelectionPrompt));
  ASSERT_TRUE(T.WaitFor(Closing, &Between));
  EXPECT_EQ(Between, "t\n\n\n");
  int Status = T.WaitExit();
  ASSERT_NE(Status, -1) << "the tool did not end after Exit";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;

  termios After = T.ModeNow();
  EXPECT_TRUE(SameMode(After, T.ModeBefore()))
      << "after: " << ModeText(After) << "\nbefore: " << ModeText(T.ModeBefore());

  // Every line end reached the terminal as CR LF, also those written right
  // after a key read.
  const std::string &Raw = T.RawOutput();
  for (std::size_t I = 0; I < Raw.size(); ++I)
    if (Raw[I] == '\n') {
      ASSERT_TRUE(I > 0 && Raw[I - 1] == '\r') << "a bare line feed at byte " << I << ":\n"
                                               << Shown(Raw.substr(I > 200 ? I - 200 : 0, 220));
    }

  EXPECT_EQ(T.Transcript(), Finished + TrSelection("^J = ") + TrSelection("E = Add Head") +
                                "Enter name to insert  " + TrArrow + " alice\n" +
                                "Enter number to insert " + TrArrow + " 7\n" +
                                "AFTER  Data - count=1 Head = alice                 "
                                "Tail = alice               \n"
                                "\xDA\xC4[ CURRENT LINKED LIST CONTENTS ]" +
                                std::string(13, '\xC4') + "\xBF\n" +
                                "\xB3  Number:     7  Name:  alice                 \xB3\n" +
                                TrPause + TrSelection("T = Exit"));
}

// Ctrl-C (or a terminating signal) while the tool waits ends the session
// as Exit does: the closing box is shown, the transcript holds everything
// up to the interrupted question, and the terminal's mode is as it was.
// Then the tool ends by the same signal, so that a shell sees it.
struct InterruptCase {
  const char *Name;
  bool AtWordQuestion; // else at the selection prompt, during a key read
  int Signal;          // 0: Ctrl-C typed on the terminal
};

// The signal that a case sends.
int SignalOf(const InterruptCase &Case) { return Case.Signal == 0 ? SIGINT : Case.Signal; }

void PrintTo(const InterruptCase &Case, std::ostream *Out) { *Out << Case.Name; }

class LltestInterrupted : public testing::TestWithParam<InterruptCase> {};

TEST_P(LltestInterrupted, EndsAsExitDoes) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_NO_FATAL_FAILURE(Select(T, "a", "List is EMPTY\n"));
  ASSERT_NO_FATAL_FAILURE(PassPause(T, "\r"));

  std::string Expected = TrStart + TrSelection("A = CreateList") + "List is EMPTY\n" + TrPause;
  if (GetParam().AtWordQuestion) {
    ASSERT_NO_FATAL_FAILURE(Select(T, "e", NamePrompt));
    T.Send("bob\r");
    ASSERT_TRUE(T.WaitFor(NumberPrompt));
    Expected += TrSelection("E = Add Head") + "Enter name to insert  " + TrArrow + " bob\n";
  } else {
    ASSERT_TRUE(T.WaitKeyRead());
  }
  if (GetParam().Signal == 0)
    T.Send("\x03");
  else
    T.Signal(GetParam().Signal);

  std::string Between;
  ASSERT_TRUE(T.WaitFor(Closing, &Between));
  // In its own mode the terminal itself shows the interrupt as ^C.
  EXPECT_TRUE(Between == "\n\n" || Between == "^C\n\n") << Shown(Between);
  int Status = T.WaitExit();
  ASSERT_NE(Status, -1) << "the tool did not end after the interrupt";
  EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SignalOf(GetParam()))
      << "status " << Status;

  termios After = T.ModeNow();
  EXPECT_TRUE(SameMode(After, T.ModeBefore()))
      << "after: " << ModeText(After) << "\nbefore: " << ModeText(T.ModeBefore());
  EXPECT_EQ(T.Transcript(), Expected);
}

INSTANTIATE_TEST_SUITE_P(Where, LltestInterrupted,
                         testing::Values(InterruptCase{"CtrlCAtWordQuestion", true, 0},
                                         InterruptCase{"CtrlCAtSelectionPrompt", false, 0},
                                         InterruptCase{"TermAtWordQuestion", true, SIGTERM},
                                         InterruptCase{"HangUpAtSelectionPrompt", false, SIGHUP}),
                         [](const testing::TestParamInfo<InterruptCase> &Info) {
                           return Info.param.Name;
                         });

// What arrives in one write, as a paste or typing ahead of the tool, is
// taken as the same bytes on a pipe are: a selection with its answers and
// Enter; then answers, the pause key and Exit.
TEST(LltestOnTerminal, TypedAheadInOneWriteIsTakenAsOnAPipe) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_NO_FATAL_FAILURE(Select(T, "a", "List is EMPTY\n"));
  ASSERT_NO_FATAL_FAILURE(PassPause(T, " "));

  ASSERT_TRUE(T.WaitKeyRead());
  T.Send("eBob 5\r");
  ASSERT_TRUE(T.WaitFor("│  Number:     5  Name:  Bob                   │\n"));
  ASSERT_NO_FATAL_FAILURE(PassPause(T, " "));

  ASSERT_TRUE(T.WaitKeyRead());
  T.Send("fAnn\r6\rqt");
  std::string Between;
  ASSERT_TRUE(T.WaitFor(Closing, &Between));
  EXPECT_NE(Between.find("│  Number:     6  Name:  Ann                   │\n" + Field + PauseText +
                         "\n" + MenuHeading),
            std::string::npos)
      << Shown(Between);
  int Status = T.WaitExit();
  ASSERT_NE(Status, -1) << "the tool did not end after Exit";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "status " << Status;

  const std::string Bob = "\xB3  Number:     5  Name:  Bob                   \xB3\n";
  const std::string Ann = "\xB3  Number:     6  Name:  Ann                   \xB3\n";
  const std::string Heading =
      "\xDA\xC4[ CURRENT LINKED LIST CONTENTS ]" + std::string(13, '\xC4') + "\xBF\n";
  EXPECT_EQ(T.Transcript(),
            TrStart + TrSelection("A = CreateList") + "List is EMPTY\n" + TrPause +
                TrSelection("E = Add Head") + "Enter name to insert  " + TrArrow + " Bob\n" +
                "Enter number to insert " + TrArrow + " 5\n" +
                "AFTER  Data - count=1 Head = Bob                   Tail = Bob                 \n" +
                Heading + Bob + TrPause + TrSelection("F = Add Tail") + "Enter name to insert  " +
                TrArrow + " Ann\n" + "Enter number to insert " + TrArrow + " 6\n" +
                "AFTER  Data - count=2 Head = Bob                   Tail = Ann                 \n" +
                Heading + Bob + Ann + TrPause + TrSelection("T = Exit"));
}

// The bytes of a cursor key that a terminal sends a little apart are still
// one key, which the selection prompt ignores.
TEST(LltestOnTerminal, EscapeSequenceSentInPiecesIsOneKey) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send("\x1b");
  usleep(10000);
  ASSERT_NO_FATAL_FAILURE(Select(T, "[Aa", "a", "List is EMPTY\n"));
}

// Stopped (Ctrl-Z) and continued during a key read, the tool takes raw
// mode again: the next key acts without Enter and is not echoed by the
// terminal.
TEST(LltestOnTerminal, KeyReadTakesRawModeAgainAfterAStop) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Signal(SIGTSTP);
  usleep(100000);
  T.Signal(SIGCONT);
  usleep(100000);
  ASSERT_NO_FATAL_FAILURE(Select(T, "a", "List is EMPTY\n"));
}

// A change made to the terminal's mode while the tool waits at a word
// question is the terminal's own mode from then on: the key reads after
// it put back the changed mode, not the one the tool started with.
TEST(LltestOnTerminal, ModeChangedAtAWordQuestionSurvivesTheKeyReads) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_NO_FATAL_FAILURE(Select(T, "a", "List is EMPTY\n"));
  ASSERT_NO_FATAL_FAILURE(PassPause(T, " "));
  ASSERT_NO_FATAL_FAILURE(Select(T, "e", NamePrompt));
  termios Changed = T.ModeNow();
  Changed.c_cc[VERASE] = Changed.c_cc[VERASE] == 0x08 ? 0x7f : 0x08;
  ASSERT_NO_FATAL_FAILURE(T.SetMode(Changed));
  T.Send("bob\r");
  ASSERT_TRUE(T.WaitFor(NumberPrompt));
  T.Send("7\r");
  ASSERT_NO_FATAL_FAILURE(PassPause(T, " "));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send("t");
  ASSERT_TRUE(T.WaitFor(Closing));
  int Status = T.WaitExit();
  ASSERT_NE(Status, -1) << "the tool did not end after Exit";
  termios After = T.ModeNow();
  EXPECT_TRUE(SameMode(After, Changed))
      << "after: " << ModeText(After) << "\nchanged: " << ModeText(Changed);
}

// The terminal echoes what is typed, so --echo adds nothing there.
TEST(LltestOnTerminal, EchoAddsNothingOnATerminal) {
  Terminal T;
  ASSERT_TRUE(T.Start("--echo"));
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_NO_FATAL_FAILURE(Select(T, "a", "List is EMPTY\n"));
  ASSERT_NO_FATAL_FAILURE(PassPause(T, " "));
  ASSERT_NO_FATAL_FAILURE(Select(T, "e", NamePrompt));
  T.Send("alice\r");
  std::string Between;
  ASSERT_TRUE(T.WaitFor(NumberPrompt, &Between));
  EXPECT_EQ(Between, "alice\n");
}

// Ctrl-\ quits at once, as it does by default, with the terminal's mode
// put back first.
TEST(LltestOnTerminal, QuitLeavesTheTerminalAsItWas) {
  Terminal T;
  ASSERT_TRUE(T.Start());
  ASSERT_NO_FATAL_FAILURE(PassStartUp(T));
  ASSERT_TRUE(T.WaitKeyRead());
  T.Send("\x1c");
  int Status = T.WaitExit();
  ASSERT_NE(Status, -1) << "the tool did not quit";
  EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGQUIT) << "status " << Status;
  EXPECT_EQ(T.RawOutput().find("Thanks for testing"), std::string::npos) << "no closing box";
  termios After = T.ModeNow();
  EXPECT_TRUE(SameMode(After, T.ModeBefore()))
      << "after: " << ModeText(After) << "\nbefore: " << ModeText(T.ModeBefore());
}

} // namespace
