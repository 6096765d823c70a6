/*
** posix_terminal.h -- raw and cooked mode of standard input when it is a
** terminal, for the key reads of the real console device.
**
** Raw mode: no line buffering, no echo, signals kept, and a carriage
** return still read as a line feed, so that Enter is the same line end as
** on a pipe.  The terminal's own (cooked) mode is read again before each
** switch, so a change made to it between key reads is kept.  No switch
** throws away input typed ahead.
*/
#ifndef TESTTOOL_CONSOLE_POSIX_TERMINAL_H
#define TESTTOOL_CONSOLE_POSIX_TERMINAL_H

/* Read the terminal's own mode; false when standard input has none. */
bool ReadCookedMode();

/* Switch standard input to raw mode, from its mode as read just now; does
** nothing while raw mode is on.  False when the mode cannot be read or
** set. */
bool TakeRawMode();

/* The terminal's own mode back, when raw mode is on.  Safe in a signal
** handler. */
void PutCookedModeBack();

/* True while a key read has the terminal in raw mode. */
bool RawModeOn();

/* Raw mode as it was last taken, again (after a stop, once continued).
** Safe in a signal handler. */
void RetakeRawMode();

#endif /* TESTTOOL_CONSOLE_POSIX_TERMINAL_H */
