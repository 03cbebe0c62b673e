// Before the program's runtime: the WebAssembly, whose compile starts here (pagestart.js), is
// instantiated with the runtime's imports once both are there, the window shown as its
// main begins, and a failure to start shows the page's notice. Each step leaves a mark
// on the page's performance timeline, where the browser's profiler shows it.
performance.mark("thermistor-chart: program started");
window.pageProgram = window.pageCompile();
// Where the first frame is up (page.js), the program starts once the browser has painted
// it, so that Load's work comes after the frame and not before it: a frame of the
// browser's own is not enough, for Firefox paints none before it has read the document.
// Where it is not up, the program is instantiated in the microtask after the compile, and
// Load runs before the document is read to its end. A page opened in a tab out of sight
// paints nothing, and a browser may not tell its paints: the timeout starts it there.
function afterFirstPaint() {
  if (!pageToolkit.firstFrameShown) return Promise.resolve();
  return new Promise(function (painted) {
    try {
      new PerformanceObserver(function (entries, observer) {
        observer.disconnect();
        painted();
      }).observe({ type: "paint", buffered: true });
    } catch (unsupported) {
      // the timeout alone
    }
    setTimeout(painted, 200);
  });
}
Module["instantiateWasm"] = function (imports, receiveInstance) {
  Promise.all([window.pageProgram, afterFirstPaint()]).then(function (ready) {
    return WebAssembly.instantiate(ready[0], imports);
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
