#!/usr/bin/python3
"""Plays a few moves and two marks under Orca and checks what Orca speaks.

    orca_play.py LOG DEAL ORCA_DEBUG SPOKEN ORCA_PID

Run by run_atspi.sh --orca LOG, inside its D-Bus session, with Orca (its
default settings) and the program started on the seed whose first round
DEAL describes (test_atspi.py --learn-deal). Orca's debug log ORCA_DEBUG
records every utterance ("SPEECH OUTPUT: '...'"); speech-dispatcher's
recording module writes what reached it to SPOKEN. What Orca said after each
step goes to LOG. The checks:

- after each arrow, Orca says one sentence: the queen's new cell with her
  clue, as the board names it, and nothing of any other cell;
- a wrong mark is said with its square, the error count and the points
  lost; a right one with the figure found and the points gained;
- nothing is an empty notification.
"""
import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_atspi as walk  # noqa: E402
from test_atspi import check  # noqa: E402

FILES = "abcdefgh"
# Orca's own word for the announcer's role, which it says before the sentence.
NOTIFICATION = r"(?:notification|Benachrichtigung)"
SQUARE_WORDS = re.compile(r"\b[a-h][1-8]: ")


class Speech:
    """The utterances in Orca's debug log, read from where the last step
    left off."""

    LINE = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")

    def __init__(self, path):
        self.path = path
        self.pos = 0

    def new(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.pos)
                data = f.read()
        except OSError:
            return []
        end = data.rfind(b"\n") + 1  # whole lines only
        self.pos += end
        lines = data[:end].decode("utf-8", errors="replace").splitlines()
        return [m.group(1) for m in map(self.LINE.search, lines) if m]

    def after(self, done, timeout=15.0, quiet=1.5):
        """What Orca says until done(utterances) holds and then nothing more
        comes for `quiet` seconds, or until timeout."""
        said = []
        end = time.monotonic() + timeout
        last_news = time.monotonic()
        while time.monotonic() < end:
            news = self.new()
            if news:
                said += news
                last_news = time.monotonic()
            elif done(said) and time.monotonic() - last_news >= quiet:
                break
            time.sleep(0.1)
        return said


def name(square):  # (column, rank) -> "g1"
    return f"{FILES[square[0] - 1]}{square[1]}"


STEPS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, 1), "Down": (0, -1)}


def path_through(free, start):
    """The shortest walk over free squares from start with a horizontal and a
    vertical move in it: [(key, square)]."""
    paths = [[]]
    for _ in range(6):
        longer = []
        for path in paths:
            at = path[-1][1] if path else start
            for key, (dc, dr) in STEPS.items():
                to = (at[0] + dc, at[1] + dr)
                if 1 <= to[0] <= 8 and 1 <= to[1] <= 8 and to in free and to not in [s for _, s in path]:
                    p = path + [(key, to)]
                    kinds = {k in ("Left", "Right") for k, _ in p}
                    if kinds == {True, False}:
                        return p
                    longer.append(p)
        paths = longer
    return None


def cursor_keys(frm, to):
    """The cursor keys from one square to another: J, L sideways, I up, K down."""
    dc, dr = to[0] - frm[0], to[1] - frm[1]
    return ["l" if dc > 0 else "j"] * abs(dc) + ["i" if dr > 0 else "k"] * abs(dr)


def without_echo(said, keys):
    """The utterances less Orca's echo of the keys pressed ("space ")."""
    echoes = {"space" if k == "space" else k for k in keys}
    return [s for s in said if s.strip() not in echoes]


def notification_text(utterance):
    """The sentence of an announcement, without Orca's role word before it."""
    m = re.fullmatch(NOTIFICATION + r" (.*)", utterance)
    return m.group(1) if m else None


class Play:
    """The steps of the game, each with what Orca said after it."""

    def __init__(self, speech, app):
        self.speech, self.app = speech, app
        self.board = None
        self.lines = []
        self.all_said = []
        self.per_move = []

    def step(self, what, act, done, keys=()):
        act()
        said = self.speech.after(done)
        self.all_said += said
        self.lines.append(f"{what}: " + (" | ".join(said) if said else "(nothing)"))
        return without_echo(said, keys)

    def move(self, key, to):
        target = name(to)
        said = self.step(f"key {key}", lambda: walk.key(key),
                         lambda s: any(u.startswith(target + ": ") for u in s))
        cell = walk.wait_for(lambda: self.board.at(target).name if self.board.at(target).name.startswith(
            target + ": weiße Dame") else None, 5) or self.board.at(target).name
        self.per_move.append((key, len(said)))
        check(f"{key} to {target}: one sentence, the queen's cell with her clue",
              [u.rstrip(".") for u in said] == [cell] and
              re.fullmatch(target + r": weiße Dame, (nicht bedroht|bedroht von .+)", cell),
              f"Orca said {said}; the cell reads '{cell}'")

    def mark(self, at, square, expected):
        keys = cursor_keys(at, square) + ["space"]
        score = walk.counters(self.app).get("Punkte")
        for k in keys[:-1]:
            walk.key(k)
        self.speech.after(lambda s: any(u.startswith(name(square) + ": ") for u in s), timeout=5)
        said = self.step(f"mark {name(square)}", lambda: walk.key("space"),
                         lambda s: any("Punkte" in u for u in s), keys)
        after = walk.wait_for(lambda: (lambda now: now if now != score else None)(
            walk.counters(self.app).get("Punkte")), 5)
        sentence = expected(score, after)
        spoken = [notification_text(u) or u for u in said]
        check(f"mark on {name(square)} said with its result", spoken == [sentence],
              f"Orca said {said}, expected '{sentence}'")


