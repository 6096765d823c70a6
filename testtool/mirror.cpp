#include "mirror.h"

#include <cstdarg>

#include "console/console.h"
#include "console/number.h"

void Mirror(const char *Format, ...) {
  va_list Args;
  va_start(Args, Format);
  va_list Again;
  va_copy(Again, Args);
  Con_VPrintf(Format, Args);
  Log_VPrintf(Format, Again);
  va_end(Again);
  va_end(Args);
}

void MirrorText(const char *Text) {
  Con_Printf("%s", Text);
  Log_Printf("%s", Text);
}

namespace {

/* The prompt on the console and its word; false at the end of input. */
bool ShowAndRead(const char *Prompt, char *Buffer, std::size_t Size) {
  Con_Printf("%-30.30s%s", "", Prompt);
  return Con_ReadWord(Buffer, Size);
}

} // namespace

bool AskWord(const char *Prompt, char *Buffer, std::size_t Size) {
  if (!ShowAndRead(Prompt, Buffer, Size)) {
    return false;
  }
  Log_Printf("%s%s\n", Prompt, Buffer);
  return true;
}

bool AskNumber(const char *Prompt, char *Buffer, std::size_t Size, int16_t *Number) {
  if (!ShowAndRead(Prompt, Buffer, Size)) {
    return false;
  }
  *Number = ConvertNumber(Buffer);
  Log_Printf("%s%d\n", Prompt, *Number);
  return true;
}
