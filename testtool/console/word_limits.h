/*
** word_limits.h -- how much of a typed line the tool keeps: the longest
** word of each kind, and the store for the words of one line.
*/
#ifndef TESTTOOL_CONSOLE_WORD_LIMITS_H
#define TESTTOOL_CONSOLE_WORD_LIMITS_H

#include <cstddef>

/* Longest words kept: a number word, and a name word. */
constexpr std::size_t NumWordMax = 39;
constexpr std::size_t NameWordMax = 119;

/* The store for the words of one line, each followed by one blank.  The
** words of a line that do not fit are dropped, from the first that does
** not fit on; the line is still read to its end. */
constexpr std::size_t TypedAheadStoreSize = std::size_t{64} * 1024;

#endif /* TESTTOOL_CONSOLE_WORD_LIMITS_H */
