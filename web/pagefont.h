#pragma once

// The largest pixel size, from 10 down to 8, at which every caption, the button's text
// and every field's default fit their boxes in the browser's Japanese font, as the
// desktop chooses its own; below 8 pixels text stops being legible, so 8 stays.
int windowFontPixelSize();
