// The parse step of the form-file reader on any bytes, as a form file and as a menu-edit
// snapshot. It makes no window, so it runs fast enough to reach many inputs; nothing may
// crash, hang, grow without bound or break the sanitizers' rules.
#include <cstddef>
#include <cstdint>

#include "designer/user_names.h"
#include "formfile/form_parse.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  // An input whose last byte is odd is read as a snapshot, any other as a form file.
  if (size > 0 && (data[size - 1] & 1) != 0) {
    formfile::ParseOptions snapshot;
    snapshot.mode = formfile::Mode::Snapshot;
    formfile::parseFormText(QString::fromUtf8(bytes), snapshot);
    return 0;
  }
  const formfile::FormDescription file = formfile::parseFormText(cp1252::decode(bytes));
  // Every control it keeps has an index a design array can hold, and every name it keeps
  // is one the grid or the menu editors would take for its kind.
  if (file.hasForm && nameFault(file.formName, NameSort::Form) != NameFault::None) __builtin_trap();
  for (const formfile::FormEntry& e : file.entries) {
    if (e.what == formfile::FormEntry::What::ItemCode &&
        nameFault(e.name, e.menuItem ? NameSort::MenuBarItem : NameSort::PopupItem) != NameFault::None)
      __builtin_trap();
    if (e.what != formfile::FormEntry::What::Control) continue;
    if (e.index < 1 || e.index > 32767 || nameFault(e.name, nameSortOf(e.kind)) != NameFault::None) __builtin_trap();
  }
  return 0;
}
