"""Uses the app as a screen reader and a keyboard user do: through the desktop's accessibility bus, keys alone.

Started by scripts/bus-check inside its own D-Bus session. Exits non-zero when a step cannot be done by keyboard, when
a control in the bus's tree lacks a role or a name, when a name carries direction marks, when a dialog leaves what
it covers in the tree, or when a control is heard otherwise than it is drawn: on or off, selected, greyed. It also
follows the focus, as parent, viewer and a parent without kids: into each screen, page or dialog that opens, back onto
what opened it, and onto a switch again once its change is saved.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi  # noqa: E402

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM,
}
# The kinds that a reader announces as on or off.
ON_OFF_ROLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}
ROLELESS = {pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL,
            pyatspi.ROLE_REDUNDANT_OBJECT, pyatspi.ROLE_CLIENT if hasattr(pyatspi, "ROLE_CLIENT") else -1}
BOTTOM_TABS = ["Home", "Focus", "Timeline", "Progress", "Menu"]
# The marks that keep a name's direction to itself on the screen. Spoken, a reader pauses at them; a braille display
# writes them out.
DIRECTION_MARKS = re.compile("[\u2066-\u2069]")
SHOWN_STATES = [("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED),
                ("checked", pyatspi.STATE_CHECKED)]

faults = []
# How many drawn controls of the screenshots were found on the bus, and how many were drawn.
held = {"found": 0, "drawn": 0}


def fault(text):
    print("FAULT: " + text, flush=True)
    faults.append(text)


class Node:
    """One accessible object as it stood when the tree was read."""

    def __init__(self, accessible, parent=None):
        self.accessible = accessible
        self.parent = parent
        self.role = accessible.get_role()
        self.role_name = accessible.get_role_name()
        self.name = (accessible.get_name() or "").strip()
        if self.role == pyatspi.ROLE_PASSWORD_TEXT and not self.name:
            # Qt never names such a field; a reader announces its description instead.
            self.name = (accessible.get_description() or "").strip()
        states = accessible.get_state_set()
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        self.enabled = states.contains(pyatspi.STATE_SENSITIVE)
        self.focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        self.states = [name for name, state in SHOWN_STATES if states.contains(state)]
        if not self.enabled:
            self.states.append("disabled")
        self.value = None
        if self.role == pyatspi.ROLE_PROGRESS_BAR and "Value" in accessible.get_interfaces():
            self.value = (accessible.get_current_value(), accessible.get_minimum_value(), accessible.get_maximum_value())
        self.rect = None
        if self.showing and self.is_control():
            extents = accessible.get_extents(Atspi.CoordType.SCREEN)
            self.rect = [extents.x, extents.y, extents.width, extents.height]
        self.children = []
        if self.showing or parent is None:
            for index in range(accessible.get_child_count()):
                child = accessible.get_child_at_index(index)
                if child is not None:
                    self.children.append(Node(child, self))

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def is_control(self):
        return self.role in CONTROL_ROLES or (self.focusable and self.role not in (
            pyatspi.ROLE_FRAME, pyatspi.ROLE_APPLICATION, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW))

    def heard(self):
        """What a reader says of it: its kind, its name and its states."""
        return f"{self.role_name} {self.name!r}" + (f" [{', '.join(self.states)}]" if self.states else "")

    def inside(self, role):
        node = self.parent
        while node and node.role != role:
            node = node.parent
        return node

    def text(self, depth=0):
        lines = ["  " * depth + self.heard()]
        for child in self.children:
            if child.showing:
                lines.append(child.text(depth + 1))
        return "\n".join(lines)


def hearing_faults(where, label, drawn, node):
    """Where a control is heard otherwise than it is drawn."""
    found = []
    heard_on_off = node.role in ON_OFF_ROLES
    heard_on = "checked" in node.states
    if drawn["onOff"] != heard_on_off:
        found.append(f"{where}: {label} is drawn on or off but heard as a {node.role_name}" if drawn["onOff"] else
                     f"{where}: {label} is heard as on or off but drawn as neither")
    elif heard_on_off and drawn["checked"] != heard_on:
        found.append(f"{where}: {label} is drawn {'on' if drawn['checked'] else 'off'} "
                     f"but heard {'on' if heard_on else 'off'}")
    if drawn["selectable"] and drawn["selected"] != ("selected" in node.states):
        found.append(f"{where}: {label} is drawn {'' if drawn['selected'] else 'not '}selected but heard otherwise")
    if drawn["enabled"] != node.enabled:
        found.append(f"{where}: {label} is drawn greyed but heard as available" if node.enabled else
                     f"{where}: {label} is heard as unavailable but drawn available")
    return found


def drawn_faults(tree, drawn, where):
    """Holds each control that the picture's program drew against what the bus says of the one in its place. One that
    the tree lacks is no fault here: a dialog hides what it covers, and a sheet of the kit lies over sample content."""
    found = []
    controls = [node for node in tree.walk() if node.rect is not None]
    for control in drawn:
        name = DIRECTION_MARKS.sub("", control["name"]).strip()
        placed = [node for node in controls if node.rect == control["rect"]]
        node = next((node for node in placed if node.name == name), placed[0] if len(placed) == 1 else None)
        held["drawn"] += 1
        if node:
            held["found"] += 1
            found += hearing_faults(where, f"{node.role_name} {node.name!r}", control, node)
    return found


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            # What the client remembers from an earlier reading would hide what changed since.
            app.set_cache_mask(Atspi.Cache.NONE)
            app.clear_cache()
            return app
    return None


def read_tree(pid):
    app = application(pid)
    return Node(app) if app else None


def tree_faults(tree, where):
    """What a screen reader would stumble over: controls without a role or a name, and what a dialog covers."""
    found = []
    # Hiding what lies behind is the dialog manager's work. The kit's and the widgets' pictures show a sheet or a
    # popup over sample content without one.
    shell = not where.startswith(("kit-", "widgets-"))
    dialogs = [node for node in tree.walk() if shell and node.showing and node.role == pyatspi.ROLE_DIALOG]
    for node in tree.walk():
        if node.showing and node.role == pyatspi.ROLE_DIALOG and not node.name:
            found.append(f"{where}: a dialog has no name")
        if DIRECTION_MARKS.search(node.name):
            found.append(f"{where}: {node.role_name} {DIRECTION_MARKS.sub('', node.name)!r} carries direction marks")
        if not node.showing or not node.is_control():
            continue
        label = f"{node.role_name} {node.name!r}"
        if node.role in ROLELESS:
            found.append(f"{where}: {label} has no role")
        if not node.name:
            found.append(f"{where}: a {node.role_name} has no name")
        if dialogs and not node.inside(pyatspi.ROLE_DIALOG):
            found.append(f"{where}: {label} is in the tree behind the dialog {dialogs[-1].name!r}")
    return found


class Journey:
    """The app against the local backend, driven by xdotool and read through the bus."""

    def __init__(self, build, work):
        self.work = work
        self.codes = work / "backend.out"
        state = work / "backend"
        state.mkdir()
        self.backend = subprocess.Popen([build / "velmora-local-backend", "--state-dir", state],
                                        stdout=self.codes.open("w"), stderr=subprocess.STDOUT)
        environment = state / "environment.json"
        deadline = time.time() + 30
        while not environment.exists():
            if time.time() > deadline or self.backend.poll() is not None:
                raise SystemExit("The local backend did not start.")
            time.sleep(0.1)
        home = work / "home"
        home.mkdir()
        env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                   XDG_DATA_HOME=str(home / "data"), XDG_CACHE_HOME=str(home / "cache"),
                   QT_LOGGING_RULES="velmora.info=false")
        self.log = work / "app.log"
        self.app = subprocess.Popen([build / "velmora-parent", "--environment", environment],
                                    stdout=self.log.open("w"), stderr=subprocess.STDOUT, env=env)
        self.tree = None
        self.wait("the app on the bus", lambda tree: True, 60)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.app.pid)],
                                capture_output=True, text=True, timeout=30).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=True, timeout=30)

    def close(self):
        for process in (self.app, self.backend):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()

    def read(self):
        self.tree = read_tree(self.app.pid)
        return self.tree

    def wait(self, what, predicate, seconds=20):
        deadline = time.time() + seconds
        while True:
            if self.app.poll() is not None:
                raise SystemExit(f"The app ended while waiting for {what}; see {self.log}")
            try:
                tree = self.read()
                if tree and predicate(tree):
                    return tree
            except gi.repository.GLib.Error:
                pass  # The tree changed while it was read.
            if time.time() > deadline:
                raise Failed(f"{what} did not come", tree)
            time.sleep(0.2)

    def focused(self):
        return next((node for node in self.tree.walk() if node.showing and "focused" in node.states), None)

    def find(self, role, name, tree=None):
        return next((node for node in (tree or self.tree).walk()
                     if node.showing and node.role == role and (name is None or node.name == name)), None)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True, timeout=30)
        time.sleep(0.25)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=30)

    def check(self, where):
        for text in tree_faults(self.tree, where):
            fault(text)

    def tab_to(self, role, name, presses=60, backwards=False, in_dialog=False):
        """Tabs until the control has the focus, as a keyboard user would look for it. What comes up unasked on the
        way, such as a trophy, is closed first, unless the control lies in a dialog."""
        seen = []
        for _ in range(presses):
            node = self.focused()
            if node and node.role == role and node.name == name:
                return node
            if not in_dialog and self.find(pyatspi.ROLE_DIALOG, None):
                self.dismiss_dialogs()
                continue
            seen.append(f"{node.role_name} {node.name!r}" if node else "nothing")
            self.keys("shift+Tab" if backwards else "Tab")
            self.wait("a focus", lambda tree: True, 5)
        raise Failed(f"Tab never reached the {Atspi.role_get_name(role)} {name!r}; it went to " + ", ".join(seen[:30]),
                     self.tree)

    def focus_stays_in_dialog(self, presses=12):
        for key in ("Tab", "shift+Tab"):
            for _ in range(presses):
                self.keys(key)
                tree = self.read()
                node = self.focused()
                if not node or not node.inside(pyatspi.ROLE_DIALOG):
                    raise Failed(f"{key} left the dialog for {node.role_name + ' ' + repr(node.name) if node else 'nothing'}",
                                 tree)

    def tab_selected(self, tab, tree):
        """Whether the bottom bar shows the tab as selected. What comes up unasked over the bar, such as a trophy, hides
        it from the tree, so it is checked and closed first."""
        if self.closed_dialog(tree):
            return False
        node = self.find(pyatspi.ROLE_PAGE_TAB, tab, tree)
        return node is not None and "selected" in node.states

    def closed_dialog(self, tree):
        """Checks and closes a dialog that came up unasked, such as a trophy, which hides what lies behind it."""
        dialog = self.find(pyatspi.ROLE_DIALOG, None, tree)
        if dialog:
            self.check(f"the dialog {dialog.name!r}")
            self.keys("Escape")
        return dialog is not None

    def dismiss_dialogs(self, quiet=2.5):
        """Closes by Escape what comes up unasked, such as the release notes or a trophy, until nothing more comes."""
        calm_since = time.time()
        while time.time() - calm_since < quiet:
            time.sleep(0.3)
            dialog = self.find(pyatspi.ROLE_DIALOG, None, self.read())
            if dialog:
                self.check(f"the dialog {dialog.name!r}")
                self.keys("Escape")
                calm_since = time.time()

    def open_and_close(self, opener_role, opener, what, escape=True):
        """Presses a control by keyboard, checks the dialog that comes up, closes it and sees the focus come back."""
        self.tab_to(opener_role, opener)
        self.keys("space")
        self.wait(f"the dialog of {opener!r}", lambda tree: self.find(pyatspi.ROLE_DIALOG, None, tree))
        # The focus goes in once the dialog has come and its first control is enabled.
        self.focus_lands(f"{what}, the focus into it", lambda node: node.inside(pyatspi.ROLE_DIALOG) is not None)
        tree = self.tree
        self.check(what)
        self.focus_stays_in_dialog()
        if escape:
            self.keys("Escape")
            self.wait(f"{what} to close", lambda tree: not self.find(pyatspi.ROLE_DIALOG, None, tree))
            back = self.focused()
            if not back or back.name != opener:
                fault(f"{what}: the focus went to {back.name if back else 'nothing'!r}, not back to {opener!r}")
        return tree

    def control(self, name, tree=None):
        return next((node for node in (tree or self.tree).walk()
                     if node.showing and node.is_control() and node.name == name), None)

    def heard(self, where, name, on=None, available=True):
        """Checks how the control of that name is heard: on or off as a switch or check box, when `on` is given, and
        available or not."""
        node = self.control(name)
        if not node:
            return fault(f"{where}: there is no control {name!r}")
        print(f"{where}: heard {node.heard()}", flush=True)
        if on is not None and node.role not in ON_OFF_ROLES:
            fault(f"{where}: {name!r} is drawn {'on' if on else 'off'} but heard as a {node.role_name}")
        elif on is not None and ("checked" in node.states) != on:
            fault(f"{where}: {name!r} is drawn {'on' if on else 'off'} but heard {'off' if on else 'on'}")
        if node.enabled != available:
            fault(f"{where}: {node.role_name} {name!r} is drawn {'available' if available else 'greyed'} but heard "
                  f"{'unavailable' if available else 'as available'}")
        return node

    def sign_in(self, address):
        self.wait("the e-mail field", lambda tree: (node := self.focused()) and node.name == "E-mail", 60)
        self.check("sign-in")
        self.type(address)
        self.keys("Return")
        self.wait("the code page", lambda tree: self.find(pyatspi.ROLE_PUSH_BUTTON, "Continue") and
                  self.find(pyatspi.ROLE_HEADING, None) and "inbox" in self.tree.text())
        self.check("the sent code")
        self.focus_lands("the sent code", lambda node: node.name == "Continue")
        self.keys("Return")
        self.wait("the code field", lambda tree: (node := self.focused()) and node.name == "Code")
        code = re.findall(re.escape(address) + r": (\d{6})", self.codes.read_text())
        if not code:
            raise Failed("The local backend printed no code", self.tree)
        self.wrong_code_is_told(code[-1])
        self.type(code[-1])
        self.wait("home", lambda tree: self.find(pyatspi.ROLE_DIALOG, None) or (
            (tab := self.find(pyatspi.ROLE_PAGE_TAB, "Home")) and "selected" in tab.states), 60)
        self.dismiss_dialogs()
        self.focus_lands("home, once its dialogs have closed")

    # The focus follows the user: into what opens, back onto what opened it, never on what is hidden or behind.

    def focus_lands(self, what, accept=lambda node: True, seconds=6):
        """Waits for the focus to settle on a showing control that `accept`s, and names where it is when it does not."""
        try:
            self.wait(what, lambda tree: (node := self.focused()) is not None and node.is_control() and accept(node),
                      seconds)
            return self.focused()
        except Failed:
            node = self.focused()
            fault(f"{what}: the focus is on {node.heard() if node else 'nothing'}")
            return None

    def opens_and_comes_back(self, row, hidden):
        """Space on a row: the focus goes into what opens, none of `hidden` (what it covers or replaced) is showing, and
        Escape puts the focus back on the row."""
        self.tab_to(pyatspi.ROLE_PUSH_BUTTON, row)
        self.keys("space")
        bars = set(BOTTOM_TABS) | {"Back", "Close", "Switch kid"}
        node = self.focus_lands(f"{row} opened", lambda node: node.name != row and node.name not in bars)
        # A reader says the title of the screen or page as the focus enters it.
        if node and not self.titled(node):
            fault(f"{row} opened: {node.heard()} lies in nothing named")
        self.read()
        self.check(f"{row} opened")
        for name in [name for name in hidden if self.control(name)]:
            fault(f"{row} opened: {name!r} is still showing behind it")
        self.keys("Escape")
        self.focus_lands(f"{row} closed", lambda node: node.name == row)

    @staticmethod
    def titled(node):
        area = node.parent
        while area and not (area.role in (pyatspi.ROLE_PANEL, pyatspi.ROLE_DIALOG) and area.name):
            area = area.parent
        return area is not None

    def switch_twice(self, name):
        """Space on a switch twice: the focus stays on it, and every switch ends as it started."""
        self.tab_to(pyatspi.ROLE_CHECK_BOX, name, in_dialog=True)
        switches = lambda: {node.name: "checked" in node.states for node in self.tree.walk()
                            if node.showing and node.role == pyatspi.ROLE_CHECK_BOX}
        before = switches()
        for turn in ("once", "twice"):
            self.keys("space")
            # The switch is greyed while its change is saved, and takes the focus back when that is done.
            time.sleep(0.5)
            self.focus_lands(f"{name} turned {turn}", lambda node: node.name == name and node.enabled)
        self.read()
        if switches() != before:
            fault(f"{name} turned twice: the switches went from {before} to {switches()}")

    def focus_walk(self, rows, switch=None):
        """Each menu row and back, and a settings page with a switch turned twice."""
        frames = [node.name for node in self.read().walk() if node.role == pyatspi.ROLE_FRAME]
        if frames != ["Velmora Parent"]:
            fault(f"the windows are named {frames}, not 'Velmora Parent'")
        self.tab_to(pyatspi.ROLE_PAGE_TAB, "Menu")
        self.keys("Return")
        self.wait("the Menu tab to be selected", lambda tree: self.tab_selected("Menu", tree))
        menu = [name for name in ("Getting Started", "Video Library", "Shop") if self.control(name)]
        for row in rows:
            self.opens_and_comes_back(row, menu)
        if switch:
            self.tab_to(pyatspi.ROLE_PUSH_BUTTON, "Settings")
            self.keys("Return")
            self.focus_lands("the settings", lambda node: node.name != "Settings")
            self.opens_and_comes_back("Notifications", ["Sign Out", "Help center", "Account & membership"])
            self.keys("Return")
            self.focus_lands("the notifications page", lambda node: node.role == pyatspi.ROLE_CHECK_BOX)
            self.switch_twice(switch)

    def run_without_kids(self):
        """An account without kids: what needs a kid is greyed, and a reader hears it as unavailable."""
        self.sign_in("nokids@example.com")
        self.read()
        self.check("home without kids")
        for tab in BOTTOM_TABS[1:-1]:
            self.heard("home without kids", tab, available=False)
        self.heard("home without kids", "Menu")
        self.tab_to(pyatspi.ROLE_PAGE_TAB, "Menu")
        self.keys("Return")
        self.wait("the Menu tab to be selected", lambda tree: self.tab_selected("Menu", tree))
        self.dismiss_dialogs(quiet=1.5)
        self.read()
        self.check("the menu without kids")
        for row in ("Assessment", "Attendance History", "Trophy Case"):
            self.heard("the menu without kids", row, available=False)
        self.heard("the menu without kids", "Getting Started")
        self.arrows_move_in_the_tab_bar()
        self.focus_walk(["Family Access", "Settings"])

    def run_as_viewer(self):
        """An account that may only view its kids: its progress bars have values too, and the focus follows it."""
        self.sign_in("viewer@example.com")
        for tab in ("Progress", "Home"):
            self.open_tab(tab)
            self.check_progress_bars(f"the viewer's {tab} tab")
        self.arrows_move_in_the_tab_bar()
        self.focus_walk(["Trophy Case", "Settings"], "Class reminders")

    def open_tab(self, tab):
        """Chooses a tab of the bottom bar by keys, and reads the screen once what comes up unasked is closed."""
        self.tab_to(pyatspi.ROLE_PAGE_TAB, tab)
        self.keys("Return")
        self.wait(f"the {tab} tab to be selected", lambda tree: self.tab_selected(tab, tree))
        self.dismiss_dialogs(quiet=1.5)
        self.read()

    def wrong_code_is_told(self, code):
        """A wrong code turns the title into an error in place; a reader presents it only as an item of the notification
        kind that comes into view. The field is cleared for the next try."""
        wrong = ("0" if code[0] != "0" else "1") + code[1:]
        self.type(wrong)
        try:
            self.wait("a notification of the wrong code", lambda tree: any(
                node.showing and node.role == pyatspi.ROLE_NOTIFICATION and "didn't work" in node.name
                for node in tree.walk()), 20)
        except Failed as failure:
            fault(f"a wrong code: {failure}")
        self.wait("the code field", lambda tree: (node := self.focused()) and node.name == "Code")

    def switch_kid_names(self, kid):
        """The header's Switch kid says whose screen is shown."""
        node = self.control("Switch kid")
        said = node and node.accessible.get_description()
        if said != f"{kid} shown":
            fault(f"the header: Switch kid is described as {said!r}, not as {kid!r} shown")

    def check_progress_bars(self, where):
        """Each progress bar says what it measures, and offers its value between its bounds."""
        for node in self.tree.walk():
            if not node.showing or node.role != pyatspi.ROLE_PROGRESS_BAR:
                continue
            print(f"{where}: heard progress bar {node.name!r} at {node.value}", flush=True)
            if not node.name or re.fullmatch(r"[\d.]+ ?%?", node.name):
                fault(f"{where}: a progress bar is named {node.name!r}, not by what it measures")
            if not node.value or not node.value[1] <= node.value[0] <= node.value[2] or node.value[1] == node.value[2]:
                fault(f"{where}: the progress bar {node.name!r} offers no value within its bounds: {node.value}")

    def arrows_move_in_the_tab_bar(self):
        """Right and Left move between the bottom bar's tabs that are available, round from the last to the first."""
        self.tab_to(pyatspi.ROLE_PAGE_TAB, BOTTOM_TABS[-1])
        tabs = [node.name for node in self.tree.walk() if node.showing and node.role == pyatspi.ROLE_PAGE_TAB
                and node.name in BOTTOM_TABS and node.enabled]
        for key, tab in (("Right", tabs[0]), ("Left", tabs[-1]), ("Left", tabs[-2])):
            self.keys(key)
            self.read()
            node = self.focused()
            if not node or node.name != tab:
                fault(f"the bottom bar: {key} went to {node.heard() if node else 'nothing'}, not to the {tab} tab")
        self.keys("Right")

    def run(self):
        self.sign_in("parent@example.com")

        for tab in BOTTOM_TABS[1:] + BOTTOM_TABS[:1]:
            self.dismiss_dialogs()
            self.open_tab(tab)
            self.check(f"the {tab} tab")
            others = [node.name for node in self.tree.walk() if node.role == pyatspi.ROLE_PAGE_TAB and node.showing
                      and node.name in BOTTOM_TABS and "selected" in node.states]
            if others != [tab]:
                fault(f"the {tab} tab: the selected tabs are {others}")
            self.check_progress_bars(f"the {tab} tab")
        self.arrows_move_in_the_tab_bar()

        # A popup: the check-in card's button opens one whatever the time.
        self.dismiss_dialogs()
        self.open_and_close(pyatspi.ROLE_PUSH_BUTTON, "Check In", "the check-in dialog")

        # A sheet: the kid switcher, where the keyboard picks another kid.
        tree = self.open_and_close(pyatspi.ROLE_PUSH_BUTTON, "Switch kid", "the kid switcher", escape=False)
        chosen = [node.name for node in tree.walk() if node.role == pyatspi.ROLE_RADIO_BUTTON and "checked" in node.states]
        if chosen != ["Mia"]:
            fault(f"the kid switcher: the kids heard as the current one are {chosen}, not Mia alone")
        self.tab_to(pyatspi.ROLE_RADIO_BUTTON, "Leo", in_dialog=True)
        self.keys("Return")
        self.wait("the kid switcher to close", lambda tree: not self.find(pyatspi.ROLE_DIALOG, "Your kids", tree))
        self.dismiss_dialogs()
        self.wait("Leo's home", lambda tree: not self.closed_dialog(tree) and "Leo" in tree.text())
        self.check("Leo's home")
        self.switch_kid_names("Leo")

        # A page that slides in over a screen, and the release notes from the menu.
        self.tab_to(pyatspi.ROLE_PAGE_TAB, "Menu")
        self.keys("Return")
        self.open_and_close(pyatspi.ROLE_PUSH_BUTTON, "Release Notes", "the release notes")
        self.tab_to(pyatspi.ROLE_PUSH_BUTTON, "Settings")
        self.keys("Return")
        self.tab_to(pyatspi.ROLE_PUSH_BUTTON, "Notifications")
        self.keys("Return")
        self.wait("the notifications page", lambda tree: "Notifications" in [
            node.name for node in tree.walk() if node.showing and node.role == pyatspi.ROLE_HEADING])
        time.sleep(1)
        self.read()
        self.check("the notifications page")
        for name, on in (("After class", True), ("Class reminders", True), ("Center news", False)):
            self.heard("the notifications page", name, on)
        # The switch that was off, turned on as a reader does it: by the first of its actions on the bus.
        if node := self.control("Center news"):
            actions = [node.accessible.get_action_name(index) for index in range(node.accessible.get_n_actions())]
            print(f"the notifications page: the actions of Center news are {actions}", flush=True)
            if not actions:
                fault(f"the notifications page: {node.role_name} 'Center news' has no action")
            else:
                node.accessible.do_action(0)
                try:
                    self.wait("Center news to be heard on", lambda tree: (node := self.control("Center news", tree))
                              and "checked" in node.states, 5)
                except Failed as failure:
                    fault(str(failure))
                self.heard("the notifications page after a tap on Center news", "Center news", True)
        self.keys("Escape")
        self.wait("the settings", lambda tree: self.find(pyatspi.ROLE_PUSH_BUTTON, "Notifications", tree))
        self.keys("Escape")
        self.focus_walk(["Assessment", "Attendance History", "Trophy Case", "Family Access", "Settings"],
                        "Class reminders")


