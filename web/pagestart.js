// Runs before the page's program: where that program cannot run, or fails before it
// has drawn the window, the page says so instead of staying blank.
(function () {
  "use strict";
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
