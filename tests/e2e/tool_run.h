// lltest as a child process, for the end-to-end tests: a run in a folder
// of its own, with standard input from a file, a path or a pipe the test
// writes, standard output to a file or a pipe the test reads (or leaves
// unread), and the descriptors and signals a test wants closed or ignored
// when it starts.  Every wait is bounded: a run that hangs or stops is
// killed and fails.
#ifndef TESTS_E2E_TOOL_RUN_H
#define TESTS_E2E_TOOL_RUN_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#ifndef LLTEST_PATH
#error "LLTEST_PATH must name the lltest executable"
#endif

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path &Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

inline void WriteFile(const fs::path &Path, const std::string &Text) {
  std::ofstream(Path, std::ios::binary) << Text;
}

struct ToolRunType {
  bool TimedOut = false; // killed after the deadline, or when it stopped
  int Status = 0;        // as from waitpid
  std::string Out;
  std::string Err;
  std::string Transcript;
  bool TranscriptMade = false;
};
using ToolRun = ToolRunType;

inline bool ExitedWith(const ToolRun &R, int Status) {
  return !R.TimedOut && WIFEXITED(R.Status) && WEXITSTATUS(R.Status) == Status;
}

inline bool EndedBySignal(const ToolRun &R, int Signal) {
  return !R.TimedOut && WIFSIGNALED(R.Status) && WTERMSIG(R.Status) == Signal;
}

inline std::string StatusText(const ToolRun &R) {
  if (R.TimedOut) {
    return "timed out or stopped";
  }
  if (WIFSIGNALED(R.Status)) {
    return "killed by signal " + std::to_string(WTERMSIG(R.Status)) + "; stderr: " + R.Err;
  }
  return "exit status " + std::to_string(WEXITSTATUS(R.Status)) + "; stderr: " + R.Err;
}

// One run of lltest.  Set the fields, Start, then Finish; the folder is
// made by the constructor (or shared with another run) and removed by the
// run that made it.
class ToolChild {
public:
  ToolChild() {
    char Template[] = "/tmp/lltest_run_XXXXXX";
    if (mkdtemp(Template) != nullptr) {
      Folder = Template;
      OwnsFolder = true;
    }
  }
  // A second run in the folder of another one.
  explicit ToolChild(const ToolChild &Other, const std::string &Name) : Folder(Other.Folder) {
    InputFile = "in-" + Name;
    OutputFile = "out-" + Name;
    ErrorFile = "err-" + Name;
  }
  ToolChild(const ToolChild &) = delete;
  ToolChild &operator=(const ToolChild &) = delete;
  ~ToolChild() {
    if (Child > 0) {
      kill(Child, SIGKILL);
      waitpid(Child, nullptr, 0);
    }
    for (int Fd : {Input, Output, OutputFiller}) {
      if (Fd >= 0) {
        close(Fd);
      }
    }
    if (OwnsFolder) {
      std::error_code Ignored;
      fs::remove_all(Folder, Ignored);
    }
  }

  fs::path Folder;
  std::vector<std::string> Arguments;
  std::vector<std::pair<std::string, std::string>> Env;
  // Standard input from this file of the folder (or an absolute path),
  // unless InputPipe gives it a pipe whose far end is Input.
  std::string InputFile = "in";
  bool InputPipe = false;
  // Standard output to this file, unless OutputPipe gives it a pipe whose
  // far end is Output; OutputFiller is a second way into that pipe.
  std::string OutputFile = "out";
  bool OutputPipe = false;
  std::string ErrorFile = "err";
  std::vector<int> Closed;              // standard descriptors closed before the start
  std::vector<int> Ignored;             // signals ignored at the start
  rlim_t FileSizeLimit = RLIM_INFINITY; // the largest file the run may write

  int Input = -1;
  int Output = -1;
  int OutputFiller = -1;

  bool Start() {
    int InEnds[2] = {-1, -1};
    int OutEnds[2] = {-1, -1};
    if (Folder.empty() || (InputPipe && pipe(InEnds) != 0) || (OutputPipe && pipe(OutEnds) != 0)) {
      return false;
    }
    Child = fork();
    if (Child < 0) {
      return false;
    }
    if (Child == 0) {
      RunChild(InEnds[0], OutEnds[1]);
    }
    if (InputPipe) {
      close(InEnds[0]);
      Input = InEnds[1];
    }
    if (OutputPipe) {
      Output = OutEnds[0];
      OutputFiller = OutEnds[1];
      fcntl(OutputFiller, F_SETFL, O_NONBLOCK);
    }
    return true;
  }

  void CloseInput() {
    if (Input >= 0) {
      close(Input);
      Input = -1;
    }
  }

