// Every property the grid lets the user choose or type ends where the form-file writer and
// the generator read it: a record field holds the value the row shows.
#include <functional>

#include "grid_fixture.h"
#include "properties/property_entries.h"

namespace {
// A record-held value as the grid shows it; `choices` are those of the row's own entry.
using Held = std::function<QString(const FormRec&, int index, const QStringList& choices)>;

// Only 1 reads as "True"; every other stored value reads as "False".
QString flag(qint16 v) { return v == 1 ? QStringLiteral("True") : QStringLiteral("False"); }

// Binds a kind's list in FormRec and a ControlRec field. The lambda indexes the list with the
// shown control's index, for example Buttons[1].Enabled.
Held controlFlag(QList<ControlRec> FormRec::*list, qint16 ControlRec::*field) {
  return [=](const FormRec& r, int i, const QStringList&) { return flag((r.*list)[i].*field); };
}
// The stored number is an index into the row's choices. QStringList::value gives an empty string
// for an index out of range, matching the empty row the grid shows.
Held controlChoice(QList<ControlRec> FormRec::*list, qint16 ControlRec::*field) {
  return [=](const FormRec& r, int i, const QStringList& c) { return c.value((r.*list)[i].*field); };
}
// A template, so that fields of different number types share one reader.
template <typename T>
Held controlNumber(QList<ControlRec> FormRec::*list, T ControlRec::*field) {
  return [=](const FormRec& r, int i, const QStringList&) { return QString::number((r.*list)[i].*field); };
}
// The stored text is compared as it stands, with no conversion.
Held controlText(QList<ControlRec> FormRec::*list, QString ControlRec::*field) {
  return [=](const FormRec& r, int i, const QStringList&) { return (r.*list)[i].*field; };
}
// The index is ignored, since the form record holds a single TransparentFrame.
template <typename T>
Held frameNumber(T TransparentFrameRec::*field) {
  return [=](const FormRec& r, int, const QStringList&) { return QString::number(r.TransparentFrame.*field); };
}
// The record fields of the controls of a standard kind that the grid keeps for it.
QList<std::pair<QString, Held>> standard(QList<ControlRec> FormRec::*list, bool cursor, bool tabOrder) {
  // Every standard kind keeps Enabled and Visible in its record. Cursor and TabOrder are added
  // only when the flags say the kind has those rows.
  QList<std::pair<QString, Held>> out = {{"Enabled", controlFlag(list, &ControlRec::Enabled)},
                                         {"Visible", controlFlag(list, &ControlRec::Visible)}};
  // The cursor is kept as an index and shown through the row's choices.
  if (cursor) out.append({"Cursor", controlChoice(list, &ControlRec::Cursor)});
  if (tabOrder) out.append({"TabOrder", controlNumber(list, &ControlRec::TabOrder)});
  return out;
}

// A row must appear in exactly one of records and elsewhere, which the test's exclusive check
// enforces.
struct Kind {
  const char* toolbox;  // "" for the form
  QList<std::pair<QString, Held>> records;
  // Rows that live on the proxy or the window, where the writer and generator read them,
  // and rows no user value reaches (the font dialog, the items editor).
  QStringList elsewhere;
};

// A control's geometry is read from its proxy, so kGeometry goes under elsewhere. The form and the
// frame instead hold geometry in their records.
const QStringList kGeometry = {"Left", "Top", "Width", "Height"};
// Takes the first list by value so braced lists can be joined inline.
QStringList plus(QStringList a, const QStringList& b) { return a + b; }

QList<Kind> kinds() {
  using R = FormRec;
  using C = ControlRec;
  // The entry with an empty toolbox name stands for the form. Its Caption and Color rows are kept
  // outside its record.
  return {
      {"",
       {{"BorderStyle", [](const R& r, int, const QStringList& c) { return c.value(r.BorderStyle); }},
        {"Center", [](const R& r, int, const QStringList&) { return flag(r.Center); }},
        {"Cursor", [](const R& r, int, const QStringList& c) { return c.value(r.Cursor); }},
        {"Hint", [](const R& r, int, const QStringList&) { return r.Hint; }},
        {"IcoHandle", [](const R& r, int, const QStringList&) { return r.IcoHandle; }},
        {"Icon(App)", [](const R&, int, const QStringList&) { return project().FormRecs[1].IconApp; }},
        {"Visible", [](const R& r, int, const QStringList&) { return flag(r.Visible); }},
        {"WindowState", [](const R& r, int, const QStringList& c) { return c.value(r.WindowState); }},
        {"Left", [](const R& r, int, const QStringList&) { return QString::number(r.Left); }},
        {"Top", [](const R& r, int, const QStringList&) { return QString::number(r.Top); }},
        {"Width", [](const R& r, int, const QStringList&) { return QString::number(r.Width); }},
        {"Height", [](const R& r, int, const QStringList&) { return QString::number(r.Height); }}},
       {"Caption", "Color"}},
      {"Button",
       standard(&R::Buttons, true, true) + QList<std::pair<QString, Held>>{
           {"FontColor", controlNumber(&R::Buttons, &C::FontColor)},
           {"BmpHandle", [](const R& r, int i, const QStringList&) {
              // The row shows "(None)" while no bitmap file is set, and the record's Title
              // otherwise.
              return r.Buttons[i].BmpFile == "(None)" ? QStringLiteral("(None)") : r.Buttons[i].Title; }}},
       plus(kGeometry, {"Caption", "Cancel", "Color", "Default", "Font", "Hint"})},
      {"TextBox",
       standard(&R::TextBoxes, false, true) + QList<std::pair<QString, Held>>{
           {"ReadOnly", controlFlag(&R::TextBoxes, &C::ReadOnly)}},
       plus(kGeometry, {"Text", "BorderStyle", "Color", "Font", "FontColor", "Hint"})},
      {"RichTextBox",
       standard(&R::RichTextBoxes, false, true) + QList<std::pair<QString, Held>>{
           {"ReadOnly", controlFlag(&R::RichTextBoxes, &C::ReadOnly)},
           {"HideScrollBars", controlFlag(&R::RichTextBoxes, &C::HideScrollBars)},
           {"ScrollBars", controlChoice(&R::RichTextBoxes, &C::ScrollBars)},
           {"WordWrap", controlFlag(&R::RichTextBoxes, &C::WordWrap)}},
       plus(kGeometry, {"Text", "BorderStyle", "Color", "Font", "FontColor", "Hint"})},
      {"Label",
       standard(&R::Labels, true, false) + QList<std::pair<QString, Held>>{
           {"WordWrap", controlFlag(&R::Labels, &C::WordWrap)}},
       plus(kGeometry, {"Caption", "AutoSize", "Color", "Font", "FontColor", "Hint", "Transparent"})},
      {"Image",
       standard(&R::Images, true, false) + QList<std::pair<QString, Held>>{
           {"Transparent", controlFlag(&R::Images, &C::Transparent)},
           {"IcoHandle", controlText(&R::Images, &C::IcoHandle)},
           {"BmpHandle", [](const R& r, int i, const QStringList&) {
              // This follows the same rule as the button's BmpHandle: "(None)", or else the Title.
              return r.Images[i].BmpFile == "(None)" ? QStringLiteral("(None)") : r.Images[i].Title; }}},
       plus(kGeometry, {"Hint", "Stretch"})},
      {"CheckBox",
       standard(&R::CheckBoxes, false, true) + QList<std::pair<QString, Held>>{
           {"Checked", controlFlag(&R::CheckBoxes, &C::Checked)}},
       plus(kGeometry, {"Caption", "Font", "FontColor", "Hint"})},
      {"OptionButton",
       standard(&R::OptionButtons, true, true) + QList<std::pair<QString, Held>>{
           {"Checked", controlFlag(&R::OptionButtons, &C::Checked)}},
       plus(kGeometry, {"Caption", "Font", "FontColor", "Hint"})},
      {"ListBox",
       standard(&R::ListBoxes, true, true) + QList<std::pair<QString, Held>>{
           {"Columns", controlNumber(&R::ListBoxes, &C::Columns)},
           {"MultiSelect", controlFlag(&R::ListBoxes, &C::MultiSelect)},
           {"Sorted", controlFlag(&R::ListBoxes, &C::Sorted)}},
       plus(kGeometry, {"AddItems", "BorderStyle", "Color", "Font", "FontColor", "Hint"})},
      {"ComboBox",
       standard(&R::ComboBoxes, true, true) + QList<std::pair<QString, Held>>{
           {"Sorted", controlFlag(&R::ComboBoxes, &C::Sorted)}},
       plus(kGeometry, {"Text", "AddItems", "FontColor", "Hint"})},
      {"HtmlViewer",
       {{"Navigate", [](const R& r, int i, const QStringList&) { return r.HtmlViewers[i].Navigate; }}},
       kGeometry},
      {"Time",
       {{"Enabled", controlFlag(&R::Timers, &C::Enabled)}, {"Interval", controlNumber(&R::Timers, &C::Interval)}},
       {}},
      {"OpenDialog",
       {{"Title", controlText(&R::OpenDialogs, &C::Title)}, {"FileName", controlText(&R::OpenDialogs, &C::FileName)},
        {"Filter", controlText(&R::OpenDialogs, &C::Filter)},
        {"InitialDir", controlText(&R::OpenDialogs, &C::InitialDir)}},
       {}},
      {"SaveDialog",
       {{"Title", controlText(&R::SaveDialogs, &C::Title)}, {"FileName", controlText(&R::SaveDialogs, &C::FileName)},
        {"Filter", controlText(&R::SaveDialogs, &C::Filter)},
        {"InitialDir", controlText(&R::SaveDialogs, &C::InitialDir)}},
       {}},
      {"WinSock",
       {{"Family", [](const R& r, int i, const QStringList&) { return r.WinSocks[i].Family; }},
        {"Protocol", [](const R& r, int i, const QStringList&) { return r.WinSocks[i].Protocol; }},
        {"Type", [](const R& r, int i, const QStringList&) { return r.WinSocks[i].Type; }},
        {"WMessage", [](const R& r, int i, const QStringList&) { return r.WinSocks[i].WMessage; }}},
       {}},
      {"PopUpMenu",
       {{"Alignment", [](const R& r, int i, const QStringList& c) { return c.value(r.PopupMenus[i].Alignment); }},
        {"AutoPopup", [](const R& r, int i, const QStringList&) { return flag(r.PopupMenus[i].AutoPopup); }},
        {"Parent", [](const R& r, int i, const QStringList&) { return r.PopupMenus[i].Parent; }}},
       {"AddItems"}},
      {"TransparentFrame",
       {{"Align", [](const R& r, int, const QStringList& c) { return c.value(r.TransparentFrame.Align); }},
        {"Color", frameNumber(&TransparentFrameRec::Color)},
        {"Cursor", [](const R& r, int, const QStringList& c) { return c.value(r.TransparentFrame.Cursor); }},
        {"Transparency", frameNumber(&TransparentFrameRec::Transparency)},
        {"TranspColor", frameNumber(&TransparentFrameRec::TranspColor)},
        {"Left", frameNumber(&TransparentFrameRec::Left)},
        {"Top", frameNumber(&TransparentFrameRec::Top)},
        {"Width", frameNumber(&TransparentFrameRec::Width)},
        {"Height", frameNumber(&TransparentFrameRec::Height)}},
       {}},
  };
}
}  // namespace

