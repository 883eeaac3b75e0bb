// The messages the program adds speak Estonian through the translation built
// into the program; the texts the commands were given stay as they are.
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CMainFrame.h"

class EstonianTextsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    IsolateSettings();
    if (!CVELMORApp::InstallTranslations()) QSKIP("built with VELMOR_ENGLISH_UI");
  }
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
        {57600, "&New"},  // as the command was given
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
};

QTEST_MAIN(EstonianTextsTest)
#include "EstonianTextsTest.moc"
