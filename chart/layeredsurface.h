#pragma once

#include "drawingsurface.h"

#include <string_view>

// A DrawingSurface on two images of device pixels, as a window area with AutoRedraw
// keeps them: the persistent image, which holds the output made with AutoRedraw on and
// is shown while it is on, and the screen image, which starts from the persistent one
// whenever AutoRedraw goes off or the area is cleared and takes the output made while
// AutoRedraw is off. Both are kept at the device pixel ratio so that lines stay one
// device pixel wide; twips become logical pixels at 15 to one.
//
// This class decides which image output goes to, where a point or a line lands in
// device pixels and what of it is inside; a front end supplies the images and the few
// operations on them below.
class LayeredSurface : public DrawingSurface {
public:
    double devicePixelRatio() const { return m_ratio; }
    bool autoRedraw() const { return m_autoRedraw; }
    // Blank images at another device pixel ratio, for the owner to draw its content
    // again: an image made at one ratio looks wrong at any other.
    void remake(double ratio);

    void setAutoRedraw(bool on) final;
    void Cls() final;
    using DrawingSurface::Line;
    void Line(Twips x1, Twips y1, Twips x2, Twips y2, Rgb colour) final;
    void PSet(Twips x, Twips y, Rgb colour) final;
    void Print(std::string_view text, PrintEnd end) final;

protected:
    enum class Layer { Persistent, Screen };
    struct TextExtentPx {
        double advance;
        double lineHeight;
    };

    // The area's size in logical pixels. The images are made by the first remake, which
    // the front end's constructor calls once its own members are there.
    LayeredSurface(int widthPx, int heightPx);

    // The image output goes to, which is also the one the area shows.
    Layer shownLayer() const { return m_autoRedraw ? Layer::Persistent : Layer::Screen; }

    // The layer becomes a blank image of the given device pixels, in the background.
    virtual void makeBlank(Layer layer, int widthDevicePx, int heightDevicePx, double ratio) = 0;
    // The screen image becomes a copy of the persistent one.
    virtual void copyPersistentToScreen() = 0;
    // What the area shows may have changed as a whole: another image, or a blank one.
    virtual void shownChanged() {}
    // An aliased line one device pixel wide between two points in logical pixels, each
    // the centre of a device pixel inside the margin of one pixel around the image.
    virtual void drawLine(Layer layer, double x1Px, double y1Px, double x2Px, double y2Px,
                          Rgb colour) = 0;
    // Exactly that device pixel, which lies inside the image.
    virtual void setPixel(Layer layer, int xDevicePx, int yDevicePx, Rgb colour) = 0;
    // Text in the area's font with its top-left at the point, in logical pixels, on a
    // transparent background; returns how far the text reaches and a line's height.
    virtual TextExtentPx drawText(Layer layer, std::string_view text, double leftPx, double topPx,
                                  Rgb colour) = 0;

private:
    double toDevice(Twips t) const;

    int m_widthPx;
    int m_heightPx;
    int m_widthDevicePx = 0;
    int m_heightDevicePx = 0;
    double m_ratio = 0;
    bool m_autoRedraw = false;
};
