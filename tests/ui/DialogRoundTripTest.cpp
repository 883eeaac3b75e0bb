// Every input edited through the dialogs survives saving and reopening: the
// report of the reopened project is the report of the edited one.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "io/ProjectFileIO.h"
#include "render/RecordReport.h"
#include "report/NumberFormat.h"
#include "report/TextExport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/IoText.h"

namespace {

// Changes every box of a dialog: numbers grow, texts gain an Estonian
// letter and an apostrophe, every selection box is ticked.
int EditEverything(QDialog& dialog) {
  int step = 0;
  for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
    bool number = false;
    const double value = box->text().toDouble(&number);
    box->setText(number
                     ? QString::fromStdString(FormatValue("%.15g", value * 1.05 + 0.5 + step++ % 3))
                     : box->text() + QString::fromUtf8(" õ'"));
  }
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (!box->isChecked()) box->click();
  for (QComboBox* box : dialog.findChildren<QComboBox*>())
    if (box->count() > 6) box->setCurrentIndex(6);
  dialog.accept();
  return dialog.result();
}

std::string ReportText(const CVELMORDoc& doc) {
  ReportSettings settings;
  settings.footerTime = 0;
  return ExportText(RecordReport(doc, settings).list);
}

}  // namespace

class DialogRoundTripTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void EditedInputsSurviveSaveAndReopen() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    CVELMORView& view = *window->View();
    Overrides().runDialog = EditEverything;
    for (int command : {cmd::kJobInfo, cmd::kConcrete, cmd::kSteel, cmd::kSection, cmd::kCracks,
                        cmd::kShearDiagram, cmd::kForces, cmd::kDeflection, cmd::kSelection})
      QVERIFY(view.OnCommand(command));
    const CVELMORDoc edited = view.Document();
    QVERIFY(edited.m_MEd != CVELMORDoc{}.m_MEd);
    QCOMPARE(edited.m_showCracks, 1);
    QVERIFY(window->windowTitle().contains(QLatin1Char('*')));

    QTemporaryDir dir;
    const QString path = dir.filePath("tala.vlm");
    std::string error;
    QVERIFY2(SaveProjectToPath(IoPath(path), edited, SaveForm::Save, &error), error.c_str());
    CVELMORDoc reopened = edited;  // members the file does not hold stay as they are
    QVERIFY2(LoadProjectFromPath(IoPath(path), reopened, &error), error.c_str());
    QCOMPARE(reopened.m_jobTitle, edited.m_jobTitle);
    QCOMPARE(ReportText(reopened), ReportText(edited));
  }
};

QTEST_MAIN(DialogRoundTripTest)
#include "DialogRoundTripTest.moc"