class StoredValuesTest : public GridTest {
 protected:
  // Gives every row of the shown object a value of its own: another choice from its list,
  // or a typed number (which a text row takes as text) confirmed with Enter.
  void setEveryRow() {
    // Row 0 is the Name row. The entry list has no Name, so row r reads entry r - 1.
    for (int r = 1; r < panel->rowCount(); ++r) {
      const QString name = panel->rowName(r);
      const int code = TipoPropiedad(panel->propEntries()[r - 1]);
      // True/False and choice rows are set by clicking an item in the choice list. Other rows are
      // set by typing.
      if (code == marker::TrueFalse || code == marker::Choice) {
        panel->SeleccionarFila(r);
        QListWidget* list = panel->ListBox();
        ASSERT_GT(list->count(), 0) << name.toStdString();
        // Picks the last item unless the row already shows it, and then the first. For example, a
        // Cancel row showing "False" is set to "True", and one showing "True" is set to "False".
        const int pick = list->item(list->count() - 1)->text() == panel->rowText(r) ? 0 : list->count() - 1;
        panel->ListBox_Click(pick);
      } else if (!box(name)->isReadOnly()) {
        // Read-only boxes are skipped. Every other box gets "7", committed with Enter.
        type(name, "7");
        enter(name);
      }
    }
  }
  // Clearing ObjetoMostrado forces a refill, so every row is read again from where the value is
  // stored rather than left as the editors set it.
  void showAgain() {
    gridState().ObjetoMostrado.clear();
    const ShownObject o = panel->shown();
    // The form is shown under "Form" with its record's name, and a control under its selection key
    // and tag.
    MostrarPropiedades(o.isForm() ? QStringLiteral("Form") : o.selectionKey, o.isForm() ? rec().Name : o.control->tag());
  }
};

