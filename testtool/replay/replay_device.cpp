#include "replay/replay_device.h"

#include <algorithm>
#include <cstring>

#include "console/buffer.h"

/* What neither reader needs any more may go. */
void ReplayDevice::LetGo() { Window.Release(std::min(Input.Held(), Compare.Held())); }

int ReplayDevice::ReadByte() {
  /* The usual byte: nothing gathered to hand on, and the input's next
  ** byte at hand, so that neither reader moves. */
  if (Gathered == 0 && Input.HasEncoded()) {
    return Input.TakeEncoded();
  }
  HandOn();
  int Byte = Input.NextByte();
  LetGo();
  return Byte;
}

int ReplayDevice::ReadByteWithin(int) {
  HandOn();
  return Input.AtBurstEnd() ? -1 : ReadByte();
}

int ReplayDevice::WriteTranscript(const char *Bytes, std::size_t Count) {
  if (Count <= GatherRoom - Gathered) { /* the usual case: it fits */
    if (Count <= 16) {
      CopyFew(Gather + Gathered, Bytes, Count);
    } else {
      std::memcpy(Gather + Gathered, Bytes, Count);
    }
    Gathered += Count;
    return 0;
  }
  GatherLong(Bytes, Count);
  return 0;
}

void ReplayDevice::GatherLong(const char *Bytes, std::size_t Count) {
  while (Count > 0) {
    if (Gathered == GatherRoom) {
      HandOn();
    }
    std::size_t Take = std::min(GatherRoom - Gathered, Count);
    std::memcpy(Gather + Gathered, Bytes, Take);
    Gathered += Take;
    Bytes += Take;
    Count -= Take;
  }
}

int ReplayDevice::FlushTranscript() {
  HandOn();
  return 0;
}

int ReplayDevice::CloseTranscript() {
  HandOn();
  return 0;
}

void ReplayDevice::HandOn() {
  if (Gathered > 0) {
    std::size_t Count = Gathered;
    Gathered = 0;
    Pass(Gather, Count);
  }
}

void ReplayDevice::Pass(const char *Bytes, std::size_t Count) {
  if (Copy.Write != nullptr) {
    Copy.Write(Copy.Context, Bytes, Count);
  }
  Compare.Write(Bytes, Count);
  if (Compare.Complete() && Copy.Write == nullptr) {
    Input.Stop();
  }
  LetGo();
}
