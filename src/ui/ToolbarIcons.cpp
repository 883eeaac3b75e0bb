/*
 * Maps command ids to toolbar icons through a small table. The theme's icon is looked up by
 * freedesktop name, with the program's SVG as fallback. An id not in the table gets a placeholder
 * SVG.
 */
#include "ui/ToolbarIcons.h"

#include "ui/CommandIds.h"

namespace {

struct IconName {
  int id;
  const char* theme;  // freedesktop icon name
  const char* own;    // file under :/velmor/icons
};

constexpr IconName kIcons[] = {
    {cmd::kNew, "document-new", "new"},       {cmd::kOpen, "document-open", "open"},
    {cmd::kSave, "document-save", "save"},    {cmd::kCut, "edit-cut", "cut"},
    {cmd::kCopy, "edit-copy", "copy"},        {cmd::kPaste, "edit-paste", "paste"},
    {cmd::kPrint, "document-print", "print"}, {cmd::kAbout, "help-about", "about"},
    {cmd::kAuxFirst, nullptr, "minus"},       {cmd::kAuxLast, nullptr, "plus"},
};

}  // namespace

void InitResources() {
  // The static initialiser runs registration once per process; later calls do nothing.
  static const bool registered = [] {
    Q_INIT_RESOURCE(velmor);
    return true;
  }();
  Q_UNUSED(registered);
}

QIcon ToolbarIcon(int commandId) {
  for (const IconName& icon : kIcons) {
    if (icon.id != commandId) continue;
    const QIcon own(QStringLiteral(":/velmor/icons/%1.svg").arg(QLatin1String(icon.own)));
    // An entry with no theme name uses only the program's own file.
    return icon.theme ? QIcon::fromTheme(QLatin1String(icon.theme), own) : own;
  }
  return QIcon(QStringLiteral(":/velmor/icons/placeholder.svg"));
}
