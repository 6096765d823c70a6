/*
 * Plays back a scripted console: a single read position walks the input string, and output
 * collects in strings for later comparison. Input failures, scripted signals and pauses between
 * bursts all depend on comparing that position with preset offsets. Caller mistakes only set flags
 * that stay set, so the run carries on.
 */
#include "memory_device.h"

#include <algorithm>
#include <utility>

MemoryDevice::MemoryDevice(std::string Text, MemoryDeviceOptions Given)
    : Input(std::move(Text)), Options(std::move(Given)) {
  TranscriptText = Options.TranscriptBefore;
}

MemoryDevice::MemoryDevice(const std::vector<std::string> &Bursts, MemoryDeviceOptions Given)
    : Options(std::move(Given)) {
  for (const std::string &Burst : Bursts) {
    Input += Burst;
    // Ends are running totals: bursts "ab" and "c" give 2 and 3.
    BurstEnds.push_back(Input.size());
  }
  TranscriptText = Options.TranscriptBefore;
}

void MemoryDevice::BeginKeyRead() {
  if (KeyReading) {
    Nested = true;
  }
  KeyReading = true;
}

void MemoryDevice::EndKeyRead() { KeyReading = false; }

int MemoryDevice::Take() {
  if (Unflushed > 0) {
    ReadUnflushed = true;
  }
  if (ReadAt >= Options.InterruptAfter) {
    Signalled = true;
  }
  if (ReadAt >= Options.ReadFailsAfter) {
    ReadFailed = true;
  }
  // Limits are tested before a byte is taken: with InterruptAfter 3, three bytes are delivered and
  // the fourth read returns -1.
  if (Signalled || ReadFailed || ReadAt >= Input.size()) {
    return -1;
  }
  // The cast keeps byte 0xFF as 255, distinct from the -1 above.
  return static_cast<unsigned char>(Input[ReadAt++]);
}

int MemoryDevice::ReadByte() { return Take(); }

int MemoryDevice::ReadByteWithin(int) {
  // ReadAt stays put here, so short waits keep timing out until ReadByte crosses the boundary.
  if (Options.InputIsTerminal &&
      std::find(BurstEnds.begin(), BurstEnds.end(), ReadAt) != BurstEnds.end()) {
    /* The wait runs out at the end of a burst; the next burst comes later. */
    if (!Signalled && ReadAt >= Options.InterruptAfter) {
      Signalled = true;
    }
    return -1;
  }
  return Take();
}

bool MemoryDevice::Interrupted() { return Signalled; }

int MemoryDevice::InputError() { return ReadFailed ? Options.ReadError : 0; }

void MemoryDevice::WriteConsole(const char *Bytes, std::size_t Count) {
  ConsoleText.append(Bytes, Count);
  Unflushed += Count;
}

void MemoryDevice::FlushConsole() { Unflushed = 0; }

bool MemoryDevice::ConsoleIsTerminal() { return Options.ConsoleIsTerminal; }

bool MemoryDevice::OpenTranscript(const char *Name) {
  OpenedName = Name;
  TranscriptOpen = Options.TranscriptOpens;
  return TranscriptOpen;
}

int MemoryDevice::WriteTranscript(const char *Bytes, std::size_t Count) {
  if (!TranscriptOpen) {
    return 0;
  }
  TranscriptWriteCount++;
  // TranscriptAdded never exceeds TranscriptRoom, so this cannot wrap. With room 10 and 8 added, a
  // 5-byte write keeps 2 and returns TranscriptError.
  std::size_t Room = Options.TranscriptRoom - TranscriptAdded;
  std::size_t Kept = Count < Room ? Count : Room;
  TranscriptText.append(Bytes, Kept);
  TranscriptAdded += Kept;
  return Kept < Count ? Options.TranscriptError : 0;
}

int MemoryDevice::FlushTranscript() { return 0; }

int MemoryDevice::CloseTranscript() {
  TranscriptOpen = false;
  return Options.CloseError;
}

void MemoryDevice::WriteError(const char *Bytes, std::size_t Count) {
  ErrorText.append(Bytes, Count);
}

bool MemoryDevice::EchoesWords() { return Options.EchoWords; }
