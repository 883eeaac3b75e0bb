// "Sisendandmed": every input of the nine data dialogs in one dockable panel
// beside the report, grouped as the dialogs are. A keystroke that leaves a
// box holding a number the field takes changes the project at once (one
// undoable step per box and visit), so the report follows the typing. A box
// that holds no such number is marked and the line under the panel says why;
// leaving it puts the project's value back.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/VelmorDoc.h"
#include "ui/dialogs/InputFields.h"

class ProjectDocument;
class QAction;
class QMainWindow;
class QMdiArea;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QDockWidget;
class VerdictBadge;
class QKeyEvent;

class InputPanel : public QWidget {
  Q_OBJECT
 public:
  // Edits the project of the active window of `area` (none: no project).
  // `history` are the undo and redo commands: their keys take the project's
  // history, not a box's own.
  explicit InputPanel(QMdiArea* area, QList<QAction*> history = {}, QWidget* parent = nullptr);

  // The project the panel edits; nullptr leaves it empty and disabled.
  void SetDocument(ProjectDocument* document);
  ProjectDocument* Document() const { return m_document; }
  // Edits the project of the area's active project window.
  void FollowActiveProject();

  // The box of a field or text ("bwBox", "jobTitleBox"), for tests.
  QLineEdit* Box(const QString& key) const;
  // The verdict of the project at the top of the panel.
  VerdictBadge* Badge() const { return m_badge; }
  // Why the last box typed into holds no value the project takes; empty
  // when it does.
  QString Problem() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct NumberBox {
    const NumberField* field;
    QLineEdit* box;
  };
  struct TextBox {
    std::string CVELMORDoc::*member;
    QString name;
    QLineEdit* box;
  };
  struct FlagBox {
    int CVELMORDoc::*flag;
    QCheckBox* box;
  };

  void Build();
  QWidget* AddSection(const QString& title, bool expanded);
  void AddNumberRows(QWidget* section, InputGroup group);
  QLineEdit* MakeNumberBox(const NumberField& field, QWidget* parent);
  void AddLayerTables(QWidget* section);
  void AddDiagramTable(QWidget* section);

  // The project's values into the boxes; a box being typed into keeps its
  // text while that text reads as the project's value.
  void Refresh();
  void NumberEdited(const NumberBox& number);
  void TextEdited(const TextBox& text);
  void FlagClicked(int CVELMORDoc::*flag, bool ticked);
  void ClassChosen(int item);
  // One step of the project's history; keystrokes into one box on one visit join.
  void Edit(const QString& name, const CVELMORDoc& changed,
            std::function<bool(const CVELMORDoc&, const CVELMORDoc&)> same);
  void ShowProblem(QLineEdit* box, const QString& problem);
  // The box shows the project's value again, unmarked.
  void Restore(QLineEdit* box);
  bool IsUndoOrRedo(const QKeyEvent* event) const;

  QPointer<QMdiArea> m_area;
  QList<QAction*> m_history;
  QPointer<ProjectDocument> m_document;
  VerdictBadge* m_badge;
  QScrollArea* m_scroll;
  QWidget* m_sections;
  QLabel* m_problem;
  QComboBox* m_classCombo = nullptr;
  std::vector<NumberBox> m_numbers;
  std::vector<TextBox> m_texts;
  std::vector<FlagBox> m_flags;
  QLineEdit* m_typing = nullptr;  // the box whose keystroke changes the project
  int m_session = 0;              // a new visit of a box starts a new step
  bool m_editing = false;         // the project changes from our own edit
};

// Adds the panel to `window` as the dockable "Sisendandmed", following the
// project windows of `area`.
QDockWidget* AddInputPanel(QMainWindow& window, QMdiArea& area, QList<QAction*> history);
