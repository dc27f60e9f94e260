// The text readers that need no window: form-file lines, project files, old-version
// projects and the names of the files their conversion writes.
#include <cstddef>
#include <cstdint>

#include "formfile/line_scanner.h"
#include "platform/cp1252.h"
#include "project/project_file_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  static const QStringList tags = {"Left", "Top", "String", "Tip", "Click", "DblClick", "Items"};
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (const auto scanned = formfile::scanLine(line)) formfile::matchFields(tags, *scanned);
  parseProjectFile(text);
  const QString converted = convertOldVersionText(text);
  for (const QString& line : converted.split(QStringLiteral("\r\n"))) formfile::scanLine(line);
  oldVersionTargets(text);
  return 0;
}
