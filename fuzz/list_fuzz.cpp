// Fuzz target for the list library: the input is a sequence of choices
// that the model driver turns into library calls (null arguments and
// failing allocations included), each checked against the reference
// model.  Any disagreement, bad free or leak aborts with what was wrong.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "list_model.h"

namespace {

// Bounds the work one input can cause, so that each run stays fast.
constexpr int MaxSteps = 4000;

[[noreturn]] void Fail(const std::string &What) {
  std::fprintf(stderr, "list_fuzz: %s\n", What.c_str());
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  size_t At = 0;
  llmodel::Harness Driver([&]() -> uint8_t { return At < Size ? Data[At++] : 0; });
  for (int Step = 0; At < Size && Step < MaxSteps; Step++) {
    if (!Driver.Step()) {
      Fail(Driver.Failure());
    }
  }
  if (!Driver.Finish()) {
    Fail(Driver.Failure());
  }
  return 0;
}
