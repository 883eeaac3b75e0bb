// The verdict at a glance: the status bar and the top of the input panel name
// the active project's governing check in words with its utilisation, green
// "Korras!" or red "Ei rahulda!", follow every change, and a click shows the
// summary of the checks.
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/InputPanel.h"
#include "ui/VerdictBadge.h"

class StatusVerdictTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void TheGoverningCheckFollowsEditsUndoAndTheActiveWindow() {
    CMainFrame frame;
    frame.resize(1366, 768);
    frame.show();
    VerdictBadge* badge = frame.Verdict();
    VerdictBadge* panelBadge = frame.findChild<InputPanel*>()->Badge();
    QVERIFY(badge && panelBadge);
    // Larger than the status bar's own type.
    QVERIFY(badge->font().pointSizeF() > frame.statusBar()->font().pointSizeF());

    // The bending block printed; the verdict judges every check all the same.
    CChildFrame* window = frame.NewProjectWindow();
    ProjectDocument& project = *window->Document();
    CVELMORDoc bending = project.doc;
    bending.m_showBending = 1;
    project.Edit(QStringLiteral("Valik"), bending);
    QVERIFY2(badge->text().endsWith(QStringLiteral("Korras!")), qPrintable(badge->text()));
    QVERIFY(badge->text().contains(QStringLiteral("η = ")));
    QVERIFY(badge->Passed());
    QCOMPARE(panelBadge->text(), badge->text());

    // 5000 kNm is far beyond M_Rd ≈ 936 kNm of the default section (η ≈ 5.3),
    // and the compression bars the required steel needs fail further, printed
    // or not: M_bal = 0.1968·30·600·838²/10⁶ = 2487.6 kNm, A'_s,req =
    // (5000 − 2487.6)·10⁶·1.15/((838 − 56)·500) = 7389 mm² against 452.4 mm².
    CVELMORDoc failing = project.doc;
    failing.m_MEd = 5000;
    project.Edit(QStringLiteral("Sisejõud"), failing);
    QCOMPARE(badge->text(),
             QStringLiteral("Required compression reinforcement   η = 16.33   Ei rahulda!"));
    QVERIFY(!badge->Passed());
    QVERIFY(badge->styleSheet().contains(QStringLiteral("#c00000")));
    QCOMPARE(panelBadge->text(), badge->text());

    // A click brings the summary to the top of the report.
    window->View()->ScrollTo({0, 0});
    panelBadge->click();
    QVERIFY(window->View()->ScrollPosition().y() > 0);

    project.UndoStack().undo();
    QVERIFY(badge->text().endsWith(QStringLiteral("Korras!")));
    window->Document()->SetModified(false);

    // A second project with no checking block selected is judged all the
    // same: its first stirrup region governs, V_Rd,s = 157.08/210·819.78 =
    // 613.2 kN against 600 kN.
    frame.NewProjectWindow();
    QCOMPARE(badge->text(), QStringLiteral("Shear reinforcement, zone 1   η = 0.98   Korras!"));
  }

  // The words of the checks, with their zone.
  void ChecksAreNamedInWords_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    QTest::newRow("stirrups") << "V_Rd,s 1"
                              << "Shear reinforcement, zone 1";
    QTest::newRow("strut") << "V_Rd,max 3"
                           << "Concrete strut, zone 3";
    QTest::newRow("crack") << "w_k"
                           << "Crack width";
    QTest::newRow("unknown") << "s_t"
                             << "s t";
  }
  void ChecksAreNamedInWords() {
    QFETCH(QString, name);
    QFETCH(QString, words);
    CheckRecord check;
    check.name = name.toStdString();
    QCOMPARE(CheckInWords(check), words);
  }
};

QTEST_MAIN(StatusVerdictTest)
#include "StatusVerdictTest.moc"
