#include "form1behaviour.h"
#include "itembreaks.h"
#include "pageform.h"

#include <emscripten.h>

#include <optional>
#include <string>

// The page's entry points: main makes the window and runs Load once the WebAssembly is
// ready; the script calls the rest from the document's events.

namespace {

struct Page {
    PageForm window;
    Form1Behaviour form{window};
};

std::optional<Page> page;
std::string lastToolTip; // lives until the next call, for the script to read

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pageCommand1Click() { page->form.Command1_Click(); }

// Its lines break only between items, where the page's box is narrower than they are.
EMSCRIPTEN_KEEPALIVE const char* pageToolTipAt(int insidePictureXPx)
{
    lastToolTip = brokenOnlyBetweenItems(page->form.toolTipAt(insidePictureXPx));
    return lastToolTip.c_str();
}

EMSCRIPTEN_KEEPALIVE void pageDevicePixelRatioChanged(double ratio)
{
    page->form.followDevicePixelRatio(ratio);
}
}

int main()
{
    page.emplace();
    page->form.Load();
}
