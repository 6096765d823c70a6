/*
** replay_file.h -- lltest --replay FILE: every run that FILE holds checked
** again (replay/replay.h), the report on standard output.
*/
#ifndef TESTTOOL_REPLAY_REPLAY_FILE_H
#define TESTTOOL_REPLAY_REPLAY_FILE_H

/* FILE is opened for reading only and read whole, of any size; nothing is
** written but the report.  Returns the exit status, as cmp(1) has it: 0
** when every run is the same, 1 when one differs, 2 when FILE cannot be
** read (a failed allocation counts as that), holds no run, or the report
** cannot be written; each 2 is told in one line on standard error.  The
** file's bytes are the only memory it takes from the heap. */
int ReplayFile(const char *Path);

#endif /* TESTTOOL_REPLAY_REPLAY_FILE_H */
