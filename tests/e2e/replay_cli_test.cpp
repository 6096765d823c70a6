// lltest --replay and --input through the program, in the shell a tester
// uses: diffs that patch(1) applies, input piped back into a session,
// accepted outcomes, transcripts that travelled, TAP read by prove(1),
// FIFOs, a report that cannot be written, and the memory bound.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef LLTEST_PATH
#error "LLTEST_PATH must name the lltest executable"
#endif
#ifndef E2E_SESSIONS_DIR
#error "E2E_SESSIONS_DIR must name the end-to-end sessions' folder"
#endif

namespace {

namespace fs = std::filesystem;

struct ShellRunType {
  int Status = -1; // the script's exit status
  std::string Out; // its standard output
};
using ShellRun = ShellRunType;

// Script run by bash in a fresh folder, with LLTEST and SESSIONS set;
// standard error goes to the folder's file "err", shown when a test fails.
class ShellTest : public testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/lltest_replay_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Folder = Template;
  }
  void TearDown() override {
    std::error_code Ignored;
    fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, Ignored);
    fs::remove_all(Folder, Ignored);
  }

  // Name, when given, is the script's NAME.
  ShellRun Shell(const std::string &Script, const std::string &Name = "") {
    const fs::path ScriptFile = Folder / "script.sh";
    std::ofstream(ScriptFile) << "set -u\nLLTEST='" LLTEST_PATH "'\nSESSIONS='" E2E_SESSIONS_DIR
                                 "'\nexport NAME=$(cat <<'END_OF_NAME'\n"
                              << Name << "\nEND_OF_NAME\n)\ncd '" << Folder.string() << "'\n"
                              << Script << "\n";
    const std::string Command =
        "bash '" + ScriptFile.string() + "' 2>'" + (Folder / "err").string() + "'";
    ShellRun Run;
    FILE *Pipe = popen(Command.c_str(), "r");
    if (Pipe == nullptr) {
      return Run;
    }
    char Piece[4096];
    for (std::size_t Got; (Got = std::fread(Piece, 1, sizeof Piece, Pipe)) > 0;) {
      Run.Out.append(Piece, Got);
    }
    int Status = pclose(Pipe);
    Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    return Run;
  }

  std::string Err() const {
    std::ifstream In(Folder / "err", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

  fs::path Folder;
};

std::vector<std::string> GoldenNames() {
  std::vector<std::string> Names;
  for (const fs::directory_entry &Entry : fs::directory_iterator(E2E_SESSIONS_DIR)) {
    if (Entry.path().extension() == ".transcript") {
      Names.push_back(Entry.path().stem().string());
    }
  }
  return Names;
}

// Each change made to a run that replays the same gives a diff which,
// applied by patch to the changed run in UTF-8, gives the replay's text:
// the original run.  Python makes each change on the CP437 bytes.
TEST_F(ShellTest, TheDiffOfAChangedRunPatchesItBackToTheReplaysText) {
  const struct {
    const char *What;
    const char *Change; // a Python expression over the bytes b
  } Cases[] = {
      {"a changed count", "b.replace(b'count=2', b'count=9', 1)"},
      {"a removed record line",
       "(lambda i: b[:i] + b[b.index(b'\\n', i + 1):])(b.index(b'\\n\\xb3  Number:'))"},
      {"an added line", "b.replace(b'List is EMPTY\\n', b'List is EMPTY\\nan added line\\n', 1)"},
      {"the first selection record", "b.replace(b'A = CreateList', b'A = Create', 1)"},
      {"the last line", "b[:-5] + b'Quit\\n'"},
      {"a lost last line end", "b[:-1]"},
      {"a line past the last", "b + b'more\\n'"},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.What);
    ShellRun Run = Shell("cp \"$SESSIONS/add_insert_sort.transcript\" runs\n"
                         "python3 -c \"import os; b = open('runs', 'rb').read(); "
                         "open('changed', 'wb').write(eval(os.environ['NAME']))\"\n"
                         "\"$LLTEST\" --replay changed > report; echo \"status $?\"\n"
                         "sed -n '2,/^1 run: /p' report | sed '$d' > diff\n"
                         "iconv -f CP437 -t UTF-8 changed > changed.utf8\n"
                         "iconv -f CP437 -t UTF-8 runs > runs.utf8\n"
                         "patch -s -o patched changed.utf8 diff && cmp patched runs.utf8 "
                         "&& echo patched\n"
                         "head -c 300 report\n",
                         Case.Change);
    EXPECT_EQ(Run.Out.substr(0, Run.Out.find('\n')), "status 1") << Run.Out << Err();
    EXPECT_NE(Run.Out.find("patched\n"), std::string::npos) << Run.Out << Err();
  }
}

