/*
** output.h -- the console output: formatted CP437 text, written to the
** device as UTF-8 (every byte of 128 and above as its CP437 character),
** and the lines the tool writes on standard error.
**
** Nothing here needs the heap: text of any length is formatted and
** converted in pieces.
*/
#ifndef TESTTOOL_CONSOLE_OUTPUT_H
#define TESTTOOL_CONSOLE_OUTPUT_H

#include <cstdarg>
#include <cstddef>

#include "console/device.h"

/* Con_Begin and Con_Finish attach the output to a device and take it
** away; while none is attached, output goes nowhere. */
void Con_AttachOutput(ConsoleDevice *Device);
void Con_DetachOutput();

/* False when no device is attached or the device throws console output
** away: text made for the console alone need not be made at all. */
bool Con_Wanted();

/* Count bytes of CP437 text to the console (converted to UTF-8). */
void Con_Write(const char *Text, std::size_t Count);

/* Count bytes of text already converted to UTF-8, to the console as they
** are. */
void Con_WriteUtf8(const char *Bytes, std::size_t Count);

/* Formatted CP437 text to the console (converted to UTF-8). */
void Con_Printf(const char *Format, ...) __attribute__((format(printf, 1, 2)));
void Con_VPrintf(const char *Format, va_list Args) __attribute__((format(printf, 1, 0)));

/* What has been written so far goes out now. */
void Con_Flush();

/* Clear the screen (ESC [H ESC [2J), only when the console is a terminal. */
void Con_ClearScreen();

/* One line on standard error, after the console output so far:
** "lltest: cannot <Doing> <What>: <the reason for Error>". */
void Con_TellFailure(const char *Doing, const char *What, int Error);

#endif /* TESTTOOL_CONSOLE_OUTPUT_H */
