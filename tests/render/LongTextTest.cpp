// Texts that could trip a printf-style writer or a fixed-size buffer: format
// directives, and 100 000 characters. They save, open again and print as
// typed.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "render/ProjectFileIO.h"
#include "support/PassRunner.h"

namespace {

std::string Repeated(std::string_view piece, size_t characters) {
  std::string out;
  for (size_t n = 0; n < characters; ++n) out += piece;
  return out;
}

}  // namespace

TEST(LongText, FormatDirectivesAndHundredThousandCharactersSaveOpenAndPrint) {
  CVELMORDoc doc;
  doc.m_jobTitle = "%n%n%s";
  doc.m_client = Repeated("õ", 100000);              // two bytes each in UTF-8, one in the file
  doc.m_calculatedBy = Repeated("σ", 99999) + "%s";  // no Windows-1257 byte: kept as UTF-8
  doc.m_programOwner = Repeated("a'", 50000);

  QTemporaryDir dir;
  const QString path = dir.filePath("pikk.vlm");
  QString error;
  ASSERT_TRUE(SaveProjectToPath(path, doc, SaveForm::Save, &error)) << error.toStdString();
  CVELMORDoc read;
  ASSERT_TRUE(LoadProjectFromPath(path, read, &error)) << error.toStdString();
  EXPECT_EQ(read.m_jobTitle, doc.m_jobTitle);
  EXPECT_EQ(read.m_client, doc.m_client);
  EXPECT_EQ(read.m_calculatedBy, doc.m_calculatedBy);
  EXPECT_EQ(read.m_programOwner, doc.m_programOwner);

  const std::string report = RecordPass(AllBlocks(read)).Text();
  for (const std::string* text :
       {&doc.m_jobTitle, &doc.m_client, &doc.m_calculatedBy, &doc.m_programOwner})
    EXPECT_NE(report.find(*text), std::string::npos) << text->substr(0, 20);
}
