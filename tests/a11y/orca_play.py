#!/usr/bin/python3
"""Plays a short game under Orca and writes what Orca spoke to a log.

    orca_play.py LOG

Run by run_atspi.sh --orca LOG, inside its D-Bus session with the program
already started. Orca runs with its debug log, in which it records every
utterance ("SPEECH OUTPUT: ..."), whether or not a synthesizer sounds; the
utterances after each key are written to LOG.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_atspi as walk  # noqa: E402


def spoken(debug_file, start):
    """The utterances in Orca's debug log from byte `start` on."""
    try:
        with open(debug_file, encoding="utf-8", errors="replace") as f:
            f.seek(start)
            text = f.read()
    except OSError:
        return [], start
    said = re.findall(r"SPEECH OUTPUT: '(.*)'", text)
    return said, start + len(text.encode("utf-8"))


def main(log_path):
    import pyatspi
    walk.pyatspi = pyatspi
    debug_file = log_path + ".debug"
    orca = subprocess.Popen(["orca", "--replace", f"--debug-file={debug_file}"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    lines = []
    try:
        if walk.wait_for(lambda: any(a is not None and a.name == "orca" for a in pyatspi.Registry.getDesktop(0)), 30) is None:
            lines.append("orca did not reach the accessibility bus")
            return lines
        time.sleep(2)
        app = walk.wait_for(walk.application, 30)
        info = app and walk.wait_for(lambda: walk.find(app, role="dialog", name="Programminfo"), 20)
        if not info:
            lines.append("no program info dialog")
            return lines
        pos = 0
        _, pos = spoken(debug_file, 0)
        steps = [("OK in the program info", lambda: walk.press(walk.find(info, role="push button", name="OK"))),
                 ("Spiel > Neu", lambda: walk.press(walk.find(app, role="menu item", name="Neu")))]
        for key in ["Left", "Up", "j", "j", "space", "ctrl+p", "ctrl+w", "Up", "Up", "Up", "Up", "Up", "Up"]:
            steps.append((f"key {key}", lambda k=key: walk.key(k)))
        for what, act in steps:
            act()
            time.sleep(1.5)
            said, pos = spoken(debug_file, pos)
            lines.append(f"{what}: " + (" | ".join(said) if said else "(nothing)"))
        time.sleep(3)  # what a busy machine delivers late
        said, pos = spoken(debug_file, pos)
        lines.append("afterwards: " + (" | ".join(said) if said else "(nothing)"))
    finally:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
    return lines


if __name__ == "__main__":
    out = main(sys.argv[1])
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print("\n".join(out))
