// Whole sessions of the test tool, run in-process over the memory device
// from arbitrary input bytes.  Every session must end, close its
// transcript and leave nothing allocated; the sanitizers watch every read
// and write on the way.  Its output must hold what the checks of
// session_checks.h ask; the replay only when no allocation failed, since
// a replay's heap does not run out where the session's did.
//
// Byte 0 picks an allocation to fail, counting the library's and the
// records' allocations together: its low seven bits give the allocation's
// number (0: none fails), its high bit makes every later one fail too.
// The remaining bytes are the keys and lines typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "memory_device.h"
#include "session.h"
#include "session_checks.h"
#include "tool_heap.h"

namespace {

struct FailPlanType {
  unsigned Made;   // allocations asked for so far
  unsigned FailAt; // the first that fails; 0 for none
  bool FromThenOn; // whether every later one fails as well
  unsigned Failed; // allocations that failed
};

FailPlanType Plan;

void *PlannedAlloc(std::size_t Size) {
  Plan.Made++;
  bool Fails =
      Plan.FailAt != 0 && (Plan.FromThenOn ? Plan.Made >= Plan.FailAt : Plan.Made == Plan.FailAt);
  if (Fails) {
    Plan.Failed++;
    return nullptr;
  }
  return std::malloc(Size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size == 0) {
    return 0;
  }
  Plan = FailPlanType{0, Data[0] & 0x7Fu, (Data[0] & 0x80u) != 0, 0};
  MemoryDevice Device(std::string(reinterpret_cast<const char *>(Data) + 1, Size - 1));
  InstallToolHeap(PlannedAlloc, std::free);
  int Status = RunSession(&Device);
  RemoveToolHeap();
  // A session that returned has shut down: no list left, transcript closed;
  // a full heap is no failure of the run.
  if (Status != 0 || DataList != nullptr || Device.TranscriptIsOpen() || Device.InKeyRead()) {
    std::abort();
  }
  const std::string &Transcript = Device.Transcript();
  if (!OutcomesStandOnTheConsole(Transcript, Device.Console()) ||
      !RecordsShowEnteredPairs(Transcript) || (Plan.Failed == 0 && !ReplaysTheSame(Transcript))) {
    std::abort();
  }
  return 0;
}
