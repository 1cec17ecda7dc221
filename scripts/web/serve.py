#!/usr/bin/env python3
"""Serves build/web/ (or another folder) as a static site, so that a browser on this machine or
a phone on the same network can play the web build. Prints the addresses to open."""
import argparse
import functools
import http.server
import os
import socket
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".jsonl": "text/plain",
    }

    def end_headers(self):
        # A rebuilt game is picked up by a reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def addresses(host, port):
    if host not in ("", "0.0.0.0"):
        return [f"http://{host}:{port}/"]
    found = [f"http://127.0.0.1:{port}/"]
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=False).stdout
        found += [f"http://{a}:{port}/" for a in out.split() if ":" not in a]
    except OSError:
        pass
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "..", "build", "web"))
    parser.add_argument("--host", default="0.0.0.0", help="address to listen on (0.0.0.0: every interface)")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    folder = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve: {folder} holds no web build (run scripts/web/build.sh)")
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    except OSError as e:
        sys.exit(f"serve: cannot listen on {args.host}:{args.port}: {e}")
    port = server.server_address[1]
    print(f"Loop Troupe (web) is served from {folder}; open:", flush=True)
    for a in addresses(args.host, port):
        print(f"  {a}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
