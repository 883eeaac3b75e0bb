/*
 * Keeps the interface language in the settings as "et", "en" or no entry. It turns a stored choice
 * plus the system locale into Estonian or not, and installs or removes one translator loaded from
 * a resource.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "ui/Settings.h"

namespace {

constexpr const char* kKey = "Language";

}  // namespace

UiLanguage StoredLanguage() {
  const QString value = AppSettings()->value(kKey).toString();
  if (value == QLatin1String("et")) return UiLanguage::Estonian;
  if (value == QLatin1String("en")) return UiLanguage::English;
  // Any other stored value, or none, means following the system.
  return UiLanguage::System;
}

void StoreLanguage(UiLanguage language) {
  auto settings = AppSettings();
  switch (language) {
    case UiLanguage::Estonian:
      settings->setValue(kKey, QStringLiteral("et"));
      break;
    case UiLanguage::English:
      settings->setValue(kKey, QStringLiteral("en"));
      break;
    case UiLanguage::System:
      // System is stored as no entry, which reads back as System.
      settings->remove(kKey);
      break;
  }
}

bool MeansEstonian(UiLanguage language, const QLocale& locale) {
  if (language == UiLanguage::System) return locale.language() == QLocale::Estonian;
  return language == UiLanguage::Estonian;
}

bool UseEstonian(bool estonian) {
#ifdef VELMOR_ENGLISH_UI
  Q_UNUSED(estonian);
  return false;
#else
  // One translation holds the program's texts and Qt's: Debian ships none of
  // Qt's own in Estonian.
  static QTranslator translator;
  // Loaded once, on the first call; if loading fails, every call returns false and installs
  // nothing.
  static const bool loaded = translator.load(QStringLiteral(":/velmor/i18n/velmor_et.qm"));
  if (!loaded) return false;
  if (estonian) return QCoreApplication::installTranslator(&translator);
  QCoreApplication::removeTranslator(&translator);
  return false;
#endif
}
