// The commands against their identifiers: texts, prompts, shortcuts, enabled
// states and the menus of the two menu sets.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandTable.h"

namespace {

struct Expected {
  int id;
  const char* text;
  const char* status;
  const char* tooltip;
  const char* keys;  // portable text, ';'-separated
  bool enabled;      // with a project window open
};

// clang-format off
const Expected kExpected[] = {
  {57600, "&New", "Create a new document", "New", "Ctrl+N", true},
  {57601, "&Open...", "Open an existing document", "Open", "Ctrl+O", true},
  {57602, "&Close", "Close the active document", "Close", "", true},
  {57603, "&Save", "Save the active document", "Save", "Ctrl+S", true},
  {57604, "Save &As...", "Save the active document with a new name", "Save As", "", true},
  {57607, "&Print...", "Print the active document", "Print", "Ctrl+P", true},
  {57608, "Quick Print", "Print the active document using current options", "Quick Print", "", true},
  {57609, "Print Pre&view", "Display full pages", "Print Preview", "", true},
  {57606, "P&rint Setup...", "Change the printer and printing options", "Print Setup", "", true},
  {57665, "E&xit", "Quit the application; prompts to save documents", "Exit", "", true},
  // Nothing to undo yet: the status tip says so.
  {57643, "&Undo", "Nothing to undo in this project.", nullptr, "Ctrl+Z;Alt+Backspace", false},
  {57644, "&Redo", "Nothing to redo in this project.", nullptr, "Ctrl+Shift+Z;Ctrl+Y", false},
  {57635, "Cu&t", nullptr, nullptr, "Ctrl+X;Shift+Del", false},
  {57634, "&Copy", "Copy the page as a picture and as text", "Copy", "Ctrl+C;Ctrl+Ins", true},
  {57637, "&Paste", nullptr, nullptr, "Ctrl+V;Shift+Ins", false},
  {59393, "&Status Bar", "Show or hide the status bar", "Toggle Status Bar", "", true},
  {57648, "&New Window", "Open another window for the active document", "New Window", "", true},
  {205, "Windows &2000", "", nullptr, "", true},
  {210, "Visual Studio 200&8", "", nullptr, "", true},
  {218, "&Aqua Style", "", nullptr, "", true},
  {32788, nullptr, "Ülesande info", "Andmed töö kohta", "", true},
  {32790, nullptr, "Betooni andmed", "Betoon", "", true},
  {32772, "&Betoon", "", nullptr, "", true},
  {32791, nullptr, "Armatuuri andmed", "Armatuur", "", true},
  {32809, nullptr, "Rangide arvutuse andmed", "Armatuur", "", true},
  {32771, "&Armatuur", "", nullptr, "", true},
  {32794, nullptr, "Ristlõike parameetrid", "Ristlõige", "", true},
  {32773, "&Ristlõike andmed", "", nullptr, "", true},
  {32805, nullptr, "Prao arvutused andmed", "Pragude arvutuse andmed", "", true},
  {32802, "&Pragude arvutuse andmed", "", nullptr, "", true},
  {32810, nullptr, "Põikjõu epüür rangide arvutuseks", "Põikjõu epüür", "", true},
  {32808, "&Epüür", "", nullptr, "", true},
  {32813, nullptr, "Sisejõud armatuuri pinna arvutuseks ", "Arvutuslikud sisejõud", "", true},
  {32812, "&Sisejõud", "", nullptr, "", true},
  {32817, nullptr, "Läbipainde arvutuse andmed ", "Läbipainde arvutuse andmed", "", true},
  {32814, "&Läbipaine", "", nullptr, "", true},
  {32795, nullptr, "Tulemuste valik", "Tulemuste valik", "", true},
  {32774, "&Valik", "", nullptr, "", true},
  {32807, "&Põikarmatuur", "The stirrups are designed in the report from the data under Armatuur.", nullptr, "", false},
  {32776, nullptr, "Zoom out", "Zoom Out", "", true},
  {32777, nullptr, "This command does nothing yet.", nullptr, "", false},
  {32785, nullptr, "This command does nothing yet.", nullptr, "", false},
  {32786, nullptr, "", nullptr, "", true},
  {32787, nullptr, "Zoom in", "Zoom In", "", true},
  {32850, "&PDF...", "Write the report to a PDF file", "Export PDF", "", true},
  {32851, "&SVG...", nullptr, nullptr, "", true},
  {32852, "P&NG...", nullptr, nullptr, "", true},
  {32853, "&Text...", nullptr, nullptr, "", true},
  {32854, "Zoom &In", nullptr, nullptr, "Ctrl++;Ctrl+=", true},
  {32855, "Zoom &Out", nullptr, nullptr, "Ctrl+-", true},
  {32856, "Actual Si&ze", nullptr, nullptr, "Ctrl+0", true},
  {32857, "&Fit Width", nullptr, nullptr, "", true},
  {32858, "Whole &Page", nullptr, nullptr, "", true},
  {32859, "&JSON...", nullptr, "Export JSON", "", true},
  {32860, "&User's Guide", nullptr, nullptr, "F1", true},
};
// clang-format on

QStringList Titles(const QList<QMenu*>& menus) {
  QStringList titles;
  for (const QMenu* menu : menus) titles << menu->title();
  return titles;
}

// The items of a menu as "id:text", separators as "-".
QStringList Items(const QMenu* menu) {
  QStringList items;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator())
      items << QStringLiteral("-");
    else if (!action->isVisible())
      continue;
    else if (action->menu())
      items << QStringLiteral("menu:") + action->text();
    else
      items << QStringLiteral("%1:%2").arg(action->data().toInt()).arg(action->text());
  }
  return items;
}

