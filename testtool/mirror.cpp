#include "mirror.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "console/console.h"

void Mirror(const char *Format, ...) {
  /* Every outcome line is short; a longer one is formatted again into a
  ** buffer of its own size rather than cut. */
  char Line[256];
  va_list Args;
  va_start(Args, Format);
  va_list Again;
  va_copy(Again, Args);
  int Length = std::vsnprintf(Line, sizeof Line, Format, Args);
  va_end(Args);
  if (Length < 0) {
    va_end(Again);
    return;
  }
  if (static_cast<std::size_t>(Length) < sizeof Line) {
    va_end(Again);
    MirrorText(Line);
    return;
  }
  std::vector<char> Long(static_cast<std::size_t>(Length) + 1);
  std::vsnprintf(Long.data(), Long.size(), Format, Again);
  va_end(Again);
  MirrorText(Long.data());
}

void MirrorText(const char *Text) {
  Con_Printf("%s", Text);
  Log_Printf("%s", Text);
}
