#!/usr/bin/python3
# The real program as a screen reader reads it over AT-SPI: from the game
# menu, "Другой игрок" pressed through its action; the board's name and
# description; Tab and → on the keyboard, and the board's focused child; a
# Space that draws it; the other edges pressed through their actions to the
# round's end; the "Раунд закончен!" box answered; the results read as each
# side's name, verdict and rounds won.
# Usage: atspi_board.py PROGRAM  (on an X display and a session bus with AT-SPI)
import re
import subprocess
import sys
import time

import pyatspi

program = sys.argv[1]


def wait_for(what, find, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit("no " + what)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def find(node, test, depth=8):
    if node is None or depth == 0:
        return None
    for child in children(node):
        if test(child):
            return child
        found = find(child, test, depth - 1)
        if found:
            return found
    return None


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a.name == "tromel"), None)


def window(title):
    app = the_app()
    return app and next((w for w in children(app) if w.name == title), None)


def role(node, wanted):
    return node.getRole() == wanted


def expect(what, got, wanted):
    if got != wanted:
        raise SystemExit(f"{what}: {got!r}, not {wanted!r}")
    print(f"{what}: {got}")


def key(title, *keys):
    subprocess.run(["xdotool", "search", "--sync", "--name", f"^{title}$", "windowfocus", "--sync"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


shown = subprocess.Popen([program])
try:
    menu = wait_for("game menu", lambda: window("Игровое меню"))
    other = find(menu, lambda n: role(n, pyatspi.ROLE_PUSH_BUTTON) and n.name == "Другой игрок")
    other.queryAction().doAction(0)

    title = "Игра вдвоем на одном поле"
    frame = wait_for("board window", lambda: window(title))
    board = wait_for("board", lambda: find(frame, lambda n: role(n, pyatspi.ROLE_CANVAS)))
    expect("board", board.name, "Игровое поле: ходит Игрок 1")
    expect("description", board.description, "Точки: Игрок 1 — 0, Игрок 2 — 0. Счет: Игрок 1 — 0, Игрок 2 — 0.")

    def focused_edge():
        return next((c for c in children(board) if c.getState().contains(pyatspi.STATE_FOCUSED)), None)

    key(title, "Tab", "Right")
    wait_for("cursor moved", lambda: focused_edge() and focused_edge().name.startswith("Горизонтальная"))
    edge = focused_edge()
    expect("focused edge", edge.name, "Горизонтальная линия под клеткой 6, 7, свободна")
    expect("its boxes", edge.description,
           "Сверху: клетка 6, 7, проведено сторон: 0; снизу: клетка 7, 7, проведено сторон: 0")
    key(title, "space")
    wait_for("edge drawn", lambda: edge.name.endswith("проведена"))
    expect("drawn edge", edge.name, "Горизонтальная линия под клеткой 6, 7, проведена")
    expect("board", board.name, "Игровое поле: ходит Игрок 2")
    expect("description", board.description,
           "Точки: Игрок 1 — 0, Игрок 2 — 0. Счет: Игрок 1 — 0, Игрок 2 — 0. "
           "Последний ход (Игрок 1): Горизонтальная линия под клеткой 6, 7.")

    edges = [c for c in children(board) if role(c, pyatspi.ROLE_PUSH_BUTTON)]
    expect("edges", len(edges), 241)
    for e in edges:
        if e.name.endswith("свободна"):
            e.queryAction().doAction(0)
    end = wait_for("round's end", lambda: window("Всем! Всем! Всем!"))
    find(end, lambda n: role(n, pyatspi.ROLE_PUSH_BUTTON)).queryAction().doAction(0)

    score = wait_for("results", lambda: window("Итак..."))
    sides = [n.name for n in children(score) if re.fullmatch(r"Игрок [12]: (Выиграл|Продул|Ничья), \d+", n.name or "")]
    expect("sides", len(sides), 2)
    for side in sides:
        print(f"result: {side}")
    expect("results", score.description, "; ".join(sides))
finally:
    shown.kill()
    shown.wait()
