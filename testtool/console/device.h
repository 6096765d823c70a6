/*
** device.h -- what the console layer needs of the outside world.  The
** layer itself does all decoding, word splitting and key parsing; a device
** only moves bytes.
*/
#ifndef TESTTOOL_CONSOLE_DEVICE_H
#define TESTTOOL_CONSOLE_DEVICE_H

#include <cstddef>

struct ConsoleDevice {
  virtual ~ConsoleDevice() = default;

  /* Key reads switch the input to raw mode and back (terminals only). */
  virtual void BeginKeyRead() = 0;
  virtual void EndKeyRead() = 0;

  /* One byte of input, blocking; -1 at end of input, on a failed read or
  ** when a terminating signal arrived. */
  virtual int ReadByte() = 0;
  /* One byte if one arrives within Millis on a terminal; on other input
  ** the same as ReadByte.  -1 when none. */
  virtual int ReadByteWithin(int Millis) = 0;
  /* True once a terminating signal has arrived. */
  virtual bool Interrupted() = 0;
  /* Once ReadByte has answered -1 for a failed read: the errno value of
  ** that failure; 0 while no read failed (a device that cannot fail need
  ** not say so). */
  virtual int InputError() { return 0; }

  /* False when console output is thrown away, so it need not be made. */
  virtual bool WantsConsole() { return true; }
  /* Console output, already UTF-8. */
  virtual void WriteConsole(const char *Bytes, std::size_t Count) = 0;
  virtual void FlushConsole() = 0;
  virtual bool ConsoleIsTerminal() = 0;

  /* The transcript file: open for reading and appending (created when
  ** absent), write, flush, close.  Write, flush and close answer 0, or the
  ** errno value of a failure. */
  virtual bool OpenTranscript(const char *Name) = 0;
  virtual int WriteTranscript(const char *Bytes, std::size_t Count) = 0;
  virtual int FlushTranscript() = 0;
  virtual int CloseTranscript() = 0;

  /* Text for standard error, written at once. */
  virtual void WriteError(const char *Bytes, std::size_t Count) = 0;

  /* True when each word read should also be shown on the console, as a
  ** terminal would have echoed it; a device that never asks for it need
  ** not say so. */
  virtual bool EchoesWords() { return false; }
};

#endif /* TESTTOOL_CONSOLE_DEVICE_H */
