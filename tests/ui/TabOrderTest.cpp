// Tab moves through every dialog as the eye reads it: down a column, along a
// row, from one table to the one beside it, and to the buttons last.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cstdlib>

#include "ui/dialogs/CGraafikDlg.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

// The widgets Tab stops at, in the order it visits them from the first.
QList<QWidget*> TabChain(QWidget* dialog) {
  QList<QWidget*> chain;
  for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && w->isEnabled()) chain << w;
  return chain;
}

QRect Place(QWidget* widget, QWidget* dialog) {
  return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

QGroupBox* Group(QWidget* widget) {
  for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
    if (auto* group = qobject_cast<QGroupBox*>(p)) return group;
  return nullptr;
}

QString Name(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    if (widget->objectName().isEmpty()) return button->text();
  return widget->objectName();
}

// Whether `b` may follow `a`: below it, to its right on the same row, or the
// first box of a table that stands to the right of a's table.
bool Follows(QWidget* a, QWidget* b, QWidget* dialog) {
  const QRect ra = Place(a, dialog), rb = Place(b, dialog);
  if (rb.top() >= ra.bottom()) return true;
  const bool sameRow = std::abs(rb.center().y() - ra.center().y()) < ra.height() / 2 + 1;
  if (sameRow && rb.left() > ra.left()) return true;
  QGroupBox *ga = Group(a), *gb = Group(b);
  return ga && gb && ga != gb && Place(gb, dialog).left() >= Place(ga, dialog).right();
}

}  // namespace

class TabOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void FollowsTheVisualOrder_data() {
    QTest::addColumn<int>("command");
    for (int command : {32788, 32790, 32791, 32794, 32805, 32810, 32813, 32817, 32795})
      QTest::addRow("%d", command) << command;
  }
  void FollowsTheVisualOrder() {
    QFETCH(int, command);
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(command, CVELMORDoc{}, nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QList<QWidget*> chain = TabChain(dialog.get());
    QVERIFY(chain.size() >= 3);

    // Every box and button is reached once.
    QList<QWidget*> reachable;
    for (QWidget* w : dialog->findChildren<QWidget*>())
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog.get())) reachable << w;
    QCOMPARE(QSet<QWidget*>(chain.begin(), chain.end()).size(), reachable.size());
    QCOMPARE(chain.size(), reachable.size());

    // The buttons come last.
    const QList<QAbstractButton*> buttons = dialog->findChild<QDialogButtonBox*>()->buttons();
    for (int i = 0; i < buttons.size(); ++i)
      QVERIFY2(buttons.contains(qobject_cast<QAbstractButton*>(chain[chain.size() - 1 - i])),
               qPrintable(Name(chain[chain.size() - 1 - i])));

    // The dialog opens in its first box.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QCOMPARE(dialog->focusWidget(), chain.first());

    // Each stop follows the one before as it stands.
    for (int i = 0; i + 1 < chain.size(); ++i)
      QVERIFY2(Follows(chain[i], chain[i + 1], dialog.get()),
               qPrintable(Name(chain[i]) + QStringLiteral(" -> ") + Name(chain[i + 1])));
  }

  void ReinforcementTablesComeBeforeOk() {
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32791, CVELMORDoc{}, nullptr);
    dialog->show();
    QStringList names;
    for (QWidget* w : TabChain(dialog.get())) names << Name(w);
    QCOMPARE(names.indexOf("stirrupLegsBox") + 1, names.indexOf("tensionDiameter1"));
    QCOMPARE(names.indexOf("tensionGap10") + 1, names.indexOf("compressionDiameter1"));
    QCOMPARE(names.indexOf("compressionGap10") + 1, names.indexOf("anchoredDiameter1"));
    QCOMPARE(names.indexOf("anchoredGap10") + 3, names.size());  // then OK and Cancel
  }

  void DiagramTableComesBeforeJoonista() {
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32810, CVELMORDoc{}, nullptr);
    dialog->show();
    QStringList names;
    for (QWidget* w : TabChain(dialog.get())) names << Name(w);
    QCOMPARE(names.mid(0, 4), QStringList({"x0", "v0", "x1", "v1"}));
    QCOMPARE(names.indexOf("v10") + 1, names.indexOf("NcpBox"));
    QCOMPARE(names.indexOf("NcpBox") + 1, names.indexOf("drawButton"));
    QCOMPARE(names.indexOf("drawButton") + 3, names.size());
  }

  // The chart redraws as a value is typed, without "JOONISTA".
  void ChartFollowsTheKeys() {
    std::unique_ptr<DataDialog> made = MakeDataDialog(32810, CVELMORDoc{}, nullptr);
    auto* dialog = static_cast<CGraafikDlg*>(made.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* v3 = dialog->findChild<QLineEdit*>(QStringLiteral("v3"));
    v3->setFocus();
    v3->selectAll();
    QTest::keyClicks(v3, QStringLiteral("45"));
    QTRY_COMPARE(dialog->Chart()->Drawn().v[3], 45.0);
    QTest::keyClick(v3, Qt::Key_0);
    QTRY_COMPARE(dialog->Chart()->Drawn().v[3], 450.0);
    QTest::keyClick(v3, Qt::Key_A);  // "450a" is no number: the chart keeps 450
    QTest::qWait(20);
    QCOMPARE(dialog->Chart()->Drawn().v[3], 450.0);
    dialog->reject();
  }
};

QTEST_MAIN(TabOrderTest)
#include "TabOrderTest.moc"
