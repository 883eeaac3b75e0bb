// Shared set-up of the desktop program's tests: settings in a throw-away
// place, and no dialog that waits for a person.
#pragma once

#include <QDialog>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include "ui/CVELMORApp.h"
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