class Failed(Exception):
    def __init__(self, text, tree):
        super().__init__(text)
        self.tree = tree


def answer_screenshots(folder, stop):
    """Reads the tree of each screenshot's process when it asks, and writes it beside the picture."""
    while not stop.is_set():
        for ready in sorted(folder.glob("*.ready")):
            name = ready.name[:-len(".ready")]
            try:
                tree = read_tree(int(ready.read_text()))
                text = tree.text() if tree else "(the process is not on the bus)"
                found = tree_faults(tree, name) if tree else [f"{name}: the process is not on the bus"]
                drawn = folder / (name + ".drawn")
                if tree and drawn.exists():
                    found += drawn_faults(tree, json.loads(drawn.read_text()), name)
            except gi.repository.GLib.Error as error:
                text, found = f"(unreadable: {error})", [f"{name}: the tree could not be read"]
            for item in found:
                fault(item)
            ready.unlink()
            (folder / (name + ".txt~")).write_text(text + "\n" + "".join(f"FAULT: {f}\n" for f in found))
            (folder / (name + ".txt~")).rename(folder / (name + ".txt"))
        time.sleep(0.05)


def take_journey(build, out, name, steps):
    """Takes the steps with a new app and backend, and leaves the app's log, and the tree where a step failed, in
    `out`."""
    with tempfile.TemporaryDirectory() as work:
        journey = Journey(build, Path(work))
        try:
            steps(journey)
        except Failed as failure:
            fault(str(failure))
            if failure.tree:
                (out / f"{name}-failure.txt").write_text(failure.tree.text() + "\n")
                print(f"The tree at that moment is in {out / (name + '-failure.txt')}")
        finally:
            journey.close()
            shutil.copy(Path(work) / "app.log", out / f"{name}-app.log")
            log_faults(name, out / f"{name}-app.log")


