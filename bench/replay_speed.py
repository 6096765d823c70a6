#!/usr/bin/env python3
"""The replay's cost on a large transcript of real runs.

    bench/replay_speed.py LLTEST [FOLDER] [MB]

Builds in FOLDER (default build-bench/replay) a transcript of about MB
megabytes (default 1024) from the end-to-end sessions' golden transcripts,
each a real run, over and over, and a copy of it.  Then, five times each,
taking turns, and the best of each kept: cmp(1) of the file against the
copy, and `LLTEST --replay -q` of the file.  Prints the peak resident
memory of the replay and both throughputs in MB/s (of the file's size; cmp
reads it twice over, once per file), and the ratio of the two times.  Needs GNU time(1)
at /usr/bin/time (Debian package time).
"""
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SESSIONS = os.path.join(HERE, '..', 'tests', 'e2e', 'sessions')
# Runs that replay the same: every golden but the one with a hand-made run.
SKIP = {'no_list_keys.transcript'}


def build(path, megabytes):
    runs = b''.join(
        open(os.path.join(SESSIONS, name), 'rb').read()
        for name in sorted(os.listdir(SESSIONS))
        if name.endswith('.transcript') and name not in SKIP)
    piece = runs * max(1, (4 << 20) // len(runs))
    want = megabytes << 20
    if os.path.exists(path) and os.path.getsize(path) >= want:
        return
    with open(path, 'wb') as out:
        written = 0
        while written < want:
            out.write(piece)
            written += len(piece)


def timed_once(command, folder):
    """Wall seconds of one run, and its peak RSS in KB as GNU time(1)
    measures it (a child's peak counts the memory of the process that
    forked it, so a small one must fork it)."""
    report = os.path.join(folder, 'rss')
    start = time.monotonic()
    status = subprocess.run(['/usr/bin/time', '-f', '%M', '-o', report] + command,
                            stdout=subprocess.DEVNULL).returncode
    took = time.monotonic() - start
    if status != 0:
        sys.exit('%s ended with %d' % (' '.join(command), status))
    with open(report) as said:
        return took, int(said.read().split()[-1])


def timed_side_by_side(commands, folder, rounds=5):
    """For each command, the best wall seconds of its runs and their
    largest peak RSS; the commands take turns, round after round, so that
    a machine that slows down or speeds up meanwhile weighs on each alike."""
    best = [None] * len(commands)
    peak = [0] * len(commands)
    for _ in range(rounds):
        for i, command in enumerate(commands):
            took, rss = timed_once(command, folder)
            best[i] = took if best[i] is None else min(best[i], took)
            peak[i] = max(peak[i], rss)
    return list(zip(best, peak))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    lltest = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else 'build-bench/replay'
    megabytes = int(sys.argv[3]) if len(sys.argv) > 3 else 1024
    os.makedirs(folder, exist_ok=True)
    file = os.path.join(folder, 'runs.TOLMARK')
    copy = os.path.join(folder, 'copy.TOLMARK')
    build(file, megabytes)
    if not os.path.exists(copy) or os.path.getsize(copy) != os.path.getsize(file):
        subprocess.run(['cp', file, copy], check=True)
    size = os.path.getsize(file) / (1 << 20)
    (cmp_took, _), (replay_took, rss) = timed_side_by_side(
        [['cmp', file, copy], [lltest, '--replay', '-q', file]], folder)
    print('replay of %.0f MB of real runs (%s)' % (size, file))
    print('  lltest --replay -q: %6.0f MB/s, peak RSS %.1f MB' % (size / replay_took, rss / 1024))
    print('  cmp with a copy:    %6.0f MB/s' % (size / cmp_took))
    print('  the replay takes %.1f times as long as cmp' % (replay_took / cmp_took))


if __name__ == '__main__':
    main()
