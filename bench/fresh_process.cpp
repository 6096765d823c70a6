/*
 * Starts the running program again for a single measurement and reads the one number it prints
 * back through a pipe. The parent's two entry points differ only in the last word they pass; the
 * child's entry point finds the case and way by name and prints the matching figure. Both sides
 * rely on the same five words in the same order, since one builds them and the other reads them by
 * position.
 */
#include "fresh_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr const char *OnceOption = "--once";

// A printed number counts only if the child also exited with status 0; otherwise the answer is -1.
double InFreshProcess(const char *CaseId, const char *Way, const char *What) {
  int Pipe[2];
  if (pipe(Pipe) != 0) {
    return -1;
  }
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
  std::string Words[] = {"ll_bench", OnceOption, CaseId, Way, What};
  char *Arguments[] = {Words[0].data(), Words[1].data(), Words[2].data(),
                       Words[3].data(), Words[4].data(), nullptr};
  pid_t Child = 0;
  const int Spawned = posix_spawn(&Child, "/proc/self/exe", &Actions, nullptr, Arguments, environ);
  posix_spawn_file_actions_destroy(&Actions);
  // The parent's write end must be closed before the read: while it is open, a child that ends
  // without printing would leave read waiting for ever.
  close(Pipe[1]);
  double Answer = -1;
  if (Spawned == 0) {
    char Text[64] = {};
    const ssize_t Got = read(Pipe[0], Text, sizeof Text - 1);
    int Status = 0;
    waitpid(Child, &Status, 0);
    if (Got > 0 && WIFEXITED(Status) && WEXITSTATUS(Status) == 0) {
      Answer = std::strtod(Text, nullptr);
    }
  }
  close(Pipe[0]);
  return Answer;
}

// Null stands for an unknown name as well as for a way the case does not have; RunOnce passes over
// both alike.
MakeVariant WayOf(const Case &Each, const char *Way) {
  for (const WayOfCase &One : CaseWays) {
    if (std::strcmp(Way, One.Name) == 0) {
      return Each.*One.Make;
    }
  }
  return nullptr;
}

} // namespace

double SecondsInFreshProcess(const char *CaseId, const char *Way) {
  return InFreshProcess(CaseId, Way, "seconds");
}

double CallsInFreshProcess(const char *CaseId, const char *Way) {
  return InFreshProcess(CaseId, Way, "calls");
}

/* The data is used as its variant builds it: no Prepare, which would
** walk it once more before the batch. */
int RunOnce(int argc, char **argv, const std::vector<Case> &Cases) {
  if (argc < 2 || std::strcmp(argv[1], OnceOption) != 0) {
    return -1;
  }
  if (argc != 5) {
    return 2;
  }
  for (const Case &Each : Cases) {
    MakeVariant Make = WayOf(Each, argv[3]);
    if (std::strcmp(Each.Id, argv[2]) != 0 || Make == nullptr) {
      continue;
    }
    std::unique_ptr<Variant> Work = Make();
    if (std::strcmp(argv[4], "seconds") == 0) {
      const double Seconds = Work->Timed();
      // A batch that fails its check prints nothing and exits with 1, which the parent turns into
      // -1.
      if (!Work->Valid()) {
        return 1;
      }
      std::printf("%.9f\n", Seconds);
      return 0;
    }
    if (std::strcmp(argv[4], "calls") == 0) {
      std::printf("%ld\n", Work->CallbackCalls());
      return 0;
    }
  }
  return 2;
}
