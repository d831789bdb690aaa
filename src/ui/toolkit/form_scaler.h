#pragma once
// Applies proportional resizing to Qt windows: every control of the reference area, named or not,
// keeps its place and size in proportion to the area's size when the window was first scaled.
#include <QScreen>
#include <QWidget>

#include "ui/toolkit/resizer.h"

namespace teebrook {

// Twips per pixel of the widget's screen (15 at 96 dpi).
double twipsPerPixelX(const QWidget* w);
double twipsPerPixelY(const QWidget* w);

// The scale at which the windows open on a screen: at least their design size, and large enough that
// a window of the reference height (the main window's) takes about half the screen's height.
double openingZoom(const QScreen& screen, long referenceHeightTwips);

// Places a control in twips.
void placeTwips(QWidget* control, long left, long top, long width, long height);

// A widget that only holds controls (a group box, a frame, a tab page): its controls are scaled and
// read in place. Composite controls (lists, drop-down lists, spin buttons) arrange their own parts.
bool isPlainContainer(const QWidget* w);

// `scalefrm` then `savefrm` for a window whose controls lie in area (its central widget, or itself).
void scaleWindow(Resizer& resizer, QWidget* window, QWidget* area);

}  // namespace teebrook
