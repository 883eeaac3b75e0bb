#include "ui/CChildFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>

#include "ui/CVELMORView.h"
#include "ui/FileCommands.h"
#include "ui/UserPrompts.h"

namespace {
QList<CChildFrame*>& OpenFrames() {
  static QList<CChildFrame*> frames;
  return frames;
}
}  // namespace

CChildFrame::CChildFrame(std::shared_ptr<ProjectDocument> document, QWidget* parent)
    : QMdiSubWindow(parent), m_view(new CVELMORView(std::move(document))) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(m_view);
  setWindowIcon(QIcon(QStringLiteral(":/velmor/velmor.svg")));
  OpenFrames().append(this);
  connect(m_view, &CVELMORView::TitleChanged, this, &CChildFrame::UpdateCaption);
  connect(m_view->SharedDocument().get(), &ProjectDocument::ModifiedChanged, this,
          &CChildFrame::UpdateCaption);
  connect(m_view->SharedDocument().get(), &ProjectDocument::NameChanged, this,
          &CChildFrame::UpdateCaption);
  UpdateCaption();
}

CChildFrame::~CChildFrame() { OpenFrames().removeOne(this); }

int CChildFrame::WindowsShowing(const ProjectDocument* document) {
  int count = 0;
  for (const CChildFrame* frame : OpenFrames())
    if (frame->m_view->SharedDocument().get() == document) ++count;
  return count;
}

void CChildFrame::UpdateCaption() {
  const bool modified = m_view->SharedDocument()->IsModified();
  setWindowTitle(m_view->DisplayName() + (modified ? QStringLiteral("*") : QString()));
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  ProjectDocument* document = m_view->SharedDocument().get();
  // Only the last window of a project asks; the others leave the work open.
  if (WindowsShowing(document) == 1 && !SaveChangesFirst(*m_view)) {
    event->ignore();
    return;
  }
  OpenFrames().removeOne(this);
  QMdiSubWindow::closeEvent(event);
}
