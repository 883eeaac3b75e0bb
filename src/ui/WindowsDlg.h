// The windows dialog (Window › Windows...): activate or close project windows.
#pragma once

#include <QDialog>

class QListWidget;
class QMdiArea;

class WindowsDlg : public QDialog {
  Q_OBJECT
 public:
  WindowsDlg(QMdiArea* area, QWidget* parent = nullptr);

 private:
  void Fill();
  void ActivateSelected();
  void CloseSelected();

  QMdiArea* m_area;
  QListWidget* m_list;
};
