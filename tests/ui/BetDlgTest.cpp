// The concrete dialog's strength classes and how choosing one sets f_ck and E_cm.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "model/ConcreteClassTable.h"
#include "ui/dialogs/CBetDlg.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

QLineEdit* Box(QWidget* dialog, const char* name) {
  // Looks up a child line edit by its object name, such as fckBox.
  return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}
QComboBox* Classes(QWidget* dialog) {
  // The class list is found by its object name classCombo.
  return dialog->findChild<QComboBox*>(QStringLiteral("classCombo"));
}

}  // namespace

class BetDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void TableHoldsFifteenClasses() {
    QCOMPARE(ConcreteClassTable.size(), size_t(15));
    QCOMPARE(ConcreteClassTable[4].text, std::string_view("C30/37"));
    QCOMPARE(ConcreteClassTable[8].text, std::string_view("C50/60"));
    // Entries 8 and 9 both read C50/60, and FindConcreteClass returns the first of them, entry 8.
    QCOMPARE(ConcreteClassTable[9].text, std::string_view("C50/60"));
    QCOMPARE(FindConcreteClass("C50/60"), &ConcreteClassTable[8]);
    // A name not in the table gives a null pointer.
    QVERIFY(!FindConcreteClass("C100/115"));
  }

  void TableAgreesWithTheStrengthClassesOfTheCode() {
    // EN 1992-1-1 Table 3.1: f_ck (MPa) and E_cm (GPa) of each class.
    const struct {
      const char* text;
      double fck, Ecm;
    } classes[] = {{"C12/15", 12, 27}, {"C16/20", 16, 29}, {"C20/25", 20, 30}, {"C25/30", 25, 31},
                   {"C30/37", 30, 33}, {"C35/45", 35, 34}, {"C40/50", 40, 35}, {"C45/55", 45, 36},
                   {"C50/60", 50, 37}, {"C55/67", 55, 38}, {"C60/75", 60, 39}, {"C70/85", 70, 41},
                   {"C80/95", 80, 42}, {"C90/105", 90, 44}};
    for (const auto& c : classes) {
      const ConcreteClass* entry = FindConcreteClass(c.text);
      QVERIFY2(entry, c.text);
      QCOMPARE(entry->fck, c.fck);
      QCOMPARE(entry->Ecm, c.Ecm * 1000);
    }
  }

  void DefaultProjectOpensOnC30() {
    CBetDlg dialog;
    dialog.LoadFrom(CVELMORDoc{});
    QComboBox* classes = Classes(&dialog);
    QCOMPARE(classes->count(), 15);
    // Position 4 is C30/37, which matches the default project's f_ck of 30.
    QCOMPARE(classes->currentIndex(), 4);
    QCOMPARE(classes->currentText(), QStringLiteral("C30/37"));
  }

  void ChoosingAClassSetsStrengthAndModulus_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("fck");
    QTest::addColumn<QString>("Ecm");
    // Each row gives a list position and the f_ck and E_cm texts the boxes must then show; both
    // C50/60 positions are covered.
    QTest::newRow("C12/15") << 0 << "12"
                            << "27000";
    QTest::newRow("first C50/60") << 8 << "50"
                                  << "37000";
    QTest::newRow("second C50/60") << 9 << "50"
                                   << "37000";
    QTest::newRow("C70/85") << 12 << "70"
                            << "41000";
    QTest::newRow("C90/105") << 14 << "90"
                             << "44000";
  }
  void ChoosingAClassSetsStrengthAndModulus() {
    QFETCH(int, position);
    QFETCH(QString, fck);
    QFETCH(QString, Ecm);

    CVELMORDoc doc;
    CBetDlg dialog;
    dialog.LoadFrom(doc);
    dialog.open();
    Box(&dialog, "fckBox")->setText(QStringLiteral("33"));
    // The typed 33 must be overwritten by the class, while 1,4 in γ_c must survive.
    Box(&dialog, "gammaCBox")->setText(QStringLiteral("1,4"));
    Classes(&dialog)->setCurrentIndex(position);
    // The class overwrites what was typed for f_ck and E_cm, nothing else.
    QCOMPARE(Box(&dialog, "fckBox")->text(), fck);
    QCOMPARE(Box(&dialog, "EcmBox")->text(), Ecm);
    // The class leaves γ_c's value alone, but by this point its text 1,4 reads 1.4, so the box was
    // reformatted.
    QCOMPARE(Box(&dialog, "gammaCBox")->text(), QStringLiteral("1.4"));
    dialog.accept();
    QVERIFY(dialog.StoreTo(doc));
    // The stored class is the list position, so the two C50/60 rows store 8 and 9 although their
    // values match.
    QCOMPARE(doc.m_concreteClass, position);
    QCOMPARE(doc.m_fck, fck.toDouble());
    QCOMPARE(doc.m_Ecm, Ecm.toDouble());
    QCOMPARE(doc.m_gammaC, 1.4);
  }

  // After choosing a class, f_ck and E_cm are the user's again.
  void ValuesTypedAfterTheClassStay() {
    CVELMORDoc doc;
    CBetDlg dialog;
    dialog.LoadFrom(doc);
    dialog.open();
    Classes(&dialog)->setCurrentIndex(6);
    Box(&dialog, "fckBox")->setText(QStringLiteral("41"));
    dialog.accept();
    dialog.StoreTo(doc);
    QCOMPARE(doc.m_concreteClass, 6);
    QCOMPARE(doc.m_fck, 41.0);
    // Position 6 sets f_ck 40 and E_cm 35000; the 41 typed afterwards replaces only f_ck.
    QCOMPARE(doc.m_Ecm, 35000.0);
  }

  void ClassOutsideTheListSelectsNothingAndStays_data() {
    QTest::addColumn<int>("stored");
    // Each of 15, -1 and 1000 falls outside positions 0 to 14.
    QTest::newRow("past the end") << 15;
    QTest::newRow("negative") << -1;
    QTest::newRow("far off") << 1000;
  }
  void ClassOutsideTheListSelectsNothingAndStays() {
    QFETCH(int, stored);
    CVELMORDoc doc;
    doc.m_concreteClass = stored;
    CBetDlg dialog;
    dialog.LoadFrom(doc);
    // With no class selected the list shows index -1 and f_ck keeps the project's 30.
    QCOMPARE(Classes(&dialog)->currentIndex(), -1);
    QCOMPARE(Box(&dialog, "fckBox")->text(), QStringLiteral("30"));
    dialog.open();
    dialog.accept();
    // StoreTo returns false and the out-of-range index is left in the project unchanged.
    QVERIFY(!dialog.StoreTo(doc));
    QCOMPARE(doc.m_concreteClass, stored);
  }

  void CancelAfterChoosingAClassKeepsTheProject() {
    CVELMORDoc doc;
    // Built through the generic dialog factory, so the cancel path of FinishDataDialog is tested
    // on the same class list.
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32790, doc, nullptr);
    dialog->open();
    Classes(dialog.get())->setCurrentIndex(9);
    dialog->reject();
    QVERIFY(!FinishDataDialog(*dialog, doc));
    // Position 9 was chosen, yet after reject the project keeps class 4 with 30 and 33000.
    QCOMPARE(doc.m_concreteClass, 4);
    QCOMPARE(doc.m_fck, 30.0);
    QCOMPARE(doc.m_Ecm, 33000.0);
  }

  // A class chosen while another box holds no number: the user is told, the
  // class still applies, and the bad box keeps its text to be corrected.
  void ChoosingAClassWithABadBox() {
    CVELMORDoc doc;
    CBetDlg dialog;
    dialog.LoadFrom(doc);
    dialog.open();
    Box(&dialog, "coverSideBox")->setText(QStringLiteral("??"));
    Classes(&dialog)->setCurrentIndex(2);
    QCOMPARE(Box(&dialog, "fckBox")->text(), QStringLiteral("20"));
    QCOMPARE(Box(&dialog, "coverSideBox")->text(), QStringLiteral("??"));
    // Focus moves to the bad box and the message is already visible right after the class changes,
    // before any accept.
    QCOMPARE(dialog.focusWidget(), Box(&dialog, "coverSideBox"));
    QMessageBox* message = dialog.findChild<QMessageBox*>();
    QVERIFY(message && message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("Enter a number."));
    dialog.reject();
  }
};

QTEST_MAIN(BetDlgTest)
#include "BetDlgTest.moc"
