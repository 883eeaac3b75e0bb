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
  const QString caption = m_view->Title() + (modified ? QStringLiteral("*") : QString());
  // A blank, because the tab row would write "(Untitled)" for an empty title.
  setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  ProjectDocument* document = m_view->SharedDocument().get();
  // Only the last window of a project asks; the others leave the work open.
  if (document->IsModified() && WindowsShowing(document) == 1) {
    const QString name = m_view->Title().isEmpty() ? QStringLiteral("the new project")
                                                   : QStringLiteral("\"%1\"").arg(m_view->Title());
    switch (AskToSaveChanges(this, name)) {
      case SaveAnswer::Cancel:
        event->ignore();
        return;
      case SaveAnswer::Save:
        if (!OnFileSave(*m_view)) {
          event->ignore();
          return;
        }
        break;
      case SaveAnswer::Discard:
        break;
    }
  }
  OpenFrames().removeOne(this);
  QMdiSubWindow::closeEvent(event);
}
