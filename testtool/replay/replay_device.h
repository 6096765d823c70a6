/*
** replay_device.h -- the console device of a replayed run: its input is
** what the run records (replay/run_input.h), its transcript is held
** against the run as it is written (replay/run_match.h), and everything
** else goes nowhere.  No terminal, no file: the console is no terminal, so
** the screen is not cleared, the console output is dropped, and the
** transcript "opens" in memory.
*/
#ifndef TESTTOOL_REPLAY_REPLAY_DEVICE_H
#define TESTTOOL_REPLAY_REPLAY_DEVICE_H

#include <cstddef>
#include <string_view>

#include "console/device.h"
#include "replay/run_input.h"
#include "replay/run_match.h"

class ReplayDevice : public ConsoleDevice {
public:
  explicit ReplayDevice(std::string_view Run) : Input(Run), Transcript(Run) {}

  void BeginKeyRead() override {}
  void EndKeyRead() override {}
  int ReadByte() override;
  /* A wait runs out at the end of each burst, as on a terminal. */
  int ReadByteWithin(int Millis) override;
  bool Interrupted() override { return false; }
  void WriteConsole(const char *, std::size_t) override {}
  void FlushConsole() override {}
  bool ConsoleIsTerminal() override { return false; }
  bool OpenTranscript(const char *) override { return true; }
  int WriteTranscript(const char *Bytes, std::size_t Count) override;
  int FlushTranscript() override { return 0; }
  int CloseTranscript() override { return 0; }
  void WriteError(const char *, std::size_t) override {}

  const RunMatch &Match() const { return Transcript; }

private:
  RunInput Input;
  RunMatch Transcript;
};

#endif /* TESTTOOL_REPLAY_REPLAY_DEVICE_H */
