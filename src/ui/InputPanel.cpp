/*
 * Builds a scrolling panel of collapsible sections, one per data group, whose boxes, check boxes
 * and class list edit the CVELMORDoc of one ProjectDocument. Build lays out every widget once and
 * records each box with the field it edits in m_numbers, m_texts or m_flags. SetDocument picks the
 * project, and Refresh copies its values into the widgets whenever it changes. Keystrokes run
 * through NumberEdited or TextEdited, and clicks through FlagClicked or ClassChosen; each copies
 * the document, changes the copy and hands it to Edit. A number the field refuses marks its box,
 * and the event filter puts the project's value back when the box is left or Escape is pressed; it
 * also sends undo and redo keys to the project's history.
 */
#include "ui/InputPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ConcreteClassTable.h"
#include "ui/CChildFrame.h"
#include "ui/CommandIds.h"
#include "ui/ProjectDocument.h"
#include "ui/VerdictBadge.h"
#include "ui/dialogs/DataDialogs.h"
#include "ui/dialogs/NumberBox.h"

namespace {

// Width of every number box in pixels; the layer tables use three quarters of it (63).
constexpr int kBoxWidth = 84;
// The symbol and unit columns are as wide in every group, so that the boxes
// of all groups stand in one column.
constexpr int kSymbolWidth = 34;
constexpr int kUnitWidth = 36;

// Translates under the context "InputPanel", the same context QT_TRANSLATE_NOOP marks the strings
// with below.
QString Tr(const char* text) { return QCoreApplication::translate("InputPanel", text); }

// "Koefitsent k<sub>1</sub>" as a menu can show it: "Koefitsent k1". The
// tags go by hand: a regular expression compiled for each of the panel's
// boxes cost the program's start 8 % of its instructions.
QString PlainName(const NumberField& field) {
  QString symbol;
  const QString& rich = field.symbol;
  // Drops every span from '<' to the next '>', while a '<' with no '>' after it is kept as text:
  // "k<sub>1</sub>" gives "k1".
  for (qsizetype i = 0; i < rich.size();) {
    const qsizetype close = rich[i] == QLatin1Char('<') ? rich.indexOf(QLatin1Char('>'), i) : -1;
    if (close < 0) {
      symbol += rich[i++];
    } else {
      i = close + 1;
    }
  }
  // With no symbol left, the label is used alone, without a trailing space.
  return symbol.isEmpty() ? field.label : field.label + QLatin1Char(' ') + symbol;
}

// Trims, then upper-cases the first character and lower-cases the rest: " BETOON " gives "Betoon",
// and an empty title stays empty.
QString SentenceCase(const QString& title) {
  const QString trimmed = title.trimmed();
  return trimmed.left(1).toUpper() + trimmed.mid(1).toLower();
}

QLabel* RichLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::RichText);
  return label;
}

// Column heads of the small tables, centred and at 90 % of the label's font size.
QLabel* HeadLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 0.9);
  label->setFont(font);
  return label;
}

}  // namespace

