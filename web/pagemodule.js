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
// The WebAssembly sits in the script as base64: a browser that decodes base64 natively
// does so in a fraction of a millisecond, where the runtime's own loop over atob's
// characters takes milliseconds before the window can be drawn. Compiled and
// instantiated at once, as the runtime does, so that main still runs as the script does.
if (typeof Uint8Array.fromBase64 === "function") {
  Module["instantiateWasm"] = function (imports, receiveInstance) {
    const uri = wasmBinaryFile;
    const bytes = Uint8Array.fromBase64(uri.slice(uri.indexOf(",") + 1));
    const module = new WebAssembly.Module(bytes);
    const instance = new WebAssembly.Instance(module, imports);
    receiveInstance(instance, module);
    return instance.exports;
  };
}
