/*
 * Fills ReportSettings from the desktop program's settings files, searched in QSettings' order,
 * and from the SOURCE_DATE_EPOCH variable. The letterhead lines are set first. An unset or empty
 * variable then returns true and leaves footerTime untouched. A bad value returns false, but the
 * letterhead lines are already filled.
 */
#include "io/ReportSettings.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "io/IniFile.h"
#include "io/IniValue.h"
#include "io/SettingsFiles.h"
#include "io/SystemText.h"

namespace {

constexpr long long kLastSecondOfYear9999 = 253402300799;  // 9999-12-31 23:59:59 UTC

// The desktop program's settings, where it keeps them.
constexpr char kOrganisation[] = "Local AppWizard-Generated Applications";
constexpr char kApplication[] = "VELMOR";

// The first file that has the key decides; a value there that is none
// ("@Invalid()") leaves the default.
std::string SettingOr(const std::vector<std::string>& files, std::string_view key,
                      const std::string& fallback) {
  // Each file's text was read once up front, so looking up several keys reads no file twice.
  for (const std::string& file : files)
    if (const std::optional<std::string> raw = FindIniValue(file, key))
      return IniValueText(*raw).value_or(fallback);
  return fallback;
}

}  // namespace

bool ReadReportSettings(ReportSettings& settings, std::string* error) {
  std::vector<std::string> files;
  for (const std::string& path : SettingsFiles(kOrganisation, kApplication))
    files.push_back(ReadSettingsFile(path));
  settings.letterhead.firmLine1 =
      SettingOr(files, "Letterhead/FirmLine1", LetterheadText{}.firmLine1);
  settings.letterhead.firmLine2 =
      SettingOr(files, "Letterhead/FirmLine2", LetterheadText{}.firmLine2);

  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return true;
  long long seconds = 0;
  const char* end = epoch + std::strlen(epoch);
  const auto [stop, ec] = std::from_chars(epoch, end, seconds);
  // from_chars takes no leading space or '+' and must consume every byte, so "12a" is refused for
  // stopping early; "-5" parses, and the sign test refuses it.
  if (ec != std::errc() || stop != end || seconds < 0) {
    if (error) *error = "SOURCE_DATE_EPOCH: not a number of seconds: " + SystemText(epoch);
    return false;
  }
  // A PDF date has four digits for the year.
  if (seconds > kLastSecondOfYear9999) {
    if (error)
      *error = "SOURCE_DATE_EPOCH: " + SystemText(epoch) + " is past the year 9999 (at most " +
               std::to_string(kLastSecondOfYear9999) + ")";
    return false;
  }
  settings.footerTime = static_cast<std::time_t>(seconds);
  return true;
}
