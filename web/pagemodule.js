// Before the program's runtime, which page.js runs once the first frame is painted: the
// WebAssembly, whose compile starts here (pagestart.js), is instantiated with the
// runtime's imports once both are there, the window shown as its main begins, and a
// failure to start shows the page's notice. Each step leaves a mark on the page's
// performance timeline, where the browser's profiler shows it.
performance.mark("thermistor-chart: program started");
window.pageProgram = window.pageCompile();
Module["instantiateWasm"] = function (imports, receiveInstance) {
  window.pageProgram.then(function (module) {
    return WebAssembly.instantiate(module, imports);
  }).then(function (instance) {
    receiveInstance(instance);
  }, window.pageFailed);
  return {};
};
Module["onAbort"] = function () {
  if (window.pageFailed) window.pageFailed();
};
Module["printErr"] = function (text) {
  console.error(text);
};
// Shown here at the latest: the window's box without its controls is no frame to show.
// Load, which follows at once, needs it shown to give R25 the focus.
Module["onRuntimeInitialized"] = function () {
  performance.mark("thermistor-chart: program ready");
  document.documentElement.classList.add("scripted");
};
Module["postRun"] = [function () {
  performance.mark("thermistor-chart: grid drawn");
  pageToolkit.programLoaded();
}];
// Every text from the program through the browser's own UTF-8 decoder, however short. The
// runtime's own loop over the bytes of a short text, run for each of the window's texts
// in Load, is hot enough that Chromium compiles it again with its optimising compiler,
// whose code then costs the page's process a megabyte that a plain script page never
// touches. As the runtime's, the text ends at a NUL within the length; the byte order
// mark is kept, as the runtime keeps it in a short text. Put in before main, once the
// runtime has defined its own, which later emscriptens do as the script runs.
Module["preRun"] = [function () {
  if (typeof TextDecoder !== "function") return;
  const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
  UTF8ToString = function (ptr, maxBytesToRead) {
    if (!ptr) return "";
    const end = maxBytesToRead === undefined ? HEAPU8.length : ptr + maxBytesToRead;
    const bytes = HEAPU8.subarray(ptr, end);
    const nul = bytes.indexOf(0);
    return decoder.decode(nul < 0 ? bytes : bytes.subarray(0, nul));
  };
  Module["UTF8ToString"] = UTF8ToString;
}];
