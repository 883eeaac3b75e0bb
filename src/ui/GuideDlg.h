// Help › Kasutusjuhend: a short guide to the program, shown inside it.
#pragma once

#include <QDialog>

class QTextBrowser;

class GuideDlg : public QDialog {
  Q_OBJECT
 public:
  explicit GuideDlg(QWidget* parent = nullptr);
  QTextBrowser* Browser() const { return m_browser; }

 private:
  QTextBrowser* m_browser;
};
