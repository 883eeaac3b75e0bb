// Texts that could trip a printf-style writer or a fixed-size buffer: format
// directives, and 100 000 characters. They save whole; opened again, a text
// keeps its first 1000 characters, with a warning, and prints as read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "io/ProjectFileIO.h"
#include "support/PassRunner.h"

namespace {

std::string Repeated(std::string_view piece, size_t characters) {
  std::string out;
  for (size_t n = 0; n < characters; ++n) out += piece;
  return out;
}

}  // namespace

TEST(LongText, FormatDirectivesSaveOpenAndPrintAndHundredThousandCharactersAreCut) {
  CVELMORDoc doc;
  doc.m_jobTitle = "%n%n%s";
  doc.m_client = Repeated("õ", 100000);              // two bytes each in UTF-8, one in the file
  doc.m_calculatedBy = Repeated("σ", 99999) + "%s";  // no Windows-1257 byte: kept as UTF-8
  doc.m_programOwner = Repeated("a'", 50000);

  QTemporaryDir dir;
  // A % in the name stays in the warnings.
  const std::string path = dir.filePath("pikk %2.vlm").toStdString();
  std::string error;
  ASSERT_TRUE(SaveProjectToPath(path, doc, SaveForm::Save, &error)) << error;
  CVELMORDoc read;
  ProjectReadStatus status;
  ASSERT_TRUE(LoadProjectFromPath(path, read, &error, &status)) << error;
  EXPECT_EQ(read.m_jobTitle, doc.m_jobTitle);
  EXPECT_EQ(read.m_client, Repeated("õ", 1000));
  EXPECT_EQ(read.m_calculatedBy, Repeated("σ", 1000));
  EXPECT_EQ(read.m_programOwner, Repeated("a'", 500));
  EXPECT_EQ(ReadWarnings(path, status),
            std::vector<std::string>(
                {path + ": line 1: the text has 100001 characters; only the first 1000 "
                        "are kept",
                 path + ": line 3: the text has 100000 characters; only the first 1000 "
                        "are kept",
                 path + ": line 4: the text has 100000 characters; only the first 1000 "
                        "are kept"}));

  const std::string report = RecordPass(AllBlocks(read)).Text();
  for (const std::string* text :
       {&read.m_jobTitle, &read.m_client, &read.m_calculatedBy, &read.m_programOwner})
    EXPECT_NE(report.find(*text), std::string::npos) << text->substr(0, 20);
}
