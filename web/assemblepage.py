#!/usr/bin/env python3
"""Puts the page together: the HTML with its stylesheet, its start script and the
program (emscripten's script with the WebAssembly inside) inlined, and a
Content-Security-Policy that lets only those inline parts run and nothing connect,
and the notices of what it embeds in a comment at its top, since the file travels alone.

usage: assemblepage.py TEMPLATE STYLE START_SCRIPT PROGRAM NOTICES TITLE OUTPUT
"""
import base64
import hashlib
import sys


def source_hash(text):
    digest = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def notices_comment(text):
    """The notices as one HTML comment, on lines of their own. A comment ends at the first
    "-->" or "--!>", and "--" anywhere inside one is a parse error: no text with "--" goes in."""
    if "--" in text:
        sys.exit("assemblepage: the notices hold \"--\", which would end their comment early")
    return "<!--\n" + text.strip("\n") + "\n-->"


def main():
    template, style, start, program, notices, title, output = sys.argv[1:8]
    read = lambda path: open(path, encoding="utf-8").read()
    style_text, start_text, program_text = read(style), read(start), read(program)
    comment = notices_comment(read(notices))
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
    # The comment is neither script nor style: the policy's hashes do not cover it.
    for mark, text in (("@NOTICES@", comment), ("@CSP@", policy), ("@TITLE@", title),
                       ("@STYLE@", style_text),
                       ("@START_SCRIPT@", start_text), ("@SCRIPT@", program_text)):
        if page.count(mark) != 1:
            sys.exit(f"assemblepage: {mark} must appear once in {template}")
        page = page.replace(mark, text)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)


main()
