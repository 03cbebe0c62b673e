// Runs before the page's program: where that program cannot run, or fails before it
// has drawn the window, the page says so instead of staying blank. The mark tells
// bench/page-measure how much of the opening is the browser's before any of the page's
// script runs.
(function () {
  "use strict";
  performance.mark("thermistor-chart: script started");
  function fail() {
    document.documentElement.classList.add("failed");
    const notice = document.getElementById("notice");
    if (notice) notice.hidden = false;
  }
  window.pageFailed = fail;
  document.documentElement.classList.add("scripted");
  if (typeof WebAssembly !== "object") {
    document.addEventListener("DOMContentLoaded", fail);
    return;
  }
  window.addEventListener("error", fail);
  window.addEventListener("load", function () {
    if (typeof window.pageToolkit !== "object") fail();
  });
})();
