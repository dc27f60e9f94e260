#pragma once
#include <QString>
#include <QStringList>

#include "project/ci_map.h"

// The language knowledge shipped in the program folder, loaded once at start-up.
// Separator characters are those of the Windows-1252 bytes named below.
namespace datamarks {
inline constexpr QChar CommaMark(0x008D);      // 0x8D opens an entry's text
inline constexpr QChar EntryEndMark(0x017D);   // 0x8E closes it
inline constexpr QChar ItemCommaMark(0x0152);  // 0x8C closes a brace entry's name
inline constexpr QChar CommaMark2(0x008F);     // 0x8F stands for ","
inline constexpr QChar LineMark(0x2022);       // 0x95 stands for CR LF / separates property entries
inline constexpr QChar ChoiceMark(0x2039);     // 0x8B separates the choices of one property
inline constexpr QChar ChoicesMark(0x017E);    // 0x9E: a list of choices follows the property name
}  // namespace datamarks

struct DataFiles {
  CiStringMap MemberLists;      // Add001 section A, keys lower-cased
  CiStringMap CompletionLists;  // Add001 section B
  CiStringMap HelpTopics;       // Add001 section C
  CiStringMap PropLists;        // Add004, keys upper-cased
  QStringList PropDefLines;     // Add004 line by line
  QStringList HelpTexts;        // Add002, parallel to ListColFunc
  QStringList ListaObjetos;     // Add001 line 1
  QStringList ListColFunc;      // Add002 function names
  // The words a user name cannot be, folded for case, each with what owns it ("a RapidQ
  // keyword" ...): Add003's keywords, Add002's functions, Add001's types and built-in
  // objects, Add004's constants. Filled by the loaders.
  QHash<QString, QString> ReservedWords;
};

DataFiles& dataFiles();
void clearDataFiles();

// Each reads the file of its number from the program folder into dataFiles().
void CargarAdd001();
void CargarAdd002();
void CargarAdd004();
// RapidQ's keywords as Add003 lists them; none when it is missing or unreadable.
QStringList rapidqKeywords();
// Only the keywords of Add003, for ReservedWords: the code windows read the file themselves.
void CargarAdd003();
// The names the library Tarvelle1.lib declares for the whole program, for ReservedWords;
// after the data files, whose words keep their owners. None when it is missing.
void reserveLibraryNames();

// A data file's lines: decoded from Windows-1252 and split at CR LF; empty when the
// file is missing, unreadable or larger than any data file we ship could be.
QStringList readDataFileLines(const QString& fileName, bool appendLineEnd = false);

// The choices of an Add004 property entry (its name, ChoicesMark, the choices joined by
// ChoiceMark), in order; empty for an entry of another editor.
QStringList entryChoices(const QString& entry);
// The choices the property list of `kind` offers for `property` (both compared without
// regard to case), as the grid lists them; empty when it offers none.
QStringList propertyChoices(const QString& kind, const QString& property);

// The field between the first `open` and the first `close` of a line. With no `open`
// it starts at the line's start; nullopt when `close` is missing or stands first.
std::optional<QString> cutField(const QString& line, QChar open, QChar close);