InputPanel::InputPanel(QMdiArea* area, QList<QAction*> history, QWidget* parent)
    : QWidget(parent),
      m_area(area),
      m_history(std::move(history)),
      m_badge(new VerdictBadge(this)),
      m_scroll(new QScrollArea(this)),
      m_sections(new QWidget),
      m_problem(new QLabel(this)) {
  setObjectName(QStringLiteral("InputPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_badge);
  // Resizable so the sections take the viewport's width; with the horizontal bar off, a narrow
  // dock wraps labels rather than scrolling sideways.
  m_scroll->setWidgetResizable(true);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setWidget(m_sections);
  layout->addWidget(m_scroll, 1);

  // The note that says why a box's value is not taken: right under the box,
  // over the rows below it while the text is wrong.
  m_problem->setParent(m_sections);
  m_problem->setObjectName(QStringLiteral("problemLine"));
  m_problem->setWordWrap(true);
  m_problem->setTextFormat(Qt::RichText);
  m_problem->setContentsMargins(6, 3, 6, 3);
  m_problem->setFrameShape(QFrame::Box);
  m_problem->setAutoFillBackground(true);
  // Its own palette gives a pale red ground and dark red text; auto-fill makes the Window colour
  // paint behind the text.
  QPalette note = m_problem->palette();
  note.setColor(QPalette::Window, QColor(255, 240, 240));
  note.setColor(QPalette::WindowText, QColor(160, 0, 0));
  m_problem->setPalette(note);
  // Hidden until ShowProblem places it; it sits in no layout, so its geometry is set by hand.
  m_problem->hide();

  // Build must run first: SetDocument(nullptr) clears the boxes Build records, and disabling
  // m_sections leaves the panel inert until a project comes.
  Build();
  SetDocument(nullptr);
}

// Appends a bold toggle header and a body below it to m_sections' vertical layout, so Build's
// layout must already exist. The body's grid has four columns: label (the one that stretches),
// symbol, box and unit.
QWidget* InputPanel::AddSection(const QString& title, bool expanded) {
  auto* header = new QToolButton(m_sections);
  header->setText(title);
  header->setCheckable(true);
  header->setChecked(expanded);
  header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
  header->setAutoRaise(true);
  header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);

  auto* body = new QWidget(m_sections);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(12, 2, 6, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  grid->setColumnStretch(0, 1);
  grid->setColumnMinimumWidth(1, kSymbolWidth);
  grid->setColumnMinimumWidth(3, kUnitWidth);
  body->setVisible(expanded);
  // The header's toggle alone opens and closes the body, turning its arrow to match.
  connect(header, &QToolButton::toggled, body, [header, body](bool open) {
    header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    body->setVisible(open);
  });

  auto* layout = static_cast<QVBoxLayout*>(m_sections->layout());
  layout->addWidget(header);
  layout->addWidget(body);
  return body;
}

// The object name is the field's key, which Box() looks up; the filter routes the box's focus and
// key events to eventFilter.
QLineEdit* InputPanel::MakeNumberBox(const NumberField& field, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(field.key);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(kBoxWidth);
  box->setToolTip(PlainName(field));
  box->installEventFilter(this);
  m_numbers.push_back({&field, box});
  // The lambda keeps the index, not a reference: later push_backs may move m_numbers' storage,
  // while the index stays valid.
  connect(box, &QLineEdit::textEdited, this,
          [this, index = m_numbers.size() - 1] { NumberEdited(m_numbers[index]); });
  return box;
}

void InputPanel::AddNumberRows(QWidget* section, InputGroup group) {
  auto* grid = static_cast<QGridLayout*>(section->layout());
  for (const NumberField& field : NumberFields()) {
    // Only fields of this group with plainMember set get a row here; each row is appended at
    // rowCount, below whatever the section already holds.
    if (field.group != group || !field.plainMember) continue;
    const int row = grid->rowCount();
    auto* label = new QLabel(field.label, section);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    grid->addWidget(RichLabel(field.symbol, section), row, 1);
    QLineEdit* box = MakeNumberBox(field, section);
    label->setBuddy(box);
    grid->addWidget(box, row, 2);
    grid->addWidget(RichLabel(field.unit, section), row, 3);
  }
}

void InputPanel::AddLayerTables(QWidget* section) {
  auto* grid = static_cast<QGridLayout*>(section->layout());
  const QStringList heads = {QStringLiteral("kihi nr"), QStringLiteral("Ø (mm)"),
                             QStringLiteral("n rauda"), QStringLiteral("puhas vahe")};
  // One small table per LayerTables() entry, appended under the section's rows across all four
  // columns: row 0 holds the title, row 1 the heads, then one row per layer.
  for (const LayerTableInfo& table : LayerTables()) {
    auto* tableBox = new QWidget(section);
    auto* tableGrid = new QGridLayout(tableBox);
    tableGrid->setContentsMargins(0, 6, 0, 0);
    tableGrid->setHorizontalSpacing(4);
    tableGrid->setVerticalSpacing(2);
    auto* title = new QLabel(SentenceCase(table.title), tableBox);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    tableGrid->addWidget(title, 0, 0, 1, 4);
    for (int column = 0; column < heads.size(); ++column)
      tableGrid->addWidget(HeadLabel(heads[column], tableBox), 1, column);
    // Layers run from 1 to kLayerRows - 1, and layer r lands in grid row r + 1. Each field key is
    // the table key, the suffix and the layer number, so layer 1's diameter uses the key followed
    // by "Diameter1".
    for (int row = 1; row < kLayerRows; ++row) {
      tableGrid->addWidget(HeadLabel(QString::number(row), tableBox), row + 1, 0);
      int column = 1;
      for (const char* suffix : {"Diameter", "Bars", "Gap"}) {
        const NumberField* field =
            FindNumberField(table.key + QString::fromLatin1(suffix) + QString::number(row));
        QLineEdit* box = MakeNumberBox(*field, tableBox);
        // Three quarters of the usual width: 84 * 3 / 4 = 63 pixels.
        box->setFixedWidth(kBoxWidth * 3 / 4);
        tableGrid->addWidget(box, row + 1, column++);
      }
    }
    // The empty fifth column takes the spare width, keeping the table's columns packed to the
    // left.
    tableGrid->setColumnStretch(4, 1);
    grid->addWidget(tableBox, grid->rowCount(), 0, 1, 4);
  }
}

void InputPanel::AddDiagramTable(QWidget* section) {
  auto* grid = static_cast<QGridLayout*>(section->layout());
  auto* table = new QWidget(section);
  auto* tableGrid = new QGridLayout(table);
  tableGrid->setContentsMargins(0, 0, 0, 4);
  tableGrid->setHorizontalSpacing(4);
  tableGrid->setVerticalSpacing(2);
  const QStringList heads = {QStringLiteral("Jrk nr"), QStringLiteral("X (m)"),
                             QStringLiteral("V (kN)")};
  for (int column = 0; column < heads.size(); ++column)
    tableGrid->addWidget(HeadLabel(heads[column], table), 0, column);
  // Points run from 0 to kShearPoints - 1, each with the fields "x" and "v" followed by the point
  // number, e.g. "x0" and "v0".
  for (int point = 0; point < kShearPoints; ++point) {
    tableGrid->addWidget(HeadLabel(QString::number(point), table), point + 1, 0);
    tableGrid->addWidget(MakeNumberBox(*FindNumberField(QStringLiteral("x%1").arg(point)), table),
                         point + 1, 1);
    tableGrid->addWidget(MakeNumberBox(*FindNumberField(QStringLiteral("v%1").arg(point)), table),
                         point + 1, 2);
  }
  tableGrid->setColumnStretch(3, 1);
  // The table takes row 0, so the rows AddNumberRows adds next go under it.
  grid->addWidget(table, 0, 0, 1, 4);
  AddNumberRows(section, InputGroup::ShearDiagram);  // N_cp
}

// Runs once, from the constructor; the sections stack in the order the blocks below create them.
void InputPanel::Build() {
  auto* layout = new QVBoxLayout(m_sections);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);

  // What the report prints, first: it decides what the rest is looked at for.
  {
    QWidget* section = AddSection(DataDialogName(cmd::kSelection), true);
    auto* grid = static_cast<QGridLayout*>(section->layout());
    for (const FlagField& field : FlagFields()) {
      auto* box = new QCheckBox(field.label, section);
      box->setObjectName(field.key);
      grid->addWidget(box, grid->rowCount(), 0, 1, 4);
      // Only a click (the user's, not setChecked in Refresh) changes the project, through
      // FlagClicked.
      m_flags.push_back({field.flag, box});
      connect(box, &QCheckBox::clicked, this,
              [this, flag = field.flag](bool ticked) { FlagClicked(flag, ticked); });
    }
  }

  // Job information.
  {
    QWidget* section = AddSection(DataDialogName(cmd::kJobInfo), true);
    auto* grid = static_cast<QGridLayout*>(section->layout());
    for (const TextField& field : TextFields()) {
      const int row = grid->rowCount();
      auto* label = new QLabel(field.label, section);
      auto* box = new QLineEdit(section);
      box->setObjectName(field.key);
      box->installEventFilter(this);
      label->setBuddy(box);
      grid->addWidget(label, row, 0);
      grid->addWidget(box, row, 1, 1, 3);
      // The label's text names this box's undo step.
      m_texts.push_back({field.member, label->text(), box});
      connect(box, &QLineEdit::textEdited, this,
              [this, index = m_texts.size() - 1] { TextEdited(m_texts[index]); });
    }
    // Unlike the number sections, here the label column keeps its size and the box, spanning
    // columns 1 to 3, takes the spare width.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
  }

  // Concrete, with the strength class first: choosing one sets f_ck and E_cm.
  {
    QWidget* section = AddSection(DataDialogName(cmd::kConcrete), true);
    auto* grid = static_cast<QGridLayout*>(section->layout());
    auto* label = new QLabel(Tr(QT_TRANSLATE_NOOP("InputPanel", "Tugevusklass")), section);
    m_classCombo = new QComboBox(section);
    m_classCombo->setObjectName(QStringLiteral("classCombo"));
    // Each class once, with its place in the table; "—" for an f_ck of no class.
    m_classCombo->addItem(QStringLiteral("—"), -1);
    for (const int position : OfferedConcreteClasses()) {
      const std::string_view text = ConcreteClassTable[size_t(position)].text;
      m_classCombo->addItem(QString::fromUtf8(text.data(), qsizetype(text.size())), position);
    }
    m_classCombo->setFixedWidth(kBoxWidth);
    label->setBuddy(m_classCombo);
    grid->addWidget(label, 0, 0);
    // Column 2 puts the list in line with the number boxes of the rows below.
    grid->addWidget(m_classCombo, 0, 2);
    // activated fires only on the user's choice, so Refresh setting the index does not loop back
    // here.
    connect(m_classCombo, &QComboBox::activated, this, &InputPanel::ClassChosen);
    AddNumberRows(section, InputGroup::Concrete);
  }

  {
    QWidget* section = AddSection(DataDialogName(cmd::kSteel), true);
    AddNumberRows(section, InputGroup::Reinforcement);
    AddLayerTables(section);
  }
  AddNumberRows(AddSection(DataDialogName(cmd::kSection), true), InputGroup::Section);
  AddNumberRows(AddSection(DataDialogName(cmd::kForces), true), InputGroup::Forces);
  AddNumberRows(AddSection(DataDialogName(cmd::kCracks), true), InputGroup::Cracks);
  AddDiagramTable(AddSection(DataDialogName(cmd::kShearDiagram), true));
  AddNumberRows(AddSection(DataDialogName(cmd::kDeflection), true), InputGroup::Deflection);

  // The stretch keeps the sections at the top when they are shorter than the dock.
  layout->addStretch(1);
}

void InputPanel::SetDocument(ProjectDocument* document) {
  // Only the same non-null project returns early; passing nullptr again still clears the boxes.
  if (m_document == document && document) return;
  // Drops every connection from the old project to this panel, including both lambdas below.
  if (m_document) disconnect(m_document, nullptr, this, nullptr);
  m_document = document;
  // A new project starts a new step, so keystrokes never join a step of the previous one.
  ++m_session;
  m_sections->setEnabled(document != nullptr);
  if (document) {
    connect(document, &ProjectDocument::Changed, this, [this] {
      if (!m_editing) ++m_session;  // a change from elsewhere ends the visit's step
      Refresh();
    });
    connect(document, &QObject::destroyed, this, [this] { SetDocument(nullptr); });
    Refresh();
  } else {
    // Without a project the boxes go blank and the note hides; the disabled sections take no
    // input.
    for (const NumberBox& number : m_numbers) number.box->clear();
    for (const TextBox& text : m_texts) text.box->clear();
    ShowProblem(nullptr, QString());
  }
}

void InputPanel::FollowActiveProject() {
  CChildFrame* active = CChildFrame::Active(m_area);
  SetDocument(active ? active->Document() : nullptr);
}

// findChild searches all descendants of m_sections, so table boxes are found too; check boxes and
// the class list are not QLineEdits and are not.
QLineEdit* InputPanel::Box(const QString& key) const {
  return m_sections->findChild<QLineEdit*>(key);
}

QString InputPanel::Problem() const {
  // isVisibleTo judges the note relative to the panel, so the answer holds while the dock itself
  // is hidden.
  return m_problem->isVisibleTo(this) ? m_problem->text() : QString();
}

void InputPanel::Refresh() {
  if (!m_document) return;
  CVELMORDoc& doc = m_document->doc;
  for (const NumberBox& number : m_numbers) {
    const double value = number.field->member(doc);
    // This applies to the box being applied (m_typing) or the focused one, whose text stays only
    // while ReadNumber gives exactly the project's value.
    if (number.box == m_typing || number.box->hasFocus()) {
      // Typing goes on: "0,4" stays as typed while it reads as the value.
      const std::optional<double> typed = ReadNumber(number.box->text());
      if (typed && *typed == value) continue;
    }
    const QString text = NumberText(value);
    if (number.box->text() != text) number.box->setText(text);
    // A marked box that gets the project's text again loses its mark and the note.
    if (number.box->property("refused").toBool()) ShowProblem(number.box, QString());
  }
  for (const TextBox& text : m_texts) {
    const QString value = QString::fromStdString(doc.*text.member);
    if (text.box->text() != value) text.box->setText(value);
  }
  // A flag shows ticked only when it is exactly 1.
  for (const FlagBox& flag : m_flags) flag.box->setChecked(doc.*flag.flag == 1);
  // The class whose f_ck the project has, whichever way it was set.
  const QSignalBlocker quiet(m_classCombo);
  // When no item has that data, findData gives -1 and the list shows no current item.
  m_classCombo->setCurrentIndex(m_classCombo->findData(ShownConcreteClass(doc.m_fck)));
}

void InputPanel::Edit(const QString& name, const CVELMORDoc& changed,
                      std::function<bool(const CVELMORDoc&, const CVELMORDoc&)> same) {
  if (!m_document) return;
  // m_editing tells the Changed handler the change is the panel's own, so m_session stays and the
  // next keystroke can join this step.
  m_editing = true;
  // Edits without a comparison (flags, class) pass -1 rather than the current visit's number.
  const int session = same ? m_session : -1;
  m_document->Edit(name, changed, session, std::move(same));
  m_editing = false;
}

void InputPanel::NumberEdited(const NumberBox& number) {
  if (!m_document) return;
  const std::optional<double> value = ReadNumber(number.box->text());
  // Text that reads as no number marks the box and changes nothing.
  if (!value) {
    ShowProblem(number.box, QCoreApplication::translate("NumberBox", "Enter a number."));
    return;
  }
  CVELMORDoc changed = m_document->doc;
  double& member = number.field->member(changed);
  const double before = member;
  member = *value;
  // The check sees the whole changed copy, not only the new value.
  if (const std::optional<QString> refusal = CheckNumber(*number.field, changed)) {
    ShowProblem(number.box, *refusal);
    return;
  }
  ShowProblem(number.box, QString());
  // An equal value, e.g. "0,40" typed after "0,4", makes no step.
  if (before == *value) return;
  const DocNumber& field = number.field->member;
  // While the edit runs, Refresh leaves this box's typed text alone even without focus.
  m_typing = number.box;
  // The comparison looks at this one field only; the const_cast is there because member gives a
  // double& from a non-const document.
  Edit(PlainName(*number.field), changed, [field](const CVELMORDoc& a, const CVELMORDoc& b) {
    return field(const_cast<CVELMORDoc&>(a)) == field(const_cast<CVELMORDoc&>(b));
  });
  m_typing = nullptr;
}

void InputPanel::TextEdited(const TextBox& text) {
  if (!m_document) return;
  CVELMORDoc changed = m_document->doc;
  changed.*text.member = text.box->text().toStdString();
  // Text boxes take any text; only text that differs from the project's makes a step, and the
  // member comparison joins the steps of one visit.
  if (changed.*text.member == m_document->doc.*text.member) return;
  Edit(text.name, changed, [member = text.member](const CVELMORDoc& a, const CVELMORDoc& b) {
    return a.*member == b.*member;
  });
}

void InputPanel::FlagClicked(int CVELMORDoc::*flag, bool ticked) {
  if (!m_document) return;
  CVELMORDoc changed = m_document->doc;
  QString name;
  for (const FlagBox& box : m_flags) {
    // "Vali kõik" sets every flag; any other box only its own.
    if (flag == &CVELMORDoc::m_showAll || box.flag == flag) changed.*box.flag = ticked ? 1 : 0;
    if (box.flag == flag) name = box.box->text();
  }
  // An empty comparison makes each click a step of its own.
  Edit(name, changed, {});
}

void InputPanel::ClassChosen(int item) {
  if (!m_document) return;
  CVELMORDoc changed = m_document->doc;
  // When ChooseConcreteClass declines, the project is untouched and Refresh puts the list back to
  // the class matching the project's f_ck.
  if (!ChooseConcreteClass(changed, m_classCombo->itemData(item).toInt())) {
    Refresh();  // "—" sets nothing
    return;
  }
  Edit(Tr(QT_TRANSLATE_NOOP("InputPanel", "Tugevusklass")), changed, {});
}

void InputPanel::ShowProblem(QLineEdit* box, const QString& problem) {
  if (box) {
    const bool refused = !problem.isEmpty();
    // The "refused" property is the mark that Refresh, Restore and eventFilter test.
    box->setProperty("refused", refused);
    QPalette palette;  // the application's
    if (refused) palette.setColor(QPalette::Base, QColor(255, 221, 221));
    // Unmarking sets a default QPalette, which drops the pale red Base.
    box->setPalette(refused ? palette : QPalette());
  }
  m_problem->setText(problem);
  // A null box or an empty problem only hides the note; when a box is given, its mark is set or
  // cleared first.
  if (problem.isEmpty() || !box) {
    m_problem->hide();
    return;
  }
  // Under the box, as wide as the panel.
  const QPoint under = box->mapTo(m_sections, QPoint(0, box->height()));
  // The note sits 4 pixels in from each side of the panel but is never narrower than the box; its
  // height is what the wrapped text needs at that width.
  const int width = std::max(m_sections->width() - 8, box->width());
  m_problem->setGeometry(4, under.y() + 1, width, m_problem->heightForWidth(width));
  // raise puts the note over the rows it covers; the scroll then brings it into view with a
  // 4-pixel margin.
  m_problem->raise();
  m_problem->show();
  m_scroll->ensureWidgetVisible(m_problem, 0, 4);
}

void InputPanel::Restore(QLineEdit* box) {
  // Only number boxes are restored, so a text box given here changes nothing. Without a project
  // the text stays but the mark goes.
  for (const NumberBox& number : m_numbers) {
    if (number.box != box) continue;
    if (m_document) box->setText(NumberText(number.field->member(m_document->doc)));
    if (box->property("refused").toBool()) ShowProblem(box, QString());
  }
}

bool InputPanel::IsUndoOrRedo(const QKeyEvent* event) const {
  // The pressed key with its modifiers, as a one-key sequence, compared with every shortcut of the
  // history actions.
  const QKeySequence pressed(event->keyCombination());
  for (const QAction* action : m_history)
    if (action->shortcuts().contains(pressed)) return true;
  return false;
}

bool InputPanel::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // Only line edits are handled; events of other watched objects go on to QWidget.
  if (!box) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      ++m_session;  // each visit of a box is a step of its own
      break;
    case QEvent::FocusOut:
      // Leaving a refused box swaps its text for the project's value; an accepted value is already
      // in the project.
      if (box->property("refused").toBool()) Restore(box);
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape always restores and is consumed, even for a box that was not refused.
        Restore(box);
        return true;
      }
      // With nothing to take back the keys do nothing, rather than the box's own undo.
      if (IsUndoOrRedo(static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::ShortcutOverride: {
      // Undo and redo take the project's history, not the box's own.
      if (IsUndoOrRedo(static_cast<QKeyEvent*>(event))) {
        // A refused box is restored before the project's undo or redo runs.
        if (box->property("refused").toBool()) Restore(box);
        // Ignoring the override lets the shortcut reach the undo or redo action instead of the
        // line edit's own; returning true keeps the line edit from accepting it.
        event->ignore();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

QDockWidget* AddInputPanel(QMainWindow& frame, QMdiArea& area, QList<QAction*> history) {
  // A dock with a fixed Estonian title, limited to the left and right areas and placed on the
  // left.
  auto* dock = new QDockWidget(QStringLiteral("Sisendandmed"), &frame);
  dock->setObjectName(QStringLiteral("InputPanelDock"));
  dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  auto* panel = new InputPanel(&area, std::move(history), dock);
  dock->setWidget(panel);
  frame.addDockWidget(Qt::LeftDockWidgetArea, dock);
  // Each activation moves the panel to that window's project; AddInputPanel itself does not call
  // FollowActiveProject, so the panel starts empty.
  QObject::connect(&area, &QMdiArea::subWindowActivated, panel, &InputPanel::FollowActiveProject);
  return dock;
}
