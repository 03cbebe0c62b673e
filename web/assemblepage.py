#!/usr/bin/env python3
"""Puts the page together: the HTML with its stylesheet, its start script and the
program (emscripten's script with the WebAssembly inside) inlined, and a
Content-Security-Policy that lets only those inline parts run and nothing connect.

usage: assemblepage.py TEMPLATE STYLE START_SCRIPT PROGRAM TITLE OUTPUT
"""
import base64
import hashlib
import sys


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def main():
    template, style, start, program, title, output = sys.argv[1:7]
    read = lambda path: open(path, encoding="utf-8").read()
    style_text, start_text, program_text = read(style), read(start), read(program)
    for name, text in (("stylesheet", style_text), ("start script", start_text),
                       ("program", program_text)):
        if "</script" in text.lower() or "</style" in text.lower():
            sys.exit(f"assemblepage: the {name} would end its element early")
    # No source of any kind beyond the inline parts named by their hashes; the program
    # compiles its WebAssembly from bytes it holds.
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {source_hash(start_text)} {source_hash(program_text)} 'wasm-unsafe-eval'",
        f"style-src {source_hash(style_text)}",
        "img-src 'none'",
        "font-src 'none'",
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    page = read(template)
    for mark, text in (("@CSP@", policy), ("@TITLE@", title), ("@STYLE@", style_text),
                       ("@START_SCRIPT@", start_text), ("@SCRIPT@", program_text)):
        if page.count(mark) != 1:
            sys.exit(f"assemblepage: {mark} must appear once in {template}")
        page = page.replace(mark, text)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)


main()
