/*
 * Each project window, a tabbed MDI child, wraps one report view of a shared project document.
 * Windows register in a static list in opening order. The constructor appends to it and the close
 * event or destructor removes from it, and after each change every window of the same project
 * rebuilds its caption. The list also answers how many windows show a project, and decides whether
 * closing one must ask about unsaved work.
 */
#include "ui/CChildFrame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>

#include "ui/CVELMORView.h"
#include "ui/FileCommands.h"

namespace {
// The list is in opening order, which sets the ":1", ":2" numbers; it is a function-local static,
// built on first use.
QList<CChildFrame*>& OpenFrames() {
  static QList<CChildFrame*> frames;
  return frames;
}
}  // namespace

CChildFrame::CChildFrame(std::shared_ptr<ProjectDocument> document, QWidget* parent)
    : QMdiSubWindow(parent), m_view(new CVELMORView(std::move(document))) {
  // The frame deletes itself once closed, which triggers the destructor below.
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(m_view);
  setWindowIcon(QIcon(QStringLiteral(":/velmor/velmor.svg")));
  // The frame is appended before the captions are updated, so the count includes it: a second
  // window of a project turns the first into "name:1" and itself into "name:2".
  OpenFrames().append(this);
  ProjectDocument* project = Document();
  connect(project, &ProjectDocument::ModifiedChanged, this, &CChildFrame::UpdateCaption);
  connect(project, &ProjectDocument::NameChanged, this, &CChildFrame::UpdateCaption);
  UpdateCaptionsOf(project);
}

CChildFrame::~CChildFrame() {
  // removeOne returns false when closeEvent has already removed the frame, so captions are not
  // updated twice. m_view, a child widget, still exists here because QWidget deletes children
  // after this body.
  if (OpenFrames().removeOne(this)) UpdateCaptionsOf(Document());
}

ProjectDocument* CChildFrame::Document() const { return m_view->SharedDocument().get(); }

int CChildFrame::WindowsShowing(const ProjectDocument* document) {
  int count = 0;
  for (const CChildFrame* frame : OpenFrames())
    if (frame->Document() == document) ++count;
  return count;
}

CChildFrame* CChildFrame::FirstShowing(const ProjectDocument* document) {
  for (CChildFrame* frame : OpenFrames())
    if (frame->Document() == document) return frame;
  return nullptr;
}

CChildFrame* CChildFrame::Active(const QMdiArea* area) {
  if (!area) return nullptr;
  // The window last active stays the target while the tab row has no focus.
  QMdiSubWindow* window = area->activeSubWindow();
  // The chain falls back from active, to current, to the most recently activated window in the
  // history.
  if (!window) window = area->currentSubWindow();
  if (!window) {
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (!windows.isEmpty()) window = windows.last();
  }
  // Subwindows that are not project windows yield nullptr.
  return qobject_cast<CChildFrame*>(window);
}

void CChildFrame::UpdateCaptionsOf(const ProjectDocument* document) {
  for (CChildFrame* frame : OpenFrames())
    if (frame->Document() == document) frame->UpdateCaption();
}

void CChildFrame::UpdateCaption() {
  const ProjectDocument* project = Document();
  QString caption = project->DisplayName();
  // The windows of one project in the order they were opened: "tala:1", "tala:2".
  if (WindowsShowing(project) > 1) {
    int number = 0;
    for (const CChildFrame* frame : OpenFrames()) {
      if (frame->Document() == project) ++number;
      // Frames up to and including this one are counted: the third window of the project opened
      // gets ":3".
      if (frame == this) break;
    }
    caption += QStringLiteral(":%1").arg(number);
  }
  if (project->IsModified()) caption += QLatin1Char('*');
  setWindowTitle(caption);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  ProjectDocument* document = Document();
  // Only the last window of a project asks; the others leave the work open.
  if (WindowsShowing(document) == 1 && !SaveChangesFirst(*document, m_view)) {
    event->ignore();
    return;
  }
  // The frame is removed before the base close so its siblings renumber at once; the destructor
  // then finds it gone.
  if (OpenFrames().removeOne(this)) UpdateCaptionsOf(document);
  QMdiSubWindow::closeEvent(event);
}
