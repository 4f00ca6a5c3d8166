#!/usr/bin/python3
"""Walks the running program's accessibility tree as a screen reader does
(pyatspi over AT-SPI) and plays a short game with the keyboard: the board as
a panel of 64 named cells (no table), the queen's cell with her clue, the
focus after the arrow and cursor keys, a mark renaming its cell and
announced with its result, the counters and the threat column named with
their values, every button named, the announcements, and the name
question's labelled field at the game's end.

Run by run_atspi.sh, inside a D-Bus session with the accessibility bus and
the program started with its bridge on.
"""
import json
import os
import re
import struct
import subprocess
import sys
import time

FAILED = []


def check(name, ok, detail=""):
    if ok:
        print(f"ok       {name}")
        return True
    print(f"FAIL     {name}: {detail}")
    FAILED.append(name)
    return False


def wait_for(probe, timeout=20.0, step=0.1):
    """The first true result of probe() within timeout seconds, else None."""
    end = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:  # an object gone while walking: try again
            result = None
        if result or time.monotonic() > end:
            return result
        time.sleep(step)


def write_highscores(path):
    """Five places of -100000 points: any game ends with the name question."""
    with open(path, "wb") as f:
        for _ in range(5):
            name = b"(leer)"
            f.write(bytes([len(name)]) + name.ljust(255, b"\0") + struct.pack("<i", -100000))


# --- the tree -------------------------------------------------------------

def walk(obj, depth=0, limit=40):
    if obj is None or depth > limit:
        return
    yield obj
    for i in range(obj.childCount):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1, limit)


def find(root, role=None, name=None, match=None):
    for obj in walk(root):
        try:
            if role and obj.getRoleName() != role:
                continue
            if name is not None and obj.name != name:
                continue
            if match and not re.search(match, obj.name or ""):
                continue
            return obj
        except Exception:
            continue
    return None


def find_all(root, role=None, match=None):
    found = []
    for obj in walk(root):
        try:
            if (role is None or obj.getRoleName() == role) and (match is None or re.search(match, obj.name or "")):
                found.append(obj)
        except Exception:
            pass
    return found


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "activate", "toggle"):
            return action.doAction(i)
    return action.doAction(0)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=False)
    time.sleep(0.15)


def application():
    program = os.path.basename(os.environ.get("PROGRAM", "quadrilla"))
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith(program.lower()):
            return app
    return None


# --- the board --------------------------------------------------------------

class Board:
    def __init__(self, field):
        self.field = field

    def cell(self, row, col):  # row 0 at the top
        return self.field.getChildAtIndex(row * 8 + col)

    def at(self, square):  # "g1"
        col = ord(square[0]) - ord("a")
        row = 8 - int(square[1])
        return self.cell(row, col)

    def names(self):
        return [self.cell(r, c).name for r in range(8) for c in range(8)]

    def queen(self):
        return next((n for n in self.names() if ": weiße Dame" in n or EXPLOSION.match(n)), None)

    def focused(self):
        for r in range(8):
            for c in range(8):
                cell = self.cell(r, c)
                if cell.getState().contains(pyatspi.STATE_FOCUSED):
                    return cell.name
        return None


def announcement(app):
    note = find(app, role="notification")
    return note.name if note else None


def counters(app):
    values = {}
    for obj in find_all(app, match=r"^(Zeit|Gefunden|Fehler|Punkte|Leben): -?\d+$"):
        label, value = obj.name.split(": ")
        values[label] = int(value)
    return values


# --- the run ------------------------------------------------------------------

def start_game(require_board=True):
    """The program's window after the program info, with a new game
    started: (application, main frame, Board or None)."""
    app = wait_for(application, 30)
    if not check("program on the accessibility bus", app is not None, "no application"):
        return None, None, None
    info = wait_for(lambda: find(app, role="dialog", name="Programminfo"), 20)
    ok = info and find(info, role="push button", name="OK")
    if check("program info's button named", ok is not None, "no OK button"):
        press(ok)
        wait_for(lambda: not info.getState().contains(pyatspi.STATE_SHOWING), 10)
    main = wait_for(lambda: find(app, role="frame", match=r"^Quadrilla"), 20)
    if not check("main window", main is not None, "no main frame"):
        return app, None, None
    check("menus named", find(main, role="menu item", name="Spiel") is not None and
          find(main, role="menu item", name="Neu") is not None, "no menu Spiel / item Neu")
    press(find(main, role="menu item", name="Neu"))
    time.sleep(0.5)
    field = wait_for(lambda: find(main, name="Spielfeld"), 5)
    if field is None or field.childCount != 64:
        return app, main, None
    board = Board(field)
    wait_for(lambda: board.at("h1").name.startswith("h1: weiße Dame"), 10)
    return app, main, board


