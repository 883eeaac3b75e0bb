// Every change of a project is one step that Edit › Undo takes back and
// Redo does again, named in the menu; the modified mark is the history's
// distance from the state last saved or read.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "io/ProjectFileIO.h"
#include "render/RecordReport.h"
#include "report/TextExport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/IoText.h"

namespace {

// Answers a dialog by typing `text` into the box `name`, then OK.
std::function<int(QDialog&)> Typing(const char* name, const char* text) {
  return [=](QDialog& dialog) {
    dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    dialog.accept();
    return dialog.result();
  };
}

// Changes every input of a dialog, as a user going through all its boxes would.
int EditEverything(QDialog& dialog) {
  for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
    bool number = false;
    const double value = box->text().toDouble(&number);
    box->setText(number ? QString::number(value + 1) : box->text() + QStringLiteral(" õ"));
  }
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (box->isChecked()) box->click();  // "Vali kõik" first: every block off
  for (QComboBox* box : dialog.findChildren<QComboBox*>()) box->setCurrentIndex(7);
  dialog.accept();
  return dialog.result();
}

std::string ReportText(const CVELMORDoc& doc) {
  ReportSettings settings;
  settings.footerTime = 0;
  return ExportText(RecordReport(doc, settings).list);
}

bool Modified(CChildFrame* window) { return window->windowTitle().contains(QLatin1Char('*')); }

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    IsolateSettings();
    qputenv("SOURCE_DATE_EPOCH", "0");  // the views' footers match ReportText
  }
  void init() { ResetSettingsAndPrompts(); }

  // Each dialog's OK is one step named after the dialog; Undo restores the
  // project exactly (the report, the texts and every layer and point), Redo
  // makes the change again.
  void EachDialogOkIsOneStep_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    const std::pair<int, const char*> dialogs[] = {
        {cmd::kJobInfo, "Andmed töö kohta"},
        {cmd::kConcrete, "Betoon"},
        {cmd::kSteel, "Armatuur"},
        {cmd::kSection, "Ristlõige"},
        {cmd::kCracks, "Pragude arvutuse andmed"},
        {cmd::kShearDiagram, "Põikjõu epüür"},
        {cmd::kForces, "Arvutuslikud sisejõud"},
        {cmd::kDeflection, "Läbipainde arvutuse andmed"},
        {cmd::kSelection, "Tulemuste valik"},
    };
    for (const auto& [command, name] : dialogs)
      QTest::newRow(name) << command << QString::fromUtf8(name);
  }
  void EachDialogOkIsOneStep() {
    QFETCH(int, command);
    QFETCH(QString, name);
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    CVELMORView& view = *window->View();
    CVELMORDoc original = view.Document();
    // Every block, so that each change shows in the report.
    original.m_showAll = original.m_showConcrete = original.m_showSteel = 1;
    original.m_showBending = original.m_showCracks = original.m_showShearConcrete = 1;
    original.m_showStirrups = original.m_showRequiredSteel = original.m_showDeflection = 1;
    view.SharedDocument()->Replace(original);

    Overrides().runDialog = EditEverything;
    frame.Command(command);
    const CVELMORDoc edited = view.Document();
    QVERIFY(ReportText(edited) != ReportText(original) || edited.m_jobTitle != original.m_jobTitle);
    QCOMPARE(view.SharedDocument()->UndoStack().count(), 1);
    QCOMPARE(frame.Action(cmd::kUndo)->text(), QStringLiteral("&Undo ") + name);
    QVERIFY(frame.Action(cmd::kUndo)->isEnabled());
    QVERIFY(!frame.Action(cmd::kRedo)->isEnabled());
    QVERIFY(Modified(window));

    frame.Command(cmd::kUndo);
    QCOMPARE(ReportText(view.Document()), ReportText(original));
    QCOMPARE(ExportText(view.Report()), ReportText(original));  // the view repainted
    QCOMPARE(view.Document().m_jobTitle, original.m_jobTitle);
    QCOMPARE(view.Document().m_tension[10].clearGap, original.m_tension[10].clearGap);
    QCOMPARE(view.Document().m_shearV, original.m_shearV);
    QVERIFY(!Modified(window));
    QCOMPARE(frame.Action(cmd::kRedo)->text(), QStringLiteral("&Redo ") + name);
    QCOMPARE(frame.Action(cmd::kUndo)->text(), QStringLiteral("&Undo"));
    QVERIFY(!frame.Action(cmd::kUndo)->isEnabled());

    frame.Command(cmd::kRedo);
    QCOMPARE(ReportText(view.Document()), ReportText(edited));
    QCOMPARE(view.Document().m_jobTitle, edited.m_jobTitle);
    QVERIFY(Modified(window));
  }

  // Cancel, and OK without a change, leave no step.
  void DialogsThatChangeNothingLeaveNoStep() {
    CMainFrame frame;
    CVELMORView& view = *frame.NewProjectWindow()->View();
    frame.Command(cmd::kConcrete);  // answered with Cancel
    Overrides().runDialog = [](QDialog& dialog) {
      dialog.accept();
      return dialog.result();
    };
    frame.Command(cmd::kSection);
    QCOMPARE(view.SharedDocument()->UndoStack().count(), 0);
    QVERIFY(!view.SharedDocument()->IsModified());
  }

  // The mark follows the history: saving makes the present state clean,
  // undoing past it marks the project again, redoing back clears the mark.
  void TheModifiedMarkFollowsTheCleanState() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    CVELMORView& view = *window->View();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tala.vlm"));

    Overrides().runDialog = Typing("bwBox", "300");
    frame.Command(cmd::kSection);
    QVERIFY(Modified(window));
    frame.Command(cmd::kUndo);
    QVERIFY(!Modified(window));  // back where the new project began
    frame.Command(cmd::kRedo);
    QVERIFY(Modified(window));

    Overrides().savePath = [path](const QString&) { return path; };
    frame.Command(cmd::kSave);
    QVERIFY(!Modified(window));
    frame.Command(cmd::kUndo);
    QCOMPARE(view.Document().m_bw, 600.0);
    QVERIFY(Modified(window));  // the file holds 300
    frame.Command(cmd::kRedo);
    QVERIFY(!Modified(window));

    Overrides().runDialog = Typing("hwBox", "800");
    frame.Command(cmd::kSection);
    QVERIFY(Modified(window));
    frame.Command(cmd::kUndo);
    QVERIFY(!Modified(window));
  }

  // A file read into the window starts a history of its own: nothing of the
  // project before it can be taken back into it.
  void OpeningAFileStartsANewHistory() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tala.vlm"));
    CVELMORDoc saved;
    saved.m_bw = 450;
    std::string error;
    QVERIFY(SaveProjectToPath(IoPath(path), saved, SaveForm::Save, &error));

    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    Overrides().runDialog = Typing("hwBox", "700");
    frame.Command(cmd::kSection);
    Overrides().openPath = [path] { return path; };
    Overrides().askToSave = [](const QString&) { return SaveAnswer::Discard; };
    Overrides().runDialog = [](QDialog& dialog) {  // the section dialog after Open
      dialog.reject();
      return dialog.result();
    };
    frame.Command(cmd::kOpen);
    QCOMPARE(window->View()->Document().m_bw, 450.0);
    QCOMPARE(window->View()->SharedDocument()->UndoStack().count(), 0);
    QVERIFY(!frame.Action(cmd::kUndo)->isEnabled());
    QVERIFY(!Modified(window));
  }

  // The windows of one project share its history; another project's window
  // has its own, and the menu follows the active one.
  void WindowsOfOneProjectShareItsHistory() {
    CMainFrame frame;
    frame.show();
    CChildFrame* first = frame.NewProjectWindow();
    Overrides().runDialog = Typing("VEdBox", "420");
    frame.Command(cmd::kForces);
    frame.Command(cmd::kNewWindow);
    CChildFrame* second = frame.ActiveFrame();
    QVERIFY(second != first);
    QCOMPARE(frame.Action(cmd::kUndo)->text(), QStringLiteral("&Undo Arvutuslikud sisejõud"));
    QVERIFY(Modified(second));

    CChildFrame* other = frame.NewProjectWindow();
    QVERIFY(!frame.Action(cmd::kUndo)->isEnabled());
    QVERIFY(!Modified(other));

    frame.MdiArea()->setActiveSubWindow(second);
    QVERIFY(frame.Action(cmd::kUndo)->isEnabled());
    frame.Command(cmd::kUndo);
    QCOMPARE(first->View()->Document().m_VEd, 500.0);
    QCOMPARE(ExportText(first->View()->Report()), ExportText(second->View()->Report()));
    QVERIFY(!Modified(first));
    QVERIFY(!Modified(second));
  }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
