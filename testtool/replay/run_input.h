/*
** run_input.h -- the input that a run of the tool records, given back as
** the tool reads it: first a key for the start-up pause, which the
** transcript does not show; then, line by line of the run, the key of each
** selection record, the answer of each prompt line as a line of its own,
** and a key for each pause.
**
** Input comes in bursts, one for each key and one for each answer line, as
** a terminal delivers what is typed.  A key read that looks ahead after an
** ESC or a UTF-8 lead byte finds its burst at an end and so never takes
** the next key as part of its own.  Bytes of 128 and above are CP437 and
** are given in UTF-8, which the tool decodes back to the same byte.
**
** Nothing is copied: the input is made from the run's bytes as it is read.
*/
#ifndef TESTTOOL_REPLAY_RUN_INPUT_H
#define TESTTOOL_REPLAY_RUN_INPUT_H

#include <cstddef>
#include <string_view>

#include "replay/transcript_lines.h"

class RunInput {
public:
  explicit RunInput(std::string_view Run) : Lines(Run) {}
  /* A key burst's view points into the object itself. */
  RunInput(const RunInput &) = delete;
  RunInput &operator=(const RunInput &) = delete;

  /* The next byte, -1 once the run's input is used up. */
  int NextByte();
  /* True while the burst last begun has no byte left. */
  bool AtBurstEnd() const;

private:
  bool BeginNextBurst();
  void BeginKey(unsigned char Key);

  LineReader Lines;
  bool StartupKeyGiven = false;
  /* The burst being read: its CP437 characters not yet given, then a line
  ** end for an answer. */
  std::string_view Characters;
  bool LineEndDue = false;
  unsigned char KeyByte = 0; /* the characters of a key burst */
  /* The UTF-8 bytes of the character being given. */
  char Encoded[3] = {};
  std::size_t EncodedLength = 0;
  std::size_t EncodedAt = 0;
};

#endif /* TESTTOOL_REPLAY_RUN_INPUT_H */
