/*
** mirror.h -- the one place where the tool's two copies of what it says are
** made.  An outcome goes first to the console, then in the same words to
** the transcript.  A prompt goes to the console after the prompt field (30
** blanks, the console's only) and without a line end; once its answer is
** read, the transcript gets the prompt's words with the answer as taken.
** The bells of an error line, also the console's only, are passed in as
** an argument of their own.  Text for one side only goes through
** Con_Printf and Log_Printf directly.
*/
#ifndef TESTTOOL_MIRROR_H
#define TESTTOOL_MIRROR_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "console/cp437.h"

/* The console copy of an error line begins with these. */
inline constexpr char ErrorBells[] = "\a\a";

/* Formatted CP437 text to the console, then the same text to the
** transcript. */
void Mirror(const char *Format, ...) __attribute__((format(printf, 1, 2)));

/* The most CP437 characters of a kept line. */
inline constexpr std::size_t KeptLineSize = 56;

/* One outcome text in both copies, formatted and converted once, to be
** written as often as it is shown: Text for the transcript (CP437) and
** Shown for the console (UTF-8). */
struct KeptLineType {
  std::size_t TextLength;
  std::size_t ShownLength;
  char Text[KeptLineSize];
  char Shown[Utf8PerCp437 * KeptLineSize];
};
using KeptLine = KeptLineType;

/* Format and convert a text into Line; false, with Line not to be used,
** when the text has more than KeptLineSize characters. */
bool KeepLine(KeptLine *Line, const char *Format, ...) __attribute__((format(printf, 2, 3)));

/* A kept line to the console, then to the transcript, as Mirror writes
** the text it was made from. */
void MirrorKept(const KeptLine &Line);

/* Fixed CP437 text to the console, then to the transcript. */
void MirrorText(const char *Text);
/* The same for Length bytes of CP437 text. */
void MirrorBytes(const char *Text, std::size_t Length);

/* As Mirror, with Bells before the console copy only. */
void MirrorAlert(const char *Bells, const char *Format, ...) __attribute__((format(printf, 2, 3)));

/* Console only: the prompt field, then the prompt's words (Prompt,
** formatted), no line end. */
void ShowPrompt(const char *Prompt, ...) __attribute__((format(printf, 1, 2)));

/* Transcript only: the fixed prompt words Prompt, the answer as
** formatted, a line end. */
void LogAnswer(const char *Prompt, const char *Format, ...) __attribute__((format(printf, 2, 3)));

/* A prompt whose transcript line has no answer (the pause after a
** command): shown on the console, and its words to the transcript. */
void MirrorPrompt(const char *Prompt);

/* Show the prompt (Prompt, formatted) and read one word into Buffer (Size
** bytes); the transcript gets the prompt's words and the word.  False at
** the end of input, with nothing more written. */
bool AskWord(char *Buffer, std::size_t Size, const char *Prompt, ...)
    __attribute__((format(printf, 3, 4)));

/* As AskWord, then the word converted to a number; the transcript gets
** the prompt's words and the number. */
bool AskNumber(char *Buffer, std::size_t Size, int16_t *Number, const char *Prompt, ...)
    __attribute__((format(printf, 4, 5)));
bool AskNumberV(char *Buffer, std::size_t Size, int16_t *Number, const char *Prompt, va_list Args)
    __attribute__((format(printf, 4, 0)));

#endif /* TESTTOOL_MIRROR_H */
