#!/usr/bin/env python3
"""Take the code examples out of a Markdown file, each with what it prints.

    extract_examples.py README.md OUTDIR

Every fenced block marked ```c or ```cpp is an example.  The first block
marked ```text after it, before any other fenced block, is what the example
prints; an example without one is an error, so that none goes unchecked.
Writes OUTDIR/example_<n>.<c|cpp> and OUTDIR/example_<n>.out for each, and
OUTDIR/examples.txt with one line "<n> <c|cpp> <line in the README>" each.
"""
import os
import re
import sys

FENCE = re.compile(r"^```(\w*)\s*$")


def blocks(lines):
    """(kind, first line number, text) for each fenced block."""
    kind = None
    for number, line in enumerate(lines, start=1):
        match = FENCE.match(line)
        if kind is None and match and match.group(1) != "":
            kind, start, body = match.group(1), number, []
        elif kind is None and match:
            kind, start, body = "", number, []
        elif kind is not None and line.rstrip() == "```":
            yield kind, start, "".join(body)
            kind = None
        elif kind is not None:
            body.append(line)
    if kind is not None:
        sys.exit(f"line {start}: a fenced block is not closed")


def write_if_changed(path, text):
    """Leave a file that already holds text alone, so that a configure
    does not rebuild examples that did not change."""
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    readme, outdir = sys.argv[1], sys.argv[2]
    with open(readme, encoding="utf-8") as handle:
        lines = handle.readlines()
    os.makedirs(outdir, exist_ok=True)
    examples = []  # [kind, line, code, output or None]
    for kind, start, text in blocks(lines):
        if kind in ("c", "cpp"):
            examples.append([kind, start, text, None])
        elif kind == "text" and examples and examples[-1][3] is None:
            examples[-1][3] = text
        elif examples and examples[-1][3] is None:
            break_at = examples[-1][1]
            sys.exit(f"{readme}:{break_at}: the example is not followed by a ```text block of what it prints")
    manifest = []
    for number, (kind, start, code, output) in enumerate(examples, start=1):
        if output is None:
            sys.exit(f"{readme}:{start}: the example is not followed by a ```text block of what it prints")
        source = f"#line {start + 1} \"{os.path.abspath(readme)}\"\n{code}"
        write_if_changed(os.path.join(outdir, f"example_{number}.{kind}"), source)
        write_if_changed(os.path.join(outdir, f"example_{number}.out"), output)
        manifest.append(f"{number} {kind} {start}\n")
    write_if_changed(os.path.join(outdir, "examples.txt"), "".join(manifest))


if __name__ == "__main__":
    main()
