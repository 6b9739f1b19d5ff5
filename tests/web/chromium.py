"""Headless Chromium driven through the DevTools protocol, with the standard library only:
a local static server for the site, a minimal WebSocket client, and the browser process.

Everything listens on 127.0.0.1 only, and every wait is bounded: a wait polls a condition
until it holds or its time runs out, so a slow machine is slower, never flaky."""

import base64
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request


class TestFailure(Exception):
    pass


def wait_for(what, condition, timeout=60.0, interval=0.05):
    """Polls condition() until it returns something truthy; that value is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


# ---- the site --------------------------------------------------------------------------

class SiteServer:
    """Serves a folder on 127.0.0.1 (a free port) as a compressing server would: a file's .br
    or .gz copy beside it when the browser accepts that encoding. Every path asked for is
    noted. Pages of the test's own (`pages`, path to HTML) are served beside the folder's
    files. While `offline` is set every request is dropped unanswered."""

    ENCODINGS = (("br", ".br"), ("gzip", ".gz"))

    def __init__(self, folder, pages=None):
        self.requests = []
        self.sent = []  # (path, encoding or None, bytes of the body sent)
        self.offline = False
        self.folder = folder
        lock = threading.Lock()
        server = self
        extra = dict(pages or {})

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".data": "application/octet-stream", ".ttc": "font/collection",
                              ".webmanifest": "application/manifest+json"}

            def end_headers(self):
                # Every load is a first visit as far as the HTTP cache goes.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def do_GET(self):
                path = self.path.split("?", 1)[0]
                if server.offline:
                    self.close_connection = True
                    return
                with lock:
                    server.requests.append(path)
                if path in extra:
                    return self.send_body(extra[path].encode(), "text/html; charset=utf-8")
                file = os.path.join(server.folder, path.lstrip("/") or "index.html")
                accepted = [e.strip().split(";")[0] for e in (self.headers.get("Accept-Encoding") or "").split(",")]
                if os.path.isfile(file) and os.path.realpath(file).startswith(os.path.realpath(server.folder) + os.sep):
                    for encoding, suffix in SiteServer.ENCODINGS:
                        if encoding in accepted and os.path.isfile(file + suffix):
                            with open(file + suffix, "rb") as f:
                                body = f.read()
                            with lock:
                                server.sent.append((path, encoding, len(body)))
                            return self.send_body(body, self.guess_type(file), encoding)
                    with lock:
                        server.sent.append((path, None, os.path.getsize(file)))
                super().do_GET()

            def send_body(self, body, content_type, encoding=None):
                self.send_response(200)
                self.send_header("Content-Type", content_type)
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), lambda *a: Handler(*a, directory=self.folder))
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# ---- WebSocket (RFC 6455), just what the DevTools protocol needs -------------------------

class WebSocket:
    def __init__(self, url, timeout=30.0):
        assert url.startswith("ws://")
        hostport, _, path = url[5:].partition("/")
        host, _, port = hostport.partition(":")
        if host not in ("127.0.0.1", "localhost"):
            raise TestFailure(f"refusing a DevTools address off this machine: {url}")
        self.sock = socket.create_connection((host, int(port)), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{path} HTTP/1.1\r\nHost: {hostport}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise TestFailure("the DevTools WebSocket closed during the handshake")
            reply += chunk
        head, _, self.buffer = reply.partition(b"\r\n\r\n")
        if b" 101 " not in head.split(b"\r\n", 1)[0]:
            raise TestFailure(f"DevTools WebSocket refused: {head[:200]!r}")

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise TestFailure("the DevTools WebSocket closed")
            self.buffer += chunk
        data, self.buffer = self.buffer[:n], self.buffer[n:]
        return data

    def send(self, text):
        payload = text.encode()
        header = bytes([0x81])
        n = len(payload)
        if n < 126:
            header += bytes([0x80 | n])
        elif n < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", n)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", n)
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def receive(self):
        """One whole text message."""
        message = b""
        while True:
            b0, b1 = self._read(2)
            opcode, n = b0 & 0x0F, b1 & 0x7F
            if n == 126:
                n = struct.unpack(">H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack(">Q", self._read(8))[0]
            mask = self._read(4) if b1 & 0x80 else None
            data = self._read(n)
            if mask:
                data = bytes(b ^ mask[i % 4] for i, b in enumerate(data))
            if opcode == 0x8:
                raise TestFailure("the DevTools WebSocket was closed by the browser")
            if opcode == 0x9:  # ping
                continue
            if opcode in (0x0, 0x1, 0x2):
                message += data
                if b0 & 0x80:
                    return message.decode()

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass


class DevTools:
    """Commands to one target (a page), and the events it sent meanwhile."""

    def __init__(self, ws_url):
        self.ws = WebSocket(ws_url)
        self.next_id = 0
        self.events = []

    def _next(self, what, deadline):
        self.ws.sock.settimeout(max(0.01, deadline - time.monotonic()))
        try:
            return json.loads(self.ws.receive())
        except (socket.timeout, TimeoutError):
            raise TestFailure(f"the browser did not answer {what} in time") from None

    def call(self, method, timeout=60.0, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        while True:
            message = self._next(method, deadline)
            if message.get("id") == my_id:
                if "error" in message:
                    raise TestFailure(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def wait_event(self, method, after, timeout=60.0):
        """The first event `method` among those from index `after` on, waiting for it."""
        deadline = time.monotonic() + timeout
        seen = after
        while True:
            for e in self.events[seen:]:
                if e["method"] == method:
                    return e
            seen = len(self.events)
            message = self._next(f"with {method}", deadline)
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        """The JSON value of a page expression (awaiting a promise)."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise TestFailure(f"page error in {expression[:80]!r}: {text}")
        return result["result"].get("value")

    def close(self):
        self.ws.close()


# ---- the browser -----------------------------------------------------------------------

def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise TestFailure("no Chromium found: install Debian's chromium package (scripts/setup.sh)")


class Chromium:
    """A headless Chromium with a fresh profile and a DevTools port on 127.0.0.1."""

    def __init__(self, log_path, width=390, height=844, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="purrflux-chromium-")
        args = [find_chromium(), "--headless=new",
                # WebGL in software, the same on every machine.
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--disable-quic",
                "--no-default-browser-check", "--disable-extensions",
                "--disable-features=Translate,MediaRouter,OptimizationHints",
                f"--user-data-dir={self.profile}",
                "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                f"--window-size={width},{height}", *extra_args, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def port():
            if self.process.poll() is not None:
                raise TestFailure(f"Chromium exited with status {self.process.returncode}; see {log_path}")
            try:
                with open(port_file) as f:
                    return int(f.readline().strip() or 0)
            except (OSError, ValueError):
                return 0

        self.port = wait_for("Chromium's DevTools port", port, timeout=60)

    def http(self, path, method="GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=30) as reply:
            return json.loads(reply.read().decode())

    def browser(self):
        return DevTools(self.http("/json/version")["webSocketDebuggerUrl"])

    def page(self, context_id=None, with_target=False):
        """A new page (tab), in that browser context when one is given (with its target id)."""
        browser = self.browser()
        params = {"url": "about:blank"}
        if context_id:
            params["browserContextId"] = context_id
        target = browser.call("Target.createTarget", **params)["targetId"]
        browser.close()
        url = wait_for("the new page's DevTools address", lambda: next(
            (t["webSocketDebuggerUrl"] for t in self.http("/json/list") if t.get("id") == target), None))
        return (DevTools(url), target) if with_target else DevTools(url)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=15)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
