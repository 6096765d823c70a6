#!/usr/bin/env python3
"""Writes the scripted lltest sessions into sessions/.

Each session is written here as the dialogue a user has with the tool: the
keys and lines typed, and what the tool answers on the console and in the
transcript file TOLMARK.  The script only assembles fixed fragments (boxes,
menu, prompts, record lines); every list state shown after a command is
spelled out by hand in the session, not computed, so the files stay an
independent statement of the expected behaviour.

For each session NAME it writes
  NAME.in          the bytes fed to standard input
  NAME.console     the expected standard output (UTF-8)
  NAME.transcript  the expected TOLMARK (code page 437); absent when no
                   transcript may be written at all
  NAME.before      TOLMARK as it is before the run, when there is one
  NAME.stderr      the expected standard error, when it is not empty
  NAME.status      the expected exit status, when it is not 0

The files are committed; rerun this script after changing a session and
review the diff of the generated files.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "sessions")

FIELD = " " * 30          # the empty prompt field in front of every prompt
ARROW = "\u2500\u2500\u2500>"  # "───>"


def boxed(inner):
    assert len(inner) == 76, (len(inner), inner)
    return "\u2551" + inner + "\u2551\n"


RULE = "\u2588" + "\u2550" * 76 + "\u2588\n"   # █═…═█

WELCOME = (
    RULE
    + boxed("                   WELCOME to the WORLD of LINKED LISTS!                    ")
    + boxed("\u2500" * 76)
    + boxed(" This test program has the two-fold purpose of                              ")
    + boxed("     (1) displaying the functions available in the VORTANEX.OBJ library     ")
    + boxed("     (2) providing a testing tool for those functions                       ")
    + boxed("     (3) creating a TOLMARK file containing all output to document the tests")
    + boxed(" " * 76)
    + boxed(" Its user interface is minimal in order for the source code to be simple and")
    + boxed(" uncluttered with extras.  EXTREMELY documented source code is available to ")
    + boxed(" demonstrate the calls to VORTANEX.OBJ functions.  Any program you write    ")
    + boxed(" may use any type of data to be put into a list.  This test program has     ")
    + boxed(" defined a list that contains records with a name (30 characters, no spaces ")
    + boxed(" please) and a number, perhaps a registration number for that individual, in")
    + boxed(" order to demonstrate in the source code, the entry of numeric and char data")
    + boxed(" " * 76)
    + boxed(" When adding a new record to the list (to the head or tail, or inserting    ")
    + boxed(" into a list), the user will be prompted for a new name and number to add to")
    + boxed(" the list.                                                                  ")
    + boxed(" " * 76)
    + boxed(" The menu has been shortened in order to use less screen space.  FindSubscr ")
    + boxed(" represents Finding a Subscript, ie. finding the 6th item in the list as if ")
    + boxed(" it were an array.                                                          ")
    + RULE
)

CLOSING = (
    RULE
    + boxed(" " * 76)
    + boxed("      Thanks for testing VORTANEX.OBJ Object Oriented Class Library         ")
    + boxed(" " * 76)
    + RULE
)

LABELS = ["CreateList", "DeleteList", "SortByName", "SortByNumb", "Add Head",
          "Add Tail", "InsertBEF", "InsertAFT", "Del Head", "Del Tail",
          "Del Node", "Swap", "MoveBEF", "MoveAFT", "Promote", "Demote",
          "FindNumber", "FindName", "FindSubscr", "Exit"]


def menu_block():
    text = ("\u2554" + "\u2550" * 29 + "[" + " MENU SELECTIONS "
            + "]" + "\u2550" * 29 + "\u2557\n")
    for i, label in enumerate(LABELS):
        if i % 5 == 0:
            text += "\u2551"
        text += "  %c= %-10.10s" % (chr(ord("A") + i), label)
        if (i + 1) % 5 == 0:
            text += "  \u2551\n"
    return text


MENU = menu_block()
for _line in MENU.splitlines():
    assert len(_line) == 79, _line

POINTER_LINE = "to show if pointers are near (2) or far (4): sizeof LLNodePtr=8\n"
PAUSE_TEXT = "." * 30 + " Key for Menu"
LIST_HEADING = "\u250c\u2500[ CURRENT LINKED LIST CONTENTS ]" + "\u2500" * 13 + "\u2510\n"
FOUND_HEADING = "\u250c\u2500[ DATA FOUND ]" + "\u2500" * 31 + "\u2510\n"
assert len(LIST_HEADING) == 49 and len(FOUND_HEADING) == 49

NOT_FOUND = "Data NOT FOUND\n"


def key_text(ch):
    """How a key that produces a character is shown: itself, or caret
    notation for a control character."""
    code = ord(ch)
    if code < 32:
        return "^" + chr(code + 64)
    if code == 127:
        return "^?"
    return ch


def record_line(number, name):
    return "\u2502  Number:  %4d  Name:  %-20.20s  \u2502\n" % (number, name)


class Session:
    def __init__(self, name, before=None, transcript=True, status=0, stderr=""):
        self.name = name
        self.status = status
        self.stderr = stderr
        self.input = b""
        self.console = ""
        self.before = before
        # The transcript grows at the end of what an earlier run left.
        self.log_bytes = b"" if before is None else before
        self.transcript = transcript

    # -- raw pieces -------------------------------------------------------
    def type(self, data):
        """Bytes the user types (or that arrive on the pipe)."""
        self.input += data

    def con(self, text):
        self.console += text

    def tr(self, text):
        self.log_bytes += text.encode("cp437")

    def both(self, text):
        """A mirrored line: console first, then the transcript."""
        self.con(text)
        self.tr(text)

    def closing(self):
        self.con("\n\n" + CLOSING)

    # -- start-up ---------------------------------------------------------
    def start(self, pause_key=b"\n"):
        self.con(WELCOME)
        self.con(FIELD + PAUSE_TEXT)
        self.type(pause_key)
        self.con("\n")
        self.con(POINTER_LINE)
        self.tr("\n\n\n" + POINTER_LINE)

    # -- selection --------------------------------------------------------
    def prompt_selection(self, typed):
        """The selection prompt answered by one key that produces a
        character; a key outside A..T leaves the prompt waiting again."""
        self.con(FIELD + "Enter Selection " + ARROW + " ")
        self.type(typed)
        ch = typed.decode("utf-8")
        assert len(ch) == 1
        self.con(key_text(ch) + "\n")
        if "a" <= ch <= "z":
            ch = ch.upper()
        label = LABELS[ord(ch) - ord("A")] if "A" <= ch <= "T" else ""
        self.tr("\n\nEnter Selection " + ARROW + " " + key_text(ch) + " = " + label + "\n")

    def ignored_key(self, typed):
        """A key that produces no character, typed at the selection prompt."""
        self.type(typed)

    def cmd(self, typed):
        self.con(MENU)
        self.prompt_selection(typed)

    def cmd_more(self, typed):
        """Another key at the same selection prompt (no new menu)."""
        self.prompt_selection(typed)

    # -- after-command display -------------------------------------------
    def err(self, routine, msg):
        self.con("\a\aERROR in %s:  %s\n" % (routine, msg))
        self.tr("ERROR in %s:  %s\n" % (routine, msg))

    def after(self, records, error=None, pause_key=b"\n"):
        """records: the list from head to tail as (number, name) pairs,
        or None / [] for "List is EMPTY"."""
        if error:
            self.err(*error)
        if not records:
            self.both("List is EMPTY\n")
        else:
            self.both("%-6.6s Data - count=%d Head = %-20.20s  Tail = %-20.20s\n"
                      % ("AFTER", len(records), records[0][1], records[-1][1]))
            self.both(LIST_HEADING)
            for number, name in records:
                self.both(record_line(number, name))
        self.pause(pause_key)

    def pause(self, pause_key=b"\n"):
        self.con(FIELD + PAUSE_TEXT)
        self.tr(PAUSE_TEXT + "\n")
        if pause_key is not None:
            self.type(pause_key)
            self.con("\n")

    def gate(self):
        self.both("Must Create A List First\n")

    # -- prompts (the typed answers are given separately with type()) -----
    def ask_number(self, phrase, value):
        self.con(FIELD + "Enter number %s %s " % (phrase, ARROW))
        if value is not None:
            self.tr("Enter number %s %s %d\n" % (phrase, ARROW, value))

    def ask_name(self, word):
        self.con(FIELD + "Enter name to insert  %s " % ARROW)
        if word is not None:
            self.tr("Enter name to insert  %s %s\n" % (ARROW, word))

    def ask_new_number(self, value):
        self.ask_number("to insert", value)

    def ask_where(self, value):
        self.con(FIELD + "Enter Number where to insert (> 0) %s " % ARROW)
        self.tr("Enter Number where to insert (> 0) %s %d\n" % (ARROW, value))

    def ask_find_name(self, word):
        self.con(FIELD + "Enter name to find %s " % ARROW)
        self.tr("Enter name to find %s %s\n" % (ARROW, word))

    def ask_subscript(self, value):
        self.con(FIELD + "Enter Subscript ( >0 ) to find %s " % ARROW)
        if value is not None:
            self.tr("Enter Subscript ( >0 ) to find %s %d\n" % (ARROW, value))

    def found(self, number, name):
        self.both(FOUND_HEADING)
        self.both(record_line(number, name))

    def not_found(self):
        self.both(NOT_FOUND)

    def add(self, key, line, name, number):
        """An add command answered on one line with a new name and number."""
        self.cmd(key)
        self.type(line)
        self.ask_name(name)
        self.ask_new_number(number)

    def exit(self, key=b"T"):
        self.cmd(key)
        self.closing()

    # -- output -----------------------------------------------------------
    def write(self):
        base = os.path.join(OUT, self.name)
        with open(base + ".in", "wb") as f:
            f.write(self.input)
        with open(base + ".console", "wb") as f:
            f.write(self.console.encode("utf-8"))
        if self.before is not None:
            with open(base + ".before", "wb") as f:
                f.write(self.before)
        if self.transcript:
            with open(base + ".transcript", "wb") as f:
                f.write(self.log_bytes)
        if self.stderr:
            with open(base + ".stderr", "wb") as f:
                f.write(self.stderr.encode("utf-8"))
        if self.status != 0:
            with open(base + ".status", "wb") as f:
                f.write(b"%d\n" % self.status)


SESSIONS = []


def session(fn):
    SESSIONS.append(fn)
    return fn


# ---------------------------------------------------------------------------
@session
def no_list_keys():
    """No list: every list command is refused by the gate; lower-case keys;
    keys outside A..T and keys without a character at the selection prompt;
    the run is appended to a transcript an earlier run left."""
    before = ("\n\n\n" + POINTER_LINE + "\n\nEnter Selection " + ARROW
              + " T = Exit\n").encode("cp437") + b"left over \xdb\xdb"
    s = Session("no_list_keys", before=before)
    s.start(pause_key=b" ")
    for key in b"BcDeFgHiJkLmNoPqRs":
        s.cmd(bytes([key]))
        s.gate()
        s.after(None)
    # Keys that name no command: shown, recorded, and asked again.
    s.cmd(b"1")
    for key in [b" ", b"\n", b"@", b"[", b"`", b"{", b"u", b"Z", b"\x01",
                b"\t", b"\x7f", "\u00e9".encode("utf-8")]:
        s.cmd_more(key)
    # Cursor and function keys produce no character: nothing is shown or
    # recorded, and the same prompt keeps waiting.
    s.ignored_key(b"\x1b[A")
    s.ignored_key(b"\x1bOP")
    s.ignored_key(b"\x1b[15~")
    s.cmd_more(b"S")
    s.gate()
    s.after(None, pause_key=b"\x1b[B")
    s.exit(b"t")
    return s


@session
def add_insert_sort():
    """Adding at both ends, inserting before and after, every refusal of the
    record dialogue, and both sorts."""
    s = Session("add_insert_sort")
    s.start()
    s.cmd(b"a")
    s.after(None)
    s.cmd(b"A")
    s.both("List ALREADY created\n")
    s.after(None)

    # Enter after the selection key: the empty line is skipped by the name
    # prompt.
    s.cmd(b"E")
    s.type(b"\ndelta\n40\n")
    s.ask_name("delta")
    s.ask_new_number(40)
    s.after([(40, "delta")])

    # Name and number typed on one line.
    s.add(b"F", b"echo 50\n", "echo", 50)
    s.after([(40, "delta"), (50, "echo")])

    # A name in the list is refused, the same word in capitals is not;
    # numbers of 0 or less, and a number in the list, are refused.
    s.cmd(b"e")
    s.type(b"delta\n")
    s.ask_name("delta")
    s.both("Name already in list; enter a unique name\n")
    s.type(b"Delta\n")
    s.ask_name("Delta")
    for line, value in [(b"0\n", 0), (b"-7\n", -7), (b"abc\n", 0),
                        (b"65536\n", 0), (b"32768\n", -32768)]:
        s.type(line)
        s.ask_new_number(value)
        s.both("Number MUST be > 0\n")
    s.type(b"40\n")
    s.ask_new_number(40)
    s.both("Number already in list; enter a unique number\n")
    s.type(b"65548\n")
    s.ask_new_number(12)
    s.after([(12, "Delta"), (40, "delta"), (50, "echo")])

    # Insert before the tail; positions of 0 or less are asked again.
    s.cmd(b"G")
    s.type(b"0\n-3\n50\n")
    s.ask_where(0)
    s.ask_where(-3)
    s.ask_where(50)
    s.type(b"charlie 30\n")
    s.ask_name("charlie")
    s.ask_new_number(30)
    s.after([(12, "Delta"), (40, "delta"), (30, "charlie"), (50, "echo")])

    # Insert after the head; the number of the record it goes beside is
    # already in the list.
    s.cmd(b"H")
    s.type(b"12\nbravo\n12\n20\n")
    s.ask_where(12)
    s.ask_name("bravo")
    s.ask_new_number(12)
    s.both("Number already in list; enter a unique number\n")
    s.ask_new_number(20)
    s.after([(12, "Delta"), (20, "bravo"), (40, "delta"), (30, "charlie"),
             (50, "echo")])

    # Insert after the tail.
    s.cmd(b"h")
    s.type(b"50\nfoxtrot 60\n")
    s.ask_where(50)
    s.ask_name("foxtrot")
    s.ask_new_number(60)
    s.after([(12, "Delta"), (20, "bravo"), (40, "delta"), (30, "charlie"),
             (50, "echo"), (60, "foxtrot")])

    # A position that matches no record: no record is asked for.
    s.cmd(b"g")
    s.type(b"99\n")
    s.ask_where(99)
    s.not_found()
    s.after([(12, "Delta"), (20, "bravo"), (40, "delta"), (30, "charlie"),
             (50, "echo"), (60, "foxtrot")])

    # Insert before the head.
    s.cmd(b"G")
    s.type(b"12\nalpha 5\n")
    s.ask_where(12)
    s.ask_name("alpha")
    s.ask_new_number(5)
    six = [(5, "alpha"), (12, "Delta"), (20, "bravo"), (40, "delta"),
           (30, "charlie"), (50, "echo"), (60, "foxtrot")]
    s.after(six)

    # Two names that differ in a character above 127: "caf\x82" (é) and
    # "cafe".
    s.add(b"F", "caf\u00e9 7\n".encode("utf-8"), "caf\u00e9", 7)
    s.after(six + [(7, "caf\u00e9")])
    s.add(b"F", b"cafe 8\n", "cafe", 8)
    s.after(six + [(7, "caf\u00e9"), (8, "cafe")])

    # Sorting: the confirmation goes to the transcript only.
    s.cmd(b"C")
    s.tr("List sorted by name\n")
    s.after([(12, "Delta"), (5, "alpha"), (20, "bravo"), (8, "cafe"),
             (7, "caf\u00e9"), (30, "charlie"), (40, "delta"), (50, "echo"),
             (60, "foxtrot")])
    s.cmd(b"d")
    s.tr("List sorted by number\n")
    s.after([(5, "alpha"), (7, "caf\u00e9"), (8, "cafe"), (12, "Delta"),
             (20, "bravo"), (30, "charlie"), (40, "delta"), (50, "echo"),
             (60, "foxtrot")])

    # Exit while the list holds records.
    s.exit()
    return s


@session
def reorder():
    """Swap, move, promote, demote and the deletes on a list of records,
    with answers typed ahead; the input ends at the selection prompt."""
    s = Session("reorder")
    s.start()
    s.cmd(b"A")
    s.after(None)
    lst = []
    for name, number in [("ann", 1), ("ben", 2), ("cat", 3), ("dan", 4),
                         ("eve", 5)]:
        s.add(b"F", ("%s %d\n" % (name, number)).encode(), name, number)
        lst.append((number, name))
        s.after(lst)
    ann, ben, cat, dan, eve = lst

    # Three words at the first question: the second answers "to swap 2"
    # and the third stays for a later question; the pause key and the next
    # selection key come after that line.
    s.cmd(b"L")
    s.type(b"2 4 3\n")
    s.ask_number("to swap 1", 2)
    s.ask_number("to swap 2", 4)
    s.after([ann, dan, cat, ben, eve])
    s.cmd(b"K")
    s.ask_number("to delete", 3)
    s.after([ann, dan, ben, eve])

    # First number not found: the second question is not asked.
    s.cmd(b"L")
    s.type(b"0\n9\n")
    s.ask_number("to swap 1", 0)
    s.ask_number("to swap 1", 9)
    s.not_found()
    s.after([ann, dan, ben, eve])

    # The same record twice (tab between the words): nothing changes.
    s.cmd(b"l")
    s.type(b"5\t5\n")
    s.ask_number("to swap 1", 5)
    s.ask_number("to swap 2", 5)
    s.after([ann, dan, ben, eve])

    # Head with tail, the line ended by CR LF.
    s.cmd(b"L")
    s.type(b"1 5\r\n")
    s.ask_number("to swap 1", 1)
    s.ask_number("to swap 2", 5)
    s.after([eve, dan, ben, ann])

    # Neighbours, the later one named first.
    s.cmd(b"L")
    s.type(b"2 4\n")
    s.ask_number("to swap 1", 2)
    s.ask_number("to swap 2", 4)
    s.after([eve, ben, dan, ann])

    # The tail before the head.
    s.cmd(b"M")
    s.type(b"1\n5\n")
    s.ask_number("to move", 1)
    s.ask_number("to move before", 5)
    s.after([ann, eve, ben, dan])

    # The head after the tail.
    s.cmd(b"N")
    s.type(b"1 4\n")
    s.ask_number("to move", 1)
    s.ask_number("to move after", 4)
    s.after([eve, ben, dan, ann])

    # Already in place: before its own next, after its own previous.
    s.cmd(b"m")
    s.type(b"2 4\n")
    s.ask_number("to move", 2)
    s.ask_number("to move before", 4)
    s.after([eve, ben, dan, ann])
    s.cmd(b"n")
    s.type(b"4 2\n")
    s.ask_number("to move", 4)
    s.ask_number("to move after", 2)
    s.after([eve, ben, dan, ann])

    # The head before a middle record, a middle record after another.
    s.cmd(b"M")
    s.type(b"5 4\n")
    s.ask_number("to move", 5)
    s.ask_number("to move before", 4)
    s.after([ben, eve, dan, ann])
    s.cmd(b"N")
    s.type(b"5 1\n")
    s.ask_number("to move", 5)
    s.ask_number("to move after", 1)
    s.after([ben, dan, ann, eve])

    # Move with a record that is not there, first or second.
    s.cmd(b"M")
    s.type(b"8\n")
    s.ask_number("to move", 8)
    s.not_found()
    s.after([ben, dan, ann, eve])
    s.cmd(b"N")
    s.type(b"2 8\n")
    s.ask_number("to move", 2)
    s.ask_number("to move after", 8)
    s.not_found()
    s.after([ben, dan, ann, eve])

    # Promote: numbers of 0 or less asked again; the head stays.
    s.cmd(b"O")
    s.type(b"0\n-1\n1\n")
    s.ask_number("to promote", 0)
    s.ask_number("to promote", -1)
    s.ask_number("to promote", 1)
    s.after([ann, ben, dan, eve])
    s.cmd(b"o")
    s.type(b"1\n")
    s.ask_number("to promote", 1)
    s.after([ann, ben, dan, eve])

    # Demote a middle record, then the tail (no change).
    s.cmd(b"P")
    s.type(b"4\n")
    s.ask_number("to demote", 4)
    s.after([ann, ben, eve, dan])
    s.cmd(b"p")
    s.type(b"4\n")
    s.ask_number("to demote", 4)
    s.after([ann, ben, eve, dan])

    s.cmd(b"I")
    s.after([ben, eve, dan])
    s.cmd(b"j")
    s.after([ben, eve])

    s.cmd(b"K")
    s.type(b"7\n")
    s.ask_number("to delete", 7)
    s.not_found()
    s.after([ben, eve])

    # Two-record list: swapping reverses it.
    s.cmd(b"L")
    s.type(b"5 2\n")
    s.ask_number("to swap 1", 5)
    s.ask_number("to swap 2", 2)
    s.after([eve, ben])

    # The input ends at the selection prompt: the list is deleted and the
    # session closes as Exit does.
    s.con(MENU + FIELD + "Enter Selection " + ARROW + " ")
    s.closing()
    return s


@session
def finds():
    """FindNumber, FindName and FindSubscr: found, not found, refused
    positions, a position past the end."""
    s = Session("finds")
    s.start(pause_key="\u00df".encode("utf-8"))
    s.cmd(b"A")
    s.after(None)
    lst = []
    for name, number in [("Zed", 7), ("amy", 10),
                         ("abcdefghijklmnopqrst", 32767), ("bo", 2000)]:
        s.add(b"F", ("%s %d\n" % (name, number)).encode(), name, number)
        lst.append((number, name))
        s.after(lst)

    s.cmd(b"Q")
    s.type(b"10\n")
    s.ask_number("to find", 10)
    s.found(10, "amy")
    s.after(lst)
    s.cmd(b"q")
    s.type(b"0\n55\n")
    s.ask_number("to find", 0)
    s.ask_number("to find", 55)
    s.not_found()
    s.after(lst)

    s.cmd(b"R")
    s.type(b"amy\n")
    s.ask_find_name("amy")
    s.found(10, "amy")
    s.after(lst)
    # Case matters; the name is asked for once.
    s.cmd(b"r")
    s.type(b"Amy\n")
    s.ask_find_name("Amy")
    s.not_found()
    s.after(lst)
    # 25 characters find the record named by the first 20; 19 do not.
    s.cmd(b"R")
    s.type(b"abcdefghijklmnopqrstuvwxy\n")
    s.ask_find_name("abcdefghijklmnopqrstuvwxy")
    s.found(32767, "abcdefghijklmnopqrst")
    s.after(lst)
    s.cmd(b"R")
    s.type(b"abcdefghijklmnopqrs\n")
    s.ask_find_name("abcdefghijklmnopqrs")
    s.not_found()
    s.after(lst)

    # Positions: 0, -3 and a word without digits are asked again; 65537
    # is position 1.
    s.cmd(b"S")
    s.type(b"0\n-3\nabc\n65537\n")
    for value in [0, -3, 0, 1]:
        s.ask_subscript(value)
    s.found(7, "Zed")
    s.after(lst)
    s.cmd(b"s")
    s.type(b"+2\n")
    s.ask_subscript(2)
    s.found(10, "amy")
    s.after(lst)
    s.cmd(b"S")
    s.type(b"4\n")
    s.ask_subscript(4)
    s.found(2000, "bo")
    s.after(lst)
    # One past the count.
    s.cmd(b"S")
    s.type(b"5\n")
    s.ask_subscript(5)
    s.not_found()
    s.after(lst, error=("LLNode_FindSub", "INVALID Subscript"))

    s.exit()
    return s


@session
def empty_list():
    """Commands on an empty list: the delete errors and their repetition,
    lookups that find nothing, sorting nothing, DeleteList and a new list."""
    s = Session("empty_list")
    s.start()
    s.cmd(b"A")
    s.after(None)

    null_delete = ("LLNode_DelNode", "NULL Delete Pointer")
    s.cmd(b"I")
    s.after(None, error=null_delete)
    # CreateList while a list exists calls nothing: the error is shown again.
    s.cmd(b"A")
    s.both("List ALREADY created\n")
    s.after(None, error=null_delete)
    s.cmd(b"J")
    s.after(None, error=null_delete)

    s.cmd(b"C")
    s.tr("List sorted by name\n")
    s.after(None)

    s.cmd(b"K")
    s.type(b"1\n")
    s.ask_number("to delete", 1)
    s.not_found()
    s.after(None)
    s.cmd(b"H")
    s.type(b"1\n")
    s.ask_where(1)
    s.not_found()
    s.after(None)
    s.cmd(b"Q")
    s.type(b"3\n")
    s.ask_number("to find", 3)
    s.not_found()
    s.after(None)
    s.cmd(b"R")
    s.type(b"x\n")
    s.ask_find_name("x")
    s.not_found()
    s.after(None)

    invalid = ("LLNode_FindSub", "INVALID Subscript")
    s.cmd(b"S")
    s.type(b"1\n")
    s.ask_subscript(1)
    s.not_found()
    s.after(None, error=invalid)
    s.cmd(b"a")
    s.both("List ALREADY created\n")
    s.after(None, error=invalid)

    s.cmd(b"B")
    s.both("List Deleted\n")
    s.after(None)

    # After DeleteList the list commands are refused again.
    s.cmd(b"E")
    s.gate()
    s.after(None)
    s.cmd(b"A")
    s.after(None)
    s.add(b"E", b"solo 1\n", "solo", 1)
    s.after([(1, "solo")])
    s.cmd(b"D")
    s.tr("List sorted by number\n")
    s.after([(1, "solo")])
    s.cmd(b"b")
    s.both("List Deleted\n")
    s.after(None)
    # A new list holds none of the old records.
    s.cmd(b"A")
    s.after(None)
    s.cmd(b"S")
    s.type(b"1\n")
    s.ask_subscript(1)
    s.not_found()
    s.after(None, error=invalid)
    s.exit()
    return s


@session
def long_words():
    """Words longer than their buffers, numbers reduced to 16 bits, and
    names with characters beyond ASCII."""
    s = Session("long_words")
    s.start()
    s.cmd(b"A")
    s.after(None)

    # A name of 300 characters: 119 reach the transcript, 20 the record;
    # the rest of the word (digits) is dropped, not read as the number.
    first20 = "Abcdefghijklmnopqrst"
    kept = first20 + "x" * 99
    s.cmd(b"E")
    s.type((kept + "7" * 181 + "\n9\n").encode())
    s.ask_name(kept)
    s.ask_new_number(9)
    lst = [(9, first20)]
    s.after(lst)

    # UTF-8 é, a character code page 437 lacks (€ becomes ?), and a byte
    # that is no UTF-8 (taken as code page 437 0x81, ü); then a number word
    # of 45 characters whose first 39 read 7.
    name = "caf\u00e9?\u00fc"
    s.cmd(b"F")
    s.type("caf\u00e9\u20ac".encode("utf-8") + b"\x81 " + b"0" * 38 + b"7123456\n")
    s.ask_name(name)
    s.ask_new_number(7)
    lst = lst + [(7, name)]
    s.after(lst)

    s.add(b"E", b"bob 65537\n", "bob", 1)
    lst = [(1, "bob")] + lst
    s.after(lst)

    # 2^17 + 9 is 9, already taken; 2^32 + 2 wraps to 2.
    s.cmd(b"F")
    s.type(b"dup 131081\n4294967298\n")
    s.ask_name("dup")
    s.ask_new_number(9)
    s.both("Number already in list; enter a unique number\n")
    s.ask_new_number(2)
    lst = lst + [(2, "dup")]
    s.after(lst)

    s.add(b"F", b"eve 12abc\n", "eve", 12)
    lst = lst + [(12, "eve")]
    s.after(lst)

    # A name that differs from a stored one only after 20 characters is
    # taken, so is the same name; a different case is new.
    s.cmd(b"E")
    s.type((first20 + "zzz\nbob\nBob 3\n").encode())
    s.ask_name(first20 + "zzz")
    s.both("Name already in list; enter a unique name\n")
    s.ask_name("bob")
    s.both("Name already in list; enter a unique name\n")
    s.ask_name("Bob")
    s.ask_new_number(3)
    lst = [(3, "Bob")] + lst
    s.after(lst)

    # FindName keeps 119 characters of a longer word.
    s.cmd(b"R")
    s.type((first20 + "q" * 200 + "\n").encode())
    s.ask_find_name(first20 + "q" * 99)
    s.found(9, first20)
    s.after(lst)

    s.cmd(b"R")
    s.type("caf\u00e9\u20ac".encode("utf-8") + b"\x81\n")
    s.ask_find_name(name)
    s.found(7, name)
    s.after(lst)

    # FindSubscr keeps 39 characters of a longer word: position 3.
    s.cmd(b"S")
    s.type(b"0" * 38 + b"3999\n")
    s.ask_subscript(3)
    s.found(9, first20)
    s.after(lst)

    s.exit()
    return s


@session
def eof_in_question():
    """The input ends at the number question of an add, after a name that
    ends the input without a line end."""
    s = Session("eof_in_question")
    s.start()
    s.cmd(b"A")
    s.after(None)
    s.add(b"E", b"alice 1\n", "alice", 1)
    s.after([(1, "alice")])
    s.cmd(b"F")
    s.type(b"dave")
    s.ask_name("dave")
    s.ask_new_number(None)
    s.closing()
    return s


@session
def eof_find_subscript():
    """The input ends while FindSubscr asks again after a refused position."""
    s = Session("eof_find_subscript")
    s.start()
    s.cmd(b"A")
    s.after(None)
    s.add(b"E", b"bo 4\n", "bo", 4)
    s.after([(4, "bo")])
    s.cmd(b"S")
    s.type(b"0\n")
    s.ask_subscript(0)
    s.ask_subscript(None)
    s.closing()
    return s


@session
def eof_at_pause():
    """The input ends at the pause after a command."""
    s = Session("eof_at_pause")
    s.start()
    s.cmd(b"A")
    s.after(None)
    s.add(b"E", b"bo 4\n", "bo", 4)
    s.after([(4, "bo")], pause_key=None)
    s.closing()
    return s


@session
def eof_at_start():
    """No input at all: the tool ends at the first pause, before the
    transcript is opened."""
    s = Session("eof_at_start", transcript=False)
    s.con(WELCOME + FIELD + PAUSE_TEXT)
    return s


@session
def cursor_keys():
    """Cursor and function keys typed into answers separate words and give
    none: Left twice inside a name, Up before a name to find, F1 (ESC O P)
    and a cut-short ESC O before a number."""
    s = Session("cursor_keys")
    s.start(pause_key=b"x")
    s.cmd(b"A")
    s.after(None, pause_key=b"x")
    # Bob, Left, Left, X: the name is Bob, and X answers the number prompt
    # once.
    s.cmd(b"E")
    s.type(b"Bob\x1b[D\x1b[DX\n7\n")
    s.ask_name("Bob")
    s.ask_new_number(0)
    s.both("Number MUST be > 0\n")
    s.ask_new_number(7)
    bob = (7, "Bob")
    s.after([bob], pause_key=b"x")
    s.cmd(b"R")
    s.type(b"\x1b[ABob\n")
    s.ask_find_name("Bob")
    s.found(7, "Bob")
    s.after([bob], pause_key=b"x")
    # F1 ends the name; ESC O before a byte that cannot end a sequence is
    # dropped and the byte kept.
    s.cmd(b"F")
    s.type(b"ann\x1bOP\x1bO12\n")
    s.ask_name("ann")
    s.ask_new_number(12)
    s.after([bob, (12, "ann")], pause_key=b"x")
    s.exit()
    return s


@session
def transcript_full():
    """TOLMARK is on a full disk: the first failed write is told once on
    standard error, the session goes on as usual, and the status is 1."""
    s = Session("transcript_full", transcript=False, status=1,
                stderr="lltest: cannot write TOLMARK: No space left on device\n")
    s.start()
    s.cmd(b"A")
    s.after(None)
    s.add(b"E", b"bob 7\n", "bob", 7)
    s.after([(7, "bob")])
    s.exit()
    return s


@session
def transcript_unopenable():
    """TOLMARK cannot be opened (it is a directory): status 1."""
    s = Session("transcript_unopenable", transcript=False, status=1)
    s.con(WELCOME + FIELD + PAUSE_TEXT)
    s.type(b"x")
    s.con("\n\a\a\aCAN NOT OPEN FILE\n")
    # Keys after the failure are never read.
    s.type(b"AT\n")
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    for fn in SESSIONS:
        fn().write()
    return 0


if __name__ == "__main__":
    sys.exit(main())
