/*
** posix_device.h -- the console device of the real program: standard
** input, standard output, standard error and the transcript file, on
** plain file descriptors with buffers of the device's own, so that nothing
** needs the heap.
**
** While it exists it owns the process's signals (console/posix_signals.h):
** SIGINT, SIGTERM and SIGHUP end the session, and a write stuck after
** one of them is given up by the stuck-write rule, what was written
** staying.  When standard input is a terminal, key reads switch it to raw
** mode and back (console/posix_terminal.h); the terminal's own mode is
** put back after every key read, when the device goes, at exit, and
** before the process stops or quits on a signal.
**
** One device at a time: it is the only owner of these signals.
*/
#ifndef TESTTOOL_CONSOLE_POSIX_DEVICE_H
#define TESTTOOL_CONSOLE_POSIX_DEVICE_H

#include <cstddef>

#include "console/buffer.h"
#include "console/device.h"

class PosixDevice final : public ConsoleDevice {
public:
  /* With EchoWords, the words read are shown on the console when the
  ** input is not a terminal (which echoes them itself). */
  explicit PosixDevice(bool EchoWords = false);
  ~PosixDevice() override;
  PosixDevice(const PosixDevice &) = delete;
  PosixDevice &operator=(const PosixDevice &) = delete;

  void BeginKeyRead() override;
  void EndKeyRead() override;
  int ReadByte() override;
  int ReadByteWithin(int Millis) override;
  bool Interrupted() override;
  int InputError() override;
  void WriteConsole(const char *Bytes, std::size_t Count) override;
  void FlushConsole() override;
  bool ConsoleIsTerminal() override;
  bool OpenTranscript(const char *Name) override;
  int WriteTranscript(const char *Bytes, std::size_t Count) override;
  int FlushTranscript() override;
  int CloseTranscript() override;
  void WriteError(const char *Bytes, std::size_t Count) override;
  bool EchoesWords() override;

  /* The terminating signal that ended the session, or 0: the first of
  ** SIGINT, SIGTERM and SIGHUP that arrived. */
  int EndSignal() const;

private:
  /* The next byte, waiting up to Millis (-1: without limit) when none is
  ** buffered; -1 once a terminating signal has arrived. */
  int NextByte(int Millis);
  /* Wait up to Millis (-1: without limit) for input; refill the buffer.
  ** -1 at the end, on a failure, on a signal or when the wait ran out. */
  int Fill(int Millis);
  /* No byte is read any more; Error is 0 at the end of input, else the
  ** errno value of the failed read. */
  void EndInput(int Error);
  /* Make room in the full transcript buffer by writing its whole lines. */
  int WriteTranscriptLines();
  /* Count bytes of whole lines to the transcript; 0 or the errno value. */
  int WriteTranscriptPiece(const char *Bytes, std::size_t Count);

  bool InputIsTerminal = false;
  bool OutputIsTerminal = false;
  bool EchoWords = false;
  bool InputEnded = false;
  int ReadError = 0;
  unsigned char InBuffer[4096];
  std::size_t InAt = 0;
  std::size_t InCount = 0;
  /* Console and transcript output are gathered and written in large
  ** pieces, through buffers of the device's own. */
  static constexpr std::size_t OutputSize = std::size_t{64} * 1024;
  OutputBuffer<OutputSize> Out;
  int TranscriptFd = -1;
  OutputBuffer<OutputSize> TranscriptOut;
  /* Output given up for good: a write stuck after a terminating signal. */
  bool ConsoleGivenUp = false;
  bool TranscriptGivenUp = false;
  bool ErrorGivenUp = false;
};

#endif /* TESTTOOL_CONSOLE_POSIX_DEVICE_H */
