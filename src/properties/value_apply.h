#pragma once
#include <QPixmap>
#include <QString>
#include <optional>

#include "designer/picture_file.h"

struct ShownObject;

// Applies the text of the row `prop` to the shown object: the proxy control, the design
// window or the records. Returns false when the text was refused as a whole (a number
// outside what its field holds, a negative size or interval, a number row without a
// number) and nothing changed; `takes` then says what the row takes. An object that no
// longer exists changes nothing.
bool AplicarTexto(const ShownObject& object, const QString& prop, const QString& text, QString* takes = nullptr);

// What a row takes instead of `text` when the form file would not give `text` back as the
// row's value ("a text without ..."); empty when it would.
QString unsavedRowRefusal(const ShownObject& object, const QString& row, const QString& text);

// Applies the entry at `position` (text `text`) chosen from a row's choice list.
void AplicarLista(const ShownObject& object, const QString& prop, const QString& text, int position);

// Renaming: why a new name is refused, or None.
enum class RenameRefusal { None, Empty, TooLong, NotIdentifier, Taken };
// The longest user name.
constexpr int kMaxNameLength = 255;
// For Taken, `owner` learns who or what has the name ("by Form1's Button Btn1").
RenameRefusal checkNewName(const ShownObject& object, const QString& newName, QString* owner = nullptr);
// The message shown for a refusal.
QString refusalMessage(RenameRefusal refusal, const QString& newName, const QString& owner = {});
// Renames the object (record or tag, start-up form, forms list, procedures bar); returns
// the old name, or nullopt when the name was refused or nothing was renamed.
std::optional<QString> renameObject(const ShownObject& object, const QString& newName);