// The input that --input derives, piped into a session in an empty
// folder, writes each golden run again byte for byte.
TEST_F(ShellTest, InputPipedBackReproducesEachGoldenRun) {
  for (const std::string &Name : GoldenNames()) {
    SCOPED_TRACE(Name);
    ShellRun Run =
        Shell("rm -rf w && mkdir w && cd w\n"
              "golden=\"$SESSIONS/$NAME.transcript\"; before=\"$SESSIONS/$NAME.before\"\n"
              "skip=0; run=1\n"
              "if [ -e \"$before\" ]; then skip=$(stat -c %s \"$before\"); run=2; fi\n"
              "\"$LLTEST\" --input --run $run \"$golden\" | \"$LLTEST\" >/dev/null\n"
              "tail -c +$((skip + 1)) \"$golden\" | cmp - TOLMARK && echo same\n",
              Name);
    EXPECT_EQ(Run.Out, "same\n") << Err();
  }
}

// The accept step: --write over the file itself keeps the replay's runs;
// a write that fails leaves the file as it was and says so.
TEST_F(ShellTest, WriteReplacesTheFileOnlyWhenAllWentWell) {
  ShellRun Run = Shell("python3 -c \"b = open('$SESSIONS/add_insert_sort.transcript', 'rb').read();"
                       " open('runs', 'wb').write(b.replace(b'count=2', b'count=9', 1))\"\n"
                       "cp runs kept\n"
                       "\"$LLTEST\" --replay -q runs --write nowhere/new; echo \"status $?\"\n"
                       "(trap '' XFSZ; ulimit -f 4; \"$LLTEST\" --replay -q runs --write runs); "
                       "echo \"status $?\"\n"
                       "cmp runs kept && echo untouched; ls\n"
                       "\"$LLTEST\" --replay -q runs --write runs; echo \"status $?\"\n"
                       "cmp runs \"$SESSIONS/add_insert_sort.transcript\" && echo accepted\n"
                       "\"$LLTEST\" --replay runs; echo \"status $?\"\n");
  const std::string Differs = "run 1 at line 1: differs at line 30\n1 run: 0 same, 1 differs\n";
  EXPECT_EQ(Run.Out, "status 2\n" + Differs + "status 2\nuntouched\nerr\nkept\nruns\n" +
                         "script.sh\n" + Differs +
                         "status 1\naccepted\nrun 1 at line 1: same\n1 run: 1 same, 0 differ\n"
                         "status 0\n");
  EXPECT_NE(Err().find("lltest: cannot write nowhere/new: No such file or directory\n"),
            std::string::npos)
      << Err();
  EXPECT_NE(Err().find("lltest: cannot write runs: File too large\n"), std::string::npos) << Err();
}

