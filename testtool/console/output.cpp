/*
 * Passes console text to the one attached device, held in static state. Formatted text runs
 * through FormatText into WriteConsoleText, which converts CP437 to UTF-8 in pieces; text already
 * in UTF-8 skips that step. Console text is dropped unless a device is attached and wants it,
 * while failure lines need only the device.
 */
#include "console/output.h"

#include <cstring>

#include "console/cp437.h"
#include "console/format.h"

namespace {

struct OutputStateType {
  ConsoleDevice *Device;
  bool Wanted; /* the device keeps console output */
};
using OutputState = OutputStateType;

OutputState State;

/* CP437 text to the console as UTF-8, converted a piece at a time. */
void WriteConsoleText(const char *Text, std::size_t Count) {
  // 300 characters go out as 256 and then 44, so Encoded needs room for one full piece only.
  constexpr std::size_t Piece = 256;
  char Encoded[Utf8PerCp437 * Piece];
  while (Count > 0) {
    std::size_t Take = Count < Piece ? Count : Piece;
    State.Device->WriteConsole(Encoded, Cp437RunToUtf8(Text, Take, Encoded));
    Text += Take;
    Count -= Take;
  }
}

void WriteFormatted(void *, const char *Text, std::size_t Count) { WriteConsoleText(Text, Count); }

void WriteErrorText(const char *Text) { State.Device->WriteError(Text, std::strlen(Text)); }

} // namespace

bool Con_Wanted() { return State.Device != nullptr && State.Wanted; }

void Con_AttachOutput(ConsoleDevice *Device) {
  State.Device = Device;
  // Asked once per attachment; a later change in the device's answer goes unnoticed.
  State.Wanted = Device->WantsConsole();
}

// Wanted may stay true here, but Con_Wanted tests Device first and answers false.
void Con_DetachOutput() { State.Device = nullptr; }

void Con_Write(const char *Text, std::size_t Count) {
  if (Con_Wanted()) {
    WriteConsoleText(Text, Count);
  }
}

void Con_WriteUtf8(const char *Bytes, std::size_t Count) {
  if (Con_Wanted()) {
    State.Device->WriteConsole(Bytes, Count);
  }
}

void Con_VPrintf(const char *Format, va_list Args) {
  if (Con_Wanted()) {
    FormatText(WriteFormatted, nullptr, Format, Args);
  }
}

void Con_Printf(const char *Format, ...) {
  va_list Args;
  va_start(Args, Format);
  Con_VPrintf(Format, Args);
  va_end(Args);
}

void Con_Flush() {
  if (State.Device != nullptr) {
    State.Device->FlushConsole();
  }
}

void Con_ClearScreen() {
  if (State.Device != nullptr && State.Device->ConsoleIsTerminal()) {
    static const char Clear[] = "\x1b[H\x1b[2J";
    // The count leaves out the string's terminating zero.
    State.Device->WriteConsole(Clear, sizeof Clear - 1);
  }
}

void Con_TellFailure(const char *Doing, const char *What, int Error) {
  if (State.Device == nullptr) {
    return;
  }
  State.Device->FlushConsole();
  WriteErrorText("lltest: cannot ");
  WriteErrorText(Doing);
  WriteErrorText(" ");
  WriteErrorText(What);
  WriteErrorText(": ");
  // The reason's bytes go out as they are, without CP437 conversion.
  WriteErrorText(std::strerror(Error));
  WriteErrorText("\n");
}
