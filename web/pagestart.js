// Runs before the rest of the document is read. Where the program cannot run, or fails
// before it has drawn the window, it says so instead of leaving the page blank; and it
// holds the compile of the page's WebAssembly, which the runtime's script starts. Its
// marks on the performance timeline tell where the opening's time goes.
(function () {
  "use strict";
  performance.mark("thermistor-chart: script started");
  const root = document.documentElement;
  // Which of the two notices shows: the browser has no WebAssembly, or the page's own
  // script failed in one that has.
  function fail(reason) {
    if (root.classList.contains("failed")) return;
    root.classList.add("failed");
    const notice = document.getElementById(reason === "no-webassembly" ? "notice-browser"
                                                                        : "notice-error");
    if (notice) notice.hidden = false;
  }
  function whenParsed(action) {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", action);
    else action();
  }
  window.pageFailed = function () {
    whenParsed(fail);
  };
  // The program's bytes are gzipped (assemblepage.py); a browser that cannot inflate them
  // is as old as one without WebAssembly, and is told the same.
  if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function" ||
      typeof DecompressionStream !== "function") {
    whenParsed(function () {
      fail("no-webassembly");
    });
    return;
  }
  window.addEventListener("error", window.pageFailed);
  window.addEventListener("load", function () {
    if (typeof window.pageToolkit !== "object") fail();
  });

  // The program's compile, started by its runtime's script (pagemodule.js) once the
  // document has been read past the data block: the browser's own base64 decoder where it
  // has one, otherwise atob, a byte a character; then the browser's own gzip. Stored
  // gzipped, the WebAssembly takes a third of the file in place of two thirds, and the
  // browser reads the whole file before it starts on the first line.
  window.pageCompile = function () {
    const text = document.getElementById("program-code").textContent;
    let bytes;
    if (typeof Uint8Array.fromBase64 === "function") {
      bytes = Uint8Array.fromBase64(text);
    } else {
      const binary = atob(text);
      bytes = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    }
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    const program = new Response(inflated).arrayBuffer().then(function (wasm) {
      return WebAssembly.compile(wasm);
    });
    program.then(function () {
      performance.mark("thermistor-chart: program compiled");
    }, window.pageFailed);
    return program;
  };
})();
