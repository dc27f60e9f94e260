#pragma once
#include <QString>

struct ShownObject;

// The cursor, visibility, tab order and enabled state that the grid keeps only in the
// form's records (the form file and the generator read them there). A row the kind has
// no field for stores nothing and reads as an empty text.
// Stores the lenient number of `value` into the field of `row`; false when nothing was
// stored (no field, no record, or a number outside 16 bits).
bool GuardarValorEntero(const ShownObject& object, const QString& row, const QString& value);
QString LeerValorEntero(const ShownObject& object, const QString& row);
