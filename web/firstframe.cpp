#include "firstframerecording.h"
#include "form1behaviour.h"
#include "pageform.h"

#include <cstdio>

// Run at build time: the window as Load leaves it, at the device pixel ratios most
// screens have, written down as what the page's script is asked to do, so that the page
// shows it while its WebAssembly is still being compiled (page.js). Nothing is written
// where a width was missing from the table: the page then waits for its program.
int main()
{
    std::string frames;
    for (const double ratio : {1.0, 2.0}) {
        FirstFrameRecording& recording = firstFrameRecording();
        recording = {};
        recording.ratio = ratio;
        {
            PageForm window;
            Form1Behaviour form{window};
            form.Load();
        }
        if (!recording.complete) {
            frames.clear();
            break;
        }
        frames += (frames.empty() ? "" : ",") + recording.json();
    }
    std::printf("{\"frames\":[%s]}\n", frames.c_str());
}
