// Customize (126): show or hide the toolbars and make user toolbars from
// the commands of the table.
#pragma once

#include <QDialog>

class CMainFrame;
class QListWidget;

class ToolbarCustomizeDlg : public QDialog {
  Q_OBJECT
 public:
  explicit ToolbarCustomizeDlg(CMainFrame& frame);

 private:
  void FillToolbars();
  void NewToolbar();

  CMainFrame& m_frame;
  QListWidget* m_toolbars;
  QListWidget* m_commands;
};
