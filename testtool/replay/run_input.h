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
** Nothing is copied: the input is read from the run's lines in the window
** as it is given, so the window must keep the bytes from Held() on.
*/
#ifndef TESTTOOL_REPLAY_RUN_INPUT_H
#define TESTTOOL_REPLAY_RUN_INPUT_H

#include <cstddef>
#include <cstdint>

#include "console/cp437.h"
#include "replay/file_window.h"
#include "replay/transcript_lines.h"

class RunInput {
public:
  RunInput(FileWindow &Over, std::uint64_t RunStart) : Window(Over), Lines(Over, RunStart) {}

  /* The next byte, -1 once the run's input is used up or stopped. */
  int NextByte() { return HasEncoded() ? TakeEncoded() : EncodeOnAndTake(); }
  /* Whether the next byte is encoded already: taking it then moves
  ** nothing in the window. */
  bool HasEncoded() const { return !Stopped && EncodedAt < EncodedLength; }
  int TakeEncoded() { return static_cast<unsigned char>(Encoded[EncodedAt++]); }
  /* True while the burst last begun has no byte left. */
  bool AtBurstEnd() const {
    return EncodedAt == EncodedLength && AnswerFrom == AnswerTo && !LineEndDue;
  }
  /* From now on, no more input. */
  void Stop() { Stopped = true; }
  /* True once a read found no input left in the run. */
  bool UsedUp() const { return NoMore; }
  /* The first offset the input still reads. */
  std::uint64_t Held() const { return AnswerFrom < AnswerTo ? AnswerFrom : Lines.Offset(); }

private:
  int EncodeOnAndTake();
  bool BeginNextBurst();
  void BeginKey(unsigned char Key);
  void EncodeMore();

  /* The CP437 characters of an answer encoded at a time. */
  static constexpr std::size_t EncodedAtOnce = 64;

  FileWindow &Window;
  RunCursor Lines;
  bool StartupKeyGiven = false;
  bool Stopped = false;
  bool NoMore = false;
  /* The burst being read: its UTF-8 bytes encoded and not yet given, the
  ** CP437 characters of an answer in the window not yet encoded, and
  ** whether the answer's line end is still to come. */
  char Encoded[Utf8PerCp437 * EncodedAtOnce + 1];
  std::size_t EncodedLength = 0;
  std::size_t EncodedAt = 0;
  std::uint64_t AnswerFrom = 0;
  std::uint64_t AnswerTo = 0;
  bool LineEndDue = false;
};

#endif /* TESTTOOL_REPLAY_RUN_INPUT_H */
