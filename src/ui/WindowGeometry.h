// Top-level windows that fit the screen they open on.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// `wanted` made no larger than `available` and moved inside it.
QRect FitRect(const QRect& wanted, const QRect& available);

// The room a window may take on its screen: the screen's area free of
// panels, less the window manager's frame around the window.
QRect AvailableForWindow(const QWidget* window);

// Gives `window` the size `wanted`, or less where its screen is smaller,
// centred over its parent (or the screen) and wholly on the screen.
void FitToScreen(QWidget* window, const QSize& wanted);
// Keeps a window's present geometry on its screen, shrinking it if need be.
void KeepOnScreen(QWidget* window);