FIGURE = re.compile(r"^([a-h][1-8]): (Bauer|Läufer|Springer|Turm|Dame|König)$")
# The exploded queen's cell; what the clues knew then may follow.
EXPLOSION = re.compile(r"^[a-h][1-8]: Explosion( |$)")


def walk_to_explosion(board):
    """Walks the queen up the board until she explodes."""
    for _ in range(80):
        queen = board.queen() or ""
        if EXPLOSION.match(queen):
            return
        key("Up")
        if board.queen() == queen:  # the top edge
            key("Left")
            if board.queen() == queen:
                key("Right")


def play_to_game_over(app, board, figures_file=None):
    """Walks the queen up the board until she explodes and goes on with W,
    six times; the game ends. The first round's revealed figures go to
    figures_file. The announcements of the explosions are returned."""
    exploded = []
    for life in range(6):
        walk_to_explosion(board)
        exploded.append(wait_for(lambda: (announcement(app) or "").startswith("Explosion auf "), 3) and announcement(app))
        if life == 0 and figures_file:
            with open(figures_file, "w") as f:
                f.write("\n".join(m.group(1) for m in map(FIGURE.match, board.names()) if m))
        key("w")
        if life < 5:
            wait_for(lambda: (board.queen() or "").startswith("h1: weiße Dame"), 5)
    return exploded


def answer(app, button):
    """Presses the button of the box that asks. The box answered before may
    still be closing, its button found and gone when pressed: then again."""
    def pressed():
        found = find(app, role="push button", name=button)
        return found is not None and press(found) is not None and found
    return wait_for(pressed, 5)


def run():
    app, main, board = start_game()
    if main is None:
        return
    buttons = find_all(main, role="push button") + find_all(main, role="toggle button")
    unnamed = [b.getRoleName() for b in buttons if not b.name]
    named = {b.name for b in buttons}
    check("buttons named", buttons and not unnamed and
          {"Nach oben", "Nach unten", "Nach rechts", "Nach links", "Weiter (W)"} <= named,
          f"{len(unnamed)} of {len(buttons)} unnamed; names {sorted(n for n in named if n)}")
    check("pictures named", find(main, name="Quadrilla") is not None and find(main, name="Pause") is not None,
          "no logo 'Quadrilla' or pause picture 'Pause'")

    if not check("board", board is not None, "no board named Spielfeld with 64 cells"):
        return
    names = board.names()
    squares = sorted(n.split(":")[0] for n in names)
    check("board of named cells", squares == sorted(f"{c}{r}" for c in "abcdefgh" for r in range(1, 9))
          and names[0].startswith("a8: ") and names[63].startswith("h1: weiße Dame"), f"cells {names[:3]} ... {names[63]}")
    # No table: in one, a screen reader reads the whole row whenever the
    # focus moves into another row.
    roles = {board.cell(r, c).getRoleName() for r in range(8) for c in range(8)}
    check("board no table", board.field.getRoleName() == "panel" and "Table" not in pyatspi.listInterfaces(board.field)
          and roles == {"table cell"}, f"board '{board.field.getRoleName()}', cells {roles}")

    # The queen moves left: her new cell and the one she left.
    key("Left")
    moved = wait_for(lambda: board.at("g1").name.startswith("g1: weiße Dame, ") and board.at("h1").name == "h1: frei", 5)
    check("cells follow the queen", moved and re.match(r"^g1: weiße Dame, (nicht bedroht|bedroht von .+)$",
                                                       board.at("g1").name) and
          wait_for(lambda: board.focused() == board.at("g1").name, 3),
          f"g1 '{board.at('g1').name}', h1 '{board.at('h1').name}', focused '{board.focused()}'")

    # The threat column says what the queen's clue says.
    clue = board.at("g1").name.split("bedroht von ")[-1] if "bedroht von" in board.at("g1").name else None
    column = find(main, match=r"^Bedroht: ")
    expected = "Bedroht: " + (", ".join(re.split(r", | und ", clue)) if clue else "nichts")
    check("threat column named", column is not None and column.name == expected,
          f"'{column.name if column else None}', expected '{expected}'")

    # The mark cursor: the first J shows it on the queen's square, the second
    # takes it, and the focus, to f1; Space marks f1.
    key("j")
    time.sleep(0.3)
    first = board.focused()
    key("j")
    check("focus follows the cursor", (first or "").startswith("g1: ") and
          wait_for(lambda: (board.focused() or "").startswith("f1: "), 3),
          f"focused '{first}', then '{board.focused()}'")
    before = board.at("f1").name
    key("space")
    renamed = wait_for(lambda: board.at("f1").name != before, 3)
    check("mark renames its cell", renamed and board.at("f1").name in ("f1: frei",) and before == "f1: verdeckt",
          f"'{before}' -> '{board.at('f1').name}'")
    said = wait_for(lambda: announcement(app) == "f1: frei. Fehler 1, 75 Punkte abgezogen.", 3)
    check("mark announced with its result", said, f"announcement '{announcement(app)}'")

    values = wait_for(lambda: (lambda v: v if v.get("Fehler") == 1 else None)(counters(app)), 3) or counters(app)
    check("counters named", set(values) == {"Zeit", "Gefunden", "Fehler", "Punkte", "Leben"} and
          values["Fehler"] == 1 and values["Punkte"] == -75 and values["Gefunden"] == 0 and values["Leben"] == 6
          and 0 < values["Zeit"] <= 300, f"{values}")

    # The pause and its end are announced.
    key("ctrl+p")
    paused = wait_for(lambda: announcement(app) == "Pause. Weiter mit Strg+W.", 3)
    key("ctrl+w")
    resumed = wait_for(lambda: announcement(app) == "Weiter.", 3)

    # Up the board until the queen explodes, six times: the game ends.
    exploded = play_to_game_over(app, board, os.environ.get("A11Y_FIGURES"))
    check("announcements", paused and resumed and all(exploded),
          f"pause {bool(paused)}, resume {bool(resumed)}, explosions {exploded}")
    answer(app, "Nein")  # no new game


