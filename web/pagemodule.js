// Before the program's runtime: a failure to start it shows the page's notice.
Module["onAbort"] = function () {
  if (window.pageFailed) window.pageFailed();
};
Module["printErr"] = function (text) {
  console.error(text);
};
