/*
** posix_write.h -- the one write loop of the real program's output.
*/
#ifndef TESTTOOL_CONSOLE_POSIX_WRITE_H
#define TESTTOOL_CONSOLE_POSIX_WRITE_H

#include <sys/types.h>

#include <cstddef>

/* Where the written part of one piece lies in a file opened for
** appending: from Start to End, both -1 while nothing was written.
** Contiguous is false once other text came between two of its writes, or
** where the descriptor has no position (a pipe, a FIFO). */
struct WriteTrailType {
  off_t Start = -1;
  off_t End = -1;
  bool Contiguous = true;
};
using WriteTrail = WriteTrailType;

/* All Count bytes to Fd; 0, or the errno value of the failure.  A write
** cut short by a signal is taken up again, unless the stuck-write rule
** gives it up (console/posix_signals.h): then the rest of the output is
** dropped, the write answers EINTR, and Fd takes nothing more (GivenUp)
** without a further failure.  A descriptor that would block is waited
** for.  With a Trail, where each write went is followed. */
int WriteAll(int Fd, const char *Bytes, std::size_t Count, bool &GivenUp,
             WriteTrail *Trail = nullptr);

#endif /* TESTTOOL_CONSOLE_POSIX_WRITE_H */