def log_faults(name, log):
    """A template's warning, or one of the bridge to the readers, such as a progress bar without a value."""
    warnings = [line.strip() for line in log.read_text(errors="replace").splitlines()
                if re.search(r"qt\.accessibility|\.qml:\d+", line)]
    if warnings:
        fault(f"{name}: the app logged {len(warnings)} warnings, the first {warnings[0]!r}")


def listen_as_a_reader():
    """Qt's bridge tells only of the kinds of event that a client listens to, and warns only about those."""
    listener = Atspi.EventListener.new(lambda event: None)
    for kind in ("object:property-change:accessible-value", "object:state-changed", "object:text-changed",
                 "focus:"):
        listener.register(kind)
    return listener


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=Path("build/release"))
    parser.add_argument("--out", type=Path, default=Path("build/bus-check"))
    parser.add_argument("--width", default="")
    parser.add_argument("--shards", type=int, default=4)
    parser.add_argument("--filter", default="*", help="which screenshot tests to run, as gtest names them")
    parser.add_argument("--skip-journey", action="store_true")
    parser.add_argument("--skip-screenshots", action="store_true")
    options = parser.parse_args()
    build = options.build.resolve()
    out = options.out.resolve()
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)

    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    listener = listen_as_a_reader()  # noqa: F841, it listens while it lives
    try:
        if not options.skip_journey:
            print("==> By keyboard through sign-in, the tabs, the kid switcher and each kind of dialog", flush=True)
            take_journey(build, out, "journey", Journey.run)
            print("==> By keyboard through an account without kids", flush=True)
            take_journey(build, out, "journey-without-kids", Journey.run_without_kids)
            print("==> By keyboard as a viewer", flush=True)
            take_journey(build, out, "journey-as-viewer", Journey.run_as_viewer)

        if not options.skip_screenshots:
            print("==> Every screen of the screenshots, read through the bus", flush=True)
            pictures = out / f"screens{'-' + options.width if options.width else ''}"
            pictures.mkdir()
            stop = threading.Event()
            reader = threading.Thread(target=answer_screenshots, args=(pictures, stop))
            reader.start()
            env = dict(os.environ, VELMORA_TEST_PLATFORM="xcb", VELMORA_BUS_TREES=str(pictures),
                       VELMORA_SCREENSHOT_DIR=str(pictures), VELMORA_TEST_WIDTH=options.width,
                       GTEST_TOTAL_SHARDS=str(options.shards))
            shards = [subprocess.Popen([build / "velmora-screenshots", "--gtest_brief=1",
                                        "--gtest_filter=" + options.filter],
                                       env=dict(env, GTEST_SHARD_INDEX=str(index))) for index in range(options.shards)]
            failed = [shard for shard in shards if shard.wait() != 0]
            stop.set()
            reader.join()
            if failed:
                fault(f"{len(failed)} of the screenshot shards failed")
            print(f"==> {len(list(pictures.glob('*.txt')))} trees are in {pictures}; {held['found']} of the "
                  f"{held['drawn']} controls drawn were found on the bus and held against their pictures")
    finally:
        launcher.terminate()

    if faults:
        print(f"{len(faults)} faults", file=sys.stderr)
        return 1
    print("==> The keyboard reached everything, and every control on the bus has a role and a name and is heard as it is "
          "drawn")
    return 0


if __name__ == "__main__":
    sys.exit(main())