QMenu* MenuTitled(const QList<QMenu*>& menus, const QString& title) {
  for (QMenu* menu : menus)
    if (menu->title() == title) return menu;
  return nullptr;
}

QMenu* SubmenuTitled(const QMenu* menu, const QString& title) {
  for (const QAction* action : menu->actions())
    if (action->menu() && action->menu()->title() == title) return action->menu();
  return nullptr;
}
}  // namespace

class CommandTableTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void EachCommandCarriesItsTextsShortcutsAndState() {
    CMainFrame frame;
    frame.NewProjectWindow();
    for (const Expected& e : kExpected) {
      const QByteArray where = QByteArray::number(e.id);
      QAction* action = frame.Action(e.id);
      QVERIFY2(action, where);
      if (e.text) QCOMPARE(action->text(), QString::fromUtf8(e.text));
      if (e.status) QCOMPARE(action->statusTip(), QString::fromUtf8(e.status));
      if (e.tooltip) QCOMPARE(action->toolTip(), QString::fromUtf8(e.tooltip));
      QList<QKeySequence> keys;
      for (const QString& key : QString::fromLatin1(e.keys).split(';', Qt::SkipEmptyParts))
        keys << QKeySequence(key, QKeySequence::PortableText);
      QVERIFY2(action->shortcuts() == keys, where);
      QVERIFY2(action->isEnabled() == e.enabled, where);
    }
  }

  void MenuSetsSwitchWithTheFirstAndLastProjectWindow() {
    CMainFrame frame;
    QCOMPARE(Titles(frame.CurrentMenus()), QStringList({"&File", "&View", "&Help"}));
    QCOMPARE(Items(frame.CurrentMenus()[0]),
             QStringList({"57600:&New", "57601:&Open...", "57602:&Close", "-",
                          "57606:P&rint Setup...", "-", "0:Recent &File", "-", "57665:E&xit"}));
    QVERIFY(!frame.Action(32790)->isEnabled());  // data commands need a project

    CChildFrame* window = frame.NewProjectWindow();
    QCOMPARE(Titles(frame.CurrentMenus()),
             QStringList({"&File", "&Edit", "&View", "&Window", "&Help", "&Materjalid",
                          "&Ristlõige", "&Praod", "&Tulemuste valik", "Põi&kjõukandevõime",
                          "&Sisejõud", "&Läbipaine"}));
    const QList<QMenu*> menus = frame.CurrentMenus();
    QCOMPARE(Items(menus[0]),
             QStringList({"57600:&New", "57601:&Open...", "57602:&Close", "57603:&Save",
                          "57604:Save &As...", "menu:&Export", "-", "57607:&Print...",
                          "57609:Print Pre&view", "57606:P&rint Setup...", "-", "0:Recent &File",
                          "-", "57665:E&xit"}));
    QCOMPARE(Items(SubmenuTitled(menus[0], "&Export")),
             QStringList({"32850:&PDF...", "32851:&SVG...", "32852:P&NG...", "32853:&Text...",
                          "32859:&JSON..."}));
    QCOMPARE(Items(MenuTitled(menus, "&View")),
             QStringList({"menu:&Toolbars and Docking Windows", "59393:&Status Bar",
                          "menu:&Application Look", "menu:Keel / &Language", "-", "32854:Zoom &In",
                          "32855:Zoom &Out", "32856:Actual Si&ze", "32857:&Fit Width",
                          "32858:Whole &Page"}));
    QCOMPARE(Items(MenuTitled(menus, "&Edit")),
             QStringList(
                 {"57643:&Undo", "57644:&Redo", "-", "57635:Cu&t", "57634:&Copy", "57637:&Paste"}));
    QCOMPARE(Items(MenuTitled(menus, "&Materjalid")),
             QStringList({"32771:&Armatuur", "32772:&Betoon"}));
    // "Ilma armatuurita" is the crack data command under another name.
    QCOMPARE(Items(MenuTitled(menus, "Põi&kjõukandevõime")),
             QStringList({"32802:&Ilma armatuurita", "32808:&Epüür", "32807:&Põikarmatuur"}));
    QCOMPARE(Items(MenuTitled(menus, "&Help")),
             QStringList({"32860:&User's Guide", "-", "57664:&About VELMOR..."}));
    QVERIFY(frame.Action(32790)->isEnabled());

    delete window;
    QTest::qWait(0);
    QCOMPARE(Titles(frame.CurrentMenus()), QStringList({"&File", "&View", "&Help"}));
    QCOMPARE(frame.menuBar()->actions().size(), 3);
  }

  void ToolbarsHoldTheirButtonsInOrder() {
    CMainFrame frame;
    const QList<QToolBar*> bars = frame.ToolBars();
    QCOMPARE(bars.size(), 3);
    auto ids = [](const QToolBar* bar) {
      QList<int> list;
      for (const QAction* action : bar->actions())
        if (action->isSeparator())
          list << 0;
        else if (action->data().isValid())
          list << action->data().toInt();
      return list;
    };
    QCOMPARE(ids(bars[0]),
             QList<int>({57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    QCOMPARE(ids(bars[1]),
             QList<int>({32788, 32790, 32791, 32805, 32809, 32810, 32813, 32817, 32794, 32795}));
    QStringList labels;
    for (const QAction* action : bars[1]->actions()) labels << action->iconText();
    QCOMPARE(labels, QStringList({"IN", "BE", "AR", "PR", "RA", "EP", "SJ", "LÄ", "RL", "TU"}));
    QCOMPARE(frame.toolBarArea(bars[2]), Qt::BottomToolBarArea);
    QCOMPARE(bars[2]->allowedAreas(), Qt::BottomToolBarArea);
  }

  // A disabled command says why, in its status tip and under its tooltip;
  // working again, it says what it does.
  void DisabledCommandsSayWhy() {
    CMainFrame frame;
    auto check = [&frame](const QString& when) {
      for (const CommandInfo& info : CommandTable()) {
        const QAction* action = frame.Action(info.id);
        if (action->isEnabled() || !action->isVisible()) continue;  // shown nowhere
        const QString where = when + QStringLiteral(": %1").arg(info.id);
        QVERIFY2(!action->statusTip().isEmpty(), qPrintable(where));
        QVERIFY2(action->toolTip().endsWith(action->statusTip()), qPrintable(where));
      }
    };
    check(QStringLiteral("no project"));
    QCOMPARE(frame.Action(32790)->statusTip(),
             QStringLiteral("Needs a project window: File › New or Open first."));
    QCOMPARE(frame.Action(57643)->statusTip(),
             QStringLiteral("Needs a project window: File › New or Open first."));
    frame.NewProjectWindow();
    check(QStringLiteral("a project"));
    QCOMPARE(frame.Action(32790)->statusTip(), QStringLiteral("Betooni andmed"));
    QCOMPARE(frame.Action(57643)->statusTip(), QStringLiteral("Nothing to undo in this project."));
    QVERIFY(frame.Action(57635)->toolTip().contains(QStringLiteral("Copy takes the page")));
  }

  void TheCaptionNamesTheProjectAndNewProjectsAreNumbered() {
    CMainFrame frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("VIRIZOZEREDIZE KANDEVÕIME"));
    CChildFrame* window = frame.NewProjectWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Uus projekt"));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Uus projekt – VIRIZOZEREDIZE KANDEVÕIME"));
    frame.Command(57648);  // New Window: a second window on the same project
    QCOMPARE(frame.ProjectWindows().size(), 2);
    QCOMPARE(frame.ProjectWindows()[1]->View()->SharedDocument(), window->View()->SharedDocument());
    // The windows of one project are told apart by their number.
    CChildFrame* again = frame.ProjectWindows()[1];
    QCOMPARE(window->windowTitle(), QStringLiteral("Uus projekt:1"));
    QCOMPARE(again->windowTitle(), QStringLiteral("Uus projekt:2"));
    window->View()->ProjectEdited();
    QCOMPARE(again->windowTitle(), QStringLiteral("Uus projekt:2*"));
    window->View()->SharedDocument()->SetModified(false);
    delete again;
    QCOMPARE(window->windowTitle(), QStringLiteral("Uus projekt"));

    CChildFrame* second = frame.NewProjectWindow();
    CChildFrame* third = frame.NewProjectWindow();
    QCOMPARE(second->windowTitle(), QStringLiteral("Uus projekt 2"));
    QCOMPARE(third->windowTitle(), QStringLiteral("Uus projekt 3"));
    third->View()->ProjectEdited();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Uus projekt 3* – VIRIZOZEREDIZE KANDEVÕIME"));
    // A number that is free again is taken again.
    delete second;
    QTest::qWait(0);
    QCOMPARE(frame.NewProjectWindow()->windowTitle(), QStringLiteral("Uus projekt 2"));
  }

  // Every item of every menu, the run-time ones too, has a key of its own.
  void AccessKeysAreUniqueWithinEachMenu() {
    CMainFrame frame;
    frame.NewProjectWindow();
    for (QMenu* menu : frame.findChildren<QMenu*>()) emit menu->aboutToShow();
    QList<QMenu*> menus;
    for (QMenu* menu : frame.CurrentMenus()) CollectMenus(menu, menus);
    // The menu bar's own titles too.
    QStringList bar;
    for (QMenu* menu : frame.CurrentMenus()) bar << menu->title();
    QMap<QChar, QString> barKeys;
    for (const QString& title : bar) {
      const QChar key = AccessKey(title);
      QVERIFY2(!key.isNull(), qPrintable(title));
      QVERIFY2(!barKeys.contains(key), qPrintable(title + " and " + barKeys.value(key)));
      barKeys.insert(key, title);
    }
    for (QMenu* menu : menus) {
      QMap<QChar, QString> keys;
      for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QChar key = AccessKey(action->text());
        QVERIFY2(!key.isNull(), qPrintable(menu->title() + ": " + action->text()));
        QVERIFY2(!keys.contains(key),
                 qPrintable(menu->title() + ": " + action->text() + " and " + keys.value(key)));
        keys.insert(key, action->text());
      }
    }
  }
};

QTEST_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
