/*
** line_ends.h -- the line ends of a stretch of bytes found all at once: a
** reader of many short lines pays for one scan, not a search per line.
*/
#ifndef TESTTOOL_REPLAY_LINE_ENDS_H
#define TESTTOOL_REPLAY_LINE_ENDS_H

#include <cstddef>
#include <cstdint>

/* The offsets, from Bytes, of the first line ends in Bytes[0, Count), at
** most Most of them, in order, into Ends; how many there are. */
std::size_t FindLineEnds(const char *Bytes, std::size_t Count, std::uint32_t *Ends,
                         std::size_t Most);

#endif /* TESTTOOL_REPLAY_LINE_ENDS_H */
