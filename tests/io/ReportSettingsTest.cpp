// The exporter reads the letterhead without Qt; the desktop program keeps
// its settings with QSettings. Both must see the same firm lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

#include "io/IniFile.h"
#include "io/IniValue.h"
#include "io/ReportSettings.h"

namespace {

constexpr char kKey[] = "Letterhead/FirmLine1";

// The user's and the system's settings folders, private to this process and
// set before QSettings first looks for them.
struct SettingsFolders {
  QTemporaryDir root;
  SettingsFolders() {
    setenv("XDG_CONFIG_HOME", root.filePath("user").toUtf8().constData(), 1);
    const QString system = root.filePath("a") + ":" + root.filePath("b");
    setenv("XDG_CONFIG_DIRS", system.toUtf8().constData(), 1);
  }
};
const SettingsFolders& Folders() {
  static const SettingsFolders folders;
  return folders;
}
[[maybe_unused]] const bool kFoldersSet = (Folders(), true);

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The firm line in one file as the exporter reads it: nothing when the key is
// not there or holds no value.
std::optional<std::string> OurValue(const QByteArray& file) {
  const std::optional<std::string> raw = FindIniValue(file.toStdString(), kKey);
  return raw ? IniValueText(*raw) : std::nullopt;
}

// The line as the desktop program takes it: the default when there is no value.
std::string DesktopLine(const QSettings& desktop, const char* key, const std::string& fallback) {
  const QVariant value = desktop.value(key);
  return value.isValid() ? value.toString().toStdString() : fallback;
}

std::optional<std::string> QtValue(const QString& path) {
  const QVariant value = QSettings(path, QSettings::IniFormat).value(kKey);
  return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

}  // namespace

TEST(ReportSettings, WhatQSettingsWritesReadsBackTheSame) {
  QTemporaryDir dir;
  const char16_t nulThenDigit[] = {u'a', 0, u'1', u'b'};
  const QString values[] = {"Ehitus OÜ",
                            " lead",
                            "trail ",
                            "Õunapuu OÜ, Tartu",
                            "a;b=c",
                            "\"quoted\"",
                            "back\\slash",
                            "tab\tand\nline\r",
                            "€ \U0001F480",
                            "@at",
                            "@@two",
                            "ctl\x01x",
                            "\x1f"
                            "1",
                            "",
                            "#hash",
                            "[sec]",
                            "x\x7fy",
                            QString(QChar(0x85)),
                            QStringLiteral("\u00a0nb\u00a0"),
                            "%1 %U0041",
                            "\\x41",
                            QString::fromUtf16(nulThenDigit, 4)};
  int n = 0;
  for (const QString& value : values) {
    const QString path = dir.filePath(QString::number(n++) + ".conf");
    {
      QSettings settings(path, QSettings::IniFormat);
      settings.setValue(kKey, value);
    }
    const QByteArray file = Contents(path);
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(OurValue(file), value.toStdString());
    EXPECT_EQ(QtValue(path), value.toStdString());
  }
}

TEST(ReportSettings, AFileWrittenByHandReadsAsQSettingsReadsIt) {
  QTemporaryDir dir;
  const char* files[] = {
      "[Letterhead]\nFirmLine1=plain\n",
      "[Letterhead]\nFirmLine1 = \"  spaced \" \n",
      "[Letterhead]\nFirmLine1 =  spaced  \n",
      "[Letterhead]\nFirmLine1=Ehitus OÜ, Tartu\n",  // a list: no text
      "[Letterhead]\nFirmLine1=\"a\", b\n",
      "[Letterhead]\nFirmLine1=x,\n",
      "[Letterhead]\nFirmLine1=one ; a comment\n",
      "[Letterhead]\nFirmLine1=\"one ; two\"\n",
      "[Letterhead]\nFirmLine1=cont\\\ninued\n",
      "[Letterhead]\nFirmLine1=cont\\\r\ninued\r\n",
      "[Letterhead]\nFirmLine1=\"multi\nline\"\n",
      "[Letterhead]\nFirmLine1=\"a\"b\"c\"\n",
      "[Letterhead]\nFirmLine1=\\x41\\x20ac\\101\\q\\u0043 \\t\n",
      "[Letterhead]\nFirmLine1=\\x12345 \\777777\n",  // the units keep their last 16 bits
      "[Letterhead]\nFirmLine1=\\xd83d\\xdc80 alone \\xdc80\n",
      "[Letterhead]\nFirmLine1=tab\\t  \n",
      "[Letterhead]\nFirmLine1=\\xg\n",
      "[Letterhead]\nFirmLine1=tail  \\",
      "[Letterhead]\nFirmLine1=\"never closed\nFirmLine2=x\n",
      "[Letterhead]\nFirmLine1=@Invalid()\n",
      "[Letterhead]\nFirmLine1=@ByteArray(\\xc3\\xa4 \\xff)\n",
      "[Letterhead]\nFirmLine1=@String(a\\0\\x31)\n",
      "[Letterhead]\nFirmLine1=@@at\n",
      "[Letterhead]\nFirmLine1=@plain\n",
      "[Letterhead]\nFirmLine1=@Rect(1 2 3 4)\n",
      "[Letterhead]\nFirmLine1=@Rect(1 2)\n",
      "[Letterhead]\nFirmLine1=@Size(1 2)\n",
      "\xEF\xBB\xBF[Letterhead]\nFirmLine1=after a byte order mark\n",
      "[General]\nLetterhead\\FirmLine1=general\n",  // looked for in [Letterhead] only
      "Letterhead%2FFirmLine1=escaped\n",
      "[Letterhead]\nFirmLine1=whole\n[Letterhead/Firm]\nx=1\n",  // QSettings looks in
                                                                  // [Letterhead/Firm] only
      "[Letterhead]\n%46irmLine1=escaped\n",
      "[Letterhead]\nFirmLine1=first\nFirmLine1=second\n",
      "[Letterhead]\nFirmLine1=section\n[General]\nLetterhead\\FirmLine1=general\n",
      "[Letterhead]\nFirmLine1=one\n[Other]\nx=1\n[Letterhead]\nFirmLine1=two\n",
      "[letterhead]\nFirmLine1=other case\n",
      "[ Letterhead ] trailing\nFirmLine1=header\n",
      "[Letter;head]\nFirmLine1=cut header\n",
      "[%General]\nFirmLine1=x\n",
      "[Letterhead]\n\"FirmLine1\"=quoted key\n",
      "; comment\n\n  [Letterhead]\n\t FirmLine1\t=\ttabs\t\r\n",
      "[Letterhead]\nFirmLine1=#hash\n",
      "[Letterhead]\nFirmLine1\nFirmLine1=after a line with no value\n",
      "[Letterhead]\nFirmLine1=Õunapuu \xe2\x82\xac\n",
  };
  int n = 0;
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const QString path = dir.filePath(QString::number(n++) + ".conf");
    Put(path, file);
    EXPECT_EQ(OurValue(file), QtValue(path));
    EXPECT_EQ(FindIniValue(file, kKey).has_value(),
              QSettings(path, QSettings::IniFormat).contains(kKey));
  }
}

