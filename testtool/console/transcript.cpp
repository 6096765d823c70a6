#include "console/transcript.h"

#include "console/format.h"
#include "console/output.h"

namespace {

struct TranscriptStateType {
  ConsoleDevice *Device;
  const char *Name; /* the file's name, for the failure report */
  bool Open;
  bool Lost; /* a write failed: reported, and nothing more written */
};
using TranscriptState = TranscriptStateType;

TranscriptState State;

/* The first failure is told once; from then on the transcript takes
** nothing more, so that it never has a gap in the middle. */
void Failed(int Error) {
  if (Error == 0 || State.Lost) {
    return;
  }
  State.Lost = true;
  Con_TellFailure("write", State.Name, Error);
}

bool TakesText() { return State.Device != nullptr && State.Open && !State.Lost; }

void WriteText(const char *Text, std::size_t Count) {
  if (TakesText()) {
    Failed(State.Device->WriteTranscript(Text, Count));
  }
}

void WriteFormatted(void *, const char *Text, std::size_t Count) { WriteText(Text, Count); }

} // namespace

void Con_AttachTranscript(ConsoleDevice *Device) {
  State = TranscriptState{Device, "", false, false};
}

void Con_DetachTranscript() {
  State.Device = nullptr;
  State.Open = false;
}

bool Con_OpenTranscript(const char *Name) {
  if (State.Device == nullptr) {
    return false;
  }
  if (!State.Open) {
    State.Name = Name;
    State.Open = State.Device->OpenTranscript(Name);
  }
  return State.Open;
}

void Con_FlushTranscript() {
  if (TakesText()) {
    Failed(State.Device->FlushTranscript());
  }
}

void Con_CloseTranscript() {
  if (State.Device != nullptr && State.Open) {
    Con_FlushTranscript();
    Failed(State.Device->CloseTranscript());
    State.Open = false;
  }
}

bool Con_TranscriptLost() { return State.Lost; }

void Log_Write(const char *Text, std::size_t Count) { WriteText(Text, Count); }

void Log_VPrintf(const char *Format, va_list Args) {
  if (TakesText()) {
    FormatText(WriteFormatted, nullptr, Format, Args);
  }
}

void Log_Printf(const char *Format, ...) {
  va_list Args;
  va_start(Args, Format);
  Log_VPrintf(Format, Args);
  va_end(Args);
}
