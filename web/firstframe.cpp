#include "firstframerecording.h"
#include "form1behaviour.h"
#include "pageform.h"

#include <cstdio>

// Run at build time: the window as Load leaves it, at the device pixel ratios most
// screens have and for each table of what browsers measure, written down as what the
// page's script is asked to do, so that the page shows it while its WebAssembly is still
// being compiled (page.js). The frames go out table by table, in the order the page tries
// them. No frame is written for a table that misses a width: the browsers it is for
// then wait for the program.
int main()
{
    std::string frames;
    for (const FirstFrameWidths& widths : firstFrameWidths) {
        std::string tableFrames;
        for (const double ratio : {1.0, 2.0}) {
            FirstFrameRecording& recording = firstFrameRecording();
            recording = {};
            recording.ratio = ratio;
            recording.widths = widths;
            {
                PageForm window;
                Form1Behaviour form{window};
                form.Load();
            }
            if (!recording.complete) {
                tableFrames.clear();
                break;
            }
            tableFrames += (tableFrames.empty() ? "" : ",") + recording.json();
        }
        if (!tableFrames.empty())
            frames += (frames.empty() ? "" : ",") + tableFrames;
    }
    std::printf("{\"frames\":[%s]}\n", frames.c_str());
}
