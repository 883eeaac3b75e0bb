// The status bar names the active project's governing check and its
// utilisation, red while the section fails, and follows every change.
#include <QLabel>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"

class StatusVerdictTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void TheGoverningCheckFollowsEditsUndoAndTheActiveWindow() {
    CMainFrame frame;
    frame.show();
    QLabel* label = frame.VerdictLabel();
    QVERIFY(label);

    // The bending block printed; the verdict judges every check all the same.
    CChildFrame* window = frame.NewProjectWindow();
    ProjectDocument& project = *window->View()->SharedDocument();
    CVELMORDoc bending = project.doc;
    bending.m_showBending = 1;
    project.Edit(QStringLiteral("Valik"), bending);
    QVERIFY2(label->text().endsWith(QStringLiteral("Korras!")), qPrintable(label->text()));
    QVERIFY(label->text().contains(QStringLiteral("η = ")));
    QVERIFY(!label->styleSheet().contains(QStringLiteral("red")));

    // 5000 kNm is far beyond M_Rd ≈ 936 kNm of the default section (η ≈ 5.3),
    // and the compression bars the required steel needs fail further, printed
    // or not: M_bal = 0.1968·30·600·838²/10⁶ = 2487.6 kNm, A'_s,req =
    // (5000 − 2487.6)·10⁶·1.15/((838 − 56)·500) = 7389 mm² against 452.4 mm².
    CVELMORDoc failing = project.doc;
    failing.m_MEd = 5000;
    project.Edit(QStringLiteral("Sisejõud"), failing);
    QCOMPARE(label->text(), QStringLiteral("A' s,req  η = 16.33  Ei rahulda!"));
    QVERIFY(label->styleSheet().contains(QStringLiteral("red")));

    project.UndoStack().undo();
    QVERIFY(label->text().endsWith(QStringLiteral("Korras!")));

    // A second project with no checking block selected is judged all the
    // same: its first stirrup region governs, V_Rd,s = 157.08/210·819.78 =
    // 613.2 kN against 600 kN.
    frame.NewProjectWindow();
    QCOMPARE(label->text(), QStringLiteral("V Rd,s  1 η = 0.98  Korras!"));
  }
};

QTEST_MAIN(StatusVerdictTest)
#include "StatusVerdictTest.moc"
