#!/usr/bin/python3
"""Reads Hueloom's accessibility tree as a screen reader does (AT-SPI).

Usage: accessibility.py PID main|view|about|presets
Prints one line per check and exits non-zero when one fails.
"""
import sys
import time

import pyatspi

pid = int(sys.argv[1])
phase = sys.argv[2]
failed = 0


def check(what, ok, detail=""):
    global failed
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok else "  " + detail))
    if not ok:
        failed += 1


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    yield node
    if depth > 20:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def named(nodes, role):
    return [n.name for n in nodes if n.getRoleName() == role]


def window(app, title):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title:
            return child
    return None


app = application()
if app is None:
    print("FAILED: Hueloom is not on the accessibility bus")
    sys.exit(1)

if phase == "main":
    main = window(app, "Hueloom ver 4.0")
    check("the main window is on the bus", main is not None)
    nodes = list(walk(main)) if main else []
    for name in ("First color", "Last color", "Background color"):
        check(f"radio button '{name}'", name in named(nodes, "radio button"), str(named(nodes, "radio button")))
    check("push button 'Start'", "Start" in named(nodes, "push button"), str(named(nodes, "push button")))
    sliders = named(nodes, "slider")
    for name in ("Red", "Green", "Blue"):
        check(f"slider '{name}'", name in sliders, str(sliders))
    texts = [n for n in nodes if n.getRoleName() == "text"]
    text_names = [n.name for n in texts]
    for name in ("First color, hex code", "Last color, hex code", "Background color, hex code",
                 "Type the necessary text:"):
        check(f"text field '{name}'", name in text_names, str(text_names))
    check("every text field has a name", all(text_names), str(text_names))
    combos = [(n.name, n.description) for n in nodes if n.getRoleName() == "combo box"]
    check("the direction list says what it is", any("Gradient direction" in c for c in combos),
          str(combos))
    # The labels beside the sliders and above the text box are tied to them.
    labelled = []
    for n in nodes:
        for relation in n.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labelled.append((n.name, relation.getTarget(0).name))
    for pair in (("Red", "R"), ("Green", "G"), ("Blue", "B"),
                 ("Type the necessary text:", "Type the necessary text:")):
        check(f"'{pair[0]}' is labelled by '{pair[1]}'", pair in labelled, str(labelled))
    menus = [n.name for n in nodes if n.getRoleName() == "menu"
             and n.parent is not None and n.parent.getRoleName() == "menu bar"]
    menu_bar = [n for n in nodes if n.getRoleName() == "menu bar"]
    bar_items = []
    if menu_bar:
        bar = menu_bar[0]
        bar_items = [bar.getChildAtIndex(i).name for i in range(bar.childCount)
                     if bar.getChildAtIndex(i) is not None and bar.getChildAtIndex(i).name]
    check("the menu bar holds Files, Settings and Help", bar_items == ["Files", "Settings", "Help"],
          str(bar_items))
    unnamed = [n.getRoleName() for n in nodes
               if n.getRoleName() in ("push button", "radio button", "slider", "text", "combo box")
               and not n.name]
    check("no control is nameless", not unnamed, str(unnamed))
elif phase == "presets":
    dialog = window(app, "Manage Presets")
    check("Manage Presets is on the bus", dialog is not None)
    nodes = list(walk(dialog)) if dialog else []
    buttons = named(nodes, "push button")
    for name in ("Rename...", "Delete", "Move up", "Move down", "Import...", "Export...", "Close"):
        check(f"push button '{name}'", name in buttons, str(buttons))
    lists = [(n.getRoleName(), n.name) for n in nodes if n.getRoleName() in ("list", "list box")]
    check("the list is named 'Your presets'", any(name == "Your presets" for _, name in lists),
          str(lists))
    unnamed = [n.getRoleName() for n in nodes
               if n.getRoleName() in ("push button", "list", "list box", "text") and not n.name]
    check("no control is nameless", not unnamed, str(unnamed))
elif phase == "view":
    view = window(app, "HTML view")
    check("the view is on the bus", view is not None)
    nodes = list(walk(view)) if view else []
    previews = [n for n in nodes if n.name == "Preview"]
    check("the preview is named", bool(previews), str([(n.getRoleName(), n.name) for n in nodes]))
    descriptions = [n.description for n in previews]
    check("the preview tells the caption", "HTML code has been copied to the Clipboard!" in descriptions,
          str(descriptions))
elif phase == "about":
    about = window(app, "About Hueloom")
    check("the About box is on the bus", about is not None)
    nodes = list(walk(about)) if about else []
    links = [n for n in nodes if n.getRoleName() == "link"]
    check("two links", len(links) == 2, str([(n.getRoleName(), n.name) for n in nodes]))
    for link in links:
        check(f"link '{link.name}' has a name", bool(link.name))
        try:
            action = link.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            actions = []
        check(f"link '{link.name}' can be pressed",
              any(a.lower() in ("press", "click") for a in actions), str(actions))
    icons = [n for n in nodes if n.getRoleName() in ("icon", "image", "label") and n.name == "Hueloom icon"]
    check("the icon is named", bool(icons), str([(n.getRoleName(), n.name) for n in nodes]))
sys.exit(1 if failed else 0)
