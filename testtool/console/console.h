/*
** console.h -- the tool's one way to the user, in three parts over one
** device: the input (console/input.h), the console output
** (console/output.h) and the transcript file (console/transcript.h).
**
** A session attaches all three to a ConsoleDevice: the real terminal or
** pipe (console/posix_device.h) or memory in the tests, so the tool's
** logic runs the same against a terminal, a pipe, a test and a fuzzer.
** Nothing in the layer needs the heap: each part's state is static.
*/
#ifndef TESTTOOL_CONSOLE_CONSOLE_H
#define TESTTOOL_CONSOLE_CONSOLE_H

#include "console/device.h"
#include "console/input.h"
#include "console/output.h"
#include "console/transcript.h"

/* Attach the layer to Device for one session; resets all reading state,
** the end flag and the transcript's state.  The device must outlive the
** session. */
void Con_Begin(ConsoleDevice *Device);
/* Flush console output, close the transcript, restore the terminal; the
** layer is detached. */
void Con_Finish();

#endif /* TESTTOOL_CONSOLE_CONSOLE_H */
