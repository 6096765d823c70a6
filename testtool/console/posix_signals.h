/*
** posix_signals.h -- the signals of the real console device.
**
** While installed, SIGINT, SIGTERM and SIGHUP end the session: the first
** of them to arrive is kept, and a byte to the wake pipe wakes a read
** that waits for input.  SIGTSTP stops the process with the terminal in
** its own mode and takes raw mode again once continued; SIGQUIT quits with
** the terminal in its own mode; SIGPIPE is ignored, so that a console that
** went away cannot end the program.  A signal that was ignored when the
** tool started stays ignored.
**
** Once a terminating signal has arrived, a repeating SIGALRM timer cuts
** every blocked write short, so that a write to a reader that never reads
** cannot hold the tool: it may go on for the second that the stuck-write
** rule allows, then it is given up.  Removing the signals puts back the
** handlers, the timer and SIGALRM as they were.
*/
#ifndef TESTTOOL_CONSOLE_POSIX_SIGNALS_H
#define TESTTOOL_CONSOLE_POSIX_SIGNALS_H

/* Take the signals above, with no terminating signal arrived yet. */
void InstallSignals();
/* Every signal, the timer and SIGALRM as before InstallSignals. */
void RemoveSignals();

/* The first of SIGINT, SIGTERM and SIGHUP that arrived, or 0. */
int EndSignalArrived();

/* The reading end of the wake pipe, or -1 when there is none. */
int WakeDescriptor();

/* True when a write cut short by a signal is to be given up: a
** terminating signal arrived, and the time that the stuck-write rule
** allows since then has passed. */
bool StuckWriteGivesUp();

/* Take Signal's default course (end, stop or quit the process) whatever
** handler it has, also from within that handler; returns only if the
** default course lets the process go on (after a stop, once continued). */
void RaiseWithDefaultAction(int Signal);

#endif /* TESTTOOL_CONSOLE_POSIX_SIGNALS_H */
