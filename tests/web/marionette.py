"""Firefox ESR driven through its own remote protocol, Marionette, on the loopback
interface: Debian has no geckodriver for selenium, and the page's tests need only to
open a file, click and take a screenshot."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time


class Firefox:
    def __init__(self, firefox, width=400, height=400):
        self.folder = tempfile.mkdtemp(prefix="thermistor-firefox-")
        profile = os.path.join(self.folder, "profile")
        os.mkdir(profile)
        port = self.free_port()
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            prefs.write(f'user_pref("marionette.port", {port});\n'
                        'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                        'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n')
        self.process = subprocess.Popen(
            [firefox, "--headless", "--marionette", "--no-remote", "--profile", profile,
             f"--window-size={width},{height}"],
            env=dict(os.environ, HOME=self.folder, MOZ_CRASHREPORTER_DISABLE="1"),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 60
        while True:
            try:
                self.socket = socket.create_connection(("127.0.0.1", port), timeout=60)
                break
            except OSError:
                if time.monotonic() > end:
                    raise
                time.sleep(0.1)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # the server's greeting
        self.command("WebDriver:NewSession", {"capabilities": {}})

    @staticmethod
    def free_port():
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            return s.getsockname()[1]

    def receive(self):
        while b":" not in self.buffer:
            self.buffer += self.socket.recv(65536)
        length, rest = self.buffer.split(b":", 1)
        while len(rest) < int(length):
            rest += self.socket.recv(65536)
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def command(self, name, parameters=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(body)).encode() + b":" + body)
        while True:
            _, message_id, error, result = self.receive()
            if message_id == self.next_id:
                break
        if error:
            raise RuntimeError(f"{name}: {error}")
        return result

    def open(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def click(self, css):
        found = self.command("WebDriver:FindElement", {"using": "css selector", "value": css})
        element = next(iter(found["value"].values()))
        self.command("WebDriver:ElementClick", {"id": element})

    def wait_for(self, condition, timeout=10):
        end = time.monotonic() + timeout
        while not self.script("return " + condition):
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for " + condition)
            time.sleep(0.02)

    def script(self, source):
        return self.command("WebDriver:ExecuteScript", {"script": source, "args": []})["value"]

    def screenshot_png(self):
        return base64.b64decode(self.command("WebDriver:TakeScreenshot", {"full": False})["value"])

    def close(self):
        try:
            self.command("Marionette:Quit")
        except (OSError, RuntimeError):
            pass
        self.socket.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)
