#!/usr/bin/python3
"""The window as a screen reader sees it, through AT-SPI on a session bus of its own.

accessibility_test.py BINARY TEXTS [CHECK]: starts Xvfb, a session bus, the AT-SPI bus
launcher and the tool, then reads the accessibility tree with pyatspi and compares it
with the texts that the program TEXTS prints, made by the window's own functions.
CHECK is
  tree          the names, the chart's description, the outcome of each 計算 announced
                once, and the alert (the default)
  userBus       the tree where the bus is only found as $XDG_RUNTIME_DIR/bus, as
                systemd's user bus is, and the tool is told no address
  contextMenu   a field's context menu, opened with the right button, is in Japanese
Exits with 77 when a check cannot run here.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

failures = []
TEXTS = {}


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def start_xvfb():
    read, write = os.pipe()
    # -noreset: without it the server resets whenever its last client leaves, and a
    # client that connects only briefly before the tool, here from the AT-SPI start,
    # can be the last: the tool, connecting during the reset, is refused and aborts.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "640x480x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                            stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def start_bus(address=None):
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                          "--print-pid=1"] + (["--address=" + address] if address else []),
                         capture_output=True, text=True, check=True)
    address, pid = bus.stdout.split()
    return address, int(pid)


def bus_has(name, env):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                           env=env, capture_output=True, text=True)
    return "boolean true" in reply.stdout


def japanese_qt_translation():
    paths = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_TRANSLATIONS"],
                           capture_output=True, text=True)
    folder = paths.stdout.strip() or "/usr/share/qt6/translations"
    return os.path.exists(os.path.join(folder, "qtbase_ja.qm"))


# Long enough for a start-up on a machine busy with a parallel test run; the waits
# end as soon as what they wait for shows.
def wait_for(find, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def is_japanese(text):
    return any("\u3040" <= c <= "\u30ff" or "\u4e00" <= c <= "\u9fff" for c in text)


def check_context_menu(application, fields, all_nodes, display):
    """Right-clicks B= and reads the items of the menu that opens."""
    import pyatspi
    b_field = [f for f in fields or [] if f.name.startswith("B")]
    check(len(b_field) == 1, "the field B")
    if not b_field:
        return
    x, y, width, height = b_field[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "3"], env=dict(os.environ, DISPLAY=display), check=True)

    # Qt keeps a popup menu out of the application's children: a screen reader
    # hears of it when an item takes the focus. Down highlights the first one.
    from gi.repository import GLib
    loop = GLib.MainLoop()
    found = []

    def on_focus(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
            menu = event.source.parent
            found.append([menu.getChildAtIndex(i).name for i in range(menu.childCount)
                          if menu.getChildAtIndex(i).name])
            loop.quit()

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def press_down():
        if not found:
            subprocess.run(["xdotool", "key", "Down"], env=dict(os.environ, DISPLAY=display))
        return not found  # again, until an item has the focus

    GLib.timeout_add(1000, press_down)
    GLib.timeout_add(30000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    names = found[0] if found else None
    print("context menu:", names)
    check(names is not None and len(names) >= 5, "a context menu with its items: %r" % names)
    # Qt's own English, with or without the mnemonic's ampersand.
    english = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}
    check(not english & {n.replace("&", "").split("\t")[0] for n in names or []},
          "no English item: %r" % names)
    check(all(is_japanese(n) for n in names or []), "every item in Japanese: %r" % names)


# How the window tells a screen reader what a 計算 drew: Qt 6.8 and later announce it;
# an older Qt changes the description of the button just pressed, which a screen reader
# speaks for the widget with the focus.
OUTCOME_EVENTS = ("object:announcement", "object:property-change:accessible-description")


def outcome_events(press, settle=2.0):
    """What the window tells a screen reader of an outcome while press() runs and for
    settle seconds after: (the event, its text) for each announcement and each change of
    the 計算 button's description; the chart's description is no outcome."""
    import pyatspi
    from gi.repository import GLib
    heard = []

    def on_event(event):
        if event.type.startswith("object:announcement"):
            heard.append(("announcement", event.any_data))
        elif event.source is not None and event.source.name == "計算":
            # The new description as the button now has it: Qt 6.4 sends the event
            # without it.
            heard.append(("description", event.source.description))

    for kind in OUTCOME_EVENTS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    loop = GLib.MainLoop()
    GLib.idle_add(lambda: press() and False)
    GLib.timeout_add(int(settle * 1000), loop.quit)
    loop.run()
    for kind in OUTCOME_EVENTS:
        pyatspi.Registry.deregisterEventListener(on_event, kind)
    return heard


def said(heard):
    """The texts a screen reader is given to say; an emptied description says nothing."""
    return [text for _, text in heard if text]


def main():
    global TEXTS
    binary = sys.argv[1]
    TEXTS = json.loads(subprocess.run([sys.argv[2]], capture_output=True, text=True,
                                      check=True).stdout)
    what = sys.argv[3] if len(sys.argv) > 3 else "tree"
    if what == "contextMenu" and not japanese_qt_translation():
        print("SKIPPED: qtbase_ja.qm is absent (qt6-translations-l10n): Qt's own texts "
              "have no Japanese here")
        sys.exit(SKIPPED)
    xvfb, display = start_xvfb()
    runtime_dir = tempfile.mkdtemp(prefix="thermistor-a11y-")
    address, bus_pid = start_bus("unix:path=%s/bus" % runtime_dir if what == "userBus" else None)
    env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address,
               XDG_RUNTIME_DIR=runtime_dir, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_SCALE_FACTOR", None)
    os.environ.update(env)
    tool_env = dict(env)
    if what == "userBus":
        del tool_env["DBUS_SESSION_BUS_ADDRESS"]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                env=env, stderr=subprocess.DEVNULL)
    tool = None
    try:
        if not wait_for(lambda: bus_has("org.a11y.Bus", env)):
            sys.exit("the AT-SPI bus launcher did not start")
        tool_log = open(os.path.join(runtime_dir, "tool.log"), "w+")
        tool = subprocess.Popen([binary], env=tool_env, stderr=tool_log)
        import pyatspi  # after the bus is in the environment: it connects on import

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "thermistor-chart":
                    return app
            return None

        app = wait_for(application)
        if app is None:
            desktop = pyatspi.Registry.getDesktop(0)
            tool_log.seek(0)
            sys.exit("the tool did not appear in the accessibility tree; exit status: %s, on "
                     "the desktop: %r, its errors:\n%s" % (tool.poll(), [
                         desktop.getChildAtIndex(i).name for i in range(desktop.childCount)],
                         tool_log.read()))

        def all_nodes(node):
            yield node
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    yield from all_nodes(child)

        def by_role(role):
            return [n for n in all_nodes(app) if n.getRole() == role]

        fields = wait_for(lambda: by_role(pyatspi.ROLE_TEXT) if len(
            by_role(pyatspi.ROLE_TEXT)) == 7 else None)
        check(fields is not None, "seven text fields")
        names = sorted(f.name for f in fields or [])
        check(names == sorted(TEXTS["fieldNames"]), "field names: %r" % names)

        if what == "contextMenu":
            check_context_menu(lambda: application() or app, fields, all_nodes, display)
            return
        if what == "userBus":
            return

        charts = [n for n in all_nodes(app) if n.name == TEXTS["chartName"]]
        check(len(charts) == 1, "one node named グラフ")
        buttons = [n for n in by_role(pyatspi.ROLE_PUSH_BUTTON) if n.name == "計算"]
        check(len(buttons) == 1, "the button 計算")
        if not charts or not buttons:
            return
        chart, button = charts[0], buttons[0]
        check(chart.description == TEXTS["noCurves"],
              "description before 計算: %r" % chart.description)

        # As a user presses it, with the focus on it.
        button.queryComponent().grabFocus()
        heard = outcome_events(lambda: button.queryAction().doAction(0))
        summary = TEXTS["defaultSummary"]
        got = wait_for(lambda: chart.description if chart.description == summary else None)
        check(got == summary, "description after 計算: %r" % chart.description)
        print("after 計算:", heard)
        check(said(heard) == [TEXTS["defaultOutcome"]], "the outcome once: %r" % heard)
        heard = outcome_events(lambda: button.queryAction().doAction(0))
        check(said(heard) == [], "nothing new, nothing said: %r" % heard)

        n_field = [f for f in fields if f.name == TEXTS["nFieldName"]][0]

        def close_alert():
            for node in all_nodes(application() or app):
                if node.getRole() == pyatspi.ROLE_ALERT:
                    for ok in all_nodes(node):
                        if ok.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                            ok.queryAction().doAction(0)
                            return True
            return False

        # N = 0: the resolution cannot be computed, and a message says so as well.
        n_field.queryEditableText().setTextContents("0")
        heard = outcome_events(lambda: button.queryAction().doAction(0))
        check(said(heard) == [TEXTS["nZeroOutcome"]], "the outcome for N = 0: %r" % heard)
        check(wait_for(close_alert), "the message for N = 0 closed")
        n_field.queryEditableText().setTextContents("2048")
        button.queryComponent().grabFocus()
        heard = outcome_events(lambda: button.queryAction().doAction(0))
        check(said(heard) == [TEXTS["defaultOutcome"]], "the outcome again: %r" % heard)

        editable = n_field.queryEditableText()
        editable.setTextContents("abc")
        heard = outcome_events(lambda: button.queryAction().doAction(0))
        # The alert tells what went wrong; no outcome is announced beside it, and the
        # button keeps none from before for a screen reader to find on it later.
        check(said(heard) == [], "an unreadable field, no outcome: %r" % heard)
        check(button.description == "", "the button's description: %r" % button.description)

        def alert_text():
            for node in all_nodes(application() or app):
                if node.getRole() == pyatspi.ROLE_ALERT:
                    texts = [n.name for n in all_nodes(node) if n.getRole() == pyatspi.ROLE_LABEL]
                    texts.append(node.description or "")
                    return "\n".join(t for t in texts if t) or None
            return None

        text = wait_for(alert_text)
        wanted = TEXTS["nNotANumberAlert"]
        check(text is not None and wanted in text, "the alert says: %r" % text)
        check(wait_for(close_alert), "the alert closed")
        n_field.queryEditableText().setTextContents("2048")
        heard = outcome_events(lambda: button.queryAction().doAction(0))
        check(said(heard) == [TEXTS["defaultOutcome"]],
              "after a failure the same outcome is news again: %r" % heard)
    finally:
        if tool:
            tool.terminate()
            tool.wait(5)
        launcher.terminate()
        os.kill(bus_pid, 15)
        xvfb.terminate()
        shutil.rmtree(runtime_dir, ignore_errors=True)


main()
if failures:
    sys.exit("%d checks failed" % len(failures))
print("all accessibility checks passed")
