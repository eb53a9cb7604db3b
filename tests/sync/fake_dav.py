#!/usr/bin/python3
"""A misbehaving WebDAV server on 127.0.0.1 for the client's tests.

fake_dav.py ROUTES.json LOG.jsonl [CERT KEY]

Listens on two ports, "main" and "other", prints "MAIN OTHER" on one line, and serves until
its standard input ends or it is killed (over TLS when a certificate and key are given). ROUTES.json is a list of answers; the
first whose "port", "method" and "path" (each optional; the path without its query) match a
request gives it:

  status, headers (a dict), body    the answer; "{main}" and "{other}" in header values and
                                    the body stand for the two ports
  mode    "normal"                  as given, with Content-Length
          "cut"                     Content-Length of the whole body, half of it, then close
          "trickle"                 Content-Length of the whole body, one byte each
                                    "interval" seconds (default 1)
          "endless"                 chunked, as fast as the client takes it, never ending
          "huge"                    Content-Length "size", that many bytes as fast as it goes
          "silent"                  read the request, never answer
          "listing"                 a multistatus of "count" responses, one href and ETag each,
                                    chunked
A request nothing matches gets 404. Each request is logged to LOG.jsonl, as one JSON line
written before the answer: port, method, path (with query), depth, and whether an
Authorization header came ("auth") and whether a cookie did ("cookie"); never their values.
"""
import http.server
import json
import os
import socketserver
import ssl
import stat
import sys
import threading
import time

CHUNK = b"x" * 65536


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def make_handler(name, state):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def handle_any(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length:
                self.rfile.read(length)
            with state["lock"]:
                state["log"].write(json.dumps({
                    "port": name, "method": self.command, "path": self.path,
                    "depth": self.headers.get("Depth"),
                    "auth": "Authorization" in self.headers,
                    "cookie": "Cookie" in self.headers}) + "\n")
                state["log"].flush()
            route = self.find(self.command, self.path.split("?", 1)[0])
            try:
                self.answer(route)
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                self.close_connection = True

        def find(self, method, path):
            for route in state["routes"]:
                if route.get("port", name) != name:
                    continue
                if route.get("method", method) != method:
                    continue
                if route.get("path", path) != path:
                    continue
                return route
            return {"status": 404, "body": ""}

        def fill(self, text):
            return text.replace("{main}", str(state["ports"][0])).replace("{other}", str(state["ports"][1]))

        def head(self, route, extra):
            self.send_response(route.get("status", 200))
            for key, value in route.get("headers", {}).items():
                self.send_header(key, self.fill(value))
            for key, value in extra:
                self.send_header(key, value)
            self.end_headers()

        def chunk(self, data):
            self.wfile.write(b"%x\r\n%s\r\n" % (len(data), data))

        def answer(self, route):
            mode = route.get("mode", "normal")
            body = self.fill(route.get("body", "")).encode()
            if mode == "silent":
                self.close_connection = True
                while True:
                    time.sleep(60)
            if mode == "normal":
                self.head(route, [("Content-Length", str(len(body)))])
                self.wfile.write(body)
            elif mode == "cut":
                self.head(route, [("Content-Length", str(len(body)))])
                self.wfile.write(body[: len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
            elif mode == "trickle":
                self.head(route, [("Content-Length", str(len(body)))])
                self.wfile.flush()
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(route.get("interval", 1))
            elif mode == "endless":
                self.head(route, [("Transfer-Encoding", "chunked")])
                while True:
                    self.chunk(CHUNK)
            elif mode == "huge":
                size = route["size"]
                self.head(route, [("Content-Length", str(size))])
                while size > 0:
                    self.wfile.write(CHUNK[: min(size, len(CHUNK))])
                    size -= len(CHUNK)
            elif mode == "listing":
                self.head(route, [("Content-Type", "application/xml; charset=utf-8"),
                                  ("Transfer-Encoding", "chunked")])
                self.chunk(b'<?xml version="1.0" encoding="utf-8"?>\n<d:multistatus xmlns:d="DAV:">\n')
                part = []
                for i in range(route["count"]):
                    part.append(b'<d:response><d:href>/cal/%d.ics</d:href><d:propstat><d:prop>'
                                b'<d:getetag>"%d"</d:getetag></d:prop>'
                                b'<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>\n' % (i, i))
                    if len(part) == 1000:
                        self.chunk(b"".join(part))
                        part = []
                if part:
                    self.chunk(b"".join(part))
                self.chunk(b"</d:multistatus>\n")
                self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()

        do_GET = do_PUT = do_DELETE = do_POST = do_HEAD = do_OPTIONS = handle_any
        do_PROPFIND = do_REPORT = do_MKCALENDAR = handle_any

    return Handler


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        routes = json.load(file)
    state = {"routes": routes, "lock": threading.Lock(), "log": open(sys.argv[2], "a", encoding="utf-8")}
    servers = []
    for name in ("main", "other"):
        server = Server(("127.0.0.1", 0), make_handler(name, state))
        if len(sys.argv) > 4:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(sys.argv[3], sys.argv[4])
            server.socket = context.wrap_socket(server.socket, server_side=True)
        servers.append(server)
    state["ports"] = [server.server_address[1] for server in servers]
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print(*state["ports"], flush=True)
    # When standard input is a pipe from the test, its end (the test is done, or died) ends the
    # server, so that none is left behind holding the test's output.
    if stat.S_ISFIFO(os.fstat(0).st_mode):
        sys.stdin.read()
        os._exit(0)
    threading.Event().wait()


if __name__ == "__main__":
    main()
