#include "pageform.h"

#include <emscripten.h>

#include <optional>
#include <string>

// The page's entry points: main makes the window and runs Load once the WebAssembly is
// ready; the script calls the rest from the document's events.

namespace {
std::optional<PageForm> form;
std::string lastToolTip; // lives until the next call, for the script to read
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pageCommand1Click() { form->Command1_Click(); }

EMSCRIPTEN_KEEPALIVE const char* pageToolTipAt(int insidePictureXPx)
{
    lastToolTip = form->toolTipAt(insidePictureXPx);
    return lastToolTip.c_str();
}

EMSCRIPTEN_KEEPALIVE void pageDevicePixelRatioChanged() { form->followDevicePixelRatio(); }
}

int main()
{
    form.emplace();
    form->Load();
}
