// One table of every command: identifier, menu text, prompt, shortcuts and
// whether it has a handler. Menus and toolbars are built from it.
#pragma once

#include <QAction>
#include <QHash>
#include <QObject>
#include <span>

struct CommandInfo {
  int id;
  const char* text;    // menu text with its & mnemonic
  const char* prompt;  // status-bar text, then after '\n' the tooltip; may be empty
  const char* keys;    // shortcuts separated by ';'; may be empty
  bool handled;        // false: the command is shown disabled
  bool checkable = false;
  const char* iconText = nullptr;  // the label of a text-only toolbar button
};

// Every command of the program, in no particular order.
std::span<const CommandInfo> CommandTable();
const CommandInfo* FindCommand(int id);
// Commands that act on the active project window.
bool NeedsProjectWindow(int id);

// The QActions made from the table, keyed by identifier. The `triggered`
// signal of each action reaches `Command(id)` of the receiver.
class CommandSet : public QObject {
  Q_OBJECT
 public:
  explicit CommandSet(QObject* parent);

  QAction* Action(int id) const { return actions_.value(id); }
  // A further menu item for the same command with a text of its own (the
  // table has a few commands that appear under two names).
  QAction* Alias(int id, const QString& text, QObject* parent);
  // Enables the handled commands of a kind; unhandled ones stay disabled.
  void SetAvailable(int id, bool available);

 signals:
  void Triggered(int id);

 private:
  QHash<int, QAction*> actions_;
};

// Why a project command is disabled while no project window is open.
extern const char* const kNeedsProjectReason;

// A text of the table in the program's language: the texts the program
// added are translated, the rest stay as the table has them.
QString CommandText(const char* text);
// The status tip and tooltip of a prompt "status\ntooltip".
QString PromptStatus(const char* prompt);
QString PromptTooltip(const char* prompt);
