/*
 * Draws the background with AutoRedraw on for both surfaces, then gives the picture its earlier
 * setting before any curves; the form's stays on.
 */
#include "chartredraw.h"

#include "chartbackground.h"
#include "curvedrawing.h"
#include "drawingsurface.h"

void redrawChart(DrawingSurface& picture, DrawingSurface& form, bool pictureAutoRedraw,
                 const std::optional<std::array<Curve, 3>>& shownCurves)
{
    form.setAutoRedraw(true);
    picture.setAutoRedraw(true);
    drawChartBackground(picture, form);
    picture.setAutoRedraw(pictureAutoRedraw);
    if (shownCurves)
        drawCurves(picture, *shownCurves);
}