def run_name_question(figures_file):
    """A game with one right mark, on a figure the last run saw revealed in
    the same first round (same seed), so that the score enters the list:
    the name question's entry field carries a name or a label."""
    app, main, board = start_game()
    try:
        with open(figures_file) as f:
            figure = f.read().split()[0]
    except (OSError, IndexError):
        figure = None
    if board is None or figure is None:
        check("name field labelled", False, "needs the board and a revealed figure")
        return
    # The cursor shows on the queen's square h1, then walks to the figure.
    key("i")
    for _ in range(ord("h") - ord(figure[0])):
        key("j")
    for _ in range(int(figure[1]) - 1):
        key("i")
    key("space")
    check("right mark on a revealed figure", wait_for(lambda: board.at(figure).name.endswith(" gefunden"), 3),
          f"'{board.at(figure).name}'")
    play_to_game_over(app, board)
    field = wait_for(lambda: find(app, role="text") or find(app, role="entry"), 10)
    if field is None:
        print("windows at the end:", [(w.getRoleName(), w.name) for w in app],
              [(o.getRoleName(), o.name) for w in app if w.getRoleName() != "frame" for o in walk(w)])
    labelled = False
    if field is not None:
        labelled = bool(field.name)
        for relation in field.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                labelled = True
    check("name field labelled", labelled, f"field {'found' if field else 'not found'}, name '{field.name if field else ''}'")
    if field is not None:
        subprocess.run(["xdotool", "type", "--delay", "60", "Orca"], check=False)
        key("Return")
        answer(app, "Ja")  # take the name
        answer(app, "Nein")  # no new game


def learn_deal(path):
    """The first round's deal as the explosion shows it: the figures'
    squares and kinds, and the square where the queen exploded (a figure
    lay there too), written to path as JSON for orca_play.py."""
    app, main, board = start_game()
    if not check("board", board is not None, "no board named Spielfeld with 64 cells"):
        return
    walk_to_explosion(board)
    names = board.names()
    explosion = [n.split(":")[0] for n in names if EXPLOSION.match(n)]
    figures = {m.group(1): m.group(2) for m in map(FIGURE.match, names) if m}
    if check("deal shown by the explosion", explosion and figures, f"cells {names}"):
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"figures": figures, "explosion": explosion[0]}, f)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--write-highscores":
        write_highscores(sys.argv[2])
        sys.exit(0)
    import pyatspi  # noqa: E402  (Debian's python3-pyatspi)
    if "--dump" in sys.argv:  # the tree as it stands, for looking into a failure
        app = wait_for(application, 30)
        for _ in range(3):
            time.sleep(1)
            print([(c.getRoleName(), c.name, c.getState().contains(pyatspi.STATE_SHOWING)) for c in app])
        for obj in walk(app):
            print(obj.getRoleName(), repr(obj.name))
        sys.exit(0)
    if "--learn-deal" in sys.argv:
        learn_deal(sys.argv[sys.argv.index("--learn-deal") + 1])
    elif "--name-question" in sys.argv:
        run_name_question(os.environ["A11Y_FIGURES"])
    else:
        run()
    print(f"\n{len(FAILED)} failed: {', '.join(FAILED) or '-'}")
    sys.exit(1 if FAILED else 0)
