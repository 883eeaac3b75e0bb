// Shared set-up of the desktop program's tests: settings in a throw-away
// place, and no dialog that waits for a person.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>

#include "ui/CVELMORApp.h"
#include "ui/ReportPainting.h"
#include "ui/Settings.h"
#include "ui/UserPrompts.h"

inline void IsolateSettings() {
  QStandardPaths::setTestModeEnabled(true);
  CVELMORApp::SetIdentity();
}

inline void ResetSettingsAndPrompts() {
  AppSettings()->clear();
  Overrides() = PromptOverrides{};
  // A dialog that slipped through would hang the run; fail the test instead.
  Overrides().askToSave = [](const QString&) {
    QTest::qFail("unexpected question about unsaved changes", __FILE__, __LINE__);
    return SaveAnswer::Cancel;
  };
  Overrides().askToSavePartial = [](const QString&) {
    QTest::qFail("unexpected question about a file read in part", __FILE__, __LINE__);
    return PartialSaveAnswer::Cancel;
  };
  Overrides().openPath = [] {
    QTest::qFail("unexpected open dialog", __FILE__, __LINE__);
    return QString();
  };
  Overrides().savePath = [](const QString&) {
    QTest::qFail("unexpected save dialog", __FILE__, __LINE__);
    return QString();
  };
  // Input dialogs are answered with Cancel unless a test says otherwise.
  Overrides().runDialog = [](QDialog& dialog) {
    dialog.reject();
    return int(QDialog::Rejected);
  };
  Overrides().showError = [](const QString& message) {
    QTest::qFail(qPrintable(QStringLiteral("unexpected error message: ") + message), __FILE__,
                 __LINE__);
  };
}

// The access key of a menu text: the letter after a single '&'.
inline QChar AccessKey(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Every menu and submenu under `menu`, itself first.
inline void CollectMenus(QMenu* menu, QList<QMenu*>& out) {
  out << menu;
  for (QAction* action : menu->actions())
    if (action->menu()) CollectMenus(action->menu(), out);
}

// `area` of a report's canvas at `scale` (pixels from its top-left corner)
// drawn straight from the report, as a window without drawn tiles paints it.
inline QImage DrawnReport(const DisplayList& list, double scale, const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  painter.scale(scale, scale);
  PaintReportArea(painter, list, ReportAreaUnder(area, scale));
  return image;
}

// The pixels of `a` with no pixel of like colour in `b` at most one pixel
// away (no channel more than 96 apart), and the other way round. Qt starts a
// dash pattern where a line's clip starts, rounds a clipped line's ends, and
// places a glyph left of the device's edge to another 1/64 pixel, so drawing
// one area in pieces can move a dash or a line's end by a pixel and shade a
// glyph's edge another grey; a changed text, line or colour leaves pixels no
// neighbour explains.
inline int UnmatchedPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + b.width() * b.height();
  const auto alike = [](QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) <= 96 && std::abs(qGreen(p) - qGreen(q)) <= 96 &&
           std::abs(qBlue(p) - qBlue(q)) <= 96;
  };
  const auto unmatched = [&alike](const QImage& from, const QImage& in) {
    int count = 0;
    for (int y = 0; y < from.height(); ++y)
      for (int x = 0; x < from.width(); ++x) {
        const QRgb colour = from.pixel(x, y);
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
          for (int dx = -1; dx <= 1 && !found; ++dx)
            found = in.valid(x + dx, y + dy) && alike(in.pixel(x + dx, y + dy), colour);
        count += !found;
      }
    return count;
  };
  return unmatched(a, b) + unmatched(b, a);
}
