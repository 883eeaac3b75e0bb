/*
 * Keeps a table of application looks, each a Qt style name with window and highlight colours and a
 * dark flag. A look is found by command id and the style is created. The style's standard palette
 * is then recoloured from the look's colours. The chosen id is saved and read back as an integer
 * setting, and an unknown stored id falls back to the default look.
 */
#include "ui/ApplicationLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "ui/CommandIds.h"
#include "ui/Settings.h"

namespace {

// The id is the command that selects the look. A window of 0 means the style's palette is kept as
// is, so no look can ask for a pure black window.
struct Look {
  int id;
  const char* style;
  QRgb window;     // window and button face; 0: the style's own palette
  QRgb highlight;  // selection
  bool dark = false;
};

// clang-format off
constexpr Look kLooks[] = {
  {cmd::kLookWindows2000,       "Windows", 0xd4d0c8, 0x0a246a},
  {cmd::kLookOfficeXP,          "Fusion",  0xf0eee6, 0x316ac5},
  {cmd::kLookWindowsXP,         "Windows", 0xece9d8, 0x316ac5},
  {cmd::kLookOffice2003,        "Fusion",  0xdde8f7, 0x4b6ea8},
  {cmd::kLookVS2005,            "Fusion",  0xeeede5, 0x3169c6},
  {cmd::kLookVS2008,            "Fusion",  0, 0},
  {cmd::kLookOffice2007Blue,    "Fusion",  0xd5e4f2, 0x3d79c2},
  {cmd::kLookOffice2007Black,   "Fusion",  0x3b3b3b, 0x7a9cc7, true},
  {cmd::kLookOffice2007Silver,  "Fusion",  0xe3e6ea, 0x6d7c8e},
  {cmd::kLookOffice2007Aqua,    "Fusion",  0xd3e8ec, 0x2c8c9c},
  {cmd::kLookWindows7,          "Fusion",  0xf0f0f0, 0x3399ff},
};
// clang-format on

const Look* FindLook(int id) {
  // A linear search; ids not in the table give nullptr.
  for (const Look& look : kLooks)
    if (look.id == id) return &look;
  return nullptr;
}

// Only the roles set below change; every other role keeps the style's standard value.
QPalette PaletteOf(const Look& look, QStyle* style) {
  QPalette palette = style->standardPalette();
  // The palette comes from the style actually created, so a substituted style keeps its own
  // palette here.
  if (look.window == 0) return palette;
  const QColor window(look.window);
  const QColor text = look.dark ? QColor(0xf0f0f0) : QColor(Qt::black);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, look.dark ? QColor(0xf0f0f0) : QColor(Qt::black));
  palette.setColor(QPalette::Base, look.dark ? QColor(0x2a2a2a) : QColor(Qt::white));
  // Lighter and darker take per cent factors: lighter(150) gives a colour half again as bright as
  // the window.
  palette.setColor(QPalette::AlternateBase, window.lighter(108));
  palette.setColor(QPalette::Highlight, QColor(look.highlight));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Light, window.lighter(150));
  palette.setColor(QPalette::Midlight, window.lighter(120));
  palette.setColor(QPalette::Mid, window.darker(130));
  palette.setColor(QPalette::Dark, window.darker(160));
  palette.setColor(QPalette::Shadow, window.darker(300));
  // darker with a factor under 100 lightens, so on dark looks disabled text is brighter than the
  // window, and on light looks it is darker.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, window.darker(look.dark ? 60 : 170));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, window.darker(look.dark ? 60 : 170));
  palette.setColor(QPalette::Disabled, QPalette::Text, window.darker(look.dark ? 60 : 170));
  palette.setColor(QPalette::ToolTipBase, QColor(0xffffe1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  return palette;
}

}  // namespace

bool IsApplicationLook(int id) { return FindLook(id) != nullptr; }

int StoredApplicationLook() {
  // Any stored value that names no look, including an unreadable one that converts to 0, falls
  // back to the default.
  const int look = AppSettings()->value("ApplicationLook", cmd::kDefaultLook).toInt();
  return IsApplicationLook(look) ? look : cmd::kDefaultLook;
}

// The id is stored unchecked; StoredApplicationLook validates it on reading.
void StoreApplicationLook(int look) { AppSettings()->setValue("ApplicationLook", look); }

void ApplyApplicationLook(int id) {
  const Look* look = FindLook(id);
  // Ids that are not looks leave the current style and palette untouched.
  if (!look) return;
  QStyle* style = QStyleFactory::create(QString::fromLatin1(look->style));
  // When the style named in the table cannot be created, Fusion is used instead.
  if (!style) style = QStyleFactory::create(QStringLiteral("Fusion"));
  QApplication::setStyle(style);
  // The palette is set after the style, so it overrides the palette that setStyle installs.
  QApplication::setPalette(PaletteOf(*look, style));
}
