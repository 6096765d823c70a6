#!/usr/bin/env python3
"""Print the names of the functions and objects that one header declares
itself, one a line, sorted.

Reads the header's preprocessed text (cc -E) on standard input; only the
lines that came from a file whose path ends in the argument count, so the
headers it includes add nothing.  Type definitions, enumerations and
records declare no name that a library defines, and are passed over.
"""
import re
import sys


def own_text(lines, header):
    """The preprocessed lines that came from header itself."""
    own = False
    text = []
    for line in lines:
        marker = re.match(r'#\s*\d+\s+"([^"]*)"', line)
        if marker:
            own = marker.group(1).endswith(header)
        elif own:
            text.append(line)
    return "".join(text)


def declarations(text):
    """The top-level declarations of text, each ended by its semicolon."""
    depth = 0
    current = []
    for char in text:
        depth += {"{": 1, "}": -1}.get(char, 0)
        if char == ";" and depth == 0:
            yield " ".join("".join(current).split())
            current = []
        else:
            current.append(char)


def declared_name(declaration):
    """The function or object that declaration names, or None."""
    declaration = re.sub(r"__attribute__\s*\(\((?:[^()]|\([^()]*\))*\)\)", " ", declaration)
    if declaration.startswith("typedef") or "{" in declaration:
        return None
    if "(" in declaration:
        found = re.search(r"(\w+)\s*\(", declaration)
    elif declaration.startswith("extern"):
        found = re.search(r"(\w+)\s*(\[[^\]]*\]\s*)*$", declaration)
    else:
        return None
    return found.group(1) if found else None


def main():
    names = {declared_name(d) for d in declarations(own_text(sys.stdin, sys.argv[1]))}
    for name in sorted(n for n in names if n):
        print(name)


if __name__ == "__main__":
    main()
