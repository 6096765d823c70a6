/*
** number.h -- a typed word as the tool's 16-bit number.
*/
#ifndef TESTTOOL_CONSOLE_NUMBER_H
#define TESTTOOL_CONSOLE_NUMBER_H

#include <cstdint>

/* Word read as a decimal number: an optional sign, then digits up to the
** first other character (none gives 0), worked out in 32 bits that wrap
** around; the result is the low 16 bits of that value as a signed number,
** so 65537 gives 1 and 32768 gives -32768. */
int16_t ConvertNumber(const char *Word);

#endif /* TESTTOOL_CONSOLE_NUMBER_H */
