// One project window: a tab of the main window holding one report view. Its
// caption is the file title, with ":1", ":2" … when several windows show the
// project and "*" while the project has unsaved changes.
#pragma once

#include <QMdiSubWindow>
#include <memory>

#include "ui/ProjectDocument.h"

class CVELMORView;
class QMdiArea;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit CChildFrame(std::shared_ptr<ProjectDocument> document, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CVELMORView* View() const { return m_view; }
  ProjectDocument* Document() const;
  // How many project windows show this frame's project.
  static int WindowsShowing(const ProjectDocument* document);
  // The first open project window showing `document`, or nullptr.
  static CChildFrame* FirstShowing(const ProjectDocument* document);
  // The project window of `area` that commands act on: the active one, or
  // the one last active while the tab row has the focus.
  static CChildFrame* Active(const QMdiArea* area);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateCaption();
  // Every window of the project renames itself: their count changed.
  static void UpdateCaptionsOf(const ProjectDocument* document);

  CVELMORView* m_view;
};