TEST_F(StoredValuesTest, EveryChosenAndTypedValueIsInTheRecordTheWriterAndGeneratorRead) {
  // 9000 twips is 600 pixels, enough for the widest placement at x = 430.
  w->setSizeTwips(9000, 7000);
  LlenarComboObjetos(1);
  // Places 15 kinds per line, 30 pixels apart and 40 pixels between lines. For example, column 15
  // goes to (10, 50).
  int column = 0;
  for (const Kind& k : kinds()) {
    const QString kind = QLatin1String(k.toolbox);
    SCOPED_TRACE(kind.isEmpty() ? std::string("Form") : kind.toStdString());
    if (kind.isEmpty()) showForm();
    else ASSERT_NE(create(kind, {10 + 30 * (column % 15), 10 + 40 * (column / 15)}), nullptr);
    ++column;
    // The shown object's index in its kind's list, which the Held readers use to pick the record.
    const int index = panel->shown().index;
    setEveryRow();
    showAgain();
    for (int r = 1; r < panel->rowCount(); ++r) {
      const QString name = panel->rowName(r);
      const auto held = std::find_if(k.records.begin(), k.records.end(), [&](const auto& p) { return p.first == name; });
      const bool elsewhere = k.elsewhere.contains(name);
      // Comparing two booleans with EXPECT_NE acts as an exclusive or. A row that is listed twice,
      // or not at all, fails here.
      EXPECT_NE(held != k.records.end(), elsewhere) << name.toStdString() << ": held in a record or elsewhere, not both";
      // Rows held elsewhere are not compared with a record.
      if (held == k.records.end()) continue;
      // The choices come from the row's own entry, so a stored index turns into the same text the
      // grid shows.
      const QStringList choices = entryChoices(panel->propEntries()[r - 1]);
      // After the refill, the record value read with the same index must equal the row text.
      EXPECT_EQ(held->second(rec(), index, choices), panel->rowText(r)) << name.toStdString();
    }
  }
}
