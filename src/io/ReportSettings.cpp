#include "io/ReportSettings.h"

#include <QSettings>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long long kLastSecondOfYear9999 = 253402300799;  // 9999-12-31 23:59:59 UTC

std::string SettingOr(const QSettings& settings, const char* key, const std::string& fallback) {
  const QVariant value = settings.value(QLatin1String(key));
  return value.isValid() ? value.toString().toStdString() : fallback;
}

}  // namespace

bool ReadReportSettings(ReportSettings& settings, QString* error) {
  const QSettings stored(QStringLiteral("Local AppWizard-Generated Applications"),
                         QStringLiteral("VELMOR"));
  settings.letterhead.firmLine1 =
      SettingOr(stored, "Letterhead/FirmLine1", LetterheadText{}.firmLine1);
  settings.letterhead.firmLine2 =
      SettingOr(stored, "Letterhead/FirmLine2", LetterheadText{}.firmLine2);

  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return true;
  long long seconds = 0;
  const char* end = epoch + std::strlen(epoch);
  const auto [stop, ec] = std::from_chars(epoch, end, seconds);
  if (ec != std::errc() || stop != end || seconds < 0) {
    if (error)
      *error = QStringLiteral("SOURCE_DATE_EPOCH: not a number of seconds: ") +
               QString::fromLocal8Bit(epoch);
    return false;
  }
  // A PDF date has four digits for the year.
  if (seconds > kLastSecondOfYear9999) {
    if (error)
      *error = QStringLiteral("SOURCE_DATE_EPOCH: %1 is past the year 9999 (at most %2)")
                   .arg(QString::fromLocal8Bit(epoch))
                   .arg(kLastSecondOfYear9999);
    return false;
  }
  settings.footerTime = static_cast<std::time_t>(seconds);
  return true;
}
