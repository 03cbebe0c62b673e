"""Where the chart's tooltip breaks its lines, as the browser lays it out: for the page's
tests in every engine."""

# Every place where the tooltip's text starts a new line, as the character before it and
# the few after, read from the rectangles the browser gives each character.
LINE_STARTS = """
const node = document.getElementById('tooltip').firstChild, text = node.data;
const range = document.createRange(), starts = [];
let top = null;
for (let i = 0; i < text.length; ++i) {
  if (text[i] === '\\n') continue;
  range.setStart(node, i); range.setEnd(node, i + 1);
  const rects = range.getClientRects();
  if (!rects.length) continue;
  if (top !== null && rects[0].top > top + 1) starts.push([text[i - 1], text.substr(i, 6)]);
  top = rects[0].top;
}
return starts;
"""
