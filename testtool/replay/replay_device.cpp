#include "replay/replay_device.h"

int ReplayDevice::ReadByte() { return Input.NextByte(); }

int ReplayDevice::ReadByteWithin(int) { return Input.AtBurstEnd() ? -1 : Input.NextByte(); }

int ReplayDevice::WriteTranscript(const char *Bytes, std::size_t Count) {
  Transcript.Write(Bytes, Count);
  return 0;
}