// A golden transcript with CRLF line ends, or saved as UTF-8, reports as
// the golden itself does, with a note on each run's line.
TEST_F(ShellTest, CrlfAndUtf8CopiesReplayAsTheOriginal) {
  for (const std::string &Name : GoldenNames()) {
    SCOPED_TRACE(Name);
    ShellRun Run =
        Shell("cp \"$SESSIONS/$NAME.transcript\" runs\n"
              "\"$LLTEST\" --replay runs > plain; echo \"status $?\"\n"
              "sed 's/$/\\r/' runs > crlf; iconv -f CP437 -t UTF-8 runs > utf8\n"
              "\"$LLTEST\" --replay crlf | sed 's/ (CRLF line ends read as LF)//;"
              " s/; CRLF line ends read as LF//; s/^--- crlf/--- runs/' > a; echo \"status $?\"\n"
              "\"$LLTEST\" --replay utf8 | sed 's/ (read as UTF-8)//;"
              " s/; read as UTF-8//; s/^--- utf8/--- runs/' > b\n"
              "cmp plain a && cmp plain b && echo alike\n"
              "grep -c 'CRLF line ends read as LF' < <(\"$LLTEST\" --replay crlf)\n",
              Name);
    // The golden with a run left by hand differs, and has two runs.
    EXPECT_EQ(Run.Out, Name == "no_list_keys" ? "status 1\nstatus 0\nalike\n2\n"
                                              : "status 0\nstatus 0\nalike\n1\n")
        << Err();
  }
}

// Standard input and several files: each run's line is named, one summary
// covers all, and a run that differs anywhere makes the status 1.
TEST_F(ShellTest, StandardInputAndSeveralFilesShareOneReport) {
  ShellRun Run = Shell("cp \"$SESSIONS/finds.transcript\" a\n"
                       "\"$LLTEST\" --replay a - < \"$SESSIONS/no_list_keys.transcript\" -q;"
                       " echo \"status $?\"\n"
                       "cat a | \"$LLTEST\" --replay -; echo \"status $?\"\n");
  EXPECT_EQ(Run.Out, "-: run 1 at line 1: differs at line 8\n3 runs: 2 same, 1 differs\n"
                     "status 1\nrun 1 at line 1: same\n1 run: 1 same, 0 differ\nstatus 0\n")
      << Err();
}

// TAP that prove(1) reads: every run a test point, a differing run fails.
TEST_F(ShellTest, TapIsReadByProve) {
  ShellRun Run = Shell("cp \"$SESSIONS/finds.transcript\" good\n"
                       "cp \"$SESSIONS/no_list_keys.transcript\" mixed\n"
                       "\"$LLTEST\" --replay --tap good > good.tap; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay --tap good mixed > mixed.tap; echo \"status $?\"\n"
                       "prove --exec cat good.tap >/dev/null && echo good passes\n"
                       "prove --exec cat mixed.tap >/dev/null || echo mixed fails\n"
                       "grep -c '^ok\\|^not ok' mixed.tap; tail -n 1 mixed.tap\n"
                       "grep -c '^# ' mixed.tap\n");
  EXPECT_EQ(Run.Out, "status 0\nstatus 1\ngood passes\nmixed fails\n3\n1..3\n9\n") << Err();
}

// --run picks one run for each option that takes it; a run that is not
// there is refused with the count of runs.
TEST_F(ShellTest, RunPicksOneRunAndRefusesOneThatIsNotThere) {
  ShellRun Run = Shell("cp \"$SESSIONS/no_list_keys.transcript\" runs\n"
                       "\"$LLTEST\" --replay --run 2 runs; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay --run 3 runs; echo \"status $?\"\n"
                       "\"$LLTEST\" --input --run 3 runs; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay --run 2 runs --write one; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay one; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay --run 0 runs; echo \"status $?\"\n");
  EXPECT_EQ(Run.Out, "run 2 at line 8: same\n1 run: 1 same, 0 differ\nstatus 0\nstatus 2\n"
                     "status 2\nrun 2 at line 8: same\n1 run: 1 same, 0 differ\nstatus 0\n"
                     "run 1 at line 1: same\n1 run: 1 same, 0 differ\nstatus 0\nstatus 2\n")
      << Err();
  EXPECT_NE(Err().find("lltest: runs holds 2 runs: there is no run 3\n"), std::string::npos)
      << Err();
}

