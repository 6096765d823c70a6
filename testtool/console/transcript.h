/*
** transcript.h -- the transcript file: formatted CP437 text appended byte
** for byte to the file whose name the session hands in.
**
** The transcript's first failed write, flush or close is told once on
** standard error with the file's name and the reason; from then on the
** transcript takes nothing more, so that it never has a gap in the
** middle, and Con_TranscriptLost() is true.
*/
#ifndef TESTTOOL_CONSOLE_TRANSCRIPT_H
#define TESTTOOL_CONSOLE_TRANSCRIPT_H

#include <cstdarg>
#include <cstddef>

#include "console/device.h"

/* Con_Begin attaches the transcript to a device, with no file open and
** nothing lost; Con_Finish takes the device away and leaves
** Con_TranscriptLost() as the session left it. */
void Con_AttachTranscript(ConsoleDevice *Device);
void Con_DetachTranscript();

/* Open the transcript file Name for reading and appending (created when
** absent); false when it cannot be opened.  Name is kept, not copied: it
** must stay valid until the session is over. */
bool Con_OpenTranscript(const char *Name);
void Con_FlushTranscript();
void Con_CloseTranscript();
/* True once a write, flush or close of the transcript has failed. */
bool Con_TranscriptLost();

/* Count bytes of CP437 text to the transcript, as they are; nothing while
** no transcript is open. */
void Log_Write(const char *Text, std::size_t Count);

/* Formatted CP437 text to the transcript, byte for byte; nothing while no
** transcript is open. */
void Log_Printf(const char *Format, ...) __attribute__((format(printf, 1, 2)));
void Log_VPrintf(const char *Format, va_list Args) __attribute__((format(printf, 1, 0)));

#endif /* TESTTOOL_CONSOLE_TRANSCRIPT_H */
