// Before the program's runtime: a failure to start it shows the page's notice, and the
// end of Load is marked on the page's timeline for bench/page-measure to read.
Module["onAbort"] = function () {
  if (window.pageFailed) window.pageFailed();
};
Module["printErr"] = function (text) {
  console.error(text);
};
Module["postRun"] = [function () {
  performance.mark("thermistor-chart: grid drawn");
}];
