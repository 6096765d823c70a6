#include "replay/replay_device.h"

#include <algorithm>

/* What neither reader needs any more may go. */
void ReplayDevice::LetGo() { Window.Release(std::min(Input.Held(), Compare.Held())); }

int ReplayDevice::ReadByte() {
  int Byte = Input.NextByte();
  LetGo();
  return Byte;
}

int ReplayDevice::ReadByteWithin(int) { return Input.AtBurstEnd() ? -1 : ReadByte(); }

int ReplayDevice::WriteTranscript(const char *Bytes, std::size_t Count) {
  if (Copy.Write != nullptr) {
    Copy.Write(Copy.Context, Bytes, Count);
  }
  Compare.Write(Bytes, Count);
  if (Compare.Complete() && Copy.Write == nullptr) {
    Input.Stop();
  }
  LetGo();
  return 0;
}
