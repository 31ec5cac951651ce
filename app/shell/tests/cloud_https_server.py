#!/usr/bin/env python3
"""Loopback HTTPS stand-in for the cloud service of the cloud-test window's tests.

cloud_https_server.py CERT KEY [--redirect BASE]
Serves on 127.0.0.1 (a free port, printed as the first line). Every request is printed as one JSON
line (method, path, query values, headers, form values). POST /token answers a token; GET /api/Levels
answers an object of levels, an array when filters.levelType is "array", and a redirect to BASE when
it is "redirect". It ends when its standard input closes, or after two minutes at the latest.
"""
import json
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, parse_qsl, urlsplit

TOKEN = {"access_token": "tok-5ecret-a1b2c3d4e5", "token_type": "bearer", "organization_ID": "org-9",
         "issued_at_offset": "2026-12-28T10:00:00Z"}
LEVELS = {"count": 1, "levels": [{"id": 1, "name": "Building", "tags": ["a", "b"], "owner": None}]}


class Handler(BaseHTTPRequestHandler):
    redirect = None

    def log_message(self, *args):
        pass

    def record(self, form):
        parts = urlsplit(self.path)
        print(json.dumps({"method": self.command, "path": parts.path, "query": parse_qs(parts.query),
                          "headers": dict(self.headers.items()), "form": form}), flush=True)
        return parts

    def answer(self, status, body, headers=()):
        data = json.dumps(body).encode() if body is not None else b""
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", 0))
        raw = self.rfile.read(length).decode()
        form = parse_qsl(raw, keep_blank_values=True)
        parts = self.record(form)
        if parts.path == "/token":
            self.answer(200, TOKEN)
        else:
            self.answer(404, {"error": "unknown"})

    def do_GET(self):
        parts = self.record(None)
        level_type = parse_qs(parts.query).get("filters.levelType", [""])[0]
        if parts.path != "/api/Levels":
            self.answer(404, {"error": "unknown"})
        elif level_type == "array":
            self.answer(200, [1, 2])
        elif level_type == "redirect" and self.redirect:
            self.answer(302, None, [("Location", self.redirect + "/api/Levels?filters.levelType=1")])
        else:
            self.answer(200, LEVELS)


def main():
    cert, key = sys.argv[1:3]
    if len(sys.argv) > 4 and sys.argv[3] == "--redirect":
        Handler.redirect = sys.argv[4]
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    watchdog = threading.Timer(120, lambda: os._exit(0))
    watchdog.daemon = True
    watchdog.start()
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
