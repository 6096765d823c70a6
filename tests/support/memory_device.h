/*
** memory_device.h -- a console device in memory: the input is given as
** text, the console output and the transcript are kept in strings.  It
** lets tests and the fuzzer run the tool's logic without a terminal.
*/
#ifndef TESTS_SUPPORT_MEMORY_DEVICE_H
#define TESTS_SUPPORT_MEMORY_DEVICE_H

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "console/device.h"

struct MemoryDeviceOptions {
  /* False: the transcript file cannot be opened. */
  bool TranscriptOpens = true;
  /* What an earlier run left in the transcript file. */
  std::string TranscriptBefore;
  /* How many bytes this run may add to the transcript; a write beyond
  ** them keeps what fits and fails with TranscriptError. */
  std::size_t TranscriptRoom = static_cast<std::size_t>(-1);
  int TranscriptError = ENOSPC;
  /* What closing the transcript file answers: 0, or an errno value. */
  int CloseError = 0;
  /* Whether the console counts as a terminal (the screen is cleared). */
  bool ConsoleIsTerminal = false;
  /* Whether the input counts as a terminal: then a wait for a byte runs
  ** out between the bursts of the input. */
  bool InputIsTerminal = false;
  /* Whether the words read are echoed on the console. */
  bool EchoWords = false;
  /* A read fails with ReadError once this many input bytes have been read;
  ** never by default. */
  std::size_t ReadFailsAfter = static_cast<std::size_t>(-1);
  int ReadError = EIO;
  /* A terminating signal arrives once this many input bytes have been
  ** read; never by default. */
  std::size_t InterruptAfter = static_cast<std::size_t>(-1);
};

class MemoryDevice : public ConsoleDevice {
public:
  /* Input typed all at once. */
  explicit MemoryDevice(std::string Text, MemoryDeviceOptions Given = {});
  /* Input typed in bursts: on terminal input a short wait finds nothing
  ** between two bursts. */
  explicit MemoryDevice(const std::vector<std::string> &Bursts, MemoryDeviceOptions Given = {});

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

  /* A terminating signal arrives now. */
  void Interrupt() { Signalled = true; }

  /* Everything written to the console, flushed or not. */
  const std::string &Console() const { return ConsoleText; }
  /* The transcript file's content, earlier runs' text included. */
  const std::string &Transcript() const { return TranscriptText; }
  bool TranscriptIsOpen() const { return TranscriptOpen; }
  /* Everything written to standard error. */
  const std::string &Errors() const { return ErrorText; }
  /* How many transcript writes the device was asked for. */
  std::size_t TranscriptWrites() const { return TranscriptWriteCount; }
  /* The name under which the transcript was last opened. */
  const std::string &TranscriptName() const { return OpenedName; }
  /* How many input bytes have been read. */
  std::size_t BytesRead() const { return ReadAt; }
  /* True while a key read is under way (raw mode on a terminal). */
  bool InKeyRead() const { return KeyReading; }
  /* Faults of the caller seen so far: a read while console output was
  ** unflushed, a key read begun inside another. */
  bool ReadBeforeFlush() const { return ReadUnflushed; }
  bool KeyReadNested() const { return Nested; }

private:
  int Take();

  std::string Input;
  std::vector<std::size_t> BurstEnds; /* offsets where a burst ends */
  std::size_t ReadAt = 0;
  MemoryDeviceOptions Options;
  bool Signalled = false;
  bool ReadFailed = false;
  bool KeyReading = false;
  bool Nested = false;
  bool ReadUnflushed = false;
  std::size_t Unflushed = 0;
  std::string ConsoleText;
  std::string TranscriptText;
  std::size_t TranscriptAdded = 0;
  std::size_t TranscriptWriteCount = 0;
  std::string ErrorText;
  bool TranscriptOpen = false;
  std::string OpenedName;
};

#endif /* TESTS_SUPPORT_MEMORY_DEVICE_H */
