// The document side of the page's toolkit (pagetoolkit.cpp): controls, texts, focus,
// the message dialog, the tooltip and the canvases. The program decides everything;
// this only does what it is told and passes the document's events back.
var pageToolkit = (function () {
  "use strict";
  const box = document.getElementById("form1");
  const formCanvas = document.getElementById("form1-canvas");
  const summary = document.getElementById("chart-summary");
  const tooltip = document.getElementById("tooltip");
  const dialog = document.getElementById("message");
  const dialogText = document.getElementById("message-text");
  const dialogOk = document.getElementById("message-ok");
  const measure = document.createElement("canvas").getContext("2d");
  const families = getComputedStyle(box).fontFamily;
  const fields = [];
  let picture = null;
  let pictureCanvas = null;
  let pictureBorder = 0;
  // Where each canvas's image starts, in its device pixels: Picture1's border comes before.
  const imageOrigins = [0, 0];
  let borderShadow = [0, 0, 0];
  let borderLight = [0, 0, 0];
  let fontPx = 10;
  let focusAfterMessage = null;

  function cssFont(px) {
    return px + "px " + families;
  }
  function place(element, rect) {
    element.style.left = rect[0] + "px";
    element.style.top = rect[1] + "px";
    element.style.width = rect[2] + "px";
    element.style.height = rect[3] + "px";
  }
  // The font's ascent and descent, as the desktop's font metrics give them; a browser
  // that does not tell them (Firefox before 116) gets those of Noto Sans CJK.
  function fontAscent(metrics) {
    return typeof metrics.fontBoundingBoxAscent === "number" ? metrics.fontBoundingBoxAscent
                                                             : 1.16 * fontPx;
  }
  function fontDescent(metrics) {
    return typeof metrics.fontBoundingBoxDescent === "number" ? metrics.fontBoundingBoxDescent
                                                              : 0.29 * fontPx;
  }
  function rgb(colour) {
    return "rgb(" + colour[0] + "," + colour[1] + "," + colour[2] + ")";
  }
  // The canvas's context, the canvas holding width × height device pixels.
  function deviceContext(canvas, width, height) {
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    return context;
  }

  // The sunken border in whole device pixels: shadow above and left, light below and
  // right, the two meeting on the diagonal at the other corners.
  function drawBorder(context, size, border) {
    context.fillStyle = rgb(borderLight);
    context.fillRect(0, 0, size, size);
    context.fillStyle = rgb(borderShadow);
    for (let i = 0; i < border; ++i) {
      context.fillRect(0, i, size - 1 - i, 1);
      context.fillRect(i, 0, 1, size - 1 - i);
    }
  }

  // The tooltip over the chart: the reading at the pointer's whole degree and the
  // summary, shown once the pointer rests and following it from then on.
  let tooltipTimer = 0;
  let pointer = null;
  function toolTipText(event) {
    const rect = pictureCanvas.getBoundingClientRect();
    const x = Math.floor(event.clientX - rect.left) - pictureBorder;
    const y = Math.floor(event.clientY - rect.top) - pictureBorder;
    const inner = rect.width - 2 * pictureBorder;
    const inside = x >= 0 && y >= 0 && x < inner && y < inner;
    return UTF8ToString(Module["_pageToolTipAt"](inside ? x : -1));
  }
  function showToolTip() {
    if (!pointer) return;
    tooltip.textContent = toolTipText(pointer);
    tooltip.hidden = false;
    // Measured at the left edge, where the whole width of the page is open to it: its lines
    // break only where the page is narrower than they are.
    tooltip.style.left = "0px";
    const width = tooltip.offsetWidth;
    const height = tooltip.offsetHeight;
    const left = Math.min(pointer.clientX + 2, document.documentElement.clientWidth - width - 2);
    let top = pointer.clientY + 18;
    if (top + height > document.documentElement.clientHeight)
      top = Math.max(0, pointer.clientY - height - 4);
    tooltip.style.left = Math.max(0, left) + "px";
    tooltip.style.top = top + "px";
  }
  function hideToolTip() {
    clearTimeout(tooltipTimer);
    tooltipTimer = 0;
    pointer = null;
    tooltip.hidden = true;
  }
  function followPointer(event) {
    pointer = event;
    if (!tooltip.hidden) showToolTip();
    else {
      clearTimeout(tooltipTimer);
      tooltipTimer = setTimeout(showToolTip, 500);
    }
  }

  dialogOk.addEventListener("click", function () {
    dialog.close();
  });
  dialog.addEventListener("close", function () {
    const target = focusAfterMessage;
    focusAfterMessage = null;
    if (target) {
      target.focus();
      if (target.select) target.select();
    }
  });

  // The device pixels per CSS pixel, read here alone.
  function deviceRatio() {
    return window.devicePixelRatio || 1;
  }
  // Another device pixel ratio (another screen, or a zoom) draws both canvases again;
  // the program does nothing where the ratio is the one it drew at. A zoom resizes the
  // viewport too.
  function followRatio() {
    const changed = Module["_pageDevicePixelRatioChanged"];
    if (changed) changed(deviceRatio());
  }
  function watchRatio() {
    const query = matchMedia("(resolution: " + deviceRatio() + "dppx)");
    query.addEventListener("change", function () {
      followRatio();
      watchRatio();
    }, { once: true });
  }
  watchRatio();
  window.addEventListener("resize", followRatio);

  return {
    setDocumentTitle: function (title) {
      document.title = title;
      document.getElementById("message-title").textContent = title;
    },
    createTextBox: function (control, field, rect, name, tip) {
      const input = document.createElement("input");
      input.dataset.control = control;
      input.type = "text";
      input.id = "text1-" + field;
      input.className = "text-box";
      input.spellcheck = false;
      input.autocomplete = "off";
      input.setAttribute("autocapitalize", "off");
      input.setAttribute("aria-label", name);
      input.title = tip;
      place(input, rect);
      box.appendChild(input);
      fields[field] = input;
    },
    createCaption: function (control, rect, text, buddyField) {
      const caption = document.createElement(buddyField >= 0 ? "label" : "span");
      caption.dataset.control = control;
      caption.className = "caption";
      caption.textContent = text;
      if (buddyField >= 0) caption.htmlFor = "text1-" + buddyField;
      else caption.setAttribute("aria-hidden", "true");
      place(caption, rect);
      box.appendChild(caption);
    },
    createButton: function (control, rect, text) {
      const button = document.createElement("button");
      button.dataset.control = control;
      button.type = "button";
      button.id = "command1";
      button.textContent = text;
      button.addEventListener("click", function () {
        hideToolTip();
        Module["_pageCommand1Click"]();
      });
      place(button, rect);
      box.appendChild(button);
    },
    createPicture: function (control, rect, border, shadow, light, name) {
      borderShadow = shadow;
      borderLight = light;
      picture = document.createElement("div");
      picture.dataset.control = control;
      picture.id = "picture1";
      picture.tabIndex = 0;
      picture.setAttribute("role", "img");
      picture.setAttribute("aria-label", name);
      picture.setAttribute("aria-describedby", "chart-summary");
      pictureCanvas = document.createElement("canvas");
      pictureBorder = border;
      picture.appendChild(pictureCanvas);
      picture.addEventListener("mousemove", followPointer);
      picture.addEventListener("mouseleave", hideToolTip);
      picture.addEventListener("mousedown", hideToolTip);
      place(picture, rect);
      box.appendChild(picture);
    },
    setWindowFont: function (px) {
      fontPx = px;
      box.style.fontSize = px + "px";
    },
    textAdvance: function (text, px) {
      measure.font = cssFont(px || fontPx);
      return measure.measureText(text).width;
    },
    windowFontHeight: function () {
      measure.font = cssFont(fontPx);
      const metrics = measure.measureText("10");
      return fontAscent(metrics) + fontDescent(metrics);
    },
    setFieldText: function (field, text) {
      fields[field].value = text;
      // The caret at the start, so that a long number shows its first digits.
      fields[field].setSelectionRange(0, 0);
    },
    fieldText: function (field) {
      return fields[field].value;
    },
    focusField: function (field) {
      fields[field].focus();
    },
    setChartDescription: function (text) {
      summary.textContent = text;
    },
    showMessage: function (text, field) {
      hideToolTip();
      focusAfterMessage = field >= 0 ? fields[field] : document.activeElement;
      dialogText.textContent = text;
      dialog.showModal();
      dialogOk.focus();
    },
    devicePixelRatio: deviceRatio,
    // The canvas takes the size it is given, Picture1's with its border of that many device
    // pixels drawn around the image.
    putCanvasImage: function (canvas, bytes, width, height, canvasSize, border) {
      const image = new ImageData(new Uint8ClampedArray(bytes), width, height);
      const target = canvas === 0 ? formCanvas : pictureCanvas;
      const context = deviceContext(target, canvasSize[0], canvasSize[1]);
      if (canvas !== 0) drawBorder(context, canvasSize[0], border);
      context.putImageData(image, border, border);
      imageOrigins[canvas] = border;
    },
    fillCanvasText: function (canvas, text, x, y, colour) {
      const target = canvas === 0 ? formCanvas : pictureCanvas;
      const context = target.getContext("2d");
      // The canvas's device pixels per CSS pixel of its box, as the browser lays it out.
      const scale = target.width / target.clientWidth;
      const origin = imageOrigins[canvas];
      context.setTransform(scale, 0, 0, scale, origin, origin);
      context.font = cssFont(fontPx);
      context.fillStyle = rgb(colour);
      context.textBaseline = "alphabetic";
      context.fillText(text, x, y + fontAscent(context.measureText(text)));
    },
  };
})();