// What the outside world does to a replay: a FIFO whose writer closes, a
// report that cannot be written, a closed standard output.
TEST_F(ShellTest, FifosFullDisksAndClosedOutputs) {
  ShellRun Run = Shell("cp \"$SESSIONS/finds.transcript\" runs\n"
                       "mkfifo fifo; (cat runs > fifo &)\n"
                       "timeout 20 \"$LLTEST\" --replay fifo; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay runs > /dev/full; echo \"status $?\"\n"
                       "\"$LLTEST\" --replay runs >&-; echo \"status $?\"\n");
  EXPECT_EQ(Run.Out, "run 1 at line 1: same\n1 run: 1 same, 0 differ\nstatus 0\nstatus 2\n"
                     "status 0\n")
      << Err();
  EXPECT_EQ(Err(), "lltest: cannot write the report: No space left on device\n");
}

// Each run's line is out as soon as the run is checked, while the replay
// still waits for the bytes of the next one.
TEST_F(ShellTest, EachRunsLineIsOutOnceTheRunIsChecked) {
  ShellRun Run = Shell("cp \"$SESSIONS/finds.transcript\" one\n"
                       "mkfifo in out\n"
                       "\"$LLTEST\" --replay in > out & exec 4< out 3> in\n"
                       "cat one one >&3\n"
                       "read -r -t 20 first <&4; echo \"$first\"\n"
                       "cat one >&3; read -r -t 20 second <&4; echo \"$second\"\n"
                       "exec 3>&-; cat <&4; wait $!; echo \"status $?\"\n");
  EXPECT_EQ(Run.Out, "run 1 at line 1: same\nrun 2 at line 186: same\nrun 3 at line 371: same\n"
                     "3 runs: 3 same, 0 differ\nstatus 0\n")
      << Err();
}

// Options that print a text win over a replay, and the first of them is
// the one printed.
TEST_F(ShellTest, PrintedTextsWinOverAReplay) {
  ShellRun Run = Shell("cp \"$SESSIONS/finds.transcript\" runs\n"
                       "\"$LLTEST\" --version --help | cut -c 1-7\n"
                       "\"$LLTEST\" --replay runs --help > both; echo \"status $?\"\n"
                       "\"$LLTEST\" --help | cmp - both && echo usage only\n");
  EXPECT_EQ(Run.Out, "lltest \nstatus 0\nusage only\n") << Err();
}

#ifndef LLTEST_SANITIZED
// A transcript of real runs many times larger than the bound replays
// within it: the memory a replay takes does not grow with the file.
TEST_F(ShellTest, AReplayStaysWithinItsMemoryBound) {
  ShellRun Run = Shell("for i in $(seq 32); do cat \"$SESSIONS/reorder.transcript\"; done > chunk\n"
                       "for i in $(seq 32); do cat chunk chunk chunk chunk; done > part\n"
                       "(ulimit -v 65536; for i in $(seq 4); do cat part; done |"
                       " \"$LLTEST\" --replay -q -); echo \"status $?\"\n"
                       "echo $(( $(stat -c %s part) * 4 / 65536 / 1024 ))\n");
  // The input is more than twice the bound, so a replay that kept it would
  // run out of room.
  EXPECT_EQ(Run.Out, "16384 runs: 16384 same, 0 differ\nstatus 0\n2\n") << Err();
}

// Endless data that holds no run is read on within the bound until a
// signal ends the replay, as the tool ends.
TEST_F(ShellTest, EndlessDataIsReadWithinTheBoundUntilASignal) {
  ShellRun Run =
      Shell("for data in /dev/zero /dev/urandom; do\n"
            "  (ulimit -v 65536; timeout 3 \"$LLTEST\" --replay $data); echo \"status $?\"\n"
            "done\n");
  EXPECT_EQ(Run.Out, "status 124\nstatus 124\n") << Err();
  EXPECT_EQ(Err(), "");
}
#endif

} // namespace
