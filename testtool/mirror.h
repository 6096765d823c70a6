/*
** mirror.h -- the one place where an outcome is written twice: first to
** the console, then in the same words to the transcript.  Prompts, error
** lines and console-only or transcript-only text go through Con_Printf and
** Log_Printf directly, since their two copies differ.
*/
#ifndef TESTTOOL_MIRROR_H
#define TESTTOOL_MIRROR_H

/* Formatted CP437 text to the console, then the same text to the
** transcript. */
void Mirror(const char *Format, ...) __attribute__((format(printf, 1, 2)));

/* Fixed CP437 text to the console, then to the transcript. */
void MirrorText(const char *Text);

#endif /* TESTTOOL_MIRROR_H */
