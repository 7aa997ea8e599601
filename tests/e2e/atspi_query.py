#!/usr/bin/python3
"""Reads and works Hueloom's window through the accessibility bus, as a screen
reader does.

  atspi_query.py status        the status line's first text, then its description
  atspi_query.py press NAME    presses the menu item NAME
  atspi_query.py checked NAME  1 when the menu item NAME is checked, else 0
"""
import sys
import time

import pyatspi

MAIN_WINDOW = "Hueloom ver 4.0"


def find(node, test, depth=0):
    if depth > 12:
        return None
    try:
        if test(node):
            return node
        for child in node:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:  # a node that went away while it was read
        return None
    return None


def main_window():
    # The program registers on the bus a moment after it starts.
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "hueloom":
                window = find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
                              and n.name == MAIN_WINDOW)
                if window is not None:
                    return window
        time.sleep(0.1)
    sys.exit("no main window of hueloom on the accessibility bus")


def menu_item(name):
    item = find(main_window(), lambda n: n.getRole() in (
        pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
        and n.name == name)
    if item is None:
        sys.exit("no menu item " + name)
    return item


def main():
    command = sys.argv[1]
    if command == "status":
        bar = find(main_window(), lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
        # The length comes first; a note on legibility may follow it.
        if bar is None or bar.childCount < 1:
            sys.exit("no status bar with a line of text")
        print(bar[0].name)
        print(bar[0].description)
    elif command == "press":
        item = menu_item(sys.argv[2])
        action = item.queryAction()
        for index in range(action.nActions):
            if action.getName(index) in ("press", "toggle", "click"):
                action.doAction(index)
                return
        action.doAction(0)
    elif command == "checked":
        states = menu_item(sys.argv[2]).getState()
        print(1 if states.contains(pyatspi.STATE_CHECKED) else 0)
    else:
        sys.exit(__doc__)


main()
