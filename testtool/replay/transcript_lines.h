/*
** transcript_lines.h -- a transcript read back: where each run of the tool
** begins in it, and the lines that record what was typed.
**
** A run opens with three empty lines directly followed by the pointer-size
** line.  In a run, a selection record ("Enter Selection ───> K = label")
** holds the key typed at the menu, a prompt line ("Enter ... ───> answer")
** the word or number a prompt took, and the pause line the place where a
** key was read after a command.  Text is CP437, as the transcript holds it.
*/
#ifndef TESTTOOL_REPLAY_TRANSCRIPT_LINES_H
#define TESTTOOL_REPLAY_TRANSCRIPT_LINES_H

#include <cstddef>
#include <string_view>

/* The offset of the first run that begins at From or later, or
** Text.size() when none does.  Runs are found byte-wise, so a run that
** follows a line an earlier run left without its line end is found too. */
std::size_t FindRunStart(std::string_view Text, std::size_t From);

/* One line at a time from Text, each without its line end. */
class LineReader {
public:
  explicit LineReader(std::string_view Text) : Rest(Text) {}
  /* False when no line is left; a last line without a line end is a line
  ** too, and HadLineEnd() then answers false. */
  bool Next(std::string_view &Line);
  bool HadLineEnd() const { return LastHadLineEnd; }

private:
  std::string_view Rest;
  bool LastHadLineEnd = false;
};

enum class LineKind {
  Selection, /* a selection record: Key holds the key typed */
  Prompt,    /* a prompt with its answer: Answer holds the answer */
  Pause,     /* the pause after a command */
  Outcome    /* any other line: what the tool reported */
};

struct TranscriptLineType {
  LineKind Kind = LineKind::Outcome;
  unsigned char Key = 0;   /* Selection: the key's byte */
  std::string_view Answer; /* Prompt: what follows the prompt's arrow */
};
using TranscriptLine = TranscriptLineType;

/* What a line of a run (without its line end) records.  A prompt line
** begins with "Enter " and holds the arrow: a record line or a summary
** line holds the arrow too when a name does, but never begins so.  A
** selection record whose key cannot be read back counts as an outcome. */
TranscriptLine ClassifyLine(std::string_view Line);

#endif /* TESTTOOL_REPLAY_TRANSCRIPT_LINES_H */
