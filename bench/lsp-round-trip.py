#!/usr/bin/env python3
"""A change to a tip file answered by the whole quorvel --lsp process, as an
editor sees it: the file opened once, then ROUNDS changes, each sent as one
incremental change and timed until its diagnostics have come back through
the pipe. The change replaces the first digit of the last number list by
itself, so that every round checks the same document. Prints the medians
(and the 10th and 90th percentiles) of the round trip in milliseconds.

    bench/lsp-round-trip.py QUORVEL FILE [ROUNDS]

FILE is best one of the benchmark's files, written by
build/bench/quorvel_bench_files FOLDER: b-lotto-4mib.lvx (correct, 4 MiB),
f-faulty-tickets.lvx (4 MiB, 1000 errors).
"""
import json
import statistics
import subprocess
import sys
import time


def send(process, message):
    body = json.dumps(message).encode()
    process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
    process.stdin.flush()


def receive(process):
    header = b""
    while not header.endswith(b"\r\n\r\n"):
        byte = process.stdout.read(1)
        if not byte:
            raise SystemExit("the server ended early")
        header += byte
    length = int(header.split(b":")[1])
    body = b""
    while len(body) < length:
        piece = process.stdout.read(length - len(body))
        if not piece:
            raise SystemExit("the server ended within a message")
        body += piece
    return json.loads(body)


def diagnostics(process):
    while True:
        message = receive(process)
        if message.get("method") == "textDocument/publishDiagnostics":
            return message["params"]["diagnostics"]


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    quorvel, path = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    text = open(path, encoding="utf-8", newline="").read()
    uri = "file://" + path
    process = subprocess.Popen([quorvel, "--lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
    send(process, {"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}})
    receive(process)
    started = time.perf_counter()
    send(process, {"jsonrpc": "2.0", "method": "textDocument/didOpen",
                   "params": {"textDocument": {"uri": uri, "languageId": "lvx", "version": 1, "text": text}}})
    found = len(diagnostics(process))
    opened = (time.perf_counter() - started) * 1000

    at = text.rindex("<lottoTipp>") + len("<lottoTipp>")
    line = text.count("\n", 0, at)
    character = at - (text.rindex("\n", 0, at) + 1)
    where = {"start": {"line": line, "character": character}, "end": {"line": line, "character": character + 1}}
    times = []
    for version in range(2, rounds + 2):
        started = time.perf_counter()
        send(process, {"jsonrpc": "2.0", "method": "textDocument/didChange",
                       "params": {"textDocument": {"uri": uri, "version": version},
                                  "contentChanges": [{"range": where, "text": text[at]}]}})
        if len(diagnostics(process)) != found:
            raise SystemExit("a change of nothing changed the diagnostics")
        times.append((time.perf_counter() - started) * 1000)

    send(process, {"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
    receive(process)
    send(process, {"jsonrpc": "2.0", "method": "exit"})
    status = process.wait()
    deciles = statistics.quantiles(times, n=10)
    print(f"{path}: {len(text.encode())} bytes, {found} diagnostics; opened in {opened:.1f} ms")
    print(f"change answered: median {statistics.median(times):.2f} ms, "
          f"10% {deciles[0]:.2f} ms, 90% {deciles[-1]:.2f} ms ({rounds} rounds); exit status {status}")


main()
