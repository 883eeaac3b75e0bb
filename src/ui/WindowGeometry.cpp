/*
 * Sizes and places top-level windows inside the part of their screen that they may use.
 * AvailableForWindow takes the screen's free area less the frame, and FitRect shrinks and clamps a
 * rectangle into it. FitToScreen and KeepOnScreen both work in client coordinates and hand the
 * result to Place, which adds the frame back when moving.
 */
#include "ui/WindowGeometry.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QScreen* ScreenOf(const QWidget* window) {
  // A window with a parent follows the screen of the parent's top-level window. The last fallback
  // may still be null, which callers see as an empty area.
  if (const QWidget* parent = window->parentWidget()) return parent->window()->screen();
  if (QScreen* screen = window->screen()) return screen;
  return QGuiApplication::primaryScreen();
}

// The window manager's frame around the window: its real measure once the
// window is shown, a usual title bar and border before.
QMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  const QMargins real(client.left() - frame.left(), client.top() - frame.top(),
                      frame.right() - client.right(), frame.bottom() - client.bottom());
  // Before the window is shown, frameGeometry equals geometry, so a zero top margin marks the real
  // frame as unknown and the usual one is assumed.
  if (window->isVisible() && real.top() > 0) return real;
  return {8, 32, 8, 8};
}

// Places the window's client area at `client`, its frame around it.
void Place(QWidget* window, const QRect& client, const QMargins& frame) {
  window->resize(client.size());
  // move() positions the frame's corner, so the client's corner is shifted up and left by the
  // frame.
  window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace

QRect FitRect(const QRect& wanted, const QRect& available) {
  // With wanted x 1800, width 800 and available x 0, width 1920, left is clamped to 1920 - 800 =
  // 1120. A width of 2500 is cut to 1920, which leaves left only 0.
  const QSize size = wanted.size().boundedTo(available.size());
  const int left = std::clamp(wanted.left(), available.left(),
                              available.left() + available.width() - size.width());
  const int top = std::clamp(wanted.top(), available.top(),
                             available.top() + available.height() - size.height());
  return {QPoint(left, top), size};
}

QRect AvailableForWindow(const QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  if (!screen) return {};
  return screen->availableGeometry() - FrameOf(window);
}

void FitToScreen(QWidget* window, const QSize& wanted) {
  const QRect available = AvailableForWindow(window);
  if (available.isEmpty()) {
    window->resize(wanted);
    return;
  }
  const QWidget* parent = window->parentWidget();
  QRect rect(QPoint(0, 0), wanted);
  rect.moveCenter(parent ? parent->window()->geometry().center() : available.center());
  Place(window, FitRect(rect, available), FrameOf(window));
}

void KeepOnScreen(QWidget* window) {
  const QRect available = AvailableForWindow(window);
  if (available.isEmpty()) return;
  const QRect rect = FitRect(window->geometry(), available);
  // The window is moved only when fitting changed its rectangle.
  if (rect != window->geometry()) Place(window, rect, FrameOf(window));
}
