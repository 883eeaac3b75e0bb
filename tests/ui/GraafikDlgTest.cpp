// The shear diagram dialog: the table and the chart that follows the typed values.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/dialogs/CGraafikDlg.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

// Boxes are looked up by object name, so these tests rely on the dialog naming its edits "x0" to
// "x10" and "v0" to "v10".
QLineEdit* Box(QWidget* dialog, const QString& name) { return dialog->findChild<QLineEdit*>(name); }
QLineEdit* VBox(QWidget* dialog, int point) {
  return Box(dialog, QStringLiteral("v%1").arg(point));
}
// Only visible QMessageBox children of the dialog count, so a message shown with another parent
// would go unnoticed here.
bool MessageShown(QWidget* dialog) {
  for (QMessageBox* message : dialog->findChildren<QMessageBox*>())
    if (message->isVisible()) return true;
  return false;
}

}  // namespace

class GraafikDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheProjectsDiagram() {
    CGraafikDlg dialog;
    // A default project fills the 11 abscissa boxes with 0 to 10 and the shear boxes with the
    // listed values.
    dialog.LoadFrom(CVELMORDoc{});
    const QStringList v = {"600", "600", "500", "400", "300", "200",
                           "150", "100", "75",  "50",  "25"};
    for (int i = 0; i < 11; ++i) {
      QCOMPARE(Box(&dialog, QStringLiteral("x%1").arg(i))->text(), QString::number(i));
      QCOMPARE(VBox(&dialog, i)->text(), v[i]);
    }
    dialog.show();
    // grab() forces a paint, and Drawn() reports what that paint plotted, so each check of Drawn()
    // follows a grab.
    dialog.Chart()->grab();
    QCOMPARE(dialog.Chart()->Drawn().v, CVELMORDoc{}.m_shearV);
    QCOMPARE(dialog.Chart()->Drawn().x, CVELMORDoc{}.m_shearX);
  }

  void DrawShowsTypedValuesAndCancelDiscardsThem() {
    CVELMORDoc doc;
    std::unique_ptr<DataDialog> made = MakeDataDialog(32810, doc, nullptr);
    // The cast holds only if command 32810 makes a CGraafikDlg.
    auto* dialog = static_cast<CGraafikDlg*>(made.get());
    dialog->open();
    VBox(dialog, 0)->setText(QStringLiteral("700"));
    // The comma is read as a decimal separator, so "350,5" is plotted as 350.5.
    VBox(dialog, 4)->setText(QStringLiteral("350,5"));
    dialog->findChild<QPushButton*>(QStringLiteral("drawButton"))->click();
    dialog->Chart()->grab();
    QCOMPARE(dialog->Chart()->Drawn().v[0], 700.0);
    QCOMPARE(dialog->Chart()->Drawn().v[4], 350.5);
    QVERIFY(!MessageShown(dialog));

    dialog->reject();
    // After Cancel, FinishDataDialog returns false and the project keeps its default diagram.
    QVERIFY(!FinishDataDialog(*dialog, doc));
    QCOMPARE(doc.m_shearV, CVELMORDoc{}.m_shearV);
  }

  // A repaint with a half-typed box draws its last readable value and says
  // nothing; "JOONISTA" reports the box.
  void UnreadableBoxKeepsItsLastValueOnRepaint() {
    CGraafikDlg dialog;
    dialog.LoadFrom(CVELMORDoc{});
    dialog.open();
    VBox(&dialog, 1)->setText(QStringLiteral("450"));
    dialog.Chart()->grab();
    VBox(&dialog, 1)->setText(QStringLiteral("abc"));
    VBox(&dialog, 2)->setText(QStringLiteral("420"));
    // Point 1 now holds "abc", so this paint keeps 450 from the earlier paint, while point 2 picks
    // up 420.
    dialog.Chart()->grab();
    QCOMPARE(dialog.Chart()->Drawn().v[1], 450.0);
    QCOMPARE(dialog.Chart()->Drawn().v[2], 420.0);
    QVERIFY(!MessageShown(&dialog));

    dialog.findChild<QPushButton*>(QStringLiteral("drawButton"))->click();
    QVERIFY(MessageShown(&dialog));
    QCOMPARE(dialog.focusWidget(), VBox(&dialog, 1));
    dialog.reject();
  }

  void OkStoresTheDiagram() {
    CVELMORDoc doc;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32808, doc, nullptr);
    dialog->open();
    for (int i = 0; i < 11; ++i) {
      // For point 3 this types x "1.5" and V "40", which OK stores as 1.5 and 40.0.
      Box(dialog.get(), QStringLiteral("x%1").arg(i))->setText(QString::number(0.5 * i));
      VBox(dialog.get(), i)->setText(QString::number(100 - 20 * i));
    }
    dialog->accept();
    QVERIFY(FinishDataDialog(*dialog, doc));
    for (int i = 0; i < 11; ++i) {
      QCOMPARE(doc.m_shearX[i], 0.5 * i);
      QCOMPARE(doc.m_shearV[i], 100.0 - 20 * i);
    }
  }
};

QTEST_MAIN(GraafikDlgTest)
#include "GraafikDlgTest.moc"