def main(deal_path, debug_path, spoken_path, orca_pid):
    import pyatspi
    walk.pyatspi = pyatspi
    with open(deal_path, encoding="utf-8") as f:
        deal = json.load(f)
    figures = {(FILES.index(sq[0]) + 1, int(sq[1])): kind for sq, kind in deal["figures"].items()}
    taken = set(figures) | {(FILES.index(deal["explosion"][0]) + 1, int(deal["explosion"][1]))}
    free = {(c, r) for c in range(1, 9) for r in range(1, 9)} - taken
    speech = Speech(debug_path)

    def orca_running():
        try:
            os.kill(orca_pid, 0)
            return True
        except OSError:
            return False

    on_bus = walk.wait_for(lambda: any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0)), 60)
    if not check("Orca on the accessibility bus", on_bus and orca_running(),
                 "Orca did not start (orca with a debug log): its speech cannot be checked"):
        return ["Orca did not start"]
    started = walk.wait_for(lambda: "SPEECH OUTPUT" in open(debug_path, errors="replace").read(), 30)
    check("Orca speaks", started, f"no utterance in {debug_path}")
    app = walk.wait_for(walk.application, 30)
    info = app and walk.wait_for(lambda: walk.find(app, role="dialog", name="Programminfo"), 30)
    if not check("program info under Orca", info, "no program info dialog"):
        return ["no program info dialog"]
    speech.after(lambda s: True, timeout=3)
    play = Play(speech, app)
    play.step("OK in the program info", lambda: walk.press(walk.find(info, role="push button", name="OK")),
              lambda s: any("Quadrilla" in u for u in s))
    main_frame = walk.wait_for(lambda: walk.find(app, role="frame", match=r"^Quadrilla"), 20)
    play.step("Spiel > Neu", lambda: walk.press(walk.find(main_frame, role="menu item", name="Neu")),
              lambda s: any(u.startswith("h1: ") for u in s))
    field = walk.wait_for(lambda: walk.find(main_frame, name="Spielfeld"), 10)
    if not check("board", field is not None and field.childCount == 64, "no board named Spielfeld of 64 cells"):
        return play.lines
    play.board = walk.Board(field)

    queen = (8, 1)
    path = path_through(free, queen)
    if not check("a walk over free squares in the deal", path, f"deal {deal}"):
        return play.lines
    for key, to in path:
        play.move(key, to)
        queen = to

    visited = {s for _, s in path} | {(8, 1)}
    covered_free = sorted(free - visited, key=lambda s: abs(s[0] - queen[0]) + abs(s[1] - queen[1]))
    target = sorted(figures, key=lambda s: abs(s[0] - queen[0]) + abs(s[1] - queen[1]))
    if check("a free covered square and a figure to mark", covered_free and target, f"deal {deal}"):
        walk.key("i")  # the cursor shows on the queen's square
        play.speech.after(lambda s: True, timeout=3)
        wrong, found = covered_free[0], target[0]
        play.mark(queen, wrong, lambda before, after: f"{name(wrong)}: frei. Fehler 1, 75 Punkte abgezogen.")
        play.mark(wrong, found, lambda before, after:
                  f"{name(found)}: {figures[found]} gefunden. {(after or 0) - before} Punkte gutgeschrieben.")

    play.all_said += speech.after(lambda s: True, timeout=3)
    empty = [u for u in play.all_said if re.fullmatch(NOTIFICATION + r"\W*", u.strip())]
    check("no empty notification", not empty, f"Orca said {empty}")
    try:
        with open(spoken_path, encoding="utf-8", errors="replace") as f:
            reached = f.read()
    except OSError:
        reached = ""
    last = name(path[-1][1])
    check("speech-dispatcher received Orca's speech", "weiße Dame" in reached and last in reached,
          f"{spoken_path} holds {reached[-300:]!r}")
    play.lines.append("utterances per move: " + ", ".join(f"{k} {n}" for k, n in play.per_move))
    return play.lines


if __name__ == "__main__":
    lines = main(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]))
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    print(f"\n{len(walk.FAILED)} failed: {', '.join(walk.FAILED) or '-'}")
    sys.exit(1 if walk.FAILED else 0)
