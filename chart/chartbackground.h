#pragma once

class DrawingSurface;

// The grid goes into the drawing area, the axis labels onto the window around it;
// both surfaces are expected to have AutoRedraw on, so clearing the chart keeps them.
void drawChartBackground(DrawingSurface& picture, DrawingSurface& form);
