/*
** posix_device.h -- the console device of the real program: standard
** input, standard output, standard error and the transcript file, on
** plain file descriptors with buffers of the device's own, so that nothing
** needs the heap.
**
** While it exists it owns the process's handling of SIGINT, SIGTERM and
** SIGHUP (each ends the session: the flag is set and a blocked read
** wakes) and ignores SIGPIPE, so that a console that went away cannot end
** the program.  A signal that was ignored when the tool started stays
** ignored.  Once a terminating signal has arrived, a write that blocks is
** cut short within a fraction of a second (by a repeating SIGALRM timer,
** which is stopped and SIGALRM put back when the device goes) and the
** output that it could not write is given up: what was written stays.
** When standard input is a terminal, key reads switch it to raw mode (no
** line buffering, no echo, signals kept, a carriage return still read as
** a line feed, so that Enter is the same line end as on a pipe) and back;
** the terminal's own mode is put back after every key read, when the
** device goes, at exit, and before the process stops or quits on a
** signal.  No mode switch throws away input typed ahead.
**
** One device at a time: it is the only owner of these signals.
*/
#ifndef TESTTOOL_CONSOLE_POSIX_DEVICE_H
#define TESTTOOL_CONSOLE_POSIX_DEVICE_H

#include <cstddef>

#include "console/buffer.h"
#include "console/device.h"

/* Take Signal's default course (end, stop or quit the process) whatever
** handler it has, also from within that handler; returns only if the
** default course lets the process go on (after a stop, once continued). */
void RaiseWithDefaultAction(int Signal);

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
  /* Wait up to Millis (-1: without limit) for input; refill the buffer.
  ** -1 at the end, on a failure, on a signal or when the wait ran out. */
  int Fill(int Millis);
  /* No byte is read any more; Error is 0 at the end of input, else the
  ** errno value of the failed read. */
  void EndInput(int Error);
  /* Make room in the full transcript buffer by writing its whole lines. */
  int WriteTranscriptLines();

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
  static constexpr std::size_t OutputSize = std::size_t{16} * 1024;
  OutputBuffer<OutputSize> Out;
  int TranscriptFd = -1;
  OutputBuffer<OutputSize> TranscriptOut;
  /* Output given up for good: a write stuck after a terminating signal. */
  bool ConsoleGivenUp = false;
  bool TranscriptGivenUp = false;
  bool ErrorGivenUp = false;
};

#endif /* TESTTOOL_CONSOLE_POSIX_DEVICE_H */
