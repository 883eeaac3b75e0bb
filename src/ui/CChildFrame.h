// One project window: a tab of the main window holding one report view. Its
// caption is the file title, with "*" while the project has unsaved changes.
#pragma once

#include <QMdiSubWindow>
#include <memory>

#include "ui/ProjectDocument.h"

class CVELMORView;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit CChildFrame(std::shared_ptr<ProjectDocument> document, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CVELMORView* View() const { return m_view; }
  // How many project windows show this frame's project.
  static int WindowsShowing(const ProjectDocument* document);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateCaption();

  CVELMORView* m_view;
};
