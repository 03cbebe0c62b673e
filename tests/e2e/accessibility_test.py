#!/usr/bin/python3
"""The window as a screen reader sees it, through AT-SPI on a session bus of its own.

accessibility_test.py BINARY [CHECK]: starts Xvfb, a session bus, the AT-SPI bus
launcher and the tool, then reads the accessibility tree with pyatspi. CHECK is
  tree          the names, the chart's description and the alert (the default)
  userBus       the tree where the bus is only found as $XDG_RUNTIME_DIR/bus, as
                systemd's user bus is, and the tool is told no address
  contextMenu   a field's context menu, opened with the right button, is in Japanese
Exits with 77 when a check cannot run here.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "640x480x24",
                             "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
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


def main():
    binary = sys.argv[1]
    what = sys.argv[2] if len(sys.argv) > 2 else "tree"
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
        tool = subprocess.Popen([binary], env=tool_env, stderr=subprocess.DEVNULL)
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
            sys.exit("the tool did not appear in the accessibility tree")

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
        expected = sorted([
            "R25（kΩ）：25 ℃ でのサーミスタの抵抗値",
            "B（K）：サーミスタの B 定数",
            "C（μF）：発振回路のコンデンサの容量",
            "Rs（kΩ）：サーミスタに直列につなぐ抵抗",
            "Rp（kΩ）：サーミスタと Rs の組に並列につなぐ抵抗",
            "N：周波数の刻み 44100 / 2 / N Hz を決める数",
            "K：発振回路の定数",
        ])
        check(names == expected, "field names: %r" % names)

        if what == "contextMenu":
            check_context_menu(lambda: application() or app, fields, all_nodes, display)
            return
        if what == "userBus":
            return

        charts = [n for n in all_nodes(app) if n.name == "グラフ"]
        check(len(charts) == 1, "one node named グラフ")
        buttons = [n for n in by_role(pyatspi.ROLE_PUSH_BUTTON) if n.name == "計算"]
        check(len(buttons) == 1, "the button 計算")
        if not charts or not buttons:
            return
        chart, button = charts[0], buttons[0]
        check(chart.description.startswith("「計算」を押すと"),
              "description before 計算: %r" % chart.description)

        button.queryAction().doAction(0)
        summary = ("抵抗値 142 kΩ（0 ℃）・47.0 kΩ（25 ℃）・4.12 kΩ（100 ℃）／"
                   "発振周波数 537 Hz（0 ℃）・1.60 kHz（25 ℃）・15.0 kHz（100 ℃）／"
                   "温度分解能 0.417 ℃（0 ℃）・0.169 ℃（25 ℃）・0.0343 ℃（100 ℃）、"
                   "最大 0.417 ℃（0 ℃）、最小 0.0343 ℃（100 ℃）")
        got = wait_for(lambda: chart.description if chart.description == summary else None)
        check(got == summary, "description after 計算: %r" % chart.description)

        n_field = [f for f in fields if f.name.startswith("N：")][0]
        editable = n_field.queryEditableText()
        editable.setTextContents("abc")
        button.queryAction().doAction(0)

        def alert_text():
            for node in all_nodes(application() or app):
                if node.getRole() == pyatspi.ROLE_ALERT:
                    texts = [n.name for n in all_nodes(node) if n.getRole() == pyatspi.ROLE_LABEL]
                    texts.append(node.description or "")
                    return "\n".join(t for t in texts if t) or None
            return None

        text = wait_for(alert_text)
        wanted = "N の「abc」は数値として読み取れません。数値を入力してください（例：2048）。"
        # The box keeps "：" and the number on one line with a word joiner between.
        check(text is not None and wanted in text.replace("\u2060", ""),
              "the alert says: %r" % text)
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
