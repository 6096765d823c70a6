/*
** session.h -- one run of the test tool, from the welcome box to the
** closing box, over a console device.
*/
#ifndef TESTTOOL_SESSION_H
#define TESTTOOL_SESSION_H

#include "console/device.h"
#include "data_list.h"

/*
** Welcome box and pause, transcript "TOLMARK" opened for appending, then
** the command loop until Exit or the end of input, then the list deleted,
** the transcript closed and the closing box shown.  Every piece of state is
** reset at the start, so one process may run many sessions; the library's
** LL_Err is reset once the transcript is open.
**
** Returns the exit status: 0, or 1 when the transcript could not be
** opened or lost text because a write to it failed, or when a read of the
** input failed (which ends the session as the end of input does).  A
** session ended by a terminating signal returns as one ended by Exit; the
** device tells which signal it was.
*/
int RunSession(ConsoleDevice *Device);

#endif /* TESTTOOL_SESSION_H */
