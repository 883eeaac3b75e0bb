/*
 * Writes the document information dictionary, whose creation date takes PDF's D: form. A given
 * time is broken down in UTC and marked "Z"; without one, the current clock is broken down in the
 * local zone, and its offset comes from reading those local fields as if they were UTC and
 * subtracting the real time.
 */
#include "report/pdf/PdfInfo.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "report/pdf/PdfSyntax.h"

namespace pdf {

namespace {

// Seconds a broken-down time is ahead of the same fields read as UTC.
long long FieldsAsUtc(const std::tm& t) {
  // Days from the civil date (proleptic Gregorian), as timegm counts them.
  const long long y = t.tm_year + 1900LL - (t.tm_mon < 2);
  // Days from 1970-01-01, counted with March as the first month and 400-year eras floored for
  // negative years. For 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080,
  // days=584388+135080-719468=0.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long m = t.tm_mon + 1;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.tm_mday - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long long days = era * 146097 + doe - 719468;
  return days * 86400 + t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
}

std::string CreationDate(const std::optional<std::time_t>& fixed) {
  const std::time_t when = fixed ? *fixed : std::time(nullptr);
  std::tm t{};
  const bool known = fixed ? gmtime_r(&when, &t) != nullptr : localtime_r(&when, &t) != nullptr;
  // Zeroed fields print as year 1900, month 01, day 00, with "Z".
  if (!known) t = std::tm{};
  char stamp[32];
  // Each field is taken modulo its width, so the stamp fits in the 32-byte buffer.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", (t.tm_year + 1900) % 10000,
                (t.tm_mon + 1) % 100, t.tm_mday % 100, t.tm_hour % 100, t.tm_min % 100,
                t.tm_sec % 100);
  std::string date = stamp;
  // Minutes east of UTC: local fields reading 12:00 when UTC is 10:00 give 7200 s, 120 minutes,
  // written "+02'00'".
  const long long offset = fixed || !known ? 0 : (FieldsAsUtc(t) - when) / 60;
  if (offset == 0) return date + 'Z';
  std::snprintf(stamp, sizeof stamp, "%c%02lld'%02lld'", offset < 0 ? '-' : '+',
                std::llabs(offset) / 60 % 100, std::llabs(offset) % 60);
  return date + stamp;
}

}  // namespace

std::string InfoDictionary(const PdfDocumentInfo& info) {
  std::string out = "<</Title ";
  AppendTextString(out, info.title);
  out += " /Creator ";
  AppendTextString(out, info.creator);
  out += " /Producer ";
  AppendTextString(out, info.creator);
  out += " /CreationDate (D:" + CreationDate(info.creationTime) + ")>>";
  return out;
}

}  // namespace pdf
