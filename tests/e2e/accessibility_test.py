#!/usr/bin/python3
"""The window as a screen reader sees it, through AT-SPI on a session bus of its own.

accessibility_test.py BINARY: starts Xvfb, a session bus, the AT-SPI bus launcher and
the tool, then reads the accessibility tree with pyatspi.
"""
import os
import subprocess
import sys
import time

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


def start_bus():
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                          "--print-pid=1"], capture_output=True, text=True, check=True)
    address, pid = bus.stdout.split()
    return address, int(pid)


def wait_for(find, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def main():
    binary = sys.argv[1]
    xvfb, display = start_xvfb()
    address, bus_pid = start_bus()
    env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address,
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_SCALE_FACTOR", None)
    os.environ.update(env)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                env=env, stderr=subprocess.DEVNULL)
    tool = None
    try:
        time.sleep(0.3)
        tool = subprocess.Popen([binary], env=env, stderr=subprocess.DEVNULL)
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
            "R25（kΩ）: 25 ℃ でのサーミスタの抵抗値",
            "B（K）: サーミスタの B 定数",
            "C（μF）: 発振回路のコンデンサの容量",
            "Rs（kΩ）: サーミスタに直列につなぐ抵抗",
            "Rp（kΩ）: サーミスタと Rs の組に並列につなぐ抵抗",
            "N: 周波数の刻み 44100 / 2 / N Hz を決める数",
            "K: 発振回路の定数",
        ])
        check(names == expected, "field names: %r" % names)

        charts = [n for n in all_nodes(app) if n.name == "グラフ"]
        check(len(charts) == 1, "one node named グラフ")
        buttons = [n for n in by_role(pyatspi.ROLE_PUSH_BUTTON) if n.name == "計算"]
        check(len(buttons) == 1, "the button 計算")
        if not charts or not buttons:
            return
        chart, button = charts[0], buttons[0]
        check(chart.description.startswith("曲線は表示されていません"),
              "description before 計算: %r" % chart.description)

        button.queryAction().doAction(0)
        summary = ("抵抗値 142 kΩ（0 ℃）・47.0 kΩ（25 ℃）・4.12 kΩ（100 ℃）／発振周波数 537 Hz・"
                   "1.60 kHz・15.0 kHz／温度分解能 最大 0.417 ℃（0 ℃）、最小 0.0343 ℃（100 ℃）")
        got = wait_for(lambda: chart.description if chart.description == summary else None)
        check(got == summary, "description after 計算: %r" % chart.description)

        n_field = [f for f in fields if f.name.startswith("N:")][0]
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
        wanted = "N の「abc」は数値として読み取れません。数値を入力してください（例: 2048）。"
        check(text is not None and wanted in text, "the alert says: %r" % text)
    finally:
        if tool:
            tool.terminate()
            tool.wait(5)
        launcher.terminate()
        os.kill(bus_pid, 15)
        xvfb.terminate()
    if failures:
        sys.exit("%d checks failed" % len(failures))
    print("all accessibility checks passed")


main()
