// In Estonian the program speaks Estonian throughout: its menus, undo steps,
// messages, and the texts of Qt's own dialogs that it opens, through the one
// translation built into the program. The language follows the system unless
// the user chose one.
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/GuideDlg.h"
#include "ui/InputPanel.h"
#include "ui/Language.h"
#include "ui/QtTexts.h"

namespace {

// Every text a dialog shows: its title, labels, buttons, group titles,
// toolbar actions and list entries.
QStringList ShownTexts(QWidget& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    texts << button->text() << button->toolTip();
  for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
  for (const QToolBar* bar : dialog.findChildren<QToolBar*>())
    for (const QAction* action : bar->actions()) texts << action->text();
  for (const QComboBox* box : dialog.findChildren<QComboBox*>())
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  texts.removeAll(QString());
  return texts;
}

// Qt's English texts whose Estonian differs: none of them may show.
QSet<QString> EnglishQtTexts() {
  QSet<QString> english;
  for (const QtText& text : QtTexts())
    if (QCoreApplication::translate(text.context, text.source) != QString::fromUtf8(text.source))
      english.insert(QString::fromUtf8(text.source));
  return english;
}

}  // namespace

class EstonianTextsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    IsolateSettings();
    if (!UseEstonian(true)) QSKIP("built with VELMOR_ENGLISH_UI");
  }
  void cleanupTestCase() { UseEstonian(false); }
  void init() { ResetSettingsAndPrompts(); }

  void TheSavePromptIsEstonian() {
    Overrides().askToSave = nullptr;  // the real question
    QString text;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      text = box->text();
      for (QAbstractButton* button : box->buttons()) buttons << button->text();
      box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(AskToSaveChanges(nullptr, QStringLiteral("Uus projekt")), SaveAnswer::Cancel);
    QCOMPARE(text, QString::fromUtf8("Kas salvestada projekti „Uus projekt“ muudatused?"));
    buttons.sort();
    QCOMPARE(buttons, QStringList({"&Salvesta", "Loobu", "Ä&ra salvesta"}));
  }

  void TheAddedCommandsAreEstonian() {
    CMainFrame frame;
    frame.NewProjectWindow();
    const std::pair<int, const char*> texts[] = {
        {32854, "S&uurenda"},   {32855, "&Vähenda"},        {32856, "Te&gelik suurus"},
        {32857, "&Lehe laius"}, {32858, "Terve le&hekülg"}, {32853, "&Tekst..."},
        {57600, "&Uus"},        {57601, "&Ava..."},         {57665, "&Välju"},
    };
    for (auto [id, text] : texts) QCOMPARE(frame.Action(id)->text(), QString::fromUtf8(text));
    QCOMPARE(frame.Action(57634)->statusTip(),
             QString::fromUtf8("Kopeeri lehekülg pildi ja tekstina"));
  }

  void AccessKeysStayUniqueInEstonian() {
    CMainFrame frame;
    frame.NewProjectWindow();
    QList<QMenu*> menus;
    for (QMenu* menu : frame.CurrentMenus()) CollectMenus(menu, menus);
    for (QMenu* menu : menus) {
      QMap<QChar, QString> keys;
      for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QChar key = AccessKey(action->text());
        if (key.isNull()) continue;
        QVERIFY2(!keys.contains(key),
                 qPrintable(menu->title() + ": " + action->text() + " and " + keys.value(key)));
        keys.insert(key, action->text());
      }
    }
  }

  void TheLanguageFollowsTheSystemUnlessChosen_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("estonian");
    QTest::newRow("system, et") << int(UiLanguage::System) << "et_EE" << true;
    QTest::newRow("system, en") << int(UiLanguage::System) << "en_US" << false;
    QTest::newRow("system, de") << int(UiLanguage::System) << "de_DE" << false;
    QTest::newRow("Eesti on en") << int(UiLanguage::Estonian) << "en_US" << true;
    QTest::newRow("English on et") << int(UiLanguage::English) << "et_EE" << false;
  }
  void TheLanguageFollowsTheSystemUnlessChosen() {
    QFETCH(int, chosen);
    QFETCH(QString, system);
    QFETCH(bool, estonian);
    QCOMPARE(MeansEstonian(static_cast<UiLanguage>(chosen), QLocale(system)), estonian);
  }

  // View › Keel / Language is remembered, and the next window shows the choice.
  void TheChosenLanguageIsRemembered() {
    {
      CMainFrame frame;
      QVERIFY(frame.Action(cmd::kLanguageSystem)->isChecked());
      frame.Command(cmd::kLanguageEnglish);
      QCOMPARE(StoredLanguage(), UiLanguage::English);
    }
    CMainFrame again;
    QVERIFY(again.Action(cmd::kLanguageEnglish)->isChecked());
    again.Command(cmd::kLanguageSystem);
    QCOMPARE(StoredLanguage(), UiLanguage::System);
  }

  // An undo step of the panel is named in one language.
  void UndoStepsAreEstonian() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    QLineEdit* bars = frame.findChild<InputPanel*>()->Box(QStringLiteral("tensionBars1"));
    bars->setFocus();
    bars->selectAll();
    QTest::keyClicks(bars, QStringLiteral("5"));
    QCOMPARE(frame.Action(cmd::kUndo)->text(),
             QString::fromUtf8("&Võta tagasi: Tõmbearmatuur, kiht 1, n rauda"));
    window->Document()->SetModified(false);
  }

  // The standard dialogs the program opens show none of Qt's English texts.
  void TheStandardDialogsSpeakEstonian() {
    const QSet<QString> english = EnglishQtTexts();
    QVERIFY(english.size() > 200);
    QPrinter printer;
    QFileDialog open(nullptr, QString(), QString(), QStringLiteral("VELMOR (*.vlm)"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    QFileDialog save(nullptr, QString(), QString(), QStringLiteral("VELMOR (*.vlm)"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    QPrintDialog print(&printer);
    QPageSetupDialog setup(&printer);
    QPrintPreviewDialog preview(&printer);
    QMessageBox question(QMessageBox::Question, QStringLiteral("VELMOR"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                             QMessageBox::Cancel | QMessageBox::Close);
    const std::pair<const char*, QWidget*> dialogs[] = {
        {"open", &open},   {"save", &save},       {"print", &print},
        {"setup", &setup}, {"preview", &preview}, {"message", &question},
    };
    for (auto [name, dialog] : dialogs) {
      for (const QString& text : ShownTexts(*dialog))
        QVERIFY2(!english.contains(text), qPrintable(QStringLiteral("%1: %2").arg(name, text)));
    }
    QCOMPARE(question.button(QMessageBox::Cancel)->text(), QStringLiteral("Loobu"));
  }

  // Help › Kasutusjuhend (F1): the guide inside the program.
  void F1OpensTheGuide() {
    CMainFrame frame;
    QCOMPARE(frame.Action(cmd::kGuide)->shortcut(), QKeySequence(Qt::Key_F1));
    frame.Command(cmd::kGuide);
    auto* guide = frame.findChild<GuideDlg*>();
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->windowTitle(), QStringLiteral("Kasutusjuhend"));
    const QString text = guide->Browser()->toPlainText();
    for (const char* part :
         {"Sisendandmed", "KONTROLLIDE KOKKUVÕTE", "7.4.1(4)", "6.2.3", "43", "45", "Korras!"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    frame.Command(cmd::kGuide);  // once more: the same window
    QCOMPARE(frame.findChildren<GuideDlg*>().size(), 1);
  }
};

QTEST_MAIN(EstonianTextsTest)
#include "EstonianTextsTest.moc"
