#pragma once
#include <QStringList>

// What keeps the project from becoming a sound program source, one line per object: a
// name that would declare or define something twice or take a word RapidQ or the
// generator owns, a picture path the source cannot quote, a socket value written as code
// that is not the value it must be. Empty when the source can be written.
QStringList sourceProblems();
// The message Compile shows for the problems, the list cut short as the open's is.
QString sourceProblemsMessage(const QStringList& problems);
