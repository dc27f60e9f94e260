/*
 * Reads and writes the Cursor, Visible, TabOrder and Enabled rows as 16-bit fields in the form's
 * records. fieldOf turns a row name, in any case, into a field. kindHas says which control kinds
 * keep that field. fieldFor then picks the form record, the transparent frame's record, or the
 * control's record at its index in the list for its kind. GuardarValorEntero stores a lenient
 * number there, and LeerValorEntero turns the stored number back into the row's text.
 */
#include "properties/record_fields.h"

#include "properties/grid_numbers.h"
#include "properties/property_entries.h"
#include "properties/shown_object.h"

namespace {
enum class Field { None, Cursor, Visible, TabOrder, Enabled };

// The row is lowercased before matching, so "TabOrder" and "taborder" both give TabOrder; any
// other row name gives None and so has no field.
Field fieldOf(const QString& row) {
  const QString r = row.toLower();
  if (r == QLatin1String("cursor")) return Field::Cursor;
  if (r == QLatin1String("visible")) return Field::Visible;
  if (r == QLatin1String("taborder")) return Field::TabOrder;
  if (r == QLatin1String("enabled")) return Field::Enabled;
  return Field::None;
}

// Which fields each kind keeps in its record.
bool kindHas(ControlKind kind, Field f) {
  using K = ControlKind;
  // For example, a Button keeps all four fields, a TextBox has every field but Cursor, an Image
  // every field but TabOrder, and a Time only Enabled.
  switch (kind) {
    case K::Button: case K::ComboBox: case K::ListBox: case K::OptionButton: return true;
    case K::TextBox: case K::RichTextBox: case K::CheckBox: return f != Field::Cursor;
    case K::Image: case K::Label: return f != Field::TabOrder;
    case K::TransparentFrame: return f == Field::Cursor;
    case K::Time: return f == Field::Enabled;
    default: return false;
  }
}

// The 16-bit field of `row` for the shown object, nullptr when it has none.
qint16* fieldFor(const ShownObject& o, Field f) {
  if (f == Field::None) return nullptr;
  // A form keeps only Cursor and Visible, so TabOrder and Enabled rows on a form have no field.
  if (o.isForm()) {
    FormRec* rec = o.formRec();
    if (!rec) return nullptr;
    if (f == Field::Cursor) return &rec->Cursor;
    if (f == Field::Visible) return &rec->Visible;
    return nullptr;
  }
  if (!kindHas(*o.controlKind, f)) return nullptr;
  // The transparent frame has a single record in the form rather than one in a list, and kindHas
  // lets only its Cursor through.
  if (o.isKind(ControlKind::TransparentFrame)) {
    TransparentFrameRec* frame = o.frameRec();
    return frame ? &frame->Cursor : nullptr;
  }
  // controlRec gives nullptr when the object's index lies outside the list for its kind.
  ControlRec* rec = o.controlRec(*o.controlKind);
  if (!rec) return nullptr;
  switch (f) {
    case Field::Cursor: return &rec->Cursor;
    case Field::Visible: return &rec->Visible;
    case Field::TabOrder: return &rec->TabOrder;
    case Field::Enabled: return &rec->Enabled;
    default: return nullptr;
  }
}
}  // namespace

bool GuardarValorEntero(const ShownObject& object, const QString& row, const QString& value) {
  qint16* field = fieldFor(object, fieldOf(row));
  if (!field) return false;
  // No value comes back for a number outside 16 bits, and the field is then left as it was.
  const auto v = gridnum::toInt16(value);
  if (!v) return false;
  *field = *v;
  return true;
}

QString LeerValorEntero(const ShownObject& object, const QString& row) {
  const Field f = fieldOf(row);
  const qint16* field = fieldFor(object, f);
  if (!field) return {};
  // Visible and Enabled read 1 as "True" and any other stored value, 0 or -1 alike, as "False".
  switch (f) {
    case Field::Cursor: return NombreCursor(*field);
    case Field::TabOrder: return QString::number(*field);
    default: return *field == 1 ? QStringLiteral("True") : QStringLiteral("False");
  }
}
