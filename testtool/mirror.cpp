#include "mirror.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "console/format.h"
#include "console/input.h"
#include "console/number.h"
#include "console/output.h"
#include "console/transcript.h"

namespace {

/* Every console prompt begins with this field, filled with an empty text:
** the prompt's words start after 30 blanks. */
constexpr int PromptFieldWidth = 30;
constexpr char PromptField[] = "";

/* Each piece of a formatted text to the console, then to the transcript. */
void WriteBoth(void *, const char *Text, std::size_t Count) {
  Con_Write(Text, Count);
  Log_Write(Text, Count);
}

/* Console, then transcript, of one text, formatted once. */
__attribute__((format(printf, 1, 0))) void MirrorFormatted(const char *Format, va_list Args) {
  FormatText(WriteBoth, nullptr, Format, Args);
}

__attribute__((format(printf, 1, 0))) void ShowPromptV(const char *Prompt, va_list Args) {
  if (!Con_Wanted()) {
    return;
  }
  Con_Printf("%-*.*s", PromptFieldWidth, PromptFieldWidth, PromptField);
  Con_VPrintf(Prompt, Args);
}

/* The prompt on the console and its word; once the word is read, the
** prompt's words go to the transcript, where the answer follows them.
** False at the end of input. */
__attribute__((format(printf, 3, 0))) bool PromptAndRead(char *Buffer, std::size_t Size,
                                                         const char *Prompt, va_list Args) {
  va_list Again;
  va_copy(Again, Args);
  ShowPromptV(Prompt, Args);
  bool Read = Con_ReadWord(Buffer, Size);
  if (Read) {
    Log_VPrintf(Prompt, Again);
  }
  va_end(Again);
  return Read;
}

/* Collects a kept line's text; a text too long marks it with a length
** beyond the line's room. */
void CollectKept(void *Context, const char *Text, std::size_t Count) {
  auto *Line = static_cast<KeptLine *>(Context);
  if (Count > KeptLineSize - std::min(Line->TextLength, KeptLineSize)) {
    Line->TextLength = KeptLineSize + 1;
    return;
  }
  std::memcpy(Line->Text + Line->TextLength, Text, Count);
  Line->TextLength += Count;
}

} // namespace

bool KeepLine(KeptLine *Line, const char *Format, ...) {
  Line->TextLength = 0;
  va_list Args;
  va_start(Args, Format);
  FormatText(CollectKept, Line, Format, Args);
  va_end(Args);
  if (Line->TextLength > KeptLineSize) {
    return false;
  }
  Line->ShownLength = Cp437RunToUtf8(Line->Text, Line->TextLength, Line->Shown);
  return true;
}

void MirrorKept(const KeptLine &Line) {
  Con_WriteUtf8(Line.Shown, Line.ShownLength);
  Log_Write(Line.Text, Line.TextLength);
}

void Mirror(const char *Format, ...) {
  va_list Args;
  va_start(Args, Format);
  MirrorFormatted(Format, Args);
  va_end(Args);
}

void MirrorText(const char *Text) { MirrorBytes(Text, std::strlen(Text)); }

void MirrorBytes(const char *Text, std::size_t Length) {
  Con_Write(Text, Length);
  Log_Write(Text, Length);
}

void MirrorAlert(const char *Bells, const char *Format, ...) {
  Con_Printf("%s", Bells);
  va_list Args;
  va_start(Args, Format);
  MirrorFormatted(Format, Args);
  va_end(Args);
}

void ShowPrompt(const char *Prompt, ...) {
  va_list Args;
  va_start(Args, Prompt);
  ShowPromptV(Prompt, Args);
  va_end(Args);
}

void LogAnswer(const char *Prompt, const char *Format, ...) {
  Log_Write(Prompt, std::strlen(Prompt));
  va_list Args;
  va_start(Args, Format);
  Log_VPrintf(Format, Args);
  va_end(Args);
  Log_Write("\n", 1);
}

void MirrorPrompt(const char *Prompt) {
  ShowPrompt("%s", Prompt);
  Log_Write(Prompt, std::strlen(Prompt));
  Log_Write("\n", 1);
}

bool AskWord(char *Buffer, std::size_t Size, const char *Prompt, ...) {
  va_list Args;
  va_start(Args, Prompt);
  bool Read = PromptAndRead(Buffer, Size, Prompt, Args);
  va_end(Args);
  if (Read) {
    Log_Write(Buffer, std::strlen(Buffer));
    Log_Write("\n", 1);
  }
  return Read;
}

bool AskNumber(char *Buffer, std::size_t Size, int16_t *Number, const char *Prompt, ...) {
  va_list Args;
  va_start(Args, Prompt);
  bool Read = AskNumberV(Buffer, Size, Number, Prompt, Args);
  va_end(Args);
  return Read;
}

bool AskNumberV(char *Buffer, std::size_t Size, int16_t *Number, const char *Prompt, va_list Args) {
  if (!PromptAndRead(Buffer, Size, Prompt, Args)) {
    return false;
  }
  *Number = ConvertNumber(Buffer);
  /* The number as read follows the prompt's words and ends the line. */
  char Line[12];
  char *End = PutInteger(Line, *Number);
  *End++ = '\n';
  Log_Write(Line, static_cast<std::size_t>(End - Line));
  return true;
}
