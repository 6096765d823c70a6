/*
 * Passes the equal lines at the front, finds a shortest edit of the middle, and passes that and
 * the equal lines at the back to a HunkWriter in order. For each number of differences, the search
 * records in Trace how far it got on each diagonal; a walk back over those rows fills Steps from
 * the end. No line of the middle is passed before Steps is complete, so a failure can still fall
 * back to PassWhole.
 */
#include "replay/line_diff.h"

#include <cstdint>

namespace {

// Diagonals -200 to 200 and a spare column at each side make 403 to a row.
constexpr int Span = 2 * LineDiff::MostDifferences + 3;

enum Step : char { Keep = '=', Remove = '-', Add = '+' };

void PassWhole(const DiffLine *File, std::size_t FileCount, const DiffLine *Replay,
               std::size_t ReplayCount, HunkWriter &Into) {
  for (std::size_t i = 0; i < FileCount; i++) {
    Into.OnlyInFile(File[i]);
  }
  for (std::size_t i = 0; i < ReplayCount; i++) {
    Into.OnlyInReplay(Replay[i]);
  }
}

} // namespace

bool LineDiff::Pass(const DiffLine *File, std::size_t FileCount, const DiffLine *Replay,
                    std::size_t ReplayCount, HunkWriter &Into) {
  std::size_t Front = 0;
  while (Front < FileCount && Front < ReplayCount && SameLine(File[Front], Replay[Front])) {
    Into.Same(File[Front++]);
  }
  // The back is only counted here, as its lines must follow the middle. Its bound keeps a line
  // from matching twice: x x against x x x gives Front 2, Back 0 and one line added.
  std::size_t Back = 0;
  while (Back < FileCount - Front && Back < ReplayCount - Front &&
         SameLine(File[FileCount - 1 - Back], Replay[ReplayCount - 1 - Back])) {
    Back++;
  }
  const DiffLine *A = File + Front;
  const DiffLine *B = Replay + Front;
  const auto N = static_cast<std::int64_t>(FileCount - Front - Back);
  const auto M = static_cast<std::int64_t>(ReplayCount - Front - Back);
  bool Fine = true;

  /* V[k] for each D: the furthest x on diagonal k = x - y. */
  std::int64_t Found = -1;
  // With one side empty there is nothing to search, and PassWhole does the work with Fine still
  // true. The bound on N + M keeps each x within 32 bits.
  if (N > 0 && M > 0 && N + M < INT32_MAX &&
      (Fine = Trace.Reserve(sizeof(std::int32_t) * Span * (LineDiff::MostDifferences + 1)))) {
    auto *V = reinterpret_cast<std::int32_t *>(Trace.Data);
    const int Mid = LineDiff::MostDifferences + 1;
    for (int D = 0; D <= LineDiff::MostDifferences && Found < 0; D++) {
      std::int32_t *Row = V + static_cast<std::ptrdiff_t>(D) * Span;
      const std::int32_t *Prev = D > 0 ? Row - Span : nullptr;
      for (int K = -D; K <= D; K += 2) {
        std::int64_t X = 0;
        if (D == 0) {
          X = 0;
        } else if (K == -D || (K != D && Prev[Mid + K - 1] < Prev[Mid + K + 1])) {
          // From diagonal K + 1, x stays and y grows: a line added. At K == -D and K == D the
          // previous row has only one neighbour, so the other is not read.
          X = Prev[Mid + K + 1];
        } else {
          X = Prev[Mid + K - 1] + 1;
        }
        std::int64_t Y = X - K;
        while (X < N && Y < M && SameLine(A[X], B[Y])) {
          X++;
          Y++;
        }
        Row[Mid + K] = static_cast<std::int32_t>(X);
        if (X >= N && Y >= M) {
          Found = D;
          break;
        }
      }
    }
    // Each step uses up at least one line, so N + M bytes are enough.
    if (Found >= 0 && (Fine = Steps.Reserve(static_cast<std::size_t>(N + M)))) {
      /* Back from the end: each D took one step off its diagonal. */
      std::size_t Count = 0;
      std::int64_t X = N;
      std::int64_t Y = M;
      for (std::int64_t D = Found; D > 0; D--) {
        const std::int32_t *Prev = V + (D - 1) * Span;
        std::int64_t K = X - Y;
        // This must repeat the search's choice, ties going to a removal, to stay on the recorded
        // path. For p q against q r the walk stores Add, Keep, Remove, read back as remove p, keep
        // q, add r.
        bool Down = K == -D || (K != D && Prev[Mid + K - 1] < Prev[Mid + K + 1]);
        std::int64_t PrevK = Down ? K + 1 : K - 1;
        std::int64_t PrevX = Prev[Mid + PrevK];
        std::int64_t PrevY = PrevX - PrevK;
        while (X > PrevX && Y > PrevY) {
          Steps.Data[Count++] = Keep;
          X--;
          Y--;
        }
        Steps.Data[Count++] = Down ? Add : Remove;
        X = PrevX;
        Y = PrevY;
      }
      // Row 0 holds diagonal 0 alone, so X equals Y here and only equal lines remain.
      while (X > 0) {
        Steps.Data[Count++] = Keep;
        X--;
      }
      std::size_t I = 0;
      std::size_t J = 0;
      while (Count > 0) {
        switch (Steps.Data[--Count]) {
        case Keep:
          Into.Same(A[I++]);
          J++;
          break;
        case Remove:
          Into.OnlyInFile(A[I++]);
          break;
        default:
          Into.OnlyInReplay(B[J++]);
          break;
        }
      }
    } else {
      Found = -1;
    }
  }
  if (Found < 0) {
    PassWhole(A, static_cast<std::size_t>(N), B, static_cast<std::size_t>(M), Into);
  }
  for (std::size_t i = FileCount - Back; i < FileCount; i++) {
    Into.Same(File[i]);
  }
  return Fine;
}
