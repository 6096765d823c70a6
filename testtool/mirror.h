/*
** mirror.h -- the one place where the tool's two copies of what it says are
** made.  An outcome goes first to the console, then in the same words to
** the transcript.  A prompt goes to the console after the prompt field and
** without a line end; once its answer is read, the transcript gets the
** prompt's words with the answer as taken.  What only the console gets,
** the prompt field and the bells of an error line, is passed in as an
** argument of its own.  Text for one side only goes through Con_Printf
** and Log_Printf directly.
*/
#ifndef TESTTOOL_MIRROR_H
#define TESTTOOL_MIRROR_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>

/* Every console prompt begins with this field, given PromptField: the
** prompt's text starts after 30 blanks. */
constexpr int PromptFieldWidth = 30;
inline constexpr char PromptField[] = "";

/* The console copy of an error line begins with these. */
inline constexpr char ErrorBells[] = "\a\a";

/* Formatted CP437 text to the console, then the same text to the
** transcript. */
void Mirror(const char *Format, ...) __attribute__((format(printf, 1, 2)));

/* Fixed CP437 text to the console, then to the transcript. */
void MirrorText(const char *Text);

/* As Mirror, with Bells before the console copy only. */
void MirrorAlert(const char *Bells, const char *Format, ...) __attribute__((format(printf, 2, 3)));

/* Console only: Field in the prompt field, then the prompt's words
** (Prompt, formatted), no line end. */
void ShowPrompt(const char *Field, const char *Prompt, ...) __attribute__((format(printf, 2, 3)));

/* Transcript only: the fixed prompt words Prompt, the answer as
** formatted, a line end. */
void LogAnswer(const char *Prompt, const char *Format, ...) __attribute__((format(printf, 2, 3)));

/* A prompt whose transcript line has no answer (the pause after a
** command): shown on the console, and its words to the transcript. */
void MirrorPrompt(const char *Field, const char *Prompt);

/* Show the prompt (Prompt, formatted) after Field and read one word into
** Buffer (Size bytes); the transcript gets the prompt's words and the
** word.  False at the end of input, with nothing more written. */
bool AskWord(const char *Field, char *Buffer, std::size_t Size, const char *Prompt, ...)
    __attribute__((format(printf, 4, 5)));

/* As AskWord, then the word converted to a number; the transcript gets
** the prompt's words and the number. */
bool AskNumber(const char *Field, char *Buffer, std::size_t Size, int16_t *Number,
               const char *Prompt, ...) __attribute__((format(printf, 5, 6)));
bool AskNumberV(const char *Field, char *Buffer, std::size_t Size, int16_t *Number,
                const char *Prompt, va_list Args) __attribute__((format(printf, 5, 0)));

#endif /* TESTTOOL_MIRROR_H */
