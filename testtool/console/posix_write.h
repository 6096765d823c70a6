/*
** posix_write.h -- the one write loop of the real program's output.
*/
#ifndef TESTTOOL_CONSOLE_POSIX_WRITE_H
#define TESTTOOL_CONSOLE_POSIX_WRITE_H

#include <cstddef>

/* All Count bytes to Fd; 0, or the errno value of the failure.  A write
** cut short by a signal is taken up again, unless the stuck-write rule
** gives it up (console/posix_signals.h): then the rest of the output is
** dropped, the write answers EINTR, and Fd takes nothing more (GivenUp)
** without a further failure.  A descriptor that would block is waited
** for. */
int WriteAll(int Fd, const char *Bytes, std::size_t Count, bool &GivenUp);

#endif /* TESTTOOL_CONSOLE_POSIX_WRITE_H */
