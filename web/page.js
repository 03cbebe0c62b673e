// The document side of the page's toolkit (pagetoolkit.cpp): controls, texts, focus,
// the message dialog, the tooltip and the canvases. The program decides everything;
// this only does what it is told and passes the document's events back.
var pageToolkit = (function () {
  "use strict";
  const box = document.getElementById("form1");
  const formCanvas = document.getElementById("form1-canvas");
  const summary = document.getElementById("chart-summary");
  const outcome = document.getElementById("outcome");
  const tooltip = document.getElementById("tooltip");
  const dialog = document.getElementById("message");
  const dialogText = document.getElementById("message-text");
  const dialogOk = document.getElementById("message-ok");
  const warningIcon = document.getElementById("message-icon");
  const informationIcon = document.getElementById("message-icon-information");
  const measure = document.createElement("canvas").getContext("2d");
  const families = getComputedStyle(box).fontFamily;
  const fields = [];
  let picture = null;
  let pictureCanvas = null;
  let pictureBorder = 0;
  // Where each canvas's image starts, in its device pixels: Picture1's border comes before.
  const imageOrigins = [0, 0];
  // The font each canvas's context holds, and each text's ascent in a font: setting the
  // font and measuring are most of what a label costs. Sizing a canvas resets its font.
  const canvasFonts = [null, null];
  const textAscents = new Map();
  let borderShadow = [0, 0, 0];
  let borderLight = [0, 0, 0];
  let fontPx = 10;
  let focusAfterMessage = null;
  // The window comes up from the first frame written down at build time, before the
  // program is ready (replayFirstFrame below); the program's Load then repeats the same
  // calls, and those that would undo what the user has done meanwhile (a field's text,
  // the focus) or make the controls again are passed over. A 計算 pressed before the
  // program is ready runs once it is.
  let adopting = false;
  let programLoaded = false;
  let calculatePending = false;

  function cssFont(px) {
    return px + "px " + families;
  }
  let measureFont = "";
  function setMeasureFont(px) {
    const font = cssFont(px);
    if (font === measureFont) return;
    measure.font = font;
    measureFont = font;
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

  // Canvas 0 (the form's) or 1 (Picture1's) sized for an image put with its top-left
  // border device pixels in, Picture1's sunken border drawn around it.
  function imageContext(canvas, canvasSize, border) {
    const context = deviceContext(canvas === 0 ? formCanvas : pictureCanvas, canvasSize[0],
                                  canvasSize[1]);
    if (canvas !== 0) drawBorder(context, canvasSize[0], border);
    imageOrigins[canvas] = border;
    canvasFonts[canvas] = null;
    return context;
  }

  // An image all in one colour, as putCanvasImage would put it.
  function fillImage(canvas, colour, width, height, canvasSize, border) {
    const context = imageContext(canvas, canvasSize, border);
    context.fillStyle = rgb(colour);
    context.fillRect(border, border, width, height);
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

  // The tooltip over the chart: the reading at the whole degree under the pointer, a pen
  // or a finger, above the summary. A mouse, or a pen held over the chart, shows it once
  // it rests, and it follows from then on; it goes when the pointer leaves. A finger or a
  // pen on the chart shows it at once and it follows the drag; lifted, the finger leaves
  // it up, so that it can be read with the hand out of the way, until the next tap on the
  // chart, or one anywhere else, takes it away. A tap is too short to read anything in.
  let tooltipTimer = 0;
  // Where the reading is taken, in the page's CSS pixels, and how far the tooltip keeps
  // from it: a finger's pad, or the arrow of a mouse below and right of its tip.
  let pointer = null;
  // The finger or pen on the chart: its id, whether it has moved off the spot it came
  // down on, and whether it came down on a reading already up, which it then took away
  // and shows again only once it is dragged.
  let touch = null;
  const tapSlopPx = 8;
  function pointerAt(event, pressed) {
    // A finger's contact, where the browser tells it; a fingertip is some 8 mm across.
    const pad = pressed ? Math.max(event.width || 0, event.height || 0, 30) / 2 : 0;
    return { x: event.clientX, y: event.clientY, pressed: pressed,
             above: pressed ? pad + 12 : 4, below: pressed ? pad + 12 : 18 };
  }
  function toolTipText() {
    const rect = pictureCanvas.getBoundingClientRect();
    const x = Math.floor(pointer.x - rect.left) - pictureBorder;
    const y = Math.floor(pointer.y - rect.top) - pictureBorder;
    const inner = rect.width - 2 * pictureBorder;
    const inside = x >= 0 && y >= 0 && x < inner && y < inner;
    return UTF8ToString(Module["_pageToolTipAt"](inside ? x : -1));
  }
  function clamp(value, low, high) {
    return Math.max(low, Math.min(value, high));
  }
  // Below the mouse's arrow, as the desktop puts a tooltip; above a finger or a pen, whose
  // hand hides what is below, or else beside it, left first, away from a right hand.
  // Inside the page, and never over the point itself while the page has room for it
  // anywhere around the point.
  function placeToolTip() {
    const width = tooltip.offsetWidth;
    const height = tooltip.offsetHeight;
    const pageWidth = document.documentElement.clientWidth;
    const pageHeight = document.documentElement.clientHeight;
    const p = pointer;
    const margin = 2;
    const left = clamp(p.pressed ? p.x - width / 2 : p.x + 2, margin,
                       pageWidth - width - margin);
    const below = [left, p.y + p.below];
    const above = [left, p.y - p.above - height];
    const sideTop = clamp(p.y - height / 2, 0, pageHeight - height);
    const gap = Math.max(p.above, 16);
    const toTheLeft = [p.x - gap - width, sideTop];
    const toTheRight = [p.x + gap, sideTop];
    const order = p.pressed ? [above, toTheLeft, toTheRight, below]
                            : [below, above, toTheRight, toTheLeft];
    const fits = function (place) {
      return place[0] >= margin && place[0] + width <= pageWidth - margin && place[1] >= 0 &&
             place[1] + height <= pageHeight;
    };
    let place = order.find(fits);
    if (!place) {
      // The page is too small for it anywhere around the point: the larger side.
      const roomBelow = pageHeight - below[1];
      place = [left, clamp(roomBelow > p.y - p.above ? below[1] : above[1], 0,
                           pageHeight - height)];
    }
    tooltip.style.left = Math.max(0, place[0]) + "px";
    tooltip.style.top = Math.max(0, place[1]) + "px";
  }
  function showToolTip() {
    if (!pointer || !programLoaded) return;
    tooltip.textContent = toolTipText();
    tooltip.hidden = false;
    // Measured at the left edge, where the whole width of the page is open to it: its
    // lines break only where the page is narrower than its widest.
    tooltip.style.left = "0px";
    placeToolTip();
  }
  function hideToolTip() {
    clearTimeout(tooltipTimer);
    tooltipTimer = 0;
    pointer = null;
    touch = null;
    tooltip.hidden = true;
  }
  function hover(event) {
    pointer = pointerAt(event, false);
    if (!tooltip.hidden) showToolTip();
    else {
      clearTimeout(tooltipTimer);
      tooltipTimer = setTimeout(showToolTip, 500);
    }
  }
  function pressed(event) {
    return event.pointerType === "touch" || (event.pointerType === "pen" && event.buttons !== 0);
  }
  function pointerDown(event) {
    if (!pressed(event)) {
      hideToolTip(); // a click hides it, as on the desktop
      return;
    }
    if (touch) return; // a second finger reads nothing
    const onReading = !tooltip.hidden && pointer !== null && pointer.pressed;
    hideToolTip();
    touch = { id: event.pointerId, x: event.clientX, y: event.clientY, moved: false,
              onReading: onReading };
    picture.setPointerCapture(event.pointerId);
    if (!onReading) {
      pointer = pointerAt(event, true);
      showToolTip();
    }
  }
  function pointerMove(event) {
    if (touch && event.pointerId === touch.id) {
      if (Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > tapSlopPx)
        touch.moved = true;
      if (touch.moved || !touch.onReading) {
        pointer = pointerAt(event, true);
        showToolTip();
      }
    } else if (!touch && !pressed(event)) {
      hover(event);
    }
  }
  // Lifted, the reading stays up; a tap on one already up took it away as it came down.
  function pointerUp(event) {
    if (touch && event.pointerId === touch.id) touch = null;
  }
  function pointerLeave(event) {
    if (event.pointerType !== "touch" && !touch) hideToolTip();
  }

  // A tap anywhere but on the chart takes the reading away.
  document.addEventListener("pointerdown", function (event) {
    if (!picture || !picture.contains(event.target)) hideToolTip();
  }, true);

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

  const toolkit = {
    setDocumentTitle: function (title) {
      document.title = title;
      document.getElementById("message-title").textContent = title;
    },
    createTextBox: function (control, field, rect, name, tip, maxLength) {
      const input = document.createElement("input");
      input.dataset.control = control;
      input.type = "text";
      input.maxLength = maxLength;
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
        if (programLoaded) Module["_pageCommand1Click"]();
        else calculatePending = true;
      });
      // The keypad's Enter presses it as the main one does, as in the window: WebKit's
      // button takes the main Enter alone.
      button.addEventListener("keydown", function (event) {
        if (event.key !== "Enter" || event.repeat) return;
        event.preventDefault();
        button.click();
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
      picture.addEventListener("pointerdown", pointerDown);
      picture.addEventListener("pointermove", pointerMove);
      picture.addEventListener("pointerup", pointerUp);
      picture.addEventListener("pointercancel", hideToolTip);
      picture.addEventListener("pointerleave", pointerLeave);
      // A finger held still to read would otherwise open the browser's menu for the canvas.
      picture.addEventListener("contextmenu", function (event) {
        if (touch) event.preventDefault();
      });
      place(picture, rect);
      box.appendChild(picture);
    },
    setWindowFont: function (px) {
      fontPx = px;
      box.style.fontSize = px + "px";
    },
    textAdvance: function (text, px) {
      setMeasureFont(px || fontPx);
      return measure.measureText(text).width;
    },
    windowFontHeight: function (px) {
      setMeasureFont(px || fontPx);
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
    // The live region speaks each new text once; an empty one clears it, silently.
    announce: function (text) {
      outcome.textContent = text;
    },
    showMessage: function (text, field, information) {
      hideToolTip();
      focusAfterMessage = field >= 0 ? fields[field] : document.activeElement;
      dialogText.textContent = text;
      warningIcon.style.display = information ? "none" : "block";
      informationIcon.style.display = information ? "block" : "none";
      dialog.showModal();
      dialogOk.focus();
    },
    devicePixelRatio: deviceRatio,
    // The canvas takes the size it is given, Picture1's with its border of that many device
    // pixels drawn around the image.
    putCanvasImage: function (canvas, bytes, width, height, canvasSize, border) {
      // A view on the program's memory, not a copy: putImageData copies it at once.
      const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      const image = new ImageData(pixels, width, height);
      imageContext(canvas, canvasSize, border).putImageData(image, border, border);
    },
    fillCanvasImage: fillImage,
    fillCanvasText: function (canvas, text, x, y, colour) {
      const target = canvas === 0 ? formCanvas : pictureCanvas;
      const context = target.getContext("2d");
      // The canvas's device pixels per CSS pixel of its box, as the browser lays it out.
      const scale = target.width / target.clientWidth;
      const origin = imageOrigins[canvas];
      context.setTransform(scale, 0, 0, scale, origin, origin);
      const font = cssFont(fontPx);
      if (canvasFonts[canvas] !== font) {
        context.font = font;
        context.textBaseline = "alphabetic";
        canvasFonts[canvas] = font;
      }
      const key = font + "\n" + text;
      let ascent = textAscents.get(key);
      if (ascent === undefined) {
        ascent = fontAscent(context.measureText(text));
        textAscents.set(key, ascent);
      }
      context.fillStyle = rgb(colour);
      context.fillText(text, x, y + ascent);
    },
    // After the program's Load.
    programLoaded: function () {
      adopting = false;
      programLoaded = true;
      if (calculatePending) {
        calculatePending = false;
        Module["_pageCommand1Click"]();
      }
    },
  };
  // Load's calls that the first frame has made already, and that would undo the user's
  // typing or make the controls a second time. The focus is Load's to give, after the
  // frame: focusing lays the document out at once, which in Firefox takes the frame past
  // the browser's first paint. Where the user has put the focus meanwhile, it stays.
  for (const name of ["setDocumentTitle", "setWindowFont", "createTextBox", "createCaption",
                      "createButton", "createPicture", "setFieldText"]) {
    const call = toolkit[name];
    toolkit[name] = function () {
      if (!adopting) call.apply(null, arguments);
    };
  }
  const focusField = toolkit.focusField;
  toolkit.focusField = function (field) {
    const free = !document.activeElement || document.activeElement === document.body;
    if (!adopting || free) focusField(field);
  };

  // The image as the recording holds it, its commonest colour and then rectangles of
  // the others, each colour's over those before it, filled on whole device pixels: the
  // same pixels as putCanvasImage puts.
  function putRecordedImage(canvas, image, width, height, canvasSize, border) {
    const context = fillImage(canvas, image.colours[0], width, height, canvasSize, border);
    const colours = image.colours.map(rgb);
    const r = image.rects;
    for (let i = 0; i < r.length; i += 5) {
      // The rectangles come colour by colour.
      if (i === 0 || r[i] !== r[i - 5]) context.fillStyle = colours[r[i]];
      context.fillRect(border + r[i + 1], border + r[i + 2], r[i + 3], r[i + 4]);
    }
  }
  // Within this of the recorded width a text lands where the program will put it: the
  // program keeps positions in twips, fifteen a pixel.
  const widthTolerancePx = 1 / 32;
  function measuresHold(frame) {
    return frame.measures.every(function (m) {
      const px = m[0] === "" ? toolkit.windowFontHeight(m[1]) : toolkit.textAdvance(m[0], m[1]);
      return Math.abs(px - m[2]) <= widthTolerancePx;
    });
  }
  // The window as Load leaves it, shown at once where this browser measures text as the
  // recording did and shows at one of its ratios; elsewhere the window waits for the
  // program. Whether it came up decides when the program starts (below).
  // Not where the program cannot run: the start script's notice says so instead.
  const programCanRun = typeof window.pageCompile === "function";
  // The frames for this ratio, one for each table of widths the build knows, are tried in
  // turn until this browser measures as one of them was recorded; the frames for other
  // ratios are not read at all.
  function heldFrame() {
    const ratio = deviceRatio();
    for (let place = 0; ; ++place) {
      const block = document.getElementById("first-frame-" + ratio + "-" + place);
      if (!block) return null;
      const frame = JSON.parse(block.textContent);
      if (measuresHold(frame)) return frame;
    }
  }
  function replayFirstFrame() {
    if (!programCanRun) return false;
    const frame = heldFrame();
    for (const recorded of document.querySelectorAll("script[id^='first-frame-']")) {
      recorded.textContent = "";
    }
    if (!frame) return false;
    document.documentElement.classList.add("scripted");
    for (const call of frame.calls) {
      if (call[0] === "focusField") continue;
      const put = call[0] === "putCanvasImage" ? putRecordedImage : toolkit[call[0]];
      put.apply(null, call.slice(1));
    }
    adopting = true;
    performance.mark("thermistor-chart: first frame shown");
    return true;
  }
  toolkit.firstFrameShown = replayFirstFrame();

  // The program's runtime, from its data block, once the document is read: where the
  // first frame is up, only once the browser has painted it, so that neither the
  // runtime's script nor the compile nor Load comes before that paint. A page opened in a
  // tab out of sight paints nothing, and a browser may not tell its paints: the timeout
  // starts it there.
  function startProgram() {
    const block = document.getElementById("program-runtime");
    const runtime = document.createElement("script");
    runtime.textContent = block.textContent;
    block.textContent = "";
    document.body.appendChild(runtime);
  }
  function afterFirstPaint(action) {
    let done = false;
    const once = function () {
      if (done) return;
      done = true;
      action();
    };
    try {
      new PerformanceObserver(function (entries, observer) {
        observer.disconnect();
        once();
      }).observe({ type: "paint", buffered: true });
    } catch (unsupported) {
      // the timeout alone
    }
    setTimeout(once, 200);
  }
  document.addEventListener("DOMContentLoaded", function () {
    if (!programCanRun) return;
    if (toolkit.firstFrameShown) afterFirstPaint(startProgram);
    else startProgram();
  });
  return toolkit;
})();
