/*
** mirror.h -- the one place where the tool's two copies of what it says are
** made: an outcome goes first to the console, then in the same words to the
** transcript; a prompt goes to the console after the 30-column prompt field,
** and once its answer is read the transcript gets the prompt's words with
** the answer as taken.  Error lines and console-only or transcript-only
** text go through Con_Printf and Log_Printf directly, since their two copies
** differ otherwise.
*/
#ifndef TESTTOOL_MIRROR_H
#define TESTTOOL_MIRROR_H

#include <cstddef>
#include <cstdint>

/* Formatted CP437 text to the console, then the same text to the
** transcript. */
void Mirror(const char *Format, ...) __attribute__((format(printf, 1, 2)));

/* Fixed CP437 text to the console, then to the transcript. */
void MirrorText(const char *Text);

/* Show Prompt and read one word into Buffer (Size bytes); the transcript
** gets Prompt and the word.  False at the end of input, with nothing more
** written. */
bool AskWord(const char *Prompt, char *Buffer, std::size_t Size);

/* As AskWord, then the word converted to a number; the transcript gets
** Prompt and the number. */
bool AskNumber(const char *Prompt, char *Buffer, std::size_t Size, int16_t *Number);

#endif /* TESTTOOL_MIRROR_H */
