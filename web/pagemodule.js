// Before the program's runtime: a failure to start it shows the page's notice, and its
// steps are marked on the page's timeline for bench/page-measure to read.
performance.mark("thermistor-chart: program started");
Module["onAbort"] = function () {
  if (window.pageFailed) window.pageFailed();
};
Module["printErr"] = function (text) {
  console.error(text);
};
Module["onRuntimeInitialized"] = function () {
  performance.mark("thermistor-chart: program ready");
};
Module["postRun"] = [function () {
  performance.mark("thermistor-chart: grid drawn");
}];
