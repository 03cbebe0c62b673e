#!/usr/bin/env python3
"""Puts the page together: the HTML with its stylesheet, its start script, the first
frame as the program drew it at build time, in data blocks, the document side of the
toolkit that shows it (page.js), the program's WebAssembly gzipped and in base64 in a
data block, which no browser runs as a script, and emscripten's runtime script in one
more, which page.js runs once the first frame is painted; a Content-Security-Policy that
lets only the three scripts run and nothing connect; and the notices of what it embeds
in a comment at its top, since the file travels alone.

usage: assemblepage.py TEMPLATE STYLE START_SCRIPT TOOLKIT_SCRIPT PROGRAM WASM FIRST_FRAME
                       NOTICES TITLE OUTPUT
"""
import base64
import gzip
import hashlib
import json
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


def first_frame_blocks(text):
    """One data block for each frame recorded, named by its device pixel ratio and its
    place among the frames of that ratio (one for each table of widths), so that the page
    reads only the frames for the ratio it shows at, in the order they were recorded. The
    recording escapes every "<" (firstframerecording.cpp); a stray one would end its data
    block."""
    if "<" in text:
        sys.exit("assemblepage: the first frame holds \"<\", which could end its data block")
    blocks = []
    count = {}
    for frame in json.loads(text)["frames"]:
        ratio = json.dumps(frame["ratio"])
        place = count.get(ratio, 0)
        count[ratio] = place + 1
        frame_text = json.dumps(frame, ensure_ascii=False, separators=(",", ":"))
        frame_text = frame_text.replace("<", "\\u003c")
        blocks.append(f'<script id="first-frame-{ratio}-{place}" '
                      f'type="application/json">{frame_text}</script>')
    return "\n".join(blocks)


def main():
    (template, style, start, toolkit, program, wasm, first_frame, notices, title,
     output) = sys.argv[1:11]
    read = lambda path: open(path, encoding="utf-8").read()
    style_text, start_text, program_text = read(style), read(start), read(program)
    toolkit_text = read(toolkit)
    # Gzipped for the start script to inflate, with no time in it so that a build is
    # reproduced byte for byte; base64 holds no "<": the data block cannot end early.
    with open(wasm, "rb") as binary:
        wasm_text = base64.b64encode(gzip.compress(binary.read(), 9, mtime=0)).decode("ascii")
    first_frame_text = first_frame_blocks(read(first_frame))
    comment = notices_comment(read(notices))
    for name, text in (("stylesheet", style_text), ("start script", start_text),
                       ("toolkit script", toolkit_text), ("program", program_text)):
        if "</script" in text.lower() or "</style" in text.lower():
            sys.exit(f"assemblepage: the {name} would end its element early")
    # No source of any kind beyond the inline parts named by their hashes; the runtime's
    # script compiles the WebAssembly from the bytes of the data block.
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {source_hash(start_text)} {source_hash(toolkit_text)} "
        f"{source_hash(program_text)} 'wasm-unsafe-eval'",
        f"style-src {source_hash(style_text)}",
        "img-src 'none'",
        "font-src 'none'",
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    page = read(template)
    # The comment is neither script nor style: the policy's hashes do not cover it.
    # The title names the tool in the document and in its notices.
    if page.count("@TITLE@") < 1:
        sys.exit(f"assemblepage: @TITLE@ is missing from {template}")
    page = page.replace("@TITLE@", title)
    for mark, text in (("@NOTICES@", comment), ("@CSP@", policy), ("@STYLE@", style_text),
                       ("@WASM@", wasm_text), ("@FIRST_FRAME@", first_frame_text),
                       ("@START_SCRIPT@", start_text), ("@TOOLKIT_SCRIPT@", toolkit_text),
                       ("@SCRIPT@", program_text)):
        if page.count(mark) != 1:
            sys.exit(f"assemblepage: {mark} must appear once in {template}")
        page = page.replace(mark, text)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)


main()
