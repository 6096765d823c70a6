/*
** replay_device.h -- the console device of a replayed run: its input is
** what the run records (replay/run_input.h), its transcript is held
** against the run as it is written (replay/run_compare.h) and, when asked,
** copied on, and everything else goes nowhere.  No terminal, no file: the
** console is no terminal, so the screen is not cleared, the console
** output is neither formatted nor kept, and the transcript "opens" in
** memory.  Once the run's report is complete and no copy is wanted, the
** input ends, which ends the session.
**
** Transcript writes are gathered and handed on in large pieces: before
** each read of input, at a flush or close of the transcript (a session
** always closes it), and when the gathered bytes fill their room.  What
** is compared and copied is the same; it is only handed on less often.
*/
#ifndef TESTTOOL_REPLAY_REPLAY_DEVICE_H
#define TESTTOOL_REPLAY_REPLAY_DEVICE_H

#include <cstddef>

#include "console/device.h"
#include "replay/file_window.h"
#include "replay/replay.h"
#include "replay/run_compare.h"
#include "replay/run_input.h"

class ReplayDevice : public ConsoleDevice {
public:
  ReplayDevice(FileWindow &Over, RunInput &From, RunCompare &Against, ReplaySink CopyTo)
      : Window(Over), Input(From), Compare(Against), Copy(CopyTo) {}

  void BeginKeyRead() override {}
  void EndKeyRead() override {}
  int ReadByte() override;
  /* A wait runs out at the end of each burst, as on a terminal. */
  int ReadByteWithin(int Millis) override;
  bool Interrupted() override { return false; }
  bool WantsConsole() override { return false; }
  void WriteConsole(const char *, std::size_t) override {}
  void FlushConsole() override {}
  bool ConsoleIsTerminal() override { return false; }
  bool OpenTranscript(const char *) override { return true; }
  int WriteTranscript(const char *Bytes, std::size_t Count) override;
  int FlushTranscript() override;
  int CloseTranscript() override;
  void WriteError(const char *, std::size_t) override {}

private:
  /* What is gathered goes to the comparison and the copy now. */
  void HandOn();
  void LetGo();
  /* Out of line, so that the usual write stays a few steps. */
  [[gnu::noinline]] void GatherLong(const char *Bytes, std::size_t Count);
  void Pass(const char *Bytes, std::size_t Count);

  static constexpr std::size_t GatherRoom = std::size_t{16} << 10;

  FileWindow &Window;
  RunInput &Input;
  RunCompare &Compare;
  ReplaySink Copy;
  std::size_t Gathered = 0;
  char Gather[GatherRoom];
};

#endif /* TESTTOOL_REPLAY_REPLAY_DEVICE_H */