  // Reads the output pipe until Needle has come; the text read is kept.
  testing::AssertionResult WaitForOutput(const std::string &Needle) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Shown.find(Needle) == std::string::npos) {
      pollfd Wait{Output, POLLIN, 0};
      if (std::chrono::steady_clock::now() > Deadline || poll(&Wait, 1, 20) < 0) {
        return testing::AssertionFailure() << "no \"" << Needle << "\" on the console";
      }
      char Bytes[4096];
      ssize_t Got = (Wait.revents & POLLIN) != 0 ? read(Output, Bytes, sizeof Bytes) : 0;
      if (Got > 0) {
        Shown.append(Bytes, static_cast<std::size_t>(Got));
      }
    }
    return testing::AssertionSuccess();
  }

  // The output pipe filled to the brim through OutputFiller, so that the
  // tool's next console write blocks.
  void FillOutput() {
    const std::string Filler(4096, '.');
    while (write(OutputFiller, Filler.data(), Filler.size()) > 0) {
    }
    char Byte = '.';
    while (write(OutputFiller, &Byte, 1) > 0) {
    }
  }

  void Signal(int Number) { ASSERT_EQ(kill(Child, Number), 0); }
  pid_t Pid() const { return Child; }

  // Waits for the end of the run (a stop counts as a hang) and collects
  // what it left.
  ToolRun Finish() {
    ToolRun Result;
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      pid_t Done = waitpid(Child, &Result.Status, WNOHANG | WUNTRACED);
      if (Done == Child && !WIFSTOPPED(Result.Status)) {
        break;
      }
      if (Done == Child || std::chrono::steady_clock::now() > Deadline) {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
        Result.TimedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Child = -1;
    Result.Out = OutputPipe ? Shown : ReadFile(Folder / OutputFile);
    Result.Err = ReadFile(Folder / ErrorFile);
    Result.TranscriptMade = fs::exists(Folder / "TOLMARK");
    if (fs::is_regular_file(Folder / "TOLMARK")) { // not a link to a device, nor a FIFO
      Result.Transcript = ReadFile(Folder / "TOLMARK");
    }
    return Result;
  }

private:
  [[noreturn]] void RunChild(int InEnd, int OutEnd) {
    // A process group of its own, as a shell gives a job, whose parent is
    // in the same session: a stop signal stops it even where this test's
    // own group is orphaned (where the kernel drops such a stop).
    setpgid(0, 0);
    if (chdir(Folder.c_str()) != 0) {
      _exit(127);
    }
    int In = InputPipe ? InEnd : open(InputFile.c_str(), O_RDONLY);
    int Out = OutputPipe ? OutEnd : open(OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int Err = open(ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (In < 0 || Out < 0 || Err < 0 || dup2(In, 0) < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0) {
      _exit(127);
    }
    for (int Fd = 3; Fd < 256; Fd++) {
      close(Fd);
    }
    for (int Fd : Closed) {
      close(Fd);
    }
    rlimit NoCore{0, 0}; // a quit signal leaves no core file behind
    setrlimit(RLIMIT_CORE, &NoCore);
    rlimit FileSize{FileSizeLimit, FileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &FileSize);
    // The tool keeps a signal ignored that it was started with: start it
    // with each as the test wants, whatever this process has.
    for (int Number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
      signal(Number, SIG_DFL);
    }
    for (int Number : Ignored) {
      signal(Number, SIG_IGN);
    }
    for (const auto &[Name, Value] : Env) {
      setenv(Name.c_str(), Value.c_str(), 1);
    }
    std::vector<char *> Argv{const_cast<char *>(LLTEST_PATH)};
    for (const std::string &Argument : Arguments) {
      Argv.push_back(const_cast<char *>(Argument.c_str()));
    }
    Argv.push_back(nullptr);
    execv(LLTEST_PATH, Argv.data());
    _exit(127);
  }

  bool OwnsFolder = false;
  pid_t Child = -1;
  std::string Shown; // what WaitForOutput has read
};

// lltest with Arguments and the environment settings Env, in a fresh
// folder, standard input from Input.
inline ToolRun RunTool(const std::vector<std::string> &Arguments, const std::string &Input,
                       const std::vector<std::pair<std::string, std::string>> &Env = {}) {
  ToolChild Run;
  Run.Arguments = Arguments;
  Run.Env = Env;
  WriteFile(Run.Folder / Run.InputFile, Input);
  if (!Run.Start()) {
    ADD_FAILURE() << "lltest could not be started";
    return ToolRun{};
  }
  return Run.Finish();
}

#endif /* TESTS_E2E_TOOL_RUN_H */
