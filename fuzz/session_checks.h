/*
** session_checks.h -- what the output of a whole session must show, for
** the session fuzzer: checks that need no model of the list.  Each answers
** true when the session's output holds it, and otherwise tells on
** standard error what it found.
*/
#ifndef FUZZ_SESSION_CHECKS_H
#define FUZZ_SESSION_CHECKS_H

#include <string>

/* The transcript's run, replayed, writes the same transcript. */
bool ReplaysTheSame(const std::string &Transcript);

/* Every outcome line of the transcript stands on the console too, in the
** same words and in the same order; an error line there has its two bells
** before it.  The transcript's own lines are left out: the empty lines
** that open the run and come before each selection record, the sort
** confirmations, the prompt lines and the pause lines. */
bool OutcomesStandOnTheConsole(const std::string &Transcript, const std::string &Console);

/* Every record line shows a name and number pair that an entry of a new
** record took: the name answer cut to 20 characters, and the last number
** answer of the same dialogue. */
bool RecordsShowEnteredPairs(const std::string &Transcript);

#endif /* FUZZ_SESSION_CHECKS_H */