TEST(ReportSettings, TheFirstFileWithTheKeyDecidesAsForQSettings) {
  const QTemporaryDir& root = Folders().root;
  const QString organisation = "Local AppWizard-Generated Applications";
  // In the order QSettings looks: the user's application and organisation
  // files, the application's file in each system folder, the organisation's.
  const QString files[] = {
      root.filePath("user/" + organisation + "/VELMOR.conf"),
      root.filePath("user/" + organisation + ".conf"),
      root.filePath("a/" + organisation + "/VELMOR.conf"),
      root.filePath("b/" + organisation + "/VELMOR.conf"),
      root.filePath("a/" + organisation + ".conf"),
      root.filePath("b/" + organisation + ".conf"),
  };
  for (int i = 0; i < 6; ++i) {
    // The user's organisation file holds a value that is none: the default
    // stands while no file before it has the key.
    const QByteArray line2 = i == 1 ? "@Invalid()" : "line 2 of file " + QByteArray::number(i);
    Put(files[i],
        "[Letterhead]\nFirmLine1=file " + QByteArray::number(i) + "\nFirmLine2=" + line2 + "\n");
  }
  // Each file in turn is the first with the keys, then none is left.
  const LetterheadText defaults;
  for (int first = 0; first <= 6; ++first) {
    SCOPED_TRACE(first);
    ReportSettings settings;
    ASSERT_TRUE(ReadReportSettings(settings, nullptr));
    const QSettings desktop(organisation, "VELMOR");
    ASSERT_EQ(desktop.status(), QSettings::NoError);
    EXPECT_EQ(settings.letterhead.firmLine1,
              DesktopLine(desktop, "Letterhead/FirmLine1", defaults.firmLine1));
    EXPECT_EQ(settings.letterhead.firmLine2,
              DesktopLine(desktop, "Letterhead/FirmLine2", defaults.firmLine2));
    const std::string number = std::to_string(first);
    EXPECT_EQ(settings.letterhead.firmLine1, first < 6 ? "file " + number : defaults.firmLine1);
    EXPECT_EQ(settings.letterhead.firmLine2,
              first == 1 || first == 6 ? defaults.firmLine2 : "line 2 of file " + number);
    if (first < 6) QFile::remove(files[first]);
  }
}
