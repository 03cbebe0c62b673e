/*
 * Tries 10 and then 9 pixels, measuring each text against its own room, and takes the first size
 * where none is too wide; 8 is returned unmeasured.
 */
#include "pagefont.h"

#include "pagelook.h"
#include "pagetoolkit.h"
#include "textroom.h"

#include <algorithm>
#include <string>
#include <vector>

int windowFontPixelSize()
{
    const std::vector<TextRoom> texts =
        textsToFit({pageLook::textBoxFramePx, pageLook::buttonFramePx});
    for (int px = 10; px > 8; --px)
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const TextRoom& t) { return textAdvancePx(t.text, px) <= t.widthPx; }))
            return px;
    return 8;
}
