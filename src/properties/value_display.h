#pragma once
#include <QString>
#include <optional>

struct ShownObject;

// The text a row shows for property `prop` (any case) of the shown object; nullopt when
// the value cannot be read (the row then stays empty) or the property is unknown.
std::optional<QString> MostrarValor(const ShownObject& object, const QString& prop);

// "True" or "False".
QString flagText(bool on);
